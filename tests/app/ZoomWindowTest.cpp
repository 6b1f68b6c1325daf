// SPDX-License-Identifier: GPL-3.0-or-later
// The "Visa" menu's zoom: every step lays the whole form out from its layout units at one
// fixed window size, keeps the grading's colours, leaves the files alone, and 100 % is the
// window as it always was, pixel for pixel.
#include "WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

namespace {

// Finds a menu action by its object name through the fixture. Callers use the result without a
// null check, so the name must match an action in the window.
QAction* action(const WindowFixture& f, const char* name)
{
    return f.control<QAction>(QString::fromLatin1(name));
}

// The start-up week graded against a result row that gives each colour: coupon 9 has 13
// right, 10 has 12, 13 has 11, 1 has 10 and 2 has 8.
void gradeEveryColour(const WindowFixture& f)
{
    // The order matters: the coupons are made first, the two result sliders are moved next, and
    // the grading is clicked last so that it reads the moved sliders.
    f.click(f.klarButton());
    f.setResultSlider(9, 1);
    f.setResultSlider(13, 1);
    f.click(f.rattaButton());
}

} // namespace

// Qt Test runs the private slots as tests and feeds each slot the rows of its "_data" namesake.
// The tests share no state: each builds its own WindowFixture, drives it through clicks, zoomTo or
// the actions, and reads back geometry, pixels or files.
class ZoomWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void layoutAtEveryStep_data();
    void layoutAtEveryStep();
    void oneFixedWindowSizePerStep_data();
    void oneFixedWindowSizePerStep();
    void endsDisableTheirItem_data();
    void endsDisableTheirItem();
    void shortcutsZoom();
    void gradingColoursAtEveryStep_data();
    void gradingColoursAtEveryStep();
    void normalSizeIsTodaysWindowPixelForPixel();
    void filesAreUntouchedByTheZoom();
};

void ZoomWindowTest::cleanup()
{
    // Qt Test calls this after each test function and each data row, when the fixture on the
    // test's stack is already gone. Hidden top-level widgets count too, so a window left behind
    // fails here instead of disturbing the next row.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ZoomWindowTest::layoutAtEveryStep_data()
{
    // Five widgets at five steps give 25 rows. The column names and types must match the QFETCH
    // calls in layoutAtEveryStep.
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<qreal>("points");
    // Layout units at 15 a pixel at 100 %, rounded to the nearest pixel at each step: the
    // title 120, 120, 4335 x 495; sign slider 13 120, 5280, 615 x 255; list 24 10920, 2400,
    // 375 x 3150; the guarantee list 11400, 480, 2775 x 6690; the export button 3840, 6000,
    // 7455 x 1215. Fonts: title 18 pt, lists 9.75 pt, guarantee list 7.5 pt, export 9.75 pt.
    const auto rows = [](int zoom, const QList<QRect>& rects) {
        // The names, the point sizes and the rectangles passed in run in parallel by index. A size
        // of 0 marks the slider, whose font is not checked.
        const QStringList names = {"Label2", "HScroll13", "List24", "garanti", "Command4"};
        const QList<qreal> points = {18, 0, 9.75, 7.5, 9.75};
        for (int i = 0; i < names.size(); ++i) {
            // The point size is scaled but not rounded: 9.75 pt at 125 % is 12.1875 pt.
            QTest::addRow("%d%% %s", zoom, qPrintable(names[i]))
                << zoom << names[i] << rects[i] << points[i] * zoom / 100;
        }
    };
    rows(100, {{8, 8, 289, 33},
               {8, 352, 41, 17},
               {728, 160, 25, 210},
               {760, 32, 185, 446},
               {256, 400, 497, 81}});
    // Halves round up: list 24 is 3150 / 15 = 210 pixels high at 100 %, and 210 x 1.25 = 262.5
    // gives 263. The title's width, 289 x 1.25 = 361.25, goes down to 361.
    rows(125, {{10, 10, 361, 41},
               {10, 440, 51, 21},
               {910, 200, 31, 263},
               {950, 40, 231, 558},
               {320, 500, 621, 101}});
    rows(150, {{12, 12, 434, 50},
               {12, 528, 62, 26},
               {1092, 240, 38, 315},
               {1140, 48, 278, 669},
               {384, 600, 746, 122}});
    rows(175, {{14, 14, 506, 58},
               {14, 616, 72, 30},
               {1274, 280, 44, 368},
               {1330, 56, 324, 781},
               {448, 700, 870, 142}});
    // Doubling leaves no fractions, so these are exactly twice the 100 % rectangles.
    rows(200, {{16, 16, 578, 66},
               {16, 704, 82, 34},
               {1456, 320, 50, 420},
               {1520, 64, 370, 892},
               {512, 800, 994, 162}});
}

void ZoomWindowTest::layoutAtEveryStep()
{
    QFETCH(int, zoom);
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(qreal, points);
    WindowFixture f;
    MessageCatcher catcher;
    // The coupons are made before the zoom, so the step has to lay out a form that is already
    // filled in.
    f.click(f.klarButton());
    f.zoomTo(zoom);
    auto* widget = f.control<QWidget>(name);
    // QVERIFY leaves the test on failure, which keeps the lines below from using a null widget.
    QVERIFY(widget != nullptr);
    // The geometry is relative to the widget's parent, so the window's place on the screen does
    // not enter into it.
    QCOMPARE(widget->geometry(), pixels);
    if (points > 0) {
        // QCOMPARE compares floating-point values with a small tolerance, so the scaled sizes need
        // not match to the last bit.
        QCOMPARE(widget->font().pointSizeF(), points);
    }
}

void ZoomWindowTest::oneFixedWindowSizePerStep_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("form");
    // 14295 x 7470 units.
    QTest::newRow("100%") << 100 << QSize(953, 498);
    // 14295 / 15 = 953 and 7470 / 15 = 498. Here 953 x 1.25 = 1191.25 becomes 1191, and 498 x 1.25
    // = 622.5 becomes 623.
    QTest::newRow("125%") << 125 << QSize(1191, 623);
    QTest::newRow("150%") << 150 << QSize(1430, 747);
    QTest::newRow("175%") << 175 << QSize(1668, 872);
    QTest::newRow("200%") << 200 << QSize(1906, 996);
}

