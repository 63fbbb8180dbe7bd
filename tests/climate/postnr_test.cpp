/*
 * Packs small place databases into the byte layout of as.bin, writes them to a temporary folder
 * and checks what PostNr_Class reads, finds, sorts and selects from them. The constructor does the
 * reading, so the file has to be in place before the object is made. Records are numbered from 1,
 * and the lookups by text answer 0 when nothing matches, while list positions start at 0. Damaged
 * files must leave no records, and the municipality table has to work without any file.
 */
#include "climate/place_list.h"
#include "climate/postnr.h"
#include "climate_test_support.h"
#include "platform/cp1252.h"

#include "common/finite_read.h"
#include "support/hostile_bytes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace climtest;

// A name of as.bin: 2-byte length, then each Windows-1252 code lowered by 7.
void name(Bytes &b, const std::string &utf8) {
    // Converted before measuring, because the length counts stored bytes: "Åby" is four bytes in
    // UTF-8 but three here.
    std::string bytes = plat::utf8ToCp1252(utf8);
    b.i16(static_cast<int>(bytes.size()));
    // Going through unsigned char keeps codes above 127 positive: Å, 197, is stored as 190.
    for (char c : bytes)
        b.data += static_cast<char>(static_cast<unsigned char>(c) - 7);
}

// lan and ort count from 1 into the two name lists given to asBin; 0 or a number past the end
// makes the file count as damaged.
struct Record {
    int lan, ort;
    float lat, lon;
    int number;
};

std::string asBin(const std::vector<std::string> &lans, const std::vector<std::string> &orts,
                  const std::vector<Record> &records) {
    Bytes b;
    b.i16(static_cast<int>(lans.size()));
    for (auto &l : lans)
        name(b, l);
    b.i16(static_cast<int>(orts.size()));
    for (auto &o : orts)
        name(b, o);
    // The record count takes four bytes where the name counts take two. Each record then takes 2 +
    // 2 + 4 + 4 + 4 = 16 bytes.
    b.i32(static_cast<std::int32_t>(records.size()));
    for (auto &r : records)
        b.i16(r.lan).i16(r.ort).f32(r.lat).f32(r.lon).i32(r.number);
    return b.data;
}

const std::vector<std::string> kLans = {"Västra Götalands län", "Skåne län", "Örebro län"};
const std::vector<std::string> kOrts = {"Göteborg", "Malmö", "Lund", "Örebro", "Åby", "Kumla"};
// Records 2 and 7 share a town and position but not a postcode, records 1 and 8 share a postcode
// at different latitudes, and Kumla is town 6 but record 5. The lookups can thus show which
// duplicate wins and that they return record numbers, not town numbers.
const std::vector<Record> kRecords = {{1, 1, 57.7f, 12.0f, 41101}, {2, 2, 55.6f, 13.0f, 21101},
                                      {2, 3, 55.7f, 13.2f, 22100}, {3, 4, 59.3f, 15.2f, 70210},
                                      {3, 6, 59.1f, 15.1f, 69231}, {3, 5, 59.2f, 15.3f, 69332},
                                      {2, 2, 55.6f, 13.0f, 21102}, {1, 1, 57.6f, 12.0f, 41101}};

struct PostFixture : ::testing::Test {
    qeltest::TempDir dir;
    std::unique_ptr<qel::PostNr_Class> db;
    void SetUp() override {
        writeFile(dir.path() / "as.bin", asBin(kLans, kOrts, kRecords));
        db = std::make_unique<qel::PostNr_Class>(dir.path().string());
    }
};

TEST_F(PostFixture, ReadsTheDatabase) {
    EXPECT_EQ(db->LanLength, 3);
    EXPECT_EQ(db->OrtLength, 6);
    EXPECT_EQ(db->Antal, 8);
    EXPECT_EQ(db->townKey(2), "Malmö (Skåne län)");
    EXPECT_EQ(
        db->GetInfo(4, ","),
        "Vald ort\rLän : Örebro län\rOrt : Örebro\rLatitud : 59,3\rLongitud : 15,2\rPostnummer : 70210");
    EXPECT_EQ(db->GetInfo(0), "Vald ort\rLän : \rOrt : \rLatitud : 0\rLongitud : 0\rPostnummer : 0");
    EXPECT_EQ(db->GetIdfromCityList("Lund (Skåne län)"), 3);
    EXPECT_EQ(db->GetIdfromCityList("Lund ( Skåne län)"), 0);
    EXPECT_EQ(db->GetIdfromPostNrList("21102"), 7);
    EXPECT_EQ(db->GetIdfromPostNrList(" 21102"), 0);
    EXPECT_EQ(db->GetIdfromHirarki("Örebro län", "Kumla"), 5);
    // Equally far: the lower record; latitude counts twice.
    EXPECT_EQ(db->GetNearestCity(55.6f, 13.0f), 2);
    EXPECT_EQ(db->GetNearestCity(57.65f, 12.0f), 1);
    // Kumla (59.1, 15.1) is 0.1 off in latitude and 0.2 in longitude; Åby (59.2, 15.3) is 0.2 off
    // in latitude alone. By plain straight distance Åby would be nearer, so record 5 wins only
    // through the weight on latitude.
    EXPECT_EQ(db->GetNearestCity(59.0f, 15.3f), 5);
}

