// SPDX-License-Identifier: GPL-3.0-or-later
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

QLabel* WindowFixture::label(const QString& name) const
{
    return control<QLabel>(name);
}

// The form's own names, from its layout; only this table knows them.
QAbstractButton* WindowFixture::klarButton() const
{
    return control<QAbstractButton>(QStringLiteral("Command2"));
}

QAbstractButton* WindowFixture::quitButton() const
{
    return control<QAbstractButton>(QStringLiteral("Command1"));
}

QAbstractButton* WindowFixture::rattaButton() const
{
    return control<QAbstractButton>(QStringLiteral("Command3"));
}

QAbstractButton* WindowFixture::exportButton() const
{
    return control<QAbstractButton>(QStringLiteral("Command4"));
}

QScrollBar* WindowFixture::signSlider(int match) const
{
    return control<QScrollBar>(QStringLiteral("HScroll%1").arg(match));
}

QScrollBar* WindowFixture::resultSlider(int match) const
{
    return control<QScrollBar>(QStringLiteral("HScroll%1").arg(match + 13));
}

QLabel* WindowFixture::matchNumberLabel(int match) const
{
    return label(QStringLiteral("Label%1").arg(match + 2));
}

QLabel* WindowFixture::signCodeLabel(int match) const
{
    return label(QStringLiteral("Label%1").arg(match + 15));
}

QLabel* WindowFixture::resultLabel(int match) const
{
    return label(QStringLiteral("ra%1").arg(match));
}

QLabel* WindowFixture::legendLabel(int count) const
{
    return label(QStringLiteral("c%1").arg(count));
}

QLabel* WindowFixture::couponNumberLabel(int coupon) const
{
    return label(QStringLiteral("Label%1").arg(coupon + 28));
}

QListWidget* WindowFixture::couponList(int coupon) const
{
    return control<QListWidget>(QStringLiteral("List%1").arg(coupon));
}

QLabel* WindowFixture::correctCountLabel(int coupon) const
{
    return label(QStringLiteral("vratt%1").arg(coupon));
}

QListWidget* WindowFixture::guaranteeList() const
{
    return control<QListWidget>(QStringLiteral("garanti"));
}

QLabel* WindowFixture::instructionsLabel() const
{
    return label(QStringLiteral("Label1"));
}

QLabel* WindowFixture::rowInfoLabel() const
{
    return label(QStringLiteral("radinfo"));
}

QLabel* WindowFixture::statusLabel() const
{
    return control<QLabel>(QStringLiteral("status"));
}

QString WindowFixture::statusText() const
{
    return statusLabel()->text();
}

void WindowFixture::click(QAbstractButton* target) const
{
    QVERIFY(target != nullptr);
    QVERIFY2(target->isVisible(), qPrintable(target->objectName() + QStringLiteral(" is hidden")));
    QTest::mouseClick(target, Qt::LeftButton);
}

void WindowFixture::setSignSlider(int match, int value) const
{
    signSlider(match)->setValue(value);
}

void WindowFixture::setSignCodes(const QStringList& codes) const
{
    // Where the player puts a slider for each code: the window's own order, written out here
    // so that a test does not take it from the code under test.
    static const QHash<QString, int> kSliderValues = {
        {QStringLiteral("U1  "), 1},  {QStringLiteral("U X "), 2}, {QStringLiteral("U  2"), 3},
        {QStringLiteral("S1  "), 4},  {QStringLiteral("S X "), 5}, {QStringLiteral("S  2"), 6},
        {QStringLiteral("S1X "), 7},  {QStringLiteral("S1 2"), 8}, {QStringLiteral("S X2"), 9},
        {QStringLiteral("S1X2"), 10},
    };
    QCOMPARE(codes.size(), 13);
    for (int m = 1; m <= 13; ++m) {
        const QString& code = codes[m - 1];
        QVERIFY2(kSliderValues.contains(code), qPrintable(QStringLiteral("no code ") + code));
        setSignSlider(m, kSliderValues.value(code));
        QCOMPARE(signCodeLabel(m)->text(), code);
    }
}

void WindowFixture::setResultSlider(int match, int value) const
{
    resultSlider(match)->setValue(value);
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

QByteArray testData(const QString& relativePath)
{
    QFile file(QStringLiteral(TRIVANE_TEST_DATA "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing test data %s", qPrintable(relativePath));
    }
    return file.readAll();
}

QString testDataPath(const QString& relativePath)
{
    return QStringLiteral(TRIVANE_TEST_DATA "/") + relativePath;
}
