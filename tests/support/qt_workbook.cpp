/*
 * Unpacks three XML parts of the zip archive and joins them into maps keyed by cell reference. A
 * cell holds only indexes: its text may point into the shared strings, and its style points to a
 * format record, which in turn points to a font and a number format. The lookup tables are
 * therefore filled before the cells are walked.
 */
#include "support/qt_workbook.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <vector>

namespace qeltest {

namespace {

std::string entry(zip_t *z, const char *name) {
    zip_file_t *f = zip_fopen(z, name, 0);
    // A missing part becomes an empty text; its document then has no nodes, and the loops over it
    // run zero times.
    if (!f)
        return {};
    std::string out;
    char buf[4096];
    zip_int64_t n;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    zip_fclose(f);
    return out;
}

} // namespace

Workbook readWorkbook(const std::string &path) {
    Workbook book;
    int error = 0;
    zip_t *z = zip_open(path.c_str(), ZIP_RDONLY, &error);
    EXPECT_NE(z, nullptr);
    if (!z)
        return book;
    pugi::xml_document strings, sheet, styles;
    const std::string s = entry(z, "xl/sharedStrings.xml"), w = entry(z, "xl/worksheets/sheet1.xml"),
                      st = entry(z, "xl/styles.xml");
    zip_close(z);
    strings.load_string(s.c_str());
    sheet.load_string(w.c_str());
    styles.load_string(st.c_str());
    std::vector<std::string> shared;
    for (auto si : strings.child("sst").children("si"))
        shared.push_back(si.child("t").text().get());
    // These nodes are handles into the styles document, which must stay alive while they are used.
    std::vector<pugi::xml_node> xfs, fonts;
    for (auto xf : styles.child("styleSheet").child("cellXfs").children("xf"))
        xfs.push_back(xf);
    for (auto font : styles.child("styleSheet").child("fonts").children("font"))
        fonts.push_back(font);
    // Built-in formats need no numFmt element, so these two are given here; an id found in neither
    // place yields an empty code.
    std::map<int, std::string> codes{{0, "General"}, {2, "0.00"}};
    for (auto f : styles.child("styleSheet").child("numFmts").children("numFmt"))
        codes[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
    for (auto row : sheet.child("worksheet").child("sheetData").children("row"))
        for (auto c : row.children("c")) {
            const std::string ref = c.attribute("r").value();
            const std::string v = c.child("v").text().get();
            // With t="s" the value is an index: 3 means the fourth shared string. Other values are
            // kept as written.
            if (std::string(c.attribute("t").value()) == "s")
                book.cells[ref] = shared.at(std::stoul(v));
            else if (!v.empty())
                book.cells[ref] = v;
            const size_t style = c.attribute("s").as_uint(0);
            if (style < xfs.size()) {
                book.numberFormat[ref] = codes[xfs[style].attribute("numFmtId").as_int()];
                const size_t font = xfs[style].attribute("fontId").as_uint();
                book.bold[ref] = font < fonts.size() && fonts[font].child("b");
            }
        }
    return book;
}

} // namespace qeltest
