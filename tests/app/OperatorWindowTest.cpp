// SPDX-License-Identifier: GPL-3.0-or-later
// The week's result from the operator: the draw of the week found, the result fetched from a
// loopback server (or read from a file), the result row set, the coupons graded and the payout
// shown; every bad or unsettled answer gets its box and changes nothing.
#include "FetchDriver.h"
#include "LoopbackServer.h"
#include "WindowTestSupport.h"

#include "app/operator/FetchResultDialog.h"
#include "app/operator/OperatorClient.h"
#include "app/operator/OperatorJson.h"
#include "app/widgets/FileDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSslConfiguration>
#include <QTest>

#include <ctime>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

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
    f.setSignCodes({"S  2", "S  2", "S1  ", "S  2", "U  2", "U X ", "U1  ", "U1  ", "U1  ", "U X ",
                    "U  2", "U1  ", "U1  "});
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

// Counts the window's requests that are over, answered or abandoned.
class FinishedReplies : public QObject {
public:
    explicit FinishedReplies(const WindowFixture& f)
    {
        connect(f.window()->findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished,
                this, [this] { ++m_count; });
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// The operator over TLS with the committed certificate for 127.0.0.1, answering draw 4973's
// result. Wine's Schannel cannot serve TLS, so on Windows the server is a Linux one beside the
// test (tests/windows/with_tls_operator.sh), which the client must meet all the same.
class TlsOperator {
public:
    TlsOperator()
    {
#ifdef Q_OS_WIN
        m_url = qEnvironmentVariable("TRIVANE_TEST_TLS_URL");
#else
        m_server =
            std::make_unique<LoopbackServer>(testDataPath(QStringLiteral("tls/loopback.crt")),
                                             testDataPath(QStringLiteral("tls/loopback.key")));
        m_server->route(kResultPath, {200, result4973()});
        m_url = m_server->baseUrl();
#endif
    }
    QString url() const
    {
        return m_url;
    }

private:
    std::unique_ptr<LoopbackServer> m_server;
    QString m_url;
};

// The committed certificate among the authorities the program trusts, for the test's length.
class TrustedTestCertificate {
public:
    TrustedTestCertificate()
        : m_previous(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_previous;
        trusting.addCaCertificates(testDataPath(QStringLiteral("tls/loopback.crt")));
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedTestCertificate() { QSslConfiguration::setDefaultConfiguration(m_previous); }
    TrustedTestCertificate(const TrustedTestCertificate&) = delete;
    TrustedTestCertificate& operator=(const TrustedTestCertificate&) = delete;

private:
    QSslConfiguration m_previous;
};

} // namespace

class OperatorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void resultItemsOnlyWhileCouponsShow();
    void fetchSetsTheResultGradesAndShowsThePayout();
    void typedNumberIsNotReplaced();
    void bothCalendarMonthsAreRead_data();
    void bothCalendarMonthsAreRead();
    void weekDrawAfterTheClose_data();
    void weekDrawAfterTheClose();
    void typedNumberIsKeptForTheSameWeek();
    void refusedAnswersChangeNothing_data();
    void refusedAnswersChangeNothing();
    void unknownDrawIsNamed();
    void untrustedTlsIsRefused();
    void trustedTlsAnswers();
    void cancelDropsTheAnswer();
    void answerAfterTheWeekChangedIsDropped_data();
    void answerAfterTheWeekChangedIsDropped();
    void tooLargeAnswerIsCutOffAsItComes();
    void hedgedWeekPaysForItsOwnRows();
    void calendarAndDrawList_data();
    void calendarAndDrawList();
    void resultFileNamesItsOwnDraw();
    void refusedResultFileChangesNothing_data();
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

void OperatorWindowTest::resultItemsOnlyWhileCouponsShow()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QStringList menus;
    for (QAction* top : f.window()->menuBar()->actions()) {
        menus << top->text();
    }
    QCOMPARE(menus, QStringList({"&Arkiv", "&Redigera", "O&mgång", "&Visa", "&Hjälp"}));
    auto* fetch = f.control<QAction>(QStringLiteral("fetchResultAction"));
    auto* file = f.control<QAction>(QStringLiteral("openResultFileAction"));
    QCOMPARE(fetch->text(), QStringLiteral("&Hämta resultat…"));
    QCOMPARE(fetch->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(file->text(), QStringLiteral("Öppna &resultatfil…"));
    const auto enabled = [&] {
        return QList<bool>{f.control<QMenu>(QStringLiteral("drawMenu"))->isEnabled(),
                           fetch->isEnabled(), file->isEnabled()};
    };
    // The menu itself stays open for the week's matches.
    QCOMPARE(enabled(), QList<bool>({true, false, false}));
    f.click(f.klarButton());
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    f.setSignSlider(1, 5);
    QCOMPARE(enabled(), QList<bool>({true, false, false}));
}

void OperatorWindowTest::fetchSetsTheResultGradesAndShowsThePayout()
{
    LoopbackServer server;
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=9", {404, "{}"});
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=10",
                 {200, R"({"resultDates": [{"drawNumber": 4973, "closeDate":
                           "2026-10-03T16:00:00+02:00", "drawState": "Finalized"}]})"});
    server.route("/draw/1/stryktipset/draws", {200, R"({"draws": []})"});
    // Held until the progress box is seen.
    server.route(kResultPath, {200, result4973(), true});
    const ApiUrl api(server.baseUrl());

    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    playTheRightWeek(f);
    FetchDriver driver;
    driver.whileFetching = [&server] { server.release(kResultPath); };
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
                                        "Insats: 80,00 kr (80 rader)")});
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
    // The look-up answers once the player has typed.
    server.route("/draw/1/stryktipset/draws",
                 {200,
                  R"({"draws": [{"drawNumber": 4973, "drawState": "Open",
                          "regCloseTime": "2026-10-03T15:59:00+02:00"}]})",
                  true});
    server.route("/draw/1/stryktipset/draws/4972/result", {404, "{}"});
    server.route("/draw/1/stryktipset/draws/4972", {200, R"({"draw": {"drawNumber": 4972}})"});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.click(f.klarButton());
    const FinishedReplies finished(f);
    FetchDriver driver;
    driver.typed = QStringLiteral("4972");
    driver.afterTyping = [&server] { server.release("/draw/1/stryktipset/draws"); };
    // "Hämta" only once the look-up has had all three answers: the two calendar months and the
    // draw list, which would name 4973.
    driver.confirmWhen = [&] {
        return server.answered("/draw/1/stryktipset/draws") == 1 && finished.count() == 3;
    };
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QCOMPARE(driver.prefilled, QStringLiteral("4972"));
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Omgång 4972 är inte avgjord än")});
}

