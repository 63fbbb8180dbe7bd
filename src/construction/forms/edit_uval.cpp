/*
 * Connects the material-table window to edit_, the working table it changes. Typing goes from each
 * box's signal straight into the selected entry, while adding, removing, sorting and restoring
 * change edit_ first and then call fillList and showSelected to bring the controls up to date.
 * Those two raise filling_ while they write, so the same signals do not carry the shown text back
 * into the table. OK checks the boxes, has edit_ write the library and passes the moves to the
 * opener's callback, which showEdit_Uval supplies to update the layer sets and the calculator.
 */
#include "construction/forms/edit_uval.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/shown_numbers.h"
#include "construction/forms/uval_calc.h"
#include "construction/material_table_printout.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/vb.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_edit_uval.h"

#include <QApplication>
#include <QKeyEvent>

namespace qel {

namespace {
// The printout's file name, in the language of the moment.
constexpr int kFileText = 9463;
} // namespace

Edit_Uval::Edit_Uval(State &state, Material &library, const Services &services, const Language &language,
                     ConstructionPagePrint print, RequiredFunction<void(const std::map<int, int> &)> accepted,
                     QWidget *parent)
    : plat::Form(QStringLiteral("Edit_Uval"), parent), state_(state), library_(library), services_(services),
      language_(language), print_(std::move(print)), accepted_(std::move(accepted)), edit_(services) {
    ui_ = std::make_unique<Ui::Edit_Uval>();
    ui_->setupUi(this);
    adoptControls();
    typ_ = {ui_->typ_0, ui_->typ_1, ui_->typ_2};
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.figure(ui_->nr);
    boxes.words(ui_->namnet);
    // The material's conductivity or resistance, and its thickness.
    boxes.number(ui_->egenskap, boxRange("egenskap", 0, 1e4), "egenskap");
    boxes.number(ui_->Tjocklek, boxRange("Tjocklek", 0, 1e5, "mm"), "Tjocklek");
    TranslateFormTexts(*this, language_);
    auto *list = ui_->lmaterial;
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing the list reports row -1, and refilling it moves the current row; neither is a
        // choice by the user, so edit_.selected stays as it was.
        if (filling_ || row < 0)
            return;
        edit_.selected = row;
        showSelected();
    });
    connect(ui_->namnet, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (filling_)
            return;
        // The entry follows each keystroke, and the list line below is renamed with it, so OK has
        // no texts left to collect.
        edit_.entries.at(static_cast<size_t>(edit_.selected)).name = t.toStdString();
        if (QListWidgetItem *item = ui_->lmaterial->item(edit_.selected))
            item->setText(t);
    });
    connect(ui_->egenskap, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_)
            edit_.entries.at(static_cast<size_t>(edit_.selected)).value =
                static_cast<float>(NumValue(t.toStdString(), services_));
    });
    connect(ui_->Tjocklek, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_)
            edit_.SetThickness(NumValue(t.toStdString(), services_));
    });
    // Only the user's choice of a kind changes the entry; design() sets the buttons quietly.
    plat::onEach(typ_, &QRadioButton::clicked, this, [this](int j) {
        edit_.entries.at(static_cast<size_t>(edit_.selected)).kind = static_cast<std::int16_t>(j);
        design(j);
    });
    connect(ui_->Addera, &QPushButton::clicked, this, [this] {
        if (!edit_.Add())
            return;
        fillList();
        showSelected();
        ui_->namnet->setFocus();
    });
    connect(ui_->takeaway, &QPushButton::clicked, this, [this] { takeaway_Click(); });
    connect(ui_->Variant, &QPushButton::clicked, this, [this] {
        if (!edit_.Variant()) {
            QApplication::beep();
            return;
        }
        fillList();
        showSelected();
    });
    connect(ui_->Sortk, &QPushButton::clicked, this, [this] {
        auto *button = ui_->Sortk;
        button->setCaption(QString::fromStdString(services_.text(692)));
        // Lets the busy caption be painted before Sort holds up the event loop; without it the
        // button would show no change until the work was over.
        QCoreApplication::processEvents();
        edit_.Sort();
        button->setCaption(QString::fromStdString(services_.text(663)));
        fillList();
        showSelected();
    });
    connect(ui_->ater, &QPushButton::clicked, this, [this] { ater_Click(); });
    connect(ui_->skriv, &QPushButton::clicked, this, [this] { skriv_Click(); });
    connect(ui_->abrutskr, &QPushButton::clicked, this, [this] { abortPrint_ = true; });
    connect(ui_->ok_k, &QPushButton::clicked, this, [this] { ok_k_Click(); });
    connect(ui_->cancel_k, &QPushButton::clicked, this, [this] { Unload(); });
    // Load comes before the two fill calls because they read only edit_, never the library.
    edit_.Load(library_);
    fillList();
    showSelected();
}

