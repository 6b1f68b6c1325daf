// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens, the sign sliders, and the keyboard and screen-reader view of it.
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

// Names all 106 controls of the results view: 8 fixed ones, three for each of the 24 coupons and
// two for each of the 13 matches. Tests pass the list to visibleOf() to check that the view is
// hidden as a whole.
QStringList resultsViewNames()
{
    QStringList names = {QStringLiteral("garanti"),  QStringLiteral("Command3"),
                         QStringLiteral("Command4"), QStringLiteral("c10"),
                         QStringLiteral("c11"),      QStringLiteral("c12"),
                         QStringLiteral("c13"),      QStringLiteral("radinfo")};
    // Coupon 1 gives vratt1, Label29 and List1, coupon 24 gives vratt24, Label52 and List24.
    for (int k = 1; k <= 24; ++k) {
        names << QStringLiteral("vratt%1").arg(k) << QStringLiteral("Label%1").arg(k + 28)
              << QStringLiteral("List%1").arg(k);
    }
    // Match 1 gives ra1 and HScroll14, match 13 gives ra13 and HScroll26. HScroll1 to HScroll13
    // are the sign sliders, which stay on screen and so must not be in this list.
    for (int m = 1; m <= 13; ++m) {
        names << QStringLiteral("ra%1").arg(m) << QStringLiteral("HScroll%1").arg(m + 13);
    }
    return names;
}

// Returns names rather than a yes or no, so that a failed comparison with an empty list prints
// which controls are showing.
QStringList visibleOf(const WindowFixture& f, const QStringList& names)
{
    QStringList visible;
    for (const QString& name : names) {
        auto* widget = f.control<QWidget>(name);
        // A name without a control counts as visible. Otherwise a renamed or misspelt control
        // would drop out of the check unnoticed, since the callers expect an empty list.
        if (widget == nullptr || widget->isVisible()) {
            visible << name;
        }
    }
    return visible;
}

} // namespace

// Each test builds a WindowFixture of its own, so no slider position or report carries over from
// one test to the next. Qt Test runs a slot once per row of the _data slot with the same name,
// which gives every row a new window too.
class SignEntryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void startUpState();
    void layoutGeometry_data();
    void layoutGeometry();
    void signSliderTable_data();
    void signSliderTable();
    void signChangeClearsResultsViewAndKeepsResultRow();
    void accessibleNames();
    void tabWalksSlidersAndButtonsInOrder();
    void keyboardPlaysAWeek();
};