void ZoomWindowTest::oneFixedWindowSizePerStep()
{
    QFETCH(int, zoom);
    QFETCH(QSize, form);
    WindowFixture f;
    MessageCatcher catcher;
    f.zoomTo(zoom);
    QMainWindow* window = f.window();
    QCOMPARE(window->centralWidget()->size(), form);
    // The frame holds the form, the menu bar above it and the status bar below, and no more.
    const QSize whole(form.width(),
                      window->menuBar()->height() + form.height() + window->statusBar()->height());
    QCOMPARE(window->size(), whole);
    // Equal minimum and maximum sizes are what fix the window. Both must move with each step, or
    // the old limits would hold the window at its former size.
    QCOMPARE(window->minimumSize(), whole);
    QCOMPARE(window->maximumSize(), whole);
}

void ZoomWindowTest::endsDisableTheirItem_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("in");
    QTest::addColumn<bool>("out");
    // 100 % is the lowest step and 200 % the highest; the steps between them leave both directions
    // open.
    QTest::newRow("100%") << 100 << true << false;
    QTest::newRow("125%") << 125 << true << true;
    QTest::newRow("175%") << 175 << true << true;
    QTest::newRow("200%") << 200 << false << true;
}

void ZoomWindowTest::endsDisableTheirItem()
{
    QFETCH(int, zoom);
    QFETCH(bool, in);
    QFETCH(bool, out);
    WindowFixture f;
    f.zoomTo(zoom);
    QCOMPARE(action(f, "zoomInAction")->isEnabled(), in);
    QCOMPARE(action(f, "zoomOutAction")->isEnabled(), out);
    // Going back to normal size stays available at each tested step, even at 100 %.
    QVERIFY(action(f, "zoomNormalAction")->isEnabled());
    // The zoom items stand in the "Visa" menu in this order, a block of their own.
    QMenu* view = nullptr;
    for (QAction* top : f.window()->menuBar()->actions()) {
        if (top->text() == QStringLiteral("&Visa")) {
            view = top->menu();
        }
    }
    QVERIFY(view != nullptr);
    QStringList items;
    for (QAction* item : view->actions()) {
        // A separator is an action too and adds an empty text here, so one standing among the last
        // three items would fail the comparison below.
        items << item->text();
    }
    QCOMPARE(items.mid(items.size() - 3),
             QStringList({"Zooma &in", "Zooma &ut", "&Normal storlek"}));
}

