/*
 * Holds the logic behind the production-system dialog: which energy figure goes into which label,
 * how the three services share three priority rows, and the working copy of the heat supply.
 * ProductionSystem edits copy_ and lets the host calculate it; accept copies it into the project
 * if changed_ is set, and cancel has the project calculated again if the copy was. PriorityOrder
 * translates between a unit's level flags and a row per service, and PriorityBlock keeps two
 * blocks of three boxes in step with that order. Services are numbered from 0 in the priority
 * arrays but from 1 in the units.
 */
#include "heatsupply/production_system.h"

#include "common/format_pattern.h"
#include "common/number_input.h"
#include "platform/vb.h"

#include <algorithm>
#include <cctype>

namespace qel::heat {

namespace {

// Value columns left to right: Ventilation, Radiatorer, Varmvatten, Totalt, as account services.
constexpr std::array<int, 4> kColumnService{2, 1, 3, 0};
// Rows top to bottom: produced day, night, total, consumed day, night, total.
constexpr std::array<int, 6> kRowPeriod{1, 2, 0, 1, 2, 0};
// Read by the same row index as kRowPeriod: kind 2 is produced and 3 consumed energy.
constexpr std::array<int, 6> kRowKind{2, 2, 2, 3, 3, 3};

// Labels run row by row, four to a row: with firstLabel 10, row 4 and column 2 give 10 + 16 + 2 =
// 28, and the block covers 10..33. A first label of 46 covers 46..69.
void addBlock(std::vector<EnergyCell> &cells, int firstLabel, int unit, bool rounded) {
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            cells.push_back(
                {firstLabel + 4 * r + c, kRowPeriod[r], kColumnService[c], kRowKind[r], unit, rounded});
}

// The all-systems consumed-fuel row: labels 80, 79, 78, 77 for Ventilation, Radiatorer, Varmvatten, Totalt.
void addOverall(std::vector<EnergyCell> &cells, bool rounded) {
    // Unit 0 makes energyOf sum over the systems.
    for (int c = 0; c < 4; ++c)
        cells.push_back({80 - c, 0, kColumnService[c], 3, 0, rounded});
}

void addRange(std::vector<int> &to, int from, int last) {
    for (int i = from; i <= last; ++i)
        to.push_back(i);
}

} // namespace

// View 1 shows the sum of the systems, view 2 systems 1 and 2 side by side, view 3 system 1 beside
// the chosen one. Another view gives an empty list.
std::vector<EnergyCell> energyCells(int view, int chosenUnit) {
    std::vector<EnergyCell> cells;
    switch (view) {
    case 1:
        addBlock(cells, 10, 0, true);
        break;
    case 2:
        addBlock(cells, 10, 1, true);
        addBlock(cells, 46, 2, true);
        addOverall(cells, true);
        break;
    case 3:
        addBlock(cells, 10, 1, true);
        // The chosen system's block and the overall row follow the box of the chosen system, unrounded.
        addBlock(cells, 46, chosenUnit, false);
        addOverall(cells, false);
        break;
    default:
        break;
    }
    return cells;
}

std::vector<std::string> heatPlantNames(const std::filesystem::path &folder, const std::string &decimalSign) {
    std::vector<std::filesystem::path> files;
    // The error code keeps a missing or unreadable folder from throwing; the loop ends and the
    // names found so far are returned.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The extension is lowered before the comparison, so upper-case file endings match too.
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".qelheatp" && it->is_regular_file(ec))
            files.push_back(it->path());
    }
    // The folder's own order differs between file systems.
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    PrimärEnergiUnits reader;
    for (const std::filesystem::path &f : files)
        if (std::string name = reader.LoadName(f.string(), decimalSign); !name.empty())
            names.push_back(name);
    return names;
}

// A cell with unit 0 is the sum over the counted systems, limited to kMaxUnits in case the stored
// count is larger. The sum is kept in double so that rounding does not build up before the final
// float.
float energyOf(const Primärenergi &supply, const EnergyCell &cell) {
    if (cell.unit != 0)
        return supply.Energy(cell.period, cell.service, cell.kind, cell.unit);
    double sum = 0.0;
    for (int u = 1; u <= supply.UnitNr && u <= Primärenergi::kMaxUnits; ++u)
        sum += supply.Energy(cell.period, cell.service, cell.kind, u);
    return static_cast<float>(sum);
}

