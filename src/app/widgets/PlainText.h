// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A tooltip that shows `text` as it is. Qt takes a tooltip that looks like HTML for rich text,
// and a match name from the network or a file name may well look like HTML.
QString plainToolTip(const QString& text);
