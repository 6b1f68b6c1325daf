// SPDX-License-Identifier: GPL-3.0-or-later
// The frame around the form (menus, status bar) and opening a saved report again.
#include "WindowTestSupport.h"

#include "app/CommandLine.h"
#include "app/widgets/FileDialog.h"
#include "core/signentry/SignSlider.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What the player sees of the week, to prove a refusal changed nothing.
QStringList screen(const WindowFixture& f)
{
    // Everything goes into one flat list of strings, so a single comparison of two snapshots
    // covers it all and a failure names the first index that differs.
    QStringList seen = f.signCodes();
    // Matches are numbered from 1, so the loop runs from 1 through 13. Each adds two strings: the
    // slider's position and the result text beside it.
    for (int m = 1; m <= 13; ++m) {
        seen << QString::number(f.signSlider(m)->value()) << f.resultLabel(m)->text();
    }
    // Each of the 24 coupons gives its visibility as 0 or 1, its count of correct rows and then
    // its rows. A coupon that gained or lost a row shifts what follows, so the snapshots differ in
    // length as well as in content.
    for (int k = 1; k <= 24; ++k) {
        seen << QString::number(f.couponList(k)->isVisible()) << f.correctCountLabel(k)->text();
        for (int i = 0; i < f.couponList(k)->count(); ++i) {
            seen << f.couponList(k)->item(i)->text();
        }
    }
    seen << f.rowInfoLabel()->text() << QString::number(f.exportButton()->isVisible());
    return seen;
}

// Puts a file with exactly these bytes in the fixture's folder and returns its path. An existing
// file of that name is replaced. Without QIODevice::Text nothing translates line ends, so CR LF
// and lone LF reach the disk as given on each platform, which the line-end cases depend on.
QString writeFile(const WindowFixture& f, const QString& name, const QByteArray& bytes)
{
    QFile file(f.dir().filePath(name));
    // A short write counts as failure too. qFatal ends the whole run, because QVERIFY leaves by a
    // plain return and so cannot stand in a function that returns a value.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(name));
    }
    // The file is flushed and closed when `file` goes out of scope here, so the caller can open
    // the path at once.
    return file.fileName();
}

} // namespace

// QTest runs each private slot as a test of its own, apart from cleanup() and the _data slots. A
// slot ending in _data fills the table for the slot with the same name before the ending, which
// then runs once per row and reads its columns with QFETCH. The tests that need a window build
// their own WindowFixture on the stack, so no window state passes from one row to the next.
class FileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void frameAddsTwoBarsAndKeepsTheForm();
    void menus_data();
    void menus();
    void statusSaysWhereFilesWent();
    void weekFolderChosenInTheMenuIsKept();
    void openedReportGoesOnAsAfterKlar_data();
    void openedReportGoesOnAsAfterKlar();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void droppedFileOpens();
    void menuOpensTheChosenReport();
    void fileOnTheCommandLineOpensOnceShown_data();
    void fileOnTheCommandLineOpensOnceShown();
    void aboutBoxNamesVersionAndLicence();
    void commandLine_data();
    void commandLine();
};

// QTest calls this after each test function and each data row. By then the locals of the test, the
// fixture among them, have been destroyed, so a top-level widget still listed here is a window or
// box that the test left behind.
void FileWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void FileWindowTest::frameAddsTwoBarsAndKeepsTheForm()
{
    WindowFixture f;
    QWidget* form = f.form();
    QCOMPARE(form->size(), QSize(953, 498));
    // The form begins at the window's left edge, right below the menu bar.
    QCOMPARE(form->mapTo(f.window(), QPoint(0, 0)), QPoint(0, f.window()->menuBar()->height()));
    // The three heights must add up exactly: a margin or spacing between the bars and the form
    // would make the window taller than their sum.
    QCOMPARE(f.window()->height(),
             f.window()->menuBar()->height() + 498 + f.window()->statusBar()->height());
    // Equal minimum and maximum mean that the window has a fixed size, which is why the status bar
    // shows no size grip either.
    QCOMPARE(f.window()->minimumSize(), f.window()->maximumSize());
    QVERIFY(!f.window()->statusBar()->isSizeGripEnabled());
    // The accessible name sits on the bar and the label inside has none, so the name "Status" does
    // not hide the label's own text from a screen reader.
    QCOMPARE(f.window()->statusBar()->accessibleName(), QStringLiteral("Status"));
    QCOMPARE(f.statusLabel()->accessibleName(), QString());
    QCOMPARE(f.window()->windowTitle(),
             QStringLiteral("Trivane ver 1.5 Made by Tolvark februari 2016"));
}

