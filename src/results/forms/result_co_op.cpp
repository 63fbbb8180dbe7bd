/*
 * Shows the combined result of a co-run, or the current result outside one, as rows of energies
 * and powers. The constructor builds the menu, collects the row controls into arrays, connects the
 * signals and loads the stored number format; a co-run then also gets its names and row visibility
 * from sett. Changes of unit mode, number format or area end in dataval_Click, which stores the
 * choices in the settings, refills tables_ and writes the cells. Copy and export read tables_,
 * while printing hands the co-run, the area and the mode to the context's printCoRun. Finish and
 * queryUnload share finished_, so that the co-run's ending runs once.
 */
#include "results/forms/result_co_op.h"

#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "platform/qt/print_output.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/xlsx_writer.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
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
    // Keeps only the pointer, so the Language must outlive this object. A null pointer is allowed
    // and makes text 2893 read as <2893>.
    explicit LanguageTexts(const Language *language) : language_(language) {}
    std::string Strings(std::int16_t n) const override {
        return language_ ? language_->Strings(n) : "<" + std::to_string(n) + ">";
    }

private:
    const Language *language_;
};

} // namespace

namespace {

// The menu in the order of the window: name, caption text, submenu of.
struct MenuRow {
    // The key in menus_ and the name given to the item; buildMenu attaches the commands by this
    // same name.
    const char *name;
    // A text number, set as the caption in digits; buildMenu looks up no language text itself.
    int text;
    // Empty puts the item on the bar itself; otherwise it names the row whose submenu takes the
    // item.
    const char *under;
};
// A count of decimals or digits as typed (a text that is no number counts 0). No Integer holds a count
// beyond its range, and no figure shows more than 19 places.
std::int16_t typedCount(const plat::TextBox &box, const Services &services) {
    // The finite test comes first because clamp would pass a NaN through and turn an infinity into
    // 19. A typed 40000 becomes 19 before the conversion, where it would not have fitted in 16
    // bits; an infinity counts 0.
    const double v = NumValue(plat::toStdString(box.BoxText()), services);
    return vb::CInt(std::isfinite(v) ? std::clamp(v, -19.0, 19.0) : 0.0);
}

// A parent must stand before its submenu rows, since buildMenu looks it up in menus_ while it goes
// through the table, and at() throws when it is not there yet. MNUPrint gets no command of its
// own: it only opens its submenu.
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

// The rows' controls on the form, by row index.
using RowUi = Ui::ResultCoOp;

// Pointers to members instead of controls, so that one constant table serves whichever form
// instance gatherRows applies it to.
struct RowMembers {
    std::size_t row;
    plat::Label *RowUi::*besk;
    plat::CommandButton *RowUi::*ask;
    plat::Label *RowUi::*dag;
    plat::Label *RowUi::*natt;
    plat::Label *RowUi::*tot;
};

// The row numbers have gaps: 1, 13, 14 and 21 have no controls. Their slots in the 36-place arrays
// stay null, so code that runs over all the numbers must test for null, and the energy and power
// row lists may name only rows found here.
const RowMembers kRowMembers[] = {
    {0, &RowUi::besk_0, &RowUi::ask_0, &RowUi::Resdag_0, &RowUi::Resnatt_0, &RowUi::Restot_0},
    {2, &RowUi::besk_2, &RowUi::ask_2, &RowUi::Resdag_2, &RowUi::Resnatt_2, &RowUi::Restot_2},
    {3, &RowUi::besk_3, &RowUi::ask_3, &RowUi::Resdag_3, &RowUi::Resnatt_3, &RowUi::Restot_3},
    {4, &RowUi::besk_4, &RowUi::ask_4, &RowUi::Resdag_4, &RowUi::Resnatt_4, &RowUi::Restot_4},
    {5, &RowUi::besk_5, &RowUi::ask_5, &RowUi::Resdag_5, &RowUi::Resnatt_5, &RowUi::Restot_5},
    {6, &RowUi::besk_6, &RowUi::ask_6, &RowUi::Resdag_6, &RowUi::Resnatt_6, &RowUi::Restot_6},
    {7, &RowUi::besk_7, &RowUi::ask_7, &RowUi::Resdag_7, &RowUi::Resnatt_7, &RowUi::Restot_7},
    {8, &RowUi::besk_8, &RowUi::ask_8, &RowUi::Resdag_8, &RowUi::Resnatt_8, &RowUi::Restot_8},
    {9, &RowUi::besk_9, &RowUi::ask_9, &RowUi::Resdag_9, &RowUi::Resnatt_9, &RowUi::Restot_9},
    {10, &RowUi::besk_10, &RowUi::ask_10, &RowUi::Resdag_10, &RowUi::Resnatt_10, &RowUi::Restot_10},
    {11, &RowUi::besk_11, &RowUi::ask_11, &RowUi::Resdag_11, &RowUi::Resnatt_11, &RowUi::Restot_11},
    {12, &RowUi::besk_12, &RowUi::ask_12, &RowUi::Resdag_12, &RowUi::Resnatt_12, &RowUi::Restot_12},
    {15, &RowUi::besk_15, &RowUi::ask_15, &RowUi::Resdag_15, &RowUi::Resnatt_15, &RowUi::Restot_15},
    {16, &RowUi::besk_16, &RowUi::ask_16, &RowUi::Resdag_16, &RowUi::Resnatt_16, &RowUi::Restot_16},
    {17, &RowUi::besk_17, &RowUi::ask_17, &RowUi::Resdag_17, &RowUi::Resnatt_17, &RowUi::Restot_17},
    {18, &RowUi::besk_18, &RowUi::ask_18, &RowUi::Resdag_18, &RowUi::Resnatt_18, &RowUi::Restot_18},
    {19, &RowUi::besk_19, &RowUi::ask_19, &RowUi::Resdag_19, &RowUi::Resnatt_19, &RowUi::Restot_19},
    {20, &RowUi::besk_20, &RowUi::ask_20, &RowUi::Resdag_20, &RowUi::Resnatt_20, &RowUi::Restot_20},
    {22, &RowUi::besk_22, &RowUi::ask_22, &RowUi::Resdag_22, &RowUi::Resnatt_22, &RowUi::Restot_22},
    {23, &RowUi::besk_23, &RowUi::ask_23, &RowUi::Resdag_23, &RowUi::Resnatt_23, &RowUi::Restot_23},
    {24, &RowUi::besk_24, &RowUi::ask_24, &RowUi::Resdag_24, &RowUi::Resnatt_24, &RowUi::Restot_24},
    {25, &RowUi::besk_25, &RowUi::ask_25, &RowUi::Resdag_25, &RowUi::Resnatt_25, &RowUi::Restot_25},
    {26, &RowUi::besk_26, &RowUi::ask_26, &RowUi::Resdag_26, &RowUi::Resnatt_26, &RowUi::Restot_26},
    {27, &RowUi::besk_27, &RowUi::ask_27, &RowUi::Resdag_27, &RowUi::Resnatt_27, &RowUi::Restot_27},
    {28, &RowUi::besk_28, &RowUi::ask_28, &RowUi::Resdag_28, &RowUi::Resnatt_28, &RowUi::Restot_28},
    {29, &RowUi::besk_29, &RowUi::ask_29, &RowUi::Resdag_29, &RowUi::Resnatt_29, &RowUi::Restot_29},
    {30, &RowUi::besk_30, &RowUi::ask_30, &RowUi::Resdag_30, &RowUi::Resnatt_30, &RowUi::Restot_30},
    {31, &RowUi::besk_31, &RowUi::ask_31, &RowUi::Resdag_31, &RowUi::Resnatt_31, &RowUi::Restot_31},
    {32, &RowUi::besk_32, &RowUi::ask_32, &RowUi::Resdag_32, &RowUi::Resnatt_32, &RowUi::Restot_32},
    {33, &RowUi::besk_33, &RowUi::ask_33, &RowUi::Resdag_33, &RowUi::Resnatt_33, &RowUi::Restot_33},
    {34, &RowUi::besk_34, &RowUi::ask_34, &RowUi::Resdag_34, &RowUi::Resnatt_34, &RowUi::Restot_34},
    {35, &RowUi::besk_35, &RowUi::ask_35, &RowUi::Resdag_35, &RowUi::Resnatt_35, &RowUi::Restot_35},
};

} // namespace

