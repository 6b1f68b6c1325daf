// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/system/CouponGenerator.h"

#include <optional>
#include <string_view>

namespace trivane {

// Whether a file already standing under the name the week writes to holds another system
// than the week's, so that the player is asked before it goes. A file that is not one of the
// program's, or that holds the same system, is no other system: it is replaced as always.

// `existing`: the bytes of the report of today's name. Another system when it is a report the
// program wrote and its signs give another system than `system`. Its line 1 holds the moment
// it was written, so the same system written again never gives the same bytes: the systems
// decide, not the bytes.
bool reportHoldsAnotherSystem(std::string_view existing, const GeneratedSystem& system);

// Whether `bytes` are an upload file as the program writes them: a "Stryktipset" line, then
// at least one M or E line ("M8,1,X2,...", "E,1,X,..."), in the program's form, each line
// ending with CR LF.
bool isProgramUpload(std::string_view bytes);

// `existing`: the bytes of an upload file of today's name; `ours`: what this week's export
// writes under that name, nullopt when it writes none there and would remove it. Another
// system when it is one of the program's upload files and differs from `ours`.
bool uploadHoldsAnotherSystem(std::string_view existing, std::optional<std::string_view> ours);

} // namespace trivane
