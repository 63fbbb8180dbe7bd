#include "ui/forms/option_form.h"

#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "platform/paths.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"
#include "startup/data_file_search.h"
#include "startup/heat_plant_start.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "ui_option_form.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QMenuBar>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include <filesystem>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

constexpr int kPages = 5;
constexpr std::array<int, kPages> kMenuTexts = {314, 2130, 2131, 2132, 4996};

void setMenuVisible(const std::string &name, bool visible) {
    if (const auto &controls = mainWindowState().controls)
        controls->setMenuVisible(name, visible);
}

void setMousePointer(int pointer) {
    if (const auto &controls = mainWindowState().controls)
        controls->setMousePointer(pointer);
}

std::string defaultPrinterName() {
    return QPrinterInfo::defaultPrinterName().toStdString();
}

} // namespace

OptionForm::OptionForm(State &state) : Form("OptionForm"), state_(state) {
    if (!state_.chooseColour)
        state_.chooseColour = [](QWidget *parent, QColor initial) -> std::optional<QColor> {
            const QColor c = QColorDialog::getColor(initial, parent);
            return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
        };
    if (!state_.chooseFont)
        state_.chooseFont = [](QWidget *parent, QFont initial) -> std::optional<QFont> {
            bool ok = false;
            const QFont f = QFontDialog::getFont(&ok, initial, parent);
            return ok ? std::optional<QFont>(f) : std::nullopt;
        };
    if (!state_.choosePrinter)
        state_.choosePrinter = [](QWidget *parent) -> std::optional<std::string> {
            QPrinter printer;
            QPrintDialog dialog(&printer, parent);
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
            return printer.printerName().toStdString();
        };
    if (!state_.installedPrinters)
        state_.installedPrinters = [] {
            std::vector<std::string> names;
            for (const QString &n : QPrinterInfo::availablePrinterNames())
                names.push_back(n.toStdString());
            return names;
        };
    if (!state_.pageHeight)
        state_.pageHeight = [] {
            const auto &m = mainModule();
            const int i = m.DefaultPrinterIndex;
            const QString name = i >= 0 && i < static_cast<int>(m.PrinterList.size())
                                     ? toQString(m.PrinterList[static_cast<size_t>(i)])
                                     : QString();
            QPrinter printer(QPrinterInfo::printerInfo(name));
            return printer.pageLayout().fullRect(QPageLayout::Point).height() * 20.0;
        };

    // The page choice is the dialog's own menu bar; its items are made before the form's controls.
    auto *menuBar = new QMenuBar(this);
    for (int n = 0; n < kPages; ++n) {
        auto *item = addAt<plat::MenuItem>("menu", n);
        item->setCaption(toQString(std::to_string(kMenuTexts[static_cast<size_t>(n)])));
        menuBar->addAction(item);
        connect(item, &QAction::triggered, this, [this, n] { showPage(n); });
    }

    Ui::OptionForm().setupUi(this);
    adoptControls();
    NumericBoxes &boxes = numericBoxes(*this);
    // Weekdays a week; more than 7 are taken as 7.
    boxes.number(ctl<plat::TextBox>("Vdag"), boxRange("Vdag", 0, 1e4, "d"), ctl<plat::Label>("VdagLabel"));
    boxes.number(ctl<plat::TextBox>("FreeSolar"), "FreeSolar", ctl<plat::Label>("FreeSolarLabel"));
    boxes.number(ctl<plat::TextBox>("FreePerson"), "FreePerson", ctl<plat::Label>("FreePersonLabel"));
    boxes.number(ctl<plat::TextBox>("effskala"), boxRange("effskala", 0, 1e9), "effskala");
    for (int i = 0; i < 4; ++i)
        boxes.number(ctl<plat::TextBox>("valm", i), boxRange("valm", 0, 100, "cm"),
                     ctl<plat::Frame>("Marginaler"));
    boxes.words(ctl<plat::TextBox>("FileDirBox"));
    boxes.words(ctl<plat::TextBox>("FileNameBox"));
    menuBar->setGeometry(0, 0, width(), 24);

    connect(ctl<plat::CommandButton>("Ok"), &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { Unload(); });
    // Also when the dialog sets the box: the menu item follows what the box shows.
    connect(ctl<plat::CheckBox>("AdvanceUser"), &QCheckBox::toggled, this,
            [](bool ticked) { setMenuVisible("MNUDiagramtyp_Indoor_TempSpec", ticked); });
    array<plat::OptionButton>("autoeffekt").on(&QRadioButton::clicked, [this](int i) {
        popt().ManuelScale = i == 0 ? vb::vbTrue : vb::vbFalse;
    });
    auto *scale = ctl<plat::TextBox>("effskala");
    connect(scale, &QLineEdit::textChanged, this, [this] { effskala_Change(); });
    scale->installEventFilter(this);
    array<plat::CommandButton>("Colch").on(&QPushButton::clicked, [this](int k) { Colch_Click(k); });
    connect(ctl<plat::CheckBox>("frames"), &QCheckBox::clicked, this,
            [](bool ticked) { popt().prints().mm_scale = ticked ? 1 : 0; });
    connect(ctl<plat::CheckBox>("Bold"), &QCheckBox::toggled, this, [this](bool ticked) {
        popt().prints().FontBold = ticked ? 1 : 0;
        auto *name = ctl<plat::Label>("Namn");
        QFont f = name->font();
        f.setBold(ticked);
        name->setFont(f);
    });
    connect(ctl<plat::CheckBox>("Italic"), &QCheckBox::toggled, this, [this](bool ticked) {
        popt().prints().FontItalic = ticked ? 1 : 0;
        auto *name = ctl<plat::Label>("Namn");
        QFont f = name->font();
        f.setItalic(ticked);
        name->setFont(f);
    });
    connect(ctl<plat::CommandButton>("BytFont"), &QPushButton::clicked, this, [this] { BytFont_Click(); });
    connect(ctl<plat::CommandButton>("Bytskrivare"), &QPushButton::clicked, this,
            [this] { Bytskrivare_Click(); });
    connect(ctl<plat::ListBox>("SpaceFiles"), &QListWidget::currentRowChanged, this,
            [this](int row) { SpaceFiles_Click(row); });
    // Typing while no entry is chosen changes nothing.
    connect(ctl<plat::TextBox>("FileDirBox"), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (folderRow_ >= 0)
            values_.folders[static_cast<size_t>(FolderPageEntries()[static_cast<size_t>(folderRow_)].slot)]
                ->Dir = toStdString(t);
    });
    connect(ctl<plat::TextBox>("FileNameBox"), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (folderRow_ >= 0)
            values_.folders[static_cast<size_t>(FolderPageEntries()[static_cast<size_t>(folderRow_)].slot)]
                ->Filename = toStdString(t);
    });
    connect(ctl<plat::CheckBox>("FileUpdateBox"), &QCheckBox::clicked, this, [this](bool ticked) {
        if (folderRow_ >= 0)
            values_.folders[static_cast<size_t>(FolderPageEntries()[static_cast<size_t>(folderRow_)].slot)]
                ->Update = ticked ? 1 : 0;
    });
    connect(ctl<plat::CommandButton>("ReadFile"), &QPushButton::clicked, this, [this] { ReadFile_Click(); });
    array<plat::OptionButton>("LanSelection").on(&QRadioButton::clicked, [this](int k) {
        LanSelection_Click(k);
        popt().ResetBlanket();
    });
    connect(ctl<plat::CheckBox>("Viewcode"), &QCheckBox::clicked, this, [](bool ticked) {
        languageGlobals().ViewTextCodes = ticked ? 1 : 0;
        if (ticked)
            setMenuVisible("Menu_SetLanguageTexts", true);
    });

    fill();
}

