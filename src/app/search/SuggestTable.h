// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Counts.h"
#include "core/model/SignCode.h"
#include "core/operator/Draw.h"

#include <QTableWidget>

#include <array>
#include <optional>

class QCheckBox;

// The search dialog's 13 matches: the teams, "Dina tecken" (the code on screen), "Behåll" (a
// check box: the match keeps exactly its code) and "Förslaget", empty until a search ends.
class SuggestTable : public QTableWidget {
    Q_OBJECT

public:
    SuggestTable(const trivane::Draw& draw, const trivane::SignCodeRow& current,
                 QWidget* parent = nullptr);

    std::array<bool, trivane::kMatchCount> kept() const;
    QCheckBox* keepBox(int match) const;
    void setKeepEnabled(bool enabled);
    // The suggestion's codes in its column; nullopt empties it.
    void showSuggestion(const std::optional<trivane::SignCodeRow>& codes);

signals:
    void keptChanged();

private:
    std::array<QCheckBox*, trivane::kMatchCount> m_keep{};
};
