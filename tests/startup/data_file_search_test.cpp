/*
 * Drives qel::OpenFileAtNear over temporary folders and checks which library file it opens, when
 * it asks the user and how it reports a refusal. The fixture's open() passes a kind such as
 * "Window"; the outcome comes back as 1 or 0, in the DataFile, and in either the prompt's messages
 * or the search's unresolvedFiles. When the search asks for a missing file, the scripted window
 * records the request and posts the answer to the message loop, so a test must set that answer
 * before it calls open(). The settings, the language and the search object are program-wide, so
 * tests that loop over cases reset what the previous case left. The last two tests check the path
 * helpers without the fixture.
 */
#include "startup/data_file_search.h"

#include "climate/climate_globals.h"
#include "common/helper_services.h"
#include "settings/missing_file.h"
#include "startup/data_root_fixture.h"
#include "support/shipped_program.h"
#include "support/source_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The missing-file window as a script: records what it was filled with and, when shown, lets the user's
// answer happen at the next turn of the message loop.
class ScriptedMissingFileWindow : public qel::MissingFileWindow {
public:
    // Keeps a reference to the loop, so the loop must outlive every call to show().
    explicit ScriptedMissingFileWindow(qeltest::ScriptedMessageLoop &loop) : loop_(loop) {}

    // Runs from the message loop, not from show(). Left empty, it means the test expects no
    // question.
    std::function<void()> userAnswer;
    // The requests in the order they came. One that arrives without an answer prepared is recorded
    // too, before the assertion fails.
    std::vector<qel::MissingFileRequest> shown;

    // Posts the answer instead of calling it, so show() returns before the user "acts", as with a
    // real window. With no answer set, ASSERT_TRUE fails the test and leaves the function, and
    // nothing is posted.
    void show(const qel::MissingFileRequest &request) override {
        shown.push_back(request);
        ASSERT_TRUE(userAnswer) << "the missing-file window was not expected";
        loop_.post(userAnswer);
    }

private:
    qeltest::ScriptedMessageLoop &loop_;
};

// Installs the scripted window for each test. A test that resets dataFileSearch().window checks
// the other route: nobody is asked, and the refusal is added to unresolvedFiles.
class DataFileSearch : public qeltest::DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        // The fixture and the search share one window object, so a test can still set userAnswer
        // and read shown after the window is installed.
        window = std::make_shared<ScriptedMissingFileWindow>(loop);
        qel::dataFileSearch().window = window;
    }

    // Gathers the answer fields from the program settings for answerAccepted and answerSkipped. A
    // test that names a file sets AnserString3 first and then calls this.
    qel::MissingFileAnswerFields answers() {
        qel::ProgramSettings &s = qel::popt();
        return {s.AnserString, s.AnserString2, s.AnserString3, s.AnserLogical, qel::IniDirChosen()};
    }

    // Sets the description afresh on each call because the search may rewrite it, as the climate
    // identifier test shows. It does not reset file, so a loop that checks file.input for each
    // case assigns an empty DataFile first.
    std::int16_t open(const std::string &what, const std::string &mode = "input") {
        description = "the window library";
        return qel::OpenFileAtNear(file, what, mode, description);
    }

    std::shared_ptr<ScriptedMissingFileWindow> window;
    qel::DataFile file;
    std::string description;
};

// The session's language is English here, so the kind "Window" leads to "Window [English].QEI". No
// answer is scripted, so a question would fail the test.
TEST_F(DataFileSearch, FindsTheLibraryOfTheChosenLanguageWithoutAsking) {
    writeLines(folder("Window_Descript") / "Window [English].QEI", {"A\t1\t0.5"});
    ASSERT_EQ(open("Window"), 1);
    ASSERT_TRUE(file.input.has_value());
    EXPECT_EQ(file.input->nextLine(), "A\t1\t0.5");
    EXPECT_TRUE(window->shown.empty());
}

TEST_F(DataFileSearch, NamesMatchWithoutRegardToLetterCase) {
    writeLines(folder("Window_Descript") / "WINDOW [english].qei", {"upper"});
    ASSERT_EQ(open("Window"), 1);
    // The path carries the spelling found on disk, not the one that was looked for.
    EXPECT_EQ(file.path.filename(), "WINDOW [english].qei");
    EXPECT_TRUE(window->shown.empty());
}

