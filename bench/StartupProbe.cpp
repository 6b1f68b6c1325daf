// SPDX-License-Identifier: GPL-3.0-or-later
// Launch to first paint, and the peak memory, of the real window started as main() starts it,
// or of a plain Qt window of the same size that shows one line of text, for the start-up
// comparison (bench/startup.sh). Built twice: trivane_startup_probe links the program,
// trivane_text_window_probe only Qt Widgets, so the reference maps nothing of ours.
// argv: the launcher's wall-clock reading in nanoseconds (date +%s%N) just before it started
// this process. Prints the milliseconds to the first paint event and to the end of the first
// frame, then the peak resident set in KiB. The first paint event reaches the window before any
// of its children draw; the frame ends once all of them have, fonts loaded and text laid out.
#ifdef TRIVANE_PROBE_REAL_WINDOW
#include "app/platform/ProgramStyle.h"
#include "app/platform/SwedishTranslations.h"
#include "app/window/MainWindow.h"
#endif

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace {

long long wallClockNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long launchedAt)
        : m_launchedAt(launchedAt)
    {}

    double toPaintEvent() const { return m_toPaintEvent; }
    double toFrameEnd() const { return m_toFrameEnd; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_toPaintEvent < 0) {
            m_toPaintEvent = sinceLaunch();
            // Runs once the whole widget tree of this paint has drawn.
            QTimer::singleShot(0, qApp, [this] {
                m_toFrameEnd = sinceLaunch();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    double sinceLaunch() const
    {
        return static_cast<double>(wallClockNanoseconds() - m_launchedAt) / 1e6;
    }

    long long m_launchedAt;
    double m_toPaintEvent = -1;
    double m_toFrameEnd = -1;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LAUNCH_NS\n", argv[0]);
        return 2;
    }
    const long long launchedAt = std::stoll(argv[1]);
    QApplication app(argc, argv);
    FirstPaint probe(launchedAt);
#ifdef TRIVANE_PROBE_REAL_WINDOW
    // As main() does, so the probe pays for what the program pays for.
    QApplication::setStyle(new ProgramStyle);
    installSwedishTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Trivane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("se.trivane.Trivane"));
    auto window = std::make_unique<MainWindow>();
#else
    auto window = std::make_unique<QLabel>(QStringLiteral("Stryktips Trivane ver 1.5"));
    window->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The real window's size: its 953 x 498 form with the menu bar and the status bar.
    window->setFixedSize(953, 533);
#endif
    window->installEventFilter(&probe);
    window->show();
    const int status = QApplication::exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %.3f %ld\n", probe.toPaintEvent(), probe.toFrameEnd(), usage.ru_maxrss);
    return status;
}