// Each row names an action, the title of the menu that must hold it, its text and its shortcut. An
// ampersand marks the letter used with Alt, so moving one changes how the menu is reached by
// keyboard and must fail here. An empty QKeySequence says that the action has no shortcut.
void FileWindowTest::menus_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("open") << "openReportAction"
                          << "&Arkiv"
                          << "&Öppna rapport…" << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("weekFolder") << "weekFolderAction"
                                << "&Arkiv"
                                << "&Mapp för veckans filer…" << QKeySequence();
    QTest::newRow("quit") << "quitAction"
                          << "&Arkiv"
                          << "&Avsluta" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    // With nothing to take back yet, the edit items carry their bare names.
    QTest::newRow("undo") << "undoAction"
                          << "&Redigera"
                          << "&Ångra" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("redo") << "redoAction"
                          << "&Redigera"
                          << "&Gör om" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("ownPercent") << "ownPercentAction"
                                << "O&mgång"
                                << "&Egna procent…" << QKeySequence();
    QTest::newRow("fetchDraw") << "fetchDrawAction"
                               << "O&mgång"
                               << "Hämta &matcher…" << QKeySequence(Qt::CTRL | Qt::Key_M);
    QTest::newRow("openDrawFile") << "openDrawFileAction"
                                  << "O&mgång"
                                  << "Öppna &omgångsfil…" << QKeySequence();
    QTest::newRow("showDraw") << "showDrawAction"
                              << "&Visa"
                              << "&Matcherna" << QKeySequence();
    QTest::newRow("zoomIn") << "zoomInAction"
                            << "&Visa"
                            << "Zooma &in" << QKeySequence(Qt::CTRL | Qt::Key_Plus);
    QTest::newRow("zoomOut") << "zoomOutAction"
                             << "&Visa"
                             << "Zooma &ut" << QKeySequence(Qt::CTRL | Qt::Key_Minus);
    QTest::newRow("zoomNormal") << "zoomNormalAction"
                                << "&Visa"
                                << "&Normal storlek" << QKeySequence(Qt::CTRL | Qt::Key_0);
    QTest::newRow("about") << "aboutAction"
                           << "&Hjälp"
                           << "&Om Trivane" << QKeySequence();
}

void FileWindowTest::menus()
{
    QFETCH(QString, action);
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    WindowFixture f;
    auto* item = f.control<QAction>(action);
    // Checked before the first use, so a renamed or missing action fails its row instead of
    // crashing the run.
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->shortcut(), shortcut);
    // The titles are gathered in the order they stand on the bar, so the comparison after the loop
    // checks order and number as well as names.
    QStringList menus;
    for (QAction* top : f.window()->menuBar()->actions()) {
        menus << top->text();
        if (top->text() == menu) {
            // This runs when a title equals `menu`. If none did, it would be skipped without a
            // word, but the full list compared below holds the menu of each row, so a missing
            // title still fails the test.
            QVERIFY(top->menu()->actions().contains(item));
        }
    }
    QCOMPARE(menus, QStringList({QStringLiteral("&Arkiv"), QStringLiteral("&Redigera"),
                                 QStringLiteral("O&mgång"), QStringLiteral("&Visa"),
                                 QStringLiteral("&Hjälp")}));
}

// Follows the status text through a save of the report, an export of the upload files and an
// export that fails. The order matters: the export button is pressed after "Klar", and the failing
// export needs the text left by the good one, or an emptied status would prove nothing.
void FileWindowTest::statusSaysWhereFilesWent()
{
    WindowFixture f;
    MessageCatcher catcher;
    QCOMPARE(f.statusText(), QString());
    f.click(f.klarButton());
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + f.dir().filePath("Trivane-160311.txt"));
    f.click(f.exportButton());
    // Both files lie in the same folder, so the text gives the full path for the first and the
    // bare name for the second.
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") +
                                 f.dir().filePath("Trivane-SvSpM-160311.txt") +
                                 QStringLiteral(", Trivane-SvSpE160311.txt"));
    QCOMPARE(f.statusLabel()->toolTip(), f.statusText());
    // A failed save empties it: the box says what went wrong.
    QVERIFY(f.dir().mkdir(QStringLiteral("Trivane-SvSpM-160311.txt.d")));
    // The file has to go before the rename, since the folder takes over its name. A folder cannot
    // be opened for writing, not even by root, so the next export fails whoever runs the test.
    QVERIFY(QFile::remove(f.dir().filePath("Trivane-SvSpM-160311.txt")));
    QVERIFY(f.dir().rename(QStringLiteral("Trivane-SvSpM-160311.txt.d"),
                           QStringLiteral("Trivane-SvSpM-160311.txt")));
    f.click(f.exportButton());
    QCOMPARE(f.statusText(), QString());
}

