// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/search/SearchFlow.h"

#include "app/search/SuggestDialog.h"
#include "app/undo/EditHistory.h"
#include "core/forecast/SearchTexts.h"
#include "core/week/Week.h"

#include <QAction>

using namespace trivane;

// Offers the search only while suggestionShortfall finds nothing lacking in the week's inputs, and
// turns an accepted suggestion into one change of signs through the edit history.
SearchFlow::SearchFlow(Week& week, EditHistory& history, QWidget* parent)
    : QObject(parent)
    , m_week(week)
    , m_history(history)
    , m_parent(parent)
{}

void SearchFlow::render(QAction* item) const
{
    const auto shortfall = suggestionShortfall(m_week.forecastInputs());
    item->setEnabled(!shortfall);
    item->setStatusTip(shortfall ? QString::fromStdString(*shortfall) : QString());
}

void SearchFlow::onSuggestChosen()
{
    const auto inputs = m_week.forecastInputs();
    // Tested again here, as the week may have changed since the item was last rendered; below this
    // the inputs are dereferenced without another test.
    if (suggestionShortfall(inputs)) {
        return;
    }
    const auto codes = SuggestDialog::ask(m_parent, *inputs, m_week.signCodes());
    // Used, and the week still has the draw it was searched for.
    if (codes && m_week.draw() && m_week.draw()->drawNumber == inputs->draw.drawNumber) {
        m_history.changeSignCodes(*codes, QStringLiteral("förslaget"));
    }
}
