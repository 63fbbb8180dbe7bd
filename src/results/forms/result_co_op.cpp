#include "results/forms/result_co_op.h"

#include "common/forms/desktop_open.h"
#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "platform/qt/print_output.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/xlsx_writer.h"
#include "project/project_model.h"
#include "results/forms/result_co_energy.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "startup/calculation_run.h"
#include "startup/co_run_print.h"
#include "startup/co_run_program.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "ui_result_co_op.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace qel {

using plat::toQString;

namespace {

// The language table as the co-run's texts; a number without a table reads as itself in brackets.
class LanguageTexts final : public UserTexts {
public:
    explicit LanguageTexts(const Language *language) : language_(language) {}
    std::string Strings(std::int16_t n) const override {
        return language_ ? language_->Strings(n) : "<" + std::to_string(n) + ">";
    }

private:
    const Language *language_;
};

// The main window's menus hidden while a co-run is on display.
constexpr std::array<const char *, 8> kHiddenMenus{"MnuFile", "MNUEdit",     "MNUFile_id", "MNUEDit_m15",
                                                   "MNULoc",  "MNUBuilding", "MNUData",    "MNUHelp_aboat"};

// Set while a co-run calculates: a second one is refused.
struct CoRunBusy {
    bool running = false;
};

// The menu in the order of the window: name, caption text, submenu of.
struct MenuRow {
    const char *name;
    int text;
    const char *under;
};
// A count of decimals or digits as typed (a text that is no number counts 0). No Integer holds a count
// beyond its range, and no figure shows more than 19 places.
std::int16_t typedCount(const plat::TextBox &box) {
    const double v = NumValue(plat::toStdString(box.BoxText()));
    return vb::CInt(std::isfinite(v) ? std::clamp(v, -19.0, 19.0) : 0.0);
}

constexpr MenuRow kMenu[] = {
    {"MNUPrint", 38, ""},
    {"MNUPrintResPerM2", 3226, "MNUPrint"},
    {"MNUPrintResHole", 3224, "MNUPrint"},
    {"MNUCopy", 48, ""},
    {"MNUExport", 3540, ""},
    {"MNUEkonomiF", 54, ""},
    {"MNUAbout", 312, ""},
    {"MNUOptions", 314, ""},
    {"MNUEnd", 210, ""},
    {"MNUResultCoEnergy", 7329, ""},
    {"MNUSpecEnergy", 7450, ""},
    {"MNUNewRun", 3225, ""},
};

} // namespace

