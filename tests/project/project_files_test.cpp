// Saving and reading project files of today's generation: round trips of the built-in projects, the
// header's version bands, damaged files and failed saves.
#include "climate/climate_globals.h"
#include "common/coded_string.h"
#include "platform/vb.h"
#include "project/arch_file.h"
#include "project/default_projects.h"
#include "project/notes_file.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/open_project_files.h"
#include "support/shipped_program.h"

#include "support/source_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

std::string floatBytes(float v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

class DefaultProjectRoundTrip : public ProjectFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(DefaultProjectRoundTrip, SavedReadAndSavedAgainGivesTheSameBytes) {
    NewProject(static_cast<std::int16_t>(GetParam()));
    const std::string file = path("project.qel");
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile()) << (warnings.empty() ? "" : warnings.back());
    const std::string first = qeltest::readAll(file);
    ASSERT_EQ(first.substr(0, 4), floatBytes(201206.0f));

    const Project built = project();
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
    ASSERT_TRUE(SaveProjectFile());
    const std::string second = qeltest::readAll(file);
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
    ASSERT_TRUE(SaveProjectFile());
    const std::string third = qeltest::readAll(file);
    EXPECT_EQ(second, third);

    // The first file is already the one every later save gives.
    ASSERT_EQ(first.size(), second.size());
    size_t at = 0;
    while (at < first.size() && first[at] == second[at])
        ++at;
    EXPECT_EQ(at, first.size()) << "first difference at byte " << at;
    EXPECT_EQ(projectObjects().ArchFile.LockMall, 1);
    EXPECT_EQ(project().Qe_Sfp_HygDay(2), built.Qe_Fantal(2));
    EXPECT_EQ(project().Qe_Totalyta, built.Qe_Totalyta);
    EXPECT_EQ(project().Lv_Load, built.Lv_Load);
    EXPECT_EQ(project().QVV, built.QVV);
    EXPECT_EQ(project().Qe_FlowExcData, built.Qe_FlowExcData);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DefaultProjectRoundTrip, ::testing::Values(0, 1, 2, 3));

} // namespace

namespace {

std::string hex(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

class ScheduleSlots : public ProjectFileTest {};

TEST_F(ScheduleSlots, SlotsReadFromAFileAreNotGivenToTheNextNewSchedule) {
    NewProject(0);
    ShemaGrupp &gs = popt().GS();
    Shema a, b;
    a.Namn = "A";
    b.Namn = "B";
    gs.Tilldela_PShema(1, 2, 1, 1, a);
    gs.Tilldela_PShema(1, 3, 1, 1, b);
    gs.RemoveShema_(1, 2, 1, 1); // slot 1 free, B stays in slot 2
    ASSERT_EQ(gs.ExistShema(1, 3, 1, 1), 2);
    const std::string file = path("slots.qel");
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile());
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);

    ShemaGrupp &read = popt().GS();
    const std::int16_t kept = read.ExistShema(1, 3, 1, 1);
    ASSERT_GT(kept, 0);
    for (int season = 1; season <= 2; ++season) {
        read.LShema(1, 1, season, 50)->Namn = "new";
        EXPECT_NE(read.ExistShema(1, 1, season, 50), kept) << season;
    }
    EXPECT_EQ(scheduleName(1, 3, 1, 1), "B");
}