void ZoomWindowTest::shortcutsZoom()
{
    WindowFixture f;
    QMainWindow* window = f.window();
    QApplication::setActiveWindow(window);
    // Shortcuts reach only the active window, and activation arrives through the event loop, so
    // the test waits for it before sending keys.
    QTRY_VERIFY(window->isActiveWindow());
    QCOMPARE(action(f, "zoomInAction")->shortcuts(),
             QList<QKeySequence>(
                 {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
    // The form's width stands for the zoom step: 953 is 100 %, 1191 is 125 % and 1430 is 150 %.
    const auto formWidth = [window] { return window->centralWidget()->width(); };
    // Both zoom-in keys are pressed, and each must move exactly one step.
    QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(formWidth(), 1191);
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(formWidth(), 1430);
    QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(formWidth(), 1191);
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(formWidth(), 953);
    // Past an end nothing moves.
    QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
    // At 100 % the zoom-out item is disabled, and a disabled action does not answer its shortcut.
    QCOMPARE(formWidth(), 953);
}

void ZoomWindowTest::gradingColoursAtEveryStep_data()
{
    QTest::addColumn<int>("zoom");
    for (const int zoom : {100, 125, 150, 175, 200}) {
        QTest::addRow("%d%%", zoom) << zoom;
    }
}

void ZoomWindowTest::gradingColoursAtEveryStep()
{
    QFETCH(int, zoom);
    WindowFixture f;
    MessageCatcher catcher;
    // The grading is done at 100 % and the zoom follows, so the colours have to survive the new
    // layout.
    gradeEveryColour(f);
    f.zoomTo(zoom);
    const QList<QPair<int, QColor>> coupons = {{9, QColor(255, 0, 0)},
                                               {10, QColor(255, 255, 0)},
                                               {13, QColor(128, 255, 128)},
                                               {1, QColor(128, 255, 255)},
                                               {2, buttonFaceColour()}};
    for (const auto& [coupon, colour] : coupons) {
        // The count is shown for coupon 2 as well, although its 8 right give it no colour of its
        // own.
        QCOMPARE(f.correctCountLabel(coupon)->isVisible(), true);
        // The viewport is the area inside the list's frame, so the border does not take part in
        // the colour.
        QCOMPARE(dominantColour(f.couponList(coupon)->viewport()), colour);
    }
    QCOMPARE(f.correctCountLabel(9)->text(), QStringLiteral("13"));
    // The legend must use the same colours as the coupons: red for 13 right as on coupon 9, light
    // cyan for 10 as on coupon 1.
    QCOMPARE(dominantColour(f.legendLabel(13)), QColor(255, 0, 0));
    QCOMPARE(dominantColour(f.legendLabel(10)), QColor(128, 255, 255));
}

void ZoomWindowTest::normalSizeIsTodaysWindowPixelForPixel()
{
    QImage fresh;
    {
        WindowFixture f;
        // The picture is taken from a window that is never zoomed, and the block closes that
        // window before the next fixture opens.
        fresh = f.window()->grab().toImage();
    }
    WindowFixture f;
    MessageCatcher catcher;
    const QImage before = f.window()->grab().toImage();
    // Two untouched windows must look alike first, otherwise the comparisons after the zoom would
    // prove nothing.
    QCOMPARE(before, fresh);
    // Up to the top, down a step, and back with "Normal storlek".
    f.zoomTo(200);
    action(f, "zoomOutAction")->trigger();
    // At 175 % the picture must differ in size, which shows that the zoom really happened before
    // it is undone.
    QVERIFY(f.window()->grab().toImage().size() != fresh.size());
    action(f, "zoomNormalAction")->trigger();
    QCOMPARE(f.window()->grab().toImage(), fresh);

    // The graded form too, zoomed while it shows the coupons.
    gradeEveryColour(f);
    // Only the form is grabbed, so the menu bar and the status bar stay out of this comparison.
    const QImage graded = f.window()->centralWidget()->grab().toImage();
    f.zoomTo(150);
    // Two single steps lead from 150 % over 125 % to 100 %, a different way back from the direct
    // jump above.
    action(f, "zoomOutAction")->trigger();
    action(f, "zoomOutAction")->trigger();
    QCOMPARE(f.window()->centralWidget()->grab().toImage(), graded);
}

void ZoomWindowTest::filesAreUntouchedByTheZoom()
{
    // The list lives outside the block so that the bytes outlast the first fixture.
    QList<QByteArray> atNormal;
    {
        WindowFixture f;
        MessageCatcher catcher;
        f.click(f.klarButton());
        f.click(f.exportButton());
        for (const QString& name : f.fileNames()) {
            atNormal << f.fileBytes(name);
        }
    }
    WindowFixture f;
    MessageCatcher catcher;
    // The zoom comes before the coupons are made and exported, so the whole run takes place at 200
    // %.
    f.zoomTo(200);
    f.click(f.klarButton());
    f.click(f.exportButton());
    // The lists of bytes carry no names, so the names are checked on their own.
    QCOMPARE(f.fileNames(), QStringList({"Trivane-160311.txt", "Trivane-SvSpE160311.txt",
                                         "Trivane-SvSpM-160311.txt"}));
    QList<QByteArray> atDouble;
    for (const QString& name : f.fileNames()) {
        atDouble << f.fileBytes(name);
    }
    // Equal lists mean the same number of files, in the same order, with the same bytes.
    QCOMPARE(atDouble, atNormal);
}

QTEST_MAIN(ZoomWindowTest)
#include "ZoomWindowTest.moc"
