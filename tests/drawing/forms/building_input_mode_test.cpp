// The main window's building command by input mode: in graphic input it opens the one drawing editor on a
// drawing made from the numbers; back in number input it asks before leaving the drawing. And the editor's
// panel opens the construction window with nothing chosen.
#include "common/forms/window_slot.h"
#include "construction/forms/calculate_wall.h"
#include "construction/forms/construct_spec.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_dialogs.h"
#include "drawing/forms/drawing_windows_state.h"
#include "drawing/forms/graph_menu.h"
#include "platform/qt/form_controls.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "ui/forms/grunden.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <filesystem>

namespace {

using namespace qel;

// Built from the source folder, so the test finds the language files whatever directory it is
// started in.
const std::filesystem::path languageFolder =
    std::filesystem::path(QEL_SOURCE_DIR) / "data" /
    "Language";

class BuildingInputMode : public ::testing::Test {
protected:
    BuildingInputMode() {
        // The prompt and the message loop are installed before the first command runs, so
        // questions reach the script instead of a real message box.
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        // The settings must exist before popt() is used on the next lines, and the folder and file
        // name are set before the language is loaded.
        createProgramSettings();
        popt().GetAdress().Language().Dir = languageFolder.string();
        popt().GetAdress().Language().Filename = "English.cod";
        std::string file = "English.cod";
        popt().Language().SetLanguage(file);
        Project &p = project();
        // Four facades and a floor get figures, which gives the graphic mode something to make a
        // body from.
        for (int d = 0; d < 4; ++d)
            p.Qe_Wall(d, 0) = 60, p.Qe_Wall(d, 2) = 0.3f;
        p.Qe_Floor(0) = 100, p.Qe_Floor(3) = 1;
        main.show();
    }
    // This body runs before the members are destroyed, so windows waiting for deferred deletion go
    // while the program state and the main window still exist.
    ~BuildingInputMode() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void building() { main.menuAction("MNUBuilding_kon")->trigger(); }
    // The slot is asked anew at each call, so the tests see a replaced or absent window rather
    // than an old pointer.
    Graph_Menu *editor() { return drawingWindows().graphMenu().form(); }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    // Declared last and therefore destroyed first, before the state, prompt and loop installed
    // above.
    Grunden main;
};

TEST_F(BuildingInputMode, GraphicInputOpensTheOneEditorOnADrawingMadeFromTheNumbers) {
    project().BuildingInputGraphic = 1;
    building();
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(project().DrawingInUse, 1);
    const QELArchFile &drawing = projectObjects().ArchFile;
    EXPECT_EQ(drawing.CubeNr, 1);
    EXPECT_GT(editor()->editor().workspace().PunktNr, 0) << "the tables hold the body";
    Graph_Menu *first = editor();
    // Hiding and giving the command again separates reuse from creation: the pointer must be the
    // same, and the body count must stay 1 instead of a second body being made from the numbers.
    editor()->hide();
    building();
    EXPECT_EQ(editor(), first) << "one editor, shown again";
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(drawing.CubeNr, 1) << "a drawing in use is kept";
}

TEST_F(BuildingInputMode, NumberInputAsksBeforeLeavingADrawingInUse) {
    project().BuildingInputGraphic = 1;
    building();
    // The mode is changed while DrawingInUse is still 1, and it is this combination that brings up
    // the question.
    project().BuildingInputGraphic = 0;
    prompt.answer(MsgResult::No);
    building();
    EXPECT_EQ(project().DrawingInUse, 1);
    EXPECT_TRUE(editor()->isVisible());
    // After No nothing has moved: the drawing stays in use, the editor stays up and the number
    // window has not been opened.
    EXPECT_EQ(openForm("Bygg_kon"), nullptr);
    prompt.answer(MsgResult::Yes);
    building();
    EXPECT_EQ(project().DrawingInUse, 0);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_NE(openForm("Bygg_kon"), nullptr);
    // One question for each of the two attempts in number mode, so opening the editor in graphic
    // mode asked nothing.
    EXPECT_EQ(prompt.asked().size(), 2U);
    EXPECT_EQ(prompt.asked()[0].title, "?");
}

TEST_F(BuildingInputMode, TheEditorsPanelOpensTheConstructionWindowWithNothingChosen) {
    project().BuildingInputGraphic = 1;
    building();
    // A body is selected first, because the panel's label must be enabled to take the click.
    editor()->editor().ValdFigur = 1;
    QWidget *label = editor()->ctl("PropL", 1)->asWidget();
    ASSERT_TRUE(label->isEnabled());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent returns after the handler has run. The modal window is still open at that point,
    // so it can be examined here.
    QApplication::sendEvent(label, &release);
    ConstructSpec *spec = constructionWindows().constructSpec().form();
    ASSERT_NE(spec, nullptr);
    EXPECT_TRUE(spec->isModal());
    // Row -1 is Qt's value for no current row. The store button stays hidden with it, while the
    // list still shows all the drawing's constructions.
    EXPECT_EQ(spec->ctl<plat::ListBox>("DataLista")->currentRow(), -1);
    EXPECT_FALSE(spec->ctl("store")->asWidget()->isVisible());
    EXPECT_EQ(spec->ctl<plat::ListBox>("DataLista")->count(), projectObjects().ArchFile.ConstructNr);
}

TEST_F(BuildingInputMode, TheWallUValueRowOpensItsWindowWithoutWaiting) {
    QAction *row = main.menuAction("MNUUVALWALL");
    // The row is shown first, so the test does not depend on whether the menu starts with it
    // visible.
    row->setVisible(true);
    row->trigger();
    ASSERT_NE(constructionWindows().calculateWall().form(), nullptr);
    EXPECT_TRUE(constructionWindows().calculateWall().form()->isVisible());
}

} // namespace
