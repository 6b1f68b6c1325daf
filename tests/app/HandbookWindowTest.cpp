// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook as the player meets it: F1 opens it once, in the program's font, with the
// handbook's headings; Ctrl++ and Ctrl+- zoom its text; closing it leaves no window behind.
#include "WindowTestSupport.h"

#include "app/help/HandbookWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// Qt's top-level list also holds hidden windows, so the visibility test keeps a handbook that is
// closed but not yet destroyed out of the result. The cast drops the main window and other
// widgets.
QList<HandbookWindow*> handbooks()
{
    QList<HandbookWindow*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* handbook = qobject_cast<HandbookWindow*>(top);
            handbook && handbook->isVisible()) {
            found << handbook;
        }
    }
    return found;
}

// The browser is found by its object name alone; with no such child the result is null.
QTextBrowser* textOf(HandbookWindow* handbook)
{
    return handbook->findChild<QTextBrowser*>(QStringLiteral("handbookText"));
}

// Waits until `window` has the keyboard. Not qWaitForWindowActive: a window that belongs to the
// main window counts as active whenever the main window is.
bool becomesActive(QWidget* window)
{
    window->activateWindow();
    // Activation is only a request to the window system and is granted later, so the event loop
    // has to run before the result can be seen. False means the wait timed out.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// F1 on the main window, as the player presses it; the handbook that opened, active.
HandbookWindow* pressF1(const WindowFixture& f)
{
    // After an earlier press the handbook holds the keyboard, so the main window must be active
    // again before the key is sent to it.
    if (!becomesActive(f.window())) {
        return nullptr;
    }
    QTest::keyClick(f.window(), Qt::Key_F1);
    const QList<HandbookWindow*> open = handbooks();
    // The list is read straight after the key press, so the handbook has to be opened while that
    // key is handled. None or two open both give null. The size test also has to come first, since
    // front() needs a non-empty list.
    if (open.size() != 1 ||
        !QTest::qWaitFor([&open] { return QApplication::activeWindow() == open.front(); })) {
        return nullptr;
    }
    return open.front();
}

} // namespace

// The test framework calls the private slots by name in the order declared here, and runs a slot
// ending in _data to supply the rows of its namesake. Each test builds its own WindowFixture, so
// no window state passes from one to the next.
class HandbookWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void helpMenuOffersTheHandbookFirst();
    void f1OpensOneHandbook();
    void showsTheHandbooksHeadingsInTheProgramsFont();
    void zoomChangesTheTextSize_data();
    void zoomChangesTheTextSize();
    void closingLeavesNoWindow();
    void picturesComeWithTheHandbook();
};

void HandbookWindowTest::picturesComeWithTheHandbook()
{
    WindowFixture f;
    HandbookWindow* handbook = pressF1(f);
    QVERIFY(handbook != nullptr);
    QTextBrowser* text = textOf(handbook);
    QVERIFY(text != nullptr);
    QStringList pictures;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        // In a text document a picture is a fragment whose character format is an image format, so
        // walking every block's fragments finds the pictures in reading order.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                // The resource may come back as a QImage or a QPixmap, and value() gives a null
                // one when it holds neither. The picture is therefore missing only if both are
                // null.
                const QVariant image =
                    text->document()->resource(QTextDocument::ImageResource, QUrl(name));
                pictures << QStringLiteral("%1 %2").arg(name).arg(
                    image.value<QImage>().isNull() && image.value<QPixmap>().isNull()
                        ? QStringLiteral("missing")
                        : QStringLiteral("read"));
            }
        }
    }
    // Comparing the whole list also catches an extra picture; one that failed to load would read
    // "saturday.png missing".
    QCOMPARE(pictures, QStringList{QStringLiteral("saturday.png read")});
}

// Runs after every test and every data row, when the local fixture is already destroyed. Hidden
// windows count too, so a leaked handbook fails here even if it was closed.
void HandbookWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void HandbookWindowTest::helpMenuOffersTheHandbookFirst()
{
    WindowFixture f;
    QMenu* help = nullptr;
    for (QAction* menu : f.window()->menuBar()->actions()) {
        // The text is compared with its "&" mnemonic, so a changed access key also leaves the menu
        // unfound.
        if (menu->text() == QStringLiteral("&Hjälp")) {
            help = menu->menu();
        }
    }
    QVERIFY(help != nullptr);
    QStringList items;
    for (QAction* action : help->actions()) {
        items << action->text();
    }
    // A failed comparison returns from the test, so front() on the next line is reached only with
    // a non-empty list.
    QCOMPARE(items, (QStringList{QStringLiteral("&Handbok"), QStringLiteral("&Om Trivane")}));
    QCOMPARE(help->actions().front()->shortcut(), QKeySequence(Qt::Key_F1));
}

void HandbookWindowTest::f1OpensOneHandbook()
{
    WindowFixture f;
    // With none open beforehand, the one handbook pressF1 finds must come from that key press.
    QVERIFY(handbooks().isEmpty());
    HandbookWindow* handbook = pressF1(f);
    QVERIFY(handbook != nullptr);
    QCOMPARE(handbook->windowTitle(), QStringLiteral("Trivane – Handbok"));
    QVERIFY(QTest::qWaitForWindowExposed(handbook));

    // Again from the main window: the same handbook comes forward, no second one opens.
    QCOMPARE(pressF1(f), handbook);
    QCOMPARE(handbooks().size(), 1);
}

