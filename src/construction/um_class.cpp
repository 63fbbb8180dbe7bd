/*
 * Holds three lists of thermal bridges and turns them, with a set of envelope areas and U-values,
 * into heat-loss figures for roof, facades and base. Callers size a list, fill its entries by
 * number and run IntegratedCalc, which sums the bridges per part, adds the losses of surfaces,
 * windows and doors, and keeps the results for the per-part getters. Setters write through store,
 * which clears Aktuell when a value changes; both calculations set it again. The lists share one
 * entry type and one delete routine but differ in how they grow and how they answer an entry
 * beyond their tables.
 */
#include "construction/um_class.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/interpolation.h"
#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace qel {

namespace {

// Used by the three sums: an entry with another measure, say 2, adds nothing to them, whereas
// countIn answers -1 for it.
bool isValidMeasure(std::int16_t meas) {
    return meas == 0 || meas == 1;
}

} // namespace

// ---- Checks ----------------------------------------------------------------------------------------

float UmClass::at(const PerPart &t, int d) {
    checkPart(d);
    return t[static_cast<size_t>(d)];
}

// std::array does not test its index, so this has to run before a part index is used: 0 and 5
// pass, -1 and 6 throw.
void UmClass::checkPart(int d) {
    if (d < 0 || d >= kParts)
        throw vb::SubscriptOutOfRange();
}

// Tests the lower limit only. The upper one, bound(), is left to the caller because the lists
// answer an entry beyond it differently. Entry 0 passes, although the sums start at 1.
void UmClass::checkEntry(int b) {
    if (b < 0)
        throw vb::SubscriptOutOfRange();
}

std::int16_t UmClass::TotalNrBridge() const {
    // Added as int, so the sum itself cannot wrap: 20000 + 10000 + 5000 gives 35000 and throws
    // instead of turning negative in the cast.
    const int total = int{length_.count} + int{area_.count} + int{point_.count};
    if (total > std::numeric_limits<std::int16_t>::max() || total < std::numeric_limits<std::int16_t>::min())
        vb::throwOverflow(total);
    return static_cast<std::int16_t>(total);
}

// ---- Area bridges ----------------------------------------------------------------------------------

void UmClass::Area_Bridge_Check(std::int16_t v) {
    // Acts only for a v above the count and leaves the count alone, so entries can be filled
    // before they are counted. With count 2 and entries 0..2, a check of 4 adds blank entries 3
    // and 4 with measure 0.
    if (v <= area_.count || v < 0)
        return;
    Aktuell = 0;
    // One slot more than v because entry 0 takes one; v then is the highest valid entry number.
    area_.table.resize(static_cast<size_t>(v) + 1);
}

void UmClass::setArea_Bridge_Nr(std::int16_t v) {
    // Has to come before the count is set: the check compares v with the old count and would
    // otherwise return without growing the tables, and the sums would read past them. A lower v
    // leaves the surplus entries in the tables, uncounted.
    Area_Bridge_Check(v);
    area_.count = v;
}

std::string UmClass::Area_Bridge_Name(int b) const {
    checkEntry(b);
    // The limit is the table, not the count: entry 1 of a new list (count 0, two slots) reads its
    // own blank name, entry 2 reads kEmptyName.
    return b > area_.bound() ? std::string(kEmptyName) : area_.table[static_cast<size_t>(b)].Name;
}

void UmClass::setArea_Bridge_Name(int b, const std::string &name) {
    checkEntry(b);
    if (b > area_.bound()) {
        // The name is dropped, yet the summary is marked out of date; the other area setters do
        // nothing at all beyond the tables.
        Aktuell = 0;
        return;
    }
    store(area_.table[static_cast<size_t>(b)].Name, name);
}

float UmClass::Area_Bridge_Uvalue(int b) const {
    checkEntry(b);
    return b > area_.bound() ? 0.0f : area_.table[static_cast<size_t>(b)].Uvalue;
}

void UmClass::setArea_Bridge_Uvalue(int b, float v) {
    checkEntry(b);
    // Writing never grows the tables, so the list has to be sized first; a value for an entry
    // beyond them is dropped silently.
    if (b <= area_.bound())
        store(area_.table[static_cast<size_t>(b)].Uvalue, v);
}

