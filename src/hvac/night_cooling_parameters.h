#pragma once
// The active night-cooling parameters dialog as a model: the project's parameters (one set for both
// day types) into the controls, the checks that correct reversed limits when a box is left, the
// climate-system values a check box stands for, and the sketch's visible segments. Temperatures in °C.
#include "common/prompt.h"
#include "common/services.h"

#include <cstdint>
#include <set>
#include <string>

namespace qel {

// The project's parameters. −999: the climate system's value is used (its check box is 1).
struct NightCoolingParameters {
    std::int16_t NightCoolStartMode = 3; // 0..5, the start condition
    float NightCoolIndoorStartTemp = 10; // mode 5
    std::int16_t NightCoolIndoorMinAuto = 1;
    float NightCoolIndoorMinTemp = 20;
    std::int16_t NightCoolMinInAirAuto = 1;
    float NightCoolMinInAirTemp = 16;
    std::int16_t NightCoolMaxInAirAuto = 1;
    float NightCoolMaxInAirTemp = 16;
    float NightCoolMinTempUte = 10;
    float NightCoolMaxTempUte = 30;
    float NightCoolUseChiller = 0;           // 1: the chiller or district cooling may also run at night
    std::int16_t NightCoolLowTempAction = 0; // 0 down to the hygiene flow, 1 the radiators heat
    bool operator==(const NightCoolingParameters &) const = default;
};

// The climate system's values of the day type being edited.
struct NightCoolingSystemValues {
    float lowestIndoor = 0;  // Lv_MinTillatenTemp(d, 1)
    float desiredIndoor = 0; // Lv_MaxTillatenTemp(d, 1)
    float supplyLow = 0;     // Qe_SupplyAirTemp_low(d)
    float supplyHigh = 0;    // Qe_SupplyAirTemp_high(d)
};

// The controls: check boxes 0/1, texts as shown. Starts with the design texts.
struct NightCoolingForm {
    std::int16_t startMode = 3; // the selected IndoorTempStartSet
    std::string IndoorTempStart = "21";
    bool IndoorTempStartEditable = false;
    std::int16_t IndoorTempMinSet = 0;
    std::string IndoorTempMin = "20";
    bool IndoorTempMinEditable = true;
    std::int16_t MinInAirTempSet = 0, MaxInAirTempSet = 0;
    std::string MinInAirTemp = "10", MaxInAirTemp = "16";
    bool MinInAirTempEditable = true, MaxInAirTempEditable = true;
    std::string MinTempUte = "10", MaxTempUte = "30";
    std::int16_t UseCoolingset = 0;
    bool MaxInAirVisible = true; // MaxInAirTemp, MaxInAirTempSet and Label6
    std::int16_t Lowtempaction = 0;
    std::set<int> sketchShown; // the numbers of the sketch's Line controls that are visible
};

class NightCoolingDialog {
public:
    // Loading: the boxes are filled first, then the check boxes' handling runs, so a stored own value
    // opens as stored.
    NightCoolingDialog(const NightCoolingParameters &stored, const NightCoolingSystemValues &system,
                       Services services);

    NightCoolingForm form;

    void clickStartMode(std::int16_t mode);
    void indoorMinMouseUp(std::int16_t value);
    void minInAirMouseUp(std::int16_t value);
    void maxInAirMouseUp(std::int16_t value);
    void useCoolingMouseUp(std::int16_t value);
    void maxInAirLostFocus();
    void minInAirLostFocus();
    void maxTempUteLostFocus();
    void minTempUteLostFocus();
    // After a change of the highest or lowest supply-air or outdoor temperature box.
    void updateHighSketch();
    void updateLowSketch();

    // OK: the controls into the parameters. True when a value other than the chiller switch changed
    // (the caller then marks the project changed); the caller also asks for fresh results.
    bool accept(NightCoolingParameters &params) const;

private:
    NightCoolingParameters stored_;
    NightCoolingSystemValues system_;
    Services services_;
    void message(int textNo);
};

} // namespace qel
