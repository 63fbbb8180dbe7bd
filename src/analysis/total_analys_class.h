#pragma once
// The measures analysis of a project and its measures: the settings, measures, groups, prices, lifetimes
// and options that a project file and an analysis file (*.tot) carry, with the per-case results and the
// automatic analysis' memory that the record also holds. This holds the data, the start values and the
// record; the runs, the result extraction and the dialogs belong to the analysis area's own files.
#include "common/finite_read.h"
#include "common/number_locale.h"
#include "platform/binary_io.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class FieldFile;
struct PackageMeasure;

// One measure.
class TotalAnalysÅtgärdClass {
public:
    TotalAnalysÅtgärdClass();

    std::string GlobalString;
    std::int16_t nr = 0;
    std::string Namn = "Ny åtgärd";
    double Datum = 0; // creation date, days since 30 December 1899
    std::int16_t typ = 0;
    std::int16_t UnderTyp = 0;
    std::int16_t Version = 1;
    std::array<float, 5> fasad{1, 1, 1, 1, 1};
    float ROOF = 1;
    float Ground = 0;
    std::string Beskrivning;
    std::int16_t EfterAnnanÅtgärd = 0;
    float kostnad = 10;
    std::int16_t KostnadSort = 1;
    std::int16_t KostnadSortAntal = 11;
    std::int16_t Brukstid = 1; // years
    float Prioritet = 0;
    std::int32_t Färg = 0;
    float Andel = 1;
    std::int16_t SkallGrupp = 0;
    std::int16_t KombinationsIndex = 0;
    std::int16_t EjKombinationsIndex = 0;
    std::int16_t UseHorisont = 0;
    std::string UseHorisontFile;
    std::int16_t WorkDayAction = 0;
    std::int16_t WeekEndAction = 0;
    std::int16_t PartOfRoom = 0;
    std::int16_t PartOfBatch = 0;
    float ÅtgärdadArea = 0;
    std::int16_t ÅtgärdadAreaLock = 0;
    std::vector<std::string> Data;   // entries 1..DataAntal
    std::array<float, 70> Zones{};   // area zone 1..10 outer, time zone 1..7 inner
    std::array<float, 255> RumVal{}; // 1..255
    std::vector<std::string> Help;   // 0..HelpAntal
    std::int16_t HelpAntal = 0;
    std::array<float, 26> Detalj{};
    std::array<std::string, 26> DetaljText{};
    float DayAction = 0;
    float NightAction = 0;
    float DriftKostnad = 0;
    std::int16_t DriftKostnadSort = 1;
    std::int16_t DriftKostnadSortAntal = 24;
    std::int16_t Detajed_indata = 0;
    std::int16_t Detajed_indata_enabled = 0;
    std::int16_t OrdningsPlats = 0;

    std::int16_t DataAntal() const { return static_cast<std::int16_t>(Data.size()); }

    // Entry i (from 1). Reading past the end grows the list with "0" entries; writing past it grows it
    // with "0" entries below i. i below 1 throws std::out_of_range.
    const std::string &DataAt(int i);
    void SetData(int i, const std::string &text);
    // Entry i as it stands, or "0" past the end; the list does not grow.
    std::string DataOr0(int i) const;
    // The loose number of entry i (NumValueH), 0 past the end.
    float DataSgn(int i) const;
    // Help text i (from 0): reading past the end gives "" and leaves HelpAntal; writing past it makes
    // HelpAntal i.
    std::string HelpAt(int i) const;
    void SetHelp(int i, const std::string &text);
    // Share of room type i (1..255) and of facade entry i (0..4); outside throws std::out_of_range.
    float RumValAt(int i) const;
    float fasadAt(int i) const;

    // Detail parameters of solar measures: 9 for collectors (type 13), 6 for solar cells (type 14).
    std::int16_t AntalDetaljer() const;
    std::string DetaljNamn(int i) const;
    std::string DetaljSort(int i) const;
    void SetStandardDetalj();

    // Everything but GlobalString, KostnadSortAntal, ÅtgärdadArea, ÅtgärdadAreaLock, DayAction and
    // NightAction; room shares 1..roomTypes.
    void CopyOf(const TotalAnalysÅtgärdClass &source, int roomTypes);

    // The loose reading of a measure text: "," read as ".", the leading number, 0 when there is none.
    static double NumValueH(std::string_view text);

    // Direction 0 writes to out, 1 reads from in; a record cut short throws plat::ReadError.
    void FileHandler(std::int16_t direction, plat::BinaryWriter *out, plat::BinaryReader *in);
    // The same inside another record's file. A number read that is not finite is not taken (the field keeps
    // its value) and is listed in rejected as owner + its name.
    void FileHandler(std::int16_t direction, FieldFile &file, RejectedValues *rejected = nullptr,
                     const std::string &owner = {});