TEST_F(ScheduleSlots, ABackupNamesTheProjectAndASlotWithoutItsScheduleIsStoredEmpty) {
    NewProject(0);
    const std::string main = path("main.qel");
    project().Ps_AktuelProjectFile = main;
    project().NotesFileKind = 1;
    project().NotesFileName = "old.rtf";
    std::string notesTarget;
    notesStep = [&](const std::string &target) {
        notesTarget = target;
        return NotesFilePathFor(target, "rtf");
    };
    popt().GS().setExistShema(1, 2, 1, 1, 5); // names slot 5, which holds no schedule
    ProjectGlobals &g = projectGlobals();
    g.SavingBackup = vb::vbTrue;
    g.BackupProjectPath = path("backup.qel");
    const bool saved = SaveProjectFile();
    g.SavingBackup = 0;
    ASSERT_TRUE(saved) << (warnings.empty() ? "" : warnings.back());
    EXPECT_FALSE(std::filesystem::exists(main));
    EXPECT_EQ(notesTarget, path("backup.qel"));
    EXPECT_EQ(project().NotesFileName, path("backup.rtf"));
    EXPECT_EQ(popt().GS().ExistShema(1, 2, 1, 1), 0);

    // The title is the decimal sign and the project's own path, not the backup's.
    const std::string b = qeltest::readAll(path("backup.qel"));
    std::string title;
    for (unsigned char c : openDocument().parts().x.SDECIMAL + main) {
        title += static_cast<char>(c);
        title += '\0';
    }
    title += std::string(2, '\0');
    EXPECT_EQ(b.substr(4, title.size()), title);

    ASSERT_EQ(ReadProjectFile(path("backup.qel"), 0), 1);
    ASSERT_EQ(g.ProjectReadFailed, 0);
    EXPECT_EQ(popt().GS().ExistShema(1, 2, 1, 1), 0);
}

TEST(ProjectFileBytes, MinimalFileHasTheHandCheckedFields) {
    ProjectDocument doc;
    Project &p = *doc.model;
    p.Ps_AktuelProjectFile = "Å.qel";
    p.Bl_CoolLimit = 2.5f; // stored as a Long, halves to even
    p.NotesFileKind = 0;
    p.NotesFileName = "a\r\nb";
    p.AverageYearMode = 3;
    p.AverageYearValue = 1.5f;
    p.AverageYearFlag = -1;
    p.SpecialClimateFlag(1) = 1;
    doc.outside.SolarLoadOn = vb::vbTrue;
    doc.outside.SDECIMAL = ".";
    const std::string b = ProjectFileBytes(doc.parts(), "unused.qel");

    EXPECT_EQ(b.substr(0, 4), hex({0x80, 0x7D, 0x44, 0x48})); // 201206.0
    // The title: the decimal sign, then the path; Å is code 29.
    EXPECT_EQ(b.substr(4, 14), hex({0x2E, 0, 0x1D, 0, 0x2E, 0, 0x71, 0, 0x65, 0, 0x6C, 0, 0, 0}));
    // The envelope takes 204 bytes; then temperatures (20) and the stamp text "QEL 2012".
    EXPECT_EQ(b.substr(242, 18), hex({'Q', 0, 'E', 0, 'L', 0, ' ', 0, '2', 0, '0', 0, '1', 0, '2', 0, 0, 0}));
    EXPECT_EQ(b.substr(260, 2), hex({0xFF, 0xFF})); // SolarLoadOn True
    EXPECT_EQ(b.substr(270, 2), hex({0, 0}));       // the empty value's type tag alone
    EXPECT_EQ(b.substr(422, 4), hex({2, 0, 0, 0})); // Bl_CoolLimit as a Long
    // No room types: the two markers with only the two counts between them.
    EXPECT_EQ(b.substr(464, 4), hex({0x00, 0x38, 0x1C, 0x46})); // 9998.0
    EXPECT_EQ(b.substr(470, 4), hex({0, 0, 0, 0}));             // N = 0
    EXPECT_EQ(b.substr(474, 4), hex({0x00, 0x3C, 0x1C, 0x46})); // 9999.0
    // The drawing block opens with its coded identifier "A1" after a version copy.
    const std::string drawing = hex({0x80, 0x7D, 0x44, 0x48, 0x59, 0x43, 0x00});
    EXPECT_NE(b.find(drawing), std::string::npos);
    // The tail: the notes file name with its line break as a marker, then the average-year fields; after
    // them the shading device choices: a separator, five device types and the last edited group; last the
    // climate correction's switch: a separator and the switch of each day type.
    const std::size_t climate = 4 + 2 * 2;
    const std::size_t devices = 4 + 5 * 4 + 2;
    const std::size_t tail = devices + climate;
    const std::string notes = hex({'a', 0, '<', 0, '/', 0, 'b', 0, 'r', 0, '>', 0, 'b', 0, 0, 0});
    EXPECT_EQ(b.substr(b.size() - tail - 8 - notes.size(), notes.size()), notes);
    EXPECT_EQ(b.substr(b.size() - tail - 8, 8), hex({3, 0, 0x00, 0x00, 0xC0, 0x3F, 0xFF, 0xFF}));
    EXPECT_EQ(b.substr(b.size() - tail, 4), hex({0x80, 0x7D, 0x44, 0x48}));
    EXPECT_EQ(b.substr(b.size() - climate - 2, 2), hex({0, 0}));
    EXPECT_EQ(b.substr(b.size() - climate, 4), hex({0x80, 0x7D, 0x44, 0x48}));
    EXPECT_EQ(b.substr(b.size() - 4), hex({1, 0, 0, 0}));
}

