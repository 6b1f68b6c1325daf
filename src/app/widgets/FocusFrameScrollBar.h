// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>
#include <QStringList>

// A scroll bar used as a slider of the form. It shows when it has the keyboard focus (the
// styles draw no focus for scroll bars, and a keyboard player must see which slider the arrow
// keys move), wears a handle one step long (SliderStyle), and tells a screen reader what its
// position stands for rather than its number (SliderAccessible). It takes the mouse wheel only
// while it has the keyboard focus: a wheel turned over it otherwise scrolls the window, as a
// player scrolling the form means, and moves no sign.
class FocusFrameScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit FocusFrameScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // What each position stands for, from the minimum up, as a screen reader says it.
    void setValueTexts(const QStringList& texts);
    // The text of the position the slider stands at; the number where none is given; "ej
    // spelad" while it stands for no sign.
    QString valueText() const;
    // Whether the slider stands for no sign: drawn greyed, though the player can still move it.
    void setSignless(bool signless);
    bool isSignless() const { return m_signless; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QStringList m_valueTexts;
    bool m_signless = false;
};
