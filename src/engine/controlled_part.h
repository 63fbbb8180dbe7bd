#pragma once
// The controlled building part's temperature and its heating and cooling power per outdoor-temperature
// class and day part. The part settles where its envelope, the air from the main building, its internal
// load and the sun through its glazing balance; that temperature is then held inside the accepted band:
// heated up to the lowest, cooled by outdoor air, cooled down to the highest accepted temperature.
//
// The settings of the four periods (cold and warm season, day and night) are first blended for the class
// by its place in the year's outdoor-temperature distribution; the blend goes into the effective periods
// -1 (day part 1) and -2 (day part 2) of the part, with Heat, Cool and EffectiveShade. Those are the
// calculation's own members: the values the user typed (periods 0..3, areas, U-values, ...) are only
// read.
//
// Failures are the platform's run-time errors for the caller to catch: a class outside -100..100 or a
// day part outside 0..2 (vb::SubscriptOutOfRange, before anything is written), a non-finite value
// (vb::Overflow). A part without any conductance divides by nothing: its free temperature is 1000 °C.
#include "climate/climate_tables.h"
#include "engine/climate_step.h"
#include "engine/run_arrays.h"
#include "engine/solar_gains.h"

#include <cstdint>

namespace qel {

class ExternalBuildingPart;

// What the balance reads besides the part.
struct ControlledPartInputs {
    const ByDayPart<ByClass<float>> &TempOfClass;      // °C, climate step (column 0 whole day, 1, 2)
    const ByDayPart<ByClass<float>> &Kv_FikPartOfYear; // %, climate step: hours in the class or colder
    const DayTypeColumnTable<float> &ReturnTemp_2;     // °C, the main building's return air (tables)
    std::int16_t USERDAY_I;                            // day type 1..2
    float Qe_Base3;                                    // °C beneath the main building's base, Qe_Base(3)
    const SunCurve &sun;                               // radiation by direction; part p faces direction p
};

// Weight of the first of two values: 1 at or below a, 0 at or above b, linear between.
double Mf_InterpolDel(double x, double a, double b);
// w × y1 + (1 − w) × y2.
double Mf_InterpolS(double w, double y1, double y2);
// y1 at or below a, y2 at or above b, blended between.
double Mf_Interpol(double x, double a, double b, double y1, double y2);
// The seasonal shading factor at the temperature T (°C): cold below -10, warm above 20, linear between.
double ShadeOf(double warm, double cold, double T);

// Writes period t as w × period f + (1 − w) × period s; the internal load of t is the blend of both
// loads of f and s.
void Fix1(ExternalBuildingPart &part, int t, int f, int s, double w);

// Blends the periods of class n for day part DagIndex (1 day, 2 night, 0 both).
void CalcEff(ExternalBuildingPart &part, const ControlledPartInputs &in, int n, int DagIndex);

// Net heat flow into the part (W) held at Temp (°C): envelope, air from the building, sun and load.
double GetEff(double FlowHeat, double UAWall, double UAbuild, double UAGround, double Insolation,
              double POwer, double FlowHeatTemp, double OutTemp, double BuildingTemp, double GroundTemp,
              double Temp);

// The part's temperature (°C) in class FTindex and day part DagIndex (0..2) with the main building at
// TempInbuilding (°C); sets Heat(FTindex) and Cool(FTindex) in W. GuessIndoorTemp is not used.
float GetATemp(ExternalBuildingPart &part, const ControlledPartInputs &in, float TempInbuilding,
               float GuessIndoorTemp, int DagIndex, int FTindex);

// GetATemp for day part Index at the class of OutDoorTemp (°C): twice the temperature, halves to even.
float MaxCalcTemp(ExternalBuildingPart &part, const ControlledPartInputs &in, int Index, float InBuildinTemp,
                  float GuessTemp, float OutDoorTemp);

} // namespace qel
