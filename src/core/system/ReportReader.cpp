// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/ReportReader.h"

#include "core/signentry/SignSlider.h"
#include "core/system/SystemReport.h"
#include "core/system/Validation.h"
#include "core/text/Windows1252.h"

#include <array>
#include <string>
#include <vector>

namespace trivane {

namespace {

// Lines 1-based; the report's match lines are 17-29, the secure matches line 6.
constexpr int kCreatedLine = 1;
constexpr int kSecureLine = 6;
constexpr int kFirstMatchLine = 17;

bool hasOnlyCrLfLineEnds(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool cr = bytes[i] == '\r';
        const bool lf = bytes[i] == '\n';
        if ((cr && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) ||
            (lf && (i == 0 || bytes[i - 1] != '\r'))) {
            return false;
        }
    }
    return true;
}

// The last line has no line end: the file was cut off, or its last line end was lost. A file
// whose lines all end in CR alone ends in its own kind of line end.
bool endsInALine(std::string_view bytes)
{
    return bytes.back() != '\n' &&
           !(bytes.back() == '\r' && bytes.find('\n') == std::string_view::npos);
}

bool hasBytesAbove127(std::string_view bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) > 127) {
            return true;
        }
    }
    return false;
}

// Why the bytes are not Windows-1252 text with CR LF line ends, most telling first; nullopt
// when they are. `decoded`: whether they read as Windows-1252.
std::optional<ReportRefusal> encodingRefusal(std::string_view bytes, bool decoded)
{
    if (bytes.find('\0') != std::string_view::npos) {
        return ReportRefusal::NotText;
    }
    // Every report holds "säkra", whose ä in Windows-1252 is no UTF-8: bytes that are UTF-8
    // throughout were written again in UTF-8.
    if (hasBytesAbove127(bytes) && isUtf8(bytes)) {
        return ReportRefusal::SavedAsUtf8;
    }
    if (!decoded) {
        return ReportRefusal::NotWindows1252CrLf;
    }
    if (endsInALine(bytes)) {
        return ReportRefusal::CutOffInLine;
    }
    if (!hasOnlyCrLfLineEnds(bytes)) {
        return ReportRefusal::NotWindows1252CrLf;
    }
    return std::nullopt;
}

std::vector<std::string> splitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Digits only, exactly `width` of them; no field of a report has more than four.
std::optional<int> number(std::string_view text, std::size_t width)
{
    if (text.size() != width || width > 4) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

bool isRealDateTime(const LocalDateTime& t)
{
    static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59) {
        return false;
    }
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    const int days = t.month == 2 && !leap ? 28 : kDays[static_cast<std::size_t>(t.month - 1)];
    return t.day <= days;
}

// "Skapande datum MM-DD-YYYY kl: HH:MM:SS"
std::optional<LocalDateTime> createdMoment(std::string_view line)
{
    constexpr std::string_view kPrefix = "Skapande datum ";
    if (line.size() != kPrefix.size() + 23 || line.substr(0, kPrefix.size()) != kPrefix) {
        return std::nullopt;
    }
    const std::string_view t = line.substr(kPrefix.size());
    if (t[2] != '-' || t[5] != '-' || t.substr(10, 5) != " kl: " || t[17] != ':' || t[20] != ':') {
        return std::nullopt;
    }
    const auto month = number(t.substr(0, 2), 2);
    const auto day = number(t.substr(3, 2), 2);
    const auto year = number(t.substr(6, 4), 4);
    const auto hour = number(t.substr(15, 2), 2);
    const auto minute = number(t.substr(18, 2), 2);
    const auto second = number(t.substr(21, 2), 2);
    if (!month || !day || !year || !hour || !minute || !second) {
        return std::nullopt;
    }
    const LocalDateTime moment{*year, *month, *day, *hour, *minute, *second};
    if (!isRealDateTime(moment)) {
        return std::nullopt;
    }
    return moment;
}