float UmClass::Area_Bridge_Area(int b) const {
    checkEntry(b);
    return b > area_.bound() ? 0.0f : area_.table[static_cast<size_t>(b)].Size;
}

void UmClass::setArea_Bridge_Area(int b, float v) {
    checkEntry(b);
    if (b <= area_.bound())
        store(area_.table[static_cast<size_t>(b)].Size, v);
}

std::int16_t UmClass::Area_Bridge_Detalj(int b) const {
    checkEntry(b);
    return b > area_.bound() ? std::int16_t{0} : area_.table[static_cast<size_t>(b)].Detalj;
}

void UmClass::setArea_Bridge_Detalj(int b, std::int16_t v) {
    checkEntry(b);
    if (b <= area_.bound())
        store(area_.table[static_cast<size_t>(b)].Detalj, v);
}

std::int16_t UmClass::Area_Bridge_Meas(int b) const {
    checkEntry(b);
    return b > area_.bound() ? std::int16_t{0} : area_.table[static_cast<size_t>(b)].Meas;
}

void UmClass::setArea_Bridge_Meas(int b, std::int16_t v) {
    checkEntry(b);
    if (b <= area_.bound())
        store(area_.table[static_cast<size_t>(b)].Meas, v);
}

float UmClass::Area_Bridge_NumberPerDirection(int d, int b) const {
    checkPart(d);
    checkEntry(b);
    return b > area_.bound() ? 0.0f : area_.table[static_cast<size_t>(b)].NumberPerDirection[d];
}

void UmClass::setArea_Bridge_NumberPerDirection(int d, int b, float v) {
    checkPart(d);
    checkEntry(b);
    if (b <= area_.bound())
        store(area_.table[static_cast<size_t>(b)].NumberPerDirection[d], v);
}

float UmClass::Area_Bridge_NumberPerDirectionC(int d, int b, const EnvelopeValues &values,
                                               Prompt &prompt) const {
    checkPart(d);
    checkEntry(b);
    // Returns before countIn, so a wrong Mode is not reported for an entry beyond the tables.
    if (b > area_.bound())
        return 0;
    return countIn(area_.table[static_cast<size_t>(b)], d, values, prompt);
}

float UmClass::countIn(const Bridge &e, int d, const EnvelopeValues &values, Prompt &prompt) const {
    // A plain number needs no area, so Mode, values and prompt play no part here.
    if (e.Meas == 0)
        return e.NumberPerDirection[d];
    // A number per m² becomes a number for the part: 0.5 per m² on 40 m² net gives 20. The
    // const_cast is needed because GetFasadDirection sets Mode to 0 when it rejects a call, so
    // this const function can change Mode.
    if (e.Meas == 1)
        return const_cast<UmClass *>(this)->GetFasadDirection(d, values, prompt) * e.NumberPerDirection[d];
    return -1;
}

std::int16_t UmClass::yk_Delete(int p) {
    return deleteEntry(area_, p);
}

// ---- Linear bridges --------------------------------------------------------------------------------

void UmClass::Length_Bridge_Check(std::int16_t v) {
    if (v < 0)
        throw vb::SubscriptOutOfRange();
    // Leaves Aktuell untouched when nothing changes. A new list asked for 0 entries also keeps its
    // two slots, so entry 1 can be written there without being counted.
    if (v == length_.count)
        return;
    Aktuell = 0;
    // Follows v both ways, unlike the area list: from 5 to 3, entries 4 and 5 are lost; from 3 to
    // 5, two blank entries with measure 0 are added.
    length_.table.resize(static_cast<size_t>(v) + 1);
    length_.count = v;
}

std::string UmClass::Length_Bridge_Name(int b) const {
    checkEntry(b);
    return b > length_.bound() ? std::string(kEmptyName) : length_.table[static_cast<size_t>(b)].Name;
}

void UmClass::setLength_Bridge_Name(int b, const std::string &name) {
    checkEntry(b);
    if (b > length_.bound())
        throw vb::SubscriptOutOfRange();
    store(length_.table[static_cast<size_t>(b)].Name, name);
}

