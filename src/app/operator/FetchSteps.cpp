// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/FetchSteps.h"

#include "app/operator/DrawLookUp.h"

#include <QProgressDialog>
#include <QTimer>

namespace FetchSteps {

namespace {
// Runs the two waiting steps of a fetch, each in a modal loop of its own: a dialog for the number,
// then a progress box around one GET. Answers arrive while the loop runs and write to objects on
// the stack, so each request is given a context that dies with the same block. The hooks are one
// set shared by both steps, queued before a loop starts and run inside it.
struct TestHooks {
    std::function<void(FetchResultDialog&)> onDialog;
    std::function<void(QProgressDialog&)> onProgress;
};

TestHooks& testHooks()
{
    static TestHooks hooks;
    return hooks;
}
} // namespace

void setTestHooks(std::function<void(FetchResultDialog&)> onDialog,
                  std::function<void(QProgressDialog&)> onProgress)
{
    testHooks() = TestHooks{std::move(onDialog), std::move(onProgress)};
}

std::optional<int> askDrawNumber(QWidget* parent, OperatorClient& client,
                                 FetchResultDialog::Asking asking,
                                 const trivane::LocalDateTime& weekMoment, std::optional<int> known,
                                 std::optional<int>* typed)
{
    FetchResultDialog dialog(parent, asking);
    // This goes before any suggestion, as it marks the field as typed: with 4801 typed and 4912
    // known, the dialog shows 4801.
    if (typed != nullptr && *typed) {
        dialog.setTypedDraw(**typed);
    }
    if (known) {
        dialog.suggestDraw(*known);
    } else {
        dialog.lookingUp();
        DrawLookUp::run(
            client, weekMoment, &dialog, [&dialog](int draw) { dialog.suggestDraw(draw); },
            [&dialog](const QString& reason) { dialog.lookUpFailed(reason); });
    }
    if (testHooks().onDialog) {
        QTimer::singleShot(0, &dialog, [&dialog] { testHooks().onDialog(dialog); });
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Written back before the cancel check, so a number typed and then cancelled still reaches the
    // caller.
    if (typed != nullptr) {
        *typed = dialog.typedDraw();
    }
    if (!accepted) {
        return std::nullopt;
    }
    return dialog.drawNumber();
}

std::optional<OperatorClient::Answer> getWhileWaiting(QWidget* parent, OperatorClient& client,
                                                      const QString& path, const QString& waiting)
{
    QProgressDialog progress(waiting, QStringLiteral("Avbryt"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("fetchProgress"));
    progress.setWindowTitle(QStringLiteral("Trivane"));
    if (parent != nullptr) {
        progress.setFont(parent->window()->font());
    }
    // Shows the box at once instead of after Qt's usual delay; closing it is left to the answer or
    // the player.
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    std::optional<OperatorClient::Answer> answer;
    // Gone with the block: after "Avbryt" the request is abandoned.
    QObject request;
    // The answer must come inside exec below, since an accept before it would not end that loop;
    // get keeps to this by not calling back before it returns. `request` is declared last and so
    // destroyed first, while the captured references still hold.
    client.get(path, &request, [&answer, &progress](const OperatorClient::Answer& a) {
        answer = a;
        progress.accept();
    });
    if (testHooks().onProgress) {
        QTimer::singleShot(0, &progress, [&progress] { testHooks().onProgress(progress); });
    }
    progress.exec();
    return answer;
}

} // namespace FetchSteps
