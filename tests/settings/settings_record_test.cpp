/*
 * Files the settings as lines of key, tab and value, reads them back and compares the two sides.
 * recordOf turns an object into lines, the tests may edit those, and readerOf makes them readable
 * for a new object. Values are taken by the position of their line and not by its key, so writing
 * and reading must pass the same fields in the same order, and a count that is read wrongly
 * changes how many list lines are read after it. The cases go from the default record and a full
 * round trip, in memory and through QEL.INI, to records that are cut short, carry unusual counts
 * or lack a line.
 */
#include "platform/cp1252.h"
#include "platform/vb.h"
#include "settings_fixture.h"
#include "support/scoped_locale.h"

#include <algorithm>

namespace {

using namespace qeltest;
using qel::KeyValueFile;
using qel::ProgramSettings;

// filing takes the name by reference, which is why it needs a variable here. The result of 1 means
// that the whole record went through.
std::vector<std::string> recordOf(ProgramSettings &s) {
    KeyValueFile f = s.settingsFileForWriting();
    std::string name = "QELprogramsettings";
    EXPECT_EQ(s.filing(f, qel::kWrite, name), 1);
    return f.lines();
}

// The lines are UTF-8 in memory, whereas the reader takes the bytes of a settings file, so they
// are put back into Windows-1252 with CR LF.
KeyValueFile readerOf(const std::vector<std::string> &lines) {
    std::string bytes;
    for (const auto &l : lines)
        bytes += plat::utf8ToCp1252(l) + "\r\n";
    return KeyValueFile::forReading(plat::LineReader::fromBytes(bytes));
}

// Passing the opening bracket as part of the prefix limits the count to list elements:
// "LProjectFileMemory(" can't match a key that merely begins with the same word.
size_t countStartingWith(const std::vector<std::string> &lines, const std::string &prefix) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string &l) { return l.rfind(prefix, 0) == 0; }));
}

std::string valueOf(const std::vector<std::string> &lines, const std::string &key) {
    for (const auto &l : lines)
        if (l.rfind(key + "\t", 0) == 0)
            return l.substr(key.size() + 1);
    return "<none>";
}

