// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/grading/Grading.h"

#include <QObject>

#include <array>
#include <optional>

class QLabel;
class QListWidget;
class QWidget;

// The 24 coupon columns (number, list of 13 cells, correct count) and the guarantee list: the
// week's system and its grading on screen.
class CouponBoard : public QObject {
    Q_OBJECT

public:
    explicit CouponBoard(QWidget* form);

    // Shows the system's coupons, each list with its coupon's 13 cells in match order, and the
    // guarantee list; once graded, each coupon's count under its list and the colours of 10 to
    // 13 right. Without a system the board is empty. What is on screen already is not drawn
    // again, so showing the same week twice costs nothing.
    void show(const std::optional<trivane::CouponMatrix>& coupons,
              const std::optional<trivane::CorrectCounts>& counts);

private:
    void showCoupons(const trivane::CouponMatrix& coupons);
    void hideCoupons();
    void showCounts(const trivane::CorrectCounts& counts);
    void hideCounts();

    std::optional<trivane::CouponMatrix> m_shownCoupons;
    std::optional<trivane::CorrectCounts> m_shownCounts;
    std::array<QLabel*, trivane::kCouponCount> m_numbers{};
    std::array<QListWidget*, trivane::kCouponCount> m_lists{};
    std::array<QLabel*, trivane::kCouponCount> m_counts{};
    QListWidget* m_guarantee = nullptr;
};
