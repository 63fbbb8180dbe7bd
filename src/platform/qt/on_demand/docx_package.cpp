/*
 * Opens a word-processor template, lets the caller replace text and add chart pictures, and writes
 * the result as a new file. openDocxTemplate reads the file; load then unpacks its parts into
 * memory, drops the macros and lists sections, first-page headers and floating shapes as handles
 * into the parsed XML trees. Edits go into those trees, which are parsed on first use and kept in
 * parsed_. writeTo turns them back into bytes, zips the entries and replaces the target. The
 * handles are good only while their trees stay in parsed_.
 */
#include "platform/qt/on_demand/on_demand_parts.h"

#include "platform/atomic_file.h"

#include <QTemporaryDir>

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace plat {

namespace {

namespace fs = std::filesystem;

const char *const kRelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
const char *const kImageRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
const char *const kPlainDocumentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// Folds A to Z only, whatever the locale, so "Word/Document.xml" and "word/document.xml" meet
// under one index key.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

bool endsWith(const std::string &s, const std::string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// An entry name that stays inside the package: no absolute path, no drive, no back-slash, no "." or ".."
// step, no empty step. Anything else is a damaged or hostile file.
bool safeEntryName(const std::string &name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    std::string step;
    std::istringstream in(name);
    std::vector<std::string> steps;
    while (std::getline(in, step, '/'))
        steps.push_back(step);
    // "a//b" gives the steps a, empty and b and is refused. "word/" gives only word, because
    // getline yields nothing after a final slash, so folder entries pass.
    for (size_t k = 0; k < steps.size(); ++k)
        if (steps[k] == "." || steps[k] == ".." || (steps[k].empty() && k + 1 < steps.size()))
            return false;
    return true;
}

// The part a relationship of the part source points at, or empty when it points outside the package.
std::string resolveTarget(const std::string &source, const std::string &target) {
    std::vector<std::string> steps;
    // A leading slash counts from the package root, anything else from the source's folder: from
    // "word/document.xml", "../media/a.png" gives "media/a.png" and "header1.xml" gives
    // "word/header1.xml". For a source without a slash rfind gives npos, npos + 1 wraps to 0, and
    // the base is empty.
    std::string base = target.starts_with("/") ? "" : source.substr(0, source.rfind('/') + 1);
    std::istringstream in(base + target);
    std::string step;
    while (std::getline(in, step, '/')) {
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            // A step above the root names no part; the readers of relationships pass over the
            // empty result.
            if (steps.empty())
                return {};
            steps.pop_back();
        } else {
            steps.push_back(step);
        }
    }
    std::string part;
    for (const auto &s : steps)
        part += (part.empty() ? "" : "/") + s;
    return part;
}

// "word/document.xml" gives "word/_rels/document.xml.rels". The empty name stands for the package
// itself and gives "_rels/.rels".
std::string relsOf(const std::string &part) {
    const size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

// Looks only at the end of the name, so the folder does not matter.
bool macroPart(const std::string &name) {
    const std::string n = lower(name);
    return endsWith(n, "vbaproject.bin") || endsWith(n, "vbadata.xml") || endsWith(n, "vbaproject.bin.rels");
}

bool macroRelationship(const std::string &type) {
    const std::string t = lower(type);
    return endsWith(t, "/vbaproject") || endsWith(t, "/wordvbadata");
}

// parse_ws_pcdata_single keeps blanks that are an element's only content, so a w:t holding just
// the space between two words is not lost, while blanks between elements are dropped. The XML
// declaration is kept as a node and goes out again on saving.
constexpr unsigned kParse = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// Compares the name with its prefix, as written. A null node or a text node has an empty name in
// pugixml and so matches no element name.
bool name(const pugi::xml_node &n, const char *wanted) {
    return std::strcmp(n.name(), wanted) == 0;
}

// Deeper nesting than this is no document a word processor writes; it is not searched, so a hostile file
// cannot exhaust the stack.
constexpr int kMaxDepth = 200;

// The paragraphs of a story in reading order. Text boxes are not the story's own text.
void collectParagraphs(pugi::xml_node node, std::vector<pugi::xml_node> &out, int depth = 0) {
    if (depth > kMaxDepth)
        return;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element || name(child, "w:txbxContent"))
            continue;
        // A paragraph is taken whole and not searched further. Any other element, such as a table
        // with its rows and cells, is entered for the paragraphs inside it.
        if (name(child, "w:p"))
            out.push_back(child);
        else
            collectParagraphs(child, out, depth + 1);
    }
}

// A fragment of a paragraph's text: the text of one w:t, or a tab or break that a marker never spans.
struct Fragment {
    // The w:t that replaceEach writes the changed text back to.
    pugi::xml_node node;
    std::string text;
    // False for a tab or break, whose character exists only in text and cannot be edited in the
    // XML.
    bool editable = false;
};

// Gathers the text of a paragraph's runs in reading order, also of runs inside a wrapper such as a
// hyperlink. Word processors often split a marker over several runs, and the pieces lie side by
// side in this list.
void collectFragments(pugi::xml_node node, std::vector<Fragment> &out, int depth = 0) {
    if (depth > kMaxDepth)
        return;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element || name(child, "w:pPr") || name(child, "w:txbxContent"))
            continue;
        if (name(child, "w:r")) {
            for (pugi::xml_node item : child.children()) {
                if (name(item, "w:t"))
                    out.push_back({item, item.text().get(), true});
                else if (name(item, "w:tab"))
                    out.push_back({item, "\t", false});
                else if (name(item, "w:br") || name(item, "w:cr"))
                    out.push_back({item, "\n", false});
            }
        } else {
            collectFragments(child, out, depth + 1);
        }
    }
}

