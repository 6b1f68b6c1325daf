// SPDX-License-Identifier: GPL-3.0-or-later
// "Omgång → Föreslå tecken…": when it can open, what the dialog starts from, stakes the kept
// matches rule out, a search found by hand in a made-up week on one thread and on four, the
// suggestion used as one step of "Redigera", the signs already the best, and a search
// cancelled or closed halfway.
#include "WindowTestSupport.h"

#include "app/search/SuggestDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Wednesday 9 September 2026, the week of draw 4970 (closes Saturday 12 September).
const trivane::LocalDateTime kWednesday{2026, 9, 9, 18, 0, 0};
// A no-break space keeps an amount on one line, and it is a different character from a plain
// blank. An expected text typed with an ordinary space would not compare equal.
const QString kNbsp = QStringLiteral("\u00A0");
const QString kDash = QStringLiteral("\u2013");
// Time enough for any search here; the tests wait for the search's end, not for this.
constexpr int kSearchTimeoutMs = 120'000;

// Each code has four places: S or U, then 1, X and 2, with a blank where a sign is not played. "S
// X2" is thus a half hedge and "S1X2" a full one, and the trailing blanks count in comparisons.
const QStringList kStartUp = {"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ",
                              "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};
// One half hedge and three full: 4 320 kr.
const QStringList kHedged = {"S X2", "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "S1X2",
                             "S1X2", "U1  ", "U1  ", "U1  ", "U1  ", "S1X2"};
// Five secure matches: no system.
const QStringList kFiveSecure = {"S1  ", "S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ",
                                 "U1  ", "U1  ", "U1  ", "U1  ", "U1  ", "U1  "};

// "1 200 kr" with the program's blanks: U+00A0 between the groups and before "kr".
QString kr(const char* amount)
{
    // fromUtf8 comes first, then the blanks inside the amount are swapped, and the last no-break
    // space is put in by hand. "4 320" thus gets one between 4 and 320 and one before "kr".
    return QString::fromUtf8(amount).replace(QLatin1Char(' '), kNbsp) + kNbsp + "kr";
}

QString worth(const char* total, const char* stake, const char* perKrona)
{
    // The last figure is the total divided by the stake, to two decimals: 15 185 / 80 = 189,81 and
    // 44 904 / 160 = 280,65. Only the blanks within and after the amounts are no-break; those in
    // the running text are plain.
    return kr(total) + " av " + kr(stake) + " insats, " + perKrona + kNbsp + "kr per krona";
}

void type(QLineEdit* field, const QString& text)
{
    // Selecting everything first makes the typed text replace what the field holds instead of
    // being added to it. The keys then reach the field as a user's would, one at a time.
    field->selectAll();
    QTest::keyClicks(field, text);
}

QString writeFile(const WindowFixture& f, const QString& name, const QByteArray& bytes)
{
    QFile file(f.dir().filePath(name));
    // QVERIFY cannot be used here, as it returns without a value from a function that must give a
    // QString. A failed or short write therefore ends the whole run through qFatal.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(name));
    }
    return file.fileName();
}

QJsonObject signs(const char* one, const char* x, const char* two)
{
    // The figures stay strings with a decimal comma, such as "4,00", and are not turned into JSON
    // numbers.
    return {{"one", one}, {"x", x}, {"two", two}};
}

// Draw 4970 with each match's odds and the public's play as `edit` (0-based match, its JSON)
// makes them.
QString draw4970With(const WindowFixture& f, const std::function<void(int, QJsonObject&)>& edit)
{
    QJsonObject top =
        QJsonDocument::fromJson(testData(QStringLiteral("operator/draw-4970.json"))).object();
    // The Qt JSON classes hand out copies. A change to an event reaches the file only because each
    // level is put back in turn: the event in the array, the array in the draw, the draw in the
    // top object.
    QJsonObject draw = top.value(QStringLiteral("draw")).toObject();
    QJsonArray events = draw.value(QStringLiteral("drawEvents")).toArray();
    for (qsizetype i = 0; i < events.size(); ++i) {
        QJsonObject event = events.at(i).toObject();
        edit(static_cast<int>(i), event);
        events.replace(i, event);
    }
    draw.insert(QStringLiteral("drawEvents"), events);
    top.insert(QStringLiteral("draw"), draw);
    return writeFile(f, QStringLiteral("draw-4970.json"), QJsonDocument(top).toJson());
}

