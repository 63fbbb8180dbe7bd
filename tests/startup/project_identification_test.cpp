/*
 * Checks the project's identification fields, each a name, a value and a flag, on their way
 * through header files and into the project. The field names and header cells live in the program
 * settings, so loading a header file changes shared state at once, while storing one only reads
 * it. Questions go to a scripted prompt, whose answers must be queued before the call that asks,
 * and the time comes from a clock set by hand. Accepting the fields writes them back and renews
 * the project's change stamp only when something has changed.
 */
#include "startup/project_identification.h"

#include "platform/text_file.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "startup/program_state.h"
#include "support/manual_clock.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using qel::MsgResult;
using qel::ProjectIdFields;

class ProjectIdentificationTest : public ::testing::Test {
protected:
    // The names set here, "setting 0" and on, differ from the "name 0" and on of typed(), so a
    // test can tell whether a name came from the settings or from the window.
    void SetUp() override {
        state->prompt = &prompt;
        state->clock = &clock;
        qel::ProgramSettings &s = qel::popt();
        for (int i = 0; i < qel::kIdFields; ++i)
            s.BlanketOriginal(i) = "setting " + std::to_string(i);
        s.BlanketHeader(3) = "cell three";
    }

    // What a user might have entered in the window. The flags alternate, 0 for even fields and 1
    // for odd ones, so a shift by one field shows.
    ProjectIdFields typed() const {
        ProjectIdFields f;
        for (int i = 0; i < qel::kIdFields; ++i) {
            f.names[i] = "name " + std::to_string(i);
            f.values[i] = "value " + std::to_string(i);
            f.flags[i] = static_cast<std::int16_t>(i % 2);
        }
        return f;
    }
    // Returns copies, so a list taken before a call can be compared with the settings after it.
    std::array<std::string, qel::kIdFields> settingsNames() const {
        std::array<std::string, qel::kIdFields> names;
        for (int i = 0; i < qel::kIdFields; ++i)
            names[i] = qel::popt().BlanketOriginal(i);
        return names;
    }

    qeltest::TempDir dir;
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ManualClock clock;
};

TEST_F(ProjectIdentificationTest, HeaderFilesOf191And213LinesRoundTripAndStoringRenamesNothing) {
    const std::array<std::string, qel::kIdFields> before = settingsNames();
    const std::string layout = (dir / "layout.qelhead").string(), full = (dir / "full.qelhead").string();
    // With false only the layout is written; with true the values and flags follow it.
    ASSERT_TRUE(qel::storeHeaderFile(layout, typed(), false));
    ASSERT_TRUE(qel::storeHeaderFile(full, typed(), true));
    EXPECT_EQ(settingsNames(), before) << "Store does not rename the fields";

    const std::vector<std::string> layoutLines = plat::readTextFile(layout);
    const std::vector<std::string> fullLines = plat::readTextFile(full);
    ASSERT_EQ(layoutLines.size(), 191u);
    // The 22 extra lines are a value and a flag for each of 11 fields: 191 + 2 * 11 = 213.
    ASSERT_EQ(fullLines.size(), 213u);
    EXPECT_EQ(fullLines[5], "name 5");
    EXPECT_EQ(fullLines[11 + 3 * 6], "cell three");
    // The last 22 lines alternate value and flag; a flag of 1 is a blank, the digit and a blank.
    EXPECT_EQ(fullLines[191], "value 0");
    EXPECT_EQ(fullLines[192], " 0 ");
    EXPECT_EQ(fullLines[193], "value 1");
    EXPECT_EQ(fullLines[194], " 1 ");

    // Loading the full file gives back everything the window showed.
    ProjectIdFields shown;
    // Changed after storing, so the old text can only come back from the file.
    qel::popt().BlanketHeader(3) = "changed";
    prompt.answer(MsgResult::Yes);
    const qel::HeaderFileLoad loaded = qel::loadHeaderFile(full, true, shown);
    EXPECT_TRUE(loaded.panelCloses);
    ASSERT_TRUE(loaded.shown);
    EXPECT_EQ(*loaded.shown, typed());
    EXPECT_EQ(qel::popt().BlanketHeader(3), "cell three");
    EXPECT_EQ(settingsNames(), typed().names) << "a load renames at once";

    // The layout alone, loaded with the values asked for, leaves the slots as they were.
    ProjectIdFields other = typed();
    other.names[0] = "other name";
    other.values[0] = "other value";
    prompt.answer(MsgResult::Yes);
    ASSERT_TRUE(qel::storeHeaderFile(layout, other, false));
    // The values have slots in the settings right after the 11 names, so slot 11 belongs to value
    // 0. The full load above filled these slots, and this line replaces the first one.
    qel::popt().BlanketOriginal(11) = "slot kept";
    prompt.answer(MsgResult::Yes);
    const qel::HeaderFileLoad partial = qel::loadHeaderFile(layout, true, ProjectIdFields{});
    ASSERT_TRUE(partial.shown);
    EXPECT_EQ(partial.shown->names[0], "other name");
    // Neither "other value", which a layout does not store, nor the empty fields passed in: value
    // 0 comes from its slot. Value 1 and the flags are still those of the full load.
    EXPECT_EQ(partial.shown->values[0], "slot kept");
    EXPECT_EQ(partial.shown->values[1], "value 1");
    EXPECT_EQ(partial.shown->flags, typed().flags);
}

