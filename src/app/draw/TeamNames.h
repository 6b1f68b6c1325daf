// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/operator/Draw.h"

#include <QString>

class QFontMetrics;
class QStyle;

// The teams of a match as the table's cell shows them, in the cell's font.
namespace TeamNames {

// The match's cell text in `room` pixels: whole when it fits; else each team cut short on its
// own, the shorter name keeping what it needs, so that both teams show.
QString fitted(const QFontMetrics& metrics, const trivane::DrawMatch& match, int room);
// The pixels the widest match of `draw` takes whole.
int widest(const QFontMetrics& metrics, const trivane::Draw& draw);
// The pixels a cell keeps beside its text: inside the focus frame's margins, one in from each.
int cellMargin(const QStyle& style);

} // namespace TeamNames
