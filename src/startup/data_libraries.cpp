/*
 * Fills the library tables in dataLibraries() from text files. Each loader settles the file name
 * in the settings' folder table, has the file found and opened through OpenFileAtNear, and passes
 * it to a parser here or to a reader function held in the globals. The parsers build a separate
 * table, so the shared one is replaced only after the whole file was accepted. When parsing fails,
 * the loader leaves a table holding just its end marks and rethrows; when the file is not opened,
 * the old table stays.
 */
#include "startup/data_libraries.h"

#include "common/text_no.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"

namespace qel {

namespace {

// The apostrophe must be the very first character. An indented one, or an empty line, counts as
// content and takes up an entry.
bool isComment(const std::string &line) {
    return !line.empty() && line.front() == '\'';
}

std::string text(int n) {
    return popt().Language().Strings(n);
}

// Opens the library file of `kind` (the file question names it `description`) and shows `progress` while
// the program starts. False when the file was not opened.
bool openLibrary(DataFile &f, const char *kind, std::string description, const std::string &progress) {
    // OpenFileAtNear takes the description by non-const reference, so the by-value parameter
    // serves as its variable and changes to it end here.
    if (OpenFileAtNear(f, kind, "input", description) != 1)
        return false;
    if (programStarting()) {
        showStartProgress(progress);
        yieldToMessageLoop();
    }
    return true;
}

std::string tooLong(const std::string &what, const plat::LineReader &file, int most) {
    return "The " + what + " \"" + file.name() + "\" holds more than " + std::to_string(most) +
           " entries (line " + std::to_string(file.lineNumber()) + "). It is not used.";
}

// The fields of a line split at its first two tabs; a third tab stays in the last field.
void splitWindowLine(const std::string &line, WindowLibraryRecord &r) {
    const size_t p1 = line.find('\t');
    // Fields the line does not reach keep what the value-initialised table gave them. "A", tab,
    // "B" sets Name and UValue only.
    if (p1 == std::string::npos) {
        r.Name = line;
        return;
    }
    r.Name = line.substr(0, p1);
    const size_t p2 = line.find('\t', p1 + 1);
    if (p2 == std::string::npos) {
        r.UValue = line.substr(p1 + 1);
        return;
    }
    r.UValue = line.substr(p1 + 1, p2 - p1 - 1);
    r.SolarFactor = line.substr(p2 + 1);
}

} // namespace

namespace {

// One entry a line that is not a comment, filled by take(line, entry); the element after the last entry is
// the end entry, named endName. A file with more entries than that leaves is refused.
template <class Table, class Take>
Table readEntries(plat::LineReader &file, const char *what, const std::string &endName, Take take) {
    Table table{};
    int n = 0;
    while (!file.atEnd()) {
        const std::string line = file.nextLine();
        if (isComment(line))
            continue;
        // Index upper is kept free for the end entry. If upper were 10, entries would fill 0 to 9,
        // an eleventh would be refused, and the end entry could still go to 10. Comments are
        // skipped before this check, so they never count towards the limit.
        if (n >= Table::upper)
            throw LibraryReadError(tooLong(what, file, Table::upper));
        take(line, table[n]);
        ++n;
    }
    table[n].Name = endName;
    return table;
}

} // namespace

WindowLibraryTable readWindowLibrary(plat::LineReader &file, const std::string &endName) {
    return readEntries<WindowLibraryTable>(file, "window library", endName, splitWindowLine);
}

PeopleLibraryTable readPeopleLibrary(plat::LineReader &file) {
    return readEntries<PeopleLibraryTable>(
        file, "people library", "end", [](const std::string &line, PeopleLibraryRecord &r) {
            // A line without a tab is a heading: the whole line is the name.
            const size_t p = line.find('\t');
            // Without a tab p is npos, and substr then takes the whole line. Only the first tab
            // splits; later ones stay in Value.
            r.Name = line.substr(0, p);
            r.Value = p == std::string::npos ? std::string() : line.substr(p + 1);
        });
}

// Splits a line at its commas, except those inside quotes. The line "a, b" x, c, with its first
// four characters quoted gives three items: a, b without its quotes, then c, then an empty one
// after the last comma. An empty line still gives one empty item.
std::vector<std::string> authorityItems(const std::string &line) {
    std::vector<std::string> items;
    size_t i = 0;
    while (true) {
        // Only blanks before an item are dropped; those after an unquoted item remain part of it.
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::string item;
        if (i < line.size() && line[i] == '"') {
            // The next quote closes the item, as there is no escape for a quote inside it. Without
            // a closing quote the item runs to the end of the line.
            const size_t close = line.find('"', i + 1);
            item = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? line.size() : close + 1;
            // Anything between the closing quote and the next comma is not part of the item.
            const size_t comma = line.find(',', i);
            i = comma == std::string::npos ? line.size() : comma;
        } else {
            const size_t comma = line.find(',', i);
            item = line.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
            i = comma == std::string::npos ? line.size() : comma;
        }
        items.push_back(std::move(item));
        if (i >= line.size())
            return items;
        ++i; // past the comma: another item follows, empty when the line ends here
    }
}

// The current table t, the next free row r and the flag for a just-read mark carry over from line
// to line, so a table may span many lines. Items before the first mark go to table 1.
AuthorityLibraryTable readAuthorityLibrary(plat::LineReader &file) {
    AuthorityLibraryTable table{};
    int t = 1;
    int r = 0;
    auto tooMany = [&] {
        return LibraryReadError("The authority texts \"" + file.name() +
                                "\" hold more than 99 items in table " + std::to_string(t) + " (line " +
                                std::to_string(file.lineNumber()) + "). They are not used.");
    };
    auto close = [&] {
        // Rows 0..100 hold the items and the two closing entries.
        if (r + 1 > 100)
            throw tooMany();
        table[t][r] = "-*-";
        table[t][r + 1] = "§";
    };
    auto store = [&](const std::string &item) {
        // Rows 0 to 98 take 99 items. r is then 99, which leaves rows 99 and 100 for the closing
        // entries.
        if (r > 98)
            throw tooMany();
        table[t][r++] = item;
    };
    bool itemAfterSection = false;
    while (!file.atEnd()) {
        const std::string line = file.nextLine();
        if (isComment(line))
            continue;
        for (const std::string &item : authorityItems(line)) {
            // In "§2,§ 5 Heating" the first item switches to table 2 and the second is stored as
            // text in its row 0, although it also begins with the sign. The flag outlives the
            // line, so this holds too when the mark ends its line.
            if (!itemAfterSection && item.rfind("§", 0) == 0) {
                close();
                // The sign can take more than one byte, so its length is measured instead of
                // assumed to be 1.
                const std::string digit = item.substr(std::string("§").size(), 1);
                // A single character: either decimal sign reads alike.
                const double number = vb::Val(digit);
                // Checked before the cast, because t indexes the table directly.
                if (number < 1 || number > 3)
                    throw LibraryReadError("The authority texts \"" + file.name() + "\" name table \"" +
                                           item + "\" (line " + std::to_string(file.lineNumber()) +
                                           "); only tables 1 to 3 exist. They are not used.");
                t = static_cast<int>(number);
                r = 0;
                // Clears closing entries or texts already there: a file that begins with "§1" has
                // just closed the empty table 1. A table named twice keeps its last section.
                table[t].fill(std::string());
                // The item after a table mark is always a text of the table.
                itemAfterSection = true;
                continue;
            }
            itemAfterSection = false;
            store(item);
        }
    }
    // No mark follows the last table, so it is closed here.
    close();
    return table;
}

// Does nothing once the program has started, unlike the other loaders, which can run again later.
void LoadWindowLibrary() {
    if (!programStarting())
        return;
    Adress &table = popt().GetAdress();
    if (table.Window().Filename.empty())
        table.Window().Filename = "Window [Selected language].QEI";
    DataFile f;
    if (!openLibrary(f, "Window", text(TextNo(1425)), text(TextNo(1426))))
        return;
    DataLibraryGlobals &g = dataLibraries();
    try {
        // A result of 1 in "input" mode means f.input holds the lines, so it can be dereferenced.
        // The end name is a language text, not a fixed word.
        g.WindowLibrary = readWindowLibrary(*f.input, text(TextNo(1427)));
    } catch (const std::exception &) {
        // The failed read assigned nothing, so the former table would still be in place. An end
        // entry at index 0 makes it an empty library before the caller gets the exception.
        g.WindowLibrary = {};
        g.WindowLibrary[0].Name = text(TextNo(1427));
        throw;
    }
}

void LoadPeopleLibrary() {
    Adress &table = popt().GetAdress();
    if (table.People().Filename.empty())
        table.People().Filename = "People [Selected language].QEI";
    DataFile f;
    if (!openLibrary(f, "People", text(TextNo(1429)), text(TextNo(1430))))
        return;
    DataLibraryGlobals &g = dataLibraries();
    try {
        g.PeopleLibrary = readPeopleLibrary(*f.input);
    } catch (const std::exception &) {
        g.PeopleLibrary = {};
        g.PeopleLibrary[0].Name = "end";
        throw;
    }
}

void LoadAuthorityLibrary() {
    Adress &table = popt().GetAdress();
    // Set on every call, so a name stored by an earlier search does not last into the next load.
    table.Authority().Filename = "Authority [Selected language].QEI";
    DataFile f;
    if (!openLibrary(f, "Authority", text(TextNo(1432)), text(TextNo(1433))))
        return;
    DataLibraryGlobals &g = dataLibraries();
    try {
        g.AuthorityLibrary = readAuthorityLibrary(*f.input);
    } catch (const std::exception &) {
        g.AuthorityLibrary = {};
        // The same two closing entries the parser writes, here at rows 0 and 1 of each table.
        for (int t = 1; t <= 3; ++t) {
            g.AuthorityLibrary[t][0] = "-*-";
            g.AuthorityLibrary[t][1] = "§";
        }
        throw;
    }
}

void LoadMaterialLibrary() {
    DataLibraryGlobals &g = dataLibraries();
    Adress &table = popt().GetAdress();
    // An empty name means no material library is loaded; no default is filled in.
    if (table.Material().Filename.empty())
        return;
    // Chosen anew from the project's year on each call: 2011 takes "Material II", 2010 takes
    // "Material". The year must therefore be set before loading.
    table.Material().Filename = projectGlobals().ProgramYear >= 2011 ? "Material II [Selected language].QEI"
                                                                     : "Material [Selected language].QEI";
    // Checked before opening, so the user is not asked for a file that nothing would read.
    if (!g.readMaterialLibrary) {
        g.librariesWithoutReader.push_back("Material");
        return;
    }
    DataFile f;
    if (!openLibrary(f, "Material", text(TextNo(1435)), text(TextNo(1436))))
        return;
    g.readMaterialLibrary(f);
    // Reached only when the reader returned; if it throws, the changed mark keeps its value.
    g.MaterialLibChanged = 0;
}

void LoadHeatPlantData() {
    DataLibraryGlobals &g = dataLibraries();
    Adress &table = popt().GetAdress();
    if (table.HeatPlant().Filename.empty())
        table.HeatPlant().Filename = "Data [Selected language].QELHPData";
    if (!g.readHeatPlantData) {
        g.librariesWithoutReader.push_back("HeatPlant");
        return;
    }
    DataFile f;
    if (!openLibrary(f, "HeatPlant", "Primärenergidata", "Läser data om primärenergi"))
        return;
    // Exceptions from the reader pass straight to the caller; no table is reset here.
    g.readHeatPlantData(f);
}

} // namespace qel
