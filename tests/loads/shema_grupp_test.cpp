/*
 * Exercises a group that keeps local schedules by day type, kind, season and room, and a numbered
 * list of global ones. A local key holds a slot number within its day type and the slot holds the
 * schedule, so two keys can lead to one object and a removal may have to renumber another key. The
 * tests follow keys and slots through creation on demand, copying, removal, a full day type, and
 * the tagged and binary records. Messages reach the scripted prompt of the fixture when the group
 * was made with the program's services.
 */
#include "common/helper_services.h"
#include "loads/shema_grupp.h"
#include "platform/cp1252.h"
#include "platform/vb.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

using qel::ShemaGrupp;

class ShemaGruppTest : public ::testing::Test {
protected:
    // The group's messages go through the program's prompt. Letting message boxes answer
    // themselves means that a test need not script a reply for each one and can simply look at
    // what was asked.
    void SetUp() override {
        state->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> m;
        for (const auto &q : prompt.asked())
            m.push_back(q.text);
        return m;
    }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
};

// Lines are held as UTF-8 in memory, while the reader expects the bytes of a cp1252 file with CRLF
// line ends. Without the conversion a letter such as the ä in Fläkt would arrive as two
// characters.
qel::KeyValueFile readerOf(const std::vector<std::string> &lines) {
    std::string bytes;
    for (const auto &l : lines)
        bytes += plat::utf8ToCp1252(l) + "\r\n";
    return qel::KeyValueFile::forReading(plat::LineReader::fromBytes(bytes));
}

TEST_F(ShemaGruppTest, ReadingAKeyWithoutScheduleCreatesOne) {
    ShemaGrupp g;
    // ExistShema answers with the slot number of the key, 0 for none, and creates nothing. LShema,
    // called next, does create the missing schedule, so the order of the two calls matters.
    EXPECT_EQ(g.ExistShema(1, 2, 1, 5), 0);
    auto s = g.LShema(1, 2, 1, 5);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Mat(0, 1), 1);
    EXPECT_EQ(g.ExistShema(1, 2, 1, 5), 1); // the first free slot
    EXPECT_EQ(g.L_Antal(1), 1);
    // A second read finds the key's slot and returns the same object, so the count stays at 1. The
    // other day type has a count of its own.
    EXPECT_EQ(g.LShema(1, 2, 1, 5), s);
    EXPECT_EQ(g.L_Antal(1), 1);
    EXPECT_EQ(g.L_Antal(2), 0);
}

TEST_F(ShemaGruppTest, KeysShareAnAssignedObjectUntilDeepCopy) {
    ShemaGrupp g;
    auto shared = std::make_shared<qel::Shema>();
    // Both keys get the same pointer, so a change of name made through one is seen through the
    // other. The deep copy below ends this: each key there has an object of its own, with the same
    // content.
    g.setLShema(1, 1, 1, 3, shared);
    g.setLShema(1, 1, 2, 3, shared);
    shared->Namn = "Lampor";
    EXPECT_EQ(g.LShema(1, 1, 2, 3)->Namn, "Lampor");

    // Local cooling and room 0 are carried along too.
    g.LShema(2, -1, 1, 0)->Namn = "Kyla";
    g.GShema(1)->Namn = "Mall";
    // GShema creates its entry without raising the count, so the count is set by hand here.
    g.G_Antal = 1;
    auto copy = g.tilldela_NyShemagrupp();
    EXPECT_NE(copy->LShema(1, 1, 1, 3), copy->LShema(1, 1, 2, 3));
    EXPECT_EQ(copy->LShema(1, 1, 2, 3)->Namn, "Lampor");
    EXPECT_NE(copy->LShema(1, 1, 1, 3), shared);
    // Asked before LShema, which would create a missing schedule and so hide that the copy had
    // left the key out.
    EXPECT_EQ(copy->ExistShema(2, -1, 1, 0) > 0, true);
    EXPECT_EQ(copy->LShema(2, -1, 1, 0)->Namn, "Kyla");
    EXPECT_EQ(copy->GShema(1)->Namn, "Mall");
    EXPECT_NE(copy->GShema(1), g.GShema(1));
    EXPECT_EQ(copy->L_Antal(1), g.L_Antal(1));
    EXPECT_EQ(copy->L_Antal(2), g.L_Antal(2));
}

