#include "reports/forms/report_generate.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/docx_document.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/report_chart_drawing.h"
#include "printing/word_fixture.h"
#include "reports/equation_editing.h"
#include "reports/report_window_lists.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/report_runs.h"
#include "ui_report_generate.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace qel {

namespace fs = std::filesystem;

namespace {

QString q(const std::string &s) {
    return QString::fromStdString(s);
}
std::string s(const QString &t) {
    return t.toStdString();
}

constexpr const char *kHelpLines[] = {
    "1 : Indata",
    "   Here you can select the figures from input data",
    "2 : Results",
    "   Here you can select the figures from result of simulation",
    "3 : Economy",
    "   Here you can select the figures of the economy calculation",
    "4 : Functions",
    "   Here you can build your own function. Press the EDit button to go to the function edit screen",
    "5 : Multi economy",
    "   Here you can select the figures from the multi economial analys",
    "6 : From staples",
    "   Here you can select the figures from the staple diagram"};

// The word processor's documents are written as .docx: a name given as .doc gets the x.
fs::path documentName(const std::string &folder, const std::string &name) {
    fs::path file = fs::path(folder) / name;
    if (file.extension() == ".doc")
        file.replace_extension(".docx");
    return file;
}

} // namespace

ReportGenerate::ReportGenerate(State &state, ReportGenerateHost host, QWidget *parent)
    : plat::Form(QStringLiteral("ReportGenerate"), parent), ui_(std::make_unique<Ui::ReportGenerate>()),
      state_(state), host_(std::move(host)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::ReportGenerate &u = *ui_;
    if (host_.language) {
        TranslateFormTexts(*this, *host_.language);
        setWindowTitle(q(host_.language->Strings(4321)));
    }
    // Load: a fresh catalogue, the separators with the definition's own selected.
    catalogue_ = std::make_unique<reports::DataContainer>();
    {
        const QSignalBlocker quiet(u.SSignList);
        for (const std::string &e : reports::separatorEntries())
            u.SSignList->addItem(q(e));
        u.SSignList->setCurrentIndex(reports::separatorIndex(state_.definition.splitSign));
    }
    u.Multireport->setChecked(false);
    u.ReportName->setText(q(std::string(reports::kDefaultReportName)));

    connect(u.InstrucFileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { selectDefinition(ui_->InstrucFileList->row(item)); });
    connect(u.InstrucFileNew, &QPushButton::clicked, this, &ReportGenerate::newDefinition);
    connect(u.InstrucFileCancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(u.Edit, &QPushButton::clicked, this, [this] { ui_->InstrucFileMenu->hide(); });
    connect(u.GenerateW, &QPushButton::clicked, this, &ReportGenerate::generate);
    connect(u.MNUGenerate, &QAction::triggered, this, &ReportGenerate::generate);
    connect(u.MNUSaveRIF, &QAction::triggered, this, &ReportGenerate::saveDefinition);
    connect(u.MNUProperties, &QAction::triggered, this, [this] { Clean(ui_->Propertyes); });
    connect(u.MNUVaiables, &QAction::triggered, this, [this] { Clean(ui_->FrameVariable); });
    connect(u.MNUSimulationFiles, &QAction::triggered, this, [this] { Clean(ui_->ChoisRefFile); });
    connect(u.PropertyesOK, &QPushButton::clicked, this, [this] { ui_->Propertyes->hide(); });
    connect(u.FrameVariableOK, &QPushButton::clicked, this, [this] { ui_->FrameVariable->hide(); });
    connect(u.ChoisRefFileOK, &QPushButton::clicked, this, [this] {
        takeBoxes();
        ui_->ChoisRefFile->hide();
    });
    connect(u.HelpOk, &QPushButton::clicked, this, [this] { ui_->HelpVieWP->hide(); });
    connect(u.Help, &QPushButton::clicked, this, &ReportGenerate::showHelp);
    connect(u.SSignList, &QComboBox::currentIndexChanged, this, &ReportGenerate::chooseSeparator);
    connect(u.CompareFileAdd, &QPushButton::clicked, this, &ReportGenerate::addCompareFile);
    connect(u.CompareFileDel, &QPushButton::clicked, this, &ReportGenerate::deleteCompareFile);
    connect(u.VariableListdel, &QPushButton::clicked, this, &ReportGenerate::deleteListedVariable);
    connect(u.DiagramListDel, &QPushButton::clicked, this, &ReportGenerate::deleteListedDiagram);
    connect(u.DiagramList, &QListWidget::currentRowChanged, this,
            [this](int row) { ui_->DiagramListDel->setEnabled(row >= 0); });
    connect(u.TempletFileBrows, &QPushButton::clicked, this, [this] {
        if (!host_.chooseTemplate)
            return;
        if (const std::string f = host_.chooseTemplate(); !f.empty())
            ui_->TempletFileName->setText(q(f));
    });
    connect(u.ChangeDir, &QPushButton::clicked, this, [this] {
        if (!host_.chooseFolder)
            return;
        if (const std::string f = host_.chooseFolder(); !f.empty())
            ui_->SaveArea->setText(q(f));
    });
    for (QLineEdit *box : {u.TempletFileName, u.SaveArea, u.ReportName})
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!refreshing_)
                takeBoxes();
        });
    for (QCheckBox *box : {u.SaveReport, u.Multireport, u.CurrentIsReference})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!refreshing_)
                takeBoxes();
        });
    connect(u.ReferenceFile, &QLineEdit::textChanged, this, [this] {
        if (!refreshing_)
            takeBoxes();
    });
    connect(u.EditFunk, &QPushButton::clicked, this, &ReportGenerate::openEquationEditor);
    connect(u.AddOperation, &QPushButton::clicked, this, &ReportGenerate::addEquation);
    connect(u.ADDEQUATIONb, &QPushButton::clicked, this, &ReportGenerate::addEquation);
    connect(u.DeleteOperation, &QPushButton::clicked, this, &ReportGenerate::deleteEquation);
    connect(u.AddAPar, &QPushButton::clicked, this, &ReportGenerate::showInsertList);
    connect(u.AddAParList, &QListWidget::itemClicked, this, [this] { ui_->AddAParOk->setEnabled(true); });
    connect(u.AddAParList, &QListWidget::itemDoubleClicked, this, &ReportGenerate::insertChosenName);
    connect(u.AddAParOk, &QPushButton::clicked, this, &ReportGenerate::insertChosenName);
    connect(u.AddParCancel, &QPushButton::clicked, this, [this] { ui_->AddAParView->hide(); });
    connect(u.EquationViewOk, &QPushButton::clicked, this, &ReportGenerate::closeEquationEditor);
    connect(u.SelOper, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!refreshing_)
            showEquation(row + 1);
    });
    // The chosen equation follows its fields as they are typed.
    connect(u.SelText, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (currentEquation_ < 1)
            return;
        state_.definition.equations[currentEquation_ - 1].name = s(t);
        const QSignalBlocker quiet(ui_->SelOper);
        ui_->SelOper->setItemText(currentEquation_ - 1, t);
    });
    connect(u.VaiableDef, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (refreshing_ || currentEquation_ < 1)
            return;
        state_.definition.equations[currentEquation_ - 1].expression = s(t);
        showPreview();
    });
    connect(u.sorttext, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (currentEquation_ < 1)
            return;
        state_.definition.equations[currentEquation_ - 1].unit = s(t);
        showPreview();
    });
    Refrech();
    ui_->InstrucFileMenu->raise();
}

