// SPDX-License-Identifier: GPL-3.0-or-later
// The export button: its two announcements, the M and E upload files and their failures.
#include "StartUpUpload.h"
#include "WindowTestSupport.h"
#include "app/widgets/FileDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

// The date part is yymmdd from the fixture's clock, so kMarch5 gives 240305. M has a hyphen before
// the date and E has none. Sorted lists therefore run Trivane-240305.txt, E, M, and any lower-case
// name comes last.
const QString kMName = QStringLiteral("Trivane-SvSpM-240305.txt");
const QString kEName = QStringLiteral("Trivane-SvSpE240305.txt");
const QString kMessageM = QStringLiteral("Skapar nu fil till Svenska Spel Matematiska system");
const QString kMessageE = QStringLiteral("Skapar nu fil till Svenska Spel Enkelrader");
const trivane::LocalDateTime kMarch5{2024, 3, 5, 10, 0, 0};

const QString kReplaceM = QStringLiteral(
    "Trivane-SvSpM-240305.txt finns redan och har ett annat system. Vill du ersätta den?");
const QString kReplaceE = QStringLiteral(
    "Trivane-SvSpE240305.txt finns redan och har ett annat system. Vill du ersätta den?");
// Asked instead of kReplaceE when the new signs give no single rows: the E file on disk would then
// be deleted, not overwritten.
const QString kRemoveE = QStringLiteral(
    "Trivane-SvSpE240305.txt finns redan och har ett annat system. Vill du ta bort den?");
// The signs of mixed.txt: hedged secure matches, so no single rows and no E file.
const QStringList kMixedCodes = {"S1  ", "U X ", "S X2", "U  2", "U1  ", "S1X2", "U X ",
                                 "U1  ", "S  2", "U  2", "U1  ", "U X ", "U1  "};

// Every line, the last one too, ends in CRLF, so comparing with a file checks its exact bytes,
// including the final line end.
QByteArray crlfLines(const std::vector<std::string>& lines)
{
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes += QByteArray::fromStdString(line) + "\r\n";
    }
    return bytes;
}

} // namespace

// Each test builds its own WindowFixture and the class holds no state, so the tests do not depend
// on their order. Qt Test pairs a slot ending in _data with the test of the same name and runs
// that test once per row.
class ExportWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row. The fixture is a local of
    // the test and is gone by then, so a widget still found here was leaked by the window or a
    // message.
    void cleanup();
    void startUpSignsWriteBothFiles();
    void hedgedSecureMatchRemovesTodaysStaleEFile_data();
    void hedgedSecureMatchRemovesTodaysStaleEFile();
    void failedRemovalGetsABox();
    void exportTwiceWritesTheSameFiles();
    void datesAreTakenPerFile();
    void mFileFailureWritesNoEFile();
    void eFileFailureKeepsTheMFile();
    void folderNamedLikeTheEFileStays();
    void filesOfAnotherSystem_data();
    void filesOfAnotherSystem();
    void unsavedFileOffersAnotherFolder_data();
    void unsavedFileOffersAnotherFolder();
};

void ExportWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ExportWindowTest::startUpSignsWriteBothFiles()
{
    WindowFixture f(kMarch5);
    {
        // This catcher ends with the block, so the one made below holds only what the export click
        // opens.
        MessageCatcher klar;
        f.click(f.klarButton());
    }
    // What is on disk while each message is open: the M file comes after the first.
    QList<QStringList> filesWhileOpen;
    // The callback runs while a message is open, so each entry is a snapshot of the folder at that
    // moment. The list is declared before the catcher because the callback writes to it by
    // reference.
    MessageCatcher catcher([&] { filesWhileOpen << f.fileNames(); });
    f.click(f.exportButton());

    QCOMPARE(catcher.texts(), QStringList({kMessageM, kMessageE}));
    for (const SeenMessage& message : catcher.seen()) {
        QCOMPARE(message.title, QStringLiteral("Trivane"));
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // The first snapshot has only the file from the Klar click, the second has the M file but no E
    // file. Each announcement thus comes before its own file is written.
    QCOMPARE(filesWhileOpen,
             QList<QStringList>({{"Trivane-240305.txt"}, {"Trivane-240305.txt", kMName}}));
    QCOMPARE(f.fileBytes(kMName), crlfLines(trivane::fixtures::kStartUpMLines));
    QCOMPARE(f.fileBytes(kEName), crlfLines(trivane::fixtures::kStartUpELines));
}

void ExportWindowTest::hedgedSecureMatchRemovesTodaysStaleEFile_data()
{
    QTest::addColumn<bool>("mFileFails");
    QTest::addColumn<QStringList>("namesAfter");
    QTest::addColumn<QString>("status");
    // The %1 is left for the test to fill with the full path of the M file, as the folder is known
    // only at run time. The removed E file is named without its folder.
    QTest::newRow("mSaved") << false
                            << QStringList({"Trivane-240305.txt", "Trivane-SvSpE240304.txt", kMName,
                                            "notes.txt"})
                            << QStringLiteral("Sparat: %1; borttagen: ") + kEName;
    // Without a new M file the old pair stays together.
    QTest::newRow("mFails") << true
                            << QStringList({"Trivane-240305.txt", "Trivane-SvSpE240304.txt", kEName,
                                            kMName, "notes.txt"})
                            << QString();
}

void ExportWindowTest::hedgedSecureMatchRemovesTodaysStaleEFile()
{
    QFETCH(bool, mFileFails);
    QFETCH(QStringList, namesAfter);
    QFETCH(QString, status);
    WindowFixture f(kMarch5);
    // Today's E file of an earlier system; yesterday's and other files are not this export's.
    for (const QString& name :
         {kEName, QStringLiteral("Trivane-SvSpE240304.txt"), QStringLiteral("notes.txt")}) {
        QFile earlier(f.dir().filePath(name));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // These bytes are not an upload file of the program, so the export may remove or replace
        // the file without a question. Content in the upload format would bring up a box and
        // change the expected texts.
        earlier.write("earlier\r\n");
    }
    if (mFileFails) {
        // A folder with the file's name blocks the write on every platform and for every user,
        // root included. It still shows in fileNames(), which is why the mFails row lists kMName.
        QVERIFY(f.dir().mkdir(kMName));
    }
    MessageCatcher catcher;
    // A secure match with two signs yields no single rows, so the export writes only the M file
    // and has to deal with an E file already there.
    f.setSignSlider(1, 7); // "S1X "
    f.click(f.klarButton());
    f.click(f.exportButton());
    QCOMPARE(f.fileNames(), namesAfter);
    // QString::arg() warns when there is no place marker, so the empty status of the mFails row is
    // compared directly.
    QCOMPARE(f.statusText(), status.isEmpty() ? QString() : status.arg(f.dir().filePath(kMName)));
    QCOMPARE(f.fileBytes(QStringLiteral("Trivane-SvSpE240304.txt")), QByteArray("earlier\r\n"));
    if (mFileFails) {
        QCOMPARE(f.fileBytes(kEName), QByteArray("earlier\r\n"));
        return;
    }
    QCOMPARE(catcher.texts(), QStringList{kMessageM});
    // Splitting at the line feed leaves the carriage return on each line, hence the \r in the
    // expected rows below.
    const QList<QByteArray> lines = f.fileBytes(kMName).split('\n');
    QCOMPARE(lines.size(), 26); // 25 lines and the empty rest after the last line end
    // The number after M is the product of the sign counts: 1X, X2, X2 and X2 give 2 * 2 * 2 * 2 =
    // 16. In lines[9] only the first match is hedged, which gives 2.
    QCOMPARE(lines[1], QByteArray("M16,1X,1,1,1,X2,1,1,1,X2,1,X2,1,1\r"));
    QCOMPARE(lines[9], QByteArray("M2,1X,1,1,1,1,1,1,1,X,1,1,1,X\r"));

    // Once it is gone, the next export has nothing to remove.
    f.click(f.exportButton());
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + f.dir().filePath(kMName));
}

