// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/SignCode.h"

#include <QObject>
#include <QString>

class QAction;
class QUndoStack;

namespace trivane {
class Week;
}

// "Redigera → Ångra / Gör om": the one history of what the player can take back, a
// QUndoStack the window owns and hands to every room with steps of its own to push. The signs'
// steps are made here: every change of the signs, by a slider or a whole row at once, is one
// step, so that the player gets his own signs back at once. The result row is not in it.
class EditHistory : public QObject {
    Q_OBJECT

public:
    // `week` is the window's and outlives this.
    EditHistory(trivane::Week& week, QObject* parent);

    // For the rooms that push steps of their own onto the same history.
    QUndoStack* stack() const { return m_stack; }
    // "Ångra" (Ctrl+Z) and "Gör om" (Ctrl+Shift+Z), named for the step they take.
    QAction* createUndoAction(QObject* parent) const;
    QAction* createRedoAction(QObject* parent) const;

    // A slider's choice for match 1..13, as one step (with the slider's moves just before it).
    void changeSignCode(int match, const trivane::SignCode& code);
    // A whole new row of signs as one step, named `text` ("förslaget"), as the suggestion's
    // "Använd förslaget" sets them; nothing when the week holds these signs already.
    void changeSignCodes(const trivane::SignCodeRow& codes, const QString& text);
    // The week's signs were set elsewhere (a report opened) from `before`: a step of its own,
    // so that undoing the steps before it still gives back the signs they had.
    void signsReplaced(const trivane::SignCodeRow& before, const QString& text);

signals:
    // The week's signs changed by a step done, undone or done again.
    void signsChanged();

private:
    void push(const trivane::SignCodeRow& before, const trivane::SignCodeRow& after, int match,
              const QString& text, bool applied);

    trivane::Week& m_week;
    QUndoStack* m_stack = nullptr;
};
