// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own cost: start-up to the first paint against an empty window of the same
// size, and each button's handler against its floor, the same list fills and file writes done
// bare. Runs on the offscreen platform in a temporary working directory.
#include "Fixtures.h"
#include "app/platform/Settings.h"
#include "app/season/SeasonStore.h"
#include "app/widgets/FormNames.h"
#include "app/window/MainWindow.h"
#include "core/export/Submission.h"
#include "core/system/CouponGenerator.h"
#include "core/system/GuaranteeTable.h"
#include "core/system/SystemReport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace trivane;

// Closes each message box as soon as its event loop runs, as a player's quick click would.
void closeBoxesAsTheyOpen()
{
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
        closeBoxesAsTheyOpen();
    });
}

// Runs what the handler left posted (layouts, repaints) outside the timing, as the event loop
// would between two clicks; left to pile up, the queue itself would be what is measured.
void drainEvents(benchmark::State& state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

QColor buttonFaceColour()
{
    return QApplication::palette().color(QPalette::Button);
}

void paintNow(QWidget& widget)
{
    widget.show();
    widget.repaint();
}

void startUpTrivane(benchmark::State& state)
{
    for (auto _ : state) {
        MainWindow window;
        paintNow(window);
    }
}
BENCHMARK(startUpTrivane)->Unit(benchmark::kMillisecond);

void startUpEmptyWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget window;
        window.setFixedSize(953, 498);
        paintNow(window);
    }
}
BENCHMARK(startUpEmptyWindow)->Unit(benchmark::kMillisecond);

QPushButton* button(MainWindow& window, const QString& name)
{
    return window.findChild<QPushButton*>(name);
}

void klarHandler(benchmark::State& state)
{
    MainWindow window;
    paintNow(window);
    for (auto _ : state) {
        button(window, FormNames::klarButton())->click();
        drainEvents(state);
    }
}
BENCHMARK(klarHandler)->Unit(benchmark::kMicrosecond);

// The player's usual path: a sign changes (which clears the view), then "Klar".
void klarAfterSignChange(benchmark::State& state)
{
    MainWindow window;
    paintNow(window);
    auto* match13 = window.findChild<QScrollBar*>(FormNames::signSlider(13));
    for (auto _ : state) {
        state.PauseTiming();
        match13->setValue(match13->value() == 1 ? 2 : 1);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        button(window, FormNames::klarButton())->click();
        drainEvents(state);
    }
}
BENCHMARK(klarAfterSignChange)->Unit(benchmark::kMicrosecond);

