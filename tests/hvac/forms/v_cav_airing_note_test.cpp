// The air-handling editor of the new dwelling, whose windows are aired, given an exhaust-air or a
// natural-draught system: its title and the window-airing note beside the schedule are whole, in English and
// in Swedish, and the note lies over no other caption the editor shows.
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "support/qt_air_system_session.h"
#include "support/shipped_program.h"
#include "ui/forms/file_commands.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qel;

class EditorAiringNote : public qeltest::AirSystemSession {
protected:
    EditorAiringNote() { withResultsWindow = false; }
};

TEST_F(EditorAiringNote, TheTitleAndTheAiringNoteOfTheSystemsWithoutSupplyAirAreWhole) {
    NewDefaultProjectCommand(2);
    QApplication::processEvents();
    const auto &opening = project();
    ASSERT_GT(opening.WinOpening1 + opening.WinOpening2 + opening.WinOpening3 + opening.WinOpening4, 0)
        << "the dwelling airs its windows";
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(file));
        for (int type : {4, 5}) {
            SCOPED_TRACE(std::string(file) + ", system type " + std::to_string(type));
            QPointer<V_VAL> dialog = openDialog();
            ASSERT_NE(dialog, nullptr);
            dialog->ctl<plat::OptionButton>("SYSTEMVAL", type)->click();
            QApplication::processEvents();
            dialog->ctl<plat::CommandButton>("WorkMode", 0)->click();
            QPointer<V_CAV> editor = dialog->editorWindow();
            ASSERT_NE(editor, nullptr);
            QApplication::processEvents();

            EXPECT_EQ(editor->windowTitle().indexOf(QLatin1Char('&')), -1) << editor->windowTitle().toStdString();
            EXPECT_FALSE(editor->windowTitle().isEmpty());

            const auto *note = editor->findChild<const QLabel *>("Warning_1");
            ASSERT_NE(note, nullptr);
            ASSERT_TRUE(note->isVisibleTo(editor));
            EXPECT_FALSE(note->text().isEmpty());
            // Every word of the note within its box.
            EXPECT_TRUE(note->wordWrap());
            EXPECT_LE(note->heightForWidth(note->width()), note->height()) << note->text().toStdString();
            // No other caption shown where the note stands.
            const QRect place(note->mapTo(editor, QPoint(0, 0)), note->size());
            for (const QLabel *other : editor->findChildren<const QLabel *>()) {
                if (other == note || !other->isVisibleTo(editor) || other->text().trimmed().isEmpty())
                    continue;
                const QRect at(other->mapTo(editor, QPoint(0, 0)), other->size());
                EXPECT_FALSE(place.intersects(at))
                    << other->objectName().toStdString() << " \"" << other->text().toStdString() << "\"";
            }

            editor->ctl<plat::CommandButton>("Cancel")->click();
            QApplication::processEvents();
            if (dialog)
                dialog->ctl<plat::CommandButton>("Cancel")->click();
            QApplication::processEvents();
        }
    }
}

} // namespace