void OperatorWindowTest::bothCalendarMonthsAreRead_data()
{
    QTest::addColumn<bool>("septemberFirst");
    QTest::newRow("septemberAnswersFirst") << true;
    QTest::newRow("octoberAnswersFirst") << false;
}

void OperatorWindowTest::bothCalendarMonthsAreRead()
{
    QFETCH(bool, septemberFirst);
    const QByteArray september =
        "/draw/1/results/datepicker/?product=stryktipset&year=2026&month=9";
    const QByteArray october = "/draw/1/results/datepicker/?product=stryktipset&year=2026&month=10";
    LoopbackServer server;
    // Both months name draws, each held until the test lets it answer.
    server.route(september, {200,
                             R"({"resultDates": [
                      {"drawNumber": 4969, "closeDate": "2026-09-05T15:59:00+02:00"},
                      {"drawNumber": 4970, "closeDate": "2026-09-12T15:59:00+02:00"},
                      {"drawNumber": 4971, "closeDate": "2026-09-19T15:59:00+02:00"},
                      {"drawNumber": 4972, "closeDate": "2026-09-26T15:59:00+02:00"}]})",
                             true});
    server.route(october, {200,
                           R"({"resultDates": [
                      {"drawNumber": 4973, "closeDate": "2026-10-03T15:59:00+02:00"},
                      {"drawNumber": 4974, "closeDate": "2026-10-10T15:59:00+02:00"}]})",
                           true});
    server.route("/draw/1/stryktipset/draws", {200, R"({"draws": []})"});
    server.route("/draw/1/stryktipset/draws/4970/result", {404, "{}"});
    server.route("/draw/1/stryktipset/draws/4970", {200, R"({"draw": {"drawNumber": 4970}})"});
    const ApiUrl api(server.baseUrl());
    // A report of Wednesday 9 September: the week of draw 4970.
    WindowFixture f(trivane::LocalDateTime{2026, 9, 9, 18, 0, 0});
    MessageCatcher catcher;
    f.click(f.klarButton());
    const FinishedReplies finished(f);
    FetchDriver driver;
    driver.whenOpen = [&] {
        // One month has answered, and the draw list, before the other month does.
        server.release(septemberFirst ? september : october);
        QVERIFY(QTest::qWaitFor([&] { return finished.count() == 2; }, 60000));
        server.release(septemberFirst ? october : september);
    };
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QCOMPARE(driver.prefilled, QStringLiteral("4970"));
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Omgång 4970 är inte avgjord än")});
}

