// Every whole number and text the program's reader takes into the project's model comes back from the
// program's writer: each set in turn to a value it did not hold, written, read back into a new project and
// compared.
#include "common/helper_services.h"
#include "heatsupply/primar_energi.h"
#include "platform/binary_io.h"
#include "project/field_catalogue.h"
#include "project/field_table.h"
#include "project/input_ranges.h"
#include "project/project_body_reader.h"
#include "project/project_document.h"
#include "project/project_file_host.h"
#include "project/project_file_writer.h"
#include "project/project_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace qel;

class SilentHost final : public ProjectFileHost {
public:
    void message(const std::string &, const std::string &) override {}
    void showMessageUnlessQuiet(const std::string &) override {}
    void warning(const std::string &, const std::string &) override {}
    void readClimateFile(ClimateGlobals &, ClimateHost &, std::int32_t) override {}
    void copyNotes(NotesWorkingFiles &, const std::string &, const std::string &) override {}
    void fileNotice(const std::string &, bool) override {}
};

// The field's value as text: the whole number, or the text itself.
std::string valueOf(const Project &p, const CataloguedField &f) {
    const auto *at = reinterpret_cast<const unsigned char *>(&p) + f.offset;
    switch (f.kind) {
    case TakenKind::Integer: {
        std::int16_t v;
        std::memcpy(&v, at, sizeof v);
        return std::to_string(v);
    }
    case TakenKind::Long: {
        std::int32_t v;
        std::memcpy(&v, at, sizeof v);
        return std::to_string(v);
    }
    case TakenKind::Text:
        return *reinterpret_cast<const std::string *>(at);
    default:
        return "?";
    }
}

// A value the field does not hold: 1, or 2 where it holds 1; the text with a letter more.
void change(Project &p, const CataloguedField &f) {
    auto *at = reinterpret_cast<unsigned char *>(&p) + f.offset;
    switch (f.kind) {
    case TakenKind::Integer: {
        std::int16_t v;
        std::memcpy(&v, at, sizeof v);
        v = v == 1 ? 2 : 1;
        std::memcpy(at, &v, sizeof v);
        break;
    }
    case TakenKind::Long: {
        std::int32_t v;
        std::memcpy(&v, at, sizeof v);
        v = v == 1 ? 2 : 1;
        std::memcpy(at, &v, sizeof v);
        break;
    }
    case TakenKind::Text:
        *reinterpret_cast<std::string *>(at) += "Ä";
        break;
    default:
        break;
    }
}

// The project as the program's writer writes it, read back by its reader into a new project; nullptr when
// the read fails.
std::unique_ptr<ProjectDocument> savedAndRead(ProjectDocument &source) {
    plat::BinaryWriter out;
    const UnattendedServices quiet;
    WriteProjectFile(out, source.parts(), std::string(), quiet.services);
    plat::BinaryReader in(out.release(), "round trip");
    float version = in.readFloat(plat::ReadMode::Strict);
    auto read = std::make_unique<ProjectDocument>();
    SilentHost host;
    ReadContext ctx{.host = host};
    ctx.notesAsStored = true;
    if (LoadProjectBody(in, version, *read, ctx) != 0)
        return nullptr;
    return read;
}

TEST(FieldRoundTrip, EveryWholeNumberAndTextOfTheModelComesBackFromASave) {
    const std::vector<CataloguedField> fields = ReadBackProjectWholeAndTextFields();
    ProjectDocument source;
    source.model->Ll_Max_rumstyper = kLastRoomType;
    source.model->Qe_Antal_ExtraEl = kLastExtraEl + 1;
    int model = 0;
    std::string lost;
    for (const CataloguedField &f : fields) {
        if (f.owner != CataloguedField::Owner::Model)
            continue;
        ++model;
        Project &p = *source.model;
        const Project before = p;
        change(p, f);
        const std::string set = valueOf(p, f);
        const std::unique_ptr<ProjectDocument> read = savedAndRead(source);
        p = before;
        if (read == nullptr)
            lost += "\n" + f.label + " = " + set + ": the file does not read back";
        else if (const std::string back = valueOf(*read->model, f); back != set)
            lost += "\n" + f.label + " = " + set + ", read back " + back;
    }
    // The reader names the model's whole numbers and texts: flags, choices, counts and the project's texts.
    EXPECT_GT(model, 0);
    // What the file holds there is the climate's number and name, which the climate gives again on
    // opening; the reader sets the two flow sorts to 0 after the air handling it reads them with.
    EXPECT_EQ(lost, "\nSiteIdText = Ä, read back 0\nSiteNameText1 = Ä, read back \nSiteNameText2 = Ä, read back "
                    "\nSiteNameText3 = Ä, read back \nQe_FlowSort(2) = 1, read back 0\nQe_FlowSort(1) = 1, read back 0");
}

// The build's list of the whole numbers and texts is the reader's as it reads now, each whole number at its
// range: a list of an older reader would copy, check and name the model's values at places that no longer
// hold them, or hold a choice to a list it no longer has.
TEST(FieldRoundTrip, TheBuildsWholeNumbersAndTextsAreWhereTheReaderPutsThemEachAtItsRange) {
    const std::vector<CataloguedField> now = ReadBackProjectWholeAndTextFields();
    const std::vector<CataloguedField> &built = ProjectWholeAndTextCatalogue();
    const std::span<const HeldField> table = ProjectFieldTable().others;
    ASSERT_EQ(built.size(), now.size());
    ASSERT_EQ(table.size(), now.size());
    int ranged = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(built[i].label, now[i].label) << i;
        EXPECT_EQ(built[i].offset, now[i].offset) << now[i].label;
        EXPECT_EQ(built[i].owner, now[i].owner) << now[i].label;
        EXPECT_EQ(built[i].kind, now[i].kind) << now[i].label;
        EXPECT_EQ(built[i].element, now[i].element) << now[i].label;
        EXPECT_EQ(built[i].outer, now[i].outer) << now[i].label;
        const std::optional<WholeNumberRange> range =
            now[i].kind == TakenKind::Text ? std::nullopt : WholeRangeOfField(now[i].label);
        ASSERT_EQ(table[i].ranged, range.has_value()) << now[i].label;
        if (range) {
            ++ranged;
            EXPECT_EQ(table[i].low, range->low) << now[i].label;
            EXPECT_EQ(table[i].high, range->high) << now[i].label;
        }
    }
    EXPECT_GT(ranged, 0); // the model's choices, switches and counts
}

} // namespace
