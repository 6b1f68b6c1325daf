// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/week/Week.h"

#include "core/signentry/SignSlider.h"

#include <stdexcept>

namespace trivane {

namespace {

std::size_t matchIndex(int match)
{
    if (match < 1 || match > kMatchCount) {
        throw std::out_of_range("no match " + std::to_string(match));
    }
    return static_cast<std::size_t>(match - 1);
}

} // namespace

Week::Week()
    : m_signCodes(startUpSignCodes())
{
    m_resultRow.fill(Sign::One);
}

void Week::setSignCode(int match, const SignCode& code)
{
    m_signCodes[matchIndex(match)] = code;
    withdraw();
}

void Week::setResultSign(int match, Sign sign)
{
    m_resultRow[matchIndex(match)] = sign;
    if (m_grading) {
        grade();
    }
}

Validation Week::accept()
{
    withdraw();
    const Validation validation = validateSignCodes(m_signCodes);
    if (validation == Validation::Accepted) {
        m_system = generateSystem(m_signCodes);
    }
    return validation;
}

void Week::recordReport(const LocalDateTime& moment)
{
    if (!m_system) {
        throw std::logic_error("a report moment without a system");
    }
    m_moment = moment;
}

void Week::withdraw()
{
    m_system.reset();
    m_moment.reset();
    m_grading.reset();
}

void Week::restore(const SignCodeRow& codes, const LocalDateTime& moment)
{
    m_signCodes = codes;
    if (accept() != Validation::Accepted) {
        throw std::invalid_argument("a report's signs that validation rejects");
    }
    recordReport(moment);
}

void Week::setResultRowAndGrade(const ResultRow& row)
{
    m_resultRow = row;
    grade();
}

void Week::grade()
{
    if (!m_system) {
        return;
    }
    m_grading = WeekGrading{correctCounts(m_system->coupons, m_resultRow),
                            winningRows(m_system->coupons, m_resultRow)};
}

} // namespace trivane
