// SPDX-License-Identifier: GPL-3.0-or-later
#include "FetchDriver.h"

#include "app/operator/FetchResultDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

FetchDriver::FetchDriver()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

void FetchDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<FetchResultDialog*>(modal)) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("drawNumber"));
        if (!m_seen) {
            m_seen = true;
            title = dialog->windowTitle();
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->buddy() == nullptr) {
                    question = label->text();
                }
            }
            firstSeen = field->text();
        }
        if (!typed.isEmpty() && !m_typed) {
            m_typed = true;
            field->selectAll();
            QTest::keyClicks(field, typed);
            if (afterTyping) {
                afterTyping();
            }
        }
        // The look-up has had its chance once a number stands there (and what the test waits
        // for holds), or after ten seconds.
        const bool waitingForIt = field->text().isEmpty() || (confirmWhen && !confirmWhen());
        if (waitingForIt && ++m_waited < 1000) {
            return;
        }
        prefilled = field->text();
        if (field->text().isEmpty()) {
            dialog->reject();
            return;
        }
        if (beforeConfirm) {
            beforeConfirm();
        }
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return;
    }
    if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
        sawProgress = true;
        waiting = progress->labelText();
        if (whileFetching) {
            std::exchange(whileFetching, {})();
        }
        if (cancelProgress || (cancelWhen && cancelWhen())) {
            progress->findChild<QPushButton*>()->click();
        }
    }
}
