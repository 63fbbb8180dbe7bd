/*
 * Reads three libraries of tab-separated site records into slots of fixed number, finds the
 * average-year site nearest to a position and works out temperature factors for an average year.
 * Each Load method gets its file through the host and hands it to the matching Read method, which
 * fills the slots and stores the count. Energy records start at slot 1, the other two kinds at
 * slot 0. The search for the nearest site needs the average-year library to be loaded first.
 */
#include "climate/climate_lib.h"

#include "climate/climate_host.h"
#include "climate/climate_text.h"
#include "common/text_no.h"
#include "platform/text_file.h"
#include "platform/vb.h"

#include <cmath>

namespace qel {

namespace {

std::vector<std::string> splitTabs(std::string_view line) {
    return climtext::splitAll(line, '\t');
}

} // namespace

// ---- Design-condition record ---------------------------------------------------------------------

double ClimateRefAshraeClass::Data(int index) const {
    // Outside 0..50 the answer is -1, but a position that was never set gives 0; isDataSet tells
    // such a gap from a real zero.
    if (index < 0 || index > 50)
        return -1;
    return data_[static_cast<size_t>(index)].value_or(0.0);
}

void ClimateRefAshraeClass::setData(int index, double value) {
    if (index >= 0 && index <= 50)
        data_[static_cast<size_t>(index)] = value;
}

bool ClimateRefAshraeClass::isDataSet(int index) const {
    return index >= 0 && index <= 50 && data_[static_cast<size_t>(index)].has_value();
}

void ClimateRefAshraeClass::LoadFromLine(std::string_view line) {
    std::vector<std::string> fields = splitTabs(line);
    int type = vb::CInt(climtext::leadingNumber(fields[0]));
    if (fields.size() < 3)
        return; // a line of type 1 or 2 needs two tabs
    if (type == 1) {
        Land = fields[1];
    } else if (type == 2) {
        Name = fields[1];
        // Field f keeps its position as index, so index 0 stays unset and fields past 50 are
        // dropped.
        for (size_t f = 1; f < fields.size() && f <= 50; ++f)
            setData(static_cast<int>(f), climtext::leadingNumber(fields[f]));
        // The named fields follow the positions the climate data dialogs read.
        WMO = vb::CLng(Data(2));
        // Longitude comes before latitude here; the average-year record has them the other way
        // round. The values are read back through Data, so a short line gives 0 for its absent
        // fields.
        Longitud = vb::toSingle(Data(3));
        Latitud = vb::toSingle(Data(4));
        Elevation = vb::toSingle(Data(5));
        STdP = vb::toSingle(Data(6));
        Dates = vb::toSingle(Data(7));
    }
}

// ---- Average-year record -------------------------------------------------------------------------

std::string ClimateRefAverageYearClass::Data(int index) const {
    if (index < 0 || index > 50)
        return "-1";
    return data_[static_cast<size_t>(index)].value_or(std::string());
}

void ClimateRefAverageYearClass::setData(int index, std::string value) {
    if (index >= 0 && index <= 50)
        data_[static_cast<size_t>(index)] = std::move(value);
}

// Takes one record from the reader's position: comment lines are passed over and the first other
// line is used up.
void ClimateRefAverageYearClass::LoadFromFile(plat::LineReader &file) {
    std::string line;
    while (true) {
        if (file.atEnd())
            return; // only comments were left: the record stays empty
        line = climtext::trimBlanks(file.nextLine());
        // An empty line ends the skipping too and is then read as a record.
        if (line.empty() || line[0] != '\'')
            break;
    }
    std::vector<std::string> fields = splitTabs(line);
    for (size_t f = 0; f < fields.size() && f <= 50; ++f)
        setData(static_cast<int>(f), fields[f]);
    auto number = [&](int f) { return climtext::numValue(Data(f)); };
    Name = Data(0);
    NameSec = Data(1);
    WMO = vb::CLng(number(2));
    Latitud = vb::toSingle(number(3));
    Longitud = vb::toSingle(number(4));
    Elevation = vb::toSingle(number(5));
    n1 = vb::toSingle(number(6));
    n2 = vb::toSingle(number(7));
    // -99 in n2 means no value, and n1 stands in. When both are -99, n stays -99 and
    // Nearast_AverageYear passes the record over.
    n = n2 == -99.0f ? n1 : n2;
}

// Tries an equal name, then a position closer than 0.1 degrees, then one name contained in the
// other. The distance is taken in plain degrees: 59.35/18.05 against 59.30/18.00 gives about 0.07,
// a match.
bool ClimateRefAverageYearClass::IsTheSite(std::string_view ACT_OrtID, float TestLatitud,
                                           float TestLongitud) const {
    if (Name == ACT_OrtID)
        return true;
    double dLat = static_cast<double>(TestLatitud) - Latitud;
    double dLon = static_cast<double>(TestLongitud) - Longitud;
    if (std::sqrt(dLat * dLat + dLon * dLon) < 0.1)
        return true;
    return ACT_OrtID.find(Name) != std::string_view::npos || Name.find(ACT_OrtID) != std::string::npos;
}

// ---- Energy record -------------------------------------------------------------------------------

float ClimateRefEnergyClass::Data(int index) const {
    if (index < 0 || index > 20)
        return -1;
    return data_[static_cast<size_t>(index)];
}

void ClimateRefEnergyClass::setData(int index, double value) {
    if (index >= 0 && index <= 20)
        data_[static_cast<size_t>(index)] = vb::toSingle(value);
}

std::int16_t ClimateRefEnergyClass::LoadFromLine(std::string_view line) {
    std::vector<std::string> fields = splitTabs(line);
    if (fields.size() < 2)
        return 1; // a line without a tab leaves the record empty
    Name = fields[0];
    // Fields followed by a tab: -999 marks an empty one. The text after the last tab is read as it is.
    for (size_t f = 0; f + 1 < fields.size(); ++f)
        setData(static_cast<int>(f + 1), fields[f].empty() ? -999.0 : climtext::leadingNumber(fields[f]));
    // Positions are one higher than the field numbers, as the name also takes index 1. With the
    // fields "A", "12", "" and "7", index 2 gets 12, index 3 gets -999 and index 4 gets 7.
    setData(static_cast<int>(fields.size()), climtext::leadingNumber(fields.back()));
    return 1;
}

// ---- Library -------------------------------------------------------------------------------------

ClimateLibClass::ClimateLibClass() : ashrae_(Capacity), energy_(Capacity), averageYear_(Capacity) {}

ClimateLibClass::~ClimateLibClass() = default;

// An empty slot answers with the one shared default record, so a change made through that
// reference shows in every empty slot. An index outside the capacity raises an error.
ClimateRefAshraeClass &ClimateLibClass::Ashrae(int index) {
    if (index < 0 || index >= Capacity)
        throw vb::SubscriptOutOfRange();
    auto &slot = ashrae_[static_cast<size_t>(index)];
    return slot ? *slot : defaultAshrae_;
}

ClimateRefEnergyClass &ClimateLibClass::Energy(int index) {
    if (index < 0 || index >= Capacity)
        throw vb::SubscriptOutOfRange();
    auto &slot = energy_[static_cast<size_t>(index)];
    return slot ? *slot : defaultEnergy_;
}

ClimateRefAverageYearClass &ClimateLibClass::AverageYear(int index) {
    if (index < 0 || index >= Capacity)
        throw vb::SubscriptOutOfRange();
    auto &slot = averageYear_[static_cast<size_t>(index)];
    return slot ? *slot : defaultAverageYear_;
}

namespace {

// Opens a library file through the host's file finder; nothing when no file was opened.
std::optional<plat::LineReader> openLibrary(ClimateHost &host, std::string_view entry,
                                            const char *defaultName, int descriptionText) {
    // The default name must be in the settings before the finder is asked, as the finder looks for
    // the file by entry.
    if (host.folderFileName(entry).empty())
        host.setFolderFileName(entry, defaultName);
    auto path = host.openLibraryFile(entry, host.Strings(descriptionText));
    if (!path)
        return std::nullopt;
    plat::LineReader file = plat::LineReader::open(*path);
    if (host.programStarting())
        host.startupStatus(host.Strings(1438));
    return file;
}

} // namespace

void ClimateLibClass::ReadEnergy(plat::LineReader &file) {
    int index = 0;
    while (!file.atEnd()) {
        std::string line = file.nextLine();
        if (file.atEnd())
            break; // the file's last line is never loaded
        // Comments and lines under three characters use up no slot, so the records stay without
        // gaps.
        if (line.size() < 3 || line[0] == '\'')
            continue;
        if (index + 1 >= Capacity)
            break;
        // Counted up before storing: slot 0 stays empty, the records stand at 1..EnergyNr and at
        // most Capacity - 1 fit.
        ++index;
        auto record = std::make_unique<ClimateRefEnergyClass>();
        record->LoadFromLine(line);
        energy_[static_cast<size_t>(index)] = std::move(record);
    }
    EnergyNr = static_cast<std::int16_t>(index);
}

void ClimateLibClass::ReadAshrae(plat::LineReader &file) {
    int index = 0;
    while (!file.atEnd() && index < Capacity) {
        auto record = std::make_unique<ClimateRefAshraeClass>();
        // Each line takes a slot, even one that LoadFromLine leaves empty, so a slot number equals
        // the line's position in the file counted from 0.
        record->LoadFromLine(file.nextLine());
        ashrae_[static_cast<size_t>(index++)] = std::move(record);
    }
    AshraeNr = static_cast<std::int16_t>(index);
}

void ClimateLibClass::ReadAverageYear(plat::LineReader &file) {
    int index = 0;
    while (!file.atEnd() && index < Capacity) {
        auto record = std::make_unique<ClimateRefAverageYearClass>();
        // One call may use up several lines. Comments at the end of the file still add an empty
        // record, which AverageYearNr counts.
        record->LoadFromFile(file);
        averageYear_[static_cast<size_t>(index++)] = std::move(record);
    }
    AverageYearNr = static_cast<std::int16_t>(index);
}

// Answers 0 when no file was opened and 1 after a reading, even when that found no records.
std::int16_t ClimateLibClass::LoadEnergyFromFile(ClimateHost &host) {
    auto file = openLibrary(host, "Energy", "Energy_SW.QEI", TextNo(1429));
    if (!file)
        return 0;
    ReadEnergy(*file);
    return 1;
}

std::int16_t ClimateLibClass::LoadAshraeFromFile(ClimateHost &host) {
    auto file = openLibrary(host, "Ashrae", "Ashrae_SW.QEI", TextNo(1438));
    if (!file)
        return 0;
    ReadAshrae(*file);
    return 1;
}

std::int16_t ClimateLibClass::LoadAverageYearFromFile(ClimateHost &host) {
    auto file = openLibrary(host, "AverageYear", "AverageYear_SW.QEI", TextNo(1438));
    if (!file)
        return 0;
    ReadAverageYear(*file);
    return 1;
}

// Gives the slot of the nearest usable record, or -1 when there is none; check for that before
// using it as an index.
std::int16_t ClimateLibClass::Nearast_AverageYear(float TestLatitud, float TestLongitud) const {
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < AverageYearNr && i < Capacity; ++i) {
        const auto &slot = averageYear_[static_cast<size_t>(i)];
        const ClimateRefAverageYearClass &r = slot ? *slot : defaultAverageYear_;
        // A coordinate of exactly 0 counts as not given.
        if (r.n == -99.0f || r.Latitud == 0 || r.Longitud == 0)
            continue;
        double dLat = static_cast<double>(TestLatitud) - r.Latitud;
        double dLon = static_cast<double>(TestLongitud) - r.Longitud;
        double d = std::sqrt(dLat * dLat + dLon * dLon);
        // best < 0 lets the first candidate in, since bestDistance starts at 0. At equal distances
        // the earlier record stays.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<std::int16_t>(best);
}

// Lays a sine curve over the temperature classes and scales it so that the class hours, multiplied
// by the factors, give the mean AverageYearTemp. Class i stands for i / 2 degrees, hence the
// doubled T in the limits and the halved means.
void ClimateLibClass::CreateTempFactor_AverageYear(float AverageYearTemp, const WorkingClimate &work,
                                                   AverageYearFactorTable &AverageYearFactor) {
    const double T = AverageYearTemp;
    const double H[3] = {0, 3650, 5110};
    const double lo = 2 * T - 40;
    const double hi = 2 * T + 40;
    ByClass<float> A{};
    for (double i = lo; i <= hi; i += 1) {
        double cls = vb::roundHalfEven(i);
        // The tables hold classes -100..100 only; with T = 40 the curve would run on to 120.
        if (cls < -100 || cls > 100)
            continue;
        // One full wave over 80 classes: with T = 6 it runs from -28 to 52, is about 1 at class
        // -8, near 0 at 12 and about -1 at 32. Classes outside the wave keep 0 and so get the
        // factor 1.
        A[static_cast<int>(cls)] = static_cast<float>(std::sin((i - lo) * 6.28 / 80));
    }
    auto factors = [&](auto hours, int d, ByClass<float> &out) {
        double m0 = 0, m1 = 0;
        for (int i = -100; i <= 100; ++i) {
            double p = hours(i);
            // m0 sums up the mean of the hours as they are, m1 the mean with the curve at full
            // strength.
            m0 += i * p;
            m1 += i * p * (1 + static_cast<double>(A[i]));
        }
        m0 = m0 / H[d] / 2;
        m1 = m1 / H[d] / 2;
        // Here the curve does not move the mean, so no scale can reach T; factors of 1 also avoid
        // dividing by almost nothing.
        if (std::fabs(m0 - m1) < 0.00001) {
            out.fill(1.0f);
            return;
        }
        // The mean moves in proportion to k. With T = 7, m0 = 6 and m1 = 5.5, k is -2 and the mean
        // becomes 6 + (-2)(-0.5) = 7.
        double k = (T - m0) / (m1 - m0);
        for (int i = -100; i <= 100; ++i)
            out[i] = vb::toSingle(1 + k * A[i]);
    };
    // d picks both the hour table and its divisor in H, so H[0] is not used. Results 0 and 1 come
    // from MonthClassHours, 2 and 3 from ClimateHours.
    for (int d = 1; d <= 2; ++d) {
        factors([&](int i) { return static_cast<double>(work.MonthClassHours[d][i]); }, d,
                AverageYearFactor[d - 1]);
        factors([&](int i) { return static_cast<double>(work.ClimateHours[d][1][i]); }, d,
                AverageYearFactor[d + 1]);
    }
}

} // namespace qel
