// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/SignCode.h"

namespace trivane {

// Writes a match's kind and cell as four characters and reads them back, leaving the cell part to
// SignCell.
std::string SignCode::text() const
{
    std::string text(1, kind == MatchKind::Secure ? 'S' : 'U');
    text += cell.text();
    return text;
}

std::optional<SignCode> SignCode::fromText(std::string_view text)
{
    if (text.size() != 4 || (text[0] != 'S' && text[0] != 'U')) {
        return std::nullopt;
    }
    // The length check above guarantees that exactly the three characters SignCell::fromText needs
    // remain.
    const auto parsed = SignCell::fromText(text.substr(1));
    if (!parsed) {
        return std::nullopt;
    }
    const MatchKind kind = text[0] == 'S' ? MatchKind::Secure : MatchKind::U;
    // A U-match has exactly one U-sign.
    if (kind == MatchKind::U && parsed->signCount() != 1) {
        // "U1X " is refused here, while "S1X " is read.
        return std::nullopt;
    }
    return SignCode{kind, *parsed};
}

} // namespace trivane
