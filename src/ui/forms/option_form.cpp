#include "ui/forms/option_form.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_results.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "economy/forms/energitaxa.h"
#include "platform/paths.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_services.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_translations.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"
#include "startup/data_file_search.h"
#include "startup/heat_plant_start.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_prompt.h"
#include "startup/program_state.h"
#include "startup/result_diagrams.h"
#include "ui/forms/program_windows_state.h"
#include "ui_option_form.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>

#include <filesystem>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

constexpr int kPages = 5;
constexpr std::array<int, kPages> kMenuTexts = {314, 2130, 2131, 2132, 4996};

// The print module's services; null, the user told why once a command asked, when it cannot be loaded.
const plat::PrintServices *printing(bool tell) {
    std::string why;
    const plat::PrintServices *services = plat::printServices(why);
    if (!services && tell)
        tellUser(why);
    return services;
}

std::string defaultPrinterName() {
    const plat::PrintServices *services = printing(false);
    return services ? services->defaultPrinterName() : std::string();
}

} // namespace

void OptionForm::setMenuVisible(const std::string &name, bool visible) {
    if (const auto &controls = program_.mainWindow.controls)
        controls->setMenuVisible(name, visible);
}

void OptionForm::setMousePointer(int pointer) {
    if (const auto &controls = program_.mainWindow.controls)
        controls->setMousePointer(pointer);
}

OptionForm::OptionForm(State &state, ProgramSettings &settings, Project &project, OptionFormProgram program)
    : Form("OptionForm"), state_(state), settings_(settings), project_(project), program_(program),
      ui_(std::make_unique<Ui::OptionForm>()) {
    installDefaultChoosers();

    // The page choice is the dialog's own menu bar; its items are made before the form's controls.
    auto *menuBar = new QMenuBar(this);
    for (int n = 0; n < kPages; ++n) {
        auto *item = addAt<plat::MenuItem>("menu", n);
        menu_[static_cast<std::size_t>(n)] = item;
        item->setCaption(toQString(std::to_string(kMenuTexts[static_cast<size_t>(n)])));
        menuBar->addAction(item);
        connect(item, &QAction::triggered, this, [this, n] { showPage(n); });
    }

    ui_->setupUi(this);
    adoptControls();
    gatherArrays();
    NumericBoxes &boxes = numericBoxes(*this, programServices());
    // Weekdays a week, as the project's day-type factor takes them.
    boxes.number(ui_->Vdag, "DayTypeFactor(1)", ui_->VdagLabel);
    boxes.number(ui_->FreeSolar, "FreeSolar", ui_->FreeSolarLabel);
    boxes.number(ui_->FreePerson, "FreePerson", ui_->FreePersonLabel);
    boxes.number(ui_->effskala, boxRange("effskala", 0, 1e9), "effskala");
    for (int i = 0; i < 4; ++i)
        boxes.number(at(valm_, i), boxRange("valm", 0, 100, "cm"), ui_->Marginaler);
    boxes.words(ui_->FileDirBox);
    boxes.words(ui_->FileNameBox);
    menuBar->setGeometry(0, 0, width(), 24);

    connectControls();

    fill();
}

// The program's own dialogs and printers wherever the state was given none.
void OptionForm::installDefaultChoosers() {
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
            const plat::PrintServices *services = printing(true);
            return services ? services->choosePrinter(parent) : std::nullopt;
        };
    if (!state_.installedPrinters)
        state_.installedPrinters = [] {
            const plat::PrintServices *services = printing(false);
            return services ? services->printerNames() : std::vector<std::string>();
        };
    // The state outlives the dialog: the page height holds the program's globals, not the dialog.
    if (!state_.pageHeight)
        state_.pageHeight = [main = &program_.main] {
            const auto &m = *main;
            const int i = m.DefaultPrinterIndex;
            const std::string name = i >= 0 && i < static_cast<int>(m.PrinterList.size())
                                         ? m.PrinterList[static_cast<size_t>(i)]
                                         : std::string();
            // Without the print module, an A4 sheet.
            const plat::PrintServices *services = printing(false);
            return (services ? services->sheetHeightPoints(name) : 842.0) * 20.0;
        };
}

