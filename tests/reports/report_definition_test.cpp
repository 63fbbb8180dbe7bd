/*
 * Checks how a report definition is written to text lines, read back, saved to disk and edited in
 * memory. Most file tests start from sample(), turn it into lines with definitionLines, encode
 * them with bytesOf and hand the bytes to readDefinition, then compare whole definitions. Tests of
 * refused input fill the target with sample() first, so a comparison afterwards shows whether a
 * failed read touched it. The later tests need no file: they check name clashes, report file
 * names, list editing and the texts that describe a report.
 */
#include "reports/report_definition.h"

#include "platform/cp1252.h"
#include "reports/data_container.h"
#include "support/planted_link.h"
#include "support/source_dir.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

using namespace qel::reports;

// No program: a number beyond any number is read without asking.
const qel::UnattendedServices kNone;
// UTF-8 form of the default split sign, two bytes here and the single byte A4 in code page 1252.
// Tests that build lines use S and go through bytesOf; tests that spell the file's bytes by hand
// write \xA4 instead.
const std::string S = "\xC2\xA4";

// Fills two items into each list, so that order, counts and positions can be told apart, and mixes
// in awkward content: a path with a non-ASCII letter and a blank, empty titles and texts, and
// split signs inside fields. Many tests depend on these exact names and counts, for example the
// cut-short cases expect a declared count of 2.
ReportDefinition sample() {
    ReportDefinition d;
    d.multireport = 1;
    d.refFileOption = 0;
    d.referenceFile = "/p/Ref.qel";
    d.refFiles = {"/p/A.qel", "/p/B öl.qel"};
    d.saveArea = "/out";
    d.saveReport = 1;
    d.reportName = "Out.docx";
    d.stdUrl = "//server/share";
    d.templateFile = "/t/Report.docx";
    ReportDiagram g = newDiagram();
    g.mallName = "Chart1";
    g.file = "a.QELReportDiagram";
    g.refObjectVariable = "x";
    g.bar[2].title = ""; // an empty title keeps its numbers
    g.bar[2].c = 7;
    // The split sign inside the text has to survive a round trip, although the same sign in the
    // name of a level makes a save fail. The name QEL_x1 is also what NameChecks later finds
    // through this level.
    g.level[1][2] = {65280, "QEL_x1", 3, "text with " + S + " inside"};
    g.yax = {0, 100, 0, 2, 1, 1};
    d.diagrams = {g, newDiagram()};
    d.diagrams[1].mallName = "Chart2";
    // QEL_x1 is the beginning of QEL_x10, so a comparison of beginnings instead of whole names
    // would show up as a false clash.
    d.variables = {{"QEL_x1", 1004, "Total Heat - Results", "301011", "extra " + S + " text"},
                   {"QEL_x10", 12, "Wall Facade Area", "010021", ""}};
    d.freeTexts = {{"Hello", "Greeting"}, {"", "Empty"}};
    d.equations = {{"Sum", "QEL_x1+QEL_x10*2", {}}, {"Half", "Sum/2 " + S + " after", {}}};
    return d;
}

// Gives the lines the form they have in a file: code page 1252, with CR LF after each line, the
// last one included. Without the conversion S would stay two bytes and the first line would no
// longer be a single split sign.
std::string bytesOf(const std::vector<std::string> &lines) {
    std::string b;
    for (const std::string &l : lines)
        b += plat::utf8ToCp1252(l) + "\r\n";
    return b;
}