ResultCoOp::ResultCoOp(State &, ResultCoOpContext context, QWidget *parent)
    : plat::Form(QStringLiteral("ResultCoOp"), parent), ui_(std::make_unique<Ui::ResultCoOp>()),
      ctx_(std::move(context)) {
    buildMenu();
    ui_->setupUi(this);
    adoptControls();
    Ui::ResultCoOp &u = *ui_;
    // The rows' control arrays, by row index, gathered once from the form.
    besk_[0] = u.besk_0;
    besk_[2] = u.besk_2;
    besk_[3] = u.besk_3;
    besk_[4] = u.besk_4;
    besk_[5] = u.besk_5;
    besk_[6] = u.besk_6;
    besk_[7] = u.besk_7;
    besk_[8] = u.besk_8;
    besk_[9] = u.besk_9;
    besk_[10] = u.besk_10;
    besk_[11] = u.besk_11;
    besk_[12] = u.besk_12;
    besk_[15] = u.besk_15;
    besk_[16] = u.besk_16;
    besk_[17] = u.besk_17;
    besk_[18] = u.besk_18;
    besk_[19] = u.besk_19;
    besk_[20] = u.besk_20;
    besk_[22] = u.besk_22;
    besk_[23] = u.besk_23;
    besk_[24] = u.besk_24;
    besk_[25] = u.besk_25;
    besk_[26] = u.besk_26;
    besk_[27] = u.besk_27;
    besk_[28] = u.besk_28;
    besk_[29] = u.besk_29;
    besk_[30] = u.besk_30;
    besk_[31] = u.besk_31;
    besk_[32] = u.besk_32;
    besk_[33] = u.besk_33;
    besk_[34] = u.besk_34;
    besk_[35] = u.besk_35;
    ask_[0] = u.ask_0;
    ask_[2] = u.ask_2;
    ask_[3] = u.ask_3;
    ask_[4] = u.ask_4;
    ask_[5] = u.ask_5;
    ask_[6] = u.ask_6;
    ask_[7] = u.ask_7;
    ask_[8] = u.ask_8;
    ask_[9] = u.ask_9;
    ask_[10] = u.ask_10;
    ask_[11] = u.ask_11;
    ask_[12] = u.ask_12;
    ask_[15] = u.ask_15;
    ask_[16] = u.ask_16;
    ask_[17] = u.ask_17;
    ask_[18] = u.ask_18;
    ask_[19] = u.ask_19;
    ask_[20] = u.ask_20;
    ask_[22] = u.ask_22;
    ask_[23] = u.ask_23;
    ask_[24] = u.ask_24;
    ask_[25] = u.ask_25;
    ask_[26] = u.ask_26;
    ask_[27] = u.ask_27;
    ask_[28] = u.ask_28;
    ask_[29] = u.ask_29;
    ask_[30] = u.ask_30;
    ask_[31] = u.ask_31;
    ask_[32] = u.ask_32;
    ask_[33] = u.ask_33;
    ask_[34] = u.ask_34;
    ask_[35] = u.ask_35;
    Resdag_[0] = u.Resdag_0;
    Resdag_[2] = u.Resdag_2;
    Resdag_[3] = u.Resdag_3;
    Resdag_[4] = u.Resdag_4;
    Resdag_[5] = u.Resdag_5;
    Resdag_[6] = u.Resdag_6;
    Resdag_[7] = u.Resdag_7;
    Resdag_[8] = u.Resdag_8;
    Resdag_[9] = u.Resdag_9;
    Resdag_[10] = u.Resdag_10;
    Resdag_[11] = u.Resdag_11;
    Resdag_[12] = u.Resdag_12;
    Resdag_[15] = u.Resdag_15;
    Resdag_[16] = u.Resdag_16;
    Resdag_[17] = u.Resdag_17;
    Resdag_[18] = u.Resdag_18;
    Resdag_[19] = u.Resdag_19;
    Resdag_[20] = u.Resdag_20;
    Resdag_[22] = u.Resdag_22;
    Resdag_[23] = u.Resdag_23;
    Resdag_[24] = u.Resdag_24;
    Resdag_[25] = u.Resdag_25;
    Resdag_[26] = u.Resdag_26;
    Resdag_[27] = u.Resdag_27;
    Resdag_[28] = u.Resdag_28;
    Resdag_[29] = u.Resdag_29;
    Resdag_[30] = u.Resdag_30;
    Resdag_[31] = u.Resdag_31;
    Resdag_[32] = u.Resdag_32;
    Resdag_[33] = u.Resdag_33;
    Resdag_[34] = u.Resdag_34;
    Resdag_[35] = u.Resdag_35;
    Resnatt_[0] = u.Resnatt_0;
    Resnatt_[2] = u.Resnatt_2;
    Resnatt_[3] = u.Resnatt_3;
    Resnatt_[4] = u.Resnatt_4;
    Resnatt_[5] = u.Resnatt_5;
    Resnatt_[6] = u.Resnatt_6;
    Resnatt_[7] = u.Resnatt_7;
    Resnatt_[8] = u.Resnatt_8;
    Resnatt_[9] = u.Resnatt_9;
    Resnatt_[10] = u.Resnatt_10;
    Resnatt_[11] = u.Resnatt_11;
    Resnatt_[12] = u.Resnatt_12;
    Resnatt_[15] = u.Resnatt_15;
    Resnatt_[16] = u.Resnatt_16;
    Resnatt_[17] = u.Resnatt_17;
    Resnatt_[18] = u.Resnatt_18;
    Resnatt_[19] = u.Resnatt_19;
    Resnatt_[20] = u.Resnatt_20;
    Resnatt_[22] = u.Resnatt_22;
    Resnatt_[23] = u.Resnatt_23;
    Resnatt_[24] = u.Resnatt_24;
    Resnatt_[25] = u.Resnatt_25;
    Resnatt_[26] = u.Resnatt_26;
    Resnatt_[27] = u.Resnatt_27;
    Resnatt_[28] = u.Resnatt_28;
    Resnatt_[29] = u.Resnatt_29;
    Resnatt_[30] = u.Resnatt_30;
    Resnatt_[31] = u.Resnatt_31;
    Resnatt_[32] = u.Resnatt_32;
    Resnatt_[33] = u.Resnatt_33;
    Resnatt_[34] = u.Resnatt_34;
    Resnatt_[35] = u.Resnatt_35;
    Restot_[0] = u.Restot_0;
    Restot_[2] = u.Restot_2;
    Restot_[3] = u.Restot_3;
    Restot_[4] = u.Restot_4;
    Restot_[5] = u.Restot_5;
    Restot_[6] = u.Restot_6;
    Restot_[7] = u.Restot_7;
    Restot_[8] = u.Restot_8;
    Restot_[9] = u.Restot_9;
    Restot_[10] = u.Restot_10;
    Restot_[11] = u.Restot_11;
    Restot_[12] = u.Restot_12;
    Restot_[15] = u.Restot_15;
    Restot_[16] = u.Restot_16;
    Restot_[17] = u.Restot_17;
    Restot_[18] = u.Restot_18;
    Restot_[19] = u.Restot_19;
    Restot_[20] = u.Restot_20;
    Restot_[22] = u.Restot_22;
    Restot_[23] = u.Restot_23;
    Restot_[24] = u.Restot_24;
    Restot_[25] = u.Restot_25;
    Restot_[26] = u.Restot_26;
    Restot_[27] = u.Restot_27;
    Restot_[28] = u.Restot_28;
    Restot_[29] = u.Restot_29;
    Restot_[30] = u.Restot_30;
    Restot_[31] = u.Restot_31;
    Restot_[32] = u.Restot_32;
    Restot_[33] = u.Restot_33;
    Restot_[34] = u.Restot_34;
    Restot_[35] = u.Restot_35;
    for (std::int16_t i : kCoRunEnergyRows)
        connect(ask_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { ask_Click(i); });
    for (std::int16_t i : kCoRunPowerRows)
        connect(ask_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { ask_Click(i); });
    connect(u.dataval_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            dataval_Click();
    });
    connect(u.dataval_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            dataval_Click();
    });
    u.Label5->installEventFilter(this);
    const std::array<plat::OptionButton *, 3> dig{u.DigOption_0, u.DigOption_1, u.DigOption_2};
    for (int i = 0; i < 3; ++i)
        connect(dig[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                DigOption_Click(i);
        });
    connect(u.NrOfDecimal, &QLineEdit::textChanged, this, [this] {
        ui_->DigOption_1->setValue(true);
        DigOption_Click(1);
    });
    connect(u.NrOfDigit, &QLineEdit::textChanged, this, [this] {
        ui_->DigOption_2->setValue(true);
        DigOption_Click(2);
    });
    connect(u.TArea, &QLineEdit::textChanged, this, [this] { TArea_Change(); });
    // The boxes change the tables as they are typed: they are only marked.
    NumericBoxes &boxes = numericBoxes(*this);
    // 0, as after a co-run of one area zone, keeps the floor area of the file.
    boxes.number(u.TArea, boxRange("TArea", 0, 1e7, "m²"), u.LTArea);
    // Beyond 15 figures a Double has no more to show.
    boxes.number(u.NrOfDecimal, boxRange("NrOfDecimal", 0, 15), u.DigOption_1);
    boxes.number(u.NrOfDigit, boxRange("NrOfDigit", 1, 15), u.DigOption_2);
    connect(u.prefix, &QCheckBox::clicked, this, [this] {
        if (ctx_.popt)
            ctx_.popt->ResPrefixCo = static_cast<std::int16_t>(ui_->prefix->Value());
        dataval_Click();
    });
    connect(u.Ok, &QPushButton::clicked, this, [this] { Finish(""); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Finish(""); });

    floorArea_ = ctx_.coRun ? ctx_.coRun->result->floorArea : ctx_.floorArea;
    Form_Load();
    if (ctx_.coRun) {
        // Batch_Load, then the area total, then the tables named by the co-run's components.
        setCaption(toQString(text(3232)));
        u.TArea->setBoxText(toQString(vb::CStr(ctx_.coRun->result->areaTotal)));
        sett();
    }
}

