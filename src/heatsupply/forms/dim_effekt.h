#pragma once
// The design heating power window: the indoor temperature, UA, design outdoor temperatures and the gains
// to count, day and night, per m² or for the whole building, calculated on the last run. "Lock" stores the
// choices and fixes the design power for the supply-energy balance; "let the program calculate" goes back
// to the computed one with a new run. One window, shown without waiting.
#include "heatsupply/design_power_dialog.h"

#include "platform/qt/form.h"

#include <memory>

namespace Ui {
class DimEffekt;
}

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qel {
struct Project;
}

namespace qel::heat {

class DimEffekt : public plat::Form {
    Q_OBJECT
public:
    // Edits the design power of the open project.
    explicit DimEffekt(QWidget *parent = nullptr);
    DimEffekt(Project &project, QWidget *parent);
    ~DimEffekt() override;

    const DimEffektValues &values() const { return v_; }

    void Calc();
    void ok_Click();
    void Use_st_Click();
    void hlp_Click(int index);

private:
    DimEffektProgram program() const;
    void readControls();
    void showValues();
    void showLayout();
    void changed();
    QLabel *label(const QString &name) const;
    QLineEdit *box(const QString &name) const;
    QCheckBox *check(const QString &name) const;
    QRadioButton *option(const QString &name) const;

    std::unique_ptr<Ui::DimEffekt> ui_;
    Project &project_;
    DimEffektValues v_;
    bool filling_ = false;
};

// Shows the one window on the project, made on first use.
void showDimEffekt(Project &project, QWidget *parent = nullptr);

} // namespace qel::heat