void setMatch(QJsonObject& event, QJsonObject odds, const char* one, const char* x, const char* two)
{
    event.insert(QStringLiteral("odds"), odds);
    // The start odds are cleared so that the recorded draw's own do not stay beside the made-up
    // ones.
    event.insert(QStringLiteral("startOdds"), QJsonValue(QJsonValue::Null));
    // The object is read, changed and put back, so any other values it holds are kept and only the
    // three shares differ.
    QJsonObject folket = event.value(QStringLiteral("svenskaFolket")).toObject();
    folket.insert(QStringLiteral("one"), one);
    folket.insert(QStringLiteral("x"), x);
    folket.insert(QStringLiteral("two"), two);
    event.insert(QStringLiteral("svenskaFolket"), folket);
}

// A made-up week: every match 2,00 / 4,00 / 4,00 (50 / 25 / 25 %, no margin) and played
// 60 / 20 / 20, but for the first four as `firstFour` makes them.
using FirstFour = std::function<void(int, QJsonObject&)>;

// The case numbers count from 0, so case 0 is match 1. Odds of 4,00 / 2,00 / 4,00 give 1/4 + 1/2 +
// 1/4 = 1, that is 25 / 50 / 25 %. The X of match 1 is then 50 % likely but played by 10 %, five
// times more likely than played.
const FirstFour kUnderplayedFavourites = [](int i, QJsonObject& event) {
    switch (i) {
    case 0:
    case 3:
        setMatch(event, signs("4,00", "2,00", "4,00"), "45", "10", "45");
        return;
    case 1:
        setMatch(event, signs("4,00", "4,00", "2,00"), "45", "45", "10");
        return;
    case 2:
        setMatch(event, signs("2,00", "4,00", "4,00"), "10", "45", "45");
        return;
    default:
        setMatch(event, signs("2,00", "4,00", "4,00"), "60", "20", "20");
    }
};

// Match 1 is 45 / 45 / 10 % and played 5 / 5 / 90; matches 2 to 4 are 40 / 30 / 30 and
// 80 / 10 / 10, played 20 / 40 / 40.
const FirstFour kForgottenHedge = [](int i, QJsonObject& event) {
    // The odds 2,00 / 2,00 / 9,00 give 0,50 + 0,50 + 0,11 = 1,11, and dividing each by that sum
    // gives 45 / 45 / 10 %. Likelihood over play is then 45 / 5 = 9 for both 1 and X in match 1,
    // against 40 / 20 = 2 for the 1 in match 2 and 80 / 20 = 4 in matches 3 and 4. A single half
    // hedge therefore gains most on match 1.
    switch (i) {
    case 0:
        setMatch(event, signs("2,00", "2,00", "9,00"), "5", "5", "90");
        return;
    case 1:
        setMatch(event, signs("3,00", "4,00", "4,00"), "20", "40", "40");
        return;
    case 2:
    case 3:
        setMatch(event, signs("1,25", "10,00", "10,00"), "20", "40", "40");
        return;
    default:
        setMatch(event, signs("2,00", "4,00", "4,00"), "60", "20", "20");
    }
};

QAction* suggestItem(const WindowFixture& f)
{
    return f.control<QAction>(QStringLiteral("suggestAction"));
}

// What the dialog showed, read off it while it stood open.
struct Seen {
    // Stays false unless look() has run, so a test can tell a dialog that never opened from one
    // that showed empty fields.
    bool opened = false;
    // look() does not fill this in. Steps that search must set it after `seen = look(d)`, since
    // that assignment replaces the whole struct and would put it back to true.
    bool searchEnded = true;
    QStringList stakes;
    QString stake;
    QStringList goals;
    QString goal;
    QStringList teams;
    QStringList yours;
    QStringList suggested;
    bool searchEnabled = false;
    bool useEnabled = false;
    bool progressShown = false;
    QString line;
    QString yourWorth;
    QString suggestedWorth;
    // Kept apart from the texts because a hidden label can still hold one.
    bool worthShown = false;
};

