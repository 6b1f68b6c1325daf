// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/ProgramStyle.h"

#include "app/platform/DeferredIcon.h"

#include <QPointer>
#include <QStyleFactory>

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // Fusion takes these two from files; the option and the widget would only tell it the
    // layout's direction, and the application's is the same.
    return QIcon(new DeferredIcon([base = QPointer<QStyle>(baseStyle()), standardIcon] {
        return base ? base->standardIcon(standardIcon) : QIcon();
    }));
}
