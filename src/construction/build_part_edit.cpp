/*
 * Edits one body of the drawing through a working copy. Load fills the copy from slot ValdFigur,
 * the setters change it and usually raise pending, and Apply checks it and writes it back, so Load
 * has to come first. SwitchBody joins Apply and Load for a move to another body and uses pending
 * to decide whether to ask. FacadeList, SelectedIndex and SelectFacade agree on one coding: a
 * facade reference is the list index plus one. MultiHeight goes past the working copy, straight to
 * the drawing.
 */
#include "construction/build_part_edit.h"

#include "platform/vb.h"

#include <algorithm>

namespace qel {

namespace {
constexpr int kSurfaces = 6;
// Plot edges may be passed by this much (m).
constexpr float kPlotTolerance = 0.1f;
constexpr float kMinExtent = 0.2f;

} // namespace

BuildPartEdit::BuildPartEdit(QELArchFile &drawing, Services services, std::function<void()> stamp)
    : d_(drawing), services_(services), stamp_(std::move(stamp)) {}

// Bodies are numbered from 1, so slot 0 of Cube is never handed out. The number is held against
// both CubeNr and the vector's size, since the count and the storage are separate.
CubeClass &BuildPartEdit::body(int n) {
    if (n < 1 || n > d_.CubeNr || static_cast<size_t>(n) >= d_.Cube.size())
        throw vb::SubscriptOutOfRange();
    return d_.Cube[static_cast<size_t>(n)];
}

void BuildPartEdit::Load() {
    // The lookup throws for a number without a body before pending or Status is touched.
    working = body(ValdFigur);
    pending = false;
    Status = 1;
}

std::vector<std::string> BuildPartEdit::BodyList() const {
    std::vector<std::string> list;
    for (int i = 1; i <= d_.CubeNr && static_cast<size_t>(i) < d_.Cube.size(); ++i)
        list.push_back(std::to_string(i) + " " + d_.Cube[static_cast<size_t>(i)].Name);
    return list;
}

std::vector<std::string> BuildPartEdit::FacadeList(int surface) const {
    if (surface < 0 || surface >= kSurfaces)
        throw vb::SubscriptOutOfRange();
    std::vector<std::string> list;
    // The four reference entries take indexes 0..3, which puts facade type t at index t + 3 on a
    // facade but at t - 1 on the roof and the underside.
    if (surface >= 1 && surface <= 4)
        for (int k = 1; k <= 4; ++k)
            list.push_back(services_.text(4094) + " " + std::to_string(k));
    for (int t = 1; t <= d_.FasadeDataNr && static_cast<size_t>(t) < d_.FasadeDataList.size(); ++t)
        list.push_back(d_.FasadeDataList[static_cast<size_t>(t)].Name);
    return list;
}

int BuildPartEdit::SelectedIndex(int surface) const {
    if (surface < 0 || surface >= kSurfaces)
        throw vb::SubscriptOutOfRange();
    const int index = working.FasadDataRef[static_cast<size_t>(surface)] - 1;
    // A stored 0 becomes index -1, and a reference past the end of the list also reads as no
    // selection.
    return index >= 0 && index < static_cast<int>(FacadeList(surface).size()) ? index : -1;
}

bool BuildPartEdit::ChangeOffered(int surface) const {
    if (surface == 0 || surface == 5)
        return true;
    // Facade type 1 is stored as 5 and therefore has index 4, the first one past the references.
    return SelectedIndex(surface) > 3;
}

void BuildPartEdit::SetName(const std::string &name) {
    working.Name = name;
    pending = true;
}

void BuildPartEdit::SetHeight(float h) {
    working.Height = h;
    pending = true;
}

void BuildPartEdit::SetNrFloor(double floors) {
    try {
        // CInt throws before the assignment, so a refused entry leaves NrFloor and pending as they
        // were.
        working.NrFloor = vb::CInt(floors);
    } catch (const vb::Overflow &) {
        services_.prompt().messageBox(services_.text(4085) + ": " + vb::CStr(floors));
        return;
    }
    pending = true;
}

void BuildPartEdit::SetPosition(float xo, float yo, float xl, float yl) {
    working.Xo = xo, working.Yo = yo, working.XL = xl, working.YL = yl;
    pending = true;
}

void BuildPartEdit::SetAngle(float angle) {
    working.Angle = angle;
}

void BuildPartEdit::SelectFacade(int surface, int listIndex) {
    if (surface < 0 || surface >= kSurfaces)
        throw vb::SubscriptOutOfRange();
    // A list index of -1, nothing selected, is stored as 0.
    working.FasadDataRef[static_cast<size_t>(surface)] = static_cast<std::int16_t>(listIndex + 1);
    pending = true;
}

// Takes the reference value itself, not a list index, and leaves pending alone, unlike
// SelectFacade.
void BuildPartEdit::SetDataRefTemp(int index, int value) {
    if (index < 0 || index >= kSurfaces)
        throw vb::SubscriptOutOfRange();
    working.FasadDataRef[static_cast<size_t>(index)] = static_cast<std::int16_t>(value);
}

void BuildPartEdit::SetFasadDataRefTemp(int surface, int number) {
    if (number <= 0)
        return;
    // Facade type 2 becomes index 1 and value 2 on the roof, but index 5 and value 6 on a facade.
    if (surface == 0 || surface == 5)
        SelectFacade(surface, number - 1);
    else if (surface >= 1 && surface <= 4)
        SelectFacade(surface, number + 3);
}

bool BuildPartEdit::NoChanges() const {
    if (ValdFigur < 1 || ValdFigur > d_.CubeNr)
        return true;
    CubeClass stored = d_.Cube[static_cast<size_t>(ValdFigur)];
    CubeClass copy = working;
    // The fields that are not edited are made equal first, so they cannot count as a change.
    copy.MyNr = stored.MyNr, copy.LineRefNr = stored.LineRefNr, copy.RotateFromAct = stored.RotateFromAct;
    return copy == stored;
}

// The first facade whose chain of "as facade k" references never reaches a facade type; empty when none.
std::string BuildPartEdit::circleIn() const {
    const auto &ref = working.FasadDataRef;
    for (int i = 1; i <= 4; ++i) {
        int v = ref[static_cast<size_t>(i)];
        // Four steps are enough: the longest chain without a circle, 1 to 2 to 3 to 4 to a type,
        // needs three. With facade 1 set to 2 and facade 2 set to 1, v runs 2, 1, 2, 1, 2, stays
        // below 5, and facade 1 is reported.
        for (int step = 0; step < 4 && v >= 0 && v < 5; ++step)
            v = ref[static_cast<size_t>(v)];
        if (v < 5)
            return services_.text(7484) + std::to_string(i) + ". " + services_.text(4015) + "!";
    }
    return {};
}

bool BuildPartEdit::Apply() {
    if (const std::string circle = circleIn(); !circle.empty()) {
        services_.prompt().messageBox(circle);
        return false;
    }
    // Small extents are raised before the plot check, so that it measures the body that would be
    // stored.
    working.XL = std::max(working.XL, kMinExtent);
    working.YL = std::max(working.YL, kMinExtent);
    const std::string outside =
        services_.text(4122) + " " + services_.text(4124) + ", " + services_.text(4125) + " ";
    const auto tooLow = [&] { return outside + services_.text(4127) + " 0"; };
    const auto tooHigh = [&](int what, float limit) {
        return outside + services_.text(4128) + " " + services_.text(what) + " (" + vb::CStr(limit) + "m)";
    };
    std::string refusal;
    // Xo and Yo are the body's centre. On a plot 30 m wide a body with XL 10 passes at Xo 25.05
    // (edge 30.05) and is refused at 25.2 (edge 30.2, above 30.1).
    if (working.Xo - working.XL / 2 < -kPlotTolerance)
        refusal = tooLow();
    else if (working.Xo + working.XL / 2 > d_.Lot_Width + kPlotTolerance)
        refusal = tooHigh(4129, d_.Lot_Width);
    else if (working.Yo - working.YL / 2 < -kPlotTolerance)
        refusal = tooLow();
    else if (working.Yo + working.YL / 2 > d_.Lot_Length + kPlotTolerance)
        refusal = tooHigh(4130, d_.Lot_Length);
    if (!refusal.empty()) {
        services_.prompt().messageBox(refusal);
        return false;
    }
    CubeClass &stored = body(ValdFigur);
    // The whole-body assignment overwrites the three fields that are not edited, so the old body
    // is kept to put them back.
    const CubeClass keep = stored;
    stored = working;
    stored.MyNr = keep.MyNr, stored.LineRefNr = keep.LineRefNr, stored.RotateFromAct = keep.RotateFromAct;
    pending = false;
    stamp_();
    return true;
}

bool BuildPartEdit::SwitchBody(int body) {
    if (pending) {
        switch (services_.prompt().messageBox(services_.text(7481), MsgButtons::YesNoCancel, MsgIcon::None,
                                              services_.text(7482))) {
        case MsgResult::Yes:
            Apply();
            break;
        case MsgResult::No:
            break;
        default:
            return false;
        }
    }
    ValdFigur = static_cast<std::int16_t>(body);
    Load();
    return true;
}

void BuildPartEdit::MultiHeight(const std::vector<int> &bodies, float height) {
    for (int n : bodies)
        body(n).Height = height;
    // One stamp covers the whole list, and an empty list changes nothing and gives none.
    if (!bodies.empty())
        stamp_();
}

} // namespace qel