// Every kind of setting away from its default, lists and sub-records included.
void changeEverything(ProgramSettings &s) {
    // The values have to differ from the defaults, or a field that was lost on the way would go
    // unnoticed. That is why switches that start as on, such as AutoCalc with -1, are set to 0
    // here.
    s.Name = "Namn";
    s.AnserString = "¤ok";
    s.AnserString2 = "/data";
    s.AnserString3 = "fil.clm";
    s.AnserLogical = 1;
    s.GS().LShema(1, 2, 1, 1)->Namn = "Personer";
    s.GS().GShema(1)->Namn = "Mall";
    s.PrimEnergySort = 3;
    s.DontUseReg = 1;
    s.Pl_BalMem = 1;
    s.Pl_RetMem = 2;
    s.Pl_OutMem = 3;
    s.SKALA = 40;
    s.Pv_Enlarge = 5;
    s.Symetri = 1;
    s.LAdress.Climate().Dir = "/klimat";
    s.LAdress.Project().Update = 0;
    s.LAdress.Window().InfoFilename = "fönster";
    s.FirstDate = "2011/01/02";
    s.LatestDate = "2012/03/04";
    // The maximum is raised before the names go in. Each SetMemory puts its name first, so the
    // list ends as c, b, a with a count of 3.
    s.setProjectFileMemoryNrMax(7);
    s.SetMemory("/p/a.qel", qel::markOpenProjectSaved);
    s.SetMemory("/p/b.qel", qel::markOpenProjectSaved);
    s.SetMemory("/p/c.qel", qel::markOpenProjectSaved);
    s.Pver = "17";
    s.Timbas = 6;
    s.Tidskonstant = 300;
    s.toolbar = 1;
    s.AutoCalc = 0;
    s.AutoView = 0;
    s.CheckChange = 0;
    s.ColorMeny = 0;
    s.prints().FontName = "Times New Roman";
    s.prints().Fontsize = 10;
    s.prints().Xo = 1.5f;
    s.prints().preview = qel::True;
    s.prints().mm_scale = 1;
    s.Raster = 0;
    s.SelHoleCoke = 1;
    s.ManuelScale = 1;
    s.MScale = 41;
    s.ResPer_m2 = 0;
    s.ResPer_m2Co = 1;
    s.ResDecimals = 2;
    s.ResPrefix = 1;
    s.ResPrefixCo = 2;
    s.ResTArea = 1;
    s.Temptyp = 1;
    s.FixTyp = 1;
    s.setLimitValue(2, 1, 26.5f);
    s.setLimitValue(5, 2, 100);
    s.NewStart = 0;
    s.setDiagOption_m2(1, -1);
    s.Grunden_Top = 70000; // a Long filed under "Integer": the member's type decides
    s.Grunden_Left = 200;
    s.Grunden_Height = 8000;
    s.Grunden_Width = 12000;
    s.Grunden_WindowState = 2;
    s.Grunden_WindowStateOld = 1;
    s.OptionTap = 3;
    // The two opposite corners of the table of 11 by 11 colours, so a loop that stops a step short
    // at either end shows up.
    s.setLineColor(10, 10, 123456);
    s.setLineColor(0, 0, 1);
    s.Partdesk(1) = 1;
    s.HourScale = qel::False;
    s.SelectedPrinter = 2;
    s.Batch_minne = qel::False;
    s.Batch_andel_0 = 0.25f;
    s.Batch_andel_1 = 12.5f;
    s.Batch_file_0 = "a.bat";
    s.Batch_file_1 = "b.bat";
    s.Language().DefinedLanguage = "Svenska";
    s.Count_Form_Max(20) = 7;
    s.EkonomiMode = 1;
    s.EkonomiFärg = 2;
    s.isa = 1;
    s.ClimatInputMode = 1;
    // Fractions such as 250.5, 0.75 and 1.25 are exact in binary, so they can be compared for
    // equality after their trip through text.
    s.StaplesPropEMax = 250.5f;
    s.StaplesPropEMin = -10;
    s.StaplesPropENrSi = 2;
    s.StaplesPropPMax = 75;
    s.StaplesPropPTic = 5;
    s.StaplesPropELab = 4;
    s.StaplesPropETic = 3;
    s.StaplesPropPLab = 2;
    s.StaplesPropPMin = -5;
    s.StaplesPropPNrSi = 3;
    s.StaplesPropEAuto = 0;
    s.StaplesPropPAuto = 0;
    s.StaplesPropESort = 4;
    s.StaplesPropPSort = 2;
    s.UseEnergyCost = 1;
    s.UsePowerCost = 1;
    // The euro sign and the Swedish letters exist in Windows-1252, so they come through the change
    // of character set unaltered.
    s.EnergyCostSort = "€";
    s.PowerCostSort = "SEK";
    s.EnergyCostHeat = 0.75f;
    s.PowerCostHeat = 1.25f;
    s.EnergyCostElectr = 1.5f;
    s.PowerCostElectr = 2.5f;
    s.EnergyCostCool = 0.5f;
    s.PowerCostCool = 3;
    s.StaplesPropMaxCol = 10;
    s.StaplesPropNrOfCol = 4;
    s.StaplesPropAutoStore = 0;
    s.StaplesPropAutoStoreInCol = 3;
    s.StaplesPropAutoStoreName = "Körning";
    s.StaplesPropShowInternalElec = 0;
    s.StaplesPropCompare = 1;
    s.CostSame = 1;
    s.UseEnergyCostTable = 0;
    s.UsePowerCostTable = 0;
    s.StaplesPropESortText = "MWh";
    s.StaplesPropPSortText = "MW";
    s.StaplesNrOfDecimals = 2;
    s.StaplesDigs = 4;
    s.StaplesPropStacking = qel::True;
    // Element 4 lies past the default count of 3 and has to be made first; reading it before that
    // would give a null.
    s.StapleSizeDataNew(4);
    s.StapleSizeData(4)->Name = "Stor";
    s.StapleSizeData(4)->Width = 20000;
    s.StapleSizeData(4)->BW = qel::True;
    s.StaplesPropBW = qel::True;
    s.StaplesPropCool = qel::False;
    s.Precentation_Mode_G = 3;
    s.Precentation_Mode_D = 2;
    s.Precentation_Mode_PE = 6;
    s.Precentation_Mode_Select = 1;
    s.Indata_Mode = 2;
    s.BlanketOriginal(10) = "Ort";
    s.BlanketHeader(29) = "Sista";
    s.BlanketHeaderVisible(3) = 1;
    s.BlanketHeaderIndex(4, 2) = 9;
    s.pageHeader().BlanketHeaderMLine[5] = 1;
    s.SortIndex_max = 1;
    s.SortIndex_low = 2;
    s.SortIndex_HygDay = 3;
    s.SortIndex_HygNight = 4;
    s.WorkingMode = 2;
    s.TypeStart1 = "t1";
    s.TypeStart2 = "t2";
    s.TypeStart3 = "t3";
    s.StdPr1(40) = 2;
    s.StdPr2a(0) = 0;
    s.StdPr3(7) = 1;
    s.GetBBRZone = 1;
    // The count goes up to 8 together with the entry at index 7. With the default count of 7, only
    // indexes 0 to 6 would be filed.
    s.TotalAnalys_Fav_Ant = 8;
    s.TotalAnalys_Fav_Name(7) = "Egen";
    s.TotalAnalys_Fav_File(7) = "/a/egen.qem";
}

