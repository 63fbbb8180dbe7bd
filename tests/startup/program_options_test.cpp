/*
 * Checks the rules behind the options dialog without opening it: how typed text becomes numbers,
 * which choices are offered, and how the values are stored. The last tests follow the dialog's
 * whole path, from ReadProgramOptions, which copies settings and project into editable values, to
 * ApplyProgramOptions, which writes them back. Applying is all or nothing: one unreadable number
 * leaves the project, the settings and the main module as they were.
 */
#include "startup/program_options.h"

#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

using qel::ReadOptionNumber;

TEST(OptionNumbers, EitherDecimalSignAndNothingElse) {
    // No value means the text is refused, which is different from 0: an empty or blank field
    // counts as 0. The whole text must be a number, so a unit after it, a second comma or a
    // hexadecimal prefix is refused, and so is 1e400, which is too large for a double.
    struct Case {
        const char *text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"5,5", 5.5},
        {"5.5", 5.5},
        {"", 0.0},
        {"  ", 0.0},
        {" 7 ", 7.0},
        {"-2", -2.0},
        {"+3", 3.0},
        {"1.5e2", 150.0},
        {",5", 0.5},
        {"5.", 5.0},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"&H10", std::nullopt},
        {"7 kWh", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadOptionNumber(c.text), c.value) << '"' << c.text << '"';
}

// A value outside the range is not moved to the nearest limit but replaced by 40: 20001 gives 40,
// not 20000. Both limits themselves are kept.
TEST(OptionNumbers, PowerScaleStaysBetweenOneAndTwentyThousand) {
    const std::pair<const char *, const char *> cases[] = {
        {"a", "40"},     {"0.5", "40"}, {"0", "40"},    {"", "40"},   {"20000", "20000"},
        {"20001", "40"}, {"1", "1"},    {"150", "150"}, {"-5", "40"},
    };
    for (const auto &[typed, kept] : cases)
        EXPECT_EQ(qel::ValidPowerScaleText(typed), kept) << '"' << typed << '"';
}

TEST(OptionNumbers, WeekdaysAreLimitedAndTheRestAreHolidays) {
    // The weekdays are held within 0 to 7 and the holidays are what is left of 7. Thus 9 becomes 7
    // and 0, and 5.5 leaves 1.5. These values are exact in binary, so comparing for equality is
    // sound.
    const std::tuple<double, float, float> cases[] = {{9, 7, 0}, {-2, 0, 7}, {0, 0, 7}, {5.5, 5.5f, 1.5f}};
    for (const auto &[typed, weekdays, holidays] : cases) {
        const qel::WeekSplit split = qel::WeekSplitFor(typed);
        EXPECT_EQ(split.weekdays, weekdays) << typed;
        EXPECT_EQ(split.holidays, holidays) << typed;
    }
}

TEST(OptionStartCodes, NamedFirstThreeThenTheCode) {
    EXPECT_EQ(qel::StartCodeText(0), "Välj vid start");
    EXPECT_EQ(qel::StartCodeText(1), "Starta med varaktighetskurvor");
    EXPECT_EQ(qel::StartCodeText(2), "Starta med Staplar");
    EXPECT_EQ(qel::StartCodeText(3), "3");
    EXPECT_EQ(qel::StartCodeText(22), "22");
}

TEST(OptionLanguages, CodFilesGiveNamesAndFlags) {
    qeltest::TempDir dir;
    for (const char *name :
         {"svenska.cod", "english.cod", "svenska.ico", "x.y.cod", "readme.txt", "EESTI.COD"})
        qeltest::writeAll(dir / name, "1\tx\r\n");
    const auto choices = qel::LanguageChoices(dir.path());
    // Four of the six files count: the extension is matched in either case, and the .ico and .txt
    // files give no language. The assertion guards the indexing below.
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(choices[0].name, "EESTI");
    EXPECT_EQ(choices[1].name, "english");
    EXPECT_EQ(choices[2].name, "svenska");
    EXPECT_EQ(choices[3].name, "x") << "the name ends at the first dot";
    EXPECT_TRUE(choices[1].flag.empty());
    // The flag is the .ico file with the same first name, and the path stays empty when there is
    // none.
    EXPECT_EQ(choices[2].flag, dir / "svenska.ico");
    // The stored language is matched without regard to case. The result is an index into the list,
    // or -1 when the language is not in it.
    EXPECT_EQ(qel::CurrentLanguageChoice(choices, "SVENSKA"), 2);
    EXPECT_EQ(qel::CurrentLanguageChoice(choices, "deutsch"), -1);
}

