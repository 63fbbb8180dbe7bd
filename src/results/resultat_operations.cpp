// Whole-set operations of a result set: one quantity operation applied to every component, and the
// combination of two sets.
#include "results/resultat_class.h"
#include "results/resultat_traversal.h"

#include <string>
#include <utility>

namespace qel {

// ---- Component-wise ------------------------------------------------------------------------------

void ResultatClass::SumEne() {
    // The set only passes the call on: what is summed is decided in FysikalClass, within one
    // quantity at a time, and no figure crosses between components here.
    forEachCovered([](FysikalClass &q) { q.SumEne(); });
}

void ResultatClass::SetMin(float NU) {
    forEachCovered([NU](FysikalClass &q) { q.SetMin(NU); });
}

void ResultatClass::Zero() {
    forEachCovered([](FysikalClass &q) { q.Zero(); });
}

void ResultatClass::ZeroEffect() {
    forEachCovered([](FysikalClass &q) { q.ZeroEffect(); });
}

void ResultatClass::SumDay() {
    forEachCovered([](FysikalClass &q) { q.SumDay(); });
}

void ResultatClass::MultiplyEnergy(float Multiplic) {
    forEachCovered([Multiplic](FysikalClass &q) { q.MultiplyEnergy(Multiplic); });
}

// Pairs each quantity with its counterpart in Source and hands Time on unchanged; only the left
// one of the pair, mine, belongs to this set.
void ResultatClass::AddOneTime(ResultatClass &Source, float Time) {
    forEachCoveredWith(Source,
                       [Time](FysikalClass &mine, FysikalClass &theirs) { mine.AddOneTime(theirs, Time); });
}

void ResultatClass::AddOne(ResultatClass &Source) {
    forEachCoveredWith(Source, [](FysikalClass &mine, FysikalClass &theirs) { mine.AddOne(theirs); });
}

void ResultatClass::CopyOf(ResultatClass &Source) {
    forEachCoveredWith(Source, [](FysikalClass &mine, FysikalClass &theirs) { mine.CopyOf(theirs); });
}

// ---- Combination ---------------------------------------------------------------------------------

void ResultatClass::SetResultat(ResultatClass &source) {
    forEachCombined(true, [&](const UnitKey &key) {
        // get creates a quantity missing in the source, which is why source is not const. A
        // quantity missing in this set raises ObjectNotSet instead, and the keys visited before it
        // have already been taken over.
        FysikalClass &from = source.get(key);
        existing(key).SetTo(from);
    });
}

void ResultatClass::SET_ALL(ResultatClass &source) {
    forEachCombined(true, [&](const UnitKey &key) {
        FysikalClass &from = source.get(key);
        existing(key).SET_ONE(from);
    });
}

// SET_ONE brings the source's names along with its figures, so the own names are put aside and set
// back for each quantity.
void ResultatClass::SetFiguresOf(ResultatClass &source) {
    forEachCombined(true, [&](const UnitKey &key) {
        FysikalClass &from = source.get(key);
        FysikalClass &to = existing(key);
        // These must be copies: a reference to the stored name would show the source's name once
        // SET_ONE has run.
        std::string name = to.Namn(), shortName = to.sNamn();
        to.SET_ONE(from);
        to.setNamn(std::move(name));
        to.setsNamn(std::move(shortName));
    });
}

void ResultatClass::AddTime(ResultatClass &a, ResultatClass &b, double time) {
    forEachCombined(true, [&](const UnitKey &key) {
        // Both operands are fetched before the target, so gaps in a or b are filled with new
        // quantities even when the target then raises ObjectNotSet. The result replaces nothing in
        // the slots; it is written into the quantity this set already holds, so others sharing
        // that object see it too.
        FysikalClass &qa = a.get(key);
        FysikalClass &qb = b.get(key);
        existing(key).AddTime(qa, qb, time);
    });
}

void ResultatClass::AddArea(ResultatClass &a, ResultatClass &b, double area) {
    forEachCombined(true, [&](const UnitKey &key) {
        FysikalClass &qa = a.get(key);
        FysikalClass &qb = b.get(key);
        existing(key).AddArea(qa, qb, area);
    });
}

void ResultatClass::Add(ResultatClass &a, ResultatClass &b, double time, double area) {
    // Passes false for withSolCell where AddTime and AddArea pass true, so the call is not
    // interchangeable with theirs even when time or area is 1.
    forEachCombined(false, [&](const UnitKey &key) {
        FysikalClass &qa = a.get(key);
        FysikalClass &qb = b.get(key);
        existing(key).Add(qa, qb, time, area);
    });
}

} // namespace qel