using SettingsRecord = SettingsTest;

// Pins down the shape of the default record. Since reading depends on position, a line added,
// dropped or moved here would make the program misread settings files already written.
TEST_F(SettingsRecord, DefaultRecordHasItsListsAndFixedLines) {
    // The English texts and signs of an English machine, which this case is about.
    const qeltest::ScopedLocale english("C.UTF-8");
    const auto lines = recordOf(settings());
    EXPECT_EQ(lines.front(), "ProgramSettings:\tQELprogramsettings");
    EXPECT_EQ(countStartingWith(lines, "LProjectFileMemory("), 0u);
    // Elements 0 to 3 with nine lines each give 36. Element 0 is filed too, although the count of
    // 3 doesn't include it.
    EXPECT_EQ(countStartingWith(lines, "mvarstaplesizedata("), 4u * 9);
    EXPECT_EQ(valueOf(lines, "mvarstaplesizedata(0)Name"), "Undifined");
    EXPECT_EQ(valueOf(lines, "mvarstaplesizedata(3)Name"), "Liten");
    EXPECT_EQ(valueOf(lines, "mvarstaplesizedata(1)Width"), "14000");
    // Both indexes run from 0 to 10, which makes 11 times 11 lines.
    EXPECT_EQ(countStartingWith(lines, "LLineColor("), 121u);
    EXPECT_EQ(countStartingWith(lines, "BHeader") + countStartingWith(lines, "BOriginal("), 180u + 11);
    EXPECT_EQ(countStartingWith(lines, "StandardPrint("), 41u);
    // One line holds four choices as digits. The third is 1 for index 16 and 0 for index 17, which
    // agrees with StdPr2a.
    EXPECT_EQ(valueOf(lines, "StandardPrint(16)"), "0010");
    EXPECT_EQ(valueOf(lines, "StandardPrint(17)"), "0000");
    EXPECT_EQ(countStartingWith(lines, "mTotalAnalys_Fav_Name("), 7u);
    EXPECT_EQ(countStartingWith(lines, "mTotalAnalys_Fav_File("), 7u);
    EXPECT_EQ(valueOf(lines, "mTotalAnalys_Fav_File(6)"), "¤Värmepumpar");
    // The key is written twice, and both lines are needed to keep the later values in their
    // places.
    EXPECT_EQ(countStartingWith(lines, "Indata_Mode\t"), 2u);
    EXPECT_EQ(valueOf(lines, "StaplesPropRefName"), "");
    EXPECT_EQ(valueOf(lines, "ProgramVersion"), "201206");
    EXPECT_EQ(valueOf(lines, "Pver"), "");
    EXPECT_EQ(valueOf(lines, "AutoCalc"), "-1");
    EXPECT_EQ(valueOf(lines, "HourScale"), "True");
    EXPECT_EQ(valueOf(lines, "StaplesPropCool"), "True"); // a Boolean filed under "Long"
    EXPECT_EQ(valueOf(lines, "LLimitValue(3,1)"), "26");
    EXPECT_EQ(valueOf(lines, "LLineColor(3,4)"), "65280");
    EXPECT_EQ(valueOf(lines, "LCount_Form_Max(20)"), "100");
    EXPECT_EQ(valueOf(lines, "DefinedLanguage:"), "English");
    EXPECT_EQ(valueOf(lines, "StaplesPropAutoStoreName"), "Precent simulation");
    EXPECT_EQ(lines.back(), "mTotalAnalys_Fav_File(6)\t¤Värmepumpar");
}

