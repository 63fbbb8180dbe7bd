// The build's maker of the window captions, run on the program's own windows with a list of choices: a
// line that names no form, no widget of it or a text number its window does not use stops the build; the
// widgets of one choice keep their order, and a window whose code sets its title from the language file is
// titled by that text.
#include "support/source_dir.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Made {
    int status;
    std::string table;  // the table made, "" when none was
    std::string errors; // what the maker said
};

// Runs the maker beside this test on the source tree with the one line of choices.
Made make(const qeltest::TempDir &dir, const std::string &choice) {
    const fs::path list = dir / "choices.txt", out = dir / "captions.cpp", said = dir / "said.txt";
    fs::remove(out);
    std::ofstream(list) << "# a remark\n" << choice << "\n";
    const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "qel-field-captions";
    const std::string command = "'" + tool.string() + "' '" + QEL_SOURCE_DIR + "/src' '" + list.string() +
                                "' '" + out.string() + "' > '" + said.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return {status, fs::exists(out) ? qeltest::readAll(out) : std::string(), qeltest::readAll(said)};
}

struct RefusedCase {
    const char *choice;
    const char *said; // the part of the maker's message that names the fault
};

TEST(FieldCaptionsTool, AChoiceItsWindowDoesNotShowStopsTheBuild) {
    const RefusedCase cases[] = {
        {"DimDUTChoice no_such_form DUT_0", "no form no_such_form"},
        {"DimDUTChoice dim_effekt DUT_0+DUT_9", "dim_effekt has no captioned widget DUT_9"},
        // The doors' window sets its switch's caption from text 1855, never from 1856.
        {"Qe_PortFlag(0) kon_port EqYta@1856", "no source of kon_port sets EqYta from text 1856"},
        {"Qe_PortFlag(0) kon_port EqYta@", "no source of kon_port sets EqYta from text -1"},
        {"Qe_PortFlag(0) kon_port", "expected FIELD FORM WIDGET"},
        {"SpecialFlag(1, 1) v_cav SpecialInair extra", "expected FIELD FORM WIDGET"},
        // An index range runs from its low index up to its high one, both numbers.
        {"LI_Different_in_Year(1, 1, 3..2) user vbel_0",
         "an index range of LI_Different_in_Year(1, 1, 3..2) is not LOW..HIGH"},
        {"LI_Different_in_Year(1..x, 1, 1) user vbel_0",
         "an index range of LI_Different_in_Year(1..x, 1, 1) is not LOW..HIGH"},
        {"LI_Different_in_Year(1, 1, 1..) user vbel_0",
         "an index range of LI_Different_in_Year(1, 1, 1..) is not LOW..HIGH"},
    };
    qeltest::TempDir dir;
    for (const RefusedCase &c : cases) {
        const Made m = make(dir, c.choice);
        EXPECT_NE(m.status, 0) << c.choice;
        EXPECT_EQ(m.table, "") << c.choice;
        EXPECT_NE(m.errors.find(std::string("choices.txt:2: ") + c.said), std::string::npos)
            << c.choice << ": " << m.errors;
    }
}

struct MadeCase {
    const char *choice;
    std::vector<const char *> rows; // the rows of the table, in this order
};

TEST(FieldCaptionsTool, TheCaptionsOfAChoiceAreItsWidgetsInTheirOrderUnderItsWindowsTitle) {
    const MadeCase cases[] = {
        // The design-power window's code titles it with text 585; its options are named in the order given.
        {"DimDUTChoice dim_effekt DUT_2+DUT_0",
         {"{\"DimDUTChoice\", \"dim_effekt\", 585, \"Ber\\303\\244kning av dimensionerande effekt\", 3566, "
          "\"Ange l\\303\\244gsta 1 timmes temperatur f\\303\\266r byggnad\", 0},",
          "{\"DimDUTChoice\", \"dim_effekt\", 585, \"Ber\\303\\244kning av dimensionerande effekt\", -1, "
          "\"Enligt QEL\", 1},"}},
        // A caption the window's code sets keeps the form's text beside the number.
        {"Qe_PortFlag(1) kon_port EqUval@1855",
         {"{\"Qe_PortFlag(1)\", \"kon_port\", -1, \"Portar\", 1855, \"Lika f\\303\\266r alla fasader\", "
          "0},"}},
        // Index ranges: the field at every combination of their indices, each captioned by all the widgets.
        {"LI_Different_in_Year(1..2, 1, 9..10) user textvbel_3+vbel_0",
         {"{\"LI_Different_in_Year(1, 1, 10)\", \"user\", -1, \"Intern v\\303\\244rmegenerering\", -1, "
          "\"BELYSNING\", 0},",
          "{\"LI_Different_in_Year(1, 1, 10)\", \"user\", -1, \"Intern v\\303\\244rmegenerering\", -1, "
          "\"Varierande under \\303\\245ret\", 1},",
          "{\"LI_Different_in_Year(1, 1, 9)\", \"user\", -1, \"Intern v\\303\\244rmegenerering\", -1, "
          "\"BELYSNING\", 0},",
          "{\"LI_Different_in_Year(2, 1, 10)\", \"user\", -1, \"Intern v\\303\\244rmegenerering\", -1, "
          "\"BELYSNING\", 0},",
          "{\"LI_Different_in_Year(2, 1, 9)\", \"user\", -1, \"Intern v\\303\\244rmegenerering\", -1, "
          "\"Varierande under \\303\\245ret\", 1},"}},
        // A member after an index range: the member of each.
        {"HeatSupply.Unit(2..3).Efficiency energi_tillforsel DetailDataLabel_1@5472",
         {"{\"HeatSupply.Unit(2).Efficiency\", \"energi_tillforsel\", -1, \"V\\303\\244rmeproduktion\", 5472, ",
          "{\"HeatSupply.Unit(3).Efficiency\", \"energi_tillforsel\", -1, \"V\\303\\244rmeproduktion\", 5472, "}},
        // A field with two indices.
        {"SpecialFlag(2, 3) v_cav indtcaf",
         {"{\"SpecialFlag(2, 3)\", \"v_cav\", -1, \"Klimath\\303\\245llningssystem\", -1, "
          "\"Innetemp.styrt fl\\303\\266de\", 0},"}},
    };
    qeltest::TempDir dir;
    for (const MadeCase &c : cases) {
        const Made m = make(dir, c.choice);
        ASSERT_EQ(m.status, 0) << c.choice << ": " << m.errors;
        std::size_t after = 0;
        for (const char *row : c.rows) {
            const std::size_t at = m.table.find(row, after);
            EXPECT_NE(at, std::string::npos) << c.choice << ": no row " << row << " after the one before";
            after = at == std::string::npos ? after : at;
        }
    }
}

} // namespace
