#include "settings/graph_size_sets.h"

#include "settings/program_settings.h"

#include <stdexcept>

namespace qel {

namespace {

bool inList(const ProgramSettings &s, int position) {
    return position >= 0 && position <= s.stapleSizeDataNrOf;
}

std::string nameOf(ProgramSettings &s, int position) {
    const CopySizeClass *set = s.StapleSizeData(position);
    return set ? set->Name : std::string();
}

} // namespace

std::vector<std::string> SizeSetList(ProgramSettings &s, const SizeSetTexts &t) {
    std::vector<std::string> list{t.newEntry};
    for (int k = 1; k <= s.stapleSizeDataNrOf; ++k)
        list.push_back(nameOf(s, k));
    return list;
}

std::string SizeSetNote(const ProgramSettings &s, int position, const SizeSetTexts &t) {
    if (position >= 1)
        return t.usedNote + std::to_string(position);
    return t.newNote + std::to_string(s.stapleSizeDataNrOf + 1);
}

bool SizeSetOkEnabled(SizeSetMode mode, int position) {
    return mode != SizeSetMode::Delete || position >= 1;
}

SizeSetQuestion AskSizeSet(ProgramSettings &s, SizeSetMode mode, int position, const SizeSetTexts &t) {
    if (position < 0)
        position = 0;
    if (!inList(s, position))
        return {t.full, {}, true};
    switch (mode) {
    case SizeSetMode::Save:
        if (position == 0) {
            // The store has places 0 to 100 only.
            if (s.stapleSizeDataNrOf >= kMaxNamedSizeSets)
                return {t.full, t.saveTitle, true};
            return {t.saveNew + std::to_string(s.stapleSizeDataNrOf + 1), t.saveTitle};
        }
        return {t.saveOver + std::to_string(position), t.saveTitle};
    case SizeSetMode::Load:
        return {t.load + std::to_string(position) + t.withName + nameOf(s, position), t.loadTitle};
    case SizeSetMode::Delete:
        if (position < 1)
            return {{}, t.deleteTitle, true};
        return {t.remove + std::to_string(position) + t.withName + nameOf(s, position), t.deleteTitle};
    }
    return {{}, {}, true};
}

int SaveSizeSet(ProgramSettings &s, int position, const CopySizeClass &values) {
    int target = position;
    if (position <= 0) {
        if (s.stapleSizeDataNrOf >= kMaxNamedSizeSets)
            throw std::logic_error("no place left for a size set");
        target = s.stapleSizeDataNrOf + 1;
        s.StapleSizeDataNew(target);
    } else if (!inList(s, position)) {
        throw std::logic_error("no size set at that place");
    }
    CopySizeClass &set = *s.StapleSizeData(target);
    set.Name = values.Name;
    set.Fontsize = values.Fontsize;
    set.FontName = values.FontName;
    set.FontBold = values.FontBold;
    set.FontItalic = values.FontItalic;
    set.Height = values.Height;
    set.Width = values.Width;
    set.Legend = values.Legend;
    return target;
}

CopySizeClass LoadSizeSet(ProgramSettings &s, int position) {
    const CopySizeClass *set =
        inList(s, position < 0 ? 0 : position) ? s.StapleSizeData(position < 0 ? 0 : position) : nullptr;
    return set ? *set : CopySizeClass{};
}

void DeleteSizeSet(ProgramSettings &s, int position) {
    if (position < 1 || !inList(s, position))
        return;
    s.StapleSizeDataDelete(position);
}

} // namespace qel