// Each cell needs an item, even one that shows nothing, since the item is dereferenced without a
// check. The parameter hides the function's own name inside the body.
QStringList column(QTableWidget* table, int column)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row) {
        out << table->item(row, column)->text();
    }
    return out;
}

// Takes copies of everything, so that the tests can compare after the dialog has closed. The
// widgets are found by object name and used unchecked, so renaming one in the dialog crashes here.
// It must run while the dialog is open, because isVisible() is false for a child of a hidden
// window.
Seen look(SuggestDialog& d)
{
    Seen seen;
    seen.opened = true;
    auto* stakes = d.findChild<QComboBox*>(QStringLiteral("stakeList"));
    for (int i = 0; i < stakes->count(); ++i) {
        seen.stakes << stakes->itemText(i);
    }
    seen.stake = stakes->currentText();
    auto* goals = d.findChild<QComboBox*>(QStringLiteral("goalList"));
    for (int i = 0; i < goals->count(); ++i) {
        seen.goals << goals->itemText(i);
    }
    seen.goal = goals->currentText();
    auto* table = d.findChild<QTableWidget*>(QStringLiteral("suggestTable"));
    seen.teams = column(table, 0);
    seen.yours = column(table, 1);
    seen.suggested = column(table, 3);
    seen.searchEnabled = d.findChild<QPushButton*>(QStringLiteral("searchButton"))->isEnabled();
    seen.useEnabled = d.findChild<QPushButton*>(QStringLiteral("useSuggestionButton"))->isEnabled();
    seen.progressShown = d.findChild<QProgressBar*>(QStringLiteral("searchProgress"))->isVisible();
    seen.line = d.findChild<QLabel*>(QStringLiteral("searchLine"))->text();
    auto* yours = d.findChild<QLabel*>(QStringLiteral("yourWorth"));
    seen.worthShown = yours->isVisible();
    seen.yourWorth = yours->text();
    seen.suggestedWorth = d.findChild<QLabel*>(QStringLiteral("suggestedWorth"))->text();
    return seen;
}

