// SPDX-License-Identifier: GPL-3.0-or-later
// The week's draw beside the form: draw 4970 fetched from a loopback server or read from a file,
// its matches, the public's play and the odds in a table whose rows stand level with the sign
// sliders, the underplayed signs marked, the system's chance following the sliders, and every
// refused answer leaving the window as it was.
#include "FetchDriver.h"
#include "LoopbackServer.h"
#include "WindowTestSupport.h"

#include "app/operator/FetchResultDialog.h"
#include "app/operator/FetchSteps.h"
#include "app/widgets/FileDialog.h"
#include "core/signentry/SignSlider.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTest>

#include <tuple>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace std::chrono_literals;

namespace {

// Drives the real main window with Qt Test and reads back what its table, labels, actions and
// status bar show. Draw JSON starts from test data, is altered by editedEvent or renamed where a
// case needs it, and reaches the window over a LoopbackServer route or as a file from writeFile. A
// fetch test sets up its routes and its ApiUrl before the window, then triggers a menu action; the
// action returns once its dialogs are closed, so whatever must happen inside them is arranged
// beforehand through FetchDriver or the FetchSteps hooks. The refusal tests take a snapshot with
// screen before and after, and compare the two.
const QByteArray kDrawPath = "/draw/1/stryktipset/draws/4970";

// The window on a screen narrower than it, so that the panel has no room to widen for long
// names and the table must cut them.
void onTheNarrowScreen(const WindowFixture& f)
{
    QScreen* narrow = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QStringLiteral("narrow")) {
            narrow = screen;
        }
    }
    // A failed check returns from this helper only; the calling test runs on, already marked as
    // failed.
    QVERIFY2(narrow != nullptr, "needs the offscreen platform's narrow screen");
    MainWindow* window = f.window();
    // The window changes screen while hidden and is then shown afresh. The wait at the end makes
    // sure that it is exposed there before a test opens a draw and has names laid out.
    window->hide();
    window->setScreen(narrow);
    window->move(narrow->availableGeometry().topLeft());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}
// Wednesday 9 September 2026, the week of draw 4970 (closes Saturday 12 September).
const trivane::LocalDateTime kWednesday{2026, 9, 9, 18, 0, 0};
// The same character as the core's kNoBreakSpace, here as a QString. Expected texts spell it out,
// because an ordinary space in its place would not compare equal.
const QString kNbsp = QStringLiteral("\u00A0");

// The unaltered draw that the edited cases start from. Callers change the bytes they get back, so
// one data row's edit does not show in another.
QByteArray draw4970()
{
    return testData(QStringLiteral("operator/draw-4970.json"));
}

// Draw 4970 with one event changed by `edit` (events run 1..13).
QByteArray editedEvent(int event, const std::function<void(QJsonObject&)>& edit)
{
    // Qt's JSON classes hand out values, not references. The event is therefore taken out level by
    // level, edited, and put back into the array, the draw and the top object in turn; with one of
    // these steps left out the edit would be lost without an error.
    QJsonObject top = QJsonDocument::fromJson(draw4970()).object();
    QJsonObject draw = top.value(QStringLiteral("draw")).toObject();
    QJsonArray events = draw.value(QStringLiteral("drawEvents")).toArray();
    // Events count from 1 and the array from 0, so event 3 is index 2.
    QJsonObject changed = events.at(event - 1).toObject();
    edit(changed);
    events.replace(event - 1, changed);
    draw.insert(QStringLiteral("drawEvents"), events);
    top.insert(QStringLiteral("draw"), draw);
    return QJsonDocument(top).toJson();
}

// Draw 4970 with match `event`'s teams named `home` and `away`.
QByteArray renamed(int event, const QString& home, const QString& away)
{
    return editedEvent(event, [&](QJsonObject& e) {
        QJsonObject match = e.value(QStringLiteral("match")).toObject();
        QJsonArray participants = match.value(QStringLiteral("participants")).toArray();
        for (qsizetype i = 0; i < participants.size(); ++i) {
            QJsonObject team = participants.at(i).toObject();
            // The home team is told by its type and not by its place in the array, so the order of
            // the participants does not matter. A participant of another type gets the away name.
            const bool isHome = team.value(QStringLiteral("type")).toString() == "home";
            team.insert(QStringLiteral("name"), isHome ? home : away);
            participants.replace(i, team);
        }
        match.insert(QStringLiteral("participants"), participants);
        e.insert(QStringLiteral("match"), match);
    });
}

// Writes into the fixture's directory and returns the path. A write that fails or falls short ends
// the whole run through qFatal, since a test of a refused file would otherwise judge content it
// never meant to write.
QString writeFile(const WindowFixture& f, const QString& name, const QByteArray& bytes)
{
    QFile file(f.dir().filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(name));
    }
    return file.fileName();
}

QTableWidget* table(const WindowFixture& f)
{
    return f.control<QTableWidget>(QStringLiteral("drawTable"));
}

QDockWidget* panel(const WindowFixture& f)
{
    return f.control<QDockWidget>(QStringLiteral("drawPanel"));
}

QAction* action(const WindowFixture& f, const char* name)
{
    return f.control<QAction>(QString::fromLatin1(name));
}

// The panel's lines from the top, the turnover's only while it shows.
QStringList headingLines(const WindowFixture& f)
{
    QStringList lines;
    for (const char* name : {"drawHeading", "closeOfPlay", "turnover"}) {
        QLabel* line = f.label(QString::fromLatin1(name));
        // isVisibleTo asks whether the line would show if the panel did, so the lines can be read
        // while the panel is hidden; isVisible would then be false for each of them.
        if (line->isVisibleTo(panel(f))) {
            lines << line->text();
        }
    }
    return lines;
}

// A match's row in the table: names, the public's 1 X 2, the odds' 1 X 2.
QStringList rowTexts(const WindowFixture& f, int match)
{
    QStringList cells;
    for (int column = 0; column < 7; ++column) {
        // The table must hold a draw by now: item gives a null pointer for a cell that was never
        // filled, which is why screen looks before it calls this.
        cells << table(f)->item(match - 1, column)->text();
    }
    return cells;
}

// Everything the window shows of a week and its draw, to prove a refusal changed nothing.
QStringList screen(const WindowFixture& f)
{
    // The window's width belongs to the snapshot, because a panel that came or went would change
    // it even if the texts stayed the same.
    QStringList seen{f.statusText(), QString::number(panel(f)->isVisible()),
                     QString::number(f.window()->width()),
                     QString::number(action(f, "showDrawAction")->isEnabled()),
                     QString::number(action(f, "showDrawAction")->isChecked())};
    seen << headingLines(f) << f.chanceLines();
    for (int m = 1; m <= 13; ++m) {
        seen << f.signCodeLabel(m)->text() << f.matchNumberLabel(m)->accessibleDescription();
        // A match without a names cell is left out. A snapshot without a draw is therefore shorter
        // than one with a draw, and a table filled by mistake makes the two differ.
        if (table(f)->item(m - 1, 0) != nullptr) {
            seen << rowTexts(f, m);
        }
    }
    return seen;
}

// Moves the sliders of matches 1 to 13 in order, so `codes` must hold 13 texts. A text that
// SignCode::fromText does not accept fails the test there, with the later sliders left where they
// stood.
void setSigns(const WindowFixture& f, const QStringList& codes)
{
    for (int m = 1; m <= 13; ++m) {
        const auto code = trivane::SignCode::fromText(codes[m - 1].toStdString());
        QVERIFY(code);
        f.setSignSlider(m, trivane::sliderValueForSignCode(*code));
    }
}

