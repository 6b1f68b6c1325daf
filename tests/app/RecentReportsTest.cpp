// SPDX-License-Identifier: GPL-3.0-or-later
// The recent reports as a plain list: what adding, removing and reading back from the settings
// make of it.
#include "app/files/RecentReports.h"

#include <QTest>

// Qt Test runs each test slot once per row of the slot with the same name and "_data" after it, so
// a new case is a new row and not a new function. The lists are built straight from paths in
// memory: no window, settings file or real report is needed.
class RecentReportsTest : public QObject {
    Q_OBJECT

private slots:
    void changes_data();
    void changes();
    void readBack_data();
    void readBack();
    void menuTexts_data();
    void menuTexts();
};

void RecentReportsTest::changes_data()
{
    // Each step adds a path, or removes it when it starts with "-".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("empty") << QStringList() << QStringList();
    QTest::newRow("newestFirst") << QStringList{"/a", "/b", "/c"} << QStringList{"/c", "/b", "/a"};
    // "/b" is in the middle of c, b, a when it is added again. It moves to the front instead of
    // getting a second entry, and "/c" and "/a" keep their order.
    QTest::newRow("againMovesFirst")
        << QStringList{"/a", "/b", "/c", "/b"} << QStringList{"/b", "/c", "/a"};
    QTest::newRow("firstAgainStays") << QStringList{"/a", "/b", "/b"} << QStringList{"/b", "/a"};
    // The list holds five paths at most, so adding "/6" drops "/1", the one added longest ago.
    QTest::newRow("sixthPushesTheOldestOut") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6"}
                                             << QStringList{"/6", "/5", "/4", "/3", "/2"};
    QTest::newRow("removed") << QStringList{"/a", "/b", "/c", "-/b"} << QStringList{"/c", "/a"};
    QTest::newRow("removedNotThere") << QStringList{"/a", "-/z"} << QStringList{"/a"};
    // After "-/a" only "/b" is left; "/a" then comes in as a new path, at the front and not in its
    // old place.
    QTest::newRow("removedThenAdded")
        << QStringList{"/a", "/b", "-/a", "/a"} << QStringList{"/a", "/b"};
}

void RecentReportsTest::changes()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, paths);
    RecentReports reports;
    for (const QString& step : steps) {
        // The "-" cannot be mistaken for part of a path, since the paths here start with "/";
        // mid(1) turns "-/b" into "/b".
        if (step.startsWith(QLatin1Char('-'))) {
            reports.remove(step.mid(1));
        } else {
            reports.add(step);
        }
    }
    QCOMPARE(reports.paths(), paths);
    QCOMPARE(reports.isEmpty(), paths.isEmpty());
}

// The stored list is already newest first, while the steps of changes() run from oldest to newest.
// "asStored" would fail if reading back added the paths one by one from the front, as that turns
// the order round.
void RecentReportsTest::readBack_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("asStored") << QStringList{"/b", "/a"} << QStringList{"/b", "/a"};
    QTest::newRow("emptyEntries") << QStringList{"", "/a", ""} << QStringList{"/a"};
    // The first of two equal paths counts, being the newer one: keeping the last "/a" instead
    // would give b, a.
    QTest::newRow("repeats") << QStringList{"/a", "/b", "/a"} << QStringList{"/a", "/b"};
    // Here the cut is made at the end, where the oldest are: "/6" and "/7" go.
    QTest::newRow("tooMany") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7"}
                             << QStringList{"/1", "/2", "/3", "/4", "/5"};
}

void RecentReportsTest::readBack()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, paths);
    QCOMPARE(RecentReports(stored).paths(), paths);
}

// The home folder is a column and not read from the environment, so the rows give the same result
// on every machine.
void RecentReportsTest::menuTexts_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("texts");
    const QString home = QStringLiteral("/home/spelare");
    QTest::newRow("namesAlone") << home
                                << QStringList{"/home/spelare/Stryktips/Trivane-261224.txt",
                                               "/tmp/Trivane-261217.txt"}
                                << QStringList{"Trivane-261224.txt", "Trivane-261217.txt"};
    // A file directly in the home folder gets "~" alone, with no slash after it.
    QTest::newRow("sameNameWithinHome")
        << home
        << QStringList{"/home/spelare/Stryktips/Trivane-261224.txt",
                       "/home/spelare/Trivane-261224.txt"}
        << QStringList{"Trivane-261224.txt – ~/Stryktips", "Trivane-261224.txt – ~"};
    QTest::newRow("sameNameOutsideHome")
        << home
        << QStringList{"/media/usb/Trivane-261224.txt",
                       "/home/spelare/Stryktips/Trivane-261224.txt"}
        << QStringList{"Trivane-261224.txt – /media/usb", "Trivane-261224.txt – ~/Stryktips"};
    // Names are compared one by one: the first and third are the same and get folders, the second
    // stays bare between them.
    QTest::newRow("onlyTheSameNamesGetFolders")
        << home
        << QStringList{"/home/spelare/a/Trivane-261224.txt", "/home/spelare/Trivane-261217.txt",
                       "/home/spelare/b/Trivane-261224.txt"}
        << QStringList{"Trivane-261224.txt – ~/a", "Trivane-261217.txt",
                       "Trivane-261224.txt – ~/b"};
    // "/home/spelare2" begins with the home path's letters but is another folder; matching letters
    // alone would make it "~2".
    QTest::newRow("aLongerNameIsNotHome")
        << home
        << QStringList{"/home/spelare2/Trivane-261224.txt", "/home/spelare/Trivane-261224.txt"}
        << QStringList{"Trivane-261224.txt – /home/spelare2", "Trivane-261224.txt – ~"};
    QTest::newRow("theRootFolder")
        << home << QStringList{"/Trivane-261224.txt", "/home/spelare/x/Trivane-261224.txt"}
        << QStringList{"Trivane-261224.txt – /", "Trivane-261224.txt – ~/x"};
    // The slash at the end of the home path must not eat the one after "~", which would give
    // "~Stryktips".
    QTest::newRow("homeWithATrailingSlash")
        << QStringLiteral("/home/spelare/")
        << QStringList{"/home/spelare/Stryktips/Trivane-261224.txt", "/srv/Trivane-261224.txt"}
        << QStringList{"Trivane-261224.txt – ~/Stryktips", "Trivane-261224.txt – /srv"};
    QTest::newRow("windowsHome") << QStringLiteral("C:/Users/spelare")
                                 << QStringList{"C:/Users/spelare/Stryktips/Trivane-261224.txt",
                                                "D:/Tips/Trivane-261224.txt"}
                                 << QStringList{"Trivane-261224.txt – ~/Stryktips",
                                                "Trivane-261224.txt – D:/Tips"};
}

void RecentReportsTest::menuTexts()
{
    QFETCH(QString, home);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, texts);
    QCOMPARE(RecentReports(paths).menuTexts(home), texts);
}

// A main without a GUI application is enough, because no widget is made here.
QTEST_GUILESS_MAIN(RecentReportsTest)
#include "RecentReportsTest.moc"