// A real mouse click rather than a call to the slot, so a disabled button does nothing, just as
// for the player.
void click(SuggestDialog& d, const char* name)
{
    QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

// The index follows the list, cheapest first: 0 is 80 kr, 1 is 160 kr, 8 is 1 280 kr and 14 is 6
// 480 kr. Setting the index that is already current sends no change signal.
void chooseStake(SuggestDialog& d, int index)
{
    d.findChild<QComboBox*>(QStringLiteral("stakeList"))->setCurrentIndex(index);
}

// Matches count from 1 here, unlike in the week functions. Space toggles the box, so a match named
// twice, or kept already, would be let go.
void keep(SuggestDialog& d, const QList<int>& matches)
{
    for (const int m : matches) {
        QTest::keyClick(d.keepBox(m), Qt::Key_Space);
    }
}

// Sök, then the search's end: false when it did not end in time.
bool search(SuggestDialog& d)
{
    click(d, "searchButton");
    // qWaitFor runs the event loop while it waits, so the dialog goes on working during the
    // search. If the click started nothing, the condition holds at once and the result is true, so
    // callers must check the suggestion too.
    return QTest::qWaitFor([&d] { return !d.isSearching(); }, kSearchTimeoutMs);
}

// Plays the player's part in the dialog once it stands open: `steps` on it, recording what it
// shows, then closes it with `close` unless a step did; a dialog still open is closed with
// "Stäng", so that a failing step never hangs the test. Nothing is asserted inside.
class DialogPlayer {
public:
    explicit DialogPlayer(std::function<void(SuggestDialog&, Seen&)> steps,
                          const char* close = "closeSuggestionButton")
    {
        // The hook keeps `this` and the `close` pointer, so the player has to live until the
        // dialog is done, and it cannot be copied. It must also be made before openDialog(), which
        // is what brings the hook into play.
        SuggestDialog::setTestHook([this, steps, close](SuggestDialog& d) {
            steps(d, m_seen);
            // A step may have closed the dialog itself, and then there is no button left to press.
            // A null `close` skips the button altogether.
            if (d.isVisible() && close != nullptr) {
                click(d, close);
            }
            // Reached with the dialog still open when the button was disabled or did not close it,
            // or when no button was named.
            if (d.isVisible()) {
                d.reject();
            }
        });
    }
    // The hook is static and outlives the player. Left in place, it would call into a destroyed
    // object the next time a dialog opened.
    ~DialogPlayer() { SuggestDialog::setTestHook({}); }
    DialogPlayer(const DialogPlayer&) = delete;
    DialogPlayer& operator=(const DialogPlayer&) = delete;
    const Seen& seen() const { return m_seen; }

private:
    Seen m_seen;
};

// QVERIFY returns only from this helper, not from the test that called it. With the item disabled,
// nothing is triggered and the test goes on with an unfilled Seen. The tests read the player's
// record straight afterwards, so trigger() must not return before the hook has run.
void openDialog(const WindowFixture& f)
{
    QVERIFY(suggestItem(f)->isEnabled());
    suggestItem(f)->trigger();
}

QStringList repeated(const QString& text, int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i) {
        out << text;
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot it is named after, which then runs once per row. Each run builds its own WindowFixture,
// so no signs, draw or undo steps pass from one row to the next.
class SearchWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void menuItem_data();
    void menuItem();
    void dialogStartsFromTheSigns_data();
    void dialogStartsFromTheSigns();
    void keptMatchesRuleOutAStake_data();
    void keptMatchesRuleOutAStake();
    void searchFindsThePlainBestAndUsesIt_data();
    void searchFindsThePlainBestAndUsesIt();
    void theSignsAlreadyTheBest();
    void cancelLeavesAllAsItWas();
    void closingMidSearchChangesNothing();
};

void SearchWindowTest::cleanup()
{
    // This runs after each row, when the test's local fixture is already destroyed. A window still
    // listed here has been left behind by the test.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void SearchWindowTest::menuItem_data()
{
    // The rows supply what is needed one thing at a time, and the tip names what is missing. The
    // first row lacks both draw and turnover yet expects the tip about the draw, which fixes the
    // order in which they are reported.
    QTest::addColumn<bool>("draw");
    QTest::addColumn<bool>("seventhOdds");
    QTest::addColumn<QString>("turnover");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("tip");
    QTest::newRow("noDraw") << false << true << QString() << false
                            << QStringLiteral("hämta matcher först");
    QTest::newRow("noTurnover") << true << true << QString() << false
                                << QStringLiteral("ange omsättningen vid spelstopp");
    QTest::newRow("seventhWithoutOdds") << true << false << QStringLiteral("20000000") << false
                                        << QStringLiteral("odds saknas för match 7");
    QTest::newRow("ready") << true << true << QStringLiteral("20000000") << true << QString();
}

void SearchWindowTest::menuItem()
{
    QFETCH(bool, draw);
    QFETCH(bool, seventhOdds);
    QFETCH(QString, turnover);
    QFETCH(bool, enabled);
    QFETCH(QString, tip);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QCOMPARE(suggestItem(f)->text(), QStringLiteral("Föreslå &tecken…"));
    QCOMPARE(suggestItem(f)->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    if (draw) {
        QVERIFY(f.window()->openDrawFile(draw4970With(f, [&](int i, QJsonObject& event) {
            // Index 6 is match 7. Both kinds of odds are cleared, so that the match has none left.
            if (i == 6 && !seventhOdds) {
                event.insert(QStringLiteral("odds"), QJsonValue(QJsonValue::Null));
                event.insert(QStringLiteral("startOdds"), QJsonValue(QJsonValue::Null));
            }
        })));
    }
    if (!turnover.isEmpty()) {
        type(f.control<QLineEdit>(QStringLiteral("closingTurnover")), turnover);
    }
    // The state may follow the input only after some turns of the event loop, so it is polled. The
    // tip is compared once the state has settled.
    QTRY_COMPARE(suggestItem(f)->isEnabled(), enabled);
    QCOMPARE(suggestItem(f)->statusTip(), tip);
    QCOMPARE(catcher.texts(), QStringList());
}

void SearchWindowTest::dialogStartsFromTheSigns_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("stake");
    // The expected entry is the one whose price fits the signs. The hedged set costs 80 × 2 × 3 ×
    // 3 × 3 = 4 320 kr.
    QTest::newRow("startUpSigns") << kStartUp << "80" + kNbsp + "kr – inga garderingar";
    QTest::newRow("hedged") << kHedged
                            << "4" + kNbsp + "320" + kNbsp +
                                   "kr – 1 halvgardering och 3 helgarderingar";
    // Signs that form no system have no price to look up, so the list is expected to start at its
    // cheapest entry.
    QTest::newRow("notASystem") << kFiveSecure << "80" + kNbsp + "kr – inga garderingar";
}

void SearchWindowTest::dialogStartsFromTheSigns()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, stake);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    type(f.control<QLineEdit>(QStringLiteral("closingTurnover")), QStringLiteral("20000000"));
    f.setSignCodes(codes);
    const DialogPlayer player([](SuggestDialog& d, Seen& seen) { seen = look(d); });
    openDialog(f);
    const Seen& seen = player.seen();
    QVERIFY(seen.opened);
    const auto kronor = [](const char* amount, const char* hedges) {
        return kr(amount) + " – " + QString::fromUtf8(hedges);
    };
    // The price is 80 kr doubled for each half hedge and tripled for each full one, with at most
    // four hedges in all, which gives 15 entries sorted by price. For example, 2 half and 1 full
    // make 80 × 2 × 2 × 3 = 960. chooseStake() relies on this order, so a new entry would shift
    // the indices used in the other tests.
    QCOMPARE(seen.stakes,
             QStringList({kronor("80", "inga garderingar"), kronor("160", "1 halvgardering"),
                          kronor("240", "1 helgardering"), kronor("320", "2 halvgarderingar"),
                          kronor("480", "1 halvgardering och 1 helgardering"),
                          kronor("640", "3 halvgarderingar"), kronor("720", "2 helgarderingar"),
                          kronor("960", "2 halvgarderingar och 1 helgardering"),
                          kronor("1 280", "4 halvgarderingar"),
                          kronor("1 440", "1 halvgardering och 2 helgarderingar"),
                          kronor("1 920", "3 halvgarderingar och 1 helgardering"),
                          kronor("2 160", "3 helgarderingar"),
                          kronor("2 880", "2 halvgarderingar och 2 helgarderingar"),
                          kronor("4 320", "1 halvgardering och 3 helgarderingar"),
                          kronor("6 480", "4 helgarderingar")}));
    QCOMPARE(seen.stake, stake);
    QCOMPARE(seen.goals, QStringList({QStringLiteral("störst förväntad utdelning"),
                                      QStringLiteral("störst förväntad utdelning på 10–12 rätt")}));
    QCOMPARE(seen.goal, QStringLiteral("störst förväntad utdelning"));
    QCOMPARE(seen.teams.size(), 13);
    QCOMPARE(seen.teams.first(), QStringLiteral("Sunderland – Arsenal"));
    QCOMPARE(seen.yours, codes);
    // Until a search has ended, the suggestion column has its 13 rows but no text in them.
    QCOMPARE(seen.suggested, repeated(QString(), 13));
    QVERIFY(seen.searchEnabled);
    QVERIFY(!seen.useEnabled);
    QVERIFY(!seen.progressShown);
    QVERIFY(!seen.worthShown);
    QCOMPARE(seen.line, QString());
    // "Stäng" changes nothing, and leaves nothing to undo.
    QCOMPARE(f.signCodes(), codes);
    QVERIFY(suggestItem(f)->isEnabled());
    QCOMPARE(catcher.texts(), QStringList());
}