void OptionForm::connectControls() {
    connect(ui_->Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // The project's electricity tariff: the settings dialog closes first.
    connect(ui_->EnergyPrices, &QPushButton::clicked, this, [this] {
        Unload();
        showEnergitaxa(
            project_, settings_.Language(), [] { projectGlobals().ResultsRefresh = 1; }, programServices(),
            programDesktop());
    });
    // Also when the dialog sets the box: the menu item follows what the box shows.
    connect(ui_->AdvanceUser, &QCheckBox::toggled, this,
            [this](bool ticked) { setMenuVisible("MNUDiagramtyp_Indoor_TempSpec", ticked); });
    onEach(this, autoeffekt_, &QRadioButton::clicked,
           [this](int i) { settings_.ManuelScale = i == 0 ? vb::vbTrue : vb::vbFalse; });
    auto *scale = ui_->effskala;
    connect(scale, &QLineEdit::textChanged, this, [this] { effskala_Change(); });
    scale->installEventFilter(this);
    onEach(this, colch_, &QPushButton::clicked, [this](int k) { Colch_Click(k); });
    connect(ui_->frames, &QCheckBox::clicked, this,
            [this](bool ticked) { settings_.prints().mm_scale = ticked ? 1 : 0; });
    connect(ui_->Bold, &QCheckBox::toggled, this, [this](bool ticked) {
        settings_.prints().FontBold = ticked ? 1 : 0;
        auto *name = ui_->Namn;
        QFont f = name->font();
        f.setBold(ticked);
        name->setFont(f);
    });
    connect(ui_->Italic, &QCheckBox::toggled, this, [this](bool ticked) {
        settings_.prints().FontItalic = ticked ? 1 : 0;
        auto *name = ui_->Namn;
        QFont f = name->font();
        f.setItalic(ticked);
        name->setFont(f);
    });
    connect(ui_->BytFont, &QPushButton::clicked, this, [this] { BytFont_Click(); });
    connect(ui_->Bytskrivare, &QPushButton::clicked, this, [this] { Bytskrivare_Click(); });
    connect(ui_->SpaceFiles, &QListWidget::currentRowChanged, this,
            [this](int row) { SpaceFiles_Click(row); });
    // Typing while no entry is chosen changes nothing.
    connect(ui_->FileDirBox, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (folderRow_ >= 0)
            values_.folders[static_cast<size_t>(FolderPageEntries()[static_cast<size_t>(folderRow_)].slot)]
                ->Dir = toStdString(t);
    });
    connect(ui_->FileNameBox, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (folderRow_ >= 0)
            values_.folders[static_cast<size_t>(FolderPageEntries()[static_cast<size_t>(folderRow_)].slot)]
                ->Filename = toStdString(t);
    });
    connect(ui_->FileUpdateBox, &QCheckBox::clicked, this, [this](bool ticked) {
        if (folderRow_ >= 0)
            values_.folders[static_cast<size_t>(FolderPageEntries()[static_cast<size_t>(folderRow_)].slot)]
                ->Update = ticked ? 1 : 0;
    });
    connect(ui_->ReadFile, &QPushButton::clicked, this, [this] { ReadFile_Click(); });
    onEach(this, lanSelection_, &QRadioButton::clicked, [this](int k) {
        LanSelection_Click(k);
        settings_.ResetBlanket();
    });
    connect(ui_->Viewcode, &QCheckBox::clicked, this, [this](bool ticked) {
        program_.language.ViewTextCodes = ticked ? 1 : 0;
        if (ticked)
            setMenuVisible("Menu_SetLanguageTexts", true);
    });
}

