#include "hotwater/forms/hot_water_form.h"
#include "platform/qt/window_slot.h"

#include "common/format_pattern.h"
#include "common/forms/form_translation.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/text_no.h"
#include "hotwater/forms/hot_water_controls.h"
#include "hotwater/forms/nci_box.h"
#include "hotwater/hot_water_globals.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_window_state.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include <cmath>
#include <cstdlib>

namespace qel {

namespace {

using plat::toQString;
using plat::toStdString;

// A recalculation pass that meets a value it cannot work with stops there; the rows after it keep their
// texts.
struct PassStopped {};

constexpr double kFormWidth = 11295, kFormHeight = 10860; // twips
constexpr double kRowHeight = 360, kBoxWidth = 1100;
constexpr RgbColor kYellow = rgbColor(255, 255, 0);

// A text number carried for form translation; 0 carries none.
void tagWith(plat::Control &control, std::int16_t textNumber) {
    if (textNumber != 0)
        control.setTag(QString::number(textNumber));
}

std::string labelText(const plat::Label *label) {
    return toStdString(label->Caption());
}
std::string boxText(const plat::TextBox *box) {
    return toStdString(box->text());
}

// The system's window colour: the widget's own palette is dropped.
void setWindowColour(QWidget &w) {
    w.setPalette(QPalette());
    w.setAutoFillBackground(false);
}

} // namespace

// ---- Building the window --------------------------------------------------------------------------

HotWater::Row HotWater::makeRow(QWidget *container, const char *name, const char *check, double top,
                                int captionIndex, const char *captionText, std::int16_t captionTag,
                                int unitIndex, const char *unitText) {
    Row r;
    const QString n = QString::fromUtf8(name);
    if (captionIndex >= 0) {
        auto *caption = addAt<plat::Label>("Cap", captionIndex, container);
        caption->setCaption(QString::fromUtf8(captionText));
        tagWith(*caption, captionTag);
        caption->Move(120, top, 2600, kRowHeight - 60);
    }
    r.T = add<plat::TextBox>(n + "T", container);
    r.T->Move(2800, top, kBoxWidth, kRowHeight - 60);
    r.L = add<plat::Label>(n + "L", container);
    r.L->Move(2800, top, kBoxWidth, kRowHeight - 60);
    r.L->setVisible(false);
    if (unitIndex >= 0) {
        auto *unit = addAt<plat::Label>("Cap", unitIndex, container);
        unit->setCaption(QString::fromUtf8(unitText));
        unit->Move(4000, top, 900, kRowHeight - 60);
    }
    r.C = add<plat::CheckBox>(QString::fromUtf8(check), container);
    r.C->setCaption("Auto");
    r.C->Move(4950, top, 800, kRowHeight - 60);
    connect(r.T, &QLineEdit::textChanged, this, [this] {
        if (loaded_)
            RecalcForm();
    });
    return r;
}

HotWater::HotWater(State &) : Form("HotWater") {
    setTag("818");
    setCaption(QString::fromUtf8("Varmvatten"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(plat::twipsToPixels(kFormWidth), plat::twipsToPixels(kFormHeight));

    // ---- Power rows
    auto *effekt = add<plat::Frame>("Effektframe");
    effekt->setCaption(QString::fromUtf8("Effekt"));
    effekt->setTag("989");
    effekt->Move(120, 120, 6200, 3300);
    area_ = makeRow(effekt, "Area", "AreaC", 300, 0, "Byggnadsarea", TextNo(975), 1, "m²");
    flats_ =
        makeRow(effekt, "Lagenh", "LagenhC", 300 + kRowHeight, 2, "Antal lägenheter", TextNo(976), 3, "st");
    Cap(3)->setTag("962");
    perFlat_ = makeRow(effekt, "Normflper", "NormflperC", 300 + 2 * kRowHeight, 11, "Normflöde/tp.st.",
                       TextNo(2802), 10, "l/s");
    normal_ =
        makeRow(effekt, "Normfl", "Normflc", 300 + 3 * kRowHeight, 4, "Normflöde", TextNo(2800), 5, "l/s");
    probable_ = makeRow(effekt, "sannofl", "sannoflc", 300 + 4 * kRowHeight, 6, "sannolikt flöde",
                        TextNo(980), 7, "l/s");
    // The power row's caption and unit have names of their own.
    power_ = makeRow(effekt, "QtvvPow", "QtvvPowc", 300 + 5 * kRowHeight, -1, "", 0, -1, "");
    auto *powerCaption = addAt<plat::Label>("Allmäntext", 9, effekt);
    powerCaption->setCaption(QString::fromUtf8("Dimensionerande effekt"));
    powerCaption->setTag("2799");
    powerCaption->Move(120, 300 + 5 * kRowHeight, 2600, kRowHeight - 60);
    auto *powerUnit = addAt<plat::Label>("sort", 2, effekt);
    powerUnit->setCaption("kW");
    powerUnit->Move(4000, 300 + 5 * kRowHeight, 900, kRowHeight - 60);
    auto *help0 = addAt<plat::CommandButton>("hlp", 0, effekt);
    help0->setCaption("&?");
    help0->Move(5800, 300 + 5 * kRowHeight, 340, kRowHeight - 60);

    const std::pair<int, const char *> autoBoxes[] = {{0, "AreaC"},   {1, "LagenhC"},  {2, "NormflperC"},
                                                      {3, "Normflc"}, {4, "sannoflc"}, {5, "QtvvPowc"}};
    for (auto [i, name] : autoBoxes) {
        auto *box = find<plat::CheckBox>(QString::fromUtf8(name));
        // The row takes the box's new state on the user's click.
        connect(box, &QCheckBox::clicked, this, [this, i] {
            Row *rows[] = {&area_, &flats_, &perFlat_, &normal_, &probable_, &power_};
            const std::int16_t state = static_cast<std::int16_t>(rows[i]->C->Value());
            switch (i) {
            case 0:
                AreaSet(state);
                break;
            case 1:
                LagenhSet(state);
                break;
            case 2:
                NormflperSet(state);
                break;
            case 3:
                NormflSet(state);
                break;
            case 4:
                sannoflSet(state);
                break;
            default:
                QtvvPowSet(state);
                break;
            }
            RecalcForm();
        });
    }

    // ---- Energy
    auto *energi = add<plat::Frame>("Energiframe");
    energi->setCaption(QString::fromUtf8("Energi"));
    energi->setTag("2786");
    energi->Move(120, 3500, 6200, 5200);
    energy_ = makeRow(energi, "Tvvenergi", "Tvvenergic", 300, 15, "Årlig förbrukning", TextNo(2791), 14, "");
    Cap(14)->Move(4000, 300, 1900, kRowHeight - 60);
    energy_.C->Move(4950, 300 + kRowHeight, 800, kRowHeight - 60);
    connect(energy_.T, &QLineEdit::textChanged, this, [this] { updateStorageNeed(); });
    connect(energy_.C, &QCheckBox::clicked, this, [this] {
        if (loaded_)
            RecalcForm();
    });
    auto *wizard = add<plat::CommandButton>("Wizard", energi);
    wizard->setCaption(QString::fromUtf8("beräkna"));
    wizard->setTag("2378");
    wizard->Move(2800, 300 + kRowHeight, 1100, kRowHeight - 60);
    connect(wizard, &QPushButton::clicked, this, [this] { Wizard_Click(); });

    auto *useTime = addAt<plat::TextBox>("Utnytj", 0, energi);
    useTime->setText("1000");
    useTime->Move(2800, 300 + 2 * kRowHeight, kBoxWidth, kRowHeight - 60);
    auto *useTimeAuto = addAt<plat::CheckBox>("Utnytjc", 0, energi);
    useTimeAuto->setCaption("Auto");
    useTimeAuto->setValue(1);
    useTimeAuto->Move(4950, 300 + 2 * kRowHeight, 800, kRowHeight - 60);
    auto *useTimeCaption = addAt<plat::Label>("Cap", 9, energi);
    useTimeCaption->setCaption(QString::fromUtf8("Utnytjningstid"));
    useTimeCaption->setTag("2793");
    useTimeCaption->Move(120, 300 + 2 * kRowHeight, 2600, kRowHeight - 60);
    auto *useTimeUnit = addAt<plat::Label>("Cap", 8, energi);
    useTimeUnit->setCaption(QString::fromUtf8("timmar/år"));
    useTimeUnit->setTag("2792");
    useTimeUnit->Move(4000, 300 + 2 * kRowHeight, 900, kRowHeight - 60);

    const struct {
        int index;
        const char *caption;
        std::int16_t tag;
        double left, top;
    } standard[] = {{1, "Schablonvärden", TextNo(2790), 120, 1500},
                    {8, "normalt intervall", TextNo(2787), 3400, 1500},
                    {2, "", 0, 120, 1860},
                    {4, "", 0, 1800, 1860},
                    {6, "", 0, 3400, 1860}};
    for (const auto &s : standard) {
        auto *l = addAt<plat::Label>("Allmäntext", s.index, energi);
        l->setCaption(QString::fromUtf8(s.caption));
        tagWith(*l, s.tag);
        l->Move(s.left, s.top, 1600, kRowHeight - 60);
    }
    DayNeed = add<plat::Label>("DayNeed", energi);
    DayNeed->Move(120, 2250, 5900, kRowHeight - 60);
    auto *help1 = addAt<plat::CommandButton>("hlp", 1, energi);
    help1->setCaption("&?");
    help1->Move(5800, 300, 340, kRowHeight - 60);

    // Day split
    auto *splitLabel = add<plat::Label>("Label5", energi);
    splitLabel->setCaption(QString::fromUtf8("Fördelning av tappvarmvatten [%]"));
    splitLabel->setTag("2810");
    splitLabel->Move(120, 2650, 3400, kRowHeight - 60);
    auto *hours = add<plat::Label>("Label7", energi);
    hours->setCaption("(Dag=10 tim Natt =14 tim)");
    hours->setTag("7551");
    hours->Move(3500, 2650, 2600, kRowHeight - 60);
    for (int i = 0; i < 2; ++i) {
        auto *part = addAt<plat::Label>("Label6", i, energi);
        part->setCaption(i == 0 ? "Dag" : "Natt");
        tagWith(*part, i == 0 ? TextNo(481) : TextNo(480));
        part->Move(120 + i * 1500, 3000, 600, kRowHeight - 60);
        auto *share = addAt<plat::TextBox>("ford", i, energi);
        share->setText("50");
        share->Move(720 + i * 1500, 3000, 700, kRowHeight - 60);
    }
    array<plat::TextBox>("ford").on(&QLineEdit::textChanged, [this](int i) { ford_Change(i); });
    Same = add<plat::CheckBox>("Same", energi);
    Same->setCaption(QString::fromUtf8("Jämt fördelat på dygnet"));
    Same->setTag("3456");
    Same->Move(3200, 3000, 2800, kRowHeight - 60);
    connect(Same, &QCheckBox::clicked, this, [this] { Same_MouseUp(); });
    auto *help2 = addAt<plat::CommandButton>("hlp", 2, energi);
    help2->setCaption("&?");
    help2->Move(5800, 2650, 340, kRowHeight - 60);
    Visu = add<HotWaterPicture>("Visu", energi);
    Visu->Move(120, 3400, 3900, 900);
    auto *bar = add<plat::Label>("Label9", energi);
    bar->setCaption("natt             |              dag             |              natt");
    bar->setTag("7553");
    bar->Move(120, 4320, 3900, kRowHeight - 60);
    for (int i = 0; i < 4; ++i) {
        auto *e = addAt<plat::Label>("Energi", i, energi);
        e->Move(4100, 3400 + i * 300, 2000, 280);
    }

    // Year distribution
    for (int i = 0; i < 2; ++i) {
        auto *option = addAt<plat::OptionButton>("DistSTAR_Option", i, energi);
        option->setCaption(i == 0 ? QString::fromUtf8("Jämn fördelning över året")
                                  : QString::fromUtf8("Verklig fördelning över året"));
        option->Move(120 + i * 3000, 4700, 1900, kRowHeight - 60);
        auto *pic = addAt<HotWaterPicture>("DistSTAR_Pic", i, energi);
        pic->Move(2050 + i * 3000, 4620, 800, 500);
    }
    array<plat::OptionButton>("DistSTAR_Option")(0)->setChecked(true);

    // ---- Building type
    auto *typ = add<plat::Frame>("typ");
    typ->setCaption(QString::fromUtf8("Typ av byggnad"));
    typ->setTag("2803");
    typ->Move(6500, 120, 4600, 2600);
    const std::pair<const char *, std::int16_t> types[] = {
        {"Bostadshus", TextNo(2804)}, {"Kontor", TextNo(1169)}, {"Övriga", TextNo(2805)}};
    for (int i = 0; i < 3; ++i) {
        auto *option = addAt<plat::OptionButton>("typval", i, typ);
        option->setCaption(QString::fromUtf8(types[i].first));
        tagWith(*option, types[i].second);
        option->Move(200, 300 + i * kRowHeight, 2000, kRowHeight - 60);
    }
    array<plat::OptionButton>("typval").on(&QRadioButton::clicked, [this](int i) {
        typval_Click(i);
        if (loaded_)
            RecalcForm();
    });
    auto *note = add<plat::Label>("Label4", typ);
    note->setCaption(QString::fromUtf8(
        "Data som genereras av programmet bygger på kurvanpassningar mot mätningar av befintliga byggnader. "
        "Flertalet av dessa är bostäder, vilket gör att dimensioneringen av kontorshus samt andra byggnader "
        "kan "
        "bli osäker."));
    note->setTag("2806");
    note->setWordWrap(true);
    note->Move(200, 1450, 4200, 1050);
    Selec = add<plat::Label>("Selec");
    Selec->setCaption("Kontorsbyggnad vald");
    Selec->setTag("2811");
    Selec->Move(6500, 2800, 4600, kRowHeight - 60);

    // ---- Result unit
    auto *sortP = add<plat::Frame>("SortP");
    sortP->Move(6500, 3200, 4600, 1000);
    for (int i : {1, 0}) {
        auto *option = addAt<plat::OptionButton>("sorv", i, sortP);
        option->setCaption(i == 1 ? QString::fromUtf8("resultat för hela byggnaden")
                                  : QString::fromUtf8("resultat per yta"));
        tagWith(*option, i == 1 ? TextNo(2808) : TextNo(2809));
        option->Move(200, i == 1 ? 200 : 200 + kRowHeight, 4000, kRowHeight - 60);
    }
    array<plat::OptionButton>("sorv").on(&QRadioButton::clicked, [this](int i) { sorv_Click(i); });

    // ---- Heat balance
    auto *balanceText = add<plat::Label>("HeatBalanceText");
    balanceText->setCaption(QString::fromUtf8("Del av värmeenergin som värmer byggnaden"));
    balanceText->Move(6500, 4400, 3200, kRowHeight - 60);
    HeatBalance = add<plat::TextBox>("HeatBalance");
    HeatBalance->Move(9700, 4400, 800, kRowHeight - 60);
    auto *balanceUnit = add<plat::Label>("HeatBalanceSort");
    balanceUnit->setCaption("[%]");
    balanceUnit->Move(10550, 4400, 500, kRowHeight - 60);

    // ---- Buttons
    auto *ok = add<plat::CommandButton>("ok");
    ok->setCaption("&OK");
    ok->setTag("286");
    ok->Move(6500, 9800, 1300, 450);
    connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    auto *cancel = add<plat::CommandButton>("Cancel");
    cancel->setCaption("&Avbryt");
    cancel->setTag("287");
    cancel->Move(8000, 9800, 1300, 450);
    connect(cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    auto *detailed = add<plat::CommandButton>("Command1");
    detailed->setCaption("     Detaljerad             indata");
    detailed->setTag("2807");
    detailed->Move(9500, 9800, 1600, 450);

    array<plat::CommandButton>("hlp").on(&QPushButton::clicked, [this](int i) { hlp_Click(i); });

    // ---- Detail panel, over the whole dialog
    Detalj = add<plat::PictureBox>("Detalj");
    auto *setLabel = add<plat::Label>("Label3", Detalj);
    setLabel->setCaption(QString::fromUtf8("Välj parameterval enligt "));
    setLabel->setTag("2785");
    setLabel->Move(300, 300, 3000, kRowHeight - 60);
    DimMetod = add<plat::ComboBox>("DimMetod", Detalj);
    DimMetod->Move(3400, 300, 6000, kRowHeight);
    connect(DimMetod, &QComboBox::currentIndexChanged, this, [this] { DimMetod_Click(); });
    struct DetailRow {
        plat::TextBox **box;
        const char *name, *labelArray;
        int labelIndex;
        const char *caption;
        std::int16_t tag;
        const char *unit;
    };
    const DetailRow detailRows[] = {
        {&TempKallvatten, "TempKallvatten", "Label2", 0, "Temperatur kallvatten", TextNo(2784), "°C"},
        {&TempVarmvatten, "TempVarmvatten", "Label2", 1, "Temperatur tappvarmvatten", TextNo(2781), "°C"},
        {&YtaPerlagenh, "YtaPerlagenh", "Spec", 0, "Yta per lägenhet", TextNo(2783), nullptr},
        {&gm, "gm", "Label1", 0, "qm (sammanlagrat flöde per lägenhet)", TextNo(2780), "l/s"},
        {&Qm, "Qm", "Label1", 1, "Qm (summerat maxflöde per lägenhet)", TextNo(2779), "l/s"},
        {&Fi, "Fi", "Label1", 5, "faktor (sannolikhet för överskridande av Qm*n)", TextNo(2776), ""},
        {&a, "a", "Label1", 3, "faktor (sannolikhet för överskridande av qm)", TextNo(2778), ""},
        {&racp, "racp", "Label1", 4, "densitet och spec. värmekapacitet", TextNo(2777), "kJ/m³°C"},
    };
    double top = 900;
    for (const DetailRow &d : detailRows) {
        auto *label = addAt<plat::Label>(QString::fromUtf8(d.labelArray), d.labelIndex, Detalj);
        label->setCaption(QString::fromUtf8(d.caption));
        tagWith(*label, d.tag);
        label->Move(300, top, 5000, kRowHeight - 60);
        *d.box = add<plat::TextBox>(QString::fromUtf8(d.name), Detalj);
        (*d.box)->Move(5400, top, kBoxWidth, kRowHeight - 60);
        if (d.unit) {
            auto *unit = add<plat::Label>(QString::fromUtf8(d.name) + "Unit", Detalj);
            unit->setCaption(QString::fromUtf8(d.unit));
            unit->Move(6600, top, 1200, kRowHeight - 60);
        }
        top += kRowHeight + 60;
    }
    auto *spec3 = addAt<plat::Label>("Spec", 3, Detalj);
    spec3->setCaption(QString::fromUtf8("m²/lägenhet"));
    spec3->setTag("2782");
    spec3->Move(6600, 900 + 2 * (kRowHeight + 60), 1500, kRowHeight - 60);
    auto *formula = add<plat::Label>("Formel", Detalj);
    formula->setCaption(QString::fromUtf8("V = qm + Θ·(Qm·n − qm) + A·√(Θ·qm)·√(Qm·n − qm)"));
    formula->Move(300, top + 200, 8000, kRowHeight);
    auto *okP = add<plat::CommandButton>("ok_p", Detalj);
    okP->setCaption("Ok");
    okP->setTag("16");
    okP->Move(300, top + 800, 1200, 450);
    connect(okP, &QPushButton::clicked, this, [this] {
        Detalj->setVisible(false);
        RecalcForm();
    });
    connect(detailed, &QPushButton::clicked, this, [this] {
        Detalj->raise();
        Detalj->setVisible(true);
    });
    Detalj->setVisible(false);

    // ---- Right-button panel
    RithButton = add<plat::PictureBox>("RithButton");
    RithButton->setGeometry(plat::twipsToPixels(3000), plat::twipsToPixels(4000), plat::twipsToPixels(5000),
                            plat::twipsToPixels(1800));
    const std::pair<const char *, std::int16_t> rith[] = {
        {"ok_2", TextNo(3645)}, {"Cancel_2", TextNo(3646)}, {"GoOn", TextNo(3647)}};
    const char *rithCaptions[] = {"Spara ändringar och stäng fönster", "Stäng fönstret ",
                                  "Fortsätt i detta fönster"};
    for (int i = 0; i < 3; ++i) {
        auto *b = add<plat::CommandButton>(QString::fromUtf8(rith[i].first), RithButton);
        b->setCaption(QString::fromUtf8(rithCaptions[i]));
        tagWith(*b, rith[i].second);
        b->Move(200, 150 + i * 520, 4600, 450);
    }
    connect(find<plat::CommandButton>("ok_2"), &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(find<plat::CommandButton>("Cancel_2"), &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(find<plat::CommandButton>("GoOn"), &QPushButton::clicked, this,
            [this] { RithButton->setVisible(false); });
    RithButton->setVisible(false);

    // ---- Energy wizard panel
    WizardVV = add<plat::PictureBox>("WizardVV");
    const struct {
        const char *label;
        std::int16_t labelTag;
        const char *unit;
        std::int16_t unitTag;
        const char *design;
    } wizardRows[] = {
        {"Antal lägenheter", TextNo(3633), "st", TextNo(3640), "-"},
        {"Antal m³/år och lägenhet", TextNo(3634), "m³/år,lagenh", TextNo(3641), "100"},
        {"Vattenförbrukning", TextNo(3635), "m³/år", TextNo(3642), "-"},
        {"Procent av vattenförbruk. som är varmvatten", TextNo(3636), "%", 0, "50"},
        {"Förbrukning av varmvatten per år", TextNo(3637), "m³/år", TextNo(3642), "-"},
        {"Energiförbrukning för varmvatten", TextNo(3638), "MWh/år", TextNo(3643), "-"},
        {"Energiförbrukning för varmvatten per m²", TextNo(3639), "kWh/m²,år", TextNo(3644), "-"},
    };
    for (int i = 0; i < 7; ++i) {
        const auto &w = wizardRows[i];
        auto *label = addAt<plat::Label>("HelpTTL", i, WizardVV);
        label->setCaption(QString::fromUtf8(w.label));
        tagWith(*label, w.labelTag);
        label->Move(300, 400 + i * (kRowHeight + 60), 4500, kRowHeight - 60);
        auto *box = addAt<plat::TextBox>("HelpTT", i, WizardVV);
        box->setText(QString::fromUtf8(w.design));
        box->Move(4900, 400 + i * (kRowHeight + 60), kBoxWidth, kRowHeight - 60);
        auto *unit = addAt<plat::Label>("HelpTTS", i, WizardVV);
        unit->setCaption(QString::fromUtf8(w.unit));
        tagWith(*unit, w.unitTag);
        unit->Move(6100, 400 + i * (kRowHeight + 60), 1800, kRowHeight - 60);
    }
    array<plat::TextBox>("HelpTT").on(&QLineEdit::textChanged, [this](int i) { HelpTT_Change(i); });
    auto *wizardOk = add<plat::CommandButton>("EHelpOk", WizardVV);
    wizardOk->setCaption("Ok");
    wizardOk->setTag("286");
    wizardOk->Move(300, 3600, 1200, 450);
    connect(wizardOk, &QPushButton::clicked, this, [this] { EHelpOk_Click(); });
    auto *wizardCancel = add<plat::CommandButton>("EHelpCancel", WizardVV);
    wizardCancel->setCaption("Avbryt");
    wizardCancel->setTag("287");
    wizardCancel->Move(1700, 3600, 1200, 450);
    connect(wizardCancel, &QPushButton::clicked, this, [this] { EHelpCancel_Click(); });
    WizardVV->setVisible(false);
}

// ---- Helpers -------------------------------------------------------------------------------------

std::string HotWater::Strings(int n) const {
    return popt().Language().Strings(n);
}

std::string HotWater::yearText() const {
    return languageGlobals().YearText;
}

std::string HotWater::plain(double value) const {
    return vb::CStr(static_cast<float>(value), machineNumberFormat().decimalSign);
}

std::string HotWater::formatted(double value, const char *pattern) const {
    return Format(value, pattern, machineNumberFormat());
}

double HotWater::floorArea() const {
    return project().Qe_Totalyta;
}

int HotWater::chosenType() {
    for (int i = 0; i < 3; ++i)
        if (array<plat::OptionButton>("typval")(i)->isChecked())
            return i;
    return -1;
}

void HotWater::setListIndex(int index) {
    DimMetod->setListIndex(index);
}

void HotWater::setRow(Row &row, std::int16_t autoState, std::optional<double> value, const char *pattern,
                      const std::function<std::string()> &autoText) {
    row.C->setValue(std::abs(autoState) >= 1 ? 1 : 0);
    if (isAuto(row)) {
        row.T->setVisible(false);
        row.L->setVisible(true);
        row.L->setCaption(toQString(autoText()));
        row.T->setText(row.L->Caption());
    } else {
        row.L->setVisible(false);
        row.T->setVisible(true);
        if (value)
            row.T->setText(toQString(pattern ? formatted(*value, pattern) : plain(*value)));
    }
}

// ---- The row family ------------------------------------------------------------------------------

void HotWater::AreaSet(std::int16_t autoState, std::optional<double> value) {
    setRow(area_, autoState, value, nullptr, [this] { return plain(floorArea()); });
}

double HotWater::AreaRead() {
    return isAuto(area_) ? floorArea() : NumValue(boxText(area_.T));
}

void HotWater::LagenhSet(std::int16_t autoState, std::optional<double> value) {
    setRow(flats_, autoState, value, nullptr, [this] { return formatted(LagenhRead(), "0"); });
}

double HotWater::LagenhRead() {
    if (!isAuto(flats_))
        return NumValue(boxText(flats_.T));
    const std::optional<double> flats = FlatsOfArea(AreaRead(), areaPerFlat_);
    if (!flats)
        throw PassStopped{};
    return *flats;
}

void HotWater::NormflperSet(std::int16_t autoState, std::optional<double> value) {
    setRow(perFlat_, autoState, value, nullptr, [this] { return formatted(NormflperRead(), "0.000"); });
}

double HotWater::NormflperRead() {
    return isAuto(perFlat_) ? std::max(Qm_, 0.0) : NumValue(boxText(perFlat_.T));
}

void HotWater::NormflSet(std::int16_t autoState, std::optional<double> value) {
    setRow(normal_, autoState, value, nullptr, [this] { return formatted(NormflRead(), "0.0"); });
}

double HotWater::NormflRead() {
    return isAuto(normal_) ? std::max(NormflperRead() * LagenhRead(), 0.0) : NumValue(boxText(normal_.T));
}

void HotWater::sannoflSet(std::int16_t autoState, std::optional<double> value) {
    setRow(probable_, autoState, value, nullptr,
           [this] { return formatted(ProbableFlow(NormflRead(), qm_, theta_, A_), "0.000"); });
}

double HotWater::sannoflRead() {
    return NumValue(isAuto(probable_) ? labelText(probable_.L) : boxText(probable_.T));
}

void HotWater::QtvvPowSet(std::int16_t autoState, std::optional<double> value) {
    setRow(power_, autoState, value, "0.00", [this] { return formatted(QtvvPowRead(), "0.00"); });
    if (isAuto(power_))
        array<plat::Label>("sort")(2)->setCaption(wholeBuilding_ ? "kW" : QString::fromUtf8("W/m²"));
}

double HotWater::QtvvPowRead() {
    if (!isAuto(power_))
        return NumValue(boxText(power_.T));
    const double p = DesignPower(sannoflRead(), dT_, rhoCp_);
    if (wholeBuilding_)
        return p;
    if (!(floorArea() > 0))
        throw PassStopped{};
    return std::max(p / floorArea() * 1000, 0.0);
}

void HotWater::TvvenergiSet(std::int16_t autoState, std::optional<double> value) {
    setRow(energy_, autoState, value, "0.00", [this] {
        const double standard = StandardEnergy(static_cast<std::int16_t>(std::max(chosenType(), 0)));
        return formatted(wholeBuilding_ ? floorArea() * standard / 1000 : standard, "0.00");
    });
    Cap(14)->setCaption(toQString((wholeBuilding_ ? " MWh/" : " kWh/m²,") + yearText()));
    updateDayEnergy();
}

double HotWater::TvvenergiRead() {
    return NumValue(isAuto(energy_) ? labelText(energy_.L) : boxText(energy_.T));
}

void HotWater::Timy(bool hide) {
    for (plat::Control *c : {static_cast<plat::Control *>(Cap(9)),
                             static_cast<plat::Control *>(array<plat::CheckBox>("Utnytjc")(0)),
                             static_cast<plat::Control *>(array<plat::TextBox>("Utnytj")(0)),
                             static_cast<plat::Control *>(Cap(8))})
        c->asWidget()->setVisible(!hide);
}

void HotWater::BestämKost() {
    areaPerFlat_ = NumValue(boxText(YtaPerlagenh));
    cold_ = NumValue(boxText(TempKallvatten));
    tap_ = NumValue(boxText(TempVarmvatten));
    Qm_ = NumValue(boxText(Qm));
    qm_ = NumValue(boxText(gm));
    theta_ = NumValue(boxText(Fi));
    A_ = NumValue(boxText(a));
    rhoCp_ = NumValue(boxText(racp));
    dT_ = tap_ - cold_;
}

void HotWater::RecalcForm() {
    // Setting a box from a row changes it again; one pass gives what the nested passes would.
    if (recalculating_)
        return;
    recalculating_ = true;
    try {
        BestämKost();
        AreaRead();
        LagenhSet(static_cast<std::int16_t>(flats_.C->Value()));
        LagenhRead();
        NormflperSet(static_cast<std::int16_t>(perFlat_.C->Value()));
        NormflperRead();
        NormflSet(static_cast<std::int16_t>(normal_.C->Value()));
        NormflRead();
        sannoflSet(static_cast<std::int16_t>(probable_.C->Value()));
        sannoflRead();
        QtvvPowSet(static_cast<std::int16_t>(power_.C->Value()));
        QtvvPowRead();
        TvvenergiSet(static_cast<std::int16_t>(energy_.C->Value()));
        TvvenergiRead();
        ford_Change(0);
    } catch (const PassStopped &) {
    }
    recalculating_ = false;
}

// ---- Building type, parameter set and result unit --------------------------------------------------

void HotWater::typval_Click(int index) {
    const bool residential = index == 0;
    Selec->setCaption(toQString(index == 0 ? Strings(2857) : index == 1 ? Strings(2811) : Strings(2864)));
    array<plat::Label>("Spec")(0)->setCaption(toQString(residential ? Strings(2783) : Strings(2865)));
    array<plat::Label>("Spec")(3)->setCaption(toQString(residential ? Strings(2782) : Strings(2859)));
    Cap(11)->setCaption(residential ? QString::fromUtf8("Normflöde per lägnehet")
                                    : QString::fromUtf8("Normflöde/tp.st."));
    Allmäntext(2)->setCaption(toQString(index == 0   ? Strings(2788)
                                        : index == 1 ? Strings(1169)
                                                     : std::string()));
    Allmäntext(4)->setCaption(toQString(index == 0   ? "30 kWh/m²," + yearText()
                                        : index == 1 ? "  5 kWh/m²," + yearText()
                                                     : std::string()));
    Allmäntext(6)->setCaption(index == 0 ? "20 -40" : index == 1 ? "1-10" : "");
    const std::string flatsCaption = residential ? Strings(966) : Strings(2861);
    Cap(2)->setCaption(toQString(flatsCaption));
    array<plat::Label>("HelpTTL")(0)->setCaption(toQString(flatsCaption));
    array<plat::Label>("HelpTTS")(0)->setCaption(toQString(residential ? Strings(2782) : Strings(2859)));
    array<plat::Label>("Label1")(0)->setCaption(toQString(Strings(2780)));
    array<plat::Label>("Label1")(1)->setCaption(toQString(Strings(2779)));
    if (residential) {
        setListIndex(residentialSet_);
        DimMetod->setEnabled(true);
    } else {
        setListIndex(0);
        DimMetod->setEnabled(false);
    }
}

void HotWater::DimMetod_Click() {
    const int index = DimMetod->ListIndex();
    if (index < 0)
        return;
    const int type = chosenType();
    if (index == 0 && type == 0) {
        currentPrompt().messageBox(Strings(2818));
        setListIndex(1);
        return;
    }
    if (index != 0 && (type == 1 || type == 2)) {
        currentPrompt().messageBox(Strings(2819));
        setListIndex(0);
        return;
    }
    currentSet_ = index;
    if (type == 0)
        residentialSet_ = index;
    YtaPerlagenh->setEnabled(true);
    setWindowColour(*YtaPerlagenh);
    plat::TextBox *boxes[] = {gm, Qm, Fi, a};
    if (index <= 4) {
        const DesignFlowSet &s = kDesignFlowSets[index];
        const float values[] = {s.qm, s.Qm, s.Theta, s.A};
        for (int i = 0; i < 4; ++i) {
            boxes[i]->setEnabled(false);
            setBackColor(*boxes[i], kYellow);
            boxes[i]->setText(toQString(plain(values[i])));
        }
    } else {
        const HotWaterRecord &q = project().QVV;
        const float values[] = {q.HotWaterGm, q.HotWaterQm, q.HotWaterFi, q.HotWaterA};
        for (int i = 0; i < 4; ++i) {
            boxes[i]->setEnabled(true);
            setWindowColour(*boxes[i]);
            boxes[i]->setText(toQString(plain(values[i])));
        }
    }
}

void HotWater::sorv_Click(int index) {
    const bool toWhole = index == 1;
    if (toWhole == wholeBuilding_)
        return;
    const double area = floorArea();
    auto convert = [&](double v) -> std::optional<double> {
        if (toWhole)
            return v * area / 1000;
        if (!(area > 0))
            return std::nullopt;
        return v / area * 1000;
    };
    if (!isAuto(power_))
        if (auto v = convert(QtvvPowRead()))
            QtvvPowSet(0, *v);
    if (!isAuto(energy_))
        if (auto v = convert(TvvenergiRead()))
            TvvenergiSet(0, *v);
    wholeBuilding_ = toWhole;
    array<plat::Label>("sort")(2)->setCaption(toWhole ? "kW" : QString::fromUtf8("W/m²"));
    Cap(14)->setCaption(toQString((toWhole ? "MWh/" : "kWh/m²,") + yearText()));
    RecalcForm();
}

// ---- Day split, year distribution, wizard and hints ------------------------------------------------

void HotWater::ford_Change(int index) {
    auto share = array<plat::TextBox>("ford");
    if (index == 0) {
        const QSignalBlocker quiet(share(1));
        share(1)->setText(toQString(formatted(100 - NumValue(boxText(share(0))), "0.00")));
    }
    Same->setValue(IsEvenDaySplit(NumValue(boxText(share(0)))) ? 1 : 0);
    DrawVisu();
    updateDayEnergy();
}

void HotWater::updateDayEnergy() {
    auto share = array<plat::TextBox>("ford");
    auto energi = array<plat::Label>("Energi");
    double e = 0;
    try {
        e = TvvenergiRead();
    } catch (const PassStopped &) {
    }
    energi(0)->setCaption(QString::fromUtf8("Energiförbrukning"));
    energi(1)->setCaption(toQString(formatted(NumValue(boxText(share(0))) * e / 100, "0.00")));
    energi(2)->setCaption(toQString(formatted(NumValue(boxText(share(1))) * e / 100, "0.00")));
    energi(3)->setCaption(toQString((wholeBuilding_ ? " MWh/" : " kWh/m²,") + yearText()));
}

void HotWater::Same_MouseUp() {
    if (Same->Value() != 0) {
        auto share = array<plat::TextBox>("ford");
        share(0)->setText(toQString(formatted(10 / 0.24, "00.00")));
        share(1)->setText(toQString(formatted(14 / 0.24, "00.00")));
        ford_Change(1);
    } else {
        RecalcForm();
    }
}

void HotWater::DrawVisu() {
    auto share = array<plat::TextBox>("ford");
    DrawDaySplit(Visu->canvas(), NumValue(boxText(share(0))), NumValue(boxText(share(1))));
    Visu->refresh();
}

void HotWater::DrawYearDistribution() {
    const auto &factors = project().HotWaterMonthFactor;
    float monthFactor[14] = {};
    for (int m = 0; m <= 13; ++m)
        monthFactor[m] = factors(m);
    for (int i = 0; i < 2; ++i) {
        auto *pic = array<HotWaterPicture>("DistSTAR_Pic")(i);
        qel::DrawYearDistribution(pic->canvas(), i == 1, monthFactor);
        pic->refresh();
    }
    const bool real = project().HotWaterDistOption != 0;
    array<plat::OptionButton>("DistSTAR_Option")(0)->setChecked(!real);
    array<plat::OptionButton>("DistSTAR_Option")(1)->setChecked(real);
}

void HotWater::updateStorageNeed() {
    if (!loaded_)
        return;
    const double e = NumValue(boxText(energy_.T));
    const auto litres =
        StorageNeedLitres(e, wholeBuilding_, floorArea(), rhoCp_, NumValue(boxText(TempVarmvatten)),
                          NumValue(boxText(TempKallvatten)));
    DayNeed->setCaption(toQString(StorageNeedText(litres)));
}

void HotWater::Wizard_Click() {
    auto rows = array<plat::TextBox>("HelpTT");
    rows(0)->setText(flats_.T->text());
    rows(1)->setText(toQString(plain(wizard_.waterUsePerFlat)));
    rows(3)->setText(toQString(formatted(wizard_.hotWaterShare * 100, "0.0")));
    WizardVV->setGeometry(rect());
    WizardVV->raise();
    WizardVV->setVisible(true);
}

void HotWater::HelpTT_Change(int index) {
    auto rows = array<plat::TextBox>("HelpTT");
    auto h = [&rows](int i) { return NumValue(boxText(rows(i))); };
    switch (index) {
    case 1:
        wizard_.waterUsePerFlat = vb::roundHalfEven(h(1));
        [[fallthrough]];
    case 0:
        rows(2)->setText(toQString(formatted(wizard_.waterUsePerFlat * h(0), "0.0")));
        break;
    case 3:
        wizard_.hotWaterShare = h(3) / 100;
        [[fallthrough]];
    case 2:
        rows(4)->setText(toQString(formatted(wizard_.hotWaterShare * h(2), "0.0")));
        break;
    case 4: {
        BestämKost();
        rows(5)->setText(toQString(formatted(WizardEnergyMWh(rhoCp_, dT_, h(4)), "0.0")));
        const auto perM2 = WizardEnergyPerM2(rhoCp_, dT_, h(4), floorArea());
        rows(6)->setText(perM2 ? toQString(formatted(*perM2, "0.0")) : QStringLiteral("-"));
        break;
    }
    default:
        break;
    }
}

void HotWater::EHelpOk_Click() {
    energy_.C->setValue(0);
    auto rows = array<plat::TextBox>("HelpTT");
    TvvenergiSet(0, NumValue(boxText(rows(wholeBuilding_ ? 5 : 6))));
    WizardVV->setVisible(false);
}

void HotWater::EHelpCancel_Click() {
    WizardVV->setVisible(false);
}

void HotWater::hlp_Click(int index) {
    static constexpr std::int16_t texts[3][4] = {{TextNo(3500), TextNo(3501), TextNo(3502), TextNo(3503)},
                                                 {TextNo(3504), TextNo(3505), TextNo(3506), 0},
                                                 {TextNo(3507), 0, 0, 0}};
    std::string message;
    for (int i = 0; i < 4 && texts[index][i] != 0; ++i) {
        if (i > 0)
            message += '\n';
        message += Strings(texts[index][i]);
    }
    ShowNciBox(message);
}

void HotWater::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::RightButton) {
        RithButton->raise();
        RithButton->setVisible(true);
    }
    Form::mousePressEvent(event);
}

// ---- Opening, OK and Cancel ------------------------------------------------------------------------

void HotWater::Form_Load() {
    loaded_ = false;
    const Project &p = project();
    const HotWaterRecord &q = p.QVV;
    Language &lang = popt().Language();

    HeatBalance->setText(toQString(plain(projectHotWater().HeatBalance)));
    DrawYearDistribution();
    const char *defaults[] = {"Antal lägenheter",
                              "Antal m³/år och lägenhet",
                              "Vattenförbrukning",
                              "Procent av vattenförbruk. som är varmvatten",
                              "Förbrukning av varmvatten per år",
                              "Energiförbrukning för varmvatten",
                              "Energiförbrukning för varmvatten per m²",
                              "st",
                              "m³/år,lagenh",
                              "m³/år",
                              "MWh/år",
                              "kWh/m²,år",
                              "Spara ändringar och stäng fönster",
                              "Stäng fönstret",
                              "Fortsätt i detta fönster"};
    for (int i = 0; i < 15; ++i)
        DefaultLanguageString(lang, static_cast<std::int16_t>(TextNo(3633) + i), defaults[i]);

    CenterFormOnMain(*this, kFormWidth, kFormHeight);
    TranslateFormTexts(*this, lang);
    Detalj->setGeometry(rect());

    YtaPerlagenh->setText(toQString(plain(q.YtaPerlagenh)));
    TempKallvatten->setText(toQString(plain(q.TempKallvatten)));
    TempVarmvatten->setText(toQString(plain(q.TempVarmvatten)));
    Qm->setText(toQString(plain(q.HotWaterQm)));
    gm->setText(toQString(plain(q.HotWaterGm)));
    Fi->setText(toQString(plain(q.HotWaterFi)));
    a->setText(toQString(plain(q.HotWaterA)));
    racp->setText(toQString(plain(q.HotWaterRaCp)));
    BestämKost();

    auto share = array<plat::TextBox>("ford");
    share(0)->setText(toQString(plain(q.HotWaterFord)));
    share(1)->setText(toQString(plain(100 - static_cast<double>(q.HotWaterFord))));
    wizard_ = UnpackWizard(q.HotWaterHelpValue);

    {
        const QSignalBlocker quiet(DimMetod);
        DimMetod->Clear();
        for (std::int16_t n :
             {TextNo(2820), TextNo(2821), TextNo(2822), TextNo(2823), TextNo(2824), TextNo(2825)})
            DimMetod->AddItem(toQString(Strings(n)));
        // Nothing chosen yet, so choosing the stored set fills the detail boxes.
        DimMetod->setListIndex(-1);
    }
    wholeBuilding_ = q.HotWaterWholeBuilding != 0;
    int set = q.HotWaterDimMethod;
    if (set == -99)
        set = 0;
    else if (set < 0)
        set = -set;
    if (set > 5)
        set = 0;
    const int type = std::clamp<int>(q.HotWaterBuildingType, 0, 2);
    setListIndex(set);
    {
        const QSignalBlocker quiet(array<plat::OptionButton>("typval")(type));
        array<plat::OptionButton>("typval")(type)->setChecked(true);
    }
    residentialSet_ = type == 0 ? std::max(set, 1) : 1;
    typval_Click(type);

    AreaSet(q.HotWaterEntered, q.HotWaterFloorArea);
    LagenhSet(q.LagenhAuto, q.Lagenh);
    NormflperSet(q.NormflperAuto, q.Normflper);
    NormflSet(q.NormflAuto, q.Normfl);
    sannoflSet(q.SannoflAuto, q.Sannofl);
    power_.C->setValue(std::abs(q.QtvvPowAuto) >= 1 ? 1 : 0);
    energy_.C->setValue(std::abs(q.HotWaterEnergyAuto) >= 1 ? 1 : 0);

    const double area = floorArea();
    {
        const QSignalBlocker quiet(array<plat::OptionButton>("sorv")(wholeBuilding_ ? 1 : 0));
        array<plat::OptionButton>("sorv")(wholeBuilding_ ? 1 : 0)->setChecked(true);
    }
    try {
        if (wholeBuilding_) {
            QtvvPowSet(q.QtvvPowAuto, area * q.Eff(0) / 1000);
            TvvenergiSet(q.HotWaterEnergyAuto, area * q.Ene(0) / 1000);
            array<plat::Label>("sort")(2)->setCaption("kW");
            Cap(14)->setCaption(toQString("MWh/" + yearText()));
        } else {
            QtvvPowSet(q.QtvvPowAuto, q.Eff(0));
            TvvenergiSet(q.HotWaterEnergyAuto, q.Ene(0));
            array<plat::Label>("sort")(2)->setCaption(QString::fromUtf8("W/m²"));
            Cap(14)->setCaption(toQString("kWh/m²," + yearText()));
        }
    } catch (const PassStopped &) {
        // A row that cannot be worked out at opening keeps its empty text; the next pass fills it.
    }
    Timy(true);
    loaded_ = true;
    updateStorageNeed();
}

void HotWater::ok_Click() {
    Project &p = project();
    HotWaterRecord &q = p.QVV;
    const double area = floorArea();
    if (wholeBuilding_ && !(area > 0)) {
        // The whole building's power and energy cannot be stored per m² without a floor area.
        currentPrompt().messageBox("Byggnadens uppvärmda area är 0 m²: effekt och energi för hela byggnaden "
                                   "kan inte räknas om per m². "
                                   "Ange byggnadens area eller välj resultat per yta.");
        return;
    }
    projectGlobals().ResultsRefresh = 1;
    HotWater_Class &model = projectHotWater();
    model.Menu = 0;
    p.HotWaterDistOption =
        array<plat::OptionButton>("DistSTAR_Option")(1)->isChecked() ? vb::vbTrue : vb::vbFalse;
    model.HeatBalance = static_cast<float>(NumValue(boxText(HeatBalance)));
    model.HotWatertemp = 60;
    q.HotWaterDimMethodCopy = static_cast<std::int16_t>(DimMetod->ListIndex());
    q.HotWaterWholeBuilding = wholeBuilding_ ? vb::vbTrue : vb::vbFalse;
    const double power = NumValue(boxText(power_.T)), energy = NumValue(boxText(energy_.T));
    if (wholeBuilding_) {
        q.Eff(0) = static_cast<float>(power / area * 1000);
        q.Ene(0) = static_cast<float>(energy / area * 1000);
    } else {
        q.Eff(0) = static_cast<float>(power);
        q.Ene(0) = static_cast<float>(energy);
    }
    q.Eff(1) = q.Eff(2) = q.Eff(0);
    q.Ene(1) = static_cast<float>(q.Ene(0) * 10.0 / 24);
    q.Ene(2) = static_cast<float>(q.Ene(0) * 14.0 / 24);
    q.HotWaterEntered = vb::vbTrue;
    q.HotWaterFloorArea = static_cast<float>(area);
    q.LagenhAuto = static_cast<std::int16_t>(flats_.C->Value());
    q.NormflperAuto = static_cast<std::int16_t>(perFlat_.C->Value());
    q.NormflAuto = static_cast<std::int16_t>(normal_.C->Value());
    q.SannoflAuto = static_cast<std::int16_t>(probable_.C->Value());
    q.QtvvPowAuto = static_cast<std::int16_t>(power_.C->Value());
    q.Lagenh = static_cast<float>(NumValue(boxText(flats_.T)));
    q.Normflper = static_cast<float>(NumValue(boxText(perFlat_.T)));
    q.Normfl = static_cast<float>(NumValue(boxText(normal_.T)));
    q.Sannofl = static_cast<float>(NumValue(boxText(probable_.T)));
    q.UtnytjAuto = static_cast<std::int16_t>(array<plat::CheckBox>("Utnytjc")(0)->Value());
    q.Utnytj = static_cast<float>(NumValue(boxText(array<plat::TextBox>("Utnytj")(0))));
    q.HotWaterEnergyAuto = static_cast<std::int16_t>(energy_.C->Value());
    q.YtaPerlagenh = static_cast<float>(NumValue(boxText(YtaPerlagenh)));
    q.TempKallvatten = static_cast<float>(NumValue(boxText(TempKallvatten)));
    q.TempVarmvatten = static_cast<float>(NumValue(boxText(TempVarmvatten)));
    q.HotWaterHelpValue = PackWizard(wizard_);
    q.HotWaterGm = static_cast<float>(NumValue(boxText(gm)));
    q.HotWaterQm = static_cast<float>(NumValue(boxText(Qm)));
    q.HotWaterFi = static_cast<float>(NumValue(boxText(Fi)));
    q.HotWaterA = static_cast<float>(NumValue(boxText(a)));
    q.HotWaterRaCp = static_cast<float>(NumValue(boxText(racp)));
    q.HotWaterFord = static_cast<float>(NumValue(boxText(array<plat::TextBox>("ford")(0))));
    if (const int type = chosenType(); type >= 0)
        q.HotWaterBuildingType = static_cast<std::int16_t>(type);
    q.HotWaterDimMethod = static_cast<std::int16_t>(DimMetod->ListIndex());
    StampDateTime();
    Unload();

    RunHotWaterCalculation("Varmvatten");
    RunHotWaterCalculation("Varmvatten");
    if (auto &controls = mainWindowState().controls)
        controls->setMousePointer(0);
}

void HotWater::Cancel_Click() {
    Unload();
}

HotWater &showHotWater() {
    HotWater &form = plat::windowSlot<HotWater>().load();
    form.Form_Load();
    form.show();
    form.raise();
    return form;
}

} // namespace qel