TEST(ReportDefinitionFile, WrittenThenReadIntoAFreshDefinitionGivesTheSameData) {
    const ReportDefinition d = sample();
    std::string error;
    const std::vector<std::string> lines = definitionLines(d, error);
    ASSERT_EQ(error, "");
    // The first line holds the split sign and nothing else, because the reader has to learn the
    // sign before it can take the other lines apart.
    EXPECT_EQ(lines[0], S);
    EXPECT_EQ(lines[1], "Multireport" + S + "1");
    ReportDefinition back;
    const DefinitionReadResult r = readDefinition(bytesOf(lines), back, kNone.services);
    ASSERT_TRUE(r.ok) << r.error;
    // Compares the definitions as a whole, so a field that is written but not read back, or the
    // reverse, fails here when sample() gives it a value other than its default.
    EXPECT_EQ(back, d);

    // Through a file too, written atomically.
    qeltest::TempDir dir;
    const std::string path = (dir.path() / "R.QELReport").string();
    EXPECT_EQ(writeDefinitionFile(path, d, kNone.services), "");
    ReportDefinition fromFile;
    ASSERT_TRUE(readDefinitionFile(path, fromFile, kNone.services).ok);
    EXPECT_EQ(fromFile, d);

    // Never through a link another user left in a folder anyone may write.
    if (qeltest::canPlantLinks()) {
        // The link stands in the shared folder and its target outside it, so a save that followed
        // the link would overwrite precious.txt. The error has to name that target, not just the
        // path the caller gave.
        const std::filesystem::path shared = qeltest::sharedFolderIn(dir.path());
        qeltest::writeAll(dir / "precious.txt", "precious");
        qeltest::plantLink(shared / "x.QELReport", dir / "precious.txt");
        const std::string error = writeDefinitionFile((shared / "x.QELReport").string(), d, kNone.services);
        EXPECT_NE(error.find((dir / "precious.txt").string()), std::string::npos) << error;
        EXPECT_EQ(qeltest::readAll(dir / "precious.txt"), "precious");
    }
}

// Nor through a link another user made in a folder only that user may write: the saver is a second user.
TEST(ReportDefinitionFile, ASaveThroughALinkOfAnotherUserIsRefused) {
    qeltest::TempDir dir;
    const qeltest::ThirdUsersLinks scene(dir.path());
    if (!scene.skipReason().empty())
        GTEST_SKIP() << scene.skipReason();
    // Tries both places where a link can stand in a path: as the file itself, and as a folder on
    // the way to a file with an ordinary name. Checking the last part of the path alone would miss
    // the second.
    for (const std::filesystem::path &saved :
         {scene.linkToFile("x.QELReport"), scene.linkToFolder() / "precious.txt"}) {
        SCOPED_TRACE(saved);
        // writeDefinitionFile returns an empty text on success, so the lambda turns it into true
        // for saved, and false is the expected answer.
        EXPECT_FALSE(scene.savedBySaver(
            [&] { return writeDefinitionFile(saved.string(), sample(), kNone.services).empty(); }));
        EXPECT_EQ(qeltest::readAll(scene.precious), "precious");
    }
    // The list still holds precious.txt alone, so the refused saves left no new or half-written
    // file beside it.
    EXPECT_EQ(scene.saversFiles(), std::vector<std::string>{"precious.txt"});
}

// A save that fails is told whole in the user's language, naming the file and what stands in the way;
// the writer's own English reason is not shown, and the old file stays.
TEST(ReportDefinitionFile, AFailedSaveIsToldInTheUsersLanguage) {
    // Stands in for the user's language. The message is put together from text 7682, the path and
    // one reason, such as 7675 for a protected file. Other numbers give an empty text, so a
    // message built from another number would lack its words and fail the comparison.
    struct Swedish : qel::LocaleTexts {
        std::string languageText(int n) override {
            return n == 7682   ? "Kan inte spara rapportdefinitionen "
                   : n == 7675 ? ": skyddad."
                   : n == 7676 ? ": ej skriven."
                   : n == 7683 ? ": ingen vanlig fil."
                               : "";
        }
    } texts;
    qel::ProgramControl control;
    qel::UnattendedPrompt prompt;
    const qel::Services swedish(texts, control, prompt);
    qeltest::TempDir dir;
    const std::filesystem::path locked = dir / "Skyddad.QELReport";
    qeltest::writeAll(locked, "old");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    const std::filesystem::path pipe = dir / "Pipe.QELReport";
    // A named pipe exists and has a path like a file, but it is no regular file. The save must
    // recognise it by its kind; opening a pipe for writing can block until someone reads from it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The folder saknas is never created, so this save fails for want of a folder and gets the
    // general reason, text 7676.
    const std::filesystem::path nowhere = dir / "saknas" / "Ny.QELReport";
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {locked, "Kan inte spara rapportdefinitionen " + locked.string() + ": skyddad."},
        {pipe, "Kan inte spara rapportdefinitionen " + pipe.string() + ": ingen vanlig fil."},
        {nowhere, "Kan inte spara rapportdefinitionen " + nowhere.string() + ": ej skriven."},
    };
    for (const auto &[file, said] : cases)
        EXPECT_EQ(writeDefinitionFile(file.string(), sample(), swedish), said);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    // The old content shows that the refused save neither emptied nor replaced the file, and the
    // next check shows that the pipe was not replaced by a regular file.
    EXPECT_EQ(qeltest::readAll(locked), "old");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// A file cut short holds fewer items than a count before them declares: it is named as cut, never taken
