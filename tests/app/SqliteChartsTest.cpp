// SPDX-License-Identifier: GPL-3.0-or-later
// The two Qt modules the season rests on, as the Qt this build found has them: Qt SQL's SQLite
// driver writing a real file in transactions, and Qt Charts drawing a line. On Windows the same
// test runs again from the unpacked zip, so a DLL or plugin the zip leaves out fails here.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

// Checks that Qt SQL and Qt Charts really work in this build, by their results rather than by
// loading them. The two database tests open connections under fixed names in a temporary folder
// and read back what SQLite kept or let a second connection see. The chart test draws one line and
// looks for its colour in a picture of the view, once for each row of its data function.
// Connection names live in a registry shared by the whole process, so a test lets go of its
// database and query objects before removing a name, and cleanup() fails if a name or a window
// remains.
class SqliteChartsTest : public QObject {
    Q_OBJECT

private slots:
    void sqliteKeepsWhatWasCommitted();
    void sqliteSecondConnectionSeesCommitsOnly();
    void chartDrawsTheLineThroughItsPoints_data();
    void chartDrawsTheLineThroughItsPoints();
    void cleanup();
};

// Runs one statement, failing the test with SQLite's own words.
#define EXEC(q, statement)                                                                         \
    QVERIFY2((q).exec(QStringLiteral(statement)), qPrintable((q).lastError().text()))

namespace {

// Pure red is compared pixel for pixel, so nothing else in the chart may be drawn in this colour.
const QColor lineColour(255, 0, 0);

// Registers the connection under its name but does not open it: the caller calls open(), and later
// removeDatabase() with the same name.
QSqlDatabase openDatabase(const QString& connection, const QString& file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(file);
    // Makes a statement that meets another connection's lock wait up to 5000 ms before it fails as
    // busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    return db;
}

} // namespace

void SqliteChartsTest::sqliteKeepsWhatWasCommitted()
{
    QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")),
             qPrintable(QSqlDatabase::drivers().join(QLatin1Char(' '))));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("veckor.sqlite"));
    {
        // The inner block ends the life of db and query before removeDatabase() below, since Qt
        // warns about a connection still in use and breaks its queries.
        QSqlDatabase db = openDatabase(QStringLiteral("writer"), file);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        EXEC(query, "PRAGMA journal_mode=WAL");
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
        EXEC(query, "CREATE TABLE week (day TEXT, signs TEXT, paid INTEGER)");
        QVERIFY(db.transaction());
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO week VALUES (?, ?, ?)")));
        query.addBindValue(QStringLiteral("2026-12-26"));
        // The Swedish letters show that text outside ASCII comes back unchanged.
        query.addBindValue(QStringLiteral("1X2 Hämta Åby Öster"));
        query.addBindValue(1507800LL);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(db.commit());
        // A row of a transaction given up is not kept.
        QVERIFY(db.transaction());
        EXEC(query, "INSERT INTO week VALUES ('2027-01-02', '', 0)");
        QVERIFY(db.rollback());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));

    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The file header is 16 bytes: fifteen characters and a zero byte. The explicit length takes
    // in the literal's own terminating zero.
    QCOMPARE(raw.read(16), QByteArray("SQLite format 3", 16));
    raw.close();

    // A new connection under another name reads from the file, not from anything the writer held.
    QSqlDatabase db = openDatabase(QStringLiteral("reader"), file);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    {
        QSqlQuery query(db);
        EXEC(query, "SELECT day, signs, paid FROM week");
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("2026-12-26"));
        QCOMPARE(query.value(1).toString(), QStringLiteral("1X2 Hämta Åby Öster"));
        QCOMPARE(query.value(2).toLongLong(), 1507800LL);
        // Two rows were inserted but one was rolled back, so a second row here would mean that the
        // rollback failed.
        QVERIFY(!query.next());
    }
    db.close();
    // This handle stands outside the inner block, so it is emptied by hand before its connection
    // is removed.
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
}

