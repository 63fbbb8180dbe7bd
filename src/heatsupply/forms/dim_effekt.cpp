/*
 * Runs the design-power window: it moves values between the controls and the plain record v_, and
 * leaves calculation and storing to the functions of design_power_dialog.h and the services. A
 * user action goes through readControls, an edit function where one applies, and Calc, which
 * calculates on v_ and then calls showValues and showLayout. The project's choices are read once
 * at opening and written only by ok_Click or Use_st_Click, so closing by Cancel leaves them as
 * they were. filling_ and CalcGate hold Calc back while the window is being filled.
 */
#include "heatsupply/forms/dim_effekt.h"

#include "results/design_power.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "heatsupply/forms/heatsupply_windows_state.h"
#include "platform/qt/qt_convert.h"
#include "project/field_catalogue.h"
#include "project/project_model.h"
#include "settings/form_texts.h"
#include "ui_dim_effekt.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace qel::heat {

using plat::toQString;
using plat::toStdString;

namespace {

// Texts the language file may lack.
const std::pair<int, const char *> kDefaultTexts[] = {
    {3564, "Egen vald dimensionerande utetemperatur"},
    {3565, "eget värde, dynamisk utetemperatur"},
    {3566, "Ange lägsta 1 timmes temperatur för byggnad"},
    {3567, "Temp för UA-beräkning blir"},
    {3568, "Temp för läckage-beräkning blir"},
    {3569, "Utetemperaturberoende Effekt(Transmission + läckage)"},
    {3570, "Utetemperaturoberoende effekt för uppvärmning (transmission )"},
    {3571, "Värmeeffekttillskott från bottenplattan"},
    {3572, "Uppvärmingseffekt beroende av ventilationssytemets utformning."},
    {3573, "Värmeeffekttillskott av ventilation"},
    {3574, "Uppvärming av byggnaden pga inre aktiviteter och sol via fönster."},
    {3575, "Värmeeffekttillskott från solen"},
    {3576, "Värmeeffekttillskott från internvärmedata"},
    {3577, "Värmeeffekttillskott som skall medräknas"},
    {3578, "Eget valt värmeeffekttillskott som skall medräknas"},
    {3579, "Summa dimensionerande effekt för uppvärmning (transmission + läckage)"},
    {3580, "Uppvärmning av ventilationsluften med värmebatteri"},
    {3581, "Temperatur höjning av återvinnare"},
    {3582, "Temperaturhöjning pga friktionsvärme"},
    {3583, "Temperatur före värmebatteri"},
    {3584, "Luftflöde"},
    {5299, "När denna knapp är aktiverad väljer användare en egen lägsta utetemperatur som dimensionerande "
           "värde vid beräkning av dimensionerande värmeeffekt för uppvärmning. Här görs ingen dämpning av "
           "de naturliga utetemperaturvariationerna. d.v.s samma temperatur väljs för UA beräkning "
           "som för beräkning av luftläckage, detta är normalt inte påverkat av tröghet fasader "},
    {5300,
     "Här anges den lägsta inomhustemperatur som angivits i indatarutan Klimathållningssystem. Om annan "
     "temperatur skall gälla vid värmeeffektdimensionering så ändras temperaturen här av användaren."},
    {5301,
     "Här anges det medel UA-värde som QEL beräknat utifrån givna indata. Om annat UA-värde skall gälla "
     "vid värmeeffektdimensionering så ändras det här av användaren."},
    {5302, "När denna knapp är aktiverad väljs den lägsta utetemperatur som används av QEL "
           "(för energiberäkning av radiatorsystemet) som dimensionerande utetemperatur. "
           "Om annan dimensionerande utetemperatur skall gälla vid värmeeffektdimensionering så klicka "
           "på alternativet under denna knapp (Egen vald dimensionerande utetemperatur, då visas de "
           "temperaturer som valts här)."},
    {5303,
     "När denna knapp är aktiverad väljer användare en egen lägsta utetemperatur som dimensionerande "
     "värde vid beräkning av dimensionerande värmeeffekt för uppvärmning. Här används samma dämpning som "
     "de naturliga utetemperaturvariationerna för vald klimat fil."},
    {5304, "När denna knapp är aktiverad utnyttjas de värmeeffekttillskott som används av QEL vid "
           "energiberäkning. (vid lägsta utetemperaturen). De olika tillskotten redovisas ovanför "
           "inmatningsrutan."},
    {5305,
     "När denna knapp är aktiverad kan användaren själv välja nivå på eventuella värmetillskott som skall "
     "medräknas vid dimensionerande värmeeffekt."},
    {5306,
     "Här redovisas dimensionerande värmeeffekt för uppvärmning till dimensionerande inomhustemperatur. "
     "Värmeeffekten som redovisas motsvarar värmeeffekt för transmission och ofrivillig ventilation "},
    {5307,
     "När denna knapp är aktiverad väljs den lägsta utetemperatur som används av QEL (för "
     "energiberäkning av ventilationssystemet) som dimensionerande utetemperatur. Om annan "
     "dimensionerande utetemperatur skall gälla vid värmeeffektdimensionering så klicka på alternativet "
     "under denna knapp (Egen vald dimensionerande utetemperatur)."},
    {5308, "När denna knapp är aktiverad väljer användare en egen lägsta utetemperatur som dimensionerande "
           "värde vid beräkning av dimensionerande värmeeffekt för värmning av ventilationsluft. "},
    {5309, "Här redovisas dimensionerande värmeeffekt för uppvärmning av ventilationsluft. Värmeeffekten som "
           "redovisas motsvarar den värmeeffekt som måste tillföras efter eventuell värmeåtervinning för att "
           "uppnå den tilluftstemperatur med det luftflödet som angivits i indata under "
           "'Klimathållningssystem'"},
    {5310, "Här redovisas den totala dimensionerande värmeeffekt som måste tillföras byggnaden för att värma "
           "upp byggnad och ventilationsluft. "},
    {5311, "Här väljer du om du vill återgå till standardläget då programmet beräknar största effekt."},
};

} // namespace

