// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/operator/FetchResultDialog.h"
#include "app/operator/OperatorClient.h"
#include "core/text/LocalDateTime.h"

#include <QString>

#include <functional>
#include <optional>

class QProgressDialog;
class QWidget;

// The two steps every fetch from the operator takes, for the result and for the matches alike.
namespace FetchSteps {

// The draw number the player confirms in the dialog: filled in at once with `known`, else with
// the draw of the week made at `weekMoment` once the look-up answers. nullopt when cancelled.
// With `typed`, the number the player typed before is offered first, and afterwards `typed`
// holds what the player typed this time, if anything.
std::optional<int> askDrawNumber(QWidget* parent, OperatorClient& client,
                                 FetchResultDialog::Asking asking,
                                 const trivane::LocalDateTime& weekMoment,
                                 std::optional<int> known = std::nullopt,
                                 std::optional<int>* typed = nullptr);

// GETs `path` behind a modal box saying `waiting` ("Hämtar resultat…") with "Avbryt"; nullopt
// when the player cancelled, and the request is then abandoned.
std::optional<OperatorClient::Answer> getWhileWaiting(QWidget* parent, OperatorClient& client,
                                                      const QString& path, const QString& waiting);

// For tests: while set, `onDialog` and `onProgress` run as soon as the dialog or the progress
// box stands open, inside its modal loop, to play the player's part there.
void setTestHooks(std::function<void(FetchResultDialog&)> onDialog,
                  std::function<void(QProgressDialog&)> onProgress);

} // namespace FetchSteps
