/*
 * Holds the climate of one site: its header data, the names derived from its number, and outdoor
 * temperatures by hour and by day. FileGeneration decides where the names come from: the built-in
 * table or a file search by SiteNr for 0, mostly stored strings for 1 and 2. Header data come from
 * the table for sites 0 to 5 and otherwise from an open binary file, whose fields must be read in
 * exact order. SetDetailedTemp reads an hour file and averages it into days; until that has
 * succeeded the temperature getters return -999. A nonzero SVEBY16 changes the header layout read
 * and the factor CorrSol returns.
 */
#include "climate/climate_class.h"

#include "climate/climate_files.h"
#include "climate/climate_host.h"
#include "climate/climate_text.h"
#include "climate/sveby16_data.h"
#include "common/string_field.h"
#include "common/text_no.h"
#include "platform/binary_io.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace qel {

namespace {

// Latitude, longitude (east negative) and annual mean of the six reference sites are stored as well, so
// the sun-position calculation does not run on the previous climate's latitude.
const ReferenceSite kReferenceSites[6] = {
    {"MALMÖ", "Malmo.klm", "(version 2000) Malmö", "MALMÖ", "-", TextNo(1235), 55.72f, -13.22f, 8.0f,
     "Malmö version 2000"},
    {"VÄXJÖ", "Vaxjo.klm", "(version 2000) Växjö", "Växjö (Kronhjorten)", "87 - 88", TextNo(1237), 56.93f,
     -14.73f, 6.5f, "Växjö version 2000"},
    {"GÖTEBORG", "Goteborg.klm", "(version 2000) Göteborg", "Göteborg (Särö)", "90 - 96", TextNo(1240), 57.7f,
     -12.0f, 7.9f, "Göteborg version 2000"},
    {"STOCKHOLM", "Stokholm.klm", "(version 2000) Stockholm", "Stockholm", "-", TextNo(1235), 59.35f, -18.07f,
     6.6f, "Stockholm version 2000"},
    {"BORLÄNGE", "Borlange.klm", "(version 2000) Borlänge", "Borlänge (Säter)", "91 - 94", TextNo(1245),
     60.48f, -15.3f, 4.6f, "Borlänge version 2000"},
    {"ÖSTERSUND", "Ostersnd.klm", "(version 2000) Östersund", "Östersund (Torvalla)", "83 - 85", TextNo(1248),
     63.2f, -16.5f, 2.7f, "Östersund version 2000"},
};

// Recognition keys in table order, with their site numbers.
const struct {
    // Searched for anywhere in the upper-cased text, so both spellings and file names such as
    // "Malmo.klm" are recognised. "OSTERS" is cut short to fit both "Ostersund" and
    // "Ostersnd.klm".
    const char *key;
    int site;
} kRecognitionKeys[] = {{"MALMO", 0},    {"MALMÖ", 0},    {"VAXJO", 1},    {"VAXJÖ", 1},
                        {"GOTEBORG", 2}, {"GÖTEBORG", 2}, {"STOKHOLM", 3}, {"STOCKHOLM", 3},
                        {"BORLANGE", 4}, {"BORLÄNGE", 4}, {"OSTERS", 5},   {"ÖSTERS", 5}};

// Guards the indexing of kReferenceSites; it must follow the table if the number of sites changes.
bool isReference(std::int32_t nr) {
    return nr >= 0 && nr <= 5;
}

} // namespace

const ReferenceSite &referenceSite(int nr) {
    if (!isReference(nr))
        throw vb::SubscriptOutOfRange();
    return kReferenceSites[nr];
}