// The order of the steps matters: the controls must exist before gatherRows, and the arrays must
// be filled before connectControls, which reaches the ask buttons through them. The signals are
// already connected when Form_Load sets the controls, so its changes run the handlers.
ResultCoOp::ResultCoOp(State &, ResultCoOpContext context, QWidget *parent)
    : plat::Form(QStringLiteral("ResultCoOp"), parent), ui_(std::make_unique<Ui::ResultCoOp>()),
      ctx_(std::move(context)) {
    buildMenu();
    ui_->setupUi(this);
    adoptControls();
    Ui::ResultCoOp &u = *ui_;
    gatherRows();
    connectControls();

    // Set before Form_Load, whose handlers already fill the tables with this area.
    floorArea_ = ctx_.coRun ? ctx_.coRun->result->floorArea : ctx_.floorArea;
    Form_Load();
    if (ctx_.coRun) {
        // Batch_Load, then the area total, then the tables named by the co-run's components.
        setCaption(toQString(text(3232)));
        // Setting the text fires TArea_Change, so an accepted total replaces floorArea_ here. A
        // total of 0 is turned down there and leaves the floor area taken above.
        u.TArea->setBoxText(toQString(vb::CStr(ctx_.coRun->result->areaTotal)));
        sett();
    }
}

// Defined here, where Ui::ResultCoOp is a complete type, as the unique_ptr needs for deleting it;
// the header only declares that class.
ResultCoOp::~ResultCoOp() = default;