// One sign slider move, which with a draw held also works out and shows the chance lines;
// without one it shows the signs alone.
void signMove(benchmark::State& state, bool withDraw)
{
    MainWindow window;
    paintNow(window);
    if (withDraw && !window.openDrawFile(QStringLiteral(TRIVANE_DRAW_SAMPLE))) {
        state.SkipWithError("the draw sample does not read");
        return;
    }
    auto* match13 = window.findChild<QScrollBar*>(FormNames::signSlider(13));
    for (auto _ : state) {
        match13->setValue(match13->value() == 1 ? 2 : 1);
        drainEvents(state);
    }
}
BENCHMARK_CAPTURE(signMove, withoutDraw, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(signMove, withDraw4970, true)->Unit(benchmark::kMicrosecond);

// From a slider move to the expected payout's figures on screen, worked out off the window's
// thread, for the heaviest system: four full hedges, 6 480 rows, at 20 million kronor.
void expectedPayoutOnScreen(benchmark::State& state)
{
    MainWindow window;
    paintNow(window);
    if (!window.openDrawFile(QStringLiteral(TRIVANE_DRAW_SAMPLE))) {
        state.SkipWithError("the draw sample does not read");
        return;
    }
    for (int match = 1; match <= 4; ++match) {
        window.findChild<QScrollBar*>(FormNames::signSlider(match))->setValue(10); // "S1X2"
    }
    auto* turnover = window.findChild<QLineEdit*>(QStringLiteral("closingTurnover"));
    turnover->setText(QStringLiteral("20000000"));
    emit turnover->textEdited(turnover->text());
    auto* total = window.findChild<QLabel*>(QStringLiteral("expectedTotal"));
    auto* match13 = window.findChild<QScrollBar*>(FormNames::signSlider(13));
    for (auto _ : state) {
        match13->setValue(match13->value() == 1 ? 2 : 1);
        while (!total->isEnabled()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
    }
}
BENCHMARK(expectedPayoutOnScreen)->Unit(benchmark::kMillisecond);

void rattaHandler(benchmark::State& state)
{
    MainWindow window;
    paintNow(window);
    button(window, FormNames::klarButton())->click();
    auto* match9 = window.findChild<QScrollBar*>(FormNames::resultSlider(9));
    for (auto _ : state) {
        button(window, FormNames::rattaButton())->click();
        // Between presses the result of match 9 flips, so every press recolours lists.
        state.PauseTiming();
        match9->setValue(1 - match9->value());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(rattaHandler)->Unit(benchmark::kMicrosecond);

void exportHandler(benchmark::State& state)
{
    MainWindow window;
    paintNow(window);
    button(window, FormNames::klarButton())->click();
    for (auto _ : state) {
        button(window, FormNames::exportButton())->click();
        drainEvents(state);
    }
}
BENCHMARK(exportHandler)->Unit(benchmark::kMicrosecond);

// The floors: 24 lists filled, labels set, files written, boxes shown; the window fills its
// guarantee list once, at start-up, so no floor refills it.
struct BareBoard {
    QWidget form;
    std::array<QListWidget*, kCouponCount> lists{};
    std::array<QLabel*, kCouponCount> counts{};

    BareBoard()
    {
        form.setFixedSize(953, 498);
        for (std::size_t c = 0; c < lists.size(); ++c) {
            lists[c] = new QListWidget(&form);
            lists[c]->setGeometry(176 + 24 * static_cast<int>(c), 160, 25, 210);
            counts[c] = new QLabel(&form);
        }
        paintNow(form);
    }

    void fillLists(const CouponMatrix& coupons)
    {
        for (QListWidget* list : lists) {
            list->clear();
        }
        for (std::size_t m = 0; m < kMatchCount; ++m) {
            for (std::size_t c = 0; c < lists.size(); ++c) {
                lists[c]->addItem(QString::fromStdString(coupons[c][m].text()));
            }
        }
    }
};

void writeBare(const QString& name, const std::string& bytes)
{
    QSaveFile file(name);
    file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.commit();
}

void showBareBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trivane"), text, QMessageBox::Ok);
    box.exec();
}

GeneratedSystem startUpSystem()
{
    return generateSystem(test::startUpCodes());
}

void klarFloor(benchmark::State& state)
{
    BareBoard board;
    const GeneratedSystem system = startUpSystem();
    const std::string report = systemReportBytes(system, {2026, 12, 22, 10, 0, 0});
    for (auto _ : state) {
        writeBare(QStringLiteral("Trivane-261222.txt"), report);
        board.fillLists(system.coupons);
        drainEvents(state);
    }
}
BENCHMARK(klarFloor)->Unit(benchmark::kMicrosecond);

void rattaFloor(benchmark::State& state)
{
    BareBoard board;
    board.fillLists(startUpSystem().coupons);
    bool coloured = false;
    for (auto _ : state) {
        coloured = !coloured;
        for (std::size_t c = 0; c < board.lists.size(); ++c) {
            board.counts[c]->setText(QString::number(10));
            QPalette palette = board.lists[c]->palette();
            palette.setColor(QPalette::Base, coloured ? QColor(128, 255, 255) : buttonFaceColour());
            board.lists[c]->setPalette(palette);
        }
        drainEvents(state);
    }
}
BENCHMARK(rattaFloor)->Unit(benchmark::kMicrosecond);

void exportFloor(benchmark::State& state)
{
    const SubmissionBytes files = submissionBytes(startUpSystem().coupons);
    const std::string& m = files.mFile;
    const std::string& e = *files.eFile;
    for (auto _ : state) {
        showBareBox(QStringLiteral("Skapar nu fil till Svenska Spel Matematiska system"));
        writeBare(QStringLiteral("Trivane-SvSpM-261222.txt"), m);
        showBareBox(QStringLiteral("Skapar nu fil till Svenska Spel Enkelrader"));
        writeBare(QStringLiteral("Trivane-SvSpE261222.txt"), e);
        drainEvents(state);
    }
}
BENCHMARK(exportFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // A screen with room for the whole window, which the platform's own would not have.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRIVANE_OFFSCREEN_SCREENS);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    Settings::keepIn(dir.path());
    SeasonStore::keepIn(dir.path());
    closeBoxesAsTheyOpen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