void SqliteChartsTest::sqliteSecondConnectionSeesCommitsOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("veckor.sqlite"));
    {
        QSqlDatabase first = openDatabase(QStringLiteral("first"), file);
        QSqlDatabase second = openDatabase(QStringLiteral("second"), file);
        QVERIFY2(first.open(), qPrintable(first.lastError().text()));
        QSqlQuery one(first);
        // In WAL mode a reader goes on while another connection has an open write transaction; the
        // count below is read in just that state.
        EXEC(one, "PRAGMA journal_mode=WAL");
        EXEC(one, "CREATE TABLE week (day TEXT)");
        QVERIFY2(second.open(), qPrintable(second.lastError().text()));
        QSqlQuery two(second);

        QVERIFY(first.transaction());
        EXEC(one, "INSERT INTO week VALUES ('2026-12-26')");
        EXEC(two, "SELECT count(*) FROM week");
        QVERIFY(two.next());
        // The insert is done but not committed, so the second connection still counts 0 rows;
        // after the commit the same query gives 1.
        QCOMPARE(two.value(0).toInt(), 0);
        // Ends the SELECT and the read it holds open, so that the next one sees the database as it
        // is by then.
        two.finish();
        QVERIFY(first.commit());
        EXEC(two, "SELECT count(*) FROM week");
        QVERIFY(two.next());
        QCOMPARE(two.value(0).toInt(), 1);
        two.finish();

        // Both write, one after the other, and neither loses the other's row.
        QVERIFY(second.transaction());
        EXEC(two, "INSERT INTO week VALUES ('2027-01-02')");
        QVERIFY(second.commit());
        EXEC(one, "SELECT day FROM week ORDER BY day");
        QStringList days;
        while (one.next()) {
            days << one.value(0).toString();
        }
        QCOMPARE(days, QStringList({QStringLiteral("2026-12-26"), QStringLiteral("2027-01-02")}));
        one.finish();
        first.close();
        second.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("first"));
    QSqlDatabase::removeDatabase(QStringLiteral("second"));
}

void SqliteChartsTest::chartDrawsTheLineThroughItsPoints_data()
{
    QTest::addColumn<QPointF>("value");
    QTest::addColumn<bool>("onLine");
    // The line runs (0, 0), (1, 10), (2, 5) on axes from 0 to 2 and from 0 to 10.
    QTest::newRow("first corner") << QPointF(0.1, 1.0) << true;
    QTest::newRow("halfway up") << QPointF(0.5, 5.0) << true;
    QTest::newRow("the peak") << QPointF(1.0, 10.0) << true;
    // The fall goes from 10 to 5 between x = 1 and x = 2, so at 1.5 the line is at 7.5.
    QTest::newRow("halfway down") << QPointF(1.5, 7.5) << true;
    // At x = 0.5 the line is at 5, so 9 is well clear of the pen's width.
    QTest::newRow("above the rise") << QPointF(0.5, 9.0) << false;
    QTest::newRow("below the fall") << QPointF(1.5, 2.0) << false;
}

void SqliteChartsTest::chartDrawsTheLineThroughItsPoints()
{
    QFETCH(QPointF, value);
    QFETCH(bool, onLine);

    auto* series = new QLineSeries;
    series->append({QPointF(0, 0), QPointF(1, 10), QPointF(2, 5)});
    series->setPen(QPen(lineColour, 3));
    auto* chart = new QChart;
    // The chart takes over the series and, further down, the axes, and the view takes over the
    // chart; when the view goes out of scope all of them go.
    chart->addSeries(series);
    chart->legend()->hide();
    // With an animation the picture could be taken before the line is fully drawn.
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* x = new QValueAxis;
    x->setRange(0, 2);
    auto* y = new QValueAxis;
    y->setRange(0, 10);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // An axis must belong to the chart before a series is attached to it; attaching ties the line
    // to the fixed ranges.
    series->attachAxis(x);
    series->attachAxis(y);

    QChartView view(chart);
    // Smoothed edges would blend the red with the background, and the exact comparison below would
    // miss them.
    view.setRenderHint(QPainter::Antialiasing, false);
    view.resize(480, 320);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(!chart->plotArea().isEmpty());

    const QImage picture = view.grab().toImage();
    // The value goes from chart to scene to viewport to view, because grab() pictures the whole
    // view with its frame.
    const QPoint at =
        view.viewport()->mapTo(&view, view.mapFromScene(chart->mapToPosition(value, series)));
    QVERIFY2(picture.rect().contains(at),
             qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    // The pen is three pixels wide: one of the pixels around the point is the line's.
    bool red = false;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            red = red || picture.pixelColor(at + QPoint(dx, dy)) == lineColour;
        }
    }
    QCOMPARE(red, onLine);
}

void SqliteChartsTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    // A test that failed half-way leaves its connection; the next test starts without it.
    const QStringList left = QSqlDatabase::connectionNames();
    // The list was taken before the removals, so the check after the loop still names what was
    // left.
    for (const QString& name : left) {
        QSqlDatabase::removeDatabase(name);
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

QTEST_MAIN(SqliteChartsTest)
#include "SqliteChartsTest.moc"
