/*
 * Builds site tables from a temporary climate folder and checks which files become entries, how
 * entries are found again, and how the header reader takes damaged bytes. A table starts with six
 * slots, 0 to 5, for the old reference files; newer files follow from index 6 in listing order.
 * The groups, the lookup by number and the nearest-site search all give back indexes into that one
 * list, so the tests depend on this layout.
 */
#include "climate/site_table.h"
#include "climate_test_support.h"

#include "support/hostile_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace qel::sites;
using climtest::Bytes;
using climtest::TestHost;

// The pointer leads into the table's own entries, so the table must outlive it and must not grow
// meanwhile. Null means that no entry came from that file.
const SiteEntry *byName(const SiteTable &t, const std::string &fileName) {
    for (const auto &e : t.entries)
        if (e.fileName == fileName)
            return &e;
    return nullptr;
}

// A climate folder as installations hold it: old reference files, newer files, a description file.
struct Folder {
    // Must stay declared before climate, whose initializer uses it; members are initialized in
    // order of declaration.
    qeltest::TempDir dir;
    std::filesystem::path climate = dir / "Climate";
    Folder() {
        // An old file is recognised by its name and exact size, so filler bytes are enough here.
        climtest::writeFile(climate / "klm" / "Malmo.klm", std::string(kOldFileSize, 'x'));
        climtest::writeFile(climate / "klm" / "lund.klm", std::string(kOldFileSize, 'x'));
        climtest::writeFile(climate / "klm" / "Vaxjo.klm", std::string(100, 'x')); // not an old file
        // The header alone is enough for a site to be listed; no climate values follow it.
        climtest::writeFile(climate / "37416 Kiruna.clm",
                            climtest::clmHeader(U"37416", 67.83f, -20.33f, -1.2f, U"Kiruna").data);
        // The description file carries the site file's name plus the language in brackets. Its
        // text takes the place of the description in the header.
        climtest::writeFile(climate / "37416 Kiruna [English].cod", "First line\r\nSecond line\r\n");
        climtest::writeFile(climate / "Åre Östra (2).clm",
                            climtest::clmHeader(U"99001", 63.4f, -13.1f, 2.5f, U"Åre Östra").data);
        // Shares its number with Kiruna but lies elsewhere, which gives the table a duplicate
        // number to resolve.
        climtest::writeFile(climate / "37416 Again.clm",
                            climtest::clmHeader(U"37416", 60.0f, -15.0f, 5.0f, U"Again").data);
        climtest::writeFile(climate / "Old.clm", std::string(kOldFileSize, 'x')); // old size: passed over
        const std::string whole = climtest::clmHeader(U"55555", 1, 2, 3, U"Cut").data;
        climtest::writeFile(climate / "Cut.clm", whole.substr(0, 15)); // header cut inside a number
    }
};

TEST(SiteTable, ReadsOldAndNewerFilesAndSkipsTheDamaged) {
    Folder f;
    TestHost host(f.dir.path());
    const auto r = buildSiteTable(host, f.climate.string(), "English");
    ASSERT_EQ(r.status, BuildResult::Status::Ok);
    const SiteTable &t = r.table;

    const SiteEntry &malmo = t.entries[0];
    EXPECT_EQ(malmo.siteNr, 0);
    EXPECT_EQ(malmo.idText, "Malmo.klm"); // as listed
    EXPECT_EQ(malmo.name, "Malmö version 2000");
    // East longitudes are stored as negative numbers.
    EXPECT_FLOAT_EQ(malmo.longitude, -13.22f);
    EXPECT_EQ(malmo.description, "<1235>");
    EXPECT_TRUE(t.entries[1].name.empty()); // the short Vaxjo.klm is no old file

    // siteCount() is the highest index, not the number of entries: six old slots and three newer
    // files make indexes 0 to 8.
    ASSERT_EQ(t.siteCount(), 8); // three newer files read, the cut one left out
    const SiteEntry *kiruna = byName(t, "37416 Kiruna.clm");
    ASSERT_TRUE(kiruna);
    EXPECT_EQ(kiruna->siteNr, 37416);
    EXPECT_EQ(kiruna->name, "Kiruna");
    EXPECT_FLOAT_EQ(kiruna->latitude, 67.83f);
    // Each line end of two characters becomes a single carriage return.
    EXPECT_EQ(kiruna->description, "First line\rSecond line\r");
    const SiteEntry *are = byName(t, "Åre Östra (2).clm");
    ASSERT_TRUE(are);
    EXPECT_EQ(are->name, "Åre Östra");
    // This site has no description file, so the text from its header stays.
    EXPECT_EQ(are->description, "Synthetic test climate");
    EXPECT_FALSE(byName(t, "Old.clm"));
    EXPECT_FALSE(byName(t, "Cut.clm"));

    std::vector<std::string> texts;
    for (const auto &m : host.messages)
        texts.push_back(m.text);
    // Messages are searched for by text because their order depends on the folder listing. The
    // count of two below also shows that Vaxjo.klm and Old.clm are passed over without a message.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "<2943>lund.klm ?"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "<2943>Cut.clm ?"), texts.end());
    EXPECT_EQ(texts.size(), 2u);
}