// Runs after each test and each data row. The fixture is a local of the test and is gone by then,
// so a top-level widget still here is a window or box that was left behind.
void SignEntryWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Checks the window before any click: the default signs, the slider ranges, what is hidden, and
// the exact texts, blanks included.
void SignEntryWindowTest::startUpState()
{
    WindowFixture f;
    QCOMPARE(f.window()->objectName(), QStringLiteral("Trivane"));
    QCOMPARE(f.window()->windowTitle(),
             QStringLiteral("Trivane ver 1.5 Made by Tolvark februari 2016"));
    QStringList codes;
    // Match m writes its code to Label(m + 15), so Label16 belongs to match 1 and Label28 to match
    // 13.
    for (int m = 16; m <= 28; ++m) {
        codes << f.label(QStringLiteral("Label%1").arg(m))->text();
    }
    // A code is four characters: S or U, then one place each for 1, X and 2, blank when the sign
    // is not chosen. The defaults are four S and nine U matches, a split that "Klar" accepts as it
    // stands.
    QCOMPARE(codes, QStringList({"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                                 "U1  ", "U1  ", "U1  ", "U1  ", "U1  "}));
    for (int m = 1; m <= 13; ++m) {
        // Position 4 is "S1  " and position 1 is "U1  "; signSliderTable_data() has the whole
        // table.
        QCOMPARE(f.signSlider(m)->value(), m <= 4 ? 4 : 1);
        QCOMPARE(f.signSlider(m)->minimum(), 1);
        QCOMPARE(f.signSlider(m)->maximum(), 10);
        QCOMPARE(f.resultSlider(m)->value(), 0);
        // Result position 0 stands for "1", so the label has its text from the start although it
        // is hidden along with the view.
        QCOMPARE(f.resultLabel(m)->text(), QStringLiteral("1"));
    }
    // The export button is shown by the layout but hidden by start-up, with the whole view.
    QCOMPARE(visibleOf(f, resultsViewNames()), QStringList());
    for (const char* name : {"Command1", "Command2", "Label1", "Label2"}) {
        QVERIFY2(f.control<QWidget>(QString::fromLatin1(name))->isVisible(), name);
    }
    QCOMPARE(f.klarButton()->text(), QStringLiteral("Klar"));
    QCOMPARE(f.quitButton()->text(), QStringLiteral("Avsluta"));
    QCOMPARE(f.rattaButton()->text(), QStringLiteral("Rätta"));
    QCOMPARE(f.exportButton()->text(),
             QStringLiteral("Skapa Egna rader till Svenska Spel för inlämning. Kuponger med "
                            "singelrader skapas i filen Trivane-SvSpE-<datum>.txt och matematiska "
                            "kuponger i filen Trivane-SvSpM-<datum>.txt. Dvs om enbart matematiska "
                            "kuponger så skapas enbart filen Trivane-SvSpM-<datum>.txt  "));
    QCOMPARE(f.instructionsLabel()->text(),
             QStringLiteral(
                 "Du ska välja 4 st säkra matcher deras tecken med möjlighet att även gardera samt "
                 "välja 9 st matcher deras U-tecken. Sedan klickar du på OK så skapas 24 st system "
                 "utifrån en färdig mall. Systemen skapas även till en textfil Trivane-<datum>.txt "
                 "där också en garantitabell visar vinstchanserna. Garantitabell ser du även till "
                 "höger efter klick på Klar dock visar garantitabellen dess Vinstrader om de 4 st "
                 "säkra matcherna har ett singelstreck dvs är de säkra matcherna matematiskt "
                 "garderade så finns möjlighet till ytterligare fler vinstrader än vad "
                 "garantitabellen visar "));
    QCOMPARE(f.legendLabel(10)->text(), QStringLiteral("Minst 10 rätt"));
    QCOMPARE(f.legendLabel(11)->text(), QStringLiteral("Minst 11 rätt"));
    QCOMPARE(f.legendLabel(12)->text(), QStringLiteral("Minst 12 rätt"));
    // The blanks before and after are part of the text and are compared too.
    QCOMPARE(f.legendLabel(13)->text(), QStringLiteral("   13 rätt  "));
    // Before the first "Klar" the coupon lists are empty as well as hidden.
    QCOMPARE(f.couponList(1)->count(), 0);
    QVERIFY(!f.guaranteeList()->isVisible());
}

// Picks the first and last control of several groups, which pins the spacing between them. The
// sign sliders go from y 160 to 352, which is 12 steps of 16 px; the lists go from x 176 to 728,
// which is 23 steps of 24 px.
void SignEntryWindowTest::layoutGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Layout units at 15 a pixel.
    QTest::newRow("form") << "form" << QRect(0, 0, 953, 498);
    QTest::newRow("title") << "Label2" << QRect(8, 8, 289, 33);
    QTest::newRow("signSlider1") << "HScroll1" << QRect(8, 160, 41, 17);
    QTest::newRow("signSlider13") << "HScroll13" << QRect(8, 352, 41, 17);
    QTest::newRow("codeLabel13") << "Label28" << QRect(72, 352, 33, 17);
    QTest::newRow("resultSlider1") << "HScroll14" << QRect(112, 160, 41, 17);
    QTest::newRow("resultLabel13") << "ra13" << QRect(152, 352, 17, 17);
    QTest::newRow("couponNumber24") << "Label52" << QRect(728, 144, 25, 17);
    QTest::newRow("list1") << "List1" << QRect(176, 160, 25, 210);
    QTest::newRow("list24") << "List24" << QRect(728, 160, 25, 210);
    QTest::newRow("count24") << "vratt24" << QRect(728, 376, 25, 17);
    QTest::newRow("legend13") << "c13" << QRect(112, 448, 65, 17);
    QTest::newRow("klar") << "Command2" << QRect(8, 392, 97, 41);
    QTest::newRow("quit") << "Command1" << QRect(8, 440, 97, 41);
    QTest::newRow("grade") << "Command3" << QRect(176, 400, 73, 65);
    QTest::newRow("export") << "Command4" << QRect(256, 400, 497, 81);
    QTest::newRow("guarantee") << "garanti" << QRect(760, 32, 185, 446);
    QTest::newRow("rowInfo") << "radinfo" << QRect(305, 8, 447, 33);
}

void SignEntryWindowTest::layoutGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    WindowFixture f;
    QWidget* widget = f.control<QWidget>(name);
    QVERIFY(widget != nullptr);
    // The form is a top-level window, and its position is up to the window system, so only its
    // size is compared. The other controls are compared with their place inside their parent.
    QCOMPARE(name == QStringLiteral("form") ? QRect(QPoint(0, 0), widget->size())
                                            : widget->geometry(),
             pixels);
}

void SignEntryWindowTest::signSliderTable_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("code");
    // The index is the slider position minus 1: position 8 is codes[7], "S1 2". The three U codes
    // hold a single sign each, while the S codes run through all seven combinations of 1, X and 2.
    const QStringList codes = {"U1  ", "U X ", "U  2", "S1  ", "S X ",
                               "S  2", "S1X ", "S1 2", "S X2", "S1X2"};
    for (int v = 1; v <= 10; ++v) {
        QTest::addRow("value%d", v) << v << codes[v - 1];
    }
}

