// The names of the detailed fan schedules: kept across a save and a read, in the stamp text, with the
// rest of the file laid out as a reader that drops the stamp text expects.
#include "common/string_field.h"
#include "project/default_projects.h"
#include "project/fan_schedule_names.h"
#include "project/project_file_writer.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "startup/open_project_files.h"

#include <gtest/gtest.h>

namespace {

using namespace qel;

TEST(FanScheduleNames, StampTextCarriesBothNamesWhateverTheyHold) {
    const FanScheduleNames cases[] = {
        {"Kontor", "Helg"}, {"", "Helg"},    {"Kontor", ""},      {"a;b", "c\\d"},
        {";", "\\"},        {"\\;", ";\\;"}, {"Öppet 8-17", "x"}, {";DetaljFan=", "y"},
    };
    for (const auto &names : cases) {
        const std::string text = StampTextWithFanNames(kProgramStampText, names);
        EXPECT_EQ(text.rfind(kProgramStampText, 0), 0u) << text;
        const auto back = FanNamesOfStampText(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, names) << text;
    }
}

TEST(FanScheduleNames, NoNamesLeaveTheStampAloneAndOtherTextsCarryNone) {
    EXPECT_EQ(StampTextWithFanNames(kProgramStampText, {"", ""}), kProgramStampText);
    const char *none[] = {
        "QEL 2012",
        "",
        "QEL 2012;DetaljFan=",
        "QEL 2012;DetaljFan=a",
        "QEL 2012;DetaljFan=a;b;c",
        "QEL 2012;DetaljFan=a;b\\",
    };
    for (const char *text : none)
        EXPECT_FALSE(FanNamesOfStampText(text).has_value()) << text;
}

class FanScheduleNamesInFiles : public qeltest::ProjectFileTest {};

std::string stringField(const std::string &text) {
    plat::BinaryWriter w;
    WriteStringField(w, text);
    return w.bytes();
}

TEST_F(FanScheduleNamesInFiles, NamesOfBothDayTypesSurviveASaveAndARead) {
    NewProject(0);
    Project &p = project();
    const std::string file = path("fans.qel");
    p.Ps_AktuelProjectFile = file;
    p.Bl_DetaljFan(1) = {1, 3, ""};
    p.Bl_DetaljFan(2) = {1, 4, ""};
    const std::string plain = bytesOfOpenProject(file);
    p.Bl_DetaljFan(1).Text = "Kontor; dag";
    p.Bl_DetaljFan(2).Text = "Helg\\natt";
    ASSERT_TRUE(SaveProjectFile()) << (warnings.empty() ? "" : warnings.back());
    const std::string named = qeltest::readAll(file);

    // Only the stamp text differs from the file without names, so a reader that drops it reads every
    // other field where it always was.
    const std::string oldStamp = stringField(kProgramStampText);
    const size_t at = plain.find(oldStamp);
    ASSERT_NE(at, std::string::npos);
    std::string expected = plain;
    expected.replace(at, oldStamp.size(),
                     stringField(StampTextWithFanNames(kProgramStampText, {"Kontor; dag", "Helg\\natt"})));
    EXPECT_EQ(named, expected);

    NewProject(0);
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
    EXPECT_EQ(project().Bl_DetaljFan(1), (DetailFanChoice{1, 3, "Kontor; dag"}));
    EXPECT_EQ(project().Bl_DetaljFan(2), (DetailFanChoice{1, 4, "Helg\\natt"}));
    ASSERT_TRUE(SaveProjectFile());
    EXPECT_EQ(qeltest::readAll(file), named);
}

} // namespace
