// SPDX-License-Identifier: GPL-3.0-or-later
// The week's result from the operator: the draw of the week found, the result fetched from a
// loopback server (or read from a file), the result row set, the coupons graded and the payout
// shown; every bad or unsettled answer gets its box and changes nothing.
#include "LoopbackServer.h"
#include "WindowTestSupport.h"

#include "app/operator/FetchResultDialog.h"
#include "app/operator/OperatorClient.h"
#include "core/signentry/SignSlider.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

const QByteArray kResultPath = "/draw/1/stryktipset/draws/4973/result";
// Wednesday 30 September 2026, the week of draw 4973 (closes Saturday 3 October).
const trivane::LocalDateTime kWednesday{2026, 9, 30, 18, 0, 0};

QByteArray result4973()
{
    return testData(QStringLiteral("operator/result-4973.json"));
}

// The worked example with some text replaced; each text must be there.
QByteArray edited(QByteArray json, const QList<QPair<QByteArray, QByteArray>>& changes)
{
    for (const auto& [from, to] : changes) {
        if (!json.contains(from)) {
            qFatal("the example has no %s", from.constData());
        }
        json.replace(from, to);
    }
    return json;
}

// The week whose signs all came in: secure 2 2 1 2, U-signs 2 X 1 1 1 X 2 1 1. Against draw
// 4973 every U-sign is right, so the 16 single rows have 11 right and the 64 rows of coupons
// 1 to 8 have 10: 16 x 49 + 64 x 16 = 1 808 kr.
void playTheRightWeek(const WindowFixture& f)
{
    const QStringList codes = {"S  2", "S  2", "S1  ", "S  2", "U  2", "U X ", "U1  ",
                               "U1  ", "U1  ", "U X ", "U  2", "U1  ", "U1  "};
    for (int m = 1; m <= 13; ++m) {
        const auto code = trivane::SignCode::fromText(codes[m - 1].toStdString());
        f.setSignSlider(m, trivane::sliderValueForSignCode(*code));
    }
    f.click(f.klarButton());
}

// What the player sees of the result and its grading, to prove a refusal changed nothing.
QStringList screen(const WindowFixture& f)
{
    QStringList seen{f.statusText(), f.rowInfoLabel()->text()};
    for (int m = 1; m <= 13; ++m) {
        seen << f.resultLabel(m)->text() << QString::number(f.resultSlider(m)->value())
             << f.matchNumberLabel(m)->accessibleDescription() << f.matchNumberLabel(m)->toolTip();
    }
    for (int k = 1; k <= 24; ++k) {
        seen << QString::number(f.correctCountLabel(k)->isVisible())
             << f.correctCountLabel(k)->text();
    }
    return seen;
}

// Plays the player's part in the fetch dialogs while a modal loop runs: waits for the draw
// number to be filled in (or types one), confirms, and may press "Avbryt" on the progress box
// or change the week while it waits.
class FetchDriver : public QObject {
public:
    QString typed;               // typed by the player before the look-up answers
    bool cancelProgress = false; // press "Avbryt" while fetching
    std::function<void()> whileFetching;
    QString prefilled; // what the field held when confirmed
    bool sawProgress = false;

    FetchDriver()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<FetchResultDialog*>(modal)) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("drawNumber"));
            if (!typed.isEmpty() && !m_typed) {
                m_typed = true;
                QTest::keyClicks(field, typed);
            }
            // The look-up has had its chance once a number stands there, or after a second.
            if (field->text().isEmpty() && ++m_waited < 100) {
                return;
            }
            prefilled = field->text();
            if (field->text().isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return;
        }
        if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
            sawProgress = true;
            if (whileFetching) {
                std::exchange(whileFetching, {})();
            }
            if (cancelProgress) {
                progress->findChild<QPushButton*>()->click();
            }
        }
    }

    QTimer m_timer;
    bool m_typed = false;
    int m_waited = 0;
};

// Points the window at a server for the test's duration.
struct ApiUrl {
    explicit ApiUrl(const QString& url) { qputenv("TRIVANE_API_URL", url.toUtf8()); }
    ~ApiUrl() { qunsetenv("TRIVANE_API_URL"); }
};

} // namespace

class OperatorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void drawMenuOnlyWhileCouponsShow();
    void fetchSetsTheResultGradesAndShowsThePayout();
    void typedNumberIsNotReplaced();
    void typedNumberIsKeptForTheSameWeek();
    void refusedAnswersChangeNothing_data();
    void refusedAnswersChangeNothing();
    void unknownDrawIsNamed();
    void untrustedTlsIsRefused();
    void cancelDropsTheAnswer();
    void answerAfterTheWeekChangedIsDropped();
    void resultFileNamesItsOwnDraw();
    void refusedResultFileChangesNothing();
    void baseAddress_data();
    void baseAddress();
};

