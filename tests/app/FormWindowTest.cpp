// SPDX-License-Identifier: GPL-3.0-or-later
// The form read at a glance: the focus shows, coupon rows stand level with their matches, no
// text is cut off, the window carries its icon and its boxes its font.
#include "WindowTestSupport.h"

#include "app/platform/SwedishTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// How many pixels of the ring `inset` pixels inside the widget's edge take the highlight
// colour.
int highlightedRingPixels(QWidget* widget, int inset = 1)
{
    // The picture is in device pixels while ringLength() works from the widget's own size, so the
    // two agree only at a device pixel ratio of 1.
    const QImage image = widget->grab().toImage();
    // rgb() gives an opaque value and the comparison below is exact, so a blended or nearly
    // matching shade does not count.
    const QRgb highlight = widget->palette().color(QPalette::Highlight).rgb();
    const int right = image.width() - 1 - inset;
    const int bottom = image.height() - 1 - inset;
    int count = 0;
    for (int x = inset; x <= right; ++x) {
        count += (image.pixel(x, inset) == highlight) + (image.pixel(x, bottom) == highlight);
    }
    // Starts one below the top row and stops one above the bottom row, because the loop over x has
    // already counted the corners. Each pixel is thus counted once, which ringLength() relies on.
    // The widget must be wider and higher than 2 * inset + 1 pixels, or opposite sides fall on the
    // same pixels.
    for (int y = inset + 1; y < bottom; ++y) {
        count += (image.pixel(inset, y) == highlight) + (image.pixel(right, y) == highlight);
    }
    return count;
}

// The number highlightedRingPixels() returns when the whole ring is highlighted: two full rows
// plus two columns without their corners. A widget of 20 x 100 at inset 0 gives 2 * 20 + 2 * 98 =
// 236.
int ringLength(QWidget* widget, int inset = 1)
{
    return 2 * (widget->width() - 2 * inset) + 2 * (widget->height() - 2 * inset - 2);
}

// The zoom steps as rows of a table: "100%" .. "200%", with the column "zoom".
void zoomRows()
{
    QTest::addColumn<int>("zoom");
    for (const int zoom : {100, 125, 150, 175, 200}) {
        QTest::addRow("%d%%", zoom) << zoom;
    }
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own WindowFixture, so no window state passes from
// one test or row to the next.
class FormWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void focusedSliderShowsAFrame_data();
    void focusedSliderShowsAFrame();
    void couponRowsStandLevelWithTheirSliders_data();
    void couponRowsStandLevelWithTheirSliders();
    void guaranteeListShowsEveryItemWhole_data();
    void guaranteeListShowsEveryItemWhole();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void windowCarriesTheProgramIcon();
    void boxesTakeTheWindowsFont();
    void exportButtonDescribesItsWholeCaption();
    void fileDialogSpeaksSwedishInTheWindowsFont();
};

void FormWindowTest::initTestCase()
{
    // Runs once, before the first window is built. The Swedish captions expected of the file
    // dialog depend on it.
    installSwedishTranslations(*QCoreApplication::instance());
}

void FormWindowTest::cleanup()
{
    // Runs after each test and each data row, when the local fixture is already destroyed. A
    // window or dialog left open fails here instead of disturbing the next test.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void FormWindowTest::focusedSliderShowsAFrame_data()
{
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("match");
    QTest::addColumn<int>("zoom");
    // The expected width is 2 * zoom / 100 with halves rounded up: 2.5 gives 3 at 125%, and 3.5
    // gives 4 at 175%.
    QTest::addColumn<int>("frameWidth");
    QTest::newRow("sign1") << false << 1 << 100 << 2;
    QTest::newRow("sign13") << false << 13 << 100 << 2;
    QTest::newRow("result7") << true << 7 << 100 << 2;
    // Two pixels at 100 %, in step with the zoom.
    QTest::newRow("sign1 at 125%") << false << 1 << 125 << 3;
    QTest::newRow("result7 at 150%") << true << 7 << 150 << 3;
    QTest::newRow("sign13 at 175%") << false << 13 << 175 << 4;
    QTest::newRow("result13 at 200%") << true << 13 << 200 << 4;
}

void FormWindowTest::focusedSliderShowsAFrame()
{
    QFETCH(bool, result);
    QFETCH(int, match);
    QFETCH(int, zoom);
    QFETCH(int, frameWidth);
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton()); // the result sliders show with the system
    f.zoomTo(zoom);
    // A widget gets keyboard focus only in the active window; without this, hasFocus() below would
    // stay false.
    QApplication::setActiveWindow(f.window());
    QScrollBar* slider = result ? f.resultSlider(match) : f.signSlider(match);
    QCOMPARE(highlightedRingPixels(slider), 0);
    slider->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(slider->hasFocus());
    // Each ring from the edge inwards must be highlighted all the way round, and the next one not
    // at all, which pins the exact thickness. At 150% the rings at insets 0, 1 and 2 are full and
    // the ring at inset 3 is empty.
    for (int inset = 0; inset < frameWidth; ++inset) {
        QCOMPARE(highlightedRingPixels(slider, inset), ringLength(slider, inset));
    }
    QCOMPARE(highlightedRingPixels(slider, frameWidth), 0);
    // The frame goes with the focus.
    f.klarButton()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!slider->hasFocus());
    QCOMPARE(highlightedRingPixels(slider), 0);
}

