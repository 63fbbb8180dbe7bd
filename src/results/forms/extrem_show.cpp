/*
 * Shows a modal window where five levels are typed and the hours for them are read, and holds the
 * box set-up that the table-and-bars variant shares. The constructor gathers the controls,
 * declares the boxes and then builds the table, which does the counting. Activation puts the table
 * back to its default value and levels, and then gives the level boxes the range of that value.
 * The variant opens on the same sources, so both windows work on the same settings and run.
 */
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

// The handler keeps c and table by reference, so both must live as long as form can deliver
// clicks; the two windows pass their own members.
void levelsFollowValueType(plat::Form &form, const IndoorTempTableControls &c, const IndoorTempTable &table) {
    // The table connects its own click handler in its constructor, and Qt runs handlers in the
    // order they were connected. Called after that constructor, this one reads the new
    // valueType(); called before it, the levels would get the range of the previous value.
    for (plat::OptionButton *option : c.Typeofvalues)
        QObject::connect(option, &QRadioButton::clicked, &form, [&form, &c, &table] {
            levelsFollowValue(numericBoxes(form), c, table.valueType());
        });
}

Extrem_Show::Extrem_Show(IndoorTempSources sources, QWidget *parent)
    : plat::Form(QStringLiteral("Extrem_Show"), parent), ui_(std::make_unique<Ui::Extrem_Show>()),
      sources_(std::move(sources)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::Extrem_Show &u = *ui_;
    controls_ = gatherIndoorTempControls(*this, u);
    makeDialogBox();
    declareIndoorTempBoxes(numericBoxes(*this, sources_.services), controls_);
    table_ = std::make_unique<IndoorTempTable>(controls_, sources_);
    levelsFollowValueType(*this, controls_, *table_);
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
    // A window can be shown more than once; the flag limits this activation to the first time.
    if (!activated_) {
        activated_ = true;
        activate();
    }
}

void Extrem_Show::ShowExt_Click() {
    showExtremTab(sources_);
    // Back from the variant: this window's activation, once.
    ignoreNextActivation();
    activate();
}

void Extrem_Show::activate() {
    // The table goes first, since its activation decides the value type that the range is taken
    // from.
    table_->Form_Activate();
    levelsFollowValue(numericBoxes(*this), controls_, table_->valueType());
}

void showExtrem_Show(IndoorTempSources sources) {
    plat::showModal(new Extrem_Show(std::move(sources)));
}

} // namespace qel
