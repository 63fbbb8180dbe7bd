#pragma once
// One result component as two rows of a result table: the power row (maximum power) and the energy row,
// each with a day, a night and a total cell.
#include "common/number_locale.h"
#include "results/fysikal_class.h"

#include <cstdint>
#include <string>
#include <utility>

namespace qel {

// The cells of a result table form: day (Resdag), night (Resnatt) and total (Restot) columns, and the
// form's number of decimals, read once per cell.
class ResultTableForm {
public:
    virtual ~ResultTableForm() = default;
    virtual void setResdag(std::int16_t row, const std::string &text) = 0;
    virtual void setResnatt(std::int16_t row, const std::string &text) = 0;
    virtual void setRestot(std::int16_t row, const std::string &text) = 0;
    virtual std::int16_t NrOfDecimals() const = 0;
};

// The number formatter of result table cells (FormatNumberSignificant of the project-file helpers).
class SignificantFormatter {
public:
    virtual ~SignificantFormatter() = default;
    virtual std::string FormatNumberSignificant(std::int16_t decimals, double value, double digits,
                                                std::int16_t &mode) const = 0;
};

// mode 1: the values as stored (per m²); 2: times the floor area Qe_Totalyta (m²); any other: nothing.
void SetResultRow(ResultTableForm &form, std::int16_t powerRow, std::int16_t energyRow,
                  const FysikalClass &component, double powerScale, double energyScale, double mode,
                  std::int16_t &formatMode, float Qe_Totalyta, const SignificantFormatter &formatter);

} // namespace qel
