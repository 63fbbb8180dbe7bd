#pragma once
// The project identification window: the eleven fields' names, values and do-not-change flags, the rename
// panel, the header-file panel and the help panel. Modal. The names are settings and change on OK (or at
// once with a header-file load); the values and flags belong to the project and change only on OK.
#include "startup/project_identification.h"

#include "platform/qt/form.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Ui {
class set_id;
}

namespace qel {

class SetId : public plat::Form {
    Q_OBJECT
public:
    // The settings' field names and the project's values and flags, which OK writes.
    SetId(ProgramSettings &settings, Project &project, QWidget *parent = nullptr);
    ~SetId() override;

    const Ui::set_id &controls() const { return *ui_; }
    QLabel *Beskr(int i) const;
    QLineEdit *Texter(int i) const;
    QCheckBox *DontChange(int i) const;

    // The file chosen with "..." (starting in the program folder); nothing when cancelled. A test replaces
    // it.
    std::function<std::optional<std::string>(QWidget *)> chooseHeaderFile;

    // What the window shows now.
    ProjectIdFields shown() const;

    void SetAdvaced_Click();
    void Help_Click(int index);
    void Beskr_RightClick(int index);
    void ChangeFieldname_Click();
    void SelectFieldList_Click();
    void SelectFieldText_KeyUp();
    void Restoreoriginal_Click();
    void RenameFieldOk_Click();
    void Filer_Click();
    void Command1_Click();
    void MyFilename_Change();
    void StorLoad_Store_Click();
    void StorLoad_load_Click();
    void okbutt_Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFields(const ProjectIdFields &fields);
    // The panels lock the window's own buttons and labels while one is open.
    void openPanel(QWidget *panel);
    void closePanels();
    void SetKnapps(bool enabled);

    std::unique_ptr<Ui::set_id> ui_;
    // The field rows, gathered from the form once.
    std::array<QLabel *, kIdFields> Beskr_{};
    std::array<QLineEdit *, kIdFields> Texter_{};
    std::array<QCheckBox *, kIdFields> DontChange_{};
    int selectedField_ = 0;
    bool filled_ = false;
    ProgramSettings &settings_;
    Project &project_;
};

// The File menu's "Projekt id": the window, modal over the main window; the call does not wait for it.
void showSetId(ProgramSettings &settings, Project &project, QWidget *parent);

} // namespace qel
