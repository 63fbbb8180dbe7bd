/*
 * Runs the economy dialog: boxes are filled from the project, and each accepted change is worked
 * through to new figures. Opening reads the project into entries_, working_ and figures_; after
 * that a change in a box goes through Calc, which reads the boxes into entries_, lets CalcEconomy
 * work out figures_ and shows them. working_ is the dialog's own copy of the reference record, so
 * locking a new reference or ticking a lock box reaches the project only through ok_Click. The
 * filling_ flag holds Calc back while code rather than the user sets the boxes.
 */
#include "economy/forms/ekonomi.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "economy/economy_values.h"
#include "economy/forms/economy_boxes.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "printing/economy_page.h"
#include "printing/print_job.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "settings/program_settings.h"
#include "ui_ekonomi.h"

#include <exception>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

constexpr int kInvalidText = 5342;
constexpr int kPrintFailedText = 2730;
// The printout's file name, in the language of the moment.
constexpr int kPrintFileText = 9477;
// At 15 twips a pixel: 8535 / 15 = 569 and 14385 / 15 = 959.
constexpr int kNarrowWidth = 569; // pixels: 8535 and 14385 twips
constexpr int kWideWidth = 959;

} // namespace

// The order matters: setupUi creates the controls, the translation gives the labels their final
// texts, and declareBoxes, which builds the boxes' captions from those labels, comes after both.
// The arrays are filled before the loops that connect their boxes. No project value is read here;
// that waits for the first showEvent.
Ekonomi::Ekonomi(EkonomiContext context, QWidget *parent)
    : plat::Form(QStringLiteral("Ekonomi"), parent), ui_(std::make_unique<Ui::Ekonomi>()),
      ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    TranslateFormTexts(*this, ctx_.settings.Language());
    // The position in each array is the index used in EconomyFigures and EconomyEntries, so
    // energiv_[5] shows energiv[5] of the figures. Changing the order here puts numbers in the
    // wrong rows without any compile error.
    energiv_ = {ui_->energiv_0,  ui_->energiv_1,  ui_->energiv_2, ui_->energiv_3, ui_->energiv_4,
                ui_->energiv_5,  ui_->energiv_6,  ui_->energiv_7, ui_->energiv_8, ui_->energiv_9,
                ui_->energiv_10, ui_->energiv_11, ui_->energiv_12};
    EnergyCost_ = {ui_->EnergyCost_0, ui_->EnergyCost_1, ui_->EnergyCost_2};
    Energiprisökning_ = {ui_->Energiprisökning_0, ui_->Energiprisökning_1, ui_->Energiprisökning_2,
                         ui_->Energiprisökning_3};
    kostnad_ = {ui_->kostnad_0, ui_->kostnad_1, ui_->kostnad_2};
    Refkostnad_ = {ui_->Refkostnad_0, ui_->Refkostnad_1, ui_->Refkostnad_2, ui_->Refkostnad_3,
                   ui_->Refkostnad_4, ui_->Refkostnad_5, ui_->Refkostnad_6, ui_->Refkostnad_7,
                   ui_->Refkostnad_8, ui_->Refkostnad_9, ui_->Refkostnad_10};

    // The figures follow only texts the boxes take: while one is red they show what the last taken gave.
    auto recalc = [this] {
        // Each setText in Opening raises textChanged. Without the filling_ test the first one
        // would run Calc, whose readEntries would overwrite the entries still waiting to be shown
        // with the texts of boxes not yet filled.
        if (!filling_ && numericBoxes(*this).firstInvalid() == nullptr)
            Calc();
    };
    for (QLineEdit *b : EnergyCost_)
        connect(b, &QLineEdit::textChanged, this, recalc);
    for (QLineEdit *b : Energiprisökning_)
        connect(b, &QLineEdit::textChanged, this, recalc);
    for (QLineEdit *b : {ui_->InvestCost, ui_->Kalkylränta, ui_->Kalkylperiod, ui_->kostnadt})
        connect(b, &QLineEdit::textChanged, this, recalc);
    // The reference's comment enters no calculation, so it is copied straight to the working
    // record and the entries. This handler does not look at filling_: when code sets the text, the
    // same text is simply written back.
    connect(ui_->Komentarstext_1, &QLineEdit::textChanged, this, [this](const QString &t) {
        working_.RefKomentarstext = toStdString(t);
        entries_.Komentarstext1 = working_.RefKomentarstext;
    });
    // Pairs each lock box with the record field it drives, so that one handler serves all four.
    // The pointers are copied into the lambda because this array is gone when the signal comes.
    const std::array<std::pair<QCheckBox *, std::int16_t ReferenceRecord::*>, 4> locks{
        {{ui_->prisfix, &ReferenceRecord::RefPrisfix},
         {ui_->Ökningsfix, &ReferenceRecord::RefÖkningsfix},
         {ui_->rentfix, &ReferenceRecord::RefRentfix},
         {ui_->periodfix, &ReferenceRecord::RefPeriodfix}}};
    for (const auto &[box, field] : locks)
        connect(box, &QCheckBox::toggled, this, [this, box = box, field = field] {
            // The field follows the box even during filling; only the recalculation waits. The
            // record holds the lock as 1 or 0, not as a bool.
            working_.*field = box->isChecked() ? 1 : 0;
            if (!filling_)
                Calc();
        });
    // clicked comes from the user only, not from setChecked. Code that sets ShowAll must therefore
    // call ShowAll_MouseUp itself, as Opening does.
    connect(ui_->ShowAll, &QCheckBox::clicked, this, [this] { ShowAll_MouseUp(); });
    connect(ui_->showref, &QPushButton::clicked, this, [this] { showref_Click(); });
    connect(ui_->återgå, &QPushButton::clicked, this, [this] { återgå_Click(); });
    connect(ui_->Lockit, &QPushButton::clicked, this, [this] { Lockit_Click(); });
    for (QPushButton *b : {ui_->ok, ui_->ok1})
        connect(b, &QPushButton::clicked, this, [this] { ok_Click(); });
    for (QPushButton *b : {ui_->Cancel, ui_->Cancel2})
        connect(b, &QPushButton::clicked, this, [this] { close(); });
    for (QPushButton *b : {ui_->Skrivut, ui_->Skrivut2})
        connect(b, &QPushButton::clicked, this, [this] { Skrivut_Click(); });
    // The number is the argument of Help_Click, which works out the text from it. The numbers have
    // gaps, so they are written out rather than taken from the position in the array.
    const std::array<std::pair<int, QPushButton *>, 7> help{{{0, ui_->Help_0},
                                                             {1, ui_->Help_1},
                                                             {5, ui_->Help_5},
                                                             {7, ui_->Help_7},
                                                             {8, ui_->Help_8},
                                                             {9, ui_->Help_9},
                                                             {12, ui_->Help_12}}};
    for (const auto &[i, button] : help)
        connect(button, &QPushButton::clicked, this, [this, i = i] { Help_Click(i); });
    connect(ui_->HelpCancel, &QPushButton::clicked, this, [this] { ui_->Helpruta->setVisible(false); });
    ui_->Helpruta->setVisible(false);
    declareBoxes();
    // A fresh dialog starts narrow, with the current object in front.
    ShowAll_MouseUp();
    återgå_Click();
}

