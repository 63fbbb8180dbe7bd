// Templates built here are filled through the report writer and read back from the written .docx.
#include "platform/cp1252.h"
#include "platform/qt/docx_document.h"
#include "printing/word_fixture.h"
#include "reports/report_fixture.h"
#include "reports/report_generation.h"

#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <cstring>
#include <fstream>
#include <map>

namespace {

using qeltest::ScriptedPrompt;
using Parts = std::map<std::string, std::string>;

// The prefixes that the XML built below uses, put as one attribute string into the root elements.
// pugixml does not resolve namespaces, so the queries in the tests match w:p or wp:inline by the
// prefix as written.
const char *const kW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                       "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                       "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";

// Packs the parts in the order given and replaces a file that is already there. The function
// returns void because the ASSERT macros need that. A failed assertion leaves this function only,
// and the calling test goes on.
void writeZip(const std::filesystem::path &file,
              const std::vector<std::pair<std::string, std::string>> &parts) {
    int error = 0;
    zip_t *z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto &[name, bytes] : parts) {
        // The last argument 0 leaves the bytes with the caller, and libzip reads them first in
        // zip_close. They must therefore outlive the loop, which they do because parts is held by
        // reference until the archive is closed.
        zip_source_t *s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        // Without an overwrite flag libzip refuses an exact name it already has. Names that differ
        // in case only are accepted, which the test with a part twice relies on.
        ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

// Unpacks a written document into a map from part name to bytes. A file that does not open as a
// zip gives an empty map, so a caller sees the failure as a part that is not there.
Parts readZip(const std::filesystem::path &file) {
    Parts parts;
    int error = 0;
    zip_t *z = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!z)
        return parts;
    for (zip_int64_t k = 0; k < zip_get_num_entries(z, 0); ++k) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(k), 0, &st);
        // The string gets its full unpacked size first, since zip_fread writes into memory that
        // must already exist. Zero bytes inside a part, as in a PNG, are kept because the length
        // does not come from a terminator.
        std::string bytes(static_cast<size_t>(st.size), '\0');
        zip_file_t *f = zip_fopen_index(z, static_cast<zip_uint64_t>(k), 0);
        zip_fread(f, bytes.data(), bytes.size());
        zip_fclose(f);
        parts[st.name] = bytes;
    }
    zip_close(z);
    return parts;
}

// The runs go in as raw XML, so a caller can nest drawings, tabs or a whole text box in a
// paragraph.
std::string paragraph(const std::string &runs) {
    return "<w:p>" + runs + "</w:p>";
}
// The text is not escaped, so it must already be valid XML content. The xml:space attribute keeps
// the blanks at the ends, which matter where a sentence is divided over several runs, as in
// "Chart: " before an anchor.
std::string run(const std::string &text, bool bold = false) {
    return std::string("<w:r>") + (bold ? "<w:rPr><w:b/></w:rPr>" : "") + "<w:t xml:space=\"preserve\">" +
           text + "</w:t></w:r>";
}
// One run that holds a floating shape one inch wide and high (914400 EMU). A chart placeholder is
// recognised by what stands in docPr, so the tests vary the name and the description. The id
// matters too, because an inserted picture must get a number of its own.
std::string anchor(int id, const std::string &name, const std::string &description) {
    return "<w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" "
           "relativeHeight=\"1\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\">"
           "<wp:simplePos x=\"0\" y=\"0\"/><wp:positionH "
           "relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset>"
           "</wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset>"
           "</wp:positionV><wp:extent cx=\"914400\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"" +
           std::to_string(id) + "\" name=\"" + name + "\" descr=\"" + description +
           "\"/><a:graphic><a:graphicData "
           "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"/>"
           "</a:graphic></wp:anchor></w:drawing></w:r>";
}
// The root is "hdr" or "ftr" and is used for both the opening and the closing tag. The part holds
// a single paragraph with a single run.
std::string headerPart(const char *root, const std::string &text) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:") + root + " " + kW +
           ">" + paragraph(run(text)) + "</w:" + root + ">";
}

const char *const kHeaderType = "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";
const char *const kFooterType = "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";

// A template of one section: its first-page header, its primary header and a body whose paragraphs are
// given; the content type of the main part and further parts as asked.
std::vector<std::pair<std::string, std::string>>
templateParts(const std::string &bodyXml,
              const std::string &mainType = "application/vnd.openxmlformats-officedocument.wordprocessingml."
                                            "document.main+xml",
              const std::string &extraTypes = "", const std::string &extraRels = "") {
    // The order of this list is part of the contract, because tests change parts by position: 2 is
    // the relationships of the body, 3 the body itself and 4 the first-page header. A new part
    // belongs at the end. The headers and the footer each hold a marker, so a test can tell from
    // the text which of them was filled.
    return {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default "
         "Extension=\"xml\" "
         "ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" ContentType=\"" +
             mainType + "\"/><Override PartName=\"/word/header1.xml\" ContentType=\"" + kHeaderType +
             "\"/><Override PartName=\"/word/header2.xml\" ContentType=\"" + kHeaderType +
             "\"/><Override PartName=\"/word/footer1.xml\" ContentType=\"" + kFooterType + "\"/>" +
             extraTypes + "</Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/></Relationships>"},
        {"word/_rels/document.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
         "Target=\"header1.xml\"/><Relationship Id=\"rId2\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
         "Target=\"header2.xml\"/><Relationship Id=\"rId3\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
         "Target=\"footer1.xml\"/>" +
             extraRels + "</Relationships>"},
        {"word/document.xml",
         std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document ") + kW +
             "><w:body>" + bodyXml +
             "<w:sectPr><w:headerReference w:type=\"first\" r:id=\"rId1\"/>"
             "<w:headerReference w:type=\"default\" r:id=\"rId2\"/>"
             "<w:footerReference w:type=\"first\" r:id=\"rId3\"/><w:titlePg/></w:sectPr>"
             "</w:body></w:document>"},
        {"word/header1.xml", headerPart("hdr", "First page Cost")},
        {"word/header2.xml", headerPart("hdr", "Other pages Cost")},
        {"word/footer1.xml", headerPart("ftr", "Foot Area")},
    };
}

