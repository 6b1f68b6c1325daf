// SPDX-License-Identifier: GPL-3.0-or-later
// What the system is worth, in the draw's panel: the turnover at close of play and where it
// comes from, the expected payout worked out off the window's thread as the signs and the
// turnover change, the result row's prognosis once graded and the operator's payout once
// settled.
#include "FetchDriver.h"
#include "LoopbackServer.h"
#include "WindowTestSupport.h"

#include "app/draw/ExpectedPayoutWorker.h"
#include "app/operator/TurnoverLookUp.h"
#include "app/platform/Settings.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

namespace {

const QByteArray kDrawPath = "/draw/1/stryktipset/draws/4970";
// The draw number here is one less than in kDrawPath: the result the window asks for when it looks
// up the turnover of the draw before.
const QByteArray kPreviousPath = "/draw/1/stryktipset/draws/4969/result";
// Wednesday 9 September 2026, the week of draw 4970 (closes Saturday 12 September).
const trivane::LocalDateTime kWednesday{2026, 9, 9, 18, 0, 0};
// Sunday 13 September 2026: draw 4970's close of play has passed.
const trivane::LocalDateTime kSunday{2026, 9, 13, 10, 0, 0};
// kr(), the figure lists and the start-up of the constants below all use this string. Constants in
// one source file are initialised from top to bottom, so kNbsp and kDash have to stay above
// anything built from them.
const QString kNbsp = QStringLiteral("\u00A0");
// Stands in the place of an amount when there is nothing to work out.
const QString kDash = QStringLiteral("\u2013");

// "1 200 kr" with the program's blanks: U+00A0 between the groups and before "kr".
QString kr(const char* amount)
{
    // The replacement comes first and the blank before "kr" is added after it, so "1 200" becomes
    // "1", U+00A0, "200", U+00A0, "kr". An ordinary blank in an expected text would make the
    // comparison fail although both look the same when printed.
    return QString::fromUtf8(amount).replace(QLatin1Char(' '), kNbsp) + kNbsp + "kr";
}

QLineEdit* turnoverField(const WindowFixture& f)
{
    return f.control<QLineEdit>(QStringLiteral("closingTurnover"));
}

// Gives the texts of the prognosis lines from top to bottom and leaves out the hidden ones, so an
// empty list means that no prognosis is shown at all.
QStringList prognosisLines(const WindowFixture& f)
{
    QStringList lines;
    for (const char* name :
         {"prognosisHeading", "prognosis13", "prognosis12", "prognosis11", "prognosis10"}) {
        QLabel* line = f.label(QString::fromLatin1(name));
        // isVisibleTo() asks whether the label would show if the window did, so the answer does
        // not depend on the window being on screen.
        if (line->isVisibleTo(f.window())) {
            lines << line->text();
        }
    }
    return lines;
}

// The six lines of the expected payout as the panel words them, heading first. The amounts are
// given as already rounded texts and must agree with each other: for kHedged 1 200 + 467 + 379 +
// 693 = 2 739, and 2 739 / 4 320 gives 0,63 per krona.
QStringList figures(const char* c13, const char* c12, const char* c11, const char* c10,
                    const char* total, const char* stake, const char* perKrona)
{
    return {QStringLiteral("Förväntad utdelning enligt oddsen och folket"),
            "13 rätt: " + kr(c13),
            "12 rätt: " + kr(c12),
            "11 rätt: " + kr(c11),
            "10 rätt: " + kr(c10),
            "Totalt: " + kr(total) + " av " + kr(stake) + " insats, " + perKrona + kNbsp +
                "kr per krona"};
}

// The same six lines in the same order as figures() but with dashes for the amounts, and no stake
// in the total line. The heading is passed in because it tells two cases apart: a turnover is
// still asked for, or there is one but the signs give no figures.
QStringList withoutFigures(const QString& heading)
{
    return {heading,
            "13 rätt: " + kDash,
            "12 rätt: " + kDash,
            "11 rätt: " + kDash,
            "10 rätt: " + kDash,
            "Totalt: " + kDash};
}

// One code a match, four characters each: S or U, then a fixed place for 1, X and 2, blank where
// the sign is not taken. "S X2" is thus S with X and 2. The blanks must be kept, since the place
// decides the sign. These are the signs a new window starts with, four S and nine U with a single
// sign each.
const QStringList kStartUp = {"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ",
                              "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};
// The S matches have 2, 3, 3 and 3 signs, which makes 2 * 3 * 3 * 3 = 54 combinations. At the 80
// kr that the start-up signs cost, this is the stake of 4 320 kr in kHedgedFigures.
const QStringList kHedged = {"S X2", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "S1X2",
                             "S1X2", "U1  ", "U1  ", "U1  ", "U1  ", "S1X2"};
// All four S matches have three signs: 3 * 3 * 3 * 3 = 81 combinations, and 81 * 80 = 6 480 kr in
// stake. The figures differ from kHedged's in every line but the heading, so the tests can tell
// which of the two is shown.
const QStringList kFourHedges = {"S1X2", "S1X2", "S1X2", "S1X2", "U1  ", "U1  ", "U1  ",
                                 "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};
// Holds for draw 4970 with a turnover of 20 000 000 only. A test that types another turnover
// cannot compare with these lists.
const QStringList kHedgedFigures = figures("1 200", "467", "379", "693", "2 739", "4 320", "0,63");
const QStringList kFourHedgesFigures =
    figures("920", "354", "296", "587", "2 157", "6 480", "0,33");

// The small line under the field: where its figure came from.
QString turnoverSource(const WindowFixture& f)
{
    return f.label(QStringLiteral("turnoverSource"))->text();
}

// Types into the field as the player does, replacing what stands there.
void typeTurnover(const WindowFixture& f, const QString& text)
{
    QLineEdit* field = turnoverField(f);
    // Selecting everything lets the first key replace the old text in one step. The field then
    // goes straight from "20000000" to "3" and is not empty on the way, which would count as
    // having no turnover and wipe the figures.
    field->selectAll();
    if (text.isEmpty()) {
        // There are no keys to click for an empty text, so the selection is deleted instead.
        // Without this the old figure would stay in the field.
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(field, text);
    }
}

// The result row as the result sliders give it: "1", "X" or "2" a match.
void setResultRow(const WindowFixture& f, const QString& row)
{
    // Matches are numbered from 1 and the characters of the row from 0. The slider positions are 0
    // for "1", 1 for "X" and 2 for "2". The row must have at least 13 characters.
    for (int m = 1; m <= 13; ++m) {
        const QChar sign = row.at(m - 1);
        f.setResultSlider(m, sign == QLatin1Char('1') ? 0 : sign == QLatin1Char('X') ? 1 : 2);
        // A failed QCOMPARE returns from this helper only: the test is marked as failed, but the
        // calling function goes on with the row half set.
        QCOMPARE(f.resultLabel(m)->text(), QString(sign));
    }
}

// The result of draw 4969, the draw before 4970, shaped as the operator answers it.
QByteArray previousResult(const std::function<void(QJsonObject&)>& edit = {})
{
    // Starts from the stored result of another draw and overwrites what makes it draw 4969's. The
    // edit runs after that, so a test can replace the number and the turnover set here as well as
    // spoil other members.
    QJsonObject top =
        QJsonDocument::fromJson(testData(QStringLiteral("operator/result-4973.json"))).object();
    QJsonObject result = top.value(QStringLiteral("result")).toObject();
    result.insert(QStringLiteral("drawNumber"), 4969);
    // The amount is a text with a decimal comma. The field shows it as 17 551 924.
    result.insert(QStringLiteral("currentNetSale"), QStringLiteral("17551924,00"));
    if (edit) {
        edit(result);
    }
    // value() gave a copy of the inner object, so the changes only count once it is put back into
    // the outer one.
    top.insert(QStringLiteral("result"), result);
    return QJsonDocument(top).toJson();
}

// Draw 4900 as settled: its result with what the operator paid that week.
QByteArray result4900()
{
    QJsonObject top =
        QJsonDocument::fromJson(testData(QStringLiteral("operator/result-4973.json"))).object();
    QJsonObject result = top.value(QStringLiteral("result")).toObject();
    result.insert(QStringLiteral("drawNumber"), 4900);
    // One sign for each event, in match order. The loop reads it by the event's index, so the
    // stored result may not hold more than these 13 events.
    const QString outcomes = QStringLiteral("22X222X1X121X");
    QJsonArray events = result.value(QStringLiteral("events")).toArray();
    for (qsizetype i = 0; i < events.size(); ++i) {
        QJsonObject event = events.at(i).toObject();
        event.insert(QStringLiteral("outcome"), QString(outcomes.at(i)));
        // at() returns a copy of the element, so the changed event has to be written back into the
        // array.
        events.replace(i, event);
    }
    result.insert(QStringLiteral("events"), events);
    // Number of winners and amount for each class, from 13 right down to 10 right. They are
    // matched to the stored distribution by position, so that array has to be in the same order
    // and no longer than four. The amounts differ from the prognosis for the same row (1 119 407
    // against 1 276 440 for 13 right), which lets a test see which one is shown.
    const QList<std::pair<int, QString>> paid = {
        {5, "1119407,00"}, {163, "12876,00"}, {2684, "625,00"}, {25703, "136,00"}};
    QJsonArray distribution = result.value(QStringLiteral("distribution")).toArray();
    for (qsizetype k = 0; k < distribution.size(); ++k) {
        QJsonObject prize = distribution.at(k).toObject();
        prize.insert(QStringLiteral("winners"), paid[k].first);
        prize.insert(QStringLiteral("amount"), paid[k].second);
        distribution.replace(k, prize);
    }
    result.insert(QStringLiteral("distribution"), distribution);
    top.insert(QStringLiteral("result"), result);
    return QJsonDocument(top).toJson();
}

// Writes the bytes into the fixture's directory and returns the path. The file is closed when the
// function returns, so all of it has been written out before the caller opens it.
QString writeFile(const WindowFixture& f, const QString& name, const QByteArray& bytes)
{
    QFile file(f.dir().filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        // QVERIFY returns without a value and cannot be used in a function that returns a QString,
        // so a failed write ends the whole test program.
        qFatal("cannot write %s", qPrintable(name));
    }
    return file.fileName();
}

} // namespace

// Lets the type be stored in a QVariant, which is how QTest carries the columns of a data table to
// QFETCH. The declaration has to be at global scope and before the first addColumn() that uses the
// type.
Q_DECLARE_METATYPE(LoopbackServer::Route)
Q_DECLARE_METATYPE(trivane::LocalDateTime)

class ForecastWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QTest finds the tests through the private slots: initTestCase runs once before the first,
    // cleanup after each test and after each row of a data table.
    void initTestCase();
    void cleanup();
    // A slot with the suffix _data fills the table for the slot of the same name without it, which
    // then runs once for each row. The two names must be changed together.
    void expectedPayoutFollowsTheSigns_data();
    void expectedPayoutFollowsTheSigns();
    void fieldThatGivesNoTurnover_data();
    void fieldThatGivesNoTurnover();
    void overtakenFiguresAreDropped();
    void redrawKeepsTheFiguresWorkedOut();
    void typedTurnoverIsOfferedNextTime();
    void turnoverOfAFetchedDraw_data();
    void turnoverOfAFetchedDraw();
    void typingBeforeThePreviousAnswerWins();
    void typedForTheDrawStays_data();
    void typedForTheDrawStays();
    void previousTurnoverAskedForOnlyBeforeTheClose_data();
    void previousTurnoverAskedForOnlyBeforeTheClose();
    void closedDrawBringsItsOwnTurnover_data();
    void closedDrawBringsItsOwnTurnover();
    void gradedWeekShowsThePrognosis();
    void settledWeekShowsThePayout();
    void windowClosedWhileWorking();
    void blocksFitThePanelAtEveryZoom_data();
    void blocksFitThePanelAtEveryZoom();
};

void ForecastWindowTest::initTestCase()
{
    // With a proxy set in the environment, requests meant for the loopback server could be sent to
    // it. Both spellings are cleared because the names are case-sensitive on many systems, and it
    // is done before any window with its network manager exists.
    for (const char* name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
        qunsetenv(name);
    }
}

void ForecastWindowTest::cleanup()
{
    // The fixtures are local to the tests and gone by now, so a widget still found here has
    // outlived its test. Hidden windows count too.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// All rows are for draw 4970 and a turnover of 20 000 000, so only the signs make the difference.
// The stake follows the S matches: "mixed" has 1 * 2 * 2 * 3 = 12 combinations and costs 12 * 80 =
// 960 kr.
void ForecastWindowTest::expectedPayoutFollowsTheSigns_data()
{
    QTest::addColumn<QStringList>("signs");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("startUp") << kStartUp << figures("9", "5", "5", "9", "28", "80", "0,35");
    QTest::newRow("hedged") << kHedged << kHedgedFigures;
    QTest::newRow("mixed") << QStringList{"U1  ", "U1  ", "U  2", "S1  ", "U1  ", "U1  ", "U  2",
                                          "S X2", "U1  ", "U1  ", "S1X ", "U1  ", "S1X2"}
                           << figures("243", "92", "73", "134", "542", "960", "0,56");
    QTest::newRow("fourHedges") << kFourHedges << kFourHedgesFigures;
    // Five S matches and eight U, where the other rows have four and nine. There is a turnover, so
    // the heading is the ordinary one and not the request for a figure, but no amounts can be
    // given.
    QTest::newRow("fiveSecure") << QStringList{"S1  ", "S1  ", "S1  ", "S1  ", "S1  ",
                                               "U1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                                               "U1  ", "U1  ", "U1  "}
                                << withoutFigures(QStringLiteral(
                                       "Förväntad utdelning enligt oddsen och folket"));
}

void ForecastWindowTest::expectedPayoutFollowsTheSigns()
{
    QFETCH(QStringList, signs);
    QFETCH(QStringList, lines);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    // An open draw from a file, and nothing typed before: the field waits for a figure.
    QCOMPARE(turnoverField(f)->text(), QString());
    QCOMPARE(turnoverField(f)->accessibleName(), QStringLiteral("Omsättning vid spelstopp"));
    QCOMPARE(f.expectedLines(), withoutFigures(QStringLiteral(
                                    "Förväntad utdelning: ange omsättningen vid spelstopp")));
    typeTurnover(f, QStringLiteral("20000000"));
    f.setSignCodes(signs);
    // The figures come from another thread and reach the labels through the event loop, so the
    // test has to wait for them. While the lines on show are out of date currentExpectedLines() is
    // empty, and old figures cannot pass for the new ones.
    QTRY_COMPARE(f.currentExpectedLines(), lines);
    // Grouped as the panel writes numbers once the player leaves the field.
    emit turnoverField(f)->editingFinished();
    QCOMPARE(turnoverField(f)->text(), "20" + kNbsp + "000" + kNbsp + "000");
    // An empty list means that no message box came up on the way.
    QCOMPARE(catcher.texts(), QStringList());
}

// Three texts that hold no usable amount: nothing, an amount of zero and words. All three must end
// in the same state, the one of a field not yet filled in.
void ForecastWindowTest::fieldThatGivesNoTurnover_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("text") << QStringLiteral("tjugo miljoner");
}

void ForecastWindowTest::fieldThatGivesNoTurnover()
{
    QFETCH(QString, typed);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    // The figures are brought up first, so that there is something to take away when the field
    // stops giving a turnover.
    typeTurnover(f, QStringLiteral("20000000"));
    f.setSignCodes(kHedged);
    QTRY_COMPARE(f.currentExpectedLines(), kHedgedFigures);
    typeTurnover(f, typed);
    // Said at once, with no figures left standing.
    QCOMPARE(
        f.currentExpectedLines(),
        withoutFigures(QStringLiteral("Förväntad utdelning: ange omsättningen vid spelstopp")));
    // The field is not corrected or cleared, so the player can see and mend what was typed.
    QCOMPARE(turnoverField(f)->text(), typed);
    QCOMPARE(catcher.texts(), QStringList());
}

void ForecastWindowTest::overtakenFiguresAreDropped()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    typeTurnover(f, QStringLiteral("20000000"));
    f.setSignCodes(kHedged);
    QTRY_COMPARE(f.currentExpectedLines(), kHedgedFigures);

    // A change of turnover, then of the signs, before either is worked out: the old figures
    // stay, greyed, and only the last change's figures ever show as current.
    typeTurnover(f, QStringLiteral("30000000"));
    // expectedLines() gives the lines whether they are greyed or not, unlike
    // currentExpectedLines(). Together with the disabled label this shows that the old figures are
    // still there but marked as out of date.
    QCOMPARE(f.expectedLines(), kHedgedFigures);
    QVERIFY(!f.label(QStringLiteral("expectedTotal"))->isEnabled());
    // Back to the turnover of the first figures, and then other signs. An answer for the signs of
    // kHedged may still arrive, but the signs no longer match it and it must not be shown.
    typeTurnover(f, QStringLiteral("20000000"));
    f.setSignCodes(kFourHedges);
    QCOMPARE(f.expectedLines(), kHedgedFigures);
    QVERIFY(!f.label(QStringLiteral("expected13"))->isEnabled());
    // A loop in place of QTRY_COMPARE, because each state on the way matters: until the last
    // figures stand, the list of current lines has to be empty, and any other content fails at
    // once. The wait is at most ten seconds, in steps of up to 20 ms.
    QDeadlineTimer deadline(10000);
    while (f.currentExpectedLines() != kFourHedgesFigures && !deadline.hasExpired()) {
        const QStringList shown = f.currentExpectedLines();
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('|'))));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Tells the two ends of the loop apart: it fails if the time ran out.
    QCOMPARE(f.currentExpectedLines(), kFourHedgesFigures);
    QCOMPARE(catcher.texts(), QStringList());
}

