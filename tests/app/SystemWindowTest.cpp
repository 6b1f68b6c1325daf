// SPDX-License-Identifier: GPL-3.0-or-later
// "Klar": validation, the coupon lists, the guarantee list and the dated report on disk.
#include "WindowTestSupport.h"

#include "StartUpUpload.h"
#include "app/widgets/FileDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <csignal>

#ifndef Q_OS_WIN
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// A 64 KiB tmpfs in a folder of the fixture's, for the test's duration (root only).
class SmallTmpfs {
public:
    // Makes the folder first and mounts only if that worked. Any failure leaves mounted() false,
    // which the tests turn into a skip, not an error.
    SmallTmpfs(const QDir& dir, const QString& name, unsigned long flags)
        : m_path(dir.filePath(name))
    {
        m_mounted = dir.mkdir(name) && mount("tmpfs", QFile::encodeName(m_path).constData(),
                                             "tmpfs", flags, "size=64k") == 0;
    }
    // Unmounts only what was mounted. The tests declare the disk after the fixture, so it goes
    // first, and they leave the mount as current folder before that, since a folder in use cannot
    // be unmounted.
    ~SmallTmpfs()
    {
        if (m_mounted) {
            umount(QFile::encodeName(m_path).constData());
        }
    }
    // A copy would unmount the same path a second time.
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_mounted = false;
};
#endif

// The name holds the date as year, month and day: 160311 is 11 March 2016, the day the fixture's
// clock shows unless a test sets another.
const QString kAnotherSystem =
    QStringLiteral("Trivane-160311.txt finns redan och har ett annat system. Vill du ersätta den?");
// Expected both when the disk is full and when a write is cut short by the file size limit.
const QString kNoRoom = QStringLiteral(
    "Filen Trivane-160311.txt kunde inte sparas: det finns inte plats kvar på disken");

// Takes the texts as they are, blanks included, since a sign's place in the cell is part of what
// the tests compare.
QStringList items(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

// The cells of one upload line ("M8,1,1,X2,..."), as the coupon list shows them.
QStringList cellsOfUploadLine(const std::string& line)
{
    // The first token, such as "M8", is not a cell, so the loop starts at 1. Each later token
    // becomes three characters with every sign in its own place: "1" gives "1  " and "X2" gives "
    // X2".
    QStringList cells;
    const QStringList tokens = QString::fromStdString(line).split(QLatin1Char(','));
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        QString cell(3, QLatin1Char(' '));
        for (const QChar sign : tokens[i]) {
            // The place is the sign's index in "1X2": 0, 1 or 2. Any other character would give
            // -1, so the upload lines may hold only these three signs between the commas.
            const qsizetype position = QStringLiteral("1X2").indexOf(sign);
            cell[position] = sign;
        }
        cells << cell;
    }
    return cells;
}

// The start-up coupons in coupon order: 1-8 are the M file's lines, 9-24 the E file's.
QList<QStringList> startUpCoupons()
{
    QList<QStringList> coupons;
    for (const auto* lines :
         {&trivane::fixtures::kStartUpMLines, &trivane::fixtures::kStartUpELines}) {
        // Starts at 1 because the first line of each file is not a coupon. The list counts from 0,
        // so coupon k is found at k - 1.
        for (std::size_t i = 1; i < lines->size(); ++i) {
            coupons << cellsOfUploadLine((*lines)[i]);
        }
    }
    return coupons;
}

// How many dark (text) pixels each third of a list item shows.
std::array<int, 3> darkPixelsPerThird(QListWidget* list, int row)
{
    const QImage image = list->grab().toImage();
    // The item's rectangle is counted from the viewport, but the picture is of the whole list with
    // its frame, so it is moved by the viewport's place in the list.
    const QRect item = list->visualItemRect(list->item(row)).translated(list->viewport()->pos());
    std::array<int, 3> dark{};
    // QRect's bottom and right are the last row and column inside it, hence <= in both loops.
    for (int y = item.top(); y <= item.bottom(); ++y) {
        for (int x = item.left(); x <= item.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                // In an item 30 pixels wide, offsets 0 to 9 give 0, 10 to 19 give 1 and 20 to 29
                // give 2. The offset stays below the width, so the index cannot reach 3.
                const auto third = static_cast<std::size_t>(3 * (x - item.left()) / item.width());
                ++dark[third];
            }
        }
    }
    return dark;
}

} // namespace