void OptionForm::fill() {
    ProgramSettings &settings = popt();
    filling_ = true;
    hide();
    try {
        Rename_OtionForm();
        values_ = ReadProgramOptions(settings, project());
        const ProgramOptionValues &v = values_;
        auto *start = ctl<plat::ComboBox>("SellectionOfStart");
        start->Clear();
        for (int i = 0; i < kStartCodes; ++i)
            start->AddItem(toQString(StartCodeText(i)));
        start->setListIndex(v.WorkingMode);
        ctl<plat::CheckBox>("Sel_printer")->setChecked(v.Sel_printer);
        ctl<plat::TextBox>("Vdag")->setText(toQString(v.Vdag));
        ctl<plat::TextBox>("FreeSolar")->setText(toQString(v.FreeSolar));
        ctl<plat::TextBox>("FreePerson")->setText(toQString(v.FreePerson));
        ctl<plat::CheckBox>("Viewcode")->setChecked(languageGlobals().ViewTextCodes != 0);
        ctl<plat::CheckBox>("AdvanceUser")->setChecked(mainModule().AdvanceUser != 0);
        fillLanguages();
        const int tab = settings.OptionTap;
        for (int n = 0; n < kPages; ++n)
            ctl<plat::Frame>("Page", n)->setVisible(tab >= 0 && tab <= 3 ? n == tab : n == 4);
        if (mainModule().PrinterList.empty()) {
            askUser(languageText(5102), MsgButtons::OK, MsgIcon::None, languageText(314));
        } else {
            const auto &m = mainModule();
            const int i = m.DefaultPrinterIndex;
            if (i >= 0 && i < static_cast<int>(m.PrinterList.size()))
                ctl<plat::Label>("Printername")->setText(toQString(m.PrinterList[static_cast<size_t>(i)]));
            setFontFields(font());
            ctl<plat::CheckBox>("frames")->setChecked(settings.prints().mm_scale != 0);
        }
        for (int k = 0; k < 5; ++k)
            setSample(k, v.Co[static_cast<size_t>(k)]);
        ctl<plat::TextBox>("effskala")->setText(toQString(v.effskala));
        ctl<plat::OptionButton>("autoeffekt", v.manualScale ? 0 : 1)->setChecked(true);
        ctl<plat::CheckBox>("OP_Raster")->setChecked(v.Raster);
        for (int i = 0; i < 3; ++i)
            ctl<plat::CheckBox>("Memkurv", i)->setChecked(v.Memkurv[static_cast<size_t>(i)]);
        ctl<plat::CheckBox>("lines")->setChecked(v.lines);
        ctl<plat::CheckBox>("Symetri")->setChecked(v.Symetri);
        for (int i = 0; i < 4; ++i)
            ctl<plat::TextBox>("valm", i)->setText(toQString(v.valm[static_cast<size_t>(i)]));
        for (int i = 0; i < 10; ++i)
            if (auto *box = find<plat::CheckBox>("Diag_m2", i))
                box->setChecked(v.Diag_m2[static_cast<size_t>(i)]);
        ctl<plat::CheckBox>("Timskala")->setChecked(v.HourScale);
        fillFileList();
        ctl<plat::CommandButton>("ReadFile")->setVisible(false);
        ctl<plat::Label>("WaitPanel")->setVisible(false);
    } catch (const std::exception &error) {
        ShowFileMessage(std::string("Error in Class:OptionForm,Load form:Error:") + error.what());
    }
    filling_ = false;
    filled_ = !mainModule().PrinterList.empty();
    Form_Activate();
}

