/*
 * Checks how ChooseExportTextFile asks for a file and what it makes of the answer, with lambdas in
 * place of the dialog and the texts.
 */
#include "export/export_text_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qel {
namespace {

TEST(ExportTextFile, AsksForATextFileWithTheWindowsTexts) {
    // Collects each request, so the test can tell that the dialog was asked once and with which
    // texts.
    std::vector<SaveDialogRequest> asked;
    const SaveDialog dialog = [&](const SaveDialogRequest &r) -> std::optional<std::string> {
        asked.push_back(r);
        return "C:\\out\\kurvor.txt";
    };
    const TextByNumber text = [](int n) { return "text " + std::to_string(n); };
    EXPECT_EQ(ChooseExportTextFile(dialog, text), std::optional<std::string>("C:\\out\\kurvor.txt"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fileName, "*.txt");
    EXPECT_EQ(asked[0].defaultExt, "txt");
    EXPECT_EQ(asked[0].filter, "text 829");
    EXPECT_EQ(asked[0].title, "text 831");
}

TEST(ExportTextFile, NoFileWhenNothingWasChosen) {
    const TextByNumber text = [](int) { return std::string(); };
    EXPECT_EQ(ChooseExportTextFile(SaveDialog{}, text), std::nullopt) << "no dialog";
    // Three answers that name no file: a cancelled dialog, an empty name, and the proposed pattern
    // "*.txt" handed back unchanged. The last must not become a file of that name.
    const std::optional<std::string> answers[] = {std::nullopt, std::string(), std::string("*.txt")};
    for (const std::optional<std::string> &answer : answers) {
        const SaveDialog dialog = [&](const SaveDialogRequest &) { return answer; };
        // value_or gives the cancelled case a name in the failure message, as it has no string to
        // print.
        EXPECT_EQ(ChooseExportTextFile(dialog, text), std::nullopt) << answer.value_or("cancelled");
    }
}

} // namespace
} // namespace qel