// Reads the header fields in the order they lie in the file, so no read may be moved or left out.
// The numbers passed through take are reported under their field name when a rejected list is
// given.
ClimateHeaderRecord readClimateHeader(plat::BinaryReader &file, RejectedValues *rejected) {
    using plat::ReadMode;
    ClimateHeaderRecord r;
    auto take = [&](float &field, const char *name) {
        takeFinite(field, file.readFloat(ReadMode::Strict), rejected, name);
    };
    r.Name = ReadStringField(file);
    take(r.Latitude, "Latitude");
    take(r.Longitude, "Longitude");
    take(r.AverageTemperature, "AverageTemperature");
    r.SiteName = ReadStringField(file);
    r.Description = ReadStringField(file);
    r.TypeCode = file.readInt16(ReadMode::Strict);
    take(r.Altitude, "Altitude");
    take(r.Humidity, "Humidity");
    take(r.Station, "Station");
    // Read and dropped, these 12 bytes bring the position to SiteArea. The four integers and five
    // strings after it are passed over in the same way, which leaves the file just behind the
    // header.
    for (int i = 0; i < 3; ++i)
        file.readInt32(ReadMode::Strict);
    r.SiteArea = file.readInt16(ReadMode::Strict);
    for (int i = 0; i < 4; ++i)
        file.readInt16(ReadMode::Strict);
    for (int i = 0; i < 5; ++i)
        ReadStringField(file);
    return r;
}

// Reads records until an hour of -1 or the end of the file. The -1 record is part of the result,
// and applyDetailedTemp leaves it out of the count.
std::vector<DetailedTempRecord> readDetailedTempFile(const std::string &path, RejectedValues *rejected) {
    // A 16-bit hour followed by 51 doubles: 410 bytes.
    constexpr size_t recordSize = 2 + 51 * 8;
    constexpr size_t maxRecords = 8799; // the end mark after the last record must fit in the hour table
    plat::BinaryReader file = plat::BinaryReader::fromFile(path, plat::kClimateFileLimit);
    std::vector<DetailedTempRecord> records;
    while (!file.atEnd()) {
        // A partial record is an error rather than the end of the data, so a truncated file is not
        // taken for a shorter period.
        if (file.remaining() < recordSize)
            throw plat::ReadError(path + ": the last hour record is cut off at byte " +
                                  std::to_string(file.position()));
        // Tested before the read: 8799 records pass, and any data after them without an end mark
        // raises the error.
        if (records.size() == maxRecords)
            throw plat::ReadError(path + ": more than " + std::to_string(maxRecords) + " hour records");
        DetailedTempRecord rec;
        rec.hour = file.readInt16(plat::ReadMode::Strict);
        for (size_t k = 0; k < rec.temps.size(); ++k)
            takeFinite(rec.temps[k], file.readDouble(plat::ReadMode::Strict), rejected, "HourTemps",
                       records.size() + 1, k);
        records.push_back(rec);
        if (rec.hour == -1)
            break;
    }
    return records;
}

ClimateClass::ClimateClass(ClimateHost &host)
    : host_(host), D_(std::make_unique<SVEBY16_DataClass>(host.dataRoot())),
      HourTemps(vb::zeroedArray<double>(HourCells)), DayTemps(vb::zeroedArray<double>(DayCells)) {}

ClimateClass::~ClimateClass() = default;

// Column -1 holds the hour number and columns 0 to 50 the temperatures, so the stored column is
// one higher. The row and column are checked separately, because a column too large would
// otherwise land silently in the next row.
double &ClimateClass::hourCell(int hour, int column) {
    if (hour < 0 || hour >= HourRows || column < -1 || column > 50)
        throw vb::SubscriptOutOfRange();
    return HourTemps[static_cast<size_t>(hour) * TempColumns + static_cast<size_t>(column + 1)];
}

// Shares the range check of the other overload; the cell is only read, so the object stays
// unchanged.
double ClimateClass::hourCell(int hour, int column) const {
    return const_cast<ClimateClass *>(this)->hourCell(hour, column);
}

// Part 0 is the whole day, 1 the hours 8 to 17 and 2 the remaining hours, as filled by
// applyDetailedTemp. The parts lie one after the other, each with DayRows rows.
double &ClimateClass::dayCell(int part, int day, int column) {
    if (part < 0 || part > 2 || day < 0 || day >= DayRows || column < -1 || column > 50)
        throw vb::SubscriptOutOfRange();
    return DayTemps[(static_cast<size_t>(part) * DayRows + static_cast<size_t>(day)) * TempColumns +
                    static_cast<size_t>(column + 1)];
}