// The copy gives each key with a schedule a slot of its own, taken in the order of kind, season, room and
// day type; a key without a slot, or with a negative one, has none in the copy, and a key whose slot holds
// no schedule is told and has none either.
TEST_F(ShemaGruppTest, ACopyTakesItsSlotsKeyByKeyAndLeavesTheOthersEmpty) {
    ShemaGrupp g;
    const auto named = [](const char *name) {
        auto s = std::make_shared<qel::Shema>();
        s->Namn = name;
        return s;
    };
    g.setLShema(1, 1, 1, 3, named("A"));    // day type 1, slot 1
    g.setLShema(2, 2, 2, 0, named("B"));    // day type 2, slot 1
    g.setLShema(1, -1, 1, 100, named("C")); // day type 1, slot 2
    // setExistShema writes just the slot number of a key and puts no schedule into the slot. That
    // is how a negative number and a number that leads to an empty slot can be set up here.
    g.setExistShema(1, 3, 2, 7, -4);
    g.setExistShema(2, 0, 1, 5, 9); // slot 9 of day type 2 holds nothing
    std::vector<std::string> told;
    // The messages of the copying go to this function, so they can be checked without the prompt.
    const auto copy = g.tilldela_NyShemagrupp([&](const std::string &text) { told.push_back(text); });

    struct Key {
        int day, kind, season, room;
        int slot;         // in the copy
        const char *name; // of its schedule
    };
    // Local cooling comes first: C takes slot 1 of day type 1, then A slot 2.
    const Key keys[] = {{1, -1, 1, 100, 1, "C"}, {1, 1, 1, 3, 2, "A"}, {2, 2, 2, 0, 1, "B"}};
    for (const Key &k : keys) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(copy->ExistShema(k.day, k.kind, k.season, k.room), k.slot);
        EXPECT_EQ(copy->slotSchedule(k.day, k.slot)->Namn, k.name);
        // Equal names with different pointers show that the content was copied and the object is
        // new.
        EXPECT_NE(copy->slotSchedule(k.day, k.slot),
                  g.slotSchedule(k.day, g.ExistShema(k.day, k.kind, k.season, k.room)));
    }
    // Counting over the whole key range also catches a -4 or a 9 carried over to the copy, as
    // either would count as a slot here.
    int keysWithSlots = 0;
    for (int d = 1; d <= 2; ++d)
        for (int kind = ShemaGrupp::kFirstKind; kind <= ShemaGrupp::kLastKind; ++kind)
            for (int season = 1; season <= 2; ++season)
                for (int room = 0; room <= ShemaGrupp::kLastRoom; ++room)
                    keysWithSlots += copy->ExistShema(d, kind, season, room) != 0;
    EXPECT_EQ(keysWithSlots, 3);
    EXPECT_EQ(told, std::vector<std::string>{"Kan inte hitta schema !"});
    EXPECT_EQ(copy->L_Antal(1), g.L_Antal(1));
    EXPECT_EQ(copy->L_Antal(2), g.L_Antal(2));
}

TEST_F(ShemaGruppTest, WarnsForEachProbeAboveNinety) {
    struct Case {
        int taken;
        size_t warnings;
        int slot;
    };
    // The search tries slots in rising order and warns at each one above 90 that it looks at,
    // taken or not. With 90 taken it looks at 91 and warns once; with 92 taken it looks at 91, 92
    // and 93 and warns three times.
    for (const Case &c : {Case{90, 1, 91}, Case{92, 3, 93}, Case{10, 0, 11}}) {
        ShemaGrupp g(qel::programServices()); // tells through the program's prompt
        // LShema can fill slots above 90 without this warning. It comes from Tilldela_PShema,
        // called below.
        for (int r = 0; r < c.taken; ++r)
            g.LShema(1, 2, 1, r);
        // The prompt keeps the messages of the earlier cases, so the increase is what counts.
        const size_t before = prompt.asked().size();
        qel::Shema source;
        source.Namn = "Ny";
        // The room is passed as text here and read back below as number 77.
        g.Tilldela_PShema(1, 3, 2, std::string("77"), source);
        EXPECT_EQ(prompt.asked().size() - before, c.warnings) << c.taken;
        if (c.warnings) {
            EXPECT_EQ(prompt.asked().back().text, "Nu har du använt 90 shema!");
        }
        EXPECT_EQ(g.ExistShema(1, 3, 2, 77), c.slot);
        EXPECT_EQ(g.LShema(1, 3, 2, 77)->Namn, "Ny");
    }
}

