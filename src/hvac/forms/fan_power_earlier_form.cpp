#include "hvac/forms/fan_power_earlier_form.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "hvac/air_flow_units.h"
#include "hvac/forms/fan_power_window.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_fan_power_earlier_form.h"

#include <QPointer>
#include <QSignalBlocker>

namespace qel {

using plat::toQString;

FanPowerEarlierForm::FanPowerEarlierForm(const FanPowerEditorSide &editor,
                                         const FanPowerDialogContext &context, FanPowerStored stored,
                                         QWidget *owner)
    : plat::Form("V_CAV_SFP", owner), editor_(editor), stored_(std::move(stored)) {
    setWindowFlags(Qt::Window);
    Ui::FanPowerEarlierForm().setupUi(this);
    adoptControls();
    ctl<plat::PictureBox>("SFPGraph")->setBlankWhite(true);
    auto *kinds = ctl<plat::ComboBox>("SelectSFPMode");
    for (int k = 0; k <= 5; ++k)
        kinds->AddItem(toQString(FanPowerDialog::kindTexts()[static_cast<size_t>(k)]));
    for (const char *list : {"LowFlowSort", "TestSort"}) {
        auto *units = ctl<plat::ComboBox>(list);
        for (std::int16_t u = 0; u <= 11; ++u)
            units->AddItem(toQString(AirFlowUnitText(u)));
    }
    NumericBoxes &boxes = numericBoxes(*this);
    boxes.number(ctl<plat::TextBox>("SFPV0"), boxRange("SFPV0", 0, 1000, "kW/(m³/s)"),
                 ctl<plat::Label>("Label4"));
    boxes.number(ctl<plat::TextBox>("SFPV1"), boxRange("SFPV1", 0, 1e7), ctl<plat::Label>("Label6"));
    boxes.number(ctl<plat::TextBox>("TestFlöde"), boxRange("TestFlöde", 0, 1e7),
                 ctl<plat::Label>("TestLabel"));
    model_.emplace(editor_, context);
    showModel();

    fanpower::connectShared(
        *this,
        [this](int k) {
            if (filling_)
                return;
            model_->selectKind(static_cast<std::int16_t>(k));
            showModel();
        },
        [this](std::int16_t value) {
            model_->clickFreqContr(value);
            showModel();
        },
        [this](FanPowerStoreMode mode) { store(mode); });
    auto on = [this](auto *sender, auto signal, void (EarlierFanPowerDialog::*change)()) {
        connect(sender, signal, this, [this, change] {
            // The curve follows the boxes only while each holds a number of its quantity: a red one keeps
            // the curve of the last numbers (a flow of 1e30 has no single-precision value to draw).
            if (filling_ || !fanpower::allNumbers(*this))
                return;
            readTexts();
            (*model_.*change)();
            showModel();
        });
    };
    on(ctl<plat::TextBox>("SFPV0"), &QLineEdit::textChanged, &EarlierFanPowerDialog::changeLimit);
    on(ctl<plat::TextBox>("SFPV1"), &QLineEdit::textChanged, &EarlierFanPowerDialog::changeBreak);
    on(ctl<plat::ComboBox>("LowFlowSort"), &QComboBox::currentIndexChanged,
       &EarlierFanPowerDialog::changeBreak);
    on(ctl<plat::TextBox>("TestFlöde"), &QLineEdit::textChanged, &EarlierFanPowerDialog::changeTest);
    on(ctl<plat::ComboBox>("TestSort"), &QComboBox::currentIndexChanged, &EarlierFanPowerDialog::changeTest);
}

void FanPowerEarlierForm::readTexts() {
    EarlierFanPowerDialog &m = *model_;
    m.SFPV0 = ctl<plat::TextBox>("SFPV0")->text().toStdString();
    m.SFPV1 = ctl<plat::TextBox>("SFPV1")->text().toStdString();
    m.TestFlow = ctl<plat::TextBox>("TestFlöde")->text().toStdString();
    m.LowFlowSort = static_cast<std::int16_t>(ctl<plat::ComboBox>("LowFlowSort")->ListIndex());
    m.TestSort = static_cast<std::int16_t>(ctl<plat::ComboBox>("TestSort")->ListIndex());
}

void FanPowerEarlierForm::showModel() {
    filling_ = true;
    const EarlierFanPowerDialog &m = *model_;
    fanpower::showShared(*this, m, "SFPV0", {"SFPV1", "LowFlowSort"});
    for (auto [box, text] : {std::pair{"SFPV0", &m.SFPV0}, {"SFPV1", &m.SFPV1}, {"TestFlöde", &m.TestFlow}}) {
        auto *b = ctl<plat::TextBox>(box);
        if (b->text().toStdString() != *text)
            b->setText(toQString(*text));
    }
    ctl<plat::ComboBox>("LowFlowSort")->setListIndex(m.LowFlowSort);
    ctl<plat::ComboBox>("TestSort")->setListIndex(m.TestSort);
    auto *graph = ctl<plat::PictureBox>("SFPGraph");
    graph->setVisible(m.curveVisible);
    if (m.curveVisible && m.plot.drawn) {
        drawPlot(m.plot, graph->canvas());
        graph->refresh();
        ctl<plat::Label>("Desc", 0)->setCaption(toQString(m.description[0]));
        ctl<plat::Label>("Desc", 1)->setCaption(toQString(m.description[1]));
    }
    filling_ = false;
}

void FanPowerEarlierForm::store(FanPowerStoreMode mode) {
    fanpower::storeAndClose(*this, stored_, editor_, [&] {
        readTexts();
        model_->store(mode, editor_);
    });
}

FanPowerEarlierForm &showV_CAV_SFP(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                                   FanPowerStored stored, QWidget *owner) {
    return showAfresh(new FanPowerEarlierForm(editor, context, std::move(stored), owner));
}

} // namespace qel