Ekonomi::~Ekonomi() = default;

// Gives each input box its range and the caption it is named by. The ranges decide which texts
// count as numbers in recalc, entriesValid and ok_Click, so a new number box has to be declared
// here as well as connected in the constructor.
void Ekonomi::declareBoxes() {
    NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
    // Named by the row's energy kind and the column's heading: "Heat, Energy price".
    auto caption = [](const QLabel *row, const QLabel *column) {
        return toStdString(row->text() + ", " + column->text());
    };
    // The first three rows have both a price and a yearly change. The fourth has a change,
    // Energiprisökning_[3], and the typed cost kostnadt, so both of those take their row name from
    // Värmel_3.
    const std::array<QLabel *, 4> kinds{ui_->Värmel_0, ui_->Värmel_1, ui_->Värmel_2, ui_->Värmel_3};
    for (std::size_t k = 0; k < EnergyCost_.size(); ++k)
        boxes.number(EnergyCost_[k], moneyRange("EnergyCost"), caption(kinds[k], ui_->Label1_0));
    for (std::size_t k = 0; k < Energiprisökning_.size(); ++k)
        boxes.number(Energiprisökning_[k], percentPerYearRange("Energiprisökning"),
                     caption(kinds[k], ui_->Label2_0));
    boxes.number(ui_->kostnadt, moneyRange("kostnadt"), caption(ui_->Värmel_3, ui_->kostnadl));
    boxes.number(ui_->InvestCost, moneyRange("InvestCost"), ui_->Label_4);
    boxes.number(ui_->Kalkylränta, percentPerYearRange("Kalkylränta"), ui_->kalkylräntal);
    boxes.number(ui_->Kalkylperiod, yearsRange("Kalkylperiod"), ui_->Kalkylperiodl);
    boxes.words(ui_->Komentarstext_0);
    boxes.words(ui_->Komentarstext_1);
}