void SearchWindowTest::keptMatchesRuleOutAStake_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<int>("stake"); // in the list, cheapest first
    QTest::addColumn<QString>("line");
    const QString cannot = QStringLiteral("Med de matcher du behåller kan insatsen inte bli ");
    // Two kept full hedges already cost 80 × 3 × 3 = 720 kr, above the 160 kr chosen.
    QTest::newRow("twoFullHedgesFor160") << kHedged << QList<int>{7, 8} << 1 << cannot + kr("160");
    // The kept half hedge on match 1 makes 160 kr the least possible.
    QTest::newRow("aHalfHedgeFor80") << kHedged << QList<int>{1} << 0 << cannot + kr("80");
    QTest::newRow("fiveSecureKept")
        << kFiveSecure << QList<int>{1, 2, 3, 4, 5} << 0 << cannot + kr("80");
    // 6 480 / 80 = 81 = 3 × 3 × 3 × 3, so four full hedges are needed. The two kept ones are part
    // of that, and the stake remains possible.
    QTest::newRow("aFullHedgeFor6480") << kHedged << QList<int>{7, 13} << 14 << QString();
    // Keeping the nine U matches leaves just matches 1 to 4 to carry hedges. 1 280 / 80 = 16 = 2 ×
    // 2 × 2 × 2 puts a half hedge on each, so this is a tight fit that must still be allowed.
    QTest::newRow("nineUMatchesKept")
        << kStartUp << QList<int>{5, 6, 7, 8, 9, 10, 11, 12, 13} << 8 << QString();
}