// Four secure matches and then nine U-matches, the counts that validation accepts. Each text is
// four characters wide, with a blank where a sign is not played, as in "S X2".
const QStringList kStartUpSigns = {"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ",
                                   "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};

// The calendar knows nothing, the draw list holds draw 4970: the look-up finds it.
void routeLookUp(LoopbackServer& server)
{
    // The year and the months in these paths go with the clock of kWednesday. A fixture at another
    // date would need other routes.
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=9", {404, "{}"});
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=10", {404, "{}"});
    server.route("/draw/1/stryktipset/draws",
                 {200, testData(QStringLiteral("operator/draws-open-4970.json"))});
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is no test of its own: it fills the rows that the slot of the same stem is then run over, once
// for each row. A new test needs its declaration here as well as its definition.
class DrawWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void drawFetchedFromTheOperator();
    void typedNumberIsKeptForTheSameWeek();
    void emptyFieldSaysWhy_data();
    void emptyFieldSaysWhy();
    void dialogShowsItsWholeText_data();
    void dialogShowsItsWholeText();
    void clearedNumberIsNotOfferedAgain();
    void drawRead_data();
    void drawRead();
    void rowsStandLevelWithTheSliders();
    void panelZoomsWithTheForm_data();
    void panelZoomsWithTheForm();
    void underplayedSigns_data();
    void underplayedSigns();
    void chanceFollowsTheSliders_data();
    void chanceFollowsTheSliders();
    void matchCells_data();
    void matchCells();
    void longNamesShowBothTeams_data();
    void longNamesShowBothTeams();
    void refusedAnswersChangeNothing_data();
    void refusedAnswersChangeNothing();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void panelFollowsTheViewMenuAndTheWeek();
    void reportJustWrittenKeepsTheDraw();
    void resultOfTheHeldDrawIsAskedAtOnce();
    void keyboardReachesTheTableAfterTheForm_data();
    void keyboardReachesTheTableAfterTheForm();
    void screenReadersGetATableAndLabels();
};

void DrawWindowTest::initTestCase()
{
    // The tests talk to 127.0.0.1 only, never through a proxy of the machine's.
    for (const char* name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
        // Both spellings are cleared, since names in the environment are case-sensitive on Unix
        // and a program may look at either.
        qunsetenv(name);
    }
}

// Qt Test calls this after each test function and after each of its data rows. The fixture has
// gone out of scope by then, so a top-level widget still alive is a leftover that could disturb
// the next case.
void DrawWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Shows how long a typed number lasts: it survives a failed fetch in the same week and is given up
// once a report has been written. Of each pair, the first text is what the field held when first
// seen and the second what it held later, so an empty first text means that no number was offered
// at once.
void DrawWindowTest::typedNumberIsKeptForTheSameWeek()
{
    LoopbackServer server;
    routeLookUp(server);
    // Draw 4971 is not found, so no draw is held after the first fetch, and only the typed number
    // can explain why 4971 is offered again.
    server.route("/draw/1/stryktipset/draws/4971", {404, "{}"});
    server.route(kDrawPath, {200, draw4970()});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    const auto fetch = [&f](const QString& typed) {
        FetchDriver driver;
        driver.typed = typed;
        action(f, "fetchDrawAction")->trigger();
        return QStringList{driver.firstSeen, driver.prefilled};
    };
    QCOMPARE(fetch(QStringLiteral("4971")), QStringList({QString(), QStringLiteral("4971")}));
    // The same week: what the player typed stands there at once.
    QCOMPARE(fetch(QString()), QStringList({QStringLiteral("4971"), QStringLiteral("4971")}));
    // Another week, once "Klar" has written its report: the look-up's draw again.
    f.click(f.klarButton());
    QCOMPARE(fetch(QString()), QStringList({QString(), QStringLiteral("4970")}));
    // Two messages for three fetches: 4971 was asked for twice, and the third fetch got draw 4970.
    QCOMPARE(catcher.texts(),
             QStringList({QStringLiteral("Matcherna kunde inte hämtas: omgång 4971 finns inte"),
                          QStringLiteral("Matcherna kunde inte hämtas: omgång 4971 finns inte")}));
}

void DrawWindowTest::emptyFieldSaysWhy_data()
{
    // The look-up's three answers, held until the dialog has been seen looking.
    QTest::addColumn<QString>("item");
    // The status that both calendar months answer with; their body is "{}" in each row.
    QTest::addColumn<int>("calendarStatus");
    QTest::addColumn<int>("listStatus");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("then"); // the field, its placeholder, "Hämta", beneath
    const QByteArray open = testData(QStringLiteral("operator/draws-open-4970.json"));
    const QString write = QStringLiteral("Skriv omgångens nummer");
    // In the rows with a calendar status of 404 the draw list decides what the dialog ends with: a
    // number, the news that there is no draw, or the list's own failure.
    QTest::newRow("found") << "fetchDrawAction" << 404 << 200 << open
                           << QStringList{"4970", write, "on", ""};
    QTest::newRow("foundForTheResult")
        << "fetchResultAction" << 404 << 200 << open << QStringList{"4970", write, "on", ""};
    QTest::newRow("noDrawThatWeek")
        << "fetchDrawAction" << 404 << 200 << QByteArray(R"({"draws": []})")
        << QStringList{"", write, "off",
                       "Veckans omgång kunde inte letas upp: Svenska Spel anger ingen omgång för "
                       "veckan"};
    // A request that failed tells more than the others' having no draw.
    QTest::newRow("listFailed")
        << "fetchDrawAction" << 404 << 500 << QByteArray("{}")
        << QStringList{"", write, "off",
                       "Veckans omgång kunde inte letas upp: servern svarade med HTTP-status 500"};
    QTest::newRow("everythingFailedForTheResult")
        << "fetchResultAction" << 503 << 503 << QByteArray("{}")
        << QStringList{"", write, "off",
                       "Veckans omgång kunde inte letas upp: servern svarade med HTTP-status 503"};
}

// Reads the dialog twice, while the look-up is held and once it has settled, and then closes it
// with reject, so that no fetch follows.
void DrawWindowTest::emptyFieldSaysWhy()
{
    QFETCH(QString, item);
    QFETCH(int, calendarStatus);
    QFETCH(int, listStatus);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, then);
    const QList<QByteArray> calendar = {
        "/draw/1/results/datepicker/?product=stryktipset&year=2026&month=9",
        "/draw/1/results/datepicker/?product=stryktipset&year=2026&month=10"};
    const QByteArray drawList = "/draw/1/stryktipset/draws";
    LoopbackServer server;
    for (const QByteArray& month : calendar) {
        // The third member holds the answer back until release is called with the same path.
        // Without it the answers could be in before the dialog had been read in its looking state.
        server.route(month, {calendarStatus, "{}", true});
    }
    server.route(drawList, {listStatus, list, true});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    // The rows use the result action too, and Week::setDrawResult takes a result only when there
    // is a system, so the week gets one first.
    f.click(f.klarButton());

    QStringList looking;
    QStringList done;
    bool settled = false;
    // Gives the four texts in the order of the column `then`. The reason counts only while its
    // label is visible, so a hidden label reads as an empty text whatever it holds.
    const auto seen = [](FetchResultDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("drawNumber"));
        auto* beneath = dialog.findChild<QLabel*>(QStringLiteral("lookUpReason"));
        const bool fetch =
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
        return QStringList{field->text(), field->placeholderText(), fetch ? "on" : "off",
                           beneath->isVisible() ? beneath->text() : QString()};
    };
    // The trigger below does not return while the dialog is open, so the dialog has to be read
    // from inside this hook. What is read goes into locals and is compared afterwards: a failed
    // check in the lambda would return from the lambda alone and leave the dialog open.
    FetchSteps::setTestHooks(
        [&](FetchResultDialog& dialog) {
            // Read before the releases, as the looking state may end as soon as the answers are
            // let go.
            looking = seen(dialog);
            for (const QByteArray& month : calendar) {
                server.release(month);
            }
            server.release(drawList);
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("drawNumber"));
            // qWaitFor keeps the event loop running, so the answers can arrive while the dialog
            // stays open. A changed placeholder is the sign that the look-up is over; the 15
            // seconds are an upper bound and not a delay.
            settled = QTest::qWaitFor(
                [&] {
                    return field->placeholderText() != QStringLiteral("Letar upp veckans omgång…");
                },
                15000);
            done = seen(dialog);
            dialog.reject();
        },
        {});
    action(f, item.toLatin1().constData())->trigger();
    // The hooks hold references to this test's locals and outlive the call, so they are cleared
    // before those locals go; a later dialog would otherwise call into dead variables.
    FetchSteps::setTestHooks({}, {});
    QCOMPARE(looking, QStringList({"", "Letar upp veckans omgång…", "off", ""}));
    // Checked before the texts, so that a look-up that never ended is reported as such and not as
    // a wrong text.
    QVERIFY(settled);
    QCOMPARE(done, then);
    QCOMPARE(catcher.texts(), QStringList());
}

