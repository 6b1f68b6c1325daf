// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/season/SeasonWeek.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The season's table: a row a week, newest first, in the columns "Vecka" … "Netto", each cell
// the core's text for it. The texts are made once a week is shown, not at each paint.
class SeasonTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SeasonTableModel(QObject* parent = nullptr);

    // The weeks in the order shown.
    void setWeeks(std::vector<trivane::SeasonWeek> weeks);
    const trivane::SeasonWeek& week(int row) const
    {
        return m_weeks[static_cast<std::size_t>(row)];
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<trivane::SeasonWeek> m_weeks;
    std::vector<QStringList> m_texts;
};