double ClimateClass::dayCell(int part, int day, int column) const {
    return const_cast<ClimateClass *>(this)->dayCell(part, day, column);
}

float ClimateClass::OutDoorTempHour(int Hour, int heavyness) const {
    // The cell is fetched before the flag is looked at, so a bad index raises an error even when
    // no detailed temperatures are loaded.
    double v = hourCell(Hour, heavyness);
    return DetaljedTemp ? static_cast<float>(v) : -999.0f;
}

float ClimateClass::OutDoorTempHourAct(int Hour) const {
    return OutDoorTempHour(Hour, ActHeavy);
}

float ClimateClass::HourOfDay(int Hour) const {
    return OutDoorTempHour(Hour, -1);
}

void ClimateClass::setOutDoorTempHour(int Hour, int heavyness, float value) {
    hourCell(Hour, heavyness) = value;
}

float ClimateClass::OutdoorTempDay(int DayPeriod, int Daynr, int heavyness) const {
    double v = dayCell(DayPeriod, Daynr, heavyness);
    return DetaljedTemp ? static_cast<float>(v) : -999.0f;
}

float ClimateClass::OutDoorTempDayAct(int DayPeriod, int Daynr) const {
    return OutdoorTempDay(DayPeriod, Daynr, ActHeavy);
}

void ClimateClass::setOutdoorTempDay(int DayPeriod, int Daynr, int heavyness, float value) {
    dayCell(DayPeriod, Daynr, heavyness) = value;
}

// Reading the name also writes SiteArea: 1 for generation 0 and 0 for generation 1, while
// generation 2 leaves it alone. A generation 0 site outside 0 to 5 has an empty name.
std::string ClimateClass::SiteName() {
    switch (FileGeneration) {
    case 0:
        SiteArea = 1;
        return isReference(SiteNr) ? kReferenceSites[SiteNr].upperName : "";
    case 1:
        SiteArea = 0;
        return mvarSiteName;
    case 2:
        return mvarSiteName;
    default:
        host_.message("Error in Class:ClimateClass,SiteName,FileGeneration=" +
                      std::to_string(FileGeneration));
        return {};
    }
}

std::string ClimateClass::FilenameId() {
    switch (FileGeneration) {
    case 0:
        return CheckFilenameId(SiteNr, std::nullopt);
    case 1:
    case 2:
        return mvarFilenameId;
    default:
        host_.message("Error in Class:ClimateClass,Get FilenameId,FileGeneration=" +
                      std::to_string(FileGeneration));
        return {};
    }
}

// In generation 0 the value is ignored without a message, because the getter derives the text from
// SiteNr there.
void ClimateClass::setFilenameId(const std::string &value) {
    if (FileGeneration == 1 || FileGeneration == 2)
        mvarFilenameId = value;
    else if (FileGeneration != 0)
        host_.message("Error in Class:ClimateClass,Let FilenameId,FileGeneration=" +
                      std::to_string(FileGeneration));
}

std::string ClimateClass::Filename() {
    if (FileGeneration >= 0 && FileGeneration <= 2)
        return CheckFilename(SiteNr);
    host_.message("Error in Class:ClimateClass,Get Filename,FileGeneration=" +
                  std::to_string(FileGeneration));
    return {};
}

// WMO, Years and DescriptionSmall are not part of the record and keep their values. The moisture
// compensation follows the humidity of the file and so replaces the 0.3 set in LoadFromFile.
void ClimateClass::applyHeaderRecord(const ClimateHeaderRecord &r) {
    Name = r.Name;
    Latitude = r.Latitude;
    Longitude = r.Longitude;
    AverageTemperature = r.AverageTemperature;
    mvarSiteName = r.SiteName;
    Description = r.Description;
    TypeCode = r.TypeCode;
    Altitude = r.Altitude;
    Humidity = r.Humidity;
    Station = r.Station;
    SiteArea = r.SiteArea;
    Fuktkompensering = Humidity;
}