void OptionForm::Rename_OtionForm() {
    auto *printer = ctl<plat::Label>("Printername");
    auto *fontName = ctl<plat::Label>("Namn");
    const QString printerShown = printer->text(), fontShown = fontName->text();
    TranslateFormTexts(*this, popt().Language());
    // The two labels show a printer and a font, not their captions, once the dialog is filled.
    if (filled_) {
        printer->setText(printerShown);
        fontName->setText(fontShown);
    }
    fillFileList();
    for (int n = 0; n < kPages; ++n)
        ctl<plat::MenuItem>("menu", n)->setCaption(
            toQString(languageText(kMenuTexts[static_cast<size_t>(n)])));
}

void OptionForm::fillFileList() {
    auto *list = ctl<plat::ListBox>("SpaceFiles");
    const QSignalBlocker block(list);
    list->Clear();
    for (const FolderPageEntry &e : FolderPageEntries())
        list->AddItem(toQString(e.fixedText ? std::string(e.fixedText) : languageText(e.listText)));
    if (folderRow_ >= 0)
        list->setListIndex(folderRow_);
}

void OptionForm::fillLanguages() {
    const std::string folder = popt().GetAdress().Language().Dir;
    languages_ = LanguageChoices(plat::toLocalPath(folder));
    const int current = CurrentLanguageChoice(languages_, popt().DefinedLanguage());
    for (int k = 0; k < kLanguageChoices; ++k) {
        auto *option = ctl<plat::OptionButton>("LanSelection", k);
        auto *flag = ctl<plat::Image>("LanSelectionFlag", k);
        const bool filled = k < static_cast<int>(languages_.size());
        option->setVisible(k == 0 || filled);
        flag->setVisible(k == 0 || filled);
        if (!filled)
            continue;
        option->setCaption(toQString(languages_[static_cast<size_t>(k)].name));
        const auto &file = languages_[static_cast<size_t>(k)].flag;
        if (!file.empty()) {
            QPixmap picture;
            if (!picture.load(QString::fromStdString(file.string())))
                throw std::runtime_error("the flag " + file.string() + " is no picture");
            flag->setPixmap(picture.scaled(flag->size(), Qt::KeepAspectRatio));
        }
    }
    // The current language is selected without loading it again: the dialog shows its texts already.
    if (current >= 0)
        ctl<plat::OptionButton>("LanSelection", current)->setChecked(true);
    ctl<plat::OptionButton>("RegSel", values_.RegSel == 1 ? 1 : 0)->setChecked(true);
}

