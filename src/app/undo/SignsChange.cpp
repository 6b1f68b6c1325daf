// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/undo/SignsChange.h"

#include "core/week/Week.h"

namespace {
// The id of every slider's step; steps merge only when they moved the same match.
constexpr int kSliderStep = 0x5167;
} // namespace

SignsChange::SignsChange(trivane::Week& week, std::function<void()> shown,
                         const trivane::SignCodeRow& before, const trivane::SignCodeRow& after,
                         int match, const QString& text, bool applied)
    : QUndoCommand(text)
    , m_week(week)
    , m_shown(std::move(shown))
    , m_before(before)
    , m_after(after)
    , m_match(match)
    , m_skipRedo(applied)
{}

void SignsChange::undo()
{
    show(m_before);
}

void SignsChange::redo()
{
    if (m_skipRedo) {
        m_skipRedo = false;
        return;
    }
    show(m_after);
}

int SignsChange::id() const
{
    return m_match > 0 ? kSliderStep : -1;
}

bool SignsChange::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const SignsChange*>(other);
    if (next->m_match != m_match) {
        return false;
    }
    m_after = next->m_after;
    // A run of moves that ends where it began is no step at all.
    setObsolete(m_after == m_before);
    return true;
}

void SignsChange::show(const trivane::SignCodeRow& codes)
{
    m_week.setSignCodes(codes);
    m_shown();
}
