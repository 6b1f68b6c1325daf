// The window as it opens, the sign sliders, and the keyboard and screen-reader view of it.
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

QStringList resultsViewNames()
{
    QStringList names = {QStringLiteral("garanti"),  QStringLiteral("Command3"),
                         QStringLiteral("Command4"), QStringLiteral("c10"),
                         QStringLiteral("c11"),      QStringLiteral("c12"),
                         QStringLiteral("c13"),      QStringLiteral("radinfo")};
    for (int k = 1; k <= 24; ++k) {
        names << QStringLiteral("vratt%1").arg(k) << QStringLiteral("Label%1").arg(k + 28)
              << QStringLiteral("List%1").arg(k);
    }
    for (int m = 1; m <= 13; ++m) {
        names << QStringLiteral("ra%1").arg(m) << QStringLiteral("HScroll%1").arg(m + 13);
    }
    return names;
}

QStringList visibleOf(const WindowFixture& f, const QStringList& names)
{
    QStringList visible;
    for (const QString& name : names) {
        auto* widget = f.control<QWidget>(name);
        if (widget == nullptr || widget->isVisible()) {
            visible << name;
        }
    }
    return visible;
}

} // namespace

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

void SignEntryWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void SignEntryWindowTest::startUpState()
{
    WindowFixture f;
    QCOMPARE(f.window()->objectName(), QStringLiteral("Trivane"));
    QCOMPARE(f.window()->windowTitle(),
             QStringLiteral("Trivane ver 1.5 Made by Tolvark februari 2016"));
    QStringList codes;
    for (int m = 16; m <= 28; ++m) {
        codes << f.label(QStringLiteral("Label%1").arg(m))->text();
    }
    QCOMPARE(codes, QStringList({"S1  ", "S1  ", "S1  ", "S1  ", "U1  ", "U1  ", "U1  ", "U1  ",
                                 "U1  ", "U1  ", "U1  ", "U1  ", "U1  "}));
    for (int m = 1; m <= 13; ++m) {
        QCOMPARE(f.slider(m)->value(), m <= 4 ? 4 : 1);
        QCOMPARE(f.slider(m)->minimum(), 1);
        QCOMPARE(f.slider(m)->maximum(), 10);
        QCOMPARE(f.slider(m + 13)->value(), 0);
        QCOMPARE(f.label(QStringLiteral("ra%1").arg(m))->text(), QStringLiteral("1"));
    }
    // The export button is shown by the layout but hidden by start-up, with the whole view.
    QCOMPARE(visibleOf(f, resultsViewNames()), QStringList());
    for (const char* name : {"Command1", "Command2", "Label1", "Label2"}) {
        QVERIFY2(f.control<QWidget>(QString::fromLatin1(name))->isVisible(), name);
    }
    QCOMPARE(f.button("Command2")->text(), QStringLiteral("Klar"));
    QCOMPARE(f.button("Command1")->text(), QStringLiteral("Avsluta"));
    QCOMPARE(f.button("Command3")->text(), QStringLiteral("Rätta"));
    QCOMPARE(f.button("Command4")->text().size(), 261);
    QVERIFY(f.button("Command4")->text().endsWith(QStringLiteral("<datum>.txt  ")));
    QCOMPARE(f.label("Label1")->text().size(), 569);
    QVERIFY(f.label("Label1")->text().endsWith(QStringLiteral("garantitabellen visar ")));
    QCOMPARE(f.label("c13")->text(), QStringLiteral("   13 rätt  "));
    QCOMPARE(f.list("List1")->count(), 0);
    QCOMPARE(f.list("garanti")->count(), 0);
}

void SignEntryWindowTest::layoutGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Layout units at 15 a pixel.
    QTest::newRow("window") << QString() << QRect(0, 0, 953, 498);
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
    QWidget* widget = name.isEmpty() ? f.window() : f.control<QWidget>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(name.isEmpty() ? QRect(QPoint(0, 0), widget->size()) : widget->geometry(), pixels);
}

void SignEntryWindowTest::signSliderTable_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("code");
    const QStringList codes = {"U1  ", "U X ", "U  2", "S1  ", "S X ",
                               "S  2", "S1X ", "S1 2", "S X2", "S1X2"};
    for (int v = 1; v <= 10; ++v) {
        QTest::addRow("value%d", v) << v << codes[v - 1];
    }
}

void SignEntryWindowTest::signSliderTable()
{
    QFETCH(int, value);
    QFETCH(QString, code);
    WindowFixture f;
    // Match 13 writes Label28, the last of the group.
    f.setSignSlider(13, value);
    QCOMPARE(f.label("Label28")->text(), code);
    f.setSignSlider(2, value);
    QCOMPARE(f.label("Label17")->text(), code);
}

