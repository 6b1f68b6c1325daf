#pragma once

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

} // namespace trivane
