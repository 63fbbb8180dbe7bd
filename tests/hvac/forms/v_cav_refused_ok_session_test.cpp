// The air-handling editor opened from the climate-control dialog of the new office: an OK refused for a
// value out of range leaves every other box of the editor as it was, also after the user comes back to it.
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/qt_air_system_session.h"
#include "ui/forms/file_commands.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace qel;

class EditorRefusedOkSession : public qeltest::AirSystemSession {
protected:
    EditorRefusedOkSession() { withResultsWindow = false; }

    static std::map<std::string, std::string> boxes(QWidget &w) {
        std::map<std::string, std::string> texts;
        for (const QLineEdit *box : w.findChildren<QLineEdit *>())
            if (!box->objectName().isEmpty())
                texts[box->objectName().toStdString()] = box->text().toStdString();
        return texts;
    }
};

TEST_F(EditorRefusedOkSession, ARefusedOkLeavesEveryOtherBoxAsItWas) {
    struct Case {
        const char *box;
        const char *typed;
    };
    const Case cases[] = {{"fantal", "1e39"}, {"fantal", "abc"}, {"invalue_5", "1e39"}, {"kylfaktor", "-1"}};
    NewDefaultProjectCommand(1);
    QApplication::processEvents();
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.box) + " = " + k.typed);
        QPointer<V_VAL> dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QPointer<V_CAV> editor = dialog->editorWindow();
        ASSERT_NE(editor, nullptr);
        QApplication::processEvents();
        std::map<std::string, std::string> before = boxes(*editor);
        auto *box = editor->findChild<QLineEdit *>(k.box);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QApplication::processEvents();
        // Typed key by key, as the user types it.
        const QString typed = QString::fromUtf8(k.typed);
        for (int n = 1; n <= typed.size(); ++n) {
            box->setText(typed.left(n));
            emit box->textEdited(typed.left(n));
        }
        before[k.box] = k.typed;
        const std::size_t asked = prompt.asked().size();
        editor->ctl<plat::CommandButton>("ok")->click();
        QApplication::processEvents();
        ASSERT_TRUE(editor && editor->isVisible()) << "the editor stays open";
        EXPECT_GT(prompt.asked().size(), asked) << "the range is named";
        EXPECT_EQ(boxes(*editor), before);
        // The user goes to another window and comes back to the editor.
        QWidget other;
        other.show();
        for (QWidget *w : {&other, static_cast<QWidget *>(editor.data())}) {
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
        }
        ASSERT_TRUE(editor->isActiveWindow());
        EXPECT_EQ(boxes(*editor), before) << "after coming back";
        editor->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        dialog->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
    }
}

} // namespace
