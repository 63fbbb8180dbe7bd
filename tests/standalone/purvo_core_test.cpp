#include "purvo_core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace purvo;

namespace {

struct TempStore {
    fs::path file;
    TempStore() {
        file = fs::temp_directory_path() /
               ("purvo_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
        fs::remove(file);
    }
    ~TempStore() { fs::remove(file); }
};

const std::string cu = "HKEY_CURRENT_USER\\Software\\Kelvaro\\";
const std::string lm = "HKEY_LOCAL_MACHINE\\Software\\Kelvaro\\";

// Everything below "Software\Kelvaro" of both roots but Purvo's own, as names and values, for comparing.
std::string dumpOthers(const plat::RegistryStore &s, const std::string &key) {
    std::string out = "[" + key + "]";
    for (const auto &v : s.valueNames(key))
        out += v + "=" + s.readString(key, v) + ";";
    for (const auto &k : s.subkeyNames(key))
        out += dumpOthers(s, key + "\\" + k);
    return out;
}

} // namespace

TEST(Purvo, ALocationIsPresentOnlyWithAStringFirstDate) {
    TempStore t;
    plat::RegistryStore s(t.file);
    ASSERT_TRUE(s.writeString(cu + "QEL_2003", "FirstDate", "2004-01-01"));
    ASSERT_TRUE(s.writeNumber(cu + "QEL_2007", "FirstDate", 2007)); // not a string
    ASSERT_TRUE(s.writeString(cu + "QEL_2003HVAC", "Other", "x"));  // no FirstDate
    ASSERT_TRUE(s.writeString(lm + "qelARCH", "FirstDate", "d"));   // names ignore case
    ASSERT_TRUE(s.writeString(lm + "QEL_Default", "FirstDate", "d"));
    const std::array<bool, kLocations> want = {true,  false, false, false, false,
                                               false, false, true,  false, true};
    EXPECT_EQ(presence(s), want);
}

TEST(Purvo, RemovalDeletesFourKeysWithoutRecursion) {
    TempStore t;
    plat::RegistryStore s(t.file);
    // QEL_2003 under the user root: only the named sub-keys, so it goes.
    ASSERT_TRUE(s.writeString(cu + "QEL_2003", "FirstDate", "d"));
    ASSERT_TRUE(s.writeString(cu + "QEL_2003\\FirstDate", "v", "1"));
    ASSERT_TRUE(s.writeString(cu + "QEL_2003\\SaveArea", "v", "2"));
    ASSERT_TRUE(s.writeString(cu + "QEL_2003\\GlobDontUseReg", "v", "3"));
    // QEL_2007: another sub-key keeps the key and its FirstDate.
    ASSERT_TRUE(s.writeString(cu + "QEL_2007", "FirstDate", "d"));
    ASSERT_TRUE(s.writeString(cu + "QEL_2007\\Projects", "v", "keep"));
    ASSERT_TRUE(s.writeString(cu + "QEL_2007\\SaveArea", "v", "2"));
    // The named sub-key with a child of its own is not deleted either.
    ASSERT_TRUE(s.writeString(lm + "QEL_2003", "FirstDate", "d"));
    ASSERT_TRUE(s.writeString(lm + "QEL_2003\\SaveArea\\Deep", "v", "deep"));
    // Not ours at all.
    ASSERT_TRUE(s.writeString(cu + "QEL_2012", "FirstDate", "d"));
    ASSERT_TRUE(s.writeString("HKEY_CURRENT_USER\\Software\\Other", "x", "y"));

    std::array<bool, kLocations> ticked{};
    ticked[0] = ticked[2] = ticked[4] = true;
    removeSelected(s, ticked);

    EXPECT_FALSE(s.keyExists(cu + "QEL_2003"));
    EXPECT_TRUE(s.keyExists(cu + "QEL_2007\\Projects"));
    EXPECT_FALSE(s.keyExists(cu + "QEL_2007\\SaveArea"));
    EXPECT_EQ(s.readString(cu + "QEL_2007", "FirstDate"), "d");
    EXPECT_TRUE(s.keyExists(lm + "QEL_2003\\SaveArea\\Deep"));
    EXPECT_EQ(s.readString(lm + "QEL_2003", "FirstDate"), "d");
    EXPECT_EQ(s.readString(cu + "QEL_2012", "FirstDate"), "d");
    EXPECT_EQ(s.readString("HKEY_CURRENT_USER\\Software\\Other", "x"), "y");
    // The refresh shows what is left.
    const std::array<bool, kLocations> left = {false, false, true,  false, true,
                                               false, false, false, false, false};
    EXPECT_EQ(presence(s), left);
}

// "All" removes every one of the ten locations; the rest of the store keeps its bytes.
TEST(Purvo, AllRemovesTheTenLocationsAndNothingElse) {
    TempStore t;
    {
        plat::RegistryStore s(t.file);
        plat::RegistryStore::Batch batch(s);
        (void)s.writeString("HKEY_CURRENT_USER\\Software\\Other", "x", "y");
        (void)s.writeString(cu + "QEL_2012\\Settings", "Language", "Svenska");
        (void)s.writeString(lm + "Unrelated", "FirstDate", "keep");
    }
    const std::string othersOnly = [&] {
        std::ifstream in(t.file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    plat::RegistryStore s(t.file);
    for (const Location &l : locations())
        ASSERT_TRUE(s.writeString((l.machine ? lm : cu) + l.key, "FirstDate", "d"));
    ASSERT_TRUE(s.writeString(cu + "QEL_Default\\SaveArea", "v", "1"));
    const std::string before = dumpOthers(s, "HKEY_CURRENT_USER") + dumpOthers(s, "HKEY_LOCAL_MACHINE");

    removeAll(s);

    EXPECT_EQ(presence(s), (std::array<bool, kLocations>{}));
    for (const Location &l : locations())
        EXPECT_FALSE(s.keyExists((l.machine ? lm : cu) + l.key)) << l.caption;
    std::ifstream in(t.file, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, othersOnly) << "the rest of the store is byte for byte as it was";
    EXPECT_NE(before, dumpOthers(s, "HKEY_CURRENT_USER") + dumpOthers(s, "HKEY_LOCAL_MACHINE"));
}
