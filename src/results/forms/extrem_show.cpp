#include "results/forms/extrem_show.h"

#include "common/forms/numeric_boxes.h"
#include "results/forms/extrem_tab.h"
#include "ui_extrem_show.h"

namespace qel {

namespace {

// A temperature level beyond these, or a solar value beyond the sun's, meets no class of the climate.
InputRange levelRange(DurationValue shown) {
    return shown == DurationValue::Solar ? boxRange("inputv", 0, 2000, "W/m²")
                                         : boxRange("inputv", -100, 100, "°C");
}

} // namespace

void declareIndoorTempBoxes(NumericBoxes &boxes, const IndoorTempTableControls &c) {
    for (plat::TextBox *box : c.inputv) {
        boxes.number(box, levelRange(DurationValue::Indoor), c.timframe);
        // The table follows every keystroke; leaving a box that holds no level says why.
        QObject::connect(box, &QLineEdit::editingFinished, &boxes,
                         [&boxes, box] { boxes.allValid(std::vector<const QLineEdit *>{box}); });
    }
    for (const auto *column : {&c.dvarde, &c.nvarde, &c.dvardeh, &c.nvardeh, &c.dvardev, &c.nvardev})
        for (plat::TextBox *box : *column)
            boxes.figure(box);
    for (plat::TextBox *box : c.dvardet)
        boxes.figure(box);
    for (plat::TextBox *box : c.nvardet)
        boxes.figure(box);
}

void levelsFollowValue(NumericBoxes &boxes, const IndoorTempTableControls &c, DurationValue shown) {
    for (plat::TextBox *box : c.inputv)
        boxes.setRange(box, levelRange(shown));
}

Extrem_Show::Extrem_Show(QWidget *parent)
    : plat::Form(QStringLiteral("Extrem_Show"), parent), ui_(std::make_unique<Ui::Extrem_Show>()) {
    ui_->setupUi(this);
    adoptControls();
    Ui::Extrem_Show &u = *ui_;
    controls_.form = this;
    controls_.Maxbeskr = {u.Maxbeskr_0, u.Maxbeskr_1, u.Maxbeskr_2, u.Maxbeskr_3,
                          u.Maxbeskr_4, u.Maxbeskr_5, u.Maxbeskr_6};
    controls_.timframe = u.timframe;
    controls_.inputv = {u.inputv_0, u.inputv_1, u.inputv_2, u.inputv_3, u.inputv_4};
    controls_.dvarde = {u.dvarde_0, u.dvarde_1, u.dvarde_2, u.dvarde_3, u.dvarde_4};
    controls_.nvarde = {u.nvarde_0, u.nvarde_1, u.nvarde_2, u.nvarde_3, u.nvarde_4};
    controls_.dvardeh = {u.dvardeh_0, u.dvardeh_1, u.dvardeh_2, u.dvardeh_3, u.dvardeh_4};
    controls_.nvardeh = {u.nvardeh_0, u.nvardeh_1, u.nvardeh_2, u.nvardeh_3, u.nvardeh_4};
    controls_.dvardev = {u.dvardev_0, u.dvardev_1, u.dvardev_2, u.dvardev_3, u.dvardev_4};
    controls_.nvardev = {u.nvardev_0, u.nvardev_1, u.nvardev_2, u.nvardev_3, u.nvardev_4};
    controls_.dvardet = {u.dvardet_0, u.dvardet_1};
    controls_.nvardet = {u.nvardet_0, u.nvardet_1};
    controls_.Hideit = u.Hideit;
    controls_.Typeofvalues = {u.Typeofvalues_0, u.Typeofvalues_1, u.Typeofvalues_2, u.Typeofvalues_3};
    makeDialogBox();
    declareIndoorTempBoxes(numericBoxes(*this), controls_);
    table_ = std::make_unique<IndoorTempTable>(controls_);
    for (plat::OptionButton *option : controls_.Typeofvalues)
        connect(option, &QRadioButton::clicked, this,
                [this] { levelsFollowValue(numericBoxes(*this), controls_, table_->valueType()); });
    connect(u.cancel_knapp, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ShowExt(), &QPushButton::clicked, this, &Extrem_Show::ShowExt_Click);
    table_->Form_Load();
}

Extrem_Show::~Extrem_Show() = default;

plat::CommandButton *Extrem_Show::ShowExt() const {
    return ui_->ShowExt;
}

void Extrem_Show::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    if (!activated_) {
        activated_ = true;
        activate();
    }
}

void Extrem_Show::ShowExt_Click() {
    showExtremTab();
    // Back from the variant: this window's activation, once.
    ignoreNextActivation();
    activate();
}

void Extrem_Show::activate() {
    table_->Form_Activate();
    levelsFollowValue(numericBoxes(*this), controls_, table_->valueType());
}

void showExtrem_Show() {
    plat::showModal(new Extrem_Show());
}

} // namespace qel
