#include "relocor_core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace relocor;

namespace {

struct Folders {
    fs::path root;
    Folders(const fs::path &base = fs::temp_directory_path()) {
        root = base / ("relocor_" + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "from");
        fs::create_directories(root / "to");
    }
    ~Folders() { fs::remove_all(root); }
    fs::path from() const { return root / "from"; }
    fs::path to() const { return root / "to"; }
};

void write(const fs::path &p, const std::string &bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}
std::string read(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// A small tmpfs of the test's own, where the process may mount one (as root); empty otherwise.
struct SmallTmpfs {
    fs::path at;
    explicit SmallTmpfs(const char *size) {
        fs::path p = fs::temp_directory_path() / ("relocor_tmpfs_" + std::to_string(::getpid()));
        fs::create_directories(p);
        const std::string options = std::string("size=") + size;
        if (::mount("tmpfs", p.c_str(), "tmpfs", 0, options.c_str()) == 0)
            at = p;
        else
            fs::remove(p);
    }
    ~SmallTmpfs() {
        if (!at.empty()) {
            ::umount2(at.c_str(), MNT_DETACH);
            fs::remove_all(at);
        }
    }
};

dev_t deviceOf(const fs::path &p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_dev;
}

} // namespace

TEST(RelocorSplit, ThePathSplitsAtTheLastSlash) {
    const struct {
        const char *text, *folder, *name;
    } cases[] = {
        {"/home/a/fil.txt", "/home/a", "fil.txt"},
        {"/fil.txt", "/", "fil.txt"},
        {"/home/a/", "/home/a", ""},
        {"fil.txt", "", "fil.txt"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        auto s = splitPath(c.text);
        EXPECT_EQ(s.folder, c.folder) << c.text;
        EXPECT_EQ(s.name, c.name) << c.text;
    }
}

TEST(RelocorPlan, AskTheRightQuestionOrRefuse) {
    Folders f;
    write(f.from() / "a.txt", "A");
    write(f.to() / "b.txt", "B");
    write(f.from() / "b.txt", "newB");
    fs::create_directories(f.to() / "dir.txt");
    write(f.from() / "dir.txt", "D");
    const std::string from = f.from().string(), to = f.to().string();
    const struct {
        const char *what;
        std::string source;
        fs::path target;
        bool copy;
        Plan::Kind kind;
        std::string question; // "" when refused
    } cases[] = {
        {"move", from + "/a.txt", f.to(), false, Plan::Kind::Move,
         "Är det rätt att du vill flytta filen a.txt på plats " + from + " till " + to},
        {"copy", from + "/a.txt", f.to(), true, Plan::Kind::Copy,
         "Är det rätt att du vill kopiera filen a.txt på plats " + from + " till " + to},
        {"replace", from + "/b.txt", f.to(), true, Plan::Kind::Replace,
         "Det finns redan en fil med det namnet b.txt på plats " + to + "vill du ersätta denna?"},
        {"same file", from + "/a.txt", f.from(), false, Plan::Kind::Refused, ""},
        {"initial text", "*.*", f.to(), false, Plan::Kind::Refused, ""},
        {"empty", "", f.to(), false, Plan::Kind::Refused, ""},
        {"ends in a slash", from + "/", f.to(), false, Plan::Kind::Refused, ""},
        {"missing source", from + "/saknas.txt", f.to(), false, Plan::Kind::Refused, ""},
        {"source is a folder", to, f.from(), false, Plan::Kind::Refused, ""},
        {"missing target folder", from + "/a.txt", f.root / "nowhere", false, Plan::Kind::Refused, ""},
        {"target is a folder", from + "/dir.txt", f.to(), false, Plan::Kind::Refused, ""},
    };
    for (const auto &c : cases) {
        Plan p = planAction(c.source, c.target, c.copy);
        EXPECT_EQ(p.kind, c.kind) << c.what;
        if (c.kind == Plan::Kind::Refused)
            EXPECT_FALSE(p.message.empty()) << c.what;
        else
            EXPECT_EQ(p.message, c.question) << c.what;
    }
}

// A hard link in the target folder is the same file (device and inode): never replaced by itself.
TEST(RelocorPlan, AHardLinkOfTheFileIsTheSameFile) {
    Folders f;
    write(f.from() / "a.txt", "A");
    fs::create_hard_link(f.from() / "a.txt", f.to() / "a.txt");
    Plan p = planAction((f.from() / "a.txt").string(), f.to(), false);
    EXPECT_EQ(p.kind, Plan::Kind::Refused);
    EXPECT_FALSE(carryOut(p).ok);
    EXPECT_EQ(read(f.from() / "a.txt"), "A");
}

TEST(RelocorCarryOut, MoveCopyAndReplace) {
    Folders f;
    write(f.from() / "m.txt", "M");
    write(f.from() / "c.txt", "C");
    write(f.from() / "r.txt", "new");
    write(f.to() / "r.txt", "old");
    ::chmod((f.from() / "c.txt").c_str(), 0640);

    ASSERT_TRUE(carryOut(planAction((f.from() / "m.txt").string(), f.to(), false)).ok);
    EXPECT_FALSE(fs::exists(f.from() / "m.txt"));
    EXPECT_EQ(read(f.to() / "m.txt"), "M");

    ASSERT_TRUE(carryOut(planAction((f.from() / "c.txt").string(), f.to(), true)).ok);
    EXPECT_EQ(read(f.from() / "c.txt"), "C");
    EXPECT_EQ(read(f.to() / "c.txt"), "C");
    EXPECT_EQ(fs::status(f.to() / "c.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    Plan replace = planAction((f.from() / "r.txt").string(), f.to(), true);
    ASSERT_EQ(replace.kind, Plan::Kind::Replace);
    ASSERT_TRUE(carryOut(replace).ok);
    EXPECT_EQ(read(f.to() / "r.txt"), "new");
    EXPECT_EQ(read(f.from() / "r.txt"), "new");
    // No temporary file is left beside it.
    int entries = 0;
    for (auto &e : fs::directory_iterator(f.to()))
        entries += e.path().filename().string().rfind(".relocor-", 0) == 0;
    EXPECT_EQ(entries, 0);
}

// A copy that fails keeps the old target and the source: a target folder that cannot be written (as a
// user), or a filesystem too small for the file (a tmpfs of 64 KiB, as root).
TEST(RelocorCarryOut, AFailedReplaceKeepsTheOldFile) {
    Folders f;
    SmallTmpfs small("64k");
    fs::path to = f.to();
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        if (small.at.empty())
            GTEST_SKIP() << "root, and no tmpfs could be mounted";
        to = small.at;
    }
    write(f.from() / "r.txt", std::string(asRoot ? 200000 : 3, 'n'));
    write(to / "r.txt", "old");
    Plan replace = planAction((f.from() / "r.txt").string(), to, false);
    ASSERT_EQ(replace.kind, Plan::Kind::Replace);
    if (!asRoot)
        ::chmod(to.c_str(), 0555);
    Done done = carryOut(replace);
    if (!asRoot)
        ::chmod(to.c_str(), 0755);
    EXPECT_FALSE(done.ok);
    EXPECT_FALSE(done.error.empty());
    EXPECT_EQ(read(to / "r.txt"), "old");
    EXPECT_TRUE(fs::exists(f.from() / "r.txt"));
    int temps = 0;
    for (auto &e : fs::directory_iterator(to))
        temps += e.path().filename().string().rfind(".relocor-", 0) == 0;
    EXPECT_EQ(temps, 0);
}

// A link of the same name in the target is replaced as a link: what it pointed at stays as it was.
TEST(RelocorCarryOut, ALinkInTheTargetIsReplacedNotFollowed) {
    Folders f;
    write(f.root / "pekad.txt", "pointed at");
    fs::create_symlink(f.root / "pekad.txt", f.to() / "l.txt");
    write(f.from() / "l.txt", "L");
    for (bool copy : {true, false}) {
        if (!copy) {
            fs::remove(f.to() / "l.txt");
            fs::create_symlink(f.root / "pekad.txt", f.to() / "l.txt");
        }
        Plan p = planAction((f.from() / "l.txt").string(), f.to(), copy);
        ASSERT_EQ(p.kind, Plan::Kind::Replace) << copy;
        ASSERT_TRUE(carryOut(p).ok) << copy;
        EXPECT_FALSE(fs::is_symlink(f.to() / "l.txt")) << copy;
        EXPECT_EQ(read(f.to() / "l.txt"), "L") << copy;
        EXPECT_EQ(read(f.root / "pekad.txt"), "pointed at") << copy;
    }
}

// A wildcard in the name is a name: only the file with exactly that name counts, and nothing else moves.
TEST(RelocorCarryOut, AWildcardNameIsNeverAPattern) {
    Folders f;
    write(f.from() / "*.txt", "star");
    write(f.from() / "a.txt", "A");
    write(f.to() / "b.txt", "B");
    Plan p = planAction((f.from() / "*.txt").string(), f.to(), false);
    ASSERT_EQ(p.kind, Plan::Kind::Move) << "b.txt is not a file named *.txt";
    ASSERT_TRUE(carryOut(p).ok);
    EXPECT_EQ(read(f.to() / "*.txt"), "star");
    EXPECT_EQ(read(f.to() / "b.txt"), "B");
    EXPECT_EQ(read(f.from() / "a.txt"), "A");
    EXPECT_FALSE(fs::exists(f.to() / "a.txt"));
}

// Something that appears at the target while the question is open is not overwritten unasked.
TEST(RelocorCarryOut, ATargetThatAppearedMeanwhileIsNotOverwritten) {
    Folders f;
    write(f.from() / "a.txt", "A");
    for (bool copy : {true, false}) {
        fs::remove(f.to() / "a.txt");
        Plan p = planAction((f.from() / "a.txt").string(), f.to(), copy);
        ASSERT_NE(p.kind, Plan::Kind::Replace);
        write(f.to() / "a.txt", "someone else's");
        Done done = carryOut(p);
        EXPECT_FALSE(done.ok) << copy;
        EXPECT_FALSE(done.error.empty()) << copy;
        EXPECT_EQ(read(f.to() / "a.txt"), "someone else's") << copy;
        EXPECT_EQ(read(f.from() / "a.txt"), "A") << copy;
    }
}

// A tmpfs of the test's own (else /dev/shm) is another filesystem than the temporary folder: the move is a
// copy, sync, rename and unlink, and the moved file keeps its bytes.
TEST(RelocorCarryOut, AMoveAcrossFilesystems) {
    SmallTmpfs own("4m");
    const fs::path other = own.at.empty() ? fs::path("/dev/shm") : own.at;
    if (!fs::is_directory(other))
        GTEST_SKIP() << "no tmpfs";
    Folders local(fs::temp_directory_path());
    Folders remote(other);
    if (deviceOf(local.from()) == deviceOf(remote.to()))
        GTEST_SKIP() << "the temporary folder is on the same filesystem as " << other;
    std::string bytes(300000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    write(local.from() / "stor.bin", bytes);
    write(remote.to() / "ersatt.bin", "old");
    write(local.from() / "ersatt.bin", "new");

    ASSERT_TRUE(carryOut(planAction((local.from() / "stor.bin").string(), remote.to(), false)).ok);
    EXPECT_FALSE(fs::exists(local.from() / "stor.bin"));
    EXPECT_EQ(read(remote.to() / "stor.bin"), bytes);

    Plan p = planAction((local.from() / "ersatt.bin").string(), remote.to(), false);
    ASSERT_EQ(p.kind, Plan::Kind::Replace);
    ASSERT_TRUE(carryOut(p).ok);
    EXPECT_EQ(read(remote.to() / "ersatt.bin"), "new");
    EXPECT_FALSE(fs::exists(local.from() / "ersatt.bin"));
}
