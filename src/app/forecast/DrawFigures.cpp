// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forecast/DrawFigures.h"

#include "app/forecast/OwnPercentDialog.h"
#include "app/platform/Settings.h"
#include "core/week/Week.h"

using namespace trivane;

// Carries the player's own percentages and the jackpot between the week and the settings, keyed by
// draw number. Restoring fills only what the week lacks and emits nothing; the two slots change
// the week, then the settings, then emit weekChanged. Without a draw in the week, all three do
// nothing.
DrawFigures::DrawFigures(Week& week, QWidget* parent)
    : QObject(parent)
    , m_week(week)
    , m_parent(parent)
{}

void DrawFigures::restoreForDraw()
{
    if (!m_week.draw()) {
        return;
    }
    const int number = m_week.draw()->drawNumber;
    const Settings settings;
    // Only what the week lacks: the same draw again keeps what the player gave it meanwhile.
    if (m_week.ownPercent() == OwnPercentRow{}) {
        m_week.setOwnPercent(settings.ownPercent(number));
    }
    if (!m_week.jackpot()) {
        m_week.setJackpot(settings.jackpot(number));
    }
}

void DrawFigures::onOwnPercentChosen(int focusMatch)
{
    if (!m_week.draw()) {
        return;
    }
    // A copy, since the week may change its draw while the modal dialog runs; the numbers are
    // compared afterwards.
    const Draw draw = *m_week.draw();
    const auto rows = OwnPercentDialog::ask(m_parent, draw, m_week.ownPercent(), focusMatch);
    // Cancelled, or the week has another draw by now.
    if (!rows || !m_week.draw() || m_week.draw()->drawNumber != draw.drawNumber) {
        return;
    }
    m_week.setOwnPercent(*rows);
    Settings().setOwnPercent(draw.drawNumber, *rows);
    emit weekChanged();
}

void DrawFigures::onJackpotTyped(const std::optional<std::int64_t>& kronor)
{
    if (!m_week.draw()) {
        return;
    }
    m_week.setJackpot(kronor);
    // Read back from the week, so the settings keep what the week holds.
    Settings().setJackpot(m_week.draw()->drawNumber, m_week.jackpot());
    emit weekChanged();
}
