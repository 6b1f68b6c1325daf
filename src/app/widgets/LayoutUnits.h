// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

class QScrollBar;
class QWidget;

// The window is laid out in units of 1/1440 inch; at 96 logical dots per inch that is 15 units
// a pixel, and Qt's high-DPI scaling takes it from there.
namespace LayoutUnits {

int toPixels(int units);
void place(QWidget* widget, int left, int top, int width, int height);

// Every row group of the window steps down 240 units a match: sliders, labels and the rows
// of the coupon lists, which therefore stand level with their matches.
constexpr int kMatchRowHeight = 240;
// The top of match row 1..13.
int matchRowTop(int match);

// A horizontal slider of the window: one step per arrow key or click, focusable by Tab, with
// a focus frame.
QScrollBar* newSlider(QWidget* form, const QString& name, int minimum, int maximum,
                      const QString& accessibleName);

// The layout's font; the toolkit's sans-serif stands in where the face is missing.
QFont msSansSerif(qreal points);

// Fills a widget's background, a label's or a list's, with one colour.
void setBackground(QWidget* widget, const QColor& colour);

} // namespace LayoutUnits