// The control arrays, gathered from the form once.
void OptionForm::gatherArrays() {
    page_ = {ui_->Page_0, ui_->Page_1, ui_->Page_2, ui_->Page_3, ui_->Page_4};
    memkurv_ = {ui_->Memkurv_0, ui_->Memkurv_1, ui_->Memkurv_2};
    autoeffekt_ = {ui_->autoeffekt_0, ui_->autoeffekt_1};
    valm_ = {ui_->valm_0, ui_->valm_1, ui_->valm_2, ui_->valm_3};
    diag_m2_ = {ui_->Diag_m2_0, ui_->Diag_m2_1, nullptr,        ui_->Diag_m2_3, nullptr,
                ui_->Diag_m2_5, nullptr,        ui_->Diag_m2_7, nullptr,        ui_->Diag_m2_9};
    colch_ = {ui_->Colch_0, ui_->Colch_1, ui_->Colch_2, ui_->Colch_3, ui_->Colch_4};
    co_ = {ui_->Co_0, ui_->Co_1, ui_->Co_2, ui_->Co_3, ui_->Co_4};
    lanSelection_ = {ui_->LanSelection_0, ui_->LanSelection_1, ui_->LanSelection_2,
                     ui_->LanSelection_3, ui_->LanSelection_4, ui_->LanSelection_5,
                     ui_->LanSelection_6, ui_->LanSelection_7, ui_->LanSelection_8};
    lanSelectionFlag_ = {ui_->LanSelectionFlag_0, ui_->LanSelectionFlag_1, ui_->LanSelectionFlag_2,
                         ui_->LanSelectionFlag_3, ui_->LanSelectionFlag_4, ui_->LanSelectionFlag_5,
                         ui_->LanSelectionFlag_6, ui_->LanSelectionFlag_7, ui_->LanSelectionFlag_8};
    regSel_ = {ui_->RegSel_0, ui_->RegSel_1};
}

OptionForm::~OptionForm() = default;

void OptionForm::fill() {
    ProgramSettings &settings = settings_;
    filling_ = true;
    hide();
    try {
        Rename_OtionForm();
        values_ = ReadProgramOptions(settings, project_);
        const ProgramOptionValues &v = values_;
        auto *start = ui_->SellectionOfStart;
        start->Clear();
        for (int i = 0; i < kStartCodes; ++i)
            start->AddItem(toQString(StartCodeText(i)));
        start->setListIndex(v.WorkingMode);
        ui_->Sel_printer->setChecked(v.Sel_printer);
        ui_->Vdag->setText(toQString(v.Vdag));
        ui_->FreeSolar->setText(toQString(v.FreeSolar));
        ui_->FreePerson->setText(toQString(v.FreePerson));
        ui_->Viewcode->setChecked(program_.language.ViewTextCodes != 0);
        ui_->AdvanceUser->setChecked(program_.main.AdvanceUser != 0);
        fillLanguages();
        const int tab = settings.OptionTap;
        for (int n = 0; n < kPages; ++n)
            at(page_, n)->setVisible(tab >= 0 && tab <= 3 ? n == tab : n == 4);
        if (program_.main.PrinterList.empty()) {
            askUser(languageText(5102), MsgButtons::OK, MsgIcon::None, languageText(314));
        } else {
            const auto &m = program_.main;
            const int i = m.DefaultPrinterIndex;
            if (i >= 0 && i < static_cast<int>(m.PrinterList.size()))
                ui_->Printername->setText(toQString(m.PrinterList[static_cast<size_t>(i)]));
            setFontFields(font());
            ui_->frames->setChecked(settings.prints().mm_scale != 0);
        }
        for (int k = 0; k < 5; ++k)
            setSample(k, v.Co[static_cast<size_t>(k)]);
        ui_->effskala->setText(toQString(v.effskala));
        at(autoeffekt_, v.manualScale ? 0 : 1)->setChecked(true);
        ui_->OP_Raster->setChecked(v.Raster);
        for (int i = 0; i < 3; ++i)
            at(memkurv_, i)->setChecked(v.Memkurv[static_cast<size_t>(i)]);
        ui_->lines->setChecked(v.lines);
        ui_->Symetri->setChecked(v.Symetri);
        for (int i = 0; i < 4; ++i)
            at(valm_, i)->setText(toQString(v.valm[static_cast<size_t>(i)]));
        for (int i = 0; i < 10; ++i)
            if (auto *box = at(diag_m2_, i))
                box->setChecked(v.Diag_m2[static_cast<size_t>(i)]);
        ui_->Timskala->setChecked(v.HourScale);
        fillFileList();
        ui_->ReadFile->setVisible(false);
        ui_->WaitPanel->setVisible(false);
    } catch (const std::exception &error) {
        ShowFileMessage(std::string("Error in Class:OptionForm,Load form:Error:") + error.what());
    }
    filling_ = false;
    filled_ = !program_.main.PrinterList.empty();
    Form_Activate();
}

