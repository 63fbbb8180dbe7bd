// The air-handling editor opened from the climate-control dialog of the new office: an OK refused for a
// value out of range leaves every other box of the editor as it was, also after the user comes back to it;
// a box typed over with the text it held changes nothing else.
#include "common/helper_services.h"
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/qt_air_system_session.h"
#include "support/shipped_program.h"
#include "ui/forms/file_commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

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
    // The boxes and the captions beside them.
    static std::map<std::string, std::string> shown(QWidget &w) {
        std::map<std::string, std::string> texts = boxes(w);
        for (const QLabel *label : w.findChildren<QLabel *>())
            if (!label->objectName().isEmpty())
                texts["label " + label->objectName().toStdString()] = label->text().toStdString();
        return texts;
    }
    // The editor of the system dialog, opened through its button and active, as the user has it.
    QPointer<V_CAV> openEditor(QPointer<V_VAL> &dialog) {
        dialog = openDialog();
        if (!dialog)
            return nullptr;
        dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QPointer<V_CAV> editor = dialog->editorWindow();
        if (!editor)
            return nullptr;
        QApplication::setActiveWindow(editor);
        QApplication::processEvents();
        return editor;
    }
    static void closeBoth(QPointer<V_VAL> &dialog, QPointer<V_CAV> &editor) {
        if (editor)
            editor->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        if (dialog)
            dialog->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
    }
    // The number boxes the user can type into, by name.
    static std::vector<QString> typable(V_CAV &editor) {
        std::vector<QString> names;
        for (QLineEdit *b : editor.findChildren<QLineEdit *>())
            if (b->isVisibleTo(&editor) && b->isEnabled() && !b->isReadOnly() && !b->objectName().isEmpty())
                names.push_back(b->objectName());
        return names;
    }
    // Clicks into the box, selects its text and types over it with the keyboard.
    static void typeOver(QLineEdit &box, const QString &text) {
        QTest::mouseClick(&box, Qt::LeftButton);
        box.selectAll();
        QTest::keyClicks(&box, text);
        QApplication::processEvents();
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

// Every box typed over with the keyboard, then OK clicked with the mouse: "1e39" is refused and every other
// box and caption stays as it was, after the message and after the user comes back; the box's own text
// typed again changes nothing either (the calculated necessary flow shows as it did when the window
// opened, not cut to a figure the opening rounded).
TEST_F(EditorRefusedOkSession, TypingIntoABoxAndARefusedOkLeaveEveryOtherBoxAsItWas) {
    NewDefaultProjectCommand(1);
    QApplication::processEvents();
    QPointer<V_VAL> dialog;
    QPointer<V_CAV> editor = openEditor(dialog);
    ASSERT_NE(editor, nullptr);
    const std::vector<QString> names = typable(*editor);
    closeBoth(dialog, editor);
    // The supply-air temperatures, the heat recovery, the flows, the fan power, cooling and leakage.
    for (const char *expected : {"invalue_1", "invalue_5", "fantal", "HygDayExc_0", "kylfaktor", "leaking"})
        EXPECT_NE(std::find(names.begin(), names.end(), QString(expected)), names.end()) << expected;
    for (const QString &name : names) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(name.toStdString() + (refused ? " = 1e39" : " typed again"));
            editor = openEditor(dialog);
            ASSERT_NE(editor, nullptr);
            std::map<std::string, std::string> before = shown(*editor);
            auto *box = editor->findChild<QLineEdit *>(name);
            ASSERT_NE(box, nullptr);
            typeOver(*box, refused ? QStringLiteral("1e39") : box->text());
            if (refused) {
                before[name.toStdString()] = "1e39";
                const std::size_t asked = prompt.asked().size();
                QTest::mouseClick(editor->ctl<plat::CommandButton>("ok"), Qt::LeftButton);
                QApplication::processEvents();
                ASSERT_TRUE(editor && editor->isVisible()) << "the editor stays open";
                EXPECT_GT(prompt.asked().size(), asked) << "the range is named";
                EXPECT_EQ(shown(*editor), before) << "after the message";
                QWidget other;
                other.show();
                for (QWidget *w : {&other, static_cast<QWidget *>(editor.data())}) {
                    QApplication::setActiveWindow(w);
                    QApplication::processEvents();
                }
            }
            EXPECT_EQ(shown(*editor), before);
            closeBoth(dialog, editor);
        }
    }
}