ReportGenerate::~ReportGenerate() = default;

QListWidget *ReportGenerate::InstrucFileList() const {
    return ui_->InstrucFileList;
}
QWidget *ReportGenerate::InstrucFileMenu() const {
    return ui_->InstrucFileMenu;
}
QPushButton *ReportGenerate::InstrucFileNew() const {
    return ui_->InstrucFileNew;
}
QPushButton *ReportGenerate::Edit() const {
    return ui_->Edit;
}
QPushButton *ReportGenerate::GenerateW() const {
    return ui_->GenerateW;
}
QLabel *ReportGenerate::SelectHelp() const {
    return ui_->SelectHelp;
}
QLabel *ReportGenerate::Arrow() const {
    return ui_->Arrow;
}
QLineEdit *ReportGenerate::TempletFileName() const {
    return ui_->TempletFileName;
}
QLineEdit *ReportGenerate::SaveArea() const {
    return ui_->SaveArea;
}
QLineEdit *ReportGenerate::ReportName() const {
    return ui_->ReportName;
}
QCheckBox *ReportGenerate::SaveReport() const {
    return ui_->SaveReport;
}
QCheckBox *ReportGenerate::Multireport() const {
    return ui_->Multireport;
}
QComboBox *ReportGenerate::SSignList() const {
    return ui_->SSignList;
}
QListWidget *ReportGenerate::VariableList() const {
    return ui_->VariableList;
}
QListWidget *ReportGenerate::DiagramList() const {
    return ui_->DiagramList;
}
QListWidget *ReportGenerate::CompareFileList() const {
    return ui_->CompareFileList;
}
QLabel *ReportGenerate::RefFile(int i) const {
    QLabel *const boxes[] = {ui_->RefFile_0, ui_->RefFile_1, ui_->RefFile_2,
                             ui_->RefFile_3, ui_->RefFile_4, ui_->RefFile_5};
    return i >= 0 && i < 6 ? boxes[i] : nullptr;
}
QWidget *ReportGenerate::Propertyes() const {
    return ui_->Propertyes;
}
QWidget *ReportGenerate::ChoisRefFile() const {
    return ui_->ChoisRefFile;
}
QWidget *ReportGenerate::FrameVariable() const {
    return ui_->FrameVariable;
}
QWidget *ReportGenerate::HelpVieWP() const {
    return ui_->HelpVieWP;
}
QAction *ReportGenerate::MNUGenerate() const {
    return ui_->MNUGenerate;
}
QAction *ReportGenerate::MNUSaveRIF() const {
    return ui_->MNUSaveRIF;
}

