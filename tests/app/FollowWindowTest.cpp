// SPDX-License-Identifier: GPL-3.0-or-later
// Following a draw under way: a loopback operator answers draw 4900 at half time, then settled,
// then its result; the scores stand in the panel, the result row follows them, the coupons are
// graded and the payout box comes once. A bad answer changes nothing and the asking goes on;
// switching off stops it.
#include "FetchDriver.h"
#include "LoopbackServer.h"
#include "WindowTestSupport.h"

#include "app/operator/DrawFollow.h"
#include "app/operator/DrawJson.h"
#include "core/operator/DrawCheck.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

const QByteArray kDrawPath = "/draw/1/stryktipset/draws/4900";
const QByteArray kResultPath = "/draw/1/stryktipset/draws/4900/result";
// A moment in Sweden read off the machine's clock, in whatever zone it stands.
trivane::LocalDateTime onTheMachine(const QDateTime& swedish)
{
    const QDateTime at = swedish.toLocalTime();
    return {at.date().year(), at.date().month(),  at.date().day(),
            at.time().hour(), at.time().minute(), at.time().second()};
}

// Saturday 10 May 2025 at half time of the 17:30 matches, 18:17:40 in Sweden: the line shows
// Swedish time.
trivane::LocalDateTime halfTimeOnTheMachine()
{
    return onTheMachine(
        QDateTime(QDate(2025, 5, 10), QTime(18, 17, 40), Qt::OffsetFromUTC, 2 * 3600));
}
constexpr int kScoreColumn = 7;

QByteArray halfTime()
{
    return testData(QStringLiteral("operator/draw-4900-at-half-time.json"));
}

QByteArray finalized()
{
    return testData(QStringLiteral("operator/draw-4900-finalized.json"));
}

// An interval of one second, for the test's life.
struct FollowEnvironment {
    FollowEnvironment() { qputenv("TRIVANE_FOLLOW_SECONDS", "1"); }
    ~FollowEnvironment() { qunsetenv("TRIVANE_FOLLOW_SECONDS"); }
};

QAction* follow(const WindowFixture& f)
{
    return f.control<QAction>(QStringLiteral("followDrawAction"));
}

QString followLine(const WindowFixture& f)
{
    const QLabel* line = f.label(QStringLiteral("followLine"));
    return line->isVisibleTo(f.window()) ? line->text() : QString();
}

QString bestCoupon(const WindowFixture& f)
{
    const QLabel* line = f.label(QStringLiteral("bestCouponLine"));
    return line->isVisibleTo(f.window()) ? line->text() : QString();
}

QStringList scoreColumn(const WindowFixture& f)
{
    auto* table = f.control<QTableWidget>(QStringLiteral("drawTable"));
    if (table->columnCount() <= kScoreColumn) {
        return {};
    }
    QStringList column;
    for (int row = 0; row < table->rowCount(); ++row) {
        column << table->item(row, kScoreColumn)->text();
    }
    return column;
}

// The result signs as shown, "." for a match that shows none.
QString resultRow(const WindowFixture& f)
{
    QString row;
    for (int m = 1; m <= 13; ++m) {
        const QString sign = f.resultLabel(m)->text().trimmed();
        row += sign.isEmpty() ? QStringLiteral(".") : sign;
    }
    return row;
}

// The result sliders' values as a screen reader reads them.
QStringList spokenResults(const WindowFixture& f)
{
    QStringList spoken;
    for (int m = 1; m <= 13; ++m) {
        spoken
            << QAccessible::queryAccessibleInterface(f.resultSlider(m))->text(QAccessible::Value);
    }
    return spoken;
}

QStringList prognosisBlock(const WindowFixture& f)
{
    QStringList lines;
    for (const char* name :
         {"prognosisHeading", "prognosis13", "prognosis12", "prognosis11", "prognosis10"}) {
        lines << f.label(QString::fromLatin1(name))->text();
    }
    return lines;
}

QStringList correctCounts(const WindowFixture& f)
{
    QStringList counts;
    for (int c = 1; c <= 24; ++c) {
        counts << f.correctCountLabel(c)->text();
    }
    return counts;
}

// Every U-sign of draw 4900 right, as are the four secure matches: the 16 single rows have 11
// right and the 64 rows of coupons 1 to 8 have 10, 16 x 625 + 64 x 136 = 18 704 kr.
void playTheRightWeek(const WindowFixture& f)
{
    f.setSignCodes({"S  2", "S  2", "S X ", "S  2", "U  2", "U  2", "U X ", "U1  ", "U X ", "U1  ",
                    "U  2", "U1  ", "U X "});
    f.click(f.klarButton());
}