// Linux refuses to unlink a file that is a mount point, with EBUSY, even for root. Binding another
// file over the E file therefore makes just the removal fail, while the M file beside it can still
// be written.
void ExportWindowTest::failedRemovalGetsABox()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no bind mount to keep a file from being removed");
#else
    if (geteuid() != 0) {
        QSKIP("needs root to bind-mount a file over the E file, which then cannot be removed");
    }
    WindowFixture f(kMarch5);
    for (const QString& name : {kEName, QStringLiteral("cover")}) {
        QFile file(f.dir().filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier\r\n");
    }
    // Kept in a variable because the guard below needs the same bytes again at the end of the
    // test; a pointer into a temporary would dangle by then.
    const QByteArray target = QFile::encodeName(f.dir().filePath(kEName));
    if (mount(QFile::encodeName(f.dir().filePath(QStringLiteral("cover"))).constData(),
              target.constData(), nullptr, MS_BIND, nullptr) != 0) {
        QSKIP("cannot bind-mount here");
    }
    // Runs on every way out, also when a failing QCOMPARE returns early. Being declared after the
    // fixture it is destroyed first, so the mount is gone before the fixture ends.
    const auto unmount = qScopeGuard([&] { umount(target.constData()); });
    MessageCatcher catcher;
    f.setSignSlider(1, 7); // "S1X "
    f.click(f.klarButton());
    f.click(f.exportButton());
    // The box gives the system's own error text, here the one for EBUSY. It follows the M
    // announcement, and no E announcement appears since no E file is to be written.
    QCOMPARE(catcher.texts(),
             QStringList({kMessageM, QStringLiteral("Filen %1 kunde inte tas bort: "
                                                    "Device or resource busy")
                                         .arg(kEName)}));
    // The M file is saved and said; the E file is not said to be gone.
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + f.dir().filePath(kMName));
    QVERIFY(QFileInfo::exists(f.dir().filePath(kEName)));
#endif
}

void ExportWindowTest::exportTwiceWritesTheSameFiles()
{
    WindowFixture f(kMarch5);
    MessageCatcher catcher;
    f.click(f.klarButton());
    f.click(f.exportButton());
    const QByteArray m = f.fileBytes(kMName);
    const QByteArray e = f.fileBytes(kEName);
    f.click(f.exportButton());
    // Two announcements for each of two exports. A fifth text would be a question: files that
    // already hold the same system are replaced without one.
    QCOMPARE(catcher.texts().size(), 4);
    QCOMPARE(f.fileBytes(kMName), m);
    QCOMPARE(f.fileBytes(kEName), e);
    // The file from the Klar click, the M file and the E file; the second export adds no new name.
    QCOMPARE(f.fileNames().size(), 3);
}

void ExportWindowTest::datesAreTakenPerFile()
{
    // Past midnight while a message is open: the E file takes the new day.
    WindowFixture f(kMarch5);
    MessageCatcher catcher;
    f.click(f.klarButton());
    // Set only after the Klar click, so that its file still gets the fixture's date. The first
    // reading dates the M file 240305, the second dates the E file 240306.
    f.clock().setReadings({{2024, 3, 5, 23, 59, 59}, {2024, 3, 6, 0, 0, 1}});
    f.click(f.exportButton());
    QCOMPARE(f.fileNames(), QStringList({"Trivane-240305.txt", "Trivane-SvSpE240306.txt",
                                         "Trivane-SvSpM-240305.txt"}));
}

void ExportWindowTest::mFileFailureWritesNoEFile()
{
    WindowFixture f(kMarch5);
    MessageCatcher catcher;
    f.click(f.klarButton());
    QVERIFY(f.dir().mkdir(kMName));
    f.click(f.exportButton());
    // Checked before the texts are indexed: QCOMPARE leaves the test on a mismatch, so [1] is
    // never out of range. Two texts also mean that the E file was not even announced.
    QCOMPARE(catcher.texts().size(), 2);
    QCOMPARE(catcher.texts()[0], kMessageM);
    // Only the start is compared, as the reason after the colon is not fixed here; on failure the
    // whole text is printed.
    QVERIFY2(
        catcher.texts()[1].startsWith(QStringLiteral("Filen %1 kunde inte sparas: ").arg(kMName)),
        qPrintable(catcher.texts()[1]));
    QCOMPARE(f.fileNames(), QStringList({"Trivane-240305.txt", kMName}));
    QVERIFY(QFileInfo(f.dir().filePath(kMName)).isDir());
    QVERIFY(f.window()->isVisible());
}