std::string energyText(float value, bool rounded) {
    // Whole kWh of the value itself: the 7-digit text of a Single would round 12345678 to 12345680.
    return rounded ? Format(static_cast<double>(value), "0") : vb::CStr(value);
}

// Rows 2 and 5 are the totals and are left out. Row 3, for example, gives its caption 3, the
// values 22..25 and the unit label 37.
std::vector<int> dayNightLabels(int view) {
    std::vector<int> labels;
    for (int row : {0, 1, 3, 4}) {
        labels.push_back(row);
        addRange(labels, 10 + 4 * row, 13 + 4 * row);
        labels.push_back(34 + row);
    }
    if (view == 2 || view == 3)
        for (int row : {0, 1, 3, 4}) {
            labels.push_back(40 + row);
            addRange(labels, 46 + 4 * row, 49 + 4 * row);
            labels.push_back(70 + row);
        }
    return labels;
}

// These are rows 3..5 of a block in the numbering of addBlock: 10 + 4 × 3 = 22 up to 33 in the
// first, 46 + 12 = 58 up to 69 in the second.
std::vector<int> consumedFuelLabels(int block) {
    std::vector<int> labels;
    if (block == 1) {
        addRange(labels, 3, 5);
        addRange(labels, 22, 33);
        addRange(labels, 37, 39);
    } else if (block == 2) {
        addRange(labels, 43, 45);
        addRange(labels, 58, 69);
        addRange(labels, 73, 75);
    }
    return labels;
}

// ---- Priority order ----------------------------------------------------------------------------------

int PriorityOrder::serviceAt(int p) const {
    // Takes a row 1..3 and returns a service index 0..2, the lowest if two share the row; -1 means
    // the row is empty.
    for (int s = 0; s < 3; ++s)
        if (position[static_cast<size_t>(s)] == p)
            return s;
    return -1;
}

bool PriorityOrder::isPermutation() const {
    // Three services filling three rows leaves no room for a duplicate, so finding each row
    // occupied is enough.
    return serviceAt(1) >= 0 && serviceAt(2) >= 0 && serviceAt(3) >= 0;
}

// Gives each service a row of its own, even if the unit serves several at one level. With services
// 0 and 1 both at level 1 and service 2 at level 2, the first pass places 0 in row 1 and 2 in row
// 2; service 1 is left over and gets row 3, still marked as served.
PriorityOrder PriorityOrder::fromUnit(const PrimärEnergiUnits &unit) {
    PriorityOrder order;
    std::array<bool, 4> taken{};
    for (int s = 0; s < 3; ++s) {
        order.position[static_cast<size_t>(s)] = 0;
        order.produce[static_cast<size_t>(s)] = 0;
        for (int level = 1; level <= 3; ++level)
            if (unit.Prior(level, s + 1) == 1 && !taken[static_cast<size_t>(level)]) {
                order.position[static_cast<size_t>(s)] = level;
                order.produce[static_cast<size_t>(s)] = 1;
                taken[static_cast<size_t>(level)] = true;
                break;
            }
    }
    // Services served at a shared level, or not at all, take the free rows in order.
    for (int s = 0; s < 3; ++s) {
        if (order.position[static_cast<size_t>(s)] != 0)
            continue;
        for (int level = 1; level <= 3; ++level)
            if (!taken[static_cast<size_t>(level)]) {
                order.position[static_cast<size_t>(s)] = level;
                taken[static_cast<size_t>(level)] = true;
                break;
            }
        // The row given here may differ from the level stored in the unit, so the flag is taken
        // from all three levels and not from the new row.
        bool served = false;
        for (int level = 1; level <= 3; ++level)
            served = served || unit.Prior(level, s + 1) == 1;
        order.produce[static_cast<size_t>(s)] = served ? 1 : 0;
    }
    return order;
}