    bool operator==(const TotalAnalysÅtgärdClass &) const = default;
};

// The results of one case of the analysis; cleared whenever a record is read.
struct TotalAnalysCase {
    std::array<float, 16> values{}; // interest, profitability, cost and lifetime values and their copies
    std::string Beskrivning;
    std::int16_t NollStällning = 0;
    std::int16_t ValdÅtgärd = 0;
    std::array<float, 4> energyValues{};
    std::int16_t PlatsIndex = 0;
    std::int16_t TotalAnalysOrdning = 0;
    std::array<std::array<float, 14>, 5> perKind{}; // energy kinds 0..4
    bool operator==(const TotalAnalysCase &) const = default;
};

class TotalAnalysClass {
public:
    static constexpr int kLastMeasure = 255;
    static constexpr int kLastAutoOrder = 255;

    TotalAnalysClass();

    static constexpr int kLastCase = 355;
    static constexpr int kCatalogueTypes = 17;

    // A new analysis as the program creates one: catalogue, group names, prices, lifetime classes and the
    // five standard measures. The plain constructor gives the record as a read starts from (catalogue and
    // group names only).
    static TotalAnalysClass New();

    std::int16_t ValKod = 0;
    std::int16_t Combine = 0;
    std::int16_t AntalSimulations = 0;
    std::int16_t ActualSimulations = 0;
    std::string Namn;
    double Datum = 0;
    std::int16_t typ = 0;
    std::int16_t Version = 0;
    std::int16_t ÅtgärdsTypAntal = 0;
    std::int16_t KombineraÅtgärder = 0;
    std::int16_t ProcessSimulation = 0;
    std::array<std::string, 256> ProcessSimulationText{};
    float MedelBrukstid = 0;
    float TotalInvestering = 0;
    float TotalBesparing = 0;
    std::int16_t CombinedBuilding = 0; // Boolean
    std::string BatchRunDescriptionFile;
    std::int16_t BATCH_UseFile = 0;
    float PrisVärme = 0;
    std::int16_t PrisVärmeVal = 0;
    float PrisEl = 0;
    std::int16_t PrisElVal = 0;
    float PrisKyla = 0;
    std::int16_t PrisKylaVal = 0;
    std::int16_t EfterAnnanÅtgärd = 0;
    std::string SparaMall_filnamn;
    float StepWidth = 0, StepWidthS = 0, StepWidthA = 0, StepWidthSA = 0, StepWidthSAA = 0, StepWidthSI = 0;
    std::int32_t StepCombineNrOf = 0;
    double Starttid = 0;
    float ElBehov = 0;
    std::array<std::int16_t, 3> ProgressCount{};
    std::int32_t TimeCounter1 = 0;
    std::int32_t TimeCounter2 = 0;
    float ReservedSingle = 0;
    float AnalyticTime_1 = 0, AnalyticTime_2 = 0, AnalyticTime_3 = 0;
    float LägstaLönsamhet = 0, LägstaLönsamhetInd = 0, LägstaLönsamhetVärme = 0, LägstaLönsamhetIndVärme = 0;
    std::int16_t TaVärmeSist = 0;
    std::array<std::int16_t, 26> ÅtgärdsSubTypAntal{};
    std::array<std::array<std::string, 26>, 26> ÅtgärdsSubTypNamn{};
    std::int16_t DrawBruksLines = 0;
    std::int16_t AnvändBrukstidsfärg = 0;
    std::int16_t AntalBrukstider = 0;
    std::array<float, 26> BrukstidsTid{};
    std::array<std::int32_t, 26> BrukstidsFärg{};
    std::int16_t AntalÅtgärder = 0; // n: measures 1..n in use, records 0..n+1 stored
    std::int16_t AntalÅtgärderValda = 0;
    std::vector<std::unique_ptr<TotalAnalysÅtgärdClass>> Åtgärd; // slots 0..n+1
    std::int16_t MaxTal = 0;
    std::vector<TotalAnalysCase> Cases; // 0..n+1
    // Per measure 0..n: the figures of the last case the automatic analysis tried it in (in memory only;
    // empty for an analysis read from its file).
    std::vector<TotalAnalysCase> MeasureCases;
    float SolarArea = 0;
    std::int16_t SolarAreaRoof = 0;
    float Fob = 0;
    std::int16_t AntalImplementeringar = 0;
    // memory(k, a, b) for k = 1..n+1, a, b = 0..8, and the counters (a, b).
    std::vector<std::string> memory;
    std::array<std::int16_t, 81> MemoryCounter{};
    float BasKostnad = 0;
    std::vector<float> SolarAreaPerCase; // (j 1..3, i 0..n+1)
    struct Group {
        std::string GruppInfo;
        std::string Gruppnamn;
        float GruppKostnad = 0;
        std::int16_t GruppKostnadsSort = 0;
        bool operator==(const Group &) const = default;
    };
    std::array<std::array<Group, 26>, 3> Grupp{}; // (j 1..3, g 0..25)
    std::int16_t AutoOrderCount = 0;
    std::vector<std::int16_t> AutoOrder;        // 0..c
    std::vector<std::int16_t> AutoOrderInverse; // 0..c
    std::array<std::int16_t, 256> CalcPart{};

