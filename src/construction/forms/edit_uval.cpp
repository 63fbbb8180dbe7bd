#include "construction/forms/edit_uval.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "construction/construction_globals.h"
#include "construction/forms/uval_calc.h"
#include "construction/material_table_printout.h"
#include "construction/number_texts.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/data_libraries.h"
#include "ui_edit_uval.h"

#include <QApplication>
#include <QKeyEvent>

namespace qel {

Edit_Uval::Edit_Uval(State &state, Material &library, Prompt &prompt, const Language &language,
                     std::function<void(const std::map<int, int> &)> accepted, QWidget *parent)
    : plat::Form(QStringLiteral("Edit_Uval"), parent), state_(state), library_(library), prompt_(prompt),
      language_(language), accepted_(std::move(accepted)), edit_(prompt) {
    Ui::Edit_Uval().setupUi(this);
    adoptControls();
    NumericBoxes &boxes = numericBoxes(*this);
    boxes.figure(ctl<plat::TextBox>("nr"));
    boxes.words(ctl<plat::TextBox>("namnet"));
    // The material's conductivity or resistance, and its thickness.
    boxes.number(ctl<plat::TextBox>("egenskap"), boxRange("egenskap", 0, 1e4), "egenskap");
    boxes.number(ctl<plat::TextBox>("Tjocklek"), boxRange("Tjocklek", 0, 1e5, "mm"), "Tjocklek");
    TranslateFormTexts(*this, language_);
    auto *list = ctl<plat::ListBox>("lmaterial");
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || row < 0)
            return;
        edit_.selected = row;
        showSelected();
    });
    connect(ctl<plat::TextBox>("namnet"), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (filling_)
            return;
        edit_.entries.at(static_cast<size_t>(edit_.selected)).name = t.toStdString();
        if (QListWidgetItem *item = ctl<plat::ListBox>("lmaterial")->item(edit_.selected))
            item->setText(t);
    });
    connect(ctl<plat::TextBox>("egenskap"), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_)
            edit_.entries.at(static_cast<size_t>(edit_.selected)).value =
                static_cast<float>(NumValue(t.toStdString()));
    });
    connect(ctl<plat::TextBox>("Tjocklek"), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_)
            edit_.SetThickness(NumValue(t.toStdString()));
    });
    // Only the user's choice of a kind changes the entry; design() sets the buttons quietly.
    array<plat::OptionButton>("typ").on(&QRadioButton::clicked, [this](int j) {
        edit_.entries.at(static_cast<size_t>(edit_.selected)).kind = static_cast<std::int16_t>(j);
        design(j);
    });
    connect(ctl<plat::CommandButton>("Addera"), &QPushButton::clicked, this, [this] {
        if (!edit_.Add())
            return;
        fillList();
        showSelected();
        ctl("namnet")->asWidget()->setFocus();
    });
    connect(ctl<plat::CommandButton>("takeaway"), &QPushButton::clicked, this, [this] { takeaway_Click(); });
    connect(ctl<plat::CommandButton>("Variant"), &QPushButton::clicked, this, [this] {
        if (!edit_.Variant()) {
            QApplication::beep();
            return;
        }
        fillList();
        showSelected();
    });
    connect(ctl<plat::CommandButton>("Sortk"), &QPushButton::clicked, this, [this] {
        auto *button = ctl<plat::CommandButton>("Sortk");
        button->setCaption(QString::fromStdString(languageText(692)));
        QCoreApplication::processEvents();
        edit_.Sort();
        button->setCaption(QString::fromStdString(languageText(663)));
        fillList();
        showSelected();
    });
    connect(ctl<plat::CommandButton>("ater"), &QPushButton::clicked, this, [this] { ater_Click(); });
    connect(ctl<plat::CommandButton>("skriv"), &QPushButton::clicked, this, [this] { skriv_Click(); });
    connect(ctl<plat::CommandButton>("abrutskr"), &QPushButton::clicked, this,
            [this] { abortPrint_ = true; });
    connect(ctl<plat::CommandButton>("ok_k"), &QPushButton::clicked, this, [this] { ok_k_Click(); });
    connect(ctl<plat::CommandButton>("cancel_k"), &QPushButton::clicked, this, [this] { Unload(); });
    edit_.Load(library_);
    fillList();
    showSelected();
}

void Edit_Uval::fillList() {
    filling_ = true;
    auto *list = ctl<plat::ListBox>("lmaterial");
    list->clear();
    for (const MaterialEntry &e : edit_.entries)
        list->addItem(QString::fromStdString(e.name));
    list->setCurrentRow(edit_.selected);
    filling_ = false;
}

void Edit_Uval::showSelected() {
    if (edit_.selected < 0 || edit_.selected >= static_cast<int>(edit_.entries.size()))
        return;
    const MaterialEntry &e = edit_.entries[static_cast<size_t>(edit_.selected)];
    filling_ = true;
    ctl<plat::ListBox>("lmaterial")->setCurrentRow(edit_.selected);
    ctl<plat::TextBox>("nr")->setText(QString::number(edit_.selected));
    ctl<plat::TextBox>("namnet")->setText(QString::fromStdString(e.name));
    ctl<plat::TextBox>("egenskap")->setText(QString::fromStdString(vb::CStr(e.value, userDecimalSign())));
    ctl<plat::TextBox>("Tjocklek")->setText(QString::number(e.thickness));
    design(e.kind);
    filling_ = false;
}

