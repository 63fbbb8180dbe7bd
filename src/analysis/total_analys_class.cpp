#include "analysis/total_analys_class.h"

#include "common/binary_fields.h"

#include "platform/read_error.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qel {

namespace {

template <typename T> void io(std::int16_t d, FieldFile &f, T &value) {
    ReadWriteTypedField(d, f, value);
}
void ioDate(std::int16_t d, FieldFile &f, double &days) {
    ReadWriteTypedField(d, f, asDate(days));
}
void ioBool(std::int16_t d, FieldFile &f, std::int16_t &value) {
    ReadWriteTypedField(d, f, asBoolean(value));
}

// Where a read lists the numbers it does not take.
struct Names {
    RejectedValues *rejected = nullptr;
    std::string owner;
};

// A field under its name and indices: a number read that is not finite leaves value as it was.
template <typename T, typename... I>
void io(std::int16_t d, FieldFile &f, T &value, const Names &n, std::string_view name, I... index) {
    if constexpr (std::is_same_v<T, float>) {
        float read = value;
        ReadWriteTypedField(d, f, read);
        if (d == 1)
            takeFinite(value, read, n.rejected, n.owner + std::string(name), index...);
    } else {
        io(d, f, value);
    }
}
void ioDate(std::int16_t d, FieldFile &f, double &days, const Names &n, std::string_view name) {
    double read = days;
    ReadWriteTypedField(d, f, asDate(read));
    if (d == 1)
        takeFinite(days, read, n.rejected, n.owner + std::string(name));
}

// A count read from a file that sizes a table: out of range is a damaged file.
void checkCount(std::int16_t d, FieldFile &f, int value, int lowest, int highest, const char *what) {
    if (d != 1 || (value >= lowest && value <= highest))
        return;
    plat::BinaryReader &in = f.reader();
    throw plat::ReadError(in.name() + ": the measures analysis near byte " + std::to_string(in.position()) +
                          " counts " + std::to_string(value) + " " + what + "; between " +
                          std::to_string(lowest) + " and " + std::to_string(highest) +
                          " fit, so the file is damaged");
}

FieldFile fileOf(std::int16_t d, plat::BinaryWriter *out, plat::BinaryReader *in) {
    if (d == 0 && out)
        return FieldFile(*out);
    if (d == 1 && in)
        return FieldFile(*in);
    throw vb::RuntimeError(54, "Bad file mode");
}

// A measure inside the analysis record, filed through the typed-field routine.
struct MeasureFiler : TypedFieldFiler {
    MeasureFiler(TotalAnalysÅtgärdClass &m, const Names &names) : m(m), names(names) {}
    void FileHandler(std::int16_t d, FieldFile &f) override {
        m.FileHandler(d, f, names.rejected, names.owner);
    }
    TotalAnalysÅtgärdClass &m;
    const Names &names;
};

} // namespace

TotalAnalysÅtgärdClass::TotalAnalysÅtgärdClass() = default;

void TotalAnalysÅtgärdClass::FileHandler(std::int16_t d, plat::BinaryWriter *out, plat::BinaryReader *in) {
    if (d != 0 && d != 1)
        return;
    FieldFile f = fileOf(d, out, in);
    FileHandler(d, f);
}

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
    std::int16_t spare = 5;
    io(d, f, spare, n, "spare");
    std::int16_t dataCount = DataAntal();
    io(d, f, dataCount, n, "dataCount");
    if (dataCount > 0) {
        if (d == 1)
            Data.assign(static_cast<size_t>(dataCount), std::string());
        for (std::string &s : Data)
            io(d, f, s);
    }
    for (size_t i = 0; i < Zones.size(); ++i)
        io(d, f, Zones[i], n, "Zones", i);
    for (size_t i = 0; i < RumVal.size(); ++i)
        io(d, f, RumVal[i], n, "RumVal", i);
    io(d, f, HelpAntal, n, "HelpAntal");
    if (HelpAntal > 0) {
        if (d == 1)
            Help.assign(static_cast<size_t>(HelpAntal) + 1, std::string());
        else if (Help.size() < static_cast<size_t>(HelpAntal) + 1)
            Help.resize(static_cast<size_t>(HelpAntal) + 1);
        for (int i = 0; i <= HelpAntal; ++i)
            io(d, f, Help[static_cast<size_t>(i)]);
    }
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
    AutoOrder.assign(1, 0);
    AutoOrderInverse.assign(1, 0);
}

