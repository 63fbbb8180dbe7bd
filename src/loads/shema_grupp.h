#pragma once
// A schedule group: the schedules of one context. Local schedules sit in numbered slots per day type and
// are found through keys (day type, load kind, season, room type); global schedules are numbered 1 to
// G_Antal and serve as the editor's templates. Schedules are held by reference: keys pointing at the same
// slot share one schedule.
#include "common/services.h"
#include "loads/shema.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace qel {

class ShemaGrupp {
public:
    // Key ranges.
    static constexpr int kFirstKind = -1; // -1 local cooling, 0 fan, 1 lighting, 2 persons, 3 equipment
    static constexpr int kLastKind = 3;
    static constexpr int kLastRoom = 100;
    static constexpr int kLastSlot = 100;    // slots 0..100 are valid indexes
    static constexpr int kLastFreeSlot = 99; // the group takes slots 1..99
    static constexpr int kWarnAboveSlot = 90;

    // services: the language of the group's messages and, without a message route, the prompt that
    // tells them. A group made without them says nothing.
    ShemaGrupp();
    explicit ShemaGrupp(std::optional<Services> services);

    Boolean Exist = True;
    std::int16_t G_Antal = 0; // global schedules in use, numbers 1..G_Antal

    std::int16_t &L_Antal(int day);

    // The key's schedule; a key without one gets a new schedule in the first free slot.
    std::shared_ptr<Shema> LShema(int day, int kind, int season, int room);
    // Puts the schedule object itself behind the key (taking a slot when the key has none); the key's
    // slot is in use afterwards.
    void setLShema(int day, int kind, int season, int room, std::shared_ptr<Shema> s);
    // Read for every key on each run's input checks: defined here so the loops over the keys inline it.
    std::int16_t ShemaIndex(int day, int kind, int season, int room) const {
        return index(day, kind, season, room);
    }
    std::int16_t ExistShema(int day, int kind, int season, int room) const;
    void setExistShema(int day, int kind, int season, int room, std::int16_t slot);

    // Clears the in-use flag of a local slot of the given day type (the caller's current day type).
    void RemoveIndex_(int day, int slot);
    // Empties the group when no key has a slot.
    void CheckShema_All();
    void RemoveShema_All();
    // Removes a key's schedule without renumbering.
    void RemoveShema_(int day, int kind, int season, int room);
    // Removes a key's schedule and keeps the local list dense by moving the last one into its slot.
    void RemoveShema(int day, int kind, int season, int room);

    // Where the group's messages go; without one, to the prompt of the group's services. A calculation's
    // copy sends them to the run's messages, so a run never opens a box.
    using MessageRoute = std::function<void(const std::string &)>;
    void setMessageRoute(MessageRoute route) { route_ = std::move(route); }

    // A deep copy: every schedule copied, keys that shared a slot get separate copies. The copy's
    // messages, those of the copying included, take route when one is given, else this group's route;
    // the copy has this group's services.
    std::shared_ptr<ShemaGrupp> tilldela_NyShemagrupp(const MessageRoute &route = {}) const;
    // Copies the content of source into the key's schedule (taking a slot when the key has none).
    // The room may be given as text; it is read as a number.
    void Tilldela_PShema(int day, int kind, int season, int room, const Shema &source);
    void Tilldela_PShema(int day, int kind, int season, const std::string &room, const Shema &source);

    // Global entry n (0..100), created when not in use; G_Antal is not changed.
    std::shared_ptr<Shema> GShema(int n);
    void setGShema(int n, std::shared_ptr<Shema> s);
    // Empties global entry n and its flag (the template archive's delete); G_Antal is not changed.
    void clearGShema(int n);

    void InitializeI();
    // The two default templates "Day" and "Night".
    void Initialize();

    // The global list as a binary record: G_Antal and the short record of each entry.
    bool Save(plat::BinaryWriter &out);
    bool load(plat::BinaryReader &in);
    // The tagged record of the settings text file.
    std::int16_t filing(KeyValueFile &file, std::int16_t direction, std::string &description);

    // Read-only looks for tests and the editors.
    std::int16_t LShemaS(int day, int slot) const;
    std::int16_t GShemaS(int n) const;
    const std::shared_ptr<Shema> &slotSchedule(int day, int slot) const;
    // A day type's keys, slot flags and slot schedules at once, for readers of all of them: the keys by
    // kind -1..3, then season 1..2, then room 0..100 (ShemaIndex), the flags (LShemaS) and schedules
    // (slotSchedule) by slot 0..100.
    struct DaySlots {
        std::span<const std::int16_t> keys;
        std::span<const std::int16_t> flags;
        std::span<const std::shared_ptr<Shema>> schedules;
    };
    DaySlots daySlots(int day) const;

private:
    using Rooms = vb::OffsetArray<std::int16_t, 0, kLastRoom>;
    using Seasons = vb::OffsetArray<Rooms, 1, 2>;
    using Kinds = vb::OffsetArray<Seasons, kFirstKind, kLastKind>;
    using Slots = vb::OffsetArray<std::shared_ptr<Shema>, 0, kLastSlot>;
    using Flags = vb::OffsetArray<std::int16_t, 0, kLastSlot>;

    std::int16_t &index(int day, int kind, int season, int room);
    std::int16_t index(int day, int kind, int season, int room) const {
        return mvarLShemaI_.at(day).at(kind).at(season).at(room);
    }
    // The first free local slot of the day type, taken for the key with a new schedule; 0 when none is
    // free (the user is told and nothing changes).
    int takeSlot(int day, int kind, int season, int room, bool warnAbove90);
    // Highest local slot of the day type in use.
    int highestUsedSlot(int day) const;

    void tell(const std::string &text) const;
    std::string text(int number) const;

    // The services stay with their group: taking another group's content (an assignment) keeps them, so
    // the open project's group goes on speaking the program's language.
    struct OwnServices {
        std::optional<Services> services;
        OwnServices() = default;
        explicit OwnServices(std::optional<Services> s) : services(std::move(s)) {}
        OwnServices(const OwnServices &) = default;
        OwnServices &operator=(const OwnServices &) { return *this; }
    };

    OwnServices own_;
    MessageRoute route_;
    vb::OffsetArray<std::int16_t, 1, 2> lAntal_{};
    vb::OffsetArray<Kinds, 1, 2> mvarLShemaI_{};
    vb::OffsetArray<Slots, 1, 2> mvarLShema_{};
    vb::OffsetArray<Flags, 1, 2> mvarLShemaS_{};
    Slots mvarGShema_{};
    Flags mvarGShemaS_{};
};

} // namespace qel