void DrawWindowTest::dialogShowsItsWholeText_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("zoom");
    for (const char* item : {"fetchDrawAction", "fetchResultAction"}) {
        // Steps of 25 from 100 to 200 are five zooms, which with the two actions make ten rows.
        for (int zoom = 100; zoom <= 200; zoom += 25) {
            QTest::addRow("%s at %d%%", item, zoom) << QString::fromLatin1(item) << zoom;
        }
    }
}

// Measures the labels and the field while the dialog is open and gathers whatever is cut, so that
// one run names each text that does not fit.
void DrawWindowTest::dialogShowsItsWholeText()
{
    // The look-up finds no draw and says why beneath the field, after the dialog has opened:
    // the dialog grows to hold the reason whole, at every zoom, and stays on the screen.
    QFETCH(QString, item);
    QFETCH(int, zoom);
    LoopbackServer server;
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=9", {404, "{}"});
    server.route("/draw/1/results/datepicker/?product=stryktipset&year=2026&month=10", {404, "{}"});
    // Only the list is held. The calendar may answer at once, but the look-up cannot end before
    // the hook lets the list go, so the reason has to appear in a dialog already open.
    server.route("/draw/1/stryktipset/draws", {200, R"({"draws": []})", true});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.click(f.klarButton());
    f.zoomTo(zoom);
    QString reason;
    QStringList cut; // what does not show whole, and why
    QRect frame;
    bool laidOut = false;
    FetchSteps::setTestHooks(
        [&](FetchResultDialog& dialog) {
            server.release("/draw/1/stryktipset/draws");
            auto* beneath = dialog.findChild<QLabel*>(QStringLiteral("lookUpReason"));
            // Laid out anew once the reason shows; the wait ends when the label has its height.
            laidOut = QTest::qWaitFor(
                [&] {
                    // heightForWidth is the height the wrapped text needs at the label's present
                    // width. Just after the label appears its layout may not have run, so
                    // visibility alone would end the wait too soon.
                    return beneath->isVisible() &&
                           beneath->height() >= beneath->heightForWidth(beneath->width());
                },
                15000);
            reason = beneath->isVisible() ? beneath->text() : QString();
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                // A wrapped label needs a height that depends on its width, so its plain size hint
                // would be the wrong measure; a label on one line is measured by that hint.
                const int wanted = label->wordWrap() ? label->heightForWidth(label->width())
                                                     : label->sizeHint().height();
                // A label is cut when it is narrower than its least width or lower than its text
                // needs. Hidden labels are passed over, as they have no layout to judge.
                if (label->isVisible() && (label->width() < label->minimumSizeHint().width() ||
                                           label->height() < wanted)) {
                    cut << QStringLiteral("%1: %2x%3")
                               .arg(label->text())
                               .arg(label->width())
                               .arg(label->height());
                }
            }
            // The field holds its placeholder whole, inside its frame and margins.
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("drawNumber"));
            QStyleOptionFrame option;
            option.initFrom(field);
            option.rect = field->rect();
            // initFrom sets only what widgets have in common. Without the frame's width the style
            // could give a text area that reaches into the frame, and a cut placeholder would seem
            // to fit.
            option.lineWidth =
                field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
            const QRect text =
                field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
            const int horizontalMargin = 2; // the line edit's own, each side
            // The margin counts on both sides: a text area of 200 pixels leaves 196 for the
            // placeholder.
            if (field->fontMetrics().horizontalAdvance(field->placeholderText()) >
                text.width() - 2 * horizontalMargin) {
                cut << field->placeholderText();
            }
            // Taken before the dialog closes, and with the window frame, since the frame has to
            // stay on the screen as well.
            frame = dialog.frameGeometry();
            dialog.reject();
        },
        {});
    action(f, item.toLatin1().constData())->trigger();
    FetchSteps::setTestHooks({}, {});
    QCOMPARE(reason, QStringLiteral("Veckans omgång kunde inte letas upp: Svenska Spel anger ingen "
                                    "omgång för veckan"));
    // Compared as one joined text and not with isEmpty, so that a failure prints what was cut and
    // at what size.
    QCOMPARE(cut.join(QLatin1Char('|')), QString());
    // Stands after the comparison of `cut` on purpose: if the wait ran out, the list of cut texts
    // has been reported first, and it says more than a bare false.
    QVERIFY(laidOut);
    QVERIFY(f.window()->screen()->availableGeometry().contains(frame));
    QCOMPARE(catcher.texts(), QStringList());
}

// Emptying the field forgets the typed number even though that dialog fetched nothing: the third
// dialog starts empty again and gets its number from the look-up.
void DrawWindowTest::clearedNumberIsNotOfferedAgain()
{
    LoopbackServer server;
    routeLookUp(server);
    server.route("/draw/1/stryktipset/draws/4971", {404, "{}"});
    server.route(kDrawPath, {200, draw4970()});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    const auto fetch = [&f](const QString& typed, bool clearsField) {
        FetchDriver driver;
        driver.typed = typed;
        driver.clearsField = clearsField;
        action(f, "fetchDrawAction")->trigger();
        return QStringList{driver.firstSeen, driver.prefilled};
    };
    QCOMPARE(fetch(QStringLiteral("4971"), false),
             QStringList({QString(), QStringLiteral("4971")}));
    // The player deletes the number offered again and gives up.
    QCOMPARE(fetch(QString(), true), QStringList({QStringLiteral("4971"), QString()}));
    // Nothing typed stands any more: the look-up's draw of the week is offered.
    QCOMPARE(fetch(QString(), false), QStringList({QString(), QStringLiteral("4970")}));
    // value(0) gives an empty text when there is no line, so a missing heading fails the
    // comparison and does not read past the end of the list.
    QCOMPARE(headingLines(f).value(0), QStringLiteral("Omgång 4970"));
    // A single message for three dialogs: the second was given up without a request, and the third
    // succeeded.
    QCOMPARE(catcher.texts(),
             QStringList({QStringLiteral("Matcherna kunde inte hämtas: omgång 4971 finns inte")}));
}

// Follows one fetch from the look-up through the question and the progress box to the panel, the
// menu and the form's accessible texts.
void DrawWindowTest::drawFetchedFromTheOperator()
{
    LoopbackServer server;
    routeLookUp(server);
    // Held until the progress box has been seen.
    server.route(kDrawPath, {200, draw4970(), true});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(!panel(f)->isVisible());
    QVERIFY(action(f, "fetchDrawAction")->isEnabled());
    QVERIFY(!action(f, "showDrawAction")->isEnabled());
    // Measured before the panel exists, so that the growth of the window can be told from its own
    // first width.
    const int formOnly = f.window()->width();

    FetchDriver driver;
    // Lets the held answer go from within the progress box. This way the box is sure to be seen,
    // however fast the server is, and without the release the fetch would have no answer to end
    // on.
    driver.whileFetching = [&server] { server.release(kDrawPath); };
    action(f, "fetchDrawAction")->trigger();
    QCOMPARE(driver.title, QStringLiteral("Hämta matcher"));
    QCOMPARE(driver.question, QStringLiteral("Vilken omgångs matcher ska hämtas?"));
    QCOMPARE(driver.prefilled, QStringLiteral("4970"));
    QVERIFY(driver.sawProgress);
    QCOMPARE(driver.waiting, QStringLiteral("Hämtar matcher…"));
    // The look-up's requests came first, so the draw itself must be the last one.
    QCOMPARE(server.requests().back().path, kDrawPath);
    QCOMPARE(catcher.texts(), QStringList());

    QVERIFY(panel(f)->isVisible());
    QVERIFY(f.window()->width() > formOnly);
    QVERIFY(action(f, "showDrawAction")->isEnabled());
    QVERIFY(action(f, "showDrawAction")->isChecked());
    QCOMPARE(headingLines(f), QStringList({"Omgång 4970", "Spelstopp lördag 12 september 15:59",
                                           "Omsättning 1" + kNbsp + "424" + kNbsp + "395 kr"}));
    QCOMPARE(rowTexts(f, 1),
             QStringList({"Sunderland – Arsenal", "24", "19", "57", "7,50", "4,40", "1,50"}));
    // The status bar says only where files went and what the week won.
    QCOMPARE(f.statusText(), QString());
    // The form's match numbers carry the full names.
    QCOMPARE(f.matchNumberLabel(1)->accessibleDescription(),
             QStringLiteral("Matchnummer 1: Sunderland – Arsenal"));
}

