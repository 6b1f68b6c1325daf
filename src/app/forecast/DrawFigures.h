// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

class QWidget;

namespace trivane {
class Week;
}

// What the player gives for the week's draw beside the signs: his own percentages ("Omgång →
// Egna procent…") and the jackpot the operator announced. Both belong to the draw and are kept
// in the settings by its number, so that the same draw fetched again, today or after a restart,
// has them back. It changes the window's week and says so; the window renders.
class DrawFigures : public QObject {
    Q_OBJECT

public:
    // `week` is the window's and outlives this; the editor stands over `parent`.
    DrawFigures(trivane::Week& week, QWidget* parent);

    // The draw just taken into the week: its own percentages and jackpot from the settings.
    void restoreForDraw();

public slots:
    // Opens the editor, with the keyboard in match `focusMatch` (1..13; 0 for the first).
    void onOwnPercentChosen(int focusMatch = 0);
    void onJackpotTyped(const std::optional<std::int64_t>& kronor);

signals:
    void weekChanged();

private:
    trivane::Week& m_week;
    QWidget* m_parent = nullptr;
};
