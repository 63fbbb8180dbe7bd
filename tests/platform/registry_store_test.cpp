#include "env_override.h"
#include "platform/registry_store.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <functional>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using plat::RegistryStore;
using plat::RegType;
using plat::RegValue;

const char *const kProgramKey = "HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2012";

class RegistryStoreTest : public ::testing::Test {
protected:
    qeltest::TempDir dir;
    std::filesystem::path file = dir / "registry.txt";
};

TEST_F(RegistryStoreTest, ValuesSurviveReopenWithTheirTypes) {
    {
        RegistryStore store(file);
        EXPECT_TRUE(store.loadError().empty());
        ASSERT_TRUE(store.writeString(kProgramKey, "FirstDate", "2012/03/05"));
        ASSERT_TRUE(store.writeNumber(kProgramKey, "ProjectFileMemoryNrMax", -7));
        ASSERT_TRUE(store.writeValue(kProgramKey, "Marker", RegValue::none()));
        ASSERT_TRUE(store.writeString(kProgramKey, "", "default value"));
        ASSERT_TRUE(store.createKey("HKEY_CURRENT_USER\\Software\\Empty"));
    }
    RegistryStore store(file);
    EXPECT_TRUE(store.loadError().empty());
    EXPECT_EQ(store.value(kProgramKey, "FirstDate"), RegValue::fromString("2012/03/05"));
    EXPECT_EQ(store.value(kProgramKey, "ProjectFileMemoryNrMax"), RegValue::fromNumber(-7));
    EXPECT_EQ(store.value(kProgramKey, "Marker"), RegValue::none());
    EXPECT_EQ(store.readString(kProgramKey, ""), "default value");
    // Keys are created along the way, and an empty key is kept.
    EXPECT_TRUE(store.keyExists("HKEY_CURRENT_USER\\Software\\Kelvaro"));
    EXPECT_TRUE(store.keyExists("HKEY_CURRENT_USER\\Software\\Empty"));
    EXPECT_FALSE(store.keyExists("HKEY_CURRENT_USER\\Software\\Other"));
}

TEST_F(RegistryStoreTest, NumbersKeepTheirFullRange) {
    for (int32_t n : {0, 1, -1, INT32_MAX, INT32_MIN}) {
        ASSERT_TRUE(RegistryStore(file).writeNumber(kProgramKey, "N", n));
        EXPECT_EQ(RegistryStore(file).readNumber(kProgramKey, "N"), n);
    }
}

TEST_F(RegistryStoreTest, NamesIgnoreCaseButKeepTheCaseTheyWereCreatedWith) {
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString(kProgramKey, "FirstDate", "a"));
    ASSERT_TRUE(store.writeString("hkey_current_user/SOFTWARE/kelvaro\\qel_2012", "FIRSTDATE", "b"));
    ASSERT_TRUE(store.createKey("HKEY_CURRENT_USER\\Software\\Kelvaro\\Åtgärd"));

    RegistryStore reopened(file);
    EXPECT_EQ(reopened.readString("HKEY_CURRENT_USER\\software\\KELVARO\\Qel_2012", "firstdate"), "b");
    EXPECT_EQ(reopened.valueNames(kProgramKey), std::vector<std::string>{"FirstDate"});
    // Sorted by character code after upper-casing, so letters beyond ASCII come last.
    EXPECT_EQ(reopened.subkeyNames("HKEY_CURRENT_USER\\Software\\Kelvaro"),
              (std::vector<std::string>{"QEL_2012", "Åtgärd"}));
    EXPECT_TRUE(reopened.keyExists("HKEY_CURRENT_USER\\Software\\Kelvaro\\åTGÄRD"));
    // Separators at the ends and doubled ones do not make other keys.
    EXPECT_TRUE(reopened.keyExists("\\HKEY_CURRENT_USER\\\\Software/Kelvaro\\QEL_2012\\"));
}

TEST_F(RegistryStoreTest, MissingAndOtherTypesReadAsEmptyOrZero) {
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString(kProgramKey, "Text", "12"));
    ASSERT_TRUE(store.writeString(kProgramKey, "WithNul", std::string("before\0after", 12)));
    ASSERT_TRUE(store.writeString(kProgramKey, "Empty", ""));
    ASSERT_TRUE(store.writeNumber(kProgramKey, "Number", 42));
    ASSERT_TRUE(store.writeValue(kProgramKey, "None", RegValue::none()));

    struct Case {
        const char *key;
        const char *name;
        const char *text;
        int32_t number;
        bool present;
    };
    const Case cases[] = {
        {kProgramKey, "Text", "12", 0, true},
        {kProgramKey, "WithNul", "before", 0, true},
        {kProgramKey, "Empty", "", 0, true},
        {kProgramKey, "Number", "", 42, true},
        {kProgramKey, "None", "", 0, true},
        {kProgramKey, "Missing", "", 0, false},
        {"HKEY_CURRENT_USER\\Software\\Missing", "Text", "", 0, false},
        {"", "Text", "", 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.name);
        EXPECT_EQ(store.readString(c.key, c.name), c.text);
        EXPECT_EQ(store.readNumber(c.key, c.name), c.number);
        EXPECT_EQ(store.value(c.key, c.name).has_value(), c.present);
    }
    // The typed lookup gives the whole stored text, NUL included.
    EXPECT_EQ(store.value(kProgramKey, "WithNul")->text, std::string("before\0after", 12));
}

