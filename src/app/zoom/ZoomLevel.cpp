// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zoom/ZoomLevel.h"

#include <algorithm>

// Moves between zoom steps by their index in kSteps, so a level can hold no other percent: 125
// gives index 1, while 110 is not found and leaves index 0, 100 %.
ZoomLevel ZoomLevel::fromPercent(int percent)
{
    ZoomLevel level;
    const auto* step = std::find(kSteps.begin(), kSteps.end(), percent);
    if (step != kSteps.end()) {
        level.m_step = static_cast<std::size_t>(step - kSteps.begin());
    }
    return level;
}

ZoomLevel ZoomLevel::zoomedIn() const
{
    ZoomLevel level = *this;
    if (canZoomIn()) {
        ++level.m_step;
    }
    return level;
}

ZoomLevel ZoomLevel::zoomedOut() const
{
    ZoomLevel level = *this;
    // m_step is unsigned, so index 0 would wrap round without this check.
    if (canZoomOut()) {
        --level.m_step;
    }
    return level;
}
