// The open and save commands, the building-drawing template file and the notes file.
#include "legacy_fixtures.h"
#include "platform/vb.h"
#include "project/arch_file.h"
#include "project/default_projects.h"
#include "project/notes_file.h"
#include "project/project_files.h"
#include "project_test_support.h"
#include "results/result_store.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/global_objects.h"
#include "startup/open_project_files.h"
#include "startup/project_commands.h"
#include "support/manual_clock.h"
#include "support/planted_link.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

// The template test compares the first three bytes of a saved file with codedQ, codedE and codedL
// in that order. Going through codedByte keeps the expected header tied to the coding and not to
// literal byte values.
std::uint8_t codedQ() {
    return qeltest::codedByte('Q');
}
std::uint8_t codedE() {
    return qeltest::codedByte('E');
}
std::uint8_t codedL() {
    return qeltest::codedByte('L');
}

TEST(NotesFile, PathBesideTheProject) {
    EXPECT_EQ(NotesFilePathFor("C:\\p\\hus.qel", "rtf"), "C:\\p\\hus.rtf");
    EXPECT_EQ(NotesFilePathFor("/a.b/hus", "rtf"), "/a.rtf");
    // Without a dot there is nothing to cut at, so the result is empty; the extension is not
    // simply added to the name.
    EXPECT_EQ(NotesFilePathFor("hus", "rtf"), "");
    EXPECT_EQ(NotesFilePathFor(".qel", "rtf"), ""); // the first character is not looked at
}

// Calls SaveNotesFile directly, with no project open. The program state holds the record of
// working files that notesWorkingFiles() returns, so each test starts with a record of its own,
// and the files lie in a temporary folder of its own.
class NotesFileCopy : public ::testing::Test {
protected:
    ScopedProgramState state;
    qeltest::TempDir dir;
    // The rename question answered as rename says (and recorded), the dialog offering the names in turn.
    class NotesHost : public ProjectFileHost {
    public:
        // The question is recorded before it is answered, so a test can count the questions and
        // compare their texts whether the answer is yes or no.
        bool askYesNo(const std::string &text, const std::string &) override {
            asked.push_back(text);
            return rename;
        }
        // Names are handed out from the front, one for each dialog. With none left the dialog
        // answers nullopt, as a cancelled dialog does.
        std::optional<std::string> saveDialog(const SaveDialogRequest &) override {
            if (offered.empty())
                return std::nullopt;
            std::string name = offered.front();
            offered.erase(offered.begin());
            return name;
        }
        bool rename = false;
        std::vector<std::string> asked;
        std::vector<std::string> offered;
    };
    NotesHost services;
    const std::string folder;
};

TEST_F(NotesFileCopy, ReplacesAWritableFileAndCreatesAnEmptyOneWithoutNotes) {
    const std::string source = (dir / "temp.rtf").string();
    // Not const, because SaveNotesFile takes the path by reference and changes it when the user
    // picks another name.
    std::string dest = (dir / "p.rtf").string();
    qeltest::writeAll(dest, "old");
    // The source has to be written through writeNotesWorkingFile, which enters it in the record.
    // SaveNotesFile copies a recorded file only, so a plain writeAll here would leave "old" in
    // place.
    ASSERT_TRUE(writeNotesWorkingFile(notesWorkingFiles(), source, "new notes"));
    SaveNotesFile(notesWorkingFiles(), source, dest, "Anteckningsfil", "rtf", services, folder);
    EXPECT_EQ(qeltest::readAll(dest), "new notes");

    // none.rtf does not exist. With no notes to copy, a destination that is missing is created
    // empty, while one that already has contents keeps them, as the second call on the same path
    // shows with "kept".
    std::string fresh = (dir / "q.rtf").string();
    SaveNotesFile(notesWorkingFiles(), (dir / "none.rtf").string(), fresh, "Anteckningsfil", "rtf", services,
                  folder);
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_EQ(qeltest::readAll(fresh), "");
    qeltest::writeAll(fresh, "kept");
    SaveNotesFile(notesWorkingFiles(), (dir / "none.rtf").string(), fresh, "Anteckningsfil", "rtf", services,
                  folder);
    EXPECT_EQ(qeltest::readAll(fresh), "kept");
}

TEST_F(NotesFileCopy, AFolderInTheWayAsksForAnotherNameAndTestsItAgain) {
    const std::string source = (dir / "temp.rtf").string();
    ASSERT_TRUE(writeNotesWorkingFile(notesWorkingFiles(), source, "notes"));
    // A folder cannot be written as a file, so both p.rtf and also.rtf are unusable names. The
    // save must try the chosen name again and not trust it: p.rtf gives the first question,
    // also.rtf the second, and other.rtf is free, which makes two questions in all.
    std::filesystem::create_directory(dir / "p.rtf");
    std::filesystem::create_directory(dir / "also.rtf");
    // A reference and not a copy, so that it shows the questions added during the save below.
    const std::vector<std::string> &asked = services.asked;
    services.rename = true;
    services.offered = {(dir / "also.rtf").string(), (dir / "other.rtf").string()};
    std::string dest = (dir / "p.rtf").string();
    SaveNotesFile(notesWorkingFiles(), source, dest, "Anteckningsfil", "rtf", services, folder);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "Filen " + (dir / "p.rtf").string() + " kan ej lagras, vill du byta namn?");
    // The caller's variable now holds the name that was really used, which is how the new notes
    // path gets back to the caller.
    EXPECT_EQ(dest, (dir / "other.rtf").string());
    EXPECT_EQ(qeltest::readAll(dest), "notes");

    // No: nothing is copied, and the proposed path stays.
    services.rename = false;
    std::string declined = (dir / "p.rtf").string();
    SaveNotesFile(notesWorkingFiles(), source, declined, "Anteckningsfil", "rtf", services, folder);
    EXPECT_EQ(declined, (dir / "p.rtf").string());
}

