/*
 * Edits one facade type at a time in a working copy and writes it back to the drawing on request.
 * Select fills the copy, the part methods and SetMenuType change only that copy, and Store checks
 * its shares before writing it. Add and Delete act on the drawing's list at once and then select a
 * type to show. List numbers run over all surface kinds, while Types narrows what Listed returns.
 */
#include "drawing/fasade_spec_edit.h"

#include "common/helper_services.h"
#include "drawing/drawing_lists.h"
#include "platform/vb.h"

#include <algorithm>

namespace qel::drawing {

namespace {
constexpr int kNothingChosenText = 7714;
constexpr int kFullText = 7715;

// The text of a construction's type in the part rows.
int typeText(int menuType) {
    // Indexed by menu type 0..5; a number outside that range shows the same text as type 5.
    static constexpr int kTexts[] = {4037, 4038, 4039, 4017, 4063, 4040};
    return menuType >= 0 && menuType <= 5 ? kTexts[menuType] : 4040;
}
} // namespace

FasadeSpecEdit::FasadeSpecEdit(QELArchFile &drawing, Services services, std::function<void()> stamp)
    : DrawingListEdit(drawing, &QELArchFile::FasadeDataList, &QELArchFile::FasadeDataNr, services,
                      std::move(stamp)) {}

// Returns list numbers, not positions: with walls stored at 2 and 5 and Types 1 the result is {2,
// 5}. Slot 0 is never listed, and the vector's size is checked as well as the count, so a count
// beyond the vector does no harm.
std::vector<int> FasadeSpecEdit::Listed() const {
    std::vector<int> numbers;
    for (int n = 1; n <= d_.FasadeDataNr && static_cast<size_t>(n) < d_.FasadeDataList.size(); ++n)
        if (d_.FasadeDataList[static_cast<size_t>(n)].MenuType == Types)
            numbers.push_back(n);
    return numbers;
}

void FasadeSpecEdit::Select(int n) {
    // A type stored without parts is shown with one part, construction 1 over the full area. It
    // exists only in the working copy until Store.
    if (show(n, 4042) && working.Parts.empty())
        working.Parts.push_back({1, kShare, 1});
}

void FasadeSpecEdit::SetPartCount(double typed) {
    // The inner clamp comes before the cast, because converting a double outside the int range is
    // undefined. Int rounds down, so 3.7 gives 3, while -5 gives 1 and 400 gives 255.
    const int count = std::clamp(static_cast<int>(vb::Int(std::clamp(typed, -1e6, 1e6))), 1, kMaxParts);
    // A smaller count drops parts from the end. New parts have share 0, so they take no area until
    // a value is entered.
    working.Parts.resize(static_cast<size_t>(count), FasadeData::PartEntry{1, kShare, 0});
}

std::vector<std::string> FasadeSpecEdit::PartRows() {
    std::vector<std::string> rows;
    for (auto &part : working.Parts) {
        // The correction is written into the working copy, which is why this method is not const
        // and why Store later saves the corrected number.
        if (part.ConstructRef < 1)
            part.ConstructRef = 1;
        std::string name, type = services_.text(typeText(0));
        // A reference past the filled constructions is left as it is; its row has an empty name
        // and the type text of menu type 0.
        if (part.ConstructRef <= d_.ConstructNr &&
            static_cast<size_t>(part.ConstructRef) < d_.Construct.size()) {
            const ConstructData &c = d_.Construct[static_cast<size_t>(part.ConstructRef)];
            name = c.Name;
            type = services_.text(typeText(c.MenuType));
        }
        const std::string value = vb::CStr(part.ConstructPart);
        switch (part.ConstructMeasureType) {
        case kRemaining:
            // No value is shown, since PartAreas ignores ConstructPart for this measure.
            rows.push_back(name + " '" + type + services_.text(4044));
            break;
        case kShare:
            rows.push_back(name + " '" + type + services_.text(4045) + value + ")");
            break;
        case kSquareMetres:
            rows.push_back(name + " '" + type + services_.text(4046) + value + " m²)");
            break;
        default:
            rows.push_back(name + " '" + type + "'(" + value + services_.text(4047));
            break;
        }
    }
    return rows;
}

float FasadeSpecEdit::SumPart() const {
    float sum = 0;
    for (const auto &part : working.Parts)
        sum += part.ConstructPart;
    return sum;
}

void FasadeSpecEdit::AddPart(int construct, int measure, float value) {
    if (static_cast<int>(working.Parts.size()) >= kMaxParts)
        return;
    working.Parts.push_back(
        {static_cast<std::int16_t>(construct), static_cast<std::int16_t>(measure), value});
}

bool FasadeSpecEdit::DeletePart(int k) {
    if (k < 1 || k > static_cast<int>(working.Parts.size()))
        return false;
    const auto &part = working.Parts[static_cast<size_t>(k - 1)];
    const std::string name = part.ConstructRef >= 1 && part.ConstructRef <= d_.ConstructNr
                                 ? d_.Construct[static_cast<size_t>(part.ConstructRef)].Name
                                 : std::string();
    if (services_.prompt().messageBox(services_.text(4048) + name + services_.text(4049), MsgButtons::YesNo,
                                      MsgIcon::None, services_.text(4050)) != MsgResult::Yes)
        return false;
    // Checked after the question, so even a Yes leaves the only part in place and returns false.
    if (working.Parts.size() <= 1)
        return false;
    working.Parts.erase(working.Parts.begin() + (k - 1));
    return true;
}

// Roof and wall types get temperature type 0 and base slabs 2; for the advanced kind, 3, TempType
// stays as it was.
void FasadeSpecEdit::SetMenuType(int m) {
    working.MenuType = static_cast<std::int16_t>(m);
    if (m == 0 || m == 1)
        working.TempType = 0;
    else if (m == 2)
        working.TempType = 2;
}

int FasadeSpecEdit::Add() {
    const int n = AddFacadeType(d_, Types, services_);
    if (!appended(n, kFullText))
        return 0;
    Select(n);
    return n;
}

bool FasadeSpecEdit::Delete() {
    if (!chosen())
        return false;
    const int n = IndexToEdit;
    const std::string stored = d_.FasadeDataList[static_cast<size_t>(n)].Name;
    // When the name was edited but not stored, the question gives both names, so the user can tell
    // which stored type will go.
    const std::string question =
        working.Name != stored
            ? services_.text(4052) + working.Name + services_.text(4053) + stored + services_.text(4049)
            : services_.text(4051) + stored + services_.text(4049);
    if (!askDelete(question))
        return false;
    if (!DeleteFacadeType(d_, n))
        return false;
    deleted();
    IndexToEdit = 0;
    // The listed type that took the deleted one's place, else the last listed one.
    const std::vector<int> listed = Listed();
    if (!listed.empty()) {
        // With 2, 5 and 7 listed, deleting 5 moves 7 down to 6, the first number not below 5, so
        // that one is shown. Deleting 7 finds none and falls back to 5. If no type of this kind is
        // left, IndexToEdit stays 0.
        const auto next = std::find_if(listed.begin(), listed.end(), [n](int t) { return t >= n; });
        Select(next != listed.end() ? *next : listed.back());
    }
    return true;
}

bool FasadeSpecEdit::Store() {
    if (!chosenOrTell(kNothingChosenText))
        return false;
    // Only share parts are summed; fixed areas and item counts cannot be compared with 1 without a
    // drawn area. Shares of 0.7 and 0.4 give 1.1 and lead to question 4057.
    int remaining = 0;
    float shares = 0;
    for (const auto &part : working.Parts) {
        if (part.ConstructMeasureType == kRemaining)
            ++remaining;
        else if (part.ConstructMeasureType == kShare)
            shares += part.ConstructPart;
    }
    int question = 0;
    if (remaining > 2)
        question = 4054;
    else if (shares < 0)
        question = 4056;
    else if (shares > 1)
        question = 4057;
    // At most one question is asked, the first that applies. Yes returns with the edits still in
    // the working copy; any other answer goes on to write.
    if (question != 0 && services_.prompt().messageBox(services_.text(question), MsgButtons::YesNo,
                                                       MsgIcon::None, services_.text(4055)) == MsgResult::Yes)
        return false;
    write();
    return true;
}

} // namespace qel::drawing