// Clears all nine flags first, so no earlier level survives beside the new one. A service that is
// not served leaves no flag, and its row is therefore lost: fromUnit later puts such services into
// the free rows in service order.
void PriorityOrder::store(PrimärEnergiUnits &unit) const {
    for (int level = 1; level <= 3; ++level)
        for (int s = 1; s <= 3; ++s)
            unit.Prior(level, s, 0);
    for (int s = 0; s < 3; ++s)
        if (produce[static_cast<size_t>(s)] == 1)
            unit.Prior(position[static_cast<size_t>(s)], s + 1, 1);
}

// Exchanges row p with the one below. The produce flags belong to the services and move with them:
// positions {1, 2, 3} become {2, 1, 3} for p = 1. A missing neighbour or an empty row changes
// nothing.
bool PriorityOrder::swapRows(int p) {
    const int a = serviceAt(p), b = serviceAt(p + 1);
    if (p < 1 || p > 2 || a < 0 || b < 0 || a == b)
        return false;
    std::swap(position[static_cast<size_t>(a)], position[static_cast<size_t>(b)]);
    return true;
}

// Keeps the served rows unbroken from the top: switching row 2 on also serves row 1, switching it
// off also drops row 3.
void PriorityOrder::setServed(int p, bool on) {
    for (int row = 1; row <= 3; ++row) {
        const int s = serviceAt(row);
        if (s < 0)
            continue;
        if (on && row <= p)
            produce[static_cast<size_t>(s)] = 1;
        if (!on && row >= p)
            produce[static_cast<size_t>(s)] = 0;
    }
}

bool PriorityOrder::served(int p) const {
    const int s = serviceAt(p);
    return s >= 0 && produce[static_cast<size_t>(s)] == 1;
}

// ---- Priority block controls ------------------------------------------------------------------------

void PriorityBlock::set(int i, int value) {
    // An unchanged value must return here, because click calls set again for related boxes; this
    // stops the mutual calls once the boxes agree.
    if (use[static_cast<size_t>(i)] == value)
        return;
    use[static_cast<size_t>(i)] = value;
    click(i);
}

void PriorityBlock::show(const PriorityOrder &stored) {
    // Writes the boxes directly and not through set, so showing a stored order starts no click and
    // cannot alter it. Boxes p - 1 and p + 2 are the same row in the two blocks.
    order = stored;
    for (int p = 1; p <= 3; ++p) {
        const int v = order.served(p) ? 1 : 0;
        use[static_cast<size_t>(p - 1)] = use[static_cast<size_t>(p + 2)] = v;
        const bool enable = v == 1 || order.rowEnabled(p);
        enabled[static_cast<size_t>(p - 1)] = enabled[static_cast<size_t>(p + 2)] = enable;
    }
    swapVisible.fill(true);
}

void PriorityBlock::SetPrior() {
    // Each service by its row: the first row is always served; a row takes its service's flag into both
    // blocks; a second row left out leaves out the third.
    for (int s = 0; s < 3; ++s) {
        const int p = order.position[static_cast<size_t>(s)];
        // A reference into order, whose flags click rewrites: the second set of a row passes the
        // flag as the first one left it.
        int &produce = order.produce[static_cast<size_t>(s)];
        if (p == 1) {
            produce = 1;
        } else if (p == 2) {
            set(1, produce);
            set(4, produce);
            if (produce == 0)
                for (int other : {(s + 1) % 3, (s + 2) % 3})
                    if (order.position[static_cast<size_t>(other)] == 3) {
                        order.produce[static_cast<size_t>(other)] = 0;
                        set(2, 0);
                    }
        } else if (p == 3) {
            set(2, produce);
            set(5, produce);
        }
    }
}

