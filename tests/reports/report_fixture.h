#pragma once
// A project with a run, stored columns and an economic comparison, as the report values read them.
#include "project/project_model.h"
#include "reports/report_sources.h"
#include "results/resultat_class.h"
#include "results/stored_result_columns.h"

#include <map>
#include <memory>
#include <string>

namespace qel::reports::test {

struct NoTexts final : UserTexts {
    std::string Strings(std::int16_t) const override { return {}; }
};

struct FakeEconomy final : EconomyPair {
    std::map<EconomyFigure, float> now, ref;
    std::map<EconomyDifference, float> diff;
    float payBack = 0;
    float current(EconomyFigure f) const override { return now.count(f) ? now.at(f) : 0.0f; }
    float reference(EconomyFigure f) const override { return ref.count(f) ? ref.at(f) : 0.0f; }
    float difference(EconomyDifference d) const override { return diff.count(d) ? diff.at(d) : 0.0f; }
    float payBackTime() const override { return payBack; }
};

struct ReportFixture {
    NoTexts texts;
    std::unique_ptr<Project> model = std::make_unique<Project>();
    ResultatRef result = ResultatClass::create(texts);
    StoredResultColumns columns;
    FakeEconomy economy;
    std::string freeTexts[2] = {"First free text", "Second"};
    // Must stay declared after model, result and columns, since members are initialised in
    // declaration order and this line uses all three. The constructor then gives it the address of
    // economy, so it can't outlive the fixture.
    SourceSet src{*model, *result, columns, [](int n) -> std::string {
                      return n == 369 ? "heavy" : n == 370 ? "medium" : n == 371 ? "light" : "";
                  }};

    ReportFixture() {
        src.optionalPair = &economy;
        src.freeTexts = freeTexts;
        src.freeTextCount = 2;
        src.year = "year";
        src.money = "SEK";
    }
};

} // namespace qel::reports::test
