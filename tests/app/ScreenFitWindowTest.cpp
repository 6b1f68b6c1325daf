// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a 1366 x 768 laptop screen and a 1920 x 1080 desktop screen, side by side: at
// every zoom, with and without the draw's panel, its frame stays inside the screen, what does
// not fit scrolls with bars only then, every control can be scrolled to, the keyboard focus
// scrolls into view, and the menu bar and the status bar grow with the form.
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

namespace {

// A Wednesday of draw 4970's week, so that its file opens as the week's draw.
const trivane::LocalDateTime kWednesday{2026, 9, 9, 18, 0, 0};

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

// Opens the fixture's window again on `screen`, its frame 200 px in and 100 px down, graded
// or not, with draw 4970 (or the draw file `drawFile`) when `panel`, at `zoom`.
void openOn(WindowFixture& f, QScreen* screen, bool panel, int zoom,
            const QString& drawFile = QStringLiteral("operator/draw-4970.json"))
{
    MainWindow* window = f.window();
    window->hide();
    window->setScreen(screen);
    window->move(screen->availableGeometry().topLeft() + QPoint(200, 100));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    f.click(f.klarButton());
    if (panel) {
        QVERIFY(window->openDrawFile(testDataPath(drawFile)));
    }
    f.zoomTo(zoom);
    QCOMPARE(window->screen(), screen);
}

QScrollArea* area(const WindowFixture& f)
{
    return f.control<QScrollArea>(QStringLiteral("formArea"));
}

// The part of `widget` the area's viewport shows, in the widget's size where it fits.
QSize shownPart(QScrollArea* scroller, QWidget* widget)
{
    const QRect inViewport(widget->mapTo(scroller->viewport(), QPoint(0, 0)), widget->size());
    return inViewport.intersected(scroller->viewport()->rect()).size();
}

// Where the keyboard works in `widget`: a table's current cell, any other control whole; in
// the area's content.
QRect focusPoint(QScrollArea* scroller, QWidget* widget)
{
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        const QRect cell = table->visualRect(table->currentIndex());
        return {table->viewport()->mapTo(scroller->widget(), cell.topLeft()), cell.size()};
    }
    return {widget->mapTo(scroller->widget(), QPoint(0, 0)), widget->size()};
}

bool focusPointInView(QScrollArea* scroller, QWidget* widget)
{
    const QRect shown(-scroller->widget()->pos(), scroller->viewport()->size());
    return shown.contains(focusPoint(scroller, widget));
}

} // namespace

class ScreenFitWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fitsTheScreenAtEveryStep_data();
    void fitsTheScreenAtEveryStep();
    void focusScrollsIntoView_data();
    void focusScrollsIntoView();
    void anotherScreenRefitsTheWindow();
    void namesWholeWhereThereIsRoom_data();
    void namesWholeWhereThereIsRoom();
};

void ScreenFitWindowTest::initTestCase()
{
    // The two screens come from the offscreen platform's configuration CTest names.
    if (screenNamed(QStringLiteral("laptop")) == nullptr ||
        screenNamed(QStringLiteral("desktop")) == nullptr) {
        QSKIP("needs the offscreen platform with the laptop-and-desktop screens");
    }
}

void ScreenFitWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ScreenFitWindowTest::fitsTheScreenAtEveryStep_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<QSize>("form");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("areaHeight"); // 0: the frame is as high as the screen
    QTest::addColumn<bool>("sideways");
    QTest::addColumn<bool>("upright");
    // The form is 14295 x 7470 units, the panel 5580 units wide and 6 px from the form; the
    // offscreen frame is 2 px a side; a scroll bar is 14 px. Where the content fits, the area
    // is the content and the frame 4 px wider; where it does not, the frame takes the screen's
    // width or height and the area gets a bar for each way it scrolls.
    const auto row = [](const char* screen, int zoom, bool panel, QSize form, int frameWidth,
                        int areaHeight, bool sideways, bool upright) {
        QTest::addRow("%s %d%%%s", screen, zoom, panel ? " with the panel" : "")
            << QString::fromLatin1(screen) << zoom << panel << form << frameWidth << areaHeight
            << sideways << upright;
    };
    row("laptop", 100, false, {953, 498}, 957, 498, false, false);
    row("laptop", 125, false, {1191, 623}, 1195, 623, false, false);
    row("laptop", 150, false, {1430, 747}, 1366, 0, true, true);
    row("laptop", 175, false, {1668, 872}, 1366, 0, true, true);
    row("laptop", 200, false, {1906, 996}, 1366, 0, true, true);
    row("laptop", 100, true, {953, 498}, 372 + 6 + 953 + 4, 498, false, false);
    // 465 + 6 + 1191 = 1662 px across, 623 + 14 down: it scrolls sideways only.
    row("laptop", 125, true, {1191, 623}, 1366, 637, true, false);
    row("laptop", 150, true, {1430, 747}, 1366, 0, true, true);
    row("laptop", 175, true, {1668, 872}, 1366, 0, true, true);
    row("laptop", 200, true, {1906, 996}, 1366, 0, true, true);
    row("desktop", 100, false, {953, 498}, 957, 498, false, false);
    row("desktop", 125, false, {1191, 623}, 1195, 623, false, false);
    row("desktop", 150, false, {1430, 747}, 1434, 747, false, false);
    row("desktop", 175, false, {1668, 872}, 1672, 872, false, false);
    row("desktop", 200, false, {1906, 996}, 1910, 996, false, false);
    row("desktop", 100, true, {953, 498}, 1335, 498, false, false);
    row("desktop", 125, true, {1191, 623}, 465 + 6 + 1191 + 4, 623, false, false);
    row("desktop", 150, true, {1430, 747}, 1920, 747 + 14, true, false);
    row("desktop", 175, true, {1668, 872}, 1920, 872 + 14, true, false);
    row("desktop", 200, true, {1906, 996}, 1920, 996 + 14, true, false);
}

void ScreenFitWindowTest::fitsTheScreenAtEveryStep()
{
    QFETCH(QString, screen);
    QFETCH(int, zoom);
    QFETCH(bool, panel);
    QFETCH(QSize, form);
    QFETCH(int, frameWidth);
    QFETCH(int, areaHeight);
    QFETCH(bool, sideways);
    QFETCH(bool, upright);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QScreen* on = screenNamed(screen);
    openOn(f, on, panel, zoom);
    MainWindow* window = f.window();
    const QRect available = on->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
    QCOMPARE(frame.width(), frameWidth);
    if (areaHeight > 0) {
        QCOMPARE(area(f)->height(), areaHeight);
    } else {
        QCOMPARE(frame.height(), available.height());
    }
    QCOMPARE(area(f)->horizontalScrollBar()->isVisible(), sideways);
    QCOMPARE(area(f)->verticalScrollBar()->isVisible(), upright);
    // Inside, the form keeps the zoom's fixed layout.
    QCOMPARE(f.form()->size(), form);
    QCOMPARE(f.control<QWidget>(QStringLiteral("drawPanel"))->isVisible(), panel);

    // Every control can be reached: scrolled to, it shows whole, or as much as the view holds.
    QList<QWidget*> reached = {f.exportButton(), f.couponList(24), f.guaranteeList(),
                               f.signSlider(1)};
    if (panel) {
        reached << f.control<QWidget>(QStringLiteral("drawHeading"));
    }
    for (QWidget* widget : reached) {
        area(f)->ensureWidgetVisible(widget);
        QVERIFY2(shownPart(area(f), widget) ==
                     widget->size().boundedTo(area(f)->viewport()->size()),
                 qPrintable(widget->objectName()));
    }

    // The bars above and below grow with the form: 8 pt at 100 %.
    const qreal points = 8.0 * zoom / 100;
    QCOMPARE(window->menuBar()->font().pointSizeF(), points);
    QCOMPARE(window->statusBar()->font().pointSizeF(), points);
    QCOMPARE(f.statusLabel()->font().pointSizeF(), points);
}

