// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/search/SuggestTable.h"

#include "core/operator/DrawTexts.h"

#include <QCheckBox>
#include <QHeaderView>

using namespace trivane;

namespace {

// Shows a row for each match and holds the check boxes that say which matches keep their code. The
// enumerators are column numbers and follow the order of the header labels. The constructor makes
// all items and boxes once; showSuggestion then only changes texts, and kept reads the boxes
// afresh at each call. A toggled box is passed on as keptChanged, without saying which one it was.
enum Column { Teams, Yours, Keep, Suggested };

QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Enabled alone leaves out the editable and selectable flags, so the cell looks normal but
    // cannot be changed.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

SuggestTable::SuggestTable(const Draw& draw, const SignCodeRow& current, QWidget* parent)
    : QTableWidget(kMatchCount, 4, parent)
{
    setObjectName(QStringLiteral("suggestTable"));
    setHorizontalHeaderLabels({QStringLiteral("Match"), QStringLiteral("Dina tecken"),
                               QStringLiteral("Behåll"), QStringLiteral("Förslaget")});
    setSelectionMode(QAbstractItemView::NoSelection);
    for (int m = 0; m < kMatchCount; ++m) {
        const auto i = static_cast<std::size_t>(m);
        setItem(m, Teams, readOnlyItem(QString::fromStdString(matchNames(draw.matches[i]))));
        setItem(m, Yours, readOnlyItem(QString::fromStdString(current[i].text())));
        // Wide enough for a code before the first search fills the column.
        setItem(m, Suggested, readOnlyItem(QStringLiteral("S1X2")));
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("keep%1").arg(m + 1));
        box->setAccessibleName(QStringLiteral("Match %1: Behåll").arg(m + 1));
        connect(box, &QCheckBox::toggled, this, &SuggestTable::keptChanged);
        m_keep[i] = box;
        // The table takes ownership of the box; m_keep only points to it.
        setCellWidget(m, Keep, box);
    }
    // Measured while the placeholder codes are in place; showSuggestion empties them afterwards
    // and the widths stay.
    resizeColumnsToContents();
    showSuggestion(std::nullopt);
    horizontalHeader()->setStretchLastSection(true);
    // Every match in sight, without scrolling.
    setMinimumHeight(horizontalHeader()->sizeHint().height() + verticalHeader()->length() +
                     2 * frameWidth());
    setMinimumWidth(horizontalHeader()->length() + verticalHeader()->sizeHint().width() +
                    2 * frameWidth());
}

std::array<bool, kMatchCount> SuggestTable::kept() const
{
    std::array<bool, kMatchCount> out{};
    for (std::size_t m = 0; m < m_keep.size(); ++m) {
        out[m] = m_keep[m]->isChecked();
    }
    return out;
}

// Matches count from 1, so match 1 is index 0. Match 0 would wrap to a huge index, for which at()
// throws.
QCheckBox* SuggestTable::keepBox(int match) const
{
    return m_keep.at(static_cast<std::size_t>(match - 1));
}

void SuggestTable::setKeepEnabled(bool enabled)
{
    for (QCheckBox* box : m_keep) {
        box->setEnabled(enabled);
    }
}

void SuggestTable::showSuggestion(const std::optional<SignCodeRow>& codes)
{
    for (int m = 0; m < kMatchCount; ++m) {
        item(m, Suggested)
            ->setText(codes ? QString::fromStdString((*codes)[static_cast<std::size_t>(m)].text())
                            : QString());
    }
}