void OperatorWindowTest::initTestCase()
{
    // The tests talk to 127.0.0.1 only, never through a proxy of the machine's.
    for (const char* name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
        qunsetenv(name);
    }
}

void OperatorWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void OperatorWindowTest::drawMenuOnlyWhileCouponsShow()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QStringList menus;
    for (QAction* top : f.window()->menuBar()->actions()) {
        menus << top->text();
    }
    QCOMPARE(menus, QStringList({"&Arkiv", "O&mgång", "&Visa", "&Hjälp"}));
    auto* fetch = f.control<QAction>(QStringLiteral("fetchResultAction"));
    auto* file = f.control<QAction>(QStringLiteral("openResultFileAction"));
    QCOMPARE(fetch->text(), QStringLiteral("&Hämta resultat…"));
    QCOMPARE(fetch->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(file->text(), QStringLiteral("Öppna &resultatfil…"));
    const auto enabled = [&] {
        return QList<bool>{f.control<QMenu>(QStringLiteral("drawMenu"))->isEnabled(),
                           fetch->isEnabled(), file->isEnabled()};
    };
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    f.click(f.klarButton());
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    f.setSignSlider(1, 5);
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
}

void OperatorWindowTest::fetchSetsTheResultGradesAndShowsThePayout()
{
    LoopbackServer server;
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=9", {404, "{}"});
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=10",
                 {200, R"({"resultDates": [{"drawNumber": 4973, "closeDate":
                           "2026-10-03T16:00:00+02:00", "drawState": "Finalized"}]})"});
    server.route("/draw/1/stryktipset/draws", {200, R"({"draws": []})"});
    // Late enough for the progress box to be seen.
    server.route(kResultPath, {200, result4973(), 150});
    const ApiUrl api(server.baseUrl());

    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    playTheRightWeek(f);
    FetchDriver driver;
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();

    QCOMPARE(driver.prefilled, QStringLiteral("4973"));
    QVERIFY(driver.sawProgress);
    const auto& asked = server.requests().back();
    QCOMPARE(asked.path, kResultPath);
    QCOMPARE(asked.headers.value("accept"), QByteArray("application/json"));
    QCOMPARE(asked.headers.value("user-agent"), QByteArray("Trivane/1.5"));

    QStringList results;
    for (int m = 1; m <= 13; ++m) {
        results << f.resultLabel(m)->text();
    }
    QCOMPARE(results.join(QString()), QStringLiteral("22122X111X211"));
    for (int k = 1; k <= 24; ++k) {
        QCOMPARE(f.correctCountLabel(k)->text(), QString::number(k <= 8 ? 10 : 11));
    }
    QCOMPARE(f.rowInfoLabel()->text(), QStringLiteral("Rader: 80   Kostnad: 80 kr\n"
                                                      "Vinstrader   13 rätt: 0   12 rätt: 0   "
                                                      "11 rätt: 16   10 rätt: 64"));
    QCOMPARE(catcher.texts(),
             QStringList{QStringLiteral("Omgång 4973\n\n"
                                        "13 rätt: 0 rader × 59\u00A0266,00 kr = 0,00 kr\n"
                                        "12 rätt: 0 rader × 736,00 kr = 0,00 kr\n"
                                        "11 rätt: 16 rader × 49,00 kr = 784,00 kr\n"
                                        "10 rätt: 64 rader × 16,00 kr = 1\u00A0024,00 kr\n\n"
                                        "Vinst: 1\u00A0808,00 kr\n"
                                        "Insats: 80 kr (80 rader)")});
    QCOMPARE(catcher.seen().front().title, QStringLiteral("Trivane"));
    QCOMPARE(f.statusText(), QStringLiteral("Omgång 4973: 1\u00A0808 kr i vinst"));
    QCOMPARE(f.matchNumberLabel(1)->accessibleDescription(),
             QStringLiteral("Matchnummer 1: Kroatien - England"));
    QCOMPARE(f.matchNumberLabel(1)->toolTip(), QStringLiteral("Matchnummer 1: Kroatien - England"));

    // A result changed by hand: the payout no longer holds, the names still do.
    // Coupon 24 holds 2 on matches 8 and 13, so match 13 as 2 makes it 12 right.
    f.setResultSlider(13, 2);
    QCOMPARE(f.statusText(), QString());
    QCOMPARE(f.correctCountLabel(24)->text(), QStringLiteral("12"));
    QVERIFY(f.matchNumberLabel(1)->accessibleDescription().endsWith("Kroatien - England"));
    // Another week: the numbers are plain again.
    f.setSignSlider(1, 5);
    QCOMPARE(f.matchNumberLabel(1)->accessibleDescription(), QStringLiteral("Matchnummer 1"));
    QCOMPARE(f.matchNumberLabel(1)->toolTip(), QString());
}

