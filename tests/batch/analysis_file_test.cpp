#include "analysis/total_analys_class.h"
#include "batch/analysis_file.h"
#include "common/services.h"

#include "platform/binary_io.h"
#include "support/planted_link.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace qel;

// An analysis whose texts before the sub-type table are all empty, so the table's place in the record
// follows from the item widths alone.
TotalAnalysClass plainAnalysis() {
    TotalAnalysClass a;
    a.ValKod = 2;
    a.Namn.clear();
    a.Datum = 0;
    for (std::string &t : a.ProcessSimulationText)
        t.clear();
    a.BatchRunDescriptionFile.clear();
    a.SparaMall_filnamn.clear();
    a.TaVärmeSist = 1;
    for (auto &row : a.ÅtgärdsSubTypNamn)
        for (std::string &t : row)
            t.clear();
    a.ÅtgärdsSubTypAntal.fill(0);
    a.ÅtgärdsSubTypAntal[0] = 1;
    a.ÅtgärdsSubTypNamn[0][0] = "A";
    a.DrawBruksLines = 7;
    return a;
}

std::string hex(const std::string &bytes, std::size_t from, std::size_t count) {
    static const char *digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = from; i < from + count && i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
        out += ' ';
    }
    return out;
}

TEST(AnalysisFile, RecordBytesWithAndWithoutTheSubTypeTable) {
    const TotalAnalysClass a = plainAnalysis();
    const std::string with = analysisRecordBytes(a, 201206);
    const std::string without = analysisRecordBytes(a, 201400);
    // Items 1..4 are Integers: ValKod 2 first.
    EXPECT_EQ(hex(with, 0, 4), "02 00 00 00 ");
    // Items 1..42 take 666 bytes before TaVärmeSist: 8 + 2 + 8 + 10 + 512 + 12 + 2 + 2 + 2 + 18 + 2 + 2 +
    // 24 + 4 + 8 + 4 + 6 + 8 + 4 + 12 + 16.
    EXPECT_EQ(hex(with, 666, 2), "01 00 ");
    // Item 43: type 0 has 1 sub-type named "A" (41 00, ended by 00 00), then 25 empty names.
    EXPECT_EQ(hex(with, 668, 8), "01 00 41 00 00 00 00 00 ");
    // 26 counts and 676 names of 2 bytes each, and the one character.
    EXPECT_EQ(with.size() - without.size(), 26u * 2 + 26u * 26 * 2 + 2);
    // Without the table item 44 follows at once.
    EXPECT_EQ(hex(without, 668, 2), "07 00 ");
    EXPECT_EQ(hex(with, 668 + 1406, 2), "07 00 ");
}

TEST(AnalysisFile, ReadsBothFormsAndKeepsTheObjectOnDamage) {
    TotalAnalysClass a = plainAnalysis();
    a.PrisEl = 1.25f;
    a.LägstaLönsamhet = 3;
    a.AntalÅtgärderValda = 2;
    for (std::int32_t format : {201206, 201400}) {
        SCOPED_TRACE(format);
        TotalAnalysClass back;
        std::string error;
        ASSERT_TRUE(readAnalysisRecord(analysisRecordBytes(a, format), "t.tot", back, error)) << error;
        EXPECT_EQ(back.ValKod, 2);
        EXPECT_EQ(back.PrisEl, 1.25f);
        EXPECT_EQ(back.LägstaLönsamhet, 3);
        EXPECT_EQ(back.DrawBruksLines, 7);
        EXPECT_EQ(back.TaVärmeSist, 1);
        EXPECT_EQ(back.AntalÅtgärderValda, 0); // results start empty
        if (format == 201206) {
            EXPECT_EQ(back.ÅtgärdsSubTypNamn[0][0], "A");
        }
    }
    // Cut short: nothing taken over, the file named.
    const std::string bytes = analysisRecordBytes(a, 201206);
    TotalAnalysClass kept = plainAnalysis();
    kept.PrisEl = 9;
    std::string error;
    EXPECT_FALSE(readAnalysisRecord(bytes.substr(0, bytes.size() / 2), "kort.tot", kept, error));
    EXPECT_EQ(kept.PrisEl, 9);
    EXPECT_NE(error.find("kort.tot"), std::string::npos);
}

// The message is whole in the user's language: the language's own texts around the file's name, English
// where no language is given.
TEST(AnalysisFile, TheMessageOfAFileThatCannotBeReadIsInTheUsersLanguage) {
    struct Swedish : LocaleTexts {
        std::string languageText(int n) override {
            return n == 7670 ? "Kan inte läsa analysfilen " : n == 7671 ? ": filen är skadad." : "";
        }
    } texts;
    ProgramControl control;
    UnattendedPrompt prompt;
    const Services swedish(texts, control, prompt);
    const std::string cut = analysisRecordBytes(plainAnalysis()).substr(0, 10);
    TotalAnalysClass a;
    std::string error;
    EXPECT_FALSE(readAnalysisRecord(cut, "kort.tot", a, error, &swedish));
    EXPECT_EQ(error, "Kan inte läsa analysfilen kort.tot: filen är skadad.");
    EXPECT_FALSE(readAnalysisRecord(cut, "kort.tot", a, error));
    EXPECT_EQ(error, "Cannot read the analysis file kort.tot: it is damaged, cut short or not an analysis file.");
}

