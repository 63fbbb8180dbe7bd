#include "ui/forms/program_desktop.h"

#include "common/forms/desktop_open.h"
#include "startup/program_state.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The windows' desktop answers through the hooks installed in the program state, and places windows on
// the program's main window.
TEST(ProgramDesktop, AnswersThroughTheProgramsHooksAndMainWindow) {
    qel::ScopedProgramState state;
    qel::WindowDesktop &desktop = qel::programDesktop();

    std::vector<std::string> asked, opened;
    qel::fileDialogHook() = [&asked](const qel::FileDialogRequest &r) {
        asked.push_back(r.title);
        return std::string("chosen.qel");
    };
    qel::openDocumentHook() = [&opened](const std::string &path) { opened.push_back(path); };
    qel::FileDialogRequest request;
    request.save = true;
    request.title = "Save as";
    EXPECT_EQ(desktop.askFile(nullptr, request), "chosen.qel");
    desktop.openDocument("report.pdf");
    EXPECT_EQ(asked, std::vector<std::string>{"Save as"});
    EXPECT_EQ(opened, std::vector<std::string>{"report.pdf"});

    // A 400 × 300 main window at (100, 50): a 200 × 100 window stands in its middle.
    QWidget main;
    main.setGeometry(100, 50, 400, 300);
    EXPECT_EQ(&desktop.forms(), &qel::formGlobals());
    desktop.forms().Grunden = &main;
    QWidget window;
    window.setGeometry(0, 0, 200, 100);
    qel::centreOnMainWindow(desktop.forms(), window);
    const QRect m = main.frameGeometry(), f = window.frameGeometry();
    EXPECT_EQ(f.x(), m.x() + (m.width() - f.width()) / 2);
    EXPECT_EQ(f.y(), m.y() + (m.height() - f.height()) / 2);
    qel::fileDialogHook() = {};
    qel::openDocumentHook() = {};
}

} // namespace
