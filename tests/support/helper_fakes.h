#pragma once
// The shared helpers' services for tests: a machine with a chosen number format, with or without the
// settings object behind it, and a program control that records what was asked of it.
#include "common/helper_services.h"
#include "settings/settings_globals.h"
#include "startup/program_settings_object.h"

#include <optional>
#include <string>
#include <vector>

namespace qeltest {

// A machine with the given number format and no settings object: the separators follow the format unless
// set; language text n reads "#n".
class FakeLocale : public qel::LocaleTexts {
public:
    explicit FakeLocale(qel::NumberFormat machine = {".", ","}) : machine(std::move(machine)) {}
    qel::NumberFormat machineNumberFormat() override { return machine; }
    qel::DecimalSettings decimalSettings() override {
        return decimals ? *decimals : LocaleTexts::decimalSettings();
    }
    std::string languageText(int n) override { return "#" + std::to_string(n); }

    qel::NumberFormat machine;
    std::optional<qel::DecimalSettings> decimals;
};

// The settings object's separators and language texts on a machine with the given number format.
class SettingsOnMachine : public qel::SettingsTexts {
public:
    explicit SettingsOnMachine(qel::NumberFormat machine) : machine_(std::move(machine)) {}
    qel::NumberFormat machineNumberFormat() override { return machine_; }

private:
    qel::NumberFormat machine_;
};

// Counts the beeps and end requests; autoCalc is what autoCalcActive answers.
class RecordingControl : public qel::ProgramControl {
public:
    void messageBeep(unsigned type) override { beeps.push_back(type); }
    std::int16_t autoCalcActive() override { return autoCalc; }
    void endProgramNow() override { ++ends; }

    std::vector<unsigned> beeps;
    int ends = 0;
    std::int16_t autoCalc = 0;
};

} // namespace qeltest
