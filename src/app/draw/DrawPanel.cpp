// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draw/DrawPanel.h"

#include "app/draw/ForecastView.h"
#include "app/draw/KronorField.h"
#include "app/draw/MatchTable.h"
#include "app/widgets/LayoutUnits.h"
#include "core/forecast/ForecastTexts.h"
#include "core/operator/DrawTexts.h"
#include "core/operator/LiveDraw.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace trivane;

namespace {

const QColor kGrey(192, 192, 192);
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
    buildFigureFields(content);
    m_table = new MatchTable(content, kLeft, kTableTop);
    connect(m_table, &MatchTable::oddsDoubleClicked, this, &DrawPanel::ownPercentAsked);
    buildChance(content);
    buildFollowLines();
    setWidget(content);
    hide();
}

QTableWidget* DrawPanel::table() const
{
    return m_table;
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

void DrawPanel::buildFigureFields(QWidget* content)
{
    const auto field = [content](const QString& name, const QString& text, int top) {
        auto* label = new QLabel(text + QLatin1Char(':'), content);
        label->setObjectName(name + QStringLiteral("Label"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAccessibleDescription(QStringLiteral("Fältets rubrik"));
        LayoutUnits::place(label, kLeft, top, 2280, 300);
        auto* edit = new KronorField(content, name, text);
        label->setBuddy(edit);
        LayoutUnits::place(edit, kLeft + 2280, top, 1560, 300);
        return edit;
    };
    m_turnoverField =
        field(QStringLiteral("closingTurnover"), QStringLiteral("Omsättning vid spelstopp"), 960);
    // Where the turnover came from, in small type under its field; nothing for the player's own.
    m_turnoverSource =
        line(content, QStringLiteral("turnoverSource"), QStringLiteral("Omsättningens källa"));
    LayoutUnits::setFont(m_turnoverSource, 6.75);
    LayoutUnits::place(m_turnoverSource, kLeft + 2280, 1260, kWidth - 2280, 210);
    m_jackpotField =
        field(QStringLiteral("jackpot"), QStringLiteral("Jackpott till 13 rätt"), 1500);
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

void DrawPanel::render(const Week& week, bool wanted)
{
    const std::optional<Draw>& draw = week.draw();
    m_table->render(draw, week.ownPercent());
    if (draw) {
        showHeadings(*draw);
        const ChanceLines chance = chanceLines(week.signCodes(), draw, week.ownPercent());
        m_chanceHeading->setText(qt(chance.heading));
        for (std::size_t k = 0; k < m_chance.size(); ++k) {
            m_chance[k]->setText(qt(chance.lines[k]));
        }
        m_turnoverField->show(week.closingTurnover());
        const QString source = qt(turnoverSourceText(week.turnoverSource(), *draw));
        m_turnoverSource->setText(source);
        m_turnoverSource->setVisible(!source.isEmpty());
        m_jackpotField->show(week.jackpot());
        m_forecast->render(week);
    }
    setVisible(draw.has_value() && wanted);
}

std::optional<SeasonForecast> DrawPanel::shownWorth(const Week& week) const
{
    return isVisible() ? m_forecast->shownWorth(week) : std::nullopt;
}

void DrawPanel::showHeadings(const Draw& draw)
{
    m_number->setText(qt(drawNumberText(draw)));
    m_close->setText(qt(closeOfPlayText(draw)));
    const auto turnover = turnoverText(draw);
    m_turnover->setText(turnover ? qt(*turnover) : QString());
    m_turnover->setVisible(turnover.has_value());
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

void DrawPanel::renderFollowing(const Week& week, const QString& followLine)
{
    const std::optional<Draw>& draw = week.draw();
    const bool live = MatchTable::hasScores(draw);
    m_table->renderScores(draw);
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

void DrawPanel::offerWidth(int spare)
{
    const int widening = std::clamp(m_table->namesShortfall(), 0, std::max(spare, 0));
    m_table->widen(widening);
    if (widening != this->widening()) {
        widget()->setFixedWidth(LayoutUnits::toPixels(kPanelWidth) + widening);
        // The panel takes its new width now, so the window fits it in this same render.
        layout()->activate();
    }
}

int DrawPanel::widening() const
{
    return widget()->width() - LayoutUnits::toPixels(kPanelWidth);
}
