#include "analysis/total_analys_class.h"

#include "common/binary_fields.h"

#include "platform/read_error.h"

#include <algorithm>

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
    explicit MeasureFiler(TotalAnalysÅtgärdClass &m) : m(m) {}
    void FileHandler(std::int16_t d, FieldFile &f) override { m.FileHandler(d, f); }
    TotalAnalysÅtgärdClass &m;
};

} // namespace

TotalAnalysÅtgärdClass::TotalAnalysÅtgärdClass() = default;

void TotalAnalysÅtgärdClass::FileHandler(std::int16_t d, plat::BinaryWriter *out, plat::BinaryReader *in) {
    if (d != 0 && d != 1)
        return;
    FieldFile f = fileOf(d, out, in);
    FileHandler(d, f);
}

void TotalAnalysÅtgärdClass::FileHandler(std::int16_t d, FieldFile &f) {
    if (d != 0 && d != 1)
        return;
    io(d, f, GlobalString);
    io(d, f, nr);
    io(d, f, Namn);
    ioDate(d, f, Datum);
    io(d, f, typ);
    io(d, f, UnderTyp);
    io(d, f, Version);
    for (float &x : fasad)
        io(d, f, x);
    io(d, f, ROOF);
    io(d, f, Ground);
    io(d, f, Beskrivning);
    io(d, f, EfterAnnanÅtgärd);
    io(d, f, kostnad);
    io(d, f, KostnadSort);
    io(d, f, KostnadSortAntal);
    io(d, f, Brukstid);
    io(d, f, Prioritet);
    io(d, f, Färg);
    io(d, f, Andel);
    io(d, f, SkallGrupp);
    io(d, f, KombinationsIndex);
    io(d, f, EjKombinationsIndex);
    io(d, f, UseHorisont);
    io(d, f, UseHorisontFile);
    io(d, f, WorkDayAction);
    io(d, f, WeekEndAction);
    io(d, f, PartOfRoom);
    io(d, f, PartOfBatch);
    io(d, f, ÅtgärdadArea);
    io(d, f, ÅtgärdadAreaLock);
    std::int16_t spare = 5;
    io(d, f, spare);
    std::int16_t dataCount = DataAntal();
    io(d, f, dataCount);
    if (dataCount > 0) {
        if (d == 1)
            Data.assign(static_cast<size_t>(dataCount), std::string());
        for (std::string &s : Data)
            io(d, f, s);
    }
    for (float &x : Zones)
        io(d, f, x);
    for (float &x : RumVal)
        io(d, f, x);
    io(d, f, HelpAntal);
    if (HelpAntal > 0) {
        if (d == 1)
            Help.assign(static_cast<size_t>(HelpAntal) + 1, std::string());
        else if (Help.size() < static_cast<size_t>(HelpAntal) + 1)
            Help.resize(static_cast<size_t>(HelpAntal) + 1);
        for (int i = 0; i <= HelpAntal; ++i)
            io(d, f, Help[static_cast<size_t>(i)]);
    }
    for (int i = 0; i <= 25; ++i) {
        io(d, f, Detalj[static_cast<size_t>(i)]);
        io(d, f, DetaljText[static_cast<size_t>(i)]);
    }
    io(d, f, DayAction);
    io(d, f, NightAction);
    io(d, f, DriftKostnad);
    io(d, f, DriftKostnadSort);
    io(d, f, DriftKostnadSortAntal);
    io(d, f, Detajed_indata);
    io(d, f, Detajed_indata_enabled);
    io(d, f, OrdningsPlats);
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
                                   std::int32_t fileVersion) {
    if (d != 0 && d != 1)
        return;
    FieldFile f = fileOf(d, out, in);
    if (d == 0) {
        transfer(0, f, fileVersion);
    } else {
        TotalAnalysClass n;
        n.transfer(1, f, fileVersion);
        *this = n;
    }
}

void TotalAnalysClass::transfer(std::int16_t d, FieldFile &f, std::int32_t fileVersion) {
    io(d, f, ValKod);
    io(d, f, Combine);
    io(d, f, AntalSimulations);
    io(d, f, ActualSimulations);
    io(d, f, Namn);
    ioDate(d, f, Datum);
    io(d, f, typ);
    io(d, f, Version);
    io(d, f, ÅtgärdsTypAntal);
    io(d, f, KombineraÅtgärder);
    io(d, f, ProcessSimulation);
    for (std::string &s : ProcessSimulationText)
        io(d, f, s);
    io(d, f, MedelBrukstid);
    io(d, f, TotalInvestering);
    io(d, f, TotalBesparing);
    ioBool(d, f, CombinedBuilding);
    io(d, f, BatchRunDescriptionFile);
    io(d, f, BATCH_UseFile);
    io(d, f, PrisVärme);
    io(d, f, PrisVärmeVal);
    io(d, f, PrisEl);
    io(d, f, PrisElVal);
    io(d, f, PrisKyla);
    io(d, f, PrisKylaVal);
    io(d, f, EfterAnnanÅtgärd);
    io(d, f, SparaMall_filnamn);
    for (float *x : {&StepWidth, &StepWidthS, &StepWidthA, &StepWidthSA, &StepWidthSAA, &StepWidthSI})
        io(d, f, *x);
    io(d, f, StepCombineNrOf);
    ioDate(d, f, Starttid);
    io(d, f, ElBehov);
    for (std::int16_t &x : ProgressCount)
        io(d, f, x);
    io(d, f, TimeCounter1);
    io(d, f, TimeCounter2);
    io(d, f, ReservedSingle);
    io(d, f, AnalyticTime_1);
    io(d, f, AnalyticTime_2);
    io(d, f, AnalyticTime_3);
    io(d, f, LägstaLönsamhet);
    io(d, f, LägstaLönsamhetInd);
    io(d, f, LägstaLönsamhetVärme);
    io(d, f, LägstaLönsamhetIndVärme);
    io(d, f, TaVärmeSist);
    if (fileVersion < 201400)
        for (int t = 0; t <= 25; ++t) {
            io(d, f, ÅtgärdsSubTypAntal[static_cast<size_t>(t)]);
            for (std::string &s : ÅtgärdsSubTypNamn[static_cast<size_t>(t)])
                io(d, f, s);
        }
    io(d, f, DrawBruksLines);
    io(d, f, AnvändBrukstidsfärg);
    io(d, f, AntalBrukstider);
    for (int i = 0; i <= 25; ++i) {
        io(d, f, BrukstidsTid[static_cast<size_t>(i)]);
        io(d, f, BrukstidsFärg[static_cast<size_t>(i)]);
    }
    io(d, f, AntalÅtgärder);
    checkCount(d, f, AntalÅtgärder, -1, kLastMeasure - 1, "measures");
    io(d, f, AntalÅtgärderValda);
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
        MeasureFiler filer(*m);
        ReadWriteTypedField(d, f, static_cast<TypedFieldFiler &>(filer));
    }
    io(d, f, MaxTal);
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
    io(d, f, SolarArea);
    io(d, f, SolarAreaRoof);
    io(d, f, Fob);
    io(d, f, AntalImplementeringar);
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
    io(d, f, BasKostnad);
    SolarAreaPerCase.resize(static_cast<size_t>(3 * (last + 1)), 0.0f);
    for (float &x : SolarAreaPerCase)
        io(d, f, x);
    for (auto &row : Grupp)
        for (Group &g : row) {
            io(d, f, g.GruppInfo);
            io(d, f, g.Gruppnamn);
            io(d, f, g.GruppKostnad);
            io(d, f, g.GruppKostnadsSort);
        }
    io(d, f, AutoOrderCount);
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