// Draw `number` as the operator's `json` gives it, checked as the window checks it.
trivane::Draw checkedDraw(const QByteArray& json, int number)
{
    const auto raw = DrawJson::readDraw(json);
    if (!raw) {
        return {};
    }
    const trivane::DrawCheck check = trivane::checkDraw(*raw, number);
    return check.draw ? *check.draw : trivane::Draw{};
}

QByteArray renumbered(const QByteArray& json, int number)
{
    return QByteArray(json).replace("\"drawNumber\": 4900",
                                    "\"drawNumber\": " + QByteArray::number(number));
}

// Every line the follower says from now on, in order.
struct LinesSaid {
    explicit LinesSaid(DrawFollow& follow)
    {
        QObject::connect(&follow, &DrawFollow::changed, &follow,
                         [this, &follow] { lines << follow.line(); });
    }
    QStringList lines;
};

const QString kHalfTimeLine =
    QStringLiteral("Följer omgången: 6 av 13 matcher har börjat, 4 är slut. Senast 18:17.");
const QStringList kHalfTimeScores{
    "–", "1–3  Slut", "0–0  Slut", "0–1  Slut", "0–2  Slut", "–", "1–0  Halvtid", "1–0  Halvtid",
    "–", "–",         "–",         "–",         "–"};

} // namespace

class FollowWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void followsTheDrawUntilItIsSettled();
    void switchedOffItAsksNoMore();
    void klarWhileFollowingGradesAtOnce();
    void anOpenDrawHasNoScores();
    void lineSaysSwedishTime_data();
    void lineSaysSwedishTime();
    void aSecondDrawIsAskedForItsMatches();
    void anAbandonedAnswerIsNotHeard();
    void retryIsOneIntervalOn();
    void resultNotYetPublishedIsAskedForQuietly();
    void followableDraws_data();
    void followableDraws();
    void closedPlayBringsTheDrawsOwnTurnover_data();
    void closedPlayBringsTheDrawsOwnTurnover();
};

void FollowWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void FollowWindowTest::followsTheDrawUntilItIsSettled()
{
    const FollowEnvironment environment;
    LoopbackServer server;
    server.route(kDrawPath, {200, halfTime()});
    server.route(kResultPath, {404, "{}"});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(halfTimeOnTheMachine());
    MessageCatcher catcher;
    playTheRightWeek(f);
    f.setResultSlider(1, 2); // the player's guess before kick-off
    const QString saved = f.statusText();

    // A draw under way, opened from a file: shown as it stands, and followed at once.
    QVERIFY(f.window()->openDrawFile(
        testDataPath(QStringLiteral("operator/draw-4900-at-half-time.json"))));
    QVERIFY(follow(f)->isChecked());
    QCOMPARE(scoreColumn(f), kHalfTimeScores);
    // Only the six started and the one the player set have a sign; the others none, never
    // the start-up 1.
    QCOMPARE(resultRow(f), QStringLiteral("22X22.11....."));
    const QString no = QStringLiteral("ej spelad");
    QCOMPARE(spokenResults(f),
             QStringList({"2", "2", "X", "2", "2", no, "1", "1", no, no, no, no, no}));
    QTRY_VERIFY(server.answered(kDrawPath) >= 1);
    QTRY_COMPARE(followLine(f), kHalfTimeLine);
    QCOMPARE(bestCoupon(f), QStringLiteral("Bästa kupongen: 6 rätt av de 6 som har börjat."));
    // Seven matches count, the four secure ones right on every coupon: 4 to 7 right, and no
    // row in a prize class.
    for (const QString& count : correctCounts(f)) {
        QVERIFY2(count.toInt() >= 4 && count.toInt() <= 7, qPrintable(count));
    }
    QVERIFY2(f.rowInfoLabel()->text().endsWith(
                 QStringLiteral("13 rätt: 0   12 rätt: 0   11 rätt: 0   10 rätt: 0")),
             qPrintable(f.rowInfoLabel()->text()));
    QCOMPARE(prognosisBlock(f),
             QStringList({"Prognos för resultatraden: när alla 13 matcher har ett tecken",
                          "13 rätt: –", "12 rätt: –", "11 rätt: –", "10 rätt: –"}));
    // The heading whole within the panel, wrapped in its column.
    const QLabel* heading = f.label(QStringLiteral("prognosisHeading"));
    const QRect needed = heading->fontMetrics().boundingRect(
        heading->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, heading->text());
    QVERIFY2(heading->contentsRect().contains(needed),
             qPrintable(QStringLiteral("%1 x %2 for %3 x %4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(heading->contentsRect().width())
                            .arg(heading->contentsRect().height())));
    QVERIFY(heading->parentWidget()->rect().contains(heading->geometry()));

    // A result moved by hand holds while its score stands.
    f.setResultSlider(7, 1);
    QCOMPARE(resultRow(f).mid(6, 1), QStringLiteral("X"));
    // An unplayed match moved by hand counts as set.
    f.setResultSlider(13, 1);
    QCOMPARE(resultRow(f), QStringLiteral("22X22.X1....X"));
    QCOMPARE(spokenResults(f).constLast(), QStringLiteral("X"));

    // An answer that does not hold changes nothing; the asking goes on.
    const QStringList before{resultRow(f), scoreColumn(f).join('|'), correctCounts(f).join('|'),
                             f.statusText()};
    server.route(kDrawPath,
                 {200, QByteArray(halfTime()).replace("\"away\": \"3\"", "\"away\": \"3,5\"")});
    QTRY_COMPARE(followLine(f),
                 QStringLiteral("Följer omgången: senaste svaret kunde inte läsas: match 2 har ett "
                                "ogiltigt resultat. Nytt försök 18:17."));
    QCOMPARE((QStringList{resultRow(f), scoreColumn(f).join('|'), correctCounts(f).join('|'),
                          f.statusText()}),
             before);
    server.route(kDrawPath, {200, QByteArray(halfTime()).replace("\"Sirius\"", "\"Malmö\"")});
    QTRY_COMPARE(followLine(f),
                 QStringLiteral("Följer omgången: senaste svaret kunde inte läsas: match 8 har "
                                "andra lag än förut. Nytt försök 18:17."));
    server.route(
        kDrawPath,
        {200, QByteArray(halfTime()).replace("\"drawNumber\": 4900", "\"drawNumber\": 4901")});
    QTRY_COMPARE(followLine(f),
                 QStringLiteral("Följer omgången: senaste svaret kunde inte läsas: svaret gäller "
                                "omgång 4901, inte 4900. Nytt försök 18:17."));
    QCOMPARE((QStringList{resultRow(f), scoreColumn(f).join('|'), correctCounts(f).join('|'),
                          f.statusText()}),
             before);
    QVERIFY(follow(f)->isChecked());

    // Settled: the final scores, the whole row, and the result not yet there.
    server.route(kDrawPath, {200, finalized()});
    // Not settled yet at first: asked again an interval later.
    QTRY_VERIFY(server.asked(kResultPath) >= 2);
    QCOMPARE(resultRow(f), QStringLiteral("22X222X1X121X"));
    QVERIFY(!spokenResults(f).contains(no));
    QCOMPARE(prognosisBlock(f).constFirst(), QStringLiteral("Prognos för resultatraden"));
    // Graded at once, without Rätta; the status bar still names the report.
    QVERIFY2(f.rowInfoLabel()->text().contains(
                 QStringLiteral("13 rätt: 0   12 rätt: 0   11 rätt: 16   10 rätt: 64")),
             qPrintable(f.rowInfoLabel()->text()));
    QCOMPARE(f.statusText(), saved);
    QVERIFY(catcher.texts().isEmpty());
    // Then the result: its payout once, and following ends.
    server.route(kResultPath, {200, testData(QStringLiteral("operator/result-4900.json"))});
    QTRY_COMPARE(catcher.texts().size(), 1);
    QVERIFY2(catcher.texts().constFirst().contains(QStringLiteral("18\u00A0704")),
             qPrintable(catcher.texts().constFirst()));
    QCOMPARE(followLine(f), QStringLiteral("Omgången är avgjord."));
    QVERIFY(!follow(f)->isChecked());
    QVERIFY(!follow(f)->isEnabled());
    QCOMPARE(scoreColumn(f).at(9), QStringLiteral("4–0  Slut"));
    QCOMPARE(bestCoupon(f), QStringLiteral("Bästa kupongen: 11 rätt av 13."));
}

void FollowWindowTest::switchedOffItAsksNoMore()
{
    const FollowEnvironment environment;
    LoopbackServer server;
    server.route(kDrawPath, {200, halfTime()});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(halfTimeOnTheMachine());
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(
        testDataPath(QStringLiteral("operator/draw-4900-at-half-time.json"))));
    // On, it asks again once a second.
    QTRY_VERIFY(server.answered(kDrawPath) >= 2);
    QCOMPARE(followLine(f), kHalfTimeLine);
    QCOMPARE(bestCoupon(f), QString()); // no coupons
    // One request held under way, then off: it is abandoned and no other follows.
    server.route(kDrawPath, {200, halfTime(), true});
    QTRY_VERIFY(server.asked(kDrawPath) > server.answered(kDrawPath));
    const int asked = server.asked(kDrawPath);
    follow(f)->trigger();
    QVERIFY(!follow(f)->isChecked());
    QCOMPARE(followLine(f), QString());
    server.release(kDrawPath);
    // Four intervals without a request: a timer left running would have asked three times.
    // This waits for a deadline, not for a condition: what must hold is that nothing comes.
    const QDeadlineTimer deadline(4000);
    while (!deadline.hasExpired() && server.asked(kDrawPath) == asked) {
        QTest::qWait(50);
    }
    QCOMPARE(server.asked(kDrawPath), asked);
    QCOMPARE(followLine(f), QString());
    QVERIFY(follow(f)->isEnabled());
    QVERIFY(catcher.texts().isEmpty());
}