TEST_F(ProjectIdentificationTest, StoringOverAFileNeedsAYes) {
    const fs::path file = dir / "h.qelhead";
    qeltest::writeAll(file, "old");
    // No must come first, since the answer Yes replaces the "old" text that both rounds compare
    // with.
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        prompt.answer(answer);
        EXPECT_EQ(qel::storeHeaderFile(file.string(), typed(), false), answer == MsgResult::Yes);
        EXPECT_EQ(prompt.asked().back().title, "EXITERANDE FIL");
        EXPECT_EQ(qeltest::readAll(file) == "old", answer == MsgResult::No);
    }
}

TEST_F(ProjectIdentificationTest, LoadingNeedsAnExistingPlainNameAndAYes) {
    const fs::path file = dir / "h.qelhead";
    ASSERT_TRUE(qel::storeHeaderFile(file.string(), typed(), true));
    const std::array<std::string, qel::kIdFields> before = settingsNames();

    // A pattern enables the button but loads nothing and asks nothing; so does a missing file.
    const std::string pattern = (dir / "*.QELHEAD").string();
    // The pattern is in capitals and the file name is not, yet they match.
    EXPECT_TRUE(qel::headerFileMatches(pattern));
    EXPECT_FALSE(qel::headerFileMatches((dir / "x*.qelhead").string()));
    for (const std::string &name : {pattern, (dir / "missing.qelhead").string()}) {
        const qel::HeaderFileLoad load = qel::loadHeaderFile(name, true, ProjectIdFields{});
        EXPECT_FALSE(load.panelCloses) << name;
        EXPECT_FALSE(load.shown) << name;
    }
    // This also covers the store at the top: writing to a new name asks nothing.
    EXPECT_TRUE(prompt.asked().empty());

    // No closes the panel and loads nothing.
    prompt.answer(MsgResult::No);
    const qel::HeaderFileLoad refused = qel::loadHeaderFile(file.string(), true, ProjectIdFields{});
    EXPECT_TRUE(refused.panelCloses);
    EXPECT_FALSE(refused.shown);
    EXPECT_EQ(settingsNames(), before);

    // A damaged file is told and changes nothing.
    std::vector<std::string> lines = plat::readTextFile(file);
    lines[12] = "not a number";
    ASSERT_TRUE(plat::writeTextFile(file, lines));
    // The Yes answers the question before the load; the message about the damage closes by itself.
    prompt.answer(MsgResult::Yes).okBoxesAnswerThemselves();
    const qel::HeaderFileLoad damaged = qel::loadHeaderFile(file.string(), true, ProjectIdFields{});
    EXPECT_FALSE(damaged.shown);
    EXPECT_EQ(settingsNames(), before);
    // The message quotes the text that could not be read, so the user can find it in the file.
    EXPECT_NE(prompt.asked().back().text.find("not a number"), std::string::npos);
}

TEST_F(ProjectIdentificationTest, AcceptingStoresChangesAndRenewsTheStampOfAChangedProject) {
    qel::Project &p = qel::project();
    clock.setLocal({2012, 3, 4, 5, 6, 7});
    struct Case {
        const char *what;
        bool changedBefore;
        bool edit;
        bool stamped;
    } cases[] = {
        {"nothing changed", false, false, false},
        {"the project had changes", true, false, true},
        {"an edit", false, true, true},
    };
    for (const Case &c : cases) {
        p.DataChanged = c.changedBefore ? -1 : 0;
        // No real stamp equals 1, so any other value afterwards means that the stamp was renewed.
        p.Pv_ChangeTime = 1;
        ProjectIdFields shown = qel::currentProjectId();
        if (c.edit) {
            shown.names[5] = "Beskrivning 2";
            shown.values[2] = "Kund AB";
            shown.flags[2] = 1;
        }
        qel::acceptProjectId(shown);
        EXPECT_EQ(p.Pv_ChangeTime != 1, c.stamped) << c.what;
        // The fields are stored as shown in all three cases, also when no stamp is set.
        EXPECT_EQ(qel::currentProjectId(), shown) << c.what;
    }
    // The stamp is the local time as digits, two each for year, month, day, hour, minute and
    // second: 2012-03-04 05:06:07 becomes 120304050607. A double holds these twelve digits
    // exactly.
    EXPECT_EQ(p.Pv_ChangeTime, 120304050607.0);

    // "Restore original" then OK: the default names, a name that differed counted as a change.
    p.DataChanged = 0;
    p.Pv_ChangeTime = 1;
    // Starts from the names the edit case left, with "Beskrivning 2" in field 5, so the default
    // names differ and count as a change although DataChanged is 0.
    ProjectIdFields restored = qel::currentProjectId();
    restored.names = qel::defaultIdFieldNames();
    qel::acceptProjectId(restored);
    EXPECT_EQ(p.Pv_ChangeTime, 120304050607.0);
    EXPECT_EQ(qel::popt().BlanketOriginal(5), qel::popt().Language().Strings(983));
}

} // namespace
