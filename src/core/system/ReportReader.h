// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/SignCode.h"
#include "core/text/LocalDateTime.h"

#include <optional>
#include <string_view>

namespace trivane {

inline constexpr int kReportLineCount = 71;

// Why a file is not a report this program wrote.
enum class ReportRefusal {
    Empty,              // no bytes at all
    NotText,            // a NUL byte: no text file at all
    SavedAsUtf8,        // UTF-8 throughout, with letters beyond ASCII: saved again by an editor
    CutOffInLine,       // the last line has no line end
    NotWindows1252CrLf, // an undefined byte, or a line end other than CR LF
    WrongLineCount,
    LineDiffers, // `line` is the first that differs from what the system gives
};

// The week a report holds: its 13 sign codes and the moment of its line 1.
struct ReportWeek {
    SignCodeRow codes;
    LocalDateTime moment;
};

struct ReportReading {
    std::optional<ReportWeek> week; // set when the file is accepted
    ReportRefusal refusal = ReportRefusal::LineDiffers;
    int lineCount = 0; // the lines found, for WrongLineCount
    int line = 0;      // 1-based, for LineDiffers
};

// Reads a report back. The codes are recovered from line 6 (the secure matches) and the match
// lines 17-29 (the U-tips); the report is then rendered again from them with line 1's moment,
// and the file is accepted only when the two are the same byte for byte.
ReportReading readSystemReport(std::string_view bytes);

} // namespace trivane