TEST_F(RegistryStoreTest, ListsSubkeysSortedAndValuesInCreationOrder) {
    const std::string key = "HKEY_CURRENT_USER\\Software\\List";
    {
        RegistryStore store(file);
        for (const char *name : {"beta", "_under", "Alpha", "Zeta"})
            ASSERT_TRUE(store.createKey(key + "\\" + name));
        for (const char *name : {"zz", "Aa", "mm"})
            ASSERT_TRUE(store.writeNumber(key, name, 1));
        ASSERT_TRUE(store.writeNumber(key, "AA", 2)); // an overwrite keeps its place
    }
    RegistryStore store(file);
    // Compared in upper case, as the Windows registry does: "_" sorts after the letters.
    EXPECT_EQ(store.subkeyNames(key), (std::vector<std::string>{"Alpha", "beta", "Zeta", "_under"}));
    EXPECT_EQ(store.valueNames(key), (std::vector<std::string>{"zz", "Aa", "mm"}));
    EXPECT_EQ(store.subkeyNames("HKEY_CURRENT_USER"), std::vector<std::string>{"Software"});
    EXPECT_TRUE(store.subkeyNames(key + "\\Missing").empty());
    EXPECT_TRUE(store.valueNames(key + "\\Missing").empty());
}

TEST_F(RegistryStoreTest, DeleteValue) {
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString(kProgramKey, "Keep", "k"));
    ASSERT_TRUE(store.writeString(kProgramKey, "Gone", "g"));
    ASSERT_TRUE(store.deleteValue(kProgramKey, "GONE"));
    EXPECT_FALSE(store.deleteValue(kProgramKey, "Gone"));
    EXPECT_FALSE(store.deleteValue("HKEY_CURRENT_USER\\Missing", "Gone"));

    RegistryStore reopened(file);
    EXPECT_FALSE(reopened.value(kProgramKey, "Gone"));
    EXPECT_EQ(reopened.readString(kProgramKey, "Keep"), "k");
}

TEST_F(RegistryStoreTest, DeleteKeyRefusesAKeyWithSubkeys) {
    const std::string maker = "HKEY_CURRENT_USER\\Software\\Kelvaro";
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString(maker + "\\QEL_2012", "FirstDate", "x"));
    ASSERT_TRUE(store.writeString(maker, "Owner", "y"));

    auto refused = store.deleteKey(maker);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("subkeys"), std::string::npos);
    EXPECT_TRUE(RegistryStore(file).keyExists(maker + "\\QEL_2012"));
    EXPECT_EQ(RegistryStore(file).readString(maker, "Owner"), "y");

    // A key without subkeys goes with its values; then its parent may go.
    ASSERT_TRUE(store.deleteKey(maker + "\\qel_2012"));
    ASSERT_TRUE(store.deleteKey(maker));
    EXPECT_FALSE(RegistryStore(file).keyExists(maker));
    EXPECT_TRUE(RegistryStore(file).keyExists("HKEY_CURRENT_USER\\Software"));

    EXPECT_FALSE(store.deleteKey(maker));
    EXPECT_FALSE(store.deleteKey("HKEY_CURRENT_USER"));
    EXPECT_FALSE(store.deleteKey(""));
}

