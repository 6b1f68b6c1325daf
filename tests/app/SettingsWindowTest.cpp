// SPDX-License-Identifier: GPL-3.0-or-later
// What the program keeps between runs: the zoom, the folder of the open dialogs and the recent
// reports of "Arkiv → Öppna senaste"; kept through a restart of the window, and never in the
// way when the settings file cannot be read or written.
#include "WindowTestSupport.h"

#include "app/widgets/FileDialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

namespace {

// The menu is looked up by object name at each call. No test keeps a pointer to it, or to its
// items, across restartWindow().
QMenu* recentMenu(const WindowFixture& f)
{
    return f.control<QMenu>(QStringLiteral("recentReportsMenu"));
}

// The report items of "Öppna senaste", without the separator and "Töm listan".
QList<QAction*> recentItems(const WindowFixture& f)
{
    QList<QAction*> items;
    for (QAction* item : recentMenu(f)->actions()) {
        // "Töm listan" is told apart by its object name, not its text, so a report file of any
        // name still counts as an item.
        if (!item->isSeparator() && item->objectName() != QStringLiteral("clearRecentAction")) {
            items << item;
        }
    }
    return items;
}

// The texts are as the action holds them, so an "&" in a file name reads "&&" here.
QStringList recentTexts(const WindowFixture& f)
{
    QStringList texts;
    for (QAction* item : recentItems(f)) {
        texts << item->text();
    }
    return texts;
}

// A copy of the start-up week's report, under `name` in the working directory.
QString copyOfAReport(const WindowFixture& f, const QString& name)
{
    const QString path = f.dir().filePath(name);
    // QFile::copy does not overwrite. When a step names the same file again the copy fails, and
    // the file from the first time is used, which is what the "again" rows want.
    QFile::copy(testDataPath(QStringLiteral("reports/startup.txt")), path);
    return path;
}

// Opens a file through "Öppna rapport…", its dialog answered with `path`.
void openThroughTheMenu(const WindowFixture& f, const QString& path)
{
    // The answer has to be in place before trigger(), which runs the action at once.
    FileDialog::setNextFileName(path);
    f.control<QAction>(QStringLiteral("openReportAction"))->trigger();
}

// The folder Qt's own open dialog starts in, read while it is open; then cancelled.
QString folderTheOpenDialogStartsIn(const WindowFixture& f)
{
    QString folder;
    // trigger() below does not return while the dialog is open, so the reading is queued first and
    // runs from the dialog's own event loop. If the dialog is not found, the folder stays empty.
    QTimer::singleShot(0, [&] {
        if (auto* dialog =
                f.window()->findChild<QFileDialog*>(QStringLiteral("openReportDialog"))) {
            folder = dialog->directory().absolutePath();
            // Closes the dialog without a choice, which lets trigger() return and leaves the kept
            // folder and the recent reports as they were.
            dialog->reject();
        }
    });
    f.control<QAction>(QStringLiteral("openReportAction"))->trigger();
    return folder;
}

// One test writes this file before a restart and another reads it after one, so the path must be
// the one the program itself uses on each platform.
QString settingsFile(const WindowFixture& f)
{
#ifdef Q_OS_WIN
    return f.settingsDir().filePath(QStringLiteral("Trivane/Trivane.ini"));
#else
    return f.settingsDir().filePath(QStringLiteral("Trivane/Trivane.conf"));
#endif
}

} // namespace

// Each test makes its own WindowFixture, and restartWindow() stands for the next run of the
// program. The recent reports are checked through the menu's actions, as the user meets them, and
// a MessageCatcher collects the texts of the boxes.
class SettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void recentReports_data();
    void recentReports();
    void recentReportOpensAgain();
    void sameNamesShowTheirFolders();
    void goneReportIsDroppedWithABox();
    void emptyingTheList();
    void settingsSurviveARestart();
    void unusableSettingsNeverStopTheProgram_data();
    void unusableSettingsNeverStopTheProgram();
};

