// SPDX-License-Identifier: GPL-3.0-or-later
// The season's database against a real SQLite file in a temporary folder: keeping, settling,
// removing and putting back weeks, files that are no database of ours, a folder that cannot be
// written, and two connections writing at once.
#include "app/season/SeasonStore.h"
#include "Fixtures.h"
#include "WindowTestSupport.h"
#include "core/season/SeasonWeek.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace trivane;

namespace {

const QString kFileName = QStringLiteral("Trivane-veckor.sqlite");

// Weeks made here share the same signs, so tests tell them apart by path, moment and draw number.
// Without a draw number the week stands for one read from a report.
SeasonWeek weekAt(const LocalDateTime& moment, const std::string& path,
                  std::optional<int> drawNumber = std::nullopt)
{
    SeasonWeek week = reportedWeek(test::mixedExampleCodes(), moment, path);
    week.drawNumber = drawNumber;
    return week;
}

// Draw 4973's week: open from Sunday evening to Saturday's close of play.
Draw draw4973()
{
    // The times carry their offset from UTC, while a week's moment is a plain local time; settle
    // has to compare the two.
    Draw draw;
    draw.drawNumber = 4973;
    draw.regOpenTime = "2026-09-27T18:00:00+02:00";
    draw.regCloseTime = "2026-10-03T15:59:00+02:00";
    return draw;
}

// 11X211XX22XX1 with 59 266, 736, 49 and 16 kr a row.
DrawResult result4973()
{
    DrawResult result;
    result.drawNumber = 4973;
    const std::string row = "11X211XX22XX1";
    for (std::size_t m = 0; m < row.size(); ++m) {
        result.outcomes[m] = *signFromChar(row[m]);
    }
    result.classes = {{{77, 5'926'600}, {2323, 73'600}, {27557, 4'900}, {177671, 1'600}}};
    return result;
}

// A failing QVERIFY in a helper leaves just the helper. The test is marked as failed but its
// function goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A database another program made, or one of ours a later version stamped.
void makeSqlite(const QString& path, const QStringList& statements)
{
    {
        // The inner block destroys the database handle and its queries before removeDatabase is
        // called. Qt warns that the connection is still in use if a handle outlives it. The
        // connection has its own name so that it stays apart from the store's.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "maker");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("maker");
}

QVariant pragma(const QString& path, const QString& name)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "looker");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA ") + name) && query.next()) {
                value = query.value(0);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("looker");
    return value;
}

// Keeps the order of the weeks, so comparing the list checks the order of load as well.
QStringList paths(const std::vector<SeasonWeek>& weeks)
{
    QStringList out;
    for (const SeasonWeek& week : weeks) {
        out.append(QString::fromStdString(week.reportPath));
    }
    return out;
}

} // namespace

class SeasonStoreTest : public QObject {
    Q_OBJECT

private slots:
    void keepsAWeekOncePerReport_data();
    void keepsAWeekOncePerReport();
    void settlesTheWeeksOfTheDraw();
    void removedWeekPutBack();
    void beginsAFileOfItsOwn();
    void earlierFileOfOursIsBroughtUp();
    void fileNotOursIsSetAside_data();
    void fileNotOursIsSetAside();
    void unwritableFolder_data();
    void unwritableFolder();
    void twoConnectionsWriteAtOnce();
    void readsReportsNotKeptYet();
};

void SeasonStoreTest::keepsAWeekOncePerReport_data()
{
    // The report's path decides whether a week is new, and the signs decide whether a known path
    // is rewritten. The mixed example has 480 rows and the start-up signs 80, so the row count
    // shows which system the record under /r/a.txt holds.
    QTest::addColumn<bool>("samePath");
    QTest::addColumn<bool>("sameSigns");
    QTest::addColumn<int>("changed");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<int>("rows"); // of the week under the first path
    QTest::newRow("sameSystemAgainChangesNothing")
        << true << true << 0 << QStringList{"/r/a.txt"} << 480;
    QTest::newRow("anotherSystemReplacesTheRecord")
        << true << false << 1 << QStringList{"/r/a.txt"} << 80;
    QTest::newRow("anotherReportIsAnotherWeek")
        << false << false << 1 << QStringList{"/r/a.txt", "/r/b.txt"} << 480;
}

void SeasonStoreTest::keepsAWeekOncePerReport()
{
    QFETCH(bool, samePath);
    QFETCH(bool, sameSigns);
    QFETCH(int, changed);
    QFETCH(QStringList, kept);
    QFETCH(int, rows);
    QTemporaryDir dir;
    SeasonStore store(dir.filePath(kFileName));
    // The first week gets a draw number and a settlement, and the second has neither. Their
    // presence afterwards tells whether the old record was left whole or replaced.
    SeasonWeek first = weekAt({2026, 9, 12, 9, 0, 0}, "/r/a.txt", 4970);
    first.settlement = settlementOf(first.signCodes, result4973());
    const SeasonStore::Written kept1 = store.record(first);
    QVERIFY2(kept1.done, qPrintable(kept1.reason));
    QCOMPARE(kept1.changed, 1);
    SeasonWeek second = reportedWeek(sameSigns ? test::mixedExampleCodes() : test::startUpCodes(),
                                     {2026, 9, 12, 10, 0, 0}, samePath ? "/r/a.txt" : "/r/b.txt");
    const SeasonStore::Written kept2 = store.record(second);
    QVERIFY(kept2.done);
    QCOMPARE(kept2.changed, changed);
    // A replaced record keeps its key; another path gets a new one.
    QCOMPARE(kept2.key == kept1.key, samePath);

    const SeasonStore::Loaded loaded = store.load();
    QVERIFY(loaded.done);
    QCOMPARE(paths(loaded.weeks), kept);
    const SeasonWeek& underA = loaded.weeks.front();
    QCOMPARE(underA.key, kept1.key);
    QCOMPARE(underA.rows, rows);
    // The same system keeps its first record whole; another system's record is the new one's.
    const bool replaced = samePath && !sameSigns;
    // The first week was made at 9 and the second at 10. With the same path and other signs the
    // hour must be 10, and the draw and settlement must be gone, since they belonged to the old
    // system.
    QCOMPARE(underA.moment.hour, replaced ? 10 : 9);
    QCOMPARE(underA.drawNumber.has_value(), !replaced);
    QCOMPARE(underA.settlement.has_value(), !replaced);
}

// Takes settle through its three ways of finding weeks: by draw number, by a moment within the
// draw's open time when the week names no draw, and by the week held on screen. Later steps build
// on the weeks left by the earlier ones.
void SeasonStoreTest::settlesTheWeeksOfTheDraw()
{
    QTemporaryDir dir;
    SeasonStore store(dir.filePath(kFileName));
    // Its draw; read from a report made in the draw's week; another draw; a report made after
    // the close of play.
    QVERIFY(store.record(weekAt({2026, 10, 3, 9, 0, 0}, "/r/own.txt", 4973)).done);
    QVERIFY(store.record(weekAt({2026, 9, 30, 20, 0, 0}, "/r/read.txt")).done);
    SeasonWeek other = weekAt({2026, 9, 26, 9, 0, 0}, "/r/other.txt", 4972);
    other.closeOfPlay = "2026-09-26T15:59:00+02:00";
    QVERIFY(store.record(other).done);
    // Made at 18:00 on the closing day, two hours after play closed at 15:59, so it cannot belong
    // to draw 4973 and stays without a number.
    QVERIFY(store.record(weekAt({2026, 10, 3, 18, 0, 0}, "/r/late.txt")).done);

    const SeasonStore::Written settled = store.settle(result4973(), draw4973());
    QVERIFY2(settled.done, qPrintable(settled.reason));
    // The two are own.txt, by its number, and read.txt, whose moment of 30 September lies between
    // 27 September 18:00 and 3 October 15:59.
    QCOMPARE(settled.changed, 2);
    // The mixed example's 480 rows: 1 of 13, 6 of 12, 20 of 11, 49 of 10, 65 446,00 kr.
    SeasonSettlement paid;
    paid.resultRow = result4973().outcomes;
    paid.winningRows = {1, 6, 20, 49};
    paid.amountOre = {5'926'600, 73'600, 4'900, 1'600};
    // In öre: 1 x 5'926'600 + 6 x 73'600 + 20 x 4'900 + 49 x 1'600 = 6'544'600.
    paid.payoutOre = 6'544'600;
    paid.bestRight = 13;
    const std::vector<SeasonWeek> weeks = store.load().weeks;
    QCOMPARE(weeks.size(), 4u);
    QVERIFY(weeks[0].settlement == paid);
    QVERIFY(weeks[1].settlement == paid);
    // A week matched by its moment also takes over the draw's number and close of play, so later
    // it can be found by number.
    QCOMPARE(weeks[1].drawNumber, 4973);
    QCOMPARE(weeks[1].closeOfPlay, std::optional<std::string>("2026-10-03T15:59:00+02:00"));
    QVERIFY(!weeks[2].settlement);
    QVERIFY(!weeks[3].settlement);
    QVERIFY(!weeks[3].drawNumber);

    // The same result again changes nothing; without the draw only the draw's number settles.
    QCOMPARE(store.settle(result4973(), draw4973()).changed, 0);
    QVERIFY(store.record(weekAt({2026, 9, 29, 20, 0, 0}, "/r/read2.txt")).done);
    // read2.txt was made on 29 September, inside the draw's time, but without the draw there are
    // no times to compare with, and the week has no number to match.
    QCOMPARE(store.settle(result4973()).changed, 0);

    // The week on screen takes the result the window holds, whatever draw it named before.
    const SeasonStore::HeldWeek onScreen{{2026, 9, 26, 9, 0, 0}, test::mixedExampleCodes()};
    QCOMPARE(store.settle(result4973(), std::nullopt, onScreen).changed, 1);
    const SeasonWeek taken = store.load().weeks[2];
    QCOMPARE(QString::fromStdString(taken.reportPath), QStringLiteral("/r/other.txt"));
    QVERIFY(taken.settlement == paid);
    QCOMPARE(taken.drawNumber, 4973);
    // The old close of play belonged to draw 4972, and no draw was passed to give a new one, so
    // the field must be emptied and not left stale.
    QCOMPARE(taken.closeOfPlay, std::nullopt);
}

// Removing and putting back is a round trip: insert must restore the settlement and forecast along
// with the week, with nothing but the key differing.
void SeasonStoreTest::removedWeekPutBack()
{
    QTemporaryDir dir;
    SeasonStore store(dir.filePath(kFileName));
    SeasonWeek week = weekAt({2026, 12, 26, 9, 0, 0}, "/r/a.txt", 4985);
    week.settlement = settlementOf(week.signCodes, result4973());
    week.expected = SeasonForecast{390.40, 20'000'000, 10'000'000, {}};
    const std::int64_t key = store.record(week).key;
    QVERIFY(store.record(weekAt({2026, 12, 19, 9, 0, 0}, "/r/b.txt")).done);

    const SeasonStore::Written removed = store.remove(key);
    QVERIFY(removed.done);
    QCOMPARE(removed.changed, 1);
    QCOMPARE(paths(store.load().weeks), QStringList{"/r/b.txt"});
    // Removing a key that is already gone changes nothing.
    QCOMPARE(store.remove(key).changed, 0);

    const SeasonStore::Written back = store.insert(week);
    QVERIFY(back.done);
    // The week comes back under a new key, so whoever held the old one has to go on with back.key.
    QVERIFY(back.key != key);
    const std::vector<SeasonWeek> weeks = store.load().weeks;
    QCOMPARE(weeks.size(), 2u);
    SeasonWeek expected = week;
    expected.key = back.key;
    // The week put back comes last, after b.txt, although it was kept first to begin with.
    QVERIFY(weeks[1] == expected);
}

void SeasonStoreTest::beginsAFileOfItsOwn()
{
    QTemporaryDir dir;
    // A folder not there yet, and an empty file where the database goes: nothing to keep.
    const QString path = dir.filePath(QStringLiteral("data/Trivane/") + kFileName);
    // Opening a QFile for writing does not make missing folders, so they are made before the empty
    // file is put there.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeBytes(path, QByteArray());
    {
        // The block ends this store before the file is looked at from outside and opened by a
        // second store.
        SeasonStore store(path);
        QString reason;
        QVERIFY2(store.open(&reason), qPrintable(reason));
        QCOMPARE(store.takeSetAsideMessage(), std::nullopt);
        QVERIFY(store.record(weekAt({2026, 9, 12, 9, 0, 0}, "/r/a.txt")).done);
    }
    // The four letters as ASCII bytes, 54 72 69 76 in hex, read as one big-endian number.
    QCOMPARE(pragma(path, "application_id").toLongLong(), 1416784246); // "Triv"
    QCOMPARE(pragma(path, "user_version").toInt(), 1);
    // WAL mode is stored in the database file itself, so a new connection sees it too.
    QCOMPARE(pragma(path, "journal_mode").toString(), QStringLiteral("wal"));
    QVERIFY(!QFileInfo::exists(path + ".bak"));
    SeasonStore again(path);
    QCOMPARE(again.load().weeks.size(), 1u);
    QCOMPARE(again.takeSetAsideMessage(), std::nullopt);
}

void SeasonStoreTest::earlierFileOfOursIsBroughtUp()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kFileName);
    // Stamped as the program's before any table was made: version 0 takes every step.
    makeSqlite(path, {"PRAGMA application_id = 1416784246"});
    // SQLite reports user_version 0 until it is set. With the program's id in place, that means
    // one of its own files with the steps still to take, not a stranger's file.
    SeasonStore store(path);
    QVERIFY(store.record(weekAt({2026, 9, 12, 9, 0, 0}, "/r/a.txt")).done);
    QCOMPARE(store.takeSetAsideMessage(), std::nullopt);
    QCOMPARE(paths(store.load().weeks), QStringList{"/r/a.txt"});
    QCOMPARE(pragma(path, "user_version").toInt(), 1);
}

void SeasonStoreTest::fileNotOursIsSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("backup");
    const QString bak = kFileName + ".bak";
    QTest::newRow("notSqlite") << "text"
                               << "filen är ingen databas" << bak;
    QTest::newRow("cutShort") << "cutShort"
                              << "filen är skadad eller avkortad" << bak;
    QTest::newRow("anotherProgram") << "contacts"
                                    << "filen hör till ett annat program" << bak;
    QTest::newRow("laterVersion") << "later"
                                  << "filen är skriven av en senare version av Trivane" << bak;
    // The name ending in .bak is taken already, so the next free one gets a number and the earlier
    // copy is not overwritten.
    QTest::newRow("earlierCopyKept") << "textWithBak"
                                     << "filen är ingen databas" << kFileName + ".2.bak";
}