float UmClass::Length_Bridge_Uvalue(int b) const {
    checkEntry(b);
    return b > length_.bound() ? 0.0f : length_.table[static_cast<size_t>(b)].Uvalue;
}

void UmClass::setLength_Bridge_Uvalue(int b, float v) {
    checkEntry(b);
    if (b > length_.bound())
        throw vb::SubscriptOutOfRange();
    store(length_.table[static_cast<size_t>(b)].Uvalue, v);
}

float UmClass::Length_Bridge_Length(int b) const {
    checkEntry(b);
    return b > length_.bound() ? 0.0f : length_.table[static_cast<size_t>(b)].Size;
}

void UmClass::setLength_Bridge_Length(int b, float v) {
    checkEntry(b);
    if (b > length_.bound())
        throw vb::SubscriptOutOfRange();
    store(length_.table[static_cast<size_t>(b)].Size, v);
}

std::int16_t UmClass::Length_Bridge_Detalj(int b) const {
    checkEntry(b);
    return b > length_.bound() ? std::int16_t{0} : length_.table[static_cast<size_t>(b)].Detalj;
}

void UmClass::setLength_Bridge_Detalj(int b, std::int16_t v) {
    checkEntry(b);
    // Ignored beyond the tables, where the other setters of linear bridges throw.
    if (b <= length_.bound())
        store(length_.table[static_cast<size_t>(b)].Detalj, v);
}

std::int16_t UmClass::Length_Bridge_Meas(int b) const {
    checkEntry(b);
    // Throws beyond the tables, where the other getters of linear bridges answer kEmptyName or 0.
    if (b > length_.bound())
        throw vb::SubscriptOutOfRange();
    return length_.table[static_cast<size_t>(b)].Meas;
}

void UmClass::setLength_Bridge_Meas(int b, std::int16_t v) {
    checkEntry(b);
    if (b > length_.bound())
        throw vb::SubscriptOutOfRange();
    store(length_.table[static_cast<size_t>(b)].Meas, v);
}

float UmClass::Length_Bridge_NumberPerDirection(int d, int b) const {
    checkPart(d);
    checkEntry(b);
    return b > length_.bound() ? 0.0f : length_.table[static_cast<size_t>(b)].NumberPerDirection[d];
}

void UmClass::setLength_Bridge_NumberPerDirection(int d, int b, float v) {
    checkPart(d);
    checkEntry(b);
    if (b > length_.bound())
        throw vb::SubscriptOutOfRange();
    store(length_.table[static_cast<size_t>(b)].NumberPerDirection[d], v);
}

float UmClass::Length_Bridge_NumberPerDirectionC(int d, int b, const EnvelopeValues &values,
                                                 Prompt &prompt) const {
    checkPart(d);
    checkEntry(b);
    if (b > length_.bound())
        return 0;
    return countIn(length_.table[static_cast<size_t>(b)], d, values, prompt);
}

std::int16_t UmClass::Length_Bridge_Delete(int p) {
    return deleteEntry(length_, p);
}

// ---- Point bridges ---------------------------------------------------------------------------------

void UmClass::Point_Bridge_Check(std::int16_t v) {
    if (v < 0 || point_.count < 0 || v == point_.count)
        return;
    Aktuell = 0;
    // A v below the count has only cleared Aktuell by now; shortening the list is left to
    // setPoint_Bridge_Nr.
    if (v <= point_.count)
        return;
    point_.table.resize(static_cast<size_t>(v) + 1);
    // Without texts the prefix is empty, so entry 3 is simply named "3".
    const std::string prefix = names_.texts ? names_.texts->languageText(4157) : std::string();
    // Starts after the count, not after the old tables, so entries left behind by a lowered count
    // are reset to the defaults as well. With count 2 and v 4, entries 3 and 4 are filled while 1
    // and 2 keep their values.
    for (int i = point_.count + 1; i <= v; ++i) {
        Bridge &e = point_.table[static_cast<size_t>(i)];
        e.Name = prefix + std::to_string(i);
        e.Uvalue = 1.0f;
        e.Size = 0;
        e.Detalj = 1;
        e.Meas = 1;
        e.NumberPerDirection.fill(1.0f);
    }
    point_.count = v;
}

