// The report writer's marker and placeholder rules, over a document held as plain texts.
#include "printing/word_fixture.h"

#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <map>

namespace qel {
namespace {

using qeltest::ScriptedPrompt;

// Each string is one paragraph. The member order matters: the tests fill sections by position, as
// header, footer, body, so {{}, {}, {"Cost"}} is a section with one body paragraph and no header
// or footer paragraphs.
struct FakeSection {
    std::vector<std::string> header, footer, body;
};

// Its members are public so that a test can prepare the document before the writer gets it and
// read the altered texts, pictures and written targets afterwards.
class FakeDocument : public ReportDocument {
public:
    std::vector<FakeSection> sections;
    std::vector<ReportShape> shapes;
    std::vector<std::pair<int, std::string>> pictures; // shape, PNG bytes
    std::vector<std::string> written;
    std::string writeError;

    // Returns a reference, so replaceEach changes the stored paragraph itself. A story that is
    // neither header nor footer is taken as the body, and a section index out of range throws
    // through at().
    std::vector<std::string> &story(int s, ReportStory story) {
        FakeSection &f = sections.at(static_cast<size_t>(s));
        return story == ReportStory::FirstPageHeader   ? f.header
               : story == ReportStory::FirstPageFooter ? f.footer
                                                       : f.body;
    }
    int sectionCount() const override { return static_cast<int>(sections.size()); }
    // The cast only lets the const readers share story(), which has no const form; neither of them
    // changes the lists.
    int paragraphCount(int s, ReportStory st) const override {
        return static_cast<int>(const_cast<FakeDocument *>(this)->story(s, st).size());
    }
    std::string paragraphText(int s, ReportStory st, int p) const override {
        return const_cast<FakeDocument *>(this)->story(s, st).at(static_cast<size_t>(p));
    }
    // One pass from left to right: at each position the first pair in the caller's order that
    // matches wins, and what it puts in is never searched again. With the pairs A to B and B to C,
    // "A B" becomes "B C", not "C C". Since the order of the pairs decides, a longer marker has to
    // come before a shorter one that begins it: with Cost first, "CostTotal" would become
    // "5Total".
    std::string replaceEach(int s, ReportStory st, int p,
                            const std::vector<std::pair<std::string, std::string>> &pairs) override {
        std::string &text = story(s, st).at(static_cast<size_t>(p));
        std::string out;
        for (size_t at = 0; at < text.size();) {
            bool found = false;
            // An empty text to find would match at every position and move on by zero characters,
            // so the loop would never end; such a pair is passed over.
            for (const auto &[find, with] : pairs)
                if (!find.empty() && text.compare(at, find.size(), find) == 0) {
                    out += with;
                    at += find.size();
                    found = true;
                    break;
                }
            // Unmatched text is copied byte by byte, which leaves characters of several bytes
            // intact because their bytes stay in order.
            if (!found)
                out += text[at++];
        }
        text = out;
        return text;
    }
    int shapeCount() const override { return static_cast<int>(shapes.size()); }
    ReportShape shape(int index) const override { return shapes.at(static_cast<size_t>(index)); }
    // Records the picture with its shape index and reports success without using the error text,
    // so the order of the list is the order in which the placeholders were served.
    bool insertPictureAfter(int shapeIndex, const std::string &png, std::string &) override {
        pictures.emplace_back(shapeIndex, png);
        return true;
    }
    // An empty result means success. With writeError set, the target is not recorded, so written
    // lists successful writes only.
    std::string writeTo(const std::string &target) override {
        if (writeError.empty())
            written.push_back(target);
        return writeError;
    }
};

// Hands out one prepared document, or an error.
class FakeSource : public ReportDocumentSource {
public:
    std::unique_ptr<FakeDocument> next;
    std::string error = "The template is missing.";
    std::vector<std::string> opened;
    std::unique_ptr<ReportDocument> open(const std::string &file, std::string &e) override {
        opened.push_back(file);
        if (!next) {
            e = error;
            return nullptr;
        }
        // Moving the document out leaves next null, so a second open of the same source gives the
        // error text instead of a document.
        return std::move(next);
    }
};

// The writer is built from source and prompt, so both are declared before it. The lambda keeps
// this fixture's address, so a fixture has to stay where it was built: a copy's writer would
// report to the old list.
struct Fixture {
    FakeSource source;
    ScriptedPrompt prompt;
    std::vector<std::string> shown;
    WordFixture writer{source, prompt, [this](const std::string &p) { shown.push_back(p); }};
    FakeDocument *doc = nullptr;