// Walks through the ways a file can come to stand under the working name. Each case is saved
// twice, over an existing notes file and to a missing one, since a refused source has a different
// outcome in each: the first keeps "old notes", the second is created empty.
TEST_F(NotesFileCopy, OnlyATemporaryTheProgramWroteAndLeftUnchangedIsCopied) {
    namespace fs = std::filesystem;
    const std::string source = (dir / "QEL_Notes_Temp20240101120000.rtf").string();
    struct Case {
        const char *name;
        // Sets up the source for one case. An ASSERT that fails inside it leaves the lambda only,
        // not the test body.
        std::function<void()> prepare;
        const char *copied; // nullptr: the notes file is left as it was
    };
    const Case cases[] = {
        {"written by the program",
         [&] { ASSERT_TRUE(writeNotesWorkingFile(notesWorkingFiles(), source, "ours")); }, "ours"},
        {"planted under the expected name", [&] { qeltest::writeAll(source, "planted"); }, nullptr},
        {"replaced after the program wrote it",
         [&] {
             // The recorded path is still right after the rename, but the file now standing there
             // is another one. The path alone therefore cannot be what decides whether the file is
             // copied.
             ASSERT_TRUE(writeNotesWorkingFile(notesWorkingFiles(), source, "ours"));
             qeltest::writeAll(dir / "other.rtf", "planted");
             fs::rename(dir / "other.rtf", source);
         },
         nullptr},
        {"changed after the program wrote it",
         [&] {
             // Here the path stays the same and the contents go from "ours" to "changed", so the
             // check must also notice a change made after the recorded write.
             ASSERT_TRUE(writeNotesWorkingFile(notesWorkingFiles(), source, "ours"));
             qeltest::writeAll(source, "changed");
         },
         nullptr},
        {"a link to a file the program wrote",
         [&] {
             // real.rtf is recorded and unchanged, but the source is only a link to it. A check
             // that followed the link would find good contents and copy them; the expected result
             // is a refusal.
             ASSERT_TRUE(writeNotesWorkingFile(notesWorkingFiles(), (dir / "real.rtf").string(), "ours"));
             fs::create_symlink(dir / "real.rtf", source);
         },
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case, so that a file recorded by one case does not count as the
        // program's own in the next. It must be in place before prepare runs, since prepare writes
        // into the record.
        ScopedProgramState fresh;
        // Clears what the previous case left. create_symlink fails if the source name is taken,
        // and q.rtf must be missing for the second save to create it. remove takes away a link
        // itself and not its target, and does not fail on a name that is absent.
        for (const char *name : {"QEL_Notes_Temp20240101120000.rtf", "real.rtf", "p.rtf", "q.rtf"})
            fs::remove(dir / name);
        c.prepare();
        std::string existing = (dir / "p.rtf").string();
        qeltest::writeAll(existing, "old notes");
        SaveNotesFile(notesWorkingFiles(), source, existing, "Anteckningsfil", "rtf", services, folder);
        EXPECT_EQ(qeltest::readAll(existing), c.copied ? c.copied : "old notes");
        std::string created = (dir / "q.rtf").string();
        SaveNotesFile(notesWorkingFiles(), source, created, "Anteckningsfil", "rtf", services, folder);
        EXPECT_TRUE(fs::exists(created));
        EXPECT_EQ(qeltest::readAll(created), c.copied ? c.copied : "");
    }
}

// Runs the same notes handling through whole projects: NewProject, SaveProjectFile and
// ReadProjectFile. The working files go to dir/work and the projects to dir, so the two kinds of
// notes file are never mixed up.
class ProjectNotes : public ProjectFileTest {
protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        std::filesystem::create_directory(dir / "work");
        // Must come before a test calls NewProject, because that call builds NotesTempFile from
        // the temporary folder in force at the time.
        qeltest::setTempDir((dir / "work").string() + "/");
    }
    // Goes straight to SaveProjectFile under the given name, so none of the save command's
    // questions come into play.
    bool save(const std::string &target) {
        project().Ps_AktuelProjectFile = target;
        return SaveProjectFile();
    }
};

TEST_F(ProjectNotes, APlantedNotesFileIsIgnoredAndTheProgramsOwnNotesAreSaved) {
    NewProject(0);
    Project &p = project();
    // rfind with position 0 can match at the start only, so this is a test that the path begins
    // with the work folder and the fixed part of the name.
    ASSERT_EQ(p.NotesTempFile.rfind((dir / "work").string() + "/QEL_Notes_Temp", 0), 0u) << p.NotesTempFile;
    // Kind 1 keeps the notes in a file of their own beside the project; kind 0 keeps the text
    // inside the project file. The name "notes" is only a start value, which the save replaces
    // with the path made from the project's name.
    p.NotesFileKind = 1;
    p.NotesFileName = "notes";
    // Written past the record, so the save treats it as foreign: hus.rtf is created but stays
    // empty.
    qeltest::writeAll(p.NotesTempFile, "{\\rtf1 planted}");
    ASSERT_TRUE(save(path("hus.qel"))) << (warnings.empty() ? "" : warnings.back());
    EXPECT_EQ(p.NotesFileName, path("hus.rtf"));
    EXPECT_TRUE(std::filesystem::exists(path("hus.rtf")));
    EXPECT_EQ(qeltest::readAll(path("hus.rtf")), "");

    // The same path, now written through the record. The second save therefore copies it over the
    // empty hus.rtf.
    ASSERT_TRUE(writeNotesWorkingFile(notesWorkingFiles(), p.NotesTempFile, "{\\rtf1 ours}"));
    ASSERT_TRUE(save(path("hus.qel")));
    EXPECT_EQ(qeltest::readAll(path("hus.rtf")), "{\\rtf1 ours}");
}