// The fallback also changes the session: DefinedLanguage goes from "Deutsch" to "Svenska", the
// bracket text of the file that was found.
TEST_F(DataFileSearch, AMissingLanguageFallsBackToTheLanguageOfTheFileThere) {
    qel::popt().Language().DefinedLanguage = "Deutsch";
    writeLines(folder("People_Descript") / "People [Svenska].QEI", {"Sittande\t105"});
    ASSERT_EQ(open("People"), 1);
    EXPECT_EQ(qel::popt().Language().DefinedLanguage, "Svenska");
    EXPECT_EQ(file.input->nextLine(), "Sittande\t105");
    EXPECT_TRUE(window->shown.empty());
}

TEST_F(DataFileSearch, BracketTextThatCouldLeaveTheFolderIsNotTakenAsALanguage) {
    qel::dataFileSearch().window.reset();
    // The three bracket texts are a parent folder, a text with a backslash and an empty one. Where
    // the backslash is an ordinary character in file names, the second is still a single file in
    // the folder.
    for (const char *name : {"People [..].QEI", "People [a\\b].QEI", "People [].QEI"}) {
        // Emptying the folder leaves each name as the sole candidate, and clearing unresolvedFiles
        // makes the size check below count this name alone.
        fs::remove_all(folder("People_Descript"));
        writeLines(folder("People_Descript") / name, {"x"});
        qel::dataFileSearch().unresolvedFiles.clear();
        EXPECT_EQ(open("People"), 0) << name;
        EXPECT_EQ(qel::popt().Language().DefinedLanguage, "English") << name;
        ASSERT_EQ(qel::dataFileSearch().unresolvedFiles.size(), 1u) << name;
        EXPECT_NE(qel::dataFileSearch().unresolvedFiles[0].find("People [English].QEI"), std::string::npos);
    }
}