void OptionForm::Rename_OtionForm() {
    auto *printer = ui_->Printername;
    auto *fontName = ui_->Namn;
    const QString printerShown = printer->text(), fontShown = fontName->text();
    TranslateFormTexts(*this, settings_.Language());
    // The two labels show a printer and a font, not their captions, once the dialog is filled.
    if (filled_) {
        printer->setText(printerShown);
        fontName->setText(fontShown);
    }
    fillFileList();
    for (int n = 0; n < kPages; ++n)
        at(menu_, n)->setCaption(toQString(languageText(kMenuTexts[static_cast<size_t>(n)])));
}

void OptionForm::fillFileList() {
    auto *list = ui_->SpaceFiles;
    const QSignalBlocker block(list);
    list->Clear();
    for (const FolderPageEntry &e : FolderPageEntries())
        list->AddItem(toQString(e.fixedText ? std::string(e.fixedText) : languageText(e.listText)));
    if (folderRow_ >= 0)
        list->setListIndex(folderRow_);
}

void OptionForm::fillLanguages() {
    const std::string folder = settings_.GetAdress().Language().Dir;
    languages_ = LanguageChoices(plat::toLocalPath(folder));
    const int current = CurrentLanguageChoice(languages_, settings_.DefinedLanguage());
    for (int k = 0; k < kLanguageChoices; ++k) {
        auto *option = at(lanSelection_, k);
        auto *flag = at(lanSelectionFlag_, k);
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
        at(lanSelection_, current)->setChecked(true);
    at(regSel_, values_.RegSel == 1 ? 1 : 0)->setChecked(true);
}

void OptionForm::showPage(int n) {
    for (int i = 0; i < kPages; ++i)
        at(page_, i)->setVisible(i == n);
    settings_.OptionTap = static_cast<std::int16_t>(n);
}

void OptionForm::Form_Activate() {
    ui_->AdvanceUser->setChecked(program_.main.AdvanceUser != 0);
    ui_->TagLine->setChecked(program_.main.CurvesAsBars != 0);
    ui_->Viewcode->setVisible(DeveloperWordGiven(settings_.StartString, settings_.DeveloperWord));
    if (program_.main.PrinterList.empty())
        ui_->Sel_printer->setChecked(settings_.SelectedPrinter != 0);
}

void OptionForm::userActivated() {
    Form_Activate();
}

bool OptionForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn && watched == ui_->effskala && !filling_) {
        settings_.ManuelScale = vb::vbTrue;
        at(autoeffekt_, 0)->setChecked(true);
    }
    return Form::eventFilter(watched, event);
}

void OptionForm::effskala_Change() {
    auto *box = ui_->effskala;
    const QString valid = toQString(ValidPowerScaleText(toStdString(box->text())));
    if (valid != box->text())
        box->setText(valid);
}

void OptionForm::setSample(int k, std::int32_t colour) {
    auto *sample = at(co_, k);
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
    auto *name = ui_->Namn;
    name->setText(f.family());
    name->setFont(f);
    ui_->size->setText(QString::number(f.pointSizeF()));
    ui_->Bold->setChecked(f.bold());
    ui_->Italic->setChecked(f.italic());
}

