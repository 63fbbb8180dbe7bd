/*
 * Gives the values of a GraphResultClass flat field numbers, 0 to 53 and 100 to 129, and keeps for
 * each a computed text, a revised text and a tick. fieldOf is the single place where a number
 * becomes a member, for reading and writing alike. Restore fills the choices from a calculated and
 * a revised result, Edit and SetTick change them, and Accept parses the chosen texts back into the
 * revised result.
 */
#include "drawing/acceptance_values.h"

#include "common/services.h"
#include "platform/vb.h"

namespace qel::drawing {

namespace {

constexpr int kRoofFirst = 36, kScalarFirst = 45, kScalarLast = 53, kShadingFirst = 100, kShadingLast = 129;
// Second index into WindowOutshadeP for each shading row. The order is not plain: rows 2 and 3 use
// 4 and 5, rows 4 and 5 use 2 and 3. Each index occurs once, so no two rows share a value.
constexpr int kShadingKind[6] = {0, 1, 4, 5, 2, 3};

// The rows of a facade (0..8) and of the roof (0..8) and the single values (45..53), in field order.
constexpr float WallClass::*kFacadeRows[] = {
    &WallClass::WallArea,     &WallClass::WallHeavy,   &WallClass::WallUval,
    &WallClass::WindowArea,   &WallClass::WindowProp,  &WallClass::WindowSolarfactor,
    &WallClass::WindowIndCur, &WallClass::WindowShade, &WallClass::WindowUval};
constexpr float GraphResultClass::*kRoofRows[] = {
    &GraphResultClass::RoofArea,         &GraphResultClass::RoofHeavy,
    &GraphResultClass::RoofUVal,         &GraphResultClass::RoofWindowArea,
    &GraphResultClass::RoofWindowProp,   &GraphResultClass::RoofWindowSolarfactor,
    &GraphResultClass::RoofWindowIndCur, &GraphResultClass::RoofWindowShade,
    &GraphResultClass::RoofWindowUval};
// Position is the field number less kScalarFirst, so reordering the entries would renumber the
// fields.
constexpr float GraphResultClass::*kScalars[] = {
    &GraphResultClass::FloorArea,   &GraphResultClass::UserArea,     &GraphResultClass::Volume,
    &GraphResultClass::IndoorHeavy, &GraphResultClass::WallLeakage1, &GraphResultClass::WallLeakage2,
    &GraphResultClass::NrFloor,     &GraphResultClass::BaseUval,     &GraphResultClass::BaseTemp};

// Facade fields run through the four walls within each row: 14 is row 3 (WindowArea) of Fasade[3].
// Roof field 40 is kRoofRows[4]. Shading field 117 gives s = 3 and c = 2, hence
// WindowOutshadeP[2][5]. The check at the top keeps the gap 54 to 99 out of this arithmetic.
float &fieldOf(GraphResultClass &g, int index) {
    if (!IsAcceptanceField(index))
        throw vb::SubscriptOutOfRange();
    if (index < kRoofFirst)
        return g.Fasade[static_cast<size_t>(index % 4 + 1)].*kFacadeRows[index / 4];
    if (index < kScalarFirst)
        return g.*kRoofRows[index - kRoofFirst];
    if (index <= kScalarLast)
        return g.*kScalars[index - kScalarFirst];
    const int s = (index - kShadingFirst) / 5, c = (index - kShadingFirst) % 5;
    return g.WindowOutshadeP[static_cast<size_t>(c)][static_cast<size_t>(kShadingKind[s])];
}

// Uses the decimal sign of the same services that later parse the text in Accepted.
std::string shown(float v, const Services &services) {
    return vb::CStr(v, services.numberFormat().decimalSign);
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

// Holds the same 84 numbers as AcceptanceFields in another sequence: wall by wall, so facade 2
// starts 1, 5, 9, then the roof, the single values with 48 ahead of 47, and shading with the row
// changing fastest.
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
    // Casting const away is sound because the reference is only read and the value is returned as
    // a copy.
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
        f.computed = shown(AcceptanceFieldValue(calc, i), services_);
        // RevideratData is indexed by the field number itself, so it has to reach 129.
        f.ticked = rev.RevideratData[static_cast<size_t>(i)] == 1;
        f.revised = f.ticked ? shown(AcceptanceFieldValue(rev, i), services_) : f.computed;
    }
}

void AcceptanceChoices::Edit(int index, const std::string &text) {
    Field &f = at(index);
    f.revised = text;
    // Compares texts, not numbers: typing 0.30 over a computed 0.3 sets the tick. Typing the
    // computed text again does not clear it; that takes SetTick.
    if (text != f.computed)
        f.ticked = true;
}

void AcceptanceChoices::SetTick(int index, bool ticked) {
    Field &f = at(index);
    f.ticked = ticked;
    // Unticking discards the revised text, so a later tick starts from the computed one.
    if (!ticked)
        f.revised = f.computed;
}

// Even an unticked field is read back from its text, so the result has the precision of what is
// shown.
float AcceptanceChoices::Accepted(int index) const {
    const Field &f = field(index);
    return vb::toSingle(NumValue(f.ticked ? f.revised : f.computed, services_));
}

void AcceptanceChoices::Accept(GraphResultClass &rev) const {
    // Works on a copy, so an exception while a field is parsed leaves rev unchanged. Members that
    // have no field number keep their values from rev.
    GraphResultClass accepted = rev;
    for (int i : AcceptanceWriteOrder()) {
        accepted.RevideratData[static_cast<size_t>(i)] = field(i).ticked ? 1 : 0;
        SetAcceptanceFieldValue(accepted, i, Accepted(i));
    }
    rev = accepted;
}

} // namespace qel::drawing