// as a whole definition with fewer items and none of what followed them.
TEST(ReportDefinitionFile, AFileCutShortOfADeclaredCountIsNamedAsCut) {
    // A definition of 300 compare files cut to a tenth of its bytes: 165 files and nothing after them.
    const std::string kept = QEL_SOURCE_DIR "/tests/data/damaged/report-definition-cut-short.QELReport";
    // Starts from a filled definition, so that the comparison below can tell an untouched target
    // from one that was cleared or partly overwritten.
    ReportDefinition d = sample();
    const DefinitionReadResult r = readDefinitionFile(kept, d, kNone.services);
    EXPECT_FALSE(r.ok);
    // Reading from a path adds that path in parentheses. The cases further down read from bytes
    // and expect the same sentence without it.
    EXPECT_EQ(r.error, "The report definition is cut short: its NrReffile is 300, but it holds only 165 (" +
                           kept + ")");
    EXPECT_EQ(d, sample());
    // Cut after the first item of each counted group: the count names the group.
    std::string error;
    const std::vector<std::string> lines = definitionLines(sample(), error);
    ASSERT_EQ(error, "");
    const std::pair<std::string, std::string> cases[] = {
        {"RefFiles(2)", "NrReffile is 2, but it holds only 1"},
        {"MallNameGraph(2)", "GraphNr is 2, but it holds only 1"},
        {"FreeText_l(2)", "FreeTextNr is 2, but it holds only 1"},
    };
    // Copies the lines up to the second item of one group and drops that item with everything
    // after it. For RefFiles(2) the declared count of 2 and RefFiles(1) remain, hence "holds only
    // 1".
    for (const auto &[cutAt, said] : cases) {
        SCOPED_TRACE(cutAt);
        std::vector<std::string> cut;
        for (const std::string &line : lines) {
            // rfind with position 0 tests whether the line begins with the key. The split sign
            // belongs to the comparison, so the key has to end there and a longer key does not
            // match.
            if (line.rfind(cutAt + S, 0) == 0)
                break;
            cut.push_back(line);
        }
        ReportDefinition back;
        const DefinitionReadResult read = readDefinition(bytesOf(cut), back, kNone.services);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error, "The report definition is cut short: its " + said);
    }
    // An item written with an empty value is held all the same.
    ReportDefinition empty = sample();
    // Both items are present with empty values. The reader must count the keys it finds, not the
    // values that hold text, or a definition with blank file names would be refused as cut short.
    empty.refFiles = {"", ""};
    ReportDefinition back;
    EXPECT_TRUE(readDefinition(bytesOf(definitionLines(empty, error)), back, kNone.services).ok);
}