void ReportGenerate::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    if (!activated_) {
        activated_ = true;
        activate();
    }
}

void ReportGenerate::activate() {
    Ui::ReportGenerate &u = *ui_;
    state_.definitionFiles = reports::filesWithExtension(host_.reportsFolder, ".QELReport");
    state_.diagramFiles = reports::filesWithExtension(host_.reportsFolder, ".QELReportDiagram");
    u.InstrucFileList->clear();
    for (const std::string &name : reports::withoutExtension(state_.definitionFiles))
        u.InstrucFileList->addItem(q(name));
    const bool any = !state_.definitionFiles.empty();
    u.Arrow->setVisible(any);
    u.SelectHelp->setText(q(reports::startHint(any)));
    u.DiagramListDel->setEnabled(false);
}

void ReportGenerate::Clean(QWidget *page) {
    for (QWidget *p : {ui_->ChoisRefFile, ui_->FrameVariable, ui_->Propertyes})
        p->hide();
    page->show();
    page->raise();
}

void ReportGenerate::Refrech() {
    Ui::ReportGenerate &u = *ui_;
    const reports::ReportDefinition &d = state_.definition;
    refreshing_ = true;
    u.TempletFileName->setText(q(d.templateFile));
    u.SaveArea->setText(q(d.saveArea));
    if (!d.reportName.empty())
        u.ReportName->setText(q(d.reportName));
    u.SaveReport->setChecked(d.saveReport != 0);
    u.Multireport->setChecked(d.multireport != 0);
    u.ReferenceFile->setText(q(d.referenceFile));
    u.CurrentIsReference->setChecked(d.refFileOption == 1);
    u.VariableList->clear();
    for (const std::string &line : reports::variableListLines(d, *catalogue_))
        u.VariableList->addItem(q(line));
    u.DiagramList->clear();
    for (const reports::ReportDiagram &g : d.diagrams)
        u.DiagramList->addItem(q(g.mallName + " - " + g.file));
    u.DiagramListDel->setEnabled(false);
    u.CompareFileList->clear();
    for (const std::string &f : d.refFiles)
        u.CompareFileList->addItem(q(f));
    {
        const QSignalBlocker quiet(u.SSignList);
        u.SSignList->setCurrentIndex(reports::separatorIndex(d.splitSign));
    }
    refreshing_ = false;
    u.ReportDescription->setText(
        q(reports::describeReport(d.templateFile, d.saveArea, s(u.ReportName->text()), d.saveReport != 0)));
    enableGenerate();
    showSelectedReport();
}