void PriorityBlock::click(int i) {
    // Reads the box at the moment of the call, since the nested set calls below change boxes while
    // this click is still running.
    const auto v = [this](int k) { return use[static_cast<size_t>(k)]; };
    if ((i == 0 || i == 3) && v(i) == 0) {
        set(1, 0);
        set(2, 0);
    }
    if ((i == 1 || i == 4) && v(i) == 0)
        set(2, 0);
    if ((i == 2 || i == 5) && v(i) == 1) {
        set(1, 1);
        set(2, 1);
    }
    if ((i == 1 || i == 4) && v(i) == 1)
        set(2, 1);
    // A row that is off in the first block, boxes 0..2, is switched off in the second, boxes 3..5,
    // as well.
    for (int k = 0; k < 3; ++k)
        if (v(k) == 0)
            set(k + 3, 0);
    // Each nested click resets these flags too, so the cases below make their set calls first and
    // then disable or hide; the other order would lose the settings.
    swapVisible.fill(true);
    enabled.fill(true);
    if (v(1) == 0)
        enabled[2] = false;
    switch (i) {
    case 0:
        if (v(0) == 0) {
            set(1, 0);
            set(2, 0);
            enabled[1] = enabled[2] = false;
            swapVisible[0] = swapVisible[1] = false;
        }
        break;
    case 1:
        set(0, 1);
        set(2, 0);
        enabled[2] = false;
        swapVisible[1] = false;
        break;
    case 2:
        set(0, 1);
        set(1, 1);
        break;
    case 3:
        set(4, 0);
        set(5, 0);
        enabled[4] = enabled[5] = false;
        swapVisible[0] = swapVisible[1] = false;
        break;
    case 4:
        set(3, 1);
        set(5, 0);
        enabled[5] = false;
        break;
    case 5:
        set(3, 1);
        set(4, 1);
        break;
    default:
        break;
    }
    // The serve flags from the block of the clicked box.
    const int base = i > 2 ? 2 : -1;
    // With base -1 row 1 reads box 0, with base 2 it reads box 3. This runs after the nested
    // clicks, so the block of the outermost click decides the flags.
    for (int s = 0; s < 3; ++s) {
        const int row = order.position[static_cast<size_t>(s)];
        if (row >= 1 && row <= 3)
            order.produce[static_cast<size_t>(s)] = v(row + base);
    }
}

// ---- Workspace ---------------------------------------------------------------------------------------

void runInPlaceOf(std::unique_ptr<Primärenergi> &slot, std::unique_ptr<Primärenergi> &system,
                  const std::function<void()> &run) {
    // The pointers are exchanged, not the objects, and the guard exchanges them back even if run
    // throws. Whatever run leaves in slot ends up in system.
    std::swap(slot, system);
    struct Back {
        std::unique_ptr<Primärenergi> &a, &b;
        ~Back() { std::swap(a, b); }
    } back{slot, system};
    run();
}

ProductionSystem::ProductionSystem(ProductionSystemHost &host, const Services &services)
    : host_(host), services_(services), copy_(std::make_unique<Primärenergi>()) {}

void ProductionSystem::open(const Primärenergi &project) {
    copy_ = std::make_unique<Primärenergi>(project.services());
    // Unit 1 must be in place before setCount runs, which creates a new unit for an empty slot and
    // would leave the project's own first unit out.
    copy_->CopyOf(project);
    // A system that counts no unit still has its first one, which the plant then shows as system 1.
    if (project.UnitNr < 1 && project.Unit(1))
        copy_->Unit(1, std::make_unique<PrimärEnergiUnits>(*project.Unit(1)));
    // The store holds 25 systems; a plant always has one.
    setCount(std::clamp<int>(copy_->UnitNr, 1, kMaxSystems));
    // Raising the count to at least 1 above is not an edit, so accept leaves the project alone
    // until something is really changed.
    changed_ = false;
    calculated_ = false;
}

PlantLayout ProductionSystem::layoutFor(int count) {
    if (count <= 1)
        return PlantLayout::OneSource;
    return count == 2 ? PlantLayout::TwoSources : PlantLayout::AnyNumber;
}

// Expects n in 1..kMaxSystems, which its callers ensure. Systems above n are deleted, not hidden:
// going from 4 to 2 and back to 4 gives new units in 3 and 4. Both count fields are kept equal.
void ProductionSystem::setCount(int n) {
    for (int i = n + 1; i <= kMaxSystems; ++i)
        copy_->Unit(i, nullptr);
    for (int i = 1; i <= n; ++i)
        if (!copy_->Unit(i))
            copy_->Unit(i, copy_->NewUnit());
    copy_->UnitNr = static_cast<std::int16_t>(n);
    copy_->NrOfUnits = static_cast<std::int16_t>(n);
}

