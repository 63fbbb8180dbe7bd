/*
 * Reads the library of heaters and fuels from its text form and answers small queries on it. The
 * bytes become UTF-8 lines, each line is cut into fields, and the keyword in field 1 sends it to a
 * block's header or to one of its items. A header sets the index range that later item lines are
 * checked against, so it has to come before them. Everything is read into a copy of a base
 * library, which is handed over only when no line failed. Unknown keywords and indexes outside the
 * range only add warnings; damaged numbers end the read.
 */
#include "heatsupply/prim_energy_data.h"

#include "heatsupply/heat_services.h"
#include "platform/binary_io.h"
#include "platform/cp1252.h"
#include "platform/read_error.h"
#include "platform/text_file.h"
#include "platform/vb.h"

#include <stdexcept>

namespace qel::heat {

// Fuels above the level are left out, so a position in the list is not a fuel index: with menu
// numbers 1, 3, 1 and level 2 the second entry is the third fuel. "NoData" stands in only when
// there are no fuels at all; if the level excludes every fuel the list is empty.
std::vector<std::string> PrimEnergyData::Lista_Fuel(int level) const {
    std::vector<std::string> list;
    if (fuels_.NrOf < 1) {
        list.push_back("NoData");
        return list;
    }
    for (int i = fuels_.IndexStart; i <= fuels_.IndexStop; ++i)
        if (fuels_.Unit(i).FuelsMenyNr() <= level)
            list.push_back(fuels_.Unit(i).FuelsName());
    return list;
}

// An index without a fuel and a CO2 value that raises a runtime error both come back as no value,
// so the caller needs no handler for either.
std::optional<float> PrimEnergyData::fuelCO2(int n) const {
    if (!fuels_.hasUnit(n))
        return std::nullopt;
    try {
        return fuels_.Unit(n).FuelsCO2();
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
}

// Fields count from 1, and fields always gets 53 strings, so a field the line lacks reads as empty
// instead of out of bounds. The line FUEL*, 3,"Oil, light" x,7 gives FUEL*, 3, Oil, light (one
// field) and 7, with a result of 4: blanks before a field and text between a closing quote and the
// comma are dropped. A comma at the very end opens no further field. The result is -1 when a 53rd
// field turns up.
int SplitDataLine(const std::string &line, SplitLine &fields) {
    constexpr size_t kMaxFields = 52;
    fields.assign(kMaxFields + 1, std::string());
    size_t count = 0;
    size_t pos = 0;
    const size_t n = line.size();
    while (pos < n) {
        while (pos < n && line[pos] == ' ')
            ++pos;
        std::string value;
        if (pos < n && line[pos] == '"') {
            const size_t close = line.find('"', pos + 1);
            // Without a closing quote the rest of the line, commas included, becomes the field.
            if (close == std::string::npos) {
                value = line.substr(pos + 1);
                pos = n;
            } else {
                value = line.substr(pos + 1, close - pos - 1);
                const size_t comma = line.find(',', close + 1);
                pos = comma == std::string::npos ? n : comma;
            }
        } else {
            const size_t comma = line.find(',', pos);
            const size_t end = comma == std::string::npos ? n : comma;
            value = line.substr(pos, end - pos);
            pos = end;
        }
        if (count == kMaxFields)
            return -1;
        fields[++count] = std::move(value);
        if (pos < n && line[pos] == ',')
            ++pos;
    }
    return static_cast<int>(count);
}

namespace {

std::string removeSpaces(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

// Changes only the letters a to z, so the bytes of multi-byte UTF-8 characters pass through
// untouched.
std::string upper(std::string text) {
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A failure of the reading: ends it with "Error when loading data about prim energy".
class LoadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Numbers read by the reader itself: the number at the start (blanks ignored, "." as decimal point),
// rounded half to even; outside the 16-bit range a failure.
std::int16_t readerNumber(const std::string &text, const char *what) {
    // "2.5" gives 2 and "3.5" gives 4, while "40000" does not fit. The runtime error is turned
    // into a LoadFailure so that the message names the number and its text.
    try {
        return vb::CInt(vb::Val(text));
    } catch (const vb::RuntimeError &) {
        throw LoadFailure(std::string(what) + " \"" + text + "\" is out of range");
    }
}

// The flag values last seen. They live as long as the reader, so a header that omits a flag gets
// the value of an earlier header: after CUSTOM=4 on one block, the next block without CUSTOM also
// gets 4.
struct Carried {
    std::int16_t custom = 0, none = 0, standard = 0;
};

// The value of one flag field for a key, when the field begins with the key and "=".
void ReadFlagValue(const std::string &field, const std::string &key, std::int16_t &value, bool &found) {
    // Blanks and case do not count, so " Default = 3" matches DEFAULT. The "=" belongs to the
    // prefix, which keeps the key NO from matching NOFUEL=2.
    const std::string f = upper(removeSpaces(field));
    const std::string prefix = key + "=";
    if (f.compare(0, prefix.size(), prefix) == 0) {
        value = readerNumber(f.substr(prefix.size()), "the flag value");
        found = true;
    }
}

// Header flags of fields from..to: CUSTOM, NOFUEL, DEFAULT and NO; the none value comes from NOFUEL or
// from NO depending on the section, the other is read and dropped.
void CheckFlag(const SplitLine &fields, int from, int to, Carried &carried, bool noneFromNo) {
    for (int i = from; i <= to && i < static_cast<int>(fields.size()); ++i) {
        std::int16_t custom = carried.custom, nofuel = 0, standard = carried.standard, no = 0;
        bool fCustom = false, fNofuel = false, fStandard = false, fNo = false;
        // All four keys are tried on each field, the dropped one too, so a number out of range
        // ends the read even in a flag the section does not use. If a flag is repeated, the last
        // one counts.
        ReadFlagValue(fields[static_cast<size_t>(i)], "CUSTOM", custom, fCustom);
        ReadFlagValue(fields[static_cast<size_t>(i)], "NOFUEL", nofuel, fNofuel);
        ReadFlagValue(fields[static_cast<size_t>(i)], "DEFAULT", standard, fStandard);
        ReadFlagValue(fields[static_cast<size_t>(i)], "NO", no, fNo);
        if (fCustom)
            carried.custom = custom;
        if (fStandard)
            carried.standard = standard;
        if (noneFromNo && fNo)
            carried.none = no;
        if (!noneFromNo && fNofuel)
            carried.none = nofuel;
    }
}

// Takes the lines of one library in file order and writes straight into the library it was given.
// Only the fields of the current line, the carried flags and the block ranges link one call to the
// next.
class LibraryReader {
public:
    LibraryReader(PrimEnergyData &lib, const LibraryReadOptions &options, std::vector<std::string> &warnings)
        : lib_(lib), options_(options), warnings_(warnings) {}

    void line(const std::string &text, int lineNumber) {
        // Only a line with ** in its first two columns is a remark; with a blank in front it goes
        // on as an unknown keyword and leaves a warning.
        const std::string squeezed = removeSpaces(text);
        if (text.compare(0, 2, "**") == 0 || squeezed.empty())
            return;
        const int count = SplitDataLine(text, fields_);
        if (count < 0)
            throw LoadFailure("the line holds more than 52 fields");
        // Starts at field 2, so the keyword is left as it is. The change comes before any field is
        // converted and reaches text fields as well.
        if (options_.decimalComma)
            for (size_t i = 2; i < fields_.size(); ++i)
                for (char &c : fields_[i])
                    if (c == '.')
                        c = ',';
        const std::string keyword = upper(removeSpaces(fields_[1]));

        // Known lines that carry nothing used here; without this test they would end in the
        // unknown-keyword warning.
        if (keyword == "VERSION-" || keyword == "HEATER+")
            return;
        // The first three kinds look for flags in fields 4 to 10, the others up to the last field
        // of the line. The parameter blocks take their none value from NO, the rest from NOFUEL.
        if (keyword == "TYPE-")
            header(lib_.Types(), 10, false, count);
        else if (keyword == "SORT-")
            header(lib_.Sorts(), 10, false, count);
        else if (keyword == "FUEL-")
            header(lib_.Fuels(), 10, false, count);
        else if (keyword == "HEATER-")
            header(lib_.Heaters(), -1, false, count);
        else if (keyword == "COPS-")
            header(lib_.COPs(), -1, true, count);
        else if (keyword == "SYSTEMP-")
            header(lib_.SysTemps(), -1, true, count);
        else if (keyword == "OPTIONS-")
            header(options_block_, -1, true, count);
        else if (keyword == "TYPE*" || keyword == "SORT*") {
            auto &block = keyword == "TYPE*" ? lib_.Types() : lib_.Sorts();
            if (auto index = checkedIndex(block, fields_[2], text, lineNumber))
                block.Unit(*index).Name = fields_[3];
        } else if (keyword == "FUEL*") {
            if (auto index = checkedIndex(lib_.Fuels(), fields_[2], text, lineNumber))
                lib_.Fuels().Unit(*index).ReadDataRaw(fields_, 15, warnings_, options_.format);
        } else if (keyword == "HEATER*") {
            if (auto index = checkedIndex(lib_.Heaters(), fields_[2], text, lineNumber)) {
                auto &item = lib_.Heaters().Unit(*index);
                item.ReadDataRaw(fields_, 14, warnings_, options_.format);
                // Converted once the item has its raw data. A flag that cannot be converted ends
                // the whole read, whereas a wrong index costs only its line.
                item.DoRad = service(item.sort(10));
                item.DoVent = service(item.sort(11));
                item.DoWater = service(item.sort(12));
                item.DoEl = service(item.sort(13));
            }
        } else if (keyword == "COPS*" || keyword == "SYSTEMP*" || keyword == "OPTIONS*") {
            // Parameter lines carry their index in field 3, not in field 2 as the other item lines
            // do.
            auto &block = keyword == "COPS*"      ? lib_.COPs()
                          : keyword == "SYSTEMP*" ? lib_.SysTemps()
                                                  : options_block_;
            if (auto index = checkedIndex(block, fields_[3], text, lineNumber)) {
                try {
                    block.Unit(*index).ReadData(fields_, warnings_, options_.format);
                } catch (const vb::RuntimeError &e) {
                    throw LoadFailure(std::string("a parameter line is damaged (") + e.what() + ")");
                }
            }
        } else {
            warnings_.push_back("Unknown expr. in Class PrimEnergyData:ReadData Pointer->" + keyword);
        }
    }

private:
    // lastFlag -1: every field to the last of the line (at most 50 fields there).
    void header(PrimEnergyDataUnitBlock &block, int lastFlag, bool noneFromNo, int count) {
        // Applies just to headers whose flags run to the end of the line; the others stop at field
        // 10 whatever the count.
        if (lastFlag < 0 && count > 50)
            throw LoadFailure("the header line holds more than 50 fields");
        const std::int16_t start = readerNumber(fields_[2], "the start");
        const std::int16_t stop = readerNumber(fields_[3], "the stop");
        // Tested before Reset, so a block is never given a range that ends before it starts. Equal
        // numbers are allowed and make a block of one entry.
        if (stop < start)
            throw LoadFailure("the header's stop lies below its start");
        CheckFlag(fields_, 4, lastFlag < 0 ? count : lastFlag, carried_, noneFromNo);
        block.Reset(start, stop);
        block.NrOwn = carried_.custom;
        block.NoNr = carried_.none;
        block.StandardNr = carried_.standard;
    }

    std::optional<int> checkedIndex(const PrimEnergyDataUnitBlock &block, const std::string &text,
                                    const std::string &line, int lineNumber) {
        // With a block of 1 to 5, index 6 gives a warning and no value, and the caller skips the
        // line; 40000 does not fit 16 bits and ends the read.
        const std::int16_t index = readerNumber(text, "the index");
        if (index >= block.IndexStart && index <= block.IndexStop)
            return index;
        std::string message = "You have wrong index in the file \"" + options_.configuredFileName +
                              "\"\n on row " + std::to_string(lineNumber) + " ( " + line + " )\n it is " +
                              std::to_string(index);
        if (index < block.IndexStart)
            message += " and cant be less then " + std::to_string(block.IndexStart);
        else
            message += " and cant be greater then " + std::to_string(block.IndexStop);
        message += "\nThe line was skipped.";
        warnings_.push_back(message);
        return std::nullopt;
    }

    std::int16_t service(const std::string &text) const {
        try {
            return textToInt16(text, options_.format);
        } catch (const vb::RuntimeError &) {
            throw LoadFailure("a heater's service flag \"" + text + "\" is not a number");
        }
    }

    PrimEnergyData &lib_;
    const LibraryReadOptions &options_;
    std::vector<std::string> &warnings_;
    SplitLine fields_;
    Carried carried_;
    // Options lines are checked like COP lines; no part of the program keeps them.
    PrimEnergyDataUnitBlock options_block_;
};

} // namespace

// Failures on a line are reported in result.error, with the library left unset; warnings gathered
// up to that point stay in the result.
LibraryReadResult readLibraryText(const std::string &bytes, const PrimEnergyData &base,
                                  const LibraryReadOptions &options, const std::string &name) {
    LibraryReadResult result;
    const std::string where = name.empty() ? std::string("the library") : "\"" + name + "\"";
    std::vector<std::string> lines = plat::splitLines(plat::cp1252ToUtf8(bytes));
    if (lines.empty()) {
        result.error = "Error when loading data about prim energy\n" + where + " is empty.";
        return result;
    }
    // The title: the first field of the first line; what follows its comma is read as the next line.
    {
        // A first line "My, library",VERSION-,3 leaves VERSION-,3 as the first line to read,
        // because a comma inside the quotes does not end the title. A title without a following
        // comma takes its whole line with it.
        const std::string &first = lines.front();
        size_t pos = 0;
        while (pos < first.size() && first[pos] == ' ')
            ++pos;
        size_t comma;
        if (pos < first.size() && first[pos] == '"') {
            const size_t close = first.find('"', pos + 1);
            comma = close == std::string::npos ? std::string::npos : first.find(',', close + 1);
        } else {
            comma = first.find(',', pos);
        }
        if (comma == std::string::npos)
            lines.erase(lines.begin());
        else
            lines.front() = first.substr(comma + 1);
    }
    if (lines.size() > 32767) {
        result.error =
            "Error when loading data about prim energy\n" + where + " holds more than 32767 lines.";
        return result;
    }
    // The copy starts with all that base holds, so a block the file never mentions keeps its
    // entries from there, and base itself is not changed by a failed read.
    auto library = std::make_unique<PrimEnergyData>(base);
    LibraryReader reader(*library, options, result.warnings);
    int lineNumber = 0;
    try {
        for (const std::string &line : lines) {
            ++lineNumber;
            reader.line(line, lineNumber);
        }
    } catch (const LoadFailure &e) {
        result.error = "Error when loading data about prim energy\nLine " + std::to_string(lineNumber) +
                       " of " + where + ": " + e.what() + ".";
        // The runtime errors caught below are those not rewrapped on the way, such as one raised
        // while a fuel or heater line is taken in.
        return result;
    } catch (const vb::RuntimeError &e) {
        result.error = "Error when loading data about prim energy\nLine " + std::to_string(lineNumber) +
                       " of " + where + ": " + e.what() + ".";
        return result;
    }
    // Reached only after the last line, so a caller that finds a library here has a completely
    // read one.
    result.library = std::move(library);
    return result;
}

// A file that cannot be read gives the same kind of result as damaged text, so callers have one
// error path; the path also serves as the name in later messages.
LibraryReadResult readLibraryFile(const std::filesystem::path &file, const PrimEnergyData &base,
                                  const LibraryReadOptions &options) {
    std::string bytes;
    try {
        bytes = plat::readFileBytes(file);
    } catch (const plat::ReadError &e) {
        LibraryReadResult result;
        result.error = std::string("Error when loading data about prim energy\n") + e.what();
        return result;
    }
    return readLibraryText(bytes, base, options, file.string());
}

} // namespace qel::heat