// Each test builds a fresh window fixture, prepares the folder, clock or sliders, and clicks
// "Klar". It then compares the messages caught, the files in the folder and what the window shows.
// A catcher is in place before each click that may open a box, with its answers given beforehand
// where the test needs a choice. Tests that move the current folder, lower a limit or take away a
// permission put it back, because the whole run shares one process.
class SystemWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void klarShowsTheStartUpCoupons();
    void klarWritesTheReport();
    void klarTwiceRewritesTheSameDay();
    void reportOfAnotherSystemKept_data();
    void reportOfAnotherSystemKept();
    void reportOfNoOtherSystemReplacedSilently_data();
    void reportOfNoOtherSystemReplacedSilently();
    void reportTakesItsTimeWhenWritten();
    void wrongCounts_data();
    void wrongCounts();
    void listsShowEveryCellWithoutScrolling();
    void directoryInTheReportsPlace();
    void fullDiskKeepsTheOldReport();
    void writeStoppedHalfWayKeepsTheOldReport();
    void readOnlyFileSystem();
    void unwritableFolderOffersAnother_data();
    void unwritableFolderOffersAnother();
    void failedReportHidesThePreviousWeek();
    void cellSignsStandInTheirOwnThirds_data();
    void cellSignsStandInTheirOwnThirds();
};

void SystemWindowTest::cleanup()
{
    // Runs after every test and every data row, when the fixture and its boxes have gone out of
    // scope; a window still there would reach into the next test.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void SystemWindowTest::klarShowsTheStartUpCoupons()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    QVERIFY(catcher.seen().isEmpty());

    // Coupons 1 and 9, the first of each upload file, are written out here by hand, so an error in
    // the helper that builds the expected cells cannot hide an error in the window.
    QCOMPARE(items(f.couponList(1)), QStringList({"1  ", "1  ", "1  ", "1  ", " X2", "1  ", "1  ",
                                                  "1  ", " X2", "1  ", " X2", "1  ", "1  "}));
    QCOMPARE(items(f.couponList(9)), QStringList({"1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ",
                                                  "1  ", " X ", "1  ", "1  ", "1  ", " X "}));
    const QList<QStringList> coupons = startUpCoupons();
    for (int k = 1; k <= 24; ++k) {
        QListWidget* list = f.couponList(k);
        QVERIFY(list->isVisible());
        // All 24 coupons must match the upload lines, so the window and the uploaded files agree
        // cell by cell.
        QCOMPARE(items(list), coupons[k - 1]);
        QVERIFY(f.couponNumberLabel(k)->isVisible());
        QCOMPARE(f.couponNumberLabel(k)->text(), QString::number(k));
        // The counts of correct signs stay hidden until the coupons have been graded with the
        // "Rätta" button.
        QVERIFY(!f.correctCountLabel(k)->isVisible());
    }
    QCOMPARE(f.guaranteeList()->count(), 32);
    for (const char* name : {"Command3", "Command4", "c10", "c13", "ra1", "HScroll26", "garanti"}) {
        QVERIFY2(f.control<QWidget>(QString::fromLatin1(name))->isVisible(), name);
    }
}

void SystemWindowTest::klarWritesTheReport()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    QCOMPARE(f.fileNames(), QStringList{QStringLiteral("Trivane-160311.txt")});
    const QByteArray bytes = f.fileBytes(QStringLiteral("Trivane-160311.txt"));
    QVERIFY(bytes.startsWith("Skapande datum 03-11-2016 kl: 14:05:09\r\n \r\n \r\n"));
    // \xE4 and \xE5 are "ä" and "å" as single Latin-1 bytes, so a report written as UTF-8 fails
    // here.
    QVERIFY(bytes.contains("\r\nDe s\xE4kra matcherna.valt tecken   1.1  2.1  3.1  4.1  m\xE5ste"));
    QVERIFY(bytes.endsWith("\r\n- - - - - - - - - - - - - - - - -\r\n"));
    QCOMPARE(bytes.count("\r\n"), 71);
    // As many line feeds as CR LF pairs means that no line ends in a bare line feed.
    QCOMPARE(bytes.count('\n'), 71);
    // The whole report is compared last; the checks above fail first, with a narrower cause, when
    // only the start, the encoding or the line ends are wrong.
    QCOMPARE(bytes, testData("reports/startup.txt"));
}

