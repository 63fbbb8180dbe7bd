#include "drawing/construct_spec_edit.h"

#include "common/helper_services.h"
#include "drawing/drawing_lists.h"
#include "platform/vb.h"

namespace qel::drawing {

namespace {
constexpr int kNothingChosenText = 7712;
}

ConstructSpecEdit::ConstructSpecEdit(QELArchFile &drawing, Prompt &prompt, std::function<void()> stamp)
    : d_(drawing), prompt_(prompt), stamp_(std::move(stamp)) {}

std::vector<std::string> ConstructSpecEdit::List() const {
    std::vector<std::string> names;
    for (int n = 1; n <= d_.ConstructNr && static_cast<size_t>(n) < d_.Construct.size(); ++n)
        names.push_back(d_.Construct[static_cast<size_t>(n)].Name);
    return names;
}

void ConstructSpecEdit::read(int n) {
    working = d_.Construct.at(static_cast<size_t>(n));
}

bool ConstructSpecEdit::NoChanges() const {
    if (IndexToEdit < 1 || IndexToEdit > d_.ConstructNr)
        return true;
    ConstructData stored = d_.Construct[static_cast<size_t>(IndexToEdit)];
    stored.MyNr = working.MyNr;
    return stored == working;
}

void ConstructSpecEdit::Select(int n) {
    if (n < 1 || n > d_.ConstructNr)
        return;
    if (oldIndexToEdit_ >= 0 && !NoChanges() &&
        prompt_.messageBox(languageText(4131), MsgButtons::YesNo, MsgIcon::None, languageText(4043)) ==
            MsgResult::Yes)
        Store();
    IndexToEdit = oldIndexToEdit_ = n;
    read(n);
}

void ConstructSpecEdit::SetType(int menuType) {
    if (menuType < 0 || menuType > 5)
        throw vb::SubscriptOutOfRange();
    working.MenuType = static_cast<std::int16_t>(menuType);
    if (menuType != 3 && menuType != 5)
        working.GlasPart = 0;
}

void ConstructSpecEdit::SetHeavinessOption(int option) {
    if (option < 0 || option > 59)
        throw vb::SubscriptOutOfRange();
    working.heavyness = static_cast<std::int16_t>(option % 10);
}

int ConstructSpecEdit::Add() {
    const int n = AddConstruction(d_);
    if (n == 0) {
        prompt_.messageBox(languageText(7713));
        return 0;
    }
    stamp_();
    Select(n);
    return n;
}

bool ConstructSpecEdit::Delete() {
    const int n = IndexToEdit;
    if (n < 1 || n > d_.ConstructNr)
        return false;
    const std::string question =
        languageText(4064) + d_.Construct[static_cast<size_t>(n)].Name + languageText(4049);
    if (prompt_.messageBox(question, MsgButtons::YesNo, MsgIcon::None, languageText(4050)) != MsgResult::Yes)
        return false;
    if (!DeleteConstruction(d_, n))
        return false;
    stamp_();
    oldIndexToEdit_ = -1;
    Select(d_.ConstructNr >= n ? n : 1);
    return true;
}

bool ConstructSpecEdit::Store() {
    if (IndexToEdit < 1 || IndexToEdit > d_.ConstructNr) {
        prompt_.messageBox(languageText(kNothingChosenText));
        return false;
    }
    ConstructData &stored = d_.Construct[static_cast<size_t>(IndexToEdit)];
    const std::int16_t keep = stored.MyNr;
    stored = working;
    stored.MyNr = keep;
    stamp_();
    return true;
}

} // namespace qel::drawing