void FollowWindowTest::klarWhileFollowingGradesAtOnce()
{
    const FollowEnvironment environment;
    LoopbackServer server;
    server.route(kDrawPath, {200, halfTime()});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(halfTimeOnTheMachine());
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(
        testDataPath(QStringLiteral("operator/draw-4900-at-half-time.json"))));
    QVERIFY(follow(f)->isChecked());
    playTheRightWeek(f);
    // Graded as the matches stand, without Rätta: the four secure matches and the two
    // started U-matches; no row reaches a prize class.
    QVERIFY(!correctCounts(f).contains(QString()));
    for (const QString& count : correctCounts(f)) {
        QVERIFY2(count.toInt() >= 4 && count.toInt() <= 6, qPrintable(count));
    }
    QVERIFY2(f.rowInfoLabel()->text().endsWith(
                 QStringLiteral("13 rätt: 0   12 rätt: 0   11 rätt: 0   10 rätt: 0")),
             qPrintable(f.rowInfoLabel()->text()));
    QCOMPARE(resultRow(f), QStringLiteral(".2X22.11....."));

    // An unplayed match's slider is drawn as a disabled one at the same position would be,
    // and a played one is not.
    QScrollBar* unplayed = f.resultSlider(6);
    QScrollBar* played = f.resultSlider(7);
    QCOMPARE(unplayed->value(), played->value());
    const QImage enabled = played->grab().toImage();
    played->setEnabled(false);
    const QImage disabled = played->grab().toImage();
    played->setEnabled(true);
    QVERIFY(enabled != disabled);
    QCOMPARE(unplayed->grab().toImage(), disabled);

    // Pushed against its end, an unplayed slider sets the sign it stands at.
    QCOMPARE(f.resultSlider(1)->value(), 0);
    QTest::keyClick(f.resultSlider(1), Qt::Key_Left);
    QCOMPARE(resultRow(f), QStringLiteral("12X22.11....."));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.resultSlider(1))->text(QAccessible::Value),
             QStringLiteral("1"));
    QCOMPARE(f.resultSlider(1)->grab().toImage(), enabled);
}

void FollowWindowTest::anOpenDrawHasNoScores()
{
    WindowFixture f({2026, 9, 9, 18, 0, 0});
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QCOMPARE(scoreColumn(f), QStringList());
    QVERIFY(!follow(f)->isEnabled());
    QVERIFY(!follow(f)->isChecked());
    QCOMPARE(followLine(f), QString());
    QCOMPARE(follow(f)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
}

void FollowWindowTest::lineSaysSwedishTime_data()
{
    QTest::addColumn<QDateTime>("swedish");
    // Draw 4900 closed in summer time, at 15:59 +02:00; followed the same day, and followed
    // in winter time, when its own offset is an hour ahead of a Swedish clock.
    QTest::newRow("inSummerTime") << QDateTime(QDate(2025, 5, 10), QTime(18, 17, 40),
                                               Qt::OffsetFromUTC, 2 * 3600);
    QTest::newRow("inWinterTime") << QDateTime(QDate(2025, 11, 1), QTime(18, 17, 40),
                                               Qt::OffsetFromUTC, 3600);
}

void FollowWindowTest::lineSaysSwedishTime()
{
    QFETCH(QDateTime, swedish);
    const FollowEnvironment environment;
    LoopbackServer server;
    server.route(kDrawPath, {200, halfTime()});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(onTheMachine(swedish));
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(
        testDataPath(QStringLiteral("operator/draw-4900-at-half-time.json"))));
    QTRY_COMPARE(followLine(f), kHalfTimeLine);
}