void SystemWindowTest::klarTwiceRewritesTheSameDay()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    // Changes the first match alone, which makes this another system than the one in the day's
    // report.
    f.setSignSlider(1, 10); // "S1X2"
    // The day's report holds the first system: the player is asked, and replaces it.
    catcher.answer({QStringLiteral("Ersätt")});
    f.click(f.klarButton());
    // The same system again replaces its own report without a word.
    f.click(f.klarButton());
    // Three clicks so far and one question: the first found no report, the second found another
    // system, the third found its own.
    QCOMPARE(catcher.seen().size(), 1);
    const SeenMessage& question = catcher.seen().front();
    QCOMPARE(question.text, kAnotherSystem);
    QCOMPARE(question.buttonTexts,
             QStringList({QStringLiteral("Ersätt"), QStringLiteral("Avbryt")}));
    QCOMPARE(question.clicked, QStringLiteral("Ersätt"));
    QCOMPARE(f.fileNames(), QStringList{QStringLiteral("Trivane-160311.txt")});
    QCOMPARE(f.fileBytes(QStringLiteral("Trivane-160311.txt")),
             testData("reports/first-full-hedge.txt"));
    QCOMPARE(f.couponList(1)->count(), 13);
    QCOMPARE(f.couponList(1)->item(0)->text(), QStringLiteral("1X2"));
    QCOMPARE(f.guaranteeList()->count(), 32);
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + f.dir().filePath("Trivane-160311.txt"));

    // The next day writes a new report beside the old one.
    f.clock().setReadings({{2016, 3, 12, 9, 0, 0}});
    // A new day gives a new file name, so there is nothing to replace and the count of messages
    // stays at 1.
    f.click(f.klarButton());
    QCOMPARE(f.fileNames(), QStringList({QStringLiteral("Trivane-160311.txt"),
                                         QStringLiteral("Trivane-160312.txt")}));
    QCOMPARE(catcher.seen().size(), 1);
}

// The answers are what the player clicks in the box; an empty list closes it without a choice.
void SystemWindowTest::reportOfAnotherSystemKept_data()
{
    QTest::addColumn<bool>("systemBefore");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("noSystemYet") << false << QStringList{QStringLiteral("Avbryt")};
    QTest::newRow("systemShown") << true << QStringList{QStringLiteral("Avbryt")};
    // Escape or the window's close button: no answer is no replacement.
    QTest::newRow("boxClosed") << true << QStringList();
}

void SystemWindowTest::reportOfAnotherSystemKept()
{
    QFETCH(bool, systemBefore);
    QFETCH(QStringList, answers);
    WindowFixture f;
    MessageCatcher catcher;
    // With a system before, the week is also graded, so the test can see that both the coupons and
    // their counts survive the refusal.
    if (systemBefore) {
        f.click(f.klarButton());
        f.click(f.rattaButton());
    }
    // Meanwhile the day's report came to hold another system (another run of the program).
    const QByteArray other = testData("reports/mixed.txt");
    {
        QFile report(f.dir().filePath(QStringLiteral("Trivane-160311.txt")));
        QVERIFY(report.open(QIODevice::WriteOnly));
        QCOMPARE(report.write(other), other.size());
    }
    // Taken just before the click, so the comparison holds both for an empty window and for one
    // that shows a week.
    const QString statusBefore = f.statusText();
    const QString countBefore = f.correctCountLabel(1)->text();
    catcher.answer(answers);
    f.click(f.klarButton());

    QCOMPARE(catcher.texts(), QStringList{kAnotherSystem});
    QCOMPARE(f.fileNames(), QStringList{QStringLiteral("Trivane-160311.txt")});
    // The other system's report must be left byte for byte as it was.
    QCOMPARE(f.fileBytes(QStringLiteral("Trivane-160311.txt")), other);
    // The week as it was before "Klar": its coupons and their grading, or none.
    QCOMPARE(f.couponList(24)->isVisible(), systemBefore);
    QCOMPARE(f.exportButton()->isVisible(), systemBefore);
    QCOMPARE(f.correctCountLabel(1)->isVisible(), systemBefore);
    QCOMPARE(f.correctCountLabel(1)->text(), countBefore);
    QCOMPARE(f.statusText(), statusBefore);
    QCOMPARE(f.control<QAction>(QStringLiteral("fetchResultAction"))->isEnabled(), systemBefore);
}