TEST(ReportDefinitionFile, KeysInAnyOrderReadTheSame) {
    std::string error;
    std::vector<std::string> lines = definitionLines(sample(), error);
    // The first line stays in place because the split sign is read from it. The rest is turned
    // round, which puts items before the count that declares them, so the reader cannot rely on
    // meeting a count first.
    std::reverse(lines.begin() + 1, lines.end());
    // The variables and equations are read in file order, so theirs turns round with the file's.
    ReportDefinition back;
    ASSERT_TRUE(readDefinition(bytesOf(lines), back, kNone.services).ok);
    ReportDefinition expected = sample();
    // Keys such as RefFiles(2) carry their position and find their place in any order. Variables
    // and equations carry no number, so their order in the file is their order in the list.
    std::reverse(expected.variables.begin(), expected.variables.end());
    std::reverse(expected.equations.begin(), expected.equations.end());
    EXPECT_EQ(back, expected);
}

TEST(ReportDefinitionFile, AnotherSplitSign) {
    ReportDefinition d;
    // The variable line splits into name V, number 12, type name Area, code 010021 and an empty
    // last field after the final sign. The equation line splits into name and expression.
    ASSERT_TRUE(
        readDefinition("|\r\nReportName|R1\r\nTemplateVariable|V|12|Area|010021|\r\nEquation|E|V*2\r\n", d,
                       kNone.services)
            .ok);
    EXPECT_EQ(d.splitSign, "|");
    EXPECT_EQ(d.reportName, "R1");
    ASSERT_EQ(d.variables.size(), 1u);
    EXPECT_EQ(d.variables[0], (ReportVariable{"V", 12, "Area", "010021", ""}));
    ASSERT_EQ(d.equations.size(), 1u);
    EXPECT_EQ(d.equations[0].expression, "V*2");
    // Written back with its own sign.
    std::string error;
    // The sign belongs to the definition and not to the writer, so a file keeps its own sign when
    // it is read and saved again.
    EXPECT_EQ(definitionLines(d, error)[0], "|");
}

TEST(ReportDefinitionFile, AFileEndingAfterTheReportNameGivesDefaults) {
    std::string error;
    std::vector<std::string> lines = definitionLines(sample(), error);
    const auto at = std::find(lines.begin(), lines.end(), "ReportName" + S + "Out.docx");
    ASSERT_NE(at, lines.end());
    // Erasing starts one past the found line, so ReportName itself stays. The count of diagrams
    // goes with the rest, so nothing declares items that are absent and the file counts as
    // complete, unlike the files cut within a counted group.
    lines.erase(at + 1, lines.end());
    ReportDefinition d;
    ASSERT_TRUE(readDefinition(bytesOf(lines), d, kNone.services).ok);
    EXPECT_EQ(d.reportName, "Out.docx");
    // The compare files stand before the report name in the written order, so both survive the
    // cut.
    EXPECT_EQ(d.refFiles.size(), 2u);
    EXPECT_EQ(d.templateFile, "");
    EXPECT_EQ(d.stdUrl, "");
    EXPECT_TRUE(d.diagrams.empty());
    EXPECT_TRUE(d.variables.empty());
    EXPECT_TRUE(d.freeTexts.empty());
    EXPECT_TRUE(d.equations.empty());
}