void UmClass::setPoint_Bridge_Nr(std::int16_t v) {
    Point_Bridge_Check(v);
    // Needed for lowering, since the check only raises the count. From 4 to 2, entries 3 and 4
    // stay in the tables but drop out of the sums.
    point_.count = v;
}

std::string UmClass::Point_Bridge_Name(int b) const {
    checkEntry(b);
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    return point_.table[static_cast<size_t>(b)].Name;
}

void UmClass::setPoint_Bridge_Name(int b, const std::string &name) {
    checkEntry(b);
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    // Has to precede the write, because the defaults would overwrite it. On a new list (count 0,
    // highest entry 1), naming entry 1 first creates it with default values, makes the count 1 and
    // then replaces the name.
    Point_Bridge_Check(static_cast<std::int16_t>(b));
    store(point_.table[static_cast<size_t>(b)].Name, name);
}

float UmClass::Point_Bridge_Uvalue(int b) const {
    checkEntry(b);
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    return point_.table[static_cast<size_t>(b)].Uvalue;
}

void UmClass::setPoint_Bridge_Uvalue(int b, float v) {
    checkEntry(b);
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    store(point_.table[static_cast<size_t>(b)].Uvalue, v);
}

std::int16_t UmClass::Point_Bridge_Detalj(int b) const {
    checkEntry(b);
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    return point_.table[static_cast<size_t>(b)].Detalj;
}

void UmClass::setPoint_Bridge_Detalj(int b, std::int16_t v) {
    checkEntry(b);
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    Point_Bridge_Check(static_cast<std::int16_t>(b));
    store(point_.table[static_cast<size_t>(b)].Detalj, v);
}

std::int16_t UmClass::Point_Bridge_Meas(int b) const {
    checkEntry(b);
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    return point_.table[static_cast<size_t>(b)].Meas;
}

void UmClass::setPoint_Bridge_Meas(int b, std::int16_t v) {
    checkEntry(b);
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    Point_Bridge_Check(static_cast<std::int16_t>(b));
    store(point_.table[static_cast<size_t>(b)].Meas, v);
}

float UmClass::Point_Bridge_NumberPerDirection(int d, int b) const {
    checkPart(d);
    // A negative entry reads 0 here, while the other getters of point bridges throw through
    // checkEntry.
    if (b < 0)
        return 0;
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    return point_.table[static_cast<size_t>(b)].NumberPerDirection[d];
}

void UmClass::setPoint_Bridge_NumberPerDirection(int d, int b, float v) {
    checkPart(d);
    checkEntry(b);
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    Point_Bridge_Check(static_cast<std::int16_t>(b));
    store(point_.table[static_cast<size_t>(b)].NumberPerDirection[d], v);
}

float UmClass::Point_Bridge_NumberPerDirectionC(int d, int b, const EnvelopeValues &values,
                                                Prompt &prompt) const {
    checkPart(d);
    checkEntry(b);
    if (b > point_.bound())
        throw vb::SubscriptOutOfRange();
    return countIn(point_.table[static_cast<size_t>(b)], d, values, prompt);
}

std::int16_t UmClass::Point_Bridge_Delete(int p) {
    return deleteEntry(point_, p);
}

// Every field of an entry moves with it, measure mode and detail number included, so an entry keeps
// its own mode after a neighbour is deleted.
std::int16_t UmClass::deleteEntry(List &list, int p) {
    // Comes before the test of p, so a negative p throws only when the list has entries; on an
    // empty list it answers 0.
    if (list.count <= 0 || p > list.count)
        return 0;
    checkEntry(p);
    --list.count;
    // The count is already lowered, so k + 1 reaches the old last entry and no further. With 3
    // entries and p = 2, entry 3 moves to 2 and the count is 2. Deleting the last entry leaves the
    // loop with nothing to move.
    for (int k = p; k <= list.count; ++k)
        list.table[static_cast<size_t>(k)] = list.table[static_cast<size_t>(k) + 1];
    // Cuts the tables to the new count, which also drops entries that lay beyond the old one.
    list.table.resize(static_cast<size_t>(list.count) + 1);
    return 1;
}