TEST_F(ShemaGruppTest, FullDayTypeRefusesNewKeysAndKeepsTheOthers) {
    ShemaGrupp g(qel::programServices()); // tells through the program's prompt
    // Rooms 0 to 98 take slots 1 to 99, the most a day type gives out, although its lists run to
    // index 100.
    for (int r = 0; r < 99; ++r)
        g.LShema(1, 1, 1, r)->Namn = std::to_string(r);
    // The caller still gets a schedule to work with, never null, but it is not entered under the
    // key: the slot number stays 0 and the count stays 99.
    auto s = g.LShema(1, 1, 1, 99);
    ASSERT_TRUE(s);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 99), 0);
    EXPECT_EQ(messages().back(), qel::languageText(2953));
    EXPECT_EQ(g.L_Antal(1), 99);
    // The names set while filling show that the refused key has not taken over another key's
    // schedule.
    for (int r = 0; r < 99; ++r)
        EXPECT_EQ(g.LShema(1, 1, 1, r)->Namn, std::to_string(r));
}

TEST_F(ShemaGruppTest, ADayTypesSlotsAtOnceAreThoseReadOneByOne) {
    ShemaGrupp g;
    g.LShema(2, -1, 1, 0);
    g.LShema(2, 3, 2, 100);
    // This key names slot 7, which holds no schedule. daySlots has to report such a mismatch as it
    // stands, just as the single reads do.
    g.setExistShema(2, 1, 2, 50, 7);
    g.LShema(1, 2, 1, 3);
    constexpr int rooms = ShemaGrupp::kLastRoom + 1;
    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE(day);
        const ShemaGrupp::DaySlots slots = g.daySlots(day);
        // Five kinds from -1 to 3, two seasons and rooms 0 to 100 make 5 × 2 × 101 = 1010 keys.
        // The slot lists have 101 entries because index 0 is included.
        ASSERT_EQ(slots.keys.size(), 5u * 2u * rooms);
        ASSERT_EQ(slots.flags.size(), 101u);
        ASSERT_EQ(slots.schedules.size(), 101u);
        int differing = 0;
        for (int kind = -1; kind <= 3; ++kind)
            for (int season = 1; season <= 2; ++season)
                for (int room = 0; room < rooms; ++room) {
                    // Kind varies slowest and room fastest. Kind 3, season 2, room 100 gives ((4 ×
                    // 2) + 1) × 101 + 100 = 1009, the last entry.
                    const auto at = static_cast<std::size_t>(((kind + 1) * 2 + season - 1) * rooms + room);
                    differing += slots.keys[at] != g.ShemaIndex(day, kind, season, room) ? 1 : 0;
                }
        for (int slot = 0; slot <= 100; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            differing += slots.flags[at] != g.LShemaS(day, slot) ? 1 : 0;
            differing += slots.schedules[at] != g.slotSchedule(day, slot) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
    EXPECT_EQ(g.daySlots(2).keys.back(), 2); // the holiday's second slot taken, room 100's key
}

// A group speaks through the services it was made with; its copies do too, and taking another group's
// content keeps them. A group made without them says nothing.
TEST_F(ShemaGruppTest, AGroupSpeaksThroughTheServicesItWasMadeWith) {
    const auto fill = [](ShemaGrupp &g) {
        for (int r = 0; r <= 99; ++r)
            g.LShema(1, 1, 1, r); // the 100th key finds no free slot
    };
    ShemaGrupp silent;
    fill(silent);
    EXPECT_TRUE(messages().empty());

    ShemaGrupp loud(qel::programServices());
    // The assigned group was made without services. If assignment took those over along with the
    // content, the message expected below would not come.
    loud = ShemaGrupp();
    fill(loud);
    EXPECT_EQ(messages(), (std::vector<std::string>{qel::languageText(2953)}));

    const auto copy = loud.tilldela_NyShemagrupp();
    // The copy has 99 slots taken as well, so one more key is enough to bring the message.
    copy->LShema(1, 1, 1, 100);
    EXPECT_EQ(messages().size(), 2u);
    const auto quietCopy = silent.tilldela_NyShemagrupp();
    quietCopy->LShema(1, 1, 1, 100);
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(ShemaGruppTest, RemoveMovesTheLastScheduleIntoTheFreedSlot) {
    ShemaGrupp g;
    auto a = g.LShema(1, 1, 1, 1);
    auto b = g.LShema(1, 1, 1, 2);
    auto c = g.LShema(1, 1, 1, 3);
    ASSERT_EQ(g.ExistShema(1, 1, 1, 3), 3);

    ShemaGrupp keep = g; // the same group, to remove without renumbering
    // RemoveShema_ clears the key and its slot and nothing more: slot 2 stays as a gap, the count
    // stays 3 and the key on slot 3 keeps its number.
    keep.RemoveShema_(1, 1, 1, 2);
    EXPECT_EQ(keep.L_Antal(1), 3);
    EXPECT_EQ(keep.ExistShema(1, 1, 1, 2), 0);
    EXPECT_EQ(keep.LShemaS(1, 2), 0);
    EXPECT_FALSE(keep.slotSchedule(1, 2));
    EXPECT_EQ(keep.ExistShema(1, 1, 1, 3), 3);

    // RemoveShema closes the gap. The schedule in the last slot, 3, moves to slot 2, the key that
    // led to 3 now says 2, and the count drops to 2.
    g.RemoveShema(1, 1, 1, 2);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 3), 2);
    EXPECT_EQ(g.slotSchedule(1, 2), c);
    EXPECT_FALSE(g.slotSchedule(1, 3));
    EXPECT_EQ(g.L_Antal(1), 2);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 2), 0);
    // The freed slot is free again, so the next key takes it and a later remove still works.
    g.LShema(1, 2, 1, 9);
    EXPECT_EQ(g.ExistShema(1, 2, 1, 9), 3);
    // The same move once more: the count is 3, so the schedule in slot 3 goes to slot 1 and its
    // key follows.
    g.RemoveShema(1, 1, 1, 1);
    EXPECT_EQ(g.ExistShema(1, 2, 1, 9), 1);
    EXPECT_EQ(g.L_Antal(1), 2);
    EXPECT_TRUE(messages().empty());
    (void)a;
    (void)b;
}