std::string i16Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) {
        const std::int16_t x = static_cast<std::int16_t>(v);
        s.append(reinterpret_cast<const char *>(&x), 2);
    }
    return s;
}

std::string f32Bytes(std::initializer_list<float> values) {
    std::string s;
    for (float v : values)
        s += floatBytes(v);
    return s;
}

// The fields whose order in the file differs from their index order, or that are stored twice.
TEST(ProjectFileBytes, FieldsStoredOutOfIndexOrderOrTwice) {
    ProjectDocument doc;
    Project &p = *doc.model;
    p.Ll_Max_rumstyper = 1;
    for (int k = 0; k <= 5; ++k)
        p.Qe_FlowSort(k) = static_cast<std::int16_t>(10 + k);
    p.FlowSortSpare = 77;
    for (int k = 0; k <= 3; ++k) {
        p.DimEffValues(k) = 1001.0f + static_cast<float>(k);
        p.DimEffValues5(k) = 5001.0f + static_cast<float>(k);
    }
    p.RefLock1 = 1;
    p.RefLock2 = 2;
    p.RefLock3 = 3;
    p.RefLock4 = 4;
    p.RefKomentar = "RK";
    for (int k = 0; k <= 20; ++k)
        p.MonthRunMode(k) = static_cast<std::int16_t>(100 + k);
    for (int d = 1; d <= 2; ++d)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                p.Lv_Load(d, 5, a, b, 1) = static_cast<float>(500 + 100 * d + 10 * a + b);
    const std::string b = ProjectFileBytes(doc.parts(), "unused.qel");

    // Flow kinds 2 and 1 before the spare in the air-handling block; all six later in the order 2,1,3,4,0,5.
    EXPECT_NE(b.find(i16Bytes({12, 11, 77})), std::string::npos);
    EXPECT_NE(b.find(i16Bytes({12, 11, 13, 14, 10, 15}) + floatBytes(201206.0f)), std::string::npos);
    // Design power values in the element order 0, 2, 1, 3.
    EXPECT_NE(b.find(f32Bytes({1001, 1003, 1002, 1004})), std::string::npos);
    EXPECT_NE(b.find(f32Bytes({5001, 5003, 5002, 5004})), std::string::npos);
    // The reference locks in the order 2, 4, 1, 3, then the comment.
    EXPECT_NE(b.find(i16Bytes({2, 4, 1, 3, 'R', 'K', 0})), std::string::npos);
    // The monthly modes 1..20 once, and 0..10 again after the marker 3434, each before its 13 months.
    std::string modes;
    for (int k = 1; k <= 20; ++k)
        modes += i16Bytes({100 + k});
    EXPECT_NE(b.find(modes), std::string::npos);
    const size_t marker = b.find(floatBytes(3434.0f) + i16Bytes({100}));
    ASSERT_NE(marker, std::string::npos);
    EXPECT_EQ(b.substr(marker + 6 + 13 * 5 * 4, 2), i16Bytes({101}));
    EXPECT_EQ(b.substr(marker + 4 + 10 * (2 + 13 * 5 * 4), 2), i16Bytes({110}));
    // Period 5 loads of both day types, a outer and b inner, the order the reader takes them in.
    EXPECT_NE(b.find(f32Bytes({611, 711, 612, 712, 621, 721, 622, 722})), std::string::npos);
}

