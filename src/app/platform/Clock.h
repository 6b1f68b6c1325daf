// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/LocalDateTime.h"

// Where the window reads the local date and time; tests set their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual trivane::LocalDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    trivane::LocalDateTime now() const override;
};

// How far this machine's local clock is, at the reading `local`, ahead of UTC, in minutes.
int utcOffsetMinutes(const trivane::LocalDateTime& local);
