// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/system/CouponBoard.h"

#include "app/system/CouponCellDelegate.h"
#include "app/widgets/FormNames.h"
#include "app/widgets/LayoutUnits.h"
#include "core/system/GuaranteeTable.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>

using namespace trivane;

namespace {
// Builds the coupon columns and the guarantee list once, all hidden, then only fills, colours,
// shows or hides them. show() compares the wanted coupons and counts with the ones it last put up,
// calls the helper for the part that differs and remembers the new value. The form owns the
// widgets, and the arrays hold coupon 1 at index 0. Coupons and counts are handled apart, so
// grading a system already on screen does not fill its lists again.
constexpr int kFirstColumnLeft = 2640;
constexpr int kColumnStep = 360;
const QColor kGrey(192, 192, 192);

// Coupon 1 starts at 2640 and coupon 24 at 2640 + 360 * 23 = 10920. Columns are 375 wide but 360
// apart, so neighbours overlap by 15 units; the last ends at 11295, before the guarantee list at
// 11400.
int columnLeft(int coupon)
{
    return kFirstColumnLeft + kColumnStep * (coupon - 1);
}

// Asked for at each use, because a constant beside kGrey would be set before the application
// object exists.
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// Starts hidden: showCoupons brings out the numbers and showCounts the correct counts.
QLabel* columnLabel(QWidget* form, const QString& name, int coupon, int top)
{
    auto* label = new QLabel(form);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LayoutUnits::setBackground(label, kGrey);
    LayoutUnits::place(label, columnLeft(coupon), top, 375, 255);
    label->hide();
    return label;
}
} // namespace

CouponBoard::CouponBoard(QWidget* form)
    : QObject(form)
{
    for (int coupon = 1; coupon <= kCouponCount; ++coupon) {
        const auto i = static_cast<std::size_t>(coupon - 1);

        m_numbers[i] = columnLabel(form, FormNames::couponNumber(coupon), coupon, 2160);
        m_numbers[i]->setText(QString::number(coupon));
        m_numbers[i]->setAccessibleDescription(QStringLiteral("Kupongnummer %1").arg(coupon));

        auto* list = new QListWidget(form);
        list->setObjectName(FormNames::couponList(coupon));
        list->setAccessibleName(QStringLiteral("Kupong %1").arg(coupon));
        LayoutUnits::setFont(list, 9.75);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A plain 1 px frame leaves 13 rows of 16 px inside the 210 px list at 100 %, each level
        // with its match's slider; the frame stays 1 px at every zoom, so the rows stay level.
        list->setFrameShape(QFrame::Box);
        list->setFrameShadow(QFrame::Plain);
        list->setLineWidth(1);
        // Lets the view measure one item and use it for the rest, which holds because
        // CouponCellDelegate gives each row the same height.
        list->setUniformItemSizes(true);
        list->setFocusPolicy(Qt::NoFocus);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        LayoutUnits::place(list, columnLeft(coupon), 2400, 375, 3150);
        // A view does not take ownership of its delegate, so the list is made its parent and
        // deletes it.
        list->setItemDelegate(new CouponCellDelegate(list));
        LayoutUnits::setBackground(list, buttonFace());
        list->hide();
        m_lists[i] = list;

        m_counts[i] = columnLabel(form, FormNames::correctCount(coupon), coupon, 5640);
        m_counts[i]->setAccessibleDescription(QStringLiteral("Rätt kupong %1").arg(coupon));
    }

    m_guarantee = new QListWidget(form);
    m_guarantee->setObjectName(FormNames::guaranteeList());
    m_guarantee->setAccessibleName(QStringLiteral("Garantitabell"));
    m_guarantee->setFocusPolicy(Qt::NoFocus);
    m_guarantee->setSelectionMode(QAbstractItemView::NoSelection);
    LayoutUnits::place(m_guarantee, 11400, 480, 2775, 6690);
    LayoutUnits::setBackground(m_guarantee, buttonFace());
    // A point smaller than the form's font, so all 32 items show whole with no scroll bar.
    LayoutUnits::setFont(m_guarantee, 7.5);
    for (const std::string& item : guaranteeListItems()) {
        m_guarantee->addItem(QString::fromStdString(item));
    }
    m_guarantee->hide();
    // Brings the widgets to the state that the two empty optionals stand for, so a first show()
    // without a system finds nothing to change.
    hideCoupons();
    hideCounts();
}

void CouponBoard::show(const std::optional<CouponMatrix>& coupons,
                       const std::optional<CorrectCounts>& counts)
{
    // Two empty optionals are equal and two filled ones are compared by content, so an equal
    // system in another object is not drawn again.
    if (coupons != m_shownCoupons) {
        if (coupons) {
            showCoupons(*coupons);
        } else {
            hideCoupons();
        }
        // The guarantee list follows the coupons alone; the counts have no say in it.
        m_guarantee->setVisible(coupons.has_value());
        m_shownCoupons = coupons;
    }
    // New coupons with unchanged counts skip this part, and showCoupons leaves the backgrounds
    // alone, so the colours stay right for those counts.
    if (counts != m_shownCounts) {
        if (counts) {
            showCounts(*counts);
        } else {
            hideCounts();
        }
        m_shownCounts = counts;
    }
}

// Resets the lists as well as the labels, since showCounts puts the grade's colour on the list and
// hiding the label would leave it there.
void CouponBoard::hideCounts()
{
    for (QLabel* count : m_counts) {
        count->hide();
        count->clear();
    }
    for (QListWidget* list : m_lists) {
        LayoutUnits::setBackground(list, buttonFace());
    }
}

void CouponBoard::hideCoupons()
{
    for (QListWidget* list : m_lists) {
        list->clear();
    }
    for (QLabel* number : m_numbers) {
        number->hide();
    }
    for (QListWidget* list : m_lists) {
        list->hide();
    }
}

void CouponBoard::showCoupons(const CouponMatrix& coupons)
{
    // Filled while still hidden: a visible list would lay its items out at every insertion.
    for (std::size_t c = 0; c < m_lists.size(); ++c) {
        QStringList cells;
        for (const SignCell& cell : coupons[c]) {
            cells << QString::fromStdString(cell.text());
        }
        // show() goes from one system to the next without calling hideCoupons, so the old cells
        // may still be here and addItems would append to them.
        m_lists[c]->clear();
        m_lists[c]->addItems(cells);
    }
    for (QLabel* number : m_numbers) {
        number->show();
    }
    for (QListWidget* list : m_lists) {
        list->show();
    }
}

void CouponBoard::showCounts(const CorrectCounts& counts)
{
    for (QLabel* count : m_counts) {
        count->show();
    }
    // Counts, labels and lists share the index, so coupon c + 1 gets its number and its colour in
    // the same pass.
    for (std::size_t c = 0; c < m_counts.size(); ++c) {
        m_counts[c]->setText(QString::number(counts[c]));
        // Every list starts from button face, so a coupon that fell below 10 loses its colour.
        const auto colour = gradeColour(counts[c]);
        LayoutUnits::setBackground(
            m_lists[c], colour ? QColor(colour->red, colour->green, colour->blue) : buttonFace());
    }
}
