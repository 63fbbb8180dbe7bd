/*
 * Files a measures analysis and its measures to and from a binary record, and builds the sub-type
 * catalogue and the ready-made measure lists. One sequence of field calls serves both directions,
 * with d 0 for writing and d 1 for reading, so the order of the calls is the record's layout. A
 * read fills a scratch object that is copied over the live one once the whole record has been
 * read. AntalÅtgärder sets the size of the measure list, Cases, memory and SolarAreaPerCase, so
 * newList and transfer size these together. The package methods start with newList, which discards
 * the measures from 1 up.
 */
#include "analysis/total_analys_class.h"

#include "common/binary_fields.h"
#include "common/format_pattern.h"
#include "common/number_input.h"
#include "platform/vb.h"

#include "platform/read_error.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qel {

namespace {

// The form without a name stores whatever it reads. The Single values that pass through it are the
// case figures, which transfer resets right after reading them, so an infinite or NaN value there
// does not stay.
template <typename T> void io(std::int16_t d, FieldFile &f, T &value) {
    ReadWriteTypedField(d, f, value);
}
// The value is held as a 16-bit integer but has to be filed as a Boolean, so asBoolean picks that
// field type. Filing it as a plain integer would state another type to the field routine.
void ioBool(std::int16_t d, FieldFile &f, std::int16_t &value) {
    ReadWriteTypedField(d, f, asBoolean(value));
}

// Where a read lists the numbers it does not take.
struct Names {
    // Null when the caller wants no list. A finite value is then stored directly, without its name
    // being built.
    RejectedValues *rejected = nullptr;
    // Put straight before the field name, so it must bring its own separator:
    // "CurrentTotalAnalys." and "ElBehov" give "CurrentTotalAnalys.ElBehov".
    std::string owner;
};

// A finite number read goes straight in unless every value taken is listed: the field's name, owner and
// all, is built only for a value that is listed.
template <typename T> bool takenAsRead(T read, const Names &n) {
    // An infinite or NaN value gives false whatever n holds, so it goes on to takeFinite. A finite
    // value gives false only when a taken list is present, as that list wants each value recorded
    // by name.
    return std::isfinite(read) && (n.rejected == nullptr || n.rejected->taken == nullptr);
}

// A field under its name and indices: a number read that is not finite leaves value as it was.
template <typename T, typename... I>
void io(std::int16_t d, FieldFile &f, T &value, const Names &n, std::string_view name, I... index) {
    // Only Single values take the detour through a local copy. Strings, integers and other types
    // are filed in place, since they are not tested for being finite here.
    if constexpr (std::is_same_v<T, float>) {
        // Starts as the current value because the same call writes it when d is 0. On a read it is
        // overwritten, and value stays untouched until the number has been judged.
        float read = value;
        ReadWriteTypedField(d, f, read);
        // A write ends here: the member has gone out and there is nothing to judge or list.
        if (d != 1)
            return;
        if (takenAsRead(read, n))
            value = read;
        else
            takeFinite(value, read, n.rejected, n.owner + std::string(name), index...);
    } else {
        io(d, f, value);
    }
}
// A date is kept as a Double counting days and filed as a Date through asDate. Otherwise it
// follows the Single case above: read into a copy, judged, then stored, so a bad date leaves days
// as it was.
void ioDate(std::int16_t d, FieldFile &f, double &days, const Names &n, std::string_view name) {
    double read = days;
    ReadWriteTypedField(d, f, asDate(read));
    if (d != 1)
        return;
    if (takenAsRead(read, n))
        days = read;
    else
        takeFinite(days, read, n.rejected, n.owner + std::string(name));
}

// A count read from a file that sizes a table: out of range is a damaged file.
void checkCount(std::int16_t d, FieldFile &f, int value, int lowest, int highest, const char *what) {
    // Both bounds are allowed values, and a write is not tested. Call this straight after the
    // count is read and before any table is sized from it, so that a damaged count stops the read
    // instead of asking for a huge or negative size.
    if (d != 1 || (value >= lowest && value <= highest))
        return;
    plat::BinaryReader &in = f.reader();
    // The reader already stands past the count when the position is taken, which is why the text
    // says "near byte".
    throw plat::ReadError(in.name() + ": the measures analysis near byte " + std::to_string(in.position()) +
                          " counts " + std::to_string(value) + " " + what + "; between " +
                          std::to_string(lowest) + " and " + std::to_string(highest) +
                          " fit, so the file is damaged");
}

// The stream has to match the direction: d 0 needs out, d 1 needs in. A matching stream that is
// null, or any other d, ends in run-time error 54, so callers that want to ignore an odd d must
// return before calling this.
FieldFile fileOf(std::int16_t d, plat::BinaryWriter *out, plat::BinaryReader *in) {
    if (d == 0 && out)
        return FieldFile(*out);
    if (d == 1 && in)
        return FieldFile(*in);
    throw vb::RuntimeError(54, "Bad file mode");
}

// A measure inside the analysis record, filed through the typed-field routine.
struct MeasureFiler : TypedFieldFiler {
    // Holds references only, so the measure and the names must outlive the filer. In transfer all
    // three live within one turn of the measure loop.
    MeasureFiler(TotalAnalysÅtgärdClass &m, const Names &names) : m(m), names(names) {}
    // Lets the typed-field routine call back into the measure's own field sequence, with the list
    // of rejected values and the owner prefix carried along, which the routine itself knows
    // nothing of.
    void FileHandler(std::int16_t d, FieldFile &f) override {
        m.FileHandler(d, f, names.rejected, names.owner);
    }
    TotalAnalysÅtgärdClass &m;
    const Names &names;
};

} // namespace

TotalAnalysÅtgärdClass::TotalAnalysÅtgärdClass() = default;

// Any d but 0 or 1 returns quietly, before fileOf could raise an error for it. With a valid d the
// measure is filed on its own, without a list of rejected values.
void TotalAnalysÅtgärdClass::FileHandler(std::int16_t d, plat::BinaryWriter *out, plat::BinaryReader *in) {
    if (d != 0 && d != 1)
        return;
    FieldFile f = fileOf(d, out, in);
    FileHandler(d, f);
}

// The sequence of calls below is the layout of a measure in the file. Adding, removing or moving a
// call shifts every field after it, and records written before the change no longer read
// correctly. Each call serves both directions, so a write and a read cannot drift apart.
void TotalAnalysÅtgärdClass::FileHandler(std::int16_t d, FieldFile &f, RejectedValues *rejected,
                                         const std::string &owner) {
    if (d != 0 && d != 1)
        return;
    const Names n{rejected, owner};
    io(d, f, GlobalString, n, "GlobalString");
    io(d, f, nr, n, "nr");
    io(d, f, Namn, n, "Namn");
    ioDate(d, f, Datum, n, "Datum");
    io(d, f, typ, n, "typ");
    io(d, f, UnderTyp, n, "UnderTyp");
    io(d, f, Version, n, "Version");
    for (size_t i = 0; i < fasad.size(); ++i)
        io(d, f, fasad[i], n, "fasad", i);
    io(d, f, ROOF, n, "ROOF");
    io(d, f, Ground, n, "Ground");
    io(d, f, Beskrivning, n, "Beskrivning");
    io(d, f, EfterAnnanÅtgärd, n, "EfterAnnanÅtgärd");
    io(d, f, kostnad, n, "kostnad");
    io(d, f, KostnadSort, n, "KostnadSort");
    io(d, f, KostnadSortAntal, n, "KostnadSortAntal");
    io(d, f, Brukstid, n, "Brukstid");
    io(d, f, Prioritet, n, "Prioritet");
    io(d, f, Färg, n, "Färg");
    io(d, f, Andel, n, "Andel");
    io(d, f, SkallGrupp, n, "SkallGrupp");
    io(d, f, KombinationsIndex, n, "KombinationsIndex");
    io(d, f, EjKombinationsIndex, n, "EjKombinationsIndex");
    io(d, f, UseHorisont, n, "UseHorisont");
    io(d, f, UseHorisontFile, n, "UseHorisontFile");
    io(d, f, WorkDayAction, n, "WorkDayAction");
    io(d, f, WeekEndAction, n, "WeekEndAction");
    io(d, f, PartOfRoom, n, "PartOfRoom");
    io(d, f, PartOfBatch, n, "PartOfBatch");
    io(d, f, ÅtgärdadArea, n, "ÅtgärdadArea");
    io(d, f, ÅtgärdadAreaLock, n, "ÅtgärdadAreaLock");
    // Belongs to no member. A write sends 5 and a read drops what it finds; the call keeps the
    // fields after it in their places.
    std::int16_t spare = 5;
    io(d, f, spare, n, "spare");
    // On a write this is the number of Data texts, on a read it is replaced by the number in the
    // file. The write loop runs through the whole of Data, so the count has to equal its size or a
    // later read falls out of step.
    std::int16_t dataCount = DataAntal();
    io(d, f, dataCount, n, "dataCount");
    if (dataCount > 0) {
        // Sized from the file before the loop, as the loop visits just the elements that exist.
        // With a count of zero or less this is skipped and Data stays as it was, which for a newly
        // made measure is its initial state.
        if (d == 1)
            Data.assign(static_cast<size_t>(dataCount), std::string());
        for (std::string &s : Data)
            io(d, f, s);
    }
    for (size_t i = 0; i < Zones.size(); ++i)
        io(d, f, Zones[i], n, "Zones", i);
    for (size_t i = 0; i < RumVal.size(); ++i)
        io(d, f, RumVal[i], n, "RumVal", i);
    // HelpAntal is the highest index, not a number of texts. HelpAntal 3 files four texts, 0 to 3,
    // while 0 files none.
    io(d, f, HelpAntal, n, "HelpAntal");
    if (HelpAntal > 0) {
        // A read discards old texts and starts from empty ones. A write only lengthens Help when
        // it is shorter than HelpAntal demands, so that the loop below never indexes past its end.
        if (d == 1)
            Help.assign(static_cast<size_t>(HelpAntal) + 1, std::string());
        else if (Help.size() < static_cast<size_t>(HelpAntal) + 1)
            Help.resize(static_cast<size_t>(HelpAntal) + 1);
        for (int i = 0; i <= HelpAntal; ++i)
            io(d, f, Help[static_cast<size_t>(i)]);
    }
    // Number and text alternate, one pair for each of the 26 slots, and slot 0 is filed although
    // details are numbered from 1. Two separate loops would give another layout.
    for (int i = 0; i <= 25; ++i) {
        io(d, f, Detalj[static_cast<size_t>(i)], n, "Detalj", i);
        io(d, f, DetaljText[static_cast<size_t>(i)]);
    }
    io(d, f, DayAction, n, "DayAction");
    io(d, f, NightAction, n, "NightAction");
    io(d, f, DriftKostnad, n, "DriftKostnad");
    io(d, f, DriftKostnadSort, n, "DriftKostnadSort");
    io(d, f, DriftKostnadSortAntal, n, "DriftKostnadSortAntal");
    io(d, f, Detajed_indata, n, "Detajed_indata");
    io(d, f, Detajed_indata_enabled, n, "Detajed_indata_enabled");
    io(d, f, OrdningsPlats, n, "OrdningsPlats");
}