// Makes one kind of foreign or damaged file per row, then records a week as usual. The call must
// succeed on a new file, with the old one kept byte for byte under the backup's name and the
// reason told once.
void SeasonStoreTest::fileNotOursIsSetAside()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, backup);
    QTemporaryDir dir;
    const QString path = dir.filePath(kFileName);
    const QByteArray earlierCopy = "an earlier copy";
    if (kind == "text" || kind == "textWithBak") {
        writeBytes(path, QByteArray("Vecka;Omgång\r\n").repeated(40));
        if (kind == "textWithBak") {
            writeBytes(path + ".bak", earlierCopy);
        }
    } else if (kind == "cutShort") {
        {
            // Three hundred weeks with long paths make the file large enough for half of it to be
            // missing while its header is still whole. The block ends the store before the file is
            // read, since in WAL mode recent pages can lie in a separate file until the last
            // connection closes.
            SeasonStore full(path);
            for (int n = 0; n < 300; ++n) {
                QVERIFY(full.record(weekAt({2026, 1, 1, 0, 0, 0},
                                           "/a/long/folder/of/reports/" + std::to_string(n)))
                            .done);
            }
        }
        const QByteArray whole = readBytes(path);
        // Makes sure the weeks really grew the file; half of a very small one might not show the
        // same damage.
        QVERIFY(whole.size() > 16384);
        writeBytes(path, whole.left(whole.size() / 2));
    } else if (kind == "contacts") {
        // A sound SQLite file with a table but no application id, so it is the missing id that
        // gives it away.
        makeSqlite(path,
                   {"CREATE TABLE contacts (name TEXT)", "INSERT INTO contacts VALUES ('Kalle')"});
    } else if (kind == "later") {
        // The id is the program's own, but version 7 is above the 1 the store stamps, so the file
        // is set aside and not altered.
        makeSqlite(path, {"PRAGMA application_id = 1416784246", "PRAGMA user_version = 7",
                          "CREATE TABLE weeks (id INTEGER PRIMARY KEY)"});
    }
    // Read before the store touches the file, to be compared with the backup afterwards.
    const QByteArray original = readBytes(path);

    SeasonStore store(path);
    const SeasonStore::Written kept = store.record(weekAt({2026, 9, 12, 9, 0, 0}, "/r/a.txt"));
    QVERIFY2(kept.done, qPrintable(kept.reason));
    QCOMPARE(store.takeSetAsideMessage(),
             QStringLiteral("Mina veckor kunde inte läsas: %1. Filen är sparad som %2 och en ny "
                            "har börjats.")
                 .arg(reason, backup));
    // Taking the message empties it, so a caller that asks again does not show it twice.
    QCOMPARE(store.takeSetAsideMessage(), std::nullopt);
    QCOMPARE(readBytes(dir.filePath(backup)), original);
    if (kind == "textWithBak") {
        QCOMPARE(readBytes(path + ".bak"), earlierCopy);
    }
    QCOMPARE(paths(store.load().weeks), QStringList{"/r/a.txt"});
    // The new file is ours: a second run finds nothing to set aside.
    SeasonStore again(path);
    QCOMPARE(again.load().weeks.size(), 1u);
    QCOMPARE(again.takeSetAsideMessage(), std::nullopt);
}