void SignEntryWindowTest::signChangeClearsResultsViewAndKeepsResultRow()
{
    WindowFixture f;
    MessageCatcher catcher;
    f.click("Command2");
    QVERIFY(f.list("List1")->isVisible());
    f.setResultSlider(3, 2);
    QCOMPARE(f.label("ra3")->text(), QStringLiteral("2"));
    f.click("Command3");
    QVERIFY(f.label("vratt1")->isVisible());

    // Away and back: the code returns, the results view stays cleared.
    f.setSignSlider(1, 5);
    f.setSignSlider(1, 4);
    QCOMPARE(f.label("Label16")->text(), QStringLiteral("S1  "));
    QCOMPARE(visibleOf(f, resultsViewNames()), QStringList());
    QCOMPARE(f.label("vratt1")->text(), QString());
    QCOMPARE(f.list("List1")->count(), 0);
    QCOMPARE(f.slider(16)->value(), 2);
    QCOMPARE(f.label("ra3")->text(), QStringLiteral("2"));

    f.click("Command2");
    QVERIFY(f.label("ra3")->isVisible());
    QCOMPARE(f.label("ra3")->text(), QStringLiteral("2"));
    QCOMPARE(dominantColour(f.list("List1")->viewport()), buttonFaceColour());
    QVERIFY(!f.label("vratt1")->isVisible());
    QVERIFY(catcher.seen().isEmpty());
}

void SignEntryWindowTest::accessibleNames()
{
    WindowFixture f;
    for (int m = 1; m <= 13; ++m) {
        QCOMPARE(f.slider(m)->accessibleName(), QStringLiteral("Tecken match %1").arg(m));
        QCOMPARE(f.slider(m + 13)->accessibleName(), QStringLiteral("Resultat match %1").arg(m));
    }
    for (int k = 1; k <= 24; ++k) {
        QCOMPARE(f.list(QStringLiteral("List%1").arg(k))->accessibleName(),
                 QStringLiteral("Kupong %1").arg(k));
        QCOMPARE(f.label(QStringLiteral("vratt%1").arg(k))->accessibleDescription(),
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

void SignEntryWindowTest::tabWalksSlidersAndButtonsInOrder()
{
    WindowFixture f;
    MessageCatcher catcher;
    QApplication::setActiveWindow(f.window());
    QVERIFY(QTest::qWaitForWindowActive(f.window()));

    const auto walk = [&f](int steps) {
        f.slider(1)->setFocus(Qt::TabFocusReason);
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
    entry << "Command2"
          << "Command1"
          << "HScroll1";
    QCOMPARE(walk(16), entry);

    f.click("Command2");
    QStringList shown = entry.mid(0, 15);
    for (int m = 14; m <= 26; ++m) {
        shown << QStringLiteral("HScroll%1").arg(m);
    }
    shown << "Command3"
          << "Command4"
          << "HScroll1";
    QCOMPARE(walk(31), shown);
}

void SignEntryWindowTest::keyboardPlaysAWeek()
{
    WindowFixture f;
    MessageCatcher catcher;
    QApplication::setActiveWindow(f.window());
    QVERIFY(QTest::qWaitForWindowActive(f.window()));

    // Match 1 one step right: "S X ", then back.
    f.slider(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.slider(1), Qt::Key_Right);
    QCOMPARE(f.label("Label16")->text(), QStringLiteral("S X "));
    QTest::keyClick(f.slider(1), Qt::Key_Left);
    QCOMPARE(f.label("Label16")->text(), QStringLiteral("S1  "));

    f.button("Command2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.button("Command2"), Qt::Key_Space);
    QVERIFY(f.list("List1")->isVisible());
    QCOMPARE(f.list("List1")->count(), 13);

    f.slider(14)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.slider(14), Qt::Key_Right);
    QCOMPARE(f.label("ra1")->text(), QStringLiteral("X"));
    f.button("Command3")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.button("Command3"), Qt::Key_Space);
    QCOMPARE(f.label("vratt1")->text(), QStringLiteral("9"));

    f.button("Command4")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.button("Command4"), Qt::Key_Space);
    QCOMPARE(catcher.texts().size(), 2);
    QVERIFY(f.fileNames().contains(QStringLiteral("Trivane-SvSpM-160311.txt")));
}

QTEST_MAIN(SignEntryWindowTest)
#include "SignEntryWindowTest.moc"