// The working file is named by the program's clock: a new project and a read each stamp it with the
// time they happen.
TEST_F(ProjectNotes, WorkingFileNamesCarryTheClocksTime) {
    qeltest::ManualClock clock;
    state->clock = &clock;
    clock.setLocal({2012, 3, 7, 9, 5, 3});
    NewProject(0);
    // Year, month, day, hour, minute and second follow each other, each padded to its full width:
    // 2012-03-07 09:05:03 becomes 20120307090503.
    EXPECT_EQ(project().NotesTempFile, (dir / "work").string() + "/QEL_Notes_Temp20120307090503.rtf");
    ASSERT_TRUE(save(path("c.qel")));
    // Earlier than the first time on purpose of the check: the name must follow the clock as it
    // stands at the read, not keep the first stamp or just move forward.
    clock.setLocal({1999, 12, 31, 23, 59, 58});
    ASSERT_EQ(ReadProjectFile(path("c.qel"), 0), 1);
    EXPECT_EQ(project().NotesTempFile, (dir / "work").string() + "/QEL_Notes_Temp19991231235958.rtf");
}

TEST_F(ProjectNotes, NotesReadWithAProjectAreSavedWithItUnderANewName) {
    NewProject(0);
    project().NotesFileKind = 1;
    project().NotesFileName = "notes";
    ASSERT_TRUE(save(path("a.qel")));
    ASSERT_EQ(project().NotesFileName, path("a.rtf"));
    // The notes are changed on disk after the save, so the text found later can only have come in
    // through the read and not from an older working file.
    qeltest::writeAll(path("a.rtf"), "{\\rtf1 read}");

    ASSERT_EQ(ReadProjectFile(path("a.qel"), 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
    // The read makes its own working copy of a.rtf and records it. That is why the save under
    // b.qel may copy it, although a.rtf itself was not written through the record.
    const std::string working = project().NotesTempFile;
    EXPECT_EQ(qeltest::readAll(working), "{\\rtf1 read}");
    ASSERT_TRUE(save(path("b.qel")));
    EXPECT_EQ(project().NotesFileName, path("b.rtf"));
    EXPECT_EQ(qeltest::readAll(path("b.rtf")), "{\\rtf1 read}");
}

// The working file the program wrote goes when a new project or a read replaces it and when the program
// ends; a file of that name the program did not write stays.
TEST_F(ProjectNotes, WorkingFilesAreRemovedWhenReplacedAndAtTheEnd) {
    namespace fs = std::filesystem;
    NewProject(0);
    const std::string first = project().NotesTempFile;
    // NewProject only names the working file. It must be written here, or there would be nothing
    // on disk to remove.
    ASSERT_TRUE(writeNotesWorkingFile(notesWorkingFiles(), first, "{\\rtf1 a}"));
    NewProject(0);
    EXPECT_FALSE(fs::exists(first)) << "replaced by a new project";

    // A planted file under the working name is not the program's: it stays.
    const std::string planted = project().NotesTempFile;
    qeltest::writeAll(planted, "not ours");
    NewProject(0);
    EXPECT_EQ(qeltest::readAll(planted), "not ours");
    // Taken away by hand, since the program leaves it, so that it cannot stand in the way of a
    // later working file with the same stamp.
    fs::remove(planted);

    // A read replaces the open project's working file; the read's own copy stays until the end.
    ASSERT_TRUE(save(path("r.qel")));
    // Names carry whole seconds, so a read within the same second could give its copy the name of
    // the open project's file, and the check that the old one is gone would fail. A stamp from
    // 1999 keeps the two names apart.
    project().NotesTempFile = (dir / "work" / "QEL_Notes_Temp19990101000000.rtf").string();
    ASSERT_TRUE(writeNotesWorkingFile(notesWorkingFiles(), project().NotesTempFile, "{\\rtf1 b}"));
    const std::string beforeRead = project().NotesTempFile;
    project().NotesFileKind = 1;
    project().NotesFileName = "x";
    // Now that the kind is 1, this save copies the working file to r.rtf and stores that name,
    // which gives the following read something to fetch.
    ASSERT_TRUE(save(path("r.qel")));
    ASSERT_EQ(ReadProjectFile(path("r.qel"), 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
    EXPECT_FALSE(fs::exists(beforeRead));
    const std::string read = project().NotesTempFile;
    EXPECT_EQ(qeltest::readAll(read), "{\\rtf1 b}");

    // Goes by the record, so the read's working copy disappears while r.rtf, which is a saved
    // notes file and not a working file, is left.
    removeAllNotesWorkingFiles(notesWorkingFiles());
    EXPECT_FALSE(fs::exists(read));
    EXPECT_TRUE(fs::exists(path("r.rtf"))) << "the notes beside the project stay";
}

// Plain notes live inside the project file: a save and a read give back the same text, line breaks and
// national letters included, and no notes file is written beside the project.
TEST_F(ProjectNotes, PlainNotesAreKeptThroughASaveAndARead) {
    // The texts cover no notes, one line without a line break, CR LF together with national
    // letters, and 300 characters, more than a length held in a single byte could tell.
    const std::string texts[] = {"", "Rad ett", "Rad ett\r\nÅÄÖ åäö\r\n", std::string(300, 'x')};
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        NewProject(0);
        project().NotesFileKind = 0;
        project().NotesFileName = text;
        ASSERT_TRUE(save(path("plain.qel")));

        // Empties the notes in memory between the save and the read, so the text compared below
        // must come from the file.
        NewProject(0);
        ASSERT_EQ(project().NotesFileName, "");
        ASSERT_EQ(ReadProjectFile(path("plain.qel"), 0), 1);
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
        EXPECT_EQ(project().NotesFileKind, 0);
        EXPECT_EQ(project().NotesFileName, text);
        EXPECT_FALSE(std::filesystem::exists(path("plain.rtf")));
    }
}

// A notes name stored in a project file is read only when it names a file in the project's own folder or
// in the projects folder; any other file, however the name reaches it, is not read and the user is told.
TEST_F(ProjectNotes, OnlyANotesFileBesideTheProjectOrInTheProjectsFolderIsRead) {
    namespace fs = std::filesystem;
    for (const char *folder : {"projects", "elsewhere", "house", "house/sub"})
        fs::create_directories(dir / folder);
    // The second folder notes may be read from is a setting. Without it the "in the projects
    // folder" case would have nothing to match.
    popt().GetAdress().Project().Dir = path("projects");
    qeltest::setLanguageText(2745, "NOT READ: ");
    qeltest::writeAll(path("elsewhere/secret.txt"), "secret");
    // The owner can read the file, so a refusal below comes from where it lies and not from
    // missing rights.
    fs::permissions(path("elsewhere/secret.txt"), fs::perms::owner_read | fs::perms::owner_write);
    qeltest::writeAll(path("house/own.rtf"), "{\\rtf1 own}");
    qeltest::writeAll(path("projects/shared.rtf"), "{\\rtf1 shared}");
    // Two ways out of the project's folder that look right by name: a link as the file itself, and
    // a linked folder in the middle of the path. Both lead to secret.txt, so the check has to go
    // by where the path really ends.
    fs::create_symlink(path("elsewhere/secret.txt"), path("house/link.rtf"));
    fs::create_symlink(path("elsewhere"), path("house/sub/away"));

    struct Case {
        const char *name;
        // The notes name as it stands in the project file, which need not be one a normal save
        // would have written.
        std::string stored;
        const char *notes; // what the notes editor gets; nullptr: nothing is read
    };
    const Case cases[] = {
        {"beside the project", path("house/own.rtf"), "{\\rtf1 own}"},
        {"in the projects folder", path("projects/shared.rtf"), "{\\rtf1 shared}"},
        {"a plain name, beside the project", "own.rtf", "{\\rtf1 own}"},
        {"another folder", path("elsewhere/secret.txt"), nullptr},
        {"a system file", "/etc/passwd", nullptr},
        {"a file of the process", "/proc/self/environ", nullptr},
        {"up and out with ..", path("house/sub/../../elsewhere/secret.txt"), nullptr},
        {"a link beside the project to another folder", path("house/link.rtf"), nullptr},
        {"through a linked folder", path("house/sub/away/secret.txt"), nullptr},
        {"a folder beside the project", path("house/sub"), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "work"); // the temporary notes of the case before
        fs::create_directory(dir / "work");
        NewProject(0);
        project().NotesFileKind = 1;
        project().NotesFileName = "notes";
        // A save would store house/p.rtf as the notes name. The hook answers with the case's name
        // instead, so the project file carries exactly that name into the read.
        notesStep = [&](const std::string &) { return c.stored; };
        ASSERT_TRUE(save(path("house/p.qel")));
        // Taken out again, so that the save at the end of a refused case settles the notes name in
        // the ordinary way.
        notesStep = nullptr;
        messages.clear();

        // A refused notes name does not make the read fail: it still returns 1 with
        // ProjectReadFailed at 0, and only the notes are left out.
        ASSERT_EQ(ReadProjectFile(path("house/p.qel"), 0), 1);
        ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
        const Project &p = project();
        if (c.notes) {
            EXPECT_EQ(qeltest::readAll(p.NotesTempFile), c.notes);
            EXPECT_EQ(p.NotesFileKind, 1);
            EXPECT_TRUE(messages.empty());
            continue;
        }
        // After a refusal no working file is made, and kind and name fall back to empty plain
        // notes, so the project no longer points at the other file.
        EXPECT_FALSE(fs::exists(p.NotesTempFile));
        EXPECT_EQ(p.NotesFileKind, 0);
        EXPECT_EQ(p.NotesFileName, "");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.back(), "NOT READ: " + c.stored);
        // The next save writes empty notes beside the project, never the other file's contents.
        ASSERT_TRUE(save(path("house/p.qel")));
        EXPECT_EQ(qeltest::readAll(path("house/p.rtf")), "");
    }
}

class Templates : public ProjectFileTest {};

TEST_F(Templates, SavedAndReadBackForTheCurrentDayType) {
    NewProject(1);
    // The day type decides which part of the project goes into the template. The save and the load
    // must use the same one for the values below to meet.
    qeltest::setDayType(1);
    Project &p = project();
    p.Ps_AktuelProjectFile = path("hus.mall");
    p.Qe_Totalyta = 812;
    p.Ps_Typename(1) = "Kontorsrum";
    p.DimEffektManual = -1;
    p.Bl_DetaljFan(1) = {1, 2, "Kontor; kväll"};
    // A copy by value, taken before the save, since p refers to the open project and changes with
    // the next NewProject.
    const Project built = p;
    ASSERT_TRUE(ArchSaveFile());
    const std::string bytes = qeltest::readAll(path("hus.mall"));
    const std::string header{static_cast<char>(codedQ()), static_cast<char>(codedE()),
                             static_cast<char>(codedL())};
    EXPECT_EQ(bytes.substr(0, 3), header);

    // Starts from another kind of project, so that values equal to the built ones show that the
    // template was read and not that they were left over.
    NewProject(2);
    qeltest::setDayType(1);
    // A marker in the part belonging to the other day type, which the load must not touch.
    project().Qe_Systemval(2) = 5;
    ArchLoadTemplate(path("hus.mall"));
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (messages.empty() ? "" : messages.back());
    const Project &r = project();
    EXPECT_EQ(r.Qe_Totalyta, 812);
    EXPECT_EQ(r.Ps_Typename(1), "Kontorsrum");
    EXPECT_EQ(r.ProjectTitle, path("hus.mall")); // the stored path
    EXPECT_EQ(r.Qe_Systemval(1), built.Qe_Systemval(1));
    EXPECT_EQ(r.Lv_Load(1, 1, 1, 1, 1), built.Lv_Load(1, 1, 1, 1, 1));
    EXPECT_EQ(r.QVV, built.QVV);
    EXPECT_EQ(r.DimEffektManual, 0); // a template always gives the design power back to the program
    EXPECT_EQ(r.DrawingInUse, 1);
    EXPECT_EQ(r.Qe_Systemval(2), 5); // the other day type keeps what it had
    EXPECT_EQ(r.Bl_DetaljFan(1), built.Bl_DetaljFan(1));
}

TEST_F(Templates, AFileThatIsNotATemplateIsRefusedAndTheProgramGoesOn) {
    NewProject(0);
    project().Qe_Totalyta = 4321;
    // The whole project is copied so that the comparison after the refusal covers its fields
    // together, not just the floor area.
    const Project before = project();
    qeltest::writeAll(path("junk.mall"), "this is not a template at all");
    ArchLoadTemplate(path("junk.mall"));
    EXPECT_EQ(projectGlobals().ProjectReadFailed, vb::vbTrue);
    ASSERT_FALSE(messages.empty());
    // Only the beginning of the message is fixed here; what follows it is left open.
    EXPECT_EQ(messages.back().rfind("Kan ej tolka detta som en mallfil!", 0), 0u);
    EXPECT_TRUE(project() == before);

    messages.clear();
    // A missing file is told to the user but is not a failed read. The flag also has to come down
    // again, since the refused file before left it at vbTrue.
    ArchLoadTemplate(path("missing.mall"));
    EXPECT_EQ(projectGlobals().ProjectReadFailed, 0);
    EXPECT_EQ(messages.size(), 1u);
}

// Tests the commands with a user whose answers are set in advance. The host writes what it is
// asked into the fixture's members and takes its answers from them, so a test sets an answer, runs
// a command and then reads the lists and counters.
class Commands : public ProjectFileTest {
protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        // Set after the base SetUp, so that this host is the one in place when the test body
        // starts.
        projectFileGlobals().host = std::make_shared<CommandsHost>(*this);
    }
    // The file test's host, with the dialog, the Yes/No/Cancel question, the activation and the results'
    // refresh answered and counted.
    class CommandsHost : public Host {
    public:
        explicit CommandsHost(Commands &c) : Host(c), c(c) {}
        // Gives the same answer to each dialog, and nullopt, a cancel, until a test sets one. A
        // test that needs a different name each time derives its own host.
        std::optional<std::string> saveDialog(const SaveDialogRequest &r) override {
            c.dialogs.push_back(r);
            return c.dialogAnswer;
        }
        int askYesNoCancel(const std::string &, const std::string &) override {
            ++c.questions;
            return c.answer;
        }
        void activate(bool, bool) override { ++c.activations; }
        void refreshResults() override { ++c.refreshes; }
        bool askYesNo(const std::string &text, const std::string &title) override {
            c.yesNo.push_back(text + " | " + title);
            return c.yesNoAnswer;
        }

    private:
        Commands &c;
    };
    std::vector<std::string> yesNo; // text | title
    bool yesNoAnswer = true;
    std::vector<SaveDialogRequest> dialogs;
    std::optional<std::string> dialogAnswer;
    int questions = 0;
    // The answers are the numbers of the Visual Basic message box: 6 is Yes, 7 is No and 2 is
    // Cancel.
    int answer = 6;
    int activations = 0;
    int refreshes = 0;
};

TEST_F(Commands, NoUnsavedChangesAsksNothing) {
    NewProject(0);
    // True tells the caller to go on. The project counts as unsaved when Pv_ChangeTime differs
    // from SavedChangeTime, which is why the other tests set Pv_ChangeTime to 1.
    EXPECT_TRUE(SaveProjectCommand("", 1));
    EXPECT_EQ(questions, 0);
}

TEST_F(Commands, YesForANewProjectOpensTheDialogAndCancelStopsTheCaller) {
    NewProject(0);
    qeltest::setLanguageText(222, "Nytt projekt");
    project().ProjectTitle = "Nytt projekt";
    project().NewProjectText = "förslag";
    project().Pv_ChangeTime = 1;
    // The question is answered Yes, but dialogAnswer is still unset, so the dialog counts as
    // cancelled and the caller must stop.
    EXPECT_FALSE(SaveProjectCommand("", 1));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].fileName, "förslag");
    EXPECT_EQ(dialogs[0].defaultExt, "qel");

    // The ending in capitals is kept as chosen and also counts as a project file; no second ending
    // is added.
    dialogAnswer = path("ny.QEL");
    EXPECT_TRUE(SaveProjectCommand("", 1));
    EXPECT_TRUE(std::filesystem::exists(path("ny.QEL")));
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("ny.QEL"));
    EXPECT_EQ(project().SavedChangeTime, project().Pv_ChangeTime);
    // One activation over both calls: the cancelled one gave none.
    EXPECT_EQ(activations, 1);
}