// Takes the choice of folder through four stages: cancelled with nothing chosen, chosen, cancelled
// after a choice, and a new window. After each, where the files land tells which folder is in
// force.
void FileWindowTest::weekFolderChosenInTheMenuIsKept()
{
    WindowFixture f;
    MessageCatcher catcher;
    QVERIFY(f.dir().mkpath(QStringLiteral("tips/vecka")));
    const QString tips = f.dir().filePath(QStringLiteral("tips/vecka"));
    // Listed in the order QDir::Name gives them, with the digit before the letters and E before M,
    // so the list can be compared directly with entryList() further down.
    const QStringList weekFiles = {QStringLiteral("Trivane-160311.txt"),
                                   QStringLiteral("Trivane-SvSpE160311.txt"),
                                   QStringLiteral("Trivane-SvSpM-160311.txt")};
    QAction* choose = f.control<QAction>(QStringLiteral("weekFolderAction"));

    // Cancelled before any choice: the working directory stays the week's folder.
    FileDialog::setNextFolder(std::nullopt);
    // The answer of the dialog is set before the action is triggered, because the dialog asks for
    // it while trigger() runs.
    choose->trigger();
    f.click(f.klarButton());
    QCOMPARE(f.fileNames(), QStringList({QStringLiteral("Trivane-160311.txt"), "tips"}));
    // Clears the working directory down to "tips", so that a file saved there by mistake later on
    // shows up in fileNames().
    QVERIFY(QFile::remove(f.dir().filePath(QStringLiteral("Trivane-160311.txt"))));

    FileDialog::setNextFolder(tips);
    choose->trigger();
    f.click(f.klarButton());
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + tips + "/Trivane-160311.txt");
    f.click(f.exportButton());
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + tips +
                                 "/Trivane-SvSpM-160311.txt, Trivane-SvSpE160311.txt");
    QCOMPARE(QDir(tips).entryList(QDir::Files, QDir::Name), weekFiles);
    QCOMPARE(f.fileNames(), QStringList{"tips"});
    QDir folder(tips);
    // A file that cannot be opened gives an empty array, which then fails the comparison with the
    // expected bytes instead of needing a check of its own.
    const auto bytes = [&folder](const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QCOMPARE(bytes(weekFiles[0]), testData(QStringLiteral("reports/startup.txt")));
    QCOMPARE(bytes(weekFiles[1]), testData(QStringLiteral("uploads/startup-E.txt")));
    QCOMPARE(bytes(weekFiles[2]), testData(QStringLiteral("uploads/startup-M.txt")));

    // A cancelled dialog keeps the folder chosen, and so does the next run of the program.
    FileDialog::setNextFolder(std::nullopt);
    choose->trigger();
    // The window is built anew while the fixture and its folder stay, so the choice must have been
    // stored outside the window to survive.
    f.restartWindow();
    // The old files are removed first, otherwise the check after the next save could pass on what
    // the earlier one left behind.
    for (const QString& name : weekFiles) {
        QVERIFY(folder.remove(name));
    }
    f.click(f.klarButton());
    // Just the report is back, since "Klar" was pressed here and the export button was not.
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), QStringList{weekFiles[0]});
    QCOMPARE(bytes(weekFiles[0]), testData(QStringLiteral("reports/startup.txt")));
    QCOMPARE(f.fileNames(), QStringList{"tips"});
    // Both boxes come from the one export. The catcher has been in place from the start, so this
    // also shows that the saves, the folder choices and the restart raised no box.
    QCOMPARE(catcher.texts(),
             QStringList({QStringLiteral("Skapar nu fil till Svenska Spel Matematiska system"),
                          QStringLiteral("Skapar nu fil till Svenska Spel Enkelrader")}));
}

