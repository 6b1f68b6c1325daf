// "Klar": validation, the coupon lists, the guarantee list and the dated report on disk.
#include "WindowTestSupport.h"

#include "system/CouponGenerator.h"
#include "system/GuaranteeTable.h"
#include "system/SystemReport.h"
#include "text/Windows1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

namespace {

QStringList items(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

QStringList guaranteeItems()
{
    QStringList texts;
    for (const std::string& item : trivane::guaranteeListItems()) {
        texts << QString::fromStdString(item);
    }
    return texts;
}

trivane::SignCodeRow startUpCodes()
{
    trivane::SignCodeRow codes;
    for (std::size_t m = 0; m < codes.size(); ++m) {
        codes[m] = *trivane::SignCode::fromText(m < 4 ? "S1  " : "U1  ");
    }
    return codes;
}

QByteArray expectedReport(const trivane::SignCodeRow& codes, const trivane::LocalDateTime& when)
{
    const std::string bytes = trivane::encodeWindows1252Lines(
        trivane::systemReportLines(trivane::generateSystem(codes), when));
    return QByteArray::fromStdString(bytes);
}

} // namespace

class SystemWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void klarShowsTheStartUpCoupons();
    void klarWritesTheReport();
    void klarTwiceRewritesTheSameDay();
    void reportTakesItsTimeWhenWritten();
    void wrongCounts_data();
    void wrongCounts();
    void listsShowEveryCellWithoutScrolling();
    void directoryInTheReportsPlace();
    void fullDiskKeepsTheOldReport();
};

void SystemWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void SystemWindowTest::klarShowsTheStartUpCoupons()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click("Command2");
    QVERIFY(catcher.seen().isEmpty());

    QCOMPARE(items(f.list("List1")), QStringList({"1  ", "1  ", "1  ", "1  ", " X2", "1  ", "1  ",
                                                  "1  ", " X2", "1  ", " X2", "1  ", "1  "}));
    QCOMPARE(items(f.list("List9")), QStringList({"1  ", "1  ", "1  ", "1  ", "1  ", "1  ", "1  ",
                                                  "1  ", " X ", "1  ", "1  ", "1  ", " X "}));
    const auto system = trivane::generateSystem(startUpCodes());
    for (int k = 1; k <= 24; ++k) {
        QListWidget* list = f.list(QStringLiteral("List%1").arg(k));
        QVERIFY(list->isVisible());
        QStringList expected;
        for (const trivane::SignCell& cell : system.coupons[static_cast<std::size_t>(k - 1)]) {
            expected << QString::fromStdString(cell.text());
        }
        QCOMPARE(items(list), expected);
        QVERIFY(f.label(QStringLiteral("Label%1").arg(k + 28))->isVisible());
        QVERIFY(!f.label(QStringLiteral("vratt%1").arg(k))->isVisible());
    }
    QCOMPARE(items(f.list("garanti")), guaranteeItems());
    for (const char* name : {"Command3", "Command4", "c10", "c13", "ra1", "HScroll26", "garanti"}) {
        QVERIFY2(f.control<QWidget>(QString::fromLatin1(name))->isVisible(), name);
    }
}

void SystemWindowTest::klarWritesTheReport()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click("Command2");
    QCOMPARE(f.fileNames(), QStringList{QStringLiteral("Trivane-160311.txt")});
    const QByteArray bytes = f.fileBytes(QStringLiteral("Trivane-160311.txt"));
    QVERIFY(bytes.startsWith("Skapande datum 03-11-2016 kl: 14:05:09\r\n \r\n \r\n"));
    QVERIFY(bytes.contains("\r\nDe s\xE4kra matcherna.valt tecken   1.1  2.1  3.1  4.1  m\xE5ste"));
    QVERIFY(bytes.endsWith("\r\n- - - - - - - - - - - - - - - - -\r\n"));
    QCOMPARE(bytes.count("\r\n"), 71);
    QCOMPARE(bytes.count('\n'), 71);
    QCOMPARE(bytes, expectedReport(startUpCodes(), {2016, 3, 11, 14, 5, 9}));
}

void SystemWindowTest::klarTwiceRewritesTheSameDay()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click("Command2");
    f.setSignSlider(1, 10); // "S1X2"
    f.click("Command2");
    f.click("Command2");
    QCOMPARE(f.fileNames(), QStringList{QStringLiteral("Trivane-160311.txt")});
    auto codes = startUpCodes();
    codes[0] = *trivane::SignCode::fromText("S1X2");
    QCOMPARE(f.fileBytes(QStringLiteral("Trivane-160311.txt")),
             expectedReport(codes, {2016, 3, 11, 14, 5, 9}));
    QCOMPARE(f.list("List1")->count(), 13);
    QCOMPARE(f.list("List1")->item(0)->text(), QStringLiteral("1X2"));
    QCOMPARE(f.list("garanti")->count(), 32);

    // The next day writes a new report beside the old one.
    f.clock().setReadings({{2016, 3, 12, 9, 0, 0}});
    f.click("Command2");
    QCOMPARE(f.fileNames(), QStringList({QStringLiteral("Trivane-160311.txt"),
                                         QStringLiteral("Trivane-160312.txt")}));
}