// A file cut anywhere is refused, whichever layout the cut leaves readable at its start; nothing is taken.
TEST(AnalysisFile, AFileCutAnywhereIsRefusedNotReadAsAnEmptyAnalysis) {
    TotalAnalysClass a;
    a.AntalÅtgärder = 3;
    a.PrisEl = 1.25f;
    for (std::int32_t format : {201206, 201400}) {
        SCOPED_TRACE(format);
        const std::string bytes = analysisRecordBytes(a, format);
        for (std::size_t cut = 0; cut < bytes.size(); cut += 1 + cut / 50) {
            TotalAnalysClass kept;
            kept.PrisEl = 9;
            std::string error;
            EXPECT_FALSE(readAnalysisRecord(bytes.substr(0, cut), "kort.tot", kept, error)) << cut;
            EXPECT_EQ(kept.PrisEl, 9) << cut;
            EXPECT_NE(error.find("kort.tot"), std::string::npos) << cut;
        }
    }
    // The older layout must end at the file's end; the current one may have the rest of an older file after
    // it, as a save over a longer file left it.
    TotalAnalysClass back;
    std::string error;
    EXPECT_FALSE(readAnalysisRecord(analysisRecordBytes(a, 201400) + "xx", "t.tot", back, error));
    EXPECT_TRUE(readAnalysisRecord(analysisRecordBytes(a, 201206) + "xx", "t.tot", back, error)) << error;
    EXPECT_EQ(back.AntalÅtgärder, 3);
}

TEST(AnalysisFile, SaveOverALongerFileLeavesOnlyTheRecord) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qel_analysis_save_test.tot";
    {
        std::ofstream old(file, std::ios::binary);
        old << std::string(200000, 'x');
    }
    TotalAnalysClass a = plainAnalysis();
    std::string error;
    ASSERT_TRUE(saveAnalysisFile(file, a, error)) << error;
    EXPECT_EQ(plat::readFileBytes(file), analysisRecordBytes(a, 201206));
    TotalAnalysClass back;
    EXPECT_TRUE(loadAnalysisFile(file, back, error)) << error;
    EXPECT_EQ(back.DrawBruksLines, 7);
    std::filesystem::remove(file);
    EXPECT_FALSE(loadAnalysisFile(file, back, error));
}

// A link another user left in a folder anyone may write does not lead the save to the user's own file.
TEST(AnalysisFile, ASaveThroughALinkAnotherUserPlantedIsRefused) {
    if (!qeltest::canPlantLinks())
        GTEST_SKIP() << "only root can make a link that belongs to another user";
    qeltest::TempDir dir;
    const std::filesystem::path shared = qeltest::sharedFolderIn(dir.path());
    qeltest::writeAll(dir / "precious.txt", "precious");
    qeltest::plantLink(shared / "x.tot", dir / "precious.txt");
    std::string error;
    EXPECT_FALSE(saveAnalysisFile(shared / "x.tot", plainAnalysis(), error));
    EXPECT_NE(error.find((shared / "x.tot").string()), std::string::npos) << error;
    EXPECT_NE(error.find("another user"), std::string::npos) << error;
    EXPECT_EQ(qeltest::readAll(dir / "precious.txt"), "precious");
}

// A save that fails is told whole in the user's language, as the file cannot be replaced or could not be
// written; the writer's own English reason is not shown.
TEST(AnalysisFile, TheMessageOfASaveThatFailsIsInTheUsersLanguage) {
    struct Swedish : LocaleTexts {
        std::string languageText(int n) override {
            return n == 7674   ? "Kan inte spara analysfilen "
                   : n == 7675 ? ": skyddad."
                   : n == 7676 ? ": ej skriven."
                               : "";
        }
    } texts;
    ProgramControl control;
    UnattendedPrompt prompt;
    const Services swedish(texts, control, prompt);
    qeltest::TempDir dir;
    const std::filesystem::path locked = dir / "skyddad.tot";
    qeltest::writeAll(locked, "old");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    const std::filesystem::path nowhere = dir / "saknas" / "ny.tot";
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {locked, "Kan inte spara analysfilen " + locked.string() + ": skyddad."},
        {nowhere, "Kan inte spara analysfilen " + nowhere.string() + ": ej skriven."},
    };
    for (const auto &[file, said] : cases) {
        std::string error;
        EXPECT_FALSE(saveAnalysisFile(file, plainAnalysis(), error, &swedish));
        EXPECT_EQ(error, said);
    }
    std::string error;
    EXPECT_FALSE(saveAnalysisFile(nowhere, plainAnalysis(), error));
    EXPECT_EQ(error,
              "Cannot save the analysis file " + nowhere.string() +
                  ": it could not be written; the disk may be full, or the folder may not be written.");
    EXPECT_EQ(qeltest::readAll(locked), "old");
}

