#pragma once
// The economy dialog's figures as functions of what it shows: the opening from the project's economy
// values and reference record, the calculation after every change, the capture of the current object as
// the reference object and the store on OK. The window only copies texts in and out.
#include "common/number_locale.h"
#include "common/services.h"
#include "economy/economi_class.h"
#include "economy/economy_values.h"

#include <array>
#include <optional>
#include <string>

namespace qel {

// The dialog's input boxes and lock boxes as they stand.
struct EconomyEntries {
    std::array<std::string, 3> EnergyCost;       // heat, electricity, cooling, per kWh
    std::array<std::string, 4> Energiprisökning; // and maintenance, %
    std::string kostnadt;                        // yearly maintenance
    std::string InvestCost;
    std::string Kalkylränta;
    std::string Kalkylperiod;
    bool prisfix = false;
    bool Ökningsfix = false;
    bool rentfix = false;
    bool periodfix = false;
    std::string Komentarstext0;
    std::string Komentarstext1;
};

// Every computed text of the dialog. energiv 0..2 current energies (MWh), 3..5 reference energies,
// 6..8 reference prices, 9..12 reference changes; Refkostnad 0..3 reference yearly costs, 4 their sum,
// 5 their present value, 6 the reference investment, 7..10 the results.
struct EconomyFigures {
    std::array<std::string, 13> energiv;
    std::array<std::string, 3> kostnad;
    std::string summakostnad;
    std::string nuvärde;
    std::string NuvärdeTotalt;
    std::array<std::string, 11> Refkostnad;
    std::string RefNuvärdeTotalt;
    std::string Refränta;
    std::string Refkalkylperiod;
    std::string PayOff;
    bool refCoolingRow = false; // the reference panel's cooling row
    bool kyla = false;          // a capture found cooling on the current day type
};

// What the dialog knows of the run and the project besides its boxes.
struct EconomyContext {
    RunEnergies run;        // the last run's energies per m² and the floor area
    bool coolingDay = true; // the cooling factor of the current day type is exactly 1
    NumberFormat format;    // the machine's decimal sign
    // What reading a box's number beyond any number asks; nothing: unattended.
    std::optional<Services> services;
};

// The opening: the boxes, the lock boxes and comments from the stored values, the reference figures the
// calculation does not write. The cooling price box shows "0" on a day type without cooling.
struct EconomyOpening {
    EconomyEntries entries;
    EconomyFigures figures;
};
EconomyOpening OpenEconomy(const EconomyValues &values, const ReferenceRecord &record,
                           const EconomyContext &context);

// Recomputes every figure from the boxes, the run and the working copy of the reference record.
// A failure ends it silently with the figures written so far.
void CalcEconomy(const EconomyEntries &entries, const ReferenceRecord &working, const EconomyContext &context,
                 EconomyFigures &figures);

// The current object as the reference object: the working copy (all but its locks and maintenance
// price), the reference panel's texts and the comment, then the calculation again.
void CaptureReference(EconomyEntries &entries, ReferenceRecord &working, const EconomyContext &context,
                      EconomyFigures &figures);

// The reason an entry cannot be stored, or nothing: a price, cost or period beyond the Single range,
// or a real change of -100 %. `field` and `index` name the box, for the message.
struct EntryProblem {
    std::string field;
    int index = 0;
};
std::optional<EntryProblem> CheckEconomyEntries(const EconomyEntries &entries, const EconomyContext &context);

// OK: the project's economy values from the boxes (the stored cooling price kept on a day type without
// cooling) and the working copy with the lock boxes' states.
struct EconomyStore {
    EconomyValues values;
    ReferenceRecord record;
};
EconomyStore StoreEconomy(const EconomyEntries &entries, const EconomyValues &stored,
                          const ReferenceRecord &working, const EconomyContext &context);

// The number a box holds: NumValue of its text (either decimal sign, empty 0) as a Single.
float EntryNumber(const std::string &text, const EconomyContext &context);

} // namespace qel