TEST_F(RegistryStoreTest, DeleteKeyTreeRemovesEverythingBelow) {
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2007\\Sub\\Deep", "a", "1"));
    ASSERT_TRUE(store.writeNumber("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2007", "b", 2));
    ASSERT_TRUE(store.writeString(kProgramKey, "FirstDate", "x"));
    ASSERT_TRUE(store.writeString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvaro\\QEL_2007", "c", "3"));

    ASSERT_TRUE(store.deleteKeyTree("HKEY_CURRENT_USER\\Software\\kelvaro\\qel_2007"));
    RegistryStore reopened(file);
    EXPECT_FALSE(reopened.keyExists("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2007"));
    EXPECT_EQ(reopened.subkeyNames("HKEY_CURRENT_USER\\Software\\Kelvaro"),
              std::vector<std::string>{"QEL_2012"});
    EXPECT_EQ(reopened.readString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvaro\\QEL_2007", "c"), "3");

    EXPECT_FALSE(store.deleteKeyTree("HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2007"));
    EXPECT_FALSE(store.deleteKeyTree("HKEY_CURRENT_USER"));
    EXPECT_TRUE(RegistryStore(file).keyExists(kProgramKey));
}

TEST_F(RegistryStoreTest, AnyTextRoundTrips) {
    const std::string texts[] = {
        "line one\nline two",
        "crlf\r\nand cr\r",
        "\"quoted\" and 'single'",
        "C:\\Program Files\\QEL 2012\\QEL_2012.EXE %1",
        "ends in a backslash\\",
        "\\x41 \\n \\\" written out",
        "å ä ö Å Ä Ö ¤¤¤¤ €",
        "\ttab and trailing blanks  ",
        std::string("nul\0inside", 10),
        "\x01\x1f\x7f control bytes",
        "\xff\xfe not UTF-8 \xc3",
        "\nend\n",
        "",
    };
    {
        RegistryStore store(file);
        int i = 0;
        for (const auto &t : texts) {
            std::string name = "v" + std::to_string(i++) + t;
            ASSERT_TRUE(store.writeString(kProgramKey, name, t));
        }
        // Value names are not paths: they may hold the separators.
        ASSERT_TRUE(store.writeNumber(kProgramKey, "C:\\Program Files\\QEL 2012/x.exe", 5));
        ASSERT_TRUE(store.createKey("HKEY_CURRENT_USER\\Key \"with\" quotes\nand å"));
    }
    RegistryStore store(file);
    ASSERT_TRUE(store.loadError().empty()) << store.loadError();
    int i = 0;
    for (const auto &t : texts) {
        std::string name = "v" + std::to_string(i++) + t;
        auto v = store.value(kProgramKey, name);
        ASSERT_TRUE(v.has_value()) << name;
        EXPECT_EQ(v->text, t);
    }
    EXPECT_EQ(store.readNumber(kProgramKey, "C:\\Program Files\\QEL 2012/x.exe"), 5);
    EXPECT_EQ(store.subkeyNames("HKEY_CURRENT_USER"),
              (std::vector<std::string>{"Key \"with\" quotes\nand å", "Software"}));
    // The file stays readable text: letters outside ASCII are written as they are.
    EXPECT_NE(qeltest::readAll(file).find("å ä ö"), std::string::npos);
}

TEST_F(RegistryStoreTest, DamagedFileGivesAnErrorAndIsKept) {
    const std::string good =
        "Kelvaro registry store 1\nkey \"HKEY_CURRENT_USER\\\\A\"\nsz \"x\" \"1\"\nend\n";
    ASSERT_TRUE(RegistryStore(file).loadError().empty());
    qeltest::writeAll(file, good);
    ASSERT_EQ(RegistryStore(file).readString("HKEY_CURRENT_USER\\A", "x"), "1");

    const std::string damaged[] = {
        "garbage\n",
        good.substr(0, good.size() - 4),                                                 // cut short
        "Kelvaro registry store 1\nkey \"HKEY_CURRENT_USER\\\\A\"\nsz \"x\" \"1\nend\n", // open quote
        "Kelvaro registry store 1\nkey \"HKEY_CURRENT_USER\\\\A\"\nsz \"x\" \"\\q\"\nend\n",
        "Kelvaro registry store 1\nkey \"HKEY_CURRENT_USER\\\\A\"\ndword \"x\" 4294967296\nend\n",
        "Kelvaro registry store 1\nsz \"x\" \"1\"\nkey \"HKEY_CURRENT_USER\\\\A\"\nend\n",
        "Kelvaro registry store 1\nkey \"\"\nend\n",
        good + "sz \"late\" \"1\"\n",
        // Keys given by their level: a level skipped, no level, a name that is a path.
        "Kelvaro registry store 2\nkey 2 \"A\"\nend\n",
        "Kelvaro registry store 2\nkey 1 \"HKEY_CURRENT_USER\"\nkey 3 \"A\"\nsz \"x\" \"1\"\nend\n",
        "Kelvaro registry store 2\nkey 0 \"HKEY_CURRENT_USER\"\nend\n",
        "Kelvaro registry store 2\nkey x \"HKEY_CURRENT_USER\"\nend\n",
        "Kelvaro registry store 2\nkey 1 \"HKEY_CURRENT_USER\\\\A\"\nsz \"x\" \"1\"\nend\n",
        "Kelvaro registry store 2\nkey 1 \"\"\nend\n",
    };
    for (const auto &bytes : damaged) {
        SCOPED_TRACE(bytes);
        qeltest::writeAll(file, bytes);
        std::filesystem::remove(file.string() + ".damaged");
        {
            RegistryStore store(file);
            EXPECT_NE(store.loadError().find("damaged"), std::string::npos) << store.loadError();
            EXPECT_NE(store.loadError().find(file.string()), std::string::npos);
            EXPECT_EQ(store.readString("HKEY_CURRENT_USER\\A", "x"), "");
            EXPECT_FALSE(store.keyExists("HKEY_CURRENT_USER\\A"));
            // Reading alone changes nothing on disk.
            EXPECT_EQ(qeltest::readAll(file), bytes);
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));

            ASSERT_TRUE(store.writeString("HKEY_CURRENT_USER\\B", "y", "2"));
        }
        EXPECT_EQ(qeltest::readAll(file.string() + ".damaged"), bytes);
        RegistryStore reopened(file);
        EXPECT_TRUE(reopened.loadError().empty());
        EXPECT_EQ(reopened.readString("HKEY_CURRENT_USER\\B", "y"), "2");
    }
}