// Used before anything is locked or stored. With the reference in front it first looks for a bad
// box in the hidden pane of the current object. isVisibleTo asks whether the box would show if
// that pane did; isVisible would be false for each box in a hidden pane. A box hidden on its own
// account, such as the cooling price on a day type without cooling, is passed over.
bool Ekonomi::entriesValid() {
    NumericBoxes &boxes = numericBoxes(*this);
    // The current object's boxes count while the reference is in front: it comes back to show the box.
    if (ui_->Primärpic->isHidden())
        for (const NumericBoxes::Entry &e : boxes.entries())
            if (ui_->Primärpic->isAncestorOf(e.box) && e.box->isVisibleTo(ui_->Primärpic) &&
                e.box->isEnabled() && !boxes.value(e.box)) {
                återgå_Click();
                break;
            }
    return boxes.allValid();
}

void Ekonomi::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    // Loaded once per opening: Qt activates the dialog again after each message box, which must not
    // undo what the user typed.
    if (!opened_) {
        opened_ = true;
        Opening();
        // Centred after Opening, because Opening may change the width from 569 to 959 pixels and
        // the centre would then be off.
        centreOnMainWindow(ctx_.desktop.forms(), static_cast<QWidget &>(*this));
    }
}

// Loads the dialog: project to entries, entries to boxes, then the layout, the units and a first
// calculation. It replaces entries_, figures_ and working_ altogether, so running it again would
// drop what the user has typed or locked.
void Ekonomi::Opening() {
    const Language &language = ctx_.settings.Language();
    working_ = ReadReferenceRecord(ctx_.project);
    const EconomyContext ec{ctx_.run, ctx_.coolingDay, ctx_.services.numberFormat(), ctx_.services};
    EconomyOpening o = OpenEconomy(ReadEconomyValues(ctx_.project), working_, ec);
    entries_ = o.entries;
    figures_ = o.figures;
    // From here until filling_ is false again the boxes hold a mixture of old and new texts, and
    // no calculation may read them.
    filling_ = true;
    ui_->Komentarstext_0->setText(toQString(entries_.Komentarstext0));
    ui_->Komentarstext_1->setText(toQString(entries_.Komentarstext1));
    ui_->pcolor->setChecked(ctx_.settings.EkonomiFärg != 0);
    ui_->ShowAll->setChecked(ctx_.settings.EkonomiMode != 0);
    for (int k = 0; k < 3; ++k)
        EnergyCost_[static_cast<std::size_t>(k)]->setText(
            toQString(entries_.EnergyCost[static_cast<std::size_t>(k)]));
    for (int k = 0; k < 4; ++k)
        Energiprisökning_[static_cast<std::size_t>(k)]->setText(
            toQString(entries_.Energiprisökning[static_cast<std::size_t>(k)]));
    ui_->prisfix->setChecked(entries_.prisfix);
    ui_->Ökningsfix->setChecked(entries_.Ökningsfix);
    ui_->rentfix->setChecked(entries_.rentfix);
    ui_->periodfix->setChecked(entries_.periodfix);
    ui_->kostnadt->setText(toQString(entries_.kostnadt));
    ui_->InvestCost->setText(toQString(entries_.InvestCost));
    ui_->Kalkylränta->setText(toQString(entries_.Kalkylränta));
    ui_->Kalkylperiod->setText(toQString(entries_.Kalkylperiod));
    filling_ = false;
    // setChecked above raised no clicked signal, so the layout is brought in line with the stored
    // mode here.
    ShowAll_MouseUp();
    // Without cooling on the current day type the cooling row goes for the whole opening.
    if (!ctx_.coolingDay)
        for (QWidget *w :
             {static_cast<QWidget *>(ui_->Värmel_2), static_cast<QWidget *>(ui_->energiv_2),
              static_cast<QWidget *>(ui_->sortl_2), static_cast<QWidget *>(ui_->EnergyCost_2),
              static_cast<QWidget *>(ui_->costsortl_2), static_cast<QWidget *>(ui_->kostnad_2),
              static_cast<QWidget *>(ui_->kostnadssortl_2), static_cast<QWidget *>(ui_->Energiprisökning_2),
              static_cast<QWidget *>(ui_->Label3_2), static_cast<QWidget *>(ui_->Shape3)})
            w->setVisible(false);
    // The currency text is joined to the units at each opening. With a currency text of EUR, the
    // price labels read EUR/kWh, the present values and the investment EUR, and the yearly costs
    // EUR/ followed by text 711.
    const std::string currency = language.Strings(-5);
    const QString perYear = toQString(currency + "/" + language.Strings(711));
    const QString perKwh = toQString(currency + "/kWh");
    const QString money = toQString(currency);
    for (QLabel *l : {ui_->kostnadssortl_0, ui_->kostnadssortl_1, ui_->kostnadssortl_2, ui_->kostnadssortl_3,
                      ui_->kostnadssortl_4, ui_->refkl_0, ui_->refkl_1, ui_->refkl_2, ui_->refkl_3,
                      ui_->refkl_4, ui_->refkl_10})
        l->setText(perYear);
    for (QLabel *l : {ui_->costsortl_0, ui_->costsortl_1, ui_->costsortl_2, ui_->costsortl_3,
                      ui_->costsortl_4, ui_->costsortl_5})
        l->setText(perKwh);
    for (QLabel *l : {ui_->nuvl, ui_->investl, ui_->nuvtotl, ui_->refkl_5, ui_->refkl_6, ui_->refkl_7,
                      ui_->refkl_8, ui_->refkl_9, ui_->refkl_11})
        l->setText(money);
    // The signals raised during filling were ignored, so this one call brings the figures in line
    // with the boxes as they now stand.
    Calc();
}