void OperatorWindowTest::typedNumberIsNotReplaced()
{
    LoopbackServer server;
    // The look-up answers late, after the player has typed.
    server.route("/draw/1/stryktipset/draws",
                 {200, R"({"draws": [{"drawNumber": 4973, "drawState": "Open",
                          "regCloseTime": "2026-10-03T15:59:00+02:00"}]})",
                  300});
    server.route("/draw/1/stryktipset/draws/4972/result", {404, "{}"});
    server.route("/draw/1/stryktipset/draws/4972", {200, R"({"draw": {"drawNumber": 4972}})"});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.click(f.klarButton());
    FetchDriver driver;
    driver.typed = QStringLiteral("4972");
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QCOMPARE(driver.prefilled, QStringLiteral("4972"));
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Omgång 4972 är inte avgjord än")});
}

void OperatorWindowTest::typedNumberIsKeptForTheSameWeek()
{
    LoopbackServer server;
    server.route("/draw/1/stryktipset/draws",
                 {200, R"({"draws": [{"drawNumber": 4973, "drawState": "Open",
                          "regCloseTime": "2026-10-03T15:59:00+02:00"}]})",
                  300});
    server.route("/draw/1/stryktipset/draws/4972/result", {404, "{}"});
    server.route("/draw/1/stryktipset/draws/4972", {200, R"({"draw": {"drawNumber": 4972}})"});
    server.route("/draw/1/stryktipset/draws/4973/result", {404, "{}"});
    server.route("/draw/1/stryktipset/draws/4973", {200, R"({"draw": {"drawNumber": 4973}})"});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.click(f.klarButton());
    const auto fetch = [&f](const QString& typed) {
        FetchDriver driver;
        driver.typed = typed;
        f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
        return driver.prefilled;
    };
    QCOMPARE(fetch(QStringLiteral("4972")), QStringLiteral("4972"));
    // The same week: the typed number stands there at once, before the look-up answers.
    QCOMPARE(fetch(QString()), QStringLiteral("4972"));
    QCOMPARE(server.requests().back().path, QByteArray("/draw/1/stryktipset/draws/4972"));
    // Another week: the look-up's number again.
    f.clock().setReadings({{2026, 10, 1, 9, 30, 0}});
    f.setSignSlider(1, 5);
    f.setSignSlider(1, 4);
    f.click(f.klarButton());
    QCOMPARE(fetch(QString()), QStringLiteral("4973"));
    QCOMPARE(catcher.texts(), QStringList({QStringLiteral("Omgång 4972 är inte avgjord än"),
                                           QStringLiteral("Omgång 4972 är inte avgjord än"),
                                           QStringLiteral("Omgång 4973 är inte avgjord än")}));

    // A number kept as typed is not replaced when the look-up answers after all.
    FetchResultDialog dialog;
    dialog.setTypedDraw(4972);
    dialog.suggestDraw(4973);
    QCOMPARE(dialog.drawNumber(), std::optional<int>(4972));
    QCOMPARE(dialog.typedDraw(), std::optional<int>(4972));
}

