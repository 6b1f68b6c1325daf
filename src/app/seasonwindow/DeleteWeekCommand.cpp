// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonwindow/DeleteWeekCommand.h"

#include "app/season/SeasonRecorder.h"
#include "app/season/SeasonStore.h"
#include "core/season/SeasonTable.h"

// Moves one week between the store and this command's own copy; m_done is true while the week is
// out of the store. The flag flips and seasonChanged is emitted only when the store reports
// success, so after a failed undo the next redo does nothing.
DeleteWeekCommand::DeleteWeekCommand(SeasonRecorder* recorder, trivane::SeasonWeek week)
    : QUndoCommand(QStringLiteral("Ta bort veckan %1")
                       .arg(QString::fromStdString(trivane::isoDate(week.moment))))
    , m_recorder(recorder)
    , m_week(std::move(week))
{}

void DeleteWeekCommand::undo()
{
    if (!m_recorder || !m_done) {
        return;
    }
    const SeasonStore::Written written = m_recorder->store().insert(m_week);
    if (written.done) {
        // The row put back has a new key; with the old one a later redo would not find it.
        m_week.key = written.key;
        m_done = false;
        emit m_recorder->seasonChanged();
    }
}

void DeleteWeekCommand::redo()
{
    // Pushed once the week is gone: the first redo has nothing left to do.
    if (!m_recorder || m_done) {
        return;
    }
    if (m_recorder->store().remove(m_week.key).done) {
        m_done = true;
        emit m_recorder->seasonChanged();
    }
}