TEST_F(ShemaGruppTest, RemoveLeavesASharedScheduleToItsOtherKey) {
    ShemaGrupp g;
    auto shared = g.LShema(1, 1, 1, 1);
    // The second key gets the slot number of the first, so here the slot itself is shared, not
    // just the object in it. Removing one key must then leave the slot filled and the count at 2.
    g.setExistShema(1, 1, 2, 1, g.ExistShema(1, 1, 1, 1));
    g.LShema(1, 1, 1, 2);
    g.RemoveShema(1, 1, 1, 1);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 1), 0);
    EXPECT_EQ(g.LShema(1, 1, 2, 1), shared);
    EXPECT_EQ(g.L_Antal(1), 2);
}

TEST_F(ShemaGruppTest, RemoveWithoutAKeyOnTheLastSlotSaysSoAndChangesNothing) {
    ShemaGrupp g(qel::programServices()); // tells through the program's prompt
    g.LShema(1, 1, 1, 1);
    g.LShema(1, 1, 1, 2);
    // The last slot is now 5 by the count, and no key leads there, so there is none to renumber
    // when its schedule should move. RemoveShema tells this and leaves even the key it was asked
    // to remove in place.
    g.L_Antal(1) = 5; // a count that the keys do not match
    g.RemoveShema(1, 1, 1, 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{qel::languageText(2954)}));
    EXPECT_EQ(g.ExistShema(1, 1, 1, 1), 1);
    EXPECT_EQ(g.L_Antal(1), 5);
}

TEST_F(ShemaGruppTest, CheckAllEmptiesAGroupWithoutKeys) {
    ShemaGrupp g;
    g.Initialize();
    ASSERT_EQ(g.G_Antal, 2);
    // Initialize supplies two global schedules. With no local key in use, CheckShema_All empties
    // that list, flags included.
    g.CheckShema_All();
    EXPECT_EQ(g.G_Antal, 0);
    EXPECT_EQ(g.GShemaS(1), 0);

    ShemaGrupp used;
    used.Initialize();
    // One key is enough to keep the global list. This one lies in day type 2, the last season and
    // the last room, so a check that stopped short of the end of its ranges would miss it.
    used.LShema(2, 0, 2, 100);
    used.CheckShema_All();
    EXPECT_EQ(used.G_Antal, 2);
}