void OperatorWindowTest::refusedAnswersChangeNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("neverAnswer");
    QTest::addColumn<QString>("box");
    const QString failed = QStringLiteral("Resultatet kunde inte hämtas: ");
    const QString notSettled = QStringLiteral("Omgång 4973 är inte avgjord än");
    const QByteArray good = result4973();
    QTest::newRow("notFound") << 404 << QByteArray("{}") << false << notSettled;
    QTest::newRow("resultNull") << 200 << QByteArray(R"({"result": null, "error": null})") << false
                                << notSettled;
    QTest::newRow("outcomeMissing")
        << 200 << edited(good, {{"\"outcome\": \"X\",", ""}}) << false << notSettled;
    QTest::newRow("nothingPaidYet") << 200
                                    << edited(good, {{"\"winners\": 77,", "\"winners\": 0,"},
                                                     {"\"winners\": 2323,", "\"winners\": 0,"},
                                                     {"\"winners\": 27557,", "\"winners\": 0,"},
                                                     {"\"winners\": 177671,", "\"winners\": 0,"},
                                                     {"\"59266,00\"", "\"0,00\""},
                                                     {"\"736,00\"", "\"0,00\""},
                                                     {"\"49,00\"", "\"0,00\""},
                                                     {"\"16,00\"", "\"0,00\""}})
                                    << false << notSettled;
    QTest::newRow("cancelled") << 200
                               << edited(good, {{"\n  \"cancelled\": false,",
                                                 "\n  \"cancelled\": true,"}})
                               << false << failed + QStringLiteral("omgången är inställd");
    QTest::newRow("anotherDraw") << 200
                                 << edited(good, {{"\"drawNumber\": 4973", "\"drawNumber\": 4972"}})
                                 << false
                                 << failed + QStringLiteral("svaret gäller omgång 4972, inte 4973");
    QTest::newRow("outcomeOfAnotherKind")
        << 200 << edited(good, {{"\"outcome\": \"X\",", "\"outcome\": \"0\","}}) << false
        << failed + QStringLiteral("ett utfall är inte 1, X eller 2");
    QTest::newRow("className")
        << 200 << edited(good, {{"\"name\": \"12 rätt\"", "\"name\": \"12 ratt\""}}) << false
        << failed + QStringLiteral("svaret har inte de fyra vinstgrupperna 13, 12, 11 och 10 "
                                   "rätt, var och en en gång");
    QTest::newRow("amount") << 200 << edited(good, {{"\"736,00\"", "\"736\""}}) << false
                            << failed + QStringLiteral("ett belopp eller ett antal vinnare går "
                                                       "inte att läsa");
    QTest::newRow("badJson") << 200 << QByteArray(R"({"result": )") << false
                             << failed + QStringLiteral("svaret är ingen giltig JSON");
    QTest::newRow("serverError") << 500 << QByteArray("{}") << false
                                 << failed + QStringLiteral("servern svarade med HTTP-status 500");
    QTest::newRow("tooLarge") << 200 << QByteArray(1024 * 1024 + 1, ' ') << false
                              << failed + QStringLiteral("svaret är större än 1 MiB");
    QTest::newRow("neverAnswers") << 200 << QByteArray() << true
                                  << failed + QStringLiteral("servern svarade inte i tid");
}

void OperatorWindowTest::refusedAnswersChangeNothing()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, neverAnswer);
    QFETCH(QString, box);
    LoopbackServer server;
    server.route("/draw/1/stryktipset/draws",
                 {200, R"({"draws": [{"drawNumber": 4973, "drawState": "Open",
                          "regCloseTime": "2026-10-03T15:59:00+02:00"}]})"});
    server.route(kResultPath, {status, body, 0, neverAnswer});
    server.route("/draw/1/stryktipset/draws/4973", {200, R"({"draw": {"drawNumber": 4973}})"});
    const ApiUrl api(server.baseUrl());

    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.window()->setNetworkTimeout(300ms);
    f.click(f.klarButton());
    f.setResultSlider(9, 1);
    f.click(f.rattaButton());
    const QStringList before = screen(f);
    FetchDriver driver;
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QCOMPARE(driver.prefilled, QStringLiteral("4973"));
    QCOMPARE(catcher.texts(), QStringList{box});
    QCOMPARE(screen(f), before);
}

void OperatorWindowTest::unknownDrawIsNamed()
{
    // Neither a result nor a draw 4999: the draw does not exist, it is not merely unsettled.
    LoopbackServer server;
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.click(f.klarButton());
    const QStringList before = screen(f);
    FetchDriver driver;
    driver.typed = QStringLiteral("4999");
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QCOMPARE(server.requests().back().path, QByteArray("/draw/1/stryktipset/draws/4999"));
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Omgång 4999 finns inte")});
    QCOMPARE(screen(f), before);
}

void OperatorWindowTest::untrustedTlsIsRefused()
{
    LoopbackServer server(testDataPath(QStringLiteral("tls/loopback.crt")),
                          testDataPath(QStringLiteral("tls/loopback.key")));
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.click(f.klarButton());
    const QStringList before = screen(f);
    FetchDriver driver;
    driver.typed = QStringLiteral("4973");
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QCOMPARE(catcher.texts(),
             QStringList{QStringLiteral("Resultatet kunde inte hämtas: den säkra anslutningen "
                                        "(TLS) kunde inte upprättas: servern kunde inte styrkas")});
    QCOMPARE(screen(f), before);
}

void OperatorWindowTest::cancelDropsTheAnswer()
{
    LoopbackServer server;
    server.route(kResultPath, {200, result4973(), 400});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    playTheRightWeek(f);
    const QStringList before = screen(f);
    FetchDriver driver;
    driver.typed = QStringLiteral("4973");
    driver.cancelProgress = true;
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QVERIFY(driver.sawProgress);
    QTest::qWait(600); // past the answer's arrival
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(screen(f), before);
}

