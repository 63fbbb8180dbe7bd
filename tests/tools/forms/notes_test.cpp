// The notes window from the main window's menu: plain notes edited as a copy, stored on "Ok" with their
// line breaks, kept unchanged on "Avbryt", and the mode marks.
#include "tools/forms/notes.h"

#include "project/notes_file.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "tools/forms/tools_windows_state.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// The base fixture supplies the project, the settings, the prompt and the folder under root; the
// tests hand these on to the window through its context, so nothing here is set up twice.
class NotesWindow : public qeltest::CalculatedProgram {
protected:
    // These tests print nothing.
    NotesPrinting printing() {
        return {.settings = popt(), .frameInputs = [] { return PageFrameInputs{}; }};
    }
};

TEST_F(NotesWindow, TheMenuShowsItOnceAndOkStoresThePlainLinesWithCrLf) {
    Project &p = project();
    // With kind 0 NotesFileName holds the note text itself; with kind 1, as in the formatted test
    // below, it holds the path of a file. The two fields must therefore be set together.
    p.NotesFileKind = 0;
    p.NotesFileName = "Rad ett\r\nRad två";
    // Zeroed so that the last check can tell that Ok stamped the project: any positive time will
    // do.
    p.Pv_ChangeTime = 0;
    Grunden main;
    main.show();
    QAction *entry = main.menuAction("MNUNotes");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    Notes *w = qeltest::topLevel<Notes>("Notes");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The project keeps CR LF while the editor's plain text uses a bare LF, so the text is
    // converted on the way in and back again on Ok.
    EXPECT_EQ(w->TextBlock()->toPlainText().toStdString(), "Rad ett\nRad två");
    EXPECT_TRUE(w->SimpleNotes()->isChecked());
    EXPECT_FALSE(w->AdvancedNotes()->isChecked());
    // isVisibleTo asks whether the editor would show inside its window, so exactly one of the two
    // editors must answer yes in each mode.
    EXPECT_TRUE(w->TextBlock()->isVisibleTo(w));
    EXPECT_FALSE(w->TextBox()->isVisibleTo(w));
    check(*w, "English");

    // Asked again while open: the same window, its edits not reloaded.
    w->TextBlock()->setPlainText("Ny\n\nsista");
    entry->trigger();
    EXPECT_EQ(qeltest::topLevel<Notes>("Notes"), w);
    EXPECT_EQ(w->TextBlock()->toPlainText().toStdString(), "Ny\n\nsista");
    EXPECT_EQ(p.NotesFileName, "Rad ett\r\nRad två") << "nothing stored before Ok";

    w->ok()->click();
    EXPECT_EQ(p.NotesFileKind, 0);
    // Both line ends are converted one by one: "Ny\n\nsista" becomes "Ny\r\n\r\nsista", so the
    // blank line survives.
    EXPECT_EQ(p.NotesFileName, "Ny\r\n\r\nsista");
    EXPECT_GT(p.Pv_ChangeTime, 0);
}

TEST_F(NotesWindow, CancelKeepsTheNotesAndOkWithoutEditsStillMarksTheProjectChanged) {
    Project &p = project();
    p.NotesFileKind = 0;
    p.NotesFileName = "";
    // Counts the calls of the stamp callback, which shows a change mark even where the stored text
    // ends up the same.
    int stamps = 0;
    NotesContext c{.project = p,
                   .language = popt().Language(),
                   .newWorkingFile = [] { return std::string("/unused.rtf"); },
                   .stamp = [&] { ++stamps; },
                   .projectFolder = root.path().string(),
                   .prompt = prompt,
                   .printing = printing(),
                   .workingFiles = notesWorkingFiles(),
                   .desktop = programDesktop()};
    {
        // The inner block ends the life of this reference before the window it names can be
        // deleted.
        Notes &w = showNotes(toolsWindows().notes(), c);
        EXPECT_EQ(w.TextBlock()->toPlainText().toStdString(), "");
        w.TextBlock()->setPlainText("skrivet");
        w.Cancel()->click();
    }
    // No event loop runs in the test, so pending deferred deletions are carried out by hand. The
    // next showNotes then starts from the project's empty text and not from what was typed before
    // Cancel.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p.NotesFileName, "");
    EXPECT_EQ(stamps, 0);
    Notes &w = showNotes(toolsWindows().notes(), c);
    w.ok()->click();
    EXPECT_EQ(p.NotesFileName, "");
    // Cancel added nothing, so the one stamp comes from Ok, although the stored text is still
    // empty.
    EXPECT_EQ(stamps, 1);
}

TEST_F(NotesWindow, FormattedNotesOpenInTheirModeAndOkKeepsTheirFile) {
    Project &p = project();
    p.NotesFileKind = 1;
    // Ok writes the formatted notes to the working file, so it lies in a folder that can be written.
    p.NotesTempFile = (root / "QEL_Notes_Temp20260101120000.rtf").string();
    // A path different from the working file, so that the last check can see which of the two Ok
    // stores.
    p.NotesFileName = "/p/hus.rtf";
    NotesContext c{.project = p,
                   .language = popt().Language(),
                   .newWorkingFile = [] { return std::string("/unused.rtf"); },
                   .stamp = [] {},
                   .projectFolder = {},
                   .prompt = prompt,
                   .printing = printing(),
                   .workingFiles = notesWorkingFiles(),
                   .desktop = programDesktop()};
    Notes &w = showNotes(toolsWindows().notes(), c);
    EXPECT_TRUE(w.AdvancedNotes()->isChecked());
    EXPECT_FALSE(w.SimpleNotes()->isChecked());
    EXPECT_TRUE(w.TextBox()->isVisibleTo(&w));
    EXPECT_FALSE(w.TextBlock()->isVisibleTo(&w));
    w.ok()->click();
    EXPECT_EQ(p.NotesFileKind, 1);
    // Ok points the notes at the working file the project already had: "/p/hus.rtf" is replaced,
    // and the path offered by newWorkingFile is not taken.
    EXPECT_EQ(p.NotesFileName, (root / "QEL_Notes_Temp20260101120000.rtf").string());
}

TEST_F(NotesWindow, InSwedishItsCaptionsAreWhole) {
    std::string name = "Svenska.cod";
    // Stops the test unless the switch reports 2, since the captions would otherwise be measured
    // in the wrong language.
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    Notes &w = showNotes(toolsWindows().notes(), {.project = project(),
                                                  .language = popt().Language(),
                                                  .newWorkingFile = [] { return std::string("/unused.rtf"); },
                                                  .stamp = [] {},
                                                  .projectFolder = root.path().string(),
                                                  .prompt = prompt,
                                                  .printing = printing(),
                                                  .workingFiles = notesWorkingFiles(),
                                                  .desktop = programDesktop()});
    check(w, "Svenska");
}

} // namespace