void ReportGenerate::takeBoxes() {
    Ui::ReportGenerate &u = *ui_;
    reports::ReportDefinition &d = state_.definition;
    d.templateFile = s(u.TempletFileName->text());
    d.saveArea = s(u.SaveArea->text());
    d.reportName = s(u.ReportName->text());
    d.saveReport = u.SaveReport->isChecked() ? 1 : 0;
    d.multireport = u.Multireport->isChecked() ? 1 : 0;
    d.referenceFile = s(u.ReferenceFile->text());
    d.refFileOption = u.CurrentIsReference->isChecked() ? 1 : 0;
    u.ReportDescription->setText(
        q(reports::describeReport(d.templateFile, d.saveArea, d.reportName, d.saveReport != 0)));
    enableGenerate();
    showSelectedReport();
}

void ReportGenerate::enableGenerate() {
    // Nothing can be generated without a template that exists.
    std::error_code ec;
    const std::string &t = state_.definition.templateFile;
    const bool can = !t.empty() && fs::is_regular_file(t, ec);
    ui_->GenerateW->setEnabled(can);
    ui_->MNUGenerate->setEnabled(can);
}

void ReportGenerate::showSelectedReport() {
    const reports::ReportDefinition &d = state_.definition;
    ui_->RefFileLabel_0->setText(d.referenceFile.empty() ? QStringLiteral("The open project")
                                                         : q(d.referenceFile));
    for (int i = 0; i < 6; ++i)
        RefFile(i)->setText(i < static_cast<int>(d.refFiles.size()) ? q(d.refFiles[i]) : QString());
    ui_->InstLabel_0->setText(state_.MyReportFile.empty() ? QString() : q("Report: " + state_.MyReportFile));
}

void ReportGenerate::selectDefinition(int row) {
    if (row < 0 || row >= static_cast<int>(state_.definitionFiles.size()))
        return;
    const fs::path file = host_.reportsFolder / state_.definitionFiles[row];
    reports::ReportDefinition read;
    read.splitSign = state_.definition.splitSign;
    const reports::DefinitionReadResult r = reports::readDefinitionFile(file.string(), read);
    if (!r.ok) {
        // The definition held so far stays.
        besideBox([&] {
            return currentPrompt().messageBox("The report " + file.string() + " cannot be read: " + r.error,
                                              MsgButtons::OK, MsgIcon::Exclamation);
        });
        return;
    }
    state_.definition = std::move(read);
    state_.MyReportFile = reports::withoutExtension({state_.definitionFiles[row]}).front();
    state_.stored = {};
    if (host_.storeCurrent)
        host_.storeCurrent(state_.definition, *catalogue_, state_.stored);
    Refrech();
}

void ReportGenerate::newDefinition() {
    reports::ReportDefinition fresh;
    fresh.splitSign = state_.definition.splitSign;
    state_.definition = std::move(fresh);
    state_.MyReportFile = "NewFile";
    state_.stored = {};
    ui_->ReportName->setText(q(std::string(reports::kDefaultReportName)));
    Refrech();
    ui_->InstrucFileMenu->hide();
}