TEST_F(PostFixture, ListsInTheirOrders) {
    qel::VectorPlaceList list;
    db->WriteAll_City(list);
    EXPECT_EQ(list.items, (std::vector<std::string>{"Göteborg (Västra Götalands län)", "Kumla (Örebro län)",
                                                    "Lund (Skåne län)", "Malmö (Skåne län)",
                                                    "Åby (Örebro län)", "Örebro (Örebro län)"}));
    // The same list is refilled, so each writer has to clear it first. Postcodes stay in record
    // order with repeats kept, so item 6 is record 7; the town lists are sorted and name a town
    // once.
    db->Write_PostNr(list);
    EXPECT_EQ(list.count(), 8);
    EXPECT_EQ(list.item(6), "21102");
    db->Write_Lan(list);
    EXPECT_EQ(list.items, (std::vector<std::string>{"Skåne län", "Västra Götalands län", "Örebro län"}));
    db->Write_SelOrt(list, "Örebro län");
    EXPECT_EQ(list.items, (std::vector<std::string>{"Kumla", "Åby", "Örebro"}));
    db->Write_SelOrt(list, "Skåne län");
    EXPECT_EQ(list.items, (std::vector<std::string>{"Lund", "Malmö"}));
}

TEST_F(PostFixture, SelectingFromCode) {
    qel::VectorPlaceList list;
    db->Write_Lan(list);
    bool dontUpdateSeen = false;
    struct Watch : qel::VectorPlaceList {
        qel::PostNr_Class *db;
        bool *seen;
        // Samples DontUpdate at the moment of selection, since the flag is down again once
        // GetCityInList has returned.
        void setSelectedIndex(int i) override {
            *seen = db->DontUpdate;
            selected = i;
        }
    } watched;
    watched.db = db.get();
    watched.seen = &dontUpdateSeen;
    db->Write_Lan(watched);
    db->GetCityInList(watched, "vä");
    EXPECT_EQ(watched.selected, 1);
    EXPECT_TRUE(dontUpdateSeen);
    EXPECT_FALSE(db->DontUpdate);
    db->GetCityInList(watched, "");
    EXPECT_EQ(watched.selected, 0);
    db->GetCityInList(watched, "Zzz");
    EXPECT_EQ(watched.selected, 2); // sorts before Örebro
    db->GetCityInList(watched, "S");
    EXPECT_EQ(watched.selected, 0);
    db->GetCityInList(watched, "Öz"); // after every entry: the last one
    EXPECT_EQ(watched.selected, 2);

    db->Write_PostNr(list);
    db->SetPostNrInList(list, 8); // 41101 is first held by record 1
    EXPECT_EQ(list.selected, 0);

    qel::VectorPlaceList lans, towns;
    db->Write_Lan(lans);
    // The county must be selected before the callback runs, because the callback reads that
    // selection to fill towns; only then is there a town to select.
    db->SetHirarkiInList(lans, towns, 5, [&] { db->Write_SelOrt(towns, lans.item(lans.selected)); });
    EXPECT_EQ(lans.item(lans.selected), "Örebro län");
    EXPECT_EQ(towns.item(towns.selected), "Kumla");
}

TEST(PostNr, CollationOfPlaces) {
    using P = qel::PostNr_Class;
    EXPECT_FALSE(P::TextAfter("", "A"));
    EXPECT_TRUE(P::TextAfter("A", ""));
    // When one text begins with the other, neither comes after the other; the empty text above is
    // the exception.
    EXPECT_FALSE(P::TextAfter("Sto", "Stockholm"));
    EXPECT_FALSE(P::TextAfter("Stockholm", "Sto"));
    EXPECT_TRUE(P::TextAfter("Öland", "Åre"));
    EXPECT_TRUE(P::TextAfter("b", "A"));
    EXPECT_FALSE(P::TextAfter("A-B", "A B"));
    EXPECT_FALSE(P::TextAfter("A B", "A-B"));
    // Positions count from 1. The ranks fit ten digits, 26 letters and then å: 10 + 26 + 1 = 37. A
    // letter outside the order and a position past the end both give 0.
    EXPECT_EQ(P::CharOf("å", 1), 37);
    EXPECT_EQ(P::CharOf("é", 1), 0);
    EXPECT_EQ(P::CharOf("ab", 3), 0);
    EXPECT_EQ(P::CharOf("9", 1), 10);
}