void ForecastWindowTest::redrawKeepsTheFiguresWorkedOut()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    auto* worker = f.window()->findChild<ExpectedPayoutWorker*>();
    // The spy below needs a real object to connect to, so the test stops here if the window has no
    // worker.
    QVERIFY(worker);
    // Connected before the draw is opened, so that the answer behind the first figures is recorded
    // too.
    QSignalSpy workedOut(worker, &ExpectedPayoutWorker::workedOut);
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    typeTurnover(f, QStringLiteral("20000000"));
    f.setSignCodes(kHedged);
    QTRY_COMPARE(f.currentExpectedLines(), kHedgedFigures);
    // The figures for kHedged are on show as current, so the last answer is the one they came
    // from. Its job is kept as the thing that must not be worked out again.
    const auto hedged = workedOut.last().at(0).value<ExpectedPayoutWorker::Job>();
    // Answers up to here belong to the typing and the first change of signs. Only later ones are
    // looked at below.
    const qsizetype answered = workedOut.count();

    // Redrawn for the same signs, draw and turnover: the figures stand as they are, not greyed.
    f.zoomTo(125);
    // No waiting here: the figures must be current straight after the redraw, not come back a
    // moment later.
    QCOMPARE(f.currentExpectedLines(), kHedgedFigures);
    f.click(f.klarButton());
    f.click(f.rattaButton());
    QCOMPARE(f.currentExpectedLines(), kHedgedFigures);
    // Once the next change is worked out, anything asked for meanwhile has come back: nothing
    // for the figures already shown.
    f.setSignCodes(kFourHedges);
    QTRY_COMPARE(f.currentExpectedLines(), kFourHedgesFigures);
    // An answer for the same job after this point would mean that zooming or grading had asked for
    // figures that were already there.
    for (qsizetype i = answered; i < workedOut.count(); ++i) {
        QVERIFY(workedOut.at(i).at(0).value<ExpectedPayoutWorker::Job>() != hedged);
    }
    QCOMPARE(catcher.texts(), QStringList());
}

