// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draw/DrawPanel.h"

#include "app/draw/ForecastView.h"
#include "app/draw/TurnoverField.h"
#include "app/widgets/LayoutUnits.h"
#include "app/widgets/PlainText.h"
#include "core/forecast/ForecastTexts.h"
#include "core/operator/DrawTexts.h"
#include "core/operator/LiveDraw.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace trivane;

namespace {

const QColor kGrey(192, 192, 192);
// The ground of a sign the public underplays, the light green of the program's legend.
const QColor kUnderplayed(0x80, 0xFF, 0x80);

constexpr int kLeft = 120;
constexpr int kWidth = 5340;
constexpr int kPanelWidth = kLeft + kWidth + 120;
constexpr int kPanelHeight = 7470; // the form's
// The header row stands level with the form's coupon numbers, the match rows with the sliders.
constexpr int kTableTop = 2160;
constexpr int kChanceTop = kTableTop + LayoutUnits::kMatchRowHeight * (kMatchCount + 1) + 120;
constexpr int kChanceHeight = 1800;
// Room for the following lines under the table, the first of which may wrap: the panel grows
// by it below the form while a draw is followed, so the chance and the payout keep theirs.
constexpr int kFollowRoom = 600;
constexpr int kMatchColumn = 2505;
constexpr int kPublicColumn = 405;
constexpr int kOddsColumn = 540; // "13,00" whole
constexpr int kFirstPublic = 1;
constexpr int kFirstOdds = 4;
// "Ställning" comes last in the model and stands after the teams on screen, taking its width
// from theirs.
constexpr int kScoreIndex = 7;
constexpr int kScoreColumn = 1005; // "10–10  Halvtid" whole
const std::array<QString, 3> kSignNames = {QStringLiteral("1"), QStringLiteral("X"),
                                           QStringLiteral("2")};
const std::array<QString, 4> kChanceNames = {
    QStringLiteral("Chans 13 rätt"), QStringLiteral("Chans minst 12 rätt"),
    QStringLiteral("Chans minst 11 rätt"), QStringLiteral("Chans minst 10 rätt")};

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

QLabel* line(QWidget* parent, const QString& name, const QString& description)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleDescription(description);
    return label;
}

QLabel* groupHeader(QWidget* parent, const QString& text, int left, int width)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setAccessibleDescription(QStringLiteral("Kolumnrubrik"));
    LayoutUnits::place(label, left, kTableTop - LayoutUnits::kMatchRowHeight, width,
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

DrawPanel::DrawPanel(QWidget* parent)
    : QDockWidget(QStringLiteral("Omgången"), parent)
{
    setObjectName(QStringLiteral("drawPanel"));
    // A fixed part of the window: no title bar, nothing to drag, float or close.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty title bar, whose size is nothing at all rather than none given.
    auto* noTitle = new QWidget(this);
    (new QHBoxLayout(noTitle))->setContentsMargins(0, 0, 0, 0);
    setTitleBarWidget(noTitle);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("drawPanelContent"));
    LayoutUnits::setBackground(content, kGrey);
    // Sized and lettered in layout units, so that it zooms with the form.
    LayoutUnits::fixSize(content, kPanelWidth, kPanelHeight);
    LayoutUnits::setFont(content, 8);
    buildHeadings(content);
    buildTurnoverField(content);
    buildTable(content);
    buildChance(content);
    buildFollowLines();
    setWidget(content);
    hide();
}

void DrawPanel::buildHeadings(QWidget* content)
{
    m_number = line(content, QStringLiteral("drawHeading"), QStringLiteral("Omgång"));
    QFont bold = m_number->font();
    bold.setBold(true);
    m_number->setFont(bold);
    LayoutUnits::setFont(m_number, 9.75);
    LayoutUnits::place(m_number, kLeft, 120, kWidth, 255);
    m_close = line(content, QStringLiteral("closeOfPlay"), QStringLiteral("Spelstopp"));
    LayoutUnits::place(m_close, kLeft, 420, kWidth, 255);
    m_turnover = line(content, QStringLiteral("turnover"), QStringLiteral("Omsättning"));
    LayoutUnits::place(m_turnover, kLeft, 660, kWidth, 255);
}