TEST(ProjectFileHeader, VersionBands) {
    struct Case {
        float version;
        int band;
    } cases[] = {
        {199500.0f, 1},
        {std::nextafter(199500.0f, 0.0f), 0},
        {199601.0f, 2},
        {std::nextafter(199601.0f, 0.0f), 1},
        {199801.0f, 3},
        {199901.0f, 4},
        {200101.0f, 5},
        {200301.0f, 6},
        {201206.0f, 6},
        {210001.0f, 7},
        {220001.0f, 8},
        {300000.0f, 8},
        {std::nextafter(300000.0f, 1e9f), 0},
        {0.0f, 0},
        {-201206.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VersionBand(c.version), c.band) << c.version;
    EXPECT_EQ(GenerationText(2), " QEL-1996");
    EXPECT_EQ(GenerationText(7), " QEL-2200");
    EXPECT_EQ(GenerationText(8), "");
}

class ClimateAfterRead : public ProjectFileTest {};

TEST_F(ClimateAfterRead, ReloadedOnlyWhenTheFilesSiteDiffersFromTheLoadedOne) {
    NewProject(0);
    ClimateGlobals &c = climate();
    ASSERT_TRUE(c.ProjectClimate);
    c.ProjectClimate->SiteNr = 37405;
    project().Ps_AktuelProjectFile = path("site.qel");
    ASSERT_TRUE(SaveProjectFile());

    climatesRead.clear();
    ASSERT_EQ(ReadProjectFile(path("site.qel"), 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
    EXPECT_EQ(c.ChosenSiteNr, 37405);
    EXPECT_TRUE(climatesRead.empty()) << "the loaded climate is already the file's site";

    c.ProjectClimate->SiteNr = 1;
    ASSERT_EQ(ReadProjectFile(path("site.qel"), 0), 1);
    ASSERT_EQ(climatesRead.size(), 1u);
    EXPECT_EQ(climatesRead[0], 37405);
}

class SaveSideEffects : public ProjectFileTest {};

TEST_F(SaveSideEffects, SavingChangesTheHolidayValuesItHasWrittenAlready) {
    NewProject(0);
    Project &p = project();
    p.Qe_FlowSort(1) = 3;
    p.Qe_FlowSort(2) = 4;
    p.Qe_Systemval(2) = 3;
    p.Bl_ForcedNightCool(2) = 1;
    p.Qe_Fantal(2) = 1.75f;
    p.Qe_Sfp_HygDay(2) = 9;
    const std::string b = bytesOfOpenProject("unused.qel");
    EXPECT_EQ(p.Qe_FlowSort(1), 0);
    EXPECT_EQ(p.Qe_FlowSort(2), 0);
    EXPECT_EQ(p.Bl_ForcedNightCool(2), 0);
    EXPECT_EQ(p.Qe_Sfp_HygDay(2), 1.75f);
    EXPECT_EQ(p.Qe_SFP_HygNight(2), 1.75f);
    // The file holds the values from before: the flow kinds in the order 2, 1 ahead of the spare.
    std::string kinds(4, '\0');
    kinds[0] = 4;
    kinds[2] = 3;
    EXPECT_NE(b.find(kinds), std::string::npos);
}

class RefusedFiles : public ProjectFileTest {};

TEST_F(RefusedFiles, NotAProjectFileChangesNothingButTheFlags) {
    project().Qe_Totalyta = 1234.5f;
    project().Ps_AktuelProjectFile = "kept.qel";
    const Project before = project();
    struct Case {
        const char *name;
        std::string bytes;
        std::int32_t version; // ProjectFileVersion afterwards
    } cases[] = {
        {"short.qel", std::string("\x80\x7D", 2), 0},
        {"nan.qel", floatBytes(std::numeric_limits<float>::quiet_NaN()) + std::string(100, '\0'), 0},
        {"old.qel", floatBytes(199499.0f) + std::string(100, '\0'), 199499},
        {"new.qel", floatBytes(300001.0f) + std::string(100, '\0'), 300001},
        {"huge.qel", floatBytes(1e30f) + std::string(100, '\0'), 0},
    };
    for (const Case &c : cases) {
        messages.clear();
        projectGlobals().TotalAnalysCancel = 0;
        qeltest::writeAll(path(c.name), c.bytes);
        EXPECT_EQ(ReadProjectFile(path(c.name), 1), 0) << c.name;
        EXPECT_EQ(projectGlobals().ProjectReadFailed, 0);
        EXPECT_EQ(projectGlobals().TotalAnalysCancel, vb::vbTrue);
        EXPECT_EQ(projectGlobals().ProjectFileVersion, c.version) << c.name;
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0], "Kan ej tolka " + path(c.name) + " som en QEL projektfil!");
        EXPECT_TRUE(project() == before) << c.name;
    }
}

TEST_F(RefusedFiles, The1995GenerationNeedsTheUsersConsentAndReadsNothing) {
    qeltest::writeAll(path("1995.qel"), floatBytes(199550.0f) + std::string(100, '\x55'));
    project().Qe_Totalyta = 77;
    accept1995 = false;
    EXPECT_EQ(ReadProjectFile(path("1995.qel"), 0), 1);
    EXPECT_EQ(projectGlobals().ProjectReadFailed, vb::vbTrue);
    accept1995 = true;
    EXPECT_EQ(ReadProjectFile(path("1995.qel"), 0), 1);
    EXPECT_EQ(projectGlobals().ProjectReadFailed, 0);
    EXPECT_EQ(project().Qe_Totalyta, 77);
}

// A file of a newer program than this one is told as such by text 1459, in the bands that read it
// silently too, and read with today's layout: the heat-supply record's own check of its version, which
// would call the heat plants' description too old, says nothing then.
TEST_F(RefusedFiles, AFileOfANewerProgramIsToldAsSuchAndNothingElse) {
    NewProject(0);
    project().Ps_AktuelProjectFile = path("p.qel");
    project().Qe_Totalyta = 432;
    ASSERT_TRUE(SaveProjectFile());
    const std::string saved = qeltest::readAll(path("p.qel"));
    qeltest::setLanguageText(1459, "newer");
    for (float version : {201207.0f, 201400.0f, 210001.0f, 219999.0f, 299999.0f}) {
        std::string bytes = saved;
        bytes.replace(0, 4, floatBytes(version));
        qeltest::writeAll(path("future.qel"), bytes);
        SCOPED_TRACE(version);
        messages.clear();
        warnings.clear();
        state->recordingPrompt.messages.clear();
        project().Qe_Totalyta = 1;
        EXPECT_EQ(ReadProjectFile(path("future.qel"), 0), 1);
        EXPECT_EQ(projectGlobals().ProjectReadFailed, 0);
        EXPECT_EQ(messages, std::vector<std::string>{"newer"});
        EXPECT_TRUE(warnings.empty());
        EXPECT_TRUE(state->recordingPrompt.messages.empty());
        EXPECT_EQ(project().Qe_Totalyta, 432);
    }
    // An office a newer program wrote, as kept.
    const std::string kept = QEL_SOURCE_DIR "/tests/data/damaged/project-of-a-newer-program-201400.qel";
    messages.clear();
    state->recordingPrompt.messages.clear();
    EXPECT_EQ(ReadProjectFile(kept, 0), 1);
    EXPECT_EQ(projectGlobals().ProjectReadFailed, 0);
    EXPECT_EQ(messages, std::vector<std::string>{"newer"});
    EXPECT_TRUE(state->recordingPrompt.messages.empty());
    // Today's version, and the generation before, are no newer program's.
    for (float version : {201206.0f, 200301.0f}) {
        std::string bytes = saved;
        bytes.replace(0, 4, floatBytes(version));
        qeltest::writeAll(path("today.qel"), bytes);
        messages.clear();
        ReadProjectFile(path("today.qel"), 0);
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "newer"), 0) << version;
    }
}