void SeasonStoreTest::unwritableFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // %1: the folder
    QTest::newRow("fileInPlaceOfTheFolder")
        << "file" << QStringLiteral("det finns en fil i stället för mappen %1");
    QTest::newRow("folderWithoutPermission")
        << "noPermission" << QStringLiteral("du har inte behörighet att skriva i mappen %1");
}

// A folder that cannot be written is a failure with a reason, never a file set aside. The same
// store object must recover by itself once the obstacle is gone.
void SeasonStoreTest::unwritableFolder()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
#ifdef Q_OS_WIN
    if (kind == "noPermission") {
        QSKIP("needs POSIX folder permissions");
    }
#else
    if (kind == "noPermission" && geteuid() == 0) {
        // Root writes in any folder, so as root the row runs again without that power.
        const ChildRun child =
            rerunAsNobody(QStringLiteral("unwritableFolder:folderWithoutPermission"));
        // The child process runs this one data row as another user. If it could not start, nothing
        // was tested, so the row is skipped and not passed.
        if (!child.started) {
            QSKIP("setpriv is not installed");
        }
        // The child's verdict stands for this row. Going on as root would find the folder
        // writable, and the expected failure would not come.
        QVERIFY(child.passed);
        return;
    }
#endif
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Trivane"));
    const QString path = QDir(folder).filePath(kFileName);
    if (kind == "file") {
        writeBytes(folder, "not a folder");
    } else {
        QVERIFY(QDir().mkpath(folder));
        // The owner may list and enter the folder but not create files in it, which SQLite needs
        // for a new database.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    SeasonStore store(path);
    const SeasonWeek week = weekAt({2026, 9, 12, 9, 0, 0}, "/r/a.txt");
    const SeasonStore::Written failed = store.record(week);
    QVERIFY(!failed.done);
    QCOMPARE(failed.reason, reason.arg(QDir::toNativeSeparators(folder)));
    QVERIFY(!store.load().done);
    QCOMPARE(store.takeSetAsideMessage(), std::nullopt);

    // Once the folder can be written, the next week is kept.
    if (kind == "file") {
        QVERIFY(QFile::remove(folder));
    } else {
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // No new store is made: a failed opening must not stick, and the next call has to try again.
    const SeasonStore::Written kept = store.record(week);
    QVERIFY2(kept.done, qPrintable(kept.reason));
    QCOMPARE(paths(store.load().weeks), QStringList{"/r/a.txt"});
    QCOMPARE(store.takeSetAsideMessage(), std::nullopt);
}

// Neither thread finds a file at first, so the two compete both to create the database and to
// write each week. A store has to wait for the other's lock instead of failing or taking a
// half-made file for a foreign one.
void SeasonStoreTest::twoConnectionsWriteAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kFileName);
    // Two stores on the file, each with its own connection in its own thread, as two programs.
    constexpr int kWeeksEach = 40;
    std::atomic<int> failures = 0;
    const auto keep = [&](const std::string& program) {
        // The name is captured by value because the string passed to keep is gone before the
        // thread runs.
        return QThread::create([&, program] {
            // Qt allows a database connection to be used just in the thread that made it, so the
            // store is built inside the thread.
            SeasonStore store(path);
            for (int n = 0; n < kWeeksEach; ++n) {
                const auto kept = store.record(
                    weekAt({2026, 9, 12, 9, 0, 0}, "/" + program + "/" + std::to_string(n)));
                // A QVERIFY here would leave the lambda and not the test, so failures are counted
                // in an atomic and checked once both threads have ended.
                failures += kept.done ? 0 : 1;
                if (!kept.done) {
                    qWarning("%s", qPrintable(kept.reason));
                }
            }
        });
    };
    std::unique_ptr<QThread> first(keep("first"));
    std::unique_ptr<QThread> second(keep("second"));
    first->start();
    second->start();
    QVERIFY(first->wait(60000));
    QVERIFY(second->wait(60000));
    QCOMPARE(failures.load(), 0);
    // Both began the file at once: neither took the other's for a file to set aside.
    QVERIFY(!QFileInfo::exists(path + ".bak"));
    const QStringList kept = paths(SeasonStore(path).load().weeks);
    // The weeks share moment and signs and differ by path, so 2 x 40 = 80 shows that none was lost
    // or merged.
    QCOMPARE(kept.size(), 2 * kWeeksEach);
    for (int n = 0; n < kWeeksEach; ++n) {
        QVERIFY(kept.contains(QStringLiteral("/first/%1").arg(n)));
        QVERIFY(kept.contains(QStringLiteral("/second/%1").arg(n)));
    }
}