TEST(ReportDefinitionFile, OverLimitAndHostileFilesAreRefusedAndTheOldDefinitionStays) {
    // The string is broken after \xA4 wherever a digit follows, because a hex escape takes in as
    // many hex digits as it finds: "\xA41" would be read as one escape and not as the sign
    // followed by 1.
    std::string manyLines = "\xA4\r\n";
    for (int k = 0; k < 10000; ++k)
        manyLines += "X\xA4"
                     "1\r\n";
    // A thousand variables with distinct names V0 to V999, so a repeated name cannot be the reason
    // for the refusal.
    std::string manyVariables = "\xA4\r\n";
    for (int k = 0; k < 1000; ++k)
        manyVariables += "TemplateVariable\xA4V" + std::to_string(k) +
                         "\xA4"
                         "12\xA4\xA4\xA4\r\n";
    // Covers a missing or unusable split sign, counts above their limit, 6 levels or 9 bars in one
    // diagram, too many lines and too many variables. Each input breaks one rule, so a lost check
    // shows as one failing entry.
    const std::string refused[] = {
        "",
        "\r\nReportName\xA4X\r\n",     // no split sign
        " \r\nReportName X\r\n",       // a blank is no split sign
        "\xFF\r\nReportName\xFFX\r\n", // code 255
        "\xA4\r\nNrReffile\xA4"
        "1000\r\n",
        "\xA4\r\nGraphNr\xA4"
        "1000\r\n",
        "\xA4\r\nFreeTextNr\xA4"
        "99999\r\n",
        "\xA4\r\nGraphNr\xA4"
        "1\r\nNrOfLevelsv(1)\xA4"
        "6\r\n",
        "\xA4\r\nGraphNr\xA4"
        "1\r\nNrOfStapesv(1)\xA4"
        "9\r\n",
        manyLines,
        manyVariables,
    };
    for (const std::string &bytes : refused) {
        ReportDefinition d = sample();
        const DefinitionReadResult r = readDefinition(bytes, d, kNone.services);
        // Prints just the beginning of the input, since two of the inputs run to thousands of
        // bytes.
        EXPECT_FALSE(r.ok) << bytes.substr(0, 40);
        EXPECT_NE(r.error, "");
        EXPECT_EQ(d, sample());
    }
    // Damaged numbers read as numbers as far as they go, never beyond an Integer.
    ReportDefinition d;
    // Values are more lenient than counts: 99999999 and 1e300 are held at 32767, the largest
    // 16-bit Integer, x reads as 0 and -5 stays. The first Yax number lands in yax[1], not yax[0].
    ASSERT_TRUE(readDefinition("\xA4\r\nGraphNr\xA4"
                               "1\r\nNrOfStapesv(1)\xA4"
                               "1\r\nStapleRef(1)11\xA4"
                               "99999999\xA4T\xA4x\xA4\r\nYax(1)\xA4"
                               "1e300\xA4-5\r\n",
                               d, kNone.services)
                    .ok);
    ASSERT_EQ(d.diagrams.size(), 1u);
    EXPECT_EQ(d.diagrams[0].bar[1].a, 32767);
    EXPECT_EQ(d.diagrams[0].bar[1].title, "T");
    EXPECT_EQ(d.diagrams[0].bar[1].c, 0);
    EXPECT_EQ(d.diagrams[0].yax[1], 32767);
    EXPECT_EQ(d.diagrams[0].yax[2], -5);
}

// A count that is not a whole number within its limit is refused with the value as the file holds it.
TEST(ReportDefinitionFile, ACountThatIsNoWholeNumberInRangeIsRefusedAsWritten) {
    // Runs seven bad values against three count keys. They cover a negative number, plain text,
    // nan, a number beyond a double, a fraction and whole numbers over the limit; a conversion
    // that stops at the first odd character would take 2.5 as 2.
    for (const std::string key : {"NrReffile", "GraphNr", "FreeTextNr"})
        for (const std::string value : {"-5", "abc", "nan", "1e400", "1000000000", "2.5", "1000"}) {
            SCOPED_TRACE(key + " " + value);
            ReportDefinition d = sample();
            const DefinitionReadResult r =
                readDefinition("\xA4\r\n" + key + "\xA4" + value + "\r\n", d, kNone.services);
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.error.find(key), std::string::npos) << r.error;
            // The value is expected in quotes and unchanged, so a message that shows the converted
            // number, such as 2 for 2.5, fails.
            EXPECT_NE(r.error.find("\"" + value + "\""), std::string::npos) << r.error;
            EXPECT_EQ(d, sample());
        }
    ReportDefinition d;
    // A blank before the number does no harm: " 2" is the count 2. The second file has an empty
    // value and still counts as held.
    ASSERT_TRUE(readDefinition("\xA4\r\nNrReffile\xA4 2\r\nRefFiles(1)\xA4/a\r\nRefFiles(2)\xA4\r\n", d,
                               kNone.services)
                    .ok);
    EXPECT_EQ(d.refFiles.size(), 2u);
}