// A code has four places: S or U, then one place each for 1, X and 2, blank where the sign is not
// chosen. "S X2" is thus an S match with X and 2. Each row holds four S codes and nine U codes. A
// coupon cell has the same three places without the letter, so " X2" begins with a blank.
void FileWindowTest::openedReportGoesOnAsAfterKlar_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("firstCellOfCoupon1");
    // The upload files the week must give, under tests/data/uploads; a week with a hedged
    // secure match has no single rows and so no E file.
    QTest::addColumn<QString>("mFile");
    QTest::addColumn<QString>("eFile");
    QTest::newRow("startUp") << "startup.txt"
                             << QStringList({"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ",
                                             "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "})
                             << "1  "
                             << "startup-M.txt"
                             << "startup-E.txt";
    QTest::newRow("hedgesAndUSigns")
        << "mixed.txt"
        << QStringList({"S1  ", "U X ", "S X2", "U  2", "U1  ", "S1X2", "U X ", "U1  ", "S  2",
                        "U  2", "U1  ", "U X ", "U1  "})
        << "1  "
        << "mixed-M.txt" << QString();
    QTest::newRow("secureTenAndThirteen")
        << "late-secure.txt"
        << QStringList({"U1  ", "S X ", "U X ", "U  2", "U1  ", "S1X ", "U1  ", "U X ", "U  2",
                        "S  2", "U1  ", "U X ", "S1  "})
        << " X2"
        << "late-secure-M.txt" << QString();
}

// Opening a report must leave the window where "Klar" would, but without writing a file. The test
// then goes on as a player would, correcting, exporting and changing a sign, to show that the
// opened week is fully usable.
void FileWindowTest::openedReportGoesOnAsAfterKlar()
{
    QFETCH(QString, report);
    QFETCH(QStringList, codes);
    QFETCH(QString, firstCellOfCoupon1);
    QFETCH(QString, mFile);
    QFETCH(QString, eFile);

    WindowFixture f;
    const QByteArray bytes = testData(QStringLiteral("reports/") + report);
    // The name holds no date, yet the upload files further down must carry 160311, so their date
    // cannot have been taken from the name of the report.
    const QString path = writeFile(f, QStringLiteral("Trivane-old.txt"), bytes);
    // Set before the report is opened, so that the label check below shows that opening leaves the
    // results already entered alone.
    f.setResultSlider(13, 2);
    MessageCatcher catcher;
    QVERIFY(f.window()->openReport(path));
    // Checked before the export, because the export raises boxes of its own that land in the same
    // catcher.
    QVERIFY(catcher.seen().isEmpty());
    QCOMPARE(f.signCodes(), codes);
    QVERIFY(f.couponList(1)->isVisible());
    QCOMPARE(f.couponList(1)->item(0)->text(), firstCellOfCoupon1);
    QVERIFY(f.guaranteeList()->isVisible());
    QVERIFY(f.rattaButton()->isVisible());
    QCOMPARE(f.resultLabel(13)->text(), QStringLiteral("2"));
    QCOMPARE(f.statusText(), QStringLiteral("Öppnad: ") + path);
    // Nothing written, the report untouched.
    QCOMPARE(f.fileNames(), QStringList{QStringLiteral("Trivane-old.txt")});
    QCOMPARE(f.fileBytes(QStringLiteral("Trivane-old.txt")), bytes);

    f.click(f.rattaButton());
    QVERIFY(!f.correctCountLabel(1)->text().isEmpty());
    f.click(f.exportButton());
    QCOMPARE(f.fileBytes(QStringLiteral("Trivane-SvSpM-160311.txt")),
             testData(QStringLiteral("uploads/") + mFile));
    // An empty name in the row means that the week has no E file, so the test asks for its absence
    // instead of its content.
    if (eFile.isEmpty()) {
        QVERIFY(!f.fileNames().contains(QStringLiteral("Trivane-SvSpE160311.txt")));
    } else {
        QCOMPARE(f.fileBytes(QStringLiteral("Trivane-SvSpE160311.txt")),
                 testData(QStringLiteral("uploads/") + eFile));
    }
    // Picks a position that differs from the present one: 1 becomes 2, anything else becomes 1.
    // Setting the value already there would change nothing and leave the coupons on screen.
    f.setSignSlider(1, f.signSlider(1)->value() == 1 ? 2 : 1);
    QVERIFY(!f.couponList(1)->isVisible());
}