Edit_Uval::~Edit_Uval() = default;

void Edit_Uval::fillList() {
    // filling_ is a plain flag, not a counter: fillList and showSelected each clear it at their
    // end, so they are called one after the other and never one inside the other.
    filling_ = true;
    auto *list = ui_->lmaterial;
    list->clear();
    for (const MaterialEntry &e : edit_.entries)
        list->addItem(QString::fromStdString(e.name));
    // The clear above lost the list's current row, so it is set again from edit_.selected, which
    // the guarded handler left alone.
    list->setCurrentRow(edit_.selected);
    filling_ = false;
}

void Edit_Uval::showSelected() {
    // With no valid selection, as in an empty table, the boxes keep what they show.
    if (edit_.selected < 0 || edit_.selected >= static_cast<int>(edit_.entries.size()))
        return;
    const MaterialEntry &e = edit_.entries[static_cast<size_t>(edit_.selected)];
    // Without the flag, setText would run the textChanged handlers, and the value would be parsed
    // back from its displayed text into the entry it came from.
    filling_ = true;
    ui_->lmaterial->setCurrentRow(edit_.selected);
    ui_->nr->setText(QString::number(edit_.selected));
    ui_->namnet->setText(QString::fromStdString(e.name));
    ui_->egenskap->setText(QString::fromStdString(vb::CStr(e.value, decimalSign(services_))));
    ui_->Tjocklek->setText(QString::number(e.thickness));
    design(e.kind);
    filling_ = false;
}

void Edit_Uval::design(int kind) {
    // Maps the kind to a button and its set of boxes. For kAirGap shown is 1: caption 675,
    // thickness visible, value box hidden. A kind that is neither kConductive nor kAirGap gives 2:
    // caption 676, value box visible, thickness hidden. Only kConductive shows both boxes.
    const int shown = kind == kConductive ? 0 : kind == kAirGap ? 1 : 2;
    {
        const QSignalBlocker quiet(typ_.at(static_cast<size_t>(shown)));
        typ_.at(static_cast<size_t>(shown))->setValue(true);
    }
    static constexpr int kCaptions[] = {670, 675, 676};
    ui_->komentersrad_4->setCaption(QString::fromStdString(services_.text(kCaptions[shown])));
    ui_->komentersrad_5->setCaption(QString::fromStdString(services_.text(669)));
    ui_->komentersrad_5->setVisible(shown != 2);
    ui_->egenskap->setVisible(shown != 1);
    ui_->Tjocklek->setVisible(shown != 2);
}

void Edit_Uval::takeaway_Click() {
    if (!edit_.Remove()) {
        QApplication::beep();
        return;
    }
    fillList();
    showSelected();
}

void Edit_Uval::keyPressEvent(QKeyEvent *event) {
    // Delete removes a material only while the list has the focus, so the key pressed on another
    // control cannot take away an entry.
    if (ui_->lmaterial->hasFocus() && event->key() == Qt::Key_Delete) {
        takeaway_Click();
        return;
    }
    if (ui_->lmaterial->hasFocus() && event->key() == Qt::Key_F1) {
        besideBox([this] { return services_.prompt().messageBox("HELP FILE ?"); });
        return;
    }
    plat::Form::keyPressEvent(event);
}

void Edit_Uval::ater_Click() {
    // The built-in list replaces the working table; the library itself changes only at OK.
    if (besideBox([this] { return services_.prompt().messageBox(services_.text(678), MsgButtons::YesNo); }) !=
        MsgResult::Yes)
        return;
    // A temporary library filled in the editor's language; edit_ takes its entries from it, and
    // library_ is not touched.
    Material builtIn;
    builtIn.Initialize(language_);
    edit_.Restore(builtIn);
    fillList();
    showSelected();
}