void OperatorWindowTest::typedNumberIsKeptForTheSameWeek()
{
    LoopbackServer server;
    server.route("/draw/1/stryktipset/draws",
                 {200, R"({"draws": [{"drawNumber": 4973, "drawState": "Open",
                          "regCloseTime": "2026-10-03T15:59:00+02:00"}]})",
                  true});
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
    // Another week: the look-up's number again, once the draw list answers.
    server.release("/draw/1/stryktipset/draws");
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
    QTest::newRow("badRequest") << 400 << QByteArray("{}") << false
                                << failed + QStringLiteral("servern svarade med HTTP-status 400");
    QTest::newRow("outcomeNull") << 200
                                 << edited(good, {{"\"outcome\": \"X\",", "\"outcome\": null,"}})
                                 << false << notSettled;
    QTest::newRow("fractionalDrawNumber")
        << 200 << edited(good, {{"\"drawNumber\": 4973", "\"drawNumber\": 4973.5"}}) << false
        << failed + QStringLiteral("svaret anger ingen omgång");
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
    server.route(kResultPath, {status, body, false, neverAnswer});
    server.route("/draw/1/stryktipset/draws/4973", {200, R"({"draw": {"drawNumber": 4973}})"});
    const ApiUrl api(server.baseUrl());

    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.click(f.klarButton());
    f.setResultSlider(9, 1);
    f.click(f.rattaButton());
    const QStringList before = screen(f);
    FetchDriver driver;
    // A short time-out for the fetch only, once the look-up has answered.
    driver.beforeConfirm = [&] {
        if (neverAnswer) {
            f.window()->setNetworkTimeout(300ms);
        }
    };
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
    const TlsOperator server;
    QVERIFY2(!server.url().isEmpty(), "no TLS operator: run through with_tls_operator.sh");
    const ApiUrl api(server.url());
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

void OperatorWindowTest::trustedTlsAnswers()
{
    const TlsOperator server;
    QVERIFY2(!server.url().isEmpty(), "no TLS operator: run through with_tls_operator.sh");
    const TrustedTestCertificate trusted;
    const ApiUrl api(server.url());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    playTheRightWeek(f);
    FetchDriver driver;
    driver.typed = QStringLiteral("4973");
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QCOMPARE(catcher.texts().size(), 1);
    QVERIFY2(catcher.texts().front().startsWith(QStringLiteral("Omgång 4973\n")),
             qPrintable(catcher.texts().front()));
    QCOMPARE(f.statusText(), QStringLiteral("Omgång 4973: 1\u00A0808 kr i vinst"));
}

void OperatorWindowTest::cancelDropsTheAnswer()
{
    LoopbackServer server;
    server.route(kResultPath, {200, result4973(), true});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    playTheRightWeek(f);
    const QStringList before = screen(f);
    const FinishedReplies finished(f);
    FetchDriver driver;
    driver.typed = QStringLiteral("4973");
    // "Avbryt" while the server holds the request.
    driver.cancelWhen = [&server] { return server.asked(kResultPath) == 1; };
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QVERIFY(driver.sawProgress);
    // The answer comes after all; the window's requests are over (the look-up's three and the
    // abandoned fetch) and nothing comes of it.
    server.release(kResultPath);
    QCOMPARE(server.answered(kResultPath), 1);
    QTRY_COMPARE(finished.count(), 4);
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(screen(f), before);
}