// Builds an analysis with the table sizes that transfer gives for AntalÅtgärder 0, where last is
// 1: measures 0 and 1, two cases, 81 memory texts and three rows of two solar areas.
TotalAnalysClass::TotalAnalysClass() {
    Åtgärd.clear();
    for (int i = 0; i <= 1; ++i)
        Åtgärd.push_back(std::make_unique<TotalAnalysÅtgärdClass>());
    // Empty results look as a read leaves them.
    Cases.resize(2);
    for (TotalAnalysCase &c : Cases)
        c.Beskrivning = "0";
    memory.assign(81, "0");
    SolarAreaPerCase.assign(3 * 2, 0.0f);
    // One entry goes with AutoOrderCount 0, as the tables hold entries 0 to the count.
    AutoOrder.assign(1, 0);
    AutoOrderInverse.assign(1, 0);
    // A record of version 201400 or later carries no sub-type table. It is read into an object
    // made by this constructor, so the catalogue built here is what such an analysis ends up with.
    buildCatalogue();
}

// Leaves the copying to the assignment, so that the long member list is kept in one place.
TotalAnalysClass::TotalAnalysClass(const TotalAnalysClass &o) {
    *this = o;
}

// The list of members is written by hand because the measures sit in unique_ptr, which rules out a
// generated copy. A new member must be added here, and also in transfer if it is stored; one left
// out here is lost on each read, since a read ends in this assignment.
TotalAnalysClass &TotalAnalysClass::operator=(const TotalAnalysClass &o) {
    if (this == &o)
        return *this;
    // Every member but the measures is a value; copy them, then the measures one by one.
    std::vector<std::unique_ptr<TotalAnalysÅtgärdClass>> measures;
    // An empty slot stays empty in the copy, so positions in the list keep their meaning. The
    // copies are complete before any member of this object is changed.
    for (const auto &m : o.Åtgärd)
        measures.push_back(m ? std::make_unique<TotalAnalysÅtgärdClass>(*m) : nullptr);
    ValKod = o.ValKod;
    Combine = o.Combine;
    AntalSimulations = o.AntalSimulations;
    ActualSimulations = o.ActualSimulations;
    Namn = o.Namn;
    Datum = o.Datum;
    typ = o.typ;
    Version = o.Version;
    ÅtgärdsTypAntal = o.ÅtgärdsTypAntal;
    KombineraÅtgärder = o.KombineraÅtgärder;
    ProcessSimulation = o.ProcessSimulation;
    ProcessSimulationText = o.ProcessSimulationText;
    MedelBrukstid = o.MedelBrukstid;
    TotalInvestering = o.TotalInvestering;
    TotalBesparing = o.TotalBesparing;
    CombinedBuilding = o.CombinedBuilding;
    BatchRunDescriptionFile = o.BatchRunDescriptionFile;
    BATCH_UseFile = o.BATCH_UseFile;
    PrisVärme = o.PrisVärme;
    PrisVärmeVal = o.PrisVärmeVal;
    PrisEl = o.PrisEl;
    PrisElVal = o.PrisElVal;
    PrisKyla = o.PrisKyla;
    PrisKylaVal = o.PrisKylaVal;
    EfterAnnanÅtgärd = o.EfterAnnanÅtgärd;
    SparaMall_filnamn = o.SparaMall_filnamn;
    StepWidth = o.StepWidth;
    StepWidthS = o.StepWidthS;
    StepWidthA = o.StepWidthA;
    StepWidthSA = o.StepWidthSA;
    StepWidthSAA = o.StepWidthSAA;
    StepWidthSI = o.StepWidthSI;
    StepCombineNrOf = o.StepCombineNrOf;
    Starttid = o.Starttid;
    ElBehov = o.ElBehov;
    ProgressCount = o.ProgressCount;
    TimeCounter1 = o.TimeCounter1;
    TimeCounter2 = o.TimeCounter2;
    ReservedSingle = o.ReservedSingle;
    AnalyticTime_1 = o.AnalyticTime_1;
    AnalyticTime_2 = o.AnalyticTime_2;
    AnalyticTime_3 = o.AnalyticTime_3;
    LägstaLönsamhet = o.LägstaLönsamhet;
    LägstaLönsamhetInd = o.LägstaLönsamhetInd;
    LägstaLönsamhetVärme = o.LägstaLönsamhetVärme;
    LägstaLönsamhetIndVärme = o.LägstaLönsamhetIndVärme;
    TaVärmeSist = o.TaVärmeSist;
    ÅtgärdsSubTypAntal = o.ÅtgärdsSubTypAntal;
    ÅtgärdsSubTypNamn = o.ÅtgärdsSubTypNamn;
    DrawBruksLines = o.DrawBruksLines;
    AnvändBrukstidsfärg = o.AnvändBrukstidsfärg;
    AntalBrukstider = o.AntalBrukstider;
    BrukstidsTid = o.BrukstidsTid;
    BrukstidsFärg = o.BrukstidsFärg;
    AntalÅtgärder = o.AntalÅtgärder;
    AntalÅtgärderValda = o.AntalÅtgärderValda;
    Åtgärd = std::move(measures);
    MaxTal = o.MaxTal;
    Cases = o.Cases;
    MeasureCases = o.MeasureCases;
    ApplyOk = o.ApplyOk;
    ApplyErrorText = o.ApplyErrorText;
    SolarArea = o.SolarArea;
    SolarAreaRoof = o.SolarAreaRoof;
    Fob = o.Fob;
    AntalImplementeringar = o.AntalImplementeringar;
    memory = o.memory;
    MemoryCounter = o.MemoryCounter;
    BasKostnad = o.BasKostnad;
    SolarAreaPerCase = o.SolarAreaPerCase;
    Grupp = o.Grupp;
    AutoOrderCount = o.AutoOrderCount;
    AutoOrder = o.AutoOrder;
    AutoOrderInverse = o.AutoOrderInverse;
    CalcPart = o.CalcPart;
    return *this;
}

bool TotalAnalysClass::operator==(const TotalAnalysClass &o) const {
    // Compared through the record, which holds every stored member.
    plat::BinaryWriter a, b;
    // Version 201206 lies below 201400, so the sub-type table is part of the comparison. With a
    // version from 201400 on, two analyses that differ only in sub-type names would count as
    // equal.
    const_cast<TotalAnalysClass &>(*this).FileHandler(0, &a, nullptr, 201206);
    const_cast<TotalAnalysClass &>(o).FileHandler(0, &b, nullptr, 201206);
    return a.bytes() == b.bytes();
}

namespace {

// The values listed from first on, read into from, live in to, a copy of it: the record's own and each
// measure's.
void takenOver(RejectedValues &found, std::size_t first, const TotalAnalysClass &from,
               const TotalAnalysClass &to) {
    // The listed values are tied to places inside from, and the size tells which places belong to
    // it. The object's own size does not span the measures, which are allocated one by one, so
    // each measure needs a call of its own.
    movedTaken(&found, first, &from, &to, sizeof from);
    // Stops at the shorter list and skips a pair with an empty slot, as there is no place to move
    // from or to.
    for (std::size_t i = 0; i < from.Åtgärd.size() && i < to.Åtgärd.size(); ++i)
        if (from.Åtgärd[i] && to.Åtgärd[i])
            movedTaken(&found, first, from.Åtgärd[i].get(), to.Åtgärd[i].get(),
                       sizeof(TotalAnalysÅtgärdClass));
}

} // namespace

