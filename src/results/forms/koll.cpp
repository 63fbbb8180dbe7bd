/*
 * Shows how many hours of the climate fall in one temperature class, picked by the value of the
 * scroll bar. A move of the bar fetches the class and its ten counts and writes them to the boxes;
 * the change of text in a count box then sets that box's colour. The climate is held by reference,
 * so it has to outlive the dialog.
 */
#include "results/forms/koll.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/number_input.h"
#include "engine/engine_state.h"
#include "engine/indoor_temp_views.h"
#include "platform/qt/qt_convert.h"
#include "settings/language.h"
#include "ui_koll.h"

#include <QScrollBar>

namespace qel {

using plat::toQString;

koll::koll(const ClimateStepState &climate, const Language &language, Services services, QWidget *parent)
    : plat::Form(QStringLiteral("koll"), parent), ui_(std::make_unique<Ui::koll>()), climate_(climate),
      services_(services) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    text1_ = {ui_->Text1_0, ui_->Text1_1};
    text2_ = {ui_->Text2_0, ui_->Text2_1, ui_->Text2_2, ui_->Text2_3, ui_->Text2_4,
              ui_->Text2_5, ui_->Text2_6, ui_->Text2_7, ui_->Text2_8, ui_->Text2_9};
    text3_ = {ui_->Text3_0, ui_->Text3_1};
    // Every box shows a figure of the climate; the user types in none.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    for (plat::TextBox *box : text1_)
        boxes.figure(box);
    for (plat::TextBox *box : text2_)
        boxes.figure(box);
    for (plat::TextBox *box : text3_)
        boxes.figure(box);
    for (int i = 0; i < 10; ++i) {
        text2_[i]->setReadOnly(true);
        // QLineEdit sends textChanged only when the text differs, so a count equal to the one
        // before keeps its colour.
        connect(text2_[i], &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
    }
    connect(HScroll1(), &QScrollBar::valueChanged, this, &koll::HScroll1_Change);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { Unload(); });

    // Form_Load.
    TranslateFormTexts(*this, language);
    const ClimateStepState &k = climate_;
    const std::string sign = services_.numberFormat().decimalSign;
    // The two extremes do not depend on the class chosen, so they are written once here and not on
    // scrolling.
    Text3(0)->setBoxText(toQString(vb::CStr(k.ClimateMaxTempClass[0], sign)));
    Text3(1)->setBoxText(toQString(vb::CStr(k.ClimateMinTempClass[0], sign)));
}

koll::~koll() = default;

QScrollBar *koll::HScroll1() const {
    return ui_->HScroll1;
}

void koll::HScroll1_Change() {
    const ClassHourCounts c =
        ClassHourCountsAt(climate_.ClimateHours, HScroll1()->value(), services_.numberFormat().decimalSign);
    Text1(0)->setBoxText(toQString(c.classText));
    Text1(1)->setBoxText(toQString(c.temperatureText));
    // The ten counts are two halves of five: r = 2 fills boxes 2 and 7 from counts 2 and 7.
    for (int r = 0; r < 5; ++r) {
        Text2(r)->setBoxText(toQString(c.counts[r]));
        Text2(r + 5)->setBoxText(toQString(c.counts[r + 5]));
    }
}

void koll::Text2_Change(int index) {
    // The number is read back from the box's own text, so the colour follows what is shown,
    // whoever wrote it.
    const Rgb c = ClassHourColour(LeadingNumber(plat::toStdString(Text2(index)->BoxText())));
    Text2(index)->setStyleSheet(
        QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b));
}

void showKoll(const KollContext &context) {
    plat::showModal(new koll(context.climate, context.language, context.services));
}

} // namespace qel