// The same draw in two shapes, alone and in the list of open draws. Both must give the same
// window.
void DrawWindowTest::drawRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("oneDraw") << "operator/draw-4970.json";
    QTest::newRow("theOpenDraws") << "operator/draws-open-4970.json";
}

void DrawWindowTest::drawRead()
{
    QFETCH(QString, file);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    // The machine's own zone has no say: the close of play is the operator's clock.
    qputenv("TZ", "America/New_York");
    // The zone is changed for the reading alone. The file gives the close of play as 15:59 at
    // +02:00; New York is six hours behind that in September, so a conversion to the machine's
    // clock would show 09:59.
    const bool read = f.window()->openDrawFile(testDataPath(file));
    // Put back before the first check, because a failed check returns at once and would leave the
    // zone set for the tests that follow.
    qunsetenv("TZ");
    QVERIFY(read);
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(headingLines(f), QStringList({"Omgång 4970", "Spelstopp lördag 12 september 15:59",
                                           "Omsättning 1" + kNbsp + "424" + kNbsp + "395 kr"}));
    // These are matches 1, 2, 4 and 13, so an index in this list is not a match number.
    const QList<QStringList> rows = {
        {"Sunderland – Arsenal", "24", "19", "57", "7,50", "4,40", "1,50"},
        {"Tottenham – Everton", "45", "30", "25", "2,05", "3,60", "3,85"},
        {"Chelsea – Hull", "67", "18", "15", "1,22", "7,00", "13,00"},
        {"Watford – Stoke", "43", "30", "27", "2,55", "3,35", "2,88"},
    };
    QCOMPARE(rowTexts(f, 1), rows[0]);
    QCOMPARE(rowTexts(f, 2), rows[1]);
    QCOMPARE(rowTexts(f, 4), rows[2]);
    QCOMPARE(rowTexts(f, 13), rows[3]);
    QCOMPARE(table(f)->horizontalHeaderItem(0)->text(), QStringLiteral("Match"));
    QStringList headers;
    for (int column = 1; column < 7; ++column) {
        headers << table(f)->horizontalHeaderItem(column)->text();
    }
    // The public's columns and those of the odds have the same visible titles;
    // screenReadersGetATableAndLabels checks a fuller name that tells them apart.
    QCOMPARE(headers, QStringList({"1", "X", "2", "1", "X", "2"}));
    QCOMPARE(f.chanceLines()[0], QStringLiteral("Chans enligt oddsen"));
}

void DrawWindowTest::panelZoomsWithTheForm_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("rowHeight");       // 240 layout units a match row
    QTest::addColumn<qreal>("points");        // the form's 8 pt
    QTest::addColumn<qreal>("headingPoints"); // the heading's 9.75 pt
    QTest::newRow("100") << 100 << 16 << 8.0 << 9.75;
    // Each value is the one at 100 % times the zoom: 16 pixels become 20, and 9.75 points become
    // 12.1875.
    QTest::newRow("125") << 125 << 20 << 10.0 << 12.1875;
    QTest::newRow("150") << 150 << 24 << 12.0 << 14.625;
    QTest::newRow("175") << 175 << 28 << 14.0 << 17.0625;
    QTest::newRow("200") << 200 << 32 << 16.0 << 19.5;
}

// Opens the draw first and zooms afterwards, so a table already laid out has to follow the form
// and not merely start at the right size.
void DrawWindowTest::panelZoomsWithTheForm()
{
    QFETCH(int, percent);
    QFETCH(int, rowHeight);
    QFETCH(qreal, points);
    QFETCH(qreal, headingPoints);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    f.zoomTo(percent);
    QTableWidget* matches = table(f);
    // Turns a height within a widget into one within the window. The panel and the form have
    // origins of their own, so only such heights can be compared.
    const auto top = [&f](QWidget* widget, int y = 0) {
        return widget->mapTo(f.window(), QPoint(0, y)).y();
    };
    // Rows and headings keep level with the form's at every step, and nothing is cut.
    QTRY_COMPARE(top(matches->horizontalHeader()), top(f.couponNumberLabel(1)));
    QCOMPARE(matches->horizontalHeader()->height(), rowHeight);
    for (int m = 1; m <= 13; ++m) {
        const QRect row = matches->visualItemRect(matches->item(m - 1, 0));
        QCOMPARE(matches->rowHeight(m - 1), rowHeight);
        // The row's rectangle is in the viewport's coordinates, so it is mapped through the
        // viewport; through the table itself it would be off by the height of the header. One
        // pixel either way is allowed.
        QVERIFY2(qAbs(top(matches->viewport(), row.top()) - top(f.signSlider(m))) <= 1,
                 qPrintable(QStringLiteral("match %1").arg(m)));
        // A row that lies whole inside the viewport can be seen without scrolling.
        QVERIFY(matches->viewport()->rect().contains(row));
    }
    if (percent == 200) {
        // Twice the width of the names column at 100 %: 334 pixels.
        QCOMPARE(matches->columnWidth(0), 2 * 167);
    }
    // The table's text grows with the form's, and the heading stays bold as it grows.
    QCOMPARE(matches->font().pointSizeF(), points);
    const QFont heading = f.label(QStringLiteral("drawHeading"))->font();
    QCOMPARE(heading.pointSizeF(), headingPoints);
    QVERIFY(heading.bold());
}

// Opening a draw must not disturb the form. Places in the form are noted before the panel opens
// and compared afterwards, and the table's rows are measured against the sliders beside them.
void DrawWindowTest::rowsStandLevelWithTheSliders()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.click(f.klarButton());
    QWidget* form = f.form();
    // geometry is relative to the parent, so it stays equal when the form as a whole moves to make
    // room for the panel, and differs only if the control moved inside it.
    const QRect sliderBefore = f.signSlider(7)->geometry();
    const QRect exportBefore = f.exportButton()->geometry();
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    // The window takes its new size once its layout has run.
    QTRY_COMPARE(f.window()->height(),
                 f.window()->menuBar()->height() + 498 + f.window()->statusBar()->height());

    QTableWidget* matches = table(f);
    const auto top = [&f](QWidget* widget, int y = 0) {
        return widget->mapTo(f.window(), QPoint(0, y)).y();
    };
    QCOMPARE(top(matches->horizontalHeader()), top(f.couponNumberLabel(1)));
    // The header is as high as the coupon numbers beside it, give or take a pixel; were it not,
    // each row beneath would be shifted against its slider.
    QVERIFY(qAbs(matches->horizontalHeader()->height() - f.couponNumberLabel(1)->height()) <= 1);
    for (int m = 1; m <= 13; ++m) {
        const QRect row = matches->visualItemRect(matches->item(m - 1, 0));
        const int rowTop = top(matches->viewport(), row.top());
        QVERIFY2(qAbs(rowTop - top(f.signSlider(m))) <= 1,
                 qPrintable(QStringLiteral("match %1 at %2, its slider at %3")
                                .arg(m)
                                .arg(rowTop)
                                .arg(top(f.signSlider(m)))));
        QVERIFY(matches->viewport()->rect().contains(row));
    }
    // The form keeps its size and every control its place in it; the panel stands to its left.
    QCOMPARE(form->size(), QSize(953, 498));
    QCOMPARE(f.signSlider(7)->geometry(), sliderBefore);
    QCOMPARE(f.exportButton()->geometry(), exportBefore);
    // Gives the whole rectangle in window coordinates, so that widgets with different parents can
    // be set against each other.
    const auto inWindow = [&f](QWidget* widget) {
        return QRect(widget->mapTo(f.window(), QPoint(0, 0)), widget->size());
    };
    QVERIFY(inWindow(panel(f)).right() < inWindow(form).left());
    QCOMPARE(inWindow(panel(f)).top(), inWindow(form).top());
    // QRect::bottom is the last row inside the rectangle, not the first one below it: a form 498
    // high at y 20 ends at 517, and the status bar then begins at 518.
    QCOMPARE(f.window()->statusBar()->geometry().top(), inWindow(form).bottom() + 1);
    // Room left on a 1366 px screen for the frame a desktop draws around it.
    QVERIFY2(f.window()->frameGeometry().width() <= 1366 - 16,
             qPrintable(QString::number(f.window()->frameGeometry().width())));
    QVERIFY(!matches->horizontalScrollBar()->isVisible());
    QVERIFY(!matches->verticalScrollBar()->isVisible());
    // A hidden scroll bar is no proof that the columns fit, as a bar can be turned off, so the
    // widths are added up too.
    int columns = 0;
    for (int column = 0; column < 7; ++column) {
        columns += matches->columnWidth(column);
    }
    QVERIFY(columns <= matches->viewport()->width());
    // No number is ever cut short: "100" of the public and "13,00" of the odds fit whole.
    const QFontMetrics metrics(matches->font());
    // Qt's item views leave the focus frame's margin and one pixel more on either side of a cell's
    // text. What remains of the column is the room that a text really has.
    const int margin = 2 * (matches->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int column = 1; column < 7; ++column) {
        const QString widest = column < 4 ? QStringLiteral("100") : QStringLiteral("13,00");
        QVERIFY2(metrics.horizontalAdvance(widest) <= matches->columnWidth(column) - margin,
                 qPrintable(QString::number(column)));
    }
    // Underplayed signs are set in bold, which is wider, so the public's widest number must also
    // fit in that weight.
    QFont bold = matches->font();
    bold.setBold(true);
    QVERIFY(QFontMetrics(bold).horizontalAdvance(QStringLiteral("100")) <=
            matches->columnWidth(1) - margin);
    // The names of draw 4970 fit too.
    for (int m = 1; m <= 13; ++m) {
        QVERIFY2(metrics.horizontalAdvance(matches->item(m - 1, 0)->text()) <=
                     matches->columnWidth(0) - margin,
                 qPrintable(matches->item(m - 1, 0)->text()));
        // An empty tool tip agrees with the measurement: names that fit whole have nothing more to
        // tell.
        QCOMPARE(matches->item(m - 1, 0)->toolTip(), QString());
    }
}