// Makes a real PNG in memory, filled with one colour. The pixel size is the caller's, so the
// extent of the inserted picture can be worked out from it.
std::string pngOf(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The texts of the paragraphs of a part, each the w:t texts joined.
std::vector<std::string> texts(const std::string &xml) {
    // The result of the parse is not looked at. An empty string, which is what out["name"] gives
    // for a part that is not there, yields an empty list and so fails a comparison with expected
    // texts.
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    std::vector<std::string> out;
    // The query takes paragraphs at every depth. A paragraph with a text box therefore appears
    // with the box's text joined to its own, and the paragraph in the box appears once more by
    // itself: "Box Cost", then "Cost". Tabs and pictures hold no w:t and leave no trace.
    for (const pugi::xpath_node &p : doc.select_nodes("//w:p")) {
        std::string text;
        for (const pugi::xpath_node &t : p.node().select_nodes(".//w:t"))
            text += t.node().text().get();
        out.push_back(text);
    }
    return out;
}

// The members are built in the order they stand, so source and prompt must come before fixture,
// which is given both. The callback holds the address of this object, so a copied Writer would
// report into the shown list of the first one.
struct Writer {
    plat::DocxSource source;
    ScriptedPrompt prompt;
    std::vector<std::string> shown;
    qel::WordFixture fixture{source, prompt, [this](const std::string &p) { shown.push_back(p); }};
};

// Marker and value belong together by position, and each value is a list with one entry. The value
// for "Name" contains the marker itself, which exposes a second replacement: one pass gives "Name:
// Villa", two would give "Name: Villa: Villa".
qel::ReportReplacements values() {
    qel::ReportReplacements r;
    r.TextAsInDoc = {"Cost", "Area", "Name"};
    r.TextAsVariabledata = {{"1 250 kr"}, {"120"}, {"Name: Villa"}};
    return r;
}

TEST(DocxDocument, ATemplateIsFilledIntoANewDocumentWithTheChartAtItsPlaceholder) {
    qeltest::TempDir dir;
    const auto templ = dir / "Office.dotx";
    // Each paragraph tries one case: a marker used twice, a marker cut over three runs, a value
    // that contains its marker, a tab between two markers, a text box, and a chart placeholder
    // between two texts. In the second, "Area Ar", "e" and "a m2" join to "Area Area m2" and
    // become "120 120 m2". The line break in the description is written as character references,
    // since an XML parser turns a bare one in an attribute into a blank.
    const std::string body =
        paragraph(run("Cost: Cost")) +
        paragraph(run("Area Ar", true) + run("e") + run("a m2")) + // split over runs
        paragraph(run("Name")) + paragraph(run("Cost") + "<w:r><w:tab/></w:r>" + run("Cost")) +
        // A text box is not the body's own text.
        paragraph(run("Box ") + "<w:r><w:pict><w:txbxContent>" + paragraph(run("Cost")) +
                  "</w:txbxContent></w:pict></w:r>") +
        paragraph(run("Chart: ") + anchor(7, "Shape 1", "IDNAME:Chart1&#13;&#10;fontsize:8") + run(" end"));
    writeZip(templ, templateParts(body));
    // Kept so that the template can be compared byte for byte after the filled document has been
    // written.
    const std::string templateBytes = qeltest::readAll(templ);
    const std::string png = pngOf(40, 30);

    Writer w;
    w.fixture.Assign(templ.string());
    ASSERT_TRUE(w.fixture.hasDocument());
    EXPECT_TRUE(w.fixture.Replacw(values()));
    // The name is given in lower case while the description says "Chart1" and goes on with a
    // second line. The match must ignore case and must not take the whole description as the name.
    EXPECT_TRUE(w.fixture.ReplaceDiagram("chart1", png));
    const auto target = qel::newReportFile(dir.path(), templ);
    EXPECT_TRUE(w.fixture.Show(target.string()));
    EXPECT_TRUE(w.prompt.asked().empty());
    EXPECT_EQ(w.shown, (std::vector<std::string>{target.string()}));
    EXPECT_EQ(qeltest::readAll(templ), templateBytes);

    Parts out = readZip(target);
    ASSERT_TRUE(out.count("word/document.xml"));
    // Seven texts come from six body paragraphs, because the one in the text box is listed
    // separately and keeps its marker. "Chart:  end" has two blanks, one from each neighbouring
    // run, and the picture between them adds no text.
    EXPECT_EQ(texts(out["word/document.xml"]),
              (std::vector<std::string>{"1 250 kr: 1 250 kr", "120 120 m2", "Name: Villa", "1 250 kr1 250 kr",
                                        "Box Cost", "Cost", "Chart:  end"}));
    EXPECT_EQ(texts(out["word/header1.xml"]), (std::vector<std::string>{"First page 1 250 kr"}));
    EXPECT_EQ(texts(out["word/footer1.xml"]), (std::vector<std::string>{"Foot 120"}));
    // The header for the other pages keeps its marker: filling covers the first-page header and
    // footer, not the default header.
    EXPECT_EQ(texts(out["word/header2.xml"]), (std::vector<std::string>{"Other pages Cost"}));

    pugi::xml_document doc, rels, types;
    ASSERT_TRUE(doc.load_string(out["word/document.xml"].c_str()));
    ASSERT_TRUE(rels.load_string(out["word/_rels/document.xml.rels"].c_str()));
    ASSERT_TRUE(types.load_string(out["[Content_Types].xml"].c_str()));
    // The split marker's value stands in the run where the marker began, with that run's look.
    pugi::xml_node areaRun = doc.select_node("//w:body/w:p[2]/w:r[1]").node();
    // The first run is the bold one. It takes the whole value of the marker that begins in it and
    // keeps its own run properties.
    EXPECT_TRUE(areaRun.child("w:rPr").child("w:b"));
    EXPECT_STREQ(areaRun.child("w:t").text().get(), "120 120");

    // The picture follows the placeholder's run, which stays.
    EXPECT_TRUE(doc.select_node("//w:body/w:p[4]/w:r[2]/w:tab"));
    // The index counts direct children of the body, so the text box paragraph does not shift it.
    // In the list from texts the same paragraph is the seventh.
    pugi::xml_node chartParagraph = doc.select_node("//w:body/w:p[6]").node();
    std::vector<pugi::xml_node> runs;
    for (pugi::xml_node r : chartParagraph.children("w:r"))
        runs.push_back(r);
    // The four runs are the leading text, the placeholder, the new picture and the trailing text.
    // The count is asserted first because the next checks index into the list.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[1].select_node(".//wp:anchor"));
    pugi::xml_node inlinePicture = runs[2].select_node("w:drawing/wp:inline").node();
    ASSERT_TRUE(inlinePicture);
    // A pixel is 9525 EMU at 96 dots per inch (914400 / 96), so 40 by 30 pixels become 381000 by
    // 285750.
    EXPECT_EQ(inlinePicture.child("wp:extent").attribute("cx").as_llong(), 40LL * 9525);
    EXPECT_EQ(inlinePicture.child("wp:extent").attribute("cy").as_llong(), 30LL * 9525);
    // From here the test follows the chain a reader needs to show the picture: the id in the blip,
    // the relationship with that id, the part it targets, and the content type for the extension.
    // A break at any link would leave a document without its chart.
    const std::string embed = inlinePicture.select_node(".//a:blip").node().attribute("r:embed").value();
    ASSERT_FALSE(embed.empty());
    pugi::xml_node rel = rels.select_node(("//Relationship[@Id='" + embed + "']").c_str()).node();
    ASSERT_TRUE(rel);
    EXPECT_STREQ(rel.attribute("Type").value(),
                 "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
    // Targets in the body's relationships are relative to the folder of the body, hence the
    // "word/" in front to get the name in the archive.
    const std::string media = std::string("word/") + rel.attribute("Target").value();
    ASSERT_TRUE(out.count(media)) << media;
    EXPECT_EQ(out[media], png);
    EXPECT_TRUE(types.select_node("//Default[@Extension='png'][@ContentType='image/png']"));
    // The new drawing's number is the template's highest plus one, so no two drawings share one.
    EXPECT_EQ(inlinePicture.child("wp:docPr").attribute("id").as_int(), 8);
}

TEST(DocxDocument, AHeaderCarriedIntoTheNextSectionIsFilledOnce) {
    qeltest::TempDir dir;
    const auto templ = dir / "Two.docx";
    // The first section ends at its second paragraph and brings the first-page header; the second has none.
    const std::string body = paragraph(run("Cost")) +
                             "<w:p><w:pPr><w:sectPr><w:headerReference w:type=\"first\" "
                             "r:id=\"rId1\"/><w:titlePg/></w:sectPr></w:pPr>" +
                             run("Name") + "</w:p>" + paragraph(run("Cost in two"));
    auto parts = templateParts(body);
    // The body's own properties name no first-page header.
    std::string &main = parts[3].second;
    main.replace(main.find("<w:headerReference w:type=\"first\" r:id=\"rId1\"/>"), 48, "");
    // The header holds the marker whose value contains it, so the text tells how often it was
    // filled: "Name: Villa" after one pass, "Name: Villa: Villa" after two.
    parts[4].second = headerPart("hdr", "Name");
    writeZip(templ, parts);

    Writer w;
    w.fixture.Assign(templ.string());
    EXPECT_TRUE(w.fixture.Replacw(values()));
    const auto target = dir / "Two filled.docx";
    EXPECT_TRUE(w.fixture.Show(target.string()));
    Parts out = readZip(target);
    EXPECT_EQ(texts(out["word/header1.xml"]), (std::vector<std::string>{"Name: Villa"}));
    EXPECT_EQ(texts(out["word/document.xml"]),
              (std::vector<std::string>{"1 250 kr", "Name: Villa", "1 250 kr in two"}));
}

TEST(DocxDocument, MacrosAreLeftOutOfTheFilledDocument) {
    qeltest::TempDir dir;
    const auto templ = dir / "Macro.dotm";
    // The macro project is declared in three places: the content type of the main part, the
    // overrides and the relationship. All of them have to go along with the parts, or the package
    // would name something it no longer holds.
    auto parts = templateParts(
        paragraph(run("Cost")), "application/vnd.ms-word.template.macroEnabledTemplate.main+xml",
        "<Override PartName=\"/word/vbaProject.bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/>"
        "<Override PartName=\"/word/vbaData.xml\" ContentType=\"application/vnd.ms-word.vbaData+xml\"/>",
        "<Relationship Id=\"rId9\" "
        "Type=\"http://schemas.microsoft.com/office/2006/relationships/vbaProject\" "
        "Target=\"vbaProject.bin\"/>");
    parts.push_back({"word/vbaProject.bin", std::string("\xd0\xcf\x11\xe0 macro", 10)});
    // The data part is reached through the relationships of the macro project, not through those
    // of the body. Leaving out just what the body points to would let it remain.
    parts.push_back(
        {"word/_rels/vbaProject.bin.rels",
         "<?xml version=\"1.0\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" Type=\"http://schemas.microsoft.com/office/2006/relationships/wordVbaData\" "
         "Target=\"vbaData.xml\"/></Relationships>"});
    parts.push_back({"stray.rels", "<Relationships/>"}); // relationships of no part
    parts.push_back({"word/vbaData.xml",
                     "<?xml version=\"1.0\"?><wne:vbaSuppData "
                     "xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\"/>"});
    writeZip(templ, parts);

    Writer w;
    w.fixture.Assign(templ.string());
    EXPECT_TRUE(w.fixture.Replacw(values()));
    const auto target = qel::newReportFile(dir.path(), templ);
    // The template is a .dotm, but the new file gets the extension of a plain document, in step
    // with the changed content type checked below.
    EXPECT_EQ(target.extension(), ".docx");
    ASSERT_TRUE(w.fixture.Show(target.string()));
    Parts out = readZip(target);
    // Names and contents are both searched, because a leftover override or relationship would
    // stand in a part whose own name is harmless, such as [Content_Types].xml.
    for (const auto &[name, bytes] : out) {
        EXPECT_EQ(name.find("vba"), std::string::npos) << name;
        EXPECT_EQ(bytes.find("vbaProject"), std::string::npos) << name;
        EXPECT_EQ(bytes.find("macroEnabled"), std::string::npos) << name;
    }
    // The main part must be declared anew as an ordinary document. Removing the macro-enabled type
    // without this would leave the body with no fitting type.
    EXPECT_NE(out["[Content_Types].xml"].find(
                  "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"),
              std::string::npos);
    EXPECT_EQ(texts(out["word/document.xml"]), (std::vector<std::string>{"1 250 kr"}));
}

TEST(DocxDocument, AMissingDamagedOrHostileTemplateIsToldAndNothingIsWritten) {
    qeltest::TempDir dir;
    struct Case {
        std::string label;
        std::function<void(const std::filesystem::path &)> make; // nothing: the template is missing
        std::string message;
    };
    // The returned function holds its own copy of the parts, so it does not depend on the list it
    // was made from when the loop calls it later.
    auto zipWith = [](std::vector<std::pair<std::string, std::string>> parts) {
        return [parts](const std::filesystem::path &p) { writeZip(p, parts); };
    };
    auto good = templateParts(paragraph(run("Cost")));
    auto withoutMain = good;
    // Position 3 is the body. Its override and its relationship stay, so the package points to a
    // main part it does not have.
    withoutMain.erase(withoutMain.begin() + 3);
    auto brokenXml = good;
    brokenXml[3].second = "<w:document " + std::string(kW) + "><w:body><w:p>";
    auto climbing = good;
    climbing.push_back({"../evil.xml", "<x/>"});
    auto rooted = good;
    rooted.push_back({"/etc/evil.xml", "<x/>"});
    auto twice = good;
    // The name differs from the body's in case only. The zip library takes it as another entry,
    // but the reader must treat both as the same part and refuse them.
    twice.push_back({"WORD/document.xml", "<x/>"});
    // A good archive is written once and read back, so that the "cut short" case can use its first
    // half. The directory of a zip stands at its end, so the half has lost it.
    const std::string zipBytes = [&] {
        writeZip(dir / "whole.docx", good);
        return qeltest::readAll(dir / "whole.docx");
    }();
    // Each message is a fragment to be found in the text shown to the user. For the two bad names
    // it includes the name itself, so the user learns which entry was refused.
    const Case cases[] = {
        {"missing", nullptr, "is missing"},
        {"text", [](const auto &p) { qeltest::writeAll(p, "Cost Cost Cost\r\n"); }, "is damaged"},
        {"cut short", [&](const auto &p) { qeltest::writeAll(p, zipBytes.substr(0, zipBytes.size() / 2)); },
         "is damaged"},
        {"no main part", zipWith(withoutMain), "is damaged"},
        {"broken main part", zipWith(brokenXml), "is damaged"},
        {"climbing name", zipWith(climbing), "outside the document (../evil.xml)"},
        {"rooted name", zipWith(rooted), "outside the document (/etc/evil.xml)"},
        {"a part twice", zipWith(twice), "twice"},
    };
    for (const Case &c : cases) {
        const auto templ = dir / ("T " + c.label + ".docx");
        if (c.make)
            c.make(templ);
        const std::string before = qeltest::readAll(templ);
        Writer w;
        w.prompt.okBoxesAnswerThemselves();
        w.fixture.Assign(templ.string());
        EXPECT_FALSE(w.fixture.hasDocument()) << c.label;
        // Exactly one message per template, and asserted, because the checks that follow read the
        // first entry.
        ASSERT_EQ(w.prompt.asked().size(), 1u) << c.label;
        EXPECT_NE(w.prompt.asked()[0].text.find(templ.string()), std::string::npos)
            << w.prompt.asked()[0].text;
        EXPECT_NE(w.prompt.asked()[0].text.find(c.message), std::string::npos) << w.prompt.asked()[0].text;
        // After a refused template the later steps must fail by returning false, with no target
        // file and no call to show one.
        EXPECT_FALSE(w.fixture.Replacw(values()));
        const auto target = dir / ("out " + c.label + ".docx");
        EXPECT_FALSE(w.fixture.Show(target.string()));
        EXPECT_FALSE(std::filesystem::exists(target)) << c.label;
        EXPECT_TRUE(w.shown.empty());
        EXPECT_EQ(qeltest::readAll(templ), before) << c.label;
    }
    // An entry named "../evil.xml" unpacked relative to the directory of the test would land in
    // its parent, so that is where the test looks.
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "evil.xml"));
}

