// The notes window in formatted mode: the rich text with a picture through "Ok", "Spara som", "Öppna" and
// the project file; the formatting panel; the help panel; and the one-page printout.
#include "tools/forms/notes.h"

#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/printer_canvas.h"
#include "project/notes_file.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"
#include "startup/project_commands.h"
#include "support/pdf_words.h"
#include "support/qt_answering_desktop.h"
#include "support/qt_calculated_program.h"
#include "tools/forms/tools_windows_state.h"
#include "tools/rich_notes.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using namespace qel;
namespace fs = std::filesystem;

// Drives the notes window in its formatted mode, and across the switch to plain mode, through
// files, prompts and printing. SetUp sets the shared project to formatted notes with no stored
// file and names a working file that does not exist yet. Tests open the window with showNotes and
// a context rooted in the test folder, queue file-dialog answers, and call the window's handlers
// directly. Results are checked in the text box, in the RTF read back from disk, in the project's
// fields and in the recorded prompts. TearDown removes the dialog hook before the base fixture is
// taken down.
class FormattedNotes : public qeltest::CalculatedProgram {
protected:
    void SetUp() override {
        CalculatedProgram::SetUp();
        picture = root / "bild.png";
        // Four by two pixels, so a swap of width and height on the way through the file would
        // show. One solid colour lets the corner pixels be compared exactly after the round trip.
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 0));
        ASSERT_TRUE(image.save(QString::fromStdString(picture.string()), "PNG"));
        Project &p = project();
        // Kind 1 opens the window in formatted mode and 0 in plain mode. With the file name empty,
        // the window starts with an empty box.
        p.NotesFileKind = 1;
        p.NotesFileName.clear();
        p.NotesTempFile = (root / "QEL_Notes_Temp20260101120000.rtf").string();
    }
    void TearDown() override {
        // The hook is shared by the whole program and its lambda holds this fixture's address.
        // Left in place, a later test's file dialog would call into a destroyed object.
        fileDialogHook() = {};
        CalculatedProgram::TearDown();
    }

    NotesContext context() {
        NotesContext c = programNotesContext();
        c.projectFolder = root.path().string();
        return c;
    }
    // The program's context whose file dialogs are the given desktop's.
    NotesContext context(WindowDesktop &desktop) {
        const NotesContext c = context();
        // Designated initialisers must follow the order in which the members are declared. A
        // member added to NotesContext has to be listed here too, or this overload will not carry
        // it over from context().
        return NotesContext{.project = c.project,
                            .language = c.language,
                            .newWorkingFile = c.newWorkingFile,
                            .stamp = c.stamp,
                            .projectFolder = c.projectFolder,
                            .prompt = c.prompt,
                            .printing = c.printing,
                            .workingFiles = c.workingFiles,
                            .desktop = desktop};
    }

    // The file dialogs answer with these, in turn; each request is kept.
    void answerDialogs(std::vector<std::string> files) {
        answers = std::move(files);
        requests.clear();
        // Answers are used up from the front, one for each dialog. When none are left the hook
        // returns an empty name, while the request is still recorded, so tests can count dialogs
        // they gave no answer for.
        fileDialogHook() = [this](const FileDialogRequest &r) {
            requests.push_back(r);
            if (answers.empty())
                return std::string();
            std::string f = answers.front();
            answers.erase(answers.begin());
            return f;
        };
    }

    // Types text into the rich-text box as runs of the given weights.
    static void type(Notes &w, const QString &text, bool bold) {
        // textCursor() returns a copy: the insertion changes the document at once, but the box's
        // own cursor moves only through setTextCursor. The format sets nothing but the weight, so
        // size and colour stay at the box's defaults.
        QTextCursor c = w.TextBox()->textCursor();
        c.movePosition(QTextCursor::End);
        QTextCharFormat f;
        f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        c.insertText(text, f);
        w.TextBox()->setTextCursor(c);
    }

    static void selectAll(Notes &w) {
        QTextCursor c = w.TextBox()->textCursor();
        c.select(QTextCursor::Document);
        w.TextBox()->setTextCursor(c);
    }

    // The box's text without its pictures.
    static std::string plainOf(const QTextEdit &box) {
        // Qt puts the object replacement character, U+FFFC, into the plain text where an inline
        // picture stands. Removing it leaves the typed words for comparison.
        return box.toPlainText().remove(QChar(0xFFFC)).toStdString();
    }

    // Adds up fragment lengths instead of counting fragments, because Qt joins neighbouring
    // characters of equal format: the same picture inserted twice in a row can be one fragment of
    // length two.
    static int imagesIn(const QTextDocument &doc) {
        int n = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    n += static_cast<int>(it.fragment().length());
        return n;
    }

    fs::path picture;
    std::vector<std::string> answers;
    std::vector<FileDialogRequest> requests;
};