// Zeros only are no analysis, however many: the size of a record does not make them one.
TEST(AnalysisFile, AFileOfZeroBytesIsRefusedAsDamaged) {
    qeltest::TempDir dir;
    const std::filesystem::path file = dir / "nollor.tot";
    for (std::size_t size : {std::size_t{0}, std::size_t{1000}, std::size_t{20000}, std::size_t{1} << 20}) {
        SCOPED_TRACE(size);
        qeltest::writeAll(file, std::string(size, '\0'));
        TotalAnalysClass kept = plainAnalysis();
        kept.PrisEl = 9;
        std::string error;
        EXPECT_FALSE(loadAnalysisFile(file, kept, error));
        EXPECT_EQ(error, "Cannot read the analysis file " + file.string() +
                             ": it is damaged, cut short or not an analysis file.");
        EXPECT_EQ(kept.PrisEl, 9);
    }
    // Every record the program writes holds more than zeros, even that of a fresh analysis.
    for (std::int32_t format : {201206, 201400})
        EXPECT_NE(analysisRecordBytes(TotalAnalysClass(), format).find_first_not_of('\0'), std::string::npos);
}

// Nor through a link another user made in a folder only that user may write: the saver is a second user.
TEST(AnalysisFile, ASaveThroughALinkOfAnotherUserIsRefused) {
    qeltest::TempDir dir;
    const qeltest::ThirdUsersLinks scene(dir.path());
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();
    for (const std::filesystem::path &saved :
         {scene.linkToFile("x.tot"), scene.linkToFolder() / "precious.txt"}) {
        SCOPED_TRACE(saved);
        EXPECT_FALSE(scene.savedBySaver([&] {
            std::string error;
            return saveAnalysisFile(saved, plainAnalysis(), error);
        }));
        EXPECT_EQ(qeltest::readAll(scene.precious), "precious");
    }
    EXPECT_EQ(scene.saversFiles(), std::vector<std::string>{"precious.txt"});
}

TEST(AnalysisFile, CopyOfKeepsThirtyMeasures) {
    TotalAnalysClass source;
    source.AntalÅtgärder = 30;
    source.Åtgärd.clear();
    for (int i = 0; i <= 31; ++i) {
        source.Åtgärd.push_back(std::make_unique<TotalAnalysÅtgärdClass>());
        source.Åtgärd.back()->Namn = "Åtgärd " + std::to_string(i);
        source.Åtgärd.back()->kostnad = static_cast<float>(100 * i);
    }
    source.PrisVärme = 0.8f;
    source.ValKod = 1;
    TotalAnalysClass copy;
    copy.ValKod = 2;
    CopyOf(copy, source);
    ASSERT_EQ(copy.AntalÅtgärder, 30);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(copy.Åtgärd[static_cast<std::size_t>(i)]->Namn, "Åtgärd " + std::to_string(i));
        EXPECT_EQ(copy.Åtgärd[static_cast<std::size_t>(i)]->nr, i);
    }
    EXPECT_EQ(copy.PrisVärme, 0.8f);
    EXPECT_EQ(copy.ValKod, 2); // the criterion is the copy's own
    // The copy is deep.
    source.Åtgärd[5]->Namn = "ändrad";
    EXPECT_EQ(copy.Åtgärd[5]->Namn, "Åtgärd 5");
    // And survives a record: 30 measures written and read back.
    TotalAnalysClass back;
    std::string error;
    ASSERT_TRUE(readAnalysisRecord(analysisRecordBytes(copy), "c.tot", back, error)) << error;
    EXPECT_EQ(back.AntalÅtgärder, 30);
    EXPECT_EQ(back.Åtgärd[30]->Namn, "Åtgärd 30");
}

TEST(AnalysisFile, DeldataAndClone) {
    auto names = [](const TotalAnalysClass &a) {
        std::string s;
        for (int i = 1; i <= a.AntalÅtgärder; ++i)
            s += a.Åtgärd[static_cast<std::size_t>(i)]->Namn;
        return s;
    };
    auto abc = [] {
        TotalAnalysClass a;
        a.AntalÅtgärder = 3;
        a.Åtgärd.clear();
        for (const char *n : {"0", "a", "b", "c", "4"}) {
            a.Åtgärd.push_back(std::make_unique<TotalAnalysÅtgärdClass>());
            a.Åtgärd.back()->Namn = n;
        }
        return a;
    };
    struct Op {
        bool del;
        int i;
        const char *after;
    };
    const Op ops[] = {{true, 2, "ac"},    {true, 1, "bc"},   {true, 3, "ab"},
                      {true, 0, "abc"},   {true, 4, "abc"},  {false, 1, "aabc"},
                      {false, 3, "abcc"}, {false, 0, "abc"}, {false, 4, "abc"}};
    for (const Op &op : ops) {
        TotalAnalysClass a = abc();
        if (op.del)
            Deldata(a, op.i);
        else
            Clone(a, op.i);
        EXPECT_EQ(names(a), op.after) << (op.del ? "Deldata " : "Clone ") << op.i;
    }
}

} // namespace