void OptionForm::showPage(int n) {
    for (int i = 0; i < kPages; ++i)
        ctl<plat::Frame>("Page", i)->setVisible(i == n);
    popt().OptionTap = static_cast<std::int16_t>(n);
}

void OptionForm::Form_Activate() {
    ctl<plat::CheckBox>("AdvanceUser")->setChecked(mainModule().AdvanceUser != 0);
    ctl<plat::CheckBox>("TagLine")->setChecked(mainModule().CurvesAsBars != 0);
    ctl<plat::CheckBox>("Viewcode")->setVisible(DeveloperWordGiven(popt().StartString, popt().DeveloperWord));
    if (mainModule().PrinterList.empty())
        ctl<plat::CheckBox>("Sel_printer")->setChecked(popt().SelectedPrinter != 0);
}

void OptionForm::userActivated() {
    Form_Activate();
}

bool OptionForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn && watched == find<plat::TextBox>("effskala") && !filling_) {
        popt().ManuelScale = vb::vbTrue;
        ctl<plat::OptionButton>("autoeffekt", 0)->setChecked(true);
    }
    return Form::eventFilter(watched, event);
}

void OptionForm::effskala_Change() {
    auto *box = ctl<plat::TextBox>("effskala");
    const QString valid = toQString(ValidPowerScaleText(toStdString(box->text())));
    if (valid != box->text())
        box->setText(valid);
}

void OptionForm::setSample(int k, std::int32_t colour) {
    auto *sample = ctl<plat::PictureBox>("Co", k);
    values_.Co[static_cast<size_t>(k)] = colour;
    QImage image(sample->size(), QImage::Format_RGB32);
    image.fill(plat::toQColor(colour));
    sample->setImage(image);
}

void OptionForm::Colch_Click(int k) {
    const QColor initial = plat::toQColor(values_.Co[static_cast<size_t>(k)]);
    const std::optional<QColor> chosen = besideBox([&] { return state_.chooseColour(this, initial); });
    setSample(k, plat::fromQColor(chosen.value_or(initial)));
}

void OptionForm::setFontFields(const QFont &f) {
    auto *name = ctl<plat::Label>("Namn");
    name->setText(f.family());
    name->setFont(f);
    ctl<plat::Label>("size")->setText(QString::number(f.pointSizeF()));
    ctl<plat::CheckBox>("Bold")->setChecked(f.bold());
    ctl<plat::CheckBox>("Italic")->setChecked(f.italic());
}

void OptionForm::BytFont_Click() {
    const QFont initial = ctl<plat::Label>("Namn")->font();
    const std::optional<QFont> chosen = besideBox([&] { return state_.chooseFont(this, initial); });
    if (!chosen)
        return;
    setFontFields(*chosen);
    PrinterProp &p = popt().prints();
    p.FontName = toStdString(chosen->family());
    p.FontBold = chosen->bold() ? 1 : 0;
    p.FontItalic = chosen->italic() ? 1 : 0;
    p.Fontsize = static_cast<std::int16_t>(vb::CInt(chosen->pointSizeF()));
}