// What cannot be a store is not read: a pipe nobody writes would hang the start, a device or a huge file
// would fill the memory. The store starts empty, and the first write moves the thing itself aside (the
// same file, not a copy; a link stays a link).
TEST_F(RegistryStoreTest, APipeADeviceOrAHugeFileIsDamagedUnreadAndMovedAside) {
    namespace fs = std::filesystem;
    const fs::path aside = file.string() + ".damaged";
    const fs::path pipe = dir / "pipe";
    constexpr std::uintmax_t kBound = 16u << 20;
    struct Case {
        const char *name;
        std::function<void()> make;
        fs::file_type kind; // of what is moved aside
        RegistryStore::Trouble trouble;
    };
    const Case cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, fs::file_type::fifo,
         RegistryStore::Trouble::NotARegularFile},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
             fs::create_symlink(pipe, file);
         },
         fs::file_type::symlink, RegistryStore::Trouble::NotARegularFile},
        // Sparse: no room on disk, but one byte more zeros than a store may hold.
        {"a file past the bound",
         [&] {
             qeltest::writeAll(file, "");
             fs::resize_file(file, kBound + 1);
         },
         fs::file_type::regular, RegistryStore::Trouble::TooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        struct stat was {};
        ASSERT_EQ(::lstat(file.c_str(), &was), 0);
        {
            RegistryStore store(file);
            EXPECT_NE(store.loadError().find("is damaged"), std::string::npos) << store.loadError();
            EXPECT_NE(store.loadError().find(file.string()), std::string::npos) << store.loadError();
            EXPECT_EQ(store.loadTrouble(), c.trouble);
            EXPECT_FALSE(store.keyExists("HKEY_CURRENT_USER"));
            EXPECT_FALSE(fs::exists(fs::symlink_status(aside))); // reading alone changes nothing
            ASSERT_TRUE(store.writeString(kProgramKey, "x", "1"));
            ASSERT_TRUE(store.damagedSetAside());
            EXPECT_EQ(*store.damagedSetAside(), aside);
        }
        struct stat moved {};
        ASSERT_EQ(::lstat(aside.c_str(), &moved), 0);
        EXPECT_EQ(moved.st_ino, was.st_ino);
        EXPECT_EQ(fs::symlink_status(aside).type(), c.kind);
        EXPECT_EQ(moved.st_size, was.st_size);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        if (fs::exists(fs::symlink_status(pipe))) {
            EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo); // the link's pipe untouched
        }
        RegistryStore reopened(file);
        EXPECT_TRUE(reopened.loadError().empty()) << reopened.loadError();
        EXPECT_EQ(reopened.readString(kProgramKey, "x"), "1");
        fs::remove(file);
        fs::remove(aside);
        fs::remove(pipe);
    }
    // A device is only read: a link to one is refused unread as well.
    fs::create_symlink("/dev/zero", file);
    {
        const RegistryStore store(file);
        EXPECT_EQ(store.loadTrouble(), RegistryStore::Trouble::NotARegularFile);
        EXPECT_FALSE(store.keyExists("HKEY_CURRENT_USER"));
    }
    fs::remove(file);
    // A damaged file within the bound is read, and moved aside whole, as it is.
    qeltest::writeAll(file, "");
    fs::resize_file(file, kBound);
    {
        RegistryStore store(file);
        EXPECT_NE(store.loadError().find("moved"), std::string::npos) << store.loadError();
        EXPECT_EQ(store.loadTrouble(), RegistryStore::Trouble::Damaged);
        ASSERT_TRUE(store.writeString(kProgramKey, "x", "1"));
    }
    EXPECT_EQ(fs::file_size(aside), kBound);
}