std::string joined(const std::vector<Fragment> &fragments) {
    std::string text;
    for (const auto &p : fragments)
        text += p.text;
    return text;
}

// One part of the package, unpacked. Once a part has been parsed and edited, its bytes are out of
// date until writeTo saves the tree into them.
struct Entry {
    std::string name;
    std::string bytes;
};

// An XML part held parsed while the document is filled; written back from the tree.
struct XmlPart {
    // Owns the nodes that sections and shapes point at; the handles die with it.
    pugi::xml_document doc;
};

struct Story {
    std::string part; // empty: the section has none of its own
    std::vector<pugi::xml_node> paragraphs;
};

// body is a flat list in which paragraphs of tables stand among the others. properties is the
// w:sectPr element, or a null node when the document gives none.
struct Section {
    std::vector<pugi::xml_node> body;
    pugi::xml_node properties;
    Story firstHeader, firstFooter;
};

// anchor is the wp:anchor element itself, from which insertPictureAfter finds the run to add a
// picture behind.
struct Shape {
    pugi::xml_node anchor;
    std::string name, description;
};

// The template while it is being filled; load must have succeeded before the other methods are
// used. Section, paragraph and shape numbers go through at(), so one out of range throws
// std::out_of_range, and a negative one does too, as it becomes a huge size_t.
class DocxDocument : public qel::ReportDocument {
public:
    std::string load(const std::string &templateFile, const std::string &bytes, std::size_t maxBytes);

    int sectionCount() const override { return static_cast<int>(sections_.size()); }
    int paragraphCount(int section, qel::ReportStory story) const override {
        return static_cast<int>(storyOf(section, story).size());
    }
    std::string paragraphText(int section, qel::ReportStory story, int paragraph) const override {
        // Gathered afresh at each call, so the text includes earlier replacements.
        std::vector<Fragment> fragments;
        collectFragments(storyOf(section, story).at(static_cast<size_t>(paragraph)), fragments);
        return joined(fragments);
    }
    std::string replaceEach(int section, qel::ReportStory story, int paragraph,
                            const std::vector<std::pair<std::string, std::string>> &pairs) override;
    int shapeCount() const override { return static_cast<int>(shapes_.size()); }
    qel::ReportShape shape(int index) const override {
        const Shape &s = shapes_.at(static_cast<size_t>(index));
        return {s.name, s.description};
    }
    bool insertPictureAfter(int shapeIndex, const std::string &png, std::string &error) override;
    std::string writeTo(const std::string &target) override;

private:
    // The list is empty for a section that has no first-page header or footer listed as its own,
    // so paragraphCount gives 0 there.
    const std::vector<pugi::xml_node> &storyOf(int section, qel::ReportStory story) const {
        const Section &s = sections_.at(static_cast<size_t>(section));
        switch (story) {
        case qel::ReportStory::FirstPageHeader:
            return s.firstHeader.paragraphs;
        case qel::ReportStory::FirstPageFooter:
            return s.firstFooter.paragraphs;
        case qel::ReportStory::Body:
            break;
        }
        return s.body;
    }
    // The pointer holds only until entries_ grows or is rebuilt, because a vector may move its
    // elements.
    Entry *entry(const std::string &part) {
        auto it = index_.find(lower(part));
        return it == index_.end() ? nullptr : &entries_[it->second];
    }
    XmlPart *xml(const std::string &part); // parsed on first use; nothing when missing or damaged
    std::map<std::string, std::string> relationships(const std::string &part, const char *typeTail);
    void leaveOutMacros();
    std::string unpack(const std::string &bytes, std::size_t maxBytes, const std::string &damaged);
    void splitSections(pugi::xml_node body);
    void fillFirstHeaders();
    void findShapes(pugi::xml_node body);
    std::string relationshipFor(const std::string &png);