void ForecastWindowTest::typedTurnoverIsOfferedNextTime()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    // Typed with ordinary blanks between the groups, which must be read as 20 000 000. The new
    // window shows the same amount with its own U+00A0.
    typeTurnover(f, QStringLiteral("20 000 000"));
    f.restartWindow();
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QCOMPARE(turnoverField(f)->text(), "20" + kNbsp + "000" + kNbsp + "000");
    // The restarted window is back at the start-up signs, so these are the figures of the
    // "startUp" row for the same turnover.
    QTRY_COMPARE(f.currentExpectedLines(), figures("9", "5", "5", "9", "28", "80", "0,35"));
}

// What the field offers for a fetched draw, in order: the turnover of the draw before if it can be
// used, otherwise the amount typed last, otherwise nothing. The source line must always name the
// one that was taken, and is empty when the field is.
void ForecastWindowTest::turnoverOfAFetchedDraw_data()
{
    QTest::addColumn<LoopbackServer::Route>("previous");
    QTest::addColumn<bool>("typedBefore"); // 30 000 000 typed in an earlier run
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("source");
    const QString previous = "17" + kNbsp + "551" + kNbsp + "924";
    const QString previousSource = QStringLiteral("Omgång 4969:s omsättning");
    const QString typedSource = QStringLiteral("Senast angiven");
    const QString typed = "30" + kNbsp + "000" + kNbsp + "000";
    // Larger and smaller do not refer to the 30 000 000 typed earlier: 17 551 924 is preferred to
    // it, while 1 000 000 is turned down even when nothing was typed. The turnover in draw 4970's
    // own file, 1 424 395, lies between the two.
    QTest::newRow("previousLarger")
        << LoopbackServer::Route{200, previousResult()} << true << previous << previousSource;
    QTest::newRow("previousLargerNothingTyped")
        << LoopbackServer::Route{200, previousResult()} << false << previous << previousSource;
    QTest::newRow("previousSmaller")
        << LoopbackServer::Route{200, previousResult([](QJsonObject& r) {
                                     r.insert(QStringLiteral("currentNetSale"),
                                              QStringLiteral("1000000,00"));
                                 })}
        << true << typed << typedSource;
    QTest::newRow("previousSmallerNothingTyped")
        << LoopbackServer::Route{200, previousResult([](QJsonObject& r) {
                                     r.insert(QStringLiteral("currentNetSale"),
                                              QStringLiteral("1000000,00"));
                                 })}
        << false << QString() << QString();
    // From here on the answer cannot be used: an error status, no JSON, the result of another
    // draw, a turnover that is not a number, no answer at all, or a result without its
    // distribution. In each case the field falls back as if the draw before had not been asked
    // for.
    QTest::newRow("refused") << LoopbackServer::Route{404, "{}"} << true << typed << typedSource;
    QTest::newRow("notJson") << LoopbackServer::Route{200, "<html>"} << true << typed
                             << typedSource;
    QTest::newRow("anotherDraw") << LoopbackServer::Route{200, previousResult([](QJsonObject& r) {
                                                              r.insert(QStringLiteral("drawNumber"),
                                                                       4973);
                                                          })}
                                 << true << typed << typedSource;
    QTest::newRow("turnoverNotANumber")
        << LoopbackServer::Route{200, previousResult([](QJsonObject& r) {
                                     r.insert(QStringLiteral("currentNetSale"),
                                              QStringLiteral("mycket"));
                                 })}
        << false << QString() << QString();
    // The third member of the route holds the answer back until release() is called, the fourth
    // means that it does not come at all. The test needs the difference to know what it can wait
    // for.
    QTest::newRow("neverAnswers") << LoopbackServer::Route{200, previousResult(), false, true}
                                  << true << typed << typedSource;
    QTest::newRow("notSettled") << LoopbackServer::Route{200, previousResult([](QJsonObject& r) {
                                                             r.insert(
                                                                 QStringLiteral("distribution"),
                                                                 QJsonArray());
                                                         })}
                                << true << typed << typedSource;
}

