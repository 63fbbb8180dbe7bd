/*
 * Applies the rules for constructions to a working copy and leaves the list handling to
 * DrawingListEdit, bound here to Construct and ConstructNr. The setters change only the working
 * copy, which Store writes back, while Add and Delete change the drawing at once and then select
 * the entry to show.
 */
#include "drawing/construct_spec_edit.h"

#include "common/helper_services.h"
#include "drawing/drawing_lists.h"
#include "platform/vb.h"

namespace qel::drawing {

namespace {
constexpr int kNothingChosenText = 7712;
}

ConstructSpecEdit::ConstructSpecEdit(QELArchFile &drawing, Services services, std::function<void()> stamp)
    : DrawingListEdit(drawing, &QELArchFile::Construct, &QELArchFile::ConstructNr, services,
                      std::move(stamp)) {}

std::vector<std::string> ConstructSpecEdit::List() const {
    return entryNames(d_.Construct, d_.ConstructNr);
}

void ConstructSpecEdit::Select(int n) {
    show(n, 4131);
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
    // Only the last digit is kept, so option 23 stores class 3.
    working.heavyness = static_cast<std::int16_t>(option % 10);
}

int ConstructSpecEdit::Add() {
    const int n = AddConstruction(d_, services_);
    if (!appended(n, 7713))
        return 0;
    Select(n);
    return n;
}

bool ConstructSpecEdit::Delete() {
    if (!chosen())
        return false;
    const int n = IndexToEdit;
    if (!askDelete(services_.text(4064) + d_.Construct[static_cast<size_t>(n)].Name + services_.text(4049)))
        return false;
    if (!DeleteConstruction(d_, n))
        return false;
    deleted();
    // The next construction has moved into place n. Deleting the last one, say number 5 of 5,
    // leaves no entry there, so the first is shown.
    Select(d_.ConstructNr >= n ? n : 1);
    return true;
}

bool ConstructSpecEdit::Store() {
    if (!chosenOrTell(kNothingChosenText))
        return false;
    write();
    return true;
}

} // namespace qel::drawing
