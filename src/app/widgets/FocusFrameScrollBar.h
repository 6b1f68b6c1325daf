// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

// A scroll bar used as a slider that shows when it has the keyboard focus: the styles draw no
// focus for scroll bars, and a keyboard player must see which slider the arrow keys move.
class FocusFrameScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit FocusFrameScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