void DrawWindowTest::underplayedSigns_data()
{
    QTest::addColumn<int>("match");
    QTest::addColumn<int>("column"); // 1, 2, 3 for the public's 1, X, 2
    QTest::addColumn<QString>("mark");
    // Builds the tool tip as the window should word it, with a no-break space before each per cent
    // sign. The odds' share is given as text, decimal comma included, so the rounding is part of
    // what is compared.
    const auto mark = [](const char* odds, int public_) {
        return QStringLiteral("Understreckat: oddsen ger %1\u00A0%, folket har spelat %2\u00A0%")
            .arg(QString::fromUtf8(odds))
            .arg(public_);
    };
    // The share from the odds is the inverse of one sign's odds over the sum of all three. Match 1
    // has 7,50, 4,40 and 1,50: the inverses add up to 1.027, and 0.667 / 1.027 is 64.9 %. Against
    // the 57 % played, that is a gap of 7.9 points.
    QTest::newRow("match1Two") << 1 << 3 << mark("64,9", 57);
    QTest::newRow("match4One") << 4 << 1 << mark("78,9", 67);
    QTest::newRow("match6Two") << 6 << 3 << mark("28,3", 23);
    QTest::newRow("match9Two") << 9 << 3 << mark("32,6", 26);
    // The smallest gap marked among these rows: 24.0 less 19 is 5.0 points.
    QTest::newRow("match10TwoByFivePointNought") << 10 << 3 << mark("24,0", 19);
    QTest::newRow("match13Two") << 13 << 3 << mark("33,5", 27);
    QTest::newRow("match8TwoFallsShort") << 8 << 3 << QString();
    // Played more than the odds give, 24 % against 13.0 %, so the difference goes the other way
    // and there is no mark.
    QTest::newRow("match1One") << 1 << 1 << QString();
    QTest::newRow("match4Two") << 4 << 3 << QString();
}

// The mark shows in three ways that must agree: the tool tip, the bold font and the green ground.
// A row with an empty mark checks that none of the three is there.
void DrawWindowTest::underplayedSigns()
{
    QFETCH(int, match);
    QFETCH(int, column);
    QFETCH(QString, mark);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QTableWidget* matches = table(f);
    QTableWidgetItem* cell = matches->item(match - 1, column);
    QCOMPARE(cell->toolTip(), mark);
    QCOMPARE(cell->font().bold(), !mark.isEmpty());
    // The ground as drawn, inside the cell's grid lines.
    const QRect rect = matches->visualItemRect(cell).adjusted(1, 1, -2, -2);
    // Takes the cell as it was painted, from the viewport because the rectangle is in its
    // coordinates. Unlike the item's brush, the picture also shows whether the style really used
    // the colour. The pixel is near the corner, to keep clear of the text.
    const QImage picture = matches->viewport()->grab(rect).toImage();
    const QColor ground = picture.pixelColor(1, 1);
    QCOMPARE(ground, mark.isEmpty() ? QColor(Qt::white) : QColor(0x80, 0xFF, 0x80));
}

void DrawWindowTest::chanceFollowsTheSliders_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("signs");
    QTest::addColumn<QStringList>("lines");
    const QString dash = QStringLiteral("–");
    const QStringList dashes = {"13 rätt: " + dash, "minst 12 rätt: " + dash,
                                "minst 11 rätt: " + dash, "minst 10 rätt: " + dash};
    // In these rows a chance below one per cent is written as one in so many, and a greater one as
    // a percentage: one in 132 is about 0.8 %, while the next line is already 5,6 %.
    QTest::newRow("startUpSigns") << draw4970() << kStartUpSigns
                                  << QStringList({"Chans enligt oddsen",
                                                  "13 rätt: 1 på 2" + kNbsp + "433",
                                                  "minst 12 rätt: 1 på 132",
                                                  "minst 11 rätt: 5,6" + kNbsp + "%",
                                                  "minst 10 rätt: 21,4" + kNbsp + "%"});
    // Still four secure matches, now 1, 7, 8 and 13. Three of them cover 1, X and 2 and so cannot
    // be wrong, and match 1 covers two signs; 13 right therefore rises from one in 2433 to 2,3 %.
    QTest::newRow("hedgedSigns")
        << draw4970()
        << QStringList({"S X2", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "S1X2", "S1X2", "U1  ",
                        "U1  ", "U1  ", "U1  ", "S1X2"})
        << QStringList({"Chans enligt oddsen", "13 rätt: 2,3" + kNbsp + "%",
                        "minst 12 rätt: 19,7" + kNbsp + "%", "minst 11 rätt: 60,4" + kNbsp + "%",
                        "minst 10 rätt: 90,6" + kNbsp + "%"});
    QStringList fiveSecure = kStartUpSigns;
    // Index 4 is match 5, which leaves five secure matches and eight U-matches. Validation rejects
    // such counts, so there is no system to give a chance for and dashes stand in its place.
    fiveSecure[4] = QStringLiteral("S1  ");
    QTest::newRow("fiveSecure") << draw4970() << fiveSecure
                                << QStringList({"Chans enligt oddsen"}) + dashes;
    QTest::newRow("noOddsForMatch3") << editedEvent(3, [](QJsonObject& e) {
        // Both sets have to go: as the row startedMatchHasItsStartOdds in matchCells_data shows,
        // the start odds step in when only the current ones are missing.
        e.insert(QStringLiteral("odds"), QJsonValue::Null);
        e.insert(QStringLiteral("startOdds"), QJsonValue::Null);
    }) << kStartUpSigns << QStringList({"Chans enligt oddsen: odds saknas för match 3"}) + dashes;
}

void DrawWindowTest::chanceFollowsTheSliders()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, signs);
    QFETCH(QStringList, lines);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    // The plain draw goes through a file as well, so edited and unedited rows take the same way
    // into the window.
    QVERIFY(f.window()->openDrawFile(writeFile(f, QStringLiteral("draw.json"), json)));
    // Away from the signs wanted and back, one slider move at a time, with no "Klar".
    f.setSignSlider(1, f.signSlider(1)->value() + 3);
    setSigns(f, signs);
    QCOMPARE(f.chanceLines(), lines);
    // A report that was written would show in the status bar, so an empty one confirms that the
    // chance came without it.
    QCOMPARE(f.statusText(), QString());
}