TEST(OptionLanguages, AtMostNineAndNoneFromAMissingFolder) {
    qeltest::TempDir dir;
    for (int i = 0; i < 12; ++i)
        qeltest::writeAll(dir / ("l" + std::to_string(10 + i) + ".cod"), "");
    EXPECT_EQ(qel::LanguageChoices(dir.path()).size(), 9u);
    // A folder that does not exist gives an empty list and no exception.
    EXPECT_TRUE(qel::LanguageChoices(dir / "missing").empty());
}

TEST(OptionDeveloperWord, ExactAtTheStartOfTheCommandLine) {
    const std::pair<const char *, bool> cases[] = {
        {"Pyramide", true},   {"Pyramide project.qel", true},
        {"PyramideX", true},  {"pyramide", false},
        {"", false},          {"Pyram", false},
        {" Pyramide", false},
    };
    for (const auto &[line, shown] : cases)
        EXPECT_EQ(qel::DeveloperWordGiven(line), shown) << '"' << line << '"';
}

TEST(OptionPrinter, PageHeightIsReadAgainOnlyABoundedNumberOfTimes) {
    int reads = 0;
    // The reader gives 500 twice and then 16838. Reading stops at the third call, the first that
    // gives a settled height.
    EXPECT_EQ(qel::SettledPageHeight([&] { return ++reads < 3 ? 500.0 : 16838.0; }), 16838.0);
    EXPECT_EQ(reads, 3);
    reads = 0;
    // The comma expression counts the call and returns 0. After the limit of 20 reads the last
    // value is returned as it is.
    EXPECT_EQ(qel::SettledPageHeight([&] { return ++reads, 0.0; }, 20), 0.0);
    EXPECT_EQ(reads, 20) << "a printer that never settles does not hang the dialog";
}

TEST(OptionFolders, TheListOffersEverySlotButTheThirdStartProject) {
    const auto &entries = qel::FolderPageEntries();
    // Stops the test on a wrong size, since entries are picked by index below.
    ASSERT_EQ(entries.size(), 21u);
    int readButtons = 0;
    for (const auto &e : entries) {
        EXPECT_NE(e.slot, 21) << "the third typical start project is not offered";
        EXPECT_NE(e.slot, 3) << "the spare slot";
        readButtons += e.readButton ? 1 : 0;
    }
    EXPECT_EQ(readButtons, 6);
    EXPECT_TRUE(entries[15].readButton);
    EXPECT_EQ(entries[15].slot, qel::kHeatPlantSlot);
    EXPECT_EQ(entries.back().slot, 22);
    // Only the words between the brackets are replaced by the language. The brackets stay in the
    // file name.
    EXPECT_EQ(qel::HeatPlantReadPath("/data/HeatPlants", "Data [Selected language].QELHPData", "svenska"),
              "/data/HeatPlants/Data [svenska].QELHPData");
}

class OptionApply : public ::testing::Test {
protected:
    // Must stay the first member: the references below are taken from accessors that need an
    // installed state, and members are initialised in the order of declaration.
    qel::ScopedProgramState state;
    qel::ProgramSettings &settings = qel::popt();
    qel::Project &project = qel::project();
    qel::MainModuleGlobals &main = qel::mainModule();
};

