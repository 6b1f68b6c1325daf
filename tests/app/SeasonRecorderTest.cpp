// SPDX-License-Identifier: GPL-3.0-or-later
// The room that keeps the season: the week "Klar" made, its settlement once the result is
// held, what it says when the store cannot be written, and the week kept with the next.
#include "app/season/SeasonRecorder.h"
#include "Draw4970.h"
#include "Fixtures.h"
#include "app/season/SeasonStore.h"
#include "core/operator/DrawCheck.h"
#include "core/week/Week.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace trivane;

namespace {

// Drives a SeasonRecorder on a database path in a temporary folder and checks both its signals and
// what its store then holds. Each test builds a week with playedWeek and hands it over through
// keepWeek; two of them also set result4970 on the week and call onResultTaken. The recorder works
// on the same Week object the test holds, so whatever is assigned to it there is what the next
// call sees. Signal counts run on through a test, so a later count includes the earlier steps.
const QString kFileName = QStringLiteral("Trivane-veckor.sqlite");

// The mixed example's signs on draw 4970's week, its system made at `moment`.
Week playedWeek(const LocalDateTime& moment)
{
    Week week;
    week.setDraw(*checkDraw(test::rawDraw4970(), 4970).draw);
    const SignCodeRow codes = test::mixedExampleCodes();
    // Matches are numbered from 1 and the row of codes from 0, so match 1 takes codes[0].
    for (int m = 1; m <= kMatchCount; ++m) {
        week.setSignCode(m, codes[static_cast<std::size_t>(m - 1)]);
    }
    // The callback hands accept a fixed moment, so the kept week does not depend on the clock.
    week.accept([moment](const GeneratedSystem&) { return std::optional<LocalDateTime>(moment); });
    return week;
}

// 11X211XX22XX1 with 59 266, 736, 49 and 16 kr a row.
DrawResult result4970()
{
    DrawResult result;
    result.drawNumber = 4970;
    const std::string row = "11X211XX22XX1";
    for (std::size_t m = 0; m < row.size(); ++m) {
        result.outcomes[m] = *signFromChar(row[m]);
    }
    // The second number of each pair is in öre: 5'926'600 is 59 266,00 kr.
    result.classes = {{{77, 5'926'600}, {2323, 73'600}, {27557, 4'900}, {177671, 1'600}}};
    return result;
}

} // namespace

class SeasonRecorderTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheWeekAndItsResult();
    void weekNotSavedIsKeptWithTheNext();
    void fileSetAsideIsSaidOnce();
};

void SeasonRecorderTest::keepsTheWeekAndItsResult()
{
    QTemporaryDir dir;
    Week week;
    SeasonRecorder recorder(week, dir.filePath(kFileName));
    QSignalSpy changed(&recorder, &SeasonRecorder::seasonChanged);
    QSignalSpy notSaved(&recorder, &SeasonRecorder::notSaved);
    // A week without a system keeps nothing; nor does one without a result settle anything.
    recorder.keepWeek(QStringLiteral("/r/none.txt"), std::nullopt);
    QCOMPARE(changed.count(), 0);
    // Assigning to the week the recorder was built with is enough; the same recorder goes on with
    // the new contents.
    week = playedWeek({2026, 9, 12, 9, 0, 0});
    const SeasonForecast worth{390.40, 1'424'395, std::nullopt, {}};
    recorder.keepWeek(QStringLiteral("/r/Trivane-260912.txt"), worth);
    QCOMPARE(changed.count(), 1);
    // The same system again changes nothing.
    recorder.keepWeek(QStringLiteral("/r/Trivane-260912.txt"), std::nullopt);
    // The week has a system but no result yet, so the count stays at 1.
    recorder.onResultTaken();
    QCOMPARE(changed.count(), 1);

    week.setDrawResult(result4970());
    recorder.onResultTaken();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(notSaved.count(), 0);
    const std::vector<SeasonWeek> weeks = recorder.store().load().weeks;
    QCOMPARE(weeks.size(), 1u);
    QCOMPARE(weeks[0].drawNumber, 4970);
    QCOMPARE(weeks[0].closeOfPlay, std::optional<std::string>("2026-09-12T15:59:00+02:00"));
    // The repeated call passed no forecast, and the first one must survive it.
    QVERIFY(weeks[0].expected == worth);
    QVERIFY(weeks[0].settlement);
    // 1 x 59 266 + 6 x 736 + 20 x 49 + 49 x 16 = 65 446 kr.
    QCOMPARE(weeks[0].settlement->payoutOre, 6'544'600);
    QCOMPARE(weeks[0].settlement->bestRight, 13);
}

// A plain file takes the folder's name, so neither the week nor its result can be written. Each
// failure is reported by itself, and both must wait in the recorder until a later keepWeek finds
// the folder free.
void SeasonRecorderTest::weekNotSavedIsKeptWithTheNext()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Trivane"));
    {
        QFile inTheWay(folder);
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    }
    Week week = playedWeek({2026, 9, 12, 9, 0, 0});
    SeasonRecorder recorder(week, QDir(folder).filePath(kFileName));
    QSignalSpy changed(&recorder, &SeasonRecorder::seasonChanged);
    QSignalSpy notSaved(&recorder, &SeasonRecorder::notSaved);
    recorder.keepWeek(QStringLiteral("/r/Trivane-260912.txt"), std::nullopt);
    week.setDrawResult(result4970());
    recorder.onResultTaken();
    const QString said = QStringLiteral("Veckan kunde inte sparas i Mina veckor: det finns en fil "
                                        "i stället för mappen %1")
                             .arg(QDir::toNativeSeparators(folder));
    QCOMPARE(notSaved.count(), 2);
    QCOMPARE(notSaved.at(0).at(0).toString(), said);
    QCOMPARE(notSaved.at(1).at(0).toString(), said);
    QCOMPARE(changed.count(), 0);

    QVERIFY(QFile::remove(folder));
    // This fresh week holds no result, so the settlements checked below come from the result that
    // has been waiting since the failed call.
    week = playedWeek({2026, 9, 13, 9, 0, 0});
    recorder.keepWeek(QStringLiteral("/r/Trivane-260913.txt"), std::nullopt);
    QCOMPARE(notSaved.count(), 2);
    // Two weeks and a settlement are written here, yet seasonChanged comes once for the whole
    // call.
    QCOMPARE(changed.count(), 1);
    const std::vector<SeasonWeek> weeks = recorder.store().load().weeks;
    QCOMPARE(weeks.size(), 2u);
    QCOMPARE(weeks[0].reportPath, std::string("/r/Trivane-260912.txt"));
    QVERIFY(weeks[0].settlement);
    QCOMPARE(weeks[0].settlement->payoutOre, 6'544'600);
    // The weeks waiting are kept before the result waiting, so it settles the second week of
    // the same draw as well.
    QCOMPARE(weeks[1].reportPath, std::string("/r/Trivane-260913.txt"));
    QVERIFY(weeks[1].settlement == weeks[0].settlement);
}

void SeasonRecorderTest::fileSetAsideIsSaidOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kFileName);
    {
        QFile notADatabase(path);
        QVERIFY(notADatabase.open(QIODevice::WriteOnly));
        notADatabase.write(QByteArray("Vecka;Omgång\r\n").repeated(40));
    }
    const Week week = playedWeek({2026, 9, 12, 9, 0, 0});
    SeasonRecorder recorder(week, path);
    QSignalSpy setAside(&recorder, &SeasonRecorder::setAside);
    recorder.openSoon();
    // QSignalSpy::wait notices signals sent after it starts, so the message has to come from the
    // event loop and not from inside openSoon.
    QVERIFY(setAside.wait(10000));
    QCOMPARE(setAside.at(0).at(0).toString(),
             QStringLiteral("Mina veckor kunde inte läsas: filen är ingen databas. Filen är "
                            "sparad som Trivane-veckor.sqlite.bak och en ny har börjats."));
    recorder.keepWeek(QStringLiteral("/r/a.txt"), std::nullopt);
    // The file was replaced when it was first opened, so keeping a week must not bring the message
    // again.
    QCOMPARE(setAside.count(), 1);
    QVERIFY(QFile::exists(path + ".bak"));
}

QTEST_MAIN(SeasonRecorderTest)
#include "SeasonRecorderTest.moc"