TEST(DocxDocument, TheTemplateIsNeverWrittenOverAndNoPictureButAPng) {
    qeltest::TempDir dir;
    const auto templ = dir / "Plain.docx";
    writeZip(templ, templateParts(paragraph(run("Cost") + anchor(1, "chart1", ""))));
    const std::string before = qeltest::readAll(templ);
    Writer w;
    w.prompt.okBoxesAnswerThemselves();
    w.fixture.Assign(templ.string());
    EXPECT_TRUE(w.fixture.Replacw(values()));
    // The placeholder is there, but the bytes are not a PNG. The message checked below shows that
    // the call failed over the picture and not over the shape.
    EXPECT_FALSE(w.fixture.ReplaceDiagram("Chart1", "GIF89a not a png picture at all"));
    // The path leads to the template by way of "." and so is spelled differently. Comparing the
    // two paths as text would miss that they are the same file.
    EXPECT_FALSE(w.fixture.Show((dir / "." / "Plain.docx").string()));
    ASSERT_EQ(w.prompt.asked().size(), 2u);
    EXPECT_NE(w.prompt.asked()[0].text.find("no PNG picture"), std::string::npos);
    EXPECT_NE(w.prompt.asked()[1].text.find("not written over its template"), std::string::npos);
    EXPECT_EQ(qeltest::readAll(templ), before);
    EXPECT_TRUE(w.shown.empty());
}

