// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/ConsoleOutput.h"

#include <cstdio>

// Converts the text to the local 8-bit encoding and adds no newline.
void printToConsole(const QString& text, ConsoleStream stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream == ConsoleStream::Error ? stderr : stdout);
}
