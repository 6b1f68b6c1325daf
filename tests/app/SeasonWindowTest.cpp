// SPDX-License-Identifier: GPL-3.0-or-later
// "Mina veckor": the season window over a real store in a temporary folder, its table, totals,
// year filter and chart, its files, removing a week and taking it back, and the missing
// results fetched from an operator on 127.0.0.1.
#include "app/seasonwindow/SeasonWindow.h"
#include "Fixtures.h"
#include "LoopbackServer.h"
#include "WindowTestSupport.h"
#include "app/operator/OperatorClient.h"
#include "app/season/SeasonRecorder.h"
#include "app/season/SeasonStore.h"
#include "app/seasonwindow/ChartLibrary.h"
#include "app/widgets/FileDialog.h"
#include "app/widgets/LayoutUnits.h"
#include "core/week/Week.h"

#include <QAction>

#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using namespace trivane;

namespace {

// A macro, so that the compiler joins it with the literals on either side: "15" NBSP "078,00 kr"
// is one string, inside QStringLiteral too. An ordinary space in its place would make the
// comparison fail.
#define NBSP "\u00A0"
// The true minus sign of the table, the totals and the chart's texts. The exported file is
// expected with a plain hyphen instead, as in -80,00.
#define MINUS "\u2212"

// Builds one stored week. The optionals decide what counts as known: no `expected` leaves the
// worth unset, and no `paid` leaves the week unsettled. `paid` holds the payout in öre and the
// best number right, while `expectedKronor` is in kronor.
SeasonWeek week(LocalDateTime moment, const SignCodeRow& codes, long long rows,
                std::optional<int> draw, std::optional<double> expectedKronor,
                std::optional<std::pair<std::int64_t, int>> paid,
                std::optional<std::string> closeOfPlay = std::nullopt)
{
    SeasonWeek w;
    w.moment = moment;
    // Only the day goes into the name, so weeks on the same day of different months share a path.
    // A test that opens a report puts a real path here before the week is stored.
    w.reportPath = "/nowhere/Trivane-" + std::to_string(moment.day) + ".txt";
    w.signCodes = codes;
    w.rows = rows;
    // One krona a row, counted in öre: 480 rows give 48 000 öre, shown as 480 kr.
    w.stakeOre = rows * 100;
    w.drawNumber = draw;
    w.closeOfPlay = closeOfPlay;
    if (expectedKronor) {
        w.expected = SeasonForecast{*expectedKronor, 20'000'000, std::nullopt, {}};
    }
    // A payout of zero still settles the week: {0, 9} shows 9 right and 0,00 kr, where
    // std::nullopt shows dashes.
    if (paid) {
        SeasonSettlement settled;
        // The same counts for every settled week, whatever it paid; only the payout and the best
        // right differ between them.
        settled.winningRows = {0, 1, 6, 20};
        settled.payoutOre = paid->first;
        settled.bestRight = paid->second;
        w.settlement = settled;
    }
    return w;
}

// Every U-sign of draw 4973 right: 11 right at best, 1 808,00 kr.
SignCodeRow rightCodesFor4973()
{
    // Thirteen codes, one for each match, of four characters each: the letter, then a fixed place
    // for 1, X and 2, blank where the sign is left out. Dropping a blank would move a sign into
    // another place.
    return test::codesFromTexts({"S  2", "S  2", "S1  ", "S  2", "U  2", "U X ", "U1  ", "U1  ",
                                 "U1  ", "U X ", "U  2", "U1  ", "U1  "});
}

// Three weeks, worked by hand:
//   2025-12-20, draw 4969,  80 rows, worth  95,00 kr, paid nothing     (net  −80,00)
//   2026-12-12, draw 4972, 480 rows, worth 390,40 kr, paid 15 078,00 kr (net 14 598,00)
//   2026-12-19, draw 4973,  80 rows, worth not shown, not settled
// All: stake 640 kr, win 15 078 kr, net 14 438 kr, 15 078 / 640 = 23,56 kr a krona, worth
// 485,40 / 560 = 0,87. The chart: net −80, 14 518, 14 438; worth 15,00, −74,60, −74,60.
std::vector<SeasonWeek> threeWeeks()
{
    // Oldest first, the reverse of the table, so index 2 here is row 0 there. Only the last week
    // is both unsettled and given a close of play, which makes 4973 the one draw to fetch.
    return {
        week({2025, 12, 20, 10, 0, 0}, test::startUpCodes(), 80, 4969, 95.0, {{0, 9}}),
        week({2026, 12, 12, 9, 30, 0}, test::mixedExampleCodes(), 480, 4972, 390.40,
             {{1'507'800, 12}}),
        week({2026, 12, 19, 11, 15, 0}, rightCodesFor4973(), 80, 4973, std::nullopt, std::nullopt,
             "2026-12-19T15:59:00+01:00"),
    };
}

// A store of its own in a temporary folder, with the weeks given, and what the season window
// works with: the main window stands in as a plain window.
class SeasonFixture {
public:
    // The default clock stands after the close of play on 26 December 2026 and before that of 2
    // January 2027, so the fetching test has draws on both sides of it.
    explicit SeasonFixture(const std::vector<SeasonWeek>& weeks,
                           const QDateTime& now = QDateTime(QDate(2026, 12, 27), QTime(12, 0)))
        : m_recorder(m_week, m_dir.filePath(QStringLiteral("Trivane-veckor.sqlite")))
        , m_now(now)
    {
        for (const SeasonWeek& w : weeks) {
            // qFatal() ends the program. QVERIFY would only return from the constructor, and the
            // test would run on with weeks missing.
            if (!m_recorder.store().insert(w).done) {
                qFatal("the fixture's week was not kept");
            }
        }
        // Longer than the five seconds QTRY_COMPARE waits by default, so an answer the server
        // holds back does not time out while a test is still waiting for the request to arrive.
        m_client.setTimeout(std::chrono::seconds(10));
    }