TEST(DocxDocument, DamagedCopiesOfAGoodTemplateAreFilledOrToldNeverBothNorNeither) {
    qeltest::TempDir dir;
    const auto good = dir / "Good.docx";
    writeZip(good, templateParts(paragraph(run("Cost") + anchor(1, "Shape", "idname:chart1"))));
    const std::string bytes = qeltest::readAll(good);
    const std::string png = pngOf(4, 4);
    int filled = 0;
    // The damage is computed from k, so a failure reported with "copy k" can be repeated exactly.
    // Every tenth copy, 30 of the 300, is cut short, and in the others one byte is changed.
    for (size_t k = 0; k < 300; ++k) {
        std::string copy = bytes;
        // The remainder is always smaller than the size, so the copy really loses at least one
        // byte.
        if (k % 10 == 9)
            copy.resize((k * 131) % copy.size());
        else
            copy[(k * 7919) % copy.size()] ^= static_cast<char>(0x5A + k % 7);
        // Each round writes the same file name anew, so no damage carries over from the copy
        // before.
        const auto templ = dir / "Damaged.docx";
        qeltest::writeAll(templ, copy);
        Writer w;
        w.prompt.okBoxesAnswerThemselves();
        w.fixture.Assign(templ.string());
        // Both sides are truth values, and they must differ: either there is a document and no
        // message, or a message and no document.
        EXPECT_NE(w.fixture.hasDocument(), !w.prompt.asked().empty()) << "copy " << k;
        if (w.fixture.hasDocument()) {
            // The results of these two calls are not checked, since the damage may have hit the
            // marker or the placeholder. What counts is that a document reported as written can be
            // opened again.
            w.fixture.Replacw(values());
            w.fixture.ReplaceDiagram("chart1", png);
            const auto target = dir / "Filled.docx";
            if (w.fixture.Show(target.string())) {
                ++filled;
                EXPECT_FALSE(readZip(target).empty()) << "copy " << k;
            }
        }
        // Holds for every copy, whether it was refused, filled or given up half-way.
        EXPECT_EQ(qeltest::readAll(templ), copy) << "copy " << k;
    }
    // Some flips land where no reader looks (a comment field, a time stamp); most are caught.
    EXPECT_LT(filled, 300);
}

