// SPDX-License-Identifier: GPL-3.0-or-later
// What the player gives for the draw beside the signs: his own percentages in their editor
// ("Omgång → Egna procent…" or a double-click on the odds), shown in the odds cells and used
// by the chance and the expected payout; the jackpot in its field and the payout's heading;
// both kept by draw number; and on Saturday the heading that counts the ended matches.
#include "FetchDriver.h"
#include "LoopbackServer.h"
#include "WindowTestSupport.h"

#include "app/draw/TeamNames.h"
#include "app/forecast/OwnPercentDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace {

// Wednesday 9 September 2026, the week of draw 4970 (closes Saturday 12 September).
const trivane::LocalDateTime kWednesday{2026, 9, 9, 18, 0, 0};
// The window's texts have a no-break space inside amounts and before units, so an expected text
// with an ordinary space would not compare equal.
const QString kNbsp = QStringLiteral("\u00A0");
const QString kDash = QStringLiteral("\u2013");
constexpr int kFirstOdds = 4; // the odds' columns in the table's model: 4, 5 and 6

// Amounts are written with ordinary spaces in the tests and turned here: "15 000 000" becomes
// three groups joined by no-break spaces, then another one and "kr".
QString kr(const char* amount)
{
    return QString::fromUtf8(amount).replace(QLatin1Char(' '), kNbsp) + kNbsp + "kr";
}

// The figure is taken as it stands, so the caller writes the decimal comma and the number of
// decimals himself, as in "0,0" or "100,0".
QString pct(const char* figure)
{
    return QString::fromUtf8(figure) + kNbsp + "%";
}

QTableWidget* table(const WindowFixture& f)
{
    return f.control<QTableWidget>(QStringLiteral("drawTable"));
}

// The odds cells of match 1..13 as the table shows them: three, or one across the three.
QStringList oddsCells(const WindowFixture& f, int match)
{
    const QTableWidget* t = table(f);
    QStringList cells;
    // The step is the span of the cell just read. Three plain cells are read at columns 4, 5 and
    // 6; one cell spanning three jumps from 4 to 7 and ends the loop with a single text. The floor
    // of 1 keeps the loop moving whatever span is reported.
    for (int column = kFirstOdds; column < kFirstOdds + 3;
         column += std::max(1, t->columnSpan(match - 1, column))) {
        const QTableWidgetItem* item = t->item(match - 1, column);
        // A missing item gives a text no real cell has, so that a comparison fails with something
        // readable instead of following a null pointer.
        cells << (item != nullptr ? item->text() : QStringLiteral("<none>"));
    }
    return cells;
}

// The text of the one cell that replaces the three odds: 50, 30 and 20 give "egen 50–30–20", with
// en dashes and ordinary spaces.
QString own(const char* one, const char* x, const char* two)
{
    return QStringLiteral("egen ") + one + kDash + x + kDash + two;
}

// Types into a field as the player does, replacing what stands there.
void type(QLineEdit* field, const QString& text)
{
    // Key events are used and not setText(), because a line edit emits textEdited() for typing
    // only. With everything selected, the first key replaces the old text.
    field->selectAll();
    // keyClicks() with an empty text sends no key at all, which would leave the old text standing;
    // Backspace removes the selection instead.
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(field, text);
    }
}

// Matches count from 1 and signs from 0 (1, X, 2); `figures` must hold three texts. The row passes
// through sums other than 100 on the way: from 51 / 25 / 24, typing 50 first makes it 99 until the
// next field is typed.
void typeRow(OwnPercentDialog& editor, int match, const QStringList& figures)
{
    for (int s = 0; s < 3; ++s) {
        type(editor.field(match, s), figures[s]);
    }
}

QStringList fieldTexts(const OwnPercentDialog& editor, int match)
{
    return {editor.field(match, 0)->text(), editor.field(match, 1)->text(),
            editor.field(match, 2)->text()};
}

// Takes the first button box found in the editor and does not check for null, so the editor must
// have one with the button asked for.
QPushButton* button(OwnPercentDialog& editor, QDialogButtonBox::StandardButton which)
{
    return editor.findChild<QDialogButtonBox*>()->button(which);
}

// Plays the player's part in the editor once it stands open: `steps` on it, then `close`
// ("OK" unless told otherwise). Records whether it closed and what its fault line said; an
// editor still open afterwards is cancelled, so that a failing step never hangs the test.
struct EditorRun {
    // Stays false if the hook never ran. The other two members keep their defaults then too, so
    // where a closed editor must be told from one that never came up, this is the member to check.
    bool opened = false;
    bool stayedOpen = false;
    QString fault;
};