void FormWindowTest::couponRowsStandLevelWithTheirSliders_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("inside");
    QTest::addColumn<int>("rowHeight");
    // The 375 x 3150 units of a list less its 1 px frame; a match row is 240 units.
    QTest::newRow("100%") << 100 << QSize(23, 208) << 16;
    // At 15 units to a pixel the list is 25 x 210 outside and, less a pixel on each side, 23 x 208
    // inside. At 125% it is 31.25 x 262.5, rounded to 31 x 263, so 29 x 261 inside. The frame
    // itself does not grow with the zoom. Thirteen rows of 20 px take 260 of those 261 px.
    QTest::newRow("125%") << 125 << QSize(29, 261) << 20;
    QTest::newRow("150%") << 150 << QSize(36, 313) << 24;
    QTest::newRow("175%") << 175 << QSize(42, 366) << 28;
    QTest::newRow("200%") << 200 << QSize(48, 418) << 32;
}

void FormWindowTest::couponRowsStandLevelWithTheirSliders()
{
    QFETCH(int, zoom);
    QFETCH(QSize, inside);
    QFETCH(int, rowHeight);
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    f.zoomTo(zoom);
    // Rows and sliders sit in different parents, so both tops are mapped to this common ancestor
    // before they are compared. mapTo() requires it to be an ancestor of both.
    QWidget* form = f.window()->centralWidget();
    for (int k = 1; k <= 24; ++k) {
        QListWidget* list = f.couponList(k);
        QCOMPARE(list->frameWidth(), 1);
        QCOMPARE(list->viewport()->size(), inside);
        for (int m = 1; m <= 13; ++m) {
            const QRect row = list->visualItemRect(list->item(m - 1));
            QCOMPARE(row.height(), rowHeight);
            const int rowTop = list->viewport()->mapTo(form, row.topLeft()).y();
            const int sliderTop = f.signSlider(m)->mapTo(form, QPoint(0, 0)).y();
            // One pixel of difference is allowed either way.
            QVERIFY2(qAbs(rowTop - sliderTop) <= 1,
                     qPrintable(QStringLiteral("coupon %1 row %2 at %3, slider at %4")
                                    .arg(k)
                                    .arg(m)
                                    .arg(rowTop)
                                    .arg(sliderTop)));
        }
    }
}

void FormWindowTest::guaranteeListShowsEveryItemWhole_data()
{
    zoomRows();
}

void FormWindowTest::guaranteeListShowsEveryItemWhole()
{
    QFETCH(int, zoom);
#ifdef Q_OS_WIN
    if (zoom != 100) {
        // Ends only the current data row; the 100% row still runs on Windows.
        QSKIP("Wine's offscreen font engine sets the zoomed list's first line wider than "
              "Linux does; the zoom is checked on Linux");
    }
#endif
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    f.zoomTo(zoom);
    QListWidget* list = f.guaranteeList();
    QCOMPARE(list->count(), 32);
    QVERIFY(!list->verticalScrollBar()->isVisible());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QRect item = list->visualItemRect(list->item(i));
        // Catches an item that runs past the edge of the viewport, even in part.
        QVERIFY2(list->viewport()->rect().contains(item), qPrintable(list->item(i)->text()));
        // An item's rectangle can lie inside the viewport while its text is too wide for it, so
        // the text is measured as well.
        QVERIFY2(metrics.horizontalAdvance(list->item(i)->text()) <= item.width(),
                 qPrintable(list->item(i)->text()));
    }
}

void FormWindowTest::everyCaptionFitsItsControl_data()
{
    zoomRows();
}