// `cells` holds the names whole even where the column must cut them, because the test reads them
// from the accessible text. `toolTip` says what the visible text leaves out.
void DrawWindowTest::matchCells_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("match");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("toolTip");
    const QString dash = QStringLiteral("–");
    QTest::newRow("plain") << draw4970() << 5
                           << QStringList({"Crystal Palace – Ipswich", "52", "27", "21", "1,91",
                                           "3,95", "4,00"})
                           << QString();
    // A comment on the event adds " *" to the names, and its text goes into the tool tip.
    QTest::newRow("commented")
        << editedEvent(5,
                       [](QJsonObject& e) {
                           e.insert(QStringLiteral("eventComment"),
                                    QStringLiteral("Matchen lottad till en 1:a"));
                       })
        << 5
        << QStringList({"Crystal Palace – Ipswich *", "52", "27", "21", "1,91", "3,95", "4,00"})
        << "Matchen lottad till en 1:a";
    const QString longNames =
        QStringLiteral("Borussia Mönchengladbach II – Wolverhampton Wanderers U23");
    QTest::newRow("tooLongForItsColumn")
        << renamed(2, QStringLiteral("Borussia Mönchengladbach II"),
                   QStringLiteral("Wolverhampton Wanderers U23"))
        << 2 << QStringList({longNames, "45", "30", "25", "2,05", "3,60", "3,85"}) << longNames;
    // Angle brackets are what Qt looks for when it decides whether a text is markup, so a team
    // name that has them must still come out letter by letter.
    QTest::newRow("markupShowsAsWritten")
        << renamed(2, QStringLiteral("<b>Tottenham</b>"), QStringLiteral("Everton")) << 2
        << QStringList({"<b>Tottenham</b> – Everton", "45", "30", "25", "2,05", "3,60", "3,85"})
        << QString();
    // With the current odds gone the cells fall back to the start odds: 6,40, 3,90 and 1,53 in
    // place of 7,50, 4,40 and 1,50.
    QTest::newRow("startedMatchHasItsStartOdds")
        << editedEvent(1,
                       [](QJsonObject& e) { e.insert(QStringLiteral("odds"), QJsonValue::Null); })
        << 1 << QStringList({"Sunderland – Arsenal", "24", "19", "57", "6,40", "3,90", "1,53"})
        << QString();
    // With neither play nor odds the six number cells show a dash, so that nothing known is not
    // mistaken for a zero.
    QTest::newRow("nothingPlayedNoOdds")
        << editedEvent(7,
                       [](QJsonObject& e) {
                           e.insert(QStringLiteral("svenskaFolket"), QJsonValue::Null);
                           e.insert(QStringLiteral("odds"), QJsonValue::Null);
                           e.insert(QStringLiteral("startOdds"), QJsonValue::Null);
                       })
        << 7 << QStringList({"Bournemouth – Brentford", dash, dash, dash, dash, dash, dash})
        << QString();
}

void DrawWindowTest::matchCells()
{
    QFETCH(QByteArray, json);
    QFETCH(int, match);
    QFETCH(QStringList, cells);
    QFETCH(QString, toolTip);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    // Comes before the file is opened, so the panel is laid out with little room from the start
    // and the long names really are cut.
    onTheNarrowScreen(f);
    QVERIFY(f.window()->openDrawFile(writeFile(f, QStringLiteral("draw.json"), json)));
    QStringList seen = rowTexts(f, match);
    QTableWidgetItem* names = table(f)->item(match - 1, 0);
    // The names as a screen reader reads them: whole, however the column cuts them.
    seen[0] = names->data(Qt::AccessibleTextRole).toString();
    QCOMPARE(seen, cells);
    // A tool tip that repeats the names means that the column cut them, and the visible text is
    // then shorter than expected. Otherwise it must be whole; this includes the commented row,
    // whose tool tip holds only the comment.
    if (!toolTip.contains(cells[0])) {
        QCOMPARE(names->text(), cells[0]);
    }
    QCOMPARE(names->toolTip(), toolTip);
    // A name from the network is drawn as text, never as markup.
    QVERIFY(!Qt::mightBeRichText(names->toolTip()) || names->toolTip().startsWith("<qt>"));
}

// `homeCut` and `awayCut` say which team must end in an ellipsis. The rows mix lengths and zooms,
// because a short name should stay whole and leave its spare room to the long one.
void DrawWindowTest::longNamesShowBothTeams_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("homeCut");
    QTest::addColumn<bool>("awayCut");
    const QString borussia = QStringLiteral("Borussia Mönchengladbach II");
    const QString wolves = QStringLiteral("Wolverhampton Wanderers U23");
    QTest::newRow("bothLongAt100") << 100 << borussia << wolves << QString() << true << true;
    QTest::newRow("bothLongAt150") << 150 << borussia << wolves << QString() << true << true;
    QTest::newRow("bothLongAt200") << 200 << borussia << wolves << QString() << true << true;
    QTest::newRow("shortAwayKeptWhole")
        << 100 << QStringLiteral("Borussia Mönchengladbach II Amateure")
        << QStringLiteral("Ipswich") << QString() << true << false;
    QTest::newRow("shortHomeKeptWhole")
        << 175 << QStringLiteral("Leeds") << QStringLiteral("Wolverhampton Wanderers U23 Reserves")
        << QString() << false << true;
    QTest::newRow("commentKeepsItsMark")
        << 125 << borussia << wolves << QStringLiteral("Matchen lottad till en 1:a") << true
        << true;
    QTest::newRow("fitWholeAt200") << 200 << QStringLiteral("Crystal Palace")
                                   << QStringLiteral("Ipswich") << QString() << false << false;
}

// Checks how the room is shared between two names: each team can be recognised, the text fits its
// column, little of the column is wasted, and the tool tip and accessible text give back what was
// cut.
void DrawWindowTest::longNamesShowBothTeams()
{
    QFETCH(int, zoom);
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QString, comment);
    QFETCH(bool, homeCut);
    QFETCH(bool, awayCut);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    onTheNarrowScreen(f);
    QByteArray json = renamed(2, home, away);
    if (!comment.isEmpty()) {
        // The same taking out and putting back as in editedEvent, but on the JSON already renamed:
        // editedEvent starts from the plain draw and would lose the new names. Match 2 is index 1.
        QJsonObject top = QJsonDocument::fromJson(json).object();
        QJsonObject draw = top.value(QStringLiteral("draw")).toObject();
        QJsonArray events = draw.value(QStringLiteral("drawEvents")).toArray();
        QJsonObject second = events.at(1).toObject();
        second.insert(QStringLiteral("eventComment"), comment);
        events.replace(1, second);
        draw.insert(QStringLiteral("drawEvents"), events);
        top.insert(QStringLiteral("draw"), draw);
        json = QJsonDocument(top).toJson();
    }
    // Opened at 100 %, then zoomed: the names are cut again for the wider column.
    QVERIFY(f.window()->openDrawFile(writeFile(f, QStringLiteral("draw.json"), json)));
    f.zoomTo(zoom);
    const QTableWidgetItem* names = table(f)->item(1, 0);
    const QString whole = home + QStringLiteral(" – ") + away;
    const QString mark = comment.isEmpty() ? QString() : QStringLiteral(" *");
    QString shown = names->text();
    // Without a comment the mark is empty; endsWith then holds and chop takes nothing away, so
    // both kinds of row share these lines.
    QVERIFY2(shown.endsWith(mark), qPrintable(shown));
    shown.chop(mark.size());
    const QStringList teams = shown.split(QStringLiteral(" – "));
    // Must hold before the loop below reads teams[0] and teams[1].
    QCOMPARE(teams.size(), 2);
    // A team cut short keeps a good part of its name, so that both can be told apart.
    for (const auto& [team, name, cut] :
         {std::tuple(teams[0], home, homeCut), std::tuple(teams[1], away, awayCut)}) {
        if (cut) {
            QVERIFY2(team.endsWith(QStringLiteral("…")), qPrintable(team));
            // Eight characters with the ellipsis are seven letters of the name at least.
            // chopped(1) takes the ellipsis off, and the rest must be how the name begins:
            // "Borussi…" would just pass.
            QVERIFY2(team.size() >= 8 && name.startsWith(team.chopped(1)), qPrintable(team));
        } else {
            QCOMPARE(team, name);
        }
    }
    // What shows fits the column, so the view cuts nothing more; cut, it fills the column but
    // for a letter or two, a short name giving its room to the long one.
    const int margin = 2 * (table(f)->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const QFontMetrics metrics = table(f)->fontMetrics();
    // The column less the margins that Qt keeps beside the text, as measured in
    // rowsStandLevelWithTheSliders.
    const int room = table(f)->columnWidth(0) - margin;
    QVERIFY(metrics.horizontalAdvance(names->text()) <= room);
    if (homeCut || awayCut) {
        // Less than three wide letters may be left over. More would mean that a name was cut
        // further than the column asked for.
        QVERIFY(room - metrics.horizontalAdvance(names->text()) <
                metrics.horizontalAdvance(QStringLiteral("MMM")));
    }
    QStringList tip;
    // The tool tip has up to two lines: the whole names when one was cut, then the comment. Names
    // that fit, with no comment, have none.
    if (homeCut || awayCut) {
        tip << whole + mark;
    }
    if (!comment.isEmpty()) {
        tip << comment;
    }
    QCOMPARE(names->toolTip(), tip.isEmpty() ? QString() : tip.join(QLatin1Char('\n')));
    // A screen reader gets the whole names and the mark however narrow the column is.
    QCOMPARE(names->data(Qt::AccessibleTextRole).toString(), whole + mark);
}