// A damaged store holds the user's settings: it is moved aside as the file it was, with its owner's mode,
// never written again as a new file that others may read.
TEST_F(RegistryStoreTest, ADamagedStoreIsKeptWithItsOwnMode) {
    namespace fs = std::filesystem;
    const std::string bytes = "my own damaged settings";
    qeltest::writeAll(file, bytes);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    struct stat was {};
    ASSERT_EQ(::stat(file.c_str(), &was), 0);
    ASSERT_TRUE(RegistryStore(file).writeNumber(kProgramKey, "n", 1));
    const fs::path aside = file.string() + ".damaged";
    struct stat kept {};
    ASSERT_EQ(::lstat(aside.c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, was.st_ino);
    EXPECT_EQ(kept.st_mode & 07777, 0600u);
    EXPECT_EQ(qeltest::readAll(aside), bytes);
}

// A user id nobody on this machine has.
uid_t unusedUid() {
    for (uid_t id = 47000;; ++id) {
        if (::getpwuid(id) == nullptr)
            return id;
    }
}

// Another user names a link to a file of ours as the store (in a shared folder, or in their own home that
// root starts the program with): the file is not read through it, and what is set aside is the link itself,
// never a copy of the file that the other user could read. A folder link of theirs on the way is not passed
// at all. The other user is played by a link given to an unused user id, which only root can do.
TEST_F(RegistryStoreTest, ALinkAnotherUserMadeIsNotFollowed) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    const uid_t other = unusedUid();
    const fs::path secret = dir / "mine.txt";
    const fs::path aside = file.string() + ".damaged";
    const std::string store =
        "Kelvaro registry store 2\nkey 1 \"HKEY_CURRENT_USER\"\nsz \"pin\" \"4711\"\nend\n";
    for (const std::string &bytes : {store, std::string("pin 4711, no store")}) {
        SCOPED_TRACE(bytes);
        qeltest::writeAll(secret, bytes);
        ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
        fs::create_symlink(secret, file);
        ASSERT_EQ(::lchown(file.c_str(), other, other), 0);
        {
            RegistryStore s(file);
            EXPECT_EQ(s.loadTrouble(), RegistryStore::Trouble::PlantedLink);
            EXPECT_NE(s.loadError().find(file.string()), std::string::npos) << s.loadError();
            EXPECT_EQ(s.readString("HKEY_CURRENT_USER", "pin"), "");
            ASSERT_TRUE(s.writeString(kProgramKey, "x", "1"));
        }
        EXPECT_TRUE(fs::is_symlink(aside));
        EXPECT_EQ(fs::read_symlink(aside), secret);
        EXPECT_EQ(qeltest::readAll(secret), bytes);
        EXPECT_EQ(fs::status(secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        for (const auto &e : fs::directory_iterator(dir.path()))
            if (e.path() != secret && fs::is_regular_file(fs::symlink_status(e.path()))) {
                EXPECT_EQ(qeltest::readAll(e.path()).find("4711"), std::string::npos) << e.path();
            }
        EXPECT_EQ(RegistryStore(file).readString(kProgramKey, "x"), "1");
        fs::remove(file);
        fs::remove(aside);
    }

    // Their link as a folder on the way: nothing behind it is read, moved or written.
    const fs::path mine = dir / "my-folder";
    fs::create_directory(mine);
    qeltest::writeAll(mine / "registry.txt", store);
    const fs::path theirs = dir / "their-folder";
    fs::create_directory_symlink(mine, theirs);
    ASSERT_EQ(::lchown(theirs.c_str(), other, other), 0);
    RegistryStore behind(theirs / "registry.txt");
    EXPECT_EQ(behind.loadTrouble(), RegistryStore::Trouble::CannotRead);
    EXPECT_EQ(behind.readString("HKEY_CURRENT_USER", "pin"), "");
    EXPECT_FALSE(behind.writeString(kProgramKey, "x", "1"));
    EXPECT_EQ(qeltest::readAll(mine / "registry.txt"), store);
    EXPECT_FALSE(fs::exists(mine / "registry.txt.damaged"));
}

TEST_F(RegistryStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirstCopy) {
    qeltest::writeAll(file, "first damage");
    ASSERT_TRUE(RegistryStore(file).writeNumber(kProgramKey, "n", 1));
    qeltest::writeAll(file, "second damage");
    ASSERT_TRUE(RegistryStore(file).writeNumber(kProgramKey, "n", 2));
    EXPECT_EQ(qeltest::readAll(file.string() + ".damaged"), "first damage");
    EXPECT_EQ(qeltest::readAll(file.string() + ".damaged-2"), "second damage");
}

TEST_F(RegistryStoreTest, EmptyFileAndEditorLeftoversAreAccepted) {
    qeltest::writeAll(file, "");
    EXPECT_TRUE(RegistryStore(file).loadError().empty());
    qeltest::writeAll(file, "\xEF\xBB\xBFKelvaro registry store 1\r\n\r\nkey \"HKEY_CURRENT_USER\\\\A\"\r\n"
                            "  dword \"n\" 3  \r\nend\r\n");
    RegistryStore store(file);
    EXPECT_TRUE(store.loadError().empty()) << store.loadError();
    EXPECT_EQ(store.readNumber("HKEY_CURRENT_USER\\A", "n"), 3);
}

TEST_F(RegistryStoreTest, AStoreThatCannotBeReadIsNeverReplaced) {
    std::filesystem::create_directory(file); // reading a folder fails, as an unreadable file would
    RegistryStore store(file);
    EXPECT_NE(store.loadError().find("Cannot read"), std::string::npos) << store.loadError();
    auto r = store.writeString(kProgramKey, "x", "1");
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST_F(RegistryStoreTest, AFailedWriteIsReportedAndChangesNothing) {
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString(kProgramKey, "Kept", "old"));
    const std::string before = qeltest::readAll(file);

    // A file-size limit makes the write fail half-way, as a full disk would.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto r1 = store.writeString(kProgramKey, "Kept", std::string(8192, 'x'));
    auto r2 = store.writeString(kProgramKey, "New", std::string(8192, 'y'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(r1);
    EXPECT_FALSE(r1.error.empty());
    EXPECT_FALSE(r2);
    EXPECT_EQ(store.readString(kProgramKey, "Kept"), "old");
    EXPECT_FALSE(store.value(kProgramKey, "New"));
    EXPECT_EQ(qeltest::readAll(file), before);
}

// Each write replaces the file (a new inode); one that changes nothing must not.
TEST_F(RegistryStoreTest, AWriteThatChangesNothingLeavesTheFileAlone) {
    auto inode = [&] {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString(kProgramKey, "Name", "same"));
    ASSERT_TRUE(store.writeNumber(kProgramKey, "Count", 3));
    const ino_t first = inode();

    struct Case {
        const char *what;
        std::function<plat::WriteResult()> write;
        bool rewrites;
    };
    const Case cases[] = {
        {"same text", [&] { return store.writeString(kProgramKey, "Name", "same"); }, false},
        {"same text, name in other case", [&] { return store.writeString(kProgramKey, "NAME", "same"); },
         false},
        {"same number", [&] { return store.writeNumber(kProgramKey, "Count", 3); }, false},
        {"existing key", [&] { return store.createKey(kProgramKey); }, false},
        {"same digits as text", [&] { return store.writeString(kProgramKey, "Count", "3"); }, true},
    };
    for (const auto &c : cases) {
        const ino_t before = inode();
        EXPECT_TRUE(c.write()) << c.what;
        EXPECT_EQ(inode() != before, c.rewrites) << c.what;
    }
    EXPECT_NE(first, inode());
    EXPECT_EQ(store.value(kProgramKey, "Count"), RegValue::fromString("3"));

    // A store file removed by another program is written again, even with the value it had.
    std::filesystem::remove(file);
    ASSERT_TRUE(store.writeString(kProgramKey, "Name", "same"));
    EXPECT_EQ(RegistryStore(file).readString(kProgramKey, "Name"), "same");
}

// A group of settings costs one write: the changes of a batch wait in memory, readable, and the end of
// the outermost batch writes them together.
TEST_F(RegistryStoreTest, ABatchWritesItsChangesOnceWhenItEnds) {
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString(kProgramKey, "Before", "on disk"));
    ASSERT_EQ(store.fileWrites(), 1u);
    {
        RegistryStore::Batch outer(store);
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(store.writeNumber(kProgramKey, "Value" + std::to_string(i), i));
        {
            RegistryStore::Batch inner(store);
            ASSERT_TRUE(store.writeString(kProgramKey, "Before", "changed"));
            ASSERT_TRUE(store.createKey("HKEY_CURRENT_USER\\Software\\Other"));
        }
        ASSERT_TRUE(store.deleteValue(kProgramKey, "Value0"));
        EXPECT_EQ(store.fileWrites(), 1u) << "nothing written while the batch lives";
        EXPECT_EQ(store.readNumber(kProgramKey, "Value49"), 49);
        EXPECT_EQ(store.readString(kProgramKey, "Before"), "changed");
        EXPECT_EQ(RegistryStore(file).readString(kProgramKey, "Before"), "on disk");
    }
    EXPECT_EQ(store.fileWrites(), 2u);
    RegistryStore fromDisk(file);
    EXPECT_EQ(fromDisk.readString(kProgramKey, "Before"), "changed");
    EXPECT_EQ(fromDisk.readNumber(kProgramKey, "Value49"), 49);
    EXPECT_FALSE(fromDisk.value(kProgramKey, "Value0"));
    EXPECT_TRUE(fromDisk.keyExists("HKEY_CURRENT_USER\\Software\\Other"));

    // A batch that changes nothing writes nothing; outside a batch every change is written at once.
    {
        RegistryStore::Batch same(store);
        ASSERT_TRUE(store.writeString(kProgramKey, "Before", "changed"));
    }
    EXPECT_EQ(store.fileWrites(), 2u);
    ASSERT_TRUE(store.writeString(kProgramKey, "After", "at once"));
    EXPECT_EQ(store.fileWrites(), 3u);
    EXPECT_EQ(RegistryStore(file).readString(kProgramKey, "After"), "at once");
}

// The start writes settings that it writes back before the batch ends: a batch that ends where it began
// leaves the file alone, and a refused change inside a batch leaves the others standing.
TEST_F(RegistryStoreTest, ABatchThatEndsWhereItBeganWritesNothing) {
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString(kProgramKey, "Name", "first"));
    ASSERT_TRUE(store.writeNumber(kProgramKey, "Count", 7));
    const std::string before = qeltest::readAll(file);
    ASSERT_EQ(store.fileWrites(), 2u);
    {
        RegistryStore::Batch batch(store);
        ASSERT_TRUE(store.writeString(kProgramKey, "Name", "second"));
        ASSERT_TRUE(store.writeNumber(kProgramKey, "Count", 8));
        ASSERT_TRUE(store.createKey("HKEY_CURRENT_USER\\Software\\Passing"));
        EXPECT_FALSE(store.deleteValue(kProgramKey, "Missing"));
        EXPECT_EQ(store.readString(kProgramKey, "Name"), "second");
        ASSERT_TRUE(store.deleteKey("HKEY_CURRENT_USER\\Software\\Passing"));
        ASSERT_TRUE(store.writeNumber(kProgramKey, "Count", 7));
        ASSERT_TRUE(store.writeString(kProgramKey, "Name", "first"));
    }
    EXPECT_EQ(store.fileWrites(), 2u);
    EXPECT_EQ(qeltest::readAll(file), before);

    // The same batch with one change kept writes it, once.
    {
        RegistryStore::Batch batch(store);
        ASSERT_TRUE(store.writeString(kProgramKey, "Name", "second"));
        EXPECT_FALSE(store.deleteKey("HKEY_CURRENT_USER\\Software\\Passing"));
        ASSERT_TRUE(store.writeNumber(kProgramKey, "Count", 8));
        ASSERT_TRUE(store.writeNumber(kProgramKey, "Count", 7));
    }
    EXPECT_EQ(store.fileWrites(), 3u);
    RegistryStore fromDisk(file);
    EXPECT_EQ(fromDisk.readString(kProgramKey, "Name"), "second");
    EXPECT_EQ(fromDisk.readNumber(kProgramKey, "Count"), 7);
    EXPECT_FALSE(fromDisk.keyExists("HKEY_CURRENT_USER\\Software\\Passing"));
}

// The batch's write fails as a single write would: the changes are dropped and the file stays as it was.
TEST_F(RegistryStoreTest, ABatchWhoseWriteFailsLeavesTheFileAndTheStoreAsTheyWere) {
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString(kProgramKey, "Kept", "old"));
    const std::string before = qeltest::readAll(file);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1024;
    {
        RegistryStore::Batch batch(store);
        ASSERT_TRUE(store.writeString(kProgramKey, "Kept", std::string(8192, 'x')));
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(qeltest::readAll(file), before);
    EXPECT_EQ(store.readString(kProgramKey, "Kept"), "old");
}

TEST_F(RegistryStoreTest, AFolderInTheWayIsReported) {
    qeltest::writeAll(dir / "notafolder", "x");
    RegistryStore store(dir / "notafolder" / "registry.txt");
    auto r = store.writeNumber(kProgramKey, "n", 1);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("notafolder"), std::string::npos) << r.error;
    EXPECT_FALSE(store.value(kProgramKey, "n"));
}

TEST_F(RegistryStoreTest, StoresOnOneFileSeeEachOthersChanges) {
    RegistryStore a(file);
    RegistryStore b(file);
    ASSERT_TRUE(a.writeString(kProgramKey, "FromA", "1"));
    EXPECT_EQ(b.readString(kProgramKey, "FromA"), "1");
    ASSERT_TRUE(b.writeString(kProgramKey, "FromB", "2"));
    ASSERT_TRUE(a.writeString(kProgramKey, "FromA2", "3"));
    RegistryStore c(file);
    EXPECT_EQ(c.valueNames(kProgramKey), (std::vector<std::string>{"FromA", "FromB", "FromA2"}));
    // A store removed from disk by another program reads as empty.
    std::filesystem::remove(file);
    EXPECT_FALSE(a.keyExists(kProgramKey));
}

// A store file of layout 1 whose one key has the given parts below HKEY_CURRENT_USER.
std::string storeWithKey(size_t parts, const std::string &part) {
    std::string key = "HKEY_CURRENT_USER";
    for (size_t i = 0; i < parts; ++i)
        key += "\\\\" + part;
    return "Kelvaro registry store 1\nkey \"" + key + "\"\nsz \"v\" \"deep\"\nend\n";
}

std::string keyOf(size_t parts, const std::string &part) {
    std::string key = "HKEY_CURRENT_USER";
    for (size_t i = 0; i < parts; ++i)
        key += "\\" + part;
    return key;
}

TEST_F(RegistryStoreTest, KeysDeeperOrLongerThanThePlatformAllowsMakeTheFileDamaged) {
    const std::string longest(255, 'k');
    std::string longestSwedish;
    for (int i = 0; i < 255; ++i)
        longestSwedish += "å"; // characters, not bytes
    struct Case {
        size_t parts; // below the root
        std::string part;
        bool fits;
        std::string why;
    };
    const Case cases[] = {
        {511, "a", true, ""},   {512, "a", false, "512 levels"}, {50000, "a", false, "512 levels"},
        {1, longest, true, ""}, {1, longestSwedish, true, ""},   {1, longest + "k", false, "255 characters"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.parts) + " parts of " + std::to_string(c.part.size()) + " bytes");
        const std::string bytes = storeWithKey(c.parts, c.part);
        qeltest::writeAll(file, bytes);
        std::filesystem::remove(file.string() + ".damaged");
        {
            RegistryStore store(file);
            if (c.fits) {
                EXPECT_EQ(store.loadError(), "");
                EXPECT_EQ(store.readString(keyOf(c.parts, c.part), "v"), "deep");
                // The tree is copied for a change, written and read back whole.
                ASSERT_TRUE(store.writeString(keyOf(c.parts, c.part), "w", "2"));
                RegistryStore reopened(file);
                EXPECT_EQ(reopened.loadError(), "");
                EXPECT_EQ(reopened.readString(keyOf(c.parts, c.part), "v"), "deep");
                EXPECT_EQ(reopened.readString(keyOf(c.parts, c.part), "w"), "2");
                continue;
            }
            EXPECT_NE(store.loadError().find("damaged"), std::string::npos) << store.loadError();
            EXPECT_NE(store.loadError().find(c.why), std::string::npos) << store.loadError();
            EXPECT_FALSE(store.keyExists("HKEY_CURRENT_USER"));
            ASSERT_TRUE(store.writeString("HKEY_CURRENT_USER\\B", "y", "2"));
        }
        EXPECT_EQ(qeltest::readAll(file.string() + ".damaged"), bytes);
    }
}