    std::string templateFile_;
    std::vector<Entry> entries_;
    // The values are positions in entries_, so both must change together.
    std::map<std::string, size_t> index_; // lower-case name -> entry
    // Keyed by the name as the entry stores it. On writing, a tree here replaces the bytes of its
    // entry.
    std::map<std::string, std::unique_ptr<XmlPart>> parsed_;
    std::string mainPart_;
    std::vector<Section> sections_;
    std::vector<Shape> shapes_;
    // A picture inserted twice shares one media part.
    std::map<std::string, std::string> pictures_; // PNG bytes -> relationship id
    // Kept above the highest drawing id found in the body, so new pictures get ids of their own.
    unsigned nextDrawingId_ = 1;
};

XmlPart *DocxDocument::xml(const std::string &part) {
    if (auto it = parsed_.find(part); it != parsed_.end())
        return it->second.get();
    Entry *e = entry(part);
    if (!e)
        return nullptr;
    auto parsedPart = std::make_unique<XmlPart>();
    // load_buffer works on a copy, so the entry's bytes may move or change afterwards.
    if (!parsedPart->doc.load_buffer(e->bytes.data(), e->bytes.size(), kParse))
        return nullptr;
    // When part differs from the stored name in case, the lookup above misses, but emplace keeps a
    // tree already held under e->name and returns that one. Edits made earlier are therefore not
    // lost.
    return parsed_.emplace(e->name, std::move(parsedPart)).first->second.get();
}

// Relationship id -> target part, for the relationships of part whose type ends with typeTail.
std::map<std::string, std::string> DocxDocument::relationships(const std::string &part,
                                                               const char *typeTail) {
    std::map<std::string, std::string> out;
    XmlPart *rels = xml(relsOf(part));
    if (!rels)
        return out;
    for (pugi::xml_node r : rels->doc.child("Relationships").children("Relationship")) {
        // An external target, such as a web link, names no part of the package.
        if (std::string(r.attribute("TargetMode").value()) == "External" ||
            !endsWith(r.attribute("Type").value(), typeTail))
            continue;
        // Of two relationships with the same id the later one wins.
        if (std::string target = resolveTarget(part, r.attribute("Target").value()); !target.empty())
            out[r.attribute("Id").value()] = target;
    }
    return out;
}

// Returns an empty string on success, else the message for the user.
std::string DocxDocument::load(const std::string &templateFile, const std::string &bytes,
                               std::size_t maxBytes) {
    templateFile_ = templateFile;
    const std::string damaged = "The template " + templateFile + " is damaged or no word-processor document";
    if (std::string problem = unpack(bytes, maxBytes, damaged); !problem.empty())
        return problem;

    // Later steps use this same lookup without testing its result, so a template without readable
    // content types has to be turned away here.
    if (!xml("[Content_Types].xml"))
        return damaged + ".";
    // The empty source asks for the relationships of the package itself. The map is ordered by id,
    // so of several matches the one whose id sorts first is taken.
    for (const auto &[id, target] : relationships("", "/officeDocument"))
        if (mainPart_.empty())
            mainPart_ = target;
    if (mainPart_.empty())
        mainPart_ = "word/document.xml";
    XmlPart *main = xml(mainPart_);
    // pugixml answers a missing child with a null node, so the one test of body covers a missing
    // part, an unreadable one and a wrong root element.
    pugi::xml_node body = main ? main->doc.child("w:document").child("w:body") : pugi::xml_node();
    if (!body)
        return damaged + ".";
    // Needs mainPart_ settled, because the content type of that part is rewritten there.
    leaveOutMacros();

    splitSections(body);
    fillFirstHeaders();
    findShapes(body);
    return {};
}