TEST_F(ShemaGruppTest, GlobalEntriesAreCreatedOnDemandWithoutChangingTheCount) {
    ShemaGrupp g;
    g.Initialize();
    EXPECT_EQ(g.GShema(1)->Namn, "Day");
    EXPECT_EQ(g.GShema(2)->Namn, "Night");
    EXPECT_EQ(g.GShema(2)->Mat(1, 1), 0);
    EXPECT_EQ(g.GShema(2)->Mat(2, 1), 1);
    EXPECT_EQ(g.GShema(1)->UppEVärde, 0.1f);
    auto five = g.GShema(5);
    EXPECT_EQ(g.G_Antal, 2);
    // Entry 5 is now flagged as present although the count is still 2, so the count does not tell
    // which entries exist.
    EXPECT_EQ(g.GShemaS(5), 1);
    EXPECT_EQ(g.GShema(5), five);
    // Each index is one past its range: global entries end at 100, day types at 2, kinds at 3 and
    // rooms at 100. Such a key is an error, and no schedule is created for it.
    EXPECT_THROW(g.GShema(101), vb::SubscriptOutOfRange);
    EXPECT_THROW(g.LShema(3, 0, 1, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(g.LShema(1, 4, 1, 0), vb::SubscriptOutOfRange);
    EXPECT_THROW(g.LShema(1, 0, 1, 101), vb::SubscriptOutOfRange);
}

TEST_F(ShemaGruppTest, TaggedRecordOfAnEmptyGroup) {
    ShemaGrupp g;
    qel::KeyValueFile out = qel::KeyValueFile::forWriting();
    std::string name = "LGS";
    ASSERT_EQ(g.filing(out, qel::kWrite, name), 1);
    // Even an empty group writes eight index lines, for kinds 0 to 3 in both seasons with room 0.
    // Local cooling, kind -1, has no line. USERDAY_I stands in the tag as text, not as its value.
    const std::vector<std::string> expected = {
        "ShemaGrupp:\tLGS",
        "Exist\tTrue",
        "L_Antal\t0",
        "G_Antal\t0",
        "mvarLShemaI(USERDAY_I,0,1,0)\t0",
        "mvarLShemaI(USERDAY_I,0,2,0)\t0",
        "mvarLShemaI(USERDAY_I,1,1,0)\t0",
        "mvarLShemaI(USERDAY_I,1,2,0)\t0",
        "mvarLShemaI(USERDAY_I,2,1,0)\t0",
        "mvarLShemaI(USERDAY_I,2,2,0)\t0",
        "mvarLShemaI(USERDAY_I,3,1,0)\t0",
        "mvarLShemaI(USERDAY_I,3,2,0)\t0",
    };
    EXPECT_EQ(out.lines(), expected);
}

TEST_F(ShemaGruppTest, TaggedRecordRoundTripKeepsLocalSchedulesAndTheDayType) {
    // The current day type is set to 2 so that the test can tell it from day type 1, which is the
    // one the record holds.
    qel::USERDAY_I() = 2;
    ShemaGrupp g;
    g.Initialize();
    g.LShema(1, 2, 1, 1)->Namn = "Personer";
    g.LShema(1, 0, 2, 2)->Namn = "Fläkt";
    g.LShema(2, 1, 1, 1)->Namn = "Helg"; // day type 2 is not part of the record

    qel::KeyValueFile out = qel::KeyValueFile::forWriting();
    std::string name = "LGS";
    ASSERT_EQ(g.filing(out, qel::kWrite, name), 1);
    // 4 + 8 × (b + 1) index lines with b = 2, then per slot and entry a flag and a 36-line schedule (Ntal 0;
    // the templates have Ntal 2 and 40 lines).
    EXPECT_EQ(out.lines().size(), 4u + 8 * 3 + 2 * (1 + 36) + 2 * (1 + 40));
    EXPECT_EQ(qel::USERDAY_I(), 2); // the program's current day type is left alone

    qel::KeyValueFile in = readerOf(out.lines());
    ShemaGrupp back;
    std::string readName;
    ASSERT_EQ(back.filing(in, qel::kRead, readName), 1);
    // Reading to the exact end shows that writer and reader agree on the number of lines.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(readName, "LGS");
    EXPECT_EQ(back.L_Antal(1), 2);
    // The single L_Antal line sets the count of both day types: the source had one schedule in day
    // type 2, the group read back says 2.
    EXPECT_EQ(back.L_Antal(2), 2);
    EXPECT_EQ(back.G_Antal, 2);
    EXPECT_EQ(back.LShema(1, 2, 1, 1)->Namn, "Personer");
    EXPECT_EQ(back.LShema(1, 0, 2, 2)->Namn, "Fläkt");
    EXPECT_EQ(back.GShema(2)->Namn, "Night");
    EXPECT_EQ(back.GShema(1)->Mat(2, 0), 1080);
}

TEST_F(ShemaGruppTest, ReadingALocalCountReadsThatManySlots) {
    ShemaGrupp source;
    for (int r = 1; r <= 3; ++r)
        source.LShema(1, 1, 1, r)->Namn = "S" + std::to_string(r);
    qel::KeyValueFile out = qel::KeyValueFile::forWriting();
    std::string name = "LGS";
    source.filing(out, qel::kWrite, name);
    EXPECT_EQ(out.lines()[2], "L_Antal\t3");

    ShemaGrupp back;
    qel::KeyValueFile in = readerOf(out.lines());
    ASSERT_EQ(back.filing(in, qel::kRead, name), 1);
    for (int n = 1; n <= 3; ++n) {
        // Both the flag and the object are checked for each slot, as they are kept apart. Reading
        // through the slots avoids LShema, which would create what is missing.
        EXPECT_EQ(back.LShemaS(1, n), 1);
        ASSERT_TRUE(back.slotSchedule(1, n));
        EXPECT_EQ(back.slotSchedule(1, n)->Namn, "S" + std::to_string(n));
    }
}

TEST_F(ShemaGruppTest, RecordEndingEarlyStopsWithTheAnswer) {
    ShemaGrupp g;
    g.Initialize();
    qel::KeyValueFile out = qel::KeyValueFile::forWriting();
    std::string name = "LGS";
    g.filing(out, qel::kWrite, name);
    // Four heading lines, eight index lines and the flag of the first global entry make 13, so 20
    // lines end inside that entry's schedule.
    std::vector<std::string> cut(out.lines().begin(), out.lines().begin() + 20);

    ShemaGrupp back;
    qel::KeyValueFile in = readerOf(cut);
    // The reader asks this question when the lines run out. filing passes the answer on as its
    // result, where a complete record gives 1.
    in.setEndOfFileQuestion([] { return qel::kAnswerYes; });
    EXPECT_EQ(back.filing(in, qel::kRead, name), qel::kAnswerYes);
}

TEST_F(ShemaGruppTest, CountsBeyondTheListsAreErrors) {
    ShemaGrupp back;
    std::string name;
    // The global list ends at entry 100. A count of 150 is neither cut down nor answered with a
    // result code but raises the subscript error.
    qel::KeyValueFile in = readerOf({"ShemaGrupp:\tLGS", "Exist\tTrue", "L_Antal\t0", "G_Antal\t150"});
    EXPECT_THROW(back.filing(in, qel::kRead, name), vb::SubscriptOutOfRange);
}

TEST_F(ShemaGruppTest, GlobalListBinaryRecord) {
    ShemaGrupp g;
    g.Initialize();
    plat::BinaryWriter out;
    ASSERT_TRUE(g.Save(out));
    // Save and load carry the global list; the local keys are not looked at here.
    ShemaGrupp back;
    plat::BinaryReader in(out.bytes());
    ASSERT_TRUE(back.load(in));
    EXPECT_EQ(back.G_Antal, 2);
    EXPECT_EQ(back.GShema(2)->Namn, "Night");
    EXPECT_EQ(back.GShema(2)->Mat(1, 0), 480);

    // Ten bytes end inside the record. load reports this with false and lets no exception out.
    plat::BinaryReader shortIn(out.bytes().substr(0, 10));
    ShemaGrupp cut;
    EXPECT_FALSE(cut.load(shortIn));
}

} // namespace
