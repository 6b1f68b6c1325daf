// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seasonwindow/SeasonTableView.h"

#include "app/seasonwindow/SeasonTableModel.h"

#include <QEvent>
#include <QHeaderView>

using namespace trivane;

// Shows the weeks as whole, read-only rows and hands back the one chosen. Weeks go to the model
// through showWeeks, and chosenWeek looks the current row up in that same model, so row and week
// belong together.
SeasonTableView::SeasonTableView(QWidget* parent)
    : QTableView(parent)
    , m_model(new SeasonTableModel(this))
{
    setObjectName(QStringLiteral("seasonTable"));
    setAccessibleName(QStringLiteral("Mina veckor"));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
}

void SeasonTableView::showWeeks(std::vector<SeasonWeek> weeks)
{
    m_model->setWeeks(std::move(weeks));
    resizeColumnsToContents();
}

// Goes by the current index, not the selection; with no current row, as in an empty table, it is
// nullopt. The week is a copy, so it stays good when showWeeks replaces the model's weeks.
std::optional<SeasonWeek> SeasonTableView::chosenWeek() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? std::optional<SeasonWeek>(m_model->week(current.row()))
                             : std::nullopt;
}

void SeasonTableView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // A new zoom: the columns fit their texts at the new size.
    if (event->type() == QEvent::FontChange) {
        resizeColumnsToContents();
    }
}