void OperatorWindowTest::answerAfterTheWeekChangedIsDropped_data()
{
    QTest::addColumn<bool>("openReport");
    // A sign moves: the coupons go.
    QTest::newRow("signMoved") << false;
    // Another week's report: coupons show again, of another week.
    QTest::newRow("reportOpened") << true;
}

void OperatorWindowTest::answerAfterTheWeekChangedIsDropped()
{
    QFETCH(bool, openReport);
    LoopbackServer server;
    server.route(kResultPath, {200, result4973(), true});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    playTheRightWeek(f);
    QFile report(f.dir().filePath(QStringLiteral("Trivane-261219.txt")));
    QVERIFY(report.open(QIODevice::WriteOnly));
    report.write(testData(QStringLiteral("reports/mixed.txt")));
    report.close();
    FetchDriver driver;
    driver.typed = QStringLiteral("4973");
    // The week changes while the answer is on its way (a slider has no modality of its own,
    // and a report can come from the command line or a drop); then the answer comes.
    driver.whileFetching = [&] {
        if (openReport) {
            f.window()->openReport(report.fileName());
        } else {
            f.signSlider(1)->setValue(f.signSlider(1)->value() + 1);
        }
        server.release(kResultPath);
    };
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QCOMPARE(server.answered(kResultPath), 1);
    QCOMPARE(catcher.texts(), QStringList());
    QStringList results;
    for (int m = 1; m <= 13; ++m) {
        results << f.resultLabel(m)->text();
    }
    QCOMPARE(results.join(QString()), QStringLiteral("1111111111111"));
    QCOMPARE(f.statusText(),
             openReport ? QStringLiteral("Öppnad: ") + report.fileName()
                        : QStringLiteral("Sparat: ") + f.dir().filePath("Trivane-260930.txt"));
    QCOMPARE(f.signCodeLabel(2)->text(),
             openReport ? QStringLiteral("U X ") : QStringLiteral("S  2"));
}

void OperatorWindowTest::tooLargeAnswerIsCutOffAsItComes()
{
    // 2 MiB of a promised 3 MiB, and then nothing: cut off past 1 MiB, not left to time out.
    LoopbackServer server;
    LoopbackServer::Route route{200, QByteArray(2 * 1024 * 1024, ' ')};
    route.promisedBytes = 3 * 1024 * 1024;
    server.route(kResultPath, route);
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.window()->setNetworkTimeout(60s);
    playTheRightWeek(f);
    const QStringList before = screen(f);
    FetchDriver driver;
    driver.typed = QStringLiteral("4973");
    QElapsedTimer fetching;
    fetching.start();
    f.control<QAction>(QStringLiteral("fetchResultAction"))->trigger();
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral(
                                  "Resultatet kunde inte hämtas: svaret är större än 1 MiB")});
    // Cut off on arrival: a time-out after a minute would also end with the bytes counted.
    QVERIFY2(fetching.elapsed() < 30000, qPrintable(QString::number(fetching.elapsed())));
    QCOMPARE(screen(f), before);
}

