/*
 * Keeps the text boxes of the building dialog's part dialogs in step and takes their contents into
 * the working copies. ModeFieldGroups holds each quantity as one common box, two pair boxes and
 * four facade boxes, and copies between them as a box is left or the entry mode changes. Each
 * accept function reads its boxes, checks them and only then writes the working copies, so a
 * refusal leaves those copies as they were. On success it also records the changed part and
 * updates the session's change flags. The window key figures and the strict number reader stand
 * beside this flow.
 */
#include "construction/facade_fields.h"

#include "common/services.h"
#include "construction/number_texts.h"
#include "platform/vb.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

namespace qel {

namespace {

using A = FacadeBoxArray;

// Narrowed to single precision because the working copies hold floats, so both sides of a later
// comparison have the same precision.
float num(const std::string &text, const Services &services) {
    return vb::toSingle(NumValue(text, services));
}

void refuse(Prompt &prompt, int first, int second, const Services &services) {
    prompt.messageBox(services.text(first) + "\n" + services.text(second), MsgButtons::OK, MsgIcon::Critical,
                      services.text(1980));
}

bool yes(Prompt &prompt, const std::string &text, const std::string &title = {}) {
    return prompt.messageBox(text, MsgButtons::YesNo, MsgIcon::None, title) == MsgResult::Yes;
}

// A box that the locale cannot read: the step's message, as every part dialog shows it.
PartAcceptance unreadable(Prompt &prompt, int stepCode, int text, const Services &services) {
    prompt.messageBox(services.text(text) + "\n" + services.text(424) + "Type mismatch", MsgButtons::OK,
                      MsgIcon::Information, services.text(425));
    return {false, stepCode};
}

// The four facades' values of the dialog's first Kinds box rows.
template <int Kinds> class FacadeValues {
public:
    // The boxes are read once, here. Box changes made afterwards are not seen, which is why
    // acceptWindowDialog spreads its boxes before building this.
    FacadeValues(const ModeFieldGroups &f, const Services &services) {
        for (int k = 0; k < Kinds; ++k)
            for (int d = 0; d <= 3; ++d)
                v_[k][d] = num(f.facade(d, k), services);
    }
    const std::array<float, 4> &operator[](int k) const { return v_[k]; }
    // Whether a facade's value of row k meets pred.
    template <class Pred> bool any(int k, Pred pred) const {
        return std::any_of(v_[k].begin(), v_[k].end(), pred);
    }

private:
    std::array<std::array<float, 4>, Kinds> v_{};
};

// Without a bridge object the session keeps the bridges it already has.
void handBridgesBack(const UmClass *bridges, BuildingDialogSession &s) {
    if (bridges)
        s.LocalCooldbrige.CopyOf(*bridges);
}

} // namespace

// d must be 0 to 3, as the table is read without a check; its order is south, east, west, north.
FacadeBoxArray facadeArrayOf(int d) {
    static constexpr A arrays[] = {A::vs0, A::vo0, A::vv0, A::vn0};
    return arrays[d];
}

// ---- Mode field groups ----------------------------------------------------------------------------

void ModeFieldGroups::load(const std::array<std::array<float, 4>, 4> &values) {
    const Services &services = services_;
    // values is indexed quantity first, then facade, the reverse of the Wall and Window arrays.
    // The facade boxes are filled before the pair and common boxes because those copy from them;
    // copy takes the destination first. The common and north-south boxes open with the south
    // value, even if north differs.
    for (int k = 0; k <= 3; ++k) {
        for (int d = 0; d <= 3; ++d)
            box(facadeArrayOf(d), k) = singleText(values[k][d], services.numberFormat());
        copy(A::vns0, A::vs0, k);
        // The window dialog's east-west pair opens with the west value, the facade dialog's with the east.
        copy(A::vov0, dialog_ == Dialog::Window ? A::vv0 : A::vo0, k);
        copy(A::v0, A::vs0, k);
    }
}

void ModeFieldGroups::openWithMode(int g, int stored) {
    const bool known = stored == 1 || stored == 2 || stored == 4;
    if (dialog_ == Dialog::Facade) {
        // An unknown stored mode gives 0, no panel shown. From there chooseMode accepts only mode
        // 4.
        shown_[g] = selected_[g] = known ? stored : 0;
        return;
    }
    shown_[g] = selected_[g] = 1;
    if (!known)
        return;
    // Opening is not a choice by the user, so the questions are silenced and the caller's setting
    // is put back afterwards.
    const bool asked = asks;
    asks = false;
    // shown_ is set before the call, so chooseMode sees no change of mode. Stored 1 or 4 leaves
    // the boxes as loaded, while stored 2 still runs toPairs, which the window dialog does from
    // any mode.
    shown_[g] = stored;
    chooseMode(g, stored);
    asks = asked;
}

std::vector<int> ModeFieldGroups::kindsOf(int g) const {
    // In the window dialog row 3, the glass share, has no mode group of its own and follows group
    // 0.
    if (dialog_ == Dialog::Window && g == 0)
        return {0, 3};
    return {g};
}

// Two states are kept per group: shown_ is the panel in view and selected_ the marked option.
// toAll and toPairs move the boxes and set shown_; selected_ follows at the end, once nothing has
// been refused.
void ModeFieldGroups::chooseMode(int g, int mode) {
    const int from = shown_[g];
    // With asks off the change goes ahead unasked. On a no, the option jumps back to the mode
    // still shown and no box has been touched.
    auto refused = [&](int text) {
        if (!asks || question_(text))
            return false;
        selected_[g] = from;
        return true;
    };
    if (mode == 1) {
        // Only modes 2 and 4 hold more than one value to merge. From mode 1 the option is just
        // marked again.
        if (from != 2 && from != 4) {
            if (from == 1)
                selected_[g] = 1;
            return;
        }
        if (refused(dialog_ == Dialog::Facade ? 1972 : 2036))
            return;
        toAll(g);
    } else if (mode == 2) {
        // Four separate values shrink to two here, so the user is asked first. Coming from mode 1
        // there is nothing to lose and no question.
        if (from == 4) {
            if (refused(dialog_ == Dialog::Facade ? 1974 : 2037))
                return;
            toPairs(g, true);
        } else if (from == 1 || dialog_ == Dialog::Window) {
            toPairs(g, false);
        } else if (from != 2) {
            return; // no panel shown: nothing to switch from
        }
    } else if (mode == 4) {
        // "Different for every facade" acts on the mode shown, whatever the stored mode is.
        if (from != 4) {
            // No box is copied: each facade starts from the value last spread to it. For group 1
            // of the window dialog, the four facade shading boxes become the ones that can be
            // edited.
            shown_[g] = 4;
            if (dialog_ == Dialog::Window && g == 1) {
                skuggEnabled = {true, true, true, true};
                skuggNsEnabled = skuggOvEnabled = skuggAfEnabled = false;
            }
        }
    } else {
        return;
    }
    selected_[g] = mode;
}

void ModeFieldGroups::toAll(int g) {
    const int from = shown_[g];
    for (int k : kindsOf(g)) {
        // The common value comes from the north-south pair if pairs were shown, otherwise from the
        // south facade.
        copy(A::v0, from == 2 ? A::vns0 : A::vs0, k);
        if (dialog_ == Dialog::Facade) {
            // The value runs from the common box to the pairs and from the pairs to the facades.
            // Each copy reads the one before, so the order matters.
            copy(A::vns0, A::v0, k);
            copy(A::vov0, A::v0, k);
            copy(A::vn0, A::vns0, k);
            copy(A::vs0, A::vns0, k);
            copy(A::vo0, A::vov0, k);
            copy(A::vv0, A::vov0, k);
        } else {
            // In the window dialog the south box decides for everything; the pair boxes keep their
            // text.
            for (A a : {A::v0, A::vo0, A::vv0, A::vn0})
                copy(a, A::vs0, k);
        }
    }
    // Must come before setShade, which passes the common shading on to the facades only while
    // group 1 shows mode 1.
    shown_[g] = 1;
    if (dialog_ == Dialog::Window && g == 1) {
        setShade(ShadeBox::af, skugg[0]);
        skuggEnabled = {false, false, false, false};
        skuggNsEnabled = skuggOvEnabled = false;
        skuggAfEnabled = true;
    }
}

void ModeFieldGroups::toPairs(int g, bool fromEach) {
    for (int k : kindsOf(g)) {
        // Coming from mode 1 the facade dialog needs no copying, because leaving the common box
        // has already filled the pair and facade boxes.
        if (dialog_ == Dialog::Facade) {
            // The facades take the pair boxes: what was last typed or copied into them.
            if (fromEach) {
                copy(A::vn0, A::vns0, k);
                copy(A::vs0, A::vns0, k);
                copy(A::vo0, A::vov0, k);
                copy(A::vv0, A::vov0, k);
            }
        } else {
            // South decides for north and east for west: a south value of 1.2 and a north value of
            // 1.4 both end as 1.2.
            copy(A::vns0, A::vs0, k);
            copy(A::vov0, A::vo0, k);
            copy(A::vn0, A::vs0, k);
            copy(A::vv0, A::vo0, k);
        }
    }
    shown_[g] = 2;
    if (dialog_ == Dialog::Window && g == 1) {
        // Shading pairs up by the same rule. The fields are written directly here, not through
        // setShade, so updateCover has to be called.
        skugg[3] = skugg[0];
        skugg[2] = skugg[1];
        skugg_ns = skugg[0];
        skugg_ov = skugg[1];
        skuggEnabled = {false, false, false, false};
        skuggNsEnabled = skuggOvEnabled = true;
        skuggAfEnabled = false;
        updateCover();
    }
}

void ModeFieldGroups::leave(FacadeBoxArray a, int kind) {
    const Services &services = services_;
    anyLeft = true;
    // The box is rewritten from its single-precision value before spreading, so every box that
    // receives it shows the same text.
    box(a, kind) = singleText(num(box(a, kind), services), services.numberFormat());
    auto spread = [&](A from, std::initializer_list<A> to) {
        for (A t : to)
            copy(t, from, kind);
    };
    switch (a) {
    case A::v0:
        // A common value goes through the pairs to all four facades, so a later switch to a finer
        // mode starts from it. It returns early because the common box is itself the source.
        spread(A::v0, {A::vns0, A::vov0});
        spread(A::vns0, {A::vn0, A::vs0});
        spread(A::vov0, {A::vo0, A::vv0});
        return;
    case A::vns0:
        spread(A::vns0, {A::vn0, A::vs0});
        break;
    case A::vov0:
        spread(A::vov0, {A::vo0, A::vv0});
        break;
    case A::vs0:
    case A::vn0:
        // Only the window dialog passes a single facade's value up to its pair box. In the facade
        // dialog the pair boxes keep their own text, and that is what toPairs later hands to the
        // facades.
        if (dialog_ == Dialog::Window)
            spread(a, {A::vns0});
        break;
    case A::vo0:
    case A::vv0:
        if (dialog_ == Dialog::Window)
            spread(a, {A::vov0});
        break;
    }
    // The window dialog's common box always holds the value typed last.
    if (dialog_ == Dialog::Window)
        copy(A::v0, a, kind);
}

// The common and pair values reach the facades only while their own mode is shown; otherwise just
// the box's field changes. d is used for a single facade alone and must then be 0 to 3.
void ModeFieldGroups::setShade(ShadeBox which, std::int16_t value, int d) {
    switch (which) {
    case ShadeBox::af:
        skugg_af = value;
        if (shown_[1] == 1) {
            skugg = {value, value, value, value};
            skugg_ns = skugg_ov = value;
        }
        break;
    case ShadeBox::ns:
        skugg_ns = value;
        if (shown_[1] == 2)
            skugg[0] = skugg[3] = value;
        break;
    case ShadeBox::ov:
        skugg_ov = value;
        if (shown_[1] == 2)
            skugg[1] = skugg[2] = value;
        break;
    case ShadeBox::facade:
        skugg[d] = value;
        break;
    }
    updateCover();
}

void ModeFieldGroups::updateCover() {
    // True only when none of the four facades has shading, so it must be refreshed after each
    // change to skugg.
    shmarkis = skugg[0] == 0 && skugg[1] == 0 && skugg[2] == 0 && skugg[3] == 0;
}

// ---- Facade dialog ----------------------------------------------------------------------------------

float heavinessClassFactor(int j) {
    static constexpr float factors[] = {0.05f, 0.02f, 0.0075f};
    // A class outside 0 to 2 gives factor 0.
    return j >= 0 && j <= 2 ? factors[j] : 0.0f;
}

PartAcceptance acceptFacadeDialog(const FacadeDialogInput &in, EnvelopeWorkingCopies &w,
                                  BuildingDialogSession &s, Prompt &prompt, const Services &services) {
    const ModeFieldGroups &f = *in.fields;
    // The rows are 0 gross area, 1 and 2 as in the Wall array. Nothing below is written until
    // every check and the question have passed.
    const FacadeValues<3> v(f, services);
    auto negative = [](float x) { return x < 0; };
    if (v.any(0, negative)) {
        refuse(prompt, 1978, 1979, services);
        return {};
    }
    if (v.any(1, negative)) {
        refuse(prompt, 1981, 1982, services);
        return {};
    }
    if (v.any(2, negative)) {
        refuse(prompt, 2050, 2051, services);
        return {};
    }
    // The gross wall area includes the windows, so a wall smaller than its window area in the
    // working copies needs a yes. The break keeps it to one question, however many facades are
    // affected.
    for (int d = 0; d <= 3; ++d)
        if (v[0][d] < w.Window(d, 0)) {
            if (!yes(prompt, services.text(1983)))
                return {};
            break;
        }

    w.Wallalfa = num(in.special[0], services);
    w.Walldeep = num(in.special[1], services);
    w.Wallsunheat = num(in.special[2], services);
    s.Bygg_konActive = 1;
    for (int k = 0; k <= 2; ++k) {
        // Mode 0 means no panel was shown; the stored mode is then kept.
        if (f.shown(k) != 0)
            w.WallKind(k) = static_cast<std::int16_t>(f.shown(k));
        for (int d = 0; d <= 3; ++d) {
            // The comparison has to come before the write below. The tolerance absorbs the
            // rounding of a value shown as text, and the flag is only set here, so an earlier
            // change still counts.
            if (std::abs(w.Wall(d, k) - v[k][d]) > 0.001f)
                s.FacadeValuesChanged = vb::vbTrue;
            w.Wall(d, k) = v[k][d];
        }
    }
    if (s.FacadeValuesChanged) {
        // Each of these parts has its own Defval entry, zeroed when its values change: 0 facades,
        // 1 windows, 3 roof, 4 slab.
        s.Defval[0] = 0;
        s.InputChanged = vb::vbTrue;
    }
    w.NoSimp = in.Nonsimp ? 1 : 0;
    // Without a valid choice the earlier class stays.
    if (in.heavyness >= 0 && in.heavyness <= 2)
        w.WallHeavyness = static_cast<std::int16_t>(in.heavyness);
    handBridgesBack(in.bridges, s);
    recordChangedPart(s.ChangedParts, EnvelopeSurface::Facade);
    return {true, 0};
}

// ---- Window dialog ---------------------------------------------------------------------------------

PartAcceptance acceptWindowDialog(const WindowDialogInput &in, EnvelopeWorkingCopies &w,
                                  BuildingDialogSession &s, Prompt &prompt, const Services &services) {
    // A copy, so that spreading values for the check does not alter the dialog's own boxes if the
    // user goes back.
    ModeFieldGroups f = *in.fields;
    // What a coarser mode shows is what every facade gets.
    for (int g = 0; g <= 2; ++g) {
        if (f.shown(g) == 1)
            for (A a : {A::vs0, A::vv0, A::vn0, A::vo0})
                f.box(a, g) = f.box(A::v0, g);
        // With pairs shown, the north-south box replaces both its facade boxes and the east-west
        // box both of its own, whatever they held.
        if (f.shown(g) == 2) {
            f.box(A::vs0, g) = f.box(A::vn0, g) = f.box(A::vns0, g);
            f.box(A::vv0, g) = f.box(A::vo0, g) = f.box(A::vov0, g);
        }
    }
    const FacadeValues<4> v(f, services);
    if (v.any(0, [](float x) { return x < 0; })) {
        refuse(prompt, 1978, 1979, services);
        return {};
    }
    // Unusual values can be confirmed: a solar factor above 1, a U-value above 5 or a glass share
    // below 10 %. Negative areas, solar factors and U-values are refused outright.
    if (v.any(1, [](float x) { return x > 1; }) && !yes(prompt, services.text(2048)))
        return {};
    if (v.any(1, [](float x) { return x < 0; })) {
        refuse(prompt, 1981, 1982, services);
        return {};
    }
    if (v.any(2, [](float x) { return x > 5; }) && !yes(prompt, services.text(2049)))
        return {};
    if (v.any(2, [](float x) { return x < 0; })) {
        refuse(prompt, 2050, 2051, services);
        return {};
    }
    if (v.any(3, [](float x) { return x < 10; }) && !yes(prompt,
                                                         "Du har angivet att glasandelen i fönster är mindre "
                                                         "än 10% är detta riktigt?(tryck nej för att gå "
                                                         "tillbaka och ändra)",
                                                         "Fråga"))
        return {};

    // Leaving a box counts as a change even if the same value was typed again.
    if (f.anyLeft)
        s.WindowValuesChanged = vb::vbTrue;
    // All comparisons run before the writes further down, which replace the old values they need.
    for (int d = 0; d <= 3; ++d) {
        if (f.skugg[d] != w.WindowShade(d))
            s.WindowValuesChanged = vb::vbTrue;
        for (int k = 0; k <= 3; ++k)
            if (std::abs(v[k][d] - w.Window(d, k)) > 0.001f)
                s.WindowValuesChanged = vb::vbTrue;
    }
    for (int g = 0; g <= 2; ++g)
        if (f.shown(g) != w.WindowKind(g))
            s.WindowValuesChanged = vb::vbTrue;

    for (int i = 0; i <= 4; ++i)
        w.ShadeDevice(i) = in.shadeDevice[i];
    // The option counts from 0 and the stored choice from 1, so option 1 becomes 2, ordinary
    // glass.
    w.SunTableChoice = static_cast<std::int16_t>(in.reflection + 1);
    for (int g = 0; g <= 2; ++g)
        w.WindowKind(g) = static_cast<std::int16_t>(f.shown(g));
    for (int d = 0; d <= 3; ++d) {
        for (int k = 0; k <= 3; ++k)
            w.Window(d, k) = v[k][d];
        // Any nonzero shading value is stored as 1.
        w.WindowShade(d) = f.skugg[d] ? 1 : 0;
    }
    // The strict reading is preferred, with NumValue as the fallback, so text it cannot read does
    // not stop the dialog here.
    w.InternalShade =
        vb::toSingle(localeNumber(in.intshade, services).value_or(NumValue(in.intshade, services)));
    if (s.WindowValuesChanged) {
        s.Defval[1] = 0;
        s.InputChanged = vb::vbTrue;
    }
    recordChangedPart(s.ChangedParts, EnvelopeSurface::Window);
    return {true, 0};
}

// ---- Roof dialog -----------------------------------------------------------------------------------

int roofHeavinessClass(float factor) {
    // The limits lie halfway between the factors of heavinessClassFactor: 0.035 between 0.05 and
    // 0.02, and 0.01375 between 0.02 and 0.0075. A stored factor therefore maps back to the
    // nearest class.
    if (factor > 0.035f)
        return 0;
    if (factor < 0.01375f)
        return 2;
    return 1;
}

PartAcceptance acceptRoofDialog(const RoofDialogInput &in, EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                                Prompt &prompt, const Services &services) {
    std::array<float, 8> v{};
    for (int i = 0; i <= 7; ++i) {
        // The eighth value comes from the curtain box. It ends up in Roof(8), because Roof(7)
        // holds the shading tick.
        const std::optional<double> x = localeNumber(i < 7 ? in.rvarde[i] : in.intshade, services);
        if (!x) {
            // The first two boxes have step codes of their own; all later ones share code 3 and
            // its text.
            const int step = std::min(i + 1, 3);
            return unreadable(prompt, step, step == 1 ? 436 : step == 2 ? 426 : 427, services);
        }
        v[i] = vb::toSingle(*x);
    }
    w.Roofalfa = num(in.special[0], services);
    w.Roofdeep = num(in.special[1], services);
    w.Roofsunheat = num(in.special[2], services);
    // Positions 0 to 2 are compared by value; the other boxes count as changed through boxLeft.
    bool changed = in.boxLeft;
    for (int i = 0; i <= 2; ++i)
        changed = changed || std::abs(w.Roof(i) - v[i]) > 0.001f;
    for (int i = 0; i <= 6; ++i)
        w.Roof(i) = v[i];
    w.Roof(7) = in.skugg_af ? 1.0f : 0.0f;
    w.Roof(8) = v[7];
    if (changed) {
        s.RoofValuesChanged = vb::vbTrue;
        s.Defval[3] = 0;
        s.InputChanged = vb::vbTrue;
    }
    handBridgesBack(in.bridges, s);
    recordChangedPart(s.ChangedParts, EnvelopeSurface::Roof);
    return {true, 0};
}

// ---- Slab dialog -----------------------------------------------------------------------------------

PartAcceptance acceptSlabDialog(const SlabDialogInput &in, EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                                Prompt &prompt, const Services &services) {
    // One message per box, in box order; the step code is the box number counted from 1.
    static constexpr int texts[] = {423, 426, 427, 428};
    std::array<float, 4> v{};
    for (int k = 0; k <= 3; ++k) {
        const std::optional<double> x = localeNumber(in.bvarde[k], services);
        if (!x)
            return unreadable(prompt, k + 1, texts[k], services);
        v[k] = vb::toSingle(*x);
    }
    // Compared before the write below, with a tolerance of 0.01 instead of the 0.001 used for the
    // other parts.
    for (int k = 0; k <= 3; ++k)
        if (std::abs(num(in.bvarde[k], services) - w.Base(k)) > 0.01f)
            s.BaseValuesChanged = vb::vbTrue;
    for (int k = 0; k <= 3; ++k)
        w.Base(k) = v[k];
    // The fifth box is read with num, so it cannot stop the dialog, and it takes no part in the
    // change test.
    w.SlabExpertValue = num(in.bvarde[4], services);
    if (s.BaseValuesChanged) {
        s.InputChanged = vb::vbTrue;
        s.Defval[4] = 0;
    }
    handBridgesBack(in.bridges, s);
    recordChangedPart(s.ChangedParts, EnvelopeSurface::Slab);
    return {true, 0};
}

std::string slabTransmissionText(const std::array<std::string, 5> &bvarde, float indoor,
                                 const Services &services) {
    // Area times U-value times the indoor temperature less the fourth box: 100, 0.2 and 5 with 20
    // indoors give 300.
    const double v = NumValue(bvarde[0], services) * NumValue(bvarde[2], services) *
                     (indoor - NumValue(bvarde[3], services));
    return singleText(vb::toSingle(v), services.numberFormat());
}

// ---- Door dialog -----------------------------------------------------------------------------------

PartAcceptance acceptDoorDialog(const DoorDialogInput &in, EnvelopeWorkingCopies &w, BuildingDialogSession &s,
                                Prompt &prompt, const Services &services) {
    std::array<float, 4> area{}, u{};
    for (int i = 0; i <= 3; ++i) {
        // With a flag at 1 the first box supplies all four facades and the other boxes are
        // ignored. Areas and U-values have separate flags.
        area[i] = num(in.Area[in.EqualFlags[0] == 1 ? 0 : i], services);
        u[i] = num(in.Uval[in.EqualFlags[1] == 1 ? 0 : i], services);
    }
    // All areas and then all U-values are checked before the first write, so no facade is stored
    // alone.
    for (int i = 0; i <= 3; ++i)
        if (area[i] < 0) {
            refuse(prompt, 1978, 1979, services);
            return {};
        }
    for (int i = 0; i <= 3; ++i)
        if (u[i] < 0) {
            refuse(prompt, 2050, 2051, services);
            return {};
        }
    for (int i = 0; i <= 3; ++i) {
        w.PortArea(i) = area[i];
        w.PortUVal(i) = u[i];
    }
    w.PortFlag(0) = in.EqualFlags[0];
    w.PortFlag(1) = in.EqualFlags[1];
    // The door dialog compares nothing: each accepted OK counts as changed input.
    s.InputChanged = vb::vbTrue;
    recordChangedPart(s.ChangedParts, EnvelopeSurface::Door);
    return {true, 0};
}

// ---- Window key figures ----------------------------------------------------------------------------

WindowKeyFigures windowKeyFigures(const std::array<std::string, 4> &windowAreas, const EnvelopeValues &w,
                                  const std::string &totyta, const Services &services) {
    WindowKeyFigures k;
    double W = 0;
    for (const std::string &a : windowAreas)
        W += NumValue(a, services);
    k.TotWinArea = vb::CStr(W, services.numberFormat().decimalSign);
    float F = 0;
    for (int d = 0; d <= 3; ++d)
        F += w.Wall(d, 0);
    k.TotWallArea = singleText(F, services.numberFormat());
    // The totals are read back from their texts, so the share agrees with the figures on display.
    const double W1 = NumValue(k.TotWinArea, services), F1 = NumValue(k.TotWallArea, services);
    // The percentage is cut, not rounded, to one decimal: 25 of 150 m² gives 166.67, then 166,
    // then 16.6. Without wall area the text is "-1".
    k.TotWinPart =
        F1 > 0 ? vb::CStr(vb::Int(1000 * W1 / F1) / 10, services.numberFormat().decimalSign) : "-1";
    const double A = NumValue(totyta, services);
    // The small addend keeps a floor area of 0 from dividing by zero and is too small to show
    // otherwise: 10 m² of window on 100 m² still gives 10.0.
    for (int d = 0; d <= 3; ++d)
        k.perFloorArea[d] = formatValue(100 * NumValue(windowAreas[d], services) / (A + 0.00001), "0.0",
                                        services.numberFormat());
    k.perFloorArea[4] = formatValue(100 * W1 / (A + 0.00001), "0.0", services.numberFormat());
    return k;
}

// ---- Numbers the locale's way ------------------------------------------------------------------------

std::optional<double> localeNumber(const std::string &text, const Services &services) {
    // Stricter than NumValue: the whole text must be one number in the locale's form. It is
    // rebuilt in t with a point and a capital E, the form handed to vb::Val.
    const std::string sign = services.numberFormat().decimalSign;
    std::string t;
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    std::size_t end = text.size();
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    bool digits = false, point = false;
    if (i < end && (text[i] == '-' || text[i] == '+'))
        t += text[i++];
    while (i < end) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            t += c;
            digits = true;
            ++i;
        } else if (!point && text.compare(i, sign.size(), sign) == 0) {
            // Only the first decimal sign is taken. A second one ends the loop and is then refused
            // as left-over text.
            t += '.';
            point = true;
            i += sign.size();
        } else {
            break;
        }
    }
    // A sign or decimal sign alone is no number, nor is an empty text.
    if (!digits)
        return std::nullopt;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        t += 'E';
        ++i;
        if (i < end && (text[i] == '-' || text[i] == '+'))
            t += text[i++];
        bool exponent = false;
        while (i < end && std::isdigit(static_cast<unsigned char>(text[i]))) {
            t += text[i++];
            exponent = true;
        }
        // An exponent letter needs digits after it, so "2E" is refused.
        if (!exponent)
            return std::nullopt;
    }
    // Left-over characters refuse the text: "12 m" gives nothing, and so does "1.5" where the
    // decimal sign is a comma.
    if (i != end)
        return std::nullopt;
    try {
        const double v = vb::Val(t);
        // Values beyond single precision are refused here, so callers can narrow the result to
        // float; the negated test also stops NaN.
        if (!(std::abs(v) <= std::numeric_limits<float>::max()))
            return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace qel