TEST_F(RegistryStoreTest, KeysBeyondTheLimitsAreNotWritten) {
    RegistryStore store(file);
    ASSERT_TRUE(store.writeString("HKEY_CURRENT_USER\\Kept", "x", "1"));
    const std::string before = qeltest::readAll(file);
    for (const std::string &key : {keyOf(512, "a"), keyOf(1, std::string(256, 'k'))}) {
        auto written = store.writeString(key, "v", "1");
        EXPECT_FALSE(written);
        EXPECT_FALSE(written.error.empty());
        EXPECT_FALSE(store.createKey(key));
        EXPECT_EQ(qeltest::readAll(file), before);
    }
    EXPECT_TRUE(store.writeString(keyOf(511, "a"), "v", "1"));
}

TEST_F(RegistryStoreTest, ADeepKeyIsWrittenWithoutRepeatingItsPath) {
    const std::string part = "level_name";
    // A value on every level, so that every key has its own line.
    std::string bytes = "Kelvaro registry store 1\n";
    std::string key = "HKEY_CURRENT_USER";
    for (size_t n = 0; n < 511; ++n) {
        key += "\\\\" + part;
        bytes += "key \"" + key + "\"\nsz \"v\" \"" + std::to_string(n) + "\"\n";
    }
    bytes += "end\n";
    qeltest::writeAll(file, bytes);
    RegistryStore store(file);
    ASSERT_EQ(store.loadError(), "");
    ASSERT_TRUE(store.writeNumber("HKEY_CURRENT_USER", "n", 1));
    // Repeating every path would take about 1.5 MB; each key's own name takes some 30 bytes a level.
    EXPECT_LT(qeltest::readAll(file).size(), 40000u);
    RegistryStore reopened(file);
    EXPECT_EQ(reopened.readString(keyOf(511, part), "v"), "510");
    EXPECT_EQ(reopened.readString(keyOf(200, part), "v"), "199");
    EXPECT_EQ(reopened.readNumber("HKEY_CURRENT_USER", "n"), 1);
}