// The editor's hook is static, one for the whole program, so only the player made last is called.
// Make it before whatever opens the editor, and read run() after that has returned. It must live
// that long: the hook holds a pointer to it, and the destructor takes the hook away.
class EditorPlayer {
public:
    explicit EditorPlayer(std::function<void(OwnPercentDialog&)> steps,
                          QDialogButtonBox::StandardButton close = QDialogButtonBox::Ok)
    {
        // `steps` is copied into the hook, but what it captured by reference still belongs to the
        // test, so those locals must outlive the opening of the editor.
        OwnPercentDialog::setTestHook([this, steps, close](OwnPercentDialog& editor) {
            m_run.opened = true;
            steps(editor);
            QTest::mouseClick(button(editor, close), Qt::LeftButton);
            // Read straight after the click: an accepted or cancelled editor is hidden by now,
            // while a refused OK leaves it visible.
            m_run.stayedOpen = editor.isVisible();
            auto* fault = editor.findChild<QLabel*>(QStringLiteral("ownPercentFault"));
            // isVisibleTo() asks whether the label would show if the editor did. Plain isVisible()
            // would be false for every child of an editor that has just closed, whatever the
            // label's own state.
            m_run.fault = fault->isVisibleTo(&editor) ? fault->text() : QString();
            if (editor.isVisible()) {
                editor.reject();
            }
        });
    }
    ~EditorPlayer() { OwnPercentDialog::setTestHook({}); }
    // A copy would leave the hook pointing at the first object, and the destructor of either one
    // would clear it for both.
    EditorPlayer(const EditorPlayer&) = delete;
    EditorPlayer& operator=(const EditorPlayer&) = delete;
    const EditorRun& run() const { return m_run; }

private:
    EditorRun m_run;
};

// As the player's mouse does it: a press and release, then the second press that makes it
// double.
void doubleClick(QTableWidget* table, const QPoint& at)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

// On failure QVERIFY returns from this helper only: the test is marked as failed, yet the caller
// runs on without the editor having been opened.
void openEditor(const WindowFixture& f)
{
    QAction* item = f.control<QAction>(QStringLiteral("ownPercentAction"));
    QVERIFY(item->isEnabled());
    item->trigger();
}

// Match 5, Crystal Palace – Ipswich, as the player's own 50 / 30 / 20.
void ownFifth(const WindowFixture& f)
{
    // The player dies with this function and clears the hook, so the caller is free to make its
    // own afterwards.
    const EditorPlayer player([](OwnPercentDialog& e) { typeRow(e, 5, {"50", "30", "20"}); });
    openEditor(f);
    QVERIFY(player.run().opened);
    QVERIFY(!player.run().stayedOpen);
}

QLineEdit* field(const WindowFixture& f, const char* name)
{
    return f.control<QLineEdit>(QString::fromLatin1(name));
}

// The same path the window under test keeps its settings in. Both endings hold INI text, which is
// why the tests open the file with QSettings::IniFormat on either platform.
QString settingsFile(const WindowFixture& f)
{
#ifdef Q_OS_WIN
    return f.settingsDir().filePath(QStringLiteral("Trivane/Trivane.ini"));
#else
    return f.settingsDir().filePath(QStringLiteral("Trivane/Trivane.conf"));
#endif
}

QString writeFile(const WindowFixture& f, const QString& name, const QByteArray& bytes)
{
    QFile file(f.dir().filePath(name));
    // A short write counts as a failure too. qFatal() ends the program, since a test going on with
    // a missing or cut file would fail later on something that looks unrelated.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(name));
    }
    // The name is copied out before `file` is destroyed, and its destruction closes the file, so
    // the bytes are written out by the time the caller opens it.
    return file.fileName();
}

// Draw 4970 under another number, or with every match's odds and the public's play changed by
// `edit` (0-based event index, its JSON).
QString draw4970As(const WindowFixture& f, int number,
                   const std::function<void(int, QJsonObject&)>& edit = {})
{
    QJsonObject top =
        QJsonDocument::fromJson(testData(QStringLiteral("operator/draw-4970.json"))).object();
    // QJson objects and arrays are values: toObject() and toArray() hand out copies. What is
    // changed has to be put back at each level, event into events, events into draw, draw into
    // top, or the change is lost.
    QJsonObject draw = top.value(QStringLiteral("draw")).toObject();
    draw.insert(QStringLiteral("drawNumber"), number);
    // Without `edit` nothing but the number differs, so any difference the window shows between
    // the two draws comes from the number.
    if (edit) {
        QJsonArray events = draw.value(QStringLiteral("drawEvents")).toArray();
        for (qsizetype i = 0; i < events.size(); ++i) {
            QJsonObject event = events.at(i).toObject();
            edit(static_cast<int>(i), event);
            events.replace(i, event);
        }
        draw.insert(QStringLiteral("drawEvents"), events);
    }
    top.insert(QStringLiteral("draw"), draw);
    // The number is in the file's name as well, so draws with different numbers can lie side by
    // side in the fixture's directory; the same number overwrites.
    return writeFile(f, QStringLiteral("draw-%1.json").arg(number), QJsonDocument(top).toJson());
}

// The figures go in as JSON strings with a decimal comma, not as JSON numbers.
QJsonObject signs(const char* one, const char* x, const char* two)
{
    return {{"one", one}, {"x", x}, {"two", two}};
}

} // namespace

