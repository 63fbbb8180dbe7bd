// The main window's air-system flag list: the last digit of every flag of the run's classes, in the work
// folder.
#include "engine/engine_state.h"
#include "results/result_inputs.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden.h"

#include <QAction>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Runs the flag-list command from the main window's menu and reads back the text file it writes.
// entry() makes the hidden menu action usable, a test points the global work folder at its own
// directory, and lines() splits the resulting file for comparison. The flags and class limits come
// from the calculation run's shared tables, which the first test changes between two triggers.
class FlagList : public qeltest::CalculatedProgram {
protected:
    // Returns an empty list when the file cannot be opened, so a missing file appears as a wrong
    // line count. Text not closed by a carriage return and line feed is left out.
    std::vector<std::string> lines() {
        std::ifstream in(root / "QEL_deb.TXT", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> out;
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            out.push_back(text.substr(at, end - at));
        return out;
    }
    QAction *entry(Grunden &main) {
        QAction *a = main.menuAction("MNU_ex");
        if (a != nullptr)
            a->setVisible(true); // hidden in the design
        return a;
    }
};

// Twelve groups of ten and one of four make 124 digits. The twelve blanks between them bring the
// string to 136 characters.
const char *const kGroups = "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 "
                            "1234567890 1234567890 1234567890 1234567890 1234567890 1234";
const char *const kZeros = "0000000000 0000000000 0000000000 0000000000 0000000000 0000000000 0000000000 "
                           "0000000000 0000000000 0000000000 0000000000 0000000000 0000";

TEST_F(FlagList, TheCommandListsEachClassOfTheRunAsHalfDegreesWithTheLastDigits) {
    Grunden main;
    main.show();
    QAction *a = entry(main);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    // The trailing slash belongs to the setting here; the file is then expected directly inside
    // root.
    settingsGlobals().TempDir = root.path().string() + "/";
    popt().SDECIMAL = ",";

    // As the project's run left them: no step of the air side sets a flag.
    a->trigger();
    RunTableInputs &t = *calculationRun().engine().wiring.resultTables;
    // The limits are inclusive, which gives max - min + 1 classes, and one more is listed at
    // either end: hence + 3. Two heading lines come on top of that.
    const int rows = t.TempClassMax.at(0) - t.TempClassMin.at(0) + 3;
    std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 2u + static_cast<std::size_t>(rows));
    for (std::size_t i = 2; i < got.size(); ++i)
        EXPECT_EQ(got[i].substr(got[i].find('\t') + 1), kZeros) << got[i];

    // Classes -2 to 1.
    t.TempClassMin.at(0) = -1;
    t.TempClassMax.at(0) = 0;
    // Adding 100 shows that the last digit alone is listed: item 10 holds 110 and prints 0, item
    // 124 holds 224 and prints 4. The largest value still fits in eight bits.
    for (int k = 1; k <= 124; ++k)
        t.CavClassFlags.at(1).at(k) = static_cast<std::uint8_t>(k + 100);
    t.CavClassFlags.at(-2).at(124) = 9;
    t.CavClassFlags.at(0).at(125) = 7; // beyond the 124 items listed
    a->trigger();
    got = lines();
    // Four classes and two headings. The count also shows that the second trigger replaced the
    // earlier file and did not append to it.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0],
              "Column\t    00         10         20         30         40         50         60         70"
              "         80         90        100         110       120        130");
    EXPECT_EQ(got[1], "Temp\t1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 "
                      "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890");
    // The first 135 characters are the zero line without its last digit, so the 9 stands at item
    // 124 of class -2, the class below the lower limit.
    EXPECT_EQ(got[2], "-1 \t" + std::string(kZeros).substr(0, 135) + "9");
    EXPECT_EQ(got[3], "-,5 \t" + std::string(kZeros));
    EXPECT_EQ(got[4], " 0 \t" + std::string(kZeros));
    EXPECT_EQ(got[5], " ,5 \t" + std::string(kGroups));
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(FlagList, AWorkFolderThatCannotBeWrittenIsReported) {
    Grunden main;
    main.show();
    QAction *a = entry(main);
    ASSERT_NE(a, nullptr);
    settingsGlobals().TempDir = (root / "missing").string() + "/";
    a->trigger();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_NE(prompt.asked().back().text.find("QEL_deb.TXT"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(root / "missing"));
}

} // namespace