// Unpacks every part into memory; a problem found is returned as the message.
std::string DocxDocument::unpack(const std::string &bytes, std::size_t maxBytes, const std::string &damaged) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 tells libzip not to free the buffer: bytes stays the caller's and must live until the
    // archive is discarded.
    zip_source_t *src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
    if (!src)
        return damaged + ".";
    zip_t *z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    zip_error_fini(&zerr);
    if (!z) {
        // Only a successful open takes over the source; after a failed one it is still ours to
        // free.
        zip_source_free(src);
        return damaged + ".";
    }
    std::string problem;
    const zip_int64_t count = zip_get_num_entries(z, 0);
    if (count < 0 || static_cast<size_t>(count) > DocxSource::kMaxEntries)
        problem = damaged + ": it holds too many parts.";
    size_t unpacked = 0;
    // A failure in the loop sets problem and leaves it, so the archive is closed in one place
    // below.
    for (zip_int64_t k = 0; problem.empty() && k < count; ++k) {
        zip_stat_t st;
        if (zip_stat_index(z, static_cast<zip_uint64_t>(k), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            problem = damaged + ".";
            break;
        }
        const std::string entryName = st.name;
        if (!safeEntryName(entryName)) {
            problem = damaged + ": it holds a part named outside the document (" + entryName + ").";
            break;
        }
        // back() needs a name that is not empty, which safeEntryName has already made sure of.
        if (entryName.back() == '/')
            continue; // a folder entry carries nothing
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            problem = damaged + ": it is encrypted.";
            break;
        }
        // unpacked never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100 and
        // 70 unpacked, a part of 30 passes and one of 31 is refused. The test stands before the
        // buffer is made, so a stated size beyond the limit allocates nothing.
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > maxBytes - unpacked) {
            problem = damaged + ": it unpacks to more than the program takes.";
            break;
        }
        unpacked += static_cast<size_t>(st.size);
        std::string data(static_cast<size_t>(st.size), '\0');
        zip_file_t *f = zip_fopen_index(z, static_cast<zip_uint64_t>(k), 0);
        const zip_int64_t got = f ? zip_fread(f, data.data(), data.size()) : -1;
        if (f)
            zip_fclose(f);
        // A part that yields fewer bytes than its stated size counts as damaged; an empty part
        // reads 0 bytes and passes.
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
            problem = damaged + ".";
            break;
        }
        // emplace refuses a key that is already there, so two names that differ only in case count
        // as one part. The position stored is the one push_back fills next.
        if (!index_.emplace(lower(entryName), entries_.size()).second) {
            problem = damaged + ": it holds the part " + entryName + " twice.";
            break;
        }
        entries_.push_back({entryName, std::move(data)});
    }
    zip_discard(z);
    return problem;
}

// Deals the paragraphs out in reading order. Paragraphs A, B and C, with section properties on B
// and on the body, give the sections {A, B} and {C}.
void DocxDocument::splitSections(pugi::xml_node body) {
    // A section ends at a paragraph that carries its properties; the body's own properties end the last.
    sections_.emplace_back();
    for (pugi::xml_node child : body.children()) {
        if (name(child, "w:sectPr"))
            continue;
        std::vector<pugi::xml_node> paragraphs;
        // collectParagraphs looks only below the node it is given, so a paragraph that is itself a
        // child of the body is added here.
        if (name(child, "w:p"))
            paragraphs.push_back(child);
        else
            collectParagraphs(child, paragraphs);
        for (pugi::xml_node p : paragraphs) {
            // Added before the test, because the paragraph that carries the properties still
            // belongs to the section it ends.
            sections_.back().body.push_back(p);
            if (pugi::xml_node props = p.child("w:pPr").child("w:sectPr")) {
                sections_.back().properties = props;
                sections_.emplace_back();
            }
        }
    }
    sections_.back().properties = body.child("w:sectPr");
    // When the last paragraph closed a section and the body has no properties, the section opened
    // after it is empty and goes. A sole section is kept, so there is at least one.
    if (sections_.size() > 1 && sections_.back().body.empty() && !sections_.back().properties)
        sections_.pop_back();
}

void DocxDocument::fillFirstHeaders() {
    // A section without a first-page header of its own shows the one before it, which is filled once.
    const auto headers = relationships(mainPart_, "/header");
    const auto footers = relationships(mainPart_, "/footer");
    // Declared outside the loop, so a section without a reference carries on with the part of the
    // one before.
    std::string header, footer;
    std::set<std::string> filled{mainPart_}; // a header that points back at the body is no header
    for (Section &s : sections_) {
        for (pugi::xml_node ref : s.properties.children()) {
            const bool first = std::string(ref.attribute("w:type").value()) == "first";
            const std::string id = ref.attribute("r:id").value();
            // A reference with an unknown id changes nothing, and the earlier header stays in
            // force.
            if (first && name(ref, "w:headerReference") && headers.count(id))
                header = headers.at(id);
            if (first && name(ref, "w:footerReference") && footers.count(id))
                footer = footers.at(id);
        }
        for (auto [part, story] : {std::pair{header, &s.firstHeader}, std::pair{footer, &s.firstFooter}}) {
            // insert fails for a part seen before: if sections 1 and 2 both use header1.xml, only
            // section 1 lists its paragraphs, and a caller going through the sections does not
            // meet them twice.
            if (part.empty() || !filled.insert(part).second)
                continue;
            XmlPart *x = xml(part);
            // The relationship alone is not enough; the part's root must really be a header or
            // footer.
            if (x && (name(x->doc.document_element(), "w:hdr") || name(x->doc.document_element(), "w:ftr"))) {
                story->part = part;
                collectParagraphs(x->doc.document_element(), story->paragraphs);
            }
        }
    }
}