TEST_F(Commands, NoLeavesTheFileAloneAndCancelStops) {
    NewProject(0);
    project().Ps_AktuelProjectFile = path("p.qel");
    project().Pv_ChangeTime = 1;
    answer = 7;
    // No still returns true: the user has chosen to drop the changes, so the caller may go on
    // without a file being written. Cancel below returns false.
    EXPECT_TRUE(SaveProjectCommand("", 1));
    EXPECT_FALSE(std::filesystem::exists(path("p.qel")));
    answer = 2;
    EXPECT_FALSE(SaveProjectCommand("", 1));
}

TEST_F(Commands, AFailedSaveStopsTheCallerAndKeepsTheChangesUnsaved) {
    NewProject(0);
    project().Ps_AktuelProjectFile = path("nofolder/p.qel");
    project().ProjectTitle = "p";
    project().Pv_ChangeTime = 1;
    // The third argument carries the answer, 6 for Yes, so the save itself is what is tested.
    EXPECT_FALSE(SaveProjectCommand("", 1, 6));
    EXPECT_NE(project().SavedChangeTime, project().Pv_ChangeTime);
    ASSERT_EQ(warnings.size(), 1u);
    // Said once, naming the file.
    const std::string &w = warnings[0];
    // The second search starts one character after the first hit, so it finds the path only if it
    // is named twice. Should the first search fail, npos + 1 wraps to 0 and the second simply
    // looks through the whole text again.
    const std::size_t at = w.find(path("nofolder/p.qel"));
    EXPECT_NE(at, std::string::npos) << w;
    EXPECT_EQ(w.find(path("nofolder/p.qel"), at + 1), std::string::npos) << w;
}

