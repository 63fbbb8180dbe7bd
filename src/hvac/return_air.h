#pragma once
// An air-handling unit that mixes return air into the supply air, with or without a heat exchanger on
// either side of the mixing point, reduced to the temperature efficiency a plain heat exchanger would
// need for the same supply-air temperature. Exchanger 2 lies between the mixing point and the room,
// exchanger 3 between the mixing point and the outdoors. Temperatures in °C, efficiencies in %, flows
// in any one unit. One instance lives for the program run, so the inputs survive the dialog.
#include <cstdint>
#include <functional>

namespace qel {

struct ReturnAirResult {
    bool valid = false;     // false: equal extract and outdoor temperatures with a mixed temperature apart
    float efficiency = 0;   // %, one decimal (rounded down)
    bool allReturn = false; // no exchanger and more return air than supply air: the result is 100
};

class ReturnAirCalculation {
public:
    float ExtFlow = 2;
    float ExtTemp = 23;
    float ExtTemp2 = 0;
    float SupTemp2 = 0;
    float Efficency2 = 0;
    float ExtTemp3 = 0;
    float InletTemp3 = 0;
    float Efficency3 = 0;
    float ReFlow = 1;
    float InletFlow = 2;
    float InletTemp = 0;
    float SupFlow = 2;
    float SupTemp = 18;
    std::int16_t Flowsort = 0; // the dialog's flow unit; no calculation reads it

    // The mixed temperature of ReFlow at warm and InletFlow at cold, kept between the two; -999 when
    // the two flows add up to 0.
    float mixedTemperature(float cold, float warm) const;

    // With an exchanger each of the 100 iterations is handed to showIteration, which may change
    // SupTemp (the dialog goes on with the mixed temperature as it shows it). Zero flows are taken as
    // 0.00001 in the fields themselves.
    ReturnAirResult
    equivalentEfficiency(const std::function<void(ReturnAirCalculation &)> &showIteration = {});
};

// Where the return-air dialog's OK puts the efficiency, by the air-system windows open: the editor's
// heat-recovery box when the editor is open (it may lie over the system dialog), else the system
// dialog's working copies of the day types it shows (both when weekdays and holidays are not set
// apart), else the project's efficiency of both day types, which marks the project changed.
enum class ReturnAirTarget : std::int16_t { EditorBox, SystemDialog, Project };
struct ReturnAirRoute {
    ReturnAirTarget target = ReturnAirTarget::Project;
    bool weekday = false; // day type 1
    bool holiday = false; // day type 2
    bool marksChanged = false;
};
ReturnAirRoute routeReturnAirResult(bool editorOpen, bool systemDialogOpen, bool weekdayHolidaySplit,
                                    int shownDayType);

// The percentage with one decimal from a ratio, rounded towards minus infinity (-0.0123 gives -1.3).
float percentFromRatio(float ratio);

} // namespace qel