// The rows' control arrays, by row index, gathered once from the form.
void ResultCoOp::gatherRows() {
    Ui::ResultCoOp &u = *ui_;
    for (const RowMembers &m : kRowMembers) {
        besk_[m.row] = u.*m.besk;
        ask_[m.row] = u.*m.ask;
        Resdag_[m.row] = u.*m.dag;
        Resnatt_[m.row] = u.*m.natt;
        Restot_[m.row] = u.*m.tot;
    }
}

// Must run once only, as a second call would connect each handler twice.
void ResultCoOp::connectControls() {
    Ui::ResultCoOp &u = *ui_;
    // The lambda takes the row number by value, because the loop variable is gone when the button
    // is clicked.
    for (std::int16_t i : kCoRunEnergyRows)
        connect(ask_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { ask_Click(i); });
    for (std::int16_t i : kCoRunPowerRows)
        connect(ask_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { ask_Click(i); });
    // A switch between the two buttons toggles both, one off and one on. Acting only on the one
    // turned on fills the tables once for each switch.
    connect(u.dataval_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            dataval_Click();
    });
    connect(u.dataval_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            dataval_Click();
    });
    // The label gets its clicks through eventFilter, where it acts as a second place to choose
    // dataval_1.
    u.Label5->installEventFilter(this);
    const std::array<plat::OptionButton *, 3> dig{u.DigOption_0, u.DigOption_1, u.DigOption_2};
    for (int i = 0; i < 3; ++i)
        connect(dig[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                DigOption_Click(i);
        });
    // Typing a count also chooses its option. The explicit call is needed because toggled fires
    // only when the option was not chosen already; without it, a second keystroke would not reach
    // the tables.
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
    NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
    // 0, as after a co-run of one area zone, keeps the floor area of the file.
    boxes.number(u.TArea, boxRange("TArea", 0, 1e7, "m²"), u.LTArea);
    // Beyond 15 figures a Double has no more to show.
    boxes.number(u.NrOfDecimal, boxRange("NrOfDecimal", 0, 15), u.DigOption_1);
    // The least count is 1 because digits are kept as a negative number: 0 digits would give 0,
    // which stands for no decimals.
    boxes.number(u.NrOfDigit, boxRange("NrOfDigit", 1, 15), u.DigOption_2);
    connect(u.prefix, &QCheckBox::clicked, this, [this] {
        ctx_.popt.ResPrefixCo = static_cast<std::int16_t>(ui_->prefix->Value());
        dataval_Click();
    });
    // Both buttons end the window alike. There is nothing to take back on Cancel, since
    // dataval_Click writes the settings as the choices are made.
    connect(u.Ok, &QPushButton::clicked, this, [this] { Finish(""); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Finish(""); });
}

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
            // A reference into the map, so that the menu made for the first child is stored and
            // found again by the next one. MNUPrintResHole thus joins the submenu made for
            // MNUPrintResPerM2.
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
        // Throws when the name is not in kMenu, so a renamed row must be renamed here as well.
        plat::MenuItem *item = menus_.at(name);
        // Besides greying the item, this keeps the handlers that dereference ctx_.coRun from
        // running without a co-run: a disabled action is not triggered.
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, std::forward<decltype(run)>(run));
    };
    command("MNUPrintResPerM2", coRun, [this] { MNUPrintResPerM2_Click(); });
    command("MNUPrintResHole", coRun, [this] { MNUPrintResHole_Click(); });
    command("MNUCopy", true, [this] { MNUCopy_Click(); });
    command("MNUExport", true, [this] { MNUExport_Click(); });
    // Takes the optional itself, not its content, and so can stay enabled outside a co-run.
    command("MNUEkonomiF", true, [this] { ctx_.showEconomy(ctx_.coRun); });
    command("MNUAbout", true, [this] { ctx_.about(); });
    command("MNUOptions", true, [this] { ctx_.showOptions(); });
    command("MNUEnd", true, [this] { ctx_.exitProgram(); });
    command("MNUResultCoEnergy", coRun, [this] { ctx_.showResultCoEnergy(*ctx_.coRun); });
    command("MNUSpecEnergy", coRun, [this] { ctx_.showSpecificEnergy(*ctx_.coRun); });
    command("MNUNewRun", coRun, [this] { MNUNewRun_Click(); });
}

