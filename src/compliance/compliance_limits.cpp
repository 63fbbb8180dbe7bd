/*
 * Reads the semicolon-separated table of regulation limits and looks up the row for a case.
 * readLimitTable checks each line and converts its fields by position, raising a ReadError at the
 * first fault, so a table is returned whole or not at all. loadLimitTable turns such exceptions
 * into a message. The order of rows in the file is kept and matters, because LimitTable::find
 * returns the first match.
 */
#include "compliance/compliance_limits.h"

#include "common/number_input.h"
#include "platform/folders.h"
#include "platform/read_error.h"
#include "platform/text_file.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace qel::compliance {

namespace {

constexpr int kFields = 14;

// Splits a line at the semicolons and strips spaces from both ends of each field, and carriage
// returns from the end. Empty fields are kept, since the caller counts them.
std::vector<std::string> fields(const std::string &line) {
    std::vector<std::string> out;
    std::string f;
    std::istringstream in(line);
    while (std::getline(in, f, ';'))
        out.push_back(f);
    // getline reports no empty field after a final separator: "a;b;" yields only two, and the
    // third is added here.
    if (!line.empty() && line.back() == ';')
        out.emplace_back();
    for (std::string &s : out) {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
            s.pop_back();
        while (!s.empty() && s.front() == ' ')
            s.erase(s.begin());
    }
    return out;
}

[[noreturn]] void fail(const plat::LineReader &file, const std::string &what) {
    throw plat::ReadError("The table of building-regulation limits " + file.name() + " is damaged at line " +
                          std::to_string(file.lineNumber()) + ": " + what);
}

// Converts one field, naming the column in the message. Both the text's form and its size are
// checked, so the callers' casts to float cannot overflow.
double number(const plat::LineReader &file, const std::string &text, const char *column) {
    if (!IsPlainNumberText(text))
        fail(file, std::string("the column ") + column + " needs a number, found \"" + text + "\"");
    double v = 0;
    try {
        v = LeadingNumber(text);
    } catch (const std::exception &) {
        // Infinity takes a failed conversion into the size check below, so it ends in the same
        // message as a number beyond float.
        v = HUGE_VAL; // a conversion that overflows
    }
    // Every column is kept as a single.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        fail(file, std::string("the column ") + column + " holds a number too large, found \"" + text + "\"");
    return v;
}

// Returns -1 for "*" and otherwise a whole number in the given range. With a low of 0, -1 can come
// only from the asterisk.
int wholeOrAny(const plat::LineReader &file, const std::string &text, const char *column, int low, int high) {
    if (text == "*")
        return -1;
    const double v = number(file, text, column);
    // The range first: a number beyond an int has no whole value to compare with.
    if (v < low || v > high || v != std::floor(v))
        fail(file, std::string("the column ") + column + " needs a whole number from " + std::to_string(low) +
                       " to " + std::to_string(high) + " or *, found \"" + text + "\"");
    return static_cast<int>(v);
}

} // namespace

// A negative category, zone or electric in a row matches any value. The first match wins, so a row
// with wildcards must stand after the specific rows it overlaps, or it hides them. The pointer
// leads into rows and stays valid only while that vector is unchanged.
const LimitRow *LimitTable::find(int edition, int category, int zoneOption, bool electric) const {
    // For these editions categories 0 to 3 become 2, and 4 and 5 become 4, so a row needs one of
    // those two numbers or the wildcard to be found.
    if (edition < Bbr22)
        category = category >= 4 ? 4 : 2;
    for (const LimitRow &r : rows) {
        if (r.edition != edition)
            continue;
        if (r.category >= 0 && r.category != category)
            continue;
        if (r.zone >= 0 && r.zone != zoneOption)
            continue;
        if (r.electric >= 0 && r.electric != (electric ? 1 : 0))
            continue;
        return &r;
    }
    return nullptr;
}

LimitTable readLimitTable(plat::LineReader &file) {
    LimitTable table;
    bool header = false;
    while (!file.atEnd()) {
        const std::string line = file.nextLine();
        // Tested on the untrimmed line: "#" marks a comment only as the very first character.
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = fields(line);
        if (!header) {
            // Only the field count and the first name are checked; the columns are then read by
            // position, so their order is fixed.
            if (f.size() != kFields || f[0] != "edition")
                fail(file, "expected the header line \"edition;category;...\"");
            header = true;
            continue;
        }
        if (f.size() != kFields)
            fail(file,
                 "a row needs " + std::to_string(kFields) + " fields, found " + std::to_string(f.size()));
        LimitRow r;
        r.edition = wholeOrAny(file, f[0], "edition", 0, kEditionCount - 1);
        // The edition is the one key column that may not be a wildcard.
        if (r.edition < 0)
            fail(file, "the column edition needs a number");
        r.category = wholeOrAny(file, f[1], "category", 0, 5);
        r.zone = wholeOrAny(file, f[2], "zone", 0, 3);
        r.electric = wholeOrAny(file, f[3], "electric", 0, 1);
        r.energy = static_cast<float>(number(file, f[4], "energy"));
        r.flowFactor = static_cast<float>(number(file, f[5], "flowFactor"));
        // A blank field keeps the default, which differs by column: powerBase and umLimit stay
        // without a value, while powerPerArea and powerPerFlow stay 0.
        if (!f[6].empty())
            r.powerBase = static_cast<float>(number(file, f[6], "powerBase"));
        if (!f[7].empty())
            r.powerPerArea = static_cast<float>(number(file, f[7], "powerPerArea"));
        if (!f[8].empty())
            r.powerPerFlow = static_cast<float>(number(file, f[8], "powerPerFlow"));
        if (!f[9].empty())
            r.umLimit = static_cast<float>(number(file, f[9], "umLimit"));
        r.weight = static_cast<float>(number(file, f[10], "weight"));
        r.regulation = f[11];
        r.section = f[12];
        r.zoneName = f[13];
        if (r.regulation.empty())
            fail(file, "a row without its regulation");
        table.rows.push_back(std::move(r));
    }
    // A file with only comments or a header would otherwise pass as a table in which no case finds
    // a limit.
    if (table.rows.empty())
        throw plat::ReadError("The table of building-regulation limits " + file.name() + " holds no row.");
    return table;
}

std::filesystem::path shippedLimitTableFile() {
    return plat::folders::dataFolder() / "Compliance" / "limits.txt";
}

// Opening the file is inside the try as well, so a file that cannot be opened is reported through
// error like a damaged one.
LimitTableLoad loadLimitTable(const std::filesystem::path &file) {
    LimitTableLoad result;
    try {
        plat::LineReader in = plat::LineReader::open(file);
        result.table = readLimitTable(in);
    } catch (const std::exception &e) {
        // Any failure of the reading, not only those the reader names, is the user's message.
        result.error = e.what();
        result.table = {};
    }
    return result;
}

} // namespace qel::compliance
