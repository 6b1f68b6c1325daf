// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/DeferredIcon.h"

#include <QPainter>

// Holds a function that makes an icon and runs it at the first call that needs the result.
// Drawing, measuring and naming go through icon(), which keeps what was made and hands it to the
// real icon's methods. Clones copy only the shared pointer, so whichever is used first makes the
// icon for them too.
DeferredIcon::DeferredIcon(std::function<QIcon()> make)
    : m_made(std::make_shared<Made>(Made{std::move(make), std::nullopt}))
{}

void DeferredIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIcon::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                   qreal scale)
{
    return icon().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIcon::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

QString DeferredIcon::iconName()
{
    return icon().name();
}

// Must not call icon(), or a mere check for emptiness would make it; before that the answer is
// false.
bool DeferredIcon::isNull()
{
    return m_made->icon && m_made->icon->isNull();
}

QIconEngine* DeferredIcon::clone() const
{
    return new DeferredIcon(*this);
}

QIcon& DeferredIcon::icon()
{
    if (!m_made->icon) {
        m_made->icon = m_made->make();
    }
    return *m_made->icon;
}
