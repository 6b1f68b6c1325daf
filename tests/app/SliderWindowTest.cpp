// SPDX-License-Identifier: GPL-3.0-or-later
// The form's sliders as a screen reader hears them and as the eye sees them: the value is the
// text a position stands for, and the handle is one step long and moves with each step. The
// mouse wheel moves a slider only while it has the keyboard focus; otherwise it scrolls the
// window. On a 1366 x 768 laptop screen, where the zoomed window scrolls.
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

QScrollBar* slider(const WindowFixture& f, const QString& kind, int match)
{
    return kind == QStringLiteral("sign") ? f.signSlider(match) : f.resultSlider(match);
}

// The columns of the handle's light face on the slider's middle pixel row, searched between
// the two arrow buttons, `arrow` pixels wide each; {-1, -1} when none shows.
QPair<int, int> handleFace(QScrollBar* bar, int arrow)
{
    const QImage image = bar->grab().toImage();
    const int middle = image.height() / 2;
    // The groove's colour at its right end: the handle stands there only at the maximum.
    const QImage atMinimum = [bar] {
        const int was = bar->value();
        bar->setValue(bar->minimum());
        QImage grabbed = bar->grab().toImage();
        bar->setValue(was);
        return grabbed;
    }();
    const int groove = qGray(atMinimum.pixel(image.width() - arrow - 2, middle));
    QPair<int, int> face(-1, -1);
    for (int x = arrow; x < image.width() - arrow; ++x) {
        if (qGray(image.pixel(x, middle)) > groove + 10) {
            face.first = face.first < 0 ? x : face.first;
            face.second = x;
        }
    }
    return face;
}

// One notch of the wheel turned towards the player over the middle of `widget`, as the system
// delivers it: passed on to the parents while nobody takes it.
void turnWheel(QWidget* widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As QTest sends its mouse events: sendEvent() would mark it the program's own, which
    // reaches the widget alone.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

// What the week shows of its signs and its result row: every code and result sign with its
// slider's position.
QStringList signsAndResults(const WindowFixture& f)
{
    QStringList shown;
    for (int m = 1; m <= 13; ++m) {
        shown << f.signCodeLabel(m)->text() + QString::number(f.signSlider(m)->value())
              << f.resultLabel(m)->text() + QString::number(f.resultSlider(m)->value());
    }
    return shown;
}

} // namespace

class SliderWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void screenReaderReadsTheSign_data();
    void screenReaderReadsTheSign();
    void handleIsOneStepAndMoves_data();
    void handleIsOneStepAndMoves();
    void wheelMovesOnlyAFocusedSlider_data();
    void wheelMovesOnlyAFocusedSlider();
};

void SliderWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void SliderWindowTest::screenReaderReadsTheSign_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("second"); // the text from offset 1 to 2, as a reader asks for it
    // Sign slider positions 1..10: "U1  ", "U X ", "U  2", "S1  ", ..., "S1X ", ..., "S1X2".
    QTest::newRow("sign U1") << "sign" << 1 << "U1"
                             << "1";
    QTest::newRow("sign U X") << "sign" << 2 << "U X"
                              << " ";
    QTest::newRow("sign U  2 with one blank") << "sign" << 3 << "U 2"
                                              << " ";
    QTest::newRow("sign S1 without its blanks") << "sign" << 4 << "S1"
                                                << "1";
    QTest::newRow("sign S1X") << "sign" << 7 << "S1X"
                              << "1";
    QTest::newRow("sign S1X2") << "sign" << 10 << "S1X2"
                               << "1";
    QTest::newRow("result 1") << "result" << 0 << "1"
                              << "";
    QTest::newRow("result X") << "result" << 1 << "X"
                              << "";
    QTest::newRow("result 2") << "result" << 2 << "2"
                              << "";
}