// The last part of the stored name decides. "../secret/Ashrae_SW.QEI" opens Ashrae_SW.QEI in the
// library's own folder, while "../secret/Other.QEI" finds no Other.QEI there and opens nothing.
TEST_F(DataFileSearch, ALibraryNameWithAFolderPartIsReadFromTheLibrarysOwnFolderOnly) {
    // A settings file names a library; whatever folder its name holds, only the library's folder is read.
    qel::dataFileSearch().window.reset();
    qel::Adress &table = qel::popt().GetAdress();
    const fs::path own = table.DirName("Ashrae");
    // The same file name exists in both folders with different content, so the first line read
    // tells which of them was opened.
    writeLines(fs::path(own) / "Ashrae_SW.QEI", {"library"});
    writeLines(root.path() / "secret" / "Ashrae_SW.QEI", {"secret"});
    writeLines(root.path() / "secret" / "Other.QEI", {"secret"});
    struct Case {
        std::string stored;
        bool opened; // the library's own Ashrae_SW.QEI; otherwise nothing is read
    };
    // The first four names end in the library's own file, with either kind of slash. The next two
    // end in a name its folder lacks, and the last three leave no file name at all.
    const Case cases[] = {
        {"../secret/Ashrae_SW.QEI", true},
        {(root.path() / "secret" / "Ashrae_SW.QEI").string(), true},
        {"..\\secret\\Ashrae_SW.QEI", true},
        {"sub/Ashrae_SW.QEI", true},
        {"../secret/Other.QEI", false},
        {(root.path() / "secret" / "Other.QEI").string(), false},
        {"..", false},
        {"../secret/..", false},
        {"/", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        table.Ashrae().Filename = c.stored;
        qel::dataFileSearch().unresolvedFiles.clear();
        file = {};
        EXPECT_EQ(open("Ashrae"), c.opened ? 1 : 0);
        if (c.opened) {
            ASSERT_TRUE(file.input.has_value());
            EXPECT_EQ(file.path.parent_path(), own);
            EXPECT_EQ(file.input->nextLine(), "library");
        } else {
            EXPECT_FALSE(file.input.has_value());
            ASSERT_EQ(qel::dataFileSearch().unresolvedFiles.size(), 1u);
            // A position of 0 means the entry begins with the kind and the library's own folder,
            // whatever folder the stored name held.
            EXPECT_EQ(qel::dataFileSearch().unresolvedFiles[0].find("Ashrae: " + own.string()), 0u)
                << qel::dataFileSearch().unresolvedFiles[0];
        }
    }
    // Libraries whose names carry the language are read from their folder the same way.
    writeLines(folder("People_Descript") / "People [English].QEI", {"Sittande\t70"});
    writeLines(root.path() / "secret" / "People [English].QEI", {"secret"});
    // The stored name holds a placeholder for the language; with English in force it leads to
    // "People [English].QEI".
    table.People().Filename = "../secret/People [Selected language].QEI";
    ASSERT_EQ(open("People"), 1);
    EXPECT_EQ(file.input->nextLine(), "Sittande\t70");
}

// Unlike the test above, the folder from the settings is followed here, so the name alone decides
// whether the file is opened.
TEST_F(DataFileSearch, ALibraryIsOpenedByItsPlainNameWithItsExtensionNeverByAPattern) {
    // A settings file gives the folder and the name; the folder follows the user, the name must be a
    // library's.
    qel::dataFileSearch().window.reset();
    qel::Adress &table = qel::popt().GetAdress();
    const fs::path chosen = folder("chosen");
    writeLines(chosen / "Energy_SW.QEI", {"library"});
    writeLines(chosen / "passwd", {"secret"});
    writeLines(chosen / "secret.txt", {"secret"});
    struct Case {
        std::string dir;
        std::string name;
        bool opened; // the chosen folder's Energy_SW.QEI; otherwise nothing is read
    };
    // Letter case does not matter, but the extension does. "*.QEI" and "Energy_?W.QEI" would both
    // match Energy_SW.QEI as patterns, so their refusal shows that wildcards are not expanded. On
    // Linux, /etc/passwd exists, so it is refused for its name and not for being absent.
    const Case cases[] = {
        {chosen.string(), "Energy_SW.QEI", true},
        {chosen.string(), "energy_sw.qei", true},
        {chosen.string(), "passwd", false},
        {chosen.string(), "secret.txt", false},
        {chosen.string(), "*", false},
        {chosen.string(), "*.QEI", false},
        {chosen.string(), "Energy_?W.QEI", false},
        {chosen.string(), "*.*", false},
        {"/etc", "passwd", false},
        {"/proc/self", "environ", false},
        {"/proc/self", "*", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir + " " + c.name);
        table.Energy().Dir = c.dir;
        table.Energy().Filename = c.name;
        qel::dataFileSearch().unresolvedFiles.clear();
        file = {};
        EXPECT_EQ(open("Energy"), c.opened ? 1 : 0);
        if (c.opened) {
            ASSERT_TRUE(file.input.has_value());
            EXPECT_EQ(file.input->nextLine(), "library");
        } else {
            EXPECT_FALSE(file.input.has_value());
            EXPECT_EQ(qel::dataFileSearch().unresolvedFiles.size(), 1u);
        }
    }
}

TEST_F(DataFileSearch, AMissingFileIsAskedForAndATickedChoiceIsStored) {
    const fs::path elsewhere = folder("elsewhere");
    writeLines(elsewhere / "My windows.QEI", {"Mine\t1.0\t0.4"});
    // Runs inside the open() call below, while the search waits for the user. It captures by
    // reference, so elsewhere must live until open() returns. The final 1 is the ticked box that
    // stores the choice.
    window->userAnswer = [&] {
        qel::ProgramSettings &s = qel::popt();
        s.AnserString3 = "My windows.QEI";
        qel::answerAccepted(answers(), elsewhere.string(), 1);
    };
    ASSERT_EQ(open("Window"), 1);
    ASSERT_EQ(window->shown.size(), 1u);
    const qel::MissingFileRequest &r = window->shown[0];
    // The request offers the name the search expected, language included, and the library's usual
    // folder as the starting point.
    EXPECT_EQ(r.ShortName, "Window [English].QEI");
    EXPECT_EQ(r.Pattern, "*.QEI");
    EXPECT_EQ(r.Folder, folder("Window_Descript").string());
    EXPECT_NE(r.descript.find("the window library"), std::string::npos);
    EXPECT_NE(r.dialogFilter.find("the window library(*.QEI)|*.QEI|"), std::string::npos);
    EXPECT_EQ(file.input->nextLine(), "Mine\t1.0\t0.4");
    // The ticked choice replaces both name and folder in the table, so the entry now points at the
    // user's file.
    qel::AdressSpec &entry = qel::popt().GetAdress().Window();
    EXPECT_EQ(entry.Filename, "My windows.QEI");
    EXPECT_EQ(entry.Dir, elsewhere.string());
}

// Skipping is a valid answer and not an error: the result is 0 and no message box appears.
TEST_F(DataFileSearch, SkippingOpensNothingAndKeepsTheFolderTable) {
    window->userAnswer = [&] { qel::answerSkipped(answers()); };
    const std::string before = qel::popt().GetAdress().Window().Dir;
    EXPECT_EQ(open("Window"), 0);
    EXPECT_FALSE(file.input.has_value());
    EXPECT_EQ(qel::popt().GetAdress().Window().Dir, before);
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(DataFileSearch, AnUntickedChoiceLooksForTheMissingNameInTheChosenFolder) {
    const fs::path elsewhere = folder("elsewhere");
    writeLines(elsewhere / "Other.QEI", {"x"});
    window->userAnswer = [&] {
        qel::popt().AnserString3 = "Other.QEI";
        qel::answerAccepted(answers(), elsewhere.string(), 0);
    };
    prompt.answer(qel::MsgResult::OK);
    EXPECT_EQ(open("Window"), 0);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "No File: " + (elsewhere / "Window [English].QEI").string());
}

// The end request outlasts the call that made it: the second open() returns 0 without showing the
// window, so the count stays at 1.
TEST_F(DataFileSearch, TheEndButtonEndsTheSearch) {
    window->userAnswer = [] { qel::requestProgramEnd(); };
    EXPECT_EQ(open("Window"), 0);
    EXPECT_TRUE(qel::programEndRequested());
    EXPECT_EQ(open("People"), 0);
    EXPECT_EQ(window->shown.size(), 1u) << "after the end request nobody is asked again";
}

// The digits after "OneMissingCLM" are the identifier to look for. "37416 Stockholm B.CLM" is
// expected although it was written second: in character order the space after "Stockholm" comes
// before the dot. The result is 1 although no input is opened; the name goes to ChosenSiteName and
// the description is rewritten.
TEST_F(DataFileSearch, AMissingClimateIdentifierFindsTheFirstMatchingFileWithoutOpeningIt) {
    writeLines(folder("Climate") / "37416 Stockholm.clm", {"x"});
    writeLines(folder("Climate") / "37416 Stockholm B.CLM", {"x"});
    ASSERT_EQ(open("OneMissingCLM37416"), 1);
    EXPECT_EQ(qel::climate().ChosenSiteName, "37416 Stockholm B.CLM");
    EXPECT_EQ(description,
              "The climate file with idnr=37416 is missing. Find the file or use another climatefile");
    EXPECT_FALSE(file.input.has_value());
}

// In this mode a result of 1 promises a path and no open input; the caller's reader has to open
// the file itself.
TEST_F(DataFileSearch, BinaryModeNamesTheFileForItsReader) {
    writeLines(folder("Climate/InfoFiles") / "Ashrae_SW.QEI", {"x"});
    ASSERT_EQ(open("Ashrae", "BINARY"), 1);
    EXPECT_EQ(file.path.filename(), "Ashrae_SW.QEI");
    EXPECT_FALSE(file.input.has_value());
}

// Every library in each of the forms a damaged one takes is refused by name with its reason, once, and no
// other language's file or the user's choice stands in for it. The cut and empty files are kept as found;
// a pipe, a folder, a link to a device (only read) and a file too large are made here.
TEST_F(DataFileSearch, ADamagedLibraryIsNamedWithItsReasonAndNotUsed) {
    const fs::path kept = fs::path(QEL_SOURCE_DIR) / "tests" / "startup" / "damaged_libraries";
    struct Library {
        const char *kind;
        const char *cutFile;
    };
    const Library libraries[] = {{"Window", "Window cut.QEI"},
                                 {"People", "People cut.QEI"},
                                 {"Authority", "Authority cut.QEI"},
                                 {"Material", "Material cut.QEI"},
                                 {"HeatPlant", "HeatPlant cut.QELHPData"},
                                 {"Energy", "Energy cut.QEI"}};
    // One way to damage a library: make creates it at the given path, and reason is the part of
    // the message expected for it.
    struct Form {
        const char *name;
        std::function<void(const fs::path &)> make;
        std::string reason;
    };
    // The returned function holds its own copy of the path, because it is called after the
    // temporary passed to copyOf is gone.
    const auto copyOf = [&](const fs::path &from) {
        return [from](const fs::path &to) { fs::copy_file(from, to); };
    };
    // The texts as their numbers, to show which one each part of the message is.
    for (int n = 7750; n <= 7762; ++n)
        qel::popt().Language().setStrings(n, "<" + std::to_string(n) + ">");
    // Six libraries in seven forms give 42 message boxes, so they are answered without a script
    // for each.
    prompt.okBoxesAnswerThemselves();
    for (const Library &library : libraries) {
        const Form forms[] = {
            {"cut", copyOf(kept / library.cutFile), "<7758>"},
            {"empty", copyOf(kept / "Empty.QEI"), "<7757>"},
            {"blank lines only", copyOf(kept / "Blank.QEI"), "<7757>"},
            {"a pipe", [](const fs::path &f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "<7752>"},
            {"a folder", [](const fs::path &f) { fs::create_directory(f); }, "<7751>"},
            {"a link to a device", [](const fs::path &f) { fs::create_symlink("/dev/null", f); }, "<7752>"},
            {"too large",
             [](const fs::path &f) {
                 // resize_file needs an existing file, so a short one is written first and then
                 // extended to one byte over the limit.
                 qeltest::writeAll(f, "a\r\n");
                 fs::resize_file(f, plat::kAnyFileLimit + 1);
             },
             "<7753>" + std::to_string(plat::kAnyFileLimit + 1) + "<7754>" +
                 std::to_string(plat::kAnyFileLimit) + "<7755>"},
        };
        for (const Form &form : forms) {
            SCOPED_TRACE(std::string(library.kind) + " library, " + form.name);
            qel::Adress &table = qel::popt().GetAdress();
            const fs::path libraryFolder = table.DirName(library.kind);
            const std::string name = table.Filename(library.kind);
            // Another language's sound file beside it must not be taken in its place.
            if (const size_t at = name.find("[English]"); at != std::string::npos)
                writeLines(libraryFolder / std::string(name).replace(at, 9, "[Svenska]"), {"Sound\t1\t0.5"});
            // Needed for kinds whose name has no "[English]" part, since no neighbouring file is
            // written for them above.
            fs::create_directories(libraryFolder);
            const fs::path damaged = libraryFolder / name;
            // Clears the place first, because copying a file or creating a link fails when the
            // name is taken. remove_all handles a folder as well as a file, and removes a link
            // without touching its target.
            fs::remove_all(damaged);
            form.make(damaged);
            const size_t before = prompt.asked().size();

            EXPECT_EQ(open(library.kind), 0);

            // Exactly one more message: each refusal is told once.
            ASSERT_EQ(prompt.asked().size(), before + 1);
            EXPECT_EQ(prompt.asked().back().text, "<7750>" + damaged.string() + form.reason + "\n<7759>");
            EXPECT_FALSE(file.input.has_value());
            // A damaged file is not treated as a missing one. The user is not asked for another,
            // and the language stays English although a "[Svenska]" file may lie beside it.
            EXPECT_TRUE(window->shown.empty());
            EXPECT_EQ(qel::popt().Language().DefinedLanguage, "English");
            fs::remove_all(damaged);
        }
    }
}

// The refusal is in the session's language, the library named once.
TEST_F(DataFileSearch, TheRefusalIsToldInTheSessionsLanguage) {
    // folderText is the whole rest of the message after the path, while tooLargeText is just its
    // reason. The sizes are written out, so they hold as long as plat::kAnyFileLimit is 16777216.
    const struct {
        const char *file;
        const char *language;
        const char *folderText;
        const char *tooLargeText;
    } languages[] = {
        {"English.cod", "English", ": it is a folder.\nIt is not used; the program goes on without it.",
         ": it holds 16777217 bytes, more than the 16777216 such a file may hold."},
        {"Svenska.cod", "Svenska", ": den är en mapp.\nDen används inte; programmet fortsätter utan den.",
         ": den rymmer 16777217 byte, mer än de 16777216 som en sådan fil får rymma."},
    };
    prompt.okBoxesAnswerThemselves();
    for (const auto &l : languages) {
        SCOPED_TRACE(l.file);
        // The loaded file supplies the wording of the messages; DefinedLanguage, set next,
        // supplies the name in the library's brackets. Both must be in the same language for the
        // expected texts to match.
        ASSERT_TRUE(qeltest::useShippedLanguage(l.file));
        qel::popt().Language().DefinedLanguage = l.language;
        const fs::path people = folder("People_Descript") / (std::string("People [") + l.language + "].QEI");
        fs::create_directories(people);
        EXPECT_EQ(open("People"), 0);
        ASSERT_FALSE(prompt.asked().empty());
        const std::string cannotRead =
            std::string(l.language) == "English" ? "Cannot read " : "Kan inte läsa ";
        EXPECT_EQ(prompt.asked().back().text, cannotRead + people.string() + l.folderText);

        // The folder that stood in for the library must go before a file can take its name; it is
        // empty, so a plain remove is enough.
        fs::remove(people);
        qeltest::writeAll(people, "a\r\n");
        fs::resize_file(people, plat::kAnyFileLimit + 1);
        EXPECT_EQ(open("People"), 0);
        EXPECT_EQ(prompt.asked().back().text.substr(0, cannotRead.size() + people.string().size()),
                  cannotRead + people.string());
        EXPECT_NE(prompt.asked().back().text.find(l.tooLargeText), std::string::npos)
            << prompt.asked().back().text;
    }
}

// A kind the search does not know is a message to the user that quotes the kind, not a question
// about a missing file.
TEST_F(DataFileSearch, AnUnknownKindIsReported) {
    prompt.answer(qel::MsgResult::OK);
    EXPECT_EQ(open("Furniture"), 0);
    EXPECT_EQ(prompt.asked().at(0).text,
              "Not defined name in Modules:Global, Subroutine:OpenFileAtNear(Before),FileToRead:Furniture");
}

// The cut is at the last separator of either kind, and the separator is dropped. Without one, a
// drive prefix is kept ("C:run.qel" gives "C:"), and a bare name gives an empty text.
TEST(FolderOfPath, FolderDriveOrNothing) {
    EXPECT_EQ(qel::FolderOfPath("C:\\QEL\\Batch\\run.qel"), "C:\\QEL\\Batch");
    EXPECT_EQ(qel::FolderOfPath("/home/u/run.qel"), "/home/u");
    EXPECT_EQ(qel::FolderOfPath("C:run.qel"), "C:");
    EXPECT_EQ(qel::FolderOfPath("run.qel"), "");
}

// The argument is passed as a variable because the function may change it. For an existing folder
// the result gains a "/" and the argument stays as it was; for a missing one both become the
// current folder, without a separator added.
TEST(FolderOrCurrentDir, AnExistingFolderGetsASeparatorAndAMissingOneTheCurrentFolder) {
    qeltest::TempDir dir;
    std::string existing = dir.path().string();
    EXPECT_EQ(qel::FolderOrCurrentDir(existing), dir.path().string() + "/");
    EXPECT_EQ(existing, dir.path().string());

    std::string missing = (dir.path() / "gone").string();
    const std::string current = fs::current_path().string();
    EXPECT_EQ(qel::FolderOrCurrentDir(missing), current);
    EXPECT_EQ(missing, current);
}

} // namespace