TEST_F(OptionApply, AWrongNumberStoresNothing) {
    project.DayTypeFactor(1) = 5;
    project.DayTypeFactor(2) = 2;
    project.FreeSolar = 99;
    settings.WorkingMode = 0;
    settings.prints().Yo = 1.5f;
    // The edits below touch the project, the settings, the main module and the folder table, so a
    // partial store would show in at least one of them.
    qel::ProgramOptionValues v = qel::ReadProgramOptions(settings, project);
    v.Vdag = "6";
    v.WorkingMode = 4;
    v.FreeSolar = "12";
    v.valm[0] = "2,25";
    v.showmeny = true;
    // This is the dialog's copy of the entry. Slot 22 is the average-year folder, which is checked
    // below.
    v.folders[22]->Dir = "/elsewhere";

    // The first text is a digit one followed by the letter O.
    for (const char *bad : {"1O", "7 kWh"}) {
        v.FreePerson = bad;
        const qel::OptionApplyResult r = qel::ApplyProgramOptions(v, settings, project, main);
        ASSERT_TRUE(r.error);
        // The error names the field and gives the text as typed.
        EXPECT_EQ(r.error->field, "FreePerson");
        EXPECT_EQ(r.error->text, bad);
        EXPECT_EQ(project.DayTypeFactor(1), 5.0f);
        EXPECT_EQ(project.FreeSolar, 99.0f);
        EXPECT_EQ(settings.WorkingMode, 0);
        EXPECT_EQ(settings.prints().Yo, 1.5f);
        EXPECT_EQ(main.ShowGraphInfoMenu, 0);
        EXPECT_NE(settings.GetAdress().AverageYear().Dir, "/elsewhere");
    }

    // Only the bad field is corrected. The earlier edits are still in v and are now stored
    // together with it.
    v.FreePerson = "-3,5";
    const qel::OptionApplyResult r = qel::ApplyProgramOptions(v, settings, project, main);
    EXPECT_FALSE(r.error);
    EXPECT_TRUE(r.projectChanged);
    EXPECT_EQ(project.DayTypeFactor(1), 6.0f);
    // The holidays follow from the typed weekdays: 7 - 6 = 1.
    EXPECT_EQ(project.DayTypeFactor(2), 1.0f);
    EXPECT_EQ(project.FreeSolar, 12.0f);
    EXPECT_EQ(project.FreePerson, -3.5f);
    EXPECT_EQ(settings.WorkingMode, 4);
    EXPECT_EQ(settings.prints().Yo, 2.25f);
    EXPECT_EQ(main.ShowGraphInfoMenu, 1);
    EXPECT_EQ(settings.GetAdress().AverageYear().Dir, "/elsewhere");
}

TEST_F(OptionApply, UntouchedValuesChangeNoProjectValueAndTakeTheStoredSettings) {
    // 5 + 2 is a full week, so splitting the 5 again gives the same 2 and the project does not
    // count as changed.
    project.DayTypeFactor(1) = 5;
    project.DayTypeFactor(2) = 2;
    project.FreeSolar = 99;
    project.FreePerson = 99;
    // Outside 1 to 20000, so the dialog shows 40, and OK stores 40 in the main module.
    settings.SKALA = 0;
    settings.Pv_Enlarge = 25;
    settings.Pl_RetMem = 1;
    settings.Symetri = 1;
    settings.GetAdress().TypeStart3().Dir = "/start3";
    main.ShowIndoorMaxMin = 1;
    qel::ProgramOptionValues v = qel::ReadProgramOptions(settings, project);
    EXPECT_EQ(v.effskala, "40") << "a stored scale of 0 is not a scale";
    v.folders[21]->Dir = "/changed";

    const qel::OptionApplyResult r = qel::ApplyProgramOptions(v, settings, project, main);
    EXPECT_FALSE(r.error);
    EXPECT_FALSE(r.projectChanged) << "OK alone keeps the change stamp";
    EXPECT_EQ(main.Effskala, 40);
    EXPECT_EQ(main.Axelstart, 25);
    // Taken over from the settings' Pl_RetMem. This write to the project does not set
    // projectChanged.
    EXPECT_EQ(project.MemkurvRumstemp, 1);
    EXPECT_EQ(settings.DiagOption_m2(10), 1);
    // It was 1 before the dialog, so OK without touching the box turns it off.
    EXPECT_EQ(main.ShowIndoorMaxMin, 0) << "the box opens unticked";
    EXPECT_EQ(settings.GetAdress().TypeStart3().Dir, "/start3") << "its copy is not written back";
}

} // namespace