ResultCoOp::~ResultCoOp() = default;

void ResultCoOp::buildMenu() {
    auto *bar = new QMenuBar(this);
    std::map<std::string, QMenu *> submenus;
    for (const MenuRow &row : kMenu) {
        plat::MenuItem *item = add<plat::MenuItem>(QString::fromLatin1(row.name));
        item->setCaption(QString::number(row.text));
        menus_[row.name] = item;
        if (std::string(row.under).empty()) {
            bar->addAction(item);
        } else {
            QMenu *&sub = submenus[row.under];
            if (!sub) {
                sub = new QMenu(this);
                menus_.at(row.under)->setMenu(sub);
            }
            sub->addAction(item);
        }
    }
    bar->setGeometry(0, 0, 1040, 24);
    const bool coRun = ctx_.coRun.has_value();
    const auto command = [this](const char *name, bool enabled, auto &&run) {
        plat::MenuItem *item = menus_.at(name);
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, std::forward<decltype(run)>(run));
    };
    command("MNUPrintResPerM2", coRun && ctx_.popt, [this] { MNUPrintResPerM2_Click(); });
    command("MNUPrintResHole", coRun && ctx_.popt, [this] { MNUPrintResHole_Click(); });
    command("MNUCopy", true, [this] { MNUCopy_Click(); });
    command("MNUExport", true, [this] { MNUExport_Click(); });
    command("MNUEkonomiF", bool(ctx_.showEconomy), [this] { ctx_.showEconomy(); });
    command("MNUAbout", bool(ctx_.about), [this] { ctx_.about(); });
    command("MNUOptions", bool(ctx_.showOptions), [this] { ctx_.showOptions(); });
    command("MNUEnd", bool(ctx_.exitProgram), [this] { ctx_.exitProgram(); });
    command("MNUResultCoEnergy", coRun && ctx_.showResultCoEnergy,
            [this] { ctx_.showResultCoEnergy(*ctx_.coRun); });
    command("MNUSpecEnergy", coRun && ctx_.showSpecificEnergy,
            [this] { ctx_.showSpecificEnergy(*ctx_.coRun); });
    command("MNUNewRun", coRun, [this] { MNUNewRun_Click(); });
}

