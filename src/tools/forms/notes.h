#pragma once
// "Anteckningar": free notes kept with the project, plain text inside the project file or formatted text
// with pictures in a file beside it. Modeless; it edits a copy and stores it only on "Ok".
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "platform/qt/form.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTextEdit;
class QFrame;
class QMenuBar;

namespace Ui {
class Notes;
}

namespace plat {
class CheckBox;
class ComboBox;
class Label;
class PainterCanvas;
class TextBox;
} // namespace plat

namespace qel {
class Language;
class ProgramSettings;
class Prompt;
struct Project;

// What the one-page printout needs. optionalPage: the printer's canvas (a PDF where there is no
// printer); left out, the printer. optionalPrinterDialog: the printer dialog shown in plain mode, false
// when it was cancelled; left out, the system's.
struct NotesPrinting {
    ProgramSettings &settings;
    RequiredFunction<PageFrameInputs()> frameInputs;
    std::function<std::unique_ptr<plat::PainterCanvas>()> optionalPage{};
    std::function<bool(QPrinter &)> optionalPrinterDialog{};
    plat::PrintOutput print{}; // where the PDF goes without a printer, and the user told so
};

// The panels and their controls, gathered from the form once.
struct NotesControls {
    QMenuBar *MenuBar = nullptr;
    QFrame *FormPic = nullptr;
    plat::ComboBox *cmbFontName = nullptr, *cmbFontSize = nullptr, *cmbFontColor = nullptr;
    plat::CheckBox *Bold = nullptr, *Italic = nullptr, *Underline = nullptr, *Strikethrue = nullptr;
    plat::CheckBox *Bullet = nullptr;
    std::array<plat::CheckBox *, 3> Alignment{};
    plat::TextBox *RightIndent = nullptr, *Indent = nullptr, *HangingIndent = nullptr, *CharOffset = nullptr;
    QPushButton *Ok_Form = nullptr;
    QFrame *HelpPic = nullptr;
    plat::Label *HelpLabel = nullptr;
    QPushButton *Cancel_Help = nullptr;
};

struct NotesWorkingFiles;

struct NotesContext {
    Project &project; // its three notes variables are read on opening and written on "Ok"
    const Language &language;
    RequiredFunction<std::string()> newWorkingFile; // a fresh working-file name in the work folder
    RequiredFunction<void()> stamp;                 // renews the change stamp
    std::string projectFolder;                      // where the file dialogs start
    Prompt &prompt;                                 // questions and messages
    NotesPrinting printing;
    NotesWorkingFiles &workingFiles; // the working files of formatted notes, removed at the end
    WindowDesktop &desktop;          // the file dialogs of the notes and their pictures
};

class Notes : public plat::Form {
    Q_OBJECT
public:
    explicit Notes(NotesContext context, QWidget *parent = nullptr);
    ~Notes() override;

    QPlainTextEdit *TextBlock() const;
    QTextEdit *TextBox() const;
    QAction *AdvancedNotes() const;
    QAction *SimpleNotes() const;
    QPushButton *ok() const;
    QPushButton *Cancel() const;
    const NotesControls &controls() const { return controls_; }
    void ok_Click();

    // The menu commands.
    void MNUOpen_Click();
    void MNUSaveAs_Click();
    void MNUInsertLink_Click();
    void MNUHelp_Click();
    void MNUPrint_Click();
    // Item k of "Specialtecken": the sign replaces the selection of the box shown.
    void MNUSpecialSign_Click(int k);
    // A press of a mouse button in the rich-text box at x, y twips of the box.
    void TextBox_MouseDown(Qt::MouseButton button, int x, int y);
    void Ok_Form_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls' places on the surface they lie on: the window, or the page that scrolls inside it on a
    // screen smaller than the window.
    void place();
    QSize surface() const;
    void load();
    void chooseMode(bool formatted);
    void SetFormat();
    void SizeHelp();
    void showSelection();
    void alignmentClicked(int index);
    bool loadRichFile(const std::string &path, bool quiet);
    void message(const std::string &text, const std::string &title = {});

    std::unique_ptr<Ui::Notes> ui_;
    NotesContext c_;
    NotesControls controls_;
    std::array<plat::CheckBox *, 3> alignment_{};
    const QWidget *watchedSurface_ = nullptr;
};

// The main window's notes entry; brings an open window to the front without loading it again.
Notes &showNotes(QPointer<Notes> &shown, NotesContext context);

} // namespace qel
