// Every reader of outside input, fed damaged copies of its seed files: each must read them or refuse them
// the way it documents, never crash or throw what its callers do not expect. The fuzz targets do the same
// at length; this runs a fixed, repeatable share of it in every build.
#include "readers.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <ostream>
#include <random>

namespace qelfuzz {
// Test names and failure messages show the reader by its name.
void PrintTo(const Reader &reader, std::ostream *out) {
    *out << reader.name;
}
} // namespace qelfuzz

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> seedFilesOf(const std::string &reader) {
    const fs::path folder = fs::path(QEL_FUZZ_CORPUS) / reader;
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end()); // the same order, so the same mutations, on every machine
    return files;
}

std::vector<std::string> seedsOf(const std::string &reader) {
    std::vector<std::string> seeds;
    for (const auto &f : seedFilesOf(reader))
        seeds.push_back(qeltest::readAll(f));
    return seeds;
}

// One damage of the kinds files suffer: a changed, lost or added byte, a cut, a repeated or lost stretch,
// a number made huge or negative.
std::string mutate(std::string bytes, std::mt19937 &random) {
    auto pick = [&](size_t n) {
        return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(random);
    };
    static const char special[] = {'\0', '\xFF', '\x7F', '\x80', '\n', '\r', '\t', '"', '\\', '-', '9', ','};
    const int rounds = 1 + static_cast<int>(pick(4));
    for (int round = 0; round < rounds; ++round) {
        switch (pick(8)) {
        case 0:
            if (!bytes.empty())
                bytes[pick(bytes.size())] ^= static_cast<char>(1u << pick(8));
            break;
        case 1:
            if (!bytes.empty())
                bytes[pick(bytes.size())] = special[pick(sizeof special)];
            break;
        case 2:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)),
                         special[pick(sizeof special)]);
            break;
        case 3:
            if (!bytes.empty())
                bytes.erase(pick(bytes.size()), 1 + pick(16));
            break;
        case 4:
            bytes.resize(pick(bytes.size() + 1));
            break;
        case 5:
            if (!bytes.empty()) {
                const size_t at = pick(bytes.size());
                bytes.insert(pick(bytes.size() + 1), bytes.substr(at, 1 + pick(64)));
            }
            break;
        case 6: { // a binary count or size made large or negative
            if (bytes.size() >= 4) {
                const size_t at = pick(bytes.size() - 3);
                const char words[][4] = {
                    {'\xFF', '\x7F', 0, 0}, {'\xFF', '\xFF', '\xFF', '\xFF'}, {0, 0, 0, '\x7F'}};
                std::copy_n(words[pick(3)], 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
            }
            break;
        }
        default: { // a text number made huge or negative
            const size_t at = bytes.find_first_of("0123456789", pick(bytes.size() + 1));
            if (at != std::string::npos) {
                const char *numbers[] = {"99999", "-1", "2147483648", "1e38", "-32769", "108"};
                bytes.replace(at, 1, numbers[pick(6)]);
            }
            break;
        }
        }
    }
    return bytes;
}

class ReaderMutation : public ::testing::TestWithParam<qelfuzz::Reader> {
protected:
    static void SetUpTestSuite() { qelfuzz::prepareProcess(); }
};

// The seeds are files the program reads today: a reader that refuses one fuzzes nothing past its refusal.
// A seed named "refused-…" is an input that once broke its reader; it is kept to be refused with a message.
TEST_P(ReaderMutation, EverySeedIsRead) {
    const qelfuzz::Reader reader = GetParam();
    const auto files = seedFilesOf(reader.name);
    ASSERT_FALSE(files.empty()) << "no seed files in fuzz/corpus/" << reader.name;
    for (const fs::path &file : files) {
        const bool refused = file.filename().string().rfind("refused-", 0) == 0;
        qelfuzz::lastRefusal().clear();
        try {
            reader.read(qeltest::readAll(file));
        } catch (const std::exception &e) {
            ADD_FAILURE() << file << ": " << e.what();
        }
        if (refused)
            EXPECT_NE(qelfuzz::lastRefusal(), "") << file;
        else
            EXPECT_EQ(qelfuzz::lastRefusal(), "") << file;
    }
}

TEST_P(ReaderMutation, DamagedSeedsAreReadOrRefused) {
    const qelfuzz::Reader reader = GetParam();
    const auto seeds = seedsOf(reader.name);
    ASSERT_FALSE(seeds.empty()) << "no seed files in fuzz/corpus/" << reader.name;

    auto readOne = [&](const std::string &bytes, const std::string &what) {
        try {
            reader.read(bytes);
        } catch (const std::exception &e) {
            ADD_FAILURE() << reader.name << ", " << what << ": " << e.what();
        }
    };
    for (size_t s = 0; s < seeds.size(); ++s)
        readOne(seeds[s], "seed " + std::to_string(s));

    std::mt19937 random(20261217);
    for (int m = 0; m < reader.suiteMutations && !HasFailure(); ++m) {
        const size_t s = static_cast<size_t>(m) % seeds.size();
        readOne(mutate(seeds[s], random), "mutation " + std::to_string(m) + " of seed " + std::to_string(s));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, ReaderMutation, ::testing::ValuesIn(qelfuzz::readers()),
                         [](const ::testing::TestParamInfo<qelfuzz::Reader> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