void ReportGenerate::generate() {
    takeBoxes();
    const reports::ReportDefinition &d = state_.definition;
    if (!ui_->GenerateW->isEnabled() || !host_.generate)
        return;
    fs::path target;
    if (d.saveReport != 0 && !d.saveArea.empty() && !d.reportName.empty())
        target = documentName(d.saveArea, d.reportName);
    ignoreNextActivation();
    lastGeneration_ = host_.generate(d, *catalogue_, state_.stored, target);
}

bool ReportGenerate::saveDefinition() {
    if (!ui_->MNUSaveRIF->isEnabled())
        return false;
    takeBoxes();
    if (state_.MyReportFile.empty())
        state_.MyReportFile = "NewFile";
    const fs::path file = host_.reportsFolder / (state_.MyReportFile + ".QELReport");
    const std::string error = reports::writeDefinitionFile(file.string(), state_.definition);
    if (!error.empty()) {
        besideBox([&] {
            return currentPrompt().messageBox("The report " + file.string() + " was not saved: " + error,
                                              MsgButtons::OK, MsgIcon::Exclamation);
        });
        return false;
    }
    return true;
}

void ReportGenerate::addCompareFile() {
    if (!host_.chooseCompareFile)
        return;
    const std::string file = host_.chooseCompareFile();
    if (file.empty())
        return;
    if (!reports::addCompareFile(state_.definition, file)) {
        besideBox([&] {
            return currentPrompt().messageBox("A report compares at most 999 files", MsgButtons::OK,
                                              MsgIcon::Exclamation);
        });
        return;
    }
    Refrech();
}

void ReportGenerate::deleteCompareFile() {
    const int row = ui_->CompareFileList->currentRow();
    if (row < 0)
        return;
    reports::deleteCompareFile(state_.definition, row);
    Refrech();
}

void ReportGenerate::deleteListedVariable() {
    const int row = ui_->VariableList->currentRow();
    if (row < 0)
        return;
    const int variables = static_cast<int>(state_.definition.variables.size());
    if (row < variables)
        reports::deleteVariable(state_.definition, state_.stored, row + 1);
    else
        reports::deleteEquation(state_.definition, state_.stored, row - variables + 1);
    Refrech();
}

void ReportGenerate::deleteListedDiagram() {
    const int row = ui_->DiagramList->currentRow();
    if (row < 0)
        return;
    reports::deleteDiagram(state_.definition, row);
    Refrech();
}

void ReportGenerate::showHelp() {
    std::string text = "Here you can select type of data:";
    for (const char *line : kHelpLines)
        text += std::string("\r\n") + line;
    ui_->HelpTextr->setPlainText(q(text));
    ui_->HelpVieWP->move(0, ui_->MenuBar->height());
    ui_->HelpVieWP->show();
    ui_->HelpVieWP->raise();
}

void ReportGenerate::chooseSeparator(int index) {
    const std::string sign = reports::separatorOfIndex(index);
    if (sign.empty())
        return;
    // The sign is taken; while it stands in a stored name the definition cannot be saved.
    state_.definition.splitSign = sign;
    const std::string where = reports::splitSignLocation(state_.definition, sign);
    ui_->MNUSaveRIF->setEnabled(where.empty());
    if (!where.empty())
        besideBox([&] {
            MessageBoxRequest request;
            request.text = std::string(reports::kSplitSignFound);
            request.title = where;
            return currentPrompt().ask(request);
        });
}