// Qt Test calls this after every test and every data row. The fixture is a local of the test and
// gone by then, so a top-level widget still here is a window or dialog left behind.
void SettingsWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void SettingsWindowTest::recentReports_data()
{
    // Each step opens the named copy of a report through the menu, or "klar" writes the day's.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("written") << QStringList{"klar"} << QStringList{"Trivane-160311.txt"};
    // Reports opened and reports written share one list, in the order they were used.
    QTest::newRow("newestFirst") << QStringList{"a.txt", "klar", "b.txt"}
                                 << QStringList{"b.txt", "Trivane-160311.txt", "a.txt"};
    QTest::newRow("againMovesFirst") << QStringList{"a.txt", "b.txt", "c.txt", "a.txt"}
                                     << QStringList{"a.txt", "c.txt", "b.txt"};
    QTest::newRow("fiveAtMost") << QStringList{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"}
                                << QStringList{"f.txt", "e.txt", "d.txt", "c.txt", "b.txt"};
    QTest::newRow("refusedIsNotKept")
        << QStringList{"a.txt", "refused.txt"} << QStringList{"a.txt"};
    // A single "&" in a menu text marks the next character as the shortcut; doubled, it shows as
    // one "&".
    QTest::newRow("ampersandIsNoShortcut")
        << QStringList{"Tom & Jerry.txt"} << QStringList{"Tom && Jerry.txt"};
}

void SettingsWindowTest::recentReports()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    WindowFixture f;
    MessageCatcher catcher;
    QFile refused(f.dir().filePath(QStringLiteral("refused.txt")));
    QVERIFY(refused.open(QIODevice::WriteOnly));
    refused.write("no report\r\n");
    // Closed before the steps, so that the text is on disk when the program opens the file.
    refused.close();
    for (const QString& step : steps) {
        if (step == QStringLiteral("klar")) {
            f.click(f.klarButton());
        } else if (step == QStringLiteral("refused.txt")) {
            openThroughTheMenu(f, refused.fileName());
        } else {
            openThroughTheMenu(f, copyOfAReport(f, step));
        }
    }
    QCOMPARE(recentTexts(f), shown);
    // Each item's tooltip is its whole path.
    for (QAction* item : recentItems(f)) {
        // Undoes the doubling to get the file name back: "Tom && Jerry.txt" becomes "Tom &
        // Jerry.txt". This works because no two files in a row of the table share a name, so that
        // no text has a folder after it.
        QCOMPARE(item->toolTip(), f.dir().filePath(item->text().replace("&&", "&")));
    }
    // A QMenu shows no tooltips unless told to, so setting them on the items is not enough.
    QVERIFY(recentMenu(f)->toolTipsVisible());
    QCOMPARE(recentMenu(f)->menuAction()->isEnabled(), !shown.isEmpty());
    QCOMPARE(recentMenu(f)->actions().last()->text(), QStringLiteral("Töm listan"));
    QCOMPARE(recentMenu(f)->menuAction()->text(), QStringLiteral("Öppna &senaste"));
}

void SettingsWindowTest::recentReportOpensAgain()
{
    WindowFixture f;
    MessageCatcher catcher;
    const QString mixed = f.dir().filePath(QStringLiteral("Trivane-261219.txt"));
    QVERIFY(QFile::copy(testDataPath(QStringLiteral("reports/mixed.txt")), mixed));
    openThroughTheMenu(f, mixed);
    const QString codes = f.signCodeLabel(2)->text();
    f.setSignSlider(2, 10);
    // Makes sure the slider did change the codes; otherwise the comparison after opening again
    // would prove nothing.
    QVERIFY(f.signCodeLabel(2)->text() != codes);
    // The list holds one report, so the front item is the file opened above, and its codes must
    // replace those the slider set.
    recentItems(f).front()->trigger();
    QCOMPARE(f.signCodeLabel(2)->text(), codes);
    QCOMPARE(f.statusText(), QStringLiteral("Öppnad: ") + mixed);
    QCOMPARE(catcher.texts(), QStringList());
}

