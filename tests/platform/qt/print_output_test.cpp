// The one print path of the windows: the PDF goes into the folder it names, and the user is told where it
// went, or why there is none.
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"

#include "common/prompt.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The drawing callback handed to print(): it places one word at 2, 2 on a centimetre scale and
// returns the result of endDoc().
bool drawText(plat::PrinterCanvas &printer) {
    printer.scaleCentimetres(0, 0);
    printer.setCurrentX(2);
    printer.setCurrentY(2);
    printer.printText("page");
    return printer.endDoc();
}

TEST(PrintOutput, APrintWritesIntoItsFolderAndTellsTheFilesWholePath) {
    // The folder is temporary, so the file found below must come from this print.
    const qeltest::TempDir dir;
    qel::RecordingPrompt prompt;
    const plat::PrintOutput print(dir.path().string(), prompt);
    const plat::PagePdf out = print.print("page.pdf", drawText, "not printed");
    // The path must be absolute even if the temporary folder's path is relative.
    const fs::path expected = fs::absolute(dir.path() / "page.pdf");
    EXPECT_EQ(out.file.toStdString(), expected.string());
    EXPECT_TRUE(fs::exists(expected));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "PDF: " + expected.string());
}

TEST(PrintOutput, AFolderThatIsNotThereTellsTheFailureAndNamesNoFile) {
    const qeltest::TempDir dir;
    qel::RecordingPrompt prompt;
    const plat::PrintOutput print((dir.path() / "no" / "such").string(), prompt);
    const plat::PagePdf out = print.print("page.pdf", drawText, "not printed");
    EXPECT_TRUE(out.file.isEmpty());
    // The missing parent folder is not created on the way to the failure.
    EXPECT_FALSE(fs::exists(dir.path() / "no"));
    ASSERT_EQ(prompt.messages.size(), 1u);
    // rfind with position 0 matches at the start alone, so the message must begin with the
    // caller's text; more may follow it.
    EXPECT_EQ(prompt.messages[0].text.rfind("not printed", 0), 0u) << prompt.messages[0].text;
    EXPECT_EQ(prompt.messages[0].text.find("PDF: "), std::string::npos);
}

TEST(PrintOutput, SeveralFilesAreToldOneALineAndNoneIsToldNothing) {
    qel::RecordingPrompt prompt;
    // Nothing is written in this test, so the folder serves just to build the path checked at the
    // end.
    const plat::PrintOutput print("/work", prompt);
    print.tellPrinted({});
    EXPECT_TRUE(prompt.messages.empty()); // pages sent to a printer leave no file to tell of
    // Both files share one message, with the prefix once and a line feed between the paths.
    print.tellPrinted({QStringLiteral("/a/one.pdf"), QStringLiteral("/a/two.pdf")});
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "PDF: /a/one.pdf\n/a/two.pdf");
    EXPECT_EQ(print.pdfPath("x.pdf").toStdString(), "/work/x.pdf");
}

} // namespace
