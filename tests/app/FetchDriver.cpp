// SPDX-License-Identifier: GPL-3.0-or-later
#include "FetchDriver.h"

#include "app/operator/FetchResultDialog.h"
#include "app/operator/FetchSteps.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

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
    const bool ready = QTest::qWaitFor(
        [&] {
            return (!field->text().isEmpty() && (!confirmWhen || confirmWhen())) ||
                   (field->text().isEmpty() && lookUpReason->isVisible());
        },
        60000);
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
    if (cancelProgress || (cancelWhen && QTest::qWaitFor(cancelWhen, 60000))) {
        progress.findChild<QPushButton*>()->click();
    }
}