// A report is saved under a plain file name with the document's extension, never into another folder.
TEST(ReportDefinition, TheReportNameIsAPlainFileNameWithTheDocumentsExtension) {
    // Pairs a name with the file name expected, where an empty text means refused. The ending .doc
    // becomes .docx, a .docx in capitals stays, and another ending is kept with .docx after it.
    // The limit of 255 applies to the finished name: 250 letters and .docx make 255 and pass, 251
    // make 256 and fail. The name with a zero byte is built with its length, since the literal
    // alone would end at that byte.
    const std::pair<std::string, std::string> cases[] = {
        {"QELOutfile.doc", "QELOutfile.docx"},
        {"Out.docx", "Out.docx"},
        {"Out.DOCX", "Out.DOCX"},
        {".bashrc", ".bashrc.docx"},
        {"report", "report.docx"},
        {"a.txt", "a.txt.docx"},
        {"../.bashrc", ""},
        {"..", ""},
        {".", ""},
        {"sub/x.docx", ""},
        {"/etc/x.docx", ""},
        {"a\\b.docx", ""},
        {"", ""},
        {"two\nlines", ""},
        {"cr\r", ""},
        {"tab\tbed", ""},
        {std::string("nul\0", 4), ""},
        {"del\x7f", ""},
        {"Årsrapport ü", "Årsrapport ü.docx"},
        {"a b", "a b.docx"},
        {" lead", " lead.docx"},
        {"€ 日本 𝄞", "€ 日本 𝄞.docx"},
        // Shown as something else, or as nothing.
        {"next\u0085line", ""},  // C1 control
        {"line\u2028sep", ""},   // line separator
        {"par\u2029sep", ""},    // paragraph separator
        {"a\u202Eb.docx", ""},   // right-to-left override: shown "axcod.b"
        {"a\u200Bb", ""},        // zero-width space
        {"\uFEFFbom", ""},       // byte-order mark
        {"shy\u00ADhyphen", ""}, // soft hyphen
        {"tag\U000E0041", ""},   // tag character
        {" ", ""},
        {"   ", ""},
        {"\u00A0\u3000", ""}, // spaces of other widths
        // Not UTF-8: a stray continuation byte, a cut sequence, an overlong slash, a surrogate.
        {"bad\x80", ""},
        {"cut\xC3", ""},
        {"over\xC0\xAF", ""},
        {"sur\xED\xA0\x80", ""},
        {"big\xF4\x90\x80\x80", ""},
        {std::string(250, 'r'), std::string(250, 'r') + ".docx"},
        {std::string(251, 'r'), ""},
        {std::string(255, 'r') + ".docx", ""},
        {std::string(250, 'r') + ".doc", std::string(250, 'r') + ".docx"},
        {std::string(251, 'r') + ".doc", ""},
        {std::string(300, 'r'), ""},
    };
    for (const auto &[name, file] : cases)
        EXPECT_EQ(reportDocumentFileName(name), file) << name;
}