void SearchWindowTest::keptMatchesRuleOutAStake()
{
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, kept);
    QFETCH(int, stake);
    QFETCH(QString, line);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    type(f.control<QLineEdit>(QStringLiteral("closingTurnover")), QStringLiteral("20000000"));
    f.setSignCodes(codes);
    const DialogPlayer player([&](SuggestDialog& d, Seen& seen) {
        // Both orders of change matter. With five secure signs the list already stands at index 0,
        // so choosing it again changes nothing, and the message has to come from keeping the
        // matches.
        keep(d, kept);
        chooseStake(d, stake);
        seen = look(d);
    });
    openDialog(f);
    QVERIFY(player.seen().opened);
    QCOMPARE(player.seen().line, line);
    // The message and the button go together: a search can be started exactly when there is
    // nothing to complain about.
    QCOMPARE(player.seen().searchEnabled, line.isEmpty());
    QCOMPARE(catcher.texts(), QStringList());
}

void SearchWindowTest::searchFindsThePlainBestAndUsesIt_data()
{
    QTest::addColumn<FirstFour>("week");
    QTest::addColumn<int>("stake");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QStringList>("suggestion");
    QTest::addColumn<QString>("worth");
    // Each of the first four matches has one sign more likely and less played than the others;
    // the worth counted out row by row over every outcome within three matches of a row.
    const QStringList favourites =
        QStringList{"S X ", "S  2", "S1  ", "S X "} + repeated(QStringLiteral("U1  "), 9);
    const QString favouritesWorth = worth("15 185", "80", "189,81");
    QTest::newRow("underplayedFavouritesOneThread")
        << kUnderplayedFavourites << 0 << 1 << favourites << favouritesWorth;
    // The same answer and worth as on one thread: how the work is shared out must not change the
    // result.
    QTest::newRow("underplayedFavouritesFourThreads")
        << kUnderplayedFavourites << 0 << 4 << favourites << favouritesWorth;
    // The hedge goes on match 1's 1 and X, which the public leaves to its 90 % on 2.
    QTest::newRow("theHedgeGoesToWhatThePublicForgets")
        << kForgottenHedge << 1 << 4
        << QStringList{"S1X ", "S1  ", "S1  ", "S1  "} + repeated(QStringLiteral("U1  "), 9)
        << worth("44 904", "160", "280,65");
}