QWidget *ReportGenerate::EquationView() const {
    return ui_->EquationView;
}
QComboBox *ReportGenerate::SelOper() const {
    return ui_->SelOper;
}
QLineEdit *ReportGenerate::SelText() const {
    return ui_->SelText;
}
QLineEdit *ReportGenerate::VaiableDef() const {
    return ui_->VaiableDef;
}
QLineEdit *ReportGenerate::sorttext() const {
    return ui_->sorttext;
}
QLineEdit *ReportGenerate::PrValue() const {
    return ui_->PrValue;
}
QWidget *ReportGenerate::ADDEQUATION() const {
    return ui_->ADDEQUATION;
}
QWidget *ReportGenerate::AddAParView() const {
    return ui_->AddAParView;
}
QListWidget *ReportGenerate::AddAParList() const {
    return ui_->AddAParList;
}
QPushButton *ReportGenerate::AddAParOk() const {
    return ui_->AddAParOk;
}

void ReportGenerate::fillEquationChoice() {
    Ui::ReportGenerate &u = *ui_;
    const bool any = !state_.definition.equations.empty();
    refreshing_ = true;
    u.SelOper->clear();
    for (const reports::ReportEquation &e : state_.definition.equations)
        u.SelOper->addItem(q(e.name));
    refreshing_ = false;
    for (QWidget *c : std::initializer_list<QWidget *>{
             u.SelOper, u.SelText, u.VaiableDef, u.NameLab, u.PrValue, u.PrevalueL, u.AddAPar, u.sorttext,
             u.SortLabel, u.VaiableDefLabel, u.SelOperLabel, u.DeleteOperation})
        c->setVisible(any);
    u.ADDEQUATION->setVisible(!any);
}

void ReportGenerate::showEquation(int e) {
    Ui::ReportGenerate &u = *ui_;
    const int n = static_cast<int>(state_.definition.equations.size());
    currentEquation_ = e >= 1 && e <= n ? e : 0;
    refreshing_ = true;
    if (currentEquation_ > 0) {
        const reports::ReportEquation &x = state_.definition.equations[currentEquation_ - 1];
        u.SelOper->setCurrentIndex(currentEquation_ - 1);
        u.SelText->setText(q(x.name));
        u.VaiableDef->setText(q(x.expression));
        u.sorttext->setText(q(x.unit));
    } else {
        u.SelOper->setCurrentIndex(-1);
        u.SelText->clear();
        u.VaiableDef->clear();
        u.sorttext->clear();
    }
    refreshing_ = false;
    showPreview();
}

void ReportGenerate::showPreview() {
    if (currentEquation_ < 1) {
        ui_->PrValue->clear();
        return;
    }
    const reports::ReportEquation &x = state_.definition.equations[currentEquation_ - 1];
    std::vector<std::string> reasons;
    const std::string value = reports::previewValue(state_.definition, state_.stored, x.expression, &reasons);
    ui_->PrValue->setText(
        q(reasons.empty() ? value + (x.unit.empty() ? "" : " " + x.unit) : reasons.front()));
}

void ReportGenerate::openEquationEditor() {
    fillEquationChoice();
    showEquation(state_.definition.equations.empty() ? 0 : 1);
    ui_->AddAParView->hide();
    ui_->EquationView->show();
    ui_->EquationView->raise();
}

void ReportGenerate::addEquation() {
    const int n = reports::addEquation(state_.definition);
    if (n == 0) {
        besideBox([&] {
            return currentPrompt().messageBox("A report holds at most 999 equations", MsgButtons::OK,
                                              MsgIcon::Exclamation);
        });
        return;
    }
    fillEquationChoice();
    showEquation(n);
}

void ReportGenerate::deleteEquation() {
    const int c = currentEquation_;
    if (c < 1)
        return;
    MessageBoxRequest ask;
    ask.text = "Do you whant to delete equation nr " + std::to_string(c) + " (" +
               state_.definition.equations[c - 1].name + ")";
    ask.buttons = MsgButtons::YesNo;
    ask.title = "Delete";
    if (besideBox([&] { return currentPrompt().ask(ask); }) != MsgResult::Yes)
        return;
    const int chosen = reports::removeEquation(state_.definition, state_.stored, c);
    fillEquationChoice();
    showEquation(chosen);
}

