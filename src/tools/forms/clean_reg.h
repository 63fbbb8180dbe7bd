#pragma once
// The registry viewer: which program versions have information in the program's registry store, the
// removal of one version's information, and the icon path of project files. Modeless, one at a time.
#include "platform/qt/form.h"
#include "settings/versions.h"

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class CleanReg;
}

namespace qel {
class Language;
class Prompt;

class CleanReg : public plat::Form {
    Q_OBJECT
public:
    CleanReg(plat::RegistryStore &store, Prompt &prompt, const Language &language, QWidget *parent = nullptr);
    ~CleanReg() override;

    QCheckBox *Versiondata(int i) const { return versions_.at(static_cast<std::size_t>(i)); }
    QPushButton *TakeAway(int i) const { return takeAway_.at(static_cast<std::size_t>(i)); }
    QLineEdit *Std_icon() const;
    QPushButton *SetNewValue() const;
    // Ticks the rows of the versions present; only they offer their removal.
    void refresh();
    void TakeAway_Click(int k);

private:
    std::unique_ptr<Ui::CleanReg> ui_;
    Prompt &prompt_;
    QEL_Enviroment environment_;
    std::array<QCheckBox *, 5> versions_{};
    std::array<QPushButton *, 5> takeAway_{};
};

// The Help menu's "Administrera registerinställningar".
CleanReg &showCleanReg(QPointer<CleanReg> &shown, plat::RegistryStore &store, Prompt &prompt,
                       const Language &language);

} // namespace qel