void ScreenFitWindowTest::focusScrollsIntoView_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("to");
    // The keyboard's order: ... "Rätta", the export button, then the draw's table; back from
    // "Klar" to sign slider 13.
    QTest::newRow("Tab to the export button") << "Command3"
                                              << "Tab"
                                              << "Command4";
    QTest::newRow("Tab on to the draw's table") << "Command4"
                                                << "Tab"
                                                << "drawTable";
    QTest::newRow("Shift+Tab back to sign slider 13") << "Command2"
                                                      << "Shift+Tab"
                                                      << "HScroll13";
    QTest::newRow("a shortcut to the export button") << "HScroll1"
                                                     << "shortcut"
                                                     << "Command4";
    QTest::newRow("a shortcut to sign slider 1") << "Command4"
                                                 << "shortcut"
                                                 << "HScroll1";
}

void ScreenFitWindowTest::focusScrollsIntoView()
{
    QFETCH(QString, from);
    QFETCH(QString, how);
    QFETCH(QString, to);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    openOn(f, screenNamed(QStringLiteral("laptop")), true, 200);
    f.click(f.rattaButton());
    MainWindow* window = f.window();
    QApplication::setActiveWindow(window);
    QTRY_VERIFY(window->isActiveWindow());
    auto* start = f.control<QWidget>(from);
    auto* target = f.control<QWidget>(to);
    start->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), start);
    // The view as far from the target as it goes, so that it must scroll to show it.
    QScrollBar* across = area(f)->horizontalScrollBar();
    QScrollBar* down = area(f)->verticalScrollBar();
    bool hidden = false;
    for (const int x : {across->minimum(), across->maximum()}) {
        for (const int y : {down->minimum(), down->maximum()}) {
            if (!hidden) {
                across->setValue(x);
                down->setValue(y);
                hidden = !focusPointInView(area(f), target);
            }
        }
    }
    QVERIFY(hidden);

    if (how == QStringLiteral("shortcut")) {
        target->setFocus(Qt::ShortcutFocusReason);
    } else {
        QTest::keyClick(start, Qt::Key_Tab,
                        how == QStringLiteral("Shift+Tab") ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QVERIFY2(focusPointInView(area(f), target),
             qPrintable(QStringLiteral("view at %1,%2").arg(across->value()).arg(down->value())));
}

void ScreenFitWindowTest::anotherScreenRefitsTheWindow()
{
    // At 150 % on the desktop the window fits whole; moved to the laptop it takes that
    // screen's room and scrolls, and back on the desktop it is whole again.
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    openOn(f, screenNamed(QStringLiteral("desktop")), false, 150);
    MainWindow* window = f.window();
    QCOMPARE(area(f)->size(), QSize(1430, 747));
    QVERIFY(!area(f)->horizontalScrollBar()->isVisible());

    for (const auto& [name, across] : {std::pair{"laptop", true}, std::pair{"desktop", false}}) {
        QScreen* screen = screenNamed(QString::fromLatin1(name));
        window->hide();
        window->setScreen(screen);
        window->move(screen->availableGeometry().topLeft() + QPoint(300, 200));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY2(screen->availableGeometry().contains(window->frameGeometry()), name);
        QCOMPARE(area(f)->horizontalScrollBar()->isVisible(), across);
        QCOMPARE(area(f)->verticalScrollBar()->isVisible(), across);
        QCOMPARE(f.form()->size(), QSize(1430, 747));
    }
    QCOMPARE(area(f)->size(), QSize(1430, 747));
}

void ScreenFitWindowTest::namesWholeWhereThereIsRoom_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("panelWidth");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("sideways");
    QTest::addColumn<int>("layoutWidth"); // the panel's for names that fit its column
    // Draw 4900 settled, with "Ställning" beside the teams: their column is 1500 units, 100 px
    // at 100 %, and its widest names want 64 px more at 8 pt, 68 px more at 10 pt, their
    // column's grid line counted. The desktop has room for them at 100 % and 125 %: 372 + 64 =
    // 436 px, a frame of 436 + 6 + 953 + 4; 465 + 68 = 533 px, a frame of 533 + 6 + 1191 + 4. At
    // 150 % the window scrolls sideways already. The laptop at 100 % leaves 1366 - 1335 = 31 px,
    // which the panel takes whole (403 px) and still cuts; at 125 % it leaves none.
    QTest::newRow("desktop 100%") << "desktop" << 100 << 436 << 1399 << true << false << 372;
    QTest::newRow("desktop 125%") << "desktop" << 125 << 533 << 1734 << true << false << 465;
    QTest::newRow("desktop 150%") << "desktop" << 150 << 558 << 1920 << false << true << 558;
    QTest::newRow("laptop 100%") << "laptop" << 100 << 403 << 1366 << false << false << 372;
    QTest::newRow("laptop 125%") << "laptop" << 125 << 465 << 1366 << false << true << 465;
}

