/*
 * Turns a project document into an ordered list of labels and texts, changes the same fields in
 * place, and compares two such lists. Reading and changing share one walk over the field
 * catalogue, which finds each value by its owner object and byte offset, and both then handle the
 * flow texts separately. The label rules at the end tell which differences a test should expect
 * after a save and read.
 */
#include "support/stored_fields.h"

#include "common/finite_read.h"
#include "project/field_catalogue.h"
#include "project/field_table.h"
#include "project/input_ranges.h"
#include "project/project_document.h"
#include "project/project_model.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

namespace qeltest {

using namespace qel;

namespace {

// The two catalogue lists are joined once and kept, so each walk meets the fields in the same
// order.
const std::vector<CataloguedField> &catalogued() {
    static const std::vector<CataloguedField> fields = [] {
        std::vector<CataloguedField> all = ProjectFieldCatalogue();
        const std::vector<CataloguedField> whole = ReadBackProjectWholeAndTextFields();
        all.insert(all.end(), whole.begin(), whole.end());
        return all;
    }();
    return fields;
}

template <typename F> void forEachField(const ProjectDocument &doc, F &&f) {
    const InputSources sources = InputSourcesOf(doc);
    for (const CataloguedField &field : catalogued()) {
        // Skipped here, in the shared walk, so that reading and changing cover the same fields.
        if (field.label.find('#') != std::string::npos)
            continue;
        const auto *base = static_cast<const unsigned char *>(
            OwnerOf(sources, static_cast<int>(field.owner), field.element, field.outer));
        // A field whose owner the document lacks is left out, which makes the list shorter.
        if (base != nullptr)
            f(field, base + field.offset);
    }
}

// Copying the bytes avoids reading through a pointer of the wrong type or alignment. It suits
// plain numbers only; the text fields are reached as std::string objects instead.
template <typename T> T at(const unsigned char *p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T> void put(const unsigned char *p, T v) {
    // The objects are the document's own: the catalogue's sources only look at them.
    std::memcpy(const_cast<unsigned char *>(p), &v, sizeof v);
}

} // namespace

StoredFields storedFields(const ProjectDocument &doc) {
    StoredFields out;
    forEachField(doc, [&](const CataloguedField &f, const unsigned char *p) {
        std::string value;
        switch (f.kind) {
        case TakenKind::Integer:
            value = std::to_string(at<std::int16_t>(p));
            break;
        case TakenKind::Long:
            value = std::to_string(at<std::int32_t>(p));
            break;
        case TakenKind::Text:
            value = *reinterpret_cast<const std::string *>(p);
            break;
        default:
            // std::to_string writes six decimals, so smaller differences disappear: 0.0000001 and
            // 0 both give "0.000000".
            value = std::to_string(numberAt(p, f.isDouble));
        }
        out.emplace_back(f.label, value);
    });
    // The flow texts are written beside their values, not through the catalogue.
    const Project &p = *doc.model;
    for (int d = 1; d <= 2; ++d)
        for (int k = 0; k <= 12; ++k)
            out.emplace_back("Qe_FlowExcData(" + std::to_string(d) + ", " + std::to_string(k) + ")",
                             p.Qe_FlowExcData(d, k));
    return out;
}

void changeEveryStoredField(ProjectDocument &doc) {
    forEachField(doc, [](const CataloguedField &f, const unsigned char *p) {
        switch (f.kind) {
        case TakenKind::Integer:
            // The new value always differs from the old and stays small: 0 and 5 become 1, while 1
            // becomes 2.
            put<std::int16_t>(p, at<std::int16_t>(p) == 1 ? 2 : 1);
            break;
        case TakenKind::Long:
            put<std::int32_t>(p, at<std::int32_t>(p) == 1 ? 2 : 1);
            break;
        case TakenKind::Text:
            *const_cast<std::string *>(reinterpret_cast<const std::string *>(p)) += "Ä";
            break;
        default:
            if (f.isDouble)
                put<double>(p, at<double>(p) + 7.25);
            else
                put<float>(p, at<float>(p) + 7.25f);
        }
    });
    Project &p = *doc.model;
    for (int d = 1; d <= 2; ++d)
        for (int k = 0; k <= 12; ++k)
            p.Qe_FlowExcData(d, k) += "Ä";
}

std::string storedFieldDifferences(const StoredFields &a, const StoredFields &b,
                                   bool (*keep)(const std::string &label)) {
    // Entries are paired by position, not by label, so lists of different lengths are not compared
    // further. Both documents need the same owners present for the positions to match.
    if (a.size() != b.size())
        return "\n" + std::to_string(a.size()) + " and " + std::to_string(b.size()) + " fields";
    std::string out;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second && (keep == nullptr || keep(a[i].first)))
            out += "\n" + a[i].first + ": " + a[i].second + " / " + b[i].second;
    return out;
}

bool derivedOnRead(const std::string &label) {
    static const std::set<std::string> derived = {"SommerTempAndel", "WinterTempAndel", "BetweenTempAndel",
                                                  "SommerPart",      "WinterPart",      "SommerPartInv",
                                                  "WinterPartInv",   "PartSummerTime",  "SiteIdText",
                                                  "SiteNameText1",   "SiteNameText2",   "SiteNameText3"};
    // PowerMax is matched inside the label because indexes stand before and after it; the other
    // names must match whole.
    return derived.count(label) != 0 || label.find(").PowerMax(") != std::string::npos;
}

bool heldAsRead(const std::string &label, int roomTypesInUse) {
    if (derivedOnRead(label))
        return false;
    // For these names the last index is compared with the number of room types in use; other
    // labels that are not derived count as held.
    static const std::set<std::string> byRoomType = {
        "Lv_Load", "Lv_SamEne", "Lv_SamEff", "LI_Different_in_Year", "Lv_diff_area", "Ps_Typename"};
    const std::size_t open = label.find('(');
    if (open == std::string::npos || byRoomType.count(label.substr(0, open)) == 0)
        return true;
    // The search starts before the closing bracket and finds the last separator. "Lv_Load(1, 12)"
    // leaves "12)", which std::stoi reads as 12, so with 10 room types in use the answer is false.
    const std::size_t last = label.find_last_of("(, ", label.size() - 2);
    return std::stoi(label.substr(last + 1)) <= roomTypesInUse;
}

} // namespace qeltest