void OperatorWindowTest::hedgedWeekPaysForItsOwnRows()
{
    // The right week with match 3 half hedged (S1X): 160 rows. Each winning row gets a twin
    // with match 3 wrong: 16 rows of 11 right, 64 + 16 = 80 of 10.
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.setSignCodes({"S  2", "S  2", "S1X ", "S  2", "U  2", "U X ", "U1  ", "U1  ", "U1  ", "U X ",
                    "U  2", "U1  ", "U1  "});
    f.click(f.klarButton());
    QFile file(f.dir().filePath(QStringLiteral("result.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(result4973());
    file.close();
    QVERIFY(f.window()->openResultFile(file.fileName()));
    QCOMPARE(catcher.texts(),
             QStringList{QStringLiteral("Omgång 4973\n\n"
                                        "13 rätt: 0 rader × 59\u00A0266,00 kr = 0,00 kr\n"
                                        "12 rätt: 0 rader × 736,00 kr = 0,00 kr\n"
                                        "11 rätt: 16 rader × 49,00 kr = 784,00 kr\n"
                                        "10 rätt: 80 rader × 16,00 kr = 1\u00A0280,00 kr\n\n"
                                        "Vinst: 2\u00A0064,00 kr\n"
                                        "Insats: 160,00 kr (160 rader)")});
    QCOMPARE(f.statusText(), QStringLiteral("Omgång 4973: 2\u00A0064 kr i vinst"));
}

void OperatorWindowTest::weekDrawAfterTheClose_data()
{
    QTest::addColumn<QDateTime>("swedish");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("offered");
    const auto at = [](int month, int day, int hour) {
        return QDateTime(QDate(2026, month, day), QTime(hour, 0), Qt::OffsetFromUTC, 3600);
    };
    // Draw 4977 closes on Saturday 31 October at 15:59; the operator lists no open draw until
    // Monday. On Sunday 1 November its week began in October, the month before.
    QTest::newRow("matchesOnSaturdayEvening") << at(10, 31, 20) << "fetchDrawAction"
                                              << "4977";
    QTest::newRow("resultOnSaturdayEvening") << at(10, 31, 20) << "fetchResultAction"
                                             << "4977";
    QTest::newRow("matchesOnSunday") << at(11, 1, 21) << "fetchDrawAction"
                                     << "4977";
    QTest::newRow("resultOnSunday") << at(11, 1, 21) << "fetchResultAction"
                                    << "4977";
    QTest::newRow("matchesOnMonday") << at(11, 2, 9) << "fetchDrawAction"
                                     << "4978";
}

void OperatorWindowTest::weekDrawAfterTheClose()
{
    QFETCH(QDateTime, swedish);
    QFETCH(QString, item);
    QFETCH(QString, offered);
    LoopbackServer server;
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=10",
                 {200, R"({"resultDates": [
                      {"drawNumber": 4976, "closeDate": "2026-10-24T15:59:00+02:00"},
                      {"drawNumber": 4977, "closeDate": "2026-10-31T15:59:00+01:00"}]})"});
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=11",
                 {200, R"({"resultDates": [
                      {"drawNumber": 4978, "closeDate": "2026-11-07T15:59:00+01:00"}]})"});
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=12", {404, "{}"});
    server.route("/draw/1/stryktipset/draws", {200, R"({"draws": []})"});
    const ApiUrl api(server.baseUrl());
    // The moment read off the machine's clock, in whatever zone it stands.
    const QDateTime local = swedish.toLocalTime();
    WindowFixture f(trivane::LocalDateTime{local.date().year(), local.date().month(),
                                           local.date().day(), local.time().hour(),
                                           local.time().minute(), local.time().second()});
    MessageCatcher catcher;
    if (item == QStringLiteral("fetchResultAction")) {
        f.click(f.klarButton());
    }
    FetchDriver driver;
    f.control<QAction>(item)->trigger();
    QCOMPARE(driver.prefilled, offered);
}

void OperatorWindowTest::calendarAndDrawList_data()
{
    QTest::addColumn<bool>("drawList");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("closes"); // "draw: yyyy-MM-dd hh:mm:ss" in UTC
    QTest::newRow("resultDates") << false << QByteArray(R"({"resultDates": [{"drawNumber": 4973,
                         "closeDate": "2026-10-03T15:59:00+02:00"}]})")
                                 << QStringList{"4973: 2026-10-03 13:59:00"};
    QTest::newRow("datepicker") << false << QByteArray(R"({"datepicker": [{"drawNumber": 4973,
                                              "closeDate": "2026-10-03T15:59:00+02:00"}]})")
                                << QStringList{"4973: 2026-10-03 13:59:00"};
    QTest::newRow("winterOffset") << false << QByteArray(R"({"resultDates": [{"drawNumber": 4980,
                                                "closeDate": "2026-11-21T15:59:00+01:00"}]})")
                                  << QStringList{"4980: 2026-11-21 14:59:00"};
    QTest::newRow("utc") << false << QByteArray(R"({"resultDates": [{"drawNumber": 4980,
                                       "closeDate": "2026-11-21T14:59:00Z"}]})")
                         << QStringList{"4980: 2026-11-21 14:59:00"};
    QTest::newRow("fractionalNumber")
        << false << QByteArray(R"({"resultDates": [{"drawNumber": 4973.5,
                         "closeDate": "2026-10-03T15:59:00+02:00"}]})")
        << QStringList();
    QTest::newRow("draws") << true << QByteArray(R"({"draws": [{"drawNumber": 4970,
                                         "regCloseTime": "2026-09-12T15:59:00+02:00"},
                                         {"drawNumber": 4971.25,
                                         "regCloseTime": "2026-09-19T15:59:00+02:00"}]})")
                           << QStringList{"4970: 2026-09-12 13:59:00"};
}