TEST_F(RefusedFiles, NewerThan2200IsReadAfterAWarningAndABeep) {
    NewProject(0);
    project().Ps_AktuelProjectFile = path("p.qel");
    project().Qe_Totalyta = 432;
    ASSERT_TRUE(SaveProjectFile());
    std::string bytes = qeltest::readAll(path("p.qel"));
    bytes.replace(0, 4, floatBytes(250000.0f));
    qeltest::writeAll(path("future.qel"), bytes);
    qeltest::setLanguageText(1459, "newer");
    project().Qe_Totalyta = 1;
    EXPECT_EQ(ReadProjectFile(path("future.qel"), 0), 1);
    EXPECT_EQ(projectGlobals().ProjectReadFailed, 0);
    EXPECT_EQ(beeps, 1);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "newer"), messages.end());
    EXPECT_EQ(project().Qe_Totalyta, 432);
}

} // namespace

namespace {

class DamagedFiles : public ProjectFileTest {
protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        NewProject(1);
        project().Ps_AktuelProjectFile = path("good.qel");
        ASSERT_TRUE(SaveProjectFile());
        good = qeltest::readAll(path("good.qel"));
        // A different open project, to see that a failed read leaves it alone.
        NewProject(2);
        project().Ps_AktuelProjectFile = "open.qel";
        project().Qe_Totalyta = 4321;
        before = project();
    }