// Each test builds its own window and ends by checking that the catcher holds no message. A slot
// named with _data fills the table of rows for the test of the same name, which then runs once per
// row.
class OwnPercentWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void editorStartsFromTheOdds();
    void ownPercentagesStandInTheOddsCells();
    void badRowsAreRefused_data();
    void badRowsAreRefused();
    void cancelLeavesAllAsItWas();
    void resetAndUncheckPutTheOddsBack();
    void doubleClickOnTheOddsOpensThatMatch();
    void ownCellFitsAtEveryZoom_data();
    void ownCellFitsAtEveryZoom();
    void theChanceAndTheMarksFollowThem();
    void keptByDrawNumber();
    void keptFiguresThatDoNotReadAreLeftOut();
    void jackpotField_data();
    void jackpotField();
    void workedExample_data();
    void workedExample();
    void saturdayCountsTheEndedMatches();
};

// Qt Test calls this after each test and each data row, when the locals are gone. A window or
// editor still in existence here would otherwise be carried into the next test.
void OwnPercentWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void OwnPercentWindowTest::editorStartsFromTheOdds()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    // With no draw open there are no matches to give percentages for, so the action must be off
    // until a file is opened.
    QVERIFY(!f.control<QAction>(QStringLiteral("ownPercentAction"))->isEnabled());
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QStringList first;
    QStringList fifth;
    QStringList names;
    // Starts as true so that a hook that never ran cannot pass for an editor with no box checked.
    bool anyOwn = true;
    // The steps only copy values out; the comparisons come after openEditor(). A QCOMPARE in the
    // lambda would return from the lambda alone, and the dialog's widgets may not be touched once
    // it has closed.
    const EditorPlayer player(
        [&](OwnPercentDialog& e) {
            first = fieldTexts(e, 1);
            fifth = fieldTexts(e, 5);
            names = QStringList{e.field(5, 0)->accessibleName(), e.field(5, 1)->accessibleName(),
                                e.field(5, 2)->accessibleName(), e.ownBox(5)->text()};
            anyOwn = false;
            for (int m = 1; m <= 13; ++m) {
                anyOwn = anyOwn || e.ownBox(m)->isChecked();
            }
        },
        QDialogButtonBox::Cancel);
    openEditor(f);
    QVERIFY(player.run().opened);
    // 7,50 / 4,40 / 1,50 is 12,98 / 22,12 / 64,90 %; 1,91 / 3,95 / 4,00 is 50,99 / 24,66 / 24,35.
    QCOMPARE(first, QStringList({"13", "22", "65"}));
    // Here plain rounding already adds up to 100: 51 + 25 + 24. Match 9 is the case where it does
    // not, see resetAndUncheckPutTheOddsBack().
    QCOMPARE(fifth, QStringList({"51", "25", "24"}));
    QCOMPARE(names, QStringList({"Match 5: 1", "Match 5: X", "Match 5: 2", "Egna"}));
    QVERIFY(!anyOwn);
    QCOMPARE(oddsCells(f, 5), QStringList({"1,91", "3,95", "4,00"}));
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::ownPercentagesStandInTheOddsCells()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    bool checkedByTyping = false;
    {
        // The block ends this player, and clears its hook, before the second one below takes the
        // hook over.
        const EditorPlayer player([&](OwnPercentDialog& e) {
            typeRow(e, 5, {"50", "30", "20"});
            // The box of match 5 must check itself from the typing alone. Match 4, which nobody
            // touched, shows that it does not happen to the whole table.
            checkedByTyping = e.ownBox(5)->isChecked() && !e.ownBox(4)->isChecked();
        });
        openEditor(f);
        QVERIFY(!player.run().stayedOpen);
    }
    QVERIFY(checkedByTyping);
    QCOMPARE(oddsCells(f, 5), QStringList({own("50", "30", "20")}));
    // The cell is too narrow for words, so the screen reader's text and the tooltip say which sign
    // each figure belongs to and what the odds gave: 51, 25 and 24, the rounded figures the editor
    // starts from.
    const QString said = "Egna procent: " + pct("50") + " 1, " + pct("30") + " X, " + pct("20") +
                         " 2; oddsen säger " + pct("51") + ", " + pct("25") + ", " + pct("24");
    // Row 4 is match 5. The spanning cell's item sits in the first of its three columns.
    QTableWidgetItem* cell = table(f)->item(4, kFirstOdds);
    QCOMPARE(cell->data(Qt::AccessibleTextRole).toString(), said);
    QVERIFY2(cell->toolTip().contains(said.toHtmlEscaped()), qPrintable(cell->toolTip()));
    QVERIFY(cell->font().italic());
    QCOMPARE(cell->background().color(), QColor(0xFF, 0xFF, 0xC0));
    // Nothing hidden under the span for a screen reader to find.
    QCOMPARE(table(f)->item(4, kFirstOdds + 1), nullptr);
    QCOMPARE(table(f)->item(4, kFirstOdds + 2), nullptr);
    // The row above keeps its three odds, so the span belongs to match 5 only.
    QCOMPARE(oddsCells(f, 4), QStringList({"1,22", "7,00", "13,00"}));
    // Opened again, the editor holds them, checked.
    QStringList again;
    bool checked = false;
    const EditorPlayer player(
        [&](OwnPercentDialog& e) {
            again = fieldTexts(e, 5);
            checked = e.ownBox(5)->isChecked();
        },
        QDialogButtonBox::Cancel);
    openEditor(f);
    QCOMPARE(again, QStringList({"50", "30", "20"}));
    QVERIFY(checked);
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::badRowsAreRefused_data()
{
    QTest::addColumn<QStringList>("fifth");
    QTest::addColumn<QStringList>("ninth");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QList<int>>("marked");
    const QString five =
        QStringLiteral("Procenten för match 5 ska vara tre heltal som tillsammans blir 100");
    // Adds up to 100, so match 9 is a good row and the fault can only come from match 5.
    const QStringList fine{"40", "30", "30"};
    QTest::newRow("sumTo99") << QStringList{"50", "30", "19"} << fine << five << QList<int>{5};
    QTest::newRow("sumTo101") << QStringList{"50", "30", "21"} << fine << five << QList<int>{5};
    // 50 and 50 make 100, so this row is refused for the empty field: empty is not read as 0.
    QTest::newRow("emptyField") << QStringList{"50", "", "50"} << fine << five << QList<int>{5};
    // 50,5 + 29,5 + 20 is 100, so it is the decimals that are refused and not the sum.
    QTest::newRow("decimal") << QStringList{"50,5", "29,5", "20"} << fine << five << QList<int>{5};
    QTest::newRow("letters") << QStringList{"halva", "30", "20"} << fine << five << QList<int>{5};
    // The sum is 100 here too: -10 + 60 + 50. Only the sign is wrong.
    QTest::newRow("negative") << QStringList{"-10", "60", "50"} << fine << five << QList<int>{5};
    // Both sums are wrong, 150 and 0. The fault line names the first match only, but both rows are
    // marked.
    QTest::newRow("twoRowsTheFirstNamed")
        << QStringList{"50", "50", "50"} << QStringList{"0", "0", "0"} << five << QList<int>{5, 9};
    // 90 + 20 + 0 is 110. Match 5 is good this time, and its odds must still stand afterwards: one
    // bad row holds back the good ones.
    QTest::newRow("onlyTheNinth") << QStringList{"50", "30", "20"} << QStringList{"90", "20", "0"}
                                  << QStringLiteral("Procenten för match 9 ska vara tre heltal "
                                                    "som tillsammans blir 100")
                                  << QList<int>{9};
}

