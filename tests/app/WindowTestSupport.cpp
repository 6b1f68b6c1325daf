#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

FixedClock::FixedClock(std::deque<trivane::LocalDateTime> readings)
    : m_readings(std::move(readings))
{}

trivane::LocalDateTime FixedClock::now() const
{
    const trivane::LocalDateTime reading = m_readings.front();
    if (m_readings.size() > 1) {
        m_readings.pop_front();
    }
    return reading;
}

void FixedClock::setReadings(std::deque<trivane::LocalDateTime> readings)
{
    m_readings = std::move(readings);
}

MessageCatcher::MessageCatcher(std::function<void()> whileOpen)
    : m_whileOpen(std::move(whileOpen))
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &MessageCatcher::poll);
    m_timer.start();
}

MessageCatcher::~MessageCatcher() = default;

QStringList MessageCatcher::texts() const
{
    QStringList texts;
    for (const SeenMessage& message : m_seen) {
        texts << message.text;
    }
    return texts;
}

void MessageCatcher::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    m_seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    if (m_whileOpen) {
        m_whileOpen();
    }
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->reject();
    }
}

WindowFixture::WindowFixture(const trivane::LocalDateTime& when)
    : m_previousDir(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
    auto clock = std::make_unique<FixedClock>(std::deque<trivane::LocalDateTime>{when});
    m_clock = clock.get();
    m_window = std::make_unique<MainWindow>(std::move(clock));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

WindowFixture::~WindowFixture()
{
    m_window.reset();
    QDir::setCurrent(m_previousDir);
}

QScrollBar* WindowFixture::slider(int number) const
{
    return control<QScrollBar>(QStringLiteral("HScroll%1").arg(number));
}

QLabel* WindowFixture::label(const QString& name) const
{
    return control<QLabel>(name);
}

QListWidget* WindowFixture::list(const QString& name) const
{
    return control<QListWidget>(name);
}

QAbstractButton* WindowFixture::button(const QString& name) const
{
    return control<QAbstractButton>(name);
}

void WindowFixture::click(const QString& buttonName) const
{
    QAbstractButton* target = button(buttonName);
    QVERIFY2(target != nullptr, qPrintable(buttonName));
    QVERIFY2(target->isVisible(), qPrintable(buttonName + QStringLiteral(" is hidden")));
    QTest::mouseClick(target, Qt::LeftButton);
}

void WindowFixture::setSignSlider(int match, int value) const
{
    slider(match)->setValue(value);
}

void WindowFixture::setResultSlider(int match, int value) const
{
    slider(match + 13)->setValue(value);
}

QStringList WindowFixture::fileNames() const
{
    return dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray WindowFixture::fileBytes(const QString& name) const
{
    QFile file(dir().filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QColor dominantColour(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor(best);
}

QColor buttonFaceColour()
{
    return QApplication::palette().color(QPalette::Button);
}