void FollowWindowTest::aSecondDrawIsAskedForItsMatches()
{
    const FollowEnvironment environment;
    LoopbackServer server;
    server.route(kDrawPath, {200, finalized()});
    server.route(kResultPath, {200, testData(QStringLiteral("operator/result-4900.json"))});
    const QByteArray nextPath = "/draw/1/stryktipset/draws/4901";
    server.route(nextPath, {200, renumbered(halfTime(), 4901)});
    server.route(nextPath + "/result", {404, "{}"});
    const ApiUrl api(server.baseUrl());
    OperatorClient client;
    DrawFollow follow(client);
    follow.setNow([] { return QDateTime(QDate(2025, 5, 10), QTime(16, 17, 40), Qt::UTC); });
    int results = 0;
    QObject::connect(&follow, &DrawFollow::resultAnswered, &follow, [&results] { ++results; });
    follow.start(checkedDraw(halfTime(), 4900));
    QTRY_COMPARE(results, 1);
    QCOMPARE(follow.line(), QStringLiteral("Omgången är avgjord."));

    // The next week's draw under way: its matches are asked for, not a result it cannot have.
    follow.start(checkedDraw(renumbered(halfTime(), 4901), 4901));
    QTRY_COMPARE(follow.line(), kHalfTimeLine);
    QVERIFY(server.answered(nextPath) >= 1);
    QCOMPARE(server.asked(nextPath + "/result"), 0);
}

void FollowWindowTest::anAbandonedAnswerIsNotHeard()
{
    // An address the client refuses: the refusal comes back as an answer, after the event
    // loop has turned, as a server's would.
    const ApiUrl api(QStringLiteral("http://operator.example"));
    OperatorClient client;
    DrawFollow follow(client);
    follow.start(checkedDraw(halfTime(), 4900));
    QSignalSpy changed(&follow, &DrawFollow::changed);
    follow.stop();
    QCOMPARE(changed.count(), 1);
    // Posted after the answer under way: once it runs, that answer has come and gone.
    bool turned = false;
    QMetaObject::invokeMethod(
        &follow, [&turned] { turned = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(turned);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!follow.isOn());
    QCOMPARE(follow.line(), QString());
}

void FollowWindowTest::retryIsOneIntervalOn()
{
    const FollowEnvironment environment;
    LoopbackServer server;
    server.route(kDrawPath,
                 {200, QByteArray(halfTime()).replace("\"away\": \"3\"", "\"away\": \"3,5\"")});
    const ApiUrl api(server.baseUrl());
    OperatorClient client;
    DrawFollow follow(client);
    // 18:17:59.5 in Sweden: one second on is the next minute.
    const QDateTime now(QDate(2025, 5, 10), QTime(16, 17, 59, 500), Qt::UTC);
    follow.setNow([now] { return now; });
    const LinesSaid said(follow);
    follow.start(checkedDraw(halfTime(), 4900));
    const QString failed =
        QStringLiteral("Följer omgången: senaste svaret kunde inte läsas: match 2 har ett "
                       "ogiltigt resultat. Nytt försök 18:18.");
    QTRY_VERIFY(said.lines.contains(failed));
}

void FollowWindowTest::resultNotYetPublishedIsAskedForQuietly()
{
    const FollowEnvironment environment;
    LoopbackServer server;
    server.route(kDrawPath, {200, finalized()});
    server.route(kResultPath, {404, "{}"});
    const ApiUrl api(server.baseUrl());
    OperatorClient client;
    DrawFollow follow(client);
    const QDateTime now(QDate(2025, 5, 10), QTime(16, 17, 40), Qt::UTC);
    follow.setNow([now] { return now; });
    const LinesSaid said(follow);
    follow.start(checkedDraw(halfTime(), 4900));
    // On, then the settled draw, then two 404s, each asked again without a word of failure.
    QTRY_VERIFY(said.lines.size() >= 4);
    QVERIFY(server.asked(kResultPath) >= 2);
    const QString settling =
        QStringLiteral("Följer omgången: 13 av 13 matcher har börjat, 13 är slut. Senast 18:17.");
    for (const QString& line : said.lines) {
        QVERIFY2(!line.contains(QStringLiteral("kunde inte")), qPrintable(line));
    }
    QCOMPARE(follow.line(), settling);
    QVERIFY(follow.isOn());
}

void FollowWindowTest::followableDraws_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("followable");
    // Draw 4900 closed for play at 15:59 in Sweden, 13:59 UTC.
    const QDateTime beforeClose(QDate(2025, 5, 10), QTime(13, 58, 59), Qt::UTC);
    const QDateTime atClose(QDate(2025, 5, 10), QTime(13, 59, 0), Qt::UTC);
    QTest::newRow("closedBeforeItsTime") << "Closed" << beforeClose << true;
    QTest::newRow("openBeforeTheClose") << "Open" << beforeClose << false;
    QTest::newRow("openAtTheClose") << "Open" << atClose << true;
    QTest::newRow("openAtTheCloseInAnotherZone")
        << "Open" << atClose.toOffsetFromUtc(-5 * 3600) << true;
    QTest::newRow("settled") << "Finalized" << atClose << false;
    QTest::newRow("noStateBeforeTheClose") << "" << beforeClose << false;
    QTest::newRow("noStateAtTheClose") << "" << atClose << true;
}

