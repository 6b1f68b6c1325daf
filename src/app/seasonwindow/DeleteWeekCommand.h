// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonWeek.h"

#include <QPointer>
#include <QUndoCommand>

class SeasonRecorder;

// A week taken out of "Mina veckor", on the window's undo stack: undo puts it back as it was
// (under a new key), redo takes it out again. The report file is never touched.
class DeleteWeekCommand : public QUndoCommand {
public:
    // `week` has already been removed from the recorder's store.
    DeleteWeekCommand(SeasonRecorder* recorder, trivane::SeasonWeek week);

    void undo() override;
    void redo() override;

private:
    QPointer<SeasonRecorder> m_recorder;
    trivane::SeasonWeek m_week;
    bool m_done = true;
};
