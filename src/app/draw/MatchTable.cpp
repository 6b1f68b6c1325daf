// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draw/MatchTable.h"

#include "app/draw/TeamNames.h"
#include "app/widgets/LayoutUnits.h"
#include "app/widgets/PlainText.h"
#include "core/forecast/OwnPercentTexts.h"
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
// The ground of the odds cells that hold the player's own percentages instead.
const QColor kOwn(0xFF, 0xFF, 0xC0);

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
    m_publicHeading =
        groupHeader(parent, QStringLiteral("Svenska folket"), firstPublic, top, 3 * kPublicColumn);
    m_oddsHeading = groupHeader(parent, QStringLiteral("Odds"), firstOdds, top, 3 * kOddsColumn);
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
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column >= kFirstOdds && column < kFirstOdds + 3) {
            emit oddsDoubleClicked(row + 1);
        }
    });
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

void MatchTable::render(const std::optional<Draw>& draw, const OwnPercentRow& own)
{
    const bool zoomed = m_sizedAt != LayoutUnits::zoom();
    if (zoomed) {
        sizeTable();
    }
    // The cells carry fonts of their own: made again at another zoom.
    const bool anew = draw && (draw != m_shown || own != m_shownOwn || zoomed);
    m_shown = draw;
    m_shownOwn = own;
    fitScoreColumn();
    if (anew) {
        showMatches();
    }
}

void MatchTable::showMatches()
{
    for (std::size_t m = 0; m_shown && m < m_shown->matches.size(); ++m) {
        showMatch(static_cast<int>(m), m_shown->matches[m], m_shownOwn[m]);
    }
}

int MatchTable::layoutMatchColumn() const
{
    return LayoutUnits::toPixels(hasScores(m_shown) ? kMatchColumn - kScoreColumn : kMatchColumn);
}

int MatchTable::namesShortfall() const
{
    const int wanted = m_shown ? TeamNames::widest(fontMetrics(), *m_shown) : 0;
    return std::max(0, wanted + TeamNames::cellMargin(*style()) - layoutMatchColumn());
}

void MatchTable::widen(int pixels)
{
    m_widened = pixels;
    resize(LayoutUnits::toPixels(kTableWidth) + pixels, height());
    for (QLabel* heading : {m_publicHeading, m_oddsHeading}) {
        LayoutUnits::placeFurtherRight(heading, pixels);
    }
    if (columnWidth(0) != layoutMatchColumn() + pixels) {
        setColumnWidth(0, layoutMatchColumn() + pixels);
        showMatches();
    }
}

void MatchTable::showMatch(int row, const DrawMatch& match, const std::optional<OwnPercent>& own)
{
    const QString names = qt(matchCellText(match));
    // Names too long for the column are cut short team by team; the tooltip then holds them
    // whole, and the event comment that the " *" marks. A screen reader reads them whole.
    const int room = columnWidth(0) - TeamNames::cellMargin(*style());
    const QString shown = TeamNames::fitted(fontMetrics(), match, room);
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
        if (const auto mark = underplayedText(match, kSigns[s], own)) {
            QFont bold = font();
            bold.setBold(true);
            folket->setFont(bold);
            folket->setBackground(kUnderplayed);
            folket->setToolTip(qt(*mark));
        }
        setItem(row, kFirstPublic + column, folket);
        if (!own) {
            setItem(row, kFirstOdds + column, cell(qt(oddsText(match, kSigns[s])), Qt::AlignRight));
        }
    }
    if (!own) {
        // The row is filled anew over what it showed before, perhaps the player's figures.
        if (columnSpan(row, kFirstOdds) > 1) {
            setSpan(row, kFirstOdds, 1, 1);
        }
        return;
    }
    // The player's own figures in one cell across the odds, marked as his and set apart by
    // their ground; what they stand for instead of is said whole in the tooltip and to a
    // screen reader.
    setSpan(row, kFirstOdds, 1, 3);
    auto* figure = cell(qt(ownPercentCellText(*own)), Qt::AlignHCenter);
    const QString description = qt(ownPercentDescription(*own, match));
    QFont italic = font();
    italic.setItalic(true);
    figure->setFont(italic);
    figure->setBackground(kOwn);
    figure->setToolTip(plainToolTip(description));
    figure->setData(Qt::AccessibleTextRole, description);
    setItem(row, kFirstOdds, figure);
    // Hidden under the span, they would still be read out.
    for (int column = kFirstOdds + 1; column < kFirstOdds + 3; ++column) {
        delete takeItem(row, column);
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

void MatchTable::fitScoreColumn()
{
    // Before the names are shown, so that a name's tooltip knows the width it has.
    const bool live = hasScores(m_shown);
    showScoreColumn(live);
    setColumnWidth(0, layoutMatchColumn() + m_widened);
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
