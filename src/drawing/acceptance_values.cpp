#include "drawing/acceptance_values.h"

#include "common/helper_services.h"
#include "common/number_input.h"

namespace qel::drawing {

namespace {

constexpr int kRoofFirst = 36, kScalarFirst = 45, kScalarLast = 53, kShadingFirst = 100, kShadingLast = 129;
constexpr int kShadingKind[6] = {0, 1, 4, 5, 2, 3};

float &facadeRow(WallClass &w, int row) {
    switch (row) {
    case 0:
        return w.WallArea;
    case 1:
        return w.WallHeavy;
    case 2:
        return w.WallUval;
    case 3:
        return w.WindowArea;
    case 4:
        return w.WindowProp;
    case 5:
        return w.WindowSolarfactor;
    case 6:
        return w.WindowIndCur;
    case 7:
        return w.WindowShade;
    default:
        return w.WindowUval;
    }
}

float &roofRow(GraphResultClass &g, int row) {
    switch (row) {
    case 0:
        return g.RoofArea;
    case 1:
        return g.RoofHeavy;
    case 2:
        return g.RoofUVal;
    case 3:
        return g.RoofWindowArea;
    case 4:
        return g.RoofWindowProp;
    case 5:
        return g.RoofWindowSolarfactor;
    case 6:
        return g.RoofWindowIndCur;
    case 7:
        return g.RoofWindowShade;
    default:
        return g.RoofWindowUval;
    }
}

float &scalar(GraphResultClass &g, int index) {
    switch (index) {
    case 45:
        return g.FloorArea;
    case 46:
        return g.UserArea;
    case 47:
        return g.Volume;
    case 48:
        return g.IndoorHeavy;
    case 49:
        return g.WallLeakage1;
    case 50:
        return g.WallLeakage2;
    case 51:
        return g.NrFloor;
    case 52:
        return g.BaseUval;
    default:
        return g.BaseTemp;
    }
}

float &fieldOf(GraphResultClass &g, int index) {
    if (!IsAcceptanceField(index))
        throw vb::SubscriptOutOfRange();
    if (index < kRoofFirst)
        return facadeRow(g.Fasade[static_cast<size_t>(index % 4 + 1)], index / 4);
    if (index < kScalarFirst)
        return roofRow(g, index - kRoofFirst);
    if (index <= kScalarLast)
        return scalar(g, index);
    const int s = (index - kShadingFirst) / 5, c = (index - kShadingFirst) % 5;
    return g.WindowOutshadeP[static_cast<size_t>(c)][static_cast<size_t>(kShadingKind[s])];
}

std::string shown(float v) {
    return vb::CStr(v, machineNumberFormat().decimalSign);
}

} // namespace

bool IsAcceptanceField(int index) {
    return (index >= 0 && index <= kScalarLast) || (index >= kShadingFirst && index <= kShadingLast);
}

const std::vector<int> &AcceptanceFields() {
    static const std::vector<int> fields = [] {
        std::vector<int> v;
        for (int i = 0; i <= kScalarLast; ++i)
            v.push_back(i);
        for (int i = kShadingFirst; i <= kShadingLast; ++i)
            v.push_back(i);
        return v;
    }();
    return fields;
}

const std::vector<int> &AcceptanceWriteOrder() {
    static const std::vector<int> order = [] {
        std::vector<int> v;
        for (int d = 1; d <= 4; ++d)
            for (int r = 0; r <= 8; ++r)
                v.push_back(4 * r + d - 1);
        for (int r = 0; r <= 8; ++r)
            v.push_back(kRoofFirst + r);
        for (int i : {45, 46, 48, 47, 49, 50, 51, 52, 53})
            v.push_back(i);
        for (int c = 0; c <= 4; ++c)
            for (int s = 0; s <= 5; ++s)
                v.push_back(kShadingFirst + 5 * s + c);
        return v;
    }();
    return order;
}

int ShadingKindOfRow(int row) {
    if (row < 0 || row > 5)
        throw vb::SubscriptOutOfRange();
    return kShadingKind[row];
}

float AcceptanceFieldValue(const GraphResultClass &g, int index) {
    return fieldOf(const_cast<GraphResultClass &>(g), index);
}

void SetAcceptanceFieldValue(GraphResultClass &g, int index, float value) {
    fieldOf(g, index) = value;
}

AcceptanceChoices::Field &AcceptanceChoices::at(int index) {
    if (!IsAcceptanceField(index))
        throw vb::SubscriptOutOfRange();
    return fields_[index];
}

const AcceptanceChoices::Field &AcceptanceChoices::field(int index) const {
    if (!IsAcceptanceField(index))
        throw vb::SubscriptOutOfRange();
    static const Field none;
    const auto it = fields_.find(index);
    return it == fields_.end() ? none : it->second;
}

void AcceptanceChoices::Restore(const GraphResultClass &calc, const GraphResultClass &rev) {
    for (int i : AcceptanceFields()) {
        Field &f = at(i);
        f.computed = shown(AcceptanceFieldValue(calc, i));
        f.ticked = rev.RevideratData[static_cast<size_t>(i)] == 1;
        f.revised = f.ticked ? shown(AcceptanceFieldValue(rev, i)) : f.computed;
    }
}

void AcceptanceChoices::Edit(int index, const std::string &text) {
    Field &f = at(index);
    f.revised = text;
    if (text != f.computed)
        f.ticked = true;
}

void AcceptanceChoices::SetTick(int index, bool ticked) {
    Field &f = at(index);
    f.ticked = ticked;
    if (!ticked)
        f.revised = f.computed;
}

float AcceptanceChoices::Accepted(int index) const {
    const Field &f = field(index);
    return vb::toSingle(NumValue(f.ticked ? f.revised : f.computed));
}

void AcceptanceChoices::Accept(GraphResultClass &rev) const {
    GraphResultClass accepted = rev;
    for (int i : AcceptanceWriteOrder()) {
        accepted.RevideratData[static_cast<size_t>(i)] = field(i).ticked ? 1 : 0;
        SetAcceptanceFieldValue(accepted, i, Accepted(i));
    }
    rev = accepted;
}

} // namespace qel::drawing
