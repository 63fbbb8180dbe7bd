// The settings object's page-header procedures, on the layout kept in its lists.
#include "settings/header_layout.h"
#include "settings/program_settings.h"

#include "platform/vb.h"

namespace qel {

namespace {

PageHeaderLayout layoutOf(ProgramSettings &s) {
    PageHeaderLayout l;
    for (int e = 0; e < PageHeaderLayout::kOriginalEntries; ++e) {
        l.BlanketOriginal[e] = s.BlanketOriginal(e);
        l.BlanketOriginalLog[e] = s.BlanketOriginalLog(e);
    }
    for (int c = 0; c < PageHeaderLayout::kCells; ++c) {
        l.BlanketHeader[c] = s.BlanketHeader(c);
        l.BlanketHeaderVisible[c] = s.BlanketHeaderVisible(c);
        for (int i = 0; i < PageHeaderLayout::kCellFields; ++i)
            l.BlanketHeaderIndex[c][i] = s.BlanketHeaderIndex(c, i);
        l.BlanketHeaderMLine[c] = s.BlanketHeaderMLine(c);
    }
    return l;
}

void putLayout(ProgramSettings &s, const PageHeaderLayout &l) {
    for (int e = 0; e < PageHeaderLayout::kOriginalEntries; ++e) {
        s.BlanketOriginal(e) = l.BlanketOriginal[e];
        s.BlanketOriginalLog(e) = l.BlanketOriginalLog[e];
    }
    for (int c = 0; c < PageHeaderLayout::kCells; ++c) {
        s.BlanketHeader(c) = l.BlanketHeader[c];
        s.BlanketHeaderVisible(c) = l.BlanketHeaderVisible[c];
        for (int i = 0; i < PageHeaderLayout::kCellFields; ++i)
            s.BlanketHeaderIndex(c, i) = l.BlanketHeaderIndex[c][i];
        s.BlanketHeaderMLineRef(c) = l.BlanketHeaderMLine[c];
    }
}

LanguageTextLookup languageOf(ProgramSettings &s) {
    return [&s](int n) { return s.Language().Strings(n); };
}

} // namespace

std::string ProgramSettings::Standard_Header(std::int16_t number) {
    return layoutOf(*this).Standard_Header(number, languageOf(*this));
}

void ProgramSettings::ResetBlanket() {
    PageHeaderLayout l = layoutOf(*this);
    l.ResetBlanket(languageOf(*this));
    putLayout(*this, l);
}

void ProgramSettings::StoreHeader(const std::string &Filnamn, std::int16_t Complete) {
    const plat::WriteResult written = layoutOf(*this).StoreHeader(Filnamn, Complete);
    if (!written)
        throw vb::RuntimeError(75, written.error.c_str());
}

void ProgramSettings::LoadHeader(const std::string &Filnamn, std::int16_t Complete) {
    PageHeaderLayout l = layoutOf(*this);
    l.LoadHeader(Filnamn, Complete);
    putLayout(*this, l);
}

} // namespace qel