// Copies the boxes as texts, without turning them into numbers or testing them. Calc,
// Lockit_Click, ok_Click and Skrivut_Click call it first, so that entries_ matches the screen
// before it is used.
void Ekonomi::readEntries() {
    for (std::size_t k = 0; k < 3; ++k)
        entries_.EnergyCost[k] = toStdString(EnergyCost_[k]->text());
    for (std::size_t k = 0; k < 4; ++k)
        entries_.Energiprisökning[k] = toStdString(Energiprisökning_[k]->text());
    entries_.kostnadt = toStdString(ui_->kostnadt->text());
    entries_.InvestCost = toStdString(ui_->InvestCost->text());
    entries_.Kalkylränta = toStdString(ui_->Kalkylränta->text());
    entries_.Kalkylperiod = toStdString(ui_->Kalkylperiod->text());
    entries_.prisfix = ui_->prisfix->isChecked();
    entries_.Ökningsfix = ui_->Ökningsfix->isChecked();
    entries_.rentfix = ui_->rentfix->isChecked();
    entries_.periodfix = ui_->periodfix->isChecked();
    entries_.Komentarstext0 = toStdString(ui_->Komentarstext_0->text());
    entries_.Komentarstext1 = toStdString(ui_->Komentarstext_1->text());
}

void Ekonomi::Calc() {
    readEntries();
    CalcEconomy(entries_, working_,
                EconomyContext{ctx_.run, ctx_.coolingDay, ctx_.services.numberFormat(), ctx_.services},
                figures_);
    showFigures();
}

// Writes only widgets that the constructor has not connected to a recalculation, so showing the
// figures cannot start another Calc.
void Ekonomi::showFigures() {
    const EconomyFigures &f = figures_;
    for (std::size_t k = 0; k < energiv_.size(); ++k)
        energiv_[k]->setText(toQString(f.energiv[k]));
    for (std::size_t k = 0; k < kostnad_.size(); ++k)
        kostnad_[k]->setText(toQString(f.kostnad[k]));
    for (std::size_t k = 0; k < Refkostnad_.size(); ++k)
        Refkostnad_[k]->setText(toQString(f.Refkostnad[k]));
    ui_->summakostnad->setText(toQString(f.summakostnad));
    ui_->nuvärde->setText(toQString(f.nuvärde));
    ui_->NuvärdeTotalt->setText(toQString(f.NuvärdeTotalt));
    ui_->RefNuvärdeTotalt->setText(toQString(f.RefNuvärdeTotalt));
    ui_->Refränta->setText(toQString(f.Refränta));
    ui_->Refkalkylperiod->setText(toQString(f.Refkalkylperiod));
    ui_->PayOff->setText(toQString(f.PayOff));
    ui_->kyla->setChecked(f.kyla);
    showReferenceCoolingRow(f.refCoolingRow);
}