TEST(SiteTable, LanguageThatIsNoPlainNameIsNotJoined) {
    Folder f;
    // This file exists so that joining \"..\" into the name would find it and change the
    // description. The test could not tell a refusal from a missing file without it.
    climtest::writeFile(f.climate / "37416 Kiruna [..].cod", "Outside\r\n");
    TestHost host(f.dir.path());
    for (const char *language : {"..", "../English", "a/b", "a\\b", "C:x", ""}) {
        const auto r = buildSiteTable(host, f.climate.string(), language);
        EXPECT_EQ(byName(r.table, "37416 Kiruna.clm")->description, "Synthetic test climate") << language;
    }
    for (const char *name : {"ok.cod", "Kiruna [English].cod", "Åre.clm"})
        EXPECT_TRUE(isPlainFileName(name)) << name;
}

TEST(SiteTable, EmptyFolderTellsAndCloses) {
    qeltest::TempDir dir;
    std::filesystem::create_directories(dir / "Climate");
    TestHost host(dir.path());
    // A folder without files and one that does not exist give the same status and the same single
    // message.
    for (const std::string &folder : {(dir / "Climate").string(), (dir / "Missing").string()}) {
        host.messages.clear();
        EXPECT_EQ(buildSiteTable(host, folder, "English").status, BuildResult::Status::EmptyFolder);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "<5060> " + folder + " <5061>");
    }
}

TEST(SiteTable, GroupsCurrentSiteAndDuplicates) {
    Folder f;
    TestHost host(f.dir.path());
    const SiteTable t = buildSiteTable(host, f.climate.string(), "English").table;
    EXPECT_EQ(listRows(t, true), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(listRows(t, false), (std::vector<int>{6, 7, 8}));
    // In the old group the site number equals the index.
    EXPECT_EQ(currentIndex(t, 3), 3);
    EXPECT_FALSE(currentIndex(t, 12345));
    // Two files with one number: the first in listing order.
    const auto i = currentIndex(t, 37416);
    ASSERT_TRUE(i);
    // The listing order of the two files is not fixed, so the test checks that no earlier newer
    // entry has the number instead of expecting a certain file.
    for (int j = kFirstNewer; j < *i; ++j)
        EXPECT_NE(t.entries[j].siteNr, 37416);
}

TEST(SiteTable, NearestSiteWithinTenDegreesFirstOfEqualWins) {
    SiteTable t;
    SiteEntry a;
    a.latitude = 60;
    a.longitude = -15; // 15° east
    SiteEntry b = a;
    b.longitude = -17;
    SiteEntry c = a;
    c.latitude = 58;
    // The three sites land at indexes 6, 7 and 8, after the old slots.
    t.entries.push_back(a);
    t.entries.push_back(b);
    t.entries.push_back(c);
    // x counts east as positive, the opposite of the stored longitude. For x = 16.9 the site at
    // -17 is 0.1 degrees away and the one at -15 is 1.9, so index 7 wins.
    struct Case {
        double x, y;
        std::optional<int> site;
    };
    const Case cases[] = {
        {16, 60, 6},            // between 6 and 7 at equal distance: the lower index
        {16.9, 60, 7},          // nearer to 7
        {15, 58.8, 8},          // nearer to 8
        {27, 60, std::nullopt}, // exactly ten degrees from 7: too far
        {26.9, 60, 7},
    };
    for (const Case &k : cases)
        EXPECT_EQ(nearestSite(t, false, k.x, k.y), k.site) << k.x << " " << k.y;
    EXPECT_FALSE(nearestSite(t, true, 15, 60)); // the old group holds no site near there
}

TEST(SiteHeader, BoundedAndRefusesDamageWithoutThrowing) {
    const std::string good = climtest::clmHeader(U"37416", 67.83f, -20.33f, -1.2f, U"Kiruna").data;
    ASSERT_TRUE(readSiteHeader(good));
    // A text field longer than the limit, and one never ended.
    Bytes longField;
    // Writes two characters more than the limit. The end mark and the other fields that follow are
    // well formed, so the length is the only reason to refuse.
    for (size_t i = 0; i <= kMaxTextField + 1; ++i)
        longField.i16('a');
    longField.i16(0).f32(1).f32(2).f32(3).str(U"n").str(U"d");
    EXPECT_FALSE(readSiteHeader(longField.data));
    EXPECT_FALSE(readSiteHeader(Bytes().i16('a').i16('b').data));
    EXPECT_FALSE(readSiteHeader(""));
    // A position or mean temperature that is not a number: the site could be placed nowhere.
    for (float hostile : qeltest::kHostileValues<float>)
        for (int field = 0; field < 3; ++field) {
            float v[3] = {67.83f, -20.33f, -1.2f};
            // Spoils one field at a time, so each of the three must be checked by itself.
            v[field] = hostile;
            EXPECT_FALSE(readSiteHeader(climtest::clmHeader(U"37416", v[0], v[1], v[2], U"Kiruna").data))
                << field << " " << hostile;
        }

    // Seeded damage of the kinds files suffer: every result is a header or a refusal, never a throw.
    std::mt19937 random(28);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        // A cut at position 0 leaves no bytes, and the remainder by size() below would then divide
        // by zero.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const size_t at = random() % bytes.size();
            switch (random() % 4) {
            case 0:
                bytes[at] = static_cast<char>(random());
                break;
            case 1:
                bytes.erase(at, 1 + random() % 8);
                break;
            case 2:
                bytes.resize(at);
                break;
            default:
                bytes.insert(at, std::string(1 + random() % 6, static_cast<char>(random())));
            }
        }
        EXPECT_NO_THROW(readSiteHeader(bytes));
    }
}

} // namespace