void ClimateClass::applyReferenceSite(std::int32_t nr) {
    // Looked up first: a number outside 0 to 5 raises the error before a field has been changed.
    const ReferenceSite &site = referenceSite(nr);
    Name = site.longName;
    WMO = -1;
    Years = -1;
    Description = host_.Strings(site.descriptionText);
    DescriptionSmall = site.period;
    setSiteName(site.upperName);
    Latitude = site.latitude;
    Longitude = site.longitude;
    AverageTemperature = site.averageTemp;
}

// Fills the header data for a climate number. For 0 to 5 the file is not touched and may be null;
// -1 gives a message and leaves the rest as it was; other numbers need an open file placed at the
// header. The return value is 0 in each case, so failures show as a message or an exception.
std::int16_t ClimateClass::LoadFromFile(plat::BinaryReader *file, std::int32_t ClimateFileNr) {
    // The starting value, which stays for reference sites and for -1; a header from a file
    // overwrites it.
    Fuktkompensering = 0.3f;
    if (ClimateFileNr == -1) {
        host_.message("Unset climatefile");
    } else if (isReference(ClimateFileNr)) {
        applyReferenceSite(ClimateFileNr);
    } else {
        if (!file)
            throw plat::ReadError("No climate file is open");
        applyHeaderRecord(readClimateHeader(*file));
    }
    return 0;
}

// Copies the header data and names into NewCopy, creating the object when there is none and
// otherwise overwriting the one given. The hour and day tables, DetaljedTemp and SVEBY16 are not
// assigned here, so temperatures must be loaded into the copy separately.
std::int16_t ClimateClass::MakeACopyTo(std::unique_ptr<ClimateClass> &NewCopy) {
    if (!NewCopy)
        NewCopy = std::make_unique<ClimateClass>(host_);
    ClimateClass &t = *NewCopy;
    t.Fuktkompensering = Fuktkompensering;
    t.Latitude = Latitude;
    t.Longitude = Longitude;
    t.AverageTemperature = AverageTemperature;
    // For a site outside 0 to 5, Filename() searches the climate folder, so making a copy can read
    // the disk.
    t.setFilename(Filename());
    t.FilenameFull = FilenameFull;
    t.TypeCode = TypeCode;
    t.Altitude = Altitude;
    t.Humidity = Humidity;
    t.mvarSiteName = mvarSiteName;
    t.mvarFilenameId = mvarFilenameId;
    t.Station = Station;
    t.WMO = WMO;
    t.Years = Years;
    t.Name = Name;
    t.Description = Description;
    t.DescriptionSmall = DescriptionSmall;
    t.FileGeneration = FileGeneration;
    t.SiteNr = SiteNr;
    t.SiteNrOpt = SiteNrOpt;
    t.SiteArea = SiteArea;
    return 0;
}

std::int16_t ClimateClass::SetSiteNrOpt() {
    if (FileGeneration == 0) {
        // A named copy is needed because CheckSiteNr may strip blanks from its argument. The
        // result is a site from 0 to 5 when a key matches, for instance 3 for "Stokholm.klm", and
        // -1 when nothing does.
        std::string name = Filename();
        SiteNrOpt = CheckSiteNr(name);
    } else if (FileGeneration == 1 || FileGeneration == 2) {
        SiteNrOpt = 6;
    } else {
        host_.message("Error in Class:ClimateClass,Get Filename,FileGeneration=" +
                      std::to_string(FileGeneration));
    }
    return 0;
}

// Finds the site number in a file name. A name with ".clm" in any case gives its leading digits,
// and the caller's text loses its leading blanks: "  123 Lund.clm" becomes "123 Lund.clm" and
// gives 123. Other names go through the recognition keys, and -1 means not recognised.
std::int32_t ClimateClass::CheckSiteNr(std::string &text) const {
    std::string upper = climtext::upperCase(text);
    if (upper.find(".CLM") != std::string::npos) {
        size_t start = 0;
        while (start < text.size() && text[start] == ' ' && text.size() - start > 1)
            ++start;
        text.erase(0, start);
        std::int64_t value = 0;
        for (char c : text) {
            if (c < '0' || c > '9')
                break;
            value = value * 10 + (c - '0');
            // Checked after each digit, so the 64-bit sum cannot overflow itself however long the
            // number is.
            if (value > INT32_MAX)
                throw vb::Overflow();
        }
        return static_cast<std::int32_t>(value);
    }
    for (const auto &k : kRecognitionKeys)
        if (upper.find(k.key) != std::string::npos)
            return k.site;
    return -1;
}