// ---- Calculation -----------------------------------------------------------------------------------

float UmClass::GetFasadDirection(int index, const EnvelopeValues &values, Prompt &prompt) {
    // Mode is only validated; the areas come from values, which the caller has to pick to match
    // it. After a rejection Mode is 0, so the next call gets past this test.
    if (Mode != 0 && Mode != 1) {
        prompt.messageBox("Error in Class:UmClass.GetFasadeArea Mode=" + std::to_string(Mode));
        Mode = 0;
        return 0;
    }
    // netAreaOf has no range test of its own: it would take index 6 for facade 5.
    if (index < 0 || index > 5) {
        // The text is built before Mode is reset, so it shows the Mode in force at the call.
        prompt.messageBox("Error in Class:UmClass.GetFasadeArea Mode=" + std::to_string(Mode) +
                          " Index=" + std::to_string(index));
        Mode = 0;
        return 0;
    }
    return netAreaOf(index, values);
}

// Works from the given set and not from netArea_, which IntegratedCalc fills only after the sums
// have run. Area bridges are not subtracted here, as they are in netArea_. A wall of 50 m² with 8
// m² of windows and 2 m² of doors gives 40; a negative difference is passed on as it is.
float UmClass::netAreaOf(int index, const EnvelopeValues &v) {
    if (index == 0)
        return v.Roof(0) - v.Roof(3);
    if (index == 5)
        return v.Base(0);
    const int d = index - 1;
    return v.Wall(d, 0) - v.Window(d, 0) - v.PortArea(d);
}

// Per-m² quantities take the net area of the set given.
void UmClass::sumArea(const EnvelopeValues &v) {
    // The loop adds to these tables, so without clearing them a second calculation would count
    // each bridge twice.
    areaUA_.fill(0);
    areaArea_.fill(0);
    // Relies on the tables reaching at least to the count; the index is not tested here.
    for (int b = 1; b <= area_.count; ++b) {
        const Bridge &e = area_.table[static_cast<size_t>(b)];
        if (!isValidMeasure(e.Meas))
            continue;
        for (int i = 0; i < kParts; ++i) {
            const float q = e.NumberPerDirection[i];
            if (e.Meas == 0) {
                areaUA_[i] += e.Uvalue * q * e.Size;
                areaArea_[i] += e.Size * q;
            } else {
                const float f = netAreaOf(i, v);
                // Example: 0.5 bridges per m², U-value 2, size 0.1 m² and 40 m² net give 0.5 × 2 ×
                // 0.1 × 40 = 4 W/°C, and the line below 0.5 × 0.1 × 40 = 2 m².
                areaUA_[i] += q * e.Uvalue * e.Size * f;
                areaArea_[i] += q * e.Size * f;
            }
        }
    }
}

// Same scheme as sumArea with Size as a length, but no area is gathered, so linear bridges do not
// reduce the net area. Two occurrences of 3 m at 0.1 add 0.6 W/°C.
void UmClass::sumLength(const EnvelopeValues &v) {
    lengthUA_.fill(0);
    for (int b = 1; b <= length_.count; ++b) {
        const Bridge &e = length_.table[static_cast<size_t>(b)];
        if (!isValidMeasure(e.Meas))
            continue;
        for (int i = 0; i < kParts; ++i) {
            const float q = e.NumberPerDirection[i];
            if (e.Meas == 0)
                lengthUA_[i] += q * e.Uvalue * e.Size;
            else
                lengthUA_[i] += e.Uvalue * q * e.Size * netAreaOf(i, v);
        }
    }
}

// Size is left out: the entry's value counts per bridge. 0.2 bridges per m² with value 0.5 on 40
// m² net add 4 W/°C.
void UmClass::sumPoint(const EnvelopeValues &v) {
    pointUA_.fill(0);
    for (int b = 1; b <= point_.count; ++b) {
        const Bridge &e = point_.table[static_cast<size_t>(b)];
        if (!isValidMeasure(e.Meas))
            continue;
        for (int i = 0; i < kParts; ++i) {
            const float q = e.NumberPerDirection[i];
            if (e.Meas == 0)
                pointUA_[i] += q * e.Uvalue;
            else
                pointUA_[i] += e.Uvalue * q * netAreaOf(i, v);
        }
    }
}