void OperatorWindowTest::calendarAndDrawList()
{
    QFETCH(bool, drawList);
    QFETCH(QByteArray, json);
    QFETCH(QStringList, closes);
    const std::vector<trivane::DrawClose> read =
        drawList ? OperatorJson::readDrawList(json) : OperatorJson::readCalendar(json);
    // In UTC the close written with an offset moves by that offset, so a dropped offset shows.
    QStringList seen;
    for (const trivane::DrawClose& draw : read) {
        const trivane::LocalDateTime& t = draw.close.local;
        const QDateTime utc =
            QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second),
                      Qt::OffsetFromUTC, draw.close.offsetMinutes * 60)
                .toUTC();
        seen << QStringLiteral("%1: %2")
                    .arg(draw.drawNumber)
                    .arg(utc.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    QCOMPARE(seen, closes);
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

void OperatorWindowTest::refusedResultFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "fifo": a FIFO
    QTest::addColumn<QString>("box");      // %1: the file's path
    const QString notRead = QStringLiteral("Filen %1 kunde inte läsas: ");
    QTest::newRow("fifo") << QByteArray("fifo") << notRead + "det är ingen vanlig fil";
    QTest::newRow("tooLarge") << QByteArray(1024 * 1024 + 1, ' ')
                              << notRead + "filen är större än 1 MiB";
    QTest::newRow("empty") << QByteArray() << notRead + "filen är tom";
    QTest::newRow("notJson") << QByteArray(R"({"result": )")
                             << notRead + "filen är ingen giltig JSON";
    QTest::newRow("anArray") << QByteArray(R"([{"result": null}])")
                             << notRead + "det är inget svar om en omgång";
    QTest::newRow("aNumber") << QByteArray(" 4973 ") << notRead + "det är inget svar om en omgång";
    QTest::newRow("aText") << QByteArray(R"("4973")") << notRead + "det är inget svar om en omgång";
    // Not settled, and naming no draw of its own.
    QTest::newRow("unsettled") << QByteArray(R"({"result": null})")
                               << "Omgången är inte avgjord än";
    QTest::newRow("classNameEdited")
        << edited(result4973(), {{"\"name\": \"12 rätt\"", "\"name\": \"12 ratt\""}})
        << notRead +
               "filen har inte de fyra vinstgrupperna 13, 12, 11 och 10 rätt, var och en en gång";
    // Another of the operator's answers, the result calendar, holds no result at all.
    QTest::newRow("aCalendar") << testData(QStringLiteral("operator/datepicker-2025-05.json"))
                               << notRead + "det är inget resultat av en omgång";
}

void OperatorWindowTest::refusedResultFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, box);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    playTheRightWeek(f);
    const QStringList before = screen(f);
    const QString status = f.statusText();
    QVERIFY(status.startsWith(QStringLiteral("Sparat: ")));
    const QString path = f.dir().filePath(QStringLiteral("result.json"));
    if (bytes == "fifo") {
#ifdef Q_OS_WIN
        // Windows has no FIFO; a folder is no regular file either.
        QVERIFY(f.dir().mkdir(QStringLiteral("result.json")));
#else
        QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
#endif
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // Through the menu, as the player does.
    FileDialog::setNextFileName(path);
    f.control<QAction>(QStringLiteral("openResultFileAction"))->trigger();
    QCOMPARE(catcher.texts(), QStringList{box.contains(QLatin1String("%1")) ? box.arg(path) : box});
    QCOMPARE(screen(f), before);
    QCOMPARE(f.statusText(), status);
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
    QTest::newRow("query") << "https://mirror.example.org/api?product=x" << QString();
    QTest::newRow("emptyQuery") << "https://mirror.example.org/api?" << QString();
    QTest::newRow("fragment") << "https://mirror.example.org/api#top" << QString();
    QTest::newRow("userInfo") << "https://player:secret@mirror.example.org/api" << QString();
    QTest::newRow("userName") << "http://player@127.0.0.1:8080" << QString();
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