void FollowWindowTest::followableDraws()
{
    QFETCH(QString, state);
    QFETCH(QDateTime, now);
    QFETCH(bool, followable);
    trivane::Draw draw;
    draw.drawNumber = 4900;
    draw.regCloseTime = "2025-05-10T15:59:00+02:00";
    draw.drawState = state.toStdString();
    QCOMPARE(DrawFollow::canFollow(draw, now), followable);
}

void FollowWindowTest::closedPlayBringsTheDrawsOwnTurnover_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("source");
    QTest::newRow("the estimate gives way")
        << QString() << "21" + QString(QChar(0xA0)) + "527" + QChar(0xA0) + "062"
        << QStringLiteral("Omgångens omsättning vid spelstopp");
    QTest::newRow("the player's figure stands") << "25000000"
                                                << "25000000" << QString();
}

void FollowWindowTest::closedPlayBringsTheDrawsOwnTurnover()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, source);
    // Draw 4900 fetched on the Wednesday before, open with 5 000 000 kr played so far, and
    // draw 4899's final 23 000 000 kr standing in; followed on Saturday, its answers carry its
    // own final 21 527 062 kr.
    const FollowEnvironment environment;
    LoopbackServer server;
    server.route(kDrawPath,
                 {200, QByteArray(halfTime())
                           .replace("\"drawState\": \"Closed\"", "\"drawState\": \"Open\"")
                           .replace("\"21527062,00\"", "\"5000000,00\"")});
    server.route("/draw/1/stryktipset/draws/4899/result",
                 {200, testData(QStringLiteral("operator/result-4900.json"))
                           .replace("\"drawNumber\": 4900", "\"drawNumber\": 4899")
                           .replace("\"21527062,00\"", "\"23000000,00\"")});
    server.route(kResultPath, {404, "{}"});
    const ApiUrl api(server.baseUrl());
    WindowFixture f({2025, 5, 7, 18, 0, 0});
    MessageCatcher catcher;
    {
        FetchDriver driver;
        driver.typed = QStringLiteral("4900");
        f.control<QAction>(QStringLiteral("fetchDrawAction"))->trigger();
    }
    auto* turnover = f.control<QLineEdit>(QStringLiteral("closingTurnover"));
    const QLabel* from = f.label(QStringLiteral("turnoverSource"));
    QTRY_COMPARE(turnover->text(), "23" + QString(QChar(0xA0)) + "000" + QChar(0xA0) + "000");
    QCOMPARE(from->text(), QStringLiteral("Omgång 4899:s omsättning"));
    QVERIFY(!follow(f)->isChecked());
    if (!typed.isEmpty()) {
        turnover->selectAll();
        QTest::keyClicks(turnover, typed);
    }

    // Saturday: play has closed, and the player follows the draw.
    f.clock().setReadings({halfTimeOnTheMachine()});
    server.route(kDrawPath, {200, halfTime()});
    f.setResultSlider(1, 2);
    QVERIFY(follow(f)->isEnabled());
    follow(f)->trigger();
    QTRY_COMPARE(followLine(f), kHalfTimeLine);
    QCOMPARE(turnover->text(), field);
    QCOMPARE(from->text(), source);
    QVERIFY(catcher.texts().isEmpty());
}

QTEST_MAIN(FollowWindowTest)
#include "FollowWindowTest.moc"
