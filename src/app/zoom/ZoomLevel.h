// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

// How large the form is shown: one of the steps 100, 125, 150, 175 and 200 %.
class ZoomLevel {
public:
    static constexpr std::array<int, 5> kSteps = {100, 125, 150, 175, 200};

    // 100 %.
    ZoomLevel() = default;
    // A percent read back from the settings; anything but a step is 100 %.
    static ZoomLevel fromPercent(int percent);

    int percent() const { return kSteps[m_step]; }
    bool canZoomIn() const { return m_step + 1 < kSteps.size(); }
    bool canZoomOut() const { return m_step > 0; }
    // The next step up or down; an end stays where it is.
    ZoomLevel zoomedIn() const;
    ZoomLevel zoomedOut() const;

    bool operator==(const ZoomLevel&) const = default;

private:
    std::size_t m_step = 0;
};