// "abc" typed into a box and OK: the message names the box by the caption the window shows beside it (or
// the rate it holds where one heading stands over two boxes), in the language chosen, with its range.
TEST_F(EditorRefusedOkSession, ARefusedValueIsNamedByTheCaptionBesideItsBox) {
    struct Case {
        const char *box;
        const char *caption; // the widget whose text names it; null: the language text
        int text;
        const char *range; // as the message ends, where the window gives the range itself; else ""
        const char *opener = nullptr; // the check box or button that brings the box forward
    };
    const Case cases[] = {
        {"fantal", "fantext", 0, ""},
        {"Fantal2", "fantext2", 0, ""},
        {"invalue_7", "invalue7text", 0, "[-50, 50] °C"},
        {"CTTD", "FreeCoolingLabel", 0, "[-50, 50] °C", "FreeCooling"},
        {"maxcoolmp", "maxcooltext", 0, ""},
        {"HygNightExc_0", "Hygtext_1", 0, ""},
        {"leaking", nullptr, 7535, ""},
        {"leakfakt", nullptr, 7536, ""},
        {"Bvt_DetailsT_3", "Frame1", 0, "[0, 100] 1/h", "Details6Set"},
    };
    const auto shownText = [](const QWidget *w) {
        QString t;
        if (auto *l = qobject_cast<const QLabel *>(w))
            t = l->text();
        else if (auto *b = qobject_cast<const QAbstractButton *>(w))
            t = b->text();
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            t = g->title();
        return t.simplified().remove(QLatin1Char('&')).toStdString();
    };
    NewDefaultProjectCommand(1);
    QApplication::processEvents();
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(file));
        const std::string heading = languageText(2744);
        for (const Case &k : cases) {
            SCOPED_TRACE(std::string(file) + " " + k.box);
            QPointer<V_VAL> dialog;
            QPointer<V_CAV> editor = openEditor(dialog);
            ASSERT_NE(editor, nullptr);
            auto *box = editor->findChild<QLineEdit *>(k.box);
            ASSERT_NE(box, nullptr);
            if (k.opener) {
                auto *opener = editor->findChild<QAbstractButton *>(k.opener);
                ASSERT_NE(opener, nullptr);
                if (!opener->isChecked())
                    QTest::mouseClick(opener, Qt::LeftButton);
            }
            // A panel of another kind of system (natural ventilation's own fan) is shown as it shows it.
            for (QWidget *w = box; w && w != editor; w = w->parentWidget())
                if (w->isHidden())
                    w->setVisible(true);
            box->setEnabled(true);
            QApplication::processEvents();
            ASSERT_TRUE(box->isVisibleTo(editor) && box->isEnabled());
            typeOver(*box, QStringLiteral("abc"));
            std::string name = k.caption ? shownText(editor->findChild<QWidget *>(k.caption))
                                         : languageText(k.text);
            ASSERT_FALSE(name.empty());
            const std::size_t asked = prompt.asked().size();
            QTest::mouseClick(editor->ctl<plat::CommandButton>("ok"), Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(prompt.asked().size(), asked + 1);
            const std::string said = prompt.asked().back().text;
            EXPECT_EQ(said.rfind(heading + "\n" + name + " = (abc)  [", 0), 0u) << said;
            EXPECT_EQ(said.find(std::string(k.box) + " "), std::string::npos) << said;
            if (*k.range) {
                EXPECT_TRUE(said.ends_with(k.range)) << said;
            }
            closeBoth(dialog, editor);
        }
    }
    // The air unit's own SFP box, as the user has it: named "SFP" with the range in kW/(m³/s).
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    QPointer<V_VAL> dialog;
    QPointer<V_CAV> editor = openEditor(dialog);
    ASSERT_NE(editor, nullptr);
    typeOver(*editor->findChild<QLineEdit *>("fantal"), QStringLiteral("-5"));
    QTest::mouseClick(editor->ctl<plat::CommandButton>("ok"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_TRUE(prompt.asked().back().text.ends_with("\nSFP = (-5)  [0, 100] kW/(m³/s)"))
        << prompt.asked().back().text;
    closeBoth(dialog, editor);
}

} // namespace
