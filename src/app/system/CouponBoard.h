#pragma once

#include "grading/Grading.h"
#include "system/CouponGenerator.h"

#include <QObject>

#include <array>

class QLabel;
class QListWidget;
class QWidget;

// The 24 coupon columns (number, list of 13 cells, correct count) and the guarantee list.
class CouponBoard : public QObject {
    Q_OBJECT

public:
    explicit CouponBoard(QWidget* form);

    void hideGuaranteeList();
    void hideCounts();
    void hideCoupons();

    // Fills the lists, each with its coupon's 13 cells in match order, and shows them numbered.
    void showCoupons(const trivane::CouponMatrix& coupons);
    // Shows each coupon's count under its list and colours the lists of 10 to 13 right.
    void showCounts(const trivane::CorrectCounts& counts);
    void showGuaranteeList();

private:
    std::array<QLabel*, trivane::kCouponCount> m_numbers{};
    std::array<QListWidget*, trivane::kCouponCount> m_lists{};
    std::array<QLabel*, trivane::kCouponCount> m_counts{};
    QListWidget* m_guarantee = nullptr;
};