// A save that fails is told whole in the session's language, naming the file and what stands in the way,
// never the writer's own English reason; the old file stays.
TEST_F(Commands, AFailedSaveIsToldInTheSessionsLanguage) {
    // Loads the real Swedish texts, since the test is about the finished wording and not about
    // which text numbers are used.
    ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    const std::string cannot = "Kan inte spara projektfilen ";
    const std::string notWritten =
        ": den kunde inte skrivas; disken kan vara full, eller mappen får inte skrivas.";
    struct Case {
        const char *name;
        std::string file;
        std::function<void()> prepare; // what stands in the way
        std::string said;
    };
    const std::string full = path("full.qel");
    // A vector and not an array, because the link case is added only where such a link can be
    // made.
    std::vector<Case> cases = {
        {"a missing folder", path("saknas/p.qel"), [] {}, cannot + path("saknas/p.qel") + notWritten},
        // A file-size limit fails the write half-way, as a full disk does, even for root.
        {"a write that fails half-way", full,
         [&] {
             qeltest::writeAll(full, "old");
             rlimit small{};
             ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &small), 0);
             // Only the soft limit is lowered. The hard limit stays, so the old value can be put
             // back afterwards. A project file is larger than 1024 bytes, so the write is stopped
             // on its way.
             small.rlim_cur = 1024;
             ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
         },
         cannot + full + notWritten},
    };
    // Stays empty when the link case is left out, and is used at the end to tell whether
    // precious.txt exists to be checked.
    std::filesystem::path shared;
    if (qeltest::canPlantLinks()) {
        shared = qeltest::sharedFolderIn(dir.path());
        qeltest::writeAll(path("precious.txt"), "precious");
        cases.push_back(
            {"a link another user made", (shared / "x.qel").string(),
             [&] { qeltest::plantLink(shared / "x.qel", path("precious.txt")); },
             cannot + (shared / "x.qel").string() +
                 ": den nås genom en länk som en annan användare har gjort, så länken följs inte: " +
                 (shared / "x.qel").string() + " -> " + path("precious.txt")});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        NewProject(0);
        project().Ps_AktuelProjectFile = c.file;
        project().ProjectTitle = "p";
        project().Pv_ChangeTime = 1;
        // Read before prepare runs, since one of the cases lowers the limit.
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going past the file-size limit raises SIGXFSZ, which by default ends the process. When
        // it is ignored the write returns an error instead, and the save can report it.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        c.prepare();
        // The result is kept and checked only after the limit and the signal handler are restored;
        // otherwise a failing ASSERT could leave the small limit on for the tests that follow.
        const bool saved = SaveProjectCommand("", 1, 6);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(saved);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], c.said);
    }
    // The write of full.qel was broken off, yet the old contents are whole, so a save must not
    // empty or overwrite the file before the new contents are complete.
    EXPECT_EQ(qeltest::readAll(full), "old");
    if (!shared.empty()) {
        EXPECT_EQ(qeltest::readAll(path("precious.txt")), "precious");
    }
}

