// SPDX-License-Identifier: GPL-3.0-or-later
#include "FetchDriver.h"

#include "app/operator/FetchResultDialog.h"
#include "app/operator/FetchSteps.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// How long the player waits before giving up, so that a fault which leaves a dialog open fails
// the test in seconds instead of at CTest's limit. While a request of the window is still
// open the wait is the network's: under Wine on a loaded machine an answer from the loopback
// server has taken most of a minute. Once every request is over, what the answers bring about
// happens in the same turn of the event loop, so a few seconds are plenty even there.
constexpr int kNetworkDeadlineMs = 60000;
constexpr int kAfterTheAnswersMs = 5000;

// The window's requests that are still open; the dialogs' parent is the window.
int openRequests(const QWidget& dialog)
{
    if (dialog.parentWidget() == nullptr) {
        return 0;
    }
    int open = 0;
    for (const auto* manager :
         dialog.parentWidget()->window()->findChildren<QNetworkAccessManager*>()) {
        for (const QNetworkReply* reply : manager->findChildren<QNetworkReply*>()) {
            open += reply->isFinished() ? 0 : 1;
        }
    }
    return open;
}

// Whether `done` holds, checked until every request of the window has been over for a few
// seconds, or until the network's deadline.
class Deadline {
public:
    explicit Deadline(const QWidget& dialog)
        : m_dialog(dialog)
    {
        m_since.start();
    }
    // Whether to wait on: neither met nor past.
    bool waiting()
    {
        if (m_since.elapsed() > kNetworkDeadlineMs) {
            m_reason = QStringLiteral("a request was still open after %1 s")
                           .arg(kNetworkDeadlineMs / 1000);
            return false;
        }
        if (openRequests(m_dialog) > 0) {
            m_quiet.invalidate();
            return true;
        }
        if (!m_quiet.isValid()) {
            m_quiet.start();
        }
        if (m_quiet.elapsed() > kAfterTheAnswersMs) {
            m_reason =
                QStringLiteral("every request was over for %1 s").arg(kAfterTheAnswersMs / 1000);
            return false;
        }
        return true;
    }
    QString reason() const { return m_reason; }

private:
    const QWidget& m_dialog;
    QElapsedTimer m_since;
    QElapsedTimer m_quiet;
    QString m_reason;
};

bool waitUntil(const QWidget& dialog, const std::function<bool()>& done, const char* what)
{
    Deadline deadline(dialog);
    // Ends at the deadline at the latest; the outer bound is only a backstop.
    const bool ended =
        QTest::qWaitFor([&] { return done() || !deadline.waiting(); }, 2 * kNetworkDeadlineMs);
    if (ended && done()) {
        return true;
    }
    qWarning("FetchDriver: gave up waiting for %s: %s", what, qPrintable(deadline.reason()));
    return false;
}

} // namespace

FetchDriver::FetchDriver()
{
    FetchSteps::setTestHooks([this](FetchResultDialog& dialog) { answerDialog(dialog); },
                             [this](QProgressDialog& progress) { answerProgress(progress); });
}

FetchDriver::~FetchDriver()
{
    FetchSteps::setTestHooks({}, {});
}

void FetchDriver::answerDialog(FetchResultDialog& dialog)
{
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("drawNumber"));
    title = dialog.windowTitle();
    auto* lookUpReason = dialog.findChild<QLabel*>(QStringLiteral("lookUpReason"));
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy() == nullptr && label != lookUpReason) {
            question = label->text();
        }
    }
    firstSeen = field->text();
    if (whenOpen) {
        whenOpen();
    }
    if (clearsField) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        prefilled = field->text();
        dialog.reject();
        return;
    }
    if (!typed.isEmpty()) {
        field->selectAll();
        QTest::keyClicks(field, typed);
        if (afterTyping) {
            afterTyping();
        }
    }
    // The look-up has had its chance once a number stands there and what the test waits for
    // holds, however slowly a loaded machine (or Wine) serves it; a look-up that never answers
    // leaves the field empty, and the player gives up. One that found nothing says so at once.
    const bool ready = waitUntil(
        dialog,
        [&] {
            return (!field->text().isEmpty() && (!confirmWhen || confirmWhen())) ||
                   (field->text().isEmpty() && lookUpReason->isVisible());
        },
        "the draw number (and what the test waits for) in the dialog");
    lookUpFailure = lookUpReason->isVisible() ? lookUpReason->text() : QString();
    prefilled = field->text();
    if (!ready && !field->text().isEmpty()) {
        // What the test waited for never held: the player cancels, and the test sees why.
        dialog.reject();
        return;
    }
    if (field->text().isEmpty()) {
        dialog.reject();
        return;
    }
    if (beforeConfirm) {
        beforeConfirm();
    }
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

void FetchDriver::answerProgress(QProgressDialog& progress)
{
    sawProgress = true;
    waiting = progress.labelText();
    if (whileFetching) {
        std::exchange(whileFetching, {})();
    }
    auto* cancel = progress.findChild<QPushButton*>();
    if (cancelProgress || cancelWhen) {
        // When what the test waits for never comes, the player cancels all the same, and the
        // test sees why.
        if (cancelWhen) {
            waitUntil(progress, cancelWhen, "the moment to cancel");
        }
        cancel->click();
        return;
    }
    // The answer ends the box. One that never comes, with no request left open to bring it,
    // would hold the box open for good: the player gives up after the same deadline.
    auto* watch = new QTimer(&progress);
    auto deadline = std::make_shared<Deadline>(progress);
    QObject::connect(watch, &QTimer::timeout, &progress, [watch, deadline, cancel] {
        if (!deadline->waiting()) {
            watch->stop();
            qWarning("FetchDriver: gave up waiting for the answer behind the progress box: %s",
                     qPrintable(deadline->reason()));
            cancel->click();
        }
    });
    watch->start(10);
}
