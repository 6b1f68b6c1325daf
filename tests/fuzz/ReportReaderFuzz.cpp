// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the report reader: any bytes may come from a file the player opens.
// Whatever it accepts must render back to exactly the bytes it was given. The same bytes go to
// the look at a file that stands where the week writes: any bytes may be there too.
#include "core/system/CouponGenerator.h"
#include "core/system/ReportReader.h"
#include "core/system/SystemReport.h"
#include "core/week/OtherSystem.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const trivane::ReportReading reading = trivane::readSystemReport(bytes);
    if (reading.week) {
        const auto system = trivane::generateSystem(reading.week->codes);
        if (trivane::systemReportBytes(system, reading.week->moment) != bytes ||
            trivane::reportHoldsAnotherSystem(bytes, system)) {
            std::abort();
        }
    }
    // An upload file of the program's is another system than nothing, never than itself.
    if (trivane::isProgramUpload(bytes) &&
        (!trivane::uploadHoldsAnotherSystem(bytes, std::nullopt) ||
         trivane::uploadHoldsAnotherSystem(bytes, bytes))) {
        std::abort();
    }
    return 0;
}
