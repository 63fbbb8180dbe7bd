#pragma once
// The first-start window: shown once per user, on the very first start. It asks whether the program runs
// from its root folder or from another one, lets the user switch the first texts between Swedish and
// English, can make the chosen folder the program's standard place, and lets the user end the program.
// The start-up waits for it: the answer is StatusString ("Start" while waiting, "Selected" after ok,
// "End" to end the program) or IniDirChosen = 1 (Yes: start in the folder shown). All texts are the
// language table's built-in start texts, since no language file is loaded yet.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class FirstWindow;
}

namespace qel {

class Language;

// A clickable picture (the flags).
class ClickableImage : public plat::ControlBase<QLabel> {
    Q_OBJECT
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("Image"); }

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A frame drawn around something; it takes no clicks.
class ShapeFrame : public plat::ControlBase<QFrame> {
public:
    explicit ShapeFrame(QWidget *parent = nullptr);
    QString vbTypeName() const override { return QStringLiteral("Shape"); }
};

// The folder list: the folder's ancestors from the root, the folder itself, then its subfolders. A double
// click opens an entry; List(ListIndex) is the entry chosen.
class FolderListBox : public plat::ControlBase<QListWidget> {
    Q_OBJECT
public:
    explicit FolderListBox(QWidget *parent = nullptr);
    QString vbTypeName() const override { return QStringLiteral("DirListBox"); }

    QString Path() const { return path_; }
    // Throws vb::RuntimeError 76 (path not found) when the text names no folder; nothing changes then.
    void setPath(const QString &folder);
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index) { setCurrentRow(index); }
    QString List(int index) const;

signals:
    void MouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString path_;
};

class FirstWindow : public plat::Form {
    Q_OBJECT
public:
    struct State {
        std::string StatusString;
    };

    // What the window reads and writes of the settings object.
    struct Settings {
        std::string &SROOTDIR;
        std::string &SROOTDIRTOT;
        std::int16_t &IniDirChosen;
        // The language table: its DefinedLanguage, SetInitLanguage and start texts.
        Language &language;
        // Stores the program's path as the App Paths entry of "Qel.exe"; may be empty.
        std::function<void(const std::string &)> saveAppPath;
    };

    FirstWindow(State &state, Settings settings, QWidget *parent = nullptr);
    ~FirstWindow() override;

    // Places the panels, marks the current language and sets the captions from the start texts. Runs at
    // creation and after every language switch.
    void Form_Load();

    // The drive box's text for a folder text: "C" for "C:\QEL", "\\server\share" for a network folder
    // below a share; nothing when the text gives none.
    static std::optional<QString> driveOfFolderText(const QString &text);

    plat::PictureBox *DefaultWindow() const;
    plat::Label *DefaultWindowInfo(int i) const;
    plat::CommandButton *DefaultWindowOk() const;
    plat::CommandButton *DefaultWindowNo() const;
    ClickableImage *flag(int i) const;
    ShapeFrame *SelectLanguage(int i) const;
    plat::TextBox *RootDir() const;
    plat::Label *ResultL() const;
    plat::CommandButton *Change() const;
    plat::CommandButton *Change_to_standard() const;
    plat::CheckBox *DefaultCheck() const;
    plat::CommandButton *ok() const;
    plat::CommandButton *ends() const;
    plat::CommandButton *EndProgram() const;
    plat::PictureBox *ChangeWindow() const;
    plat::TextBox *ShowDrive() const;
    FolderListBox *ShowDir() const;
    plat::Label *DriveL() const;
    plat::Label *DirL() const;
    plat::CommandButton *ChangeWindowOk() const;
    plat::PictureBox *NetAdress() const;
    plat::CommandButton *confirm() const;
    plat::Label *confirmInfo() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void flag_Click(int index);
    void ok_Click();
    void RootDir_Change();
    void ShowDrive_KeyUp();
    void confirm_Click();
    bool speaksSwedish() const;
    // Closed or ended while the start-up still waits: as the end button, so the wait ends.
    void endWaitIfPending();

    State &state_;
    Settings settings_;
    // After unloading, the window may end later, when its caller's variables are gone: it leaves them be.
    bool unloaded_ = false;
    // The control arrays of the form, gathered once.
    std::array<qel::ClickableImage *, 2> flag_{};
    std::array<plat::Label *, 2> defaultWindowInfo_{};
    std::array<qel::ShapeFrame *, 2> selectLanguage_{};
    std::unique_ptr<Ui::FirstWindow> ui_;
};

} // namespace qel
