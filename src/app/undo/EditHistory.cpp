// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/undo/EditHistory.h"

#include "app/undo/SignsChange.h"
#include "core/week/Week.h"

#include <QAction>
#include <QUndoStack>

// Turns changes of the signs into steps on one QUndoStack. Each way in compares the rows first and
// pushes nothing when they are equal; push alone creates the steps. Pushing runs the step's redo,
// which sets the week's signs and emits signsChanged, unless the week holds them already.
EditHistory::EditHistory(trivane::Week& week, QObject* parent)
    : QObject(parent)
    , m_week(week)
    , m_stack(new QUndoStack(this))
{}

QAction* EditHistory::createUndoAction(QObject* parent) const
{
    QAction* undo = m_stack->createUndoAction(parent, QStringLiteral("&Ångra"));
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    return undo;
}

QAction* EditHistory::createRedoAction(QObject* parent) const
{
    QAction* redo = m_stack->createRedoAction(parent, QStringLiteral("&Gör om"));
    redo->setObjectName(QStringLiteral("redoAction"));
    // Ctrl+Shift+Z everywhere, and Ctrl+Y too where the platform redoes with it.
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    // Ctrl+Shift+Z stays first, as the primary shortcut, and is not added twice where the platform
    // lists it too.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!keys.contains(key)) {
            keys << key;
        }
    }
    redo->setShortcuts(keys);
    return redo;
}

void EditHistory::changeSignCode(int match, const trivane::SignCode& code)
{
    trivane::SignCodeRow after = m_week.signCodes();
    // Matches count from 1 and the row from 0: match 3 is index 2. Only the copy changes here; the
    // week is set by the step's redo.
    after.at(static_cast<std::size_t>(match - 1)) = code;
    if (after != m_week.signCodes()) {
        push(m_week.signCodes(), after, match, QStringLiteral("tecknet för match %1").arg(match),
             false);
    }
}

void EditHistory::changeSignCodes(const trivane::SignCodeRow& codes, const QString& text)
{
    if (codes != m_week.signCodes()) {
        // Match 0 marks a whole row, which never merges with the step before it.
        push(m_week.signCodes(), codes, 0, text, false);
    }
}

void EditHistory::signsReplaced(const trivane::SignCodeRow& before, const QString& text)
{
    // The week holds its new signs, and the system that came with them, already.
    if (before != m_week.signCodes()) {
        push(before, m_week.signCodes(), 0, text, true);
    }
}

void EditHistory::push(const trivane::SignCodeRow& before, const trivane::SignCodeRow& after,
                       int match, const QString& text, bool applied)
{
    // The stack owns the step and may delete it at once, when it merges into the one before.
    m_stack->push(new SignsChange(
        m_week, [this] { emit signsChanged(); }, before, after, match, text, applied));
}
