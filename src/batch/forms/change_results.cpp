#include "batch/forms/change_results.h"

#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "platform/vb.h"
#include "project/arch_file.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "ui_change_results.h"

#include <cstdio>

namespace qel {

const std::array<ChangeResultsRow, 18> kChangeResultsRows{{
    {0, "Värme radiatorer", ComponentId::HeatRad},
    {1, "Värme Värmebatt", ComponentId::HeatBatt},
    {2, "Tappvarmvatten", ComponentId::HotWater},
    {3, "Värme total", ComponentId::TotalHeat},
    {4, "Värme återvinning", ComponentId::HeatHX},
    {6, "El kylmaskiner vattenkrets", ComponentId::CoolMachWaterEl},
    {7, "El kylmaskiner allmänn", ComponentId::CoolMachEl},
    {8, "El belysning", ComponentId::LightPart},
    {9, "El maskiner", ComponentId::AuxPart},
    {10, "El fläktar", ComponentId::FanPart},
    {11, "Extra el", ComponentId::ExtraEl},
    {12, "El total", ComponentId::ElTotal},
    {14, "Kyla vattenkrets", ComponentId::CoolMachWater},
    {15, "Kyla kylbatt", ComponentId::CoolBatt},
    {16, "Kyla total", ComponentId::CoolTotal},
    {17, "Kyla återvinning", ComponentId::CoolHX},
    {19, "Byggnadesn nettobehov värmebehov", ComponentId::BuildingHeat},
    {20, "Byggnadens nettobehov kylbehov", ComponentId::BuildingCool},
}};

namespace {

constexpr std::array<double, 5> kScale{0.001, 1, 0.000001, 0.001, 1};
const char *const kBoxes[6] = {"EnergyDay", "EnergyNight", "EnergyTotal",
                               "PowerDay",  "PowerNight",  "PowerSet"};
// The value index behind each box: day part 1, night part 2, the whole 0.
constexpr std::array<int, 3> kIndex{1, 2, 0};

} // namespace

std::string Stra(int code, double value) {
    if (code < 0 || code > 4)
        return "XXX";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", value * kScale[static_cast<std::size_t>(code)]);
    return buf;
}

ChangeResultsForm::ChangeResultsForm(State &, ChangeResultsContext context, QWidget *parent)
    : plat::Form("ChangeResults", parent), ui_(std::make_unique<Ui::ChangeResults>()),
      ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    {
        // Energies and powers of every result row, and the floor area they are per.
        NumericBoxes &boxes = numericBoxes(*this);
        for (int row = 0; row <= 23; ++row)
            for (const char *b : kBoxes)
                boxes.number(ctl<plat::TextBox>(b, row), boxRange(b, -3.4e38, 3.4e38), std::string(b));
        boxes.number(ui_->totyta, boxRange("totyta", 0, 1e9, "m²"), "Atemp");
    }
    if (ctx_.language)
        TranslateFormTexts(*this, *ctx_.language);
    auto &u = *ui_;
    connect(u.Showalls, &QCheckBox::clicked, this, [this] { Showalls_Click(); });
    connect(u.ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(u.SaveAs, &QPushButton::clicked, this, [this] { SaveAs_Click(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    u.totyta->setText(QString::fromStdString(vb::CStr(ctx_.area)));
    shownArea_ = u.totyta->text();
    for (int row = 1; row < 24; ++row)
        HideRow(row);
    u.Showalls->setChecked(false);
    view_ = 1;
    u.ok->setVisible(ctx_.okShown);
    PRI();
}

ChangeResultsForm::~ChangeResultsForm() = default;

void ChangeResultsForm::tell(const std::string &s) {
    if (ctx_.tell)
        besideBox([&] { ctx_.tell(s); });
}

void ChangeResultsForm::handOver(ChangeResultsContext context) {
    ctx_.result = context.result;
    ctx_.ForceT = context.ForceT;
    ctx_.ForceA = context.ForceA;
    ui_->totyta->setText(QString::fromStdString(vb::CStr(context.area)));
    shownArea_ = ui_->totyta->text();
}

void ChangeResultsForm::HideRow(int row) {
    ctl<plat::Label>("TypeOfResult", row)->hide();
    ctl<plat::Label>("EnergySort", row)->hide();
    ctl<plat::Label>("PowerSort", row)->hide();
    for (const char *b : kBoxes)
        ctl<plat::TextBox>(b, row)->hide();
}

void ChangeResultsForm::SetRow(const ChangeResultsRow &r) {
    FysikalClass &f = ctx_.result->component(r.component);
    plat::Label *name = ctl<plat::Label>("TypeOfResult", r.row);
    name->setCaption(QString::fromUtf8(r.name));
    name->show();
    const double a = NumValue(ui_->totyta->text().toStdString());
    const bool perM2 = view_ == 1;
    for (int k = 0; k < 6; ++k) {
        plat::TextBox *box = ctl<plat::TextBox>(kBoxes[k], r.row);
        box->show();
        const int i = kIndex[static_cast<std::size_t>(k % 3)];
        std::string s;
        if (k < 3)
            s = perM2 ? Stra(0, f.Ene(i)) : Stra(2, f.Ene(i) * a);
        else
            s = perM2 ? Stra(1, f.Maxeff(i)) : Stra(3, f.Maxeff(i) * a);
        box->setText(QString::fromStdString(s));
        shown_[static_cast<std::size_t>(r.row)][static_cast<std::size_t>(k)] = box->text();
    }
    plat::Label *eu = ctl<plat::Label>("EnergySort", r.row);
    plat::Label *pu = ctl<plat::Label>("PowerSort", r.row);
    eu->setCaption(perM2 ? "kWh/m2" : "MWh");
    pu->setCaption(perM2 ? "W/m2" : "kW");
    eu->show();
    pu->show();
}

void ChangeResultsForm::PRI() {
    for (int sep : {5, 13, 18})
        HideRow(sep);
    if (!ctx_.result)
        return; // nothing calculated yet: no rows
    for (const ChangeResultsRow &r : kChangeResultsRows)
        SetRow(r);
}

void ChangeResultsForm::Showalls_Click() {
    view_ = ui_->Showalls->isChecked() ? 2 : 1;
    PRI();
}

bool ChangeResultsForm::readBack() {
    if (view_ != 1) {
        tell("välj först att visa per m2");
        return false;
    }
    // Every changed box must hold a number before anything is written.
    for (const ChangeResultsRow &r : kChangeResultsRows)
        for (int k = 0; k < 6 && ctx_.result; ++k) {
            const QString now = ctl<plat::TextBox>(kBoxes[k], r.row)->text();
            if (now != shown_[static_cast<std::size_t>(r.row)][static_cast<std::size_t>(k)] &&
                !WholeNumber(now.toStdString())) {
                tell(std::string(r.name) + ": " + now.toStdString() + " ?");
                return false;
            }
        }
    for (const ChangeResultsRow &r : kChangeResultsRows) {
        if (!ctx_.result)
            break;
        FysikalClass &f = ctx_.result->component(r.component);
        for (int k = 0; k < 6; ++k) {
            const QString now = ctl<plat::TextBox>(kBoxes[k], r.row)->text();
            QString &before = shown_[static_cast<std::size_t>(r.row)][static_cast<std::size_t>(k)];
            if (now == before)
                continue; // untouched: the stored figure keeps its full precision
            const double v = NumValue(now.toStdString());
            const int i = kIndex[static_cast<std::size_t>(k % 3)];
            if (k < 3)
                f.setEne(i, v * 1000);
            else
                f.setMaxeff(i, v);
            before = now;
        }
    }
    if (ctx_.project && ui_->totyta->text() != shownArea_) {
        const float area = static_cast<float>(NumValue(ui_->totyta->text().toStdString()));
        ctx_.project->Qe_Totalyta = area;
        if (ctx_.ForceT != 0 || ctx_.ForceA != 0)
            ctx_.project->Qe_BatchFiler(ctx_.ForceT, ctx_.ForceA).TotArea = area;
        shownArea_ = ui_->totyta->text();
    }
    return true;
}

void ChangeResultsForm::ok_Click() {
    if (!readBack())
        return;
    Unload();
}

void ChangeResultsForm::SaveAs_Click() {
    if (!readBack())
        return;
    if (ctx_.saveAs)
        besideBox([&] { ctx_.saveAs(); });
}

ChangeResultsForm &showChangeResults(ChangeResultsContext context) {
    plat::FormSlot<ChangeResultsForm> &slot = windowSlot<ChangeResultsForm>();
    if (slot.isLoaded())
        slot.form()->handOver(context);
    else
        slot.load(std::move(context));
    slot.form()->showInFront();
    return *slot.form();
}

ChangeResultsContext programChangeResultsContext(ResultatRef result, int t, int a, float area) {
    ChangeResultsContext c;
    c.result = std::move(result);
    c.ForceT = t;
    c.ForceA = a;
    c.area = area;
    c.project = &project();
    c.language = &popt().Language();
    c.tell = [](const std::string &s) { tellUser(s); };
    c.saveAs = [] {
        FileDialogRequest r;
        r.save = true;
        r.folder = popt().GetAdress().Project().Dir;
        r.filter = popt().Language().Strings(215);
        r.title = popt().Language().Strings(216);
        r.defaultExtension = "qel";
        const std::string chosen = askFile(nullptr, r);
        if (chosen.empty())
            return;
        // Written under the chosen name; the project in memory keeps its own.
        Project &p = project();
        const std::string file = p.Ps_AktuelProjectFile, title = p.ProjectTitle, text = p.NewProjectText;
        p.Ps_AktuelProjectFile = chosen;
        p.ProjectTitle = chosen;
        p.NewProjectText = chosen;
        std::string upper = chosen;
        for (char &ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "QEL") == 0)
            SaveProjectFile();
        else
            ArchSaveFile();
        p.Ps_AktuelProjectFile = file;
        p.ProjectTitle = title;
        p.NewProjectText = text;
    };
    return c;
}

} // namespace qel