// Three contents that "Klar" replaces without asking: the report of the same system, a text that
// is no report, and a report with one line changed by hand.
void SystemWindowTest::reportOfNoOtherSystemReplacedSilently_data()
{
    QTest::addColumn<QByteArray>("existing");
    const QByteArray startUp = testData("reports/startup.txt");
    QTest::newRow("sameSystemEarlierToday") << startUp;
    QTest::newRow("notesOfThePlayer") << QByteArray("notes\r\n");
    // replace() changes the array it is called on, so it works on a copy and leaves startUp as it
    // was.
    QTest::newRow("editedReport") << QByteArray(startUp).replace(
        "Stryktips U9-0-80 Program Trivane", "Stryktips U9-0-80 Program Trivane, v. 10");
}

void SystemWindowTest::reportOfNoOtherSystemReplacedSilently()
{
    QFETCH(QByteArray, existing);
    WindowFixture f({2016, 3, 11, 18, 0, 0});
    {
        QFile report(f.dir().filePath(QStringLiteral("Trivane-160311.txt")));
        QVERIFY(report.open(QIODevice::WriteOnly));
        QCOMPARE(report.write(existing), existing.size());
    }
    MessageCatcher catcher;
    f.click(f.klarButton());
    QCOMPARE(catcher.texts(), QStringList());
    // Apart from the time in its first line, the result must equal the start-up report, whatever
    // the file held before.
    QCOMPARE(f.fileBytes(QStringLiteral("Trivane-160311.txt")),
             testData("reports/startup.txt")
                 .replace("Skapande datum 03-11-2016 kl: 14:05:09",
                          "Skapande datum 03-11-2016 kl: 18:00:00"));
    QVERIFY(f.couponList(1)->isVisible());
}

void SystemWindowTest::reportTakesItsTimeWhenWritten()
{
    // Named just before midnight, written just after: the name keeps the first date, line 1
    // the moment of writing.
    WindowFixture f({2016, 3, 11, 23, 59, 59});
    f.clock().setReadings({{2016, 3, 11, 23, 59, 59}, {2016, 3, 12, 0, 0, 0}});
    MessageCatcher catcher;
    f.click(f.klarButton());
    QVERIFY(f.fileBytes(QStringLiteral("Trivane-160311.txt"))
                .startsWith("Skapande datum 03-12-2016 kl: 00:00:00\r\n"));
}

// The start-up system, which is accepted, has four secure matches. Three and five lie on either
// side of it; none and all thirteen are the extremes.
void SystemWindowTest::wrongCounts_data()
{
    QTest::addColumn<QList<int>>("secureMatches");
    QTest::newRow("fiveSecure") << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("threeSecure") << QList<int>{1, 2, 3};
    QTest::newRow("noSecure") << QList<int>{};
    QTest::newRow("allSecure") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
}