// A link another user made in a folder anyone may write does not lead the save to a file of the user's
// elsewhere: the save fails and says where the link leads.
TEST_F(Commands, ASaveThroughALinkAnotherUserPlantedIsRefused) {
    if (!qeltest::canPlantLinks())
        GTEST_SKIP() << "only root can make a link that belongs to another user";
    const std::filesystem::path shared = qeltest::sharedFolderIn(dir.path());
    const std::string precious = path("precious.txt");
    qeltest::writeAll(precious, "precious");
    qeltest::plantLink(shared / "x.qel", precious);
    NewProject(0);
    project().Ps_AktuelProjectFile = (shared / "x.qel").string();
    project().ProjectTitle = "x";
    project().Pv_ChangeTime = 1;
    EXPECT_FALSE(SaveProjectCommand("", 1, 6));
    EXPECT_EQ(qeltest::readAll(precious), "precious");
    // The link must not be followed, nor replaced by a new project file.
    EXPECT_TRUE(std::filesystem::is_symlink(shared / "x.qel"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(precious), std::string::npos) << warnings[0];
    EXPECT_NE(project().SavedChangeTime, project().Pv_ChangeTime);
}

// Nor does a link another user made in a folder only that user may write: the saver is a second user.
TEST_F(Commands, ASaveThroughALinkOfAnotherUserIsRefusedWhereverItStands) {
    const qeltest::ThirdUsersLinks scene(dir.path());
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();
    // Two routes to the same file: a link as the last part of the path, and a link to the folder
    // with the real file name after it. A check of the last part alone would miss the second.
    for (const std::filesystem::path &saved :
         {scene.linkToFile("x.qel"), scene.linkToFolder() / "precious.txt"}) {
        SCOPED_TRACE(saved);
        NewProject(0);
        project().Ps_AktuelProjectFile = saved.string();
        project().ProjectTitle = "x";
        project().Pv_ChangeTime = 1;
        EXPECT_FALSE(scene.savedBySaver([&] { return SaveProjectCommand("", 1, 6); }));
        EXPECT_EQ(qeltest::readAll(scene.precious), "precious");
    }
    // The listing shows that the refused saves left nothing else behind among the saver's files,
    // such as a half-written project.
    EXPECT_EQ(scene.saversFiles(), std::vector<std::string>{"precious.txt"});
}

// A file its owner write-protected is not replaced: the save asks whether to store under another name.
TEST_F(Commands, AWriteProtectedProjectFileIsNotReplacedAndAnotherNameIsOffered) {
    namespace fs = std::filesystem;
    NewProject(0);
    Project &p = project();
    p.Ps_AktuelProjectFile = path("p.qel");
    p.ProjectTitle = path("p.qel");
    ASSERT_TRUE(SaveProjectFile());
    // The contents from before the change to the floor area, so any write to p.qel would show as a
    // difference.
    const std::string before = qeltest::readAll(path("p.qel"));
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(path("p.qel"), readOnly);
    // The dialog for another name is expected to start in this folder, see initDir below.
    popt().GetAdress().Project().Dir = dir.path().string();
    p.Qe_Totalyta = 777;
    p.Pv_ChangeTime = 1;
    qeltest::setLanguageText(7621, "CANNOT STORE: ");
    qeltest::setLanguageText(7622, "ANOTHER NAME?");
    qeltest::setLanguageText(7623, "REFUSED");
    qeltest::setLanguageText(7624, "CHOOSE");
    // The text is made of 7621, the path, a carriage return and 7622, with 7623 as the title. The
    // " | " comes from the test's host, which joins text and title.
    const std::string question = "CANNOT STORE: " + path("p.qel") + "\rANOTHER NAME? | REFUSED";

    yesNoAnswer = false; // No: nothing is written
    EXPECT_FALSE(SaveProjectCommand("", 1, 6));
    ASSERT_EQ(yesNo.size(), 1u);
    EXPECT_EQ(yesNo[0], question);
    EXPECT_TRUE(dialogs.empty());

    yesNoAnswer = true; // Yes, then the dialog is cancelled
    EXPECT_FALSE(SaveProjectCommand("", 1, 6));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].initDir, dir.path().string());
    EXPECT_EQ(dialogs[0].defaultExt, "qel");
    EXPECT_EQ(dialogs[0].title, "CHOOSE");
    EXPECT_TRUE(dialogs[0].confirmOverwrite);
    EXPECT_NE(p.SavedChangeTime, p.Pv_ChangeTime);
    EXPECT_EQ(qeltest::readAll(path("p.qel")), before);
    EXPECT_EQ(fs::status(path("p.qel")).permissions(), readOnly);

    // Another name that is write-protected too is asked about again; then a free one is written.
    qeltest::writeAll(path("q.qel"), "kept");
    fs::permissions(path("q.qel"), readOnly);
    yesNo.clear();
    std::vector<std::string> answers = {path("q.qel"), path("r.qel")};
    // Records the request through the base host, then hands out the next name. front() needs a
    // name to be left, so the list must hold one for each dialog the save opens; here two dialogs
    // use up two names.
    struct Next : CommandsHost {
        Next(Commands &c, std::vector<std::string> &a) : CommandsHost(c), a(a) {}
        std::optional<std::string> saveDialog(const SaveDialogRequest &r) override {
            CommandsHost::saveDialog(r);
            std::string next = a.front();
            a.erase(a.begin());
            return next;
        }
        std::vector<std::string> &a;
    };
    // The new host still reports to the same fixture, so the Yes set above and the yesNo list go
    // on working.
    projectFileGlobals().host = std::make_shared<Next>(*this, answers);
    EXPECT_TRUE(SaveProjectCommand("", 1, 6));
    // One question for p.qel and one for q.qel; r.qel is free and is written without asking.
    EXPECT_EQ(yesNo.size(), 2u);
    EXPECT_EQ(qeltest::readAll(path("p.qel")), before);
    EXPECT_EQ(qeltest::readAll(path("q.qel")), "kept");
    ASSERT_TRUE(fs::exists(path("r.qel")));
    EXPECT_EQ(p.Ps_AktuelProjectFile, path("r.qel"));
    EXPECT_EQ(p.SavedChangeTime, p.Pv_ChangeTime);
    // Read back from disk, to show that the changed floor area reached the new file and not only
    // the new name the project.
    ASSERT_EQ(ReadProjectFile(path("r.qel"), 0), 1);
    EXPECT_EQ(project().Qe_Totalyta, 777);
}

