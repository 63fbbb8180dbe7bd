#include "construction/forms/uvalplatta.h"

#include "common/forms/form_translation.h"
#include "construction/construction_globals.h"
#include "construction/forms/envelope_dialogs.h"
#include "construction/number_texts.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/window_slot.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/uval_base_type.h"
#include "startup/program_state.h"

#include <QCloseEvent>
#include <QPalette>

namespace qel {

namespace {

const char *const kLamdaCaptions[3] = {"Lera, dränerad sand eller grus. 1,4",
                                       "Silt, icke dränerad sand och grus, morän. 2,3", "Sprängsten.  3,0"};
const char *const kRfCaptions[3] = {"oisolerad (0.2m betong =0.12)", "isolerad (0.2 btg + 0.05 minull = 1.0)",
                                    "välisolerad (0.2 btg + 0.15 cellplast = 3.9)"};
const char *const kExplanations[] = {
    "En grunds U-värde kan för mindre komplicerade konstruktioner beräknas enligt sambanden i den europeiska "
    "normen SS-EN ISO 13370. Följande förutsättningar bör dock gälla:",
    "Värmetransporten i vertikalled i anslutning till vägg - grundplatta antas vara lika med noll (eller "
    "mycket "
    "liten)",
    "Värmeflödet ut från grundplattans kant är försumbar. Det antas att kantbalken är isolerad.",
    "Byggmaterialens värmekonduktivitet är konstant.",
    "Grundvattenflödet påverkar inte värmeförlusten genom grundplattan.",
    "Värmeisoleringens tjocklek i grunden är konstant.",
    "Höjdskillnaden mellan golvytan inomhus och marknivån utomhus är mindre än 0,6 m.",
    "U-värdesberäkningen inleds med att beräkna en karakteristisk bredd, B, enligt",
    "B= golvarea (m2) / (0.5 * golvets omkrets (m))",
    "Därefter beräknas en karaktäristisk längd, d, enligt",
    "d = lamda * (Ri+Rf+Ry) (m)",
};

// The choice of an option array, -1 when none is selected.
int chosen(plat::ControlArray<plat::OptionButton> &options) {
    for (int i : options.indexes())
        if (options(i)->Value())
            return i;
    return -1;
}

} // namespace

Uvalplatta::Uvalplatta(State &state) : ConstructionForm("Uvalplatta"), state_(state) {
    setCaption(QString::fromUtf8("Beräkning av U-värde för platta på mark"));
    resize(plat::twipsToPixels(11400), plat::twipsToPixels(9900));

    auto label = [this](const char *name, const char *text, double left, double top, double width,
                        double height = 255) {
        auto *l = add<plat::Label>(QString::fromUtf8(name));
        l->setCaption(QString::fromUtf8(text));
        l->setWordWrap(true);
        l->Move(left, top, width, height);
        return l;
    };
    auto box = [this](const char *name, double left, double top) {
        auto *t = add<plat::TextBox>(QString::fromUtf8(name));
        t->setText("1");
        t->Move(left, top, 1000, 285);
        return t;
    };

    double top = 120;
    for (size_t i = 0; i < std::size(kExplanations); ++i) {
        label(("Explanation" + std::to_string(i)).c_str(), kExplanations[i], 120, top, 5400,
              i == 0 ? 600 : 400);
        top += i == 0 ? 600 : 400;
    }

    // Inputs on the right half.
    const double x = 5700;
    label("LabelArea", "golvarea", x, 120, 2400);
    box("golvyta", x + 2500, 120);
    label("LabelAreaUnit", "[m²]", x + 3600, 120, 800);
    label("LabelPerimeter", " golvets omkrets", x, 480, 2400);
    box("golvomkrets", x + 2500, 480);
    label("LabelPerimeterUnit", "[m]", x + 3600, 480, 800);

    auto *lamdaFrame = add<plat::Frame>("lamdaFrame");
    lamdaFrame->setCaption(QString::fromUtf8("lamda = underliggande marks värmekonduktivitet"));
    lamdaFrame->Move(x, 840, 5400, 1500);
    for (int i = 0; i <= 3; ++i) {
        auto *o = addAt<plat::OptionButton>("lamda", i, lamdaFrame);
        if (i < 3)
            o->setCaption(QString::fromUtf8(kLamdaCaptions[i]));
        o->Move(120, 240 + i * 300, i < 3 ? 5100 : 300, 285);
    }
    auto *lamdaval = add<plat::TextBox>("lamdaval", lamdaFrame);
    lamdaval->setText("1");
    lamdaval->Move(480, 1140, 1000, 285);
    auto *lamdaUnit = add<plat::Label>("LabelLamdaUnit", lamdaFrame);
    lamdaUnit->setCaption(" [W/m K]");
    lamdaUnit->Move(1560, 1140, 1000, 285);

    auto *modePanel = add<plat::PictureBox>("RfinvalPanel");
    modePanel->Move(x, 2400, 5400, 660);
    const char *modeCaptions[2] = {"Ange Värmemotstånd som indata för beräkning",
                                   "Ange Uvärde som indata för beräkning"};
    for (int i = 0; i <= 1; ++i) {
        auto *o = addAt<plat::OptionButton>("Rfinval", i, modePanel);
        o->setCaption(QString::fromUtf8(modeCaptions[i]));
        o->Move(60, 30 + i * 300, 5200, 285);
    }

    label("Label17", "Ri = Inre värmemotstånd", x, 3120, 2400);
    box("ri", x + 2500, 3120);
    label("Label18", "(m² K/W)", x + 3600, 3120, 1000);
    label("Label19", "Ry = Yttre värmemotstånd", x, 3480, 2400);
    box("ry", x + 2500, 3480);
    label("Label20", "(m² K/W)", x + 3600, 3480, 1000);
    label("Label21", "Rf = Grundkonstruktionens värmemotstånd exklusive markens värmemotstånd", x, 3840, 5400,
          400);
    auto *rfPanel = add<plat::PictureBox>("RfvalPanel");
    rfPanel->Move(x, 4260, 5400, 1260);
    for (int i = 0; i <= 3; ++i) {
        auto *o = addAt<plat::OptionButton>("Rfval", i, rfPanel);
        if (i < 3)
            o->setCaption(QString::fromUtf8(kRfCaptions[i]));
        o->Move(60, 30 + i * 300, i < 3 ? 5200 : 300, 285);
    }
    auto *rf = add<plat::TextBox>("rf", rfPanel);
    rf->setText("1");
    rf->Move(420, 930, 1000, 285);
    auto *rfUnit = add<plat::Label>("Label22", rfPanel);
    rfUnit->setCaption(" (m² K/W)");
    rfUnit->Move(1500, 930, 1000, 285);

    label("Label27", "Uf = Grundkonstruktionens U-värde exklusive markens värmemotstånd", x, 5580, 5400, 400);
    box("u", x + 2500, 6000);
    label("Label28", "(W/m² K)", x + 3600, 6000, 1000);

    label("LabelB", "( B=                               )", x, 6420, 2400);
    label("bv", "", x + 600, 6420, 1200);
    label("LabelD", "( d=                               )", x + 2600, 6420, 2400);
    label("dv", "", x + 3200, 6420, 1200);
    label("LabelResult", "U-värdet för komplett bottenplatta och mark blir enligt följande ", x, 6780, 3600,
          400);
    auto *uval = add<plat::TextBox>("Uval");
    uval->setText("0");
    uval->Move(x + 3700, 6780, 1000, 285);
    label("LabelResultUnit", "(W/m² K)", x + 4750, 6780, 700);
    // Why there is no U-value, when there is none.
    auto *problem = label("Problem", "", x, 7200, 5400, 600);
    problem->setStyleSheet("color: rgb(192, 0, 0)");
    problem->hide();

    auto *store = add<plat::CommandButton>("store");
    store->setCaption(QString::fromUtf8("Lägg detta värde i indata för bottenplattans uvärde"));
    store->Move(x, 8000, 3900, 495);
    auto *cancel = add<plat::CommandButton>("cancel");
    cancel->setCaption("avbryt");
    cancel->Move(x + 4050, 8000, 1350, 495);

    // Handlers.
    for (const char *name : {"golvyta", "golvomkrets", "ri", "ry", "rf", "lamdaval", "u"})
        connect(find<plat::TextBox>(QString::fromUtf8(name)), &QLineEdit::textChanged, this,
                [this] { golvyta_Change(); });
    array<plat::OptionButton>("lamda").on(&QAbstractButton::clicked, [this](int) { golvyta_Change(); });
    array<plat::OptionButton>("Rfval").on(&QAbstractButton::clicked, [this](int) { golvyta_Change(); });
    array<plat::OptionButton>("Rfinval").on(&QAbstractButton::clicked, [this](int i) { Rfinval_Click(i); });
    connect(store, &QPushButton::clicked, this, [this] { store_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });

    // Opening.
    TranslateFormTexts(*this, popt().Language());
    const UvalBaseType &set = popt().UvalBase();
    find<plat::TextBox>("golvyta")->setText(qs(singleText(set.golvyta)));
    find<plat::TextBox>("golvomkrets")->setText(qs(singleText(set.golvomkrets)));
    find<plat::TextBox>("ri")->setText(qs(singleText(set.ri)));
    find<plat::TextBox>("ry")->setText(qs(singleText(set.ry)));
    find<plat::TextBox>("rf")->setText(qs(singleText(set.rf)));
    if (set.Rfval >= 0 && set.Rfval <= 3)
        array<plat::OptionButton>("Rfval")(set.Rfval)->setValue(true);
    find<plat::TextBox>("lamdaval")->setText(qs(singleText(set.lamdaval)));
    if (set.lamda >= 0 && set.lamda <= 3)
        array<plat::OptionButton>("lamda")(set.lamda)->setValue(true);
    find<plat::TextBox>("u")->setText(qs(singleText(set.u)));
    const int mode = set.Rfinval == 1 ? 1 : 0;
    array<plat::OptionButton>("Rfinval")(mode)->setValue(true);
    Rfinval_Click(mode);
}

SlabInputs Uvalplatta::inputs() const {
    auto value = [this](const char *name) {
        return static_cast<float>(textValue(str(find<plat::TextBox>(QString::fromUtf8(name))->text())));
    };
    SlabInputs in;
    in.golvyta = value("golvyta");
    in.golvomkrets = value("golvomkrets");
    in.lamdaval = value("lamdaval");
    in.ri = value("ri");
    in.ry = value("ry");
    in.rf = value("rf");
    in.u = value("u");
    auto &self = const_cast<Uvalplatta &>(*this);
    in.lamda = chosen(self.array<plat::OptionButton>("lamda"));
    in.Rfval = chosen(self.array<plat::OptionButton>("Rfval"));
    in.Rfinval = chosen(self.array<plat::OptionButton>("Rfinval"));
    return in;
}

void Uvalplatta::golvyta_Change() {
    if (computing_)
        return;
    computing_ = true;
    const SlabInputs in = inputs();
    result_ = CalcSlabUValue(in);
    const SlabTexts t = slabTexts(result_, {userDecimalSign(), userDecimalSign() == "," ? " " : ","});
    find<plat::Label>("bv")->setCaption(qs(t.B));
    if (in.Rfinval == 0)
        find<plat::TextBox>("u")->setText(qs(t.u));
    find<plat::Label>("dv")->setCaption(qs(t.d));
    find<plat::TextBox>("Uval")->setText(qs(t.U));
    auto *problem = find<plat::Label>("Problem");
    problem->setCaption(qs(result_.problem));
    problem->setVisible(!result_.hasResult());
    computing_ = false;
}

void Uvalplatta::Rfinval_Click(int mode) {
    golvyta_Change();
    const bool byU = mode == 1;
    const QColor textColour(12, 0, 0);
    const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
    auto colour = [](plat::Label *l, const QColor &c) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    };
    find<plat::TextBox>("u")->setEnabled(byU);
    for (const char *name : {"Label27", "Label28"})
        colour(find<plat::Label>(QString::fromUtf8(name)), byU ? textColour : grey);
    find<plat::TextBox>("ri")->setEnabled(!byU);
    find<plat::TextBox>("ry")->setEnabled(!byU);
    if (!byU)
        find<plat::TextBox>("rf")->setEnabled(true);
    for (int i = 0; i <= 3; ++i)
        array<plat::OptionButton>("Rfval")(i)->setEnabled(!byU);
    for (int n = 17; n <= 22; ++n)
        colour(find<plat::Label>("Label" + QString::number(n)), byU ? grey : textColour);
    find<plat::Label>("Label27")->setCaption(qs(popt().Language().Strings(byU ? 3174 : 3206)));
}