// A write goes straight from the members to the file. A read goes into a new analysis first, so a
// record that breaks off halfway throws and leaves this object as it was, and the rejected values
// are handed over only after success.
void TotalAnalysClass::FileHandler(std::int16_t d, plat::BinaryWriter *out, plat::BinaryReader *in,
                                   std::int32_t fileVersion, RejectedValues *rejected) {
    if (d != 0 && d != 1)
        return;
    FieldFile f = fileOf(d, out, in);
    if (d == 0) {
        transfer(0, f, fileVersion, nullptr);
    } else {
        TotalAnalysClass n;
        RejectedValues found; // named only when the whole record reads
        // The taken list is shared with the caller rather than copied, so entries land in it while
        // the record is being read. If the read throws they are still there, and a caller that
        // tries again has to cut them off itself.
        found.taken = rejected != nullptr ? rejected->taken : nullptr;
        // Marks where this read's entries begin. Entries already in the list belong to other
        // objects and must not be moved.
        const std::size_t firstTaken = takenCount(&found);
        n.transfer(1, f, fileVersion, &found);
        *this = n;
        // Has to follow the assignment, because the assignment creates the measures that the
        // entries are moved to.
        takenOver(found, firstTaken, n, *this);
        if (rejected != nullptr)
            rejected->insert(rejected->end(), found.begin(), found.end());
    }
}

namespace {

// The sub-type table the program writes holds counts of 0 to 25 and names of printable text; the bytes of
// a record without the table, read as one, rarely do.
bool plausibleSubTypeTable(const TotalAnalysClass &a) {
    // Needed because a record without the table may read through to its end without an error when
    // taken as one with it. A single count outside 0 to 25 is enough to turn the table down.
    for (size_t t = 0; t < a.ÅtgärdsSubTypAntal.size(); ++t) {
        if (a.ÅtgärdsSubTypAntal[t] < 0 || a.ÅtgärdsSubTypAntal[t] > 25)
            return false;
        for (const std::string &name : a.ÅtgärdsSubTypNamn[t])
            for (unsigned char c : name)
                if (c < 0x20 || c == 0x7F)
                    return false;
    }
    return true;
}

// For the measure and automatic-order counts this repeats the limits that checkCount applies
// during the read, while AntalBrukstider is tested here alone. The value -1 is allowed and stands
// for an empty table where entries run from 0 to the count.
bool plausibleCounts(const TotalAnalysClass &a) {
    return a.AntalBrukstider >= -1 && a.AntalBrukstider <= 25 && a.AntalÅtgärder >= -1 &&
           a.AntalÅtgärder <= TotalAnalysClass::kLastMeasure - 1 && a.AutoOrderCount >= -1 &&
           a.AutoOrderCount <= TotalAnalysClass::kLastAutoOrder;
}

// Passed as the version to make transfer leave out the sub-type table. It has to agree with the
// limit written in transfer, or the second attempt would read the same layout as the first.
constexpr std::int32_t kWithoutSubTypeTable = 201400;

} // namespace

// Tries the layout that the version calls for, then the one without the sub-type table if the
// version is below 201400. Version 201206 thus gets two attempts, while 201500 gets one, without
// the table. This object changes only when an attempt passes all its checks; if none does, the
// method throws.
void TotalAnalysClass::ReadRecordOfEitherLayout(plat::BinaryReader &in, std::int32_t fileVersion,
                                                bool wholeData, RejectedValues *rejected) {
    const size_t start = in.position();
    std::string why; // what the first layout met
    const bool withTable = fileVersion < kWithoutSubTypeTable;
    const int layouts = withTable ? 2 : 1;
    for (int k = 0; k < layouts; ++k) {
        const bool table = withTable && k == 0;
        // Each attempt starts from the first byte of the record, since a failed one leaves the
        // reader somewhere in the middle.
        in.seek(start);
        TotalAnalysClass read(*this);
        RejectedValues found;
        found.taken = rejected != nullptr ? rejected->taken : nullptr;
        const std::size_t firstTaken = takenCount(&found);
        // A layout not taken leaves nothing listed of what it read.
        const auto dropTaken = [&] {
            // Cuts the shared list back to its length before this attempt. Otherwise it would keep
            // entries for places inside read, which is gone when the attempt ends.
            if (found.taken != nullptr)
                found.taken->resize(firstTaken);
        };
        try {
            read.FileHandler(1, nullptr, &in, table ? fileVersion : kWithoutSubTypeTable, &found);
        } catch (const std::exception &e) {
            dropTaken();
            // The reason from the first attempt is the one reported, because that is the layout
            // the file's version calls for. What the second attempt met would mislead.
            if (k == 0)
                why = e.what();
            continue;
        }
        const bool older = k == 1;
        // Reading without an error is not proof enough for the layout with the table, so its
        // contents are judged as well. A refusal here leads on to the attempt without the table.
        if (table && !plausibleSubTypeTable(read)) {
            dropTaken();
            why = "its sub-type table does not read as one";
            continue;
        }
        // When the data holds nothing but this record, the attempt without the table must also use
        // it up to the last byte. Without wholeData other data may follow, so bytes left over say
        // nothing.
        if (!plausibleCounts(read) || (older && wholeData && in.remaining() != 0)) {
            dropTaken();
            if (k == 0)
                why = "its counts are out of range";
            continue;
        }
        *this = read;
        // The second move of the same entries: FileHandler has already taken them from its scratch
        // object to read, and read is about to go out of scope.
        takenOver(found, firstTaken, read, *this);
        if (rejected != nullptr)
            rejected->insert(rejected->end(), found.begin(), found.end());
        return;
    }
    // Puts the reader back where the caller had it, so that a failed call has not used up any of
    // the data.
    in.seek(start);
    throw plat::ReadError("the measures analysis record (near byte " + std::to_string(start) +
                          ") cannot be read: " + why);
}