// `kind` selects how the test below prepares the path, and `reason` is the end of the message the
// player must see. A kind without a branch there, such as "missing", leaves the path without a
// file.
void FileWindowTest::refusedFileChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QByteArray good = testData(QStringLiteral("reports/startup.txt"));
    QTest::newRow("folder") << "folder"
                            << "det är ingen vanlig fil";
    QTest::newRow("fifo") << "fifo"
                          << "det är ingen vanlig fil";
    // One byte over the limit: 64 * 1024 + 1 = 65537.
    QTest::newRow("tooLarge") << "tooLarge"
                              << "filen är större än 64 KiB";
    // Exactly 64 KiB is read, and the report reader has its say: 32 768 empty CR LF lines.
    QTest::newRow("exactly64KiB") << "64KiB"
                                  << "den har 32768 rader, en rapport har 71";
    // 32001 lines of two bytes make 64002 bytes. That is under the limit of 65536, so the refusal
    // must come from the number of lines and not from the size.
    QTest::newRow("over64000Bytes") << "64002"
                                    << "den har 32001 rader, en rapport har 71";
    // Its size says 0; what it gives is far larger, and is cut off, not judged on a part.
    QTest::newRow("procFile") << "proc"
                              << "filen är större än 64 KiB";
    QTest::newRow("empty") << "empty"
                           << "filen är tom";
    // The reasons the system gives follow its locale ("No such file or directory" in the C
    // locale); the player reads Swedish whatever the locale.
    QTest::newRow("missing") << "missing"
                             << "filen finns inte";
    QTest::newRow("missingFolder") << "missingFolder"
                                   << "filen finns inte";
    // A file where the path wants a folder: the system says "Not a directory".
    QTest::newRow("throughARegularFile") << "throughFile"
                                         << "filen finns inte";
    QTest::newRow("noPermission") << "noPermission"
                                  << "du har inte behörighet att läsa filen";
    QTest::newRow("lfLineEnds") << "lf"
                                << "det är ingen Windows-1252-text med CR LF";
    QTest::newRow("cutOff") << "cutOff"
                            << "filen slutar mitt i en rad";
    QTest::newRow("savedAsUtf8") << "utf8"
                                 << "filen är sparad som UTF-8, inte som Windows-1252";
    QTest::newRow("nul") << "nul"
                         << "det är ingen textfil";
    QTest::newRow("lineMissing") << "short"
                                 << "den har 70 rader, en rapport har 71";
    QTest::newRow("cellEdited") << "edited"
                                << "rad 21 stämmer inte med vad systemet ger för dessa tecken";
}

void FileWindowTest::refusedFileChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    WindowFixture f;
    MessageCatcher catcher;
    // Saving, setting a result and correcting first fills the coupons and the counts, so the
    // snapshot has something to lose.
    f.click(f.klarButton());
    f.setResultSlider(9, 1);
    f.click(f.rattaButton());
    const QStringList before = screen(f);
    const QString status = f.statusText();
    // The status must hold text by now; otherwise a refusal that wrongly cleared it would go
    // unnoticed at the end.
    QVERIFY(status.startsWith(QStringLiteral("Sparat: ")));

    // The codes in this report differ from the start-up codes on screen, so a file that was taken
    // in part before being refused would show up in the snapshot. The branches below spoil these
    // bytes in one way each.
    QByteArray bytes = testData(QStringLiteral("reports/mixed.txt"));
    const QString path = kind == "proc" ? QStringLiteral("/proc/self/smaps")
                         : kind == "missingFolder"
                             ? f.dir().filePath(QStringLiteral("gone/candidate"))
                         : kind == "throughFile" ? f.dir().filePath(QStringLiteral("fil.txt/x"))
                                                 : f.dir().filePath(QStringLiteral("candidate"));
#ifdef Q_OS_WIN
    if (kind == "proc") {
        // QSKIP returns from the test function, so nothing after it runs for this row.
        QSKIP("Windows has no /proc file that grows past its size");
    }