plat::MenuItem *ResultCoOp::menu(const std::string &name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

std::string ResultCoOp::text(int n) const {
    return ctx_.language ? ctx_.language->Strings(static_cast<std::int16_t>(n))
                         : "<" + std::to_string(n) + ">";
}

void ResultCoOp::tell(const std::string &message, const std::string &title) {
    besideBox([&] { currentPrompt().messageBox(message, MsgButtons::OK, MsgIcon::Information, title); });
}

bool ResultCoOp::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui_->Label5 && event->type() == QEvent::MouseButtonRelease) {
        ui_->dataval_1->setValue(true);
        dataval_Click();
        return true;
    }
    return plat::Form::eventFilter(watched, event);
}

void ResultCoOp::Form_Load() {
    Ui::ResultCoOp &u = *ui_;
    if (ctx_.language)
        TranslateFormTexts(*this, *ctx_.language);
    u.prefix->setVisible(false);
    const std::int16_t decimals = ctx_.popt ? ctx_.popt->ResDecimals : std::int16_t{1};
    {
        const QSignalBlocker block(u.prefix);
        u.prefix->setValue(ctx_.popt && ctx_.popt->ResPrefixCo != 0 ? 1 : 0);
    }
    NrOfDecimals = decimals;
    if (decimals == 0) {
        u.DigOption_0->setValue(true);
    } else if (decimals > 0) {
        u.NrOfDecimal->setBoxText(QString::number(decimals));
        u.DigOption_1->setValue(true);
    } else {
        u.NrOfDigit->setBoxText(QString::number(-decimals));
        u.DigOption_2->setValue(true);
    }
    DigOption_Click(decimals == 0 ? 0 : decimals > 0 ? 1 : 2);
    const bool whole = ctx_.popt && ctx_.popt->ResPer_m2Co != 0;
    (whole ? u.dataval_1 : u.dataval_0)->setValue(true);
    dataval_Click();
}

