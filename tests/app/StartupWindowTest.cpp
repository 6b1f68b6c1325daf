// SPDX-License-Identifier: GPL-3.0-or-later
// What a start reads beyond the window itself: the window icon and the menu bar load no image
// plugin (nor the libraries those need) until something draws an icon of another format.
#include "WindowTestSupport.h"
#include "app/platform/DeferredIcon.h"
#include "app/platform/ProgramStyle.h"
#include "app/seasonwindow/ChartLibrary.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include <memory>

class StartupWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // First: any icon drawn in this process before it would load the plugins for good.
    void startLoadsNoImagePlugin();
    // Before any season window: Qt Charts comes with the first.
    void seasonChartLoadsWhenItsWindowFirstOpens();
    void overflowButtonDrawsFusionsIcon();
    void deferredIconIsMadeOnceWhenFirstUsed();
    void cleanup();
};

namespace {

QImage picture(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void StartupWindowTest::initTestCase()
{
    QApplication::setStyle(new ProgramStyle);
}

void StartupWindowTest::startLoadsNoImagePlugin()
{
#ifndef Q_OS_LINUX
    QSKIP("only Linux shows the map of a process's libraries");
#endif
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    WindowFixture f;
    // The window has its icon in every size, read all the same.
    const QList<QSize> sizes = f.window()->windowIcon().availableSizes();
    QCOMPARE(
        sizes,
        QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    QCOMPARE(f.window()->windowIcon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/imageformats/"), mapped.constData());
    QVERIFY2(!mapped.contains("libjpeg"), mapped.constData());
}

void StartupWindowTest::seasonChartLoadsWhenItsWindowFirstOpens()
{
#ifndef Q_OS_LINUX
    QSKIP("only Linux shows the map of a process's libraries");
#endif
    const auto mapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    };
    ChartLibrary::setFolder(QStringLiteral(TRIVANE_CHART_FOLDER));
    WindowFixture f;
    f.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    QVERIFY2(!mapped().contains("libQt6Charts"), mapped().constData());
    QVERIFY2(!mapped().contains("libtrivane_season_chart"), mapped().constData());
    // Nor is the season's database read before the window is up.
    QVERIFY2(!mapped().contains("/sqldrivers/"), mapped().constData());

    f.control<QAction>(QStringLiteral("seasonAction"))->trigger();
    auto* season = f.window()->findChild<QWidget*>(QStringLiteral("season"));
    QVERIFY(season != nullptr && season->isVisible());
    QVERIFY(season->findChild<QWidget*>(QStringLiteral("seasonChart")) != nullptr);
    QVERIFY(mapped().contains("libQt6Charts"));
}

void StartupWindowTest::overflowButtonDrawsFusionsIcon()
{
    WindowFixture f;
    auto* overflow =
        f.window()->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow != nullptr);
    QVERIFY(!overflow->icon().isNull());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage expected =
        picture(fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    QVERIFY(!expected.isNull());
    QCOMPARE(picture(overflow->icon()), expected);
}

void StartupWindowTest::deferredIconIsMadeOnceWhenFirstUsed()
{
    int made = 0;
    const QIcon icon(new DeferredIcon([&made] {
        ++made;
        QPixmap red(16, 16);
        red.fill(Qt::red);
        return QIcon(red);
    }));
    // Asking whether there is an icon makes none.
    QVERIFY(!icon.isNull());
    QCOMPARE(made, 0);
    const QIcon copy = icon;
    QCOMPARE(picture(copy).pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(made, 1);

    // An icon that turns out empty says so once made.
    const QIcon empty(new DeferredIcon([] { return QIcon(); }));
    QVERIFY(!empty.isNull());
    QVERIFY(empty.pixmap(QSize(16, 16)).isNull());
    QVERIFY(empty.isNull());
}

void StartupWindowTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(StartupWindowTest)
#include "StartupWindowTest.moc"