QString Edit_Uval::skriv_Click() {
    const QString pdf = state_.print.pdfPath(print_.settings.Language().Strings(kFileText));
    QWidget *panel = ui_->Utskr_panel->asWidget();
    // Cleared for each printout, since a stop of the previous one leaves it true and would end
    // this one at once.
    abortPrint_ = false;
    printing_ = true;
    panel->show();
    panel->raise();
    // Shows the panel with its stop button before the pages are built.
    QCoreApplication::processEvents();
    // The callback is what makes the stop button work: it handles waiting events, among them a
    // click that sets abortPrint_, and then returns that flag to the page builder.
    const std::vector<PrintPage> pages = MaterialTablePages(edit_.entries, services_, [this] {
        QCoreApplication::processEvents();
        return abortPrint_;
    });
    // Each page in the program's page frame with the short header under the table's title, numbered of
    // the pages on paper (a stopped printout ends early).
    const auto draw = [&](PrintJob &job, plat::PrinterCanvas &) {
        for (size_t p = 0; p < pages.size(); ++p) {
            // The first page needs no page break: three pages give breaks at p = 1 and p = 2.
            if (p > 0)
                NewPrintPage(job);
            BeginPrintPage(job);
            PrintPageFrame(job, print_.frameInputs(), services_.text(681), 0);
            Canvas &printer = job.printerCanvas();
            // Colour and font are set after the frame on every page, so the cells do not depend on
            // what drawing the frame left behind.
            printer.setForeColor(kBlack);
            printer.setFontName("Arial");
            printer.setFontBold(false);
            printer.setFontItalic(false);
            printer.setFontSize(8);
            for (const PrintCell &cell : pages[p].cells) {
                printer.setCurrentX(cell.x);
                printer.setCurrentY(cell.y);
                printer.printText(cell.text);
            }
        }
        return EndPrintDocument(job);
    };
    const plat::PagePdf out =
        plat::printPageToPdf(pdf, print_.settings, static_cast<std::int32_t>(pages.size()), draw);
    // The panel and printing_ are reset before the result is looked at, so a failed printout
    // leaves the window in the same state as a successful one.
    panel->hide();
    printing_ = false;
    if (out.file.isEmpty()) {
        services_.prompt().messageBox(services_.text(7731));
        return {};
    }
    state_.print.tellPrinted({out.file});
    return out.file;
}

void Edit_Uval::ok_k_Click() {
    // One invalid box stops OK before anything is written, and the window stays open.
    if (!numericBoxes(*this).allValid())
        return;
    // The order matters: the library is written first, so the callback already finds the new
    // table, and Unload comes last because the callback belongs to this window.
    const std::map<int, int> moved = edit_.Accept(library_);
    accepted_(moved);
    Unload();
}

void showEdit_Uval(ConstructionWindowsState &windows, Uval_calc &calculator) {
    // The callback holds the calculator weakly; if that window is gone by then, the pointer is
    // null and only its refresh is skipped.
    QPointer<Uval_calc> calc(&calculator);
    // The calculator's settings: its language and the layer sets that follow moved materials.
    ProgramSettings *settings = &calculator.inputs().settings;
    auto &slot = windows.editUval();
    // An editor left from before is dropped first, so the new one loads its table from the library
    // as it is now.
    slot.unload();
    Edit_Uval &w = slot.load(
        calculator.inputs().library, calculator.services(), settings->Language(),
        ConstructionPagePrint{*settings, calculator.inputs().frameInputs},
        [calc, settings, changed = calculator.inputs().libraryChanged](const std::map<int, int> &moved) {
            changed();
            // Goes through the twelve layer sets, 0 to 11, before the calculator is checked,
            // because they live in the settings and must follow the moves with or without that
            // window.
            for (int k = 0; k <= 11; ++k) {
                LagerMaterialTyp &slot = settings->LagerMaterial_T(k);
                bool exists = vb::isOn(slot.Exist);
                // slot.nr and exists are updated in place. Exist is written only when the material
                // no longer exists, so the other sets keep their stored flag.
                MaterialTableEdit::FollowMaterial(moved, slot.nr, exists);
                if (!exists)
                    slot.Exist = 0;
            }
            if (!calc)
                return;
            calc->refillMaterialList();
            calc->rewriteRows();
            calc->clearMaterialChoice();
        },
        &calculator);
    // The editor has the calculator as its parent, so without this flag it would be a child inside
    // that window. Changing the flag hides a widget, so it is done before showing.
    w.setWindowFlag(Qt::Window);
    plat::showInFrontModal(w);
}

} // namespace qel
