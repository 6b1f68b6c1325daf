// SPDX-License-Identifier: GPL-3.0-or-later
// The recent reports as a plain list: what adding, removing and reading back from the settings
// make of it.
#include "app/files/RecentReports.h"

#include <QTest>

class RecentReportsTest : public QObject {
    Q_OBJECT

private slots:
    void changes_data();
    void changes();
    void readBack_data();
    void readBack();
};

void RecentReportsTest::changes_data()
{
    // Each step adds a path, or removes it when it starts with "-".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("empty") << QStringList() << QStringList();
    QTest::newRow("newestFirst") << QStringList{"/a", "/b", "/c"} << QStringList{"/c", "/b", "/a"};
    QTest::newRow("againMovesFirst")
        << QStringList{"/a", "/b", "/c", "/b"} << QStringList{"/b", "/c", "/a"};
    QTest::newRow("firstAgainStays") << QStringList{"/a", "/b", "/b"} << QStringList{"/b", "/a"};
    QTest::newRow("sixthPushesTheOldestOut") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6"}
                                             << QStringList{"/6", "/5", "/4", "/3", "/2"};
    QTest::newRow("removed") << QStringList{"/a", "/b", "/c", "-/b"} << QStringList{"/c", "/a"};
    QTest::newRow("removedNotThere") << QStringList{"/a", "-/z"} << QStringList{"/a"};
    QTest::newRow("removedThenAdded")
        << QStringList{"/a", "/b", "-/a", "/a"} << QStringList{"/a", "/b"};
}

void RecentReportsTest::changes()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, paths);
    RecentReports reports;
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1Char('-'))) {
            reports.remove(step.mid(1));
        } else {
            reports.add(step);
        }
    }
    QCOMPARE(reports.paths(), paths);
    QCOMPARE(reports.isEmpty(), paths.isEmpty());
}

void RecentReportsTest::readBack_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("asStored") << QStringList{"/b", "/a"} << QStringList{"/b", "/a"};
    QTest::newRow("emptyEntries") << QStringList{"", "/a", ""} << QStringList{"/a"};
    QTest::newRow("repeats") << QStringList{"/a", "/b", "/a"} << QStringList{"/a", "/b"};
    QTest::newRow("tooMany") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7"}
                             << QStringList{"/1", "/2", "/3", "/4", "/5"};
}

void RecentReportsTest::readBack()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, paths);
    QCOMPARE(RecentReports(stored).paths(), paths);
}

QTEST_GUILESS_MAIN(RecentReportsTest)
#include "RecentReportsTest.moc"
