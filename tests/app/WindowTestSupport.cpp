// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include "app/platform/Settings.h"
#include "app/season/SeasonStore.h"
#include "app/widgets/MessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

// Drives the real main window for the tests and reads back what it shows. A WindowFixture points
// the working directory, the settings and the season store at temporary folders, then builds a
// MainWindow with a FixedClock and finds its controls by object name. Setters move sliders or
// click buttons as a player would, and readers return label texts to compare. A MessageCatcher
// must be alive before the action that opens a message box, since it answers from a hook it
// installs when constructed. The free functions at the end measure colours, rerun a test with
// fewer rights and read test data.
FixedClock::FixedClock(std::deque<trivane::LocalDateTime> readings)
    : m_readings(std::move(readings))
{}

// With readings {a, b}, calls give a, b, b, and so on. The deque must never be empty, since
// front() has nothing to return then; the size check below keeps the last reading in place.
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
    // The lambda holds `this`, so the hook may not outlive the catcher; the destructor replaces it
    // with an empty one.
    MessageBox::setTestAnswer([this](QMessageBox& box) {
        SeenMessage seen{box.windowTitle(), box.text(), box.icon(), box.standardButtons(), {}, {}};
        QAbstractButton* toClick = nullptr;
        for (QAbstractButton* button : box.buttons()) {
            // Standard buttons such as OK are noted in the box's standardButtons() only. They
            // never reach buttonTexts, so a plain notice does not count as a question and uses up
            // no answer.
            if (box.standardButton(button) != QMessageBox::NoButton) {
                continue;
            }
            seen.buttonTexts << button->text();
            if (!m_answers.isEmpty() && button->text() == m_answers.front()) {
                toClick = button;
            }
        }
        if (!seen.buttonTexts.isEmpty() && !m_answers.isEmpty()) {
            // On failure QVERIFY2 returns from the lambda at once: the box is not recorded,
            // whileOpen does not run and the answer stays in the queue.
            QVERIFY2(toClick != nullptr,
                     qPrintable(QStringLiteral("no button ") + m_answers.front()));
            seen.clicked = m_answers.takeFirst();
        }
        // Recorded before whileOpen runs, so that callback already finds this box in seen(). The
        // click comes last, because it can close the box that whileOpen wants to see open.
        m_seen.append(seen);
        if (m_whileOpen) {
            m_whileOpen();
        }
        if (toClick != nullptr) {
            toClick->click();
        }
    });
}

MessageCatcher::~MessageCatcher()
{
    MessageBox::setTestAnswer({});
}

void MessageCatcher::answer(const QStringList& buttonTexts)
{
    m_answers << buttonTexts;
}

QStringList MessageCatcher::texts() const
{
    QStringList texts;
    for (const SeenMessage& message : m_seen) {
        texts << message.text;
    }
    return texts;
}

WindowFixture::WindowFixture(const trivane::LocalDateTime& when)
    : m_previousDir(QDir::currentPath())
    , m_when(when)
{
    // All three places must be set before openWindow(), so that the window is built with the
    // temporary ones in force.
    QDir::setCurrent(m_dir.path());
    Settings::keepIn(m_settingsDir.path());
    SeasonStore::keepIn(m_settingsDir.path());
    openWindow();
}

