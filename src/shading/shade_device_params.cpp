/*
 * Computes shading factors from temperature and edits them per window group. ShadeDeviceEditor has
 * two levels: Load copies one row of working_ into the Edit fields, and Accept writes them back to
 * the checked facades. ChooseStandard, TypeStandardValues and the table methods skip that buffer
 * on the way out and change working_ at once. Row -1 is a row of its own, reached only through the
 * constructor, while 0..4 are the groups that Facade can check.
 */
#include "shading/shade_device_params.h"

#include "platform/vb.h"

namespace qel {

float ShadeDeviceFactor(float T, float lower, float upper, float cold, float warm) {
    float f = cold;
    // The slope needs limits more than about 0.01 apart, which also keeps the division away from
    // zero. With limits 10 and 20, cold 1 and warm 0.5, T = 15 gives 0.75. With both limits at 10
    // the factor is cold up to 10 and warm above it.
    if (vb::toSingle(lower + 0.01) < upper && lower < T && T <= upper)
        f = cold + (warm - cold) * ((T - lower) / (upper - lower));
    if (T > upper)
        f = warm;
    return f;
}

StandardShadeDevice StandardShadeFactors(int type, int facade) {
    if (type < 0 || type > 5 || facade < 1 || facade > 4)
        throw vb::SubscriptOutOfRange();
    using F = std::array<float, 4>;
    // [type 2..4][facade 1..4]
    static constexpr std::array<std::array<F, 4>, 3> fixed{{
        {{{1, 0.61f, 0.69f, 0.61f},
          {1, 0.32f, 0.69f, 0.55f},
          {1, 0.32f, 0.69f, 0.55f},
          {1, 0.79f, 0.69f, 0.65f}}},
        {{{1, 0.61f, 0.77f, 0.67f},
          {1, 0.51f, 0.77f, 0.67f},
          {1, 0.51f, 0.77f, 0.67f},
          {1, 0.79f, 0.77f, 0.77f}}},
        {{{1, 0.39f, 1, 0.46f}, {1, 0.88f, 1, 0.56f}, {1, 0.89f, 1, 0.56f}, {1, 0.5f, 1, 0.5f}}},
    }};
    if (type == 0)
        return {F{1, 1, 1, 1}};
    if (type == 1)
        return {F{0.5f, 0.5f, 0.5f, 0.5f}};
    if (type == 5)
        throw vb::InvalidProcedureCall(); // own values: nothing to take
    // Only types 2..4 get this far, so both indexes stay inside the table. The four numbers are
    // direct cold, direct warm, diffuse cold and diffuse warm.
    return {fixed[static_cast<size_t>(type - 2)][static_cast<size_t>(facade - 1)]};
}

ShadeDeviceEditor::ShadeDeviceEditor(ShadeDeviceLevel &working, std::array<float, 6> &stdTypeWin,
                                     std::int16_t &sameAllEdit, int editedGroup, float climateLow,
                                     float climateHigh)
    : working_(working), stdTypeWin_(stdTypeWin), sameAllEdit_(sameAllEdit), group_(editedGroup),
      climateLow_(climateLow), climateHigh_(climateHigh) {
    // Only Selected is filled here; the limits and factors of the Edit fields are read by Load.
    if (editedGroup < -1 || editedGroup > 4)
        throw vb::SubscriptOutOfRange();
    for (int n = 1; n <= 4; ++n)
        Selected[static_cast<size_t>(n)] = vb::CInt(stdTypeWin_[static_cast<size_t>(n)]);
}

namespace {

bool outside01(float v) {
    // Written as a negated comparison so that a value that is not a number also counts as outside.
    return v > 1 || !(v >= 0);
}

} // namespace

void ShadeDeviceEditor::Load() {
    // The stored flag can only turn Same off here. Once it is off, as after ChooseStandard, a
    // later Load or ShowData leaves it off.
    if (Same)
        Same = sameAllEdit_ != 0;
    SetSame(Same);
    for (int n = 1; n <= 4; ++n)
        Selected[static_cast<size_t>(n)] = vb::CInt(stdTypeWin_[static_cast<size_t>(n)]);
    const int g = group_;
    EditLow = working_.OnTemp(g, 0);
    EditHigh = working_.OnTemp(g, 1);
    EditFactor = {working_.FaktorDir(g, 0), working_.FaktorDir(g, 1), working_.FaktorDiff(g, 0),
                  working_.FaktorDiff(g, 1)};
    // A row that already holds values outside 0..1 lifts the restriction, so they can still be
    // edited. Nothing here switches it on again.
    for (float f : EditFactor)
        if (outside01(f))
            ReasonableOnly = false;
}

void ShadeDeviceEditor::ShowData(int group) {
    if (group < 0 || group > 4)
        throw vb::SubscriptOutOfRange();
    // Loading the new row replaces Edit values and type choices that have not been accepted.
    group_ = group;
    Load();
}

void ShadeDeviceEditor::SetSame(bool checked) {
    // Row -1 has no facades to check, so the call does nothing for it.
    if (group_ < 0)
        return;
    Same = checked;
    Facade.fill(checked);
}

std::array<float, 2> ShadeDeviceEditor::ChooseStandard(int facade, int type) {
    if (facade < 1 || facade > 4 || type < 0 || type > 5)
        throw vb::SubscriptOutOfRange();
    group_ = facade;
    SetSame(false);
    Selected[static_cast<size_t>(facade)] = type;
    std::array<float, 2> shown{working_.OnTemp(facade, 0), working_.OnTemp(facade, 1)};
    // Type 5 means own values: the row and EditFactor stay as they are and only its present limits
    // are returned. The other types go straight into working_; type 4 on facade 2 stores limits 15
    // and 17 with factors 1, 0.88, 1 and 0.56.
    if (type != 5) {
        EditFactor = StandardShadeFactors(type, facade).factors;
        float low = climateLow_;
        float high = climateHigh_;
        shown = {climateLow_, climateHigh_};
        if (type == 0 || type == 1) {
            EditLow = 0;
            EditHigh = 10;
            if (type == 0)
                low = 0, high = 10, shown = {0, 10};
            else
                shown = {climateLow_, 10};
        } else if (type == 4) {
            low = 15, high = 17, shown = {15, 17};
        }
        store(facade, low, high, EditFactor);
    }
    // The standard factors all lie within 0..1, so only a facade with own values can lift the
    // restriction here.
    if (outside01(working_.FaktorDir(facade, 0)) || outside01(working_.FaktorDir(facade, 1)) ||
        outside01(working_.FaktorDiff(facade, 0)) || outside01(working_.FaktorDiff(facade, 1)))
        ReasonableOnly = false;
    return shown;
}

bool ShadeDeviceEditor::TypeFactor(int i, float value) {
    if (i < 0 || i > 3)
        throw vb::SubscriptOutOfRange();
    // A refused value leaves the old factor in place. With ReasonableOnly off it is taken, and
    // CheckOk reports it later.
    if (ReasonableOnly && outside01(value))
        return false;
    EditFactor[static_cast<size_t>(i)] = value;
    return true;
}

ShadeDeviceEditor::Check ShadeDeviceEditor::CheckOk(std::string *outside) const {
    // Reversed limits are reported first, and outside is then left unwritten. Equal limits pass.
    if (EditLow > EditHigh)
        return Check::ReversedLimits;
    std::string list;
    for (int i = 0; i <= 3; ++i) {
        const float v = EditFactor[static_cast<size_t>(i)];
        // Factors of 1, 1.2, 0.5 and -0.1 list P1 and P3.
        if (outside01(v))
            list += (list.empty() ? "" : ", ") + std::string("P") + std::to_string(i) + "=" + vb::CStr(v);
    }
    if (outside)
        *outside = list;
    return list.empty() ? Check::Accept : Check::FactorsOutside;
}

bool ShadeDeviceEditor::store(int g, float low, float high, const std::array<float, 4> &f) {
    bool changed = false;
    auto set = [&](float &slot, float v) {
        // Comparing first lets the result tell a real change from a rewrite of the same values.
        if (slot != v) {
            slot = v;
            changed = true;
        }
    };
    set(working_.OnTemp(g, 0), low);
    set(working_.OnTemp(g, 1), high);
    set(working_.FaktorDir(g, 0), f[0]);
    set(working_.FaktorDir(g, 1), f[1]);
    set(working_.FaktorDiff(g, 0), f[2]);
    set(working_.FaktorDiff(g, 1), f[3]);
    return changed;
}

bool ShadeDeviceEditor::Accept() {
    bool changed = false;
    // Row -1 is stored alone, and sameAllEdit_ keeps its value.
    if (group_ < 0) {
        changed = store(-1, EditLow, EditHigh, EditFactor);
    } else {
        sameAllEdit_ = Same ? 1 : 0;
        // store stands before the || so that it runs for every checked facade, even after an
        // earlier one has changed.
        for (int i = 0; i <= 4; ++i)
            if (Facade[static_cast<size_t>(i)])
                changed = store(i, EditLow, EditHigh, EditFactor) || changed;
    }
    // Elements 0 and 5 are left alone. The returned flag speaks for limits and factors, not for
    // these types.
    for (int n = 1; n <= 4; ++n)
        stdTypeWin_[static_cast<size_t>(n)] = static_cast<float>(Selected[static_cast<size_t>(n)]);
    return changed;
}

float &ShadeDeviceEditor::cell(int g, int column) {
    // The column order differs from EditFactor: both cold factors, the two limits, then both warm
    // factors.
    switch (column) {
    case 0:
        return working_.FaktorDir(g, 0);
    case 1:
        return working_.FaktorDiff(g, 0);
    case 2:
        return working_.OnTemp(g, 0);
    case 3:
        return working_.OnTemp(g, 1);
    case 4:
        return working_.FaktorDir(g, 1);
    case 5:
        return working_.FaktorDiff(g, 1);
    }
    throw vb::SubscriptOutOfRange();
}

std::array<float, 6> ShadeDeviceEditor::StandardValues(int facade) const {
    if (facade < 1 || facade > 4)
        throw vb::SubscriptOutOfRange();
    return TableRow(facade);
}

void ShadeDeviceEditor::TypeStandardValues(int facade, const std::array<float, 6> &values) {
    if (facade < 1 || facade > 4)
        throw vb::SubscriptOutOfRange();
    for (int c = 0; c < 6; ++c) {
        float &slot = cell(facade, c);
        if (slot != values[static_cast<size_t>(c)])
            slot = values[static_cast<size_t>(c)];
    }
    // Set even when the typed values equal the old ones.
    Selected[static_cast<size_t>(facade)] = 5;
}

bool ShadeDeviceEditor::CheckedFacadesDifferFromBuffer() const {
    for (int g = 0; g <= 4; ++g) {
        // Unchecked facades are skipped, so with none checked the answer is false.
        if (!Facade[static_cast<size_t>(g)])
            continue;
        if (working_.OnTemp(g, 0) != EditLow || working_.OnTemp(g, 1) != EditHigh ||
            working_.FaktorDir(g, 0) != EditFactor[0] || working_.FaktorDir(g, 1) != EditFactor[1] ||
            working_.FaktorDiff(g, 0) != EditFactor[2] || working_.FaktorDiff(g, 1) != EditFactor[3])
            return true;
    }
    return false;
}

void ShadeDeviceEditor::WriteBufferToCheckedFacades() {
    // Unlike Accept, this leaves sameAllEdit_ and stdTypeWin_ as they are.
    for (int g = 0; g <= 4; ++g)
        if (Facade[static_cast<size_t>(g)])
            store(g, EditLow, EditHigh, EditFactor);
}

void ShadeDeviceEditor::OpenTable() {
    TableChanged = false;
    group_ = 0;
}

std::array<float, 6> ShadeDeviceEditor::TableRow(int row) const {
    if (row < 0 || row > 4)
        throw vb::SubscriptOutOfRange();
    // cell returns a writable reference and is not const; here it is only read from.
    auto &self = const_cast<ShadeDeviceEditor &>(*this);
    std::array<float, 6> values{};
    for (int c = 0; c < 6; ++c)
        values[static_cast<size_t>(c)] = self.cell(row, c);
    return values;
}

void ShadeDeviceEditor::EditCell(int row, int column, float value) {
    if (row < 0 || row > 4)
        throw vb::SubscriptOutOfRange();
    // Comes first because a bad column throws here, before group_ and TableChanged are touched.
    cell(row, column) = value;
    group_ = row;
    TableChanged = true;
}

void ShadeDeviceEditor::TableOk(const std::array<std::array<float, 6>, 5> &rows) {
    // The rows may now differ, so the next Load must not treat them as the same.
    sameAllEdit_ = 0;
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c < 6; ++c)
            cell(r, c) = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
}

} // namespace qel
