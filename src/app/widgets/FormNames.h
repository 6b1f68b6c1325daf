// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The object names of the form's controls, as the original form named them. The program, its
// tests, the benchmarks and the screenshot tool all find controls by these, and only here are
// they spelled. Matches run 1..13, coupons 1..24, legend counts 10..13.
namespace FormNames {

inline QString klarButton()
{
    return QStringLiteral("Command2");
}
inline QString quitButton()
{
    return QStringLiteral("Command1");
}
inline QString rattaButton()
{
    return QStringLiteral("Command3");
}
inline QString exportButton()
{
    return QStringLiteral("Command4");
}
inline QString instructions()
{
    return QStringLiteral("Label1");
}
inline QString title()
{
    return QStringLiteral("Label2");
}
inline QString rowInfo()
{
    return QStringLiteral("radinfo");
}
inline QString guaranteeList()
{
    return QStringLiteral("garanti");
}

inline QString signSlider(int match)
{
    return QStringLiteral("HScroll%1").arg(match);
}
inline QString resultSlider(int match)
{
    return QStringLiteral("HScroll%1").arg(match + 13);
}
inline QString matchNumber(int match)
{
    return QStringLiteral("Label%1").arg(match + 2);
}
inline QString signCode(int match)
{
    return QStringLiteral("Label%1").arg(match + 15);
}
inline QString resultSign(int match)
{
    return QStringLiteral("ra%1").arg(match);
}
inline QString legend(int count)
{
    return QStringLiteral("c%1").arg(count);
}
inline QString couponNumber(int coupon)
{
    return QStringLiteral("Label%1").arg(coupon + 28);
}
inline QString couponList(int coupon)
{
    return QStringLiteral("List%1").arg(coupon);
}
inline QString correctCount(int coupon)
{
    return QStringLiteral("vratt%1").arg(coupon);
}

} // namespace FormNames