void WindowFixture::openWindow()
{
    auto clock = std::make_unique<FixedClock>(std::deque<trivane::LocalDateTime>{m_when});
    // The raw pointer is taken before the move, which leaves `clock` empty; clock() hands it to
    // tests that change the readings later.
    m_clock = clock.get();
    m_window = std::make_unique<MainWindow>(std::move(clock));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void WindowFixture::restartWindow()
{
    // Without this reset the new window would be built while the old one still lived, since
    // assigning to m_window destroys the old one only afterwards. The new clock starts again from
    // m_when, so readings given through setReadings() are gone.
    m_window.reset();
    openWindow();
}

WindowFixture::~WindowFixture()
{
    // The window goes while the temporary directory is still current and on disk; the
    // QTemporaryDir members delete their folders only after this body has run.
    m_window.reset();
    QDir::setCurrent(m_previousDir);
}

QLabel* WindowFixture::label(const QString& name) const
{
    return control<QLabel>(name);
}

QStringList WindowFixture::signCodes() const
{
    QStringList codes;
    for (int m = 1; m <= 13; ++m) {
        codes << signCodeLabel(m)->text();
    }
    return codes;
}

namespace {

QStringList labelTexts(const WindowFixture& f, std::initializer_list<const char*> names)
{
    QStringList texts;
    for (const char* name : names) {
        texts << f.label(QString::fromLatin1(name))->text();
    }
    return texts;
}

} // namespace

QStringList WindowFixture::chanceLines() const
{
    return labelTexts(*this, {"chanceHeading", "chance13", "chance12", "chance11", "chance10"});
}

QStringList WindowFixture::expectedLines() const
{
    return labelTexts(*this, {"expectedHeading", "expected13", "expected12", "expected11",
                              "expected10", "expectedTotal"});
}

QStringList WindowFixture::currentExpectedLines() const
{
    // The total's enabled state stands for the whole block of lines.
    return label(QStringLiteral("expectedTotal"))->isEnabled() ? expectedLines() : QStringList();
}

QAbstractButton* WindowFixture::klarButton() const
{
    return control<QAbstractButton>(FormNames::klarButton());
}

QAbstractButton* WindowFixture::quitButton() const
{
    return control<QAbstractButton>(FormNames::quitButton());
}

QAbstractButton* WindowFixture::rattaButton() const
{
    return control<QAbstractButton>(FormNames::rattaButton());
}

QAbstractButton* WindowFixture::exportButton() const
{
    return control<QAbstractButton>(FormNames::exportButton());
}

QScrollBar* WindowFixture::signSlider(int match) const
{
    return control<QScrollBar>(FormNames::signSlider(match));
}

QScrollBar* WindowFixture::resultSlider(int match) const
{
    return control<QScrollBar>(FormNames::resultSlider(match));
}

QLabel* WindowFixture::matchNumberLabel(int match) const
{
    return label(FormNames::matchNumber(match));
}

QLabel* WindowFixture::signCodeLabel(int match) const
{
    return label(FormNames::signCode(match));
}

QLabel* WindowFixture::resultLabel(int match) const
{
    return label(FormNames::resultSign(match));
}

QLabel* WindowFixture::legendLabel(int count) const
{
    return label(FormNames::legend(count));
}

QLabel* WindowFixture::couponNumberLabel(int coupon) const
{
    return label(FormNames::couponNumber(coupon));
}

QListWidget* WindowFixture::couponList(int coupon) const
{
    return control<QListWidget>(FormNames::couponList(coupon));
}

QLabel* WindowFixture::correctCountLabel(int coupon) const
{
    return label(FormNames::correctCount(coupon));
}

QListWidget* WindowFixture::guaranteeList() const
{
    return control<QListWidget>(FormNames::guaranteeList());
}

QLabel* WindowFixture::instructionsLabel() const
{
    return label(FormNames::instructions());
}

QLabel* WindowFixture::rowInfoLabel() const
{
    return label(FormNames::rowInfo());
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
    // A scroll bar keeps the value within its range and signals only a real change, so setting the
    // value it already has does nothing.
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
        // Checked first because value() would give 0 for an unknown code, and that is no slider
        // position in the table.
        QVERIFY2(kSliderValues.contains(code), qPrintable(QStringLiteral("no code ") + code));
        setSignSlider(m, kSliderValues.value(code));
        QCOMPARE(signCodeLabel(m)->text(), code);
    }
}

void WindowFixture::setResultSlider(int match, int value) const
{
    resultSlider(match)->setValue(value);
}

void WindowFixture::zoomTo(int percent) const
{
    control<QAction>(QStringLiteral("zoomNormalAction"))->trigger();
    // One step is 25 percent: 150 triggers the action at 100 and 125, so twice, and 100 not at
    // all.
    for (int at = 100; at < percent; at += 25) {
        QAction* in = control<QAction>(QStringLiteral("zoomInAction"));
        QVERIFY(in->isEnabled());
        in->trigger();
    }
}

QStringList WindowFixture::fileNames() const
{
    // Folders and hidden files are listed too, so a stray file of either kind shows up in a
    // comparison.
    return dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray WindowFixture::fileBytes(const QString& name) const
{
    QFile file(dir().filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that can't be opened looks the same as an empty one here; fileNames() tells them
        // apart.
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
        // On a tie the colour met first stays, and QHash has no fixed order, so the answer is
        // dependable only when one colour clearly leads.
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

ChildRun rerunAsNobody(const QString& testFunction)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // Naming the function makes the test program run that one alone. Its output goes straight to
    // this process's own, through the forwarded channels.
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                 QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                 testFunction});
    if (!child.waitForStarted()) {
        return {};
    }
    const bool finished = child.waitForFinished(60000);
    // Passing takes an end within 60 seconds, no crash and exit code 0, which QTest gives when
    // nothing failed. If setpriv starts but can't switch user, the result is started but not
    // passed.
    return {true, finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0};
}

QByteArray testData(const QString& relativePath)
{
    QFile file(QStringLiteral(TRIVANE_TEST_DATA "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly)) {
        // qFatal ends the whole run, so a wrong path can't pass for empty data.
        qFatal("missing test data %s", qPrintable(relativePath));
    }
    return file.readAll();
}

QString testDataPath(const QString& relativePath)
{
    return QStringLiteral(TRIVANE_TEST_DATA "/") + relativePath;
}