void SliderWindowTest::screenReaderReadsTheSign()
{
    QFETCH(QString, kind);
    QFETCH(int, value);
    QFETCH(QString, spoken);
    QFETCH(QString, second);
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    QScrollBar* bar = slider(f, kind, 6);
    bar->setValue(value);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(reader != nullptr);
    QCOMPARE(reader->role(), QAccessible::ScrollBar);
    QCOMPARE(reader->text(QAccessible::Value), spoken);
    QCOMPARE(reader->text(QAccessible::Name), kind == QStringLiteral("sign")
                                                  ? QStringLiteral("Tecken match 6")
                                                  : QStringLiteral("Resultat match 6"));
    // The text is what the Linux accessibility bus passes on.
    QAccessibleTextInterface* text = reader->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), spoken);
    QCOMPARE(text->text(1, 2), second);
    // The value keeps the slider's range and number, for a reader that says how far along.
    QAccessibleValueInterface* number = reader->valueInterface();
    QVERIFY(number != nullptr);
    QCOMPARE(number->currentValue().toInt(), value);
    QCOMPARE(number->minimumValue().toInt(), kind == QStringLiteral("sign") ? 1 : 0);
    QCOMPARE(number->maximumValue().toInt(), kind == QStringLiteral("sign") ? 10 : 2);
}

void SliderWindowTest::handleIsOneStepAndMoves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("faceWidth");
    // The slider is 41 x 17 px at 100 % and 82 x 34 at 200 %; the arrow buttons 14 px at 100 %
    // and twice that at 200 %, which leaves a track of 13 and 26 px. One step of ten sign
    // positions is then 1 and 2 px, of three result positions 4 and 8.
    QTest::newRow("sign slider 100%") << "sign" << 100 << 14 << 1;
    QTest::newRow("result slider 100%") << "result" << 100 << 14 << 4;
    QTest::newRow("sign slider 200%") << "sign" << 200 << 28 << 2;
    QTest::newRow("result slider 200%") << "result" << 200 << 28 << 8;
}

void SliderWindowTest::handleIsOneStepAndMoves()
{
    QFETCH(QString, kind);
    QFETCH(int, zoom);
    QFETCH(int, arrow);
    QFETCH(int, faceWidth);
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    f.zoomTo(zoom);
    QScrollBar* bar = slider(f, kind, 2);
    int before = -1;
    for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
        bar->setValue(value);
        const QPair<int, int> face = handleFace(bar, arrow);
        const QString at =
            QStringLiteral("at %1: %2..%3").arg(value).arg(face.first).arg(face.second);
        QVERIFY2(face.first >= 0, qPrintable(at));
        QVERIFY2(face.second - face.first + 1 == faceWidth, qPrintable(at));
        // Every step moves the handle right.
        QVERIFY2(face.first > before, qPrintable(at));
        before = face.first;
    }
}

void SliderWindowTest::wheelMovesOnlyAFocusedSlider_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("canScroll");
    // At 100 % the window fits the laptop's screen and has nothing to scroll; at 200 % it does.
    QTest::newRow("sign slider 100% without focus") << "sign" << 100 << false << false;
    QTest::newRow("result slider 100% without focus") << "result" << 100 << false << false;
    QTest::newRow("sign slider 200% without focus") << "sign" << 200 << false << true;
    QTest::newRow("result slider 200% without focus") << "result" << 200 << false << true;
    QTest::newRow("sign slider 200% with focus") << "sign" << 200 << true << true;
    QTest::newRow("result slider 100% with focus") << "result" << 100 << true << false;
}

void SliderWindowTest::wheelMovesOnlyAFocusedSlider()
{
    QFETCH(QString, kind);
    QFETCH(int, zoom);
    QFETCH(bool, focused);
    QFETCH(bool, canScroll);
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    f.zoomTo(zoom);
    QScrollBar* bar = slider(f, kind, 7);
    // Off its ends, so a step either way would show.
    const int start = kind == QStringLiteral("sign") ? 5 : 1;
    bar->setValue(start);
    QScrollBar* vertical = f.control<QScrollArea>(QStringLiteral("formArea"))->verticalScrollBar();
    QCOMPARE(vertical->maximum() > 0, canScroll);
    vertical->setValue(0);
    if (focused) {
        QApplication::setActiveWindow(f.window());
        QVERIFY(QTest::qWaitForWindowActive(f.window()));
        bar->setFocus(Qt::TabFocusReason);
        QVERIFY(bar->hasFocus());
        vertical->setValue(0);
    }
    const QStringList before = signsAndResults(f);
    turnWheel(bar);
    if (focused) {
        // The slider takes the notch, and the window stays where it was.
        QVERIFY(bar->value() != start);
        QVERIFY(signsAndResults(f) != before);
        QCOMPARE(vertical->value(), 0);
    } else {
        QCOMPARE(signsAndResults(f), before);
        QCOMPARE(vertical->value() > 0, canScroll);
    }
}

QTEST_MAIN(SliderWindowTest)
#include "SliderWindowTest.moc"
