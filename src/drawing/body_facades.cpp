// The outline sides of the bodies: each records its body, its facade-type slot and its lines.
#include "drawing/drawing_workspace.h"

namespace qel::drawing {

std::int16_t BodyFacade::line(int index) const {
    if (index < 1 || index > kLastTableEntry)
        throw vb::SubscriptOutOfRange();
    return Streck[static_cast<size_t>(index)];
}

// Entries run 1..kLastTableEntry and entry 0 stays unused. StreckNr is not touched here, so a
// caller that adds a line must count it itself.
void BodyFacade::setLine(int index, int value) {
    if (index < 1 || index > kLastTableEntry)
        throw vb::SubscriptOutOfRange();
    Streck[static_cast<size_t>(index)] = static_cast<std::int16_t>(value);
}

void BodyFacade::AddLine(int line) {
    // The line is stored before the count moves, so a full table throws with StreckNr unchanged.
    setLine(StreckNr + 1, line);
    ++StreckNr;
}

void BodyFacade::Copy(BodyFacade &to) const {
    to.MyNr = MyNr;
    to.Owner = Owner;
    to.Ref = Ref;
    to.StreckNr = StreckNr;
    for (int i = 1; i <= StreckNr; ++i)
        to.setLine(i, line(i));
    to.FasadDataPointer = FasadDataPointer;
}

int DrawingWorkspace::AddFacade(int owner, int p1, int p2) {
    if (FasadeNr >= kLastPlanEntry)
        throw vb::SubscriptOutOfRange();
    const int n = ++FasadeNr;
    {
        BodyFacade &f = Fasade(n);
        f.Owner = static_cast<std::int16_t>(owner);
        f.MyNr = static_cast<std::int16_t>(n);
        f.StreckNr = 1;
    }
    // The side must have its number first, because the new line is registered under n; RemoveBody
    // later releases it with that same number, read from MyNr.
    const int line = AddNewLine(n, p1, p2);
    Fasade(n).setLine(1, line);
    return n;
}

int DrawingWorkspace::AddFacadeOfLine(int line) {
    if (FasadeNr >= kLastPlanEntry)
        throw vb::SubscriptOutOfRange();
    const int n = ++FasadeNr;
    BodyFacade fresh;
    fresh.StreckNr = 1;
    fresh.setLine(1, line);
    // The whole entry is replaced, so nothing of an earlier side in this slot survives.
    Fasade.put(n, std::move(fresh));
    return n;
}

} // namespace qel::drawing