// Fetches the draw from a loopback server through the window's own action and checks the field
// once the look-up of the draw before is over.
void ForecastWindowTest::turnoverOfAFetchedDraw()
{
    QFETCH(LoopbackServer::Route, previous);
    QFETCH(bool, typedBefore);
    QFETCH(QString, field);
    QFETCH(QString, source);
    LoopbackServer server;
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=9", {404, "{}"});
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=10", {404, "{}"});
    server.route("/draw/1/stryktipset/draws",
                 {200, testData(QStringLiteral("operator/draws-open-4970.json"))});
    server.route(kDrawPath, {200, testData(QStringLiteral("operator/draw-4970.json"))});
    server.route(kPreviousPath, previous);
    // Locals are destroyed in reverse order, so the window goes first, then this address and last
    // the server. The window thereby has both for as long as it lives.
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    if (typedBefore) {
        Settings().setTypedTurnover(30'000'000);
    }
    MessageCatcher catcher;
    auto* network = f.window()->findChild<QNetworkAccessManager*>();
    QVERIFY(network);
    // Set up before the fetch is triggered. A spy connected later would miss answers, and the
    // count would not reach the number of requests.
    QSignalSpy finished(network, &QNetworkAccessManager::finished);
    {
        FetchDriver driver;
        f.control<QAction>(QStringLiteral("fetchDrawAction"))->trigger();
    }
    // The previous draw's answer has been handled once the network is done with every answer.
    if (previous.neverAnswer) {
        QTRY_COMPARE(server.asked(kPreviousPath), 1);
    } else {
        QTRY_COMPARE(server.answered(kPreviousPath), 1);
        // An answer the server has sent may not have been handled by the window yet. finished() is
        // counted on the window's side, so the two counts meet only when no request is
        // outstanding.
        QTRY_COMPARE(finished.count(), server.requests().size());
    }
    QCOMPARE(turnoverField(f)->text(), field);
    QCOMPARE(turnoverSource(f), source);
    // Whatever the answer, no box: the field follows its rules.
    QCOMPARE(catcher.texts(), QStringList());
}