    // Must be called before any helper that looks up a control, since m_window is null until then.
    // A second call goes through showFor() again.
    SeasonWindow* open()
    {
        // The window gets pointers to the fixture's members and two callbacks that capture `this`,
        // so the fixture has to outlive it. The clock stands still at m_now, and opening a report
        // only notes its path.
        m_window = SeasonWindow::showFor(&m_main,
                                         {&m_recorder, &m_client, &m_undo, [this] { return m_now; },
                                          [this](const QString& path) { m_opened.append(path); }});
        return m_window;
    }

    // The very store the window works on, so load() tells whether a change was kept and not merely
    // shown.
    SeasonStore& store() { return m_recorder.store(); }
    QUndoStack& undo() { return m_undo; }
    const QStringList& opened() const { return m_opened; }
    QWidget& main() { return m_main; }
    QDir dir() const { return QDir(m_dir.path()); }

    // Looks the control up by object name and type, and gives null when either does not match.
    template <typename T> T* control(const QString& name) const
    {
        return m_window->findChild<T*>(name);
    }
    QTableView* table() const { return control<QTableView>(QStringLiteral("seasonTable")); }
    // The texts as displayed, over as many columns as the model has, so a column too many or too
    // few also fails the comparison with an expected row.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < table()->model()->columnCount(); ++c) {
            cells << table()->model()->index(r, c).data().toString();
        }
        return cells;
    }
    QString totals() const { return control<QLabel>(QStringLiteral("seasonTotals"))->text(); }
    QChartView* chart() const { return control<QChartView>(QStringLiteral("seasonChart")); }
    // The last point of the named line: x in milliseconds since the epoch, y in kronor. A line
    // that is missing or empty gives (0, 0), which none of the expected points equals.
    QPointF lastPoint(const QString& line) const
    {
        // findChild() reaches the series only if it is a descendant of the chart object, so the
        // chart's own list is searched by name as well.
        auto* series = chart()->chart()->findChild<QLineSeries*>(line);
        if (series == nullptr) {
            for (QAbstractSeries* s : chart()->chart()->series()) {
                if (s->objectName() == line) {
                    series = qobject_cast<QLineSeries*>(s);
                }
            }
        }
        return series != nullptr && series->count() > 0 ? series->points().last() : QPointF();
    }
    // The labels of the first vertical axis. No such axis, or one of another kind, gives an empty
    // list, and the comparison fails instead of the test crashing.
    QStringList kronorLabels() const
    {
        const auto axes = chart()->chart()->axes(Qt::Vertical);
        auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front());
        return axis != nullptr ? axis->categoriesLabels() : QStringList();
    }
    // Picks a year as a user would. A failed check returns from this helper alone: the failure is
    // recorded, but the calling test goes on.
    void chooseYear(const QString& text) const
    {
        auto* filter = control<QComboBox>(QStringLiteral("yearFilter"));
        const int index = filter->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        filter->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so it is sent by hand.
        emit filter->activated(index);
    }
    void chooseRow(int r) const { table()->setCurrentIndex(table()->model()->index(r, 0)); }
    // Checks first that the button can be used, so a hidden or disabled one fails under its own
    // name and not later through a click without effect. As in chooseYear(), a failure leaves only
    // this helper.
    void click(const QString& button) const
    {
        auto* b = control<QPushButton>(button);
        QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }

private:
    // The order of the members matters. The folder and the week are built before the recorder that
    // needs them. On the way out m_main goes before the undo stack, the client and the recorder,
    // taking the season window, its child, with it, and the folder is removed last.
    QTemporaryDir m_dir;
    Week m_week;
    SeasonRecorder m_recorder;
    OperatorClient m_client;
    QUndoStack m_undo;
    QDateTime m_now;
    QStringList m_opened;
    QWidget m_main;
    SeasonWindow* m_window = nullptr;
};

// Four dashes at the end: worth, right, win and net are all unknown for this week.
const QStringList kUnsettledRow{"2026-12-19", "4973", "80", "80 kr", "–", "–", "–", "–"};
// The worth of 390,40 is shown in whole kronor, while win and net keep their öre: 15 078 − 480 =
// 14 598.
const QStringList kSettledRow{
    "2026-12-12",         "4972", "480", "480 kr", "390 kr", "12", "15" NBSP "078,00 kr",
    "14" NBSP "598,00 kr"};
// Settled with nothing won, so the net is the stake lost: 0 − 80.
const QStringList kLostRow{"2025-12-20", "4969", "80",      "80 kr",
                           "95 kr",      "9",    "0,00 kr", MINUS "80,00 kr"};

} // namespace

// Each test builds its own fixture with its own store, so the tests can run in any order. Whatever
// would wait for a person is prepared before the click that needs it: file and folder choices
// through FileDialog, replies through MessageCatcher. Results come from a LoopbackServer in the
// same process.
class SeasonWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tableListsNewestFirst();
    // Qt Test pairs this with the test by its name and runs the test once for each row it adds.
    void yearFilterNarrowsTableTotalsAndChart_data();
    void yearFilterNarrowsTableTotalsAndChart();
    void chartScalesWithTheZoom();
    void oneWindowAtATime();
    void reloadsWhenShownAgain();
    void exportWritesTheWeeksShown();
    void importAddsTheReportsOfAFolder();
    void deleteAsksAndUndoBringsTheWeekBack();
    void deleteCancelledKeepsTheWeek();
    void openReportShowsItOrSaysItIsGone();
    void missingResultsAreFetchedOneAtATime();
    void missingResultsCanBeCancelled();
    void mainWindowOpensItAndTakesTheRemovalBack();
    void cleanup();
};

// Runs once, before any window exists. With the default locale fixed, a QLocale made without
// arguments is Swedish on every machine.
void SeasonWindowTest::initTestCase()
{
    ChartLibrary::setFolder(QStringLiteral(TRIVANE_CHART_FOLDER));
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
}

void SeasonWindowTest::tableListsNewestFirst()
{
    SeasonFixture f(threeWeeks());
    f.open();
    const QStringList columns{"Vecka",     "Omgång", "Rader", "Insats",
                              "Förväntat", "Rätt",   "Vinst", "Netto"};
    QStringList headers;
    for (int c = 0; c < f.table()->model()->columnCount(); ++c) {
        headers << f.table()->model()->headerData(c, Qt::Horizontal).toString();
    }
    // Comparing the whole list also fixes the number of columns and their order.
    QCOMPARE(headers, columns);
    QCOMPARE(f.table()->model()->rowCount(), 3);
    QCOMPARE(f.row(0), kUnsettledRow);
    QCOMPARE(f.row(1), kSettledRow);
    QCOMPARE(f.row(2), kLostRow);
    QCOMPARE(f.control<QComboBox>(QStringLiteral("yearFilter"))->currentText(),
             QStringLiteral("Alla år"));
    // Nothing chosen: nothing to open or remove.
    QVERIFY(!f.control<QPushButton>(QStringLiteral("deleteButton"))->isEnabled());
    // The middle row: choosing any week must be enough to enable the button.
    f.chooseRow(1);
    QVERIFY(f.control<QPushButton>(QStringLiteral("deleteButton"))->isEnabled());
}