TEST(DocxDocument, DeepNestingIsNotSearchedBeyondWhatADocumentHolds) {
    qeltest::TempDir dir;
    const auto templ = dir / "Deep.docx";
    std::string nested;
    // 100000 elements inside each other are far more than a walk that calls itself for each level
    // could be sure to have stack for. The marker at the bottom lies beyond the depth that is
    // searched.
    for (int k = 0; k < 100000; ++k)
        nested += "<w:sdt>";
    nested += paragraph(run("Cost"));
    for (int k = 0; k < 100000; ++k)
        nested += "</w:sdt>";
    writeZip(templ, templateParts(paragraph(run("Cost")) + nested));
    Writer w;
    w.fixture.Assign(templ.string());
    ASSERT_TRUE(w.fixture.hasDocument());
    EXPECT_TRUE(w.fixture.Replacw(values()));
    const auto target = dir / "Deep filled.docx";
    ASSERT_TRUE(w.fixture.Show(target.string()));
    const std::vector<std::string> filledTexts = texts(readZip(target)["word/document.xml"]);
    ASSERT_EQ(filledTexts.size(), 2u);
    // The marker near the top is filled and the one at the bottom stays as it was, yet both
    // paragraphs are in the output. The limit stops the search and not the copying of the
    // document.
    EXPECT_EQ(filledTexts[0], "1 250 kr");
    EXPECT_EQ(filledTexts[1], "Cost");
}