void SystemWindowTest::wrongCounts()
{
    QFETCH(QList<int>, secureMatches);
    WindowFixture f;
    {
        MessageCatcher catcher;
        f.click(f.klarButton()); // a first system, whose coupons and table must survive
    }
    for (int m = 1; m <= 13; ++m) {
        // All 13 sliders are set, so nothing is left from the start-up system. For "fiveSecure",
        // matches 1 to 5 get 4 and matches 6 to 13 get 1.
        f.setSignSlider(m, secureMatches.contains(m) ? 4 : 1);
    }
    // Takes away the first system's report, so that the empty folder below proves that the refused
    // one wrote nothing.
    QFile::remove(f.dir().filePath(QStringLiteral("Trivane-160311.txt")));

    // A new catcher, so that only the messages of the second click are counted.
    MessageCatcher catcher;
    f.click(f.klarButton());
    QCOMPARE(catcher.seen().size(), 1);
    const SeenMessage& message = catcher.seen().front();
    QCOMPARE(message.text,
             QStringLiteral("Fel i inmatning av antalet säkra matcher och antalet U-matcher"));
    QCOMPARE(message.title, QStringLiteral("Trivane"));
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(f.fileNames(), QStringList());
    QVERIFY(!f.couponList(1)->isVisible());
    QVERIFY(!f.rattaButton()->isVisible());
    QVERIFY(!f.exportButton()->isVisible());
    QVERIFY(!f.guaranteeList()->isVisible());
    // The guarantee list is hidden but not emptied: its 32 rows from the first system are still
    // there.
    QCOMPARE(f.guaranteeList()->count(), 32);
}

void SystemWindowTest::listsShowEveryCellWithoutScrolling()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    for (int k = 1; k <= 24; ++k) {
        QListWidget* list = f.couponList(k);
        QCOMPARE(list->count(), 13);
        QVERIFY(!list->verticalScrollBar()->isVisible());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        // A maximum of 0 means there is nothing to scroll to, which a hidden scroll bar alone
        // would not prove.
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
        // Row 12 is match 13, the last one; if it lies wholly inside the viewport, the rows above
        // it fit too.
        const QRect last = list->visualItemRect(list->item(12));
        QVERIFY2(list->viewport()->rect().contains(last), qPrintable(list->objectName()));
    }
}

void SystemWindowTest::directoryInTheReportsPlace()
{
    WindowFixture f;
    QVERIFY(f.dir().mkdir(QStringLiteral("Trivane-160311.txt")));
    MessageCatcher catcher;
    f.click(f.klarButton());
    QCOMPARE(catcher.texts(),
             QStringList{QStringLiteral("Filen Trivane-160311.txt kunde inte "
                                        "sparas: det finns en mapp med det namnet")});
    QCOMPARE(catcher.seen().front().icon, QMessageBox::NoIcon);
    // The coupons are not shown, the directory is untouched and nothing else appeared.
    QVERIFY(!f.couponList(1)->isVisible());
    QVERIFY(!f.exportButton()->isVisible());
    QCOMPARE(f.fileNames(), QStringList{QStringLiteral("Trivane-160311.txt")});
    // The list of names would look the same if a file had taken the folder's place, so the kind is
    // checked as well.
    QVERIFY(QFileInfo(f.dir().filePath(QStringLiteral("Trivane-160311.txt"))).isDir());
    // The program keeps running: the next try, once the way is clear, succeeds.
    QVERIFY(f.dir().rmdir(QStringLiteral("Trivane-160311.txt")));
    f.click(f.klarButton());
    QVERIFY(f.couponList(1)->isVisible());
}