void ResultCoOp::sett() {
    try {
        Ui::ResultCoOp &u = *ui_;
        if (ctx_.language)
            TranslateFormTexts(*this, *ctx_.language);
        CoRunResult &r = *ctx_.coRun->result;
        // The components get their standard names again, in the window's language.
        r.combined->Rename(LanguageTexts(ctx_.language));
        u.Text1->setCaption(toQString(r.lastFile.empty() ? text(2893) : r.lastFile));
        u.Text2->setCaption(toQString(vb::CStr(r.lastChangeTime)));
        if (const std::optional<CoRunRowVisibility> v = CoRunRowsShown(r.systemType))
            for (std::int16_t row = 0; row < 36; ++row) {
                if (IsCoRunAirRow(row))
                    setRowVisible(row, v->airRows);
                if (IsCoRunWaterCoolingRow(row))
                    setRowVisible(row, v->waterCoolingRows);
            }
        for (int p = 0; p < kCoRunRows; ++p) {
            const std::string &name = r.combined->component(CoRunRowComponent(p)).sNamn();
            besk_[static_cast<std::size_t>(kCoRunEnergyRows[static_cast<std::size_t>(p)])]->setCaption(
                toQString(name));
            besk_[static_cast<std::size_t>(kCoRunPowerRows[static_cast<std::size_t>(p)])]->setCaption(
                toQString(name));
        }
        const bool whole = ctx_.popt && ctx_.popt->ResPer_m2Co != 0;
        (whole ? u.dataval_1 : u.dataval_0)->setValue(true);
        dataval_Click();
    } catch (const std::exception &e) {
        tell(text(1307) + e.what(), "ResSiff-FormLoad");
    }
}

void ResultCoOp::setRowVisible(std::int16_t row, bool visible) {
    const auto i = static_cast<std::size_t>(row);
    for (QWidget *w :
         std::initializer_list<QWidget *>{besk_[i], ask_[i], Resdag_[i], Resnatt_[i], Restot_[i]})
        if (w)
            w->setVisible(visible);
}

bool ResultCoOp::rowVisible(std::int16_t row) const {
    const plat::Label *l = besk_.at(static_cast<std::size_t>(row));
    return l && !l->isHidden();
}

void ResultCoOp::dataval_Click() {
    try {
        Ui::ResultCoOp &u = *ui_;
        const bool whole = u.dataval_1->Value();
        if (ctx_.popt) {
            ctx_.popt->ResDecimals = NrOfDecimals;
            ctx_.popt->ResPer_m2Co = whole ? vb::vbTrue : vb::vbFalse;
        }
        const std::int16_t manual =
            ctx_.coRun ? ctx_.coRun->result->designPowerManual : ctx_.designPowerManual;
        u.Gruppnamn_0->setCaption(toQString(text(manual != 0 ? 3231 : 2875)));
        const bool prefix = ctx_.popt && ctx_.popt->ResPrefixCo != 0;
        std::string power = CoRunPowerUnit(whole), energy = CoRunEnergyUnit(whole, ctx_.YearText);
        if (prefix) {
            if (whole)
                power = "[?W]";
            energy = whole ? "[?Wh/" + ctx_.YearText + "]" : "[?Wh/m²," + ctx_.YearText + "]";
        }
        for (plat::Label *l : {u.sort_0, u.sort_1, u.sort_2})
            l->setCaption(toQString(power));
        for (plat::Label *l : {u.sort_10, u.sort_11, u.sort_12})
            l->setCaption(toQString(energy));
        ResultatClass *r = ctx_.coRun ? ctx_.coRun->result->combined.get()
                                      : (ctx_.currentResult ? ctx_.currentResult() : nullptr);
        if (!r)
            return;
        CoRunTableOptions o;
        o.wholeBuilding = whole;
        o.decimals = NrOfDecimals;
        o.floorArea = floorArea_;
        o.format = ctx_.format;
        tables_ = FillCoRunTables(*r, o);
        // Copy and export take the texts as the window shows them.
        for (auto *rows : {&tables_.energy, &tables_.power})
            for (CoRunRow &row : *rows) {
                const auto i = static_cast<std::size_t>(row.index);
                row.name = plat::toStdString(besk_[i]->Caption());
                Resdag_[i]->setCaption(toQString(row.cells[0]));
                Resnatt_[i]->setCaption(toQString(row.cells[1]));
                Restot_[i]->setCaption(toQString(row.cells[2]));
            }
    } catch (const std::exception &e) {
        tell(text(1307) + e.what(), "ResSiff-dataval");
    }
}