void OptionForm::Bytskrivare_Click() {
    MainModuleGlobals &m = mainModule();
    std::optional<std::string> chosen;
    try {
        chosen = besideBox([&] { return state_.choosePrinter(this); });
    } catch (const std::exception &) {
        // The printer stays as it was; the list is rebuilt all the same.
    }
    QApplication::beep();
    // The list and the current printer follow the system's printers.
    const std::vector<std::string> printers = state_.installedPrinters();
    const std::string current =
        chosen ? *chosen
        : (m.DefaultPrinterIndex >= 0 && m.DefaultPrinterIndex < static_cast<int>(m.PrinterList.size()))
            ? m.PrinterList[static_cast<size_t>(m.DefaultPrinterIndex)]
            : defaultPrinterName();
    m.PrinterList.clear();
    for (size_t i = 0; i < printers.size() && i <= 512; ++i) {
        m.PrinterList.push_back(printers[i]);
        if (printers[i] == current)
            m.DefaultPrinterIndex = static_cast<std::int16_t>(i);
    }
    (void)SettledPageHeight(state_.pageHeight);
    ctl<plat::Label>("Printername")->setText(toQString(current));
}

void OptionForm::SpaceFiles_Click(int row) {
    if (row < 0 || row >= static_cast<int>(FolderPageEntries().size()))
        return;
    const FolderPageEntry &e = FolderPageEntries()[static_cast<size_t>(row)];
    folderRow_ = row;
    auto *read = ctl<plat::CommandButton>("ReadFile");
    read->setVisible(e.readButton);
    ctl<plat::Label>("ovskrinfo")->setText(toQString(languageText(e.explanation)));
    const AdressSpec &copy = *values_.folders[static_cast<size_t>(e.slot)];
    const AdressSpec shown = copy;
    ctl<plat::TextBox>("FileDirBox")->setText(toQString(shown.Dir));
    ctl<plat::TextBox>("FileNameBox")->setText(toQString(shown.Filename));
    ctl<plat::CheckBox>("FileUpdateBox")->setChecked(shown.Update != 0);
    ctl<plat::Label>("FileNameBoxL")
        ->setText(e.nameKey ? toQString(popt().GetAdress().Filename(e.nameKey)) : QString());
}

void OptionForm::ReadFile_Click() {
    if (folderRow_ < 0 || FolderPageEntries()[static_cast<size_t>(folderRow_)].slot != kHeatPlantSlot)
        return;
    auto *wait = ctl<plat::Label>("WaitPanel");
    wait->setVisible(true);
    QTimer::singleShot(200, wait, [wait] { wait->setVisible(false); });
    const std::string path =
        HeatPlantReadPath(toStdString(ctl<plat::TextBox>("FileDirBox")->text()),
                          toStdString(ctl<plat::TextBox>("FileNameBox")->text()), popt().DefinedLanguage());
    std::error_code ec;
    if (!std::filesystem::exists(plat::toLocalPath(path), ec)) {
        besideBox([&] { tellUser("Filen " + path + " finns ej!"); });
        return;
    }
    DataFile file{plat::toLocalPath(path), std::nullopt};
    try {
        readHeatPlantLibrary(file);
    } catch (const LibraryReadError &error) {
        besideBox([&] { tellUser(error.what()); });
    }
}

void OptionForm::LanSelection_Click(int k) {
    if (k >= static_cast<int>(languages_.size()))
        return;
    popt().setDefinedLanguageProperty(languages_[static_cast<size_t>(k)].name);
    Rename_OtionForm();
}