// The one sequence of fields for both directions; its order is the layout of the record. A read
// may throw midway with half the members changed, so FileHandler runs it on a scratch object and
// not on the live one.
void TotalAnalysClass::transfer(std::int16_t d, FieldFile &f, std::int32_t fileVersion,
                                RejectedValues *rejected) {
    const Names n{rejected, "CurrentTotalAnalys."};
    io(d, f, ValKod, n, "ValKod");
    io(d, f, Combine, n, "Combine");
    io(d, f, AntalSimulations, n, "AntalSimulations");
    io(d, f, ActualSimulations, n, "ActualSimulations");
    io(d, f, Namn, n, "Namn");
    ioDate(d, f, Datum, n, "Datum");
    io(d, f, typ, n, "typ");
    io(d, f, Version, n, "Version");
    io(d, f, ÅtgärdsTypAntal, n, "ÅtgärdsTypAntal");
    io(d, f, KombineraÅtgärder, n, "KombineraÅtgärder");
    io(d, f, ProcessSimulation, n, "ProcessSimulation");
    for (std::string &s : ProcessSimulationText)
        io(d, f, s);
    io(d, f, MedelBrukstid, n, "MedelBrukstid");
    io(d, f, TotalInvestering, n, "TotalInvestering");
    io(d, f, TotalBesparing, n, "TotalBesparing");
    ioBool(d, f, CombinedBuilding);
    io(d, f, BatchRunDescriptionFile, n, "BatchRunDescriptionFile");
    io(d, f, BATCH_UseFile, n, "BATCH_UseFile");
    io(d, f, PrisVärme, n, "PrisVärme");
    io(d, f, PrisVärmeVal, n, "PrisVärmeVal");
    io(d, f, PrisEl, n, "PrisEl");
    io(d, f, PrisElVal, n, "PrisElVal");
    io(d, f, PrisKyla, n, "PrisKyla");
    io(d, f, PrisKylaVal, n, "PrisKylaVal");
    io(d, f, EfterAnnanÅtgärd, n, "EfterAnnanÅtgärd");
    io(d, f, SparaMall_filnamn, n, "SparaMall_filnamn");
    // The order in this list is the order in the record. Each pointer is paired with its name so
    // that a rejected value can be reported under the right one.
    for (auto [x, name] : {std::pair{&StepWidth, "StepWidth"}, std::pair{&StepWidthS, "StepWidthS"},
                           std::pair{&StepWidthA, "StepWidthA"}, std::pair{&StepWidthSA, "StepWidthSA"},
                           std::pair{&StepWidthSAA, "StepWidthSAA"}, std::pair{&StepWidthSI, "StepWidthSI"}})
        io(d, f, *x, n, name);
    io(d, f, StepCombineNrOf, n, "StepCombineNrOf");
    ioDate(d, f, Starttid, n, "Starttid");
    io(d, f, ElBehov, n, "ElBehov");
    for (std::int16_t &x : ProgressCount)
        io(d, f, x);
    io(d, f, TimeCounter1, n, "TimeCounter1");
    io(d, f, TimeCounter2, n, "TimeCounter2");
    io(d, f, ReservedSingle, n, "ReservedSingle");
    io(d, f, AnalyticTime_1, n, "AnalyticTime_1");
    io(d, f, AnalyticTime_2, n, "AnalyticTime_2");
    io(d, f, AnalyticTime_3, n, "AnalyticTime_3");
    io(d, f, LägstaLönsamhet, n, "LägstaLönsamhet");
    io(d, f, LägstaLönsamhetInd, n, "LägstaLönsamhetInd");
    io(d, f, LägstaLönsamhetVärme, n, "LägstaLönsamhetVärme");
    io(d, f, LägstaLönsamhetIndVärme, n, "LägstaLönsamhetIndVärme");
    io(d, f, TaVärmeSist, n, "TaVärmeSist");
    // Earlier versions carry the whole table: 26 types, each with a count and its names. From
    // 201400 on nothing is filed here and the catalogue made by the constructor stands.
    if (fileVersion < 201400)
        for (int t = 0; t <= 25; ++t) {
            io(d, f, ÅtgärdsSubTypAntal[static_cast<size_t>(t)]);
            for (std::string &s : ÅtgärdsSubTypNamn[static_cast<size_t>(t)])
                io(d, f, s);
        }
    io(d, f, DrawBruksLines, n, "DrawBruksLines");
    io(d, f, AnvändBrukstidsfärg, n, "AnvändBrukstidsfärg");
    io(d, f, AntalBrukstider, n, "AntalBrukstider");
    for (int i = 0; i <= 25; ++i) {
        io(d, f, BrukstidsTid[static_cast<size_t>(i)], n, "BrukstidsTid", i);
        io(d, f, BrukstidsFärg[static_cast<size_t>(i)]);
    }
    io(d, f, AntalÅtgärder, n, "AntalÅtgärder");
    // The count sizes the measures, Cases, memory and SolarAreaPerCase below, so it is tested
    // before the first of them. With -1 the list has no numbered measures.
    checkCount(d, f, AntalÅtgärder, -1, kLastMeasure - 1, "measures");
    io(d, f, AntalÅtgärderValda, n, "AntalÅtgärderValda");
    // Read to get past the field, then zeroed, in line with the case figures further down, which a
    // read also drops.
    if (d == 1)
        AntalÅtgärderValda = 0;
    // Everything sized from here on follows last. AntalÅtgärder 5 gives last 6 and seven records,
    // 0 to 6; -1 gives last 0 and a single record.
    const int last = std::max(AntalÅtgärder + 1, 0); // cases and measure records 0..n+1
    if (d == 1)
        Åtgärd.clear();
    // The number of records is not stored but worked out from AntalÅtgärder, so the list is
    // brought to exactly that length whichever way the record goes.
    Åtgärd.resize(static_cast<size_t>(last) + 1);
    for (int i = 0; i <= last; ++i) {
        auto &m = Åtgärd[static_cast<size_t>(i)];
        // A read always begins with a new measure, so nothing from an earlier one shines through.
        // On a write an empty slot gets a default measure, because the reader expects a record for
        // each slot.
        if (d == 1 || !m)
            m = std::make_unique<TotalAnalysÅtgärdClass>();
        // Carries the index into the owner prefix, so a rejected value can be traced to its
        // measure and not just to a field name.
        const Names measureNames{rejected, fieldLabel("CurrentTotalAnalys.Åtgärd", {i}) + "."};
        MeasureFiler filer(*m, measureNames);
        ReadWriteTypedField(d, f, static_cast<TypedFieldFiler &>(filer));
    }
    io(d, f, MaxTal, n, "MaxTal");
    // One case for each measure record, 0 to last, filed after MaxTal and not together with the
    // measures.
    Cases.resize(static_cast<size_t>(last) + 1);
    for (TotalAnalysCase &c : Cases) {
        for (float &x : c.values)
            io(d, f, x);
        io(d, f, c.Beskrivning);
        io(d, f, c.NollStällning);
        io(d, f, c.ValdÅtgärd);
        for (float &x : c.energyValues)
            io(d, f, x);
        io(d, f, c.PlatsIndex);
        io(d, f, c.TotalAnalysOrdning);
        for (auto &kind : c.perKind)
            for (float &x : kind)
                io(d, f, x);
        // The figures had to be read to reach the next field, but results of an earlier run are
        // not kept. The case goes back to its initial state, with the text "0" that the
        // constructor also sets.
        if (d == 1) {
            c = TotalAnalysCase{};
            c.Beskrivning = "0";
        }
    }
    io(d, f, SolarArea, n, "SolarArea");
    io(d, f, SolarAreaRoof, n, "SolarAreaRoof");
    io(d, f, Fob, n, "Fob");
    io(d, f, AntalImplementeringar, n, "AntalImplementeringar");
    // A read clears the case figures above: no position is left to show.
    if (d == 1)
        AntalImplementeringar = 0;
    // A flat table of 81 rows with last columns each. With AntalÅtgärder 5, last is 6 and the
    // table holds 486 texts.
    memory.resize(static_cast<size_t>(81 * last), "0");
    for (int ab = 0; ab < 81; ++ab) {
        for (int k = 1; k <= last; ++k) {
            // Columns are numbered from 1, hence the -1. With last 6, row 2 and column 3 give 2 *
            // 6 + 3 - 1 = 14.
            std::string &s = memory[static_cast<size_t>(ab * last + k - 1)];
            io(d, f, s);
            if (d == 1)
                s = "0";
        }
        // Each row's counter comes right after that row, not in a block after the table. A read
        // sets it to zero because the row's texts have just been reset.
        io(d, f, MemoryCounter[static_cast<size_t>(ab)]);
        if (d == 1)
            MemoryCounter[static_cast<size_t>(ab)] = 0;
    }
    io(d, f, BasKostnad, n, "BasKostnad");
    // Three rows of last + 1 areas, one area for each case. Unlike the case figures these are kept
    // after a read.
    SolarAreaPerCase.resize(static_cast<size_t>(3 * (last + 1)), 0.0f);
    for (size_t i = 0; i < SolarAreaPerCase.size(); ++i)
        io(d, f, SolarAreaPerCase[i], n, "SolarAreaPerCase", i);
    for (size_t j = 0; j < Grupp.size(); ++j)
        for (size_t g = 0; g < Grupp[j].size(); ++g) {
            Group &group = Grupp[j][g];
            io(d, f, group.GruppInfo);
            io(d, f, group.Gruppnamn);
            // The listed name counts the first index from 1, which matches the kind that GruppAt
            // takes.
            io(d, f, group.GruppKostnad, n, "Grupp().GruppKostnad", j + 1, g);
            io(d, f, group.GruppKostnadsSort);
        }
    io(d, f, AutoOrderCount, n, "AutoOrderCount");
    checkCount(d, f, AutoOrderCount, -1, kLastAutoOrder, "automatic-order entries");
    // Entries run from 0 to the count, so -1 gives none and 0 gives one. The lower limit matters
    // on a write, where checkCount tests nothing: a count below -1 would otherwise turn into an
    // enormous size.
    const int orders = std::max<int>(AutoOrderCount, -1) + 1;
    AutoOrder.resize(static_cast<size_t>(orders), 0);
    AutoOrderInverse.resize(static_cast<size_t>(orders), 0);
    for (int i = 0; i < orders; ++i) {
        io(d, f, AutoOrder[static_cast<size_t>(i)]);
        io(d, f, AutoOrderInverse[static_cast<size_t>(i)]);
    }
    for (std::int16_t &x : CalcPart)
        io(d, f, x);
}

} // namespace qel