// Lists the shapes in document order, which gives the numbers that shape and insertPictureAfter
// take.
void DocxDocument::findShapes(pugi::xml_node body) {
    // The floating shapes of the body stand for the charts; a shape's fall-back copy is not a shape.
    struct Walker : pugi::xml_tree_walker {
        std::vector<Shape> *shapes;
        unsigned *maxId;
        bool for_each(pugi::xml_node &n) override {
            // Counted before the tests below, so ids in fall-back copies and text boxes are taken
            // into account as well.
            if (name(n, "wp:docPr"))
                *maxId = std::max(*maxId, n.attribute("id").as_uint());
            // true goes on with the walk; false would end it for the whole body.
            if (!name(n, "wp:anchor"))
                return true;
            // Every ancestor is looked at, as the fall-back or text box may lie several levels up.
            for (pugi::xml_node up = n.parent(); up; up = up.parent())
                if (name(up, "mc:Fallback") || name(up, "w:txbxContent"))
                    return true;
            pugi::xml_node pr = n.child("wp:docPr");
            shapes->push_back({n, pr.attribute("name").value(), pr.attribute("descr").value()});
            return true;
        }
    } walker;
    unsigned maxId = 0;
    walker.shapes = &shapes_;
    walker.maxId = &maxId;
    body.traverse(walker);
    nextDrawingId_ = maxId + 1;
}

// The filled document is a plain document: macro parts, their relationships and content types go, and a
// macro or template main part becomes a document.
void DocxDocument::leaveOutMacros() {
    // Lower-case names of the parts to drop, gathered in full before an entry is erased: first by
    // part name, then by the target of a macro relationship, which also finds a macro part under
    // another name.
    std::set<std::string> gone;
    for (const auto &e : entries_)
        if (macroPart(e.name))
            gone.insert(lower(e.name));
    for (const auto &e : entries_) {
        const size_t relsFolder = e.name.rfind("_rels/");
        if (!endsWith(e.name, ".rels") || relsFolder == std::string::npos)
            continue;
        XmlPart *rels = xml(e.name);
        if (!rels)
            continue;
        pugi::xml_node root = rels->doc.child("Relationships");
        // The reverse of relsOf: "word/_rels/document.xml.rels" loses the 5 characters of ".rels"
        // and then the 6 of "_rels/", which leaves "word/document.xml" as the base for the
        // targets.
        std::string owner = e.name.substr(0, e.name.size() - 5);
        owner.erase(relsFolder, 6);
        for (pugi::xml_node r = root.first_child(); r;) {
            // Fetched first, because remove_child destroys r.
            pugi::xml_node next = r.next_sibling();
            if (macroRelationship(r.attribute("Type").value())) {
                if (std::string t = resolveTarget(owner, r.attribute("Target").value()); !t.empty())
                    gone.insert(lower(t));
                // The relationship goes even when its target resolves to no part.
                root.remove_child(r);
            }
            r = next;
        }
    }
    std::vector<Entry> kept;
    for (auto &e : entries_)
        if (!gone.count(lower(e.name)))
            kept.push_back(std::move(e));
    entries_ = std::move(kept);
    // The positions have shifted, so the index is built anew from the entries that are left.
    index_.clear();
    for (size_t k = 0; k < entries_.size(); ++k)
        index_[lower(entries_[k].name)] = k;
    // xml looks in parsed_ before it looks at the entries, so a tree left here would bring a
    // dropped part back.
    for (auto it = parsed_.begin(); it != parsed_.end();)
        it = gone.count(lower(it->first)) ? parsed_.erase(it) : std::next(it);

    pugi::xml_node types = xml("[Content_Types].xml")->doc.child("Types");
    for (pugi::xml_node t = types.first_child(); t;) {
        pugi::xml_node next = t.next_sibling();
        const std::string type = lower(t.attribute("ContentType").value());
        // resolveTarget strips the leading slash of a PartName, which makes it comparable with
        // entry names. A Default element has no PartName and gives an empty string.
        const std::string part = lower(resolveTarget("", t.attribute("PartName").value()));
        // An Override goes with its part. The test of the type also removes a Default that gives a
        // file extension the macro type.
        if (name(t, "Override") && gone.count(part))
            types.remove_child(t);
        else if (type.find("vbaproject") != std::string::npos || type.find("vbadata") != std::string::npos)
            types.remove_child(t);
        else if (name(t, "Override") && part == lower(mainPart_))
            t.attribute("ContentType").set_value(kPlainDocumentType);
        t = next;
    }
}