void ProductionSystem::setLayout(PlantLayout layout) {
    // Remembered so that picking a layout that fits the present count does not mark the plant as
    // changed.
    const int before = copy_->UnitNr;
    switch (layout) {
    case PlantLayout::OneSource:
        setCount(1);
        break;
    case PlantLayout::TwoSources:
        setCount(2);
        break;
    case PlantLayout::AnyNumber:
        setCount(std::clamp<int>(copy_->UnitNr, 1, kMaxSystems));
        break;
    }
    if (copy_->UnitNr != before)
        changed_ = true;
}

int ProductionSystem::setUnitNrText(const std::string &typed) {
    const double v = NumValue(typed, services_);
    // The limits are tested on the double, before the conversion to an integer, so a huge number
    // gives kMaxSystems and not an overflow; 0 or a negative number gives 1.
    const int n = v < 1.0 ? 1 : v > kMaxSystems ? kMaxSystems : vb::CInt(v);
    const int clamped = std::clamp(n, 1, kMaxSystems);
    if (clamped != copy_->UnitNr) {
        setCount(clamped);
        changed_ = true;
    }
    return clamped;
}

// Limits the choice to the counted systems: with 3 systems, 7 gives 3 and 0 gives 1. The call to
// system fills the slot if it is empty, so the returned number has a unit behind it.
int ProductionSystem::chooseSystem(const std::string &typed) {
    const double v = NumValue(typed, services_);
    const int n = v > copy_->UnitNr ? copy_->UnitNr : v < 1.0 ? 1 : vb::CInt(v);
    const int chosen = std::clamp(n, 1, std::max<int>(1, copy_->UnitNr));
    system(chosen);
    return chosen;
}

void ProductionSystem::swapSystems() {
    if (copy_->UnitNr < 2)
        return;
    // System 1 is copied before its slot is overwritten; afterwards its data would be gone. Both
    // slots receive new objects, so references obtained earlier from system(1) or system(2) must
    // not be used again.
    std::unique_ptr<PrimärEnergiUnits> first = std::make_unique<PrimärEnergiUnits>(system(1));
    copy_->Unit(1, std::make_unique<PrimärEnergiUnits>(system(2)));
    copy_->Unit(2, std::move(first));
    changed_ = true;
}

void ProductionSystem::setSamePrimEnergi(bool on) {
    const std::int16_t v = on ? 1 : 0;
    if (copy_->SamePrimEnergi != v)
        changed_ = true;
    copy_->SamePrimEnergi = v;
}

void ProductionSystem::setAdvanced(bool on) {
    const std::int16_t v = on ? 1 : 0;
    if (copy_->Advanced != v)
        changed_ = true;
    copy_->Advanced = v;
}

// A call arriving while a calculation runs returns at once. The guard object clears running_ even
// if the host throws, otherwise later updates would be blocked. calculated_ is set beforehand, so
// cancel also restores the project after a run that failed.
void ProductionSystem::update() {
    if (running_)
        return;
    running_ = true;
    calculated_ = true;
    struct Ended {
        bool &running;
        ~Ended() { running = false; }
    } ended{running_};
    host_.calculate(copy_);
}

// Accepts a number up to kMaxSystems, not just up to the count; a unit created here for an empty
// slot does not raise UnitNr.
PrimärEnergiUnits &ProductionSystem::system(int n) {
    if (n < 1 || n > kMaxSystems)
        throw vb::SubscriptOutOfRange();
    if (!copy_->Unit(n))
        copy_->Unit(n, copy_->NewUnit());
    return *copy_->Unit(n);
}

// Without a change neither the project nor its time stamp is touched.
void ProductionSystem::accept(Primärenergi &project) {
    if (!changed_)
        return;
    project.CopyOf(*copy_);
    project.NrOfUnits = copy_->UnitNr;
    host_.StampDateTime();
    changed_ = false;
}

// After an update the host last calculated the edited copy, so the project is calculated again;
// clearing the flag keeps a second cancel from repeating it.
void ProductionSystem::cancel() {
    if (calculated_)
        host_.calculateProject();
    calculated_ = false;
}

} // namespace qel::heat
