// A written document handed to the desktop's launcher: the launcher gets the file, and its answer says
// whether an application took it.
#include "common/forms/desktop_open.h"

#include "support/qt_event_waits.h"
#include "support/test_env.h"

#include <QByteArray>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(DesktopOpen, TheLaunchersAnswerSaysWhetherTheFileIsShown) {
    // The launcher used here is a script written to the temporary folder, so the test means
    // nothing where that folder does not let files be executed.
    if (!qeltest::temporaryFolderRunsPrograms())
        GTEST_SKIP() << qeltest::kNoProgramsInTemp;
    struct Case {
        const char *what;
        int exitCode; // 3: no application for the file (xdg-open's own code), 4: the one found failed
        bool shown;
    };
    const Case cases[] = {{"an application took it", 0, true},
                          {"no application for the file", 3, false},
                          {"the application failed", 4, false}};
    const QByteArray path = qgetenv("PATH");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qeltest::TempDir bin;
        const fs::path launcher = bin / "xdg-open";
        const fs::path handed = bin / "handed.txt";
        // The script stores its first argument in handed.txt and ends with the case's exit code.
        // `printf '%s'` adds no newline, so the stored text can be compared with the path
        // character for character.
        std::ofstream(launcher) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << handed.string() << "'\nexit "
                                << c.exitCode << "\n";
        fs::permissions(launcher, fs::perms::owner_all);
        // The blank and the parentheses would split the name or break the command if the path went
        // unquoted through a shell.
        const std::string document = (bin / "Report (2).docx").string();
        std::ofstream(document) << "x";

        // With this folder as the whole PATH, a lookup of xdg-open finds the script and not an
        // installed launcher.
        qputenv("PATH", QByteArray::fromStdString(bin.path().string()));
        std::optional<bool> settled;
        QEventLoop loop;
        qel::openWithDesktop(document, [&](bool shown) {
            settled = shown;
            loop.quit();
        });
        // Restored before any assertion can leave the test, so a failure does not pass the short
        // PATH on to later tests.
        qputenv("PATH", path);
        // The answer may come during the call itself. A quit() before exec() is lost, so entering
        // the loop then would wait for the guard timer. If the guard ends the loop, `settled` is
        // still empty and the assertion below fails.
        if (!settled) {
            QTimer::singleShot(qeltest::kHangGuardMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        ASSERT_TRUE(settled.has_value()) << "the launcher's end is told";
        EXPECT_EQ(*settled, c.shown);
        std::ifstream in(handed);
        std::stringstream got;
        got << in.rdbuf();
        EXPECT_EQ(got.str(), document) << "the file, whole, as the one argument";
    }
}

TEST(DesktopOpen, ALauncherThatCannotStartShowsNothing) {
    if (!qeltest::temporaryFolderRunsPrograms())
        GTEST_SKIP() << qeltest::kNoProgramsInTemp;
    qeltest::TempDir bin;
    const fs::path launcher = bin / "xdg-open";
    std::ofstream(launcher) << "#!/nowhere/sh\n"; // found, but its interpreter is missing
    fs::permissions(launcher, fs::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(bin.path().string()));
    std::optional<bool> settled;
    QEventLoop loop;
    // A failed start must reach the callback too, as false; a caller waiting for its answer would
    // otherwise hang.
    qel::openWithDesktop((bin / "a.xlsx").string(), [&](bool shown) {
        settled = shown;
        loop.quit();
    });
    qputenv("PATH", path);
    if (!settled) {
        QTimer::singleShot(qeltest::kHangGuardMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    ASSERT_TRUE(settled.has_value());
    EXPECT_FALSE(*settled);
}

} // namespace
