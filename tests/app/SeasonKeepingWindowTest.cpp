// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps the season as it is played: Klar keeps the week with its draw and what the
// panel showed it was worth, the result taken settles it, a folder that cannot be written is
// said in the status bar and the week is kept with the next Klar, and a file set aside is said
// once in a box.
#include "WindowTestSupport.h"
#include "app/season/SeasonRecorder.h"
#include "app/season/SeasonStore.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>

using namespace trivane;

namespace {

const QString kNbsp = QStringLiteral("\u00A0");
const trivane::LocalDateTime kWednesday{2026, 9, 9, 18, 0, 0};

std::vector<SeasonWeek> keptWeeks(const WindowFixture& f)
{
    return f.window()->season().store().load().weeks;
}

} // namespace

class SeasonKeepingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void klarKeepsTheWeekAndTheResultSettlesIt();
    void klarKeepsTheDrawAndWhatTheSystemWasWorth();
    void unwritableFolderIsSaidAndTheWeekKeptWithTheNext();
    void fileSetAsideIsSaidOnce();
};

void SeasonKeepingWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void SeasonKeepingWindowTest::klarKeepsTheWeekAndTheResultSettlesIt()
{
    WindowFixture f;
    MessageCatcher catcher;
    // The signs that draw 4973's result pays for.
    f.setSignCodes({"S  2", "S  2", "S1  ", "S  2", "U  2", "U X ", "U1  ", "U1  ", "U1  ", "U X ",
                    "U  2", "U1  ", "U1  "});
    f.click(f.klarButton());
    f.click(f.klarButton());
    std::vector<SeasonWeek> weeks = keptWeeks(f);
    QCOMPARE(weeks.size(), 1u);
    QCOMPARE(QString::fromStdString(weeks[0].reportPath),
             f.dir().absoluteFilePath(QStringLiteral("Trivane-160311.txt")));
    QVERIFY(weeks[0].moment == (LocalDateTime{2016, 3, 11, 14, 5, 9}));
    QCOMPARE(weeks[0].rows, 80);
    QVERIFY(!weeks[0].drawNumber);
    QVERIFY(!weeks[0].expected);
    QVERIFY(!weeks[0].settlement);

    // Draw 4973's result: 16 rows of 11 right and 64 of 10, 784 + 1 024 = 1 808,00 kr.
    QVERIFY(f.window()->openResultFile(testDataPath(QStringLiteral("operator/result-4973.json"))));
    QCOMPARE(f.statusText(), "Omgång 4973: 1" + kNbsp + "808 kr i vinst");
    weeks = keptWeeks(f);
    QCOMPARE(weeks.size(), 1u);
    QCOMPARE(weeks[0].drawNumber, 4973);
    QVERIFY(weeks[0].settlement);
    QCOMPARE(weeks[0].settlement->winningRows, (WinningRows{0, 0, 16, 64}));
    QCOMPARE(weeks[0].settlement->payoutOre, 180'800);
    QCOMPARE(weeks[0].settlement->bestRight, 11);
}

void SeasonKeepingWindowTest::klarKeepsTheDrawAndWhatTheSystemWasWorth()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    auto* field = f.control<QLineEdit>(QStringLiteral("closingTurnover"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("20000000"));
    QLabel* total = f.label(QStringLiteral("expectedTotal"));
    QTRY_VERIFY(total->isEnabled() && total->text().startsWith("Totalt: 28" + kNbsp + "kr"));
    f.click(f.klarButton());
    const std::vector<SeasonWeek> weeks = keptWeeks(f);
    QCOMPARE(weeks.size(), 1u);
    QCOMPARE(weeks[0].drawNumber, 4970);
    QCOMPARE(weeks[0].closeOfPlay, std::optional<std::string>("2026-09-12T15:59:00+02:00"));
    QVERIFY(weeks[0].expected);
    QCOMPARE(std::llround(weeks[0].expected->expectedKronor), 28);
    QCOMPARE(weeks[0].expected->turnoverKronor, 20'000'000);
    QCOMPARE(catcher.texts(), QStringList());
}

void SeasonKeepingWindowTest::unwritableFolderIsSaidAndTheWeekKeptWithTheNext()
{
    WindowFixture f;
    MessageCatcher catcher;
    // A file stands where the season's folder should be.
    const QString folder = f.settingsDir().filePath(QStringLiteral("data"));
    {
        QFile inTheWay(folder);
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    }
    SeasonStore::keepIn(folder);
    f.restartWindow();
    f.click(f.klarButton());
    QCOMPARE(f.statusText(), QStringLiteral("Veckan kunde inte sparas i Mina veckor: det finns en "
                                            "fil i stället för mappen %1")
                                 .arg(QDir::toNativeSeparators(folder)));
    // The report was written all the same.
    QVERIFY(f.fileNames().contains(QStringLiteral("Trivane-160311.txt")));

    QVERIFY(QFile::remove(folder));
    f.setSignCodes({"S  2", "S  2", "S1  ", "S  2", "U  2", "U X ", "U1  ", "U1  ", "U1  ", "U X ",
                    "U  2", "U1  ", "U1  "});
    catcher.answer({QStringLiteral("Ersätt")});
    f.click(f.klarButton());
    const QString report = f.dir().absoluteFilePath(QStringLiteral("Trivane-160311.txt"));
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + report);
    // The week waiting is kept first; the new system's report replaced it, and so its record.
    const std::vector<SeasonWeek> weeks = keptWeeks(f);
    QCOMPARE(weeks.size(), 1u);
    QCOMPARE(QString::fromStdString(weeks[0].reportPath), report);
    QCOMPARE(QString::fromStdString(weeks[0].signCodes[0].text()), f.signCodeLabel(1)->text());
}

void SeasonKeepingWindowTest::fileSetAsideIsSaidOnce()
{
    WindowFixture f;
    MessageCatcher catcher;
    const QString path = f.settingsDir().filePath(QStringLiteral("Trivane-veckor.sqlite"));
    {
        QFile notADatabase(path);
        QVERIFY(notADatabase.open(QIODevice::WriteOnly));
        notADatabase.write(QByteArray("inga veckor här\r\n").repeated(40));
    }
    f.restartWindow();
    const QString said = QStringLiteral("Mina veckor kunde inte läsas: filen är ingen databas. "
                                        "Filen är sparad som Trivane-veckor.sqlite.bak och en ny "
                                        "har börjats.");
    QTRY_COMPARE_WITH_TIMEOUT(catcher.texts(), QStringList{said}, 10000);
    f.click(f.klarButton());
    QCOMPARE(catcher.texts(), QStringList{said});
    QCOMPARE(keptWeeks(f).size(), 1u);
}

QTEST_MAIN(SeasonKeepingWindowTest)
#include "SeasonKeepingWindowTest.moc"
