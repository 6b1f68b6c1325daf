// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/PlainText.h"

#include <QTextDocument>

// Escapes only what Qt would take for markup, since plain text would show the entities literally.
QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped())
                                     : text;
}