void SettingsWindowTest::sameNamesShowTheirFolders()
{
#ifdef Q_OS_WIN
    QSKIP("Windows finds the home folder without HOME; RecentReportsTest words the texts");
#else
    WindowFixture f;
    MessageCatcher catcher;
    // The working directory is the home folder here.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(f.dir().absolutePath()));
    // A failing QCOMPARE returns from the test at once; the guard puts HOME back then too, so
    // later tests do not run with this folder as home.
    const auto restoreHome = qScopeGuard([&home] { qputenv("HOME", home); });
    QVERIFY(f.dir().mkdir(QStringLiteral("Tips & co")));
    const QString elsewhere = copyOfAReport(f, QStringLiteral("Tips & co/Trivane-160311.txt"));
    openThroughTheMenu(f, elsewhere);
    // Alone in the list, the report shows its bare name. Writing the day's report below adds a
    // second file of that name, and then the older item's text has to change as well.
    QCOMPARE(recentTexts(f), QStringList{"Trivane-160311.txt"});
    f.click(f.klarButton());
    QCOMPARE(recentTexts(f),
             QStringList({"Trivane-160311.txt – ~", "Trivane-160311.txt – ~/Tips && co"}));
    QCOMPARE(recentItems(f).front()->toolTip(),
             f.dir().filePath(QStringLiteral("Trivane-160311.txt")));
    // The tooltip is the plain path, with the "&" of "Tips & co" not doubled.
    QCOMPARE(recentItems(f).back()->toolTip(), elsewhere);
    QCOMPARE(catcher.texts(), QStringList());
#endif
}

void SettingsWindowTest::goneReportIsDroppedWithABox()
{
    WindowFixture f;
    MessageCatcher catcher;
    const QString gone = copyOfAReport(f, QStringLiteral("gone.txt"));
    openThroughTheMenu(f, gone);
    openThroughTheMenu(f, copyOfAReport(f, QStringLiteral("kept.txt")));
    f.click(f.klarButton());
    const QString status = f.statusText();
    QVERIFY(QFile::remove(gone));
    // The order is now the written report, kept.txt, gone.txt: the oldest is last.
    recentItems(f).last()->trigger();
    // The whole list of texts is compared, so a second box would fail here too.
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Filen ") + gone +
                                          QStringLiteral(" finns inte längre och tas bort ur "
                                                         "listan")});
    QCOMPARE(recentTexts(f), QStringList({"Trivane-160311.txt", "kept.txt"}));
    // Nothing else changes: the coupons stand and the status bar says what it said.
    QCOMPARE(f.statusText(), status);
    QVERIFY(f.couponList(1)->isVisible());
    // Gone for the next run too.
    f.restartWindow();
    QCOMPARE(recentTexts(f), QStringList({"Trivane-160311.txt", "kept.txt"}));
}

// The list is checked at once and again after a restart: emptying it must also reach the settings,
// or the old reports would come back.
void SettingsWindowTest::emptyingTheList()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    QVERIFY(recentMenu(f)->menuAction()->isEnabled());
    f.control<QAction>(QStringLiteral("clearRecentAction"))->trigger();
    QCOMPARE(recentTexts(f), QStringList());
    QVERIFY(!recentMenu(f)->menuAction()->isEnabled());
    f.restartWindow();
    QCOMPARE(recentTexts(f), QStringList());
    QVERIFY(!recentMenu(f)->menuAction()->isEnabled());
}

