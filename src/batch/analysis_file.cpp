/*
 * Turns an analysis record into bytes and back, keeps it in a file, and edits the list of measures
 * in memory. Loading fetches the bytes and hands them to the record reader, which works on a copy
 * and moves it into the caller's record only after the whole read went through. Saving refuses too
 * long a list first, then writes the bytes of a completed copy over the file. Measures are
 * numbered from 1, but slot 0 and the slot after the last measure must exist too, so the list
 * operations create them before they touch any slot.
 */
#include "batch/analysis_file.h"

#include "analysis/total_analys_class.h"
#include "common/save_failure.h"
#include "common/services.h"
#include "platform/binary_io.h"

#include <algorithm>

namespace qel {

namespace {
using Index = std::size_t;
Index ix(int i) {
    return static_cast<Index>(i);
}

// The messages, whole in the user's language: the reader's own reason is in English, so a damaged file is
// told by what the user can do about it.
constexpr int kCannotReadText = 7670;   // "Cannot read the analysis file "
constexpr int kDamagedText = 7671;      // ": it is damaged, cut short or not an analysis file."
constexpr int kCannotOpenText = 7672;   // ": it cannot be opened, is not a regular file or is too large."
constexpr int kTooManyText = 7673;      // "Too many measures for the analysis file "
constexpr int kCannotSaveText = 7674;   // "Cannot save the analysis file "

// Falls back to the English words both without services and when their text for the number is
// empty, so a message never has a gap in it.
std::string textOf(const Services *services, int number, const char *english) {
    if (services != nullptr)
        if (std::string t = services->text(number); !t.empty())
            return t;
    return english;
}

// Makes slots 0..last usable: a shorter list is lengthened and a null slot gets an empty measure.
// Measures already there are left alone and the list is never shortened.
void ensureSlots(TotalAnalysClass &a, int last) {
    if (static_cast<int>(a.Åtgärd.size()) < last + 1)
        a.Åtgärd.resize(ix(last + 1));
    for (int i = 0; i <= last; ++i)
        if (!a.Åtgärd[ix(i)])
            a.Åtgärd[ix(i)] = std::make_unique<TotalAnalysÅtgärdClass>();
}
} // namespace

std::string analysisRecordBytes(const TotalAnalysClass &a, std::int32_t fileVersion) {
    // Writing creates missing measure slots, so it works on a copy.
    TotalAnalysClass copy(a);
    // The record includes the slot after the last measure: with 3 measures, slots 0 to 4 must
    // exist.
    ensureSlots(copy, copy.AntalÅtgärder + 1);
    plat::BinaryWriter out;
    copy.FileHandler(0, &out, nullptr, fileVersion);
    return out.release();
}

bool readAnalysisRecord(const std::string &bytes, const std::string &fileName, TotalAnalysClass &a,
                        std::string &error, const Services *services) {
    // Reading into a copy keeps the caller's record unchanged when the read throws halfway. The
    // zero test below also refuses an empty string, since no other byte can be found in it either.
    TotalAnalysClass read(a);
    try {
        // Zeros only are what a file whose contents never reached the disk holds; no record is all zeros.
        if (bytes.find_first_not_of('\0') == std::string::npos)
            throw plat::ReadError("only zero bytes");
        plat::BinaryReader in(bytes, fileName);
        read.ReadRecordOfEitherLayout(in, kAnalysisWriteFormat, true);
    } catch (const std::exception &) {
        error = textOf(services, kCannotReadText, "Cannot read the analysis file ") + fileName +
                textOf(services, kDamagedText, ": it is damaged, cut short or not an analysis file.");
        return false;
    }
    a = std::move(read);
    error.clear();
    return true;
}

bool loadAnalysisFile(const std::filesystem::path &file, TotalAnalysClass &a, std::string &error,
                      const Services *services) {
    std::string bytes;
    try {
        // Failing here and failing in the record reader give different endings to the message, so
        // the user can tell a file that could not be fetched from one whose contents do not read.
        bytes = plat::readFileBytes(file, plat::kAnalysisFileLimit);
    } catch (const std::exception &) {
        error = textOf(services, kCannotReadText, "Cannot read the analysis file ") + file.string() +
                textOf(services, kCannotOpenText, ": it cannot be opened, is not a regular file or is too large.");
        return false;
    }
    return readAnalysisRecord(bytes, file.string(), a, error, services);
}

bool saveAnalysisFile(const std::filesystem::path &file, const TotalAnalysClass &a, std::string &error,
                      const Services *services) {
    // The record needs slot count + 1 and the last slot is 255, so 254 measures are the most that
    // fit. Testing before the write leaves the existing file as it was.
    if (a.AntalÅtgärder > TotalAnalysClass::kLastMeasure - 1) {
        error = textOf(services, kTooManyText, "Too many measures for the analysis file ") + file.string();
        return false;
    }
    const plat::WriteResult r = plat::replaceFileAtomically(file, analysisRecordBytes(a));
    if (r.ok) {
        error.clear();
        return true;
    }
    // The writer's own reason is in English: the user is told what stands in the way.
    error = saveFailureText(services, kCannotSaveText, "Cannot save the analysis file ", file, r);
    return false;
}

void Deldata(TotalAnalysClass &a, int i) {
    const int n = a.AntalÅtgärder;
    if (i < 1 || i > n)
        return;
    ensureSlots(a, n + 1);
    // Contents move down one slot at a time from the front, so each slot is read before it is
    // overwritten. With 4 measures and i = 2, slot 3 goes to 2 and 4 to 3; slot 4 then gets an
    // empty measure and the count becomes 3. The case results are not touched.
    for (int k = i; k <= n - 1; ++k)
        *a.Åtgärd[ix(k)] = *a.Åtgärd[ix(k + 1)];
    a.Åtgärd[ix(n)] = std::make_unique<TotalAnalysÅtgärdClass>();
    --a.AntalÅtgärder;
}

void Clone(TotalAnalysClass &a, int i) {
    const int n = a.AntalÅtgärder;
    // The longer list also needs a slot after its last measure, so cloning stops once 254 measures
    // are held.
    if (i < 1 || i > n || n + 1 > TotalAnalysClass::kLastMeasure - 1)
        return;
    const int np = n + 1;
    ensureSlots(a, np + 1);
    a.Åtgärd[ix(np)] = std::make_unique<TotalAnalysÅtgärdClass>();
    // Runs from the back, as going forwards would spread measure i over every slot behind it. With
    // 3 measures and i = 2, slot 3 goes to 4 and then 2 to 3, leaving the copy in slot 3, right
    // after its source.
    for (int k = np; k >= i + 1; --k)
        *a.Åtgärd[ix(k)] = *a.Åtgärd[ix(k - 1)];
    a.AntalÅtgärder = static_cast<std::int16_t>(np);
    // Case places 0 to np + 1 must exist for the longer list; figures already there stay at their
    // places.
    if (static_cast<int>(a.Cases.size()) < np + 2)
        a.Cases.resize(ix(np + 2));
}

// Copies field by field, so whatever is not named here stays as a had it. A count that serves as a
// loop bound is capped first, and the measure and case lists are lengthened where needed but not
// shortened.
void CopyOf(TotalAnalysClass &a, const TotalAnalysClass &s, int roomTypes) {
    a.Combine = s.Combine;
    a.AntalSimulations = s.AntalSimulations;
    a.ActualSimulations = s.ActualSimulations;
    a.Namn = s.Namn;
    a.Datum = s.Datum;
    a.typ = s.typ;
    a.Version = s.Version;
    a.ÅtgärdsTypAntal = s.ÅtgärdsTypAntal;
    a.KombineraÅtgärder = s.KombineraÅtgärder;
    a.ProcessSimulation = std::min<std::int16_t>(s.ProcessSimulation, 255);
    for (int i = 0; i <= a.ProcessSimulation && i < 256; ++i)
        a.ProcessSimulationText[ix(i)] = s.ProcessSimulationText[ix(i)];
    a.MedelBrukstid = s.MedelBrukstid;
    a.TotalInvestering = s.TotalInvestering;
    a.TotalBesparing = s.TotalBesparing;
    a.CombinedBuilding = s.CombinedBuilding;
    a.BatchRunDescriptionFile = s.BatchRunDescriptionFile;
    a.BATCH_UseFile = s.BATCH_UseFile;
    a.PrisVärme = s.PrisVärme;
    a.PrisVärmeVal = s.PrisVärmeVal;
    a.PrisEl = s.PrisEl;
    a.PrisElVal = s.PrisElVal;
    a.PrisKyla = s.PrisKyla;
    a.PrisKylaVal = s.PrisKylaVal;
    a.SparaMall_filnamn = s.SparaMall_filnamn;

    // As many measures as a record can hold (slots 0..n+1 of 0..255).
    a.AntalÅtgärder = std::min<std::int16_t>(s.AntalÅtgärder, TotalAnalysClass::kLastMeasure - 1);
    const int n = a.AntalÅtgärder;
    ensureSlots(a, n + 1);
    // Slot 0 is copied along with the measures. A slot the source lacks keeps its contents in a,
    // but nr is set to the slot's own number in either case.
    for (int i = 0; i <= n; ++i) {
        TotalAnalysÅtgärdClass &m = *a.Åtgärd[ix(i)];
        if (i < static_cast<int>(s.Åtgärd.size()) && s.Åtgärd[ix(i)])
            m.CopyOf(*s.Åtgärd[ix(i)], roomTypes);
        m.nr = static_cast<std::int16_t>(i);
    }
    a.ÅtgärdsSubTypAntal = s.ÅtgärdsSubTypAntal;
    a.ÅtgärdsSubTypNamn = s.ÅtgärdsSubTypNamn;
    a.DrawBruksLines = s.DrawBruksLines;
    a.AnvändBrukstidsfärg = s.AnvändBrukstidsfärg;
    // The cap equals kPanelLifetimes, the most classes the lifetimes panel handles. Places above
    // the count keep what a held.
    a.AntalBrukstider = std::min<std::int16_t>(s.AntalBrukstider, 25);
    for (int i = 0; i <= a.AntalBrukstider; ++i) {
        a.BrukstidsTid[ix(i)] = s.BrukstidsTid[ix(i)];
        a.BrukstidsFärg[ix(i)] = s.BrukstidsFärg[ix(i)];
    }
    a.AntalÅtgärderValda = std::min<std::int16_t>(s.AntalÅtgärderValda, 255);
    // MaxTal is raised to at least the measure count, and the case list must also reach the slot
    // after the last measure. A source MaxTal of 5 with 8 measures gives MaxTal 8 and at least 10
    // case places.
    a.MaxTal = std::min<std::int16_t>(std::max(s.MaxTal, a.AntalÅtgärder), 355);
    const int cases = std::max(a.MaxTal + 1, n + 2);
    if (static_cast<int>(a.Cases.size()) < cases)
        a.Cases.resize(ix(cases));
    // Only the figures picked out below are copied; the other entries of values and perKind stay
    // a's. The source may hold fewer cases than its MaxTal says, hence the second bound.
    for (int g = 0; g <= a.MaxTal && g < static_cast<int>(s.Cases.size()); ++g) {
        const TotalAnalysCase &from = s.Cases[ix(g)];
        TotalAnalysCase &to = a.Cases[ix(g)];
        // Lönsamhet, LönsamhetTot, kostnad, Brukstid, BruksTidTot, KostnadTot.
        for (int v : {4, 6, 8, 9, 11, 14})
            to.values[ix(v)] = from.values[ix(v)];
        to.Beskrivning = from.Beskrivning;
        to.NollStällning = from.NollStällning;
        to.ValdÅtgärd = from.ValdÅtgärd;
        // EnergiResult, EnergiResultTot, EnergiBesparing, EnergiBesparingTot, Besparing, BesparingTot.
        for (Index k = 0; k < 5; ++k)
            for (int v : {2, 4, 6, 8, 10, 12})
                to.perKind[k][ix(v)] = from.perKind[k][ix(v)];
    }
    a.Fob = s.Fob;
    // The order has its own range, 0 to the number of chosen measures, which can reach beyond
    // MaxTal, so both lists are tested for each place.
    for (int i = 0; i <= std::min<int>(a.AntalÅtgärderValda, 355); ++i)
        if (i < static_cast<int>(a.Cases.size()) && i < static_cast<int>(s.Cases.size()))
            a.Cases[ix(i)].TotalAnalysOrdning = s.Cases[ix(i)].TotalAnalysOrdning;
    a.MemoryCounter = s.MemoryCounter;
    a.memory = s.memory;
    a.BasKostnad = s.BasKostnad;
    a.LägstaLönsamhet = s.LägstaLönsamhet;
    a.LägstaLönsamhetInd = s.LägstaLönsamhetInd;
    a.LägstaLönsamhetVärme = s.LägstaLönsamhetVärme;
    a.LägstaLönsamhetIndVärme = s.LägstaLönsamhetIndVärme;
    a.TaVärmeSist = s.TaVärmeSist;
    a.AntalImplementeringar = s.AntalImplementeringar;
    for (Index j = 0; j < 3; ++j)
        for (Index g = 0; g < 26; ++g) {
            a.Grupp[j][g].Gruppnamn = s.Grupp[j][g].Gruppnamn;
            a.Grupp[j][g].GruppKostnad = s.Grupp[j][g].GruppKostnad;
            a.Grupp[j][g].GruppKostnadsSort = s.Grupp[j][g].GruppKostnadsSort;
        }
    a.SolarArea = s.SolarArea;
    a.SolarAreaRoof = s.SolarAreaRoof;
    a.CalcPart = s.CalcPart;
    // The per-measure solar table follows the measure count the record is written with.
    if (a.SolarAreaPerCase.size() < ix(3 * (n + 2)))
        a.SolarAreaPerCase.resize(ix(3 * (n + 2)), 0.0f);
}

} // namespace qel