// Each row is an answer the window must refuse, with the message it should give. `neverAnswer`
// leaves the request open, and `cancel` has the player stop the wait; an empty `box` means that no
// message may appear.
void DrawWindowTest::refusedAnswersChangeNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("neverAnswer");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("box");
    const QString failed = QStringLiteral("Matcherna kunde inte hämtas: ");
    const QByteArray good = draw4970();
    QTest::newRow("notFound") << 404 << QByteArray("{}") << false << false
                              << failed + "omgång 4970 finns inte";
    QTest::newRow("serverError") << 500 << QByteArray("{}") << false << false
                                 << failed + "servern svarade med HTTP-status 500";
    QTest::newRow("badJson") << 200 << QByteArray(R"({"draw": )") << false << false
                             << failed + "svaret är ingen giltig JSON";
    QTest::newRow("drawNull") << 200 << QByteArray(R"({"draw": null})") << false << false
                              << failed + "svaret har ingen omgång";
    // replace works on the file's exact bytes, including the blank after the colon. If the test
    // data were laid out differently, nothing would be replaced and a good draw would be sent.
    QTest::newRow("anotherDraw") << 200
                                 << QByteArray(good).replace("\"drawNumber\": 4970",
                                                             "\"drawNumber\": 4971")
                                 << false << false
                                 << failed + "svaret gäller omgång 4971, inte 4970";
    // Both the teams and the description are taken out, so that the event has nothing left to name
    // its teams by.
    QTest::newRow("noTeams") << 200 << editedEvent(4, [](QJsonObject& e) {
        e.remove(QStringLiteral("match"));
        e.remove(QStringLiteral("eventDescription"));
    }) << false << false << failed + "match 4 saknar lag";
    // Odds of 1,00 give back no more than the stake; the row expects the whole draw to be refused
    // for one such sign.
    QTest::newRow("oddsOfOne") << 200 << editedEvent(3, [](QJsonObject& e) {
        e.insert(QStringLiteral("odds"),
                 QJsonObject{{"one", "1,00"}, {"x", "5,20"}, {"two", "6,50"}});
    }) << false << false << failed + "match 3 har ogiltiga odds";
    // One byte over the limit: 1048577 blanks. They are no JSON either, so the message expected
    // here also shows that the size is judged before the content.
    QTest::newRow("tooLarge") << 200 << QByteArray(1024 * 1024 + 1, ' ') << false << false
                              << failed + "svaret är större än 1 MiB";
    QTest::newRow("neverAnswers") << 200 << QByteArray() << true << false
                                  << failed + "servern svarade inte i tid";
    // The body is good but never sent. A player who cancels gets no message, as he knows why
    // nothing came.
    QTest::newRow("cancelled") << 200 << good << true << true << QString();
}

// Starts from a week with a system and a held draw, so that a refusal has something to lose, and
// compares the whole window before and after.
void DrawWindowTest::refusedAnswersChangeNothing()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, neverAnswer);
    QFETCH(bool, cancel);
    QFETCH(QString, box);
    LoopbackServer server;
    routeLookUp(server);
    // The 0 means that the answer is not held for a release; the last member decides whether the
    // server answers at all.
    server.route(kDrawPath, {status, body, 0, neverAnswer});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.click(f.klarButton());
    // A draw already held, with other names, stays as it was.
    QVERIFY(f.window()->openDrawFile(
        writeFile(f, QStringLiteral("held.json"),
                  renamed(1, QStringLiteral("Brommapojkarna"), QStringLiteral("Hammarby")))));
    const QStringList before = screen(f);
    // Proves that the snapshot really read the table, since two snapshots that missed the held
    // draw would also be equal.
    QVERIFY(before.contains(QStringLiteral("Brommapojkarna – Hammarby")));
    FetchDriver driver;
    driver.cancelProgress = cancel;
    // A short time-out for the answer that never comes, once the look-up has answered however
    // slowly. Every other answer has the program's own: on a loaded machine under Wine one from
    // the loopback server can take longer than a short one, and a player's cancel must win.
    driver.beforeConfirm = [&f, neverAnswer, cancel] {
        if (neverAnswer && !cancel) {
            f.window()->setNetworkTimeout(300ms);
        }
    };
    action(f, "fetchDrawAction")->trigger();
    // The look-up has worked in each row, so the refusal that follows is about the draw's own
    // answer.
    QCOMPARE(driver.prefilled, QStringLiteral("4970"));
    QCOMPARE(catcher.texts(), box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(screen(f), before);
}

void DrawWindowTest::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "fifo": a FIFO
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << QByteArray("fifo") << "det är ingen vanlig fil";
    QTest::newRow("tooLarge") << QByteArray(1024 * 1024 + 1, ' ') << "filen är större än 1 MiB";
    QTest::newRow("empty") << QByteArray() << "filen är tom";
    QTest::newRow("notJson") << QByteArray("Omgång 4970") << "filen är ingen giltig JSON";
    // An array and a bare number are valid JSON, but not an object, so their message differs from
    // that of the row notJson.
    QTest::newRow("anArray") << QByteArray("[4970]") << "det är inget svar om en omgång";
    QTest::newRow("aNumber") << QByteArray("4970\n") << "det är inget svar om en omgång";
    QTest::newRow("noOpenDraws") << QByteArray(R"({"draws": []})") << "filen har ingen omgång";
    // A result file is an object as well, but it holds no draw, so it is refused here and not
    // taken for one.
    QTest::newRow("aResult") << testData(QStringLiteral("operator/result-4973.json"))
                             << "filen har ingen omgång";
    // As with another draw's number, this relies on the exact bytes of the test data; if they were
    // not found, the file would stay good and be accepted.
    QTest::newRow("badCloseOfPlay")
        << QByteArray(draw4970())
               .replace("\"regCloseTime\": \"2026-09-12T15:59:00+02:00\"",
                        "\"regCloseTime\": \"lördag\"")
        << "filen anger inget giltigt spelstopp";
}

// No draw is held here, unlike in refusedAnswersChangeNothing, so a file that was wrongly taken
// would make the panel appear.
void DrawWindowTest::refusedFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    f.click(f.klarButton());
    const QStringList before = screen(f);
    const QString status = f.statusText();
    // The saved report's line must be there first, or the later check that the status bar kept its
    // text would prove little.
    QVERIFY(status.startsWith(QStringLiteral("Sparat: ")));
    QString path = f.dir().filePath(QStringLiteral("fifo.json"));
    // The word is a marker and not content: for this row nothing is written, and something that is
    // no regular file takes the path instead.
    if (bytes == "fifo") {
#ifdef Q_OS_WIN
        // Windows has no FIFO; a folder is no regular file either.
        QVERIFY(f.dir().mkdir(QStringLiteral("fifo.json")));
#else
        // Opening a FIFO for reading normally blocks until something opens it for writing. Code
        // that opened it before looking at what kind of file it is could hang here.
        QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
#endif
    } else {
        path = writeFile(f, QStringLiteral("draw.json"), bytes);
    }
    // Through the menu, as the player does.
    FileDialog::setNextFileName(path);
    action(f, "openDrawFileAction")->trigger();
    QCOMPARE(catcher.texts(),
             QStringList{QStringLiteral("Filen %1 kunde inte läsas: %2").arg(path, reason)});
    QCOMPARE(screen(f), before);
    QCOMPARE(f.statusText(), status);
    QVERIFY(!panel(f)->isVisible());
}