TotalAnalysClass::TotalAnalysClass(const TotalAnalysClass &o) {
    *this = o;
}

TotalAnalysClass &TotalAnalysClass::operator=(const TotalAnalysClass &o) {
    if (this == &o)
        return *this;
    // Every member but the measures is a value; copy them, then the measures one by one.
    std::vector<std::unique_ptr<TotalAnalysÅtgärdClass>> measures;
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
    const_cast<TotalAnalysClass &>(*this).FileHandler(0, &a, nullptr, 201206);
    const_cast<TotalAnalysClass &>(o).FileHandler(0, &b, nullptr, 201206);
    return a.bytes() == b.bytes();
}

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
        n.transfer(1, f, fileVersion, &found);
        *this = n;
        if (rejected != nullptr)
            rejected->insert(rejected->end(), found.begin(), found.end());
    }
}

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
    checkCount(d, f, AntalÅtgärder, -1, kLastMeasure - 1, "measures");
    io(d, f, AntalÅtgärderValda, n, "AntalÅtgärderValda");
    if (d == 1)
        AntalÅtgärderValda = 0;
    const int last = std::max(AntalÅtgärder + 1, 0); // cases and measure records 0..n+1
    if (d == 1)
        Åtgärd.clear();
    Åtgärd.resize(static_cast<size_t>(last) + 1);
    for (int i = 0; i <= last; ++i) {
        auto &m = Åtgärd[static_cast<size_t>(i)];
        if (d == 1 || !m)
            m = std::make_unique<TotalAnalysÅtgärdClass>();
        const Names measureNames{rejected, fieldLabel("CurrentTotalAnalys.Åtgärd", {i}) + "."};
        MeasureFiler filer(*m, measureNames);
        ReadWriteTypedField(d, f, static_cast<TypedFieldFiler &>(filer));
    }
    io(d, f, MaxTal, n, "MaxTal");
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
        if (d == 1) {
            c = TotalAnalysCase{};
            c.Beskrivning = "0";
        }
    }
    io(d, f, SolarArea, n, "SolarArea");
    io(d, f, SolarAreaRoof, n, "SolarAreaRoof");
    io(d, f, Fob, n, "Fob");
    io(d, f, AntalImplementeringar, n, "AntalImplementeringar");
    memory.resize(static_cast<size_t>(81 * last), "0");
    for (int ab = 0; ab < 81; ++ab) {
        for (int k = 1; k <= last; ++k) {
            std::string &s = memory[static_cast<size_t>(ab * last + k - 1)];
            io(d, f, s);
            if (d == 1)
                s = "0";
        }
        io(d, f, MemoryCounter[static_cast<size_t>(ab)]);
        if (d == 1)
            MemoryCounter[static_cast<size_t>(ab)] = 0;
    }
    io(d, f, BasKostnad, n, "BasKostnad");
    SolarAreaPerCase.resize(static_cast<size_t>(3 * (last + 1)), 0.0f);
    for (size_t i = 0; i < SolarAreaPerCase.size(); ++i)
        io(d, f, SolarAreaPerCase[i], n, "SolarAreaPerCase", i);
    for (size_t j = 0; j < Grupp.size(); ++j)
        for (size_t g = 0; g < Grupp[j].size(); ++g) {
            Group &group = Grupp[j][g];
            io(d, f, group.GruppInfo);
            io(d, f, group.Gruppnamn);
            io(d, f, group.GruppKostnad, n, "Grupp().GruppKostnad", j + 1, g);
            io(d, f, group.GruppKostnadsSort);
        }
    io(d, f, AutoOrderCount, n, "AutoOrderCount");
    checkCount(d, f, AutoOrderCount, -1, kLastAutoOrder, "automatic-order entries");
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