void SystemWindowTest::fullDiskKeepsTheOldReport()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no tmpfs to mount as a full disk");
#else
    if (geteuid() != 0) {
        QSKIP("needs root to mount a small tmpfs as a full disk");
    }
    WindowFixture f;
    // Declared after the fixture so that it is unmounted before the fixture goes.
    const SmallTmpfs disk(f.dir(), QStringLiteral("full"), 0);
    if (!disk.mounted()) {
        QSKIP("cannot mount a tmpfs here");
    }
    const QString mountPoint = disk.path();

    const QByteArray old = "an earlier report\r\n";
    {
        // The old report is written while there is still room; the filler then takes the rest.
        QFile earlier(mountPoint + QStringLiteral("/Trivane-160311.txt"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        QCOMPARE(earlier.write(old), old.size());
    }
    {
        // Fill what is left, so the new report cannot be written.
        QFile filler(mountPoint + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        // Writes 1 KiB at a time until the disk refuses. QFile buffers what it is given, so
        // without flush() a write could count as done before the disk had answered.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // The report goes to the current folder, so this sends it to the full disk. The way back comes
    // right after the click, before any check can leave the test.
    QDir::setCurrent(mountPoint);
    MessageCatcher catcher;
    f.click(f.klarButton());
    QDir::setCurrent(f.dir().path());

    QCOMPARE(catcher.texts(), QStringList{kNoRoom});
    QVERIFY(!f.couponList(1)->isVisible());
    QFile earlier(mountPoint + QStringLiteral("/Trivane-160311.txt"));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), old);
    // Hidden files are listed too, so a temporary file left by the failed save would show up.
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({QStringLiteral("Trivane-160311.txt"), QStringLiteral("filler")}));
#endif
}

void SystemWindowTest::writeStoppedHalfWayKeepsTheOldReport()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no file size limit (setrlimit, SIGXFSZ) to stop a write half way");
#else
    // A file size limit lets the first 1000 bytes through and stops the rest: the write comes
    // back short. Without the short-count check QSaveFile commits the truncated report.
    WindowFixture f;
    const QByteArray old = "an earlier report\r\n";
    {
        QFile earlier(f.dir().filePath(QStringLiteral("Trivane-160311.txt")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        QCOMPARE(earlier.write(old), old.size());
    }
    rlimit previous{};
    // The old limit is read first so that it can be put back after the click.
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // just returns an error.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    limited.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    MessageCatcher catcher;
    f.click(f.klarButton());
    // Put back before the first check: a failed check returns at once, and the limit would then
    // hold for every file that later tests write.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(catcher.texts(), QStringList{kNoRoom});
    QCOMPARE(f.fileBytes(QStringLiteral("Trivane-160311.txt")), old);
    // The old report is the only file, so the half-written one has not been left beside it.
    QCOMPARE(f.fileNames(), QStringList{QStringLiteral("Trivane-160311.txt")});
    QVERIFY(!f.couponList(1)->isVisible());
    QVERIFY(!f.rattaButton()->isVisible());
#endif
}

void SystemWindowTest::readOnlyFileSystem()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no tmpfs to mount read-only");
#else
    if (geteuid() != 0) {
        QSKIP("needs root to mount a read-only tmpfs");
    }
    WindowFixture f;
    // Mounted read-only from the start, so even root cannot write here; this gives another message
    // than a missing permission does.
    const SmallTmpfs disk(f.dir(), QStringLiteral("readonly"), MS_RDONLY);
    if (!disk.mounted()) {
        QSKIP("cannot mount a tmpfs here");
    }
    const QString mountPoint = disk.path();
    QDir::setCurrent(mountPoint);
    MessageCatcher catcher;
    f.click(f.klarButton());
    // Leaves the mount at once, or it would still be in use when the disk is unmounted.
    QDir::setCurrent(f.dir().path());
    QCOMPARE(catcher.texts(),
             QStringList{QStringLiteral("Filen Trivane-160311.txt kunde inte sparas: mappen %1 "
                                        "ligger på ett skrivskyddat filsystem")
                             .arg(mountPoint)});
    QVERIFY(!f.couponList(1)->isVisible());
#endif
}

// folderChosen tells whether a new folder is picked in the end. With the button for another folder
// and false, the player opens the dialog and then cancels it.
void SystemWindowTest::unwritableFolderOffersAnother_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("folderChosen");
    QTest::addColumn<QString>("reason"); // %1: the folder that cannot be written
    const QString noPermission = QStringLiteral("du har inte behörighet att skriva i mappen %1");
    QTest::newRow("noPermissionOtherFolder")
        << "noPermission" << QStringLiteral("Välj en annan mapp…") << true << noPermission;
    QTest::newRow("noPermissionAvbryt")
        << "noPermission" << QStringLiteral("Avbryt") << false << noPermission;
    QTest::newRow("noPermissionDialogCancelled")
        << "noPermission" << QStringLiteral("Välj en annan mapp…") << false << noPermission;
    // The folder kept from an earlier run is gone, with the stick it was on.
    QTest::newRow("keptFolderGone") << "gone" << QStringLiteral("Välj en annan mapp…") << true
                                    << QStringLiteral("mappen %1 finns inte");
}

