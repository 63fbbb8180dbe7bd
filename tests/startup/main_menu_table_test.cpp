/*
 * Checks the static table that describes the main menu: its size, its tree structure, its names
 * and what each entry carries. The table is a flat list in which an entry's level gives its depth,
 * so parents follow from order, and mainMenuParent and findMainMenuEntry are tested on top of
 * that. Captions are referred to by number, which is why the shipped language files are parsed
 * here and compared with the table. The tests change nothing and can run in any order.
 */
#include "startup/main_menu_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;
using qel::MainMenuEntry;
using qel::MenuCommand;

const fs::path languageFolder =
    fs::path(QEL_SOURCE_DIR) / "data" / "Language";

std::string lower(std::string s) {
    // The argument is taken as unsigned char because tolower is undefined for negative values,
    // which the bytes of a letter such as "ä" can be where char is signed.
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The texts of a shipped language file by number; lines without a number are comments.
std::map<int, std::string> languageTexts(const std::string &file) {
    // Opened in binary so that the bytes arrive unchanged on all platforms; the carriage return of
    // a Windows line end is therefore removed by hand below.
    std::ifstream in(languageFolder / file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    std::map<int, std::string> texts;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
            continue;
        // stoi throws when the text before the tab does not start with a number or the number is
        // too large. Such a line is treated as a comment and skipped.
        try {
            std::size_t used = 0;
            const int n = std::stoi(line.substr(0, tab), &used);
            // The whole text before the tab must be the number: for "12a" stoi uses 2 of 3
            // characters and the line is dropped. The text ends at the next tab, so "239, tab,
            // Text, tab, more" gives 8 - 3 - 1 = 4 characters, "Text". Without a second tab the
            // length becomes huge and substr stops at the line's end. A repeated number keeps its
            // last text.
            if (used == tab)
                texts[n] = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        } catch (const std::exception &) {
        }
    }
    return texts;
}

TEST(MainMenuTable, HasEveryEntryOfTheTree) {
    // An entry of the tree is a menu, an item, a separator or a whole control array; the recent-file array
    // is one entry with fifteen elements.
    const auto table = qel::mainMenuTable();
    int entries = 0, separators = 0, submenus = 0, topLevel = 0, designedVisibleTop = 0;
    for (const MainMenuEntry &e : table) {
        // Element 1 stands for its whole array, so elements 2 to 15 are not counted. Single
        // entries carry -1 and pass.
        if (e.element > 1)
            continue;
        ++entries;
        separators += e.isSeparator();
        submenus += e.command == MenuCommand::Submenu;
        if (e.level == 0) {
            ++topLevel;
            designedVisibleTop += e.visible;
        }
    }
    // The designed tree plus the authority text window's five entries, which it does not place.
    constexpr int authorityEntries = 5;
    EXPECT_EQ(entries, 225 + authorityEntries);
    EXPECT_EQ(separators, 43);
    EXPECT_EQ(entries - separators, 182 + authorityEntries);
    EXPECT_EQ(submenus, 22 + 1);
    EXPECT_EQ(topLevel, 21);
    EXPECT_EQ(designedVisibleTop, 11);
    // The raw size also includes the fourteen array elements left out of the count above: 225 + 5
    // + 14 = 244.
    EXPECT_EQ(table.size(), 225u + authorityEntries + 14u);
}

TEST(MainMenuTable, SubmenusAreExactlyTheEntriesWithItemsBelowThem) {
    const auto table = qel::mainMenuTable();
    // The list has to begin at the top level, or its first entries would have no parent in front
    // of them.
    ASSERT_EQ(table.front().level, 0);
    std::vector<int> children(table.size(), 0);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0) {
            // Going down is allowed one level at a time, while going back up may jump several. An
            // entry two levels below its predecessor would have no direct parent.
            EXPECT_LE(table[i].level, table[i - 1].level + 1) << table[i].name << " skips a level";
        }
        const int parent = qel::mainMenuParent(i);
        if (table[i].level == 0) {
            EXPECT_EQ(parent, -1) << table[i].name;
            continue;
        }
        // An assertion and not an expectation, because the parent is used as an index on the next
        // lines.
        ASSERT_GE(parent, 0) << table[i].name;
        EXPECT_EQ(table[static_cast<std::size_t>(parent)].level, table[i].level - 1);
        ++children[static_cast<std::size_t>(parent)];
    }
    // The equality works both ways: a submenu without items fails, and so does an entry that has
    // items but another command.
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i].command == MenuCommand::Submenu, children[i] > 0) << table[i].name;

    // A few parents by name, across levels.
    const std::pair<const char *, const char *> parents[] = {{"MNUFile_new1", "MNUFile_new"},
                                                             {"MNUFile_load", "MNUFile"},
                                                             {"MNUDiagramtyp_Flow", "MNUDispDuration"},
                                                             {"MNUDispDuration", "MNUData_win"},
                                                             {"MNUEnergyBalanceTemp", "Värmebalans"},
                                                             {"MNUBackUp_Free", "MnuBacup"},
                                                             {"mnu_help_line_4", "MNUHelp"}};
    for (const auto &[child, menu] : parents) {
        const int c = qel::findMainMenuEntry(child);
        ASSERT_GE(c, 0) << child;
        EXPECT_EQ(qel::mainMenuParent(static_cast<std::size_t>(c)), qel::findMainMenuEntry(menu)) << child;
    }
}