#endif
    if (kind == "folder") {
        QVERIFY(f.dir().mkdir(QStringLiteral("candidate")));
    } else if (kind == "throughFile") {
        // Makes "fil.txt" an ordinary file, while the path asks for "fil.txt/x" inside it.
        writeFile(f, QStringLiteral("fil.txt"), bytes);
    } else if (kind == "fifo") {
#ifdef Q_OS_WIN
        QSKIP("Windows has no FIFO");
#else
        // Opening a FIFO for reading normally blocks until someone opens it for writing, and
        // nobody does here. The window has to refuse it for what it is, or the test would hang.
        QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
#endif
    } else if (kind == "noPermission") {
#ifdef Q_OS_WIN
        QSKIP("needs POSIX file permissions");
#else
        // Root passes over the permission bits, so taking away the right to read would not make
        // the file unreadable.
        if (geteuid() == 0) {
            // Root reads any file, so as root the row runs again in a child without that power.
            const ChildRun child =
                rerunAsNobody(QStringLiteral("refusedFileChangesNothing:noPermission"));
            if (!child.started) {
                QSKIP("setpriv is not installed");
            }
            // The child has run the whole row, so its outcome stands for this one and the rest is
            // left out.
            QVERIFY(child.passed);
            return;
        }
        writeFile(f, QStringLiteral("candidate"), bytes);
        // Leaves the owner the right to write but not to read. The permissions change after the
        // file is written, since writeFile() has to create it first.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
#endif
    } else if (kind == "tooLarge") {
        writeFile(f, QStringLiteral("candidate"), QByteArray(64 * 1024 + 1, ' '));
    } else if (kind == "empty") {
        writeFile(f, QStringLiteral("candidate"), QByteArray());
    } else if (kind == "64KiB") {
        writeFile(f, QStringLiteral("candidate"), QByteArray("\r\n").repeated(32768));
    } else if (kind == "64002") {
        writeFile(f, QStringLiteral("candidate"), QByteArray("\r\n").repeated(32001));
    } else if (kind == "lf") {
        writeFile(f, QStringLiteral("candidate"), bytes.replace("\r\n", "\n"));
    } else if (kind == "cutOff") {
        // Cuts right before the first "Garantitabell", which leaves a last line without its CR LF.
        writeFile(f, QStringLiteral("candidate"), bytes.left(bytes.indexOf("Garantitabell")));
    } else if (kind == "utf8") {
        // Each byte above 0x7F becomes two in UTF-8: ö, F6 in Windows-1252, turns into C3 B6.
        // Latin-1 and Windows-1252 agree on the Swedish letters, so decoding as Latin-1 gives the
        // right text.
        writeFile(f, QStringLiteral("candidate"), QString::fromLatin1(bytes).toUtf8());
    } else if (kind == "nul") {
        // The length 7 must be given, because the literal holds a NUL and a QByteArray made
        // without a length would stop after "Prog". The replacement is as long as the word, so
        // nothing else in the file moves.
        writeFile(f, QStringLiteral("candidate"),
                  bytes.replace("Program", QByteArray("Prog\0am", 7)));
    } else if (kind == "short") {
        // Takes out one of three blank lines in a row, which brings the report from 71 lines to
        // 70.
        writeFile(f, QStringLiteral("candidate"), bytes.replace(" \r\n \r\n \r\n", " \r\n \r\n"));
    } else if (kind == "edited") {
        // Turns the cell "1  " into " X " without changing the length of the line. The layout
        // stays right, so the fault can be found only by working out the coupons again from the
        // signs.
        writeFile(f, QStringLiteral("candidate"),
                  bytes.replace(" 5.    (1)    1  ", " 5.    (1)     X "));
    }
    // Read back only what is safe to read: a FIFO would block the test itself.
    const bool regular = kind != "proc" && QFileInfo(path).isFile() && QFileInfo(path).isReadable();
    // Where the path cannot be read back this stays empty, and the comparison at the end is left
    // out under the same condition.
    const QByteArray onDisk = regular ? f.fileBytes(QStringLiteral("candidate")) : QByteArray();

    QVERIFY(!f.window()->openReport(path));
    QCOMPARE(catcher.texts().size(), 1);
    // Passing both values to one arg() call fills them in together, so a percent sign in the path
    // is not taken for a place to fill.
    QCOMPARE(catcher.texts().front(),
             QStringLiteral("Filen %1 kunde inte öppnas: %2").arg(path, reason));
    QCOMPARE(catcher.seen().front().title, QStringLiteral("Trivane"));
    QCOMPARE(screen(f), before);
    QCOMPARE(f.statusText(), status);
    if (regular) {
        QCOMPARE(f.fileBytes(QStringLiteral("candidate")), onDisk);
    }
}