    // Reads the bytes; true when the read failed. A failure must have said so, naming the file, and left
    // the open project as it was.
    bool readFails(const std::string &bytes, const std::string &what) {
        qeltest::writeAll(path("damaged.qel"), bytes);
        warnings.clear();
        messages.clear();
        const std::int16_t result = ReadProjectFile(path("damaged.qel"), 0);
        const bool refused = result == 0;
        const bool failed = projectGlobals().ProjectReadFailed != 0;
        if (refused || failed) {
            EXPECT_TRUE(project() == before) << what;
            const std::vector<std::string> &said = refused ? messages : warnings;
            EXPECT_FALSE(said.empty()) << what;
            if (!said.empty()) {
                EXPECT_NE(said.back().find(path("damaged.qel")), std::string::npos)
                    << what << ": " << said.back();
            }
            return true;
        }
        return false;
    }

    std::string good;
    Project before;
};

TEST_F(DamagedFiles, EveryCutIsRefusedWithAMessage) {
    const size_t step = good.size() / 150 + 1;
    for (size_t cut = 0; cut < good.size(); cut += step)
        EXPECT_TRUE(readFails(good.substr(0, cut), "cut at " + std::to_string(cut)));
    EXPECT_TRUE(readFails(good.substr(0, good.size() - 1), "last byte missing"));
    EXPECT_TRUE(readFails(good + std::string(2, '\0'), "two bytes too many"));
}

TEST_F(DamagedFiles, ADrawingOfAnotherKindFailsTheWholeRead) {
    const auto coded = [](const std::string &text) {
        plat::BinaryWriter w;
        WriteCodedString(w, text);
        return w.bytes();
    };
    std::string bytes = good;
    const std::string id = coded("A1");
    const size_t at = bytes.find(id);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find(id, at + 1), std::string::npos) << "the drawing identifier is found once";
    bytes.replace(at, id.size(), coded("B7"));
    EXPECT_TRUE(readFails(bytes, "foreign drawing identifier"));
}

TEST_F(DamagedFiles, BitFlipsNeverCrashAndFailuresLeaveTheProject) {
    // Flips in structural places (counts, markers, version copies, tags, text codes) must be caught; a
    // flip inside a plain number cannot be told from a real value, since the format has no checksum. So:
    // every flip is either read as a whole or refused, never half-read.
    // Densely over the first part of the file, where the model and most records lie, then sparsely over
    // the rest (mostly the horizons' tables of numbers).
    std::vector<size_t> offsets;
    for (size_t at = 0; at < std::min<size_t>(good.size(), 12000); at += 41)
        offsets.push_back(at);
    for (size_t at = 12000; at < good.size(); at += good.size() / 100 + 1)
        offsets.push_back(at);
    int refused = 0;
    for (size_t at : offsets)
        for (int bit : {0, 7}) {
            std::string bytes = good;
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
            if (readFails(bytes, "flip at " + std::to_string(at) + " bit " + std::to_string(bit))) {
                ++refused;
            } else {
                // A file read as a whole; put the project under test back for the next round.
                openDocument().model = std::make_unique<Project>(before);
            }
        }
    EXPECT_GT(refused, 0);
    // The structural fields the layout checks.
    for (size_t at : {size_t{1}, size_t{3}, good.find(std::string("\x00\x38\x1C\x46", 4)) + 2}) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
        EXPECT_TRUE(readFails(bytes, "structural flip at " + std::to_string(at)));
    }
}