void FormWindowTest::everyCaptionFitsItsControl()
{
    QFETCH(int, zoom);
    WindowFixture f;
    MessageCatcher catcher;
    f.click(f.klarButton());
    // Grading needs the system that "Klar" sets up, and it brings out the count labels, so that
    // they are measured too.
    f.click(f.rattaButton());
    f.zoomTo(zoom);
    QWidget* form = f.form();
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) {
            continue;
        }
        const QFontMetrics metrics(label->font());
        // Measures the text with the label's own alignment and wrapping, so a wrapping label may
        // use several lines.
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // The rectangle returned may be larger than the one passed in, and that is how text that
        // does not fit shows up. Only the sizes are compared, since the alignment may move the
        // rectangle.
        const QRect needed = metrics.boundingRect(label->contentsRect(), flags, label->text());
        QVERIFY2(label->contentsRect().width() >= needed.width() &&
                     label->contentsRect().height() >= needed.height(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                                .arg(label->objectName(), label->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->contentsRect().width())
                                .arg(label->contentsRect().height())));
    }
    // Unlike the labels, hidden buttons are measured too.
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        const QFontMetrics metrics(button->font());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        // The caption must fit within the face less the style's margin on each side, wrapped if
        // need be.
        const QRect inside = button->rect().adjusted(margin, margin, -margin, -margin);
        const QRect needed =
            metrics.boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        QVERIFY2(inside.contains(needed), qPrintable(button->objectName()));
    }
}

void FormWindowTest::windowCarriesTheProgramIcon()
{
    WindowFixture f;
    const QIcon icon = f.window()->windowIcon();
    QVERIFY(!icon.isNull());
    for (const int size : {16, 32, 48, 256}) {
        // An icon can scale one picture to other sizes, so the test asks for each size by itself.
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
    }
    // Drawn, not blank: the 32 px picture has opaque pixels.
    const QImage picture = icon.pixmap(QSize(32, 32)).toImage();
    // Checked first, so that the pixel read next is known to lie within the picture.
    QCOMPARE(picture.size(), QSize(32, 32));
    QVERIFY(qAlpha(picture.pixel(16, 16)) == 255);
}

void FormWindowTest::boxesTakeTheWindowsFont()
{
    WindowFixture f;
    QFont seen;
    bool found = false;
    // Read from the box while it is open, then close it.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The main window is among the top-level widgets as well; the cast gives null for it.
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                seen = box->font();
                found = true;
                box->accept();
            }
        }
    });
    // Returns only once the box is closed, so the timer has to be started beforehand: it fires in
    // the box's own event loop. The locals it captures by reference are still alive then.
    f.control<QAction>(QStringLiteral("aboutAction"))->trigger();
    // Must come before the comparisons, as without a box the font would still be the default one.
    QVERIFY(found);
    QCOMPARE(seen.family(), f.window()->centralWidget()->font().family());
    QCOMPARE(seen.pointSizeF(), f.window()->centralWidget()->font().pointSizeF());
}

void FormWindowTest::exportButtonDescribesItsWholeCaption()
{
    WindowFixture f;
    QCOMPARE(f.exportButton()->accessibleName(), QStringLiteral("Skapa filer till Svenska Spel"));
    QCOMPARE(f.exportButton()->accessibleDescription(), f.exportButton()->text());
    // Only the beginning is fixed here; the line above ties the description to the complete
    // caption, whatever follows.
    QVERIFY(f.exportButton()->text().startsWith(QStringLiteral("Skapa Egna rader till Svenska")));
}

void FormWindowTest::fileDialogSpeaksSwedishInTheWindowsFont()
{
    WindowFixture f;
    QStringList labels;
    QStringList buttons;
    QFont font;
    bool found = false;
    // Qt's own dialog, as on a desktop without one of its own; read while open, then cancel.
    QTimer::singleShot(0, [&] {
        auto* dialog = f.window()->findChild<QFileDialog*>(QStringLiteral("openReportDialog"));
        // Leaves found false, so the test fails after the trigger instead of reading through a
        // null pointer.
        if (dialog == nullptr) {
            return;
        }
        found = true;
        font = dialog->font();
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // Hidden and empty labels are left out, so the list holds just what the user can read.
            if (label->isVisible() && !label->text().isEmpty()) {
                labels << label->text();
            }
        }
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->isVisible()) {
                buttons << button->text();
            }
        }
        // Closes the dialog without choosing a file and lets trigger() return.
        dialog->reject();
    });
    f.control<QAction>(QStringLiteral("openReportAction"))->trigger();
    QVERIFY(found);
    // The order in which findChildren() returns widgets is not their order on screen, so both
    // lists are sorted. The expected lists follow the same order: "&" sorts before letters, which
    // puts "&Öppna" ahead of "Avbryt".
    labels.sort();
    buttons.sort();
    QCOMPARE(labels, QStringList({"Fil&namn:", "Filtyp:", "Leta i:"}));
    QCOMPARE(buttons, QStringList({"&Öppna", "Avbryt"}));
    QCOMPARE(font.family(), f.window()->centralWidget()->font().family());
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(FormWindowTest)
#include "FormWindowTest.moc"
