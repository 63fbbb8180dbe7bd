/*
 * Turns the ticked boxes into a print selection, counts its pages and sends it to the printer, a
 * PDF or the preview. The constructor puts the controls into arrays indexed by box number,
 * connects them and calls Form_Load, which ends in Form_Activate to fit the controls to the
 * project's figures. Box changes lead to recount, which sets the page total and enables the print
 * buttons. A run reports back through runStarted, pagesPrinted, sectionDone and diagramDone. While
 * filling_ is set the recounts are held back, and while running_ is set a new activation is
 * ignored.
 */
#include "printing/forms/printview.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/prompt.h"
#include "common/unit_texts.h"
#include "platform/qt/print_output.h"
#include "platform/qt/print_ports.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "printing/forms/print_preview.h"
#include "settings/form_texts.h"
#include "settings/program_settings.h"
#include "ui_printview.h"

#include <QApplication>
#include <QSignalBlocker>

#include <algorithm>

namespace qel {

namespace {

// The window's built-in texts, for a language file without them.
constexpr struct {
    std::int16_t n;
    const char *text;
} kDefaultTexts[] = {
    {3604, "Köldbryggor"},
    {3605, "Auto"},
    {3606, "Energi Sort"},
    {3607, "Effekt Sort"},
    {3608, "Resultat"},
    {3609, "Skärmutskrift"},
    {3610, "Värmegenerering resultat"},
    {3611, "Värmegenerering indata"},
    {3612, "Grafisk indata komplett"},
    {3613, "Energifördelning"},
    {3614, "Sammanställning U-värden"},
    {3615, "Standardutskrift"},
    {3616, "Gör detta till standardutskrift"},
    {3617, "Sidor att skriva ut."},
    {3618, "Värmedimensionering"},
    {3619, "Grafisk indata förenklad"},
    {3620, "Grafisk indata"},
    {3621, "Vald körning"},
    {3622, "Alla Staplar"},
    {3623, "Stapel nr:"},
};

// Set for the time of a print run, whatever ends it.
struct RunningFlag {
    // Holds a reference, so the flag must outlive this object. The destructor clears it also when
    // the run ends in an exception, without which Form_Activate would go on returning early.
    explicit RunningFlag(bool &flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag &) = delete;
    RunningFlag &operator=(const RunningFlag &) = delete;

private:
    bool &flag_;
};

// An index outside the list falls back to the first entry, and to -1 for an empty list. A stored
// choice of 5 in a list of three entries thus selects entry 0.
void setIndex(plat::ComboBox *box, int index) {
    box->setListIndex(index >= 0 && index < box->ListCount() ? index : (box->ListCount() > 0 ? 0 : -1));
}

} // namespace

// Without a state from the caller the window uses its own ownState_, so state_ can be followed
// without a null test.
printview::printview(PrintviewContext context, PrintviewState *state, QWidget *parent)
    : plat::Form(QStringLiteral("printview"), parent), ui_(std::make_unique<Ui::printview>()),
      ctx_(std::move(context)), state_(state ? state : &ownState_) {
    ui_->setupUi(this);
    // The progress panel's page numbers are the run's figures; nothing is typed there.
    NumericBoxes &boxes = numericBoxes(*this, {ctx_.prompt, [this](int n) { return text(n); }});
    boxes.figure(ui_->nowpage);
    boxes.figure(ui_->totpage);
    adoptControls();
    makeDialogBox();
    Ui::printview &u = *ui_;
    qption_ = {u.Qption_0,  u.Qption_1,  u.Qption_2,  u.Qption_3,  u.Qption_4,  u.Qption_5,
               u.Qption_6,  u.Qption_7,  u.Qption_8,  u.Qption_9,  u.Qption_10, u.Qption_11,
               u.Qption_12, u.Qption_13, u.Qption_14, u.Qption_15, u.Qption_16, u.Qption_17,
               u.Qption_18, u.Qption_19, u.Qption_20, u.Qption_21, u.Qption_22};
    // Only these sections have an auto box. The other entries of autoPrint_ stay null, so code
    // that walks the array tests each pointer before using it.
    autoPrint_[3] = u.AutoPrint_3;
    autoPrint_[5] = u.AutoPrint_5;
    autoPrint_[7] = u.AutoPrint_7;
    autoPrint_[8] = u.AutoPrint_8;
    autoPrint_[11] = u.AutoPrint_11;
    autoPrint_[12] = u.AutoPrint_12;
    autoPrint_[14] = u.AutoPrint_14;
    autoPrint_[15] = u.AutoPrint_15;
    autoPrint_[21] = u.AutoPrint_21;
    autoPrint_[22] = u.AutoPrint_22;
    klar_ = {u.klar_0,  u.klar_1,  u.klar_2,  u.klar_3,  u.klar_4,  u.klar_5,  u.klar_6,  u.klar_7,
             u.klar_8,  u.klar_9,  u.klar_10, u.klar_11, u.klar_12, u.klar_13, u.klar_14, u.klar_15,
             u.klar_16, u.klar_17, u.klar_18, u.klar_19, u.klar_20, u.klar_21, u.klar_22};
    duration_ = {u.DurationCheck_0,  u.DurationCheck_1,  u.DurationCheck_2,  u.DurationCheck_3,
                 u.DurationCheck_4,  u.DurationCheck_5,  u.DurationCheck_6,  u.DurationCheck_7,
                 u.DurationCheck_8,  u.DurationCheck_9,  u.DurationCheck_10, u.DurationCheck_11,
                 u.DurationCheck_12, u.DurationCheck_13, u.DurationCheck_14, u.DurationCheck_15,
                 u.DurationCheck_16, u.DurationCheck_17, u.DurationCheck_18, u.DurationCheck_19,
                 u.DurationCheck_20, u.DurationCheck_21, u.DurationCheck_22, u.DurationCheck_23,
                 u.DurationCheck_24, u.DurationCheck_25};
    bock_ = {u.bock_0,  u.bock_1,  u.bock_2,  u.bock_3,  u.bock_4,  u.bock_5,  u.bock_6,
             u.bock_7,  u.bock_8,  u.bock_9,  u.bock_10, u.bock_11, u.bock_12, u.bock_13,
             u.bock_14, u.bock_15, u.bock_16, u.bock_17, u.bock_18, u.bock_19, u.bock_20,
             u.bock_21, u.bock_22, u.bock_23, u.bock_24, u.bock_25};
    selectUnit_ = {u.SelectUnit_0, u.SelectUnit_1, u.SelectUnit_2};
    label7_ = {u.Label7_0, u.Label7_1, u.Label7_2, u.Label7_3, u.Label7_4, u.Label7_5};

    // Every change of a box recounts the pages, whether the user or the window made it.
    for (plat::CheckBox *box : qption_)
        connect(box, &QCheckBox::stateChanged, this, [this] { recount(); });
    for (plat::CheckBox *box : autoPrint_)
        if (box)
            connect(box, &QCheckBox::stateChanged, this, [this] { recount(); });
    for (plat::CheckBox *box : duration_)
        connect(box, &QCheckBox::stateChanged, this, [this] { recount(); });
    for (int r = 0; r < kResultRowCount; ++r)
        connect(selectUnit_[static_cast<size_t>(r)], &QComboBox::currentIndexChanged, this, [this, r](int i) {
            // fillRunLists empties and refills these lists, which can move their index. Without
            // this test such a move would overwrite the stored choice before it is read back.
            if (filling_)
                return;
            // Chosen again at the next activation.
            ctx_.popt.StaplesprintX(r) = std::max(i, 0);
            recount();
        });
    connect(u.Allsides, &QCheckBox::stateChanged, this,
            [this](int v) { state_->printAllPages = v != Qt::Unchecked; });
    connect(u.mm_scale, &QCheckBox::stateChanged, this,
            [this](int v) { ctx_.popt.prints().mm_scale = v != Qt::Unchecked ? 1 : 0; });
    connect(u.SetAll, &QPushButton::clicked, this, &printview::SetAll_Click);
    connect(u.ResetAll, &QPushButton::clicked, this, &printview::ResetAll_Click);
    connect(u.Standardutskrift_0, &QPushButton::clicked, this, [this] { Standardutskrift_Click(0); });
    connect(u.Standardutskrift_1, &QPushButton::clicked, this, [this] { Standardutskrift_Click(1); });
    connect(u.Ok_button, &QPushButton::clicked, this, [this] { Ok_button_Click(); });
    connect(u.ScreenPrint, &QPushButton::clicked, this, &printview::ScreenPrint_Click);
    connect(u.Chancel_button, &QPushButton::clicked, this, [this] {
        ctx_.busy(false);
        Unload();
    });
    // With a bar maximum of 100, page 3 of 12 gives 25. A total that is empty or not a number
    // reads as 0 and leaves the bar alone, which also avoids a division by zero.
    connect(u.nowpage, &QLineEdit::textChanged, this, [this] {
        // The page bar follows the pages printed of the total.
        const double total = ui_->totpage->text().toDouble();
        if (total > 0)
            ui_->vier_3->setValue(
                std::clamp(static_cast<int>(ui_->vier_3->maximum() * ui_->nowpage->text().toDouble() / total),
                           0, ui_->vier_3->maximum()));
    });
    // Comes last, since it reaches Form_Activate, which uses the arrays filled above.
    Form_Load();
}

printview::~printview() = default;

std::string printview::text(int n) const {
    return ctx_.popt.Language().Strings(n);
}

void printview::Form_Load() {
    ProgramSettings &s = ctx_.popt;
    // Read at load and used by the later activations, whereas Form_Activate fetches the other
    // figures anew each time.
    HolidaySplit_ = ctx_.pages.figures().HolidaySplit;
    // The energy units carry the language's word for year, as the results window shows them.
    UnitSettings units;
    units.YearText = s.context().language.YearText;
    filling_ = true;
    for (plat::ComboBox *box : {ui_->EffVal1, ui_->EffVal2}) {
        box->Clear();
        for (int i = 0; i < kPowerUnitCount; ++i)
            box->AddItem(plat::toQString(PowerUnitText(units, i)));
    }
    for (plat::ComboBox *box : {ui_->EneVal1, ui_->EneVal2}) {
        box->Clear();
        for (int i = 0; i < kEnergyUnitCount; ++i)
            box->AddItem(plat::toQString(EnergyUnitText(units, i)));
    }
    setIndex(ui_->EffVal1, s.StaplesPropPSortX1);
    setIndex(ui_->EffVal2, s.StaplesPropPSortX2);
    setIndex(ui_->EneVal1, s.StaplesPropESortX1);
    setIndex(ui_->EneVal2, s.StaplesPropESortX2);
    filling_ = false;
    // Must come before Form_Activate, which already asks for some of these texts, such as 3622 and
    // 3623 for the run lists.
    for (const auto &d : kDefaultTexts)
        DefaultLanguageString(s.Language(), d.n, d.text);
    Form_Activate();
}

// Only the first showing activates the window again. The activation from Form_Load has already
// prepared it, so a window that is never shown, as in StandardPrint, can still print.
void printview::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void printview::Form_Activate() {
    // The run's own yields may bring the window's activation; the run keeps the window as it set it.
    if (running_)
        return;
    ProgramSettings &s = ctx_.popt;
    const PrintFigures figures = ctx_.pages.figures();
    setEnabled(true);
    {
        // The box is being set from the state here, so its handler, which writes the state, is
        // kept quiet.
        const QSignalBlocker quiet(ui_->Allsides);
        ui_->Allsides->setValue(state_->printAllPages ? 1 : 0);
    }
    ui_->mm_scale->setValue(s.prints().mm_scale != 0 ? 1 : 0);
    for (QWidget *w : {static_cast<QWidget *>(ui_->EffVal1), static_cast<QWidget *>(ui_->EffVal2),
                       static_cast<QWidget *>(ui_->EneVal1), static_cast<QWidget *>(ui_->EneVal2)})
        w->setVisible(true);
    TranslateFormTexts(*this, s.Language());

    // The diagram grid: the day parts by day type where weekday and holiday differ.
    if (HolidaySplit_) {
        const int dayType[6] = {7578, 7578, 7578, 7579, 7579, 7579};
        const int part[6] = {1154, 1153, 7583, 1154, 1153, 7583};
        for (size_t r = 0; r < label7_.size(); ++r)
            label7_[r]->setCaption(plat::toQString(text(dayType[r]) + " " + text(part[r])));
    }
    // Without the split, the diagram boxes from kFirstHolidayDiagramBox on are hidden, and the row
    // labels from 3 on with them. Hiding does not clear a box: selection still passes on its
    // value.
    for (int box = kFirstHolidayDiagramBox; box < kDiagramBoxCount; ++box)
        duration_[static_cast<size_t>(box)]->setVisible(HolidaySplit_);
    for (size_t r = 3; r < label7_.size(); ++r)
        label7_[r]->setVisible(HolidaySplit_);
    ui_->Weekdays->setVisible(HolidaySplit_);
    ui_->Holidays->setVisible(HolidaySplit_);
    ui_->DiagramFrame->setVisible(true);

    const bool manualDesignPower = figures.DimEffektManual == 1;
    // The section box and its auto box are switched together, and only their use is changed; a
    // tick already set stays.
    Qption(kBoxDesignPower)->setEnabled(manualDesignPower);
    AutoPrint(kBoxDesignPower)->setEnabled(manualDesignPower);
    // This window prints on the printer.
    s.prints().preview = False;
    ui_->gholder->setGeometry(0, 0, width(), height());
    fillRunLists();
    UnitSettings units;
    units.YearText = s.context().language.YearText;
    ui_->EneVal0->setCaption(plat::toQString(EnergyUnitText(units, s.StaplesPropESort)));
    ui_->EffVal0->setCaption(plat::toQString(PowerUnitText(units, s.StaplesPropPSort)));
    ctx_.busy(false);
    // Clears the ticks that diagramDone sets for diagrams 0 to 10.
    for (int box = 0; box <= 10; ++box)
        bock_[static_cast<size_t>(box)]->setVisible(false);
    Qption(kBoxAirSystemWeekday)->setEnabled(figures.WeekdaySystem != 0);
    sectionCaptions(figures);
    setCaption(plat::toQString(text(2761) + ctx_.printerName));
}

void printview::fillRunLists() {
    ProgramSettings &s = ctx_.popt;
    const int mode = s.Precentation_Mode_G;
    // Choosing a run makes sense only in these presentation modes and with at least two runs. Mode
    // 2 with one column therefore shows no lists.
    const bool apply = (mode == 1 || mode == 2 || mode == 6) && s.StaplesPropNrOfCol > 1;
    ui_->SelectUnitLabel->setVisible(apply);
    filling_ = true;
    for (int r = 0; r < kResultRowCount; ++r) {
        plat::ComboBox *list = SelectUnit(r);
        list->Clear();
        // Entry 0 stands for all runs, so entry i is run i and the list index can be stored and
        // passed on as the run number.
        list->AddItem(plat::toQString(text(3622)));
        for (int i = 1; i <= s.StaplesPropNrOfCol; ++i) {
            std::string name = ctx_.runName(i);
            // An empty name counts as blank too, since the search then finds nothing. Run 3
            // without a name is listed as "Stapel nr:3" with the built-in text.
            const bool blank = name.find_first_not_of(' ') == std::string::npos;
            list->AddItem(plat::toQString(blank ? text(3623) + std::to_string(i) : name));
        }
        if (apply) {
            list->setVisible(true);
            setIndex(list, s.StaplesprintX(r));
        } else {
            // Drops an earlier choice of a single run, so that a list the user cannot see does not
            // go on holding one.
            s.StaplesprintX(r) = 0;
            list->setVisible(false);
            list->setListIndex(0);
        }
    }
    filling_ = false;
}

void printview::sectionCaptions(const PrintFigures &figures) {
    const bool airSplit = figures.AirWeekdayHolidaySplit;
    // When weekday and holiday have separate air systems, the first box takes the weekday caption
    // and the second appears. Otherwise one box with the common caption stands for both.
    Qption(kBoxAirSystemWeekday)->setCaption(plat::toQString(text(airSplit ? 7565 : 3336)));
    Qption(kBoxAirSystemHoliday)->setVisible(airSplit);
    Qption(kBoxAirSystemHoliday)->setCaption(airSplit ? plat::toQString(text(7566)) : QString());

    // The captions name the pages the count gives.
    const SectionCaptions c = SectionCaptionsOf([this](int n) { return text(n); }, figures.Ll_Max_rumstyper,
                                                figures.UserWeekdayHolidaySplit, figures.Qe_Antal_ExtraEl);
    Intern_ant_ = c.Intern_ant;
    Extra_ant_ = c.Extra_ant;
    Qption(kBoxInternalWeekday)->setCaption(plat::toQString(c.internalWeekday));
    Qption(kBoxInternalHoliday)->setCaption(plat::toQString(c.internalHoliday));
    Qption(kBoxInternalHoliday)->setVisible(c.internalHolidayShown);
    Qption(kBoxExtraElectricity)->setCaption(plat::toQString(c.extraElectricity));
}

// Takes a snapshot of the controls; later changes do not reach it. The page count, the preview,
// the run and the stored standard all start from this, so they read the boxes in the same way.
PrintSelection printview::selection() const {
    PrintSelection s = PrintSelection::Created();
    for (int i = 0; i < kPrintSectionCount; ++i) {
        s.section[static_cast<size_t>(i)] = static_cast<std::int16_t>(Qption(i)->Value());
        s.autoBox[static_cast<size_t>(i)] =
            autoPrint_[static_cast<size_t>(i)] ? static_cast<std::int16_t>(AutoPrint(i)->Value()) : 0;
        // isHidden tells whether the box itself was hidden, whereas isVisible would be false for
        // every box while the window is not shown. StandardPrint depends on this, as it prints
        // without showing the window.
        s.sectionShown[static_cast<size_t>(i)] = !Qption(i)->isHidden();
    }
    for (int i = 0; i < kDiagramBoxCount; ++i)
        s.diagram[static_cast<size_t>(i)] = static_cast<std::int16_t>(DurationCheck(i)->Value());
    // Row 0 has no unit lists of its own: its units are those of the results window's settings,
    // shown as captions. Rows 1 and 2 take theirs from the paired lists.
    s.rows[0].powerSort = ctx_.popt.StaplesPropPSort;
    s.rows[0].energySort = ctx_.popt.StaplesPropESort;
    s.rows[1].powerSort = ui_->EffVal1->ListIndex();
    s.rows[1].energySort = ui_->EneVal1->ListIndex();
    s.rows[2].powerSort = ui_->EffVal2->ListIndex();
    s.rows[2].energySort = ui_->EneVal2->ListIndex();
    for (int r = 0; r < kResultRowCount; ++r) {
        s.rows[static_cast<size_t>(r)].runs.visible = !SelectUnit(r)->isHidden();
        s.rows[static_cast<size_t>(r)].runs.index = SelectUnit(r)->ListIndex();
    }
    s.printAllPages = state_->printAllPages;
    return s;
}

// The opposite of selection, but not in full: the units of row 0 and the shown state of boxes are
// left as they are. The handlers are live here, so changed boxes recount the pages, and a changed
// run list also stores its run in the settings.
void printview::showSelection(const PrintSelection &s) {
    for (int i = 0; i < kPrintSectionCount; ++i) {
        Qption(i)->setValue(s.section[static_cast<size_t>(i)]);
        if (autoPrint_[static_cast<size_t>(i)])
            AutoPrint(i)->setValue(s.autoBox[static_cast<size_t>(i)]);
    }
    // Only the value 1 ticks a diagram box; any other stored value leaves it clear.
    for (int i = 0; i < kDiagramBoxCount; ++i)
        DurationCheck(i)->setValue(s.diagram[static_cast<size_t>(i)] == 1 ? 1 : 0);
    setIndex(ui_->EffVal1, s.rows[1].powerSort);
    setIndex(ui_->EneVal1, s.rows[1].energySort);
    setIndex(ui_->EffVal2, s.rows[2].powerSort);
    setIndex(ui_->EneVal2, s.rows[2].energySort);
    for (int r = 0; r < kResultRowCount; ++r)
        setIndex(SelectUnit(r), s.rows[static_cast<size_t>(r)].runs.index);
    ui_->Allsides->setValue(s.printAllPages ? 1 : 0);
}

std::string printview::Totalpage() {
    const PrintFigures figures = ctx_.pages.figures();
    // The qualifier is needed, since the member of the same name would otherwise hide the counting
    // function.
    const std::int32_t count = qel::Totalpage(selection(), figures);
    const std::string shown = std::to_string(count);
    ui_->ToBeWr->setCaption(plat::toQString(shown));
    ui_->Ok_button->setEnabled(count > 0);
    ui_->ScreenPrint->setEnabled(count > 0);
    return shown;
}

void printview::recount() {
    // One recount needs the whole window's controls, which are half filled at this point.
    if (filling_)
        return;
    ui_->totpage->setText(plat::toQString(Totalpage()));
}

void printview::SetAll_Click() {
    // Boxes 4, 6, 9, 13 and 16 are left out, and so are the auto and diagram boxes. Hidden boxes
    // are passed over, so a section that the project does not have is not ticked unseen.
    for (int i : {0, 14, 1, 19, 2, 18, 3, 7, 8, 5, 11, 12, 10, 15, 17, 20, 21, 22})
        if (!Qption(i)->isHidden())
            Qption(i)->setValue(1);
}

void printview::ResetAll_Click() {
    // The same boxes as in SetAll_Click, but hidden ones are cleared too, as a tick may remain
    // from when they were shown.
    for (int i : {0, 14, 1, 19, 2, 18, 3, 7, 8, 5, 11, 12, 10, 15, 17, 20, 21, 22})
        Qption(i)->setValue(0);
}

void printview::Standardutskrift_Click(int index) {
    ProgramSettings &s = ctx_.popt;
    if (index == 1) {
        const MsgResult answer = besideBox(
            [&] { return ctx_.prompt.messageBox(text(7336), MsgButtons::YesNo, MsgIcon::None, "SET"); });
        if (answer != MsgResult::Yes)
            return;
        // The stored lists are read first and then updated from the selection, so whatever
        // StoreStandardPrint leaves untouched is written back unchanged.
        StandardPrintLists lists = StandardPrintListsOf(s);
        StoreStandardPrint(selection(), lists);
        SetStandardPrintLists(s, lists);
    } else if (index == 0) {
        // Starts from the present selection, so what the stored standard does not cover keeps its
        // value. The first run list gives the size for all, as fillRunLists fills them alike.
        PrintSelection chosen = selection();
        SelectionListSizes sizes;
        sizes.runEntries = SelectUnit(0)->ListCount();
        RestoreStandardPrint(chosen, StandardPrintListsOf(s), sizes);
        showSelection(chosen);
    }
}

// ---- The print run ----------------------------------------------------------------------------------

void printview::runStarted(std::int32_t totalPages) {
    // The total goes in before the page number, because the bar is worked out from the total when
    // the page number changes.
    ui_->totpage->setText(QString::number(totalPages));
    ui_->nowpage->setText(QStringLiteral("0"));
    ui_->gholder->setGeometry(0, 0, width(), height());
    ui_->gholder->raise();
    ui_->gholder->setVisible(true);
    // Keeps the user from changing boxes or starting a second run while the run lets messages
    // through. Ok_button_Click enables the window again.
    setEnabled(false);
}

void printview::pagesPrinted(std::int32_t pages) {
    ui_->nowpage->setText(QString::number(pages));
}

void printview::sectionDone(int sectionBox) {
    // A number outside the array is ignored, so the run may report a section that has no mark.
    if (sectionBox >= 0 && sectionBox < kPrintSectionCount)
        klar(sectionBox)->setVisible(true);
}

void printview::diagramDone(int diagramBox) {
    if (diagramBox < 0 || diagramBox >= kDiagramBoxCount)
        return;
    plat::Label *tick = bock(diagramBox);
    tick->setVisible(true);
    if (diagramBox <= 10)
        tick->setStyleSheet(QStringLiteral("color: #00ff00;"));
}

void printview::busy(bool on) {
    ctx_.busy(on);
}

PrintRunResult printview::Ok_button_Click() {
    PrintRunResult result;
    // The files go to whoever the run delivers them to, who tells where they lie.
    // Named in the language of the moment.
    constexpr int kFileText = 9507;
    const QString pdf = plat::PrintOutput(ctx_.pdfFolder).pdfPath(text(kFileText));
    plat::PrinterCanvas printer(pdf, ctx_.pdfOnly ? plat::PrinterCanvas::Output::Pdf
                                                  : plat::PrinterCanvas::Output::DefaultPrinterOrPdf);
    // Fixed before the run, so that what happens to the controls during it cannot change what is
    // printed.
    const PrintSelection chosen = selection();
    printer.setPrintAllPages(chosen.printAllPages);
    plat::QtPrinterControl control(printer);
    plat::QtPrintMessageLoop loop;
    plat::QtPrintProgressBar bar(*ui_->vier_1);
    PrintDevices devices;
    // Null tells the run that there is no printer, while the other devices are passed as usual.
    devices.printer = ctx_.printerAvailable ? &printer : nullptr;
    devices.printerControl = &control;
    devices.progressBar = &bar;
    devices.messageLoop = &loop;
    devices.prompt = &ctx_.prompt;
    PrintJob job(ctx_.popt, devices);
    {
        // The inner block ends the flag as soon as the run returns, before the window is enabled
        // and messages are shown.
        const RunningFlag running(running_);
        result = PrintSelectedSections(job, ctx_.pages, chosen, this);
    }
    // The output is closed before the list of written files is read. A failure here does not end
    // the function: files that were written are still delivered.
    const bool finished = printer.finish();
    printed_ = printer.writtenFiles();
    ui_->gholder->setVisible(false);
    setEnabled(true);
    busy(false);
    // The panel is gone and the window enabled by now, so the message does not appear over a
    // locked window.
    if (!finished)
        besideBox([&] {
            return ctx_.prompt.messageBox(text(1307) + printer.errorString().toStdString(), MsgButtons::OK,
                                           MsgIcon::Exclamation);
        });
    if (!printed_.isEmpty())
        ctx_.delivered(printed_);
    // An ignored run leaves the window open with its choices; other outcomes close it.
    if (result.outcome != PrintRunOutcome::Ignored)
        Unload();
    return result;
}

void printview::ScreenPrint_Click() {
    const PrintSelection chosen = selection();
    // The first value fills the services part that both contexts share: settings, pages and
    // prompt. The plan is made from the same snapshot as the selection, so their steps and
    // sections agree.
    PrintPreviewContext preview{ctx_, chosen, PlanPrintRun(chosen, ctx_.pages.figures())};
    const bool print = besideBox([&] { return showPrintPreview(std::move(preview), this); });
    // The pages drawn for the screen leave the printer settings as a printout needs them.
    ctx_.popt.prints().preview = False;
    if (print)
        Ok_button_Click();
}

// ---- Openers ----------------------------------------------------------------------------------------

void showPrintview(PrintviewContext context, PrintviewState *state) {
    context.busy(true);
    // Copied before context is moved into the window, since the callback needs it after the window
    // has closed.
    const auto busy = context.busy;
    plat::showModal(new printview(std::move(context), state), [busy] { busy(false); });
}

// Prints the stored standard without showing the window. The constructor has already filled the
// lists, which the restore needs for its sizes, and the run then reads the restored boxes as if
// the user had set them.
PrintRunResult StandardPrint(PrintviewContext context, PrintviewState *state) {
    printview w(std::move(context), state);
    w.Standardutskrift_Click(0);
    w.Totalpage();
    return w.Ok_button_Click();
}

} // namespace qel
