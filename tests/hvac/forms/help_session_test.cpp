// The help of the system dialog and its editor in the whole program, without a display: both dialogs put
// their texts, in the language of the shipped files, into one information window that opens at the main
// window's top-left corner and stays where the user puts it.
#include "hvac/forms/hvac_windows_state.h"
#include "hvac/forms/panel_help_texts.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/init_program.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "support/qt_air_system_session.h"
#include "support/qt_kept_pictures.h"
#include "support/test_env.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// The program's information window while it is open; nullptr otherwise.
HelpInfoBox *openHelpInfo() {
    return hvacWindows().helpInfoBox().form();
}

class HelpSession : public qeltest::AirSystemSession {
protected:
    HelpSession() { withResultsWindow = false; }
    void afterShow() override { window->move(120, 90); }
    static std::string text(int n) { return popt().Language().Strings(n); }
    static std::string shownText() {
        return openHelpInfo()->ctl<plat::Label>("Ifotxt")->text().toStdString();
    }
    static std::string heading() { return openHelpInfo()->ctl<plat::Label>("Label1")->text().toStdString(); }

    // The windows as they lie on the screen, later ones on top.
    void desktopShot(std::initializer_list<QWidget *> windows, const char *name) {
        if (qeltest::keptFolder().empty())
            return;
        QRect all;
        for (QWidget *w : windows)
            all |= w->frameGeometry();
        QImage picture(all.size(), QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        QPainter painter(&picture);
        for (QWidget *w : windows)
            painter.drawPixmap(w->geometry().topLeft() - all.topLeft(), w->grab());
        painter.end();
        qeltest::keepPicture(picture, name);
    }
};

TEST_F(HelpSession, BothDialogsShowTheirHelpInOneInformationWindow) {
    QPointer<V_VAL> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(openHelpInfo(), nullptr);

    // The system dialog: the CAV help, then natural ventilation's own wording.
    dialog->ctl<plat::CommandButton>("hlp", 1)->click();
    QPointer<HelpInfoBox> box = openHelpInfo();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->pos(), window->geometry().topLeft()) << "at the main window's top-left corner";
    ASSERT_FALSE(text(3375).empty());
    EXPECT_EQ(shownText().rfind(text(3375) + "\n Väljs Behovstyrd temperatur", 0), 0u) << shownText();
    EXPECT_EQ(box->ctl<plat::CommandButton>("Cancel")->text().toStdString(), text(287));
    desktopShot({window.get(), dialog, box}, "v_val_help.png");
    dialog->ctl<plat::CommandButton>("hlp", 9)->click();
    EXPECT_EQ(openHelpInfo(), box);
    EXPECT_NE(shownText().find("Natural ventilation"), std::string::npos) << shownText();
    EXPECT_TRUE(prompt.asked().empty()) << "no message box";

    // Moved by the user, it stays there for the editor's help.
    box->move(300, 200);
    dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
    QPointer<V_CAV> editor = dialog->editorWindow();
    ASSERT_NE(editor, nullptr);
    ASSERT_LE(editor->editor().systemType(), 2) << "the default project's air system has heat recovery";
    editor->ctl<plat::CommandButton>("hlp", 35)->click();
    EXPECT_EQ(openHelpInfo(), box) << "one window for both dialogs";
    EXPECT_EQ(box->pos(), QPoint(300, 200));
    editor->ctl<plat::CommandButton>("hlp", 1)->click();
    EXPECT_EQ(shownText(), text(3287));
    EXPECT_EQ(heading(), "Verkningsgrad värmeåtervinnare") << "the heat recovery's heading stays";
    desktopShot({window.get(), editor, box}, "v_cav_help.png");
    editor->ctl<plat::CommandButton>("hlp", 29)->click();
    desktopShot({window.get(), editor, box}, "v_cav_examples.png");
    editor->help().examples().findChild<QPushButton *>("CancelBeskrfan")->click();

    // The editor's Cancel leaves the window; its own Cancel closes it.
    editor->ctl<plat::CommandButton>("Cancel")->click();
    QApplication::processEvents();
    EXPECT_EQ(openHelpInfo(), box);
    mainWindowState().controls->setMousePointer(11);
    ASSERT_EQ(window->cursor().shape(), Qt::WaitCursor);
    box->ctl<plat::CommandButton>("Cancel")->click();
    EXPECT_NE(window->cursor().shape(), Qt::WaitCursor) << "an hourglass left busy does not stay";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openHelpInfo(), nullptr);
    dialog->ctl<plat::CommandButton>("Cancel")->click();
    QApplication::processEvents();
}

} // namespace