// Searches the joined text, so a marker split over several runs is found, and maps each match back
// to the fragments it covers. All matches are found in the old text, so a value put in is not
// searched again: A to B and B to C turn "A" into "B". Returns the paragraph's text as it then
// stands, also when nothing matched.
std::string DocxDocument::replaceEach(int section, qel::ReportStory story, int paragraph,
                                      const std::vector<std::pair<std::string, std::string>> &pairs) {
    std::vector<Fragment> fragments;
    collectFragments(storyOf(section, story).at(static_cast<size_t>(paragraph)), fragments);
    const std::string text = joined(fragments);
    // Control characters have no place in the document's text: a word processor refuses such a file.
    std::vector<std::string> values;
    // values runs parallel to pairs, so a match can name both with one index.
    for (const auto &pair : pairs) {
        std::string value;
        // Without the cast, the UTF-8 bytes of a letter such as é would be negative where char is
        // signed, and would be dropped.
        for (char c : pair.second)
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                value += c;
        values.push_back(std::move(value));
    }
    // Where each character of the joined text lies.
    std::vector<std::pair<size_t, size_t>> at;
    // Fragments "ab" and "c" give (0,0), (0,1) and (1,0): fragment number and offset for each
    // character.
    for (size_t p = 0; p < fragments.size(); ++p)
        for (size_t o = 0; o < fragments[p].text.size(); ++o)
            at.emplace_back(p, o);
    struct Match {
        size_t pos, length, value;
    };
    std::vector<Match> matches;
    // At each place the first pair that fits wins, so a marker that begins with another, shorter
    // one must be listed before it. After a match the scan goes on behind it, so matches do not
    // overlap.
    for (size_t pos = 0; pos < text.size();) {
        bool found = false;
        for (size_t k = 0; k < pairs.size() && !found; ++k) {
            const std::string &find = pairs[k].first;
            // An empty marker would match everywhere without moving pos on, and the loop would not
            // end.
            if (find.empty() || text.compare(pos, find.size(), find) != 0)
                continue;
            // A tab or break takes part in the comparison with its character, but it has no text
            // that could be cut, so a match covering one is given up and the next pair is tried.
            bool spansBarrier = false;
            for (size_t c = pos; c < pos + find.size(); ++c)
                spansBarrier = spansBarrier || !fragments[at[c].first].editable;
            if (spansBarrier)
                continue;
            matches.push_back({pos, find.size(), k});
            pos += find.size();
            found = true;
        }
        if (!found)
            ++pos;
    }
    // From the last match back, so the places of the earlier ones stay where they were.
    for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
        // The fragment where the marker starts takes the whole value, which so gets that run's
        // formatting. With "[X]" lying as "a[", "X" and "]b", the cut leaves "a", "" and "b", and
        // the value 7 then gives "a7", "" and "b".
        const size_t first = at[m->pos].first;
        std::map<size_t, std::pair<size_t, size_t>> cut; // fragment -> offset, length
        for (size_t k = m->pos; k < m->pos + m->length; ++k) {
            auto [p, o] = at[k];
            // emplace keeps the offset of the first character met in a fragment; the line below
            // counts how many follow.
            auto [it, isNew] = cut.emplace(p, std::pair{o, size_t{0}});
            ++it->second.second;
        }
        for (auto it = cut.rbegin(); it != cut.rend(); ++it)
            fragments[it->first].text.erase(it->second.first, it->second.second);
        fragments[first].text.insert(at[m->pos].second, values[m->value]);
    }
    // Without a match the tree is left untouched.
    if (!matches.empty())
        for (Fragment &p : fragments)
            if (p.editable) {
                p.node.text().set(p.text.c_str());
                // Word processors may trim blanks at the ends of a w:t without this attribute, and
                // a cut can leave text such as "Name: ".
                if (!p.node.attribute("xml:space"))
                    p.node.append_attribute("xml:space") = "preserve";
            }
    return joined(fragments);
}

