// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

class QScrollBar;
class QWidget;

// The window is laid out in units of 1/1440 inch; at 96 logical dots per inch and 100 % zoom
// that is 15 units a pixel, and Qt's high-DPI scaling takes it from there. The zoom scales
// every unit, and every font set here, together.
namespace LayoutUnits {

// The zoom in percent the layout is made at; 100 unless set.
int zoom();
// Sets the zoom that places, sizes and fonts are made at from now on; `relayout` brings what
// is already placed to it.
void setZoom(int percent);

int toPixels(int units);
// A length given in pixels at 100 %, at the zoom: a pen's width, a frame.
int scaledPixels(int pixels);

// Each of these keeps the unscaled value on the widget, so that `relayout` can make it again
// at another zoom.
void place(QWidget* widget, int left, int top, int width, int height);
void fixSize(QWidget* widget, int width, int height);
void setFont(QWidget* widget, qreal points);
// Places a widget placed before anew at its layout units, `pixels` further right.
void placeFurtherRight(QWidget* widget, int pixels);

// Places, sizes and sets the font of `root` and of every widget in it anew at the zoom; a
// widget none of the above was given keeps what it has.
void relayout(QWidget* root);

// Every row group of the window steps down 240 units a match: sliders, labels and the rows
// of the coupon lists, which therefore stand level with their matches.
constexpr int kMatchRowHeight = 240;
// The top of match row 1..13.
int matchRowTop(int match);

// A horizontal slider of the window: one step per arrow key or click, focusable by Tab, with
// a focus frame; a screen reader reads `valueTexts[value - minimum]` as its value.
QScrollBar* newSlider(QWidget* form, const QString& name, int minimum, int maximum,
                      const QString& accessibleName, const QStringList& valueTexts);

// The layout's font, unscaled; the toolkit's sans-serif stands in where the face is missing.
QFont msSansSerif(qreal points);

// Fills a widget's background, a label's or a list's, with one colour.
void setBackground(QWidget* widget, const QColor& colour);

} // namespace LayoutUnits
