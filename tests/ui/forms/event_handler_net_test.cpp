// The net under the event handlers: a handler's exception, caught where the event is delivered, is told to
// the user with the backup it wrote, and the open project stays as it was.
#include "ui/forms/event_handler_net.h"

#include "platform/vb.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/backup.h"
#include "startup/program_state.h"
#include "support/shipped_program.h"
#include "support/test_env.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using namespace qel;

class EventHandlerNet : public ::testing::Test {
protected:
    void SetUp() override {
        state->prompt = &prompt;
        ASSERT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
        project().Qe_Totalyta = 321;
    }
    // What the user sees of the open project: its file, its floor area and whether it is changed.
    static std::tuple<std::string, float, std::int16_t, double> projectSeen() {
        const Project &p = project();
        return {p.Ps_AktuelProjectFile, p.Qe_Totalyta, p.DataChanged, double(p.Pv_ChangeTime)};
    }

    qeltest::TempDir root;
    ScopedProgramState state;
    RecordingPrompt prompt;
};

// A box whose keystroke handler converts its text unchecked, as the building dialog's leakage rule did.
TEST_F(EventHandlerNet, AKeystrokeHandlersOverflowIsToldAndTheProjectKeptWithItsBackup) {
    QLineEdit box;
    QObject::connect(&box, &QLineEdit::textEdited, [](const QString &text) {
        if (text.endsWith('9'))
            throw vb::Overflow();
    });
    const auto before = projectSeen();
    fs::remove(backupProjectPath());
    bool reporting = false;
    QKeyEvent nine(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, "9");
    const bool delivered =
        catchHandlerFaults([&] { return QApplication::sendEvent(&box, &nine); }, reporting);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(reporting);
    ASSERT_EQ(prompt.messages.size(), 1u);
    const std::string &told = prompt.messages.front().text;
    EXPECT_NE(told.find("This could not be finished because of an error: "), std::string::npos) << told;
    EXPECT_NE(told.find(vb::Overflow().what()), std::string::npos) << told;
    EXPECT_NE(told.find(backupProjectPath().string()), std::string::npos) << told;
    EXPECT_EQ(projectSeen(), before);
    ASSERT_TRUE(fs::exists(backupProjectPath()));
    EXPECT_FALSE(qeltest::readAll(backupProjectPath()).empty());

    // The program goes on: the next key reaches the box.
    QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    EXPECT_TRUE(catchHandlerFaults([&] { return QApplication::sendEvent(&box, &one); }, reporting));
    EXPECT_EQ(box.text(), "91");
    EXPECT_EQ(prompt.messages.size(), 1u);
}

// A fault while the message of another is up (its event loop runs inside it) goes to standard error only.
TEST_F(EventHandlerNet, AFaultWhileOneIsToldIsNotToldAgain) {
    bool reporting = true;
    EXPECT_FALSE(catchHandlerFaults([]() -> bool { throw std::runtime_error("second"); }, reporting));
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_TRUE(reporting);
}

} // namespace