void Edit_Uval::design(int kind) {
    const int shown = kind == kConductive ? 0 : kind == kAirGap ? 1 : 2;
    {
        const QSignalBlocker quiet(ctl<plat::OptionButton>("typ", shown));
        ctl<plat::OptionButton>("typ", shown)->setValue(true);
    }
    static constexpr int kCaptions[] = {670, 675, 676};
    ctl<plat::Label>("komentersrad", 4)->setCaption(QString::fromStdString(languageText(kCaptions[shown])));
    ctl<plat::Label>("komentersrad", 5)->setCaption(QString::fromStdString(languageText(669)));
    ctl("komentersrad", 5)->asWidget()->setVisible(shown != 2);
    ctl("egenskap")->asWidget()->setVisible(shown != 1);
    ctl("Tjocklek")->asWidget()->setVisible(shown != 2);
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
    if (ctl("lmaterial")->asWidget()->hasFocus() && event->key() == Qt::Key_Delete) {
        takeaway_Click();
        return;
    }
    if (ctl("lmaterial")->asWidget()->hasFocus() && event->key() == Qt::Key_F1) {
        besideBox([this] { return prompt_.messageBox("HELP FILE ?"); });
        return;
    }
    plat::Form::keyPressEvent(event);
}

void Edit_Uval::ater_Click() {
    // The built-in list replaces the working table; the library itself changes only at OK.
    if (besideBox([this] { return prompt_.messageBox(languageText(678), MsgButtons::YesNo); }) !=
        MsgResult::Yes)
        return;
    Material builtIn;
    builtIn.Initialize(language_);
    edit_.Restore(builtIn);
    fillList();
    showSelected();
}

QString Edit_Uval::skriv_Click() {
    const QString pdf = plat::printPdfPath("qel-materialtabell.pdf", state_.printFolder);
    QWidget *panel = ctl("Utskr_panel")->asWidget();
    abortPrint_ = false;
    printing_ = true;
    panel->show();
    panel->raise();
    QCoreApplication::processEvents();
    const std::vector<PrintPage> pages = MaterialTablePages(edit_.entries, [this] {
        QCoreApplication::processEvents();
        return abortPrint_;
    });
    bool written = false;
    try {
        plat::PrinterCanvas printer(pdf, plat::PrinterCanvas::Output::Pdf);
        for (size_t p = 0; p < pages.size(); ++p) {
            // The document opens with its first page; a new page only between pages.
            if (p > 0)
                printer.newPage();
            printer.scaleCentimetres(0, 0);
            printer.setForeColor(kBlack);
            printer.setFontName("Arial");
            // The page frame: the title over a ruled head.
            printer.setFontSize(12);
            printer.setFontBold(true);
            printer.setCurrentX(2);
            printer.setCurrentY(1);
            printer.printText(languageText(681));
            printer.setFontBold(false);
            printer.line(2, 1.7, 19, 1.7);
            printer.setFontSize(8);
            for (const PrintCell &cell : pages[p].cells) {
                printer.setCurrentX(cell.x);
                printer.setCurrentY(cell.y);
                printer.printText(cell.text);
            }
        }
        written = printer.endDoc();
    } catch (const std::exception &) {
        written = false;
    }
    panel->hide();
    printing_ = false;
    if (!written) {
        prompt_.messageBox(languageText(7731));
        return {};
    }
    return pdf;
}

void Edit_Uval::ok_k_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    const std::map<int, int> moved = edit_.Accept(library_);
    if (accepted_)
        accepted_(moved);
    Unload();
}

void showEdit_Uval(Uval_calc &calculator) {
    QPointer<Uval_calc> calc(&calculator);
    auto &slot = windowSlot<Edit_Uval>();
    slot.unload();
    Edit_Uval &w = slot.load(
        MaterialLib(), currentPrompt(), popt().Language(),
        [calc](const std::map<int, int> &moved) {
            dataLibraries().MaterialLibChanged = vb::vbTrue;
            for (int k = 0; k <= 11; ++k) {
                LagerMaterialTyp &slot = popt().LagerMaterial_T(k);
                bool exists = vb::isOn(slot.Exist);
                MaterialTableEdit::FollowMaterial(moved, slot.nr, exists);
                if (!exists)
                    slot.Exist = 0;
            }
            if (!calc)
                return;
            calc->refillMaterialList();
            calc->rewriteRows();
            if (auto *combo = calc->find<plat::ComboBox>("mat_lista"))
                combo->setCurrentIndex(-1);
        },
        &calculator);
    w.setWindowFlag(Qt::Window);
    w.setWindowModality(Qt::ApplicationModal);
    w.showInFront();
}

} // namespace qel