void SystemWindowTest::reportTakesItsTimeWhenWritten()
{
    // Named just before midnight, written just after: the name keeps the first date, line 1
    // the moment of writing.
    WindowFixture f({2016, 3, 11, 23, 59, 59});
    f.clock().setReadings({{2016, 3, 11, 23, 59, 59}, {2016, 3, 12, 0, 0, 0}});
    MessageCatcher catcher;
    f.click("Command2");
    QVERIFY(f.fileBytes(QStringLiteral("Trivane-160311.txt"))
                .startsWith("Skapande datum 03-12-2016 kl: 00:00:00\r\n"));
}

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
        f.click("Command2"); // a first system, whose coupons and table must survive
    }
    for (int m = 1; m <= 13; ++m) {
        f.setSignSlider(m, secureMatches.contains(m) ? 4 : 1);
    }
    QFile::remove(f.dir().filePath(QStringLiteral("Trivane-160311.txt")));

    MessageCatcher catcher;
    f.click("Command2");
    QCOMPARE(catcher.seen().size(), 1);
    const SeenMessage& message = catcher.seen().front();
    QCOMPARE(message.text,
             QStringLiteral("Fel i inmatning av antalet säkra matcher och antalet U-matcher"));
    QCOMPARE(message.title, QStringLiteral("Trivane"));
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(f.fileNames(), QStringList());
    QVERIFY(!f.list("List1")->isVisible());
    QVERIFY(!f.button("Command3")->isVisible());
    QVERIFY(!f.button("Command4")->isVisible());
    QVERIFY(!f.list("garanti")->isVisible());
    QCOMPARE(f.list("garanti")->count(), 32);
}

void SystemWindowTest::listsShowEveryCellWithoutScrolling()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click("Command2");
    for (int k = 1; k <= 24; ++k) {
        QListWidget* list = f.list(QStringLiteral("List%1").arg(k));
        QCOMPARE(list->count(), 13);
        QVERIFY(!list->verticalScrollBar()->isVisible());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
        const QRect last = list->visualItemRect(list->item(12));
        QVERIFY2(list->viewport()->rect().contains(last), qPrintable(list->objectName()));
    }
}

void SystemWindowTest::directoryInTheReportsPlace()
{
    WindowFixture f;
    QVERIFY(f.dir().mkdir(QStringLiteral("Trivane-160311.txt")));
    MessageCatcher catcher;
    f.click("Command2");
    QCOMPARE(catcher.seen().size(), 1);
    QVERIFY2(catcher.seen().front().text.startsWith(
                 QStringLiteral("Filen Trivane-160311.txt kunde inte sparas: ")),
             qPrintable(catcher.seen().front().text));
    QCOMPARE(catcher.seen().front().icon, QMessageBox::NoIcon);
    // The coupons are not shown, the directory is untouched and nothing else appeared.
    QVERIFY(!f.list("List1")->isVisible());
    QVERIFY(!f.button("Command4")->isVisible());
    QCOMPARE(f.fileNames(), QStringList{QStringLiteral("Trivane-160311.txt")});
    QVERIFY(QFileInfo(f.dir().filePath(QStringLiteral("Trivane-160311.txt"))).isDir());
    // The program keeps running: the next try, once the way is clear, succeeds.
    QVERIFY(f.dir().rmdir(QStringLiteral("Trivane-160311.txt")));
    f.click("Command2");
    QVERIFY(f.list("List1")->isVisible());
}

void SystemWindowTest::fullDiskKeepsTheOldReport()
{
    if (geteuid() != 0) {
        QSKIP("needs root to mount a small tmpfs as a full disk");
    }
    WindowFixture f;
    const QString mountPoint = f.dir().filePath(QStringLiteral("full"));
    QVERIFY(f.dir().mkdir(QStringLiteral("full")));
    if (mount("tmpfs", mountPoint.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0) {
        QSKIP("cannot mount a tmpfs here");
    }
    const auto unmount = qScopeGuard([&] { umount(mountPoint.toLocal8Bit().constData()); });

    const QByteArray old = "an earlier report\r\n";
    {
        QFile earlier(mountPoint + QStringLiteral("/Trivane-160311.txt"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        QCOMPARE(earlier.write(old), old.size());
    }
    {
        // Fill what is left, so the new report cannot be written.
        QFile filler(mountPoint + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QDir::setCurrent(mountPoint);
    MessageCatcher catcher;
    f.click("Command2");
    QDir::setCurrent(f.dir().path());

    QCOMPARE(catcher.seen().size(), 1);
    QVERIFY(catcher.seen().front().text.startsWith(
        QStringLiteral("Filen Trivane-160311.txt kunde inte sparas: ")));
    QVERIFY(!f.list("List1")->isVisible());
    QFile earlier(mountPoint + QStringLiteral("/Trivane-160311.txt"));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), old);
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({QStringLiteral("Trivane-160311.txt"), QStringLiteral("filler")}));
}

QTEST_MAIN(SystemWindowTest)
#include "SystemWindowTest.moc"