// The relationship of the main part to a media part holding png, made on its first use.
std::string DocxDocument::relationshipFor(const std::string &png) {
    if (auto it = pictures_.find(png); it != pictures_.end())
        return it->second;
    const std::string folder = mainPart_.substr(0, mainPart_.rfind('/') + 1);
    std::string media;
    // Starts at chart1.png and counts on while the name is taken. entry ignores case, so a
    // template's own Chart1.png is respected too.
    for (int n = 1; media.empty() || entry(media); ++n)
        media = folder + "media/chart" + std::to_string(n) + ".png";
    // Taken before push_back, while the size is still the position of the new entry.
    index_[lower(media)] = entries_.size();
    entries_.push_back({media, png});

    const std::string relsName = relsOf(mainPart_);
    // Null here means that the main part has no relationships yet or that they cannot be parsed;
    // both get an empty list.
    if (!xml(relsName)) {
        const std::string empty = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                              "<Relationships xmlns=\"") +
                                  kRelationshipsNs + "\"/>";
        if (Entry *old = entry(relsName))
            old->bytes = empty; // a damaged one is made anew
        else {
            index_[lower(relsName)] = entries_.size();
            entries_.push_back({relsName, empty});
        }
        parsed_.erase(relsName);
    }
    pugi::xml_node root = xml(relsName)->doc.child("Relationships");
    std::set<std::string> ids;
    for (pugi::xml_node r : root.children("Relationship"))
        ids.insert(r.attribute("Id").value());
    std::string id;
    // Takes the lowest free number: with rId1 and rId3 in use the new id is rId2.
    for (int n = 1; id.empty() || ids.count(id); ++n)
        id = "rId" + std::to_string(n);
    pugi::xml_node r = root.append_child("Relationship");
    r.append_attribute("Id") = id.c_str();
    r.append_attribute("Type") = kImageRelType;
    // Written relative to the main part's folder: "word/media/chart1.png" becomes
    // "media/chart1.png".
    r.append_attribute("Target") = media.substr(folder.size()).c_str();

    pugi::xml_node types = xml("[Content_Types].xml")->doc.child("Types");
    bool known = false;
    for (pugi::xml_node d : types.children("Default"))
        known = known || lower(d.attribute("Extension").value()) == "png";
    // One Default for the extension gives all the chart pictures their content type, so it is
    // added just once.
    if (!known) {
        pugi::xml_node d = types.prepend_child("Default");
        d.append_attribute("Extension") = "png";
        d.append_attribute("ContentType") = "image/png";
    }
    pictures_[png] = id;
    return id;
}

// Puts a new run with an inline picture directly behind the run that holds the shape; the shape
// itself stays. Two pictures put after the same shape therefore stand in the reverse order of the
// calls.
bool DocxDocument::insertPictureAfter(int shapeIndex, const std::string &png, std::string &error) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // PNG stores its numbers with the highest byte first: 00 00 02 80 is 640. The four bytes from
    // k on must exist.
    auto be32 = [&](size_t k) {
        return (static_cast<unsigned>(static_cast<unsigned char>(png[k])) << 24) |
               (static_cast<unsigned>(static_cast<unsigned char>(png[k + 1])) << 16) |
               (static_cast<unsigned>(static_cast<unsigned char>(png[k + 2])) << 8) |
               static_cast<unsigned>(static_cast<unsigned char>(png[k + 3]));
    };
    // The length is tested first, because the reads at 16 and 20 need 24 bytes: 8 of signature, 4
    // of chunk length, "IHDR", then width and height. No more of the picture than this header is
    // checked.
    if (png.size() < 24 || png.compare(0, 8, signature, 8) != 0 || png.compare(12, 4, "IHDR") != 0 ||
        be32(16) == 0 || be32(20) == 0 || be32(16) > 20000 || be32(20) > 20000) {
        error = "The chart picture could not be put into the report: it is no PNG picture.";
        return false;
    }
    // The anchor may be wrapped in several elements, so the search climbs to the nearest run
    // around it.
    pugi::xml_node run = shapes_.at(static_cast<size_t>(shapeIndex)).anchor;
    while (run && !name(run, "w:r"))
        run = run.parent();
    if (!run) {
        error =
            "The chart picture could not be put into the report: its placeholder stands outside the text.";
        return false;
    }
    // Shown at 96 pixels an inch, as on the screen.
    const std::string cx = std::to_string(std::uint64_t{be32(16)} * 9525);
    // Extents are counted in units of 914400 to the inch, which is 9525 for each pixel at 96 to
    // the inch; 640 pixels become 6096000.
    const std::string cy = std::to_string(std::uint64_t{be32(20)} * 9525);
    const std::string id = std::to_string(nextDrawingId_++);
    // Comes after the checks, so a refused picture leaves no media part or relationship behind.
    const std::string rel = relationshipFor(png);
    const std::string xmlText =
        "<w:r xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:drawing>"
        "<wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        "distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" +
        cx + "\" cy=\"" + cy + "\"/><wp:docPr id=\"" + id + "\" name=\"Chart " + id +
        "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" noChangeAspect=\"1\"/>"
        "</wp:cNvGraphicFramePr><a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
        "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
        "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:nvPicPr>"
        "<pic:cNvPr id=\"0\" name=\"Chart " +
        id +
        ".png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>"
        "<a:blip xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" r:embed=\"" +
        rel +
        "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" "
        "y=\"0\"/><a:ext cx=\"" +
        cx + "\" cy=\"" + cy +
        "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
        "</a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
    pugi::xml_document fragment;
    fragment.load_string(xmlText.c_str());
    // A pugixml node belongs to the document that made it, so the parsed run is copied into the
    // main part's tree.
    pugi::xml_node made = run.parent().insert_copy_after(fragment.first_child(), run);
    // The document's root names the main namespace already.
    made.remove_attribute("xmlns:w");
    return true;
}

