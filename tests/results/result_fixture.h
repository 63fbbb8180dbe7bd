#pragma once
// A result store with all its neighbours' tables, for tests: texts that name themselves by number,
// messages that are recorded, and every input table on the heap (some are large).
#include "results/result_store.h"

#include <memory>
#include <string>
#include <vector>

namespace qeltest {

class NumberTexts : public qel::UserTexts {
public:
    std::string Strings(std::int16_t n) const override { return "<" + std::to_string(n) + ">"; }
};

class RecordedMessages : public qel::ResultMessages {
public:
    void showMessage(const std::string &text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

struct ResultFixture {
    NumberTexts texts;
    RecordedMessages messages;
    std::unique_ptr<qel::ResultStore> store = std::make_unique<qel::ResultStore>(texts, messages);
    std::unique_ptr<qel::RunTables> run = std::make_unique<qel::RunTables>();
    std::unique_ptr<qel::ClimateTables> climate = std::make_unique<qel::ClimateTables>();
    std::unique_ptr<qel::OperatingPeriods> periods = std::make_unique<qel::OperatingPeriods>();
    std::unique_ptr<qel::ProjectInputs> project = std::make_unique<qel::ProjectInputs>();
    std::unique_ptr<qel::HotWaterInputs> hotWater = std::make_unique<qel::HotWaterInputs>();
    qel::ResultOptions options;

    qel::ResultContext ctx() { return {*store, *run, *climate, *periods, *project, *hotWater, options}; }

    // Class t occurs in the year with the given hours, spread over the months by these shares.
    void classInMonths(int t, std::int16_t yearHours, const std::vector<std::pair<int, float>> &shares) {
        climate->ClimateFileHours.at(0).at(t) = yearHours;
        for (auto [m, s] : shares)
            climate->ClimateFileTable.at(m).at(t) = s;
    }
};

} // namespace qeltest
