// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/SignCode.h"

#include <QUndoCommand>

#include <functional>

namespace trivane {
class Week;
}

// One step of the signs in the edit history: the whole row before and after, so that undoing
// it gives back exactly the signs the player had. A slider's run of moves on one match is one
// step: each move merges into the step before it while that moved the same match.
class SignsChange : public QUndoCommand {
public:
    // `match` 1..13 for a slider's move, 0 for a whole row set at once; `shown` is called after
    // every change of the week's signs, for the window to render. `applied`: the week holds
    // `after` already, so the first redo (the push) changes nothing.
    SignsChange(trivane::Week& week, std::function<void()> shown,
                const trivane::SignCodeRow& before, const trivane::SignCodeRow& after, int match,
                const QString& text, bool applied = false);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    void show(const trivane::SignCodeRow& codes);

    trivane::Week& m_week;
    std::function<void()> m_shown;
    trivane::SignCodeRow m_before;
    trivane::SignCodeRow m_after;
    int m_match = 0;
    bool m_skipRedo = false;
};