TEST_F(FormattedNotes, TextAndAPictureGoThroughTheWorkingFileAndComeBack) {
    answerDialogs({picture.string()});
    {
        // The reference lives in its own block because the window may be destroyed when the
        // deferred deletions are delivered below; nothing after the block can use it by mistake.
        Notes &w = showNotes(toolsWindows().notes(), context());
        ASSERT_TRUE(w.AdvancedNotes()->isChecked());
        EXPECT_TRUE(w.TextBox()->document()->isEmpty()) << "no working file yet";
        type(w, "Fet", true);
        type(w, " vanlig ", false);
        w.MNUInsertLink_Click();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].title, "Välj bildfil");
        EXPECT_EQ(requests[0].filter, "BMP filer (*.bmp)|*.bmp|jpg filer (*.jpg)|*.jpg|Alla filer (*.*)|*.*");
        EXPECT_EQ(requests[0].folder, root.path().string() + "/*.bmp");
        EXPECT_EQ(imagesIn(*w.TextBox()->document()), 1);
        w.ok()->click();
    }
    // No event loop runs in the test, so pending deferred deletions are delivered by hand. The
    // reopening further down then does not meet a window still waiting to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Project &p = project();
    EXPECT_EQ(p.NotesFileKind, 1);
    // Ok stored the notes in the working file and made that file the project's notes file, which
    // was empty until now.
    EXPECT_EQ(p.NotesFileName, p.NotesTempFile);

    const tools::RichNotesRead read = tools::readRichNotes(qeltest::readAll(p.NotesTempFile));
    ASSERT_TRUE(read.notes) << read.error;
    ASSERT_EQ(read.notes->paragraphs.size(), 1u);
    const auto &spans = read.notes->paragraphs[0].spans;
    // One span for each change of format: bold text, normal text, picture. The blanks around the
    // second word must survive, since they are part of its span.
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].text, "Fet");
    EXPECT_TRUE(spans[0].format.bold);
    EXPECT_EQ(spans[0].format.halfPoints, 20) << "10 points, the box's size";
    EXPECT_EQ(spans[1].text, " vanlig ");
    EXPECT_FALSE(spans[1].format.bold);
    ASSERT_TRUE(spans[2].picture);
    EXPECT_EQ(spans[2].picture->widthPixels, 4);
    EXPECT_EQ(spans[2].picture->heightPixels, 2);
    // Fifteen twips to the pixel: 4 x 15 = 60 and 2 x 15 = 30.
    EXPECT_EQ(spans[2].picture->widthTwips, 60);
    EXPECT_EQ(spans[2].picture->heightTwips, 30);
    QImage back;
    ASSERT_TRUE(back.loadFromData(spans[2].picture->png.data(),
                                  static_cast<int>(spans[2].picture->png.size()), "PNG"));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(back.pixelColor(3, 1), QColor(255, 0, 0));

    // Reopened, the window shows the same from the working file.
    Notes &again = showNotes(toolsWindows().notes(), context());
    EXPECT_EQ(plainOf(*again.TextBox()), "Fet vanlig ");
    EXPECT_EQ(imagesIn(*again.TextBox()->document()), 1);
    QTextCursor c(again.TextBox()->document());
    // A cursor reports the format of the character before it, so position 1 looks at the first
    // letter, which was typed in bold.
    c.setPosition(1);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(FormattedNotes, SaveAsWritesTheNotesElsewhereAndOpenReadsThemBack) {
    const fs::path exported = root / "export.rtf";
    // Used in this order: the first name answers the picture dialog, the second the save dialog.
    answerDialogs({picture.string(), exported.string()});
    Notes &w = showNotes(toolsWindows().notes(), context());
    type(w, "Anteckning", false);
    w.MNUInsertLink_Click();
    w.MNUSaveAs_Click();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].save);
    EXPECT_EQ(requests[1].title, "Välj textfil");
    EXPECT_EQ(requests[1].filter, "RTF filer (*.rtf)|*.rtf|Text filer (*.txt)|*.txt|Alla filer (*.*)|*.*");
    EXPECT_EQ(requests[1].defaultExtension, "rtf");
    const tools::RichNotesRead saved = tools::readRichNotes(qeltest::readAll(exported));
    ASSERT_TRUE(saved.notes) << saved.error;
    EXPECT_EQ(saved.notes->paragraphs[0].spans[0].text, "Anteckning");
    EXPECT_TRUE(saved.notes->paragraphs[0].spans[1].picture);
    EXPECT_EQ(project().NotesFileName, "") << "the project's notes are not changed";
    // The working file must still be absent: exporting a copy is not the same as confirming the
    // notes with Ok.
    EXPECT_FALSE(fs::exists(project().NotesTempFile));

    // "Öppna" over notes: asked first; "No" shows no dialog and changes nothing.
    w.TextBox()->setPlainText("annat");
    prompt.answer(MsgResult::No);
    // Refilling the queue also clears the recorded requests, so the empty list below proves that
    // "No" stopped the command before its dialog. The name stays queued and answers the dialog
    // after "Yes".
    answerDialogs({exported.string()});
    w.MNUOpen_Click();
    ASSERT_FALSE(prompt.asked().empty());
    EXPECT_EQ(prompt.asked().back().text, "Existerande anteckningar kommer att ersättas!\r\nÄr det riktigt?");
    EXPECT_EQ(prompt.asked().back().title, "IMPORT AV ANTECKNINGAR");
    EXPECT_EQ(prompt.asked().back().buttons, MsgButtons::YesNo);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(w.TextBox()->toPlainText().toStdString(), "annat");

    prompt.answer(MsgResult::Yes);
    w.MNUOpen_Click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].save);
    EXPECT_EQ(plainOf(*w.TextBox()), "Anteckning");
    EXPECT_EQ(imagesIn(*w.TextBox()->document()), 1);
}