// Each row holds a choice in the filter and all that must follow from it. The running sums begin
// again at the first week shown: for 2026 the net is 14 598 − 80 = 14 518, without the 80 kr lost
// in 2025.
void SeasonWindowTest::yearFilterNarrowsTableTotalsAndChart_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QPointF>("net");
    QTest::addColumn<QPointF>("worth");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("kronor");

    // Reads the moment as local time, as a QDateTime without a zone does. Milliseconds since the
    // epoch fit a double exactly, so x can be compared without a tolerance.
    const auto at = [](int y, int m, int d, int h, int min) {
        return static_cast<double>(QDateTime(QDate(y, m, d), QTime(h, min)).toMSecsSinceEpoch());
    };
    // The third week costs 80 kr in the net but leaves the worth line where it was: 95 − 80 = 15,
    // then 15 + 390,40 − 480 = −74,60, which the description rounds to −75. Its stake is likewise
    // left out of the expected rate, 485,40 / 560, but not out of the win per krona, 15 078 / 640.
    QTest::newRow("allYears")
        << "Alla år" << QList<QStringList>{kUnsettledRow, kSettledRow, kLostRow}
        << QStringLiteral("Säsongen: 3 veckor, insats 640 kr, vinst 15" NBSP "078 kr, netto "
                          "14" NBSP "438 kr, 23,56 kr per krona; förväntat 0,87 kr per krona; "
                          "1 vecka utan resultat")
        << QPointF(at(2026, 12, 19, 11, 15), 14438.0) << QPointF(at(2026, 12, 19, 11, 15), -74.6)
        << QStringLiteral("Netto hittills 14" NBSP "438 kr, värt hittills " MINUS "75 kr")
        << QStringList{MINUS "5" NBSP "000", "0", "5" NBSP "000", "10" NBSP "000", "15" NBSP "000"};
    // 15 078 / 560 is 26,93 exactly; 390,40 / 480 is 0,81.
    QTest::newRow("thisYear")
        << "2026" << QList<QStringList>{kUnsettledRow, kSettledRow}
        << QStringLiteral("Säsongen: 2 veckor, insats 560 kr, vinst 15" NBSP "078 kr, netto "
                          "14" NBSP "518 kr, 26,93 kr per krona; förväntat 0,81 kr per krona; "
                          "1 vecka utan resultat")
        << QPointF(at(2026, 12, 19, 11, 15), 14518.0) << QPointF(at(2026, 12, 19, 11, 15), -89.6)
        << QStringLiteral("Netto hittills 14" NBSP "518 kr, värt hittills " MINUS "90 kr")
        << QStringList{MINUS "5" NBSP "000", "0", "5" NBSP "000", "10" NBSP "000", "15" NBSP "000"};
    // 95 / 80 is 1,1875: 1,19.
    QTest::newRow("lastYear")
        << "2025" << QList<QStringList>{kLostRow}
        << QStringLiteral("Säsongen: 1 vecka, insats 80 kr, vinst 0 kr, netto " MINUS
                          "80 kr, 0,00 kr per krona; förväntat 1,19 kr per krona")
        << QPointF(at(2025, 12, 20, 10, 0), -80.0) << QPointF(at(2025, 12, 20, 10, 0), 15.0)
        << QStringLiteral("Netto hittills " MINUS "80 kr, värt hittills 15 kr")
        << QStringList{MINUS "80", MINUS "60", MINUS "40", MINUS "20", "0", "20"};
}

void SeasonWindowTest::yearFilterNarrowsTableTotalsAndChart()
{
    QFETCH(QString, year);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, totals);
    QFETCH(QPointF, net);
    QFETCH(QPointF, worth);
    QFETCH(QString, description);
    QFETCH(QStringList, kronor);

    SeasonFixture f(threeWeeks());
    f.open();
    auto* filter = f.control<QComboBox>(QStringLiteral("yearFilter"));
    // "Alla år" and one entry for each year, newest first; the two weeks of 2026 share theirs.
    QCOMPARE(filter->count(), 3);
    QCOMPARE(filter->itemText(1), QStringLiteral("2026"));
    QCOMPARE(filter->itemText(2), QStringLiteral("2025"));
    f.chooseYear(year);
    QCOMPARE(f.table()->model()->rowCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QCOMPARE(f.row(r), rows[r]);
    }
    QCOMPARE(f.totals(), totals);
    QCOMPARE(f.lastPoint(QStringLiteral("netLine")), net);
    const QPointF lastWorth = f.lastPoint(QStringLiteral("worthLine"));
    QCOMPARE(lastWorth.x(), worth.x());
    // 390,40 has no exact binary form, so the sum may miss −74,6 by a rounding error.
    QVERIFY2(std::abs(lastWorth.y() - worth.y()) < 1e-9,
             qPrintable(QString::number(lastWorth.y())));
    QCOMPARE(f.chart()->accessibleDescription(), description);
    // The scale follows the weeks shown: steps of 5 000 for a net up to 14 518, steps of 20 when
    // it only runs between −80 and 15.
    QCOMPARE(f.kronorLabels(), kronor);
    QCOMPARE(filter->currentText(), year);
}