void HandbookWindowTest::showsTheHandbooksHeadingsInTheProgramsFont()
{
    WindowFixture f;
    HandbookWindow* handbook = pressF1(f);
    QVERIFY(handbook != nullptr);
    QTextBrowser* text = textOf(handbook);
    QVERIFY(text != nullptr);
    QStringList headings;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        // Ordinary paragraphs have heading level 0 and are skipped. The level is kept in the
        // entry, as in "2 Lördag", so a heading moved to another level fails as well as a reworded
        // one.
        if (const int level = block.blockFormat().headingLevel(); level > 0) {
            headings << QStringLiteral("%1 %2").arg(level).arg(block.text().trimmed());
        }
    }
    QCOMPARE(headings, (QStringList{
                           QStringLiteral("1 Trivane – handbok"),
                           QStringLiteral("2 Så spelar du en vecka"),
                           QStringLiteral("2 Teckenkoderna"),
                           QStringLiteral("2 Garantitabellen"),
                           QStringLiteral("2 Omgångens matcher och chansen"),
                           QStringLiteral("2 Vad systemet är värt"),
                           QStringLiteral("2 Föreslå tecken"),
                           QStringLiteral("2 Vad modellens siffror är värda"),
                           QStringLiteral("2 Lördag"),
                           QStringLiteral("2 Resultatet och vinsten"),
                           QStringLiteral("2 Filerna och var de hamnar"),
                           QStringLiteral("2 Att öppna en rapport igen"),
                           QStringLiteral("2 Mina veckor"),
                           QStringLiteral("2 Menyerna och tangentbordet"),
                           QStringLiteral("2 En annan adress: TRIVANE_API_URL"),
                       }));
    // The program's font, not the desktop's: the face and size the main window has.
    QCOMPARE(text->font().family(), f.window()->font().family());
    // 8 points is the size at 100 percent, on which the zoom rows build: 125 percent is 10 points
    // and 300 percent is 24.
    QCOMPARE(text->font().pointSizeF(), 8.0);
    // The document has a default font of its own for laying out text, so checking the widget's
    // font alone would not be enough.
    QCOMPARE(text->document()->defaultFont().family(), f.window()->font().family());
}

// Each row starts from a fresh handbook at 100 percent and presses its keys from left to right. A
// single "-" must leave 100 percent, the smallest size, while eight presses of "+" must end at
// 300.
void HandbookWindowTest::zoomChangesTheTextSize_data()
{
    // Keys pressed in the handbook: "+" Ctrl++, "=" Ctrl+=, "-" Ctrl+-, "0" Ctrl+0.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("percent");
    QTest::addColumn<qreal>("points");
    QTest::newRow("zoomIn") << "+" << 125 << 10.0;
    QTest::newRow("zoomInWithEquals") << "=" << 125 << 10.0;
    QTest::newRow("zoomInTwice") << "++" << 150 << 12.0;
    QTest::newRow("inThenOut") << "+-" << 100 << 8.0;
    QTest::newRow("outAtNormalStays") << "-" << 100 << 8.0;
    QTest::newRow("largestIsThreeTimes") << "++++++++" << 300 << 24.0;
    QTest::newRow("backToNormal") << "+++0" << 100 << 8.0;
}

void HandbookWindowTest::zoomChangesTheTextSize()
{
    QFETCH(QString, keys);
    QFETCH(int, percent);
    QFETCH(qreal, points);
    WindowFixture f;
    HandbookWindow* handbook = pressF1(f);
    QVERIFY(handbook != nullptr);
    QTextBrowser* text = textOf(handbook);
    // Measured before any key is pressed, as the baseline for the layout check at the end.
    const qreal normalHeight = text->document()->size().height();

    const QHash<QChar, Qt::Key> key = {{QLatin1Char('+'), Qt::Key_Plus},
                                       {QLatin1Char('='), Qt::Key_Equal},
                                       {QLatin1Char('-'), Qt::Key_Minus},
                                       {QLatin1Char('0'), Qt::Key_0}};
    for (const QChar c : keys) {
        // The keys go to the text browser, not the window, so zooming has to work while the text
        // has the focus.
        QTest::keyClick(text, key.value(c), Qt::ControlModifier);
    }
    QCOMPARE(handbook->zoomPercent(), percent);
    QCOMPARE(text->font().pointSizeF(), points);
    // The text itself is laid out again at that size: taller when larger, as before when not.
    const qreal height = text->document()->size().height();
    // The smallest enlargement tested is 125 percent, so a growth of more than 10 percent is a
    // clear sign of a new layout without depending on how lines wrap. At 100 percent the height
    // must match exactly, also after zooming in and back.
    if (percent > 100) {
        QVERIFY2(height > normalHeight * 1.1,
                 qPrintable(QStringLiteral("%1 against %2").arg(height).arg(normalHeight)));
    } else {
        QCOMPARE(height, normalHeight);
    }
}

void HandbookWindowTest::closingLeavesNoWindow()
{
    WindowFixture f;
    // A QPointer turns null when its object is destroyed, which lets the test tell a deleted
    // handbook from a merely hidden one.
    QPointer<HandbookWindow> handbook = pressF1(f);
    QVERIFY(handbook != nullptr);
    // Zooming before closing gives the last check its meaning: a size carried over to the next
    // handbook would show as something other than 100.
    QTest::keyClick(textOf(handbook), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(textOf(handbook), Qt::Key_W, Qt::ControlModifier);
    // Deletion may wait for the event loop, so the check is repeated until it holds or times out.
    QTRY_VERIFY(handbook.isNull());
    QWidgetList shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) {
            shown << top;
        }
    }
    QCOMPARE(shown, (QWidgetList{f.window()}));

    // Opened again, it starts afresh at the normal size.
    HandbookWindow* again = pressF1(f);
    QVERIFY(again != nullptr);
    QCOMPARE(again->zoomPercent(), 100);
}

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(HandbookWindowTest)
#include "HandbookWindowTest.moc"