TEST_F(FormattedNotes, ItsFileDialogsAreTheDesktopsItWasGiven) {
    const fs::path exported = root / "elsewhere.rtf";
    // Takes the place of the hook used in the other tests. Its answers are consumed by the insert,
    // save and open commands, and its record of requests is checked at the end.
    qeltest::AnsweringDesktop desktop; // the program's file dialog fails the test if asked
    desktop.answers = {picture.string(), exported.string(), exported.string()};
    Notes &w = showNotes(toolsWindows().notes(), context(desktop));
    type(w, "Anteckning", false);
    w.MNUInsertLink_Click();
    w.MNUSaveAs_Click();
    const tools::RichNotesRead saved = tools::readRichNotes(qeltest::readAll(exported));
    ASSERT_TRUE(saved.notes) << saved.error;
    EXPECT_EQ(saved.notes->paragraphs[0].spans[0].text, "Anteckning");
    EXPECT_TRUE(saved.notes->paragraphs[0].spans[1].picture);

    w.TextBox()->clear();
    w.MNUOpen_Click(); // an empty box: no question
    EXPECT_EQ(plainOf(*w.TextBox()), "Anteckning");
    ASSERT_EQ(desktop.asked.size(), 3u);
    // Insert picture, save as, open: the middle request alone is a save dialog.
    const bool saves[] = {false, true, false};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(desktop.asked[i].save, saves[i]) << i;
    EXPECT_EQ(desktop.asked[0].defaultExtension, "bmp");
    EXPECT_EQ(desktop.asked[1].defaultExtension, "rtf");
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(FormattedNotes, ADamagedFileOrAMissingPictureIsRefusedAndNothingIsLost) {
    const fs::path damaged = root / "trasig.rtf";
    // Opens two groups and closes neither, so the text cannot be read as complete RTF.
    qeltest::writeAll(damaged, "{\\rtf1 {\\b halv");
    // One name for each of three commands: a damaged notes file, a picture that does not exist,
    // and the damaged file once more, this time offered as a picture.
    answerDialogs({damaged.string(), (root / "saknas.bmp").string(), (root / "trasig.rtf").string()});
    Notes &w = showNotes(toolsWindows().notes(), context());
    w.MNUOpen_Click(); // an empty box: no question
    const std::string expected = popt().Language().Strings(2750) + damaged.string();
    ASSERT_FALSE(prompt.asked().empty());
    // Compares the start of the message alone, leaving any detail that follows the file name free
    // to vary.
    EXPECT_EQ(prompt.asked().back().text.substr(0, expected.size()), expected);
    EXPECT_TRUE(w.TextBox()->document()->isEmpty());
    EXPECT_EQ(qeltest::readAll(damaged), "{\\rtf1 {\\b halv") << "the file is left as it is";

    type(w, "kvar", false);
    w.MNUInsertLink_Click();
    EXPECT_EQ(prompt.asked().back().text, "Filen finns ej!");
    EXPECT_EQ(prompt.asked().back().title, "Lägg in bild");
    w.MNUInsertLink_Click(); // a file that is no picture
    EXPECT_EQ(prompt.asked().back().text, popt().Language().Strings(2752) + damaged.string());
    EXPECT_EQ(w.TextBox()->toPlainText().toStdString(), "kvar");
    EXPECT_EQ(imagesIn(*w.TextBox()->document()), 0);

    // A working file that cannot be written keeps the window open with the notes.
    project().NotesTempFile = (root / "ingen-mapp" / "QEL_Notes_Temp.rtf").string();
    w.ok()->click();
    EXPECT_TRUE(w.isVisible());
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the message's opening words.
    EXPECT_EQ(prompt.asked().back().text.rfind(popt().Language().Strings(2751), 0), 0u);
    EXPECT_EQ(w.TextBox()->toPlainText().toStdString(), "kvar");
    EXPECT_EQ(project().NotesFileName, "");
}

TEST_F(FormattedNotes, SwitchingModesCarriesTheTextAndDropsTheFormatting) {
    answerDialogs({picture.string()});
    Notes &w = showNotes(toolsWindows().notes(), context());
    w.SimpleNotes()->trigger();
    // isVisibleTo asks whether the box would show if the window did, so the result tells which box
    // the mode selected, whatever the state of the window itself.
    EXPECT_TRUE(w.TextBlock()->isVisibleTo(&w));
    w.TextBlock()->setPlainText("rad 1\nrad 2");
    w.AdvancedNotes()->trigger();
    EXPECT_TRUE(w.TextBox()->isVisibleTo(&w));
    EXPECT_FALSE(w.TextBlock()->isVisibleTo(&w));
    EXPECT_EQ(w.TextBox()->toPlainText().toStdString(), "rad 1\nrad 2");

    // Emptied so that the next switch to plain mode has nothing but the newly typed text and
    // picture to carry across.
    w.TextBox()->clear();
    w.TextBlock()->clear();
    type(w, "bild ", true);
    w.MNUInsertLink_Click();
    w.SimpleNotes()->trigger();
    EXPECT_EQ(w.TextBlock()->toPlainText().toStdString(), "bild ") << "the plain text has no pictures";
    // The return trip brings over the plain text, so both the picture and the bold weight are gone
    // although the rich-text box held them a moment ago.
    w.AdvancedNotes()->trigger();
    EXPECT_EQ(imagesIn(*w.TextBox()->document()), 0) << "the plain text replaced the formatted notes";
    QTextCursor c(w.TextBox()->document());
    c.setPosition(1);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(FormattedNotes, SpecialSignsGoIntoTheBoxShown) {
    Notes &w = showNotes(toolsWindows().notes(), context());
    const struct {
        int k;
        const char *sign;
    } cases[] = {{0, "°"}, {1, "²"}, {2, "³"}, {3, "±"}, {4, "½"}, {5, "?"}};
    for (const auto &c : cases) {
        w.TextBox()->setPlainText("m x");
        QTextCursor at = w.TextBox()->textCursor();
        // Selects the "x", so the sign has to replace a selection: "m x" becomes "m ²" for index
        // 1. The plain box below covers insertion at a bare cursor instead.
        at.setPosition(2);
        at.setPosition(3, QTextCursor::KeepAnchor);
        w.TextBox()->setTextCursor(at);
        w.MNUSpecialSign_Click(c.k);
        EXPECT_EQ(plainOf(*w.TextBox()), std::string("m ") + c.sign) << c.k;
    }
    w.SimpleNotes()->trigger();
    w.TextBlock()->setPlainText("m");
    w.TextBlock()->moveCursor(QTextCursor::End);
    w.MNUSpecialSign_Click(1);
    EXPECT_EQ(w.TextBlock()->toPlainText().toStdString(), "m²");
}

TEST_F(FormattedNotes, SavedWithTheProjectAndReadBackFromItsOwnFile) {
    answerDialogs({picture.string()});
    {
        Notes &w = showNotes(toolsWindows().notes(), context());
        type(w, "Huset", true);
        w.MNUInsertLink_Click();
        w.ok()->click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const fs::path house = root / "house.qel";
    project().Ps_AktuelProjectFile = house.string();
    // Saving the project also writes the notes beside it under the project's base name, house.rtf
    // for house.qel, and makes that file the project's notes file.
    ASSERT_TRUE(SaveProjectFile());
    const fs::path linked = root / "house.rtf";
    ASSERT_TRUE(fs::exists(linked));
    const tools::RichNotesRead read = tools::readRichNotes(qeltest::readAll(linked));
    ASSERT_TRUE(read.notes) << read.error;
    ASSERT_EQ(read.notes->paragraphs[0].spans.size(), 2u);
    EXPECT_TRUE(read.notes->paragraphs[0].spans[1].picture);
    EXPECT_EQ(project().NotesFileName, linked.string());

    // Opening the project replaces this path in the project, so it is kept here for checking that
    // the earlier working file was removed.
    const std::string oldWorking = project().NotesTempFile;
    ASSERT_TRUE(fs::exists(oldWorking));
    // Sets the in-memory fields to the plain, unnamed state, so the formatted kind seen after
    // opening must have come from the project file.
    project().NotesFileKind = 0;
    project().NotesFileName.clear();
    OpenProjectByPath(house.string(), false, 0);
    EXPECT_EQ(project().NotesFileKind, 1);
    // The read made a new working file from house.rtf and removed the one it replaced.
    EXPECT_NE(project().NotesTempFile, oldWorking);
    EXPECT_FALSE(fs::exists(oldWorking));
    ASSERT_TRUE(fs::exists(project().NotesTempFile));
    Notes &w = showNotes(toolsWindows().notes(), context());
    EXPECT_TRUE(w.AdvancedNotes()->isChecked());
    EXPECT_EQ(plainOf(*w.TextBox()), "Huset");
    EXPECT_EQ(imagesIn(*w.TextBox()->document()), 1);
    // At the program's end the working files go.
    removeAllNotesWorkingFiles(notesWorkingFiles());
    EXPECT_FALSE(fs::exists(project().NotesTempFile));
    EXPECT_TRUE(fs::exists(linked)) << "the notes beside the project stay";
}

TEST_F(FormattedNotes, TheFormattingPanelOpensAwayFromTheClick) {
    Notes &w = showNotes(toolsWindows().notes(), context());
    w.show();
    const NotesControls &ui = w.controls();
    const int bw = w.TextBox()->width(), bh = w.TextBox()->height();
    const int pw = ui.FormPic->width(), ph = ui.FormPic->height();
    // The box sits 8 pixels in from the left and 8 below the menu bar, so this is the corner of
    // the area under the menu, from which the panel's expected places are measured.
    const QPoint client = w.TextBox()->pos() - QPoint(8, 8);
    // LimitX = 15 bw - 15 pw - 25 twips; a click beyond it puts the panel 25 twips (2 px) from the left,
    // else at LimitX (bw - pw - 2 px). Likewise downwards: LimitY, or 25 twips from the top.
    const struct {
        // Click positions are in twips at 15 to the pixel: 15 * bw - 10 lies 10 twips inside the
        // right edge, beyond LimitX, and so sends the panel to the left. The four cases combine
        // near and far in both directions.
        int x, y;      // twips in the box
        int left, top; // px in the client area
    } cases[] = {
        {15 * bw - 10, 10, 2, 2},
        {10, 10, bw - pw - 2, 2},
        {10, 15 * bh - 10, bw - pw - 2, bh - ph - 2},
        {15 * bw - 10, 15 * bh - 10, 2, bh - ph - 2},
    };
    for (const auto &c : cases) {
        w.TextBox_MouseDown(Qt::RightButton, c.x, c.y);
        EXPECT_TRUE(ui.FormPic->isVisible());
        EXPECT_EQ(ui.FormPic->pos(), client + QPoint(c.left, c.top)) << c.x << ", " << c.y;
        // The window's own Ok and Cancel are hidden while the panel is open and come back when it
        // closes.
        EXPECT_FALSE(w.ok()->isVisible());
        EXPECT_FALSE(w.Cancel()->isVisible());
        w.Ok_Form_Click();
        EXPECT_FALSE(ui.FormPic->isVisible());
        EXPECT_TRUE(w.ok()->isVisible());
    }
    ui.FormPic->hide();
    w.TextBox_MouseDown(Qt::LeftButton, 10, 10);
    EXPECT_FALSE(ui.FormPic->isVisible()) << "only the right button opens it";
}

TEST_F(FormattedNotes, ThePanelShowsAMixedSelectionGreyedAndOkAppliesWhatItShows) {
    Notes &w = showNotes(toolsWindows().notes(), context());
    w.show();
    const NotesControls &ui = w.controls();
    type(w, "fet", true);
    type(w, "inte", false);
    QTextCursor c = w.TextBox()->textCursor();
    // The second paragraph is aligned right and coloured purple while the first stays left and
    // black. Selecting both gives the panel a mixed alignment and a mixed colour.
    c.insertBlock();
    c.insertText("andra");
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.mergeBlockFormat(right);
    QTextCharFormat purple;
    purple.setForeground(QColor(128, 0, 128));
    c.select(QTextCursor::BlockUnderCursor);
    c.mergeCharFormat(purple);
    selectAll(w);
    w.TextBox_MouseDown(Qt::RightButton, 10, 10);
    // The check boxes use 0 for off, 1 for on and 2 for mixed. Since the selection has no single
    // alignment, even the centre box, which neither paragraph uses, shows 2.
    EXPECT_EQ(ui.Bold->Value(), 2) << "partly bold";
    EXPECT_EQ(ui.Italic->Value(), 0);
    for (plat::CheckBox *a : {ui.Alignment[0], ui.Alignment[1], ui.Alignment[2]})
        EXPECT_EQ(a->Value(), 2) << "left and right";
    EXPECT_EQ(ui.cmbFontColor->currentIndex(), -1) << "black and purple";
    EXPECT_EQ(ui.cmbFontSize->currentText().toStdString(), "10");
    EXPECT_EQ(ui.RightIndent->text().toStdString(), "0");

    // Typed sizes are not applied; "Centerat" clears the other two; the panel's Ok switches bold off.
    ui.cmbFontSize->setEditText("11");
    ui.Alignment[2]->click();
    EXPECT_EQ(ui.Alignment[2]->Value(), 1);
    EXPECT_EQ(ui.Alignment[0]->Value(), 0);
    EXPECT_EQ(ui.Alignment[1]->Value(), 0);
    // At 15 twips to the pixel, 300 twips are 20 pixels, which is compared with left margin plus
    // first-line indent below. The empty hanging indent does not stop Ok, unlike the word typed
    // into a number field at the end.
    ui.Indent->setText("300");
    ui.HangingIndent->setText("");
    w.Ok_Form_Click();
    const QTextDocument &doc = *w.TextBox()->document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The alignment value can carry vertical flags as well, so it is masked before the
        // comparison.
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_DOUBLE_EQ(b.blockFormat().leftMargin() + b.blockFormat().textIndent(), 20) << "300 twips";
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            EXPECT_NE(f.fontWeight(), QFont::Bold) << it.fragment().text().toStdString();
            EXPECT_FALSE(f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() == 11);
        }
    }
    QTextCursor second(doc.lastBlock());
    // One past the block's start, so that the format read is that of the second paragraph's first
    // letter.
    second.setPosition(doc.lastBlock().position() + 1);
    EXPECT_EQ(second.charFormat().foreground().color(), QColor(128, 0, 128)) << "no colour chosen: kept";

    // A field that holds no number keeps the panel open with a message.
    w.TextBox_MouseDown(Qt::RightButton, 10, 10);
    ui.CharOffset->setText("upp");
    // The fixture keeps its recorded prompts, so the number so far is noted and exactly one more
    // is expected.
    const std::size_t asked = prompt.asked().size();
    w.Ok_Form_Click();
    EXPECT_TRUE(ui.FormPic->isVisible());
    EXPECT_EQ(prompt.asked().size(), asked + 1);
}

TEST_F(FormattedNotes, TheHelpCoversTheWindowAndHoldsItsTextOnce) {
    Notes &w = showNotes(toolsWindows().notes(), context());
    w.show();
    const NotesControls &ui = w.controls();
    w.MNUHelp_Click();
    // The second call is deliberate: a handler that appended its text on every opening would make
    // the heading appear twice.
    w.MNUHelp_Click();
    const QString text = ui.HelpLabel->text();
    EXPECT_EQ(text.count(QStringLiteral("HJÄLP FÖR ANTECKNINGAR")), 1);
    EXPECT_TRUE(text.startsWith(QStringLiteral("HJÄLP FÖR ANTECKNINGAR\n\nNormalt används")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("klista in bilder eller länkar till objekt.")));
    EXPECT_TRUE(ui.HelpPic->isVisible());
    w.resize(500, 400);
    const int top = ui.MenuBar->height();
    // The panel takes everything below the menu bar. Inside it the label keeps 8 pixels at either
    // side, 40 above and 8 below, hence the 48 taken off its height.
    EXPECT_EQ(ui.HelpPic->geometry(), QRect(0, top, 500, 400 - top));
    EXPECT_EQ(ui.HelpLabel->geometry(), QRect(8, 40, 500 - 16, 400 - top - 48));
    ui.Cancel_Help->click();
    EXPECT_FALSE(ui.HelpPic->isVisible());
}

TEST_F(FormattedNotes, ShrinkingStopsAtTheSmallestSizeEachWayOnItsOwn) {
    Notes &w = showNotes(toolsWindows().notes(), context());
    w.show();
    const int menu = w.controls().MenuBar->height();
    // 2620 twips are 174.7 px, 2870 are 191 px; 750 twips are 50 px of client height, 1620 are 108 px.
    const struct {
        int width, height;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {400, 300, 400, 300},
        {150, 300, 191, 300},
        {400, menu + 40, 400, 108},
        {100, menu + 10, 191, 108},
        {175, menu + 50, 175, menu + 50},
    };
    // The size that triggers the limit is smaller than the size it sets: a width of 175 is just
    // above 174.7 and stays, while 150 jumps up to 191. In height, 50 pixels under the menu stay,
    // while 40 set the whole window to 108. Width and height are corrected independently, as the
    // second and third cases show.
    for (const auto &c : cases) {
        w.resize(c.width, c.height);
        EXPECT_EQ(w.size(), QSize(c.expectedWidth, c.expectedHeight)) << c.width << " x " << c.height;
        // The box leaves 8 pixels at either side and under the menu, and 42 at the bottom for the
        // buttons.
        EXPECT_EQ(w.TextBox()->geometry(), QRect(8, menu + 8, w.width() - 16, w.height() - menu - 50));
        EXPECT_EQ(w.ok()->pos(), QPoint(w.width() - 196, w.height() - 36));
    }
}

TEST_F(FormattedNotes, PrintsOnePageWithTheFrameAndTheNotesInTheirRectangle) {
    int dialogs = 0;
    NotesContext c = context();
    const fs::path pdf = root / "notes.pdf";
    // Printing goes to a PDF that can be read back. Both callbacks capture locals of this test by
    // reference, so they may run only while the test body does.
    c.printing.optionalPage = [&] {
        return std::make_unique<plat::PrinterCanvas>(QString::fromStdString(pdf.string()),
                                                     plat::PrinterCanvas::Output::Pdf);
    };
    c.printing.optionalPrinterDialog = [&](QPrinter &) {
        ++dialogs;
        return true;
    };
    // Set before the window is opened, since the kind decides the mode it starts in.
    project().NotesFileKind = 0;
    Notes &w = showNotes(toolsWindows().notes(), c);
    QStringList lines;
    // Far more lines than a page can hold, so the cut at the page's end is really exercised: Rad1
    // must be in the PDF and Rad200 must not.
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("Rad%1 text").arg(i);
    w.TextBlock()->setPlainText(lines.join('\n'));
    w.MNUPrint_Click();
    EXPECT_EQ(dialogs, 1) << "plain mode shows the printer dialog";
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
    ASSERT_TRUE(back.opened);
    EXPECT_EQ(back.pages, 1) << "the rest is left out";
    EXPECT_NE(back.find("Anteckningar"), nullptr) << "the frame's title";
    const qeltest::PdfWord *first = back.find("Rad1");
    ASSERT_NE(first, nullptr);
    // 1500 twips = 2.646 cm from the left, 3000 twips = 5.292 cm from the top of the printable area.
    EXPECT_NEAR(first->left, 2.646, 0.05);
    EXPECT_NEAR(first->top, 5.292, 0.15);
    EXPECT_EQ(back.find("Rad200"), nullptr);
    // No line begins below the printable area's end (804 points, 28.36 cm).
    for (const qeltest::PdfWord &word : back.words) {
        // Words of the frame are passed over; the limit concerns the note lines, which begin with
        // this prefix.
        if (word.text.rfind("Rad", 0) == 0) {
            EXPECT_LT(word.top, 28.37) << word.text;
        }
    }
    EXPECT_EQ(w.TextBox()->toPlainText(), lines.join('\n')) << "the rich-text box took the plain text";
    EXPECT_EQ(project().NotesFileName, "") << "printing stores nothing";

    // Formatted mode: no printer dialog of the window.
    fs::remove(pdf);
    w.AdvancedNotes()->trigger();
    w.TextBox()->setPlainText("Formaterad");
    w.MNUPrint_Click();
    // Still 1: the count was not reset, so formatted printing did not call the dialog callback.
    EXPECT_EQ(dialogs, 1);
    EXPECT_NE(qeltest::readPdf(pdf).find("Formaterad"), nullptr);
}

TEST_F(FormattedNotes, ScreenshotsWithThePanelOpen) {
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        std::string name = language;
        // The language is set before the window is opened, so the captions are checked in that
        // language.
        popt().Language().SetLanguage(name);
        Notes &w = showNotes(toolsWindows().notes(), context());
        w.show();
        w.TextBox()->clear();
        type(w, "Anteckningar ", true);
        type(w, "med bild", false);
        selectAll(w);
        w.TextBox_MouseDown(Qt::RightButton, 10, 10);
        qeltest::expectWholeCaptions(w, name);
        qeltest::saveShotAs(w, std::string("Notes_formatted_") +
                                   (name == "English.cod" ? "English" : "Svenska"));
        // Closes the panel first, which brings the window's Cancel button back. Cancel and the
        // delivery of deferred deletions then clear the way for the next language's window.
        w.Ok_Form_Click();
        w.Cancel()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
