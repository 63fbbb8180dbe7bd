#pragma once
// The project's economy values (the current building's prices, changes, maintenance, investment,
// interest rate and period) and its reference record (the frozen reference object with its four locks),
// under their economy names. The project keeps them in its economy block; the read and write functions
// map them onto it by one table (economy_values.cpp).
#include <cstdint>
#include <string>

namespace qel {

struct Project;

struct EconomyValues {
    float EnergyCost0 = 0;       // heat, per kWh
    float EnergyCost1 = 0;       // electricity
    float EnergyCost2 = 0;       // cooling
    float Energiprisökning0 = 0; // real yearly change of heat, electricity, cooling, maintenance, %
    float Energiprisökning1 = 0;
    float Energiprisökning2 = 0;
    float Energiprisökning3 = 0;
    float Kostnadt = 0;     // yearly maintenance cost
    float InvestCost = 0;   // investment
    float Kalkylränta = 0;  // interest rate, % per year
    float Kalkylperiod = 0; // years, need not be whole
    std::int16_t Prisfix = 0;
    std::int16_t Ökningsfix = 0;
    std::int16_t Rentfix = 0;
    std::int16_t Periodfix = 0;
    std::string Komentarstext0;

    bool operator==(const EconomyValues &) const = default;
};

struct ReferenceRecord {
    std::int16_t RefCooling = 0; // 1: the reference object has cooling
    float RefHeatEnergy = 0;     // MWh a year
    float RefElectricalEnergy = 0;
    float RefCoolingEnergy = 0;
    float RefMantinence = 0; // yearly maintenance cost
    float RefHeatPrice = 0;  // per kWh
    float RefElectricalPrice = 0;
    float RefCoolingPrice = 0;
    float RefHeatCost = 0; // yearly costs at capture
    float RefElectricalCost = 0;
    float RefCoolingCost = 0;
    float RefMantinencePrice = 0; // carried only
    float RefHeatAlteration = 0;  // % per year
    float RefElectricalAlteration = 0;
    float RefCoolingAlteration = 0;
    float RefMantinenceAlteration = 0;
    float RefInterestRate = 0;
    float RefLifeTime = 0;
    float RefInvestment = 0;
    std::int16_t RefRentfix = 0; // locks: not 0 keeps the reference's own figure
    std::int16_t RefPrisfix = 0;
    std::int16_t RefPeriodfix = 0;
    std::int16_t RefÖkningsfix = 0;
    std::string RefKomentarstext;

    bool operator==(const ReferenceRecord &) const = default;
};

EconomyValues ReadEconomyValues(const Project &p);
void WriteEconomyValues(Project &p, const EconomyValues &v);
ReferenceRecord ReadReferenceRecord(const Project &p);
void WriteReferenceRecord(Project &p, const ReferenceRecord &r);

} // namespace qel