TEST(DocxDocument, ATemplateThatUnpacksToMoreThanThePartsTakeIsRefused) {
    qeltest::TempDir dir;
    const auto templ = dir / "Bomb.docx";
    // Two megabytes of spaces pack to a few kilobytes.
    writeZip(templ, templateParts(paragraph(run("Cost" + std::string(2u << 20, ' ')))));
    // Makes sure the case tests what it is meant to: the packed file is under 65536 bytes, far
    // below the limit of 1048576, so a check of the file's own size would let it through.
    ASSERT_LT(std::filesystem::file_size(templ), 64u << 10);
    // The argument is the most the parts may unpack to. The blanks alone come to 2097152 bytes,
    // twice this limit.
    plat::DocxSource source(1u << 20);
    std::string error;
    EXPECT_EQ(source.open(templ.string(), error), nullptr);
    EXPECT_NE(error.find("unpacks to more than the program takes"), std::string::npos) << error;
    // The same file opens with the default limit, which shows that it was refused for its size and
    // not for its structure.
    EXPECT_NE(plat::DocxSource().open(templ.string(), error), nullptr) << error;
}

TEST(DocxDocument, ControlCharactersOfAValueAreLeftOutSoTheDocumentStaysReadable) {
    qeltest::TempDir dir;
    const auto templ = dir / "Plain.docx";
    writeZip(templ, templateParts(paragraph(run("Cost"))));
    Writer w;
    w.fixture.Assign(templ.string());
    qel::ReportReplacements r;
    r.TextAsInDoc = {"Cost"};
    // The literal is divided because a hex escape takes every hex digit that follows: "\x01"
    // directly before "2" would be read as one character. The seven characters are 1, a control
    // character, 2, another, 3, a tab and 4. XML 1.0 allows the tab but not the other two, so
    // "123" with the tab and "4" remains.
    r.TextAsVariabledata = {{std::string("1\x01"
                                         "2\x1f"
                                         "3\t4",
                                         7)}};
    EXPECT_TRUE(w.fixture.Replacw(r));
    const auto target = dir / "Filled.docx";
    ASSERT_TRUE(w.fixture.Show(target.string()));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(readZip(target)["word/document.xml"].c_str()));
    EXPECT_EQ(texts(readZip(target)["word/document.xml"]), (std::vector<std::string>{"123\t4"}));
}

TEST(DocxDocument, AFirstPageHeaderThatIsNoHeaderIsPassedOver) {
    struct Case {
        std::string label, target;
    };
    // Targets are resolved from the folder "word". The first therefore names the body, the second
    // climbs above the root of the package, and the third names a part that is not in the archive.
    const Case cases[] = {{"the body itself", "document.xml"},
                          {"outside the document", "../../header1.xml"},
                          {"a part that is not there", "header9.xml"}};
    for (const Case &c : cases) {
        qeltest::TempDir dir;
        const auto templ = dir / "Odd.docx";
        // If the body were taken for a header too, it would be filled twice and read "Name: Villa:
        // Villa".
        auto parts = templateParts(paragraph(run("Name")));
        std::string &rels = parts[2].second;
        // Position 2 holds the relationships of the body, and 20 is the length of the replaced
        // text with its quotes.
        rels.replace(rels.find("Target=\"header1.xml\""), 20, "Target=\"" + c.target + "\"");
        writeZip(templ, parts);
        Writer w;
        w.fixture.Assign(templ.string());
        ASSERT_TRUE(w.fixture.hasDocument()) << c.label;
        // A header reference that leads nowhere useful is no failure: the rest is filled and the
        // call still reports success.
        EXPECT_TRUE(w.fixture.Replacw(values())) << c.label;
        const auto target = dir / "Filled.docx";
        ASSERT_TRUE(w.fixture.Show(target.string())) << c.label;
        Parts out = readZip(target);
        EXPECT_EQ(texts(out["word/document.xml"]), (std::vector<std::string>{"Name: Villa"})) << c.label;
        // header1.xml is still in the package, but no relationship leads to it any more, so its
        // marker stays.
        EXPECT_EQ(texts(out["word/header1.xml"]), (std::vector<std::string>{"First page Cost"})) << c.label;
    }
}

TEST(DocxDocument, AShapeWithAFallBackCopyTakesTheChartOnce) {
    qeltest::TempDir dir;
    const auto templ = dir / "Boxes.docx";
    // As a word processor writes a text-box shape: the shape, and an older copy for readers without it.
    std::string shape = anchor(3, "Text Box 3", "idname:chart1");
    // The cut takes away the 5 characters of the opening w:r tag and the 6 of the closing one, 11
    // together. It must be changed along with the text that anchor builds.
    shape = shape.substr(5, shape.size() - 11); // the w:drawing alone
    // The shape and its fallback copy both carry the name chart1, so a search that simply took
    // every drawing would insert the picture twice.
    const std::string body = paragraph(
        "<w:r><mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
        "<mc:Choice Requires=\"wps\">" +
        shape +
        "</mc:Choice><mc:Fallback><w:pict><w:drawing><wp:anchor><wp:docPr id=\"4\" name=\"Old\" "
        "descr=\"idname:chart1\"/></wp:anchor></w:drawing></w:pict></mc:Fallback></mc:AlternateContent></"
        "w:r>" +
        run("after"));
    writeZip(templ, templateParts(body));
    Writer w;
    w.fixture.Assign(templ.string());
    EXPECT_TRUE(w.fixture.ReplaceDiagram("Chart1", pngOf(8, 8)));
    const auto target = dir / "Filled.docx";
    ASSERT_TRUE(w.fixture.Show(target.string()));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(readZip(target)["word/document.xml"].c_str()));
    EXPECT_EQ(doc.select_nodes("//wp:inline").size(), 1u);
    // Right after the run that holds the shape and its copy.
    EXPECT_TRUE(doc.select_node("//w:body/w:p/w:r[2]/w:drawing/wp:inline"));
    EXPECT_STREQ(doc.select_node("//w:body/w:p/w:r[3]/w:t").node().text().get(), "after");
}