// Sends the drag and drop events straight to the window, with no real drag by the platform. The
// window must accept the enter event first, as a real drop follows only then.
void FileWindowTest::droppedFileOpens()
{
    WindowFixture f;
    const QString path = writeFile(f, QStringLiteral("Trivane-261219.txt"),
                                   testData(QStringLiteral("reports/mixed.txt")));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window(), &drop);
    // Match 2 is "S1  " at start-up and "U X " in mixed.txt, so this one label tells whether the
    // report was taken.
    QCOMPARE(f.signCodeLabel(2)->text(), QStringLiteral("U X "));
    QVERIFY(f.couponList(1)->isVisible());

    // Two files at once are not taken.
    QMimeData two;
    // The same good report twice, so the number of files is the one thing that can make the window
    // decline.
    two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    QDragEnterEvent enterTwo(QPoint(10, 10), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    // Marks the event as not accepted beforehand, so the check below fails only if the window
    // itself accepts it.
    enterTwo.setAccepted(false);
    QApplication::sendEvent(f.window(), &enterTwo);
    QVERIFY(!enterTwo.isAccepted());
}

void FileWindowTest::menuOpensTheChosenReport()
{
    WindowFixture f;
    const QString path = writeFile(f, QStringLiteral("Trivane-261219.txt"),
                                   testData(QStringLiteral("reports/mixed.txt")));
    // Cancelled: nothing changes.
    FileDialog::setNextFileName(std::nullopt);
    QTest::keyClick(f.window(), Qt::Key_O, Qt::ControlModifier);
    // Still the start-up code, where the report has "U X ", so the cancelled dialog opened
    // nothing.
    QCOMPARE(f.signCodeLabel(2)->text(), QStringLiteral("S1  "));
    QVERIFY(!f.couponList(1)->isVisible());
    QCOMPARE(f.statusText(), QString());

    // "Arkiv → Öppna rapport…" by its shortcut, as the player does.
    FileDialog::setNextFileName(path);
    QTest::keyClick(f.window(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.signCodeLabel(2)->text(), QStringLiteral("U X "));
    QVERIFY(f.couponList(1)->isVisible());
    QCOMPARE(f.statusText(), QStringLiteral("Öppnad: ") + path);
}

// In `status` and `boxes` the place %1 stands for the path, which is known only once the test has
// its folder. A row expects either a status text or a box, not both.
void FileWindowTest::fileOnTheCommandLineOpensOnceShown_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("report") << testData(QStringLiteral("reports/mixed.txt"))
                            << QStringLiteral("Öppnad: %1") << QStringList();
    // One line of text also tests the singular form in the message, "1 rad" instead of "rader".
    QTest::newRow("notAReport")
        << QByteArray("hej\r\n") << QString()
        << QStringList{
               QStringLiteral("Filen %1 kunde inte öppnas: den har 1 rad, en rapport har 71")};
}

void FileWindowTest::fileOnTheCommandLineOpensOnceShown()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, status);
    QFETCH(QStringList, boxes);
    WindowFixture f;
    const QString path = writeFile(f, QStringLiteral("Trivane-261219.txt"), bytes);
    // Named as a player types it in the folder: relative to the working directory.
    const CommandLine line =
        parseCommandLine({QStringLiteral("trivane"), QStringLiteral("Trivane-261219.txt")});
    QCOMPARE(line.action, CommandLine::Action::Run);
    QVERIFY(line.file.has_value());

    // Set by the catcher's callback when a box comes up, so it stays false in the row that expects
    // none. Looking at the window at that moment proves that the box does not come before the
    // window is shown.
    bool windowShownUnderBox = false;
    MessageCatcher catcher([&] { windowShownUnderBox = f.window()->isVisible(); });
    f.window()->openReportOnceShown(*line.file);
    QCOMPARE(f.signCodes().front(), QStringLiteral("S1  ")); // not before the event loop runs
    // Runs the event loop until one thing has happened, a box or a status text. Counting both
    // makes the same wait serve the good report and the refused one.
    QTRY_COMPARE(catcher.texts().size() + (f.statusText().isEmpty() ? 0 : 1), 1);
    // The file was named relative to the folder on the command line, but the player is shown its
    // full path.
    QCOMPARE(f.statusText(), status.isEmpty() ? QString() : status.arg(path));
    QStringList expected;
    for (const QString& box : boxes) {
        expected << box.arg(path);
    }
    QCOMPARE(catcher.texts(), expected);
    QCOMPARE(windowShownUnderBox, !boxes.isEmpty());
    // The coupons are on screen exactly when no box was expected, that is, when the report was
    // opened.
    QCOMPARE(f.couponList(1)->isVisible(), boxes.isEmpty());
}