void ExportWindowTest::eFileFailureKeepsTheMFile()
{
    WindowFixture f(kMarch5);
    MessageCatcher catcher;
    f.click(f.klarButton());
    QVERIFY(f.dir().mkdir(kEName));
    f.click(f.exportButton());
    QCOMPARE(catcher.texts().size(), 3);
    QCOMPARE(catcher.texts().mid(0, 2), QStringList({kMessageM, kMessageE}));
    QVERIFY(
        catcher.texts()[2].startsWith(QStringLiteral("Filen %1 kunde inte sparas: ").arg(kEName)));
    // Nine line ends are the whole M file of the start-up signs, so the later failure neither cut
    // it short nor took it back.
    QCOMPARE(f.fileBytes(kMName).count("\r\n"), 9);
    QCOMPARE(f.fileNames(), QStringList({"Trivane-240305.txt", kEName, kMName}));
    // The status names only the file that was written.
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + f.dir().filePath(kMName));
}

void ExportWindowTest::folderNamedLikeTheEFileStays()
{
    WindowFixture f(kMarch5);
    QVERIFY(f.dir().mkdir(kEName));
    // With a file inside, the test can tell that the contents were left alone too, not only the
    // folder.
    QFile inside(f.dir().filePath(kEName + QStringLiteral("/notes.txt")));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();
    MessageCatcher catcher;
    f.setSignSlider(1, 7); // "S1X ": no single rows, so today's E file would go
    f.click(f.klarButton());
    f.click(f.exportButton());
    // No file of ours: no attempt, no box, and the status names no removal.
    QCOMPARE(catcher.texts(), QStringList{kMessageM});
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + f.dir().filePath(kMName));
    QVERIFY(QFileInfo(f.dir().filePath(kEName)).isDir());
    QVERIFY(inside.exists());
}

void ExportWindowTest::filesOfAnotherSystem_data()
{
    // Each row goes through the same steps: signs, Klar, files placed in the folder, export. The
    // texts column lists announcements and questions in the order they open; the answers column
    // has one button text per question, as announcements use none. In mReplacedEKept three texts
    // thus need only two answers.
    QTest::addColumn<bool>("mixedSigns"); // else the start-up signs
    // What stands in the folder before the export, and after it; empty: no such file.
    QTest::addColumn<QByteArray>("mBefore");
    QTest::addColumn<QByteArray>("eBefore");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("mAfter");
    QTest::addColumn<QByteArray>("eAfter");
    QTest::addColumn<QString>("status"); // %1: the folder
    const QByteArray startUpM = testData(QStringLiteral("uploads/startup-M.txt"));
    const QByteArray startUpE = testData(QStringLiteral("uploads/startup-E.txt"));
    const QByteArray mixedM = testData(QStringLiteral("uploads/mixed-M.txt"));
    // A header and one row of 13 signs: a valid E file that differs from the start-up one, so it
    // counts as another system and leads to a question.
    const QByteArray oneRow = "Stryktipset\r\nE,1,1,1,1,1,1,1,1,X,1,1,1,X\r\n";
    // The status left by the Klar click. It is expected where a question is declined, since that
    // export writes nothing and leaves the status as it was.
    const QString klar = QStringLiteral("Sparat: %1/Trivane-240305.txt");
    const QString both =
        QStringLiteral("Sparat: %1/Trivane-SvSpM-240305.txt, Trivane-SvSpE240305.txt");
    const QString removed =
        QStringLiteral("Sparat: %1/Trivane-SvSpM-240305.txt; borttagen: Trivane-SvSpE240305.txt");
    QTest::newRow("mReplaced") << false << mixedM << QByteArray() << QStringList{"Ersätt"}
                               << QStringList({kMessageM, kReplaceM, kMessageE}) << startUpM
                               << startUpE << both;
    // Declining the M question ends the whole export: no E announcement follows and no E file
    // appears, although nothing stood in its way.
    QTest::newRow("mKept") << false << mixedM << QByteArray() << QStringList{"Avbryt"}
                           << QStringList({kMessageM, kReplaceM}) << mixedM << QByteArray() << klar;
    QTest::newRow("eReplaced") << false << QByteArray() << oneRow << QStringList{"Ersätt"}
                               << QStringList({kMessageM, kReplaceE, kMessageE}) << startUpM
                               << startUpE << both;
    // Every question comes first: keeping the E file keeps the M file as well.
    QTest::newRow("mReplacedEKept")
        << false << mixedM << oneRow << QStringList({"Ersätt", "Avbryt"})
        << QStringList({kMessageM, kReplaceM, kReplaceE}) << mixedM << oneRow << klar;
    // The mixed signs have no single rows, so the E file of the start-up signs is out of date. Ta
    // bort lets the M file be written and the E file go.
    QTest::newRow("eRemoved") << true << QByteArray() << startUpE << QStringList{"Ta bort"}
                              << QStringList({kMessageM, kRemoveE}) << mixedM << QByteArray()
                              << removed;
    QTest::newRow("eKeptFromRemoval")
        << true << QByteArray() << startUpE << QStringList{"Avbryt"}
        << QStringList({kMessageM, kRemoveE}) << QByteArray() << startUpE << klar;
    // Not one of the program's upload files: replaced without a question, as ever.
    QTest::newRow("foreignM") << false << QByteArray("earlier\r\n") << QByteArray() << QStringList()
                              << QStringList({kMessageM, kMessageE}) << startUpM << startUpE
                              << both;
}