// Unlike the current object's cooling row, which Opening hides once, this row is set after each
// calculation, since locking another reference can change whether it has cooling.
void Ekonomi::showReferenceCoolingRow(bool on) {
    for (QWidget *w : {static_cast<QWidget *>(ui_->Shape7), static_cast<QWidget *>(ui_->Värmel_9),
                       static_cast<QWidget *>(ui_->energiv_5), static_cast<QWidget *>(ui_->sortl_5),
                       static_cast<QWidget *>(ui_->energiv_8), static_cast<QWidget *>(ui_->costsortl_5),
                       static_cast<QWidget *>(ui_->energiv_11), static_cast<QWidget *>(ui_->Label3_6),
                       static_cast<QWidget *>(ui_->Refkostnad_2), static_cast<QWidget *>(ui_->refkl_2)})
        w->setVisible(on);
}

// Sets the width and swaps the two sets of buttons; the height stays. ok and ok1, Cancel and
// Cancel2, Skrivut and Skrivut2 lead to the same handlers. showref and Lockit have no twin, so the
// reference can be brought forward and locked only in the wide layout.
void Ekonomi::ShowAll_MouseUp() {
    const bool wide = ui_->ShowAll->isChecked();
    resize(wide ? kWideWidth : kNarrowWidth, height());
    ui_->Picture3->setVisible(wide);
    for (QWidget *w : {static_cast<QWidget *>(ui_->Skrivut), static_cast<QWidget *>(ui_->ok),
                       static_cast<QWidget *>(ui_->Cancel), static_cast<QWidget *>(ui_->showref),
                       static_cast<QWidget *>(ui_->Lockit)})
        w->setVisible(wide);
    // The colour choice stays in reach in both layouts; the strip's buttons only in the narrow one.
    for (QWidget *w : {static_cast<QWidget *>(ui_->Skrivut2), static_cast<QWidget *>(ui_->ok1),
                       static_cast<QWidget *>(ui_->Cancel2)})
        w->setVisible(!wide);
}

// Exactly one of the two panes is shown at a time. entriesValid relies on this: it takes a hidden
// Primärpic to mean that the reference is in front.
void Ekonomi::showref_Click() {
    ui_->RefPic->setVisible(true);
    ui_->RefPic->raise();
    ui_->Primärpic->setVisible(false);
}

void Ekonomi::återgå_Click() {
    ui_->Primärpic->setVisible(true);
    ui_->Primärpic->raise();
    ui_->RefPic->setVisible(false);
}

// Makes the current object the new reference, in working_ only. Cancel after this leaves the
// project's stored reference as it was.
void Ekonomi::Lockit_Click() {
    // The reference takes only numbers the boxes hold.
    if (!entriesValid())
        return;
    readEntries();
    CaptureReference(entries_, working_,
                     EconomyContext{ctx_.run, ctx_.coolingDay, ctx_.services.numberFormat(), ctx_.services},
                     figures_);
    filling_ = true;
    // The capture may have changed the comment in entries_, so the box is set again from there.
    ui_->Komentarstext_1->setText(toQString(entries_.Komentarstext1));
    filling_ = false;
    showFigures();
}

// Puts the text in the panel before showing it. For menu language 0 there are two texts: 597 for
// index 0 and 598 for the others. For language 1 the number is 745 + index, so button 5 gives 750
// and button 12 gives 757; index 20 gives 758 and anything else outside 0 to 12 gives 302.
void Ekonomi::Help_Click(int index) {
    ui_->Helpruta->raise();
    const Language &language = ctx_.settings.Language();
    switch (ctx_.settings.MenyLanguageNr) {
    case 0:
        ui_->HelpText->setText(toQString(language.Strings(index == 0 ? 597 : 598)));
        break;
    case 1:
        if (index >= 0 && index <= 12)
            ui_->HelpText->setText(toQString(language.Strings(745 + index)));
        else
            ui_->HelpText->setText(toQString(language.Strings(index == 20 ? 758 : 302)));
        break;
    default:
        break;
    }
    ui_->Helpruta->setVisible(true);
}