void DrawPanel::buildTable(QWidget* content)
{
    const int firstPublic = kLeft + kMatchColumn;
    const int firstOdds = firstPublic + 3 * kPublicColumn;
    groupHeader(content, QStringLiteral("Svenska folket"), firstPublic, 3 * kPublicColumn);
    groupHeader(content, QStringLiteral("Odds"), firstOdds, 3 * kOddsColumn);

    m_table = new QTableWidget(kMatchCount, 7, content);
    m_table->setObjectName(QStringLiteral("drawTable"));
    m_table->setAccessibleName(QStringLiteral("Omgångens matcher"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::StrongFocus);
    // The arrow keys walk the cells; Tab leaves the table as it leaves every other control.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    LayoutUnits::setBackground(m_table, QColor(Qt::white));

    QHeaderView* rows = m_table->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* columns = m_table->horizontalHeader();
    columns->setMinimumSectionSize(0);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    sizeTable();
    auto* match = new QTableWidgetItem(QStringLiteral("Match"));
    match->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->setHorizontalHeaderItem(0, match);
    for (int s = 0; s < 3; ++s) {
        const auto sign = static_cast<std::size_t>(s);
        // A screen reader says which of the two groups a "1" heads.
        auto* folket = new QTableWidgetItem(kSignNames[sign]);
        folket->setData(Qt::AccessibleTextRole,
                        QStringLiteral("Svenska folket ") + kSignNames[sign]);
        m_table->setHorizontalHeaderItem(kFirstPublic + s, folket);
        auto* odds = new QTableWidgetItem(kSignNames[sign]);
        odds->setData(Qt::AccessibleTextRole, QStringLiteral("Odds ") + kSignNames[sign]);
        m_table->setHorizontalHeaderItem(kFirstOdds + s, odds);
    }
    LayoutUnits::place(m_table, kLeft, kTableTop, kWidth,
                       LayoutUnits::kMatchRowHeight * (kMatchCount + 1));
}

void DrawPanel::buildTurnoverField(QWidget* content)
{
    auto* label = new QLabel(QStringLiteral("Omsättning vid spelstopp:"), content);
    label->setObjectName(QStringLiteral("closingTurnoverLabel"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAccessibleDescription(QStringLiteral("Fältets rubrik"));
    LayoutUnits::place(label, kLeft, 960, 2280, 300);
    m_turnoverField = new TurnoverField(content);
    label->setBuddy(m_turnoverField);
    LayoutUnits::place(m_turnoverField, kLeft + 2280, 960, 1560, 300);
}

void DrawPanel::buildChance(QWidget* content)
{
    auto* box = new QWidget(content);
    m_chanceBox = box;
    LayoutUnits::place(box, kLeft, kChanceTop, kWidth, kChanceHeight);
    // The following lines of a draw under way on top (see buildFollowLines), then a grid: the
    // chance in the first column, the lines on what the system is worth beside and under it.
    auto* outer = new QVBoxLayout(box);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* grid = new QWidget(box);
    outer->addWidget(grid, 1);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    m_chanceHeading = line(box, QStringLiteral("chanceHeading"), QStringLiteral("Chansrubrik"));
    m_chanceHeading->setWordWrap(true);
    layout->addWidget(m_chanceHeading, 0, 0);
    for (std::size_t k = 0; k < m_chance.size(); ++k) {
        m_chance[k] = line(box, QStringLiteral("chance%1").arg(13 - k), kChanceNames[k]);
        layout->addWidget(m_chance[k], 1 + static_cast<int>(k), 0);
    }
    m_forecast = new ForecastView(box, layout, 0);
    layout->setRowStretch(layout->rowCount(), 1);
}

void DrawPanel::sizeTable()
{
    // Rows and columns in layout units, as at the zoom the window stands at.
    const int rowHeight = LayoutUnits::toPixels(LayoutUnits::kMatchRowHeight);
    m_table->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_table->horizontalHeader()->setFixedHeight(rowHeight);
    m_table->setColumnWidth(0, LayoutUnits::toPixels(kMatchColumn));
    for (int s = 0; s < 3; ++s) {
        m_table->setColumnWidth(kFirstPublic + s, LayoutUnits::toPixels(kPublicColumn));
        m_table->setColumnWidth(kFirstOdds + s, LayoutUnits::toPixels(kOddsColumn));
    }
    m_sizedAt = LayoutUnits::zoom();
}

void DrawPanel::render(const Week& week, bool wanted)
{
    const std::optional<Draw>& draw = week.draw();
    const bool zoomed = m_sizedAt != LayoutUnits::zoom();
    if (zoomed) {
        sizeTable();
    }
    fitScoreColumn(draw);
    // The cells carry fonts of their own: made again at another zoom.
    if (draw && (draw != m_shown || zoomed)) {
        showDraw(*draw);
    }
    m_shown = draw;
    if (draw) {
        const ChanceLines chance = chanceLines(week.signCodes(), draw);
        m_chanceHeading->setText(qt(chance.heading));
        for (std::size_t k = 0; k < m_chance.size(); ++k) {
            m_chance[k]->setText(qt(chance.lines[k]));
        }
        m_turnoverField->show(week.closingTurnover());
        m_forecast->render(week);
    }
    setVisible(draw.has_value() && wanted);
}

void DrawPanel::showDraw(const Draw& draw)
{
    m_number->setText(qt(drawNumberText(draw)));
    m_close->setText(qt(closeOfPlayText(draw)));
    const auto turnover = turnoverText(draw);
    m_turnover->setText(turnover ? qt(*turnover) : QString());
    m_turnover->setVisible(turnover.has_value());
    for (int row = 0; row < kMatchCount; ++row) {
        showMatch(row, draw.matches[static_cast<std::size_t>(row)]);
    }
}

void DrawPanel::showMatch(int row, const DrawMatch& match)
{
    const QString names = qt(matchCellText(match));
    // Names too long for the column are cut short team by team; the tooltip then holds them
    // whole, and the event comment that the " *" marks. A screen reader reads them whole.
    const int margin = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const QString shown =
        fittedNames(m_table->fontMetrics(), match, m_table->columnWidth(0) - margin);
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
    m_table->setItem(row, 0, name);
    for (std::size_t s = 0; s < kSigns.size(); ++s) {
        const int column = static_cast<int>(s);
        auto* folket = cell(qt(publicText(match, kSigns[s])), Qt::AlignHCenter);
        if (const auto mark = underplayedText(match, kSigns[s])) {
            QFont bold = m_table->font();
            bold.setBold(true);
            folket->setFont(bold);
            folket->setBackground(kUnderplayed);
            folket->setToolTip(qt(*mark));
        }
        m_table->setItem(row, kFirstPublic + column, folket);
        m_table->setItem(row, kFirstOdds + column,
                         cell(qt(oddsText(match, kSigns[s])), Qt::AlignRight));
    }
}

void DrawPanel::showScoreColumn(bool shown)
{
    // Only a draw under way or settled has the column at all, so that a screen reader finds
    // no empty one beside an open draw.
    if (shown == (m_table->columnCount() > kScoreIndex)) {
        return;
    }
    m_table->setColumnCount(shown ? kScoreIndex + 1 : kScoreIndex);
    if (!shown) {
        return;
    }
    auto* heading = new QTableWidgetItem(QStringLiteral("Ställning"));
    heading->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->setHorizontalHeaderItem(kScoreIndex, heading);
    m_table->horizontalHeader()->moveSection(kScoreIndex, 1);
    for (int row = 0; row < kMatchCount; ++row) {
        m_table->setItem(row, kScoreIndex, cell(QString(), Qt::AlignLeft));
    }
}

void DrawPanel::buildFollowLines()
{
    // Above the chance, in its box: right under the table. The chance stands in the box's grid.
    QWidget* box = m_chanceHeading->parentWidget()->parentWidget();
    auto* layout = qobject_cast<QVBoxLayout*>(box->layout());
    m_followLine = line(box, QStringLiteral("followLine"), QStringLiteral("Följer omgången"));
    m_followLine->setWordWrap(true);
    m_bestCoupon = line(box, QStringLiteral("bestCouponLine"), QStringLiteral("Bästa kupongen"));
    layout->insertWidget(0, m_followLine);
    layout->insertWidget(1, m_bestCoupon);
    m_followLine->hide();
    m_bestCoupon->hide();
}

bool DrawPanel::hasScores(const std::optional<Draw>& draw)
{
    return draw && (isClosedByState(*draw) || isSettled(*draw));
}

void DrawPanel::fitScoreColumn(const std::optional<Draw>& draw)
{
    // Before the names are shown, so that a name's tooltip knows the width it has.
    const bool live = hasScores(draw);
    showScoreColumn(live);
    m_table->setColumnWidth(
        0, LayoutUnits::toPixels(live ? kMatchColumn - kScoreColumn : kMatchColumn));
    if (live) {
        m_table->setColumnWidth(kScoreIndex, LayoutUnits::toPixels(kScoreColumn));
    }
}

void DrawPanel::renderFollowing(const Week& week, const QString& followLine)
{
    const std::optional<Draw>& draw = week.draw();
    const bool live = hasScores(draw);
    for (int row = 0; row < kMatchCount && live; ++row) {
        m_table->item(row, kScoreIndex)
            ->setText(qt(scoreText(draw->matches[static_cast<std::size_t>(row)])));
    }
    m_followLine->setText(followLine);
    m_followLine->setVisible(!followLine.isEmpty());
    const auto best =
        live && week.system() ? bestCouponRight(week.system()->coupons, *draw) : std::nullopt;
    m_bestCoupon->setText(best ? qt(bestCouponLine(*best, liveCounts(*draw).started)) : QString());
    m_bestCoupon->setVisible(best.has_value());
    const bool room = !followLine.isEmpty() || best.has_value();
    if (room != m_followRoom) {
        m_followRoom = room;
        const int extra = room ? kFollowRoom : 0;
        LayoutUnits::fixSize(widget(), kPanelWidth, kPanelHeight + extra);
        LayoutUnits::place(m_chanceBox, kLeft, kChanceTop, kWidth, kChanceHeight + extra);
        // The panel takes its new height now, so the window fits it in this same render.
        layout()->activate();
    }
}
