#include "project/stored_model_values.h"

#include "project/field_table.h"
#include "project/project_model.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace qel {

namespace {

// Where a value of the model the file holds lives, and what it is.
struct ModelField {
    std::size_t offset;
    TakenKind kind;
    bool isDouble; // a number's: a Double; otherwise a Single
};

// The model's fields of the build's table, found once: the numbers' runs and the whole numbers and texts.
const std::vector<ModelField> &modelFields() {
    static const std::vector<ModelField> fields = [] {
        const FieldTable &table = ProjectFieldTable();
        std::vector<ModelField> all;
        for (const FieldRun &r : table.runs)
            if (r.owner == FieldRun::Model)
                for (std::size_t i = 0; i < r.count; ++i)
                    all.push_back({r.offset + i * r.stride, TakenKind::Number, r.isDouble});
        for (const HeldField &f : table.others)
            if (f.owner == FieldRun::Model)
                all.push_back({f.offset, f.kind, false});
        return all;
    }();
    return fields;
}

template <typename T> void copyAt(const unsigned char *from, unsigned char *to) {
    std::memcpy(to, from, sizeof(T));
}

} // namespace

void CopyStoredModelValues(const Project &from, Project &to) {
    // Kept through the copy: not the project's input but where it lives and when it changed.
    std::string file = to.Ps_AktuelProjectFile, title = to.ProjectTitle, name = to.NewProjectText,
                notes = to.NotesTempFile;
    const double changed = to.Pv_ChangeTime, saved = to.SavedChangeTime;
    const auto *source = reinterpret_cast<const unsigned char *>(&from);
    auto *target = reinterpret_cast<unsigned char *>(&to);
    for (const ModelField &f : modelFields()) {
        const unsigned char *a = source + f.offset;
        unsigned char *b = target + f.offset;
        switch (f.kind) {
        case TakenKind::Integer:
            copyAt<std::int16_t>(a, b);
            break;
        case TakenKind::Long:
            copyAt<std::int32_t>(a, b);
            break;
        case TakenKind::Text:
            *reinterpret_cast<std::string *>(b) = *reinterpret_cast<const std::string *>(a);
            break;
        case TakenKind::Number:
            if (f.isDouble)
                copyAt<double>(a, b);
            else
                copyAt<float>(a, b);
            break;
        }
    }
    // The flow texts are written beside their values, not through the catalogue.
    for (int d = 1; d <= 2; ++d)
        for (int k = 0; k <= 12; ++k)
            to.Qe_FlowExcData(d, k) = from.Qe_FlowExcData(d, k);
    to.Ps_AktuelProjectFile = std::move(file);
    to.ProjectTitle = std::move(title);
    to.NewProjectText = std::move(name);
    to.NotesTempFile = std::move(notes);
    to.Pv_ChangeTime = changed;
    to.SavedChangeTime = saved;
}

} // namespace qel