TEST(ReportDefinitionFile, FieldsThatCannotBeWrittenAreRefused) {
    // A plain function pointer is enough because the lambdas capture nothing; S is a namespace
    // constant and can be used without a capture.
    struct Case {
        void (*change)(ReportDefinition &);
    };
    // A split sign in a field that others follow would move the borders: the name a, S, b would
    // come back as the name a with b as the next field. A line break would start a new line with
    // no key of its own. A split sign of R or ( would cut keys such as RefFiles(1) apart.
    const Case cases[] = {
        {[](ReportDefinition &d) { d.reportName = "two\r\nlines"; }},
        {[](ReportDefinition &d) { d.equations[0].expression = "1+\n2"; }},
        {[](ReportDefinition &d) { d.variables[0].name = "a" + S + "b"; }},
        {[](ReportDefinition &d) { d.variables[0].code = "30" + S; }},
        {[](ReportDefinition &d) { d.variables[1].typeName = S; }},
        {[](ReportDefinition &d) { d.diagrams[0].bar[1].title = "x" + S; }},
        {[](ReportDefinition &d) { d.diagrams[0].level[1][1].name = S; }},
        {[](ReportDefinition &d) { d.equations[1].name = "E" + S; }},
        {[](ReportDefinition &d) { d.splitSign = "1"; }}, // it stands in the keys and numbers
        {[](ReportDefinition &d) { d.splitSign = "R"; }},
        {[](ReportDefinition &d) { d.splitSign = "("; }},
    };
    qeltest::TempDir dir;
    const std::string path = (dir.path() / "R.QELReport").string();
    { std::ofstream(path) << "old"; }
    for (const Case &c : cases) {
        // Takes a fresh sample for each case, so a refusal comes from that one change and not from
        // an earlier one.
        ReportDefinition d = sample();
        c.change(d);
        EXPECT_NE(writeDefinitionFile(path, d, kNone.services), "");
        std::ifstream in(path);
        std::string kept;
        // The file was written with one line and no line break, so reading one line is enough to
        // see whether the old content is still there.
        std::getline(in, kept);
        EXPECT_EQ(kept, "old");
    }
}

TEST(ReportDefinition, NameChecks) {
    ReportDefinition d = sample();
    std::string message;
    // The results seen here are 0 for a free name, 1 for a name already taken, 2 for a name with
    // the split sign in it, and 3 for a name that a diagram still shows.
    EXPECT_EQ(CheckMallName(d, "a" + S + "b", 0, &message), 2);
    EXPECT_EQ(message, "You cant use the " + S + " sign in this name. " + S +
                           " is a the character that split strings apart (You can change it in options)");
    // The number says which item is being named, so that it does not clash with itself: 1002 is
    // the second variable and 2002 the second diagram. With 0 no item is left out.
    EXPECT_EQ(CheckMallName(d, "QEL_x10", 1002), 0); // its own name
    EXPECT_EQ(CheckMallName(d, "QEL_x10", 1001), 1);
    EXPECT_EQ(CheckMallName(d, "Half", 1001), 1);
    EXPECT_EQ(CheckMallName(d, "Chart2", 2001), 1); // the second diagram counts too
    EXPECT_EQ(CheckMallName(d, "Chart2", 2002), 0);
    EXPECT_EQ(CheckMallName(d, "qel_x1", 0), 0); // case-sensitive
    // With the variable renamed no list holds QEL_x1 any more, but the level set in sample() still
    // refers to it. That gives 3 instead of 1.
    d.variables[0].name = "Other";
    EXPECT_EQ(CheckMallName(d, "QEL_x1", 0), 3); // level 1 of bar 2 shows it
    // With one bar the level of bar 2 is no longer shown. Its data stays in the array but must not
    // block the name.
    d.diagrams[0].bars = 1;
    EXPECT_EQ(CheckMallName(d, "QEL_x1", 0), 0);
    EXPECT_EQ(ArrayName("Yax", 12), "Yax(12)");
    // While a name is typed: variables and diagrams, every one of them, but not the equations.
    const ReportDefinition typed = sample();
    EXPECT_TRUE(referenceNameClashes(typed, "QEL_x10"));
    EXPECT_TRUE(referenceNameClashes(typed, "Chart2"));
    EXPECT_FALSE(referenceNameClashes(typed, "Half"));
    // QEL_x is how both variable names begin. Someone typing QEL_x10 passes through it, so a match
    // on beginnings would report a clash too early.
    EXPECT_FALSE(referenceNameClashes(typed, "QEL_x"));
}

