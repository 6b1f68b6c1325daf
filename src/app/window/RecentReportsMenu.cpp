// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/RecentReportsMenu.h"

#include "app/messages/Reasons.h"
#include "app/widgets/MessageBox.h"
#include "app/widgets/PlainText.h"

#include <QDir>
#include <QFileInfo>

// Keeps a menu of recent report paths in step with the stored list. Adding, dropping and clearing
// each hand a new list to keep, which changes the member list, the settings and the items
// together. Choosing an item signals its path or, when the file is gone, drops the entry. The
// initialiser list reads the stored reports through m_settings, which must therefore stay declared
// before m_reports.
RecentReportsMenu::RecentReportsMenu(QWidget* parent)
    : QMenu(QStringLiteral("Öppna &senaste"), parent)
    , m_reports(m_settings.recentReports())
{
    setObjectName(QStringLiteral("recentReportsMenu"));
    setToolTipsVisible(true);
    rebuild();
}

void RecentReportsMenu::remember(const QString& path)
{
    RecentReports reports = m_reports;
    reports.add(path);
    keep(reports);
}

void RecentReportsMenu::onItemChosen(const QString& path)
{
    if (QFileInfo::exists(path)) {
        emit reportChosen(path);
        return;
    }
    RecentReports reports = m_reports;
    reports.remove(path);
    keep(reports);
    MessageBox::show(parentWidget(), Reasons::recentReportGone(path));
}

void RecentReportsMenu::onClearChosen()
{
    keep(RecentReports());
}

void RecentReportsMenu::keep(const RecentReports& reports)
{
    // Opening the first report again changes nothing: no new items, nothing written.
    if (reports == m_reports) {
        return;
    }
    // rebuild makes the items from m_reports, so the new list must be in place first.
    m_reports = reports;
    m_settings.setRecentReports(m_reports);
    rebuild();
}

void RecentReportsMenu::rebuild()
{
    clear();
    const QStringList texts = m_reports.menuTexts(QDir::homePath());
    // Texts and paths run in parallel: text i belongs to path i.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString path = m_reports.paths()[i];
        // An & in a file name is no shortcut letter.
        QAction* item =
            addAction(QString(texts[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setToolTip(plainToolTip(path));
        connect(item, &QAction::triggered, this, [this, path] { onItemChosen(path); });
    }
    addSeparator();
    QAction* clearList = addAction(QStringLiteral("Töm listan"));
    clearList->setObjectName(QStringLiteral("clearRecentAction"));
    connect(clearList, &QAction::triggered, this, &RecentReportsMenu::onClearChosen);
    // An empty list greys out the whole submenu, so "Töm listan" can be reached only while there
    // is something to clear.
    menuAction()->setEnabled(!m_reports.isEmpty());
}