TEST_F(SettingsRecord, EveryFieldRoundTripsByPosition) {
    ProgramSettings &s = settings();
    // Taken before the changes, because the same object is altered next.
    const auto defaults = recordOf(s);
    changeEverything(s);
    const auto changed = recordOf(s);
    // 70000 is above 32767, so a value forced into 16 bits would be caught here.
    ASSERT_EQ(valueOf(changed, "Grunden_Top"), "70000");

    // Nearly every line of the record carries a changed value.
    size_t differing = 0;
    // The changed record is longer, with three recent projects, a fifth copy size and an eighth
    // favourite among the additions, so the loop stops at the end of the shorter one.
    for (size_t i = 0; i < std::min(defaults.size(), changed.size()); ++i)
        differing += defaults[i] != changed[i];
    EXPECT_GT(differing, 100u);

    ProgramSettings &fresh = qel::createProgramSettings();
    KeyValueFile in = readerOf(changed);
    // The name is replaced by the one in the record's first line, so it starts as something else
    // to make that visible.
    std::string name = "Read";
    ASSERT_EQ(fresh.filing(in, qel::kRead, name), 1);
    // Reading must use up exactly the lines that writing produced; a line left over would mean
    // that the two had fallen out of step.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(name, "QELprogramsettings");
    EXPECT_EQ(recordOf(fresh), changed);

    // Equal records alone would not reveal a field that is neither written nor read, so a
    // selection of members is checked directly.
    EXPECT_EQ(fresh.Grunden_Top, 70000);
    EXPECT_EQ(fresh.ProjectFileMemory(1), "/p/c.qel");
    EXPECT_EQ(fresh.ProjectFileMemoryNrAct, 3);
    EXPECT_EQ(fresh.ProjectFileMemoryNrMax(), 7);
    EXPECT_EQ(fresh.StaplesPropEMax, 250.5f);
    EXPECT_EQ(fresh.Batch_andel_0, 0.25f);
    EXPECT_EQ(fresh.HourScale, qel::False);
    EXPECT_EQ(fresh.StaplesPropStacking, qel::True);
    EXPECT_EQ(fresh.StapleSizeData(4)->Name, "Stor");
    EXPECT_EQ(fresh.StapleSizeData(4)->BW, qel::True);
    EXPECT_EQ(fresh.stapleSizeDataNrOf, 4);
    EXPECT_EQ(fresh.LimitValue(2, 1), 26.5f);
    EXPECT_EQ(fresh.LineColor(10, 10), 123456);
    EXPECT_EQ(fresh.DiagOption_m2(1), -1);
    EXPECT_EQ(fresh.StdPr1(40), 2);
    EXPECT_EQ(fresh.StdPr2a(0), 0);
    EXPECT_EQ(fresh.StdPr3(7), 1);
    EXPECT_EQ(fresh.TotalAnalys_Fav_Name(7), "Egen");
    EXPECT_EQ(fresh.LAdress.Climate().Dir, "/klimat");
    EXPECT_EQ(fresh.LAdress.Project().Update, 0);
    EXPECT_EQ(fresh.prints().FontName, "Times New Roman");
    EXPECT_EQ(fresh.prints().preview, qel::True);
    EXPECT_EQ(fresh.Language().DefinedLanguage, "Svenska");
    EXPECT_EQ(fresh.GS().LShema(1, 2, 1, 1)->Namn, "Personer");
    EXPECT_EQ(fresh.GS().GShema(1)->Namn, "Mall");
    EXPECT_EQ(fresh.BlanketHeaderIndex(4, 2), 9);
    EXPECT_EQ(fresh.BlanketHeaderMLine(5), 1);
    EXPECT_EQ(fresh.Pver, "17");
    EXPECT_EQ(fresh.EkonomiFärg, 2);
    EXPECT_EQ(fresh.StaplesPropAutoStoreName, "Körning");
}