void SearchWindowTest::searchFindsThePlainBestAndUsesIt()
{
    QFETCH(FirstFour, week);
    QFETCH(int, stake);
    QFETCH(int, threads);
    QFETCH(QStringList, suggestion);
    QFETCH(QString, worth);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(draw4970With(f, week)));
    type(f.control<QLineEdit>(QStringLiteral("closingTurnover")), QStringLiteral("1000000"));
    // The panel's total has to be ready before its text is copied, since that copy is compared
    // with the dialog's figure further down.
    QTRY_VERIFY(f.label(QStringLiteral("expectedTotal"))->isEnabled());
    const QString ownTotal = f.label(QStringLiteral("expectedTotal"))->text();
    // The start-up signs' coupons, which the suggestion's signs will not keep.
    f.click(f.klarButton());
    // Makes sure there are coupons to lose. Otherwise the later check that the list is empty would
    // prove nothing.
    QVERIFY(f.couponList(1)->count() > 0);
    // No closing button is named, because the steps themselves end with the button that takes the
    // suggestion.
    const DialogPlayer player(
        [&](SuggestDialog& d, Seen& seen) {
            d.setThreads(threads);
            // Keeping matches 5 to 13 at their start-up U1 leaves only the first four to search,
            // which is what lets the answer be worked out by hand.
            keep(d, {5, 6, 7, 8, 9, 10, 11, 12, 13});
            chooseStake(d, stake);
            const bool ended = search(d);
            seen = look(d);
            seen.searchEnded = ended;
            // If the button is disabled the dialog is just closed, and the test fails afterwards
            // at its own check of useEnabled rather than inside the hook.
            if (seen.useEnabled) {
                click(d, "useSuggestionButton");
            }
        },
        nullptr);
    openDialog(f);
    const Seen& seen = player.seen();
    QVERIFY(seen.opened);
    QVERIFY(seen.searchEnded);
    QCOMPARE(seen.suggested, suggestion);
    QVERIFY(seen.worthShown);
    // Only the first line of the label is compared; what follows it is not tested here.
    QCOMPARE(seen.suggestedWorth.split(QLatin1Char('\n')).first(), "Förslaget: " + worth);
    // The signs' own worth is the panel's.
    QCOMPARE(seen.yourWorth.split(QLatin1Char('\n')).first(),
             QString(ownTotal).replace(QStringLiteral("Totalt"), QStringLiteral("Dina tecken")));
    QCOMPARE(seen.line, QString());
    QVERIFY(seen.useEnabled);
    // Used: the sliders hold it, and the panel says what the dialog said.
    QCOMPARE(f.signCodes(), suggestion);
    // The coupons belonged to the signs before the change, so they must be gone once the
    // suggestion is in place.
    QCOMPARE(f.couponList(1)->count(), 0);
    QTRY_COMPARE(f.label(QStringLiteral("expectedTotal"))->text(), "Totalt: " + worth);
    // One step back gives the signs before it, one step on the suggestion again.
    QAction* undo = f.control<QAction>(QStringLiteral("undoAction"));
    QAction* redo = f.control<QAction>(QStringLiteral("redoAction"));
    QCOMPARE(undo->text(), QStringLiteral("&Ångra förslaget"));
    undo->trigger();
    QCOMPARE(f.signCodes(), kStartUp);
    // Nothing is left to undo after a single step back, which shows that all the changed signs
    // went in as one step.
    QVERIFY(!undo->isEnabled());
    redo->trigger();
    QCOMPARE(f.signCodes(), suggestion);
    QCOMPARE(catcher.texts(), QStringList());
}

void SearchWindowTest::theSignsAlreadyTheBest()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(draw4970With(f, kUnderplayedFavourites)));
    type(f.control<QLineEdit>(QStringLiteral("closingTurnover")), QStringLiteral("1000000"));
    const QStringList best =
        QStringList{"S X ", "S  2", "S1  ", "S X "} + repeated(QStringLiteral("U1  "), 9);
    // The answer is set as the player's own signs before the dialog opens. It has no hedges, so
    // the stake list already stands at 80 kr and needs no choice.
    f.setSignCodes(best);
    const DialogPlayer player([](SuggestDialog& d, Seen& seen) {
        keep(d, {5, 6, 7, 8, 9, 10, 11, 12, 13});
        const bool ended = search(d);
        seen = look(d);
        seen.searchEnded = ended;
    });
    openDialog(f);
    const Seen& seen = player.seen();
    QVERIFY(seen.searchEnded);
    QCOMPARE(seen.line, "Dina tecken är redan det bästa som hittades för " + kr("80") + ".");
    QCOMPARE(seen.suggested, best);
    // Taking the suggestion would change nothing, so it cannot be used even though it is shown
    // with its worth.
    QVERIFY(!seen.useEnabled);
    QCOMPARE(seen.suggestedWorth.split(QLatin1Char('\n')).first(),
             "Förslaget: " + worth("15 185", "80", "189,81"));
    QCOMPARE(seen.yourWorth.split(QLatin1Char('\n')).first(),
             "Dina tecken: " + worth("15 185", "80", "189,81"));
    QCOMPARE(f.signCodes(), best);
    QCOMPARE(catcher.texts(), QStringList());
}