void ResultCoOp::DigOption_Click(int index) {
    Ui::ResultCoOp &u = *ui_;
    const QColor frameBack = u.FrameD->palette().color(QPalette::Window);
    const QColor boxBack = palette().color(QPalette::Base);
    const auto look = [&](plat::TextBox *box, bool on) {
        box->setEnabled(on);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, on ? boxBack : frameBack);
        box->setPalette(p);
        // The colour covers the red of a box that holds no count: it is marked anew.
        if (NumericBoxes *boxes = findNumericBoxes(*this))
            for (const NumericBoxes::Entry &e : boxes->entries())
                if (e.box == box) {
                    const InputRange range = e.range;
                    boxes->setRange(box, range);
                    break;
                }
    };
    if (index == 0) {
        NrOfDecimals = 0;
    } else if (index == 1) {
        NrOfDecimals = typedCount(*u.NrOfDecimal);
    } else {
        NrOfDecimals = static_cast<std::int16_t>(-typedCount(*u.NrOfDigit));
    }
    look(u.NrOfDecimal, index == 1);
    look(u.NrOfDigit, index == 2);
    dataval_Click();
}

void ResultCoOp::TArea_Change() {
    const std::optional<double> v =
        readLocaleNumber(plat::toStdString(ui_->TArea->BoxText()), NumberFormat{".", ","});
    // A Single holds no larger area.
    if (!v || !(*v > 0.001) || !(*v <= FLT_MAX))
        return;
    floorArea_ = static_cast<float>(*v);
    dataval_Click();
}

void ResultCoOp::ask_Click(std::int16_t row) {
    std::string help;
    for (std::int16_t n : CoRunHelpTexts(row)) {
        if (!help.empty())
            help += '\r';
        help += text(n);
    }
    tell(help);
}

void ResultCoOp::Finish(const std::string &mode) {
    if (!finished_) {
        finished_ = true;
        if (ctx_.coRun && ctx_.finish)
            ctx_.finish();
    }
    const std::function<void()> showBatch = ctx_.coRun ? ctx_.showBatch : nullptr;
    Unload();
    if (mode == "Batch.Show" && showBatch)
        showBatch();
}

bool ResultCoOp::queryUnload() {
    // Closed by its frame during a co-run, the display ends as by its buttons.
    if (!finished_) {
        finished_ = true;
        if (ctx_.coRun && ctx_.finish)
            ctx_.finish();
    }
    return true;
}

void ResultCoOp::MNUCopy_Click() {
    const LanguageTexts texts(ctx_.language);
    const double stamp = ctx_.coRun ? ctx_.coRun->result->lastChangeTime : ctx_.changeTime;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(toQString(CoRunCopyText(tables_, stamp, texts)));
}

std::string ResultCoOp::MNUExport_Click() {
    FileDialogRequest request;
    request.save = true;
    request.filter = "Excel (*.xlsx)|*.xlsx";
    request.defaultExtension = "xlsx";
    const std::string file = besideBox([&] { return askFile(this, request); });
    if (file.empty())
        return {};
    const LanguageTexts texts(ctx_.language);
    const double stamp = ctx_.coRun ? ctx_.coRun->result->lastChangeTime : ctx_.changeTime;
    plat::XlsxResult result;
    try {
        result = plat::writeXlsx(file, CoRunSheet(tables_, stamp, texts));
    } catch (const std::exception &e) {
        result = {false, e.what()};
    }
    if (!result) {
        tell(text(1307) + result.error);
        return {};
    }
    openDocument(file);
    return file;
}

QString ResultCoOp::print(bool wholeBuilding) {
    if (!ctx_.coRun || !ctx_.popt)
        return {};
    const QString pdf =
        plat::printPdfPath(wholeBuilding ? "qel-co-run-building.pdf" : "qel-co-run-m2.pdf", ctx_.printFolder);
    std::optional<std::string> error;
    try {
        plat::PrinterCanvas printer(pdf, plat::PrinterCanvas::Output::Pdf);
        plat::QtPrinterControl control(printer, ctx_.printerDialog);
        PrintJob job(
            *ctx_.popt,
            PrintDevices{.printer = &printer, .printerControl = &control, .prompt = &currentPrompt()});
        const CoRunPrintInputs in{ctx_.frameInputs ? ctx_.frameInputs() : PageFrameInputs{},
                                  *ctx_.coRun->batch,
                                  *ctx_.coRun->result,
                                  floorArea_,
                                  ctx_.YearText,
                                  wholeBuilding};
        error = besideBox([&] { return PrintCoRun(job, in); });
        if (!error && printer.errorString().size() > 0)
            error = plat::toStdString(printer.errorString());
    } catch (const std::exception &e) {
        error = text(2730) + ": " + e.what();
    }
    if (error) {
        tell(*error, text(2730));
        return {};
    }
    return pdf;
}