void OptionForm::BytFont_Click() {
    const QFont initial = ui_->Namn->font();
    const std::optional<QFont> chosen = besideBox([&] { return state_.chooseFont(this, initial); });
    if (!chosen)
        return;
    setFontFields(*chosen);
    PrinterProp &p = settings_.prints();
    p.FontName = toStdString(chosen->family());
    p.FontBold = chosen->bold() ? 1 : 0;
    p.FontItalic = chosen->italic() ? 1 : 0;
    p.Fontsize = static_cast<std::int16_t>(vb::CInt(chosen->pointSizeF()));
}

void OptionForm::Bytskrivare_Click() {
    MainModuleGlobals &m = program_.main;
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
    ui_->Printername->setText(toQString(current));
}

void OptionForm::SpaceFiles_Click(int row) {
    if (row < 0 || row >= static_cast<int>(FolderPageEntries().size()))
        return;
    const FolderPageEntry &e = FolderPageEntries()[static_cast<size_t>(row)];
    folderRow_ = row;
    auto *read = ui_->ReadFile;
    read->setVisible(e.readButton);
    ui_->ovskrinfo->setText(toQString(languageText(e.explanation)));
    const AdressSpec &copy = *values_.folders[static_cast<size_t>(e.slot)];
    const AdressSpec shown = copy;
    ui_->FileDirBox->setText(toQString(shown.Dir));
    ui_->FileNameBox->setText(toQString(shown.Filename));
    ui_->FileUpdateBox->setChecked(shown.Update != 0);
    ui_->FileNameBoxL->setText(e.nameKey ? toQString(settings_.GetAdress().Filename(e.nameKey)) : QString());
}

void OptionForm::ReadFile_Click() {
    if (folderRow_ < 0 || FolderPageEntries()[static_cast<size_t>(folderRow_)].slot != kHeatPlantSlot)
        return;
    auto *wait = ui_->WaitPanel;
    wait->setVisible(true);
    QTimer::singleShot(200, wait, [wait] { wait->setVisible(false); });
    const std::string path =
        HeatPlantReadPath(toStdString(ui_->FileDirBox->text()), toStdString(ui_->FileNameBox->text()),
                          settings_.DefinedLanguage());
    std::error_code ec;
    if (!std::filesystem::exists(plat::toLocalPath(path), ec)) {
        besideBox([&] { tellUser("Filen " + path + " finns ej!"); });
        return;
    }
    // A damaged library is named with its reason, as at start; the one in use stays.
    std::string refusal;
    DataFile file{plat::toLocalPath(path), ReadWholeLibrary(plat::toLocalPath(path), refusal)};
    if (!file.input) {
        besideBox([&] { tellUser(refusal); });
        return;
    }
    try {
        readHeatPlantLibrary(file);
    } catch (const LibraryReadError &error) {
        besideBox([&] { tellUser(error.what()); });
    }
}

void OptionForm::LanSelection_Click(int k) {
    if (k >= static_cast<int>(languages_.size()))
        return;
    const Language before = settings_.Language();
    settings_.setDefinedLanguageProperty(languages_[static_cast<size_t>(k)].name);
    Rename_OtionForm();
    followProgramLanguage(before);
}

void OptionForm::collect() {
    ProgramOptionValues &v = values_;
    v.Vdag = toStdString(ui_->Vdag->text());
    v.FreeSolar = toStdString(ui_->FreeSolar->text());
    v.FreePerson = toStdString(ui_->FreePerson->text());
    v.WorkingMode = std::max(0, ui_->SellectionOfStart->ListIndex());
    v.CurvesAsBars = ui_->TagLine->isChecked();
    v.AdvanceUser = ui_->AdvanceUser->isChecked();
    for (int i = 0; i < 3; ++i)
        v.Memkurv[static_cast<size_t>(i)] = at(memkurv_, i)->isChecked();
    v.effskala = toStdString(ui_->effskala->text());
    v.manualScale = at(autoeffekt_, 0)->isChecked();
    v.lines = ui_->lines->isChecked();
    v.Raster = ui_->OP_Raster->isChecked();
    v.HourScale = ui_->Timskala->isChecked();
    v.Symetri = ui_->Symetri->isChecked();
    v.showmeny = ui_->showmeny->isChecked();
    v.showmaxandmin = ui_->showmaxandmin->isChecked();
    for (int i = 0; i < 10; ++i)
        if (auto *box = at(diag_m2_, i))
            v.Diag_m2[static_cast<size_t>(i)] = box->isChecked();
    for (int i = 0; i < 4; ++i)
        v.valm[static_cast<size_t>(i)] = toStdString(at(valm_, i)->text());
    v.Sel_printer = ui_->Sel_printer->isChecked();
    v.RegSel = at(regSel_, 0)->isChecked() ? 0 : at(regSel_, 1)->isChecked() ? 1 : -1;
}