void Uvalplatta::store_Click() {
    golvyta_Change();
    if (!result_.hasResult()) {
        ask(result_.problem + " Nothing was changed.");
        return;
    }
    // A U-value of 0 or below is what the formulas give when an input is missing (no ground conductivity,
    // no resistance at all): it is no value to hand on.
    if (!(result_.U > 0)) {
        ask("The slab values give a U-value of 0 or below, which is no value for the slab: check the ground "
            "conductivity and the resistances. Nothing was changed.");
        return;
    }
    const std::string U = str(find<plat::TextBox>("Uval")->text());
    if (state_.SenderForm) {
        deliverToSender(state_.SenderForm, U);
    } else {
        const std::int16_t mode = popt().UvalBase().Mode;
        const float value = static_cast<float>(textValue(U));
        if (mode == 0) {
            project().Qe_Base(2) = value;
        } else if (mode & 1) {
            QtEnvelopeDialogBoxes().setSlabBoxText(U);
        } else if (mode & 2) {
            constructionGlobals().BuildingDialogValues.Base(2) = value;
        }
    }
    Unload();
}

void Uvalplatta::saveInputs() {
    const SlabInputs in = inputs();
    UvalBaseType &set = popt().UvalBase();
    set.golvyta = in.golvyta;
    set.golvomkrets = in.golvomkrets;
    set.ri = in.ri;
    set.ry = in.ry;
    set.rf = in.rf;
    set.lamdaval = in.lamdaval;
    set.u = in.u;
    if (in.Rfval >= 0)
        set.Rfval = static_cast<std::int16_t>(in.Rfval);
    if (in.lamda >= 0)
        set.lamda = static_cast<std::int16_t>(in.lamda);
    if (in.Rfinval >= 0)
        set.Rfinval = static_cast<std::int16_t>(in.Rfinval);
}

void Uvalplatta::closeEvent(QCloseEvent *event) {
    saveInputs();
    ConstructionForm::closeEvent(event);
}

Uvalplatta &showUvalplatta(std::int16_t mode, QWidget *sender, std::int16_t senderIndex) {
    auto &slot = plat::windowSlot<Uvalplatta>();
    slot.state.Mode = mode;
    if (sender) {
        slot.state.SenderForm = sender;
        slot.state.SenderIndex = senderIndex;
    }
    Uvalplatta &form = slot.load();
    if (sender)
        form.setWindowModality(Qt::ApplicationModal);
    form.show();
    form.raise();
    return form;
}

} // namespace qel