// Checks twice before storing: first that each box holds a number in its range, then the rules of
// CheckEconomyEntries on the entries together. A failure in either leaves the project and the
// settings untouched and the dialog open.
void Ekonomi::ok_Click() {
    if (!entriesValid())
        return;
    readEntries();
    if (const std::optional<EntryProblem> problem =
            CheckEconomyEntries(entries_, EconomyContext{ctx_.run, ctx_.coolingDay,
                                                         ctx_.services.numberFormat(), ctx_.services})) {
        // The caption and box start as those of kostnadt, which has no branch below. A new field
        // name from CheckEconomyEntries needs its own branch, or the message would point at
        // kostnadt.
        QLabel *caption = ui_->Värmel_3;
        QLineEdit *box = ui_->kostnadt;
        // The index has a meaning only for the two array fields; the other branches ignore it.
        const std::size_t k = static_cast<std::size_t>(problem->index);
        if (problem->field == "EnergyCost") {
            caption = std::array<QLabel *, 3>{ui_->Värmel_0, ui_->Värmel_1, ui_->Värmel_2}[k];
            box = EnergyCost_[k];
        } else if (problem->field == "Energiprisökning") {
            caption = std::array<QLabel *, 4>{ui_->Värmel_0, ui_->Värmel_1, ui_->Värmel_2, ui_->Värmel_3}[k];
            box = Energiprisökning_[k];
        } else if (problem->field == "InvestCost") {
            caption = ui_->Label_4;
            box = ui_->InvestCost;
        } else if (problem->field == "Kalkylränta") {
            caption = ui_->kalkylräntal;
            box = ui_->Kalkylränta;
        } else if (problem->field == "Kalkylperiod") {
            caption = ui_->Kalkylperiodl;
            box = ui_->Kalkylperiod;
        }
        const std::string message = ctx_.settings.Language().Strings(kInvalidText) + " " +
                                    toStdString(caption->text()) + " " + toStdString(box->text());
        besideBox([&] { ctx_.services.tell(message); });
        box->setFocus();
        return;
    }
    const EconomyStore stored =
        StoreEconomy(entries_, ReadEconomyValues(ctx_.project), working_,
                     EconomyContext{ctx_.run, ctx_.coolingDay, ctx_.services.numberFormat(), ctx_.services});
    // The economy values and the reference are the project's: a change is one to save, asked about at exit.
    const bool changed = !(ReadEconomyValues(ctx_.project) == stored.values) ||
                         !(ReadReferenceRecord(ctx_.project) == stored.record);
    // The comparison has to come before these writes: afterwards the project would equal what was
    // stored and no change would be seen.
    WriteEconomyValues(ctx_.project, stored.values);
    WriteReferenceRecord(ctx_.project, stored.record);
    if (changed)
        ctx_.stamp();
    // Layout and colour belong to the program's settings, not to the project, so they are kept on
    // each OK and do not call for the stamp.
    ctx_.settings.EkonomiMode = ui_->ShowAll->isChecked() ? 1 : 0;
    ctx_.settings.EkonomiFärg = ui_->pcolor->isChecked() ? 1 : 0;
    // A local copy, so that the call after close() does not reach into ctx_, a member of the
    // dialog being closed. The refresh comes last, when the new values are already in the project.
    const RequiredFunction<void()> refresh = ctx_.refreshPair;
    close();
    refresh();
}

// Prints from copies of the entries, figures and working record, so a locked reference is printed
// even before OK has stored it.
QString Ekonomi::Skrivut_Click() {
    readEntries();
    const Language &language = ctx_.settings.Language();
    // The callback holds a reference to language, so in must not be kept beyond this function.
    EconomyPrintInput in{.text = [&language](int n) { return language.Strings(n); }};
    in.services = ctx_.services;
    in.entries = entries_;
    in.figures = figures_;
    in.working = working_;
    in.showAll = ui_->ShowAll->isChecked();
    in.colour = ui_->pcolor->isChecked();
    in.currentCooling = ctx_.coolingDay;
    // Shape3 is hidden by Opening together with the cooling row. isHidden reads the widget's own
    // flag, so the answer does not depend on which pane is in front.
    in.resultCooling = !ui_->Shape3->isHidden();
    in.format = ctx_.services.numberFormat();
    const plat::PagePdf out = plat::printPageToPdf(
        ctx_.print.pdfPath(language.Strings(kPrintFileText)), ctx_.settings, 1,
        [&](PrintJob &job, plat::PrinterCanvas &) { return PrintEconomyPage(job, ctx_.frameInputs(), in); });
    // The dialog is modal: the message stands beside it.
    besideBox([&] { ctx_.print.told(out, language.Strings(kPrintFailedText)); });
    return out.file;
}

void showEkonomi(EkonomiContext context, QWidget *parent) {
    plat::showModal(new Ekonomi(std::move(context), parent));
}

} // namespace qel
