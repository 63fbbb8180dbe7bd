#pragma once
// Where the values of the report catalogue come from: one project with its last run. The current project
// and every reference or compare run each answer through their own sources, so reading a report never
// touches the open project.
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/services.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace qel {
struct Project;
class ResultatClass;
class StoredResultColumns;
} // namespace qel

namespace qel::reports {

// The public figures of one case of the economic comparison.
enum class EconomyFigure {
    HeatPrice,
    HeatAlteration,
    HeatCost,
    ElectricalPrice,
    ElectricalAlteration,
    ElectricalCost,
    CoolingPrice,
    CoolingAlteration,
    CoolingCost,
    MantinenceAlteration,
    MantinenceCost,
    InterestRate,
    LifeTime,
    Investment,
    OpCost,
    OpNuvalue,
    TotalNuvalue
};

// The differences between the two cases: the reference case's value minus the current one.
enum class EconomyDifference {
    DiffHeatEnergy,
    DiffHeatPrice,
    DiffHeatAlteration,
    DiffHeatCost,
    DiffHeatNuValue,
    DiffElectricalEnergy,
    DiffElectricalPrice,
    DiffElectricalAlteration,
    DiffElectricalCost,
    DiffElectricalNuValue,
    DiffCoolingEnergy,
    DiffCoolingPrice,
    DiffCoolingAlteration,
    DiffCoolingCost,
    DiffCoolingNuValue,
    DiffMantinence,
    DiffMantinencePrice,
    DiffMantinenceAlteration,
    DiffMantinenceCost,
    DiffMantinenceNuValue,
    DiffInterestRate,
    DiffLifeTime,
    DiffInvestment,
    DiffOpCost,
    DiffTotalCost,
    DiffOpNuvalue,
    DiffTotalNuvalue
};

// The economy pair: the current case and the reference case of the economic comparison.
class EconomyPair {
public:
    virtual ~EconomyPair() = default;
    virtual float current(EconomyFigure f) const = 0;
    virtual float reference(EconomyFigure f) const = 0;
    // Called on the current case with the reference case.
    virtual float difference(EconomyDifference d) const = 0;
    virtual float payBackTime() const = 0;
};

class ReportSources {
public:
    virtual ~ReportSources() = default;
    virtual const Project &model() const = 0;
    // The day type whose values are read: 1 weekday, 2 holiday.
    virtual std::int16_t dayType() const = 0;
    // The last run's result, per m² of floor area.
    virtual ResultatClass &result() const = 0;
    // Nothing when the run has no economic comparison: its figures are then 0.
    virtual const EconomyPair *economy() const = 0;
    virtual const StoredResultColumns &storedColumns() const = 0;
    // Free text n (from 1) of the report definition; empty when there is none.
    virtual std::string freeText(int n) const = 0;
    // Language text by number.
    virtual std::string languageText(int number) const = 0;
    // The language's word for year.
    virtual std::string yearText() const = 0;
    // The currency of the settings, as costs are written ("kr").
    virtual std::string currency() const = 0;
    virtual NumberFormat numberFormat() const = 0;
    // What reading a number asks when its text is beyond any number (the machine's decimal sign and the
    // message); nothing: answered unattended.
    virtual std::optional<Services> services() const = 0;
};

// NumValue with the sources' services, unattended when they have none.
inline double numberOf(std::string_view text, const ReportSources &sources) {
    if (const std::optional<Services> s = sources.services())
        return NumValue(text, *s);
    return NumValue(text, UnattendedServices().services);
}

// Sources made of references, for the run contexts and the tests.
struct SourceSet final : ReportSources {
    using Language = RequiredFunction<std::string(int)>;
    SourceSet(const Project &project, ResultatClass &run, const StoredResultColumns &columns, Language language)
        : project(project), run(run), columns(columns), language(std::move(language)) {}

    const Project &project;
    ResultatClass &run;
    const StoredResultColumns &columns;
    // Language texts 369, 370, 371 (the heaviness classes) and any other asked for.
    Language language;
    // Nothing when the run has no economic comparison.
    const EconomyPair *optionalPair = nullptr;
    std::int16_t day = 1;
    const std::string *freeTexts = nullptr; // free text n at n - 1
    int freeTextCount = 0;
    std::string year = "year";
    std::string money = "kr";
    NumberFormat format{};
    std::optional<Services> serviceSet;

    const Project &model() const override { return project; }
    std::int16_t dayType() const override { return day; }
    ResultatClass &result() const override { return run; }
    const EconomyPair *economy() const override { return optionalPair; }
    const StoredResultColumns &storedColumns() const override { return columns; }
    std::string freeText(int n) const override {
        return freeTexts && n >= 1 && n <= freeTextCount ? freeTexts[n - 1] : std::string{};
    }
    std::string languageText(int number) const override { return language(number); }
    std::string yearText() const override { return year; }
    std::string currency() const override { return money; }
    NumberFormat numberFormat() const override { return format; }
    std::optional<Services> services() const override { return serviceSet; }
};

} // namespace qel::reports
