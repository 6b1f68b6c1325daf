// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Windows1252.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace trivane {

namespace {

// The code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves unused.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The code point at `pos`, which then moves past it; nullopt, with `pos` unmoved, where the
// bytes there are no UTF-8.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& pos)
{
    // Goes through uint8_t because char may be signed, while the tests below need values 0..255.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    // The high bits of the lead byte tell how many continuation bytes follow; the mask keeps its
    // payload bits. A continuation byte in the lead position matches no branch and is refused.
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1FU;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0FU;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07U;
    } else {
        return std::nullopt;
    }
    // pos + extra is the index of the last byte of the sequence, so a sequence cut off by the end
    // of the text is refused before it is read.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        return std::nullopt;
    }
    for (int i = 1; i <= extra; ++i) {
        const std::uint8_t next = byte(pos + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: 0xC3 0xA4 gives (0x03 << 6) | 0x24 = 0xE4.
        cp = (cp << 6) | (next & 0x3FU);
    }
    // The smallest code point that needs each length, indexed by `extra`. The bytes 0xC0 0x80
    // decode to 0, which is below 0x80, and are refused as overlong.
    static constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[static_cast<std::size_t>(extra)] || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

char32_t decodeUtf8(std::string_view text, std::size_t& pos)
{
    if (const auto cp = nextUtf8(text, pos)) {
        return *cp;
    }
    throw std::invalid_argument("text is not UTF-8");
}

// ASCII and 0xA0..0xFF have the same value in both encodings; the rest is searched for in the
// table, where U+20AC at index 0 gives byte 0x80.
char toWindows1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    throw std::invalid_argument("character has no Windows-1252 byte");
}

} // namespace

bool isUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // A success moves `pos` by at least one byte, so the loop ends; empty input counts as
        // UTF-8.
        if (!nextUtf8(bytes, pos)) {
            return false;
        }
    }
    return true;
}

std::string encodeWindows1252(std::string_view utf8)
{
    std::string bytes;
    // An upper bound: each character takes at least one byte of UTF-8 and gives exactly one byte
    // here.
    bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        bytes += toWindows1252(decodeUtf8(utf8, pos));
    }
    return bytes;
}

std::optional<std::string> decodeWindows1252(std::string_view bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<std::uint8_t>(byte);
        char32_t cp = b;
        if (b == 0) {
            return std::nullopt;
        }
        if (b >= 0x80 && b < 0xA0) {
            cp = kHighControls[b - 0x80U];
            if (cp == 0) {
                return std::nullopt;
            }
        }
        // Three bytes are enough, as the table goes no higher than 0x2122. Byte 0x80 becomes
        // U+20AC and is written as 0xE2 0x82 0xAC.
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xC0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (cp >> 12));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return utf8;
}

std::string encodeWindows1252Lines(const std::vector<std::string>& utf8Lines)
{
    std::string bytes;
    for (const std::string& line : utf8Lines) {
        bytes += encodeWindows1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace trivane
