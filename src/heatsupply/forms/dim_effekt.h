#pragma once
// The design heating power window: the indoor temperature, UA, design outdoor temperatures and the gains
// to count, day and night, per m² or for the whole building, calculated on the last run. "Lock" stores the
// choices and fixes the design power for the supply-energy balance; "let the program calculate" goes back
// to the computed one with a new run. One window, shown without waiting.
#include "heatsupply/design_power_dialog.h"
#include "heatsupply/design_power_services.h"

#include "platform/qt/form.h"

#include <QPointer>

#include <array>
#include <memory>

namespace Ui {
class DimEffekt;
}

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qel {
struct Project;
}

namespace qel::heat {

class DimEffekt : public plat::Form {
    Q_OBJECT
public:
    // Edits the design power of the project on the last run the services give.
    DimEffekt(Project &project, DesignPowerServices services, QWidget *parent = nullptr);
    ~DimEffekt() override;

    const DimEffektValues &values() const { return v_; }

    void Calc();
    void ok_Click();
    void Use_st_Click();
    void hlp_Click(int index);

protected:
    // A switch of language: the captions anew.
    void changeEvent(QEvent *event) override;

private:
    // The captions of the text numbers, in the chosen language.
    void showTexts();
    DimEffektProgram program() const;
    void readControls();
    void showValues();
    void showLayout();
    void changed();
    // The numbered controls, gathered from the form once.
    void gatherControls();
    void declareBoxes();

    std::unique_ptr<Ui::DimEffekt> ui_;
    Project &project_;
    DesignPowerServices services_;
    DimEffektValues v_;
    bool filling_ = false;
    std::array<QRadioButton *, 3> DUT_{};
    std::array<QRadioButton *, 2> EUT_{};
    std::array<QCheckBox *, 6> FreeEff_EGS_{};
    std::array<QLineEdit *, 4> TempDUT_Eg_{};
    std::array<QLineEdit *, 2> TempEUT_Eg_{};
    std::array<QLineEdit *, 2> FreeEff_Eg_{};
    std::array<QLabel *, 4> TempDUT_Qe_{};
    std::array<QLabel *, 4> DUT_Eff_{};
    std::array<QLabel *, 2> FreeEff_QeB_{};
    std::array<QLabel *, 2> FreeEff_QeL_{};
    std::array<QLabel *, 2> FreeEff_QeI_{};
    std::array<QLabel *, 2> FreeEff_QeU_{};
    std::array<QLabel *, 2> FreeEff_Qe_{};
    std::array<QLabel *, 2> TempEUT_Qe_{};
    std::array<QLabel *, 2> EffTotal_{};
    std::array<QLabel *, 10> EUT_Eff_{};
    std::array<QLabel *, 3> Dag_l_{};
    std::array<QLabel *, 3> Natt_l_{};
    std::array<QPushButton *, 13> hlp_{};
    std::array<QLabel *, 11> EffL_{};
};

// Shows the one window on the project, made on first use; centred on its parent.
void showDimEffekt(QPointer<DimEffekt> &shown, Project &project, const DesignPowerServices &services,
                   QWidget *parent = nullptr);

} // namespace qel::heat