void SeasonWindowTest::chartScalesWithTheZoom()
{
    SeasonFixture f(threeWeeks());
    // Set before the window is opened, so the first checks cover a chart built at 150 % and the
    // later ones a chart changed while it is open.
    LayoutUnits::setZoom(150);
    f.open();
    // Asks for the axis anew at each call, so no pointer to an axis is held across the relayout.
    const auto labelPoints = [&f] {
        return f.chart()->chart()->axes(Qt::Vertical).front()->labelsFont().pointSizeF();
    };
    // The program's 8 points at 150 %.
    QCOMPARE(f.chart()->font().pointSizeF(), 12.0);
    QCOMPARE(labelPoints(), 12.0);
    LayoutUnits::setZoom(100);
    // Called on the main window: the season window must be reached as its child.
    LayoutUnits::relayout(&f.main());
    QCOMPARE(f.chart()->font().pointSizeF(), 8.0);
    QCOMPARE(labelPoints(), 8.0);
}

void SeasonWindowTest::oneWindowAtATime()
{
    SeasonFixture f(threeWeeks());
    SeasonWindow* first = f.open();
    QCOMPARE(f.open(), first);
    // Counts the main window's children too, since a second window could exist without being
    // returned.
    QCOMPARE(f.main().findChildren<SeasonWindow*>().size(), 1);
    QCOMPARE(first->windowTitle(), QStringLiteral("Trivane – Mina veckor"));
}

void SeasonWindowTest::reloadsWhenShownAgain()
{
    SeasonFixture f(threeWeeks());
    SeasonWindow* window = f.open();
    window->hide();
    // Another program keeps a week meanwhile.
    {
        // A second store on the same file. The block closes it before the window is shown again.
        SeasonStore other(f.store().path());
        QVERIFY(other
                    .insert(week({2026, 12, 26, 10, 0, 0}, test::startUpCodes(), 80, 4974,
                                 std::nullopt, std::nullopt))
                    .done);
    }
    // The hidden window still has its old rows, which proves that it is show() that reads the
    // store again.
    QCOMPARE(f.table()->model()->rowCount(), 3);
    window->show();
    QCOMPARE(f.table()->model()->rowCount(), 4);
    QCOMPARE(f.row(0).front(), QStringLiteral("2026-12-26"));
}

void SeasonWindowTest::exportWritesTheWeeksShown()
{
    SeasonFixture f(threeWeeks());
    f.open();
    const QString path = f.dir().filePath(QStringLiteral("säsongen.csv"));
    // The name has to be waiting before the click, because the click itself runs the file dialog.
    FileDialog::setNextFileName(path);
    f.click(QStringLiteral("exportButton"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file runs oldest first, unlike the table. Amounts have a decimal comma but no grouping
    // and no unit, and an unknown value is an empty field, so the last week ends in four bare
    // semicolons. Comparing bytes also covers the byte order mark and the CRLF line ends.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF"
                                        "Vecka;Omgång;Rader;Insats;Förväntat;Rätt;Vinst;Netto\r\n"
                                        "2025-12-20;4969;80;80,00;95,00;9;0,00;-80,00\r\n"
                                        "2026-12-12;4972;480;480,00;390,40;12;15078,00;14598,00\r\n"
                                        "2026-12-19;4973;80;80,00;;;;\r\n"));
    QCOMPARE(f.control<QLabel>(QStringLiteral("seasonStatus"))->text(),
             QStringLiteral("Sparat: ") + path);

    // The year chosen is what goes. The file is closed first: Windows replaces no file that is
    // still open.
    file.close();
    f.chooseYear(QStringLiteral("2025"));
    // The same path again, with fewer weeks: rows left over from the first export would show at
    // the end.
    FileDialog::setNextFileName(path);
    f.click(QStringLiteral("exportButton"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF"
                                        "Vecka;Omgång;Rader;Insats;Förväntat;Rätt;Vinst;Netto\r\n"
                                        "2025-12-20;4969;80;80,00;95,00;9;0,00;-80,00\r\n"));
}