// Takes the panel through its life: shown with a draw, hidden and shown by the menu, gone with the
// week, and back with a draw read again. The menu item must be enabled exactly while a draw is
// held, and checked while the panel shows.
void DrawWindowTest::panelFollowsTheViewMenuAndTheWeek()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    const int formOnly = f.window()->width();
    QAction* show = action(f, "showDrawAction");
    QVERIFY(show->isCheckable());
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    const int withPanel = f.window()->width();
    QVERIFY(panel(f)->isVisible());

    show->trigger();
    QVERIFY(!show->isChecked());
    QVERIFY(show->isEnabled());
    QVERIFY(!panel(f)->isVisible());
    // The window finds its width only when its layout has run, so this check and the later ones on
    // width are tried again for a while.
    QTRY_COMPARE(f.window()->width(), formOnly);
    // Hidden, it still follows the week: back with the chance of the signs now on screen.
    f.setSignSlider(5, 4);
    show->trigger();
    QVERIFY(show->isChecked());
    QVERIFY(panel(f)->isVisible());
    QTRY_COMPARE(f.window()->width(), withPanel);
    // The slider was moved while the panel was hidden. The dash shows that the panel kept up,
    // since the start-up signs would give one in 2433.
    QCOMPARE(f.chanceLines()[1], QStringLiteral("13 rätt: –"));

    // A report is another week: its draw is gone, and the panel with it.
    QVERIFY(f.window()->openReport(testDataPath(QStringLiteral("reports/startup.txt"))));
    // Week::restore drops the draw when the report's moment lies outside the draw's week;
    // reportJustWrittenKeepsTheDraw shows the other case.
    QVERIFY(!panel(f)->isVisible());
    QVERIFY(!show->isEnabled());
    QVERIFY(!show->isChecked());
    QTRY_COMPARE(f.window()->width(), formOnly);
    // A draw read again shows again.
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QVERIFY(panel(f)->isVisible());
    QVERIFY(show->isChecked());
}

// The counterpart to the report of another week: this one is written on the Wednesday before the
// draw closes, so opening it again must keep the draw, its panel and its chance.
void DrawWindowTest::reportJustWrittenKeepsTheDraw()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    f.click(f.klarButton());
    // The file name carries the fixture's date as yymmdd, so 9 September 2026 gives 260909.
    const QString report = f.dir().filePath(QStringLiteral("Trivane-260909.txt"));
    QCOMPARE(f.statusText(), QStringLiteral("Sparat: ") + report);
    // Taken before the report is opened, so that the comparison further down shows that the signs
    // and the draw both came through.
    const QStringList chance = f.chanceLines();

    // Through the menu, as the player does: the report made on Wednesday is the draw's week.
    FileDialog::setNextFileName(report);
    action(f, "openReportAction")->trigger();
    QCOMPARE(f.statusText(), QStringLiteral("Öppnad: ") + report);
    QVERIFY(panel(f)->isVisible());
    QVERIFY(action(f, "showDrawAction")->isChecked());
    QCOMPARE(f.label(QStringLiteral("drawHeading"))->text(), QStringLiteral("Omgång 4970"));
    QCOMPARE(f.chanceLines(), chance);
    QVERIFY(f.couponList(1)->isVisible());
    QCOMPARE(catcher.texts(), QStringList());
}

// With a draw held, its number is in the field at once. The server has no look-up routes here, and
// the count of requests shows that none was asked for.
void DrawWindowTest::resultOfTheHeldDrawIsAskedAtOnce()
{
    LoopbackServer server;
    server.route("/draw/1/stryktipset/draws/4970/result", {404, "{}"});
    server.route("/draw/1/stryktipset/draws/4970", {200, draw4970()});
    const ApiUrl api(server.baseUrl());
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    f.click(f.klarButton());
    FetchDriver driver;
    action(f, "fetchResultAction")->trigger();
    QCOMPARE(driver.firstSeen, QStringLiteral("4970"));
    QCOMPARE(driver.prefilled, QStringLiteral("4970"));
    // No look-up: the week knows its draw. The result not found, the draw is asked after.
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(server.requests().front().path, QByteArray("/draw/1/stryktipset/draws/4970/result"));
    QCOMPARE(server.requests().back().path, QByteArray("/draw/1/stryktipset/draws/4970"));
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Omgång 4970 är inte avgjord än")});
    QVERIFY(panel(f)->isVisible());

    // Another draw's result makes the week that draw's.
    QVERIFY(f.window()->openResultFile(testDataPath(QStringLiteral("operator/result-4973.json"))));
    // Result 4973 is not that of the held draw 4970, so Week::setDrawResult drops the draw, and
    // the panel goes with it.
    QVERIFY(!panel(f)->isVisible());
    QVERIFY(!action(f, "showDrawAction")->isEnabled());
    // With the draw gone, the names come from the result's own descriptions. These have a hyphen
    // between the teams, where the names of a held draw have an en dash.
    QCOMPARE(f.matchNumberLabel(1)->accessibleDescription(),
             QStringLiteral("Matchnummer 1: Kroatien - England"));
}

void DrawWindowTest::keyboardReachesTheTableAfterTheForm_data()
{
    QTest::addColumn<bool>("coupons");
    QTest::newRow("beforeKlar") << false;
    QTest::newRow("withCoupons") << true;
}

void DrawWindowTest::keyboardReachesTheTableAfterTheForm()
{
    QFETCH(bool, coupons);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    // Key presses reach a widget with the focus, and focus needs an active window, so the test
    // waits for that before it sends any.
    QApplication::setActiveWindow(f.window());
    QVERIFY(QTest::qWaitForWindowActive(f.window()));
    if (coupons) {
        f.click(f.klarButton());
    }
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    // The last stop before the table depends on the week: the export button once there are
    // coupons, the quit button before. The cast gives both branches one common type.
    QWidget* last = coupons ? static_cast<QWidget*>(f.exportButton()) : f.quitButton();
    last->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table(f));
    // The arrows walk the cells; Tab leaves the table again.
    QTest::keyClick(table(f), Qt::Key_Down);
    // A table without a current cell has column -1, so 0 shows that the arrow key landed on a
    // cell.
    QCOMPARE(table(f)->currentIndex().column(), 0);
    QTest::keyClick(table(f), Qt::Key_Tab);
    // A table view can use Tab to walk its cells, which would keep a keyboard user inside it. Here
    // Tab has to move on to another control.
    QVERIFY(QApplication::focusWidget() != table(f));
}

// Reads the panel through Qt's accessibility interfaces, as a screen reader would, and not through
// the widgets' own texts.
void DrawWindowTest::screenReadersGetATableAndLabels()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QAccessibleInterface* matches = QAccessible::queryAccessibleInterface(table(f));
    QVERIFY(matches != nullptr);
    QCOMPARE(matches->role(), QAccessible::Table);
    QCOMPARE(matches->text(QAccessible::Name), QStringLiteral("Omgångens matcher"));
    QAccessibleTableInterface* cells = matches->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), 13);
    QCOMPARE(cells->columnCount(), 7);
    QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Sunderland – Arsenal"));
    // Column 3 is the public's share for the sign 2, the same 57 that rowTexts gives for match 1.
    QCOMPARE(cells->cellAt(0, 3)->text(QAccessible::Name), QStringLiteral("57"));
    QStringList headers;
    // Qt 6.4 makes each header cell anew and keeps none: registered here, so that Qt deletes it.
    for (QAccessibleInterface* header :
         cells->cellAt(0, 3)->tableCellInterface()->columnHeaderCells()) {
        headers << header->text(QAccessible::Name);
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    }
    // The visible title is only "2", which the odds' last column has too. The accessible name must
    // say whose figure it is.
    QCOMPARE(headers, QStringList{QStringLiteral("Svenska folket 2")});
    QAccessibleInterface* chance =
        QAccessible::queryAccessibleInterface(f.label(QStringLiteral("chance13")));
    // The name carries the changing value and the description says what it is the chance of, so
    // both must be there for the line to make sense when read aloud.
    QCOMPARE(chance->role(), QAccessible::StaticText);
    QCOMPARE(chance->text(QAccessible::Name), QStringLiteral("13 rätt: 1 på 2\u00A0433"));
    QCOMPARE(chance->text(QAccessible::Description), QStringLiteral("Chans 13 rätt"));
}

// Makes a main function with a QApplication, which the widgets need. The class is declared in a
// .cpp file, so the code that moc makes for it has to be included beneath.
QTEST_MAIN(DrawWindowTest)
#include "DrawWindowTest.moc"
