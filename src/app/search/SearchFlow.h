// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class EditHistory;
class QAction;
class QWidget;

namespace trivane {
class Week;
}

// "Omgång → Föreslå tecken…": the search dialog (SuggestDialog) for the week's draw, figures
// and signs, and the suggestion the player uses set as his signs in one step of the edit
// history, which renders the week. The menu item stands enabled while the expected payout can
// be worked out, and otherwise says in its status tip what it lacks.
class SearchFlow : public QObject {
    Q_OBJECT

public:
    // `week` and `history` are the window's and outlive this; the dialog stands over `parent`.
    SearchFlow(trivane::Week& week, EditHistory& history, QWidget* parent);

    void render(QAction* item) const;

public slots:
    void onSuggestChosen();

private:
    trivane::Week& m_week;
    EditHistory& m_history;
    QWidget* m_parent = nullptr;
};
