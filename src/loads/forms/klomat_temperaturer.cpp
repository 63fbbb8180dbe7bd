#include "loads/forms/klomat_temperaturer.h"

#include "common/forms/control_arrays.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "loads/loads_globals.h"
#include "loads/schedule_times.h"
#include "platform/vb.h"
#include "project/field_catalogue.h"
#include "ui_klomat_temperaturer.h"

#include <string>

namespace qel {

namespace {

template <class T>
T *make(plat::Form &form, const char *name, int index, double left, double top, double width, double height) {
    T *c = form.add<T>(QString::fromUtf8(name), nullptr, index);
    c->Move(left, top, width, height);
    return c;
}

// Box i of the grid: row i / 4 (lowest, highest, cooling), column i % 4 (weekday day, weekday night,
// holiday day, holiday night).
float &element(LoadsHost &host, int i) {
    const int dayType = i % 4 < 2 ? 1 : 2;
    const int dayPart = i % 2 == 0 ? 1 : 2;
    switch (i / 4) {
    case 0:
        return host.Lv_MinTillatenTemp(dayType, dayPart);
    case 1:
        return host.Lv_MaxTillatenTemp(dayType, dayPart);
    default:
        return host.Lv_BörTemp(dayType, dayPart);
    }
}

// The field of box i, as the run's check names it: "Lv_MinTillatenTemp(1, 2)".
std::string fieldOf(int i) {
    static constexpr const char *names[] = {"Lv_MinTillatenTemp", "Lv_MaxTillatenTemp", "Lv_BörTemp"};
    const int dayType = i % 4 < 2 ? 1 : 2;
    const int dayPart = i % 2 == 0 ? 1 : 2;
    return std::string(names[i / 4]) + "(" + std::to_string(dayType) + ", " + std::to_string(dayPart) + ")";
}

constexpr float kNoLimit = 999;

} // namespace

KlomatTemperaturer::KlomatTemperaturer(State &, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("KlomatTemperaturer"), parent), host_(context.host),
      services_(context.services), ui_(std::make_unique<Ui::KlomatTemperaturer>()) {
    ui_->setupUi(this);
    adoptControls();
    value_ = {ui_->Value_0, ui_->Value_1, ui_->Value_2, ui_->Value_3, ui_->Value_4,  ui_->Value_5,
              ui_->Value_6, ui_->Value_7, ui_->Value_8, ui_->Value_9, ui_->Value_10, ui_->Value_11};
    label1_ = {ui_->Label1_0, ui_->Label1_1, ui_->Label1_2};
    // A limit that does not exist (999) lies in a hidden box, which OK does not ask for. Each box takes
    // what the run takes for its field.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    // A refusal names the box typed in: its row and its column (the day type only where there are two).
    const plat::Label *dayTypes[] = {ui_->Label6, ui_->Label7};
    const plat::Label *dayParts[] = {ui_->Label2, ui_->Label4, ui_->Label3, ui_->Label5};
    const bool split = host_.AirWeekdayHolidaySplit();
    for (int i = 0; i <= 11; ++i) {
        std::string caption = at(label1_, i / 4)->Caption().toStdString() + ",";
        if (split)
            caption += " " + dayTypes[i % 4 / 2]->Caption().toStdString();
        caption += " " + dayParts[i % 4]->Caption().toStdString();
        boxes.number(at(value_, i), *RangeOfField(fieldOf(i)), std::move(caption));
    }
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    Form_Load();
}

KlomatTemperaturer::~KlomatTemperaturer() = default;

void KlomatTemperaturer::Form_Load() {
    LoadsHost &host = host_;
    const std::string sign = services_.numberFormat().decimalSign;
    for (int i = 0; i <= 11; ++i)
        at(value_, i)->setText(QString::fromStdString(vb::CStr(element(host, i), sign)));
    // The highest temperature and the cooling set-point show only the limits that exist.
    for (int r = 1; r <= 2; ++r) {
        bool any = false;
        for (int c = 0; c <= 3; ++c) {
            const bool exists = element(host, r * 4 + c) != kNoLimit;
            at(value_, r * 4 + c)->asWidget()->setVisible(exists);
            any = any || exists;
        }
        at(label1_, r)->asWidget()->setVisible(any);
    }
    if (!host.AirWeekdayHolidaySplit()) {
        for (plat::Label *label : {ui_->Label3, ui_->Label5, ui_->Label6, ui_->Label7})
            label->hide();
        for (int i : {2, 3, 6, 7, 10, 11})
            at(value_, i)->asWidget()->hide();
    }
}

void KlomatTemperaturer::ok_Click() {
    NumericBoxes &boxes = numericBoxes(*this);
    if (!boxes.allValid())
        return;
    // A lowest temperature above the highest of the same column is no band to keep the room in: both
    // boxes are named and nothing is stored.
    for (int c = 0; c <= 3; ++c) {
        plat::TextBox *low = at(value_, c), *high = at(value_, 4 + c);
        if (!boxes.isReachable(low) || !boxes.isReachable(high))
            continue;
        const std::optional<double> l = boxes.value(low), h = boxes.value(high);
        if (!l || !h || *l <= *h)
            continue;
        const std::string text = at(label1_, 0)->Caption().toStdString() + " (" + low->text().toStdString() +
                                 ") > " + at(label1_, 1)->Caption().toStdString() + " (" +
                                 high->text().toStdString() + ")";
        besideBox([&] { return services_.ask(text, MsgButtons::OK, MsgIcon::Exclamation); });
        low->setFocus();
        return;
    }
    LoadsHost &host = host_;
    // Hidden boxes still hold the texts they were loaded with, so their elements keep their values.
    for (int i = 0; i <= 11; ++i)
        element(host, i) = vb::toSingle(numberOfText(at(value_, i)->text().toStdString(), services_));
    // The changed limits are project input: leaving the program must ask to save them.
    host.StampDateTime();
    for (int run = 0; run < 2; ++run)
        host.runCalculation("KlomatTemp");
    Unload();
}

} // namespace qel
