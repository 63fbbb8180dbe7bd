#pragma once
// "Anteckningar": free notes kept with the project, plain text inside the project file or formatted text
// in a file beside it. Modeless; it edits a copy and stores it only on "Ok".
#include "platform/qt/form.h"

#include <functional>
#include <memory>
#include <string>

class QAction;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace Ui {
class Notes;
}

namespace qel {
class Language;
struct Project;

struct NotesContext {
    Project *project = nullptr; // its three notes variables are read on opening and written on "Ok"
    const Language *language = nullptr;
    std::function<std::string()> newWorkingFile; // a fresh working-file name in the work folder
    std::function<void()> stamp;                 // renews the change stamp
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
    void ok_Click();

private:
    void load();
    void chooseMode(bool formatted);
    void SetFormat();

    std::unique_ptr<Ui::Notes> ui_;
    NotesContext c_;
};

// The main window's notes entry; brings an open window to the front without loading it again.
Notes &showNotes(NotesContext context);

} // namespace qel
