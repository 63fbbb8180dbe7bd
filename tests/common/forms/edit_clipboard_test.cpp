/*
 * Runs EditClipboardCommand with its four command numbers against a small window, then checks the
 * control, the system clipboard or the scripted prompt. Each test focuses one child first, because
 * the focused control decides what the command does. The window is passed as
 * formGlobals().CurrentForm, which the fixture sets. The clipboard belongs to the whole process,
 * so the fixture empties it before each test.
 */
#include "common/forms/edit_clipboard.h"

#include "common/forms/canvas_picture_box.h"
#include "common/forms/chart_control.h"
#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/scripted_prompt.h"
#include "ui/forms/program_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

enum { Copy = 1, Cut = 2, Paste = 3, Clear = 4 };

// A window with a text box, a label, a picture box and a chart, made current.
class EditCommandTest : public ::testing::Test {
protected:
    // Sets the three texts the tests depend on: 1189 and 1190 begin the message and the title of
    // the error report, and 1179 is the window name on which the command does nothing.
    void SetUp() override {
        qel::Language &language = qel::popt().Language();
        language.setStrings(1179, "Welcome");
        language.setStrings(1189, "The command cannot be done:");
        language.setStrings(1190, "Edit in ");
        form.setObjectName("Bygg_kon");
        auto *layout = new QVBoxLayout(&form);
        text = new QLineEdit("one two three");
        label = new QLabel("a label");
        // A QLabel takes no focus by default; without this policy setFocus() would leave the focus
        // elsewhere and the label would not be the control under test.
        label->setFocusPolicy(Qt::StrongFocus);
        picture = new qel::CanvasPictureBox(40, 30);
        chart = new qel::ChartControl;
        for (QWidget *w : {static_cast<QWidget *>(text), static_cast<QWidget *>(label),
                           static_cast<QWidget *>(picture), static_cast<QWidget *>(chart)})
            layout->addWidget(w);
        form.show();
        qel::SetCurrentForm(qel::formGlobals(), &form);
        QGuiApplication::clipboard()->clear();
    }
    // Events are processed after setFocus() so that pending activation and focus changes are done
    // before the command looks for the focused control.
    void focus(QWidget *w) {
        w->setFocus();
        QApplication::processEvents();
    }

    // Declared first, so the program state exists before the widgets and outlives them. The raw
    // pointers below are owned by `form` through its layout and must not be deleted here.
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    QWidget form;
    QLineEdit *text = nullptr;
    QLabel *label = nullptr;
    qel::CanvasPictureBox *picture = nullptr;
    qel::ChartControl *chart = nullptr;
};

TEST_F(EditCommandTest, TextBoxesWorkOnTheirSelection) {
    focus(text);
    text->setSelection(4, 3); // "two"
    qel::EditClipboardCommand(Copy, qel::popt().Language(), prompt, qel::formGlobals().CurrentForm);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "two");
    EXPECT_EQ(text->text(), "one two three");

    // The selection survives the copy, so the cut takes the same "two". Both blanks around it stay
    // and the cursor stands between them, which is why pasting "2" gives "one 2 three".
    qel::EditClipboardCommand(Cut, qel::popt().Language(), prompt, qel::formGlobals().CurrentForm);
    EXPECT_EQ(text->text(), "one  three");

    QGuiApplication::clipboard()->setText("2");
    qel::EditClipboardCommand(Paste, qel::popt().Language(), prompt, qel::formGlobals().CurrentForm);
    EXPECT_EQ(text->text(), "one 2 three");

    // Four characters from the start are "one " with its blank, leaving "2 three".
    text->setSelection(0, 4);
    qel::EditClipboardCommand(Clear, qel::popt().Language(), prompt, qel::formGlobals().CurrentForm);
    EXPECT_EQ(text->text(), "2 three");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2") << "clear leaves the clipboard";
}

TEST_F(EditCommandTest, CutOnAPictureCopiesItsImageAndLeavesTheBox) {
    picture->canvas().scale(0, 0, 40, 30);
    picture->canvas().box(0, 0, 20, 30, true, qel::rgbColor(255, 0, 0));
    const QImage before = picture->image();
    focus(picture);
    qel::EditClipboardCommand(Cut, qel::popt().Language(), prompt, qel::formGlobals().CurrentForm);
    // QImage's comparison also fails on differing pixel formats, and the clipboard may return
    // another one, hence the conversion.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(before.format()), before);
    EXPECT_EQ(picture->image(), before);
}

TEST_F(EditCommandTest, PasteOnAPictureSetsThePictureFromTheClipboard) {
    QImage blue(40, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(blue);
    focus(picture);
    qel::EditClipboardCommand(Paste, qel::popt().Language(), prompt, qel::formGlobals().CurrentForm);
    EXPECT_EQ(picture->image().pixelColor(10, 10), QColor(Qt::blue));
}

TEST_F(EditCommandTest, AChartCopiesItselfAsAPicture) {
    focus(chart);
    qel::EditClipboardCommand(Copy, qel::popt().Language(), prompt, qel::formGlobals().CurrentForm);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    // The chart must offer a vector form beside the bitmap, so a target can take either.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));
}

TEST_F(EditCommandTest, AControlWithoutSelectionTextIsReported) {
    focus(label);
    // The answer has to be in place beforehand, since the prompt is asked while the command runs.
    prompt.answer(qel::MsgResult::OK);
    qel::EditClipboardCommand(Copy, qel::popt().Language(), prompt, qel::formGlobals().CurrentForm);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text,
              "The command cannot be done:\nObject doesn't support this property or method");
    EXPECT_EQ(prompt.asked()[0].title, "Edit in Bygg_kon");
}

TEST_F(EditCommandTest, NothingHappensOnTheWindowNamedByText1179) {
    // The object name now equals text 1179. Cut is the telling command here, as it would change
    // both the box and the clipboard.
    form.setObjectName("Welcome");
    focus(text);
    text->selectAll();
    qel::EditClipboardCommand(Cut, qel::popt().Language(), prompt, qel::formGlobals().CurrentForm);
    EXPECT_EQ(text->text(), "one two three");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

} // namespace
