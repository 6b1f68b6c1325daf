// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/week/OtherSystem.h"

#include "core/system/ReportReader.h"

#include <algorithm>
#include <string>

namespace trivane {

namespace {

constexpr std::string_view kHeading = "Stryktipset";
constexpr std::string_view kLineEnd = "\r\n";

// How many signs a token of an upload line covers ("1", "X2", "1X2"...), in the order 1, X,
// 2 without repeats; 0 for anything else.
int tokenSignCount(std::string_view token)
{
    constexpr std::string_view order = "1X2";
    std::size_t next = 0;
    for (const char sign : token) {
        const std::size_t at = order.find(sign, next);
        if (at == std::string_view::npos) {
            return 0;
        }
        next = at + 1;
    }
    return static_cast<int>(token.size());
}

// "E" with 13 single signs, or "M" and the row count with 13 tokens that give that count.
bool isUploadLine(std::string_view line)
{
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || comma == 0) {
        return false;
    }
    const std::string_view head = line.substr(0, comma);
    long rows = 1;
    int tokens = 0;
    std::size_t start = comma + 1;
    while (true) {
        const std::size_t end = std::min(line.find(',', start), line.size());
        const int count = tokenSignCount(line.substr(start, end - start));
        if (count == 0 || ++tokens > kMatchCount) {
            return false;
        }
        rows *= count;
        if (end == line.size()) {
            break;
        }
        start = end + 1;
    }
    if (tokens != kMatchCount) {
        return false;
    }
    if (head == "E") {
        return rows == 1;
    }
    // The count as the program writes it: decimal, no leading zero, more than one row.
    return head.front() == 'M' && rows > 1 && head.substr(1) == std::to_string(rows);
}

} // namespace

bool reportHoldsAnotherSystem(std::string_view existing, const GeneratedSystem& system)
{
    const ReportReading reading = readSystemReport(existing);
    return reading.week && generateSystem(reading.week->codes) != system;
}

bool isProgramUpload(std::string_view bytes)
{
    std::size_t start = 0;
    int lines = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find(kLineEnd, start);
        if (end == std::string_view::npos) {
            return false;
        }
        const std::string_view line = bytes.substr(start, end - start);
        if (lines == 0 ? line != kHeading : !isUploadLine(line)) {
            return false;
        }
        ++lines;
        start = end + kLineEnd.size();
    }
    return lines > 1;
}

bool uploadHoldsAnotherSystem(std::string_view existing, std::optional<std::string_view> ours)
{
    return (!ours || existing != *ours) && isProgramUpload(existing);
}

} // namespace trivane