// Saves the parsed trees into their entries, zips the entries in a temporary folder and puts the
// finished file in the target's place. The trees stay as they are, so the document can be filled
// further and written again. Returns an empty string on success.
std::string DocxDocument::writeTo(const std::string &target) {
    std::error_code ec, ecTarget, ecTemplate;
    const fs::path targetPath = fs::weakly_canonical(target, ecTarget);
    const fs::path templatePath = fs::weakly_canonical(templateFile_, ecTemplate);
    // equivalent sees through links but needs files that exist; comparing the resolved paths also
    // covers a template that was removed after loading.
    if (fs::equivalent(target, templateFile_, ec) || (!ecTarget && !ecTemplate && targetPath == templatePath))
        return "The report is not written over its template " + templateFile_ + ".";
    // Parts that were never parsed go out with the bytes they came with.
    for (auto &[part, x] : parsed_) {
        std::ostringstream out;
        // format_raw adds no indentation or line breaks, so the blanks of the text stay as they
        // are.
        x->doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
        if (Entry *e = entry(part))
            e->bytes = out.str();
    }
    // The folder and its contents are removed when dir goes out of scope, on the failure returns
    // as well.
    QTemporaryDir dir;
    if (!dir.isValid())
        return "No temporary folder for the report.";
    const std::string work = dir.filePath(QStringLiteral("report.docx")).toStdString();
    int zerr = 0;
    zip_t *z = zip_open(work.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zerr);
    if (!z)
        return "The report could not be made.";
    // The content types first, where readers look for them.
    std::vector<const Entry *> order;
    for (const auto &e : entries_)
        if (e.name == "[Content_Types].xml")
            order.insert(order.begin(), &e);
        else
            order.push_back(&e);
    bool ok = true;
    for (const Entry *e : order) {
        // The 0 leaves the buffer ours. libzip reads it only in zip_close, so entries_ must not
        // change before then.
        zip_source_t *s = zip_source_buffer(z, e->bytes.data(), e->bytes.size(), 0);
        if (!s || zip_file_add(z, e->name.c_str(), s, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source only when it succeeds. Freeing a null source does
            // nothing.
            zip_source_free(s);
            ok = false;
            break;
        }
    }
    if (!ok) {
        zip_discard(z);
        return "The report could not be made.";
    }
    // The compressing and writing happen here. A failed close leaves the archive open, so it still
    // has to be discarded.
    if (zip_close(z) != 0) {
        zip_discard(z);
        return "The report could not be made.";
    }
    std::ifstream in(work, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Also true when the file could not be opened, since that sets the same failed state.
    if (!in)
        return "The report could not be read back.";
    // The target is first touched here, with the whole file in memory, so a failure further up
    // leaves an earlier report as it was.
    const WriteResult written = replaceFileAtomically(target, bytes.str());
    if (!written)
        return "The report " + target + " could not be written: " + written.error;
    return {};
}

} // namespace

// maxBytes limits both the size of the file and the sum of its unpacked parts. With a null result
// error holds the message for the user; on success it is emptied.
std::unique_ptr<qel::ReportDocument> openDocxTemplate(const std::string &templateFile, std::size_t maxBytes,
                                                      std::string &error) {
    std::error_code ec;
    // With ec given, a path that cannot be examined is reported as missing instead of throwing.
    if (!fs::is_regular_file(templateFile, ec)) {
        error = "The template " + templateFile + " is missing.";
        return nullptr;
    }
    const auto size = fs::file_size(templateFile, ec);
    // ec is tested first, because size is no real size when the call failed.
    if (ec || size > maxBytes) {
        error = "The template " + templateFile + " could not be read.";
        return nullptr;
    }
    std::ifstream in(templateFile, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        error = "The template " + templateFile + " could not be read.";
        return nullptr;
    }
    const std::string held = bytes.str();
    // A binary word-processor document (the older .doc form) has no parts to fill.
    if (held.compare(0, 8, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) == 0) {
        error = "The template " + templateFile +
                " is a binary .doc document, which cannot be filled. Save it as a .docx document and choose "
                "that.";
        return nullptr;
    }
    // load may stop half way; doc then goes out of scope, and the caller gets no partly read
    // document.
    auto doc = std::make_unique<DocxDocument>();
    if (std::string problem = doc->load(templateFile, held, maxBytes); !problem.empty()) {
        error = problem;
        return nullptr;
    }
    error.clear();
    return doc;
}

} // namespace plat
