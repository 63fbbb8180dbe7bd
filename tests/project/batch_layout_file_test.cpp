// The batch layout file and the floor area read from a project file.
#include "project/batch_layout_file.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "startup/open_project_files.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

// Checks how ReadWriteBatchFileKeys turns a project's batch table into keyed text and back, how
// the open and save commands wrap that exchange, and what SumProjectFileAreas gives for a project
// file. One function serves both directions, chosen by kWrite or kRead, so the tests write from
// one Project and read into another. The commands get their dialogs from a Host subclass and their
// questions from the services passed in, so no test waits for a user. What a command tells the
// user ends up in the fixture's messages list.
class BatchLayout : public ProjectFileTest {};

TEST_F(BatchLayout, TwoAreaZonesAndOneTimeZoneGiveSixGroupsInAreaZoneOrder) {
    Project &p = project();
    p.Qe_ZonAntalArea = 2;
    p.Qe_ZonAntalTime = 1;
    p.Qe_BatchFiler(1, 2).Filname = "C:\\p\\sista.qel";
    p.Qe_BatchFiler(1, 2).Area = 12.5f;
    KeyValueFile out = KeyValueFile::forWriting(",");
    ReadWriteBatchFileKeys(out, kWrite, p);
    const std::vector<std::string> &lines = out.lines();
    // Both zone counts are upper bounds for indexes that start at 0, so 2 area zones and 1 time
    // zone give (2 + 1) * (1 + 1) = 6 groups. Each group takes eight lines after the eight header
    // lines, 56 in all.
    ASSERT_EQ(lines.size(), 8u + 6 * 8);
    EXPECT_EQ(lines[0], "FileType\tQES0701");
    EXPECT_EQ(lines[6], "Qe_ZonAntalArea\t2");
    EXPECT_EQ(lines[8], "Qe_BatchFiler(0,0).Filname\t");
    EXPECT_EQ(lines[16], "Qe_BatchFiler(1,0).Filname\t");
    EXPECT_EQ(lines[24], "Qe_BatchFiler(0,1).Filname\t");
    EXPECT_EQ(lines[8 + 5 * 8 + 2], "Qe_BatchFiler(1,2).Area\t12.5"); // "." whatever the machine's sign

    // Read back into another project; the header's values are not compared.
    Project q;
    std::vector<std::string> text = lines;
    text[0] = "FileType\tsomething else";
    std::string all;
    for (const std::string &l : text)
        all += l + "\r\n";
    qeltest::writeAll(path("b.qes"), all);
    KeyValueFile in = KeyValueFile::openForReading(path("b.qes"));
    ReadWriteBatchFileKeys(in, kRead, q);
    EXPECT_EQ(q.Qe_ZonAntalArea, 2);
    EXPECT_EQ(q.Qe_BatchFiler(1, 2).Filname, "C:\\p\\sista.qel");
    EXPECT_EQ(q.Qe_BatchFiler(1, 2).Area, 12.5f);
}

TEST_F(BatchLayout, AFileEndingAfterTheCountsKeepsTheEntries) {
    // Just the eight header lines, with keys that match no real name, so the read goes by
    // position. The seventh and eighth lines hold the area and time zone counts, 3 and 2.
    qeltest::writeAll(path("short.qes"), "a\t1\r\nb\t1\r\nc\t1\r\nd\t1\r\ne\t1\r\nf\t1\r\ng\t3\r\nh\t2\r\n");
    Project q;
    q.Qe_BatchFiler(0, 0).Filname = "kept";
    KeyValueFile in = KeyValueFile::openForReading(path("short.qes"));
    ReadWriteBatchFileKeys(in, kRead, q);
    EXPECT_EQ(q.Qe_ZonAntalArea, 3);
    EXPECT_EQ(q.Qe_ZonAntalTime, 2);
    EXPECT_EQ(q.Qe_BatchFiler(0, 0).Filname, "kept");
}

