/*
 * Computes the four weekday hygiene flows for the rule the user picks, shows them as sentences,
 * and hands the two winter values to the caller's callback when the user accepts. The result is
 * kept in flows_, which an option click writes and the transfer button reads, so the constructor
 * ends with one option click to fill it. The free functions at the end build the input from the
 * project and keep one window per slot.
 */
#include "hvac/forms/hyg_flow_calc_form.h"

#include "common/format_pattern.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "ui_hyg_flow_calc_form.h"

#include <QPointer>

#include <algorithm>

namespace qel {

using plat::toQString;

HygFlowCalcForm::HygFlowCalcForm(HygieneFlowInput input, const Services &services, Transfer transfer,
                                 QWidget *owner)
    : plat::Form("HygFlowCalcForm", owner), input_(std::move(input)), services_(services),
      transfer_(transfer) {
    setWindowFlags(Qt::Window);
    ui_ = std::make_unique<Ui::HygFlowCalcForm>();
    ui_->setupUi(this);
    adoptControls();
    ResText_ = {ui_->ResText_0, ui_->ResText_1, ui_->ResText_2, ui_->ResText_3};
    SelOption_ = {ui_->SelOption_0, ui_->SelOption_1, ui_->SelOption_2, ui_->SelOption_3, ui_->SelOption_4};
    for (int i = 0; i <= 4; ++i)
        connect(SelOption_.at(static_cast<size_t>(i)), &QRadioButton::clicked, this,
                [this, i] { SelOption_Click(i); });
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // This fills flows_ and the labels for rule 2 and sets no radio button itself.
    SelOption_Click(2);
}

HygFlowCalcForm::~HygFlowCalcForm() = default;

void HygFlowCalcForm::SelOption_Click(int index) {
    flows_ = hygieneFlows(input_, static_cast<HygieneRule>(std::clamp(index, 0, 4)));
    const NumberFormat format = services_.numberFormat();
    for (int j = 1; j <= 2; ++j) {
        for (int k = 1; k <= 2; ++k) {
            std::string row = std::string(j == 1 ? "Dag" : "Natt") + (k == 1 ? " vintertid" : " sommartid");
            // Without a floor area there is no flow per m² to give.
            const std::string value = flows_.valid ? Format(flows_.at(1, j, k), "0.00", format) : "-";
            // The labels run day winter, night winter, day summer, night summer: j = 2, k = 1
            // gives 1 + 0 = 1, and j = 1, k = 2 gives 0 + 2 = 2.
            ResText_.at(static_cast<size_t>((j - 1) + 2 * (k - 1)))
                ->setText(toQString(row + " veckodagar ger ett flöde på " + value + " l/sm2"));
        }
    }
    ui_->Command1->setEnabled(flows_.valid);
}

void HygFlowCalcForm::Command1_Click() {
    if (!flows_.valid)
        return;
    const NumberFormat format = services_.numberFormat();
    // Both values have k = 1, the winter flows, and go over as the two-decimal text the labels
    // show.
    transfer_(Format(flows_.at(1, 1, 1), "0.00", format), Format(flows_.at(1, 2, 1), "0.00", format));
    Unload();
}

HygieneFlowInput hygieneFlowInput(const Project &p) {
    HygieneFlowInput in;
    in.floorArea = p.Qe_Totalyta;
    in.roomTypeCount = p.Ll_Max_rumstyper;
    // The lambdas hold the project by reference, and the window keeps them, so the project must
    // outlive the window.
    in.personsPresent = [&p](int d, int j, int k, int i) {
        return p.Lv_SamEne(d, 2, j, k, i) * p.Lv_Load(d, 5, j, k, i);
    };
    in.areaShare = [&p](int i) { return p.Lv_diff_area(i); };
    return in;
}

HygFlowCalcForm &showHygFlowCalcForm(QPointer<HygFlowCalcForm> &window, HygieneFlowInput input,
                                     const Services &services, HygFlowCalcForm::Transfer transfer,
                                     QWidget *owner) {
    if (!window) {
        // A window still open keeps the input and callback it was made with; those of a later call
        // are dropped.
        window = new HygFlowCalcForm(std::move(input), services, transfer, owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showInFront();
    return *window;
}

} // namespace qel