void ReportGenerate::showInsertList() {
    Ui::ReportGenerate &u = *ui_;
    u.AddAParList->clear();
    for (const std::string &name : reports::insertableNames(state_.definition, u.SelOper->currentIndex() + 1))
        u.AddAParList->addItem(q(name));
    u.AddAParOk->setEnabled(false);
    u.AddAParView->show();
    u.AddAParView->raise();
}

void ReportGenerate::insertChosenName() {
    Ui::ReportGenerate &u = *ui_;
    const QListWidgetItem *item = u.AddAParList->currentItem();
    if (!item)
        return;
    // The name goes through the clipboard, which keeps it afterwards.
    QApplication::clipboard()->setText(item->text());
    u.VaiableDef->insert(QApplication::clipboard()->text());
    u.AddAParView->hide();
}

bool ReportGenerate::closeEquationEditor() {
    const std::string problem = reports::equationNameProblem(state_.definition);
    if (!problem.empty()) {
        besideBox([&] { return currentPrompt().messageBox(problem); });
        return false;
    }
    ui_->EquationView->hide();
    Refrech();
    return true;
}

ReportGenerateHost programReportGenerateHost() {
    ReportGenerateHost h;
    h.reportsFolder = popt().GetAdress().Reports().Dir;
    h.language = &popt().Language();
    h.storeCurrent = [](const reports::ReportDefinition &d, const reports::DataContainer &dc,
                        reports::StoredValues &stored) {
        const ReportRunSettings settings = programReportSettings(d);
        const std::unique_ptr<reports::EconomyPair> economy = programEconomyPair();
        const reports::SourceSet current = openProjectSources(settings, economy.get());
        reports::ReportDiagnostics diagnostics;
        reports::storeSelectionColumns(d, dc, current, diagnostics, stored);
    };
    h.generate = [](const reports::ReportDefinition &d, const reports::DataContainer &dc,
                    reports::StoredValues &stored, const fs::path &target) {
        const ReportRunSettings settings = programReportSettings(d);
        const std::unique_ptr<reports::EconomyPair> economy = programEconomyPair();
        const reports::SourceSet current = openProjectSources(settings, economy.get());
        const std::unique_ptr<reports::ReportRunner> runner = programReportRunner(settings);
        plat::DocxSource source;
        Prompt &prompt = currentPrompt();
        WordFixture::Opener opener = windowSlot<ReportGenerate>().state.openDocument;
        if (!opener)
            opener = [](const std::string &path) {
                QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
            };
        WordFixture writer(source, prompt, opener);
        reports::GenerationServices services{*runner,
                                             current,
                                             writer,
                                             prompt,
                                             fs::path(settingsGlobals().TempDir),
                                             popt().GetAdress().Reports().Dir,
                                             {}};
        services.drawChart = [&prompt](const reports::Graph &graph, const reports::Legends &legends) {
            plat::ChartControl control;
            reports::Graph drawn = graph;
            plat::drawReportChart(control, drawn, legends, prompt);
            const QByteArray png = control.png(control.size());
            return std::string(png.constData(), static_cast<std::size_t>(png.size()));
        };
        return reports::generateReport(d, dc, stored, services, target);
    };
    h.chooseCompareFile = [] {
        return s(QFileDialog::getOpenFileName(nullptr, QStringLiteral("Compair files"),
                                              q(popt().GetAdress().Project().Dir), QStringLiteral("*.qel")));
    };
    h.chooseTemplate = [] {
        return s(QFileDialog::getOpenFileName(nullptr, QStringLiteral("Template"),
                                              q(popt().GetAdress().Reports().Dir),
                                              QStringLiteral("*.docx *.dotx *.docm *.dotm")));
    };
    h.chooseFolder = [] {
        return s(QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Save in folder")));
    };
    return h;
}

ReportGenerate &showReportGenerate() {
    ReportGenerate &w = windowSlot<ReportGenerate>().load(programReportGenerateHost());
    w.showInFront();
    return w;
}

} // namespace qel