std::int16_t UmClass::IntegratedCalc(std::int16_t mode, const EnvelopeValues &v) {
    // The argument decides, not the member Mode. With any other value the areas and surface losses
    // of the last calculation stay in use and only the bridges are new.
    const bool known = mode == 0 || mode == 1;
    // Must run before the parts are worked out, as areaArea_ is subtracted from their net areas
    // below.
    sumArea(v);
    sumLength(v);
    sumPoint(v);
    float toF = 0;
    PerPart bridge{};
    for (int n = 0; n < kParts; ++n) {
        bridge[n] = lengthUA_[n] + areaUA_[n] + pointUA_[n];
        // The roof and the four facades add up to the loss toward the outdoor air; the base, part
        // 5, is kept apart and stored on its own.
        if (n <= 4)
            toF += bridge[n];
    }
    // Work on copies so that an arithmetic fault leaves the tables as they were.
    PerPart total = totalArea_, net = netArea_, netUA = netAreaUA_, winA = windowArea_, winUA = windowUA_;
    PerPart portA = portArea_, portUA = portUA_, noBridge = noBridgeUA_, tot = totalUA_, meanU = totalU_;
    PerPart netDir = netDirectionUA_;
    for (int n = 0; n < kParts; ++n) {
        float fallback = 0;
        if (known) {
            if (n == 0) {
                total[0] = v.Roof(0);
                // Area bridges take the place of ordinary surface and leave the net area, so that
                // surface is not counted twice. A roof of 100 m² with 10 m² of windows and 2 m² of
                // bridges keeps 88 m²; at U-value 0.2 that is 17.6 W/°C.
                net[0] = v.Roof(0) - v.Roof(3) - areaArea_[0];
                netUA[0] = v.Roof(2) * net[0];
                winA[0] = v.Roof(3);
                winUA[0] = v.Roof(6) * v.Roof(3);
                // A roof without area falls back on the roof's own U-value, not on its windows'.
                fallback = v.Roof(2);
            } else if (n == 5) {
                total[5] = v.Base(0);
                net[5] = v.Base(0) - areaArea_[5];
                netUA[5] = v.Base(2) * net[5];
                fallback = v.Base(2);
            } else {
                const int d = n - 1;
                total[n] = v.Wall(d, 0);
                net[n] = v.Wall(d, 0) - v.Window(d, 0) - v.PortArea(d) - areaArea_[n];
                netUA[n] = v.Wall(d, 2) * net[n];
                winA[n] = v.Window(d, 0);
                winUA[n] = v.Window(d, 2) * v.Window(d, 0);
                portA[n] = v.PortArea(d);
                portUA[n] = v.PortArea(d) * v.PortUVal(d);
                fallback = v.Wall(d, 2);
            }
        }
        // With an unknown mode the roof is passed over and keeps its previous totals, while parts
        // 1 to 5 are added up again from the held figures and the new bridges.
        if (known || n > 0) {
            if (n == 0)
                noBridge[0] = netUA[0] + winUA[0];
            else if (n == 5)
                noBridge[5] = netUA[5];
            else
                noBridge[n] = netUA[n] + winUA[n] + portUA[n];
            tot[n] = noBridge[n] + bridge[n];
            netDir[n] = netUA[n] + bridge[n];
        }
        // The order matters: no loss gives 0 even when the area is 0 too, and the division runs
        // only with a nonzero gross area. A loss of 30 W/°C over 100 m² gives 0.3.
        if (tot[n] == 0)
            meanU[n] = 0;
        else if (total[n] == 0)
            meanU[n] = fallback;
        else
            meanU[n] = static_cast<float>(SafeDivide(tot[n], total[n]));
    }
    // Float arithmetic overflows to infinity without raising anything, so the figures are tested
    // here. A bad one throws before the copies are stored back below.
    for (int n = 0; n < kParts; ++n)
        for (const float v : {tot[n], meanU[n], netDir[n]})
            if (!std::isfinite(v))
                vb::throwOverflow(v);
    totalArea_ = total;
    netArea_ = net;
    netAreaUA_ = netUA;
    windowArea_ = winA;
    windowUA_ = winUA;
    portArea_ = portA;
    portUA_ = portUA;
    noBridgeUA_ = noBridge;
    totalUA_ = tot;
    totalU_ = meanU;
    netDirectionUA_ = netDir;
    bridgeUA_ = bridge;
    toFTempUA_ = toF;
    toUnderBuildingUA_ = bridge[5];
    std::int16_t result = 1;
    // Bridges in the base alone do not count here: the result is still 0 and Exist becomes 1.
    if (toFTempUA_ == 0) {
        result = 0;
        Exist = 1;
    }
    Aktuell = vb::vbTrue;
    return result;
}