// Sorts the files of a folder into added, already kept and not reports, and then reads the folder
// again to show that nothing is added twice.
void SeasonStoreTest::readsReportsNotKeptYet()
{
    QTemporaryDir dir;
    QTemporaryDir reports;
    const QDir folder(reports.path());
    writeBytes(folder.filePath("Trivane-261219.txt"), testData("reports/mixed.txt"));
    writeBytes(folder.filePath("Trivane-160311.txt"), testData("reports/startup.txt"));
    writeBytes(folder.filePath("Trivane-261220.txt"),
               testData("reports/refused/mixed-cut-off.txt"));
    writeBytes(folder.filePath("Trivane-261221.txt"), "hej");
    // Not a report's name: not looked at.
    writeBytes(folder.filePath("anteckningar.txt"), "hej");
    writeBytes(folder.filePath("Trivane-1.txt"), "hej");
    SeasonStore store(dir.filePath(kFileName));
    // The week of the startup report is kept already, from another folder.
    QVERIFY(
        store.record(reportedWeek(test::startUpCodes(), {2016, 3, 11, 14, 5, 9}, "/old.txt")).done);

    const SeasonStore::Imported imported = store.importReports(reports.path());
    QVERIFY2(imported.done, qPrintable(imported.reason));
    QCOMPARE(imported.added, 1);
    // The cut-off report and Trivane-261221.txt, whose names fit but whose contents do not. The
    // two files with other names are not counted.
    QCOMPARE(imported.notReports, 2);
    // The start-up week was kept under /old.txt, so it is recognised by something other than its
    // path.
    QCOMPARE(imported.alreadyKept, 1);
    const std::vector<SeasonWeek> weeks = store.load().weeks;
    QCOMPARE(weeks.size(), 2u);
    const SeasonWeek& read = weeks[1];
    QCOMPARE(QString::fromStdString(read.reportPath), folder.filePath("Trivane-261219.txt"));
    QVERIFY(read.moment == (LocalDateTime{2026, 12, 19, 9, 30, 0}));
    QCOMPARE(read.rows, 480);
    // In öre: 480 rows at 1 kr each are 480 kr.
    QCOMPARE(read.stakeOre, 48'000);
    // A week read from a report has no draw number; settle can find its draw later from the
    // moment.
    QVERIFY(!read.drawNumber);

    const SeasonStore::Imported again = store.importReports(reports.path());
    QCOMPARE(again.added, 0);
    // The mixed week added by the first reading now counts as kept, beside the start-up week.
    QCOMPARE(again.alreadyKept, 2);
}

QTEST_MAIN(SeasonStoreTest)
#include "SeasonStoreTest.moc"
