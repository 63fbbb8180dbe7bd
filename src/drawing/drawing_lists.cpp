#include "drawing/drawing_lists.h"

#include "common/services.h"
#include "platform/vb.h"

namespace qel::drawing {

namespace {

// Makes the list hold the slots 0..count.
template <typename T> void fit(std::vector<T> &list, int count) {
    if (list.size() < static_cast<size_t>(count) + 1)
        list.resize(static_cast<size_t>(count) + 1);
}

// A fresh item in slot count + 1, numbered so; nullptr when count has reached last.
template <typename T> T *appendSlot(std::vector<T> &list, std::int16_t &count, int last) {
    if (count >= last)
        return nullptr;
    const int n = ++count;
    fit(list, n);
    T &item = list[static_cast<size_t>(n)];
    item = T{};
    item.MyNr = static_cast<std::int16_t>(n);
    return &item;
}

// Drops slot nr of the slots 1..count; the items behind it move down one slot.
template <typename T> bool dropSlot(std::vector<T> &list, std::int16_t &count, int nr) {
    if (nr < 1)
        throw vb::SubscriptOutOfRange();
    if (nr > count || count <= 1)
        return false;
    fit(list, count);
    list.erase(list.begin() + nr);
    list.resize(static_cast<size_t>(count)); // slots 0..count-1; the old last slot is gone
    --count;
    return true;
}

// The new number of a reference after item nr was deleted: the same item, one lower behind nr.
template <typename Ref> Ref renumbered(Ref ref, int nr, Ref whenDeleted) {
    if (ref == nr)
        return whenDeleted;
    return ref > nr ? static_cast<Ref>(ref - 1) : ref;
}

} // namespace

int AddConstruction(QELArchFile &d, const Services &services) {
    ConstructData *c = appendSlot(d.Construct, d.ConstructNr, QELArchFile::kLastListItem);
    if (!c)
        return 0;
    c->Name = services.text(76) + " (" + std::to_string(c->MyNr) + ")";
    return c->MyNr;
}

int AddLeakage(QELArchFile &d) {
    LeakageData *l = appendSlot(d.Leakage, d.LeakageNr, QELArchFile::kLastLeakage);
    if (!l)
        return 0;
    l->Name = "Luftläckage beskrivning nr " + std::to_string(l->MyNr);
    return l->MyNr;
}

int AddFacadeType(QELArchFile &d, int types, const Services &services) {
    FasadeData *added = appendSlot(d.FasadeDataList, d.FasadeDataNr, QELArchFile::kLastListItem);
    if (!added)
        return 0;
    FasadeData &t = *added;
    const int n = t.MyNr;
    t.Parts = {{1, 1, 1}};
    if (types >= -1 && types <= 2)
        t.Name = services.text(3530 + types) + " " + std::to_string(n);
    else
        t.Name = services.text(3529) + "(" + std::to_string(types) + ") " + std::to_string(n);
    if (types == -1)
        return n;
    t.MenuType = static_cast<std::int16_t>(types);
    for (int k = n - 1; k >= 1; --k) {
        const FasadeData &model = d.FasadeDataList[static_cast<size_t>(k)];
        if (model.MenuType == types) {
            t.Parts = model.Parts;
            break;
        }
    }
    return n;
}

bool DeleteConstruction(QELArchFile &d, int nr) {
    if (!dropSlot(d.Construct, d.ConstructNr, nr))
        return false;
    for (FasadeData &t : d.FasadeDataList)
        for (auto &part : t.Parts)
            part.ConstructRef = renumbered<std::int16_t>(part.ConstructRef, nr, 1);
    return true;
}

bool DeleteLeakage(QELArchFile &d, int nr) {
    if (!dropSlot(d.Leakage, d.LeakageNr, nr))
        return false;
    // A construction names its leakage description by its position from 0.
    for (ConstructData &c : d.Construct)
        if (c.LeakageRef >= 0)
            c.LeakageRef = static_cast<std::int16_t>(renumbered<int>(c.LeakageRef + 1, nr, 0) - 1);
    return true;
}

bool DeleteFacadeType(QELArchFile &d, int nr) {
    if (!dropSlot(d.FasadeDataList, d.FasadeDataNr, nr))
        return false;
    // Roof and base hold the type's number; a facade holds 1..4 for "as facade k" and 4 + the type's number.
    for (CubeClass &b : d.Cube)
        for (size_t slot = 0; slot < b.FasadDataRef.size(); ++slot) {
            auto &ref = b.FasadDataRef[slot];
            if (slot == 0 || slot == b.FasadDataRef.size() - 1)
                ref = renumbered<std::int16_t>(ref, nr, 1);
            else if (ref > 4)
                ref = static_cast<std::int16_t>(
                    renumbered<std::int16_t>(static_cast<std::int16_t>(ref - 4), nr, 1) + 4);
        }
    return true;
}

} // namespace qel::drawing