void FileWindowTest::aboutBoxNamesVersionAndLicence()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.control<QAction>(QStringLiteral("aboutAction"))->trigger();
    // The box has been caught and closed by the time trigger() returns, so it can be counted at
    // once.
    QCOMPARE(catcher.seen().size(), 1);
    const SeenMessage& box = catcher.seen().front();
    QCOMPARE(box.title, QStringLiteral("Trivane"));
    QCOMPARE(box.text, QStringLiteral("Trivane 1.5\n\n"
                                      "U 9-0-80-systemet för Stryktipset: 24 kuponger kring "
                                      "dina tecken, med garantitabell, rättning och filer "
                                      "till Svenska Spel.\n\n"
                                      "Licens: GPL-3.0-or-later"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// The arguments include the program's name first, as in argv. The action is kept as an int, which
// a QTest column can hold without the enum being registered as a meta-type. An empty `file` means
// that none was named.
void FileWindowTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("output");
    const int run = int(CommandLine::Action::Run);
    const int print = int(CommandLine::Action::PrintAndExit);
    const int fail = int(CommandLine::Action::FailAndExit);
    const QString seeHelp = QStringLiteral("Se trivane --help.\n");
    QTest::newRow("nothing") << QStringList{"trivane"} << run << QString() << QString();
    QTest::newRow("aFile") << QStringList{"trivane", "Trivane-261219.txt"} << run
                           << "Trivane-261219.txt" << QString();
    QTest::newRow("version") << QStringList{"trivane", "--version"} << print << QString()
                             << "trivane 1.5\n";
    QTest::newRow("shortVersion") << QStringList{"trivane", "-v"} << print << QString()
                                  << "trivane 1.5\n";
    // Qt's own options, single-dash words, for QApplication to take.
    QTest::newRow("platform") << QStringList{"trivane", "-platform", "offscreen"} << run
                              << QString() << QString();
    // ":1" belongs to -display. Were its value not skipped, it would count as a file and the row
    // would fail for having two.
    QTest::newRow("displayAndFile")
        << QStringList{"trivane", "-display", ":1", "Trivane-261219.txt"} << run
        << "Trivane-261219.txt" << QString();
    // -reverse stands alone while -style takes the next word, so "fusion" must be passed over and
    // "a.txt" kept as the file.
    QTest::newRow("reverseAndStyle")
        << QStringList{"trivane", "-reverse", "-style", "fusion", "a.txt"} << run << "a.txt"
        << QString();
    QTest::newRow("qtOptionThenVersion")
        << QStringList{"trivane", "-platform", "offscreen", "--version"} << print << QString()
        << "trivane 1.5\n";
    // An unknown option is named as the player typed it.
    QTest::newRow("unknownLong") << QStringList{"trivane", "--bogus"} << fail << QString()
                                 << "trivane: okänd flagga: --bogus\n" + seeHelp;
    QTest::newRow("unknownSingleDash") << QStringList{"trivane", "-bogus"} << fail << QString()
                                       << "trivane: okänd flagga: -bogus\n" + seeHelp;
    // The part from the equals sign on is left out of the message, and the file named before the
    // option does not rescue the command line.
    QTest::newRow("unknownWithValue") << QStringList{"trivane", "a.txt", "--bogus=1"} << fail
                                      << QString() << "trivane: okänd flagga: --bogus\n" + seeHelp;
    QTest::newRow("unknownShort") << QStringList{"trivane", "-x"} << fail << QString()
                                  << "trivane: okänd flagga: -x\n" + seeHelp;
    QTest::newRow("twoFiles") << QStringList{"trivane", "a.txt", "b.txt"} << fail << QString()
                              << "trivane: högst en fil åt gången\n" + seeHelp;
}

void FileWindowTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, file);
    QFETCH(QString, output);
    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(int(line.action), action);
    // value_or() turns a missing file into an empty string, so the rows can use an empty string
    // for none.
    QCOMPARE(line.file.value_or(QString()), file);
    QCOMPARE(line.output, output);
}

// Supplies main() with a QApplication and runs the slots. The moc output is included after it
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(FileWindowTest)
#include "FileWindowTest.moc"