// The open command asks about a file that ends early through the prompt of the services it is given,
// and the user's answer keeps what was read.
TEST_F(BatchLayout, TheOpenCommandAsksAboutAShortFileThroughItsOwnPrompt) {
    qeltest::writeAll(path("short.qes"), "a\t1\r\nb\t1\r\nc\t1\r\nd\t1\r\ne\t1\r\nf\t1\r\ng\t3\r\nh\t2\r\n");
    class Chooser : public Host {
    public:
        Chooser(ProjectFileTest &test, std::string file) : Host(test), file_(std::move(file)) {}
        std::optional<std::string> openDialog(const SaveDialogRequest &) override { return file_; }

    private:
        std::string file_;
    } host(*this, path("short.qes"));
    UnattendedServices defaults;
    qeltest::ScriptedPrompt prompt;
    prompt.answer(MsgResult::No);
    Project q;
    q.Qe_BatchFiler(0, 0).Filname = "kept";
    // Texts and control come from the defaults but the prompt is the scripted one, so a question
    // sent to another prompt would leave asked() empty.
    OpenBatchFile({q, host, dir.path().string(), ".", Services(defaults.texts, defaults.control, prompt)});
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Corrupt inifile. Do you whant to recreate it?");
    EXPECT_EQ(q.Qe_ZonAntalArea, 3);
    EXPECT_EQ(q.Qe_ZonAntalTime, 2);
    EXPECT_EQ(q.Qe_BatchFiler(0, 0).Filname, "kept");
    EXPECT_TRUE(messages.empty());
}

// The save command writes a table that names a file, and tells the user, without a dialog or a file,
// when the table names none (as the batch window's Avbryt leaves the table of a project that had none).
TEST_F(BatchLayout, TheSaveCommandWritesNoLayoutWithoutFiles) {
    class Chooser : public Host {
    public:
        Chooser(ProjectFileTest &test, std::string file) : Host(test), file_(std::move(file)) {}
        std::optional<std::string> saveDialog(const SaveDialogRequest &) override {
            ++asked;
            return file_;
        }
        int asked = 0;

    private:
        std::string file_;
    } host(*this, path("saved.qes"));
    UnattendedServices defaults;
    Project q;
    q.Qe_ZonAntalArea = 2;
    q.Qe_ZonAntalTime = 1;
    SaveBatchFile({q, host, dir.path().string(), ".", defaults.services});
    EXPECT_EQ(host.asked, 0);
    EXPECT_FALSE(std::filesystem::exists(path("saved.qes")));
    EXPECT_EQ(messages, std::vector<std::string>{kEmptyBatchLayout});
    messages.clear();
    // Names the very last entry within the counts, so the search for a file name has to cover the
    // table up to (1,2).
    q.Qe_BatchFiler(1, 2).Filname = "C:\\p\\sista.qel";
    SaveBatchFile({q, host, dir.path().string(), ".", defaults.services});
    EXPECT_EQ(host.asked, 1);
    EXPECT_TRUE(std::filesystem::exists(path("saved.qes")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(BatchLayout, ZonesBeyondTheTableStopTheWork) {
    Project p;
    // These counts ask for (11 + 1) * (0 + 1) = 12 groups, but the area index ends at 10. The
    // write stops there without an exception, after 8 + 11 * 8 = 96 lines.
    p.Qe_ZonAntalArea = 11;
    p.Qe_ZonAntalTime = 0;
    KeyValueFile out = KeyValueFile::forWriting(".");
    ReadWriteBatchFileKeys(out, kWrite, p);
    EXPECT_EQ(out.lines().size(), 8u + 11 * 8);
}

TEST_F(BatchLayout, FloorAreaOfAProjectFile) {
    NewProject(0);
    project().Qe_Totalyta = 777;
    project().Ps_AktuelProjectFile = path("p.qel");
    ASSERT_TRUE(SaveProjectFile());
    // The open project gets another area than the saved one, so 777 can come only from the file
    // and 5 only from the open project.
    project().Qe_Totalyta = 5;
    EXPECT_EQ(SumProjectFileAreas(openProjectBatchLayout(), path("p.qel")), 777);
    EXPECT_EQ(SumProjectFileAreas(openProjectBatchLayout(), path("missing.qel")), 5);
    EXPECT_EQ(messages.back(), "No File: " + path("missing.qel"));
    // The first 100 characters of a good file give one that ends too early, and the result falls
    // back on the open project's area.
    qeltest::writeAll(path("cut.qel"), qeltest::readAll(path("p.qel")).substr(0, 100));
    EXPECT_EQ(SumProjectFileAreas(openProjectBatchLayout(), path("cut.qel")), 5);
}

} // namespace
