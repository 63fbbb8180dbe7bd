#pragma once
// The figures of the cases of a measures analysis (case 0 the building without measures) and the
// result extraction that fills a case from its calculation.
#include "batch/case_runner.h"
#include "common/services.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qel {

class TotalAnalysClass;

// Energy kinds: 0 the sum, 1 electricity, 2 heat, 3 cooling, 4 other.
struct CaseFigures {
    std::array<float, 5> EnergiResult{};    // kWh per year
    std::array<float, 5> DriftKostnad{};    // kr per year
    std::array<float, 5> EnergiBesparing{}; // kWh per year against the start case
    std::array<float, 5> Besparing{};       // kr per year; kind 0 net of the change of running cost
    float kostnad = 0;                      // investment, kr
    float Brukstid = 0;                     // lifetime, years
    float Lönsamhet = 0;                    // kr saved a year per kr invested
    float EnergiLönsamhet = 0;              // kWh saved a year per kr invested
    float IntRänta = 0;                     // per cent
    // The combination of positions 1..k, and the position's own figures.
    std::array<float, 5> EnergiResultTot{};
    std::array<float, 5> BesparingTot{};
    std::array<float, 5> EnergiBesparingTot{};
    std::array<float, 5> BesparingI{};
    float KostnadTot = 0, KostnadI = 0;
    float LönsamhetTot = 0, LönsamhetI = 0;
    float IntRäntaTot = 0, IntRäntaI = 0;
    float BruksTidTot = 0, BrukstidI = 0;
    std::string Beskrivning;
    bool operator==(const CaseFigures &) const = default;
};

// What the measures model tells of a measure, given by its number 1..n.
struct MeasureTerms {
    // Investment in kr after the treated area is worked out; nullptr: the measure's kostnad.
    std::function<float(const TotalAnalysClass &, int measure)> investment;
    // Yearly change of running cost, kr; nullptr: 0.
    std::function<float(const TotalAnalysClass &, int measure)> runningCostChange;
    // The name shown in the result table; nullptr: the measure's Namn.
    std::function<std::string(const TotalAnalysClass &, int measure)> displayName;
    // What reading the measures' typed numbers asks of a number beyond any number; nothing: unattended.
    std::optional<Services> services;
};

// The measures a position with measure r is charged for: r with the rest of its must-group and of its
// combination group, in list order (their investments, lifetimes and running costs); empty for r <= 0.
std::vector<int> chargedMeasures(const TotalAnalysClass &a, int r);
// The yearly change of running cost of those measures, kr.
float positionRunningCost(const TotalAnalysClass &a, const MeasureTerms &terms, int r);

// Electricity, heat and cooling of a calculated case as the automatic analysis counts them: the solar
// cells subtracted when subtractSolarCells.
std::array<float, 5> caseEnergies(const CaseEnergyParts &e, bool subtractSolarCells);

// Fills case p of cases from its energies, against start case q, with investment c, for measure r (0:
// none); the solar cells' production is taken off the electricity. order[h] > 0 for measures placed.
void SetResultat(const TotalAnalysClass &a, const MeasureTerms &terms, std::vector<CaseFigures> &cases,
                 const std::vector<std::int16_t> &chosen, int p, int q, float c, int r,
                 const CaseEnergyParts &energy, const std::vector<std::int16_t> &order);

// A manual measure h (type 1) entered into the energies of row: reductions by per cent, MWh or kWh/m².
void SetManuellÅtgärd(const TotalAnalysClass &a, int h, float floorArea, CaseFigures &row,
                      const Services &services);

// The case figures kept in the analysis record's case tables (and their kept copies), cases 0..n, and back.
void StoreCases(TotalAnalysClass &a, const std::vector<CaseFigures> &cases,
                const std::vector<CaseFigures> &kept);
std::vector<CaseFigures> casesOf(const TotalAnalysClass &a);
// Each measure's figures of the last case it was tried in (MeasureCases), and back; empty when the
// analysis holds none.
void StoreMeasureCases(TotalAnalysClass &a, const std::vector<CaseFigures> &measures);
std::vector<CaseFigures> measureCasesOf(const TotalAnalysClass &a);
// The record without the figures of its last analysis, as a read leaves it: no position, no case.
void ClearResults(TotalAnalysClass &a);

} // namespace qel
