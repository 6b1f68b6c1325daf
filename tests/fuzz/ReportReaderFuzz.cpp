// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the report reader: any bytes may come from a file the player opens.
// Whatever it accepts must render back to exactly the bytes it was given.
#include "core/system/CouponGenerator.h"
#include "core/system/ReportReader.h"
#include "core/system/SystemReport.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const trivane::ReportReading reading = trivane::readSystemReport(bytes);
    if (reading.week) {
        const auto system = trivane::generateSystem(reading.week->codes);
        if (trivane::systemReportBytes(system, reading.week->moment) != bytes) {
            std::abort();
        }
    }
    return 0;
}