TEST_F(SettingsRecord, EveryFieldReachesTheLiveSettingsThroughTheSettingsFile) {
    // The file is read into a copy first; every field of the record must come across.
    ProgramSettings &s = settings();
    changeEverything(s);
    const auto changed = recordOf(s);
    // SaveIniFile is given a folder and names the file QEL.INI itself, while the load takes the
    // full path.
    ASSERT_TRUE(s.SaveIniFile(work.string()));

    ProgramSettings &fresh = qel::createProgramSettings();
    ASSERT_EQ(fresh.Load_ProgramImage_ADM((work / "QEL.INI").string()), 1);
    // All but screen print, which only the preview command sets.
    auto expected = changed;
    // The search has to succeed before the line is overwritten through the iterator, and it also
    // shows that the saved record did hold the value True.
    const auto preview = std::find(expected.begin(), expected.end(), std::string("preview\tTrue"));
    ASSERT_NE(preview, expected.end());
    *preview = "preview\tFalse";
    EXPECT_EQ(recordOf(fresh), expected);
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(SettingsRecord, RecordEndingEarlyLeavesTheRestAtTheirDefaults) {
    ProgramSettings &s = settings();
    changeEverything(s);
    const auto full = recordOf(s);
    // Cut right after row 100 ("StaplesPropShowInternalElec").
    const auto at = std::find_if(full.begin(), full.end(), [](const std::string &l) {
        return l.rfind("StaplesPropShowInternalElec\t", 0) == 0;
    });
    ASSERT_NE(at, full.end());
    // The row that was found is kept as the last line, hence the one added to its position.
    const std::vector<std::string> cut(full.begin(), at + 1);

    // Either answer is handed back as the result of filing, and both leave the same values in the
    // object: rows before the cut are read and those after it stay at their defaults.
    for (std::int16_t answer : {qel::kAnswerYes, qel::kAnswerNo}) {
        ProgramSettings &fresh = qel::createProgramSettings();
        KeyValueFile in = readerOf(cut);
        int asked = 0;
        in.setEndOfFileQuestion([&] {
            ++asked;
            return answer;
        });
        std::string name;
        EXPECT_EQ(fresh.filing(in, qel::kRead, name), answer);
        // Many rows are still to come after the cut, yet the question is put only once.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(fresh.StaplesPropShowInternalElec, 0);      // read
        EXPECT_EQ(fresh.StaplesPropAutoStoreName, "Körning"); // read before the cut
        EXPECT_EQ(fresh.StaplesPropESortText, "kW");          // after it: default
        EXPECT_EQ(fresh.StaplesPropCompare, 0);               // default
        EXPECT_EQ(fresh.StdPr1(40), 0);                       // the standard-print choices keep theirs
        EXPECT_EQ(fresh.StdPr2a(0), 1);
        EXPECT_EQ(fresh.TotalAnalys_Fav_Ant, 7);
        // The copy-size rows come after the cut, so the count of 4 set by changeEverything never
        // arrives.
        EXPECT_EQ(fresh.stapleSizeDataNrOf, 3);
    }
}

TEST_F(SettingsRecord, RecentCountAboveTheMaximumIsWrittenButReadLowered) {
    ProgramSettings &s = settings();
    for (int n = 1; n <= 5; ++n)
        s.setProjectFileMemory(n, "/p/" + std::to_string(n));
    // Set directly, so the count of 7 goes past the maximum of 5. Writing files the 7 as it stands
    // but only five names, and reading has to lower it to 5 to stay in step with the lines.
    s.ProjectFileMemoryNrAct = 7;
    const auto lines = recordOf(s);
    EXPECT_EQ(valueOf(lines, "ProjectFileMemoryNrAct"), "7");
    EXPECT_EQ(countStartingWith(lines, "LProjectFileMemory("), 5u);
    ProgramSettings &fresh = qel::createProgramSettings();
    KeyValueFile in = readerOf(lines);
    std::string name;
    ASSERT_EQ(fresh.filing(in, qel::kRead, name), 1);
    EXPECT_EQ(fresh.ProjectFileMemoryNrAct, 5);
    EXPECT_EQ(fresh.ProjectFileMemory(5), "/p/5");
}

TEST_F(SettingsRecord, SmallCountsWriteFewElements) {
    ProgramSettings &s = settings();
    s.stapleSizeDataNrOf = 0;
    s.StapleSizeDataDelete(0); // element 0 missing: created when filed
    // A delete can lower the count, so it is put back to 0 before filing.
    s.stapleSizeDataNrOf = 0;
    auto lines = recordOf(s);
    // With a count of 0, element 0 alone is filed, with its nine lines, and filing has created it
    // for the purpose.
    EXPECT_EQ(countStartingWith(lines, "mvarstaplesizedata("), 9u);
    EXPECT_TRUE(s.StapleSizeDataIs(0));

    // A favourite count of 0 read from the file: no favourite lines, the lists keep their entries.
    s.TotalAnalys_Fav_Ant = 0;
    lines = recordOf(s);
    // The prefix covers both the name lines and the file lines of the favourites.
    EXPECT_EQ(countStartingWith(lines, "mTotalAnalys_Fav"), 0u);
    ProgramSettings &fresh = qel::createProgramSettings();
    KeyValueFile in = readerOf(lines);
    std::string name;
    ASSERT_EQ(fresh.filing(in, qel::kRead, name), 1);
    EXPECT_EQ(fresh.TotalAnalys_Fav_Ant, 0);
    EXPECT_EQ(fresh.TotalAnalys_Fav_Name(0), "Standardanalys nybyggda bostäder");
}

// Some lines are read only to move on to the next one. Their values, 5 and "x" here, are passed
// over, so the new object still writes the original record.
TEST_F(SettingsRecord, LinesKeptForTheirPlaceChangeNothing) {
    const auto original = recordOf(settings());
    auto lines = original;
    for (auto &l : lines) {
        if (l == "ProgramVersion\t201206")
            l = "ProgramVersion\t5";
        if (l == "StaplesPropRefName\t")
            l = "StaplesPropRefName\tx";
    }
    ProgramSettings &fresh = qel::createProgramSettings();
    KeyValueFile in = readerOf(lines);
    std::string name;
    ASSERT_EQ(fresh.filing(in, qel::kRead, name), 1);
    EXPECT_EQ(fresh.ProgramVersion, 201206);
    EXPECT_EQ(recordOf(fresh), original);
}

TEST_F(SettingsRecord, OneIndataModeLineShiftsEveryLaterValue) {
    ProgramSettings &s = settings();
    // 4 is a marker: if values were matched by key, the new object would get it in spite of the
    // missing line.
    s.SortIndex_max = 4;
    auto lines = recordOf(s);
    // Only the first of the two equal lines is removed, which moves every line after it up one
    // place.
    lines.erase(std::find(lines.begin(), lines.end(), std::string("Indata_Mode\t0")));
    ProgramSettings &fresh = qel::createProgramSettings();
    KeyValueFile in = readerOf(lines);
    std::string name;
    fresh.filing(in, qel::kRead, name);
    EXPECT_EQ(fresh.SortIndex_max, 0);       // took the next line's value
    EXPECT_EQ(fresh.TotalAnalys_Fav_Ant, 0); // took a favourite's name, which reads as 0
}

} // namespace
