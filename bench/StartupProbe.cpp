// SPDX-License-Identifier: GPL-3.0-or-later
// Launch-to-first-paint of the real window or of an empty window of the same size, for the
// start-up comparison (bench/startup.sh). argv: "trivane" or "empty", then the launcher's
// wall-clock reading in nanoseconds (date +%s%N) just before it started this process.
#include "app/window/MainWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            std::printf("%.3f\n", static_cast<double>(wallClockNanoseconds() - m_launchedAt) / 1e6);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    long long m_launchedAt;
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: trivane_startup_probe trivane|empty LAUNCH_NS\n");
        return 2;
    }
    const std::string kind = argv[1];
    const long long launchedAt = std::stoll(argv[2]);
    QApplication app(argc, argv);
    FirstPaint probe(launchedAt);
    std::unique_ptr<QWidget> window;
    if (kind == "trivane") {
        window = std::make_unique<MainWindow>();
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(953, 498);
    }
    window->installEventFilter(&probe);
    window->show();
    return QApplication::exec();
}