// The order of the steps matters: the control arrays are gathered before anything indexes them,
// the boxes are declared before a handler asks for their state, and the values are in place before
// the closing Calc. services_ is the window's own copy, while the project is a reference that must
// outlive the window.
DimEffekt::DimEffekt(Project &project, DesignPowerServices services, QWidget *parent)
    : plat::Form("DimEffekt", parent), ui_(std::make_unique<Ui::DimEffekt>()), project_(project),
      services_(std::move(services)) {
    ui_->setupUi(this);
    adoptControls();
    gatherControls();
    declareBoxes();
    makeDialogBox();
    // OK, Cancel and the return to the program's values all end in close(), which then deletes the
    // window. It must therefore be created with new, as showDimEffekt does.
    setAttribute(Qt::WA_DeleteOnClose);
    Language &lang = services_.language;
    // The default texts are registered before showTexts, which looks captions up by these numbers.
    for (const auto &[n, text] : kDefaultTexts)
        DefaultLanguageString(lang, static_cast<std::int16_t>(n), text);
    showTexts();
    // The matching release hangs on the unloaded signal connected further down, so it follows
    // however the window is closed.
    services_.menusBusy();

    // Holds back Calc until the stored choices are both in v_ and in the controls. A calculation
    // in between would work on a half-filled window.
    filling_ = true;
    v_ = openDesignPower(services_.choices(project_), program());
    showValues();
    filling_ = false;
    // Centred on the main window (its opener), as the other dialogs: by outer sizes, on the main window's
    // size.
    if (const QWidget *main = parentWidget()) {
        // Must come before the position is worked out, since that uses the dialog's own size. A
        // main window of 1200 by 800 and a dialog of 600 by 500 give the position (300, 150).
        adjustSize(); // the size its layout gives, as showing it would
        const QSize m = main->frameGeometry().size();
        move((m.width() - frameGeometry().width()) / 2, (m.height() - frameGeometry().height()) / 2);
    }

    // Check boxes and options the user sets: the value, then a calculation.
    const Ui::DimEffekt &u = *ui_;
    // The handlers listen to clicked, which Qt sends for the user's clicks but not for setChecked.
    // showValues can therefore set the boxes after a calculation without starting another one.
    for (QCheckBox *c : {u.DiffDay, u.sort, u.I_Temp_Qe, u.UA_Qe, u.Temptyp, u.FreeEff_EGS_0, u.FreeEff_EGS_1,
                         u.FreeEff_EGS_2, u.FreeEff_EGS_3, u.FreeEff, u.FreeEff_EGS_4, u.FreeEff_EGS_5})
        connect(c, &QCheckBox::clicked, this, [this, c] {
            // Comes first because it overwrites the inputs in v_ with what the controls hold. A
            // value put into v_ before it, such as the program's indoor temperature below, would
            // be lost.
            readControls();
            if (c == ui_->I_Temp_Qe && c->isChecked())
                v_.I_Temp = vb::CStr(program().indoorTemp, program().format.decimalSign);
            // At this point v_.sort already holds the new unit, while labelsWholeBuilding still
            // tells the unit of the labels shown. The conversion must run before Calc, because the
            // calculation sets labelsWholeBuilding anew.
            if (c == ui_->sort)
                changeUnit(v_, project_.Qe_Totalyta, program().format, services_.services);
            Calc();
        });
    for (QRadioButton *o : {u.DUT_0, u.DUT_1, u.DUT_2, u.EUT_0, u.EUT_1})
        connect(o, &QRadioButton::clicked, this, [this, o] {
            // All five options share this handler. The loop finds a match only for a DUT option
            // and passes its number to chooseDUT; for an EUT option the choice is already in v_
            // after readControls.
            readControls();
            for (int k = 0; k <= 2; ++k)
                if (o == at(DUT_, k))
                    chooseDUT(v_, k);
            Calc();
        });
    // Typed boxes: the edit and the pairs it keeps, then a calculation.
    auto typed = [this](QLineEdit *b, std::function<void()> edit) {
        // textEdited is sent for typing and not for setText, so the texts showValues writes back
        // do not come round as new edits. The edit function is copied into the handler and
        // outlives this call.
        connect(b, &QLineEdit::textEdited, this, [this, b, edit] {
            // A text that is no value of the box's quantity stays red and as typed; nothing follows from it.
            if (!numericBoxes(*this).value(b))
                return;
            // The typed text has to reach v_ before the edit function works on it, and both must
            // be done before Calc reads v_.
            readControls();
            edit();
            Calc();
        });
    };
    typed(u.I_Temp, [this] { editIndoorTemp(v_); });
    typed(u.UA, [this] { editUA(v_); });
    // The box number is passed on because the four boxes belong to two options: 0 and 1 to the
    // first own temperature, 2 and 3 to the lowest hour. The gain and ventilation boxes below have
    // one pair each and need no number.
    for (int k = 0; k < static_cast<int>(TempDUT_Eg_.size()); ++k)
        typed(at(TempDUT_Eg_, k), [this, k] { editTempDUT(v_, k); });
    for (QLineEdit *b : FreeEff_Eg_)
        typed(b, [this] { editOwnGain(v_); });
    for (QLineEdit *b : TempEUT_Eg_)
        typed(b, [this] { editTempEUT(v_); });
    // The button's number is bound into its handler and later selects the help text. An empty
    // place in the array is passed over.
    for (int k = 0; k <= 12; ++k)
        if (auto *b = at(hlp_, k))
            connect(b, &QPushButton::clicked, this, [this, k] { hlp_Click(k); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Use_st, &QPushButton::clicked, this, [this] { Use_st_Click(); });
    // v_ is a copy of the choices, so nothing has to be undone in the project here.
    connect(ui_->Cancel, &QPushButton::clicked, this, &QWidget::close);
    // A copy: the last unloading comes from the base's destructor, after services_ has gone.
    connect(this, &plat::Form::unloaded, this, [freed = services_.menusFreed] { freed(); });

    // Gives the first figures and also the first layout, since showLayout is called from Calc. It
    // has an effect only if openDesignPower left CalcGate at something other than 0.
    Calc();
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
DimEffekt::~DimEffekt() = default;

// Registers the typed boxes with their allowed ranges and the button each belongs to. The typing
// handlers, Calc and ok_Click all ask this register whether a box holds a usable value, so a new
// text box has to be added here as well.
void DimEffekt::declareBoxes() {
    NumericBoxes &boxes = numericBoxes(*this, services_.services);
    const Ui::DimEffekt &u = *ui_;
    // The range comes from the field catalogue and is dereferenced at once, so the name must be
    // one the catalogue knows. The same holds for the temperature ranges below.
    boxes.number(u.I_Temp, *RangeOfField("DimITemp"), u.I_Temp_Qe);
    // The UA and the own gains get their limits written out here instead of taking them from the
    // catalogue. A gain may be negative, a UA may not.
    boxes.number(u.UA, boxRange("DimUA", 0, 1e6, "kW/°C"), u.UA_Qe);
    for (QLineEdit *b : {u.TempDUT_Eg_0, u.TempDUT_Eg_1})
        boxes.number(b, *RangeOfField("DimTempDUT(0, 0)"), u.DUT_1);
    for (QLineEdit *b : {u.TempDUT_Eg_2, u.TempDUT_Eg_3})
        boxes.number(b, *RangeOfField("DimTempDUT(0, 0)"), u.DUT_2);
    for (QLineEdit *b : {u.TempEUT_Eg_0, u.TempEUT_Eg_1})
        boxes.number(b, *RangeOfField("DimTempEUT(0, 0)"), u.EUT_1);
    // W/m², or kW for the whole building.
    for (QLineEdit *b : {u.FreeEff_Eg_0, u.FreeEff_Eg_1})
        boxes.number(b, boxRange("DimEffValues", -1e6, 1e6), u.FreeEff);
}

// Collects the numbered controls into arrays so that the rest of the class can loop over them. The
// position of each control must match the index of its value in DimEffektValues, because reading
// and showing pair them by position alone. In the two-column arrays an even index is the day and
// an odd one the night.
void DimEffekt::gatherControls() {
    const Ui::DimEffekt &u = *ui_;
    DUT_ = {u.DUT_0, u.DUT_1, u.DUT_2};
    EUT_ = {u.EUT_0, u.EUT_1};
    FreeEff_EGS_ = {u.FreeEff_EGS_0, u.FreeEff_EGS_1, u.FreeEff_EGS_2,
                    u.FreeEff_EGS_3, u.FreeEff_EGS_4, u.FreeEff_EGS_5};
    TempDUT_Eg_ = {u.TempDUT_Eg_0, u.TempDUT_Eg_1, u.TempDUT_Eg_2, u.TempDUT_Eg_3};
    TempEUT_Eg_ = {u.TempEUT_Eg_0, u.TempEUT_Eg_1};
    FreeEff_Eg_ = {u.FreeEff_Eg_0, u.FreeEff_Eg_1};
    TempDUT_Qe_ = {u.TempDUT_Qe_0, u.TempDUT_Qe_1, u.TempDUT_Qe_2, u.TempDUT_Qe_3};
    DUT_Eff_ = {u.DUT_Eff_0, u.DUT_Eff_1, u.DUT_Eff_2, u.DUT_Eff_3};
    FreeEff_QeB_ = {u.FreeEff_QeB_0, u.FreeEff_QeB_1};
    FreeEff_QeL_ = {u.FreeEff_QeL_0, u.FreeEff_QeL_1};
    FreeEff_QeI_ = {u.FreeEff_QeI_0, u.FreeEff_QeI_1};
    FreeEff_QeU_ = {u.FreeEff_QeU_0, u.FreeEff_QeU_1};
    FreeEff_Qe_ = {u.FreeEff_Qe_0, u.FreeEff_Qe_1};
    TempEUT_Qe_ = {u.TempEUT_Qe_0, u.TempEUT_Qe_1};
    EffTotal_ = {u.EffTotal_0, u.EffTotal_1};
    // Five quantities in pairs: quantity q for day part i stands at 2 * q + i. The night's
    // recovery rise, q = 1 and i = 1, is therefore entry 3.
    EUT_Eff_ = {u.EUT_Eff_0, u.EUT_Eff_1, u.EUT_Eff_2, u.EUT_Eff_3, u.EUT_Eff_4,
                u.EUT_Eff_5, u.EUT_Eff_6, u.EUT_Eff_7, u.EUT_Eff_8, u.EUT_Eff_9};
    Dag_l_ = {u.Dag_l_0, u.Dag_l_1, u.Dag_l_2};
    Natt_l_ = {u.Natt_l_0, u.Natt_l_1, u.Natt_l_2};
    // The position is also the offset of the help text, see hlp_Click, so the buttons must stay in
    // this order.
    hlp_ = {u.hlp_0, u.hlp_1, u.hlp_2, u.hlp_3,  u.hlp_4,  u.hlp_5, u.hlp_6,
            u.hlp_7, u.hlp_8, u.hlp_9, u.hlp_10, u.hlp_11, u.hlp_12};
    EffL_ = {u.EffL_0, u.EffL_1, u.EffL_2, u.EffL_3, u.EffL_4, u.EffL_5,
             u.EffL_6, u.EffL_7, u.EffL_8, u.EffL_9, u.EffL_10};
}

// Asks the service again at each call instead of keeping the answer, so a changed number format or
// a new run is taken up by the next calculation.
DimEffektProgram DimEffekt::program() const {
    return services_.program(project_);
}

// Copies the inputs from the controls into v_ and leaves the result texts, labelsWholeBuilding and
// CalcGate alone. The shown gains have to survive this, as the next calculation reads them back
// from v_. Texts are taken as typed, without any check of the number.
void DimEffekt::readControls() {
    v_.DiffDay = ui_->DiffDay->isChecked();
    v_.sort = ui_->sort->isChecked();
    v_.I_Temp_Qe = ui_->I_Temp_Qe->isChecked();
    v_.UA_Qe = ui_->UA_Qe->isChecked();
    v_.Temptyp = ui_->Temptyp->isChecked();
    v_.FreeEff = ui_->FreeEff->isChecked();
    for (int k = 0; k < 6; ++k)
        v_.FreeEff_EGS[static_cast<std::size_t>(k)] = at(FreeEff_EGS_, k)->isChecked();
    // If no option of the group is checked, the former choice in v_ stays.
    for (int k = 0; k <= 2; ++k)
        if (at(DUT_, k)->isChecked())
            v_.DUT = k;
    for (int k = 0; k <= 1; ++k)
        if (at(EUT_, k)->isChecked())
            v_.EUT = k;
    v_.I_Temp = toStdString(ui_->I_Temp->text());
    v_.UA = toStdString(ui_->UA->text());
    for (int k = 0; k < 4; ++k)
        v_.TempDUT_Eg[static_cast<std::size_t>(k)] = toStdString(at(TempDUT_Eg_, k)->text());
    for (int k = 0; k < 2; ++k) {
        v_.TempEUT_Eg[static_cast<std::size_t>(k)] = toStdString(at(TempEUT_Eg_, k)->text());
        v_.FreeEff_Eg[static_cast<std::size_t>(k)] = toStdString(at(FreeEff_Eg_, k)->text());
    }
}

// Writes v_ into the controls, both inputs and results. It does not decide what is visible; that
// is left to showLayout.
void DimEffekt::showValues() {
    // The former state is put back at the end instead of false, so the call inside the constructor
    // does not end the constructor's own hold on Calc.
    const bool was = filling_;
    filling_ = true;
    ui_->DiffDay->setChecked(v_.DiffDay);
    ui_->sort->setChecked(v_.sort);
    ui_->I_Temp_Qe->setChecked(v_.I_Temp_Qe);
    ui_->UA_Qe->setChecked(v_.UA_Qe);
    ui_->Temptyp->setChecked(v_.Temptyp);
    ui_->FreeEff->setChecked(v_.FreeEff);
    for (int k = 0; k < 6; ++k)
        at(FreeEff_EGS_, k)->setChecked(v_.FreeEff_EGS[static_cast<std::size_t>(k)]);
    // The clamp keeps a stored choice outside the options from indexing past the array: 5 checks
    // the last button and -1 the first. v_ keeps the odd number until readControls next takes the
    // checked button.
    at(DUT_, std::clamp(v_.DUT, 0, 2))->setChecked(true);
    at(EUT_, std::clamp(v_.EUT, 0, 1))->setChecked(true);
    auto setBox = [](QLineEdit *b, const std::string &t) {
        // A box being typed in keeps its cursor.
        if (toStdString(b->text()) != t)
            b->setText(toQString(t));
    };
    setBox(ui_->I_Temp, v_.I_Temp);
    setBox(ui_->UA, v_.UA);
    for (int k = 0; k < 4; ++k)
        setBox(at(TempDUT_Eg_, k), v_.TempDUT_Eg[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 2; ++k) {
        setBox(at(TempEUT_Eg_, k), v_.TempEUT_Eg[static_cast<std::size_t>(k)]);
        setBox(at(FreeEff_Eg_, k), v_.FreeEff_Eg[static_cast<std::size_t>(k)]);
    }
    // The number of texts sets the loop, so each label array needs at least as many entries as its
    // text array.
    auto setLabels = [](const auto &labels, const auto &texts) {
        for (std::size_t k = 0; k < texts.size(); ++k)
            labels.at(k)->setText(toQString(texts[k]));
    };
    // One indoor temperature and one UA serve day and night: the day column shows the same figures.
    ui_->I_Temp_Day->setText(toQString(v_.I_Temp));
    ui_->UA_Day->setText(toQString(v_.UA));
    ui_->I_Temp_Day->setVisible(v_.DiffDay);
    ui_->UA_Day->setVisible(v_.DiffDay);
    setLabels(TempDUT_Qe_, v_.TempDUT_Qe);
    setLabels(DUT_Eff_, v_.DUT_Eff);
    setLabels(FreeEff_QeB_, v_.FreeEff_QeB);
    setLabels(FreeEff_QeL_, v_.FreeEff_QeL);
    setLabels(FreeEff_QeI_, v_.FreeEff_QeI);
    setLabels(FreeEff_QeU_, v_.FreeEff_QeU);
    setLabels(FreeEff_Qe_, v_.FreeEff_Qe);
    setLabels(TempEUT_Qe_, v_.TempEUT_Qe);
    setLabels(EffTotal_, v_.EffTotal);
    setLabels(EUT_Eff_, v_.EUT_Eff);
    filling_ = was;
}

// Sets colours, visibility and unit captions from v_ alone. It must follow any change of the
// choices in v_, and it can be repeated freely because each state is set outright instead of being
// toggled.
void DimEffekt::showLayout() {
    const bool day = v_.DiffDay;
    // A counted gain's label is light yellow, one not counted light grey.
    auto paint = [](QLabel *l, bool counted) {
        l->setStyleSheet(counted ? QStringLiteral("background-color: rgb(255, 255, 128)")
                                 : QStringLiteral("background-color: rgb(224, 224, 224)"));
    };
    // The order follows the first four gain boxes: slab, ventilation, solar and internal gains.
    // Swapping two entries would colour a label by another gain's box.
    const std::array<QLabel *, 2> *gainLabels[4] = {&FreeEff_QeB_, &FreeEff_QeL_, &FreeEff_QeI_,
                                                    &FreeEff_QeU_};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 1; ++i)
            paint(at(*gainLabels[k], i), v_.FreeEff_EGS[static_cast<std::size_t>(k)]);
    for (int i = 0; i <= 1; ++i) {
        // Recovery and fan rises have their labels among the ventilation results: box 4 governs
        // entries 2 and 3, box 5 entries 4 and 5.
        paint(at(EUT_Eff_, 2 + i), v_.FreeEff_EGS[4]);
        paint(at(EUT_Eff_, 4 + i), v_.FreeEff_EGS[5]);
    }
    // The day column shows only with separate day values.
    for (QLabel *l : {TempDUT_Qe_[0], FreeEff_Qe_[0], DUT_Eff_[0], TempEUT_Qe_[0], EffTotal_[0],
                      FreeEff_QeL_[0], FreeEff_QeI_[0], FreeEff_QeU_[0], FreeEff_QeB_[0]})
        l->setVisible(day);
    // The even entries are the day values, so the night column at the odd entries stays visible.
    for (int k : {0, 2, 4, 6, 8})
        at(EUT_Eff_, k)->setVisible(day);
    ui_->DUT_Eff_2->setVisible(day);
    for (int k = 0; k <= 2; ++k) {
        at(Dag_l_, k)->setVisible(day);
        at(Natt_l_, k)->setVisible(day);
    }
    // A day box needs both its option and separate day values. With option 1 and no separate day
    // values only box 1 shows, and it then stands for both day parts.
    ui_->TempDUT_Eg_0->setVisible(day && v_.DUT == 1);
    ui_->TempDUT_Eg_1->setVisible(v_.DUT == 1);
    ui_->Temp_1->setVisible(v_.DUT == 1);
    ui_->TempDUT_Eg_2->setVisible(day && v_.DUT == 2);
    ui_->TempDUT_Eg_3->setVisible(v_.DUT == 2);
    ui_->Temp_0->setVisible(v_.DUT == 2);
    ui_->TempDUT_Qe_1->setVisible(true);
    ui_->Temp_6->setVisible(true);
    // These stay hidden whatever is chosen, although showValues still fills the two leakage
    // temperatures. The casts give the list one common pointer type.
    for (QLabel *l : {static_cast<QLabel *>(ui_->TempDUT_Qe_2), static_cast<QLabel *>(ui_->TempDUT_Qe_3),
                      static_cast<QLabel *>(ui_->Temp_5), static_cast<QLabel *>(ui_->Label3_1)})
        l->setVisible(false);
    ui_->FreeEff_Eg_0->setVisible(v_.FreeEff && day);
    ui_->FreeEff_Eg_1->setVisible(v_.FreeEff);
    ui_->EffL_1->setVisible(v_.FreeEff);
    ui_->TempEUT_Eg_0->setVisible(v_.EUT == 1 && day);
    ui_->TempEUT_Eg_1->setVisible(v_.EUT == 1);
    ui_->Temp_3->setVisible(v_.EUT == 1);
    // The captions follow the unit box at each calculation, so they change together with the
    // figures beside them.
    for (int k = 0; k <= 9; ++k)
        at(EffL_, k)->setText(toQString(powerUnitLabel(v_.sort)));
    ui_->EffL_10->setText(toQString(airFlowUnitLabel(v_.sort)));
}

// Calculates on v_ and shows the outcome. It does not read the controls itself, so a handler must
// call readControls first or its change is overwritten when showValues writes v_ back.
void DimEffekt::Calc() {
    if (filling_ || v_.CalcGate == 0)
        return;
    // Figures are never worked out from a red box.
    if (numericBoxes(*this).firstInvalid())
        return;
    // The results are written into the texts of v_, so the returned record is not needed here. The
    // callback adds the project, which the calculation on the last run needs besides the record.
    calcDesignPower(
        v_, program(), [this](DesignPowerData &d) { services_.calculateOnLastRun(project_, d); },
        services_.services);
    // Values first, then the layout: both use the choices in v_, which the calculation may have
    // adjusted.
    showValues();
    showLayout();
}

// Button 5 gives text 5304 and button 12 gives 5311. A number outside 0 to 12 falls back to text
// 302.
void DimEffekt::hlp_Click(int index) {
    const int n = index >= 0 && index <= 12 ? 5299 + index : 302;
    services_.services.tell(services_.services.text(n));
}

// Stores what the window shows and fixes the design power. When a box is refused the window stays
// open and the project is untouched.
void DimEffekt::ok_Click() {
    // A box outside its range is named and nothing is stored.
    if (!numericBoxes(*this).allValid())
        return;
    readControls();
    services_.resultsStale();
    Project &p = project_;
    // Must run before acceptFixedPower: it stores the fixed powers that the repeated balance uses,
    // and it returns the building heat that is handed on to the results.
    const AcceptedBuildingHeat heat =
        acceptDesignPower(v_, services_.choices(p), p.Qe_Totalyta, services_.services);
    services_.acceptFixedPower(project_, heat);
    services_.stamp();
    // Comes last, because closing also sets off the deletion of the window.
    close();
}

// Drops whatever stands in the window: the controls are neither read nor checked, so a red box
// does not stop this way out. The choices are reset before recalculate, so that the new run starts
// from them.
void DimEffekt::Use_st_Click() {
    useProgramDesignPower(services_.choices(project_));
    services_.stamp();
    services_.recalculate();
    close();
}

void DimEffekt::showTexts() {
    // The captions of the numbers just registered, in the chosen language.
    TranslateWidgetTexts(*this, services_.language);
    // These captions are set after the general translation so that they have the last word. The
    // first label and the window title share text 585.
    ui_->Cancel->setText(toQString(services_.services.text(287)));
    ui_->Label2_0->setText(toQString(services_.services.text(585)));
    setWindowTitle(toQString(services_.services.text(585)));
}

// The base class handles the event first. Only captions are renewed on a change of language; the
// figures stay until the next calculation.
void DimEffekt::changeEvent(QEvent *event) {
    plat::Form::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && ui_)
        showTexts();
}

// The pointer belongs to the caller and, being a QPointer, turns null when the window deletes
// itself. The services are copied into the window, so the caller's own need not live on, but the
// project must.
void showDimEffekt(QPointer<DimEffekt> &shown, Project &project, const DesignPowerServices &services,
                   QWidget *parent) {
    // The function passed in creates the window when showKept asks for one. Activating the window
    // it returns brings it to the front.
    showKept(shown, [&] { return new DimEffekt(project, services, parent); }).activateWindow();
}

} // namespace qel::heat
