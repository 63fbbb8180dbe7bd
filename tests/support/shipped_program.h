#pragma once
// A program set up on its own copy of the shipped data, as the whole-program tests use it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qeltest {

// Copies the shipped data into root and points the program's settings there: its folders, a registry file
// of its own, a temporary folder and the English language file. The program itself is not started.
::testing::AssertionResult useShippedDataInEnglish(const std::filesystem::path &root);

// Loads the shipped language file of that name ("English.cod", "Svenska.cod") into the program's settings.
::testing::AssertionResult useShippedLanguage(const std::string &file);

// The same as a fixture member, for windows that are members made after it and take their texts when made.
struct ShippedLanguage {
    explicit ShippedLanguage(const std::string &file) { EXPECT_TRUE(useShippedLanguage(file)); }
};

} // namespace qeltest