// Gives nullptr for an unknown name, unlike the lookups in buildMenu, which throw.
plat::MenuItem *ResultCoOp::menu(const std::string &name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

// Text numbers must fit in 16 bits, that is, up to 32767.
std::string ResultCoOp::text(int n) const {
    return ctx_.language.Strings(static_cast<std::int16_t>(n));
}

void ResultCoOp::tell(const std::string &message, const std::string &title) {
    besideBox([&] { ctx_.services.ask(message, MsgButtons::OK, MsgIcon::Information, title); });
}

bool ResultCoOp::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui_->Label5 && event->type() == QEvent::MouseButtonRelease) {
        // Choosing the button fires toggled only if it was off, so the explicit call below fills
        // the tables in either case. Returning true ends the handling of the release here.
        ui_->dataval_1->setValue(true);
        dataval_Click();
        return true;
    }
    return plat::Form::eventFilter(watched, event);
}

void ResultCoOp::Form_Load() {
    Ui::ResultCoOp &u = *ui_;
    TranslateFormTexts(*this, ctx_.language);
    u.prefix->setVisible(false);
    // Copied first, because the handlers that the lines below set off write ResDecimals through
    // dataval_Click. The sign carries the kind of format: 2 means two decimals, -3 three digits, 0
    // no decimals.
    const std::int16_t decimals = ctx_.popt.ResDecimals;
    {
        const QSignalBlocker block(u.prefix);
        u.prefix->setValue(ctx_.popt.ResPrefixCo != 0 ? 1 : 0);
    }
    NrOfDecimals = decimals;
    if (decimals == 0) {
        u.DigOption_0->setValue(true);
    } else if (decimals > 0) {
        // The text goes in before the option is chosen, so that DigOption_Click reads the stored
        // count and not the one the box held before.
        u.NrOfDecimal->setBoxText(QString::number(decimals));
        u.DigOption_1->setValue(true);
    } else {
        u.NrOfDigit->setBoxText(QString::number(-decimals));
        u.DigOption_2->setValue(true);
    }
    // Called even though the changes above may have run it: a box whose text did not change and an
    // option that was already chosen fire no signal, and the boxes would keep their old enabled
    // state and colour.
    DigOption_Click(decimals == 0 ? 0 : decimals > 0 ? 1 : 2);
    const bool whole = ctx_.popt.ResPer_m2Co != 0;
    (whole ? u.dataval_1 : u.dataval_0)->setValue(true);
    dataval_Click();
}