void OptionForm::collect() {
    ProgramOptionValues &v = values_;
    v.Vdag = toStdString(ctl<plat::TextBox>("Vdag")->text());
    v.FreeSolar = toStdString(ctl<plat::TextBox>("FreeSolar")->text());
    v.FreePerson = toStdString(ctl<plat::TextBox>("FreePerson")->text());
    v.WorkingMode = std::max(0, ctl<plat::ComboBox>("SellectionOfStart")->ListIndex());
    v.CurvesAsBars = ctl<plat::CheckBox>("TagLine")->isChecked();
    v.AdvanceUser = ctl<plat::CheckBox>("AdvanceUser")->isChecked();
    for (int i = 0; i < 3; ++i)
        v.Memkurv[static_cast<size_t>(i)] = ctl<plat::CheckBox>("Memkurv", i)->isChecked();
    v.effskala = toStdString(ctl<plat::TextBox>("effskala")->text());
    v.manualScale = ctl<plat::OptionButton>("autoeffekt", 0)->isChecked();
    v.lines = ctl<plat::CheckBox>("lines")->isChecked();
    v.Raster = ctl<plat::CheckBox>("OP_Raster")->isChecked();
    v.HourScale = ctl<plat::CheckBox>("Timskala")->isChecked();
    v.Symetri = ctl<plat::CheckBox>("Symetri")->isChecked();
    v.showmeny = ctl<plat::CheckBox>("showmeny")->isChecked();
    v.showmaxandmin = ctl<plat::CheckBox>("showmaxandmin")->isChecked();
    for (int i = 0; i < 10; ++i)
        if (auto *box = find<plat::CheckBox>("Diag_m2", i))
            v.Diag_m2[static_cast<size_t>(i)] = box->isChecked();
    for (int i = 0; i < 4; ++i)
        v.valm[static_cast<size_t>(i)] = toStdString(ctl<plat::TextBox>("valm", i)->text());
    v.Sel_printer = ctl<plat::CheckBox>("Sel_printer")->isChecked();
    v.RegSel = ctl<plat::OptionButton>("RegSel", 0)->isChecked()   ? 0
               : ctl<plat::OptionButton>("RegSel", 1)->isChecked() ? 1
                                                                   : -1;
}

std::string OptionForm::fieldDescription(const std::string &field) const {
    if (auto *label = find<plat::Label>(toQString(field + "Label")))
        return toStdString(plat::displayCaption(label->text()));
    if (field.rfind("valm_", 0) == 0) {
        // The margin boxes lie around a sketch of the page: top, right, left, bottom.
        const std::string sides[] = {languageText(7645), languageText(7646), languageText(7647),
                                     languageText(7648)}; // top, right, left, bottom
        const auto side = static_cast<size_t>(std::stoi(field.substr(5)) & 3);
        const std::string margins =
            toStdString(plat::displayCaption(ctl<plat::Frame>("Marginaler")->title()));
        return margins + ", " + sides[side];
    }
    return field;
}

void OptionForm::Ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    collect();
    setMousePointer(11);
    const OptionApplyResult result = ApplyProgramOptions(values_, popt(), project(), mainModule());
    setMousePointer(0);
    if (result.error) {
        const std::string &field = result.error->field;
        const std::string where = fieldDescription(field);
        // "The field "<where>" holds "<text>", which is not a number. Nothing was stored; ..."
        const std::string message =
            languageText(7642) + where + languageText(7643) + result.error->text + languageText(7644);
        besideBox([&] { askUser(message, MsgButtons::OK, MsgIcon::Exclamation, languageText(314)); });
        const int dash = static_cast<int>(field.find('_'));
        if (auto *box = dash > 0 ? find<plat::TextBox>(toQString(field.substr(0, static_cast<size_t>(dash))),
                                                       std::stoi(field.substr(static_cast<size_t>(dash) + 1)))
                                 : find<plat::TextBox>(toQString(field))) {
            box->setFocus();
            box->selectAll();
        }
        return;
    }
    if (result.projectChanged)
        StampDateTime(project());
    // The diagrams show the new options at once, before the run's results replace them.
    if (mainModule().ResultsWindowOpen != 0 && resultDiagrams().windows)
        DrawResultDiagrams();
    if (const auto &recalculate = mainWindowState().calculation.recalculate)
        recalculate();
    Unload();
}

bool OptionForm::queryUnload() {
    ProgramSettings &settings = popt();
    if (settings.DontUseReg == 0)
        settings.Transfer_FromTo_Reg("Save");
    (void)settings.SaveIniFile(settings.GetAdress().Program().Dir);
    for (int k = 0; k < kLanguageChoices; ++k) {
        auto *option = ctl<plat::OptionButton>("LanSelection", k);
        if (option->isChecked() && k < static_cast<int>(languages_.size())) {
            settings.Language().DefinedLanguage = languages_[static_cast<size_t>(k)].name;
            break;
        }
    }
    return true;
}

OptionForm &showOptionForm() {
    OptionForm &form = windowSlot<OptionForm>().load();
    form.showInFront();
    SetCurrentForm(&form);
    return form;
}

} // namespace qel