TEST(MainMenuTable, NamesAreUniqueExceptTheElementsOfAnArray) {
    std::map<std::string, std::set<int>> elements;
    for (const MainMenuEntry &e : qel::mainMenuTable()) {
        ASSERT_NE(std::string(e.name), "");
        // Names are gathered in lower case because the lookup ignores case, so two names differing
        // in case alone would be the same entry to it.
        auto &seen = elements[lower(e.name)];
        // insert reports false when the element number was already there, which means a name and
        // element pair occurs twice.
        EXPECT_TRUE(seen.insert(e.element).second) << e.name << " element " << e.element << " twice";
        if (e.element >= 0) {
            EXPECT_EQ(seen.count(-1), 0u) << e.name << " is both an array and a single entry";
        }
    }
    // The key is in lower case, as stored above; at() throws if the array is gone from the table.
    const auto &recent = elements.at("mnufile_last");
    EXPECT_EQ(recent, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST(MainMenuTable, FindsEntriesIgnoringLetterCase) {
    const auto table = qel::mainMenuTable();
    const int file = qel::findMainMenuEntry("MnuFile");
    ASSERT_GE(file, 0);
    EXPECT_STREQ(table[static_cast<std::size_t>(file)].name, "MNUFile");
    // An element of an array is found by name and number together.
    const int third = qel::findMainMenuEntry("mnufile_last", 3);
    ASSERT_GE(third, 0);
    EXPECT_EQ(table[static_cast<std::size_t>(third)].element, 3);
    // Without an element number just single entries match, so the array's name alone finds
    // nothing. Number 16 lies one past its last element.
    EXPECT_EQ(qel::findMainMenuEntry("MNUFile_last"), -1);
    EXPECT_EQ(qel::findMainMenuEntry("MNUFile_last", 16), -1);
    EXPECT_EQ(qel::findMainMenuEntry("NoSuchMenu"), -1);
}

TEST(MainMenuTable, EveryNumberedCaptionIsInBothLanguageFiles) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        const auto texts = languageTexts(file);
        for (const MainMenuEntry &e : qel::mainMenuTable()) {
            // An entry can refer to two texts, and 0 means that it has none of that kind.
            for (int n : {e.text, e.activationText}) {
                if (n == 0)
                    continue;
                const auto found = texts.find(n);
                // Has to stop the test when the number is missing, since the next line reads
                // through the iterator.
                ASSERT_NE(found, texts.end()) << file << " lacks text " << n << " of " << e.name;
                EXPECT_FALSE(found->second.empty()) << file << " text " << n;
            }
        }
        // The manual's message when it cannot be opened.
        for (int n : {239, 240, 241})
            EXPECT_TRUE(texts.contains(n)) << file << " lacks text " << n;
    }
}

