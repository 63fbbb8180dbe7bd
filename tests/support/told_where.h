#pragma once
// Whether a print told the user where its file went: the file is there, and the last message the user saw
// names its whole path on a line of its own after "PDF: ".
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace qeltest {

inline ::testing::AssertionResult toldWhere(const ScriptedPrompt &prompt, const std::string &file) {
    namespace fs = std::filesystem;
    if (file.empty())
        return ::testing::AssertionFailure() << "no file was printed";
    if (!fs::exists(file))
        return ::testing::AssertionFailure() << file << " is not there";
    const std::string whole = fs::absolute(file).lexically_normal().string();
    if (prompt.asked().empty())
        return ::testing::AssertionFailure() << "nobody was told of " << whole;
    const std::string &last = prompt.asked().back().text;
    if (last.rfind("PDF: ", 0) == 0) {
        std::istringstream lines(last.substr(5));
        for (std::string line; std::getline(lines, line);)
            if (line == whole)
                return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the user was last told \"" << last << "\", not of " << whole;
}

} // namespace qeltest