TEST(ReportDefinition, ListEditing) {
    ReportDefinition d = sample();
    d.refFiles = {"1", "2", "3"};
    // Positions count from 1 here: deleting 2 takes out the middle entry. Position 7 lies past the
    // end and leaves the list as it is.
    deleteCompareFile(d, 2);
    EXPECT_EQ(d.refFiles, (std::vector<std::string>{"1", "3"}));
    deleteCompareFile(d, 7);
    EXPECT_EQ(d.refFiles.size(), 2u);
    deleteDiagram(d, 1);
    ASSERT_EQ(d.diagrams.size(), 1u);
    EXPECT_EQ(d.diagrams[0].mallName, "Chart2");
    // 999 compare files fill the list. Adding one more returns false and must not drop or replace
    // an entry.
    d.refFiles.assign(999, "x");
    EXPECT_FALSE(addCompareFile(d, "y"));
    EXPECT_EQ(d.refFiles.size(), 999u);
    // Bars and levels are numbered from 1 in their arrays, so the two default bars are bar[1] and
    // bar[2].
    const ReportDiagram g = newDiagram();
    EXPECT_EQ(g.levels, 2);
    EXPECT_EQ(g.bars, 2);
    EXPECT_EQ(g.bar[1].title, "Reference");
    EXPECT_EQ(g.bar[2].title, "New version");
    EXPECT_EQ(g.level[1][1].colour, 255);
    EXPECT_EQ(g.level[2][1].colour, 16711680);
    EXPECT_EQ(g.yax, (std::array<std::int16_t, 6>{0, 100, 0, 2, 1, 1}));
}

TEST(ReportDefinition, CompareFileOfABox) {
    struct Case {
        std::vector<std::string> before;
        int box;
        bool stored;
        std::vector<std::string> after;
    };
    // Boxes count from 0, unlike the positions of deleteCompareFile. A box within the list
    // replaces its entry; a box past the end appends without leaving a gap, so box 5 of an empty
    // list becomes entry 0. A negative box is refused.
    const Case cases[] = {
        {{"a", "b", "c"}, 1, true, {"a", "new", "c"}},
        {{"a"}, 0, true, {"new"}},
        {{"a"}, 1, true, {"a", "new"}},
        {{}, 5, true, {"new"}},
        {{"a"}, -1, false, {"a"}},
    };
    for (const Case &c : cases) {
        ReportDefinition d;
        d.refFiles = c.before;
        EXPECT_EQ(setCompareFile(d, c.box, "new"), c.stored) << c.box;
        EXPECT_EQ(d.refFiles, c.after) << c.box;
    }
    ReportDefinition full;
    full.refFiles.assign(999, "x");
    // Replacing works in a full list because it does not grow. Box 999 would be entry number 1000
    // and is refused.
    EXPECT_TRUE(setCompareFile(full, 3, "y"));
    EXPECT_EQ(full.refFiles[3], "y");
    EXPECT_FALSE(setCompareFile(full, 999, "z"));
    EXPECT_EQ(full.refFiles.size(), 999u);
}

TEST(ReportDefinition, VariableListAndDescription) {
    DataContainer dc;
    const ReportDefinition d = sample();
    // Variables come first with their type name and the words for their code, then equations by
    // name alone. The data container is freshly made, so these words do not depend on values
    // loaded into it.
    EXPECT_EQ(variableListLines(d, dc),
              (std::vector<std::string>{"QEL_x1 - Total Heat - Results  Sum /m2 Energy",
                                        "QEL_x10 - Wall Facade Area  South", "Sum", "Half"}));
    // The arguments are template, folder, report name and whether to save. With everything missing
    // just the template is asked for, so the checks run in a fixed order and report the first gap.
    // Without saving, an empty folder and name are no gap.
    EXPECT_EQ(describeReport("", "", "", true), "You must add the name of the Template file");
    EXPECT_EQ(describeReport("T.docx", "", "R", true),
              "You must add data in pos Name of map where the file is stored");
    EXPECT_EQ(describeReport("T.docx", "/out", "", true), "You must add data in pos Name of reportfile");
    EXPECT_EQ(
        describeReport("T.docx", "", "", false),
        "The report will be as the word file T.docx The result file will not be saved. Do this by manualy");
    EXPECT_EQ(
        describeReport("T.docx", "/out", "R", true),
        "The report will be as the word file T.docx The result file will be saved in the library /out The "
        "reportfile will be R");
}

} // namespace
