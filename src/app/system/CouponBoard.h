// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/grading/Grading.h"

#include <QObject>

#include <array>

class QLabel;
class QListWidget;
class QWidget;

// The 24 coupon columns (number, list of 13 cells, correct count) and the guarantee list: the
// week's system and its grading on screen.
class CouponBoard : public QObject {
    Q_OBJECT

public:
    explicit CouponBoard(QWidget* form);

    // The guarantee table never changes; the list is filled once and only shown or hidden.
    void setGuaranteeListVisible(bool visible);
    void hideCounts();
    void hideCoupons();

    // Fills the lists, each with its coupon's 13 cells in match order, and shows them numbered.
    void showCoupons(const trivane::CouponMatrix& coupons);
    // Shows each coupon's count under its list and colours the lists of 10 to 13 right.
    void showCounts(const trivane::CorrectCounts& counts);

private:
    std::array<QLabel*, trivane::kCouponCount> m_numbers{};
    std::array<QListWidget*, trivane::kCouponCount> m_lists{};
    std::array<QLabel*, trivane::kCouponCount> m_counts{};
    QListWidget* m_guarantee = nullptr;
};