// Needs ctx_.coRun to be set, as it is dereferenced without a test; the constructor calls it only
// then. A failure is told to the user and leaves the window open.
void ResultCoOp::sett() {
    try {
        Ui::ResultCoOp &u = *ui_;
        TranslateFormTexts(*this, ctx_.language);
        CoRunResult &r = *ctx_.coRun->result;
        // The components get their standard names again, in the window's language.
        r.combined->Rename(LanguageTexts(&ctx_.language));
        u.Text1->setCaption(toQString(r.lastFile.empty() ? text(2893) : r.lastFile));
        u.Text2->setCaption(toQString(vb::CStr(r.lastChangeTime)));
        // Without a value for the system type, the rows keep the visibility they have. The loop
        // also passes row numbers without controls, which setRowVisible skips.
        if (const std::optional<CoRunRowVisibility> v = CoRunRowsShown(r.systemType))
            for (std::int16_t row = 0; row < 36; ++row) {
                if (IsCoRunAirRow(row))
                    setRowVisible(row, v->airRows);
                if (IsCoRunWaterCoolingRow(row))
                    setRowVisible(row, v->waterCoolingRows);
            }
        // Component p names two rows: the one at place p in the energy list and the one at place p
        // in the power list. Both lists must therefore keep the same order of components.
        for (int p = 0; p < kCoRunRows; ++p) {
            const std::string &name = r.combined->component(CoRunRowComponent(p)).sNamn();
            besk_[static_cast<std::size_t>(kCoRunEnergyRows[static_cast<std::size_t>(p)])]->setCaption(
                toQString(name));
            besk_[static_cast<std::size_t>(kCoRunPowerRows[static_cast<std::size_t>(p)])]->setCaption(
                toQString(name));
        }
        const bool whole = ctx_.popt.ResPer_m2Co != 0;
        (whole ? u.dataval_1 : u.dataval_0)->setValue(true);
        // Needed even when the mode did not change and no signal fired: it is this call that
        // carries the new row names into tables_.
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
    // isHidden tells the label's own setting, while isVisible would also be false for each row as
    // long as the window itself is not shown. A row without a label counts as not visible, and one
    // outside 0 to 35 makes at() throw.
    return l && !l->isHidden();
}

// The step that the changes of mode, format and area all lead to. It reads the mode from the
// button and the format from NrOfDecimals, so a caller must set these first.
void ResultCoOp::dataval_Click() {
    try {
        Ui::ResultCoOp &u = *ui_;
        const bool whole = u.dataval_1->Value();
        // Stored before the result is looked for, so a choice is kept even when there is no result
        // to show.
        ctx_.popt.ResDecimals = NrOfDecimals;
        // True is -1 here, as in Visual Basic, which is why readers of this setting compare it
        // with 0 and not with 1.
        ctx_.popt.ResPer_m2Co = whole ? vb::vbTrue : vb::vbFalse;
        const std::int16_t manual =
            ctx_.coRun ? ctx_.coRun->result->designPowerManual : ctx_.designPowerManual;
        u.Gruppnamn_0->setCaption(toQString(text(manual != 0 ? 3231 : 2875)));
        const bool prefix = ctx_.popt.ResPrefixCo != 0;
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
        ResultatClass *r = ctx_.coRun ? ctx_.coRun->result->combined.get() : ctx_.currentResult();
        // With no result, the units and headings are already renewed, but the cells and tables_
        // stay as they were.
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
                // The table rows carry the form's row number, so the same index reaches the name
                // and the three cells.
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

// Turns the chosen option into the one signed number: option 1 with 2 typed gives 2, option 2 with
// 3 typed gives -3, and option 0 gives 0. Only the box of the chosen option stays enabled; the
// other takes the frame's colour.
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
                    // A copy, and the loop is left right after setRange, so nothing here depends
                    // on the entries once setRange has worked on them.
                    const InputRange range = e.range;
                    boxes->setRange(box, range);
                    break;
                }
    };
    if (index == 0) {
        NrOfDecimals = 0;
    } else if (index == 1) {
        NrOfDecimals = typedCount(*u.NrOfDecimal, ctx_.services);
    } else {
        NrOfDecimals = static_cast<std::int16_t>(-typedCount(*u.NrOfDigit, ctx_.services));
    }
    look(u.NrOfDecimal, index == 1);
    look(u.NrOfDigit, index == 2);
    dataval_Click();
}

// Runs for each keystroke: typing 1200 fills the tables for 1, 12, 120 and 1200 in turn. Text that
// is no number or is refused leaves the last accepted area in force. The negated comparisons turn
// down a NaN as well.
void ResultCoOp::TArea_Change() {
    const std::optional<double> v =
        readLocaleNumber(plat::toStdString(ui_->TArea->BoxText()), NumberFormat{".", ","});
    // A Single holds no larger area; an area the box refuses (red) changes no figure either.
    if (!v || !(*v > 0.001) || !(*v <= FLT_MAX) ||
        !numericBoxes(*this).takes(ui_->TArea, plat::toStdString(ui_->TArea->BoxText())))
        return;
    floorArea_ = static_cast<float>(*v);
    dataval_Click();
}

