#pragma once
// A result store with all its neighbours' tables, for tests: texts that name themselves by number,
// messages that are recorded, and every input table on the heap (some are large).
#include "results/result_store.h"
#include "support/scripted_prompt.h"

#include <memory>
#include <string>
#include <vector>

namespace qeltest {

class NumberTexts : public qel::UserTexts {
public:
    std::string Strings(std::int16_t n) const override {
        std::string text(1, '<');
        text += std::to_string(n);
        text += '>';
        return text;
    }
};

// Message boxes with only an OK button answer themselves; asked() keeps every text shown.
class RecordedMessages : public ScriptedPrompt {
public:
    RecordedMessages() { okBoxesAnswerThemselves(); }
};

struct ResultFixture {
    NumberTexts texts;
    RecordedMessages messages;
    std::unique_ptr<qel::ResultStore> store = std::make_unique<qel::ResultStore>(texts, messages);
    std::unique_ptr<qel::RunTableInputs> run = std::make_unique<qel::RunTableInputs>();
    std::unique_ptr<qel::ClimateHourInputs> climate = std::make_unique<qel::ClimateHourInputs>();
    std::unique_ptr<qel::OperatingPeriodInputs> periods = std::make_unique<qel::OperatingPeriodInputs>();
    std::unique_ptr<qel::ResultProjectInputs> project = std::make_unique<qel::ResultProjectInputs>();
    std::unique_ptr<qel::ResultHotWaterInputs> hotWater = std::make_unique<qel::ResultHotWaterInputs>();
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