void OwnPercentWindowTest::badRowsAreRefused()
{
    QFETCH(QStringList, fifth);
    QFETCH(QStringList, ninth);
    QFETCH(QString, fault);
    QFETCH(QList<int>, marked);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QList<int> wrongRows;
    const EditorPlayer player([&](OwnPercentDialog& e) {
        typeRow(e, 5, fifth);
        typeRow(e, 9, ninth);
        // OK is clicked inside the steps because the marks come with the refusal and must be read
        // while the editor is open. EditorPlayer then clicks OK a second time, is refused again,
        // and cancels.
        QTest::mouseClick(button(e, QDialogButtonBox::Ok), Qt::LeftButton);
        // The rows marked, read off the fields' rendered ground.
        for (int m = 1; m <= 13; ++m) {
            if (dominantColour(e.field(m, 1)) == QColor(0xFF, 0xC0, 0xC0)) {
                wrongRows << m;
            }
        }
    });
    openEditor(f);
    QVERIFY(player.run().stayedOpen);
    QCOMPARE(player.run().fault, fault);
    QCOMPARE(wrongRows, marked);
    // Nothing applied, the good row neither.
    QCOMPARE(oddsCells(f, 5), QStringList({"1,91", "3,95", "4,00"}));
    QCOMPARE(oddsCells(f, 9), QStringList({"2,55", "3,25", "2,95"}));
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::cancelLeavesAllAsItWas()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    ownFifth(f);
    // Taken with the player's 50 / 30 / 20 already in use, so the comparison at the end is against
    // his figures and not against the odds.
    const QStringList chance = f.chanceLines();
    const EditorPlayer player(
        [](OwnPercentDialog& e) {
            // Both rows add up to 100 and OK would have taken them; it is Cancel alone that keeps
            // them out. The reset after them must be undone in the same way.
            typeRow(e, 5, {"60", "20", "20"});
            typeRow(e, 2, {"10", "10", "80"});
            QTest::mouseClick(e.findChild<QPushButton*>(QStringLiteral("resetOddsButton")),
                              Qt::LeftButton);
        },
        QDialogButtonBox::Cancel);
    openEditor(f);
    QVERIFY(!player.run().stayedOpen);
    QCOMPARE(oddsCells(f, 5), QStringList({own("50", "30", "20")}));
    QCOMPARE(oddsCells(f, 2), QStringList({"2,05", "3,60", "3,85"}));
    QCOMPARE(f.chanceLines(), chance);
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::resetAndUncheckPutTheOddsBack()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    {
        const EditorPlayer player([](OwnPercentDialog& e) {
            typeRow(e, 5, {"50", "30", "20"});
            typeRow(e, 9, {"20", "50", "30"});
        });
        openEditor(f);
    }
    QCOMPARE(oddsCells(f, 9), QStringList({own("20", "50", "30")}));
    // Unchecking match 9 puts its odds' figures back; "Återställ oddsen" every match's.
    QStringList ninthUnchecked;
    QStringList fifthReset;
    bool anyOwn = true;
    const EditorPlayer player([&](OwnPercentDialog& e) {
        // The box was checked when the figures were kept, so one click unchecks it.
        QTest::mouseClick(e.ownBox(9), Qt::LeftButton);
        // Plain rounding of 37,75 / 29,62 / 32,63 would give 38 + 30 + 33 = 101. The expected 38 /
        // 29 / 33 agrees with rounding all down to 37 + 29 + 32 = 98 and giving the two left over
        // to the largest fractions, ,75 and ,63, so that X at ,62 gets none.
        ninthUnchecked = fieldTexts(e, 9);
        QTest::mouseClick(e.findChild<QPushButton*>(QStringLiteral("resetOddsButton")),
                          Qt::LeftButton);
        fifthReset = fieldTexts(e, 5);
        anyOwn = e.ownBox(5)->isChecked() || e.ownBox(9)->isChecked();
    });
    openEditor(f);
    // 2,55 / 3,25 / 2,95 is 37,75 / 29,62 / 32,63 %.
    QCOMPARE(ninthUnchecked, QStringList({"38", "29", "33"}));
    QCOMPARE(fifthReset, QStringList({"51", "25", "24"}));
    QVERIFY(!anyOwn);
    QCOMPARE(oddsCells(f, 5), QStringList({"1,91", "3,95", "4,00"}));
    QCOMPARE(oddsCells(f, 9), QStringList({"2,55", "3,25", "2,95"}));
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::doubleClickOnTheOddsOpensThatMatch()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    // The clicks go to positions on the screen, so the table must be shown and laid out before its
    // cells are asked where they are.
    f.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    QString focused;
    const EditorPlayer player(
        [&](OwnPercentDialog& e) {
            focused = e.focusWidget() != nullptr ? e.focusWidget()->accessibleName() : QString();
        },
        QDialogButtonBox::Cancel);
    QTableWidget* t = table(f);
    // A double-click on the public's figures is no way in; on match 7's odds of X it is.
    const QRect publicCell = t->visualItemRect(t->item(6, 2));
    doubleClick(t, publicCell.center());
    QVERIFY(!player.run().opened);
    const QRect oddsCell = t->visualItemRect(t->item(6, kFirstOdds + 1));
    // The click is on X, yet the focus is expected in the match's first field: the cell chooses
    // the match, not the sign.
    doubleClick(t, oddsCell.center());
    QVERIFY(player.run().opened);
    QCOMPARE(focused, QStringLiteral("Match 7: 1"));
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::ownCellFitsAtEveryZoom_data()
{
    QTest::addColumn<int>("zoom");
    // The widest text is one with two figures in each place: "34–33–33" is longer than "100–0–0",
    // since a 100 leaves only zeros for the others.
    for (const int zoom : {100, 125, 150, 175, 200}) {
        QTest::addRow("%d%%", zoom) << zoom;
    }
}

void OwnPercentWindowTest::ownCellFitsAtEveryZoom()
{
    QFETCH(int, zoom);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    {
        // Two figures each: the widest of the texts.
        const EditorPlayer player([](OwnPercentDialog& e) { typeRow(e, 5, {"34", "33", "33"}); });
        openEditor(f);
    }
    // Zoomed after the percentages are in place, so the cell already showing them has to fit at
    // the new size.
    f.zoomTo(zoom);
    QTableWidget* t = table(f);
    const QTableWidgetItem* cell = t->item(4, kFirstOdds);
    QCOMPARE(cell->text(), own("34", "33", "33"));
    // The width measured below is that of the whole span, so it means something only if the cell
    // does cover three columns.
    QCOMPARE(t->columnSpan(4, kFirstOdds), 3);
    const int room = t->visualItemRect(cell).width() - TeamNames::cellMargin(*t->style());
    // Measured with the cell's own font, which is italic for the player's percentages, and not
    // with the table's.
    const int wanted = QFontMetrics(cell->font()).horizontalAdvance(cell->text());
    QVERIFY2(wanted <= room, qPrintable(QStringLiteral("%1 > %2").arg(wanted).arg(room)));
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::theChanceAndTheMarksFollowThem()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    // Match 1's 2 is underplayed by the odds (64,9 % against the public's 57 %).
    QVERIFY(!table(f)->item(0, 3)->toolTip().isEmpty());
    // Columns 1 to 3 are the public's play on 1, X and 2. Match 1's 1 has no mark: the odds give
    // it 13 %, less than the public's 24.
    QVERIFY(table(f)->item(0, 1)->toolTip().isEmpty());
    // Every match certain of 1 by the player's word, match 1 of its 1 at 100 against the
    // public's 24: the start-up system's best rows have 11 right against all 1s.
    const EditorPlayer player([](OwnPercentDialog& e) {
        for (int m = 1; m <= 13; ++m) {
            typeRow(e, m, {"100", "0", "0"});
        }
    });
    openEditor(f);
    QVERIFY(!player.run().stayedOpen);
    // With every match certain, nothing is left to chance and each line is either 0 or 100 %. The
    // best rows miss two matches, so 13 and 12 right are out of reach and 11 is sure.
    QCOMPARE(f.chanceLines(),
             QStringList({"Chans enligt oddsen", "13 rätt: " + pct("0,0"),
                          "minst 12 rätt: " + pct("0,0"), "minst 11 rätt: " + pct("100,0"),
                          "minst 10 rätt: " + pct("100,0")}));
    // The mark has moved from 2 to 1: the player gives 2 nothing against the public's 57 %, and 1
    // gets 100 against 24.
    QVERIFY(table(f)->item(0, 3)->toolTip().isEmpty());
    QVERIFY2(table(f)->item(0, 1)->toolTip().contains("Understreckat: egna procent ger " +
                                                      pct("100") + ", folket har spelat " +
                                                      pct("24")),
             qPrintable(table(f)->item(0, 1)->toolTip()));
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::keptByDrawNumber()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    ownFifth(f);
    type(field(f, "jackpot"), QStringLiteral("15000000"));
    {
        // Looked up while the window is still open, so the figures have to be kept as soon as they
        // are given and not when the window closes.
        const QSettings kept(settingsFile(f), QSettings::IniFormat);
        QCOMPARE(kept.value(QStringLiteral("jackpot/4970")).toLongLong(), 15'000'000);
        // One entry for each of the 13 matches in their order, the three figures with a space
        // between; an empty entry is a match left to the odds.
        QCOMPARE(kept.value(QStringLiteral("ownPercent/4970")).toStringList(),
                 QStringList({"", "", "", "", "50 30 20", "", "", "", "", "", "", "", ""}));
    }
    // Another draw has neither; the first has both back, after a restart as well.
    QVERIFY(f.window()->openDrawFile(draw4970As(f, 4971)));
    QCOMPARE(oddsCells(f, 5), QStringList({"1,91", "3,95", "4,00"}));
    QCOMPARE(field(f, "jackpot")->text(), QString());
    f.restartWindow();
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QCOMPARE(oddsCells(f, 5), QStringList({own("50", "30", "20")}));
    // Typed without spaces, but put back from the settings with the thousands grouped.
    QCOMPARE(field(f, "jackpot")->text(), "15" + kNbsp + "000" + kNbsp + "000");
    // Cleared, they stay cleared.
    {
        const EditorPlayer player([](OwnPercentDialog& e) {
            QTest::mouseClick(e.findChild<QPushButton*>(QStringLiteral("resetOddsButton")),
                              Qt::LeftButton);
        });
        openEditor(f);
    }
    type(field(f, "jackpot"), QString());
    f.restartWindow();
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QCOMPARE(oddsCells(f, 5), QStringList({"1,91", "3,95", "4,00"}));
    QCOMPARE(field(f, "jackpot")->text(), QString());
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::keptFiguresThatDoNotReadAreLeftOut()
{
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    {
        // The block matters: QSettings writes what is pending when it is destroyed, and the file
        // must be complete before the window starts again.
        QSettings kept(settingsFile(f), QSettings::IniFormat);
        // Match 1 sums to 101, match 2 is no figure, match 3 has two; match 5 reads; a list
        // of more than 13 and a jackpot that is no number.
        kept.setValue(QStringLiteral("ownPercent/4970"),
                      QStringList{"50 30 21", "x", "50 50", "", "50 30 20", "", "", "", "", "", "",
                                  "", "", "10 10 80"});
        kept.setValue(QStringLiteral("jackpot/4970"), QStringLiteral("stor"));
    }
    // The fixture's window was already up when the file was written, so a new one has to be
    // started to read it.
    f.restartWindow();
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QCOMPARE(oddsCells(f, 1), QStringList({"7,50", "4,40", "1,50"}));
    QCOMPARE(oddsCells(f, 2), QStringList({"2,05", "3,60", "3,85"}));
    QCOMPARE(oddsCells(f, 3), QStringList({"1,47", "5,20", "6,50"}));
    // The one entry that reads is used although its neighbours are dropped and the list is one too
    // long: the fourteenth, 10 / 10 / 80, adds up to 100 but has no match to belong to.
    QCOMPARE(oddsCells(f, 5), QStringList({own("50", "30", "20")}));
    QCOMPARE(field(f, "jackpot")->text(), QString());
    // The draw and its odds are there, but no turnover has been typed, so the heading asks for it.
    QCOMPARE(f.label(QStringLiteral("expectedHeading"))->text(),
             QStringLiteral("Förväntad utdelning: ange omsättningen vid spelstopp"));
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::jackpotField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    const QString plain = QStringLiteral("Förväntad utdelning enligt oddsen och folket");
    // The heading always groups the amount with no-break spaces, so the three ways of typing
    // fifteen million lead to the same text.
    const QString fifteen = plain + ", med jackpott " + kr("15 000 000");
    QTest::newRow("plain") << QStringLiteral("15000000") << fifteen;
    QTest::newRow("grouped") << QStringLiteral("15 000 000") << fifteen;
    QTest::newRow("withKr") << QStringLiteral("15 000 000 kr") << fifteen;
    QTest::newRow("empty") << QString() << plain;
    // Zero is a number that reads, but it is treated like no jackpot and is not mentioned.
    QTest::newRow("zero") << QStringLiteral("0") << plain;
    QTest::newRow("letters") << QStringLiteral("femton miljoner") << plain;
    QTest::newRow("decimals") << QStringLiteral("15000000,50") << plain;
    QTest::newRow("negative") << QStringLiteral("-15000000") << plain;
}

void OwnPercentWindowTest::jackpotField()
{
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QLineEdit* jackpot = field(f, "jackpot");
    QCOMPARE(jackpot->accessibleName(), QStringLiteral("Jackpott till 13 rätt"));
    QCOMPARE(f.label(QStringLiteral("jackpotLabel"))->text(),
             QStringLiteral("Jackpott till 13 rätt:"));
    // Under the turnover's field.
    QVERIFY(jackpot->geometry().top() >= field(f, "closingTurnover")->geometry().bottom());
    // Without a turnover the heading only asks for one, and the jackpot would not show in it.
    type(field(f, "closingTurnover"), QStringLiteral("20000000"));
    // A good figure goes in first. For the rows that do not read, the plain heading then proves
    // that the 25 million was dropped, not just that nothing was ever set.
    type(jackpot, QStringLiteral("25000000"));
    type(jackpot, typed);
    // QTRY_COMPARE lets the event loop run and looks again until the texts agree or the time is
    // up, so the heading may follow the typing with a delay.
    QTRY_COMPARE(f.label(QStringLiteral("expectedHeading"))->text(), heading);
    // What the player typed stands as typed, figure or not.
    QCOMPARE(jackpot->text(), typed);
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::workedExample_data()
{
    QTest::addColumn<QString>("turnover");
    QTest::addColumn<QString>("jackpot");
    QTest::addColumn<bool>("lopsidedLast"); // the public plays match 13 as 98 / 1 / 1
    QTest::addColumn<QStringList>("lines");
    const QString plain = QStringLiteral("Förväntad utdelning enligt oddsen och folket");
    const auto lines = [](const QString& heading, const char* c13, const char* c12,
                          const char* total, const char* perKrona) {
        // The order must be that of currentExpectedLines(): the heading, 13 down to 10 right, then
        // the total. The figure per krona is the total over the stake of 80 kr: 1 912 316 / 80 =
        // 23 903,95.
        return QStringList{heading,
                           "13 rätt: " + kr(c13),
                           "12 rätt: " + kr(c12),
                           "11 rätt: " + kr("0"),
                           "10 rätt: " + kr("0"),
                           "Totalt: " + kr(total) + " av " + kr("80") + " insats, " +
                               QString::fromUtf8(perKrona).replace(QLatin1Char(' '), kNbsp) +
                               kNbsp + "kr per krona"};
    };
    // The made-up week worked by hand over the nine outcomes of matches 9 and 13, every other
    // match certain of 1 by the player's own percentages.
    QTest::newRow("ownPercentages") << QStringLiteral("1000000") << QString() << false
                                    << lines(plain, "573", "49", "622", "7,77");
    QTest::newRow("noJackpot") << QStringLiteral("100000") << QString() << true
                               << lines(plain, "1 550 807", "112", "1 550 919", "19 386,49");
    // The jackpot goes to 13 right alone; 12 right stays at 112 kr in all three rows. It does not
    // count in proportion: 5 million adds 361 397 kr to 13 right, while 15 million adds 1 862 427,
    // more than three times as much.
    QTest::newRow("jackpotUnderTheLoneWinnersGuarantee")
        << QStringLiteral("100000") << QStringLiteral("5000000") << true
        << lines(plain + ", med jackpott " + kr("5 000 000"), "1 912 204", "112", "1 912 316",
                 "23 903,95");
    QTest::newRow("jackpotOverTheLoneWinnersGuarantee")
        << QStringLiteral("100000") << QStringLiteral("15000000") << true
        << lines(plain + ", med jackpott " + kr("15 000 000"), "3 413 234", "112", "3 413 346",
                 "42 666,83");
}

void OwnPercentWindowTest::workedExample()
{
    QFETCH(QString, turnover);
    QFETCH(QString, jackpot);
    QFETCH(bool, lopsidedLast);
    QFETCH(QStringList, lines);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    // Every match 2,00 / 4,00 / 4,00 and played 60 / 20 / 20; match 13 without odds.
    QVERIFY(f.window()->openDrawFile(draw4970As(f, 4970, [&](int i, QJsonObject& event) {
        event.insert(QStringLiteral("odds"),
                     i == 12 ? QJsonValue(QJsonValue::Null) : signs("2,00", "4,00", "4,00"));
        // Cleared as well, so that match 13 has odds of neither kind.
        event.insert(QStringLiteral("startOdds"), QJsonValue(QJsonValue::Null));
        QJsonObject folket = event.value(QStringLiteral("svenskaFolket")).toObject();
        const bool lopsided = lopsidedLast && i == 12;
        folket.insert(QStringLiteral("one"), lopsided ? "98" : "60");
        folket.insert(QStringLiteral("x"), lopsided ? "1" : "20");
        folket.insert(QStringLiteral("two"), lopsided ? "1" : "20");
        event.insert(QStringLiteral("svenskaFolket"), folket);
    })));
    // No turnover has been typed either, but the missing odds are what the heading names first.
    QCOMPARE(f.label(QStringLiteral("expectedHeading"))->text(),
             QStringLiteral("Förväntad utdelning: odds saknas för match 13"));
    // The player's 30 / 40 / 30 fills in for match 13's missing odds, which is what lets a payout
    // be worked out at all. Matches 9 and 13 have three open signs each, hence 3 × 3 = 9 outcomes.
    const EditorPlayer player([](OwnPercentDialog& e) {
        for (int m = 1; m <= 13; ++m) {
            typeRow(e, m,
                    m == 9    ? QStringList{"20", "50", "30"}
                    : m == 13 ? QStringList{"30", "40", "30"}
                              : QStringList{"100", "0", "0"});
        }
    });
    openEditor(f);
    QVERIFY(!player.run().stayedOpen);
    type(field(f, "closingTurnover"), turnover);
    type(field(f, "jackpot"), jackpot);
    QTRY_COMPARE(f.currentExpectedLines(), lines);
    QCOMPARE(catcher.texts(), QStringList());
}

void OwnPercentWindowTest::saturdayCountsTheEndedMatches()
{
    // Made before the fixture, as is the address below, so both are destroyed after it and the
    // window has somewhere to ask for as long as it lives.
    LoopbackServer server;
    // Draw 4900 at half time with no odds at all for matches 1 to 5: match 1 not started,
    // matches 2 to 5 over.
    QJsonObject top =
        QJsonDocument::fromJson(testData(QStringLiteral("operator/draw-4900-at-half-time.json")))
            .object();
    QJsonObject draw = top.value(QStringLiteral("draw")).toObject();
    QJsonArray events = draw.value(QStringLiteral("drawEvents")).toArray();
    for (qsizetype i = 0; i < 5; ++i) {
        QJsonObject event = events.at(i).toObject();
        event.insert(QStringLiteral("odds"), QJsonValue(QJsonValue::Null));
        event.insert(QStringLiteral("startOdds"), QJsonValue(QJsonValue::Null));
        events.replace(i, event);
    }
    draw.insert(QStringLiteral("drawEvents"), events);
    top.insert(QStringLiteral("draw"), draw);
    // The same bytes are served and opened as a file, so an answer from the server brings no news
    // and anything that changes in the heading is a loss of the player's figures.
    const QByteArray halfTime = QJsonDocument(top).toJson();
    server.route("/draw/1/stryktipset/draws/4900", {200, halfTime});
    server.route("/draw/1/stryktipset/draws/4900/result", {404, "{}"});
    const ApiUrl api(server.baseUrl());
    WindowFixture f({2025, 5, 10, 18, 17, 40});
    MessageCatcher catcher;
    QVERIFY(f.window()->openDrawFile(writeFile(f, QStringLiteral("draw-4900.json"), halfTime)));
    // The ended matches need no odds; the one still to play does.
    QCOMPARE(f.label(QStringLiteral("expectedHeading"))->text(),
             QStringLiteral("Förväntad utdelning: odds saknas för match 1"));
    // Match 1 is the only one that holds the payout back, so its percentages are enough.
    const EditorPlayer player([](OwnPercentDialog& e) { typeRow(e, 1, {"40", "30", "30"}); });
    openEditor(f);
    QVERIFY(!player.run().stayedOpen);
    QTRY_VERIFY(!f.currentExpectedLines().isEmpty());
    const QStringList shown = f.currentExpectedLines();
    // The four ended are matches 2 to 5.
    QCOMPARE(shown.first(), QStringLiteral("Förväntad utdelning just nu (4 matcher slut)"));
    QVERIFY2(!shown.last().contains(kDash), qPrintable(shown.last()));
    type(field(f, "jackpot"), QStringLiteral("15000000"));
    QTRY_COMPARE(f.label(QStringLiteral("expectedHeading"))->text(),
                 "Förväntad utdelning just nu (4 matcher slut), med jackpott " + kr("15 000 000"));
    // The follower's answers for the same draw keep what the player gave it.
    QTRY_VERIFY(server.answered("/draw/1/stryktipset/draws/4900") >= 1);
    QCOMPARE(f.label(QStringLiteral("expectedHeading"))->text(),
             "Förväntad utdelning just nu (4 matcher slut), med jackpott " + kr("15 000 000"));
    QCOMPARE(catcher.texts(), QStringList());
}

// QTEST_MAIN makes the QApplication that the widgets need. The .moc file is included last because
// the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(OwnPercentWindowTest)
#include "OwnPercentWindowTest.moc"