TEST(MainMenuTable, EntriesCarryWhatTheirCommandNeeds) {
    for (const MainMenuEntry &e : qel::mainMenuTable()) {
        const bool opens = e.command == MenuCommand::OpenWindow;
        // Comparing two truth values checks both directions: an entry that opens a window or lists
        // the windows must name one, and any other entry must leave the name empty.
        EXPECT_EQ(opens || e.windowList, *e.window != '\0') << e.name;
        if (e.isSeparator()) {
            EXPECT_STREQ(e.caption, "-") << e.name;
            EXPECT_EQ(e.text, 0) << e.name;
            EXPECT_EQ(e.waitsFor, 0) << e.name;
        } else {
            EXPECT_STRNE(e.caption, "-") << e.name;
        }
        // Only a command can wait for a subsystem; a menu, a separator or an empty entry has nothing to wait
        // for.
        if (e.waitsFor != 0) {
            EXPECT_TRUE(e.command != MenuCommand::Submenu && e.command != MenuCommand::Nothing) << e.name;
        }
    }
}

TEST(MainMenuTable, DesignedStatesOfTheFrame) {
    struct Case {
        const char *name;
        bool visible, enabled, checked;
        const char *shortcut;
        MenuCommand command;
        int argument;
    };
    // The argument lets several entries share one command: MNUBackUp_3 restores backup 3 and
    // MNUFile_new2 uses template 2. It may also be negative, as -3 for one of the duration
    // diagrams.
    const Case cases[] = {
        {"MNUPrinta", false, true, false, "", MenuCommand::DumpProjectVariables, 0},
        {"MNUBatch", true, true, false, "F9", MenuCommand::Batch, 0},
        {"MNUFile_save", true, true, false, "Ctrl+S", MenuCommand::Save, 0},
        {"MNUFile_save_as", false, true, false, "", MenuCommand::SaveAs, 0},
        {"MNUFileExport", true, true, false, "", MenuCommand::Submenu, 0},
        {"MNUPrint", false, true, false, "Ctrl+P", MenuCommand::OpenWindow, 0},
        {"qtest", false, false, false, "", MenuCommand::Nothing, 0},
        {"MNUBuilding_kon_sel_num", false, true, true, "", MenuCommand::InputByNumbers, 0},
        {"MNUEdit_delete", true, true, false, "Ctrl+Y", MenuCommand::EditDelete, 0},
        {"mnuRes", false, false, false, "", MenuCommand::Submenu, 0},
        {"MNUDiagramtyp_Indoor_TempSpec", false, true, false, "", MenuCommand::DurationDiagram, -3},
        {"MNUDiagramtyp_Klimat_Temp", true, true, false, "", MenuCommand::DurationDiagram, 0},
        {"MNUDispFast", true, true, true, "", MenuCommand::QuickButtons, 0},
        {"MNUHelp_ShowEnergy", true, false, false, "", MenuCommand::OpenWindow, 0},
        {"MNUHelp_user", true, false, false, "F1", MenuCommand::UnloadStartWindow, 0},
        {"MNUBackUp_3", true, true, false, "", MenuCommand::RestoreBackup, 3},
        {"MNUFile_new2", true, true, false, "", MenuCommand::NewFromTemplate, 2},
        {"MNU_recalc", false, true, false, "", MenuCommand::Recalculate, 0},
    };
    const auto table = qel::mainMenuTable();
    for (const Case &c : cases) {
        const int i = qel::findMainMenuEntry(c.name);
        ASSERT_GE(i, 0) << c.name;
        const MainMenuEntry &e = table[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.visible, c.visible) << c.name;
        EXPECT_EQ(e.enabled, c.enabled) << c.name;
        EXPECT_EQ(e.checked, c.checked) << c.name;
        EXPECT_STREQ(e.shortcut, c.shortcut) << c.name;
        EXPECT_EQ(e.command, c.command) << c.name;
        EXPECT_EQ(e.argument, c.argument) << c.name;
    }
    // The one window list; the recent entries hidden in the design.
    EXPECT_EQ(std::ranges::count_if(table, [](const MainMenuEntry &e) { return e.windowList; }), 1);
    for (int element = 1; element <= 15; ++element) {
        const MainMenuEntry &e =
            table[static_cast<std::size_t>(qel::findMainMenuEntry("MNUFile_last", element))];
        // Elements 1, 2 and 10 are the hidden ones; the other twelve are visible in the design.
        EXPECT_EQ(e.visible, element != 1 && element != 2 && element != 10) << element;
    }
}

} // namespace
