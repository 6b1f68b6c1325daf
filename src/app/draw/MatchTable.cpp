// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draw/MatchTable.h"

#include "app/widgets/LayoutUnits.h"
#include "app/widgets/PlainText.h"
#include "core/operator/DrawTexts.h"
#include "core/operator/LiveDraw.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <array>

using namespace trivane;

namespace {

// The ground of a sign the public underplays, the light green of the program's legend.
const QColor kUnderplayed(0x80, 0xFF, 0x80);

constexpr int kMatchColumn = 2505;
constexpr int kPublicColumn = 405;
constexpr int kOddsColumn = 540; // "13,00" whole
constexpr int kTableWidth = kMatchColumn + 3 * kPublicColumn + 3 * kOddsColumn;
constexpr int kFirstPublic = 1;
constexpr int kFirstOdds = 4;
// "Ställning" comes last in the model and stands after the teams on screen, taking its width
// from theirs.
constexpr int kScoreIndex = 7;
constexpr int kScoreColumn = 1005; // "10–10  Halvtid" whole
const std::array<QString, 3> kSignNames = {QStringLiteral("1"), QStringLiteral("X"),
                                           QStringLiteral("2")};

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

QLabel* groupHeader(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setAccessibleDescription(QStringLiteral("Kolumnrubrik"));
    LayoutUnits::place(label, left, top - LayoutUnits::kMatchRowHeight, width,
                       LayoutUnits::kMatchRowHeight);
    return label;
}

// The match's cell text in `room` pixels: whole when it fits; else each team cut short on its
// own, the shorter name keeping what it needs, so that both teams show.
QString fittedNames(const QFontMetrics& metrics, const DrawMatch& match, int room)
{
    const QString whole = qt(matchCellText(match));
    if (metrics.horizontalAdvance(whole) <= room) {
        return whole;
    }
    DrawMatch fitted = match;
    fitted.home.clear();
    fitted.away.clear();
    const QString home = qt(match.home);
    const QString away = qt(match.away);
    const int names = room - metrics.horizontalAdvance(qt(matchCellText(fitted)));
    int homeRoom = std::min(names / 2, metrics.horizontalAdvance(home));
    int awayRoom = std::min(names - homeRoom, metrics.horizontalAdvance(away));
    homeRoom = std::min(names - awayRoom, metrics.horizontalAdvance(home));
    // The parts measured apart may come to a pixel more together.
    for (;;) {
        fitted.home = metrics.elidedText(home, Qt::ElideRight, std::max(homeRoom, 0)).toStdString();
        fitted.away = metrics.elidedText(away, Qt::ElideRight, std::max(awayRoom, 0)).toStdString();
        const QString text = qt(matchCellText(fitted));
        if (metrics.horizontalAdvance(text) <= room || (homeRoom <= 0 && awayRoom <= 0)) {
            return text;
        }
        --(homeRoom > awayRoom ? homeRoom : awayRoom);
    }
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

MatchTable::MatchTable(QWidget* parent, int left, int top)
    : QTableWidget(kMatchCount, 7, parent)
{
    const int firstPublic = left + kMatchColumn;
    const int firstOdds = firstPublic + 3 * kPublicColumn;
    groupHeader(parent, QStringLiteral("Svenska folket"), firstPublic, top, 3 * kPublicColumn);
    groupHeader(parent, QStringLiteral("Odds"), firstOdds, top, 3 * kOddsColumn);
    // Over the headings on the parent, as though made after them.
    raise();

    setObjectName(QStringLiteral("drawTable"));
    setAccessibleName(QStringLiteral("Omgångens matcher"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    // The arrow keys walk the cells; Tab leaves the table as it leaves every other control.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    LayoutUnits::setBackground(this, QColor(Qt::white));
    buildHeadings();
    LayoutUnits::place(this, left, top, kTableWidth,
                       LayoutUnits::kMatchRowHeight * (kMatchCount + 1));
}

void MatchTable::buildHeadings()
{
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* columns = horizontalHeader();
    columns->setMinimumSectionSize(0);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    sizeTable();
    auto* match = new QTableWidgetItem(QStringLiteral("Match"));
    match->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalHeaderItem(0, match);
    for (int s = 0; s < 3; ++s) {
        const auto sign = static_cast<std::size_t>(s);
        // A screen reader says which of the two groups a "1" heads.
        auto* folket = new QTableWidgetItem(kSignNames[sign]);
        folket->setData(Qt::AccessibleTextRole,
                        QStringLiteral("Svenska folket ") + kSignNames[sign]);
        setHorizontalHeaderItem(kFirstPublic + s, folket);
        auto* odds = new QTableWidgetItem(kSignNames[sign]);
        odds->setData(Qt::AccessibleTextRole, QStringLiteral("Odds ") + kSignNames[sign]);
        setHorizontalHeaderItem(kFirstOdds + s, odds);
    }
}

void MatchTable::sizeTable()
{
    // Rows and columns in layout units, as at the zoom the window stands at.
    const int rowHeight = LayoutUnits::toPixels(LayoutUnits::kMatchRowHeight);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setFixedHeight(rowHeight);
    setColumnWidth(0, LayoutUnits::toPixels(kMatchColumn));
    for (int s = 0; s < 3; ++s) {
        setColumnWidth(kFirstPublic + s, LayoutUnits::toPixels(kPublicColumn));
        setColumnWidth(kFirstOdds + s, LayoutUnits::toPixels(kOddsColumn));
    }
    m_sizedAt = LayoutUnits::zoom();
}

void MatchTable::render(const std::optional<Draw>& draw)
{
    const bool zoomed = m_sizedAt != LayoutUnits::zoom();
    if (zoomed) {
        sizeTable();
    }
    fitScoreColumn(draw);
    // The cells carry fonts of their own: made again at another zoom.
    if (draw && (draw != m_shown || zoomed)) {
        for (int row = 0; row < kMatchCount; ++row) {
            showMatch(row, draw->matches[static_cast<std::size_t>(row)]);
        }
    }
    m_shown = draw;
}

void MatchTable::showMatch(int row, const DrawMatch& match)
{
    const QString names = qt(matchCellText(match));
    // Names too long for the column are cut short team by team; the tooltip then holds them
    // whole, and the event comment that the " *" marks. A screen reader reads them whole.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const QString shown = fittedNames(fontMetrics(), match, columnWidth(0) - margin);
    auto* name = cell(shown, Qt::AlignLeft);
    name->setData(Qt::AccessibleTextRole, names);
    QStringList tip;
    if (shown != names) {
        tip << names;
    }
    if (!match.comment.empty()) {
        tip << qt(match.comment);
    }
    name->setToolTip(tip.isEmpty() ? QString() : plainToolTip(tip.join(QLatin1Char('\n'))));
    setItem(row, 0, name);
    for (std::size_t s = 0; s < kSigns.size(); ++s) {
        const int column = static_cast<int>(s);
        auto* folket = cell(qt(publicText(match, kSigns[s])), Qt::AlignHCenter);
        if (const auto mark = underplayedText(match, kSigns[s])) {
            QFont bold = font();
            bold.setBold(true);
            folket->setFont(bold);
            folket->setBackground(kUnderplayed);
            folket->setToolTip(qt(*mark));
        }
        setItem(row, kFirstPublic + column, folket);
        setItem(row, kFirstOdds + column, cell(qt(oddsText(match, kSigns[s])), Qt::AlignRight));
    }
}

void MatchTable::showScoreColumn(bool shown)
{
    // Only a draw under way or settled has the column at all, so that a screen reader finds
    // no empty one beside an open draw.
    if (shown == (columnCount() > kScoreIndex)) {
        return;
    }
    setColumnCount(shown ? kScoreIndex + 1 : kScoreIndex);
    if (!shown) {
        return;
    }
    auto* heading = new QTableWidgetItem(QStringLiteral("Ställning"));
    heading->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalHeaderItem(kScoreIndex, heading);
    horizontalHeader()->moveSection(kScoreIndex, 1);
    for (int row = 0; row < kMatchCount; ++row) {
        setItem(row, kScoreIndex, cell(QString(), Qt::AlignLeft));
    }
}

bool MatchTable::hasScores(const std::optional<Draw>& draw)
{
    return draw && (isClosedByState(*draw) || isSettled(*draw));
}

void MatchTable::fitScoreColumn(const std::optional<Draw>& draw)
{
    // Before the names are shown, so that a name's tooltip knows the width it has.
    const bool live = hasScores(draw);
    showScoreColumn(live);
    setColumnWidth(0, LayoutUnits::toPixels(live ? kMatchColumn - kScoreColumn : kMatchColumn));
    if (live) {
        setColumnWidth(kScoreIndex, LayoutUnits::toPixels(kScoreColumn));
    }
}

void MatchTable::renderScores(const std::optional<Draw>& draw)
{
    if (!hasScores(draw)) {
        return;
    }
    for (int row = 0; row < kMatchCount; ++row) {
        item(row, kScoreIndex)
            ->setText(qt(scoreText(draw->matches[static_cast<std::size_t>(row)])));
    }
}