// Joins the row's help texts with a carriage return between them and none at the start, so two
// texts A and B take two lines of one message.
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
        // Set before finish is called, so that a close arriving meanwhile, or the Unload below,
        // finds the ending already done in queryUnload.
        finished_ = true;
        if (ctx_.coRun)
            ctx_.finish();
    }
    // The window is gone before the batch window opens; its context with it.
    const bool newRun = mode == "Batch.Show" && ctx_.coRun;
    const RequiredFunction<void()> showBatch = ctx_.showBatch;
    // After this call only the locals newRun and showBatch may be used, no member.
    Unload();
    if (newRun)
        showBatch();
}

bool ResultCoOp::queryUnload() {
    // Closed by its frame during a co-run, the display ends as by its buttons.
    if (!finished_) {
        finished_ = true;
        if (ctx_.coRun)
            ctx_.finish();
    }
    return true;
}

// Copies tables_ as last filled, in the unit mode and number format on display.
void ResultCoOp::MNUCopy_Click() {
    const LanguageTexts texts(&ctx_.language);
    // The time of change belongs to the result shown: the co-run's own, or the context's outside a
    // co-run.
    const double stamp = ctx_.coRun ? ctx_.coRun->result->lastChangeTime : ctx_.changeTime;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(toQString(CoRunCopyText(tables_, stamp, texts)));
}

std::string ResultCoOp::MNUExport_Click() {
    // An empty name ends the export with no message, since no writing has been tried.
    const std::string file = besideBox([&] { return ctx_.desktop.askFile(this, workbookSaveRequest()); });
    if (file.empty())
        return {};
    const LanguageTexts texts(&ctx_.language);
    const double stamp = ctx_.coRun ? ctx_.coRun->result->lastChangeTime : ctx_.changeTime;
    plat::XlsxResult result;
    // An exception is turned into a failed result, so that it and a failure reported by writeXlsx
    // share the one message below.
    try {
        result = plat::writeXlsx(file, CoRunSheet(tables_, stamp, texts));
    } catch (const std::exception &e) {
        result = {false, e.what()};
    }
    if (!result) {
        tell(text(1307) + result.error);
        return {};
    }
    // Reached only after a successful write, so no half-written workbook is opened.
    ctx_.openDocument(file);
    return file;
}

// Gives a null string outside a co-run, without a message. The area passed on is the one now in
// force, including one typed by the user.
QString ResultCoOp::print(bool wholeBuilding) {
    if (!ctx_.coRun)
        return {};
    // Named in the language of the moment.
    const QString pdf = ctx_.print.pdfPath(text(wholeBuilding ? 9473 : 9474));
    std::optional<std::string> error;
    try {
        // The canvas is declared first because the control and the job point to it: destruction
        // runs in reverse order. All three are gone at the end of the try block, before the user
        // is told of the PDF.
        plat::PrinterCanvas printer(pdf, plat::PrinterCanvas::Output::Pdf);
        plat::QtPrinterControl control(printer, ctx_.optionalPrinterDialog);
        PrintJob job(
            ctx_.popt,
            PrintDevices{.printer = &printer, .printerControl = &control, .prompt = &ctx_.services.prompt()});
        error = besideBox([&] { return ctx_.printCoRun(job, *ctx_.coRun, floorArea_, wholeBuilding); });
        // The canvas can hold an error although printCoRun reported none. A reason already given
        // by printCoRun is kept.
        if (!error && printer.errorString().size() > 0)
            error = plat::toStdString(printer.errorString());
    } catch (const std::exception &e) {
        error = text(2730) + ": " + e.what();
    }
    if (error) {
        tell(*error, text(2730));
        return {};
    }
    besideBox([&] { ctx_.print.tellPrinted({pdf}); });
    return pdf;
}

// ---- Openers ----

ResultCoOp &openResultCoOp(plat::FormSlot<ResultCoOp> &slot, ResultCoOpContext context) {
    // Every display starts afresh: a co-run builds the window again.
    if (slot.isLoaded())
        slot.unload();
    // The reference returned is good only while this window is loaded: Finish unloads it, and the
    // next call here replaces it.
    ResultCoOp &w = slot.load(std::move(context));
    w.showInFront();
    return w;
}

} // namespace qel
