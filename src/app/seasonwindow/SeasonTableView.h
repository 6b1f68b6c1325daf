// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonWeek.h"

#include <QTableView>

#include <optional>
#include <vector>

class SeasonTableModel;

// The season window's table: a row a week, chosen whole, read-only.
class SeasonTableView : public QTableView {
    Q_OBJECT

public:
    explicit SeasonTableView(QWidget* parent = nullptr);

    // The weeks in the order shown; the columns fit their texts.
    void showWeeks(std::vector<trivane::SeasonWeek> weeks);
    // The week of the current row.
    std::optional<trivane::SeasonWeek> chosenWeek() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    SeasonTableModel* m_model = nullptr;
};
