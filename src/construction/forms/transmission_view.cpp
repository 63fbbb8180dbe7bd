#include "construction/forms/transmission_view.h"

#include "common/forms/window_slot.h"
#include "common/program_state.h"
#include "construction/construction_globals.h"
#include "construction/number_texts.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"

namespace qel {

namespace {

const char *const kNoFloorArea =
    "The project's heated floor area is 0, so nothing can be given per m² of floor "
    "area. Enter the floor area, or type the values below.";

} // namespace

TransmissionView::TransmissionView(State &) : ConstructionForm("Transmission") {
    setCaption(QString::fromUtf8("Beräkna transmission"));
    resize(plat::twipsToPixels(10200), plat::twipsToPixels(5200));

    auto label = [this](const char *name, const char *text, int index = -1) {
        auto *l = add<plat::Label>(QString::fromUtf8(name), nullptr, index);
        l->setCaption(QString::fromUtf8(text));
        return l;
    };
    label("Label1", "Inumhustemperatur")->Move(120, 120, 2400, 285);
    auto *temp = add<plat::TextBox>("Temp");
    temp->setText("20");
    temp->Move(2600, 120, 800, 285);
    label("Sort", "° C", 0)->Move(3450, 120, 800, 285);
    auto *adv = add<plat::CheckBox>("ADV");
    adv->setCaption(QString::fromUtf8("Använd data från qel"));
    adv->Move(4400, 120, 3000, 285);
    const char *heads[3] = {"Dag", "Natt", "Totalt"};
    for (int k = 0; k < 3; ++k)
        label("head", heads[k], k)->Move(5400 + k * 1600, 600, 1500, 285);

    struct Row {
        const char *caption;
        const char *value;
        const char *unit;
        const char *results; // the result array beside it, or nullptr
    };
    const Row rows[5] = {
        {"UA mot odämpad temp (fönster,portar)", "0", "W/° C", "Trans_2"},
        {"UA mot dämpad temp (fasader,tak)", "0", "W/° C", "Trans_1"},
        {"UA mot fast temp (bottenplatta)", "0", "W/° C", "Trans_3"},
        {"Temperatur under bottenplatta", "8", "° C", nullptr},
        {"Transmission pga luftläckage", "8", "W/° C", "Trans_4"},
    };
    for (int i = 0; i < 5; ++i) {
        const double top = 960 + i * 420;
        label("Label2", rows[i].caption, i)->Move(120, top, 3000, 285);
        auto *ua = addAt<plat::TextBox>("UA", i);
        ua->setText(rows[i].value);
        ua->Move(3200, top, 900, 285);
        label("Sort", rows[i].unit, i + 1)->Move(4150, top, 900, 285);
        if (rows[i].results)
            for (int k = 0; k < 3; ++k) {
                // Element 1 under "Dag", 2 under "Natt", 0 under "Totalt".
                const int column = k == 0 ? 2 : k - 1;
                label(rows[i].results, "0", k)->Move(5400 + column * 1600, top, 1550, 285);
            }
    }
    label("Label2", "Summa", 5)->Move(120, 3100, 3000, 285);
    for (int k = 0; k < 3; ++k)
        label("Trans_s", "0", k)->Move(5400 + (k == 0 ? 2 : k - 1) * 1600, 3100, 1550, 285);
    auto *problem = label("Problem", "");
    problem->setWordWrap(true);
    problem->setStyleSheet("color: rgb(192, 0, 0)");
    problem->Move(120, 3600, 6000, 600);
    problem->hide();
    auto *calc = add<plat::CommandButton>("Calc");
    calc->setCaption(QString::fromUtf8("Beräkna"));
    calc->Move(8400, 3600, 1400, 495);

    connect(adv, &QCheckBox::stateChanged, this, [this] { ADV_Click(); });
    connect(calc, &QPushButton::clicked, this, [this] { Calc(); });
    connect(temp, &QLineEdit::textChanged, this, [this] { Calc(); });
    array<plat::TextBox>("UA").on(&QLineEdit::textChanged, [this](int) { Calc(); });

    // Opening: the typed fields take the project's values.
    loading_ = false;
    const Project &p = project();
    if (const auto ua = projectTransmissionUA(UmData(), p)) {
        const double A = p.Qe_Totalyta;
        const LastRunClassTables t = constructionGlobals().lastRunTables();
        auto &fields = array<plat::TextBox>("UA");
        fields(1)->setText(qs(formatValue(ua->facades, "0.00")));
        fields(0)->setText(qs(formatValue(ua->openings, "0.00")));
        fields(2)->setText(qs(formatValue(ua->slab, "0.00")));
        fields(3)->setText(qs(formatValue(t.IndoorTempByClass[1][0], "0.0")));
        const int dayType = USERDAY_I() == 2 ? 2 : 1;
        const double leak = constructionGlobals().leakageFlow(t.IndoorTempTable[5 + dayType][0], 0) / A;
        fields(4)->setText(qs(formatValue(leak, "0.00")));
        Calc();
    } else {
        Calc();
        problem->setCaption(QString::fromUtf8(kNoFloorArea));
        problem->show();
    }
}

void TransmissionView::ADV_Click() {
    const bool typed = find<plat::CheckBox>("ADV")->Value() != 1;
    find<plat::TextBox>("Temp")->setVisible(typed);
    for (int i = 0; i <= 4; ++i)
        array<plat::TextBox>("UA")(i)->setVisible(typed);
    for (int i = 0; i <= 5; ++i)
        array<plat::Label>("Sort")(i)->setVisible(typed);
    Calc();
}

void TransmissionView::Calc() {
    if (loading_)
        return;
    TransmissionTyped typed;
    auto &ua = array<plat::TextBox>("UA");
    auto value = [](plat::TextBox *t) { return textValue(str(t->text())); };
    typed.Tin = value(find<plat::TextBox>("Temp"));
    typed.uaOpen = value(ua(0));
    typed.uaDamp = value(ua(1));
    typed.uaSlab = value(ua(2));
    typed.tUnderSlab = value(ua(3));
    typed.uaLeak = value(ua(4));
    const LastRunClassTables tables = constructionGlobals().lastRunTables();
    auto *problem = find<plat::Label>("Problem");
    if (find<plat::CheckBox>("ADV")->Value() == 1) {
        const Project &p = project();
        const auto projectUA = projectTransmissionUA(UmData(), p);
        if (!projectUA) {
            result_ = {};
            problem->setCaption(QString::fromUtf8(kNoFloorArea));
            problem->show();
        } else {
            TransmissionFromProject fromProject;
            fromProject.ua = *projectUA;
            fromProject.floorArea = p.Qe_Totalyta;
            fromProject.weekdayHolidaySplit = p.WeekdayHolidaySplit != 0;
            fromProject.leakage = constructionGlobals().leakageFlow;
            result_ = CalcTransmission(typed, &fromProject, tables);
            problem->hide();
        }
    } else {
        result_ = CalcTransmission(typed, nullptr, tables);
        problem->hide();
    }
    const char *rows[4] = {"Trans_1", "Trans_2", "Trans_3", "Trans_4"};
    for (int k = 0; k < 3; ++k) {
        double sum = 0;
        for (int r = 0; r < 4; ++r) {
            const double v = result_[static_cast<size_t>(k)][static_cast<size_t>(r)];
            sum += v;
            array<plat::Label>(rows[r])(k)->setCaption(qs(formatValue(v / 1000, "0.0") + " kWh/m².år"));
        }
        array<plat::Label>("Trans_s")(k)->setCaption(qs(formatValue(sum / 1000, "0.0") + " kWh/m2"));
    }
}

TransmissionView &showTransmissionView() {
    auto &slot = windowSlot<TransmissionView>();
    TransmissionView &form = slot.load();
    form.show();
    form.raise();
    return form;
}

} // namespace qel
