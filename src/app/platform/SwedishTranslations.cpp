// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/SwedishTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Makes Swedish the default locale, then tries Qt's translation file and the program's own. A
// translator that loads stays a child of the application and lives as long as it does; one that
// fails is deleted at once and the other still works.
void installSwedishTranslations(QCoreApplication& application)
{
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    QLocale::setDefault(swedish);
    // Installed last, looked at first.
    auto* qt = new QTranslator(&application);
    if (qt->load(swedish, QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    auto* own = new QTranslator(&application);
    if (own->load(QStringLiteral(":/i18n/trivane_sv.qm"))) {
        QCoreApplication::installTranslator(own);
    } else {
        delete own;
    }
}
