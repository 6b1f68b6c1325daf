// The export button: its two announcements, the M and E upload files and their failures.
#include "StartUpUpload.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QString kMName = QStringLiteral("Trivane-SvSpM-240305.txt");
const QString kEName = QStringLiteral("Trivane-SvSpE240305.txt");
const QString kMessageM = QStringLiteral("Skapar nu fil till Svenska Spel Matematiska system");
const QString kMessageE = QStringLiteral("Skapar nu fil till Svenska Spel Enkelrader");
const trivane::LocalDateTime kMarch5{2024, 3, 5, 10, 0, 0};

QByteArray crlfLines(const std::vector<std::string>& lines)
{
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes += QByteArray::fromStdString(line) + "\r\n";
    }
    return bytes;
}

} // namespace

class ExportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void startUpSignsWriteBothFiles();
    void hedgedSecureMatchWritesOnlyTheMFile();
    void exportTwiceWritesTheSameFiles();
    void datesAreTakenPerFile();
    void mFileFailureWritesNoEFile();
    void eFileFailureKeepsTheMFile();
};

void ExportWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ExportWindowTest::startUpSignsWriteBothFiles()
{
    WindowFixture f(kMarch5);
    {
        MessageCatcher klar;
        f.click(f.klarButton());
    }
    // What is on disk while each message is open: the M file comes after the first.
    QList<QStringList> filesWhileOpen;
    MessageCatcher catcher([&] { filesWhileOpen << f.fileNames(); });
    f.click(f.exportButton());

    QCOMPARE(catcher.texts(), QStringList({kMessageM, kMessageE}));
    for (const SeenMessage& message : catcher.seen()) {
        QCOMPARE(message.title, QStringLiteral("Trivane"));
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(filesWhileOpen,
             QList<QStringList>({{"Trivane-240305.txt"}, {"Trivane-240305.txt", kMName}}));
    QCOMPARE(f.fileBytes(kMName), crlfLines(trivane::fixtures::kStartUpMLines));
    QCOMPARE(f.fileBytes(kEName), crlfLines(trivane::fixtures::kStartUpELines));
}

void ExportWindowTest::hedgedSecureMatchWritesOnlyTheMFile()
{
    WindowFixture f(kMarch5);
    // An E file of the day from an earlier export stays as it was.
    {
        QFile earlier(f.dir().filePath(kEName));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier\r\n");
    }
    MessageCatcher catcher;
    f.setSignSlider(1, 7); // "S1X "
    f.click(f.klarButton());
    f.click(f.exportButton());
    QCOMPARE(catcher.texts(), QStringList{kMessageM});
    const QList<QByteArray> lines = f.fileBytes(kMName).split('\n');
    QCOMPARE(lines.size(), 26); // 25 lines and the empty rest after the last line end
    QCOMPARE(lines[1], QByteArray("M16,1X,1,1,1,X2,1,1,1,X2,1,X2,1,1\r"));
    QCOMPARE(lines[9], QByteArray("M2,1X,1,1,1,1,1,1,1,X,1,1,1,X\r"));
    QCOMPARE(f.fileBytes(kEName), QByteArray("earlier\r\n"));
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
    QCOMPARE(catcher.texts().size(), 4);
    QCOMPARE(f.fileBytes(kMName), m);
    QCOMPARE(f.fileBytes(kEName), e);
    QCOMPARE(f.fileNames().size(), 3);
}

void ExportWindowTest::datesAreTakenPerFile()
{
    // Past midnight while a message is open: the E file takes the new day.
    WindowFixture f(kMarch5);
    MessageCatcher catcher;
    f.click(f.klarButton());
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
    QCOMPARE(catcher.texts().size(), 2);
    QCOMPARE(catcher.texts()[0], kMessageM);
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
    QCOMPARE(f.fileBytes(kMName).count("\r\n"), 9);
    QCOMPARE(f.fileNames(), QStringList({"Trivane-240305.txt", kEName, kMName}));
}

QTEST_MAIN(ExportWindowTest)
#include "ExportWindowTest.moc"
