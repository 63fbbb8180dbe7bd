/*
 * Turns the user's choice into a list of measure numbers and builds the chosen building from it.
 * ValAvByggnadDo_Click hands finish an empty list or the implemented measures at once, or fills a
 * panel whose ticks ok_Click gathers. finish reads a fresh document from the context's starting
 * building, applies the measures in list order and hands the result over, then shows the main
 * window and closes. Measure numbers start at 1, panel rows at 0.
 */
#include "batch/forms/total_analys_reset.h"

#include "batch/document_case_engine.h"
#include "batch/forms/batch_windows_state.h"
#include "batch/measures_analysis.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_total_analys_reset.h"

namespace qel {

using plat::toQString;

namespace {
// The three choices, and the panel of measures over them.
constexpr int kChoicesHeight = 90;
constexpr int kPanelHeight = 300;
constexpr const char *kComposedRefused =
    "Analysen gjordes på en sammansatt byggnad. Dess åtgärder kan inte läggas in i det öppna projektet; "
    "välj \"Orginal\" eller stäng fönstret.";
} // namespace

TotalAnalys_Reset::TotalAnalys_Reset(TotalAnalysResetContext context, int implementations, QWidget *parent)
    : plat::Form(QStringLiteral("TotalAnalys_Reset"), parent), ui_(std::make_unique<Ui::TotalAnalys_Reset>()),
      ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::TotalAnalys_Reset &u = *ui_;
    connect(u.ValAvByggnadDo_0, &QPushButton::clicked, this, [this] { ValAvByggnadDo_Click(0); });
    connect(u.ValAvByggnadDo_1, &QPushButton::clicked, this, [this] { ValAvByggnadDo_Click(1); });
    connect(u.ValAvByggnadDo_2, &QPushButton::clicked, this, [this] { ValAvByggnadDo_Click(2); });
    connect(u.ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    // With no implementations, choice 1 would give the same building as choice 0, so its button is
    // hidden.
    u.ValAvByggnadDo_1->setVisible(implementations > 0);
    u.AllaÅtgärder->hide();
    resize(width(), kChoicesHeight);
}

TotalAnalys_Reset::~TotalAnalys_Reset() = default;

// isHidden reads the panel's own flag, so the answer holds even while the form itself is not on
// screen.
bool TotalAnalys_Reset::panelShown() const {
    return !ui_->AllaÅtgärder->isHidden();
}
bool TotalAnalys_Reset::implementedOffered() const {
    return !ui_->ValAvByggnadDo_1->isHidden();
}

QStringList TotalAnalys_Reset::rows() const {
    QStringList out;
    for (int i = 0; i < ui_->Atg->count(); ++i)
        out << ui_->Atg->item(i)->text();
    return out;
}

std::vector<bool> TotalAnalys_Reset::ticks() const {
    std::vector<bool> out;
    for (int i = 0; i < ui_->Atg->count(); ++i)
        out.push_back(ui_->Atg->item(i)->checkState() == Qt::Checked);
    return out;
}

// item gives null for a row outside the list, and the call then does nothing.
void TotalAnalys_Reset::setTick(int row, bool on) {
    if (QListWidgetItem *item = ui_->Atg->item(row))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Choices 0 and 1 end the dialogue, while 2 just opens the panel. For a composed building 1 and 2
// are refused and the window stays open, so 0 can still be chosen.
void TotalAnalys_Reset::ValAvByggnadDo_Click(int index) {
    const TotalAnalysClass &a = ctx_.analysis();
    if ((index == 1 || index == 2) && ctx_.composed) {
        ctx_.services.tell(kComposedRefused);
        return;
    }
    if (index == 0) {
        finish({});
    } else if (index == 1) {
        // The last position's building: each position's measures as its case put them in, the other
        // members of a combination group with the one taken.
        std::vector<int> measures;
        // Positions are read from 1, and the second bound stops at the end of Cases: 3 positions
        // with a Cases of size 3 give 1 and 2. The order must be kept, as finish lets the measures
        // draw on the free roof in turn.
        for (int i = 1; i <= a.AntalÅtgärderValda && static_cast<std::size_t>(i) < a.Cases.size(); ++i)
            for (std::int16_t m : positionMeasures(a, a.Cases[static_cast<std::size_t>(i)].ValdÅtgärd))
                measures.push_back(m);
        finish(measures);
    } else if (index == 2) {
        // Every measure of the list, in a list that scrolls; the placed ones start ticked, afresh each time.
        ui_->Atg->clear();
        for (int i = 1; i <= a.AntalÅtgärder; ++i) {
            const auto &m = a.Åtgärd[static_cast<std::size_t>(i)];
            // An empty measure still gets a row, without a name, because ok_Click works out the
            // measure number from the row's place.
            auto *item =
                new QListWidgetItem(toQString("Åtgärd nr " + std::to_string(i) + " " + (m ? m->Namn : "")));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(m && m->OrdningsPlats != 0 ? Qt::Checked : Qt::Unchecked);
            ui_->Atg->addItem(item);
        }
        resize(width(), kPanelHeight);
        ui_->AllaÅtgärder->show();
        ui_->AllaÅtgärder->raise();
    }
}

void TotalAnalys_Reset::ok_Click() {
    if (ctx_.composed) {
        ctx_.services.tell(kComposedRefused);
        return;
    }
    std::vector<int> measures;
    const std::vector<bool> t = ticks();
    // Ticks of on, off, on give measures 1 and 3. No ticks give an empty list, the same as choice
    // 0.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i])
            measures.push_back(static_cast<int>(i) + 1);
    finish(measures);
}

void TotalAnalys_Reset::Cancel_Click() {
    ui_->AllaÅtgärder->hide();
    resize(width(), kChoicesHeight);
}

// The measures go into a new document, so the open project is untouched until takeOver. If the
// start cannot be read, the main window is still shown and this one closes.
void TotalAnalys_Reset::finish(const std::vector<int> &measures) {
    std::string error;
    const HotWaterClimateTables *climate = &ctx_.hotWaterClimate();
    std::unique_ptr<ProjectDocument> doc = documentOf(ctx_.start, "TotalAnalys_-1.qel", error, climate);
    if (!doc) {
        // The loaded building stays; the user is told why.
        ctx_.services.tell(error);
    } else {
        const TotalAnalysClass &a = ctx_.analysis();
        // The roof as the analysis found it, taken measure by measure as the analysis took it: the
        // implemented building's units get the areas its positions had.
        float freeRoof = roofBeforeAnalysis(a);
        // Numbers outside 1..AntalÅtgärder are skipped. freeRoof is passed by reference, so what
        // one measure takes is gone for the next.
        for (int n : measures)
            if (n >= 1 && n <= a.AntalÅtgärder)
                ctx_.apply(a, n, doc->parts(), freeRoof);
        ctx_.takeOver(std::move(*doc));
    }
    ctx_.showMainWindow();
    close();
}

TotalAnalys_Reset &showTotalAnalys_Reset(TotalAnalysResetContext context, int implementations) {
    // Taken before the move below, so that nothing reads context once it has been moved from.
    BatchWindowsState &windows = context.windows;
    return showAfresh(windows.totalAnalysReset(), new TotalAnalys_Reset(std::move(context), implementations));
}

} // namespace qel
