// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/LocalDateTime.h"

#include <cstdio>

namespace trivane {

// Zero-pads the two-digit year, month and day, so 7 March 2005 gives "050307".
std::string dateStamp(const LocalDateTime& when)
{
    char text[40];
    std::snprintf(text, sizeof text, "%02d%02d%02d", when.year % 100, when.month, when.day);
    return text;
}

} // namespace trivane