    // In the nested braces of the tests the outer pair is the list of sections, the next one a
    // section, and the innermost the paragraphs of one story.
    explicit Fixture(std::vector<FakeSection> sections, std::vector<ReportShape> shapes = {}) {
        auto d = std::make_unique<FakeDocument>();
        d->sections = std::move(sections);
        d->shapes = std::move(shapes);
        // The plain pointer has to be taken before the move, which empties d. Ownership goes on
        // through source, and doc is only a view for the checks.
        doc = d.get();
        source.next = std::move(d);
        // Comes last because a source without a document reports an error instead of opening one.
        writer.Assign("report.dotx");
    }
};

// The first value belongs to the current project and the following ones to reference files 1, 2
// and so on, so a full list holds one value more than files. The helper does not enforce this,
// which lets a test pass too few.
ReportReplacements costOnly(int files, std::vector<std::string> values) {
    ReportReplacements r;
    r.NrOfFiles = files;
    r.TextAsInDoc = {"Cost"};
    r.TextAsVariabledata = {std::move(values)};
    return r;
}

TEST(WordFixture, MarkersTakeTheValueOfTheirFileOrOfTheCurrentProject) {
    struct Case {
        int files;
        std::string text, expected;
    };
    // Cost has the values 5, 6 and 7 for the current project and reference files 1 and 2.
    const Case cases[] = {
        {0, "Cost", "5"},
        {0, "Cost[1]", "5[1]"}, // without reference files an index is plain text
        {0, "Cost and Cost", "5 and 5"},
        {0, "cost", "cost"}, // markers are case-sensitive
        {0, "CostTotal", "5Total"},
        {2, "Cost[0] Cost[1] Cost[2]", "5 6 7"},
        {2, "Cost[3]", "5[3]"},
        {2, "Cost[2] and Cost", "7 and 5"},
        {0, "", ""},
        {0, "No marker here", "No marker here"},
    };
    // Each case gets a fresh document because replacing changes the paragraph in place. Where an
    // index is valid, the indexed form has to win over the bare marker: "Cost[2]" gives 7, whereas
    // the bare marker would leave "5[2]". An index above the number of files is no index at all,
    // so "Cost[3]" with two files becomes "5[3]".
    for (const Case &c : cases) {
        Fixture f({{{}, {}, {c.text}}});
        f.writer.Replacw(costOnly(c.files, {"5", "6", "7"}));
        EXPECT_EQ(f.doc->sections[0].body[0], c.expected) << c.text << " with " << c.files << " files";
    }
}

TEST(WordFixture, EachMarkerIsReplacedOncePerParagraph) {
    struct Case {
        std::vector<std::string> markers, values;
        std::string text, expected;
    };
    const Case cases[] = {
        {{"Cost"}, {"Cost 5"}, "Cost, Cost", "Cost 5, Cost 5"}, // a value holding its own marker
        {{"Cost"}, {""}, "A Cost B", "A  B"},                   // an empty value removes the marker
        {{""}, {"X"}, "Any text", "Any text"},                  // an empty marker is passed over
        {{"Cost", "CostTotal"}, {"5", "9"}, "CostTotal", "9"},  // the longer marker wins, in any order
        {{"CostTotal", "Cost"}, {"9", "5"}, "CostTotal Cost", "9 5"},
        {{"QEL_x1", "QEL_x10"}, {"1", "10"}, "QEL_x10 QEL_x1", "10 1"},
        {{"A", "B"}, {"B", "C"}, "A B", "B C"}, // the value put in for A is not searched again
        {{"Cost"}, {"<b>&"}, "Cost", "<b>&"},   // a value is text as it is
    };
    for (const Case &c : cases) {
        Fixture f({{{}, {}, {c.text}}});
        ReportReplacements r;
        r.TextAsInDoc = c.markers;
        // Each value becomes a row of its own, holding just the current project's value, so rows
        // and markers pair up by position.
        for (const auto &v : c.values)
            r.TextAsVariabledata.push_back({v});
        EXPECT_TRUE(f.writer.Replacw(r));
        EXPECT_EQ(f.doc->sections[0].body[0], c.expected) << c.text;
    }
}

// Equation rows are laid out like variable rows, with the current project first. "Sum[1]"
// therefore takes s1, while "Total" and "Total[0]" both take t0.
TEST(WordFixture, EquationsAreReplacedAfterTheVariables) {
    Fixture f({{{}, {}, {"Sum[1] of Heat = Total", "Total[0]"}}});
    ReportReplacements r;
    r.NrOfFiles = 1;
    r.TextAsInDoc = {"Heat"};
    r.TextAsVariabledata = {{"12,5", "14"}};
    r.EquationMarkers = {"Sum", "Total"};
    r.EquationData = {{"s0", "s1"}, {"t0", "t1"}};
    EXPECT_TRUE(f.writer.Replacw(r));
    EXPECT_EQ(f.doc->sections[0].body[0], "s1 of 12,5 = t0");
    EXPECT_EQ(f.doc->sections[0].body[1], "t0");
}

// The second section has no header paragraphs, which is not an error: its footer and body are
// still filled and the result is true.
TEST(WordFixture, EverySectionsFirstPageHeaderFooterAndBodyAreFilled) {
    Fixture f({{{"Head Cost"}, {"Foot Cost"}, {"Body Cost", "Cost again"}}, {{}, {"Cost"}, {"Cost"}}});
    EXPECT_TRUE(f.writer.Replacw(costOnly(0, {"5"})));
    const std::vector<FakeSection> &s = f.doc->sections;
    EXPECT_EQ(s[0].header, (std::vector<std::string>{"Head 5"}));
    EXPECT_EQ(s[0].footer, (std::vector<std::string>{"Foot 5"}));
    EXPECT_EQ(s[0].body, (std::vector<std::string>{"Body 5", "5 again"}));
    EXPECT_EQ(s[1].footer, (std::vector<std::string>{"5"}));
    EXPECT_EQ(s[1].body, (std::vector<std::string>{"5"}));
}

TEST(WordFixture, AFileIndexBeyondTheValuesStopsThatPartAndTheNextPartIsFilled) {
    // Two files named, but the values stop at file 1.
    Fixture f({{{"Cost[2]", "Cost"}, {}, {"Cost", "Cost[1]"}}});
    // Index 2 is within the two files named but the row holds only entries 0 and 1, so the header
    // stops at its first paragraph and the plain "Cost" after it stays as well. The body is still
    // filled, so a false result does not mean an unchanged document.
    EXPECT_FALSE(f.writer.Replacw(costOnly(2, {"5", "6"})));
    EXPECT_EQ(f.doc->sections[0].header, (std::vector<std::string>{"Cost[2]", "Cost"}));
    EXPECT_EQ(f.doc->sections[0].body, (std::vector<std::string>{"5", "6"}));
}

TEST(WordFixture, PlaceholdersAreKnownByTheirDescription) {
    struct Case {
        std::string name, description, identity, message;
    };
    // Lines may end in \r\n, \n or \r. A line without a colon is reported under the identity known
    // at that point, and reading goes on: "Size 8" before "IDNAME:B" is reported for Shape 3, yet
    // the identity ends up as b.
    const Case cases[] = {
        {"Chart1", "", "Chart1", ""}, // the name is not lower-cased
        {"Shape 3", "IDNAME:Chart1", "chart1", ""},
        {"Shape 3", "IdName:Chart1\r\nfontsize:8\r\nfontname:Arial", "chart1", ""},
        {"Shape 3", "FontSize:8", "Shape 3", ""},
        {"Shape 3", "kind:Pie", "pie", ""}, // any other line with a colon names it too
        {"Shape 3", "idname:chart1\r\n\r\nfontsize:8", "chart1", ""}, // an empty line is passed over
        {"Shape 3", "idname:chart1\nsize 8", "chart1",
         "Error in def of diagram chart1 Correct this =>size 8"},
        {"Shape 3", "Size 8\rIDNAME:B", "b", "Error in def of diagram Shape 3 Correct this =>size 8"},
    };
    for (const Case &c : cases) {
        ScriptedPrompt prompt;
        prompt.okBoxesAnswerThemselves();
        EXPECT_EQ(placeholderIdentity({c.name, c.description}, prompt), c.identity) << c.description;
        if (c.message.empty()) {
            EXPECT_TRUE(prompt.asked().empty()) << c.description;
        } else {
            // Has to stop the test on failure, because the next line reads the first entry of the
            // list.
            ASSERT_EQ(prompt.asked().size(), 1u) << c.description;
            EXPECT_EQ(prompt.asked()[0].text, c.message);
        }
    }
}

TEST(WordFixture, TheChartGoesToEveryPlaceholderOfItsNameInEitherCase) {
    Fixture f({{{}, {}, {"x"}}}, {{"Shape 1", "IDNAME:Chart1"},
                                  {"Chart1", ""},
                                  {"Shape 3", "idname:chart1"},
                                  {"Shape 4", "idname:chart2"}});
    EXPECT_TRUE(f.writer.ReplaceDiagram("Chart1", "png-a"));
    EXPECT_TRUE(f.writer.ReplaceDiagram("chart2", "png-b"));
    // Index 1 gets no picture: without a description its identity is its name with the capital
    // kept, "Chart1", while the chart's name is matched in lower case, as indexes 0 and 2 show.
    const std::vector<std::pair<int, std::string>> expected{{0, "png-a"}, {2, "png-a"}, {3, "png-b"}};
    EXPECT_EQ(f.doc->pictures, expected);
}

TEST(WordFixture, AMissingTemplateIsToldAndNothingIsFilledWrittenOrOpened) {
    FakeSource source;
    ScriptedPrompt prompt;
    prompt.okBoxesAnswerThemselves();
    std::vector<std::string> shown;
    WordFixture writer(source, prompt, [&](const std::string &p) { shown.push_back(p); });
    // The result is true even though nothing was opened; hasDocument() is what tells the two
    // outcomes apart.
    EXPECT_TRUE(writer.Assign("gone.dotx"));
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "The template is missing.");
    EXPECT_FALSE(writer.hasDocument());
    EXPECT_FALSE(writer.Replacw(costOnly(0, {"5"})));
    EXPECT_FALSE(writer.ReplaceDiagram("chart1", "png"));
    EXPECT_FALSE(writer.Show("out.docx"));
    EXPECT_TRUE(shown.empty());
}

TEST(WordFixture, TheFilledDocumentIsWrittenThenOpenedAndAFailedWriteOpensNothing) {
    Fixture ok({{{}, {}, {"Cost"}}});
    EXPECT_TRUE(ok.writer.Show("/tmp/out.docx"));
    EXPECT_EQ(ok.doc->written, (std::vector<std::string>{"/tmp/out.docx"}));
    EXPECT_EQ(ok.shown, (std::vector<std::string>{"/tmp/out.docx"}));

    Fixture failing({{{}, {}, {"Cost"}}});
    // The writer already holds this document, so the error set through doc takes effect at the
    // next write.
    failing.doc->writeError = "The report could not be written: disk full";
    failing.prompt.okBoxesAnswerThemselves();
    EXPECT_FALSE(failing.writer.Show("/tmp/out.docx"));
    EXPECT_TRUE(failing.shown.empty());
    ASSERT_EQ(failing.prompt.asked().size(), 1u);
    EXPECT_EQ(failing.prompt.asked()[0].text, "The report could not be written: disk full");
}

TEST(WordFixture, GraphTypeNames) {
    FakeSource source;
    ScriptedPrompt prompt;
    // The function that opens a report is left empty, which will do here because this test never
    // calls Show.
    WordFixture writer(source, prompt, {});
    EXPECT_EQ(writer.NrOfGraph(), 1);
    EXPECT_EQ(writer.GetGraphName(1), "ZidodeRiruzad_2");
    // Indexes without a graph type, including a negative one, give an empty name rather than an
    // exception.
    for (int index : {0, 2, 999, -1, 1000})
        EXPECT_EQ(writer.GetGraphName(index), "") << index;
}

TEST(WordFixture, AReportFileNeverTakesTheNameOfOneThatExists) {
    qeltest::TempDir dir;
    const auto templ = dir / "Office.dotx";
    EXPECT_EQ(newReportFile(dir.path(), templ), dir / "Office.docx");
    qeltest::writeAll(dir / "Office.docx", "x");
    qeltest::writeAll(dir / "Office (2).docx", "x");
    // With the plain name and "(2)" both taken, the count goes on to the first free number, 3.
    EXPECT_EQ(newReportFile(dir.path(), templ), dir / "Office (3).docx");
    // A template that is itself a .docx in that folder is never the report's file.
    EXPECT_EQ(newReportFile(dir.path(), dir / "Plain.docx"), dir / "Plain (2).docx");
}

} // namespace
} // namespace qel