// Reference sites take their name from the table. For others the climate folder is searched for
// names that begin with the number, the first hit is used, and an empty string means that none was
// found.
std::string ClimateClass::CheckFilename(std::int32_t Sitenr_) const {
    if (isReference(Sitenr_))
        return kReferenceSites[Sitenr_].oldFileName;
    auto files = climfiles::findFiles(host_.folderDir("Climate"), std::to_string(Sitenr_) + "*.clm");
    return files.empty() ? std::string() : files.front();
}

std::string ClimateClass::CheckFilenameFull(std::int32_t Sitenr_) const {
    std::string folder = isReference(Sitenr_) ? host_.folderDir("ClimateKLM") : host_.folderDir("Climate");
    return climfiles::join(folder, CheckFilename(Sitenr_));
}

// The readable part of a climate file name: for site 1234, "1234 Lund.clm" gives "Lund". Without a
// file, or when the number does not occur in its name, the text is "Site 1234". The file is
// searched for only when no name is passed in.
std::string ClimateClass::CheckFilenameId(std::int32_t Sitenr_, std::optional<std::string> Filename) const {
    if (isReference(Sitenr_))
        return kReferenceSites[Sitenr_].displayName;
    std::string s = std::to_string(Sitenr_);
    std::string name = Filename ? *Filename : CheckFilename(Sitenr_);
    if (name.empty())
        return "Site " + s;
    size_t p = name.find(s);
    if (p == std::string::npos)
        return "Site " + s;
    std::string rest = climtext::trimBlanks(name.substr(p + s.size()));
    size_t q = climtext::upperCase(rest).find(".CLM");
    if (q == std::string::npos || q == 0)
        return rest;
    return rest.substr(0, q);
}

// Copies the records into the hour table from row 1 on, then runs through the hours once and
// writes the three averages of a day whenever one ends. Row 0 and day 0 stay zero.
void ClimateClass::applyDetailedTemp(const std::vector<DetailedTempRecord> &records) {
    // Every row and day beyond the new data is cleared, so no hour or day of an earlier, longer file is
    // shown as part of this one.
    std::fill_n(HourTemps.get(), HourCells, 0.0);
    std::fill_n(DayTemps.get(), DayCells, 0.0);
    int i = 0;
    if (records.empty()) {
        // An empty file: one record read past the end, all zeros.
        i = 1;
    }
    for (const DetailedTempRecord &rec : records) {
        ++i;
        hourCell(i, -1) = rec.hour;
        // Puts an hour of 0 after the newest record, so that the comparison below also closes the
        // last day when the file has no end mark. The next record overwrites it with its own hour.
        hourCell(i + 1, -1) = 0;
        for (int k = 0; k <= 50; ++k)
            hourCell(i, k) = rec.temps[static_cast<size_t>(k)];
    }
    // An end mark is not counted: 8760 hours followed by a -1 record make i 8761 and the count
    // 8760. For an empty file the hour is 0 and the count becomes 0.
    DetaljedTempNr = static_cast<std::int16_t>(hourCell(i, -1) > 0 ? i : i - 1);

    std::array<double, 51> sumDay{}, sumNight{};
    int d = 0;
    int j = 0;
    do {
        ++j;
        double v = hourCell(j, -1);
        for (int k = 0; k <= 50; ++k) {
            // Hours 8 to 17 are ten hours and the rest of the day fourteen, which gives the
            // divisors 10, 14 and 24 below. They are fixed, so the averages are right only for
            // days with all 24 hours.
            if (v < 8 || v > 17)
                sumNight[static_cast<size_t>(k)] += hourCell(j, k);
            else
                sumDay[static_cast<size_t>(k)] += hourCell(j, k);
        }
        // A day ends where the hour number falls, as from 24 to 1, or from the last hour to the 0
        // or -1 behind it. Reading row j + 1 is why the table needs a row beyond the data.
        if (hourCell(j, -1) > hourCell(j + 1, -1)) {
            ++d;
            for (int p = 0; p <= 2; ++p)
                dayCell(p, d, -1) = d;
            for (int k = 0; k <= 50; ++k) {
                auto kk = static_cast<size_t>(k);
                dayCell(0, d, k) = (sumDay[kk] + sumNight[kk]) / 24.0;
                dayCell(1, d, k) = sumDay[kk] / 10.0;
                dayCell(2, d, k) = sumNight[kk] / 14.0;
            }
            // Cleared here rather than at the start of the next hour, so that the following day
            // begins from zero.
            sumDay.fill(0.0);
            sumNight.fill(0.0);
        }
    } while (j < DetaljedTempNr);
    // Set last: from here on the getters return the cells instead of -999.
    DetaljedTemp = true;
}