void ForecastWindowTest::typingBeforeThePreviousAnswerWins()
{
    LoopbackServer server;
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=9", {404, "{}"});
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=10", {404, "{}"});
    server.route("/draw/1/stryktipset/draws",
                 {200, testData(QStringLiteral("operator/draws-open-4970.json"))});
    server.route(kDrawPath, {200, testData(QStringLiteral("operator/draw-4970.json"))});
    // Held back until release(), which gives the test time to type between the request and its
    // answer.
    server.route(kPreviousPath, {200, previousResult(), true});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QSignalSpy finished(f.window()->findChild<QNetworkAccessManager*>(),
                        &QNetworkAccessManager::finished);
    {
        FetchDriver driver;
        f.control<QAction>(QStringLiteral("fetchDrawAction"))->trigger();
    }
    // The request must be under way before anything is typed. Otherwise the test would not cover
    // an answer that arrives after the player's figure.
    QTRY_COMPARE(server.asked(kPreviousPath), 1);
    typeTurnover(f, QStringLiteral("25000000"));
    server.release(kPreviousPath);
    QTRY_COMPARE(finished.count(), server.requests().size());
    // The player's figure stands; the previous draw's larger one does not replace it.
    QCOMPARE(turnoverField(f)->text(), QStringLiteral("25000000"));
    QCOMPARE(turnoverSource(f), QString());
    // Dashes without a turnover are not greyed either, so an enabled label alone does not prove
    // that there are figures. The heading checked next tells the two apart.
    QTRY_VERIFY(f.label(QStringLiteral("expectedTotal"))->isEnabled());
    QCOMPARE(f.label(QStringLiteral("expectedHeading"))->text(),
             QStringLiteral("Förväntad utdelning enligt oddsen och folket"));
}

