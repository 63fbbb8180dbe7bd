#include "loads/forms/klomat_temperaturer.h"

#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "loads/loads_globals.h"
#include "loads/schedule_times.h"
#include "platform/vb.h"
#include "ui_klomat_temperaturer.h"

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

constexpr float kNoLimit = 999;

} // namespace

KlomatTemperaturer::KlomatTemperaturer(State &, LoadsHost &host, QWidget *parent)
    : plat::Form(QStringLiteral("KlomatTemperaturer"), parent), host_(host) {
    Ui::KlomatTemperaturer().setupUi(this);
    adoptControls();
    // A limit that does not exist (999) lies in a hidden box, which OK does not ask for.
    for (int i = 0; i <= 11; ++i)
        numericBoxes(*this).number(ctl<plat::TextBox>("Value", i), boxRange("temperature", -60, 100, "°C"),
                                   ctl<plat::Label>("Label1", i / 4));
    connect(ctl<plat::CommandButton>("ok"), &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { Unload(); });
    Form_Load();
}

void KlomatTemperaturer::Form_Load() {
    LoadsHost &host = host_;
    const std::string sign = machineNumberFormat().decimalSign;
    for (int i = 0; i <= 11; ++i)
        ctl<plat::TextBox>("Value", i)->setText(QString::fromStdString(vb::CStr(element(host, i), sign)));
    // The highest temperature and the cooling set-point show only the limits that exist.
    for (int r = 1; r <= 2; ++r) {
        bool any = false;
        for (int c = 0; c <= 3; ++c) {
            const bool exists = element(host, r * 4 + c) != kNoLimit;
            ctl("Value", r * 4 + c)->asWidget()->setVisible(exists);
            any = any || exists;
        }
        ctl("Label1", r)->asWidget()->setVisible(any);
    }
    if (!host.AirWeekdayHolidaySplit()) {
        for (const char *name : {"Label3", "Label5", "Label6", "Label7"})
            ctl(name)->asWidget()->hide();
        for (int i : {2, 3, 6, 7, 10, 11})
            ctl("Value", i)->asWidget()->hide();
    }
}

void KlomatTemperaturer::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    LoadsHost &host = host_;
    // Hidden boxes still hold the texts they were loaded with, so their elements keep their values.
    for (int i = 0; i <= 11; ++i)
        element(host, i) = vb::toSingle(numberOfText(ctl<plat::TextBox>("Value", i)->text().toStdString()));
    // The changed limits are project input: leaving the program must ask to save them.
    host.StampDateTime();
    for (int run = 0; run < 2; ++run)
        host.runCalculation("KlomatTemp");
    Unload();
}

} // namespace qel
