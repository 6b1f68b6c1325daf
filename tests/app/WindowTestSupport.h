// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/platform/Clock.h"
#include "app/widgets/FormNames.h"
#include "app/window/MainWindow.h"

#include <QColor>
#include <QDir>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class QListWidget;
class QScrollBar;

// A clock that gives the readings it was told, one per call; the last one repeats.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::deque<trivane::LocalDateTime> readings);
    trivane::LocalDateTime now() const override;
    void setReadings(std::deque<trivane::LocalDateTime> readings);

private:
    mutable std::deque<trivane::LocalDateTime> m_readings;
};

// What one message box showed.
struct SeenMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts; // a question's buttons of its own, in their order
    QString clicked;         // the one clicked, empty when none was
};

// Answers every message box the program shows while it lives, through the box's test hook, and
// records what each showed; tests compare the records afterwards. `whileOpen` runs at the moment
// each box stands open, to look at the disk or the window then. A question (a box with buttons
// of its own) is answered by the next button text given to `answer`; with none left it is
// left unanswered, which cancels it.
class MessageCatcher {
public:
    explicit MessageCatcher(std::function<void()> whileOpen = {});
    ~MessageCatcher();
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    const QList<SeenMessage>& seen() const { return m_seen; }
    QStringList texts() const;
    // The buttons the next questions are answered with, in turn ("Ersätt", "Avbryt").
    void answer(const QStringList& buttonTexts);

private:
    std::function<void()> m_whileOpen;
    QList<SeenMessage> m_seen;
    QStringList m_answers;
};

// A fresh window in a fresh temporary working directory, with a fixed clock and settings of
// its own in a temporary folder (never the player's).
class WindowFixture {
public:
    explicit WindowFixture(const trivane::LocalDateTime& when = {2016, 3, 11, 14, 5, 9});
    ~WindowFixture();

    // Closes the window and opens a new one, as a new run of the program with the same settings
    // and working directory.
    void restartWindow();
    QDir settingsDir() const { return QDir(m_settingsDir.path()); }

    MainWindow* window() const { return m_window.get(); }
    FixedClock& clock() const { return *m_clock; }
    QDir dir() const { return QDir(m_dir.path()); }

    template <typename T> T* control(const QString& name) const
    {
        return m_window->findChild<T*>(name);
    }
    QLabel* label(const QString& name) const;
    // The form itself, wherever the window holds it.
    QWidget* form() const { return control<QWidget>(QStringLiteral("form")); }

    // The controls in the player's words; matches run 1..13, coupons 1..24.
    QAbstractButton* klarButton() const;
    QAbstractButton* quitButton() const;
    QAbstractButton* rattaButton() const;
    QAbstractButton* exportButton() const;
    QScrollBar* signSlider(int match) const;
    QScrollBar* resultSlider(int match) const;
    QLabel* matchNumberLabel(int match) const;
    QLabel* signCodeLabel(int match) const;
    QLabel* resultLabel(int match) const;
    QLabel* legendLabel(int count) const; // 10..13
    QLabel* couponNumberLabel(int coupon) const;
    QListWidget* couponList(int coupon) const;
    QLabel* correctCountLabel(int coupon) const;
    QListWidget* guaranteeList() const;
    QLabel* instructionsLabel() const;
    QLabel* rowInfoLabel() const;
    QLabel* statusLabel() const;
    QString statusText() const;

    // What the window shows, as the tests compare it.
    QStringList signCodes() const; // the 13 codes under the sign sliders: "S1  ", "U X ", ...
    QStringList chanceLines() const;
    QStringList expectedLines() const;
    // The expected payout's lines once they are worked out for what the window shows (not
    // greyed); none while greyed.
    QStringList currentExpectedLines() const;

    // Clicks a button as the player does; a hidden or missing one fails the test.
    void click(QAbstractButton* button) const;
    void setSignSlider(int match, int value) const;
    // Sets the 13 sign sliders to the codes given ("S1  ", "U X ", ...) and checks that each
    // shows its code.
    void setSignCodes(const QStringList& codes) const;
    void setResultSlider(int match, int value) const;
    // "Normal storlek", then "Zooma in" until `percent` (100, 125, 150, 175 or 200), as the
    // player chooses them in the "Visa" menu.
    void zoomTo(int percent) const;

    QStringList fileNames() const;
    QByteArray fileBytes(const QString& name) const;

private:
    void openWindow();

    QTemporaryDir m_dir;
    QTemporaryDir m_settingsDir;
    QString m_previousDir;
    trivane::LocalDateTime m_when;
    FixedClock* m_clock = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

// The colour most of a widget's rendered picture shows: its background.
QColor dominantColour(QWidget* widget);

QColor buttonFaceColour();

// How a test function ran again as the unprivileged user "nobody", through setpriv: root passes
// every permission check, so a test of a refusal for want of permission runs itself again
// without that power. `started` is false when setpriv is missing.
struct ChildRun {
    bool started = false;
    bool passed = false;
};
ChildRun rerunAsNobody(const QString& testFunction);

// A file of the tests' own data, under tests/data, read whole.
QByteArray testData(const QString& relativePath);
QString testDataPath(const QString& relativePath);