    // Application status per measure number 0..355, written on the main thread after a measure was
    // applied to a working copy.
    std::array<std::int16_t, kLastCase + 1> ApplyOk{};
    std::array<std::string, kLastCase + 1> ApplyErrorText{};
    // Effect texts of the measure described last: lines 1..UTempAntal.
    std::array<std::string, 26> UTempString{};
    std::int16_t UTempAntal = 0;

    // The catalogue (types and subtypes 0..255; outside throws std::out_of_range).
    std::int16_t ÅtgärdsSubTypAntalOf(int type) const;
    std::string ÅtgärdsSubTypNamnOf(int type, int subtype) const;
    std::string GetÅtgärdsTypNamn(int type, int subtype) const { return ÅtgärdsSubTypNamnOf(type, subtype); }
    // Group tables, kind 1..3 (1 must-group, 2 combination group, 3 cannot be combined), number 0..25.
    Group &GruppAt(int kind, int nr);
    const Group &GruppAt(int kind, int nr) const;
    // SolarAreaPerCase(j 1..3, measure i) as the record holds it; 0 outside the stored table.
    float SolarAreaPerCaseAt(int j, int i) const;
    void SetSolarAreaPerCase(int j, int i, float value);

    // Measure i (0..255); an empty slot gets a new measure and AntalÅtgärder grows to i.
    TotalAnalysÅtgärdClass &ÅtgärdAt(int i);
    void BytÅtgärd(int i, int j);

    // The packages: each replaces the list of measures. roofArea is the project's roof area (Qe_Roof(0)).
    void Set_Kontor_Nybyggnation(float roofArea);
    void Set_Kontor_Ombyggnad(float roofArea);
    void Set_Skola_Nybyggnation(float roofArea);
    void Set_Skola_Ombyggnad(float roofArea);
    void Set_Flerbostadshus_Nybyggnation(float roofArea);
    void Set_Flerbostadshus_Ombyggnad(float roofArea);
    // The five measures of a new analysis.
    void SetStandard();
    // Empties the working-file names of the cases.
    void ResetMemory();

    static std::string TidVisning(std::int32_t seconds);
    // The progress text of a running analysis after done (0..1) of the cases and n combinations more;
    // nowDays is the time of now as a date (days since 30 December 1899). Refines TimeCounter1 and 2.
    std::string InfoOfAnalyticText(float done, int n, double nowDays);
    static double NumValueH(std::string_view text) { return TotalAnalysÅtgärdClass::NumValueH(text); }

    // Direction 0 writes, 1 reads. fileVersion is the program's format number in force: below 201400 the
    // sub-type table is part of the record. Reading builds a new analysis and takes it over only when the
    // whole record was read; a record cut short, or one whose counts would go past the tables, throws
    // plat::ReadError and leaves this one as it was. A number read that is not finite is not taken (the
    // field keeps a new analysis's value) and is listed in rejected ("CurrentTotalAnalys.Åtgärd(2).kostnad").
    void FileHandler(std::int16_t direction, plat::BinaryWriter *out, plat::BinaryReader *in,
                     std::int32_t fileVersion, RejectedValues *rejected = nullptr);

    // Reads a record written by this program in either of its layouts: the one FileHandler reads, and, for
    // format numbers below 201400, the one an earlier version wrote without the sub-type table. The first
    // is taken when it reads with a sub-type table that the program could have written; otherwise the
    // second, which must end at the data's end when wholeData says the record is alone in it. Throws
    // plat::ReadError naming the record when neither reads; this analysis is then unchanged and in stays
    // where it was.
    void ReadRecordOfEitherLayout(plat::BinaryReader &in, std::int32_t fileVersion, bool wholeData,
                                  RejectedValues *rejected = nullptr);

    // An independent copy (the measures are copied, not shared).
    TotalAnalysClass(const TotalAnalysClass &other);
    TotalAnalysClass &operator=(const TotalAnalysClass &other);
    bool operator==(const TotalAnalysClass &other) const;

private:
    void buildCatalogue();
    void newList(int n);
    void package(const std::vector<PackageMeasure> &list, int groupAfter, int solarAfter, float roofArea,
                 bool dwellingGroups);
    void transfer(std::int16_t d, FieldFile &f, std::int32_t fileVersion, RejectedValues *rejected);
};

} // namespace qel