void UmClass::CheckData() {
    // Exist is only ever raised here; adding a bridge and calling this again does not set it to 0.
    if (area_.count == 0 && length_.count == 0 && point_.count == 0)
        Exist = 1;
}

// ---- Legacy summary --------------------------------------------------------------------------------

void UmClass::Calc() {
    // Nothing is calculated: after this call Value answers "UNDEF" and SumAreaS formats 0.
    LegacyTotalArea = 0;
    LegacyLengthBridgeUA = 0;
    LegacyPointBridgeUA = 0;
    LegacyUm = 0;
    // With linear bridges the linear-bridge UA stays as the last calculation left it.
    if (length_.count == 0)
        lengthUA_.fill(0);
    Aktuell = vb::vbTrue;
}

std::string UmClass::Value(const NumberFormat &format) {
    // Calc runs only while Aktuell is 0. After IntegratedCalc the flag is set, so the legacy
    // figures held at that moment are shown as they are.
    if (!Aktuell)
        Calc();
    // A total this close to 0 counts as no area, in which case a mean value has no meaning.
    if (std::fabs(LegacyTotalArea) < 1e-25)
        return "UNDEF";
    return Format(LegacyUm, "0.000", format);
}

std::string UmClass::SumAreaS(const NumberFormat &format) {
    if (!Aktuell)
        Calc();
    return Format(LegacyTotalArea, "0.0", format);
}

// ---- Copy ------------------------------------------------------------------------------------------

void UmClass::CopyOf(const UmClass &source) {
    Exist = source.Exist;
    auto copyList = [](List &to, const List &from) {
        to.count = from.count;
        // A negative count is copied as it is, but the table still gets its entry 0.
        const int n = std::max<int>(from.count, 0);
        // The table is rebuilt to the count, so source entries beyond it are not taken over. With
        // count 2 and entries up to 5, the copy holds 0, 1 and 2.
        to.table.assign(static_cast<size_t>(n) + 1, Bridge{});
        // The second condition keeps the read within the source's tables; an entry the source does
        // not have stays blank.
        for (int b = 0; b <= n && b <= from.bound(); ++b)
            to.table[static_cast<size_t>(b)] = from.table[static_cast<size_t>(b)];
    };
    copyList(area_, source.area_);
    copyList(length_, source.length_);
    copyList(point_, source.point_);
    totalArea_ = source.totalArea_;
    netArea_ = source.netArea_;
    netAreaUA_ = source.netAreaUA_;
    windowArea_ = source.windowArea_;
    windowUA_ = source.windowUA_;
    portArea_ = source.portArea_;
    portUA_ = source.portUA_;
    noBridgeUA_ = source.noBridgeUA_;
    bridgeUA_ = source.bridgeUA_;
    totalUA_ = source.totalUA_;
    totalU_ = source.totalU_;
    netDirectionUA_ = source.netDirectionUA_;
    lengthUA_ = source.lengthUA_;
    areaUA_ = source.areaUA_;
    areaArea_ = source.areaArea_;
    pointUA_ = source.pointUA_;
    areaU_ = source.areaU_;
    toFTempUA_ = source.toFTempUA_;
    toUnderBuildingUA_ = source.toUnderBuildingUA_;
    Aktuell = source.Aktuell;
    Mode = source.Mode;
    Exist = source.Exist;
}

} // namespace qel
