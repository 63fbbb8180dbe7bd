/*
 * Turns two measurements, each an outdoor temperature, an indoor temperature and an air change,
 * into two leakage values and a diagram. Data_Change is the hub: it reads the boxes, stores the
 * outcome in result_, then has it drawn and writes the texts. DrawLeaking and ok_Click take the
 * factors from result_, so they use the last calculation made. The transfer callback runs only on
 * OK.
 */
#include "hvac/forms/calc_leak_form.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "hvac/leakage_diagrams.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_calc_leak_form.h"

#include <QPointer>

namespace qel {

using plat::toQString;

CalcLeakForm::CalcLeakForm(Transfer transfer, Services services, QWidget *owner)
    : plat::Form("CalcLeakForm", owner), transfer_(std::move(transfer)), services_(services) {
    setWindowFlags(Qt::Window);
    ui_ = std::make_unique<Ui::CalcLeakForm>();
    ui_->setupUi(this);
    adoptControls();
    Data_ = {ui_->Data_0, ui_->Data_1, ui_->Data_2, ui_->Data_3,
             ui_->Data_4, ui_->Data_5, ui_->Data_6, ui_->Data_7};
    ui_->Shape1_0->setStyleSheet("background: rgb(255, 0, 0)");
    ui_->Shape1_1->setStyleSheet("background: rgb(0, 0, 255)");
    NumericBoxes &boxes = numericBoxes(*this, services_);
    const InputRange temperature = boxRange("Data", -60, 60, "°C");
    // Temperatures lie in pairs with the air changes after them: row 0 uses boxes 0, 1 and 4, row
    // 1 uses 2, 3 and 5. Data_Change and DrawLeaking spell out the same grouping, so a new order
    // has to be made in all three places.
    for (int row : {0, 1}) {
        boxes.number(Data_.at(static_cast<size_t>(2 * row)), temperature, "Utetemperatur");
        boxes.number(Data_.at(static_cast<size_t>(2 * row + 1)), temperature, "Innetemperatur");
        boxes.number(Data_.at(static_cast<size_t>(4 + row)), "Qe_Leaking", "Omsättning");
    }
    // The two results, worked out from the measurements.
    boxes.words(ui_->Data_6);
    boxes.words(ui_->Data_7);
    for (int i = 0; i <= 7; ++i)
        connect(Data_.at(static_cast<size_t>(i)), &QLineEdit::textChanged, this, [this] { Data_Change(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // The signals report later edits only; the texts already in the boxes need this first
    // calculation.
    Data_Change();
}

CalcLeakForm::~CalcLeakForm() = default;

void CalcLeakForm::Data_Change() {
    // Writing the results back would start this again; the inputs are unchanged then.
    if (inChange_)
        return;
    // The results stay those of the last numbers while a measurement is red.
    const NumericBoxes &boxes = numericBoxes(*this);
    for (const NumericBoxes::Entry &e : boxes.entries())
        if (!boxes.value(e.box))
            return;
    // Raised before any text is written, because all eight boxes, the two results among them, are
    // connected to this method.
    inChange_ = true;
    auto value = [this](int i) {
        return NumValue(Data_.at(static_cast<size_t>(i))->text().toStdString(), services_);
    };
    result_ = leakageFromMeasurements({value(0), value(1), value(4)}, {value(2), value(3), value(5)});
    // Drawing reads result_, so it has to follow the assignment. A std::exception from the drawing
    // ends inside DrawLeaking, and the flag is still lowered below.
    DrawLeaking();
    auto *verdict = ui_->Restext;
    if (result_.realistic) {
        verdict->setText(QStringLiteral("Värden för byggnaden blir"));
        verdict->setStyleSheet("color: rgb(0, 0, 0)");
    } else {
        verdict->setText(QStringLiteral("OBS: Orealistiska värden"));
        verdict->setStyleSheet("color: rgb(192, 0, 0)");
    }
    const std::string sign = services_.numberFormat().decimalSign;
    ui_->Data_6->setText(toQString(vb::CStr(result_.L0, sign)));
    ui_->Data_7->setText(toQString(vb::CStr(result_.L20, sign)));
    inChange_ = false;
}

void CalcLeakForm::DrawLeaking() {
    auto value = [this](int i) {
        return NumValue(Data_.at(static_cast<size_t>(i))->text().toStdString(), services_);
    };
    auto *picture = ui_->LeakingPicture;
    try {
        qel::DrawLeaking(picture->canvas(), result_.L0, result_.k, {value(0), value(1), value(4)},
                         {value(2), value(3), value(5)}, services_.text(7541), services_.numberFormat());
    } catch (const std::exception &) {
        // A drawing that fails ends where it is; the results stand.
    }
    picture->refresh();
}

void CalcLeakForm::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    // An empty transfer is skipped, since calling an empty std::function throws. The texts carry
    // the same decimal sign as the result boxes.
    if (transfer_)
        transfer_(vb::CStr(result_.L0, services_.numberFormat().decimalSign),
                  vb::CStr(result_.L20, services_.numberFormat().decimalSign));
    Unload();
}

CalcLeakForm &showCalcLeakForm(QPointer<CalcLeakForm> &window, CalcLeakForm::Transfer transfer,
                               Services services, QWidget *owner) {
    // The QPointer turns null when the closed window is deleted, so the next call makes a new one.
    // An open window keeps the transfer it was made with and is just brought forward.
    if (!window) {
        // Each opening starts from the design values.
        window = new CalcLeakForm(std::move(transfer), services, owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showInFront();
    return *window;
}

} // namespace qel