// Four ways back to draw 4970 after typing 25 000 000 for it. Each keeps the amount; only its form
// differs, ungrouped while the field still has the player's text and grouped when the program has
// to fill it in again.
void ForecastWindowTest::typedForTheDrawStays_data()
{
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("field");
    const QString grouped = "25" + kNbsp + "000" + kNbsp + "000";
    // Within a run the field keeps the player's text as he typed it.
    QTest::newRow("the same file again") << "file"
                                         << "25000000";
    QTest::newRow("fetched again") << "fetch"
                                   << "25000000";
    QTest::newRow("after a restart") << "restart" << grouped;
    QTest::newRow("after another draw") << "another" << grouped;
}

void ForecastWindowTest::typedForTheDrawStays()
{
    QFETCH(QString, again);
    QFETCH(QString, field);
    LoopbackServer server;
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=9", {404, "{}"});
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=10", {404, "{}"});
    server.route("/draw/1/stryktipset/draws",
                 {200, testData(QStringLiteral("operator/draws-open-4970.json"))});
    server.route(kDrawPath, {200, testData(QStringLiteral("operator/draw-4970.json"))});
    server.route(kPreviousPath, {200, previousResult()});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    Settings().setTypedTurnover(30'000'000); // typed in an earlier week
    MessageCatcher catcher;
    const QString draw4970 = testDataPath(QStringLiteral("operator/draw-4970.json"));
    QVERIFY(f.window()->openDrawFile(draw4970));
    // The amount from the earlier week is offered at first, with its source. This makes sure that
    // the later checks see 25 000 000 win over a stored 30 000 000.
    QCOMPARE(turnoverSource(f), QStringLiteral("Senast angiven"));
    typeTurnover(f, QStringLiteral("25000000"));
    // An amount typed for the draw itself has no source line. It stays empty after the return too,
    // where "Senast angiven" would mean that the amount was taken for one from another week.
    QCOMPARE(turnoverSource(f), QString());

    if (again == QStringLiteral("restart")) {
        f.restartWindow();
    } else if (again == QStringLiteral("another")) {
        // Opening draw 4900 puts its own turnover in the field. That must not be kept as the
        // player's amount for draw 4970.
        QVERIFY(f.window()->openDrawFile(
            testDataPath(QStringLiteral("operator/draw-4900-finalized.json"))));
        QCOMPARE(turnoverField(f)->text(), "21" + kNbsp + "527" + kNbsp + "062");
        QCOMPARE(turnoverSource(f), QStringLiteral("Omgångens omsättning vid spelstopp"));
    }
    if (again == QStringLiteral("fetch")) {
        // The spy counts from here, but requests() holds all that the server has received. The two
        // can only meet because opening a draw from a file sends no requests.
        QSignalSpy finished(f.window()->findChild<QNetworkAccessManager*>(),
                            &QNetworkAccessManager::finished);
        {
            FetchDriver driver;
            f.control<QAction>(QStringLiteral("fetchDrawAction"))->trigger();
        }
        // The previous draw's larger turnover has come and gone by the player's figure.
        QTRY_COMPARE(server.answered(kPreviousPath), 1);
        QTRY_COMPARE(finished.count(), server.requests().size());
    } else {
        // Reached for the same file, the restart and the other draw alike: all three end with draw
        // 4970 opened from its file.
        QVERIFY(f.window()->openDrawFile(draw4970));
    }
    QCOMPARE(turnoverField(f)->text(), field);
    QCOMPARE(turnoverSource(f), QString());
    QCOMPARE(catcher.texts(), QStringList());
}