TEST(PostNr, MissingOrDamagedFileLeavesAnEmptyDatabase) {
    qeltest::TempDir dir;
    std::string good = asBin(kLans, kOrts, kRecords);
    const std::pair<std::string, std::string> cases[] = {
        {"missing", ""},
        {"cut", good.substr(0, good.size() - 5)},
        {"too many counties", asBin(std::vector<std::string>(26, "L"), kOrts, {})},
        {"county index beyond the names", asBin(kLans, kOrts, {{4, 1, 0, 0, 1}})},
        {"town index 0", asBin(kLans, kOrts, {{1, 0, 0, 0, 1}})},
        {"invalid character",
         [] {
             Bytes b;
             b.i16(1).i16(1);
             // Adding 7 back to 250 gives 257, which no one-byte code can hold.
             b.data += static_cast<char>(250);
             return b.data;
         }()},
    };
    for (const auto &[what, bytes] : cases) {
        std::filesystem::remove(dir.path() / "as.bin");
        if (what != "missing")
            writeFile(dir.path() / "as.bin", bytes);
        qel::PostNr_Class db(dir.path().string());
        // An absent file is no error and leaves the message empty; only a file that is there but
        // damaged is reported.
        if (what == "missing") {
            EXPECT_EQ(db.LoadError, "");
        } else {
            EXPECT_NE(db.LoadError.find((dir.path() / "as.bin").string()), std::string::npos) << what;
            EXPECT_NE(db.LoadError.find("damaged"), std::string::npos) << what;
        }
        EXPECT_EQ(db.Antal, 0) << what;
        EXPECT_EQ(db.LanLength, 0) << what;
        EXPECT_FALSE(db.GetList()) << what;
        qel::VectorPlaceList list;
        db.WriteAll_City(list);
        EXPECT_EQ(list.count(), 0);
        db.Write_AskList(list);
        EXPECT_EQ(list.count(), 287) << what;
        // With no records the search still answers 1, so Antal, not this result, tells whether
        // there is a place.
        EXPECT_EQ(db.GetNearestCity(60, 15), 1);
    }
}

TEST(PostNr, ACoordinateThatIsNoNumberIsNamedAndNotTaken) {
    for (float hostile : qeltest::kHostileValues<float>) {
        SCOPED_TRACE(hostile);
        qeltest::TempDir dir;
        std::vector<Record> records = kRecords;
        records[2].lon = hostile; // Lund
        writeFile(dir.path() / "as.bin", asBin(kLans, kOrts, records));
        qel::PostNr_Class db(dir.path().string());
        EXPECT_EQ(db.Antal, 8); // every place is kept
        EXPECT_NE(db.LoadError.find("\nPostLongitude(3) = " + qel::readValueText(hostile)), std::string::npos)
            << db.LoadError;
        EXPECT_EQ(db.Getlongitud(3), 0);
        // This is Lund's own spot, but Lund is passed over without a longitude. Malmö's records 2
        // and 7 then tie, and the lower one is returned.
        EXPECT_EQ(db.GetNearestCity(55.7f, 13.2f), 2); // Malmö, the nearest place with a position
    }
}

TEST(PostNr, MunicipalityTable) {
    qeltest::TempDir dir;
    qel::PostNr_Class db(dir.path().string());
    ASSERT_EQ(db.MunicipalityCount, 287);
    std::map<std::string, int> perCounty;
    std::set<std::string> names;
    for (int r = 1; r <= 287; ++r) {
        perCounty[db.municipalityCounty(r)]++;
        names.insert(db.municipalityName(r));
    }
    EXPECT_EQ(perCounty.size(), 21u);
    EXPECT_EQ(names.size(), 287u);
    EXPECT_EQ(perCounty["Norrbottens Län"], 11);
    EXPECT_EQ(perCounty["Gotlands Län"], 1);
    EXPECT_EQ(db.municipalityCounty(1), "Stockholms Län");
    EXPECT_EQ(db.municipalityName(1), "Upplands-Väsby");
    EXPECT_TRUE(names.count("Upplands -Bro"));
    EXPECT_TRUE(names.count("Dals -Ed"));
    qel::VectorPlaceList list;
    db.Write_AskList(list);
    EXPECT_EQ(list.count(), 287);
    // A space follows the bracket here, unlike in town entries such as "Lund (Skåne län)", and
    // GetIdfromCityList does not accept one form for the other.
    EXPECT_EQ(list.item(0), "Ale ( Västra Götalands Län)");
    // Plain code order: Ä before Å before Ö at the end.
    EXPECT_EQ(list.item(286).substr(0, 2), "Ö");
    bool heby = false;
    for (auto &e : list.items)
        heby |= e == "Heby ( Västmanlands Län)";
    EXPECT_TRUE(heby);
}

} // namespace