TEST_F(DamagedFiles, RoomTypeCountsThatAreNoWholeNumberUpTo100AreRefused) {
    const size_t count = good.find(std::string("\x00\x38\x1C\x46", 4)) + 6; // after 9998.0 and an Integer
    ASSERT_EQ(good.substr(count, 4), floatBytes(1.0f));
    // Named by the field with its value and the whole numbers it can hold, as the opening names a value
    // outside its range.
    const std::pair<float, const char *> counts[] = {{std::numeric_limits<float>::quiet_NaN(), "NaN"},
                                                     {101.0f, "101"},
                                                     {2.5f, "2.5"},
                                                     {-1.0f, "-1"},
                                                     {1e30f, "1e+30"}};
    for (const auto &[n, shown] : counts) {
        std::string bytes = good;
        bytes.replace(count, 4, floatBytes(n));
        ASSERT_TRUE(readFails(bytes, "room-type count " + std::to_string(n)));
        const std::string line = std::string("\nLl_Max_rumstyper = ") + shown + " {0, 1, …, 100}";
        EXPECT_TRUE(warnings.back().ends_with(line)) << warnings.back();
    }
}

// The refusal of a damaged file names the damaged field in the language in use: the opening's texts of the
// language, the file, and the field by its name and figures, with none of the reader's own English.
TEST_F(DamagedFiles, ADamagedFieldIsNamedInTheUsersLanguage) {
    const size_t count = good.find(std::string("\x00\x38\x1C\x46", 4)) + 6;
    ASSERT_EQ(good.substr(count, 4), floatBytes(1.0f));
    std::string bytes = good;
    bytes.replace(count, 4, floatBytes(101.0f));
    const std::pair<const char *, const char *> languages[] = {
        {"English.cod", "The project file could not be read.\nThe project in memory is unchanged."},
        {"Svenska.cod", "Projektfilen kunde inte läsas.\nProjektet i minnet är oförändrat."}};
    for (const auto &[language, refused] : languages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        ASSERT_TRUE(readFails(bytes, language));
        EXPECT_EQ(warnings.back(), std::string(refused) + "\n\n" + path("damaged.qel") +
                                       "\nLl_Max_rumstyper = 101 {0, 1, …, 100}")
            << language;
    }
}

// A template whose room-type count is damaged is refused naming the count as a project file's refusal does.
TEST_F(DamagedFiles, ADamagedTemplateNamesTheFieldAsAProjectFileDoes) {
    NewProject(1);
    project().Ps_AktuelProjectFile = path("good.mall");
    ASSERT_TRUE(ArchSaveFile());
    std::string bytes = qeltest::readAll(path("good.mall"));
    // The room types' section: its marker, the area switch and the count.
    const std::string marker = floatBytes(9998.0f);
    std::size_t count = std::string::npos;
    for (std::size_t at = bytes.find(marker); at != std::string::npos && count == std::string::npos;
         at = bytes.find(marker, at + 1))
        if (bytes.substr(at + 6, 4) == floatBytes(1.0f))
            count = at + 6;
    ASSERT_NE(count, std::string::npos);
    bytes.replace(count, 4, floatBytes(101.0f));
    qeltest::writeAll(path("damaged.mall"), bytes);
    NewProject(2);
    messages.clear();
    ArchLoadTemplate(path("damaged.mall"));
    EXPECT_EQ(projectGlobals().ProjectReadFailed, vb::vbTrue);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Kan ej tolka detta som en mallfil!\n\n" + path("damaged.mall") +
                                   "\nLl_Max_rumstyper = 101 {0, 1, …, 100}");
}

class FailedSaves : public ProjectFileTest {};

TEST_F(FailedSaves, AFailureHalfWayLeavesTheOldFileAndSaysSo) {
    NewProject(0);
    project().Ps_AktuelProjectFile = path("keep.qel");
    ASSERT_TRUE(SaveProjectFile());
    const std::string old = qeltest::readAll(path("keep.qel"));
    // A value that cannot be stored, met after much of the file has been written.
    project().Qe_Antal_ExtraEl = 500;
    project().Qe_Totalyta = 999;
    EXPECT_FALSE(SaveProjectFile());
    EXPECT_EQ(projectGlobals().ProjectReadFailed, vb::vbTrue);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("extra-electricity"), std::string::npos);
    EXPECT_EQ(qeltest::readAll(path("keep.qel")), old);
    size_t files = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
    // The changes are still in memory for the next try.
    EXPECT_EQ(project().Qe_Totalyta, 999);
    project().Qe_Antal_ExtraEl = 6;
    EXPECT_TRUE(SaveProjectFile());
    EXPECT_NE(qeltest::readAll(path("keep.qel")), old);
}