void SeasonWindowTest::importAddsTheReportsOfAFolder()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(testDataPath(QStringLiteral("reports/mixed.txt")),
                        folder.filePath(QStringLiteral("Trivane-261219.txt"))));
    // Named like a report but holding something else, so only the content can tell that it is
    // none.
    QFile notes(folder.filePath(QStringLiteral("Trivane-261212.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("Köp mjölk\r\n");
    notes.close();
    SeasonFixture f({});
    f.open();
    QCOMPARE(f.table()->model()->rowCount(), 0);
    QCOMPARE(f.totals(), QStringLiteral("Säsongen: inga veckor"));
    // −1 is no possible row count, so a callback that never ran cannot pass for an empty table.
    int rowsWhileSaid = -1;
    // The callback counts the table's rows while the message is up, which a check after the click
    // could not tell apart from a later reload.
    MessageCatcher catcher([&] { rowsWhileSaid = f.table()->model()->rowCount(); });
    FileDialog::setNextFolder(folder.path());
    f.click(QStringLiteral("importButton"));
    QCOMPARE(catcher.texts(),
             QStringList{QStringLiteral("1 vecka inläst, 1 fil var ingen rapport")});
    // The summary stands over the week read in.
    QCOMPARE(rowsWhileSaid, 1);
    // The report yields the date and the rows but no draw, so the draw is a dash like the worth
    // and the result.
    QCOMPARE(f.row(0), (QStringList{"2026-12-19", "–", "480", "480 kr", "–", "–", "–", "–"}));
    // With no week whose worth is known there is nothing to divide by, and the expected rate is a
    // dash, not 0,00.
    QCOMPARE(f.totals(), QStringLiteral("Säsongen: 1 vecka, insats 480 kr, vinst 0 kr, netto " MINUS
                                        "480 kr, 0,00 kr per krona; förväntat –; 1 vecka utan "
                                        "resultat"));
}

void SeasonWindowTest::deleteAsksAndUndoBringsTheWeekBack()
{
    std::vector<SeasonWeek> weeks = threeWeeks();
    // Added last and the newest, so it is row 0 in the table.
    weeks.push_back(
        week({2026, 12, 26, 10, 0, 0}, test::startUpCodes(), 80, 4974, std::nullopt, std::nullopt));
    SeasonFixture f(weeks);
    f.open();
    f.chooseRow(0);
    {
        MessageCatcher catcher;
        // Given before the click, since the question is asked and answered inside it.
        catcher.answer({QStringLiteral("Ta bort")});
        f.click(QStringLiteral("deleteButton"));
        QCOMPARE(catcher.texts(),
                 QStringList{QStringLiteral(
                     "Ta bort veckan 2026-12-26 ur Mina veckor? Rapportfilen ligger kvar.")});
        QCOMPARE(catcher.seen().front().buttonTexts,
                 QStringList({QStringLiteral("Ta bort"), QStringLiteral("Avbryt")}));
    }
    QCOMPARE(f.table()->model()->rowCount(), 3);
    QCOMPARE(f.row(0), kUnsettledRow);
    // Loaded afresh from the store: the row must be gone there and not only from the view.
    QCOMPARE(f.store().load().weeks.size(), 3U);
    QCOMPARE(f.undo().undoText(), QStringLiteral("Ta bort veckan 2026-12-26"));

    // Undo and redo are called straight on the stack, and the open window has to follow both
    // times, as must the store. No reply is prepared for them, so neither may ask again.
    f.undo().undo();
    QCOMPARE(f.table()->model()->rowCount(), 4);
    QCOMPARE(f.row(0), (QStringList{"2026-12-26", "4974", "80", "80 kr", "–", "–", "–", "–"}));
    QCOMPARE(f.store().load().weeks.size(), 4U);

    f.undo().redo();
    QCOMPARE(f.table()->model()->rowCount(), 3);
    QCOMPARE(f.row(0), kUnsettledRow);
    QCOMPARE(f.store().load().weeks.size(), 3U);
}

void SeasonWindowTest::deleteCancelledKeepsTheWeek()
{
    SeasonFixture f(threeWeeks());
    f.open();
    f.chooseRow(1);
    // No reply is prepared here, and the question must then end without removing anything.
    MessageCatcher catcher;
    f.click(QStringLiteral("deleteButton"));
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Ta bort veckan 2026-12-12 ur Mina "
                                                         "veckor? Rapportfilen ligger kvar.")});
    QCOMPARE(f.table()->model()->rowCount(), 3);
    QCOMPARE(f.store().load().weeks.size(), 3U);
    // A cancelled removal must not leave an empty step on the undo stack.
    QCOMPARE(f.undo().count(), 0);
}