void SystemWindowTest::unwritableFolderOffersAnother()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    QFETCH(bool, folderChosen);
    QFETCH(QString, reason);
    if (problem == "noPermission") {
#ifdef Q_OS_WIN
        QSKIP("needs POSIX folder permissions and setpriv to drop root");
#else
        // Root writes anywhere, so as root the row runs again in a child without that power.
        if (geteuid() == 0) {
            // Qt Test takes "function:tag" as the name of a single row, so the child runs just
            // this row.
            const ChildRun child = rerunAsNobody(QStringLiteral("unwritableFolderOffersAnother:") +
                                                 QString::fromLatin1(QTest::currentDataTag()));
            if (!child.started) {
                QSKIP("setpriv is not installed");
            }
            // The child has made all the checks below, so the parent only passes on its result and
            // returns.
            QVERIFY(child.passed);
            return;
        }
#endif
    }
    WindowFixture f;
    const QTemporaryDir elsewhere;
    QString blocked = f.dir().path();
    if (problem == "noPermission") {
        // Reading and entering stay allowed, so the folder can still be listed further down, but
        // no file can be made in it.
        QVERIFY(QFile::setPermissions(blocked, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        blocked = f.dir().filePath(QStringLiteral("stick"));
        QVERIFY(f.dir().mkdir(QStringLiteral("stick")));
        // The folder has to exist while it is chosen through the menu; it is removed afterwards,
        // so the program holds a path that is no longer there.
        FileDialog::setNextFolder(blocked);
        f.control<QAction>(QStringLiteral("weekFolderAction"))->trigger();
        QVERIFY(f.dir().rmdir(QStringLiteral("stick")));
    }
    // Gives the owner write permission again however the test ends, also when a check fails. It
    // stands after the fixture, so it runs before the fixture is destroyed.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(f.dir().path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    MessageCatcher catcher;
    catcher.answer({answer});
    if (answer != QStringLiteral("Avbryt")) {
        // An empty optional stands for a cancelled dialog. With "Avbryt" no dialog is expected, so
        // none is prepared.
        FileDialog::setNextFolder(folderChosen ? std::optional<QString>(elsewhere.path())
                                               : std::nullopt);
    }
    f.click(f.klarButton());

    QCOMPARE(catcher.texts(),
             QStringList{QStringLiteral("Filen Trivane-160311.txt kunde inte sparas: ") +
                         reason.arg(blocked)});
    // The box must offer both ways out, also in the rows where the player gives up.
    QCOMPARE(catcher.seen().front().buttonTexts,
             QStringList({QStringLiteral("Välj en annan mapp…"), QStringLiteral("Avbryt")}));
    QCOMPARE(f.fileNames(), QStringList());
    const QString written = QDir(elsewhere.path()).filePath(QStringLiteral("Trivane-160311.txt"));
    if (!folderChosen) {
        // As it was: no system, nothing written anywhere.
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        QVERIFY(!f.couponList(1)->isVisible());
        QCOMPARE(f.statusText(), QString());
        return;
    }
    QFile report(written);
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), testData("reports/startup.txt"));
    QVERIFY(f.couponList(1)->isVisible());
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + written);
    // The folder chosen is the week's from now on: the export goes there without a word.
    f.click(f.exportButton());
    // The report and the two export files all lie in the chosen folder, which shows that the
    // choice outlived the one save.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("Trivane-160311.txt"),
                          QStringLiteral("Trivane-SvSpE160311.txt"),
                          QStringLiteral("Trivane-SvSpM-160311.txt")}));
    // One message had been caught before the export, so the export accounts for the other two.
    QCOMPARE(catcher.seen().size(), 3);
}