// A save replaces the file's contents and keeps who may read and write it.
TEST_F(Commands, ASaveKeepsTheFilesPermissions) {
    namespace fs = std::filesystem;
    NewProject(0);
    project().Ps_AktuelProjectFile = path("p.qel");
    ASSERT_TRUE(SaveProjectFile());
    // Two different modes, so that a save which gave its files one fixed mode could not pass both
    // rounds.
    for (const fs::perms kept : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
        fs::permissions(path("p.qel"), kept);
        // A change in each round gives the save new contents to write, so the mode is checked
        // after a real replacement.
        project().Qe_Totalyta = project().Qe_Totalyta + 1;
        ASSERT_TRUE(SaveProjectFile());
        EXPECT_EQ(fs::status(path("p.qel")).permissions(), kept);
    }
}

TEST_F(Commands, SaveAsWritesByTheNameEndingAndKeepsTheOldNameWhenItFails) {
    NewProject(0);
    project().Ps_AktuelProjectFile = path("old.qel");
    dialogAnswer = path("hus.mall");
    // The ending of the chosen name decides the format, not the filter passed in: .mall gives a
    // template although the filter is *.qel. The return value is Visual Basic's True, -1.
    EXPECT_EQ(SaveProjectAs("*.qel", 1), vb::vbTrue);
    EXPECT_EQ(qeltest::readAll(path("hus.mall")).substr(0, 1), std::string(1, static_cast<char>(codedQ())));
    dialogAnswer = path("missing/folder.qel");
    EXPECT_EQ(SaveProjectAs("*.qel", 1), 0);
    // The name kept is the one from the last save that succeeded, hus.mall, and not the old.qel
    // the test began with.
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("hus.mall"));
}

