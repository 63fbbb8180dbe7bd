#include "hvac/forms/fan_power_form.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "hvac/air_flow_units.h"
#include "hvac/forms/fan_power_earlier_form.h"
#include "hvac/forms/fan_power_window.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_fan_power_form.h"

#include <QPointer>
#include <QSignalBlocker>

namespace qel {

using plat::toQString;

namespace {

void fillUnits(plat::ComboBox &list) {
    QSignalBlocker quiet(&list);
    list.Clear();
    for (std::int16_t u = 0; u <= 11; ++u)
        list.AddItem(toQString(AirFlowUnitText(u)));
}

} // namespace

FanPowerForm::FanPowerForm(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                           FanPowerStored stored, QWidget *owner)
    : plat::Form("V_CAV_SFP_12", owner), editor_(editor), context_(context), stored_(std::move(stored)) {
    setWindowFlags(Qt::Window);
    Ui::FanPowerForm().setupUi(this);
    adoptControls();
    ctl<plat::Label>("FitInfo")->setStyleSheet("color: rgb(192, 0, 0)");
    ctl<plat::PictureBox>("SFPGraph")->setBlankWhite(true);
    auto *kinds = ctl<plat::ComboBox>("SelectSFPMode");
    for (const char *k : FanPowerDialog::kindTexts())
        kinds->AddItem(toQString(k));
    for (const char *list : {"BreakFlowSort", "DimFlowSort", "TestFlödeSort"})
        fillUnits(*ctl<plat::ComboBox>(list));

    // Flows in the unit beside them (a percentage among them), fan powers in kW/(m³/s); a limit of the
    // highest kinds is offered at ten times the design value.
    NumericBoxes &boxes = numericBoxes(*this);
    boxes.number(ctl<plat::TextBox>("BreakSFP_"), boxRange("BreakSFP_", 0, 1000, "kW/(m³/s)"),
                 ctl<plat::Label>("Label4"));
    boxes.number(ctl<plat::TextBox>("BreakFlow_"), boxRange("BreakFlow_", 0, 1e7),
                 ctl<plat::Label>("Label6"));
    boxes.number(ctl<plat::TextBox>("DimFlow_"), boxRange("DimFlow_", 0, 1e7), ctl<plat::Label>("Label1", 1));
    boxes.number(ctl<plat::TextBox>("DimSFP_"), "Qe_Fantal(1)", ctl<plat::Label>("Label1", 0));
    boxes.number(ctl<plat::TextBox>("TestFlöde"), boxRange("TestFlöde", 0, 1e7),
                 ctl<plat::Label>("TestLabel"));

    model_.emplace(editor_, context_);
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
    // The curve follows the boxes only while each holds a number of its quantity: a red one keeps the curve
    // of the last numbers (a flow of 1e30 has no single-precision value to draw).
    auto changed = [this](void (FanPowerDialog::*change)()) {
        return [this, change] {
            if (filling_ || !fanpower::allNumbers(*this))
                return;
            readTexts();
            (*model_.*change)();
            showModel();
        };
    };
    auto onText = [this, changed](const char *box, void (FanPowerDialog::*change)()) {
        connect(ctl<plat::TextBox>(box), &QLineEdit::textChanged, this, changed(change));
    };
    onText("BreakSFP_", &FanPowerDialog::changeBreak);
    onText("BreakFlow_", &FanPowerDialog::changeBreak);
    onText("DimFlow_", &FanPowerDialog::changeDesign);
    onText("DimSFP_", &FanPowerDialog::changeDesign);
    onText("TestFlöde", &FanPowerDialog::changeTest);
    auto onUnit = [this, changed](const char *list, void (FanPowerDialog::*change)()) {
        connect(ctl<plat::ComboBox>(list), &QComboBox::currentIndexChanged, this, changed(change));
    };
    onUnit("BreakFlowSort", &FanPowerDialog::changeBreak);
    onUnit("DimFlowSort", &FanPowerDialog::changeDesign);
    onUnit("TestFlödeSort", &FanPowerDialog::changeTest);

    connect(ctl<plat::CommandButton>("Old"), &QPushButton::clicked, this,
            [this] { showV_CAV_SFP(editor_, context_, stored_, parentWidget()); });
}

// The boxes and lists into the model before a change is handled.
void FanPowerForm::readTexts() {
    FanPowerDialog &m = *model_;
    m.BreakSFP_ = ctl<plat::TextBox>("BreakSFP_")->text().toStdString();
    m.BreakFlow_ = ctl<plat::TextBox>("BreakFlow_")->text().toStdString();
    m.DimFlow_ = ctl<plat::TextBox>("DimFlow_")->text().toStdString();
    m.DimSFP_ = ctl<plat::TextBox>("DimSFP_")->text().toStdString();
    m.TestFlow = ctl<plat::TextBox>("TestFlöde")->text().toStdString();
    m.BreakFlowSort = static_cast<std::int16_t>(ctl<plat::ComboBox>("BreakFlowSort")->ListIndex());
    m.DimFlowSort = static_cast<std::int16_t>(ctl<plat::ComboBox>("DimFlowSort")->ListIndex());
    m.TestFlowSort = static_cast<std::int16_t>(ctl<plat::ComboBox>("TestFlödeSort")->ListIndex());
}

// The model onto the controls; the writes raise no change of their own.
void FanPowerForm::showModel() {
    filling_ = true;
    const FanPowerDialog &m = *model_;
    fanpower::showShared(*this, m, "BreakSFP_", {"BreakFlow_", "BreakFlowSort"});
    auto setText = [this](const char *box, const std::string &text) {
        auto *b = ctl<plat::TextBox>(box);
        if (b->text().toStdString() != text)
            b->setText(toQString(text));
    };
    setText("BreakSFP_", m.BreakSFP_);
    setText("BreakFlow_", m.BreakFlow_);
    setText("DimFlow_", m.DimFlow_);
    setText("DimSFP_", m.DimSFP_);
    setText("TestFlöde", m.TestFlow);
    ctl<plat::ComboBox>("BreakFlowSort")->setListIndex(m.BreakFlowSort);
    ctl<plat::ComboBox>("DimFlowSort")->setListIndex(m.DimFlowSort);
    ctl<plat::ComboBox>("TestFlödeSort")->setListIndex(m.TestFlowSort);
    ctl<plat::Label>("HelpText")
        ->setText(QString::fromUtf8(FanPowerDialog::adviceText()).replace('\r', '\n'));
    auto *fit = ctl<plat::Label>("FitInfo");
    fit->setCaption(m.inputsMisfit ? toQString(FanPowerDialog::misfitText()) : QString());
    fit->setVisible(m.inputsMisfit);

    auto *graph = ctl<plat::PictureBox>("SFPGraph");
    graph->setVisible(m.curve.visible);
    if (m.curve.plot.drawn) {
        graph->canvas().setFontName("Arial");
        drawPlot(m.curve.plot, graph->canvas());
        graph->refresh();
    }
    if (m.curve.described) {
        ctl<plat::Label>("Desc", 0)->setCaption(toQString(m.curve.description[0]));
        ctl<plat::Label>("Desc", 1)->setCaption(toQString(m.curve.description[1]));
    }
    filling_ = false;
}

void FanPowerForm::store(FanPowerStoreMode mode) {
    fanpower::storeAndClose(*this, stored_, editor_, [&] {
        readTexts();
        model_->store(mode, editor_);
    });
}

FanPowerForm &showV_CAV_SFP_12(const FanPowerEditorSide &editor, const FanPowerDialogContext &context,
                               FanPowerStored stored, QWidget *owner) {
    // Every opening refills the dialog from the editor.
    return showAfresh(new FanPowerForm(editor, context, std::move(stored), owner));
}

} // namespace qel