// The draw before is asked for only when three things agree: the draw's state is open or not
// given, the clock is before the close, and there is a draw before this one. Each row with false
// breaks one or two of them.
void ForecastWindowTest::previousTurnoverAskedForOnlyBeforeTheClose_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("number");
    QTest::addColumn<trivane::LocalDateTime>("now");
    QTest::addColumn<bool>("asked");
    // Draw 4970 closes for play on Saturday 12 September 2026 at 15:59 in Sweden; the
    // machine's clock reads it in whatever zone the machine stands.
    const QDateTime close(QDate(2026, 9, 12), QTime(15, 59), Qt::OffsetFromUTC, 2 * 3600);
    // Turns a moment into the machine's own clock reading, which is what the window goes by. The
    // close is 13:59 in UTC, so on a machine set to UTC the two times are 13:58:00 and 14:00:00.
    // Fixed readings would make the rows depend on where the test runs.
    const auto machine = [](const QDateTime& at) {
        const QDateTime local = at.toLocalTime();
        return trivane::LocalDateTime{local.date().year(),   local.date().month(),
                                      local.date().day(),    local.time().hour(),
                                      local.time().minute(), local.time().second()};
    };
    const trivane::LocalDateTime before = machine(close.addSecs(-60));
    const trivane::LocalDateTime after = machine(close.addSecs(60));
    QTest::newRow("openBeforeTheClose") << "Open" << 4970 << before << true;
    QTest::newRow("noStateBeforeTheClose") << "" << 4970 << before << true;
    QTest::newRow("openAfterTheClose") << "Open" << 4970 << after << false;
    QTest::newRow("noStateAfterTheClose") << "" << 4970 << after << false;
    QTest::newRow("closedBeforeItsTime") << "Closed" << 4970 << before << false;
    QTest::newRow("settled") << "Finalized" << 4970 << before << false;
    // Everything else allows the question, but draw 1 has no draw before it.
    QTest::newRow("theFirstDraw") << "Open" << 1 << before << false;
}

void ForecastWindowTest::previousTurnoverAskedForOnlyBeforeTheClose()
{
    QFETCH(QString, state);
    QFETCH(int, number);
    QFETCH(trivane::LocalDateTime, now);
    QFETCH(bool, asked);
    trivane::Draw draw;
    draw.drawNumber = number;
    // The same moment as in the data table, with its offset from UTC written out. The function has
    // to take the offset into account to compare it with the machine's time.
    draw.regCloseTime = "2026-09-12T15:59:00+02:00";
    draw.drawState = state.toStdString();
    // Asked directly, without a window or a server, so that the rule is tested apart from the
    // fetching.
    QCOMPARE(TurnoverLookUp::wantsPrevious(draw, now), asked);
}

void ForecastWindowTest::closedDrawBringsItsOwnTurnover_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<trivane::LocalDateTime>("now");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("source");
    const QString own = QStringLiteral("Omgångens omsättning vid spelstopp");
    QTest::newRow("finalized") << "operator/draw-4900-finalized.json" << kWednesday
                               << "21" + kNbsp + "527" + kNbsp + "062" << own;
    // The same file as in the next row, with only the clock changed. Past the close the draw's
    // turnover is final and is used; before it the amount is still growing, so the one typed last
    // is offered instead.
    QTest::newRow("openPastItsClose")
        << "operator/draw-4970.json" << kSunday << "1" + kNbsp + "424" + kNbsp + "395" << own;
    QTest::newRow("openBeforeItsClose")
        << "operator/draw-4970.json" << kWednesday << "30" + kNbsp + "000" + kNbsp + "000"
        << QStringLiteral("Senast angiven");
}

void ForecastWindowTest::closedDrawBringsItsOwnTurnover()
{
    QFETCH(QString, file);
    QFETCH(trivane::LocalDateTime, now);
    QFETCH(QString, field);
    QFETCH(QString, source);
    WindowFixture f(now);
    // Typed in an earlier run: only an open draw offers it.
    Settings().setTypedTurnover(30'000'000);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(file)));
    QCOMPARE(turnoverField(f)->text(), field);
    QCOMPARE(turnoverSource(f), source);
}