void SystemWindowTest::failedReportHidesThePreviousWeek()
{
    WindowFixture f;
    QStringList statusUnderTheBox;
    // The function given to the catcher notes the status text while a box is up, which cannot be
    // read once the click has returned.
    MessageCatcher catcher([&f, &statusUnderTheBox] { statusUnderTheBox << f.statusText(); });
    f.click(f.klarButton());
    f.click(f.rattaButton());
    QVERIFY(f.correctCountLabel(1)->isVisible());
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + f.dir().filePath("Trivane-160311.txt"));
    // A folder now takes the report's name, so the second "Klar" must fail after the first has
    // shown and graded a week.
    QVERIFY(QFile::remove(f.dir().filePath(QStringLiteral("Trivane-160311.txt"))));
    QVERIFY(f.dir().mkdir(QStringLiteral("Trivane-160311.txt")));
    f.click(f.klarButton());

    QCOMPARE(catcher.seen().size(), 1);
    // The first and the last coupon stand for the row of 24; the others are the buttons, the label
    // and the list that belong to a finished week.
    for (QWidget* shown : std::initializer_list<QWidget*>{
             f.couponList(1), f.couponList(24), f.correctCountLabel(1), f.correctCountLabel(24),
             f.exportButton(), f.rattaButton(), f.rowInfoLabel(), f.guaranteeList()}) {
        QVERIFY2(!shown->isVisible(), qPrintable(shown->objectName()));
    }
    // Without coupons the result's items are off, shortcuts and all; the menu stays for the
    // week's matches, which need no coupons.
    QCOMPARE((QList<bool>{f.control<QMenu>(QStringLiteral("drawMenu"))->isEnabled(),
                          f.control<QAction>(QStringLiteral("fetchResultAction"))->isEnabled(),
                          f.control<QAction>(QStringLiteral("openResultFileAction"))->isEnabled()}),
             QList<bool>({true, false, false}));
    // The box says what went wrong; the status no longer names the report of before, not even
    // while the box stands over it.
    QCOMPARE(statusUnderTheBox, QStringList{QString()});
    QCOMPARE(f.statusText(), QString());
}

// The three rows cover a sign in each third, alone or beside another, with blanks to the left, to
// the right and on both sides.
void SystemWindowTest::cellSignsStandInTheirOwnThirds_data()
{
    QTest::addColumn<int>("coupon");
    QTest::addColumn<int>("match");
    QTest::addColumn<QString>("cell");
    // The start-up coupons: coupon 1 holds "1  " at match 1 and " X2" at match 5, coupon 9
    // " X " at match 9.
    QTest::newRow("one") << 1 << 1 << QStringLiteral("1  ");
    QTest::newRow("xTwo") << 1 << 5 << QStringLiteral(" X2");
    QTest::newRow("x") << 9 << 9 << QStringLiteral(" X ");
}

void SystemWindowTest::cellSignsStandInTheirOwnThirds()
{
    QFETCH(int, coupon);
    QFETCH(int, match);
    QFETCH(QString, cell);
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    QListWidget* list = f.couponList(coupon);
    // Checks the text first, so that a changed start-up system fails here and not as a puzzling
    // count of pixels. Matches count from 1, rows from 0.
    QCOMPARE(list->item(match - 1)->text(), cell);
    // Pixels are counted because the right text alone does not show that the signs stand in
    // columns: blanks and letters may differ in width.
    const std::array<int, 3> dark = darkPixelsPerThird(list, match - 1);
    for (std::size_t third = 0; third < 3; ++third) {
        // For " X2" the first third must be nearly empty, at most 3 dark pixels, and the other two
        // must have at least 8 each.
        const bool signHere = cell[static_cast<qsizetype>(third)] != QLatin1Char(' ');
        // A glyph is ten or more dark pixels; a neighbour's antialiased edge may reach a pixel
        // or two over the border.
        QVERIFY2(
            signHere ? dark[third] >= 8 : dark[third] <= 3,
            qPrintable(
                QStringLiteral("third %1 has %2 dark pixels").arg(third + 1).arg(dark[third])));
    }
}

QTEST_MAIN(SystemWindowTest)
#include "SystemWindowTest.moc"