void SeasonWindowTest::openReportShowsItOrSaysItIsGone()
{
    QTemporaryDir reports;
    const QString path = reports.filePath(QStringLiteral("Trivane-261219.txt"));
    std::vector<SeasonWeek> weeks = threeWeeks();
    // Index 2 is the newest week, so this is the report of row 0 chosen below. An empty file will
    // do, because the fixture's callback never reads it.
    weeks[2].reportPath = path.toStdString();
    QFile report(path);
    QVERIFY(report.open(QIODevice::WriteOnly));
    report.close();
    SeasonFixture f(weeks);
    f.open();
    f.chooseRow(0);
    {
        MessageCatcher catcher;
        f.click(QStringLiteral("openReportButton"));
        QCOMPARE(catcher.texts(), QStringList());
        QCOMPARE(f.opened(), QStringList{path});
    }
    // Removed while the window is open and the row still chosen, so the button has to look for the
    // file at each click.
    QVERIFY(QFile::remove(path));
    MessageCatcher catcher;
    f.click(QStringLiteral("openReportButton"));
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Rapporten %1 finns inte längre. Veckan "
                                                         "ligger kvar i Mina veckor.")
                                              .arg(path)});
    // Still the one path from the first click: the missing report was not handed on.
    QCOMPARE(f.opened(), QStringList{path});
    QCOMPARE(f.table()->model()->rowCount(), 3);
}

void SeasonWindowTest::missingResultsAreFetchedOneAtATime()
{
    // Three draws closed and waiting; one not yet played; one week with no draw.
    const std::vector<SeasonWeek> weeks{
        week({2026, 12, 5, 10, 0, 0}, test::startUpCodes(), 80, std::nullopt, std::nullopt,
             std::nullopt),
        week({2026, 12, 12, 10, 0, 0}, test::startUpCodes(), 80, 4972, std::nullopt, std::nullopt,
             "2026-12-12T15:59:00+01:00"),
        week({2026, 12, 19, 11, 15, 0}, rightCodesFor4973(), 80, 4973, std::nullopt, std::nullopt,
             "2026-12-19T15:59:00+01:00"),
        week({2026, 12, 26, 10, 0, 0}, test::startUpCodes(), 80, 4974, std::nullopt, std::nullopt,
             "2026-12-26T15:59:00+01:00"),
        week({2027, 1, 2, 10, 0, 0}, test::startUpCodes(), 80, 4975, std::nullopt, std::nullopt,
             "2027-01-02T15:59:00+01:00"),
    };
    LoopbackServer server;
    // Set before the fixture makes its client, and cleared once the answers are in, so that later
    // tests do not inherit the address.
    qputenv("TRIVANE_API_URL", server.baseUrl().toUtf8());
    // The first draw in the queue fails, and the two after it must be fetched all the same.
    server.route("/draw/1/stryktipset/draws/4972/result", {200, "inte json"});
    // The last argument holds the answer back until release(), which keeps the fetch in mid-course
    // for the checks on the progress bar.
    server.route("/draw/1/stryktipset/draws/4973/result",
                 {200, testData(QStringLiteral("operator/result-4973.json")), true});
    // A missing result is no error in itself: the draw is routed as well, and the outcome expected
    // is "inte avgjord än".
    server.route("/draw/1/stryktipset/draws/4974/result", {404, "{}"});
    server.route("/draw/1/stryktipset/draws/4974", {200, "{}"});
    SeasonFixture f(weeks);
    f.open();
    MessageCatcher catcher;
    f.click(QStringLiteral("fetchMissingButton"));
    auto* progress = f.control<QProgressBar>(QStringLiteral("fetchProgress"));
    QTRY_COMPARE(server.asked("/draw/1/stryktipset/draws/4973/result"), 1);
    // One at a time: 4974 waits for 4973's answer.
    QCOMPARE(server.asked("/draw/1/stryktipset/draws/4974/result"), 0);
    QVERIFY(progress->isVisible());
    QVERIFY(f.control<QPushButton>(QStringLiteral("cancelFetchButton"))->isVisible());
    // 4972 is done with, though it failed. The maximum of 3 leaves out the week without a draw and
    // 4975, which closes after the fixture's clock.
    QCOMPARE(progress->value(), 1);
    QCOMPARE(progress->maximum(), 3);
    server.release("/draw/1/stryktipset/draws/4973/result");
    // One message for the whole round, with a line for each draw in the order they were asked.
    QTRY_COMPARE(catcher.texts().size(), 1);
    qunsetenv("TRIVANE_API_URL");
    QCOMPARE(catcher.texts().front(), QStringLiteral("Omgång 4972: svaret är ingen giltig JSON\n"
                                                     "Omgång 4973: avgjord.\n"
                                                     "Omgång 4974: inte avgjord än."));
    QVERIFY(!progress->isVisible());
    QCOMPARE(server.asked("/draw/1/stryktipset/draws/4975/result"), 0);
    QCOMPARE(f.row(0), (QStringList{"2027-01-02", "4975", "80", "80 kr", "–", "–", "–", "–"}));
    QCOMPARE(f.row(1), (QStringList{"2026-12-26", "4974", "80", "80 kr", "–", "–", "–", "–"}));
    // Settled from the answer: 1 808 − 80 = 1 728. The worth stays a dash, since a result brings
    // no forecast.
    QCOMPARE(f.row(2), (QStringList{"2026-12-19", "4973", "80", "80 kr", "–", "11",
                                    "1" NBSP "808,00 kr", "1" NBSP "728,00 kr"}));
    QCOMPARE(f.row(3), (QStringList{"2026-12-12", "4972", "80", "80 kr", "–", "–", "–", "–"}));
}

