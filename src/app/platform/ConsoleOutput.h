// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Prints the command line's help, version or complaint where the player typed the command.
// ConsoleOutput.cpp is the POSIX side; on Windows (ConsoleOutput_win.cpp) the program has no
// console of its own, being a window program, and borrows the one it was started from.
enum class ConsoleStream { Output, Error };

void printToConsole(const QString& text, ConsoleStream stream);
