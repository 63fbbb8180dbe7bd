/*
 * Edits a fluid power calculation in place and shows its result after each change. The constructor
 * fills the lists and boxes from the calculation and ties each control to the field it came from;
 * a change writes that field and calls showResult. ok_Click asks for the kW text and passes it to
 * the ticked receivers. Cancel only closes the window, so the values typed stay in the
 * calculation.
 */
#include "heatsupply/forms/calculate_max_power_from_fluid.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "hvac/fluid_power.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "ui_calculate_max_power_from_fluid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace qel::heat {

using plat::toQString;
using plat::toStdString;

namespace {

// The list entries (keys of the translated texts for media and defrosting).
const std::vector<std::string> kMedia{"air", "water"};
// The position of an entry in these lists is the number stored in the calculation, so reordering
// them changes what a stored choice means.
const std::vector<std::string> kFlowSorts{"l/s.m²", "m³/h"};
const std::vector<std::string> kDefrostingSorts{"minutes per hour when defrosting",
                                                "0 - 1 depending on efficency"};
const std::vector<std::string> kResultSorts{"KW", "W/m²"};

void fill(QComboBox *box, const std::vector<std::string> &entries, int position) {
    for (const std::string &e : entries)
        box->addItem(toQString(e));
    box->setCurrentIndex(position);
}

} // namespace

// The calculation and the floor area are held by reference and must outlive the window. The two
// receivers and the services are the window's own copies.
CalculateMaxPower_fromFluid::CalculateMaxPower_fromFluid(FluidPowerCalculation &calculation,
                                                         const float &floorArea,
                                                         RequiredFunction<void(const std::string &)> winter,
                                                         RequiredFunction<void(const std::string &)> summer,
                                                         const Services &services, QWidget *parent)
    : plat::Form("CalculateMaxPower_fromFluid", parent), calc_(calculation), floorArea_(floorArea),
      ui_(std::make_unique<Ui::CalculateMaxPower_fromFluid>()), winter_(std::move(winter)),
      summer_(std::move(summer)), services_(services) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    FluidPowerCalculation &c = calc_;
    fill(ui_->Media, kMedia, c.Media);
    fill(ui_->Flowsort, kFlowSorts, c.Flowsort);
    fill(ui_->DefrostingSort, kDefrostingSorts, c.DefrostingSort);
    fill(ui_->ResultSort, kResultSorts, c.ResultSort);
    const std::string sign = services_.numberFormat().decimalSign;
    const std::pair<QLineEdit *, float *> boxes[] = {
        {ui_->Flow, &c.Flow},
        {ui_->High_temp, &c.High_temp},
        {ui_->High_temp_moister, &c.High_temp_moister},
        {ui_->Low_temp, &c.Low_temp},
        {ui_->Low_temp_moister, &c.Low_temp_moister},
        {ui_->Defrosting, &c.Defrosting},
        {ui_->Effichency, &c.Effichency},
    };
    for (auto [box, value] : boxes) {
        // The text is set before the box is connected, so filling it does not write a rounded
        // value back into the calculation.
        box->setText(toQString(vb::CStr(*value, sign)));
        // The handler keeps the address of the field, so one loop serves all seven boxes.
        connect(box, &QLineEdit::textChanged, this, [this, value](const QString &t) {
            if (loading_)
                return;
            *value = static_cast<float>(NumValue(toStdString(t), services_));
            showResult();
        });
    }
    const std::pair<QComboBox *, std::int16_t *> lists[] = {
        {ui_->Media, &c.Media},
        {ui_->Flowsort, &c.Flowsort},
        {ui_->DefrostingSort, &c.DefrostingSort},
        {ui_->ResultSort, &c.ResultSort},
    };
    for (auto [list, value] : lists)
        connect(list, &QComboBox::currentIndexChanged, this, [this, value](int i) {
            if (loading_)
                return;
            *value = static_cast<std::int16_t>(i);
            showResult();
        });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QWidget::close);
    // The handlers ignore changes until this point. None of them has run for the starting values,
    // so the result is shown by an explicit call.
    loading_ = false;
    showResult();
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
CalculateMaxPower_fromFluid::~CalculateMaxPower_fromFluid() = default;

void CalculateMaxPower_fromFluid::showResult() {
    // Area and decimal sign are read anew each time. An empty text, meaning no result can be
    // given, is shown as a dash.
    const std::string r = calc_.Calculate(floorArea_, services_.numberFormat().decimalSign);
    ui_->Result->setText(r.empty() ? QStringLiteral("-") : toQString(r));
}

void CalculateMaxPower_fromFluid::ok_Click() {
    // The receivers get kW even when the window shows W/m². With neither box ticked nothing is
    // handed over and the window just closes.
    const std::string kw = calc_.CalculateKW(floorArea_, services_.numberFormat().decimalSign);
    if (ui_->Winter_Check->isChecked())
        winter_(kw);
    if (ui_->Summer_Check->isChecked())
        summer_(kw);
    close();
}

} // namespace qel::heat
