// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/Settings.h"

#include "core/forecast/OwnPercentTexts.h"

#include <QDir>

namespace {
// A file on every platform: ~/.config/Trivane/Trivane.conf here, %APPDATA%\Trivane\Trivane.ini
// on Windows, never the registry, so that the program's keys stay in one file of its own.
#ifdef Q_OS_WIN
constexpr QSettings::Format kFormat = QSettings::IniFormat;
#else
// Keeps the program's settings between runs in one QSettings file, with a getter and a setter for
// each value. Single values have a fixed key; those that belong to a draw get theirs from drawKey.
// The getters expect that a value may be missing or unreadable and then give a default, something
// empty or nullopt, and an amount in kronor counts only when above zero. keepIn moves the file for
// Settings objects made after the call, so it has to come before them.
constexpr QSettings::Format kFormat = QSettings::NativeFormat;
#endif
// These names stand in files already written: with another spelling, the value kept under the old
// one would read as missing.
const QString kZoom = QStringLiteral("zoom");
const QString kOpenFolder = QStringLiteral("openFolder");
const QString kWeekFolder = QStringLiteral("weekFolder");
const QString kRecentReports = QStringLiteral("recentReports");
const QString kTypedTurnover = QStringLiteral("typedTurnover");

// "typedTurnovers/4970", "ownPercent/4970" and "jackpot/4970": a key of each for every draw the
// player gave them for.
QString drawKey(const QString& group, int drawNumber)
{
    // The slash is QSettings' group separator, so each kind of value has a group of its own, and
    // the typedTurnovers group stays apart from the single key typedTurnover.
    return group + QLatin1Char('/') + QString::number(drawNumber);
}
} // namespace

Settings::Settings()
    : m_settings(kFormat, QSettings::UserScope, QStringLiteral("Trivane"),
                 QStringLiteral("Trivane"))
{}

ZoomLevel Settings::zoom() const
{
    bool ok = false;
    const int percent = m_settings.value(kZoom).toInt(&ok);
    // A missing key or a text that is no number leaves ok false; without the test it would reach
    // fromPercent as 0.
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
    // The fallback is worked out at each call and not stored, so it follows the folder the program
    // is started from.
    return kept.isEmpty() ? QDir::currentPath() : kept;
}

void Settings::setWeekFolder(const QString& folder)
{
    // Made absolute, since a relative path would mean another folder when the program is next
    // started from elsewhere.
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
    const qint64 kronor =
        m_settings.value(drawKey(QStringLiteral("typedTurnovers"), drawNumber)).toLongLong(&ok);
    return ok && kronor > 0 ? std::optional<qint64>(kronor) : std::nullopt;
}

void Settings::setTypedTurnoverFor(int drawNumber, std::optional<qint64> kronor)
{
    const QString key = drawKey(QStringLiteral("typedTurnovers"), drawNumber);
    if (kronor && *kronor > 0) {
        m_settings.setValue(key, *kronor);
    } else {
        m_settings.remove(key);
    }
}

trivane::OwnPercentRow Settings::ownPercent(int drawNumber) const
{
    // One entry a match, "50 30 20" or empty where the odds stand.
    const QStringList kept =
        m_settings.value(drawKey(QStringLiteral("ownPercent"), drawNumber)).toStringList();
    trivane::OwnPercentRow row{};
    // Stops at the shorter of the two: a short list leaves the remaining matches unset, and
    // entries beyond the row are ignored.
    for (qsizetype m = 0; m < kept.size() && m < static_cast<qsizetype>(row.size()); ++m) {
        const QStringList parts = kept[m].split(QLatin1Char(' '));
        // An empty entry splits into one empty part, so its match stays unset, while "50 30 20"
        // gives the three that are parsed.
        if (parts.size() == 3) {
            row[static_cast<std::size_t>(m)] = trivane::parseOwnPercent(
                parts[0].toStdString(), parts[1].toStdString(), parts[2].toStdString());
        }
    }
    return row;
}

void Settings::setOwnPercent(int drawNumber, const trivane::OwnPercentRow& row)
{
    const QString key = drawKey(QStringLiteral("ownPercent"), drawNumber);
    // A row with nothing set removes the key instead of keeping a list of empty entries; both read
    // back the same.
    if (row == trivane::OwnPercentRow{}) {
        m_settings.remove(key);
        return;
    }
    QStringList kept;
    // Unset matches get an empty entry because ownPercent goes by position: with only the third
    // match set, the list begins with two empty entries and then "50 30 20".
    for (const auto& own : row) {
        kept << (own ? QStringLiteral("%1 %2 %3").arg((*own)[0]).arg((*own)[1]).arg((*own)[2])
                     : QString());
    }
    m_settings.setValue(key, kept);
}

std::optional<qint64> Settings::jackpot(int drawNumber) const
{
    bool ok = false;
    const qint64 kronor =
        m_settings.value(drawKey(QStringLiteral("jackpot"), drawNumber)).toLongLong(&ok);
    return ok && kronor > 0 ? std::optional<qint64>(kronor) : std::nullopt;
}

void Settings::setJackpot(int drawNumber, std::optional<qint64> kronor)
{
    const QString key = drawKey(QStringLiteral("jackpot"), drawNumber);
    // No jackpot and a jackpot of 0 come to the same: the key goes, and jackpot() gives nullopt.
    if (kronor && *kronor > 0) {
        m_settings.setValue(key, *kronor);
    } else {
        m_settings.remove(key);
    }
}

void Settings::keepIn(const QString& folder)
{
    // Applies to the whole process, but only for this format and scope, which must be those the
    // constructor uses, or the file would stay in its usual place.
    QSettings::setPath(kFormat, QSettings::UserScope, folder);
}
