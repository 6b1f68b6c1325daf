// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a file the player named could not be read, in the player's words whatever the locale:
// the common causes are told apart by the platform's error code, as saving tells its causes
// apart from the file system, because the system's own texts follow the locale or are English.
enum class ReadProblem { Missing, NoPermission, Other };
