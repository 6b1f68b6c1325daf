// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonwindow/SeasonTableModel.h"

#include "core/season/SeasonTable.h"

using namespace trivane;

// Serves the season's weeks to a Qt view as a table of ready-made texts. setWeeks() replaces the
// whole content and turns each week into a row of strings, so data() only has to look a text up by
// row and column. m_weeks and m_texts must keep the same order and length, because rowCount()
// counts the one while data() reads the other.
SeasonTableModel::SeasonTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

void SeasonTableModel::setWeeks(std::vector<SeasonWeek> weeks)
{
    // Both vectors change between the begin and end of the reset, so that attached views drop
    // their old indexes and read everything anew.
    beginResetModel();
    m_weeks = std::move(weeks);
    m_texts.clear();
    m_texts.reserve(m_weeks.size());
    for (const SeasonWeek& week : m_weeks) {
        QStringList row;
        row.reserve(static_cast<qsizetype>(kSeasonColumnCount));
        for (const std::string& text : seasonRowTexts(week)) {
            row.append(QString::fromStdString(text));
        }
        m_texts.push_back(std::move(row));
    }
    endResetModel();
}

int SeasonTableModel::rowCount(const QModelIndex& parent) const
{
    // The cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_weeks.size());
}

int SeasonTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kSeasonColumnCount);
}

QVariant SeasonTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return m_texts[static_cast<std::size_t>(index.row())][index.column()];
    }
    // The date reads from the left, the numbers line up on the right.
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
}

QVariant SeasonTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        const std::string_view name = kSeasonColumnNames[static_cast<std::size_t>(section)];
        // A string_view need not end in a null character, so its length is passed along.
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return {};
}