TEST_F(RegistryStoreTest, ManyValuesOrSiblingKeysReadQuickly) {
    // Sizes of stores that once took seconds to read; a generous bound that holds under the sanitizers.
    std::string values = "Kelvaro registry store 1\nkey \"HKEY_CURRENT_USER\\\\Many\"\n";
    for (int i = 0; i < 20000; ++i)
        values += "dword \"Value" + std::to_string(i) + "\" " + std::to_string(i) + "\n";
    values += "end\n";
    std::string keys = "Kelvaro registry store 1\n";
    for (int i = 40000; i-- > 0;) // backwards: each key sorts before the ones already read
        keys += "key \"HKEY_CURRENT_USER\\\\Many\\\\Key" + std::to_string(i) + "\"\n";
    keys += "end\n";

    for (const std::string *bytes : {&values, &keys}) {
        qeltest::writeAll(file, *bytes);
        // Processor time, the best of three, so that a busy machine does not make the test fail.
        double seconds = 1e9;
        std::unique_ptr<RegistryStore> read;
        for (int attempt = 0; attempt < 3; ++attempt) {
            read.reset();
            const std::clock_t start = std::clock();
            read = std::make_unique<RegistryStore>(file);
            seconds = std::min(seconds, double(std::clock() - start) / CLOCKS_PER_SEC);
        }
        const RegistryStore &store = *read;
        ASSERT_EQ(store.loadError(), "");
        EXPECT_LT(seconds, 1.0);
        if (bytes == &values) {
            EXPECT_EQ(store.valueNames("HKEY_CURRENT_USER\\Many").size(), 20000u);
            EXPECT_EQ(store.readNumber("HKEY_CURRENT_USER\\Many", "VALUE19999"), 19999);
        } else {
            const auto names = store.subkeyNames("HKEY_CURRENT_USER\\Many");
            ASSERT_EQ(names.size(), 40000u);
            EXPECT_EQ(names.front(), "Key0");
            EXPECT_EQ(names[1], "Key1");
            EXPECT_EQ(names[2], "Key10");
            EXPECT_TRUE(store.keyExists("HKEY_CURRENT_USER\\Many\\KEY39999"));
        }
    }
}

TEST(RegistryStoreDefaultPath, LivesInTheConfigFolderWhichIsCreatedOnFirstWrite) {
    qeltest::TempDir dir;
    qeltest::EnvOverride env;
    env.set("XDG_CONFIG_HOME", dir.path().c_str());
    auto path = RegistryStore::defaultPath();
    ASSERT_FALSE(std::filesystem::exists(dir / "Kelvaro"));
    bool written = static_cast<bool>(RegistryStore(path).writeNumber(kProgramKey, "n", 1));

    EXPECT_EQ(path, dir.path() / "Kelvaro" / "registry.txt");
    EXPECT_TRUE(written);
    EXPECT_EQ(RegistryStore(path).readNumber(kProgramKey, "n"), 1);
}

} // namespace