// ---- A report generated into a tiny template ----

namespace report {

using namespace qel::reports;

// A project whose total heat is e Wh/m² in each day part on 100 m², and whose wall areas are given.
struct Simulation : ReportRun {
    // Owns the data that sources() refers to, so a Simulation must live as long as anyone uses the
    // reference it handed out.
    qel::reports::test::ReportFixture f;
    explicit Simulation(float e) {
        f.model->Qe_Totalyta = 100;
        f.result->TotalHeat().setEne(1, e);
        f.result->TotalHeat().setEne(2, e);
        f.model->Qe_Wall(0, 0) = e;
        // The first text contains the markers "Self" and "Heat". It must come out unchanged, which
        // shows that inserted values are not searched again. The second holds markup characters
        // and must end up escaped in the XML.
        f.freeTexts[0] = "Self and Heat";
        f.freeTexts[1] = "<b>bold</b> & co";
    }
    const ReportSources &sources() const override { return f.src; }
};

// Stands in for running a project file: the path selects the heat figure of a new Simulation. An
// unknown path gives null and an error text, and nothing is read from disk.
struct Runner : ReportRunner {
    std::map<std::string, float> files;
    std::unique_ptr<ReportRun> run(const std::string &path, std::string &error) override {
        if (!files.count(path)) {
            error = "the file is missing";
            return nullptr;
        }
        return std::make_unique<Simulation>(files.at(path));
    }
};

struct Generated {
    GenerationResult result;
    Parts parts;
    std::string log;
    std::vector<std::string> chartValues; // variable 1 at every file position, as the chart was given it
};

// Runs a whole report in a directory of its own and returns what came out of it. With 0 there are
// no compare files, with 1 the A file, and with 2 the A and the B file.
Generated generate(int compareFiles) {
    qeltest::TempDir dir;
    const auto templ = dir / "Report.docx";
    // QEL_x1 is also the beginning of QEL_x10. Filled with 20.0 and 10.0 the line must read "20.0
    // and 10.0"; replacing the shorter marker inside the longer would give "20.00" at the end.
    const std::string body =
        paragraph(run("Heat: Heat")) +
        paragraph(run("QEL_x", true) + run("1") + run(" and QEL_x10")) + // a marker split over runs
        paragraph(run("Cost[1] and Cost[2] and Cost")) + paragraph(run("Self")) + paragraph(run("Bold")) +
        paragraph(run("Chart: ") + anchor(7, "Shape 1", "IDNAME:Chart1") + run(" end"));
    writeZip(templ, templateParts(body));

    // The diagram file: a chart with its defaults.
    qel::reports::Graph chart;
    // Chart and legends are saved one after the other into the same list, and the file holds their
    // lines in that order.
    qel::reports::Legends legends;
    std::vector<std::string> lines;
    chart.Save(lines);
    legends.Save(lines);
    std::string bytes;
    for (const std::string &l : lines)
        bytes += plat::utf8ToCp1252(l) + "\r\n";
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the report reads it.
    std::ofstream(dir / "a.QELReportDiagram", std::ios::binary) << bytes;

    ReportDefinition d;
    d.templateFile = templ.string();
    // Cost and QEL_x1 share the number 1004 and differ in their six digits. The tests expect "2.0
    // kWh/year" for the one and a bare "20.0" for the other, so the digits decide how the same
    // quantity is shown.
    d.variables = {{"Cost", 1004, "Total Heat", "311111", ""},
                   {"QEL_x1", 1004, "Total Heat", "301010", ""},
                   {"QEL_x10", 12, "Wall Facade Area", "010010", ""},
                   {"Self", 1501, "Free text", "000000", ""},
                   {"Bold", 1502, "Free text", "000000", ""}};
    // The equation works with the number behind the marker and not with its text and unit: 2.0
    // gives 4, and 6.0 from the B file gives 12.
    d.equations = {{"Heat", "Cost*2", {}}};
    ReportDiagram g = newDiagram();
    // Must agree with the IDNAME in the template's shape, as that is how the picture finds its
    // place.
    g.mallName = "Chart1";
    g.file = "a.QELReportDiagram";
    d.diagrams = {g};
    Runner runner;
    // By the same sum as for the current project: (20 + 20) x 100 = 4000 Wh, or 4.0 kWh, for A,
    // and (30 + 30) x 100 = 6000 Wh, or 6.0 kWh, for B.
    runner.files = {{"/p/A.qel", 20}, {"/p/B.qel", 30}};
    for (int k = 0; k < compareFiles; ++k)
        d.refFiles.push_back(k == 0 ? "/p/A.qel" : "/p/B.qel");

    // Must outlive services, which is given a reference into it.
    Simulation current(10);
    Writer w;
    w.prompt.okBoxesAnswerThemselves();
    DataContainer dc;
    StoredValues stored;
    Generated out;
    // Takes the place of the real drawing. It notes the values the chart would show and returns a
    // small PNG, so the test can check the data without looking at pixels.
    const auto drawChart = [&](const qel::reports::Graph &drawn, const qel::reports::Legends &) {
        // There are two positions even without compare files, and one more for each file: 0 to 1
        // for none, 0 to 3 for two.
        for (int p = 0; p <= compareFiles + 1; ++p)
            out.chartValues.push_back(drawn.GetVariableValue(1, p));
        return pngOf(40, 30);
    };
    GenerationServices services{runner,
                                current.sources(),
                                w.fixture,
                                w.prompt,
                                dir.path(),
                                dir.path(),
                                dir.path(),
                                drawChart,
                                [](const std::string &) {},
                                [](int n) { return "text " + std::to_string(n); }};
    out.result = generateReport(d, dc, stored, services);
    EXPECT_TRUE(out.result.documentWritten);
    EXPECT_EQ(w.shown, (std::vector<std::string>{out.result.document.string()}));
    // Parts and log are read into the result here because the paths lead into dir, which is local
    // to this function.
    out.parts = readZip(out.result.document);
    out.log = qeltest::readAll(out.result.log);
    return out;
}

} // namespace report