void SeasonWindowTest::missingResultsCanBeCancelled()
{
    LoopbackServer server;
    qputenv("TRIVANE_API_URL", server.baseUrl().toUtf8());
    server.route("/draw/1/stryktipset/draws/4973/result",
                 {200, testData(QStringLiteral("operator/result-4973.json")), true});
    SeasonFixture f(threeWeeks());
    f.open();
    MessageCatcher catcher;
    f.click(QStringLiteral("fetchMissingButton"));
    QTRY_COMPARE(server.asked("/draw/1/stryktipset/draws/4973/result"), 1);
    f.click(QStringLiteral("cancelFetchButton"));
    QVERIFY(!f.control<QProgressBar>(QStringLiteral("fetchProgress"))->isVisible());
    // Released only after the cancelling, so the server answers a request nobody waits for any
    // more.
    server.release("/draw/1/stryktipset/draws/4973/result");
    QTRY_COMPARE(server.answered("/draw/1/stryktipset/draws/4973/result"), 1);
    // Gives the client a chance to handle whatever has arrived, so a late answer wrongly taken in
    // would show in the checks below.
    QCoreApplication::processEvents();
    qunsetenv("TRIVANE_API_URL");
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(f.row(0), kUnsettledRow);
    QVERIFY(f.control<QPushButton>(QStringLiteral("fetchMissingButton"))->isEnabled());
}

void SeasonWindowTest::mainWindowOpensItAndTakesTheRemovalBack()
{
    WindowFixture f;
    const QString report = f.dir().filePath(QStringLiteral("Trivane-261219.txt"));
    QVERIFY(QFile::copy(testDataPath(QStringLiteral("reports/mixed.txt")), report));
    SeasonWeek kept =
        week({2026, 12, 26, 10, 0, 0}, test::startUpCodes(), 80, 4974, std::nullopt, std::nullopt);
    kept.reportPath = report.toStdString();
    // The temporary store is gone at the end of the statement, before the main window is shown and
    // opens the season window on the same weeks.
    QVERIFY(SeasonStore().insert(kept).done);
    f.window()->show();
    // Keys are sent only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    QTest::keyClick(f.window(), Qt::Key_H, Qt::ControlModifier);
    auto* season = f.window()->findChild<SeasonWindow*>();
    QVERIFY(season != nullptr && season->isVisible());
    auto* table = season->findChild<QTableView*>(QStringLiteral("seasonTable"));
    QCOMPARE(table->model()->rowCount(), 1);
    table->setCurrentIndex(table->model()->index(0, 0));
    {
        MessageCatcher catcher;
        catcher.answer({QStringLiteral("Ta bort")});
        QTest::mouseClick(season->findChild<QPushButton*>(QStringLiteral("deleteButton")),
                          Qt::LeftButton);
    }
    QCOMPARE(table->model()->rowCount(), 0);
    auto* undo = f.control<QAction>(QStringLiteral("undoAction"));
    // The action's text is made from the undo step's, so the main window shares its stack with the
    // season window.
    QCOMPARE(undo->text(), QStringLiteral("&Ångra Ta bort veckan 2026-12-26"));
    // Ctrl+Z in the main window brings it back.
    QTest::keyClick(f.window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("2026-12-26"));

    // "Öppna rapport" shows the week's report in the main window.
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::mouseClick(season->findChild<QPushButton*>(QStringLiteral("openReportButton")),
                      Qt::LeftButton);
    QCOMPARE(f.statusText(), QStringLiteral("Öppnad: ") + report);
    // A code from the report itself, so the week has been read in and not merely named in the
    // status line.
    QCOMPARE(f.signCodeLabel(3)->text(), QStringLiteral("S X2"));
}

// Qt Test runs this after each test and each data row, failed ones included.
void SeasonWindowTest::cleanup()
{
    // The zoom is shared by the whole program, so a test that stopped at 150 % would otherwise
    // pass it on to the next.
    LayoutUnits::setZoom(100);
    // The fixtures are locals of the tests and gone by now, so a window still alive here has been
    // left without an owner.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(SeasonWindowTest)
#include "SeasonWindowTest.moc"
