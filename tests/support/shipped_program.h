#pragma once
// A program set up on its own copy of the shipped data, as the whole-program tests use it.
#include <gtest/gtest.h>

#include <filesystem>

namespace qeltest {

// Copies the shipped data into root and points the program's settings there: its folders, a registry file
// of its own, a temporary folder and the English language file. The program itself is not started.
::testing::AssertionResult useShippedDataInEnglish(const std::filesystem::path &root);

} // namespace qeltest