// A missing file is passed over silently and leaves earlier temperatures in use. The file is read
// completely before the tables are cleared, so a read error also leaves them as they were.
void ClimateClass::SetDetailedTemp(const std::string &Filename) {
    if (!climfiles::existsNoCase(Filename))
        return;
    applyDetailedTemp(readDetailedTempFile(climfiles::resolveNoCase(Filename)->string()));
}

// The two arguments have no influence; the factor depends on SVEBY16 alone and is 1 when that is
// 0.
float ClimateClass::CorrSol(int, int) const {
    if (SVEBY16 == 0)
        return 1.0f;
    return D_->Latitude(SVEBY16);
}

void ClimateClass::set_sveby16(std::int16_t Index, plat::BinaryReader *file) {
    SVEBY16 = Index;
    // Index 0 only switches the correction off: no file is needed and the header fields keep their
    // values.
    if (Index == 0)
        return;
    if (!file)
        throw plat::ReadError("No climate file is open");
    using plat::ReadMode;
    // A self-describing value: a 2-byte type code, then the value in the form the code names.
    auto readTagged = [&]() -> double {
        std::int16_t type = file->readInt16(ReadMode::Strict);
        switch (type) {
        case 2:
        case 11:
            return file->readInt16(ReadMode::Strict);
        case 3:
            return file->readInt32(ReadMode::Strict);
        case 4:
            return file->readFloat(ReadMode::Strict);
        case 5:
        case 7:
            return file->readDouble(ReadMode::Strict);
        case 17:
            return file->readByte(ReadMode::Strict);
        default:
            // An unknown type cannot be skipped, because its length is not known. The position is
            // reduced by 2 to point at the type code already read.
            throw plat::ReadError(file->name() + ": unknown value type " + std::to_string(type) +
                                  " at byte " + std::to_string(file->position() - 2));
        }
    };
    // The same field order as in readClimateHeader, but from TypeCode on the numbers carry a type
    // code, so the two readers cannot stand in for each other.
    Name = ReadStringField(*file);
    Latitude = file->readFloat(ReadMode::Strict);
    Longitude = file->readFloat(ReadMode::Strict);
    AverageTemperature = file->readFloat(ReadMode::Strict);
    mvarSiteName = ReadStringField(*file);
    Description = ReadStringField(*file);
    TypeCode = vb::toSingle(readTagged());
    Altitude = vb::toSingle(readTagged());
    Humidity = vb::toSingle(readTagged());
    Station = vb::toSingle(readTagged());
    // Even values that are not used must go through readTagged, since their length depends on
    // their type code.
    for (int i = 0; i < 3; ++i)
        readTagged();
    SiteArea = vb::CInt(readTagged());
    for (int i = 0; i < 4; ++i)
        readTagged();
    for (int i = 0; i < 5; ++i)
        ReadStringField(*file);
    Fuktkompensering = Humidity;
}

} // namespace qel
