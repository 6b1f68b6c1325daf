// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/Settings.h"

#include <QDir>

namespace {
// A file on every platform: ~/.config/Trivane/Trivane.conf here, %APPDATA%\Trivane\Trivane.ini
// on Windows, never the registry, so that the program's keys stay in one file of its own.
#ifdef Q_OS_WIN
constexpr QSettings::Format kFormat = QSettings::IniFormat;
#else
constexpr QSettings::Format kFormat = QSettings::NativeFormat;
#endif
const QString kZoom = QStringLiteral("zoom");
const QString kOpenFolder = QStringLiteral("openFolder");
const QString kWeekFolder = QStringLiteral("weekFolder");
const QString kRecentReports = QStringLiteral("recentReports");
const QString kTypedTurnover = QStringLiteral("typedTurnover");
const QString kTypedTurnoverFor = QStringLiteral("typedTurnovers/%1");
} // namespace

Settings::Settings()
    : m_settings(kFormat, QSettings::UserScope, QStringLiteral("Trivane"),
                 QStringLiteral("Trivane"))
{}

ZoomLevel Settings::zoom() const
{
    bool ok = false;
    const int percent = m_settings.value(kZoom).toInt(&ok);
    return ok ? ZoomLevel::fromPercent(percent) : ZoomLevel();
}

void Settings::setZoom(const ZoomLevel& zoom)
{
    m_settings.setValue(kZoom, zoom.percent());
}

QString Settings::openFolder() const
{
    return m_settings.value(kOpenFolder).toString();
}

void Settings::setOpenFolder(const QString& folder)
{
    m_settings.setValue(kOpenFolder, folder);
}

QString Settings::weekFolder() const
{
    const QString kept = m_settings.value(kWeekFolder).toString();
    return kept.isEmpty() ? QDir::currentPath() : kept;
}

void Settings::setWeekFolder(const QString& folder)
{
    m_settings.setValue(kWeekFolder, QDir(folder).absolutePath());
}

RecentReports Settings::recentReports() const
{
    return RecentReports(m_settings.value(kRecentReports).toStringList());
}

void Settings::setRecentReports(const RecentReports& reports)
{
    m_settings.setValue(kRecentReports, reports.paths());
}

std::optional<qint64> Settings::typedTurnover() const
{
    bool ok = false;
    const qint64 kronor = m_settings.value(kTypedTurnover).toLongLong(&ok);
    return ok && kronor > 0 ? std::optional<qint64>(kronor) : std::nullopt;
}

void Settings::setTypedTurnover(qint64 kronor)
{
    m_settings.setValue(kTypedTurnover, kronor);
}

std::optional<qint64> Settings::typedTurnoverFor(int drawNumber) const
{
    bool ok = false;
    const qint64 kronor = m_settings.value(kTypedTurnoverFor.arg(drawNumber)).toLongLong(&ok);
    return ok && kronor > 0 ? std::optional<qint64>(kronor) : std::nullopt;
}

void Settings::setTypedTurnoverFor(int drawNumber, std::optional<qint64> kronor)
{
    if (kronor && *kronor > 0) {
        m_settings.setValue(kTypedTurnoverFor.arg(drawNumber), *kronor);
    } else {
        m_settings.remove(kTypedTurnoverFor.arg(drawNumber));
    }
}

void Settings::keepIn(const QString& folder)
{
    QSettings::setPath(kFormat, QSettings::UserScope, folder);
}
