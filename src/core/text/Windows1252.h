// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trivane {

// The operator's and the player's tools read Windows-1252 text with CR LF line ends. Every
// line, the last one too, ends with CR LF; there is no byte-order mark.
// The lines are UTF-8. A character Windows-1252 cannot hold, or text that is not UTF-8,
// throws std::invalid_argument: every text the program writes is its own, so that is a bug.
std::string encodeWindows1252Lines(const std::vector<std::string>& utf8Lines);

std::string encodeWindows1252(std::string_view utf8);

// Windows-1252 bytes as UTF-8; nullopt for a NUL or one of the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D), which no text of ours holds.
std::optional<std::string> decodeWindows1252(std::string_view bytes);

// Whether the bytes are UTF-8 throughout: no overlong form, no surrogate, nothing past U+10FFFF.
bool isUtf8(std::string_view bytes);

} // namespace trivane