// The secure matches of line 6: " 1.1  2.X  6.1X   10.2" after its fixed opening. A single
// sign is its letter, a hedge its whole three-character cell.
std::optional<std::array<std::optional<SignCell>, kMatchCount>> secureCells(std::string_view line)
{
    constexpr std::string_view kPrefix = "De säkra matcherna.valt tecken  ";
    if (line.substr(0, kPrefix.size()) != kPrefix) {
        return std::nullopt;
    }
    std::array<std::optional<SignCell>, kMatchCount> cells{};
    std::size_t pos = kPrefix.size();
    for (int i = 0; i < kSecureMatchCount; ++i) {
        if (i > 0) {
            if (pos >= line.size() || line[pos] != ' ') {
                return std::nullopt;
            }
            ++pos;
        }
        const std::size_t dot = line.find('.', pos);
        if (dot == std::string_view::npos || dot < pos + 2 || line[pos] != ' ') {
            return std::nullopt;
        }
        const auto match = number(line.substr(pos + 1, dot - pos - 1), dot - pos - 1);
        if (!match || *match < 1 || *match > kMatchCount ||
            cells[static_cast<std::size_t>(*match - 1)]) {
            return std::nullopt;
        }
        pos = dot + 1;
        const auto hedge = SignCell::fromText(line.substr(pos, 3));
        std::optional<SignCell> cell;
        if (hedge && hedge->signCount() > 1) {
            cell = hedge;
            pos += 3;
        } else if (pos < line.size()) {
            if (const auto sign = signFromChar(line[pos])) {
                cell = SignCell().with(*sign);
            } else {
                return std::nullopt;
            }
            ++pos;
        }
        if (!cell) {
            return std::nullopt;
        }
        cells[static_cast<std::size_t>(*match - 1)] = cell;
    }
    return cells;
}

// The U-tip label "(1)", "(X)" or "(2)" of a match line, at its eighth to tenth character.
std::optional<Sign> uTip(std::string_view line)
{
    if (line.size() < 10 || line[7] != '(' || line[9] != ')') {
        return std::nullopt;
    }
    return signFromChar(line[8]);
}

ReportReading differsAt(int line)
{
    ReportReading reading;
    reading.refusal = ReportRefusal::LineDiffers;
    reading.line = line;
    return reading;
}

// The first line that differs between the file and a report rendered for `codes`; lines that
// depend on the codes are only compared when `codesKnown`.
int firstDifference(const std::vector<std::string>& lines, const std::vector<std::string>& render,
                    bool codesKnown)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const bool dependsOnCodes =
            line == kCreatedLine || line == kSecureLine || line == 8 ||
            (line >= kFirstMatchLine && line < kFirstMatchLine + kMatchCount);
        if ((codesKnown || !dependsOnCodes) && lines[i] != render[i]) {
            return line;
        }
    }
    return 0;
}

} // namespace

ReportReading readSystemReport(std::string_view bytes)
{
    ReportReading reading;
    if (bytes.empty()) {
        reading.refusal = ReportRefusal::Empty;
        return reading;
    }
    const auto text = decodeWindows1252(bytes);
    if (const auto refusal = encodingRefusal(bytes, text.has_value())) {
        reading.refusal = *refusal;
        return reading;
    }
    const std::vector<std::string> lines = splitCrLf(*text);
    if (static_cast<int>(lines.size()) != kReportLineCount) {
        reading.refusal = ReportRefusal::WrongLineCount;
        reading.lineCount = static_cast<int>(lines.size());
        return reading;
    }

    // Where the codes cannot be recovered, the first line that tells is the earliest of that
    // line and any line that differs whatever the codes.
    const auto refuseAt = [&](int line) {
        // Only the lines that do not depend on the codes are compared, so any codes will do.
        const int fixed = firstDifference(
            lines, systemReportLines(generateSystem(startUpSignCodes()), {}), false);
        return differsAt(fixed != 0 && fixed < line ? fixed : line);
    };

    const auto moment = createdMoment(lines[kCreatedLine - 1]);
    if (!moment) {
        return refuseAt(kCreatedLine);
    }
    const auto secure = secureCells(lines[kSecureLine - 1]);
    if (!secure) {
        return refuseAt(kSecureLine);
    }
    SignCodeRow codes;
    for (std::size_t m = 0; m < codes.size(); ++m) {
        const int line = kFirstMatchLine + static_cast<int>(m);
        if ((*secure)[m]) {
            codes[m] = SignCode{MatchKind::Secure, *(*secure)[m]};
        } else if (const auto tip = uTip(lines[static_cast<std::size_t>(line - 1)])) {
            codes[m] = SignCode{MatchKind::U, SignCell().with(*tip)};
        } else {
            return refuseAt(line);
        }
    }
    if (validateSignCodes(codes) != Validation::Accepted) {
        return refuseAt(kSecureLine);
    }

    const GeneratedSystem system = generateSystem(codes);
    if (systemReportBytes(system, *moment) != bytes) {
        const int line = firstDifference(lines, systemReportLines(system, *moment), true);
        return differsAt(line == 0 ? kCreatedLine : line);
    }
    reading.week = ReportWeek{codes, *moment};
    return reading;
}

} // namespace trivane