void SearchWindowTest::cancelLeavesAllAsItWas()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    type(f.control<QLineEdit>(QStringLiteral("closingTurnover")), QStringLiteral("20000000"));
    Seen before;
    Seen during;
    bool reported = false;
    const DialogPlayer player([&](SuggestDialog& d, Seen& after) {
        // The dearest stake on one thread: a search long enough to stop halfway.
        d.setThreads(1);
        chooseStake(d, 14);
        // Read after the stake is chosen, because the state after the cancel is compared with this
        // one, stake included.
        before = look(d);
        click(d, "searchButton");
        auto* line = d.findChild<QLabel*>(QStringLiteral("searchLine"));
        // Waits for the first interim result, so the cancel meets a search that has something to
        // throw away and not one that has barely begun.
        reported = QTest::qWaitFor(
            [&] { return line->text().startsWith(QStringLiteral("Bästa hittills: ")); },
            kSearchTimeoutMs);
        during = look(d);
        during.searchEnded = !d.isSearching();
        click(d, "cancelSearchButton");
        after = look(d);
        // There is no wait between the click and this reading, so the search must count as stopped
        // as soon as the cancel click has been handled.
        after.searchEnded = !d.isSearching();
    });
    openDialog(f);
    QVERIFY(reported);
    QVERIFY(!during.searchEnded);
    QVERIFY(during.progressShown);
    QVERIFY(!during.searchEnabled);
    // The interim line must already be priced at the chosen 6 480 kr. The whole line is printed on
    // failure, since its amounts are not known beforehand.
    QVERIFY2(during.line.contains(" av " + kr("6 480") + " insats, ") &&
                 during.line.endsWith(kNbsp + "kr per krona"),
             qPrintable(during.line));
    const Seen& after = player.seen();
    QVERIFY(after.searchEnded);
    QVERIFY(!after.progressShown);
    QVERIFY(after.searchEnabled);
    QVERIFY(!after.useEnabled);
    QVERIFY(!after.worthShown);
    // The interim result must be gone from the line, and no half-finished suggestion may stay in
    // the table.
    QCOMPARE(after.line, before.line);
    QCOMPARE(after.suggested, before.suggested);
    QCOMPARE(after.stake, before.stake);
    QCOMPARE(f.signCodes(), kStartUp);
    QVERIFY(!f.control<QAction>(QStringLiteral("undoAction"))->isEnabled());
    QCOMPARE(catcher.texts(), QStringList());
}

void SearchWindowTest::closingMidSearchChangesNothing()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    type(f.control<QLineEdit>(QStringLiteral("closingTurnover")), QStringLiteral("20000000"));
    bool searching = false;
    // The steps return without waiting, so the player presses its default closing button while the
    // search is still running.
    const DialogPlayer player([&](SuggestDialog& d, Seen&) {
        d.setThreads(1);
        chooseStake(d, 14);
        click(d, "searchButton");
        // Noted inside the hook, because afterwards the dialog is closed. Without it the test
        // would also pass if no search had ever started.
        searching = d.isSearching();
    });
    openDialog(f);
    QVERIFY(searching);
    QCOMPARE(f.signCodes(), kStartUp);
    QVERIFY(!f.control<QAction>(QStringLiteral("undoAction"))->isEnabled());
    // The window goes on with the week as before.
    f.setSignSlider(1, 10);
    // Match 1 began as "S1  ", so the full hedge shows that the slider still works after the
    // dialog closed.
    QCOMPARE(f.signCodeLabel(1)->text(), QStringLiteral("S1X2"));
    QCOMPARE(catcher.texts(), QStringList());
}

// Supplies main() with a QApplication, which the widgets need. The .moc include belongs with it,
// as the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(SearchWindowTest)
#include "SearchWindowTest.moc"