TEST_F(FailedSaves, AFolderThatCannotBeWrittenLeavesTheOldFile) {
    NewProject(0);
    std::filesystem::create_directory(dir.path() / "locked");
    const std::string file = (dir.path() / "locked" / "p.qel").string();
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile());
    const std::string old = qeltest::readAll(file);
    std::filesystem::permissions(dir.path() / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    project().Qe_Totalyta = 1;
    const bool saved = SaveProjectFile();
    std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::owner_all);
    if (saved)
        GTEST_SKIP() << "this user may write into read-only folders";
    EXPECT_EQ(projectGlobals().ProjectReadFailed, vb::vbTrue);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(qeltest::readAll(file), old);
}

// The unsaved-changes flag is cleared while the file is written; a save that fails must keep it.
TEST_F(FailedSaves, KeepTheUnsavedChangesFlag) {
    for (const char *name : {"p.qel", "p.mall"}) {
        NewProject(0);
        project().DataChanged = vb::vbTrue;
        project().Ps_AktuelProjectFile = path("missing-folder") + "/" + name;
        const bool saved = std::string(name).ends_with(".qel") ? SaveProjectFile() : ArchSaveFile();
        EXPECT_FALSE(saved) << name;
        EXPECT_EQ(project().DataChanged, vb::vbTrue) << name;
        project().Ps_AktuelProjectFile = path(name);
        EXPECT_TRUE(std::string(name).ends_with(".qel") ? SaveProjectFile() : ArchSaveFile()) << name;
        EXPECT_EQ(project().DataChanged, 0) << name;
    }
}

// With only the program's message box bound, a failed save of either kind still tells the user.
TEST_F(FailedSaves, ReachTheProgramsMessageBoxWhenNoWarningIsBound) {
    projectFileGlobals().host = std::make_shared<ProgramProjectFileHost>();
    for (const char *name : {"p.qel", "p.mall"}) {
        state->recordingPrompt.messages.clear();
        NewProject(0);
        project().Ps_AktuelProjectFile = path("missing-folder") + "/" + name;
        const bool saved = std::string(name).ends_with(".qel") ? SaveProjectFile() : ArchSaveFile();
        EXPECT_FALSE(saved) << name;
        ASSERT_EQ(state->recordingPrompt.messages.size(), 1u) << name;
        EXPECT_NE(state->recordingPrompt.messages[0].text.find("missing-folder"), std::string::npos) << name;
    }
}

} // namespace

namespace {

class ResultColumnsInTheFile : public ProjectFileTest {};

TEST_F(ResultColumnsInTheFile, TheColumnCountIsHeldToTheTwelveColumnsTheWindowShows) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {{13, 12}, {0, 1}, {-4, 1}, {5, 5}, {12, 12}};
    for (const auto &[stored, read] : cases) {
        NewProject(0);
        settingsGlobals().popt->StaplesPropNrOfCol = stored;
        projectObjects().res.SetStaplename(3, "Variant B");
        projectObjects().res.SetStoredData(3, 7, 123.5f);
        project().Ps_AktuelProjectFile = path("columns.qel");
        ASSERT_TRUE(SaveProjectFile());
        settingsGlobals().popt->StaplesPropNrOfCol = 7;
        projectObjects().res.SetStaplename(3, "");
        ASSERT_EQ(ReadProjectFile(path("columns.qel"), 0), 1);
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
        EXPECT_EQ(settingsGlobals().popt->StaplesPropNrOfCol, read) << stored;
        EXPECT_EQ(projectObjects().res.GetStaplename(3), "Variant B");
        EXPECT_EQ(projectObjects().res.GetStoredData(3, 7), 123.5f);
    }
}

} // namespace