// Follows a finished draw through the steps of the week and checks that the prognosis appears at
// the grading and not before, although the result row is already complete.
void ForecastWindowTest::gradedWeekShowsThePrognosis()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(
        testDataPath(QStringLiteral("operator/draw-4900-finalized.json"))));
    QCOMPARE(prognosisLines(f), QStringList());
    // The start-up signs: every secure match wrong in draw 4900, so no row of the system is
    // among the winners and each class's amount is a single row's.
    f.click(f.klarButton());
    setResultRow(f, QStringLiteral("22X222X1X121X"));
    QCOMPARE(prognosisLines(f), QStringList());
    f.click(f.rattaButton());
    // Worked out for the turnover in the field, which is draw 4900's own 21 527 062 as no other
    // has been typed.
    const QStringList prognosis = {QStringLiteral("Prognos för resultatraden"),
                                   "13 rätt: " + kr("1 276 440"), "12 rätt: " + kr("10 878"),
                                   "11 rätt: " + kr("505"), "10 rätt: " + kr("109")};
    QCOMPARE(prognosisLines(f), prognosis);
    // No turnover to make a prognosis for, whether the field is emptied or says 0.
    for (const QString& typed : {QStringLiteral("0"), QString()}) {
        typeTurnover(f, typed);
        QCOMPARE(prognosisLines(f),
                 QStringList({QStringLiteral("Prognos för resultatraden"), "13 rätt: " + kDash,
                              "12 rätt: " + kDash, "11 rätt: " + kDash, "10 rätt: " + kDash}));
    }
    QCOMPARE(catcher.texts(), QStringList());
}

// With the operator's result at hand the lines show what was paid and not a prognosis. Opening the
// result file does the grading itself, so the button for it is not clicked here.
void ForecastWindowTest::settledWeekShowsThePayout()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(
        testDataPath(QStringLiteral("operator/draw-4900-finalized.json"))));
    f.click(f.klarButton());
    QVERIFY(
        f.window()->openResultFile(writeFile(f, QStringLiteral("result-4900.json"), result4900())));
    // These are the amounts that result4900() put into the distribution, with the decimals
    // dropped: "1119407,00" is shown as 1 119 407.
    QCOMPARE(prognosisLines(f),
             QStringList({QStringLiteral("Utdelning"), "13 rätt: " + kr("1 119 407"),
                          "12 rätt: " + kr("12 876"), "11 rätt: " + kr("625"),
                          "10 rätt: " + kr("136")}));
    // The payout box of the week, and nothing else.
    QCOMPARE(catcher.texts().size(), 1);
    // A result slider moved off the operator's row: the prognosis for the row as it stands.
    f.setResultSlider(1, 0);
    QCOMPARE(f.label(QStringLiteral("prognosisHeading"))->text(),
             QStringLiteral("Prognos för resultatraden"));
}

void ForecastWindowTest::windowClosedWhileWorking()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    typeTurnover(f, QStringLiteral("20000000"));
    f.setSignCodes(kFourHedges);
    // Closed with the figures on their way: the window waits for its thread, and the answer
    // goes nowhere.
    QVERIFY(!f.label(QStringLiteral("expectedTotal"))->isEnabled());
    f.restartWindow();
    // Gives an answer still queued for the old window the chance to be delivered, so that a wrong
    // delivery would show here and not in a later test.
    QCoreApplication::processEvents();
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    // The new window has the start-up signs and still offers the 20 000 000 typed for this draw.
    // Its figures show that a worker runs again after the first was stopped in the middle of its
    // work.
    QTRY_COMPARE(f.currentExpectedLines(), figures("9", "5", "5", "9", "28", "80", "0,35"));
}

void ForecastWindowTest::blocksFitThePanelAtEveryZoom_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : {100, 125, 150, 175, 200}) {
        // newRow() copies the name, so the temporary string behind qPrintable() may go at the end
        // of the statement.
        QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
}

// Brings up every block of the panel at once, with long amounts and a graded week, and then zooms,
// since text grows with the zoom and is cut where the layout does not give way.
void ForecastWindowTest::blocksFitThePanelAtEveryZoom()
{
    QFETCH(int, percent);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    typeTurnover(f, QStringLiteral("20000000"));
    f.setSignCodes(kHedged);
    f.click(f.klarButton());
    f.click(f.rattaButton());
    f.zoomTo(percent);
    QTRY_COMPARE(f.currentExpectedLines(), kHedgedFigures);
    // Every line whole inside the panel, the chance and the prognosis side by side.
    QWidget* content = f.control<QWidget>(QStringLiteral("drawPanelContent"));
    for (const char* name : {"chance10", "prognosis13", "prognosis10", "expectedHeading",
                             "expected13", "expected10", "expectedTotal"}) {
        QLabel* line = f.label(QString::fromLatin1(name));
        // The labels may sit in nested widgets, so their position is translated into the
        // coordinates of the panel's content before it is compared with its rectangle.
        const QRect shown(line->mapTo(content, QPoint(0, 0)), line->size());
        QVERIFY2(content->rect().contains(shown), name);
        QVERIFY2(line->width() >= line->sizeHint().width(), name);
        // For a label that wraps, the height needed depends on the width it was given, which
        // sizeHint() does not know. One without wrapping needs the height of its hint.
        const int needed =
            line->wordWrap() ? line->heightForWidth(line->width()) : line->sizeHint().height();
        QVERIFY2(line->height() >= needed, name);
    }
    // The same distance from the top means that the two columns start on the same line. Had the
    // prognosis been moved below the chance, its y would be larger.
    QVERIFY(f.label(QStringLiteral("prognosis13"))->mapTo(content, QPoint(0, 0)).y() ==
            f.label(QStringLiteral("chance13"))->mapTo(content, QPoint(0, 0)).y());
}

// Makes the application object and runs the slots above. The class is declared in a source file,
// so the moc output for its Q_OBJECT has to be included after it.
QTEST_MAIN(ForecastWindowTest)
#include "ForecastWindowTest.moc"