OptionForm::FieldControls OptionForm::fieldControls(const std::string &field) const {
    const std::pair<const char *, FieldControls> fields[] = {
        {"Vdag", {ui_->Vdag, ui_->VdagLabel}},
        {"FreeSolar", {ui_->FreeSolar, ui_->FreeSolarLabel}},
        {"FreePerson", {ui_->FreePerson, ui_->FreePersonLabel}},
        {"valm_0", {at(valm_, 0), nullptr}},
        {"valm_1", {at(valm_, 1), nullptr}},
        {"valm_2", {at(valm_, 2), nullptr}},
        {"valm_3", {at(valm_, 3), nullptr}}};
    for (const auto &[name, controls] : fields)
        if (field == name)
            return controls;
    return {};
}

std::string OptionForm::fieldDescription(const std::string &field) const {
    if (plat::Label *label = fieldControls(field).label)
        return toStdString(plat::displayCaption(label->text()));
    if (field.rfind("valm_", 0) == 0) {
        // The margin boxes lie around a sketch of the page: top, right, left, bottom.
        const std::string sides[] = {languageText(7645), languageText(7646), languageText(7647),
                                     languageText(7648)}; // top, right, left, bottom
        const auto side = static_cast<size_t>(std::stoi(field.substr(5)) & 3);
        const std::string margins = toStdString(plat::displayCaption(ui_->Marginaler->title()));
        return margins + ", " + sides[side];
    }
    return field;
}

void OptionForm::Ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    collect();
    setMousePointer(11);
    const OptionApplyResult result = ApplyProgramOptions(values_, settings_, project_, program_.main);
    setMousePointer(0);
    if (result.error) {
        const std::string &field = result.error->field;
        const std::string where = fieldDescription(field);
        // "The field "<where>" holds "<text>", which is not a number. Nothing was stored; ..."
        const std::string message =
            languageText(7642) + where + languageText(7643) + result.error->text + languageText(7644);
        besideBox([&] { askUser(message, MsgButtons::OK, MsgIcon::Exclamation, languageText(314)); });
        if (plat::TextBox *box = fieldControls(field).box) {
            box->setFocus();
            box->selectAll();
        }
        return;
    }
    if (result.projectChanged)
        StampDateTime(project_);
    // The diagrams show the new options at once, before the run's results replace them.
    if (program_.main.ResultsWindowOpen != 0 && program_.diagrams.windows)
        DrawResultDiagrams();
    if (const auto &recalculate = program_.mainWindow.calculation.recalculate)
        recalculate();
    Unload();
}

bool OptionForm::queryUnload() {
    ProgramSettings &settings = settings_;
    if (settings.DontUseReg == 0)
        settings.Transfer_FromTo_Reg("Save", currentClock());
    (void)settings.SaveIniFile(settings.GetAdress().Program().Dir);
    for (int k = 0; k < kLanguageChoices; ++k) {
        auto *option = at(lanSelection_, k);
        if (option->isChecked() && k < static_cast<int>(languages_.size())) {
            settings.Language().DefinedLanguage = languages_[static_cast<size_t>(k)].name;
            plat::useQtTranslations(settings.Language().DefinedLanguage);
            break;
        }
    }
    return true;
}

OptionForm &showOptionForm(ProgramSettings &settings, Project &project, OptionFormProgram program) {
    OptionForm &form = programWindows().optionForm().load(settings, project, program);
    form.showInFront();
    SetCurrentForm(formGlobals(), &form);
    return form;
}

} // namespace qel