void SettingsWindowTest::settingsSurviveARestart()
{
    WindowFixture f;
    MessageCatcher catcher;
    QVERIFY(f.dir().mkdir(QStringLiteral("veckor")));
    const QString folder = f.dir().filePath(QStringLiteral("veckor"));
    QVERIFY(QFile::copy(testDataPath(QStringLiteral("reports/mixed.txt")),
                        folder + QStringLiteral("/Trivane-261219.txt")));
    // Nothing has been opened yet, so the dialog starts in the working directory.
    QCOMPARE(folderTheOpenDialogStartsIn(f), f.dir().absolutePath());
    openThroughTheMenu(f, folder + QStringLiteral("/Trivane-261219.txt"));
    // This writes a report into the working directory. The open dialog must still start in
    // "veckor" after the restart, so only opening a file moves the kept folder, not writing one.
    f.click(f.klarButton());
    f.zoomTo(150);

    f.restartWindow();
    // The width tells the zoom: 953 px at 100 %, 1191 at 125 % and 1430 at 150 %.
    QCOMPARE(f.window()->centralWidget()->width(), 1430);
    // The menu has to know the zoom read back, not just the layout: from 150 % there are smaller
    // steps to go to.
    QVERIFY(f.control<QAction>(QStringLiteral("zoomOutAction"))->isEnabled());
    QCOMPARE(recentTexts(f), QStringList({"Trivane-160311.txt", "Trivane-261219.txt"}));
    QCOMPARE(recentItems(f).last()->toolTip(), folder + QStringLiteral("/Trivane-261219.txt"));
    QCOMPARE(folderTheOpenDialogStartsIn(f), folder);
    // A kept folder that has gone: the working directory again.
    QVERIFY(QDir(folder).removeRecursively());
    QCOMPARE(folderTheOpenDialogStartsIn(f), f.dir().absolutePath());

    // Nothing else is stored.
    QSettings kept(settingsFile(f), QSettings::IniFormat);
    // The keys are compared as a whole, so a new setting has to be added to this list.
    QCOMPARE(kept.allKeys(), QStringList({"openFolder", "recentReports", "zoom"}));
    QCOMPARE(kept.value("zoom").toInt(), 150);
}

void SettingsWindowTest::unusableSettingsNeverStopTheProgram_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: a folder where the file should be
    QTest::newRow("folderInItsPlace") << QByteArray();
    // The length is given because the bytes include a zero, where a QByteArray made from the
    // pointer alone would end.
    QTest::newRow("notText") << QByteArray("\xff\xfe\x00[\x01zoom=\x02\n", 11);
    // 130 is a proper number but not a step of the zoom; the window is expected at 100 %, not at
    // the nearest step.
    QTest::newRow("offTheSteps") << QByteArray("[General]\nzoom=130\nrecentReports=@Invalid()\n");
    // The keys are the right ones with values of the wrong kind. The backslashes are doubled so
    // that the file itself holds the escapes.
    QTest::newRow("wrongTypes") << QByteArray("[General]\nzoom=stor\nopenFolder=@ByteArray(\\0)\n"
                                              "recentReports=@Variant(\\0\\0\\0\\x7f)\n");
}

void SettingsWindowTest::unusableSettingsNeverStopTheProgram()
{
    QFETCH(QByteArray, contents);
    WindowFixture f;
    // The window of the fixture came up with no settings; the next one finds these.
    QVERIFY(f.settingsDir().mkpath(QStringLiteral("Trivane")));
    if (contents.isEmpty()) {
        // A folder with the file's name blocks both reading and writing, unlike the other rows,
        // where the file can be written anew.
        QVERIFY(QDir().mkpath(settingsFile(f)));
    } else {
        QFile file(settingsFile(f));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    f.restartWindow();
    MessageCatcher catcher;
    // The same start as with no settings at all: 100 %, no recent reports and the working
    // directory.
    QCOMPARE(f.window()->centralWidget()->width(), 953);
    QCOMPARE(recentTexts(f), QStringList());
    QCOMPARE(folderTheOpenDialogStartsIn(f), f.dir().absolutePath());
    // The program goes on as ever; what it cannot write it does not keep, and no box says so.
    f.zoomTo(125);
    QCOMPARE(f.window()->centralWidget()->width(), 1191);
    f.click(f.klarButton());
    QCOMPARE(recentTexts(f), QStringList{"Trivane-160311.txt"});
    QCOMPARE(catcher.texts(), QStringList());
    f.restartWindow();
    // With the folder in the way the 125 % could not be kept, so the next run is back at 953 px.
    // In the other rows the unusable contents have given way to what the program saved, and the
    // zoom comes back as 1191 px.
    QCOMPARE(f.window()->centralWidget()->width(), contents.isEmpty() ? 953 : 1191);
}

// These tests show real widgets, so they need the main that makes a QApplication.
QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