namespace qel {

namespace {

// Both limits are allowed. Otherwise it throws std::out_of_range with a text such as "Data 0 is
// outside 1..32767".
void checkIndex(int i, int lowest, int highest, const char *what) {
    if (i < lowest || i > highest)
        throw std::out_of_range(std::string(what) + " " + std::to_string(i) + " is outside " +
                                std::to_string(lowest) + ".." + std::to_string(highest));
}

} // namespace

// Numbered from 1. Asking for a text beyond the end lengthens Data, and a later write then files
// the added texts too; DataOr0 looks without doing so. The reference points into the vector, so a
// later call that makes Data grow leaves it dangling.
const std::string &TotalAnalysÅtgärdClass::DataAt(int i) {
    checkIndex(i, 1, 32767, "Data");
    // The gap is filled with "0": with two texts stored, asking for number 5 adds numbers 3, 4 and
    // 5.
    if (static_cast<size_t>(i) > Data.size())
        Data.resize(static_cast<size_t>(i), "0");
    return Data[static_cast<size_t>(i) - 1];
}

// Grows Data in the same way as DataAt, so texts may be set in any order and the numbers skipped
// read as "0".
void TotalAnalysÅtgärdClass::SetData(int i, const std::string &text) {
    checkIndex(i, 1, 32767, "Data");
    if (static_cast<size_t>(i) > Data.size())
        Data.resize(static_cast<size_t>(i), "0");
    Data[static_cast<size_t>(i) - 1] = text;
}

// Gives the same answer as DataAt but as a copy, and leaves Data as it is, so it also works on a
// const measure.
std::string TotalAnalysÅtgärdClass::DataOr0(int i) const {
    checkIndex(i, 1, 32767, "Data");
    return static_cast<size_t>(i) <= Data.size() ? Data[static_cast<size_t>(i) - 1] : std::string("0");
}

// A number outside Data, even zero or a negative one, gives 0 instead of an exception. The text is
// read through NumValueH, so one beyond the Double range gives 0 as well.
float TotalAnalysÅtgärdClass::DataSgn(int i) const {
    if (i < 1 || static_cast<size_t>(i) > Data.size())
        return 0;
    return static_cast<float>(NumValueH(Data[static_cast<size_t>(i) - 1]));
}

// Numbered from 0, unlike Data, and a missing text comes back empty rather than as "0".
std::string TotalAnalysÅtgärdClass::HelpAt(int i) const {
    checkIndex(i, 0, 32767, "Help");
    return static_cast<size_t>(i) < Help.size() ? Help[static_cast<size_t>(i)] : std::string();
}

// HelpAntal is raised to i when i is higher and is never lowered here, so an emptied text still
// counts. Going through this method keeps Help at least HelpAntal + 1 long, which the filing
// depends on.
void TotalAnalysÅtgärdClass::SetHelp(int i, const std::string &text) {
    checkIndex(i, 0, 32767, "Help");
    if (i > HelpAntal)
        HelpAntal = static_cast<std::int16_t>(i);
    // The length follows HelpAntal rather than i, as HelpAntal may already be higher than the
    // texts present.
    if (Help.size() < static_cast<size_t>(HelpAntal) + 1)
        Help.resize(static_cast<size_t>(HelpAntal) + 1);
    Help[static_cast<size_t>(i)] = text;
}

// Room types are numbered from 1 while the array starts at 0, hence the shift by one.
float TotalAnalysÅtgärdClass::RumValAt(int i) const {
    checkIndex(i, 1, 255, "RumVal");
    return RumVal[static_cast<size_t>(i) - 1];
}

// Takes the array's own index, 0 to 4, without the shift that RumValAt makes.
float TotalAnalysÅtgärdClass::fasadAt(int i) const {
    checkIndex(i, 0, 4, "fasad");
    return fasad[static_cast<size_t>(i)];
}

// Collectors (type 13) and solar cells (type 14) carry detail parameters.
std::int16_t TotalAnalysÅtgärdClass::AntalDetaljer() const {
    return typ == 13 ? 9 : typ == 14 ? 6 : 0;
}

// Type 14 uses the first six of the nine names, in step with AntalDetaljer. A number outside the
// range gives a made-up label, not an exception: type 13 with 10 gives "Solfångardetalj 10".
std::string TotalAnalysÅtgärdClass::DetaljNamn(int i) const {
    static const char *const names[] = {"Väderstreck (söder=0,Väster=180 öster=-180)",
                                        "Höjdvinkel (mot horisonten=90,rakt upp=0)",
                                        "Lägsta utetemperatur för drift",
                                        "Optisk verkningsgrad för diffus solstrålning",
                                        "Optisk verkningsgrad för direkt solstrålning",
                                        "Horisontavskärmning",
                                        "Mediatemperatur",
                                        "Effektivt u-Värde",
                                        "Termik massa i utedel"};
    if (typ == 13)
        return i >= 1 && i <= 9 ? names[i - 1] : "Solfångardetalj " + std::to_string(i);
    if (typ == 14)
        return i >= 1 && i <= 6 ? names[i - 1] : "Solcellsdetalj " + std::to_string(i);
    return "Detalj " + std::to_string(i) + " för typ " + std::to_string(typ);
}

// The units stand in the order of the names in DetaljNamn, so the two tables must be changed
// together. Detail 6 has an empty unit as its value is a text.
std::string TotalAnalysÅtgärdClass::DetaljSort(int i) const {
    static const char *const units[] = {"grader", "grader", "°C",      "(0 till 1)", "(0 till 1)",
                                        "",       "°C",     "W/°C.m²", "Wh/°C"};
    if (typ == 13 || typ == 14) {
        if (i < 1 || i > 9)
            return "sort " + std::to_string(i);
        // Numbers 7 to 9 belong to type 13 only, so type 14 gets an empty unit for them, while 0
        // or 10 gives the text "sort" and the number for both types.
        if (typ == 14 && i > 6)
            return "";
        return units[i - 1];
    }
    return "sort " + std::to_string(i) + " för typ " + std::to_string(typ);
}

// Works from typ, so typ must be set first. All details are cleared before that, and a measure of
// any type but 13 and 14 therefore ends up with zeros and empty texts.
void TotalAnalysÅtgärdClass::SetStandardDetalj() {
    Detalj.fill(0);
    DetaljText.fill("");
    if (typ == 13) {
        Detalj[1] = 0;
        Detalj[2] = 45;
        Detalj[3] = -20;
        Detalj[4] = 0.8f;
        Detalj[5] = 0.8f;
        // Detail 6 is kept as a text and its number stays 0; the other defaults are numbers.
        DetaljText[6] = "ingen";
        Detalj[7] = 50;
        Detalj[8] = 3;
        Detalj[9] = 0;
    } else if (typ == 14) {
        Detalj[1] = 0;
        Detalj[2] = 45;
        Detalj[3] = -99;
        Detalj[4] = 0.1f;
        Detalj[5] = 0.1f;
        DetaljText[6] = "ingen";
    }
}

// Copies a chosen set of fields into an existing measure and is no substitute for assignment.
// Fields not listed, such as GlobalString and ÅtgärdadArea, keep the target's values.
void TotalAnalysÅtgärdClass::CopyOf(const TotalAnalysÅtgärdClass &s, int roomTypes) {
    nr = s.nr;
    Namn = s.Namn;
    Datum = s.Datum;
    typ = s.typ;
    UnderTyp = s.UnderTyp;
    Version = s.Version;
    SkallGrupp = s.SkallGrupp;
    KombinationsIndex = s.KombinationsIndex;
    EjKombinationsIndex = s.EjKombinationsIndex;
    fasad = s.fasad;
    kostnad = s.kostnad;
    KostnadSort = s.KostnadSort;
    // A source without parameters leaves the target's own parameters in place instead of emptying
    // them.
    if (s.DataAntal() > 0)
        Data = s.Data;
    Brukstid = s.Brukstid;
    Prioritet = s.Prioritet;
    Färg = s.Färg;
    ROOF = s.ROOF;
    Ground = s.Ground;
    Beskrivning = s.Beskrivning;
    Zones = s.Zones;
    // Only the room types in use are copied, and the values above them stay as the target had
    // them. The clamp keeps a negative or too large number from running outside the array.
    const int rooms = std::clamp(roomTypes, 0, 255);
    std::copy_n(s.RumVal.begin(), rooms, RumVal.begin());
    EfterAnnanÅtgärd = s.EfterAnnanÅtgärd;
    // The target's number is raised but never lowered. With a target at 5 and a source at 3, texts
    // 0 to 3 are replaced while 4 and 5 remain.
    if (HelpAntal < s.HelpAntal)
        HelpAntal = s.HelpAntal;
    if (Help.size() < static_cast<size_t>(HelpAntal) + 1)
        Help.resize(static_cast<size_t>(HelpAntal) + 1);
    for (int i = 0; i <= s.HelpAntal; ++i)
        Help[static_cast<size_t>(i)] = s.HelpAt(i);
    DetaljText = s.DetaljText;
    Detalj = s.Detalj;
    UseHorisont = s.UseHorisont;
    UseHorisontFile = s.UseHorisontFile;
    WorkDayAction = s.WorkDayAction;
    WeekEndAction = s.WeekEndAction;
    PartOfRoom = s.PartOfRoom;
    PartOfBatch = s.PartOfBatch;
    DriftKostnad = s.DriftKostnad;
    DriftKostnadSort = s.DriftKostnadSort;
    DriftKostnadSortAntal = s.DriftKostnadSortAntal;
    Detajed_indata = s.Detajed_indata;
    Detajed_indata_enabled = s.Detajed_indata_enabled;
    OrdningsPlats = s.OrdningsPlats;
    Andel = s.Andel;
}

double TotalAnalysÅtgärdClass::NumValueH(std::string_view text) {
    try {
        return ValDot(text);
    } catch (const std::exception &) {
        return 0; // a number beyond the Double range is no number
    }
}

// ---- The analysis object

namespace {

// One measure type. Its number is not stored: it is the place in the catalogue counted from 1.
struct CatalogueType {
    const char *name;
    std::vector<const char *> subtypes;
};

// Shared by types 4 and 5, so a change here shows in both.
const std::vector<const char *> &roofSubtypes() {
    static const std::vector<const char *> s{
        "Faktorförändring av uvärde", "Tilläg av skikt med uvärde", "Ange nytt uvärde",
        "Ange förbättrad isolerng i procent av tidigare u-värde", "Tillägg mm med mineralull (0.037)"};
    return s;
}

// Shared by type 7 for lighting and type 9 for appliances.
const std::vector<const char *> &loadSubtypes() {
    static const std::vector<const char *> s{"Faktorförändring av elförbrukning", "Ange ny elförbrukning",
                                             "Ta bort en viss elförbrukning",
                                             "Minska elförbrukning med en viss procentsats"};
    return s;
}

const std::vector<CatalogueType> &catalogue() {
    // The order is the numbering. Stored measures refer to types and sub-types by place, so a new
    // entry belongs at the end. The "-" under hot water holds place 2, which keeps the percentage
    // at 4, the number the dwelling package uses with type 11.
    static const std::vector<CatalogueType> c{
        {"Manuell", {"Manuell indata", "Manuell indata (specifierat för olika delar)"}},
        {"Fasadåtgärder",
         {"Faktorförändring av uvärde", "Tillägg av skikt med uvärde", "Ange nytt uvärde",
          "Ange förbättrad isolerng i procent av tidigare u-värde", "Tillägg mm med mineralull (0.037)"}},
        {"Fönsteråtgärder", {"Byte av fönster"}},
        {"Takåtgärder", roofSubtypes()},
        {"Åtgärder på bottenplatta och källarväggar", roofSubtypes()},
        {"Åtgärder på klimathållningssystem",
         {"Byte av ventilationssystem", "Ändring av värmeåtervinning", "Ändring av luftflöde",
          "Minskning av SFP", "Nytt SFP värde", "Byte till fjärrkyla"}},
        {"Åtgärder på belysning", loadSubtypes()},
        {"Åtgärder på uppvärmningssystem", {"Byte av uppvärmningssystem"}},
        {"Åtgärder på apparater i byggnad", loadSubtypes()},
        {"Åtgärder på inneklimat", {"Ändring av  innetemperatur", "Ange nya innetemperatur"}},
        {"Åtgärder på varmvatten",
         {"Faktorförändring av varmvattenförbrukning", "-", "varmvattenförbrukning",
          "Minskning av varmvattenförbrukning i procent"}},
        {"Åtgärder på solskydd",
         {"Faktorförändring av Solskydd", "Tillägg av solskydd", "Ange värde på solskydd",
          "Förbättrad solskydd i procent"}},
        {"Solfångare", {"Area", "Andel av varmvattenproduktion"}},
        {"Solceller", {"Area", "Andel av elbehov"}},
        {"Åtgärder på personvärme",
         {"Faktorförändring av personvärme", "Ange ny personvärme", "Ta bort en viss personvärme",
          "Minska personvärme med en viss procentsats"}},
        {"Tätning av byggnad",
         {"Tätning av byggnad som faktor", "Tätning som ger ett angivet mindre flöde",
          "Nya värden på luftläckage i byggnad", "Tätning av byggnad i procent av läckage"}},
        {"Dörrar", {"Byte av dörrar"}},
    };
    return c;
}

} // namespace

// Index 0 of each row takes the type's name and the sub-types follow from 1. Type 3 gets the count
// 1, "Fönsteråtgärder" at 0 and "Byte av fönster" at 1. The count leaves out the name at index 0.
void TotalAnalysClass::buildCatalogue() {
    ÅtgärdsTypAntal = kCatalogueTypes;
    const auto &c = catalogue();
    for (size_t t = 1; t <= c.size(); ++t) {
        ÅtgärdsSubTypAntal[t] = static_cast<std::int16_t>(c[t - 1].subtypes.size());
        ÅtgärdsSubTypNamn[t][0] = c[t - 1].name;
        for (size_t s = 0; s < c[t - 1].subtypes.size(); ++s)
            ÅtgärdsSubTypNamn[t][s + 1] = c[t - 1].subtypes[s];
    }
    // The three kinds have 26 groups each. Number 0 stands for belonging to no group, so the
    // numbered names begin at 1.
    for (int kind = 1; kind <= 3; ++kind) {
        static const char *const prefix[] = {"Skallrupp nr ", "Kombinationsgrupp nr ",
                                             "Ej Kombinationsgrupp nr "};
        GruppAt(kind, 0).Gruppnamn = "Tillhör inte någon grupp";
        GruppAt(kind, 0).GruppKostnad = 0;
        GruppAt(kind, 0).GruppKostnadsSort = 1;
        for (int g = 1; g <= 25; ++g) {
            Group &group = GruppAt(kind, g);
            group.Gruppnamn = prefix[kind - 1] + std::to_string(g);
            group.GruppKostnad = 0;
            group.GruppKostnadsSort = 1;
        }
    }
    // Has to come after the loop, which would otherwise put the numbered name back. SetStandard
    // places its first two measures, facade insulation and new windows, in this group.
    GruppAt(2, 1).Gruppnamn = "Fasad & fönsterbyte";
}

// An analysis with starting prices and three lifetimes, filled with the five standard measures.
// Places 1 to 3 of the lifetime tables are used and place 0 is left alone.
TotalAnalysClass TotalAnalysClass::New() {
    TotalAnalysClass a;
    a.Combine = 1;
    a.DrawBruksLines = 1;
    a.AnvändBrukstidsfärg = 1;
    a.ValKod = 2;
    a.SolarArea = 999999;
    a.MedelBrukstid = 30;
    a.PrisVärme = 0.8f;
    a.PrisVärmeVal = 0;
    a.PrisEl = 1;
    a.PrisElVal = 0;
    a.PrisKyla = 1;
    a.PrisKylaVal = 0;
    a.MaxTal = 0;
    a.AntalBrukstider = 3;
    a.BrukstidsTid[1] = 15;
    a.BrukstidsTid[2] = 30;
    a.BrukstidsTid[3] = 40;
    a.BrukstidsFärg[1] = 0xFF0000;
    a.BrukstidsFärg[2] = 0x00FF00;
    a.BrukstidsFärg[3] = 0x0000FF;
    // Replaces the measure list and sets AntalÅtgärder to 5, so the analysis returned already has
    // its tables sized for five measures.
    a.SetStandard();
    return a;
}

// Types up to 255 are accepted, and one beyond the table counts as having no sub-types. Only a
// number outside 0 to 255 throws.
std::int16_t TotalAnalysClass::ÅtgärdsSubTypAntalOf(int type) const {
    checkIndex(type, 0, 255, "measure type");
    return type < static_cast<int>(ÅtgärdsSubTypAntal.size()) ? ÅtgärdsSubTypAntal[static_cast<size_t>(type)]
                                                              : 0;
}

// Sub-type 0 gives the name of the type itself. A number past the table but within 255 gives an
// empty text.
std::string TotalAnalysClass::ÅtgärdsSubTypNamnOf(int type, int subtype) const {
    checkIndex(type, 0, 255, "measure type");
    checkIndex(subtype, 0, 255, "measure subtype");
    if (type >= static_cast<int>(ÅtgärdsSubTypNamn.size()) || subtype >= 26)
        return {};
    return ÅtgärdsSubTypNamn[static_cast<size_t>(type)][static_cast<size_t>(subtype)];
}

// The kind is counted from 1 and shifted to the array's index, while the group number is used as
// it is because 0 is a valid entry.
TotalAnalysClass::Group &TotalAnalysClass::GruppAt(int kind, int nr) {
    checkIndex(kind, 1, 3, "group kind");
    checkIndex(nr, 0, 25, "group");
    return Grupp[static_cast<size_t>(kind) - 1][static_cast<size_t>(nr)];
}

const TotalAnalysClass::Group &TotalAnalysClass::GruppAt(int kind, int nr) const {
    return const_cast<TotalAnalysClass *>(this)->GruppAt(kind, nr);
}

// The record keeps j outer, measures 0..n+1 inner.
float TotalAnalysClass::SolarAreaPerCaseAt(int j, int i) const {
    // The row length is worked out from the table's size, so it follows any widening. With 21
    // values a row holds 7, and j 2 with i 3 gives index 7 + 3 = 10. A place outside the table
    // reads as 0.
    const int perJ = static_cast<int>(SolarAreaPerCase.size()) / 3;
    if (j < 1 || j > 3 || i < 0 || i >= perJ)
        return 0;
    return SolarAreaPerCase[static_cast<size_t>((j - 1) * perJ + i)];
}

// Stricter than the reader above: a place outside the allowed ranges throws, and one beyond the
// present row length widens the table.
void TotalAnalysClass::SetSolarAreaPerCase(int j, int i, float value) {
    checkIndex(j, 1, 3, "SolarAreaPerCase");
    checkIndex(i, 0, kLastCase, "SolarAreaPerCase");
    int perJ = static_cast<int>(SolarAreaPerCase.size()) / 3;
    if (i >= perJ) {
        // Widen every row, keeping each value in its place.
        const int wider = i + 1;
        // A plain resize would not do, as the rows lie end to end and their starting points shift.
        // Going from 2 to 5 per row, the second value of row 2 moves from index 3 to index 6.
        std::vector<float> t(static_cast<size_t>(3 * wider), 0.0f);
        for (int jj = 0; jj < 3; ++jj)
            for (int k = 0; k < perJ; ++k)
                t[static_cast<size_t>(jj * wider + k)] = SolarAreaPerCase[static_cast<size_t>(jj * perJ + k)];
        SolarAreaPerCase = std::move(t);
        perJ = wider;
    }
    SolarAreaPerCase[static_cast<size_t>((j - 1) * perJ + i)] = value;
}

// Creates the measure on first use, so asking for one changes the list. The measures are allocated
// singly, so a reference stays valid when the list grows, but not after newList or a read.
TotalAnalysÅtgärdClass &TotalAnalysClass::ÅtgärdAt(int i) {
    checkIndex(i, 0, kLastMeasure, "measure");
    if (static_cast<size_t>(i) >= Åtgärd.size())
        Åtgärd.resize(static_cast<size_t>(i) + 1);
    auto &slot = Åtgärd[static_cast<size_t>(i)];
    if (!slot) {
        slot = std::make_unique<TotalAnalysÅtgärdClass>();
        // Raised only when an empty slot is filled. After newList(5) slot 6 exists already, so
        // asking for it leaves AntalÅtgärder at 5, while asking for 7 makes a measure and raises
        // it to 7.
        if (i > AntalÅtgärder)
            AntalÅtgärder = static_cast<std::int16_t>(i);
    }
    return *slot;
}

// Exchanges the pointers and not the contents, so references to either measure still hold and nr
// moves along with its measure. An empty slot may take part, and AntalÅtgärder is left alone.
void TotalAnalysClass::BytÅtgärd(int i, int j) {
    checkIndex(i, 0, kLastMeasure, "measure");
    checkIndex(j, 0, kLastMeasure, "measure");
    const size_t top = static_cast<size_t>(std::max(i, j)) + 1;
    if (Åtgärd.size() < top)
        Åtgärd.resize(top);
    std::swap(Åtgärd[static_cast<size_t>(i)], Åtgärd[static_cast<size_t>(j)]);
}

// Shows at most two units and cuts off the rest: 45 gives "45sek ", 125 gives "2min 5sek " and
// 3725 gives "1tim 2min ". The trailing space lets callers join texts directly.
std::string TotalAnalysClass::TidVisning(std::int32_t s) {
    const std::int32_t m = s / 60;
    const std::int32_t h = m / 60;
    if (s <= 59)
        return std::to_string(s) + "sek ";
    if (m <= 59)
        return std::to_string(m) + "min " + std::to_string(s - 60 * m) + "sek ";
    return std::to_string(h) + "tim " + std::to_string(m - 60 * h) + "min ";
}

// Besides building the progress text this updates the two time counters, and each call moves the
// estimate one step. Calling it twice for the same progress therefore gives different times.
std::string TotalAnalysClass::InfoOfAnalyticText(float done, int n, double nowDays) {
    float f = static_cast<float>(n) * StepWidthSAA + done;
    if (f > 1)
        f = 1;
    if (f < 0)
        f = 0;
    // Both times are in days, and 86400 turns them into seconds. The small addition keeps a whole
    // second that rounding left just under its value from being cut to the one before.
    const double s = std::floor((nowDays - Starttid) * 86400.0 + 1e-6);
    // Close to the start the division would give wild estimates or divide by zero, so the counters
    // keep their earlier values.
    if (f > 0.001f) {
        // A quarter of the new estimate is mixed with three quarters of the old to steady the
        // display. With 100 seconds gone at f 0.25 the new estimate is 400; an old value of 240
        // gives 100 + 180 = 280.
        TimeCounter1 = vb::CLng(s / f * 0.25 + TimeCounter1 * 0.75);
        // Uses the total just updated, so the order of these two lines matters: with 280 in total
        // and f 0.25, 210 seconds remain.
        TimeCounter2 = vb::CLng((1 - f) * TimeCounter1);
    }
    std::string t = "Genomförd analys = " + Format(f, "0%") + ". " +
                    " Totalt tid = " + TidVisning(TimeCounter1) +
                    " Kvarvarande tid = " + TidVisning(TimeCounter2) + std::to_string(ActualSimulations + n) +
                    " årssimuleringar klara av totalt " + std::to_string(ProgressCount[0]) + "st. ";
    if (CombinedBuilding != 0)
        t += "(" + std::to_string(ProgressCount[1]) + "st. byggnadssimuleringar och " +
             std::to_string(ProgressCount[2]) + "st. zoner)";
    return t;
}

void TotalAnalysClass::ResetMemory() {
    // The stored cases from 1; the start case and case 0 are not in this table.
    for (std::string &s : memory)
        s.clear();
}

// ---- The packages

struct PackageMeasure {
    // Becomes both help text 1 and the measure's Namn.
    const char *name;
    std::int16_t typ, under;
    // The parameters in order; the first becomes Data number 1. An empty list leaves the measure
    // without any.
    std::vector<const char *> data;
    float kostnad;
    std::int16_t kostnadSort, brukstid, kombination;
    int ejKombination; // -1: not set
    // Stored as help texts 2 and 3.
    const char *help2, *help3;
    // Makes fill set the standard details, which exist for types 13 and 14.
    bool details = false;
};

// Discards the measures from 1 up but keeps measure 0, then sizes everything that depends on the
// number of measures. With n 5 there are slots 0 to 6, seven cases, 486 memory texts and 21 solar
// areas. References to the old measures are dead afterwards.
void TotalAnalysClass::newList(int n) {
    for (int i = 1; i < static_cast<int>(Åtgärd.size()); ++i)
        Åtgärd[static_cast<size_t>(i)].reset();
    Åtgärd.resize(static_cast<size_t>(n) + 2);
    if (!Åtgärd[0])
        Åtgärd[0] = std::make_unique<TotalAnalysÅtgärdClass>();
    AntalÅtgärder = static_cast<std::int16_t>(n);
    // The case results, memory and solar areas sized as a read of this list leaves them.
    const int last = n + 1;
    Cases.assign(static_cast<size_t>(last) + 1, TotalAnalysCase{});
    for (TotalAnalysCase &c : Cases)
        c.Beskrivning = "0";
    memory.assign(static_cast<size_t>(81 * last), "0");
    SolarAreaPerCase.assign(static_cast<size_t>(3 * (last + 1)), 0.0f);
    // Slot n + 1 gets a measure too, as the record holds one there, but it is given no number
    // since it lies outside the list.
    for (int i = 1; i <= n + 1; ++i) {
        Åtgärd[static_cast<size_t>(i)] = std::make_unique<TotalAnalysÅtgärdClass>();
        if (i <= n)
            Åtgärd[static_cast<size_t>(i)]->nr = static_cast<std::int16_t>(i);
    }
}

namespace {

// Expects a measure fresh from newList. It sets only what the package states, so parameters beyond
// the list or an unset group number would survive from earlier use.
void fill(TotalAnalysÅtgärdClass &m, const PackageMeasure &p) {
    m.SetHelp(1, p.name);
    m.Namn = m.HelpAt(1);
    m.typ = p.typ;
    for (size_t k = 0; k < p.data.size(); ++k)
        m.SetData(static_cast<int>(k) + 1, p.data[k]);
    m.UnderTyp = p.under;
    m.KombinationsIndex = p.kombination;
    m.KostnadSort = p.kostnadSort;
    m.kostnad = p.kostnad;
    m.Brukstid = p.brukstid;
    m.SetHelp(2, p.help2);
    m.SetHelp(3, p.help3);
    if (p.ejKombination >= 0)
        m.EjKombinationsIndex = static_cast<std::int16_t>(p.ejKombination);
    // Must come after typ is set, as the standard details are chosen by it.
    if (p.details)
        m.SetStandardDetalj();
}

const char *const kFtx90 =
    "Ändring av ventilationssystem typ FT till FTX med 90 % verkningsgrad, SFP höjs från 2,0 till 2,5.";
const char *const kWindowsNew = "Ändring av fönster från U-värde från tvåglas U-värde 1,5 (g-värde 0,6) till "
                                "treglas U-värde 1.0 W/m2 °C (g-värde 0,3).";
const char *const kCells = "Elbehovet försvinner genom att täcka tillräcklig takyta med solceller, panelerna "
                           "producerar 100 kWh/m2år";
const char *const kTighter =
    "Noggrannare konstruktion och utförande ger ökad täthet motsvarande från 0,13 till "
    "0,08 oms/h (vid drift).";
const char *const kLighting =
    "Fastighetsrelaterad belysning förbättras: belysningsenergi halveras (fastighetsbelysning).";

// Office measures 5 to 11; the school renovation shares 5 to 10.
std::vector<PackageMeasure> officeTail() {
    // Returned by value, so the school renovation can drop the last entry from its own copy while
    // the office list keeps all seven.
    return {
        {"FTX 90%", 6, 2, {"90", "-20.00"}, 48, 3, 2, 0, 1, "Leverantörer", kFtx90},
        {"Bättre fönster", 3, 1, {"1", "0.30", "100"}, 500, 7, 3, 0, 0, "", kWindowsNew},
        {"Behovsstyrd ventilation",
         6,
         3,
         {"1", "2"},
         216,
         3,
         1,
         0,
         0,
         "Leverantörer",
         "Behovsstyrd ventilationEnergi i bebyggelsen - resultat från projektet BETSI    15  Sänkning av "
         "minflöde i VAV-system från dag: 1,5 till 1,0 l/s m2 och natt och helg: 0,5 till 0,1 l/s m2."},
        {"Fastighetselåtgärder belysningsenergi", 7, 4, {"1", "50"}, 17, 3, 1, 0, 0, "Byggherrar", kLighting},
        {"Fastighetselåtgärder Ventilation",
         6,
         5,
         {"1.5"},
         4.5f,
         3,
         1,
         0,
         0,
         "Byggherrar",
         "Eleffektivitet i ventilationssystem förbättras SFP-värde från 2,3 till 1,5 kW/m3/s."},
        {"Solceller", 14, 2, {"100", "0", "1"}, 4500, 10, 2, 0, 0, "Leverantörer, ZEZ", kCells},
        {"Tätare klimatskal", 2, 1, {"0.1"}, 0, 1, 3, 0, 0, "Leverantörer, ZEZ", kTighter},
    };
}

} // namespace

// Replaces the measures with the list, numbered from 1, and sets the lifetimes. The two "after"
// numbers tell at which measure the heat-recovery group and the roof area are set; a list that
// does not reach the number leaves them as they were.
void TotalAnalysClass::package(const std::vector<PackageMeasure> &list, int groupAfter, int solarAfter,
                               float roofArea, bool dwellingGroups) {
    // Comes first because it creates the measures that fill writes to.
    newList(static_cast<int>(list.size()));
    AntalBrukstider = 3;
    BrukstidsTid[1] = 15;
    BrukstidsTid[2] = 20;
    BrukstidsTid[3] = 40;
    BrukstidsFärg[1] = 16711680;
    BrukstidsFärg[2] = 65280;
    BrukstidsFärg[3] = 255;
    for (size_t i = 0; i < list.size(); ++i) {
        const int nr = static_cast<int>(i) + 1;
        fill(*Åtgärd[static_cast<size_t>(nr)], list[i]);
        if (nr == groupAfter) {
            // Group 1 of the third kind, where members exclude one another. The measures FTX 70%
            // and FTX 90% carry this number in EjKombinationsIndex, so just one of them is meant
            // to apply.
            Group &g = GruppAt(3, 1);
            g.Gruppnamn = "Värmeåtervinning";
            g.GruppKostnad = 0;
            g.GruppKostnadsSort = 3;
        }
        if (dwellingGroups && nr == 8) {
            // Replaces the name that buildCatalogue gave combination group 1. In the dwelling list
            // measures 9 and 10 belong to it, and the cost of 4.5 is set on the group.
            Group &g = GruppAt(2, 1);
            g.Gruppnamn = "Fastighetselåtgärder";
            g.GruppKostnad = 4.5f;
            g.GruppKostnadsSort = 3;
        }
        if (nr == solarAfter) {
            SolarAreaRoof = 1;
            SolarArea = roofArea;
        }
    }
}

// Four measures of its own plus the seven shared ones make eleven, so the heat-recovery group is
// set at 4 and the roof area at 9.
void TotalAnalysClass::Set_Kontor_Nybyggnation(float roofArea) {
    std::vector<PackageMeasure> list{
        {"Bättre fasadisolering",
         2,
         3,
         {"0.13", "10"},
         260,
         4,
         3,
         0,
         -1,
         "",
         "Förstärkning av isolering i fasad med 220 mm isolering. U-värde i fasad ändras från 0,32 till 0,13 "
         "W/m2K."},
        {"Bättre takisolering",
         4,
         3,
         {"0.09", "10"},
         366,
         5,
         3,
         0,
         -1,
         "",
         "Förstärkning av isolering i tak med 220 mm isolering. U-värdet ändras från 0,2 till U=0,09 W/m2 "
         "°C."},
        {"Bättre grundisolering",
         5,
         3,
         {"0.10", "0"},
         330,
         6,
         3,
         0,
         -1,
         "",
         "Förstärkning av isolering i grund med 150 mm isolering. U-värdet ändras från 0,25 till U=0,1 W/m2 "
         "°C."},
        {"FTX 70%", 6, 2, {"70", "-20.00"}, 111, 3, 2, 0, 1, "", kFtx90},
    };
    for (PackageMeasure &m : officeTail())
        list.push_back(m);
    package(list, 4, 9, roofArea, false);
}

// Uses the list for new offices unchanged, so an edit to that list shows here as well.
void TotalAnalysClass::Set_Kontor_Ombyggnad(float roofArea) {
    Set_Kontor_Nybyggnation(roofArea);
}

void TotalAnalysClass::Set_Skola_Nybyggnation(float roofArea) {
    Set_Kontor_Nybyggnation(roofArea);
}

// Four measures of its own and six shared ones. FTX 90% comes fifth here, so the group number 6 is
// reached just after it.
void TotalAnalysClass::Set_Skola_Ombyggnad(float roofArea) {
    std::vector<PackageMeasure> list{
        {"Tilläggsisolering av fasad med 200 mm isolering",
         2,
         2,
         {"0.19", "10"},
         2000,
         4,
         3,
         0,
         -1,
         "Energi i bebyggelsen - resultat från projektet BETSI",
         "Tilläggsisolering av fasad med 200 mm isolering. U-värdet minskas med U=0,185 W/m2 °C."},
        {"Tilläggsisolering tak",
         4,
         2,
         {"0.12", "10"},
         114,
         5,
         3,
         0,
         -1,
         "",
         "Förstärkning av isolering i tak med 300 mm isolering. U-värdet minskas med U=0,123 W/m2 °C."},
        {"Fönsterbyte", 3, 1, {"1", "0.30", "100"}, 7000, 7, 3, 1, 0, "", kWindowsNew},
        {"Tätare klimatskal",
         2,
         1,
         {"0.06", "3", "0.06", "3"},
         0,
         1,
         3,
         1,
         0,
         "Leverantörer, ZEZ",
         "Åtgärden förväntas också ge ökad täthet motsvarande en sänkning med 0,06 oms/h."},
    };
    std::vector<PackageMeasure> tail = officeTail();
    tail.pop_back(); // the school renovation ends with the solar cells
    for (PackageMeasure &m : tail)
        list.push_back(m);
    package(list, 6, 9, roofArea, false);
}

// Fifteen measures. The solar collectors and solar cells, types 13 and 14, ask for standard
// details, and this is the one list that turns on dwellingGroups.
void TotalAnalysClass::Set_Flerbostadshus_Nybyggnation(float roofArea) {
    const std::vector<PackageMeasure> list{
        {"Bättre fasadisolering",
         2,
         3,
         {"0.13", "10"},
         260,
         5,
         3,
         0,
         -1,
         "",
         "Förstärkning av isolering i fasad med 220 mm isolering. U-värde i fasad ändras från 0,32 till 0,13 "
         "W/m2K."},
        {"Bättre takisolering",
         4,
         3,
         {"0.10", "10"},
         366,
         6,
         3,
         0,
         -1,
         "",
         "Förstärkning av isolering i tak med 220 mm isolering. U-värdet ändras från 0,23 till U=0,10 W/m2 "
         "°C."},
        {"Bättre grundisolering",
         5,
         3,
         {"0.13", "0"},
         330,
         7,
         3,
         0,
         -1,
         "",
         "Förstärkning av isolering i grund med 150 mm isolering. U-värdet ändras från 0,26 till U=0,13 W/m2 "
         "°C."},
        {"FTX 70%",
         6,
         2,
         {"70", "-20.00"},
         6,
         4,
         2,
         0,
         1,
         "",
         "Ändring av ventilationssystem typ FT till FTX med 70 % verkningsgrad, SFP höjs från 2,0 till 2,5."},
        {"FTX 90%", 6, 2, {"90", "-20.00"}, 15, 4, 2, 0, 1, "Leverantörer", kFtx90},
        {"Bättre fönster",
         3,
         1,
         {"0.60", "1.00", "100"},
         500,
         8,
         3,
         0,
         0,
         "",
         "Ändring av fönster från U-värde från tvåglas U-värde 1,3 (g-värde 0,6) till treglas U-värde 1.0 "
         "W/m2 "
         "°C."},
        {"Behovsstyrd ventilation",
         6,
         3,
         {"0.25", "0"},
         3150,
         9,
         1,
         0,
         0,
         "Leverantörer",
         "Ventilationsluftflödet minskas från 0,35 till 0,25 l/s,m2."},
        {"Bättre styrning värme",
         10,
         1,
         {"0", "0", "0", "0", "-2", "-2"},
         3,
         4,
         1,
         0,
         0,
         "Energibesiktning av byggnader, SIS Förlag",
         "Bättre styrning efter behov och prognos."},
        {"Fastighetselåtgärder Ventilation",
         6,
         3,
         {"-1"},
         4.5f,
         4,
         1,
         1,
         0,
         "Byggherrar",
         "Eleffektivitet i ventilationssystem förbättras SFP sänks med 1 kW/(m3/s). "},
        {"Fastighetselåtgärder belysningsenergi", 7, 4, {"50"}, 0, 4, 1, 1, 0, "Byggherrar", kLighting},
        {"Individuell mätning tvv",
         11,
         4,
         {"20"},
         2400,
         9,
         1,
         0,
         0,
         "",
         "Tappvattenvärmebehovet minskas med 20 %."},
        {"Solvärme",
         13,
         2,
         {"70"},
         4000,
         10,
         2,
         0,
         0,
         "Leverantörer, ZEZ",
         "Tappvattenvärmebehovet minskas med 70 %. Solfångarna producerar 400 kWh/m2år.",
         true},
        {"Solceller", 14, 2, {"100", "0", "1"}, 4500, 10, 2, 0, 0, "Leverantörer, ZEZ", kCells, true},
        {"Tätare klimatskal", 16, 3, {"0.08", "0.08"}, 0, 1, 3, 0, 0, "Leverantörer, ZEZ", kTighter},
        {"Byte till fjärrkyla", 6, 4, {}, 0, 1, 3, 0, 0, "", ""},
    };
    package(list, 4, 11, roofArea, true);
}

// Renovation and new construction share one list for dwellings, so changing the list above changes
// both.
void TotalAnalysClass::Set_Flerbostadshus_Ombyggnad(float roofArea) {
    Set_Flerbostadshus_Nybyggnation(roofArea);
}

// Replaces the list with five simple measures and sets typ to 0. Prices, lifetimes and groups are
// left alone; New sets the first two before calling this.
void TotalAnalysClass::SetStandard() {
    newList(5);
    typ = 0;
    struct Standard {
        const char *name;
        std::int16_t typ, under;
        std::vector<std::pair<int, const char *>> data;
        std::int16_t brukstid, kombination;
        float kostnad;
    };
    const Standard list[] = {
        {"Tilläggsisolering fasader", 2, 2, {{1, "0.20"}}, 1, 1, 50},
        {"Byte av fönster", 3, 1, {{1, "0.45"}, {2, "1"}, {3, "80"}}, 1, 1, 40},
        {"Spara på varmvatten",
         1,
         1,
         {{1, "10"}, {2, "0"}, {3, "0"}, {5, "0"}, {6, "0"}, {7, "0"}},
         1,
         0,
         30},
        {"Sänkning av luftflöde till 0,3 l/sm2", 6, 3, {{1, "0.30"}}, 2, 0, 100},
        {"Byte av värmesystem",
         1,
         1,
         {{1, "10"}, {2, "0"}, {3, "0"}, {5, "1"}, {6, "1"}, {7, "1"}},
         3,
         0,
         80},
    };
    for (int i = 0; i < 5; ++i) {
        TotalAnalysÅtgärdClass &m = *Åtgärd[static_cast<size_t>(i) + 1];
        const Standard &s = list[i];
        m.typ = s.typ;
        m.Namn = s.name;
        // The parameters carry their own numbers because the manual measures skip 4. Setting
        // number 5 after 3 makes SetData fill the gap with "0".
        for (const auto &[k, text] : s.data)
            m.SetData(k, text);
        m.Brukstid = s.brukstid;
        m.UnderTyp = s.under;
        // A zero leaves the measure's initial value. The first two measures get 1 and so share
        // combination group 1.
        if (s.kombination != 0)
            m.KombinationsIndex = s.kombination;
        m.kostnad = s.kostnad;
        m.KostnadSort = 1;
    }
}

} // namespace qel
