#include "loads/shema_grupp.h"

#include "common/key_value_lines.h"
#include "platform/vb.h"

namespace qel {

ShemaGrupp::ShemaGrupp() : ShemaGrupp(std::nullopt) {}

ShemaGrupp::ShemaGrupp(std::optional<Services> services) : own_(std::move(services)) {
    // Slot 1 holds a schedule from the start; its flag stays 0, so the first slot taken replaces it.
    mvarLShema_.at(1).at(1) = std::make_shared<Shema>();
    mvarLShema_.at(2).at(1) = std::make_shared<Shema>();
    InitializeI();
}

void ShemaGrupp::tell(const std::string &text) const {
    if (route_)
        route_(text);
    else if (own_.services)
        own_.services->tell(text);
}

std::string ShemaGrupp::text(int number) const {
    return own_.services ? own_.services->text(number) : std::string();
}

std::int16_t &ShemaGrupp::L_Antal(int day) {
    return lAntal_.at(day);
}

std::int16_t &ShemaGrupp::index(int day, int kind, int season, int room) {
    return mvarLShemaI_.at(day).at(kind).at(season).at(room);
}

std::int16_t ShemaGrupp::LShemaS(int day, int slot) const {
    return mvarLShemaS_.at(day).at(slot);
}

std::int16_t ShemaGrupp::GShemaS(int n) const {
    return mvarGShemaS_.at(n);
}

const std::shared_ptr<Shema> &ShemaGrupp::slotSchedule(int day, int slot) const {
    return mvarLShema_.at(day).at(slot);
}

ShemaGrupp::DaySlots ShemaGrupp::daySlots(int day) const {
    const Kinds &keys = mvarLShemaI_.at(day);
    // The keys' arrays hold nothing but their elements, one after another.
    static_assert(sizeof(Kinds) == sizeof(std::int16_t) * (kLastKind - kFirstKind + 1) * 2 * (kLastRoom + 1));
    return {{keys.at(kFirstKind).at(1).data(), sizeof(Kinds) / sizeof(std::int16_t)},
            {mvarLShemaS_.at(day).data(), Flags::size()},
            {mvarLShema_.at(day).data(), Slots::size()}};
}

int ShemaGrupp::takeSlot(int day, int kind, int season, int room, bool warnAbove90) {
    std::int16_t &key = index(day, kind, season, room); // checks the key before anything changes
    Flags &flags = mvarLShemaS_.at(day);
    int n = 0;
    for (int probe = 1; probe <= kLastFreeSlot; ++probe) {
        if (warnAbove90 && probe > kWarnAboveSlot)
            tell("Nu har du använt 90 shema!");
        if (flags.at(probe) == 0) {
            n = probe;
            break;
        }
    }
    if (n == 0) {
        // Every slot is taken: the key stays without a schedule and no other key's schedule is touched.
        tell(text(2953));
        return 0;
    }
    L_Antal(day) = vb::CInt(L_Antal(day) + 1);
    mvarLShema_.at(day).at(n) = std::make_shared<Shema>();
    flags.at(n) = 1;
    key = static_cast<std::int16_t>(n);
    return n;
}

std::shared_ptr<Shema> ShemaGrupp::LShema(int day, int kind, int season, int room) {
    int s = index(day, kind, season, room);
    if (s == 0) {
        s = takeSlot(day, kind, season, room, false);
        if (s == 0)
            return std::make_shared<Shema>(); // a working schedule that the group does not hold
    }
    return mvarLShema_.at(day).at(s);
}

void ShemaGrupp::setLShema(int day, int kind, int season, int room, std::shared_ptr<Shema> s) {
    int n = index(day, kind, season, room);
    if (n == 0) {
        n = takeSlot(day, kind, season, room, false);
        if (n == 0)
            return;
    }
    // A slot given by number (a project file names its slots) is taken from now on, so that a later
    // new schedule does not land on it.
    if (s)
        mvarLShemaS_.at(day).at(n) = 1;
    mvarLShema_.at(day).at(n) = std::move(s);
}

std::int16_t ShemaGrupp::ExistShema(int day, int kind, int season, int room) const {
    return index(day, kind, season, room);
}

void ShemaGrupp::setExistShema(int day, int kind, int season, int room, std::int16_t slot) {
    index(day, kind, season, room) = slot;
}

void ShemaGrupp::RemoveIndex_(int day, int slot) {
    mvarLShemaS_.at(day).at(slot) = 0;
}

void ShemaGrupp::CheckShema_All() {
    for (int d = 1; d <= 2; ++d)
        for (int k = kFirstKind; k <= kLastKind; ++k)
            for (int s = 1; s <= 2; ++s)
                for (int r = 0; r <= kLastRoom; ++r)
                    if (index(d, k, s, r) > 0)
                        return;
    RemoveShema_All();
}

void ShemaGrupp::RemoveShema_All() {
    for (int n = 0; n <= kLastSlot; ++n) {
        mvarGShema_.at(n).reset();
        mvarGShemaS_.at(n) = 0;
    }
    for (int d = 1; d <= 2; ++d) {
        for (int n = 0; n <= kLastSlot; ++n) {
            mvarLShema_.at(d).at(n).reset();
            mvarLShemaS_.at(d).at(n) = 0;
        }
        for (int k = kFirstKind; k <= kLastKind; ++k)
            for (int s = 1; s <= 2; ++s)
                mvarLShemaI_.at(d).at(k).at(s).fill(0);
    }
    L_Antal(1) = 0;
    L_Antal(2) = 0;
    G_Antal = 0;
}

void ShemaGrupp::RemoveShema_(int day, int kind, int season, int room) {
    std::int16_t &key = index(day, kind, season, room);
    const int s = key;
    if (s > 0) {
        mvarLShemaS_.at(day).at(s) = 0;
        mvarLShema_.at(day).at(s).reset();
        key = 0;
    }
}

void ShemaGrupp::RemoveShema(int day, int kind, int season, int room) {
    std::int16_t &key = index(day, kind, season, room);
    const int s = key;
    if (s == 0)
        return;

    // Another key of the day type still uses the slot: that key keeps its schedule, only this key lets go.
    bool shared = false;
    for (int k = kFirstKind; k <= kLastKind && !shared; ++k)
        for (int se = 1; se <= 2 && !shared; ++se)
            for (int r = 0; r <= kLastRoom && !shared; ++r)
                if (index(day, k, se, r) == s && !(k == kind && se == season && r == room))
                    shared = true;
    if (shared) {
        key = 0;
        return;
    }

    const int last = L_Antal(day);
    if (last < 1) {
        RemoveShema_(day, kind, season, room);
        return;
    }
    if (last > 1) {
        // The schedule on the last slot moves into the freed one; every key of this day type on the last
        // slot follows it (keys of the other day type number another list and are left alone).
        bool found = false;
        for (int r = 0; r <= kLastRoom; ++r)
            for (int k = kFirstKind; k <= kLastKind; ++k)
                for (int se = 1; se <= 2; ++se)
                    if (index(day, k, se, r) == last) {
                        index(day, k, se, r) = static_cast<std::int16_t>(s);
                        found = true;
                    }
        if (!found) {
            tell(text(2954));
            return;
        }
        mvarLShema_.at(day).at(s) = mvarLShema_.at(day).at(last);
    }
    mvarLShema_.at(day).at(last).reset();
    // The emptied slot is free again, so the slot search and the count keep agreeing.
    mvarLShemaS_.at(day).at(last) = 0;
    if (s != last)
        mvarLShemaS_.at(day).at(s) = 1;
    key = 0;
    L_Antal(day) = static_cast<std::int16_t>(last - 1);
}

std::shared_ptr<ShemaGrupp> ShemaGrupp::tilldela_NyShemagrupp(const MessageRoute &route) const {
    auto target = std::make_shared<ShemaGrupp>(own_.services);
    target->route_ = route ? route : route_;
    target->G_Antal = G_Antal;
    for (int n = 1; n <= G_Antal; ++n) {
        const auto &g = mvarGShema_.at(n);
        if (g)
            target->setGShema(n, g->Tilldela_shema());
    }
    // Every kind and room, local cooling and room 0 included, so an edited copy put back loses nothing.
    // A key without a schedule keeps the 0 the new group holds.
    for (int k = kFirstKind; k <= kLastKind; ++k)
        for (int s = 1; s <= 2; ++s)
            for (int r = 0; r <= kLastRoom; ++r)
                for (int d = 1; d <= 2; ++d) {
                    const int slot = mvarLShemaI_[d][k][s][r];
                    if (slot < 1)
                        continue;
                    const auto &source = mvarLShema_.at(d).at(slot);
                    if (!source) {
                        target->tell("Kan inte hitta schema !");
                        continue;
                    }
                    target->setLShema(d, k, s, r, source->Tilldela_shema());
                }
    target->L_Antal(1) = lAntal_.at(1);
    target->L_Antal(2) = lAntal_.at(2);
    return target;
}

void ShemaGrupp::Tilldela_PShema(int day, int kind, int season, int room, const Shema &source) {
    int n = index(day, kind, season, room);
    if (n == 0) {
        n = takeSlot(day, kind, season, room, true);
        if (n == 0)
            return;
    }
    auto &slot = mvarLShema_.at(day).at(n);
    if (!slot)
        slot = std::make_shared<Shema>();
    slot->CopyOf(source);
}

void ShemaGrupp::Tilldela_PShema(int day, int kind, int season, const std::string &room,
                                 const Shema &source) {
    Tilldela_PShema(day, kind, season, vb::CInt(vb::Val(room)), source);
}

std::shared_ptr<Shema> ShemaGrupp::GShema(int n) {
    auto &entry = mvarGShema_.at(n);
    if (mvarGShemaS_.at(n) == 0) {
        entry = std::make_shared<Shema>();
        mvarGShemaS_.at(n) = 1;
    }
    if (!entry)
        entry = std::make_shared<Shema>();
    return entry;
}

void ShemaGrupp::setGShema(int n, std::shared_ptr<Shema> s) {
    auto &entry = mvarGShema_.at(n);
    mvarGShemaS_.at(n) = 1;
    entry = std::move(s);
}

void ShemaGrupp::clearGShema(int n) {
    mvarGShema_.at(n).reset();
    mvarGShemaS_.at(n) = 0;
}

void ShemaGrupp::InitializeI() {
    Exist = True;
    L_Antal(1) = 0;
    L_Antal(2) = 0;
    G_Antal = 0;
}

void ShemaGrupp::Initialize() {
    G_Antal = 2;
    Shema w;
    w.Namn = "Day";
    w.Ntal = 2;
    w.MaxEVärde = 1;
    w.MaxEVärdeAuto = 1;
    w.UppEVärde = 0.1f;
    w.UppTVärde = 1;
    const float times[] = {0, 480, 1080, 1440};
    const float day[] = {0, 1, 0, 0};
    const float night[] = {1, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        w.Mat(i, 0) = times[i];
        w.Mat(i, 1) = day[i];
    }
    setGShema(1, w.Tilldela_shema());
    w.Namn = "Night";
    for (int i = 0; i < 4; ++i)
        w.Mat(i, 1) = night[i];
    setGShema(2, w.Tilldela_shema());
}

bool ShemaGrupp::Save(plat::BinaryWriter &out) {
    try {
        out.writeInt16(G_Antal);
        for (int n = 1; n <= G_Antal; ++n)
            if (!GShema(n)->Save(out))
                return false;
        return true;
    } catch (const vb::RuntimeError &) {
        return false;
    }
}

bool ShemaGrupp::load(plat::BinaryReader &in) {
    try {
        G_Antal = in.readInt16(plat::ReadMode::Strict);
        for (int n = 1; n <= G_Antal; ++n)
            if (!GShema(n)->load(in))
                return false;
        return true;
    } catch (const vb::RuntimeError &) {
        return false;
    } catch (const plat::ReadError &) {
        return false;
    }
}

int ShemaGrupp::highestUsedSlot(int day) const {
    int highest = 0;
    for (int n = 1; n <= kLastSlot; ++n)
        if (mvarLShemaS_.at(day).at(n) != 0)
            highest = n;
    for (int k = kFirstKind; k <= kLastKind; ++k)
        for (int s = 1; s <= 2; ++s)
            for (int r = 0; r <= kLastRoom; ++r) {
                const int i = index(day, k, s, r);
                if (i > highest && i <= kLastSlot)
                    highest = i;
            }
    return highest;
}

std::int16_t ShemaGrupp::filing(KeyValueFile &file, std::int16_t direction, std::string &description) {
    // The local part of the record is that of day type 1 (its keys carry the text "USERDAY_I"). The
    // current day type of the program is left as it is.
    constexpr int day = 1;
    std::int16_t r = kRecordGoesOn;
    RecordLines line(file, direction, r);
    line(description, "String", "ShemaGrupp:");
    line(Exist, "Boolean", "Exist");

    // The local schedules in use are written, so every key written below finds its schedule again.
    std::int16_t v = direction == kWrite ? static_cast<std::int16_t>(highestUsedSlot(day)) : std::int16_t{0};
    const std::int16_t before = r;
    line(v, "Integer", "L_Antal");
    if (direction == kRead && before == kRecordGoesOn && r == kRecordGoesOn) {
        L_Antal(1) = v;
        L_Antal(2) = v;
    }
    line(G_Antal, "Integer", "G_Antal");
    // Counts read from the file are checked before they index the lists.
    if (direction == kRead && (v > kLastSlot || G_Antal > kLastSlot))
        throw vb::SubscriptOutOfRange();

    const int b = std::max<int>(v, G_Antal);
    for (int k = 0; k <= 3 && r == kRecordGoesOn; ++k)
        for (int s = 1; s <= 2 && r == kRecordGoesOn; ++s)
            for (int room = 0; room <= b && r == kRecordGoesOn; ++room)
                line(index(day, k, s, room), "Integer", listKey("mvarLShemaI(USERDAY_I,", {k, s, room}));

    for (int n = 1; n <= v && r == kRecordGoesOn; ++n) {
        line(mvarLShemaS_.at(day).at(n), "Integer", listKey("mvarLShemaS(USERDAY_I,", {n}));
        auto &slot = mvarLShema_.at(day).at(n);
        if (!slot)
            slot = std::make_shared<Shema>();
        std::string name = listKey("mvarLShema(USERDAY_I,", {n});
        if (r == kRecordGoesOn)
            r = slot->filing(file, direction, name);
    }
    for (int n = 1; n <= G_Antal && r == kRecordGoesOn; ++n) {
        line(mvarGShemaS_.at(n), "Integer", listKey("mvarGShemaS(", {n}));
        auto &entry = mvarGShema_.at(n);
        if (!entry)
            entry = std::make_shared<Shema>();
        std::string name = listKey("mvarGShema(", {n});
        if (r == kRecordGoesOn)
            r = entry->filing(file, direction, name);
    }
    return r;
}

} // namespace qel