void ExportWindowTest::filesOfAnotherSystem()
{
    QFETCH(bool, mixedSigns);
    QFETCH(QByteArray, mBefore);
    QFETCH(QByteArray, eBefore);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, mAfter);
    QFETCH(QByteArray, eAfter);
    QFETCH(QString, status);
    WindowFixture f(kMarch5);
    {
        MessageCatcher klar;
        // The signs must be set before the Klar click, as the export then works from what was
        // confirmed.
        if (mixedSigns) {
            f.setSignCodes(kMixedCodes);
        }
        f.click(f.klarButton());
    }
    // Empty bytes stand for no file: the check stops at isEmpty() and open(), which would create
    // the file, is not reached.
    for (const auto& [name, bytes] : {std::pair{kMName, mBefore}, std::pair{kEName, eBefore}}) {
        QFile file(f.dir().filePath(name));
        QVERIFY(bytes.isEmpty() || (file.open(QIODevice::WriteOnly) && file.write(bytes) > 0));
    }
    MessageCatcher catcher;
    catcher.answer(answers);
    f.click(f.exportButton());

    QCOMPARE(catcher.texts(), texts);
    for (const auto& [name, bytes] : {std::pair{kMName, mAfter}, std::pair{kEName, eAfter}}) {
        // Existence is checked on its own because fileBytes() gives empty bytes for a missing
        // file, and an empty file left behind would pass the comparison below.
        QCOMPARE(QFileInfo::exists(f.dir().filePath(name)), !bytes.isEmpty());
        QCOMPARE(f.fileBytes(name), bytes);
    }
    QCOMPARE(f.statusText(), status.arg(f.dir().path()));
}

void ExportWindowTest::unsavedFileOffersAnotherFolder_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("texts"); // %1: the week's folder before
    // The %1 stands for the stick folder and is filled in by the test. In folderGone the box comes
    // between the two announcements: after a new folder is chosen the export goes on to the E file
    // without announcing the M file again.
    const QString gone =
        QStringLiteral("Filen Trivane-SvSpM-240305.txt kunde inte sparas: mappen %1 finns inte");
    // The folder chosen for the week is gone by the time of the export.
    QTest::newRow("folderGone") << "gone" << QStringLiteral("Välj en annan mapp…")
                                << QStringList({kMessageM, gone, kMessageE});
    // Avbryt ends the export at the failed M file, so the E announcement is missing from the
    // texts.
    QTest::newRow("folderGoneAvbryt")
        << "gone" << QStringLiteral("Avbryt") << QStringList({kMessageM, gone});
    // The M file is saved, the E file is not: both go to the folder chosen, together.
    QTest::newRow("eFileBlocked") << "eBlocked" << QStringLiteral("Välj en annan mapp…")
                                  << QStringList({kMessageM, kMessageE,
                                                  QStringLiteral("Filen Trivane-SvSpE240305.txt "
                                                                 "kunde inte sparas: det finns en "
                                                                 "mapp med det namnet")});
}