void ScreenFitWindowTest::namesWholeWhereThereIsRoom()
{
    QFETCH(QString, screen);
    QFETCH(int, zoom);
    QFETCH(int, panelWidth);
    QFETCH(int, frameWidth);
    QFETCH(bool, whole);
    QFETCH(bool, sideways);
    QFETCH(int, layoutWidth);
    WindowFixture f(kWednesday);
    MessageCatcher catcher;
    QScreen* on = screenNamed(screen);
    // Opened at 100 % and zoomed: the panel widens anew at the zoom.
    openOn(f, on, true, zoom, QStringLiteral("operator/draw-4900-finalized.json"));
    const QRect frame = f.window()->frameGeometry();
    auto* panel = f.control<QWidget>(QStringLiteral("drawPanel"));
    auto* table = f.control<QTableWidget>(QStringLiteral("drawTable"));
    const auto cutNames = [table] {
        QStringList cut;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem* names = table->item(row, 0);
            // The text the cell holds, and whether it fits where the view draws it: inside
            // the grid line and the style's margins, else the view cuts it again as it paints.
            const int drawn = table->visualItemRect(names).width() -
                              2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            if (names->text() != names->data(Qt::AccessibleTextRole).toString() ||
                table->fontMetrics().horizontalAdvance(names->text()) > drawn) {
                cut << names->text();
            }
        }
        return cut;
    };
#ifdef Q_OS_WIN
    // Wine's fonts measure the names a pixel or two apart from Linux's: the widening follows
    // them, the rest of the frame is the same to the pixel.
    constexpr int kNameSlack = 2;
#else
    constexpr int kNameSlack = 0;
#endif
    QVERIFY(on->availableGeometry().contains(frame));
    QVERIFY2(qAbs(panel->width() - panelWidth) <= kNameSlack,
             qPrintable(QString::number(panel->width())));
    QCOMPARE(frame.width() - panel->width(), frameWidth - panelWidth);
    QCOMPARE(area(f)->horizontalScrollBar()->isVisible(), sideways);
    QVERIFY2(cutNames().isEmpty() == whole, qPrintable(cutNames().join(QLatin1Char('|'))));
    // The heading over the public's columns moves with them: "Svenska folket" stands over the
    // first of them still.
    QLabel* folket = nullptr;
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Svenska folket")) {
            folket = label;
        }
    }
    QVERIFY(folket != nullptr);
    const int firstPublic = table->horizontalHeader()->sectionViewportPosition(1);
    QCOMPARE(folket->x(), table->x() + firstPublic);

    // Draw 4970, open, has no "Ställning" and names that fit: the panel narrows again.
    QVERIFY(f.window()->openDrawFile(testDataPath(QStringLiteral("operator/draw-4970.json"))));
    QCOMPARE(panel->width(), layoutWidth);
    QVERIFY(cutNames().isEmpty());
    QVERIFY(on->availableGeometry().contains(f.window()->frameGeometry()));
}

QTEST_MAIN(ScreenFitWindowTest)
#include "ScreenFitWindowTest.moc"