void OperatorWindowTest::answerAfterTheWeekChangedIsDropped()
{
    LoopbackServer server;
    server.route(kResultPath, {200, result4973(), 200});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    playTheRightWeek(f);
    FetchDriver driver;
    driver.typed = QStringLiteral("4973");
    // A sign moves while the answer is on its way (a slider has no modality of its own).
    driver.whileFetching = [&f] { f.signSlider(1)->setValue(f.signSlider(1)->value() + 1); };
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(f.resultLabel(1)->text(), QStringLiteral("1"));
    QCOMPARE(f.statusText().startsWith(QStringLiteral("Omgång")), false);
}

void OperatorWindowTest::resultFileNamesItsOwnDraw()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    playTheRightWeek(f);
    QFile file(f.dir().filePath(QStringLiteral("result.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A name that looks like markup is shown as it is.
    file.write(edited(result4973(), {{"Kroatien - England", "<b>Kroatien</b> - England"}}));
    file.close();
    QVERIFY(f.window()->openResultFile(file.fileName()));
    QCOMPARE(f.matchNumberLabel(1)->accessibleDescription(),
             QStringLiteral("Matchnummer 1: <b>Kroatien</b> - England"));
    QCOMPARE(f.matchNumberLabel(1)->toolTip(),
             QStringLiteral("<qt>Matchnummer 1: &lt;b&gt;Kroatien&lt;/b&gt; - England</qt>"));
    QCOMPARE(f.statusText(), QStringLiteral("Omgång 4973: 1\u00A0808 kr i vinst"));
    QCOMPARE(catcher.texts().size(), 1);
    QCOMPARE(f.correctCountLabel(9)->text(), QStringLiteral("11"));
}

void OperatorWindowTest::refusedResultFileChangesNothing()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    playTheRightWeek(f);
    const QStringList before = screen(f);
    const QString fifo = f.dir().filePath(QStringLiteral("fifo.json"));
    QCOMPARE(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QFile large(f.dir().filePath(QStringLiteral("large.json")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    large.write(QByteArray(1024 * 1024 + 1, ' '));
    large.close();
    QVERIFY(!f.window()->openResultFile(fifo));
    QVERIFY(!f.window()->openResultFile(large.fileName()));
    // Another of the operator's answers, the result calendar, holds no result at all.
    QVERIFY(!f.window()->openResultFile(
        testDataPath(QStringLiteral("operator/datepicker-2025-05.json"))));
    QCOMPARE(
        catcher.texts(),
        QStringList({QStringLiteral("Resultatet kunde inte hämtas: det är ingen vanlig fil"),
                     QStringLiteral("Resultatet kunde inte hämtas: filen är större än 1 MiB"),
                     QStringLiteral("Resultatet kunde inte hämtas: det är inget resultat av en "
                                    "omgång")}));
    QCOMPARE(screen(f), before);
}

void OperatorWindowTest::baseAddress_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("used");
    QTest::newRow("operator") << QString() << "https://api.spela.svenskaspel.se";
    QTest::newRow("mirror") << "https://mirror.example.org/api"
                            << "https://mirror.example.org/api";
    QTest::newRow("loopbackV4") << "http://127.0.0.1:8080"
                                << "http://127.0.0.1:8080";
    QTest::newRow("loopbackV4Net") << "http://127.4.5.6"
                                   << "http://127.4.5.6";
    QTest::newRow("loopbackV6") << "http://[::1]:8080"
                                << "http://[::1]:8080";
    QTest::newRow("localhost") << "http://LocalHost:1"
                               << "http://localhost:1";
    QTest::newRow("plainElsewhere") << "http://example.org" << QString();
    QTest::newRow("loopbackLookalike") << "http://127.0.0.1.example.org" << QString();
    QTest::newRow("privateNet") << "http://192.168.1.2" << QString();
    QTest::newRow("ftp") << "ftp://127.0.0.1" << QString();
    QTest::newRow("notAnAddress") << "api.spela.svenskaspel.se" << QString();
}

void OperatorWindowTest::baseAddress()
{
    QFETCH(QString, setting);
    QFETCH(QString, used);
    QString reason;
    const auto url = OperatorClient::baseUrl(setting, &reason);
    QCOMPARE(url ? url->toString() : QString(), used);
    QCOMPARE(reason.isEmpty(), url.has_value());
}

QTEST_MAIN(OperatorWindowTest)
#include "OperatorWindowTest.moc"