TEST_F(Commands, OpeningAFailedFileKeepsTheOldProjectAndItsName) {
    NewProject(0);
    project().Ps_AktuelProjectFile = path("current.qel");
    project().Qe_Totalyta = 314;
    qeltest::writeAll(path("bad.qel"), std::string("\x80\x7D\x44\x48", 4) + std::string(50, '\x01'));
    OpenProjectByPath(path("bad.qel"), true, 1);
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("current.qel"));
    EXPECT_EQ(project().Qe_Totalyta, 314);
    EXPECT_EQ(activations, 0);

    // current.qel is stored with 314 and the open project then set to 1, so the 314 found after
    // opening the copy must come from the file.
    ASSERT_TRUE(SaveProjectFile());
    project().Qe_Totalyta = 1;
    std::filesystem::copy_file(path("current.qel"), path("copy.qel"));
    OpenProjectByPath(path("copy.qel"), true, 1);
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("copy.qel"));
    EXPECT_EQ(project().Qe_Totalyta, 314);
    EXPECT_EQ(activations, 1);
}

TEST_F(Commands, OpeningClearsTheRunsResultsAndShowsThemAgainOnlyAfterASuccessfulRead) {
    qeltest::ScriptedPrompt prompt;
    state->prompt = &prompt;
    CreateResultSets();
    // The same reference is read after each open, so the test relies on the results being emptied
    // in place. It must not be used after results.reset() at the end.
    ResultatClass &run = programRun().results->Resultat();
    NewProject(0);
    project().Ps_AktuelProjectFile = path("current.qel");
    ASSERT_TRUE(SaveProjectFile());

    run.FanPart().setEne(1, 7);
    // Cut off after 300 bytes, the file begins as a real project and fails only further in, so the
    // results must not be cleared before the read is known to have succeeded.
    qeltest::writeAll(path("bad.qel"), qeltest::readAll(path("current.qel")).substr(0, 300));
    OpenProjectByPath(path("bad.qel"), true, 1);
    EXPECT_EQ(run.FanPart().Ene(1), 7) << "a failed read keeps the open project's results";
    EXPECT_EQ(refreshes, 0);

    // The second argument tells whether the open is interactive. Without it the results are
    // cleared all the same, but the window is not refreshed.
    OpenProjectByPath(path("current.qel"), false, 1);
    EXPECT_EQ(run.FanPart().Ene(1), 0);
    EXPECT_EQ(refreshes, 0) << "only an interactive open shows the results window again";

    // Set anew, because the open before has put it back to 0 and the next check would otherwise
    // show nothing.
    run.FanPart().setEne(1, 7);
    OpenProjectByPath(path("current.qel"), true, 1);
    EXPECT_EQ(run.FanPart().Ene(1), 0);
    EXPECT_EQ(refreshes, 1);
    programRun().results.reset();
    // The prompt is a local variable, so the state must let go of it before the test ends.
    state->prompt = nullptr;
}

TEST_F(Commands, OpeningAMissingOrUnnameableFileSaysWhichAndReturnsOne) {
    qeltest::setLanguageText(1445, "Saknas:");
    qeltest::setLanguageText(1447, "Inget filnamn: ");
    NewProject(0);
    project().Qe_Totalyta = 314;
    project().Ps_AktuelProjectFile = path("gone.qel");
    EXPECT_EQ(OpenProjectFile(1), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Saknas:\r" + path("gone.qel") + " !");
    // A missing file also sets the cancel flag. A name that cannot be tested leaves it alone,
    // which is why the flag is put back to 0 before the second half.
    EXPECT_EQ(projectGlobals().TotalAnalysCancel, vb::vbTrue);

    // A name no folder can hold: the test of the name fails, not the file.
    projectGlobals().TotalAnalysCancel = 0;
    // The name is 304 characters, 300 and the ending, while common file systems allow 255 bytes.
    const std::string tooLong = path(std::string(300, 'x') + ".qel");
    project().Ps_AktuelProjectFile = tooLong;
    EXPECT_EQ(OpenProjectFile(1), 1);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Inget filnamn: " + tooLong);
    EXPECT_EQ(projectGlobals().TotalAnalysCancel, 0);
    EXPECT_EQ(project().Qe_Totalyta, 314);
    EXPECT_EQ(projectGlobals().ProjectReadFailed, 0);
}

TEST_F(Commands, TheProjectFolderFollowsTheOpenedFileByItsUpdateFlag) {
    NewProject(0);
    project().Ps_AktuelProjectFile = path("current.qel");
    ASSERT_TRUE(SaveProjectFile());
    qeltest::writeAll(path("bad.qel"), std::string("\x80\x7D\x44\x48", 4) + std::string(50, '\x01'));
    const std::string folder = dir.path().string();
    AdressSpec &projectFolder = popt().GetAdress().Project();
    // The rule for Update, case by case: 0 leaves the folder setting alone, 1 follows the file
    // when it was read, and 2 follows it even when the read was refused. With 1 and a missing file
    // the setting stays.
    struct Case {
        std::int16_t update;
        const char *file;
        bool followed;
    } cases[] = {
        {0, "current.qel", false}, {1, "current.qel", true}, {2, "bad.qel", true}, {1, "none.qel", false}};
    for (const Case &c : cases) {
        // Both values are set for each case, since an open that follows the file overwrites Dir.
        projectFolder.Update = c.update;
        projectFolder.Dir = "elsewhere";
        OpenProjectByPath(path(c.file), false, 1);
        EXPECT_EQ(projectFolder.Dir, c.followed ? folder : "elsewhere") << c.update << " " << c.file;
    }
}

TEST_F(Commands, AnEarlierRefusedFileDoesNotKeepAGoodOneFromTakingTheName) {
    NewProject(0);
    project().Ps_AktuelProjectFile = path("current.qel");
    ASSERT_TRUE(SaveProjectFile());
    // A name other than the file to be opened, so that taking over current.qel can be seen.
    project().Ps_AktuelProjectFile = path("old.qel");
    projectGlobals().TotalAnalysCancel = vb::vbTrue; // left by a batch that met a missing file
    OpenProjectByPath(path("current.qel"), true, 1);
    EXPECT_EQ(project().Ps_AktuelProjectFile, path("current.qel"));
    EXPECT_EQ(activations, 1);
}

} // namespace
