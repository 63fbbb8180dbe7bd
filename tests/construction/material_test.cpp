// The material library: the built-in table, both file generations, writing and the shipped files.
#include "construction/material.h"
#include "startup/material_library_file.h"

#include "construction_fixture.h"
#include "platform/cp1252.h"
#include "platform/vb.h"
#include "startup/data_libraries.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include "support/source_dir.h"

namespace {

namespace fs = std::filesystem;
using qel::Material;
using qel::MaterialSpec;

// The two formats differ in the decimal sign, so a test can show whether a reader or writer
// follows the format it is given.
const qel::NumberFormat dot{".", ","};
const qel::NumberFormat comma{",", " "};

// The test texts are UTF-8 while the reader is fed code page 1252 bytes, so letters such as å are
// converted first.
plat::LineReader reader(const std::string &utf8) {
    return plat::LineReader::fromBytes(plat::utf8ToCp1252(utf8), "test");
}

class MaterialLibrary : public qeltest::ConstructionTest {};

TEST_F(MaterialLibrary, BuiltInTableHas39MaterialsNamedByLanguageTexts) {
    // Initialize takes names from the language texts: text 675 names the leading entry and 1363
    // the material in slot 2.
    qel::popt().Language().setStrings(675, "Air gap");
    qel::popt().Language().setStrings(1363, "Granite");
    Material m;
    // Slot 39 lies just behind the 39 built-in materials (0 to 38) and is cleared by Initialize.
    // Slot 45 lies further out and must survive.
    m.Lists(39).Name = "left over";
    m.Lists(45).Name = "kept";
    m.Initialize(qel::popt().Language());
    EXPECT_EQ(m.NrOfMaterial, 39);
    EXPECT_EQ(m.Lists(-1).Name, "Air gap");
    EXPECT_EQ(m.Lists(-1).Types, qel::kNoMaterial);
    EXPECT_EQ(m.Lists(-1).Thickness, 10);
    EXPECT_EQ(m.Lists(2).Name, "Granite");
    EXPECT_EQ(m.Lists(2).Lambda, 3.85f);
    EXPECT_EQ(m.Lists(9).Thickness, 16);
    EXPECT_EQ(m.Lists(38).Lambda, 0.055f);
    EXPECT_EQ(m.Lists(39), MaterialSpec{}) << "positions 39 and 40 are new empty objects";
    EXPECT_EQ(m.Lists(45).Name, "kept");
}

TEST_F(MaterialLibrary, SlotsRunFromMinusOneTo250) {
    Material m;
    // A slot does not exist until it is first accessed: the plain Lists(250) call below creates
    // it, and hasSlot then turns true.
    EXPECT_FALSE(m.hasSlot(250));
    m.Lists(250);
    EXPECT_TRUE(m.hasSlot(250));
    // Slots 250 and -1 are the outermost ones, and one step beyond either end throws.
    EXPECT_THROW(m.Lists(251), vb::SubscriptOutOfRange);
    EXPECT_THROW(m.Lists(-2), vb::SubscriptOutOfRange);
}

TEST_F(MaterialLibrary, CurrentGenerationWrittenAndReadBack) {
    Material m;
    m.NrOfMaterial = 2;
    // The initialiser order is name, conductivity, type, thickness, pattern, base colour, front
    // colour. The file line has another order, with the type before the conductivity and the
    // pattern last.
    m.Lists(-1) = {"Luftspalt", 0, -1, 10, 0, 0, 0};
    m.Lists(0) = {"Mineralull", 0.037f, 0, 95, 4, qel::rgbColor(255, 255, 0), 0};
    m.Lists(1) = {"Gips", 0.25f, 0, 13, 1, qel::kWhite, qel::kBlack};
    for (const qel::NumberFormat &format : {dot, comma}) {
        const std::vector<std::string> lines = m.storeLines("Material", format);
        // Five lines: the count, the title, the leading entry and two materials.
        ASSERT_EQ(lines.size(), 5u);
        // The count is written negative, which marks the current generation. The older one has a
        // positive count.
        EXPECT_EQ(lines[0], "-2");
        EXPECT_EQ(lines[2].substr(0, 3), "-1\t");
        std::string text;
        for (const std::string &l : lines)
            text += l + "\r\n";
        Material back;
        auto file = reader(text);
        EXPECT_TRUE(back.load2012(file, format).whole());
        EXPECT_EQ(back.NrOfMaterial, 2);
        for (int p = -1; p <= 1; ++p)
            EXPECT_EQ(back.Lists(p), m.Lists(p)) << p << " " << format.decimalSign;
    }
    // In file order: slot, name, type, conductivity with four decimals, thickness with two, base
    // colour, front colour, pattern. Yellow is 255 + 255 * 256 = 65535.
    EXPECT_EQ(m.Lists(0).storeLine(0, comma), "0\tMineralull\t0\t0,0370\t95,00\t65535\t0\t4");
}

TEST_F(MaterialLibrary, CurrentGenerationLineRules) {
    MaterialSpec s;
    // The line stops after the thickness, and the fields it does hold are still taken.
    s.load("5\tWool\t0\t0,0370\t95,00", comma);
    EXPECT_EQ(s.Name, "Wool");
    EXPECT_EQ(s.Types, 0);
    EXPECT_FLOAT_EQ(s.Lambda, 0.037f);
    EXPECT_FLOAT_EQ(s.Thickness, 95);

    // The last two values, 5 and 6, are the base and front colours.
    MaterialSpec untouched{"name", 1, 2, 3, 4, 5, 6};
    untouched.load("no tab at all", dot);
    EXPECT_EQ(untouched, (MaterialSpec{"name", 1, 2, 3, 4, 0, 0})) << "only the colours become 0";

    MaterialSpec broken{"old", 1, 2, 3, 4, 5, 6};
    // Fields are taken from left to right until one fails. Name and type are already stored when
    // "abc" is met as the conductivity, so the conductivity 1 and everything after it keep their
    // old values, the colours included.
    broken.load("1\tnew\t0\tabc\t12\t7\t8\t1", dot);
    EXPECT_EQ(broken, (MaterialSpec{"new", 1, 0, 3, 4, 5, 6})) << "the bad field and the rest stay";
}

TEST_F(MaterialLibrary, OlderGenerationWithColourNames) {
    // Fields here are separated by commas: name, type, conductivity, thickness, base colour, front
    // colour, pattern. Colours may be numbers or names, quoted or not, and a comma inside quotes
    // belongs to the text.
    const std::string file = "2\r\n"
                             "\"Title, with a comma\"\r\n"
                             "\"Luftspalt\",-1,0,10,\"white\",black,0\r\n"
                             "\"Tegel, murad\",0,0.6\r\n"
                             "  120,RED,\"red\",6\r\n"
                             "\"Puts\",0,1.0,20,16776960,NOCOLOUR,2\r\n"
                             "' a comment after the entries is not read\r\n";
    Material m;
    auto in = reader(file);
    // The comma format is passed on purpose, since this generation must not follow it.
    EXPECT_TRUE(m.load2012(in, comma).whole());
    EXPECT_EQ(m.NrOfMaterial, 2);
    EXPECT_EQ(m.Lists(-1).BaseColor, qel::kWhite);
    EXPECT_EQ(m.Lists(-1).FrontColor, 0);
    EXPECT_EQ(m.Lists(0).Name, "Tegel, murad") << "an entry need not be on one line";
    EXPECT_FLOAT_EQ(m.Lists(0).Lambda, 0.6f) << "the period whatever the regional sign";
    EXPECT_EQ(m.Lists(0).BaseColor, 255);
    EXPECT_EQ(m.Lists(0).FrontColor, 255);
    EXPECT_EQ(m.Lists(0).Pattern, 6);
    // A colour given as a number is taken as it stands, while NOCOLOUR on the next field becomes
    // 0.
    EXPECT_EQ(m.Lists(1).BaseColor, 16776960);
    EXPECT_EQ(m.Lists(1).FrontColor, 0);
}

// A file holding fewer entries than its count declares is cut, also when its last line ends whole: what was
// read stays, the slots behind it too, and the caller learns what is missing.
TEST_F(MaterialLibrary, ACountBeyondTheEntriesNamesTheFileCut) {
    using Outcome = Material::FileRead::Outcome;
    Material m;
    // Slot 3 lies within the declared five but gets no entry from the file.
    m.Lists(3).Name = "before";
    auto in = reader("-5\r\nT\r\n-1\tA\t-1\t0\t10\r\n0\tB\t0\t1\t100\r\n");
    const Material::FileRead read = m.load2012(in, dot);
    EXPECT_EQ(read.outcome, Outcome::Cut);
    EXPECT_EQ(read.declared, 5);
    // The leading entry is not counted as held, so only B in slot 0 makes up the 1.
    EXPECT_EQ(read.held, 1);
    // The count is the declared one even when the file is cut, so slots below it may hold values
    // from before the read.
    EXPECT_EQ(m.NrOfMaterial, 5);
    EXPECT_EQ(m.Lists(0).Name, "B");
    EXPECT_EQ(m.Lists(3).Name, "before");
}

TEST_F(MaterialLibrary, WhatTheCountAndTheEntriesTell) {
    using Outcome = Material::FileRead::Outcome;
    // The declared count is limited to the 251 slots from 0 to 250, so -400 reports 251. A count
    // that does not fit 16 bits is rejected outright and reports 0. Entries beyond the count are
    // ignored, and an entry whose field cannot be read is still held as long as all its fields are
    // there.
    const struct {
        const char *name, *file;
        Outcome outcome;
        int declared, held;
    } cases[] = {
        {"all entries", "-1\r\nT\r\n-1\tA\t-1\t0\t10\r\n0\tB\t0\t1\t100\r\n", Outcome::Whole, 1, 1},
        {"more entries than declared", "-1\r\nT\r\n-1\tA\t-1\t0\t10\r\n0\tB\t0\t1\t100\r\n1\tC\t0\t1\t100\r\n",
         Outcome::Whole, 1, 1},
        {"nothing", "", Outcome::Cut, 0, 0},
        {"the count alone", "-3\r\n", Outcome::Cut, 3, 0},
        {"no entry after the title", "-400\r\nT\r\n", Outcome::Cut, 251, 0},
        {"older, cut at a line end", "2\r\nT\r\n\"Air\",-1,0,10,1,0,0\r\n\"Brick\",0,0.6,120,255,255,6\r\n",
         Outcome::Cut, 2, 1},
        {"older, last entry's fields run out", "1\r\nT\r\n\"Air\",-1,0,10,1,0,0\r\n\"Brick\",0,0.6\r\n",
         Outcome::Cut, 1, 0},
        {"older, last entry misread but whole", "1\r\nT\r\n\"Air\",-1,0,10,1,0,0\r\n\"Brick\",0,x,120,1,1,1\r\n",
         Outcome::Whole, 1, 1},
        {"a count beyond 16 bits", "-40000\r\nT\r\n", Outcome::BadCount, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh library for each case keeps one read from showing in the next.
        Material m;
        auto in = reader(c.file);
        const Material::FileRead read = m.load2012(in, dot);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.declared, c.declared);
        EXPECT_EQ(read.held, c.held);
    }
}

TEST_F(MaterialLibrary, ColourNames) {
    // Two names for one colour, and upper or lower case makes no difference.
    EXPECT_EQ(MaterialSpec::LongOfColorName("lightblue"), MaterialSpec::LongOfColorName("CYAN"));
    // Red is the lowest byte and blue the highest: 16711935 is 255 * 65536 + 255, full blue and
    // full red without green.
    EXPECT_EQ(MaterialSpec::LongOfColorName("Purple"), 16711935);
    // 4210816 is 64 * 65536 + 64 * 256 + 128: red 128, green 64, blue 64.
    EXPECT_EQ(MaterialSpec::LongOfColorName("BROWN"), 4210816);
    EXPECT_EQ(MaterialSpec::LongOfColorName("ORANGE"), 16576);
    EXPECT_EQ(MaterialSpec::LongOfColorName("red "), 0) << "whole names only";
}

TEST_F(MaterialLibrary, StoreWritesOnlyAfterAnEditUnderTheNameReadAtTheNextStart) {
    qeltest::TempDir dir;
    // The folder is pointed at a temporary one before the file name is asked for, so the store
    // below writes there.
    qel::popt().GetAdress().Material().Dir = dir.path().string();
    qel::popt().setDefinedLanguageProperty("English");
    const fs::path file = qel::materialLibraryFile();
    EXPECT_EQ(file.filename().string(), "Material II [English].QEI");
    qel::MaterialLib().Initialize(qel::popt().Language());
    // With the flag at 0 the store reports success but writes nothing, hence no file afterwards.
    qel::dataLibraries().MaterialLibChanged = 0;
    EXPECT_TRUE(qel::storeMaterialLibrary());
    EXPECT_FALSE(fs::exists(file));
    qel::MaterialLib().Lists(4).Name = "edited";
    // The edit alone does not trigger a write. The flag has to be set as well, here to -1, the
    // Basic value for true.
    qel::dataLibraries().MaterialLibChanged = -1;
    ASSERT_TRUE(qel::storeMaterialLibrary());
    Material back;
    auto in = plat::LineReader::open(file);
    // The file is read back with the machine's number format, which must match the one it was
    // written in.
    EXPECT_TRUE(back.load2012(in, qel::machineNumberFormat()).whole());
    EXPECT_EQ(back.Lists(4).Name, "edited");
    EXPECT_EQ(back.NrOfMaterial, 39);
}

// The libraries shipped in data/: every entry reads, names are set, values are physical.
TEST_F(MaterialLibrary, ShippedLibrariesRead) {
    const fs::path folder =
        fs::path(QEL_SOURCE_DIR) / "data" / "Material_Descript";
    for (const char *name : {"Material II [English].QEI", "Material II [Svenska].QEI"}) {
        SCOPED_TRACE(name);
        Material m;
        auto in = plat::LineReader::open(folder / name);
        // Reading must succeed before the loop, because a cut file would leave slots below the
        // count without an entry.
        ASSERT_TRUE(m.load2012(in, comma).whole()); // the older generation reads the same in every region
        ASSERT_GE(m.NrOfMaterial, 30);
        EXPECT_EQ(m.Lists(-1).Types, qel::kNoMaterial);
        int gaps = 0, fixed = 0;
        for (int p = 0; p < m.NrOfMaterial; ++p) {
            const MaterialSpec &s = m.Lists(p);
            EXPECT_FALSE(s.Name.empty()) << p;
            EXPECT_GT(s.Thickness, 0) << s.Name;
            EXPECT_GE(s.Pattern, 0) << s.Name;
            EXPECT_LE(s.Pattern, 7) << s.Name;
            if (s.Types == qel::kAirGap)
                ++gaps;
            else {
                // The conductivity is checked only outside air gaps, so a gap may carry any value
                // there.
                EXPECT_GT(s.Lambda, 0) << s.Name;
                EXPECT_LT(s.Lambda, 400) << s.Name;
            }
            if (s.Types == qel::kFixedResistance)
                ++fixed;
        }
        EXPECT_GE(gaps, 1);
        EXPECT_GE(fixed, 1);
    }
}

// Plain concrete of 2300 kg/m³ conducts less than the 2400 kg/m³ grade (2.0 W/(m K)) and more than the
// 2200 kg/m³ one (1.65); the reinforced grade keeps its own 2.3.
TEST_F(MaterialLibrary, ShippedConcreteConductivitiesFollowTheirDensity) {
    const fs::path folder =
        fs::path(QEL_SOURCE_DIR) / "data" / "Material_Descript";
    struct Case {
        const char *file, *plain, *reinforced;
    };
    const Case cases[] = {
        {"Material II [English].QEI", "Concrete, plain 2300 kg/m³", "Concrete, reinforced (1 % steel)"},
        {"Material II [Svenska].QEI", "Betong, oarmerad 2300 kg/m³", "Betong, armerad (1 % stål)"},
    };
    for (const Case &c : cases) {
        Material m;
        auto in = plat::LineReader::open(folder / c.file);
        ASSERT_TRUE(m.load2012(in, dot).whole());
        std::map<std::string, float> lambda;
        // Keyed by name, so the order of the shipped entries does not matter. If a name occurs
        // twice, the later entry wins.
        for (int p = 0; p < m.NrOfMaterial; ++p)
            lambda[m.Lists(p).Name] = m.Lists(p).Lambda;
        // The subscript on the next line would add a missing name with 0, so its presence is
        // checked first. A missing reinforced grade shows up as 0 against 2.3.
        ASSERT_EQ(lambda.count(c.plain), 1u) << c.file;
        EXPECT_NEAR(lambda[c.plain], 1.8f, 1e-6f) << c.file;
        EXPECT_NEAR(lambda[c.reinforced], 2.3f, 1e-6f) << c.file;
    }
}

} // namespace