void ExportWindowTest::unsavedFileOffersAnotherFolder()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    QFETCH(QStringList, texts);
    WindowFixture f(kMarch5);
    const QTemporaryDir elsewhere;
    // A folder of its own below the fixture's, so that a row can delete the week's folder while
    // the fixture keeps its own.
    const QString stick = f.dir().filePath(QStringLiteral("stick"));
    QVERIFY(f.dir().mkdir(QStringLiteral("stick")));
    {
        MessageCatcher klar;
        // The folder has to be set before the action is triggered, because it stands in for the
        // user's choice in the dialog. The Klar click then saves the week into stick.
        FileDialog::setNextFolder(stick);
        f.control<QAction>(QStringLiteral("weekFolderAction"))->trigger();
        f.click(f.klarButton());
    }
    // Kept to show later that there was a status to clear: after Avbryt it is empty, unlike after
    // a declined question about another system, where the Klar status stays.
    const QString statusBefore = f.statusText();
    if (problem == "gone") {
        QVERIFY(QDir(stick).removeRecursively());
    } else {
        QVERIFY(QDir(stick).mkdir(kEName));
    }
    MessageCatcher catcher;
    catcher.answer({answer});
    const bool chosen = answer != QStringLiteral("Avbryt");
    if (chosen) {
        // Only the button for another folder leads to a folder choice, so with Avbryt none is
        // prepared.
        FileDialog::setNextFolder(elsewhere.path());
    }
    f.click(f.exportButton());

    // replaceInStrings() changes the list in place and returns it; texts without %1 stay as they
    // are.
    QCOMPARE(catcher.texts(), texts.replaceInStrings(QStringLiteral("%1"), stick));
    // One question among the announcements: the box of the file not saved.
    QStringList questions;
    for (const SeenMessage& message : catcher.seen()) {
        // Plain announcements have a standard OK button and no button texts, so only boxes with
        // buttons of their own are collected. Joining with a bar checks the order of the buttons
        // as well.
        if (!message.buttonTexts.isEmpty()) {
            questions << message.buttonTexts.join(QLatin1Char('|'));
        }
    }
    QCOMPARE(questions, QStringList{QStringLiteral("Välj en annan mapp…|Avbryt")});
    const QDir there(elsewhere.path());
    if (!chosen) {
        // After Avbryt nothing may have reached the other folder.
        QVERIFY(there.isEmpty());
        QCOMPARE(f.statusText(), QString());
        QVERIFY(statusBefore.startsWith(QStringLiteral("Sparat: ")));
        return;
    }
    // In the eFileBlocked row the M file was already saved in stick, so finding it here shows that
    // it was written again to keep the pair in one folder.
    QCOMPARE(there.entryList(QDir::Files, QDir::Name), QStringList({kEName, kMName}));
    // Reads from the chosen folder. A file that cannot be opened gives empty bytes, which fail the
    // comparisons below.
    const auto bytes = [&there](const QString& name) {
        QFile file(there.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QCOMPARE(bytes(kMName), crlfLines(trivane::fixtures::kStartUpMLines));
    QCOMPARE(bytes(kEName), crlfLines(trivane::fixtures::kStartUpELines));
    // The first file is given with its full path and the second by name only, as both lie in the
    // same folder.
    QCOMPARE(f.statusText(),
             QStringLiteral("Sparat: ") + there.filePath(kMName) + QStringLiteral(", ") + kEName);
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// after it because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(ExportWindowTest)
#include "ExportWindowTest.moc"