TEST(ReportGeneration, ATinyTemplateFilledWithoutCompareFiles) {
    // Without compare files "Cost[1]" is no marker of its own. The bare "Cost" in it is replaced
    // and the "[1]" is left standing.
    const report::Generated g = report::generate(0);
    // Cost: (10 + 10) Wh/m² x 100 m² = 2.0 kWh; QEL_x1 per m², bare: 20.0; QEL_x10 the south wall, 10.
    EXPECT_EQ(texts(g.parts.at("word/document.xml")),
              (std::vector<std::string>{"4: 4", "20.0 and 10.0",
                                        "2.0 kWh/year[1] and 2.0 kWh/year[2] and 2.0 kWh/year",
                                        "Self and Heat", "<b>bold</b> & co", "Chart:  end"}));
    // The value went in as text.
    EXPECT_NE(g.parts.at("word/document.xml").find("&lt;b&gt;bold&lt;/b&gt; &amp; co"), std::string::npos);
    // The first-page header is filled, the other pages' header is not.
    EXPECT_EQ(texts(g.parts.at("word/header1.xml")), (std::vector<std::string>{"First page 2.0 kWh/year"}));
    EXPECT_EQ(texts(g.parts.at("word/header2.xml")), (std::vector<std::string>{"Other pages Cost"}));
    // The chart is put in after its placeholder.
    EXPECT_NE(g.parts.at("word/document.xml").find("<pic:pic"), std::string::npos);
    EXPECT_EQ(g.chartValues, (std::vector<std::string>{"2.0 kWh/year", "2.0 kWh/year"}));
    // A log line runs together the column, the number of the row counted from 1, the marker and
    // the value. "02QEL_x120.0" is column 0, row 2, marker QEL_x1, value 20.0.
    EXPECT_EQ(g.log, "VariableFileNr=0\r\nVariableNr=5\r\n01Cost2.0 kWh/year 1004 \r\n02QEL_x120.0 1004 \r\n"
                     "03QEL_x1010.0 12 \r\n04SelfSelf and Heat 1501 \r\n05Bold<b>bold</b> & co 1502 \r\n"
                     "EquationNr=1\r\n01Heat4 0 \r\n");
}

TEST(ReportGeneration, ATinyTemplateFilledWithTwoCompareFiles) {
    const report::Generated g = report::generate(2);
    // With two compare files the index selects the file: [1] gives A, [2] gives B, and the marker
    // without an index gives the current project.
    EXPECT_EQ(texts(g.parts.at("word/document.xml"))[2], "4.0 kWh/year and 6.0 kWh/year and 2.0 kWh/year");
    EXPECT_EQ(texts(g.parts.at("word/document.xml"))[0], "4: 4"); // a bare marker takes column 0
    // Positions 0 the reference object, 1 its economy case, 2 and 3 the compare files.
    EXPECT_EQ(g.chartValues,
              (std::vector<std::string>{"2.0 kWh/year", "2.0 kWh/year", "4.0 kWh/year", "6.0 kWh/year"}));
    EXPECT_NE(g.log.find("VariableFileNr=2\r\n"), std::string::npos);
    // Column 2, row 1: Cost for the B file. The equation checked next uses this value, 6.0 x 2 =
    // 12.
    EXPECT_NE(g.log.find("\r\n21Cost6.0 kWh/year 1004 \r\n"), std::string::npos);
    EXPECT_NE(g.log.find("\r\n21Heat12 0 \r\n"), std::string::npos);
}

TEST(ReportGeneration, ABinaryDocTemplateIsRefusedWithAMessage) {
    qeltest::TempDir dir;
    const auto templ = dir / "Old.doc";
    // The lengths are given because the content is binary: 8 bytes at the start and 504 zeros make
    // a file of 512 bytes. The temporary stream closes it before Assign reads it.
    std::ofstream(templ, std::ios::binary)
        << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) << std::string(504, '\0');
    Writer w;
    w.prompt.okBoxesAnswerThemselves();
    w.fixture.Assign(templ.string());
    EXPECT_FALSE(w.fixture.hasDocument());
    ASSERT_EQ(w.prompt.asked().size(), 1u);
    EXPECT_NE(w.prompt.asked()[0].text.find("binary .doc"), std::string::npos);
}

} // namespace