// ---- Openers ----

ResultCoOp &openResultCoOp(ResultCoOpContext context) {
    plat::FormSlot<ResultCoOp> &slot = windowSlot<ResultCoOp>();
    // Every display starts afresh: a co-run builds the window again.
    if (slot.isLoaded())
        slot.unload();
    ResultCoOp &w = slot.load(std::move(context));
    w.showInFront();
    return w;
}

ResultCoOpContext programResultCoOpContext(std::optional<CoRunShown> coRun) {
    ResultCoOpContext c;
    c.language = &popt().Language();
    c.format = machineNumberFormat();
    c.popt = &popt();
    c.YearText = languageGlobals().YearText;
    c.coRun = std::move(coRun);
    c.currentResult = []() -> ResultatClass * {
        ResultStore *store = programResultStore();
        return store ? &store->Resultat() : nullptr;
    };
    c.floorArea = project().Qe_Totalyta;
    c.changeTime = project().Pv_ChangeTime;
    c.designPowerManual = project().DimEffektManual;
    c.finish = [] {
        // The main window and its menus come back; the open project and its results never left.
        if (MainWindowControls *m = mainWindowState().controls.get()) {
            m->setMainWindowVisible(true);
            m->setMousePointer(11);
            for (const char *menu : kHiddenMenus)
                m->setMenuVisible(menu, true);
            m->setMousePointer(0);
        }
    };
    c.frameInputs = [] { return PageFrameInputsOf(project(), 1); };
    // The heat production of the co-run: its combined heat supply over its area total.
    c.showResultCoEnergy = [](const CoRunShown &shown) {
        ResultCoEnergyContext energy = programResultCoEnergyContext();
        energy.heatSupply = shown.result->heatSupply.get();
        energy.area = shown.result->floorArea;
        showResultCoEnergy(energy);
    };
    // The main window's exit: it asks to save the user's own project. The settings, about, economy,
    // compliance and batch windows are the main window's to give.
    c.exitProgram = [] {
        if (QWidget *main = formGlobals().Grunden)
            main->close();
    };
    return c;
}

bool verstall_Click(const CoRunBatch &batch) {
    CoRunBusy &busy = windowObject<CoRunBusy>();
    if (busy.running)
        return false;
    CoRunOutcome outcome;
    {
        busy.running = true;
        SetMenusBusy();
        struct Release {
            CoRunBusy &busy;
            ~Release() {
                SetMenusEnabled();
                busy.running = false;
            }
        } release{busy};
        outcome = RunProgramCoRun(
            batch, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }
    if (!outcome.result) {
        currentPrompt().messageBox(CoRunFailureText(*outcome.failure), MsgButtons::OK, MsgIcon::Critical,
                                   popt().Language().Strings(2456));
        return false;
    }
    // What the runs met, once, as after any run.
    if (!outcome.result->warnings.empty()) {
        std::string all;
        for (const std::string &w : outcome.result->warnings)
            all += (all.empty() ? "" : "\n") + w;
        currentPrompt().messageBox(all, MsgButtons::OK, MsgIcon::Exclamation,
                                   popt().Language().Strings(2456));
    }
    CoRunShown shown{std::make_shared<const CoRunBatch>(batch),
                     std::shared_ptr<CoRunResult>(std::move(outcome.result))};
    openResultCoOp(programResultCoOpContext(std::move(shown)));
    if (MainWindowControls *m = mainWindowState().controls.get()) {
        for (const char *menu : kHiddenMenus)
            m->setMenuVisible(menu, false);
        m->setMainWindowVisible(false);
        m->setMousePointer(0);
    }
    return true;
}

void showResultCoOp() {
    openResultCoOp(programResultCoOpContext(std::nullopt));
}

} // namespace qel