// Tries each position on two matches. Match 13 starts at 1 and match 2 at 4, so in those two rows
// one of the checks only reads the start-up text, while the other still sees a real change.
void SignEntryWindowTest::signSliderTable()
{
    QFETCH(int, value);
    QFETCH(QString, code);
    WindowFixture f;
    // Match 13 writes Label28, the last of the group.
    f.setSignSlider(13, value);
    QCOMPARE(f.signCodeLabel(13)->text(), code);
    f.setSignSlider(2, value);
    QCOMPARE(f.signCodeLabel(2)->text(), code);
}

// A changed sign makes the coupons on screen out of date, so the whole results view must go, but
// the results the player has entered must stay. The test grades a week, changes a sign and changes
// it back, then clicks "Klar" again.
void SignEntryWindowTest::signChangeClearsResultsViewAndKeepsResultRow()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    QVERIFY(f.couponList(1)->isVisible());
    f.setResultSlider(3, 2);
    QCOMPARE(f.resultLabel(3)->text(), QStringLiteral("2"));
    f.click(f.rattaButton());
    QVERIFY(f.correctCountLabel(1)->isVisible());

    // Away and back: the code returns, the results view stays cleared.
    f.setSignSlider(1, 5);
    f.setSignSlider(1, 4);
    QCOMPARE(f.signCodeLabel(1)->text(), QStringLiteral("S1  "));
    QCOMPARE(visibleOf(f, resultsViewNames()), QStringList());
    // Hiding is not enough: the counts and the coupons must be emptied too.
    QCOMPARE(f.correctCountLabel(1)->text(), QString());
    QCOMPARE(f.couponList(1)->count(), 0);
    QCOMPARE(f.resultSlider(3)->value(), 2);
    QCOMPARE(f.resultLabel(3)->text(), QStringLiteral("2"));

    // The signs are back where they were, so this "Klar" makes the same system and replaces the
    // day's report without asking. That is why the catcher is still empty at the end.
    f.click(f.klarButton());
    QVERIFY(f.resultLabel(3)->isVisible());
    QCOMPARE(f.resultLabel(3)->text(), QStringLiteral("2"));
    // The new coupons come up ungraded: the plain background, and no count until "Rätta" is
    // clicked again.
    QCOMPARE(dominantColour(f.couponList(1)->viewport()), buttonFaceColour());
    QVERIFY(!f.correctCountLabel(1)->isVisible());
    QVERIFY(catcher.seen().isEmpty());
}

void SignEntryWindowTest::accessibleNames()
{
    WindowFixture f;
    QCOMPARE(f.klarButton()->accessibleName(), QStringLiteral("Klar"));
    QCOMPARE(f.quitButton()->accessibleName(), QStringLiteral("Avsluta"));
    QCOMPARE(f.rattaButton()->accessibleName(), QStringLiteral("Rätta"));
    // The button's caption is several sentences long, so it has a short name of its own for the
    // screen reader.
    QCOMPARE(f.exportButton()->accessibleName(), QStringLiteral("Skapa filer till Svenska Spel"));
    QCOMPARE(f.guaranteeList()->accessibleName(), QStringLiteral("Garantitabell"));
    for (int m = 1; m <= 13; ++m) {
        QCOMPARE(f.signSlider(m)->accessibleName(), QStringLiteral("Tecken match %1").arg(m));
        QCOMPARE(f.resultSlider(m)->accessibleName(), QStringLiteral("Resultat match %1").arg(m));
    }
    for (int k = 1; k <= 24; ++k) {
        QCOMPARE(f.couponList(k)->accessibleName(), QStringLiteral("Kupong %1").arg(k));
        // The label's text is only a number once graded; the description says which coupon it
        // belongs to.
        QCOMPARE(f.correctCountLabel(k)->accessibleDescription(),
                 QStringLiteral("Rätt kupong %1").arg(k));
    }
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "garanti"}) {
        QVERIFY2(!f.control<QWidget>(QString::fromLatin1(name))->accessibleName().isEmpty(), name);
    }
    // Labels keep their text for the screen reader: no name of their own hides it.
    for (QLabel* label : f.window()->findChildren<QLabel*>()) {
        QVERIFY2(label->accessibleName().isEmpty(), qPrintable(label->objectName()));
        QVERIFY2(!label->accessibleDescription().isEmpty(), qPrintable(label->objectName()));
    }
}

