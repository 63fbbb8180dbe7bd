/*
 * Lays labels over a host panel and fills them with the last run's temperatures at the outdoor
 * temperature in FtempT. A change of that text or a click on a day part leads to showTemps, which
 * asks the values_ callback for the run, lets ShowSystemTemps make texts of it and writes them to
 * the labels. The step buttons only rewrite the text and leave the rest to its textChanged signal.
 */
#include "hvac/forms/panel_system_temperatures.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_convert.h"
#include "ui_panel_system_temperatures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>

namespace qel {

using plat::toQString;

namespace {

// The colour tells the kind of value, and the captions ChTemp 4 to 7 are its legend: yellow
// Temperatur, orange Värme, blue Kyla, pink dT.
constexpr const char *kYellow = "rgb(255, 255, 192)", *kOrange = "rgb(255, 224, 192)",
                     *kBlue = "rgb(192, 192, 255)", *kPink = "rgb(255, 192, 255)";

// One label: name and index give both its object name and its array slot, so Intemp with 5 becomes
// Intemp_5 and Intemp_[5]. The index must fit the array of that name, since at() throws otherwise.
struct LabelPlace {
    const char *name;
    int index, left, top, width;
    const char *colour;
    const char *caption;
};

// Along the ducts of the schematic, twips.
const LabelPlace kLabels[] = {
    {"ChTemp", 4, 1200, 600, 975, kYellow, "Temperatur"},
    {"ChTemp", 5, 2400, 600, 975, kOrange, "Värme"},
    {"ChTemp", 6, 3600, 600, 975, kBlue, "Kyla"},
    {"ChTemp", 7, 4800, 600, 975, kPink, "dT"},
    {"ChTemp", 0, 120, 360, 975, kYellow, ""},
    {"ChTemp", 1, 120, 600, 975, kYellow, ""},
    {"ChTemp", 2, 120, 840, 975, kYellow, ""},
    {"ChTemp", 3, 120, 1440, 975, kYellow, ""},
    {"Intemp", 0, 0, 3120, 615, kYellow, "-"},
    {"Intemp", 1, 2880, 3120, 615, kYellow, "-"},
    {"Intemp", 2, 4080, 3120, 615, kYellow, "-"},
    {"Intemp", 3, 5280, 3120, 615, kYellow, "-"},
    {"Intemp", 4, 7440, 3120, 615, kYellow, "-"},
    {"Intemp", 5, 600, 3120, 615, kOrange, "-"},
    {"Intemp", 6, 3480, 3120, 615, kOrange, "-"},
    {"Intemp", 7, 4680, 3120, 615, kOrange, "-"},
    {"Intemp", 8, 3480, 3360, 615, kBlue, "-"},
    {"Intemp", 9, 4680, 3360, 615, kBlue, "-"},
    {"Intemp", 10, 600, 2880, 615, kPink, "-"},
    {"Intemp", 11, 3480, 2880, 615, kPink, "-"},
    {"Intemp", 12, 4680, 2880, 615, kPink, "-"},
    {"Intemp", 13, 6840, 2880, 615, kPink, "-"},
    {"Uttemp", 0, 7440, 2400, 615, kYellow, "-"},
    {"Uttemp", 1, 4320, 2520, 615, kYellow, "-"},
    {"Uttemp", 2, 2880, 2520, 615, kYellow, "-"},
    {"Uttemp", 3, 360, 2520, 615, kYellow, "-"},
    {"Uttemp", 4, 6840, 2160, 615, kPink, "-"},
    {"Uttemp", 5, 3600, 2280, 615, kPink, "-"},
    {"Uttemp", 6, 1560, 2280, 615, kPink, "-"},
    {"Uttemp", 7, 3600, 2520, 615, kOrange, "-"},
};

} // namespace

SystemTemperaturesPanel::SystemTemperaturesPanel(const Services &services, QWidget *host)
    : QGroupBox(host), services_(services) {
    Ui::SystemTemperaturesPanel ui;
    ui.setupUi(this);
    FtempT = ui.FtempT;
    DayS = {ui.DayS_0, ui.DayS_1};
    st = {ui.st_0, ui.st_1};
    setObjectName("SeFrame");
    setTitle("Se temp");
    for (const LabelPlace &p : kLabels) {
        // The host is the parent, so the places count from its corner and the label is deleted
        // with it. The captions hold Swedish letters, hence fromUtf8.
        auto *l = new QLabel(QString::fromUtf8(p.caption), host);
        l->setObjectName(QString("%1_%2").arg(p.name).arg(p.index));
        l->setGeometry(plat::twipsToPixels(p.left), plat::twipsToPixels(p.top), plat::twipsToPixels(p.width),
                       plat::twipsToPixels(255));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QString("background: %1; font-size: 7pt").arg(p.colour));
        labels_.push_back(l);
        const std::string name = p.name;
        const auto at = static_cast<size_t>(p.index);
        if (name == "Intemp")
            Intemp_.at(at) = l;
        else if (name == "Uttemp")
            Uttemp_.at(at) = l;
        else
            ChTemp_.at(at) = l;
    }
    // dayPart looks only at DayS[1], so the view starts with SystemTempsDayPart(false). Checking
    // the button by code emits no clicked signal.
    DayS[0]->setChecked(true);
    QLineEdit *box = FtempT;
    connect(box, &QLineEdit::textChanged, this, [this] { showTemps(); });
    for (int i = 0; i < 2; ++i) {
        connect(DayS[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this] { showTemps(); });
        // The step buttons move the outdoor temperature by half a degree.
        connect(st[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, box, i] {
            // With 1.0 in the box, st_0 gives 0.5 and st_1 gives 1.5. The text is written with one
            // decimal, and setText sets off showTemps through textChanged.
            const double t = NumValue(box->text().toStdString(), services_) + (i == 0 ? -0.5 : 0.5);
            box->setText(toQString(Format(t, "0.0", services_.numberFormat())));
        });
    }
    // Starts hidden; the owner turns the view on with setLabelsShown(true).
    setLabelsShown(false);
}

int SystemTemperaturesPanel::temperatureClass() const {
    // Worked out from the text at each call, so there is no stored class that could lag behind the
    // box.
    return SystemTempsClass(FtempT->text().toStdString(), services_);
}

int SystemTemperaturesPanel::dayPart() const {
    return SystemTempsDayPart(DayS[1]->isChecked());
}

void SystemTemperaturesPanel::showTemps() {
    // Until setRunValues has been called there is nobody to ask, and the labels keep their
    // starting captions.
    if (!values_)
        return;
    const std::optional<SystemTempsAtClass> v = values_(temperatureClass(), dayPart());
    if (!v)
        return; // no run yet: the labels keep what they show
    const SystemTempsLabels l = ShowSystemTemps(*v, services_);
    auto set = [](QLabel *label, const std::string &text) { label->setText(toQString(text)); };
    for (size_t i = 0; i < 14; ++i)
        set(Intemp_[i], l.Intemp[i]);
    for (size_t i = 0; i < 7; ++i)
        set(Uttemp_[i], l.Uttemp[i]);
    // Only ChTemp 0 to 3 carry values; 4 to 7 are the fixed legend and must not be overwritten.
    for (size_t i = 0; i < 4; ++i)
        set(ChTemp_[i], l.ChTemp[i]);
}

// The labels are children of the host, so hiding this frame alone would leave them standing on the
// schematic.
void SystemTemperaturesPanel::setLabelsShown(bool shown) {
    setVisible(shown);
    for (QLabel *l : labels_)
        l->setVisible(shown);
}

} // namespace qel