// Walks the focus round the window twice, before and after "Klar", because the results view adds
// tab stops when it is shown.
void SignEntryWindowTest::tabWalksSlidersAndButtonsInOrder()
{
    WindowFixture f;
    MessageCatcher catcher;
    QApplication::setActiveWindow(f.window());
    // Without an active window QApplication::focusWidget() is null, and the walk would dereference
    // it.
    QVERIFY(QTest::qWaitForWindowActive(f.window()));

    // Returns the names of the controls visited. The start counts as the first, so `steps` names
    // take steps - 1 presses of Tab, each sent to whichever control has the focus at that moment.
    const auto walk = [&f](int steps) {
        f.signSlider(1)->setFocus(Qt::TabFocusReason);
        QStringList names{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    };

    QStringList entry;
    for (int m = 1; m <= 13; ++m) {
        entry << QStringLiteral("HScroll%1").arg(m);
    }
    // "Klar" comes before "Avsluta". The first slider stands at the end again to show that the
    // focus goes round: 13 sliders, 2 buttons and the return make 16.
    entry << "Command2"
          << "Command1"
          << "HScroll1";
    QCOMPARE(walk(16), entry);

    f.click(f.klarButton());
    // Drops the return to the first slider, then adds 13 result sliders, 2 buttons and a new
    // return: 15 + 13 + 2 + 1 = 31. The coupon lists and the guarantee list are on screen but are
    // no tab stops.
    QStringList shown = entry.mid(0, 15);
    for (int m = 14; m <= 26; ++m) {
        shown << QStringLiteral("HScroll%1").arg(m);
    }
    shown << "Command3"
          << "Command4"
          << "HScroll1";
    QCOMPARE(walk(31), shown);
}

// Goes through the whole week, signs, "Klar", a result, grading and export, with key presses
// alone.
void SignEntryWindowTest::keyboardPlaysAWeek()
{
    WindowFixture f;
    MessageCatcher catcher;
    QApplication::setActiveWindow(f.window());
    QVERIFY(QTest::qWaitForWindowActive(f.window()));

    // Match 1 one step right: "S X ", then back.
    f.signSlider(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.signSlider(1), Qt::Key_Right);
    QCOMPARE(f.signCodeLabel(1)->text(), QStringLiteral("S X "));
    QTest::keyClick(f.signSlider(1), Qt::Key_Left);
    QCOMPARE(f.signCodeLabel(1)->text(), QStringLiteral("S1  "));

    f.klarButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.klarButton(), Qt::Key_Space);
    QVERIFY(f.couponList(1)->isVisible());
    // One item per match.
    QCOMPARE(f.couponList(1)->count(), 13);

    f.resultSlider(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.resultSlider(1), Qt::Key_Right);
    QCOMPARE(f.resultLabel(1)->text(), QStringLiteral("X"));
    f.rattaButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.rattaButton(), Qt::Key_Space);
    // Match 1 ended X but coupon 1 has "1" there, and its " X2" at matches 5, 9 and 11 misses the
    // "1" the other results stand at. That makes four wrong out of 13, so 9 right.
    QCOMPARE(f.correctCountLabel(1)->text(), QStringLiteral("9"));

    f.exportButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.exportButton(), Qt::Key_Space);
    // Both messages come from the export; "Klar" and "Rätta" raised none.
    QCOMPARE(catcher.texts().size(), 2);
    QVERIFY(f.fileNames().contains(QStringLiteral("Trivane-SvSpM-160311.txt")));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below,
// after the class.
QTEST_MAIN(SignEntryWindowTest)
#include "SignEntryWindowTest.moc"
