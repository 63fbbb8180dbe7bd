/*
 * Runs the report window, where one report definition, held in state_.definition, is edited and
 * handed to the host's callbacks to receive runs, work out values and generate the document.
 * Refrech puts the definition on the controls and takeBoxes reads the boxes back into it;
 * refreshing_ keeps the first from setting off the second. The type, sub type and entry lists lead
 * down to one catalogue entry in editedVariable_, the option buttons fill options_, and together
 * they give a variable its number and code. The variable and diagram panels open through
 * SetHidePlog, which covers the window, and close through closePanel. The constructor connects
 * everything, while activate waits for the first show.
 */
#include "reports/forms/report_generate.h"

#include "common/file_helpers.h"
#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/protected_file_save.h"
#include "common/forms/window_slot.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/docx_document.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/report_chart_drawing.h"
#include "printing/word_fixture.h"
#include "reports/equation_editing.h"
#include "reports/forms/graph_option.h"
#include "reports/forms/reports_windows_state.h"
#include "reports/report_values.h"
#include "reports/report_window_lists.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "ui_report_generate.h"

#include <QRadioButton>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QUrl>

#include <array>
#include <span>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr auto q = plat::toQString;
constexpr auto s = plat::toStdString;

// The row of the type "Functions" in the type list.
constexpr int kFunctionsRow = 3;

// showHelp puts these under its heading, one to a line. The numbers in the texts count from 1 and
// list rows from 0, so "4 : Functions" is row 3, kFunctionsRow.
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

// Gives the place of the first ticked button, or the value passed as unchanged when none is
// ticked, so an empty group leaves its option alone. With buttons 0 and 1 both off and unchanged
// 1, the answer is 1.
int checkedOf(std::span<QRadioButton *const> group, int unchanged) {
    for (std::size_t i = 0; i < group.size(); ++i)
        if (group[i]->isChecked())
            return static_cast<int>(i);
    return unchanged;
}

// Ticks one button of a group by code. The option slots hang on clicked, which setChecked does not
// emit, so a call here never leads back into optionsFromControls.
void checkOnly(std::span<QRadioButton *const> group, int index) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        // An index the group does not have selects nothing in it.
        group[i]->setAutoExclusive(false);
        // Qt refuses to untick the ticked button of an auto-exclusive group, so exclusivity must
        // be off while the tick is changed. Without that an index outside the group would leave
        // the old choice standing.
        group[i]->setChecked(static_cast<int>(i) == index);
        group[i]->setAutoExclusive(true);
    }
}

} // namespace

// The order of the steps counts: the button arrays come before anything that reads them, the
// catalogue before the type list filled from it, and the connections before the first row is
// chosen. The host's callbacks are already used in here, so they must be ready when the window is
// made.
ReportGenerate::ReportGenerate(State &state, ReportGenerateHost host, QWidget *parent)
    : plat::Form(QStringLiteral("ReportGenerate"), parent), ui_(std::make_unique<Ui::ReportGenerate>()),
      state_(state), host_(std::move(host)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::ReportGenerate &u = *ui_;
    // A button's place in its array is the value its option takes: Timeop_2 gives part 2,
    // PowerType_1 gives quantity 1. Changing the order would change what a tick means.
    timeop_ = {u.Timeop_0, u.Timeop_1, u.Timeop_2, u.Timeop_3};
    power_ = {u.PowerType_0, u.PowerType_1, u.PowerType_2, u.PowerType_3};
    direction_ = {u.DirectionOption_0, u.DirectionOption_1, u.DirectionOption_2,
                  u.DirectionOption_3, u.DirectionOption_4, u.DirectionOption_5};
    squar_ = {u.Squar_0, u.Squar_1};
    squarX_ = {u.SquarX_0, u.SquarX_1};
    sortO_ = {u.SortO_0, u.SortO_1, u.SortO_2, u.SortO_3, u.SortO_4, u.SortO_5, u.SortO_6, u.SortO_7};
    nameType_ = {u.NameType_0, u.NameType_1, u.NameType_2};
    refFile_ = {u.RefFile_0, u.RefFile_1, u.RefFile_2, u.RefFile_3, u.RefFile_4, u.RefFile_5};
    refFileGet_ = {u.RefFileGet_0, u.RefFileGet_1, u.RefFileGet_2,
                   u.RefFileGet_3, u.RefFileGet_4, u.RefFileGet_5};
    helpText_ = {u.HelpText_0, u.HelpText_1};
    infosName_ = {u.InfosName_0, u.InfosName_1};
    {
        TranslateFormTexts(*this, host_.language);
        setWindowTitle(q(host_.language.Strings(4321)));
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

    // A click loads the definition, not a change of row, so filling the list in activate loads
    // nothing and a second click on the same row reads its file again.
    connect(u.InstrucFileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { selectDefinition(ui_->InstrucFileList->row(item)); });
    // The buttons and what they do.
    const std::pair<QPushButton *, void (ReportGenerate::*)()> clicks[] = {
        {u.InstrucFileNew, &ReportGenerate::newDefinition},
        {u.GenerateW, &ReportGenerate::generate},
        {u.TestChart, &ReportGenerate::testChart},
        {u.ReadData, &ReportGenerate::readData},
        {u.Help, &ReportGenerate::showHelp},
        {u.CompareFileAdd, &ReportGenerate::addCompareFile},
        {u.CompareFileDel, &ReportGenerate::deleteCompareFile},
        {u.VariableListdel, &ReportGenerate::deleteVariable},
        {u.DiagramListDel, &ReportGenerate::deleteListedDiagram},
        {u.AutoName, &ReportGenerate::autoName},
        {u.VariableListAdd, &ReportGenerate::addVariable},
        {u.VariabelEdit, &ReportGenerate::editVariable},
        {u.VariableCancel, &ReportGenerate::variableCancel},
        {u.DiagramListAdd, &ReportGenerate::addDiagram},
        {u.GraphEdit, &ReportGenerate::editDiagram},
        {u.GraphCancel, &ReportGenerate::graphCancel},
        {u.GraphOptions, &ReportGenerate::graphOptions},
        {u.EditFunk, &ReportGenerate::openEquationEditor},
        {u.AddOperation, &ReportGenerate::addEquation},
        {u.ADDEQUATIONb, &ReportGenerate::addEquation},
        {u.DeleteOperation, &ReportGenerate::deleteEquation},
        {u.AddAPar, &ReportGenerate::showInsertList},
        {u.EquationViewC, &ReportGenerate::showEquationsAnew},
        {u.Editinword, &ReportGenerate::editTemplate},
        {u.AddAParOk, &ReportGenerate::insertChosenName},
    };
    // The table holds members without a result; those that return bool, such as printAll,
    // variableOk and graphOk, are connected one by one below.
    for (const auto &[button, act] : clicks)
        connect(button, &QPushButton::clicked, this, act);
    for (int i = 0; i < static_cast<int>(refFileGet_.size()); ++i)
        connect(refFileGet_[i], &QPushButton::clicked, this, [this, i] { browseCompareFile(i); });
    connect(u.InstrucFileCancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(u.Edit, &QPushButton::clicked, this, [this] { showStartPanel(false); });
    connect(u.MNUGenerate, &QAction::triggered, this, &ReportGenerate::generate);
    connect(u.MNUSaveRIF, &QAction::triggered, this, &ReportGenerate::saveDefinition);
    connect(u.MNUProperties, &QAction::triggered, this, [this] { Clean(ui_->Propertyes); });
    connect(u.MNUVaiables, &QAction::triggered, this, [this] { Clean(ui_->FrameVariable); });
    connect(u.MNUSimulationFiles, &QAction::triggered, this, [this] { Clean(ui_->ChoisRefFile); });
    // The buttons that put their page or panel away.
    const std::pair<QPushButton *, QWidget *> closers[] = {
        {u.PropertyesOK, u.Propertyes}, {u.LoadViewOk, u.LoadView},      {u.FrameVariableOK, u.FrameVariable},
        {u.HelpOk, u.HelpVieWP},        {u.AddParCancel, u.AddAParView},
    };
    // These widgets are simply hidden. The variable and diagram panels are not among them, because
    // closing those must also take away the cover and turn the main controls on again, which
    // closePanel does.
    for (const auto &[button, panel] : closers)
        connect(button, &QPushButton::clicked, panel, &QWidget::hide);
    // "CHART" has no action; a right click on its picture box puts the box away.
    u.Picture2->installEventFilter(this);
    u.EquationView->installEventFilter(this);
    connect(u.printall, &QPushButton::clicked, this, &ReportGenerate::printAll);
    connect(u.ChoisRefFileOK, &QPushButton::clicked, this, [this] {
        takeBoxes();
        ui_->ChoisRefFile->hide();
    });
    connect(u.SSignList, &QComboBox::currentIndexChanged, this, &ReportGenerate::chooseSeparator);
    connect(u.DiagramList, &QListWidget::currentRowChanged, this,
            [this](int row) { ui_->DiagramListDel->setEnabled(row >= 0); });
    connect(u.TempletFileBrows, &QPushButton::clicked, this, [this] {
        if (const std::string f = host_.chooseTemplate(); !f.empty())
            ui_->TempletFileName->setText(q(f));
    });
    connect(u.ChangeDir, &QPushButton::clicked, this, [this] {
        // A chooser set in the state goes before the host's. It is looked up at the click, so one
        // set after the window was made counts too. The cast gives both arms one type, so the
        // reference binds to the chooser itself and not to a copy.
        const std::function<std::string()> &choose =
            state_.optionalChooseFolder
                ? state_.optionalChooseFolder
                : static_cast<const std::function<std::string()> &>(host_.chooseFolder);
        // An empty answer is a cancelled choice and leaves the box alone. A new text reaches the
        // definition by way of textChanged and takeBoxes.
        if (const std::string f = choose(); !f.empty())
            ui_->SaveArea->setText(q(f));
    });
    for (QLineEdit *box : {u.TempletFileName, u.SaveArea, u.ReportName})
        connect(box, &QLineEdit::textChanged, this, [this] {
            // Refrech fills the boxes one after another. Reading them back after the first would
            // put the old texts of the boxes still to come into the definition.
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
    {
        // Names, paths and code strings; the equation's value is shown, never read.
        NumericBoxes &boxes = numericBoxes(*this, host_.services);
        for (QLineEdit *b :
             {u.TempletFileName, u.SaveArea, u.ReportName, u.ReferenceFile, u.statusr, u.MyVariableName,
              u.MyName, u.SelText, u.VaiableDef, u.sorttext, u.HelpText_0, u.HelpText_1})
            boxes.words(b);
        boxes.figure(u.PrValue);
    }
    // The variable selection panel: the types, their entries and the options (the decimals at activation).
    {
        const QSignalBlocker quiet(u.VariableTypeList);
        for (int t = 1; t <= catalogue_->DefType1Nr(); ++t)
            u.VariableTypeList->addItem(q(catalogue_->DefType1Name(t)));
    }
    // The three lists form a chain: a type fills the sub types or the entries, a sub type fills
    // the entries, and choosing the first row there runs the next slot. One click on a type can so
    // end in entryClick.
    connect(u.VariableTypeList, &QListWidget::currentRowChanged, this, &ReportGenerate::typeClick);
    connect(u.VariableSub1TypeList, &QListWidget::currentRowChanged, this, &ReportGenerate::subTypeClick);
    connect(u.VariableListIn, &QListWidget::currentRowChanged, this, &ReportGenerate::entryClick);
    // The options are read first, because the value shown is asked for with the code made from
    // them.
    const auto refresh = [this] {
        optionsFromControls();
        showPresentValue();
    };
    // The two area groups always show the same choice.
    for (std::size_t i = 0; i < squar_.size(); ++i) {
        // Connected before refresh, and Qt calls slots in the order they were connected, so both
        // area groups agree by the time the options are read. A click on SquarX_1 first ticks
        // Squar_1, whose group then gives area 1 as well.
        connect(squar_[i], &QRadioButton::clicked, this,
                [this, i] { checkOnly(squarX_, static_cast<int>(i)); });
        connect(squarX_[i], &QRadioButton::clicked, this,
                [this, i] { checkOnly(squar_, static_cast<int>(i)); });
    }
    for (std::span<QRadioButton *const> group :
         {std::span<QRadioButton *const>(power_), std::span<QRadioButton *const>(timeop_),
          std::span<QRadioButton *const>(squar_), std::span<QRadioButton *const>(sortO_),
          std::span<QRadioButton *const>(direction_), std::span<QRadioButton *const>(squarX_)})
        for (QRadioButton *b : group)
            connect(b, &QRadioButton::clicked, this, refresh);
    connect(u.NrOfDigChoise, &QComboBox::currentIndexChanged, this, refresh);
    connect(u.AddSort, &QCheckBox::toggled, this, refresh);
    connect(u.HelpInfo, &QCheckBox::toggled, this, refresh);
    // A name must be typed before Ok.
    connect(u.MyVariableName, &QLineEdit::textChanged, this, [this](const QString &t) {
        ui_->VariableOk->setEnabled(!t.trimmed().isEmpty() && ui_->VariableListIn->currentRow() >= 0);
    });
    connect(u.VariableList, &QListWidget::currentRowChanged, this, &ReportGenerate::showVariableDetails);
    // The code string typed in its box becomes the selected variable's options.
    connect(u.statusr, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int row = ui_->VariableList->currentRow();
        auto &vars = state_.definition.variables;
        // Rows past the variables have no code to edit here.
        if (row < 0 || row >= static_cast<int>(vars.size()))
            return;
        vars[row].code = s(text);
        showVariableDetails(row);
    });
    connect(u.VariableOk, &QPushButton::clicked, this, &ReportGenerate::variableOk);
    // Set after the connections, so typeClick runs and the lists show the first type from the
    // start.
    u.VariableTypeList->setCurrentRow(0);
    connect(u.GraphOk, &QPushButton::clicked, this, &ReportGenerate::graphOk);
    connect(u.Graphlist, &QListWidget::currentRowChanged, this, &ReportGenerate::enableGraphOk);
    connect(u.MyName, &QLineEdit::textChanged, this, &ReportGenerate::enableGraphOk);
    connect(u.AddAParList, &QListWidget::itemClicked, this, [this] { ui_->AddAParOk->setEnabled(true); });
    connect(u.AddAParList, &QListWidget::itemDoubleClicked, this, &ReportGenerate::insertChosenName);
    connect(u.EquationViewOk, &QPushButton::clicked, this, &ReportGenerate::closeEquationEditor);
    connect(u.SelOper, &QComboBox::currentIndexChanged, this, [this](int row) {
        // Filling the list moves its index too: clearing gives -1 and the first item added makes
        // it 0. While refreshing_ is set these moves do not switch the equation. Rows count from 0
        // and equations from 1, so row 0 shows equation 1.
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
        // textChanged also reports the text showEquation sets, and that one must not be written
        // back as if it had been typed.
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
    // The open project's values stand in the first columns until runs are received.
    host_.storeOnLoad(state_.definition, *catalogue_, state_.stored);
    Refrech();
    showStartPanel(true);
}

// Swaps the start panel and the editor. The constructor brings the panel up; the Edit button,
// newDefinition and closePanel put it away.
void ReportGenerate::showStartPanel(bool shown) {
    // The editor lies beneath the start panel: it is shown once the panel is put away.
    Ui::ReportGenerate &u = *ui_;
    for (QWidget *c :
         std::initializer_list<QWidget *>{u.ReportFrame, u.DiagramFrame, u.Cancel, u.Help, u.HelpInfo})
        c->setVisible(!shown);
    u.InstrucFileMenu->setVisible(shown);
    if (shown)
        u.InstrucFileMenu->raise();
}

// Deleting the form held by ui_ needs its whole type, which ui_report_generate.h gives here, so
// the destructor is defined in this place and not inline.
ReportGenerate::~ReportGenerate() = default;

// The controls a user reaches, each as the form made it.
#define QEL_FORM_CONTROL(Type, Name)                                                                         \
    Type *ReportGenerate::Name() const {                                                                     \
        return ui_->Name;                                                                                    \
    }
QEL_FORM_CONTROL(QListWidget, InstrucFileList)
QEL_FORM_CONTROL(QPushButton, ChangeDir)
QEL_FORM_CONTROL(QLabel, ReportDescription)
QEL_FORM_CONTROL(QWidget, InstrucFileMenu)
QEL_FORM_CONTROL(QPushButton, InstrucFileNew)
QEL_FORM_CONTROL(QPushButton, Edit)
QEL_FORM_CONTROL(QPushButton, GenerateW)
QEL_FORM_CONTROL(QLabel, SelectHelp)
QEL_FORM_CONTROL(QLabel, Arrow)
QEL_FORM_CONTROL(QLineEdit, TempletFileName)
QEL_FORM_CONTROL(QLineEdit, SaveArea)
QEL_FORM_CONTROL(QLineEdit, ReportName)
QEL_FORM_CONTROL(QCheckBox, SaveReport)
QEL_FORM_CONTROL(QCheckBox, Multireport)
QEL_FORM_CONTROL(QComboBox, SSignList)
QEL_FORM_CONTROL(QListWidget, VariableList)
QEL_FORM_CONTROL(QListWidget, DiagramList)
QEL_FORM_CONTROL(QListWidget, CompareFileList)
QEL_FORM_CONTROL(QWidget, Propertyes)
QEL_FORM_CONTROL(QWidget, ChoisRefFile)
QEL_FORM_CONTROL(QWidget, FrameVariable)
QEL_FORM_CONTROL(QWidget, HelpVieWP)
QEL_FORM_CONTROL(QAction, MNUGenerate)
QEL_FORM_CONTROL(QAction, MNUSaveRIF)
QEL_FORM_CONTROL(QAction, MNUProperties)
QEL_FORM_CONTROL(QAction, MNUSimulationFiles)
QEL_FORM_CONTROL(QPushButton, PropertyesOK)
QEL_FORM_CONTROL(QPushButton, ReadData)
QEL_FORM_CONTROL(QWidget, LoadView)
QEL_FORM_CONTROL(QListWidget, LoadviewList)
QEL_FORM_CONTROL(QPushButton, LoadViewOk)
QEL_FORM_CONTROL(QPushButton, TestChart)
QEL_FORM_CONTROL(QWidget, Picture2)
QEL_FORM_CONTROL(QPushButton, printall)
QEL_FORM_CONTROL(QWidget, EquationView)
QEL_FORM_CONTROL(QComboBox, SelOper)
QEL_FORM_CONTROL(QLineEdit, SelText)
QEL_FORM_CONTROL(QLineEdit, VaiableDef)
QEL_FORM_CONTROL(QLineEdit, sorttext)
QEL_FORM_CONTROL(QLineEdit, PrValue)
QEL_FORM_CONTROL(QWidget, ADDEQUATION)
QEL_FORM_CONTROL(QWidget, AddAParView)
QEL_FORM_CONTROL(QListWidget, AddAParList)
QEL_FORM_CONTROL(QPushButton, AddAParOk)
QEL_FORM_CONTROL(QWidget, VariableSelectPanel)
QEL_FORM_CONTROL(QListWidget, VariableTypeList)
QEL_FORM_CONTROL(QListWidget, VariableSub1TypeList)
QEL_FORM_CONTROL(QListWidget, VariableListIn)
QEL_FORM_CONTROL(QLabel, PresentValue)
QEL_FORM_CONTROL(QLineEdit, MyVariableName)
QEL_FORM_CONTROL(QPushButton, VariableOk)
QEL_FORM_CONTROL(QWidget, Direction)
QEL_FORM_CONTROL(QWidget, IndataShow)
QEL_FORM_CONTROL(QWidget, Timedepframe)
QEL_FORM_CONTROL(QWidget, EditFunkFrame)
QEL_FORM_CONTROL(QComboBox, NrOfDigChoise)
QEL_FORM_CONTROL(QCheckBox, AddSort)
QEL_FORM_CONTROL(QLabel, ShowSort)
QEL_FORM_CONTROL(QCheckBox, AutoSetMallName)
QEL_FORM_CONTROL(QPushButton, AutoName)
QEL_FORM_CONTROL(QLabel, NameOfVar)
QEL_FORM_CONTROL(QLabel, MytValue)
QEL_FORM_CONTROL(QLineEdit, statusr)
QEL_FORM_CONTROL(QWidget, GraphSelectPanel)
QEL_FORM_CONTROL(QLineEdit, MyName)
QEL_FORM_CONTROL(QListWidget, Graphlist)
QEL_FORM_CONTROL(QPushButton, GraphOk)
QEL_FORM_CONTROL(QWidget, HelpView)
QEL_FORM_CONTROL(QCheckBox, HelpInfo)
QEL_FORM_CONTROL(QWidget, Hide_all)
QEL_FORM_CONTROL(QPushButton, Editinword)
QEL_FORM_CONTROL(QPushButton, TempletFileBrows)
QEL_FORM_CONTROL(QPushButton, CompareFileAdd)
#undef QEL_FORM_CONTROL

namespace {

// A negative index is ruled out before the cast, which would turn -1 into a huge number. In a
// group of six, 5 gives the last control and 6 gives null. The pointer returned is the control
// itself, so the array passed may be a temporary one.
template <class T, std::size_t N> T *entryOf(const std::array<T *, N> &group, int i) {
    return i >= 0 && i < static_cast<int>(N) ? group[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace

// The null in the array keeps element 3 at its own number. A caller gets null for 2 just as for an
// index outside 0 to 3.
QLabel *ReportGenerate::VariableDescription(int i) const {
    // Element 2 is not on the form.
    return entryOf(std::array<QLabel *, 4>{ui_->VariableDescription_0, ui_->VariableDescription_1, nullptr,
                                           ui_->VariableDescription_3},
                   i);
}
// Element i of a group of controls, nothing for an index the group does not have.
#define QEL_FORM_GROUP(Type, Name, group)                                                                    \
    Type *ReportGenerate::Name(int i) const {                                                                \
        return entryOf(group, i);                                                                            \
    }
QEL_FORM_GROUP(QLabel, RefFile, refFile_)
QEL_FORM_GROUP(QPushButton, RefFileGet, refFileGet_)
QEL_FORM_GROUP(QLineEdit, HelpText, helpText_)
QEL_FORM_GROUP(QLabel, InfosName, infosName_)
QEL_FORM_GROUP(QRadioButton, DirectionOption, direction_)
QEL_FORM_GROUP(QRadioButton, Timeop, timeop_)
QEL_FORM_GROUP(QRadioButton, SortO, sortO_)
QEL_FORM_GROUP(QRadioButton, PowerType, power_)
QEL_FORM_GROUP(QRadioButton, Squar, squar_)
QEL_FORM_GROUP(QRadioButton, SquarX, squarX_)
QEL_FORM_GROUP(QRadioButton, NameType, nameType_)
#undef QEL_FORM_GROUP

void ReportGenerate::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    // Qt sends a show event each time the window comes up again. The lists and the chart objects
    // are made at the first one, so later ones do not throw away what the user has chosen.
    if (!activated_) {
        activated_ = true;
        activate();
    }
}

// Makes the chart objects, reads the folder lists and sets the variable editor to its start.
// testChart also calls it when no chart exists yet; that call leaves activated_ as it is, so the
// first show then makes the objects anew.
void ReportGenerate::activate() {
    Ui::ReportGenerate &u = *ui_;
    graph_ = std::make_unique<reports::Graph>();
    legends_ = std::make_unique<reports::Legends>();
    reader_ = std::make_unique<reports::FileReader>();
    // The names are kept with their extension and listed without it, in the same order:
    // selectDefinition takes row i of the list for entry i here.
    state_.definitionFiles = reports::filesWithExtension(host_.reportsFolder, ".QELReport");
    state_.diagramFiles = reports::filesWithExtension(host_.reportsFolder, ".QELReportDiagram");
    u.InstrucFileList->clear();
    for (const std::string &name : reports::withoutExtension(state_.definitionFiles))
        u.InstrucFileList->addItem(q(name));
    const bool any = !state_.definitionFiles.empty();
    u.Arrow->setVisible(any);
    u.SelectHelp->setText(q(reports::startHint(any)));
    u.DiagramListDel->setEnabled(false);
    // The variable editor starts over: entry 1, the first time part and magnitude, one decimal.
    editedVariable_ = 1;
    options_.part = 0;
    options_.sort = 0;
    options_.decimals = 1;
    {
        // Clearing the list would send index -1, which refresh would read as no decimals. The
        // signal is held back until index 1 stands there, in step with options_.decimals. An
        // item's row is its number of decimals, 0 to 9.
        const QSignalBlocker quiet(u.NrOfDigChoise);
        u.NrOfDigChoise->clear();
        for (int i = 0; i <= 9; ++i)
            u.NrOfDigChoise->addItem(QString::number(i));
        u.NrOfDigChoise->setCurrentIndex(1);
    }
}

// Hides the three pages and brings the one asked for to the front, so one is open at a time. A
// page added later must join the list, or it would stay open under the next one.
void ReportGenerate::Clean(QWidget *page) {
    for (QWidget *p : {ui_->ChoisRefFile, ui_->FrameVariable, ui_->Propertyes})
        p->hide();
    page->show();
    page->raise();
}

// The way back from the definition to the controls, called after a change to its lists. Clearing
// the lists loses their chosen rows, so a caller that needs a row must read it before the call.
void ReportGenerate::Refrech() {
    Ui::ReportGenerate &u = *ui_;
    const reports::ReportDefinition &d = state_.definition;
    refreshing_ = true;
    u.TempletFileName->setText(q(d.templateFile));
    u.SaveArea->setText(q(d.saveArea));
    // An empty name leaves the box as it is, so the name shown there stays, and the next takeBoxes
    // puts it into the definition.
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
        // chooseSeparator does not look at refreshing_, so its signal is held back here; otherwise
        // it would search the names again and could open its message box in the middle of a
        // refresh.
        const QSignalBlocker quiet(u.SSignList);
        u.SSignList->setCurrentIndex(reports::separatorIndex(d.splitSign));
    }
    refreshing_ = false;
    // The name comes from the box and not from the definition, where it can still be empty while
    // the box shows one.
    describe(d.templateFile, d.saveArea, s(u.ReportName->text()), d.saveReport != 0);
    enableGenerate();
    showSelectedReport();
}

// Reads the boxes and ticks into the definition, ticks as 1 or 0. The variables, diagrams and
// compare files are not touched: their methods change them in the definition directly. Generating,
// reading and saving call it first, so that they work on what the window shows.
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
    describe(d.templateFile, d.saveArea, d.reportName, d.saveReport != 0);
    enableGenerate();
    showSelectedReport();
}

void ReportGenerate::describe(const std::string &templateFile, const std::string &saveFolder,
                              const std::string &reportName, bool saveTicked) {
    // The sentence names the template and the folder by their last parts, each shortened in its middle to
    // a third of the line where it is still too long, so that it reads whole in its two lines whatever the
    // folders; the whole paths are in the tool tip.
    QLabel *label = ui_->ReportDescription;
    const QFontMetrics metrics = label->fontMetrics();
    // Three names share one line: a label 606 pixels wide with frame 1 and margin 2 leaves (606 -
    // 2 - 4) / 3 = 200 pixels for each.
    const int room = (label->width() - 2 * label->frameWidth() - 2 * label->margin()) / 3;
    const auto shortened = [&](const std::string &path) {
        // A path that ends in a separator has an empty last part; the path itself then stands in,
        // so the sentence does not lose its folder.
        const std::string last = fs::path(path).filename().string();
        return s(metrics.elidedText(q(last.empty() ? path : last), Qt::ElideMiddle, room));
    };
    label->setText(q(reports::describeReport(shortened(templateFile), shortened(saveFolder), shortened(reportName),
                                             saveTicked)));
    label->setToolTip(q(reports::describeReport(templateFile, saveFolder, reportName, saveTicked)));
}

void ReportGenerate::enableGenerate() {
    // Nothing can be generated without a template that exists.
    std::error_code ec;
    const std::string &t = state_.definition.templateFile;
    // With the error code a path that cannot be looked up counts as no file instead of throwing.
    // The button's state set here is also what generate goes by.
    const bool can = !t.empty() && fs::is_regular_file(t, ec);
    ui_->GenerateW->setEnabled(can);
    ui_->MNUGenerate->setEnabled(can);
}

void ReportGenerate::showSelectedReport() {
    const reports::ReportDefinition &d = state_.definition;
    // An empty reference file stands for the open project.
    ui_->RefFileLabel_0->setText(d.referenceFile.empty() ? QStringLiteral("The open project")
                                                         : q(d.referenceFile));
    // Six labels show the first six compare files; further ones stand in CompareFileList alone.
    // With two files the labels 2 to 5 are emptied, so names of an earlier definition do not stay.
    for (int i = 0; i < 6; ++i)
        RefFile(i)->setText(i < static_cast<int>(d.refFiles.size()) ? q(d.refFiles[i]) : QString());
    ui_->InstLabel_0->setText(state_.MyReportFile.empty() ? QString() : q("Report: " + state_.MyReportFile));
}

// Reads the file into a definition of its own and puts it in place once the reading has succeeded,
// so a damaged file cannot leave half a report behind.
void ReportGenerate::selectDefinition(int row) {
    if (row < 0 || row >= static_cast<int>(state_.definitionFiles.size()))
        return;
    const fs::path file = host_.reportsFolder / state_.definitionFiles[row];
    reports::ReportDefinition read;
    // The reader starts with the separator now in use and not with that of a fresh definition.
    read.splitSign = state_.definition.splitSign;
    const reports::DefinitionReadResult r = reports::readDefinitionFile(file.string(), read, host_.services);
    if (!r.ok) {
        // The definition held so far stays.
        besideBox([&] {
            return host_.services.prompt().messageBox("The report " + file.string() +
                                                          " cannot be read: " + r.error,
                                                      MsgButtons::OK, MsgIcon::Exclamation);
        });
        return;
    }
    state_.definition = std::move(read);
    // Kept without the extension, which saveDefinition adds again.
    state_.MyReportFile = reports::withoutExtension({state_.definitionFiles[row]}).front();
    // Stored values are kept by the variable's number, so those of the old definition would be
    // taken for other variables. They are emptied before the host fills them for the new one.
    state_.stored = {};
    host_.storeCurrent(state_.definition, *catalogue_, state_.stored);
    Refrech();
}

void ReportGenerate::newDefinition() {
    reports::ReportDefinition fresh;
    fresh.splitSign = state_.definition.splitSign;
    state_.definition = std::move(fresh);
    // The name the next save makes its file name from; nothing is written to disk here.
    state_.MyReportFile = "NewFile";
    state_.stored = {};
    ui_->ReportName->setText(q(std::string(reports::kDefaultReportName)));
    Refrech();
    showStartPanel(false);
}

// Settles the target file first and then hands everything to the host. A bad name or a cancelled
// question ends it before any run starts.
void ReportGenerate::generate() {
    takeBoxes();
    const reports::ReportDefinition &d = state_.definition;
    // takeBoxes has just set this state through enableGenerate, so it tells whether the template
    // exists now. The test also covers a call that does not come from the button.
    if (!ui_->GenerateW->isEnabled())
        return;
    fs::path target;
    // Without the tick, a folder or a name the target stays empty, and the host is called with an
    // empty path.
    if (d.saveReport != 0 && !d.saveArea.empty() && !d.reportName.empty()) {
        const std::string name = reports::reportDocumentFileName(d.reportName);
        if (name.empty()) {
            besideBox([&] {
                return host_.services.prompt().messageBox(
                    "The report name " + d.reportName +
                        " is not a plain file name: give a shorter name "
                        "without folders or control characters",
                    MsgButtons::OK, MsgIcon::Exclamation);
            });
            return;
        }
        target = fs::path(d.saveArea) / name;
        std::error_code ec;
        if (fs::exists(target, ec)) {
            FileDialogRequest another;
            another.title = "Save the report";
            another.folder = d.saveArea;
            another.filter = "Word (*.docx)|*.docx";
            another.defaultExtension = "docx";
            const std::optional<std::string> chosen = besideBox([&] {
                // For a file that can be replaced, any answer but Yes ends the generation. One
                // that may not be replaced skips this question, since a Yes could not be carried
                // out, and goes straight to nameToSave.
                if (!plat::mayNotReplace(target) &&
                    host_.services.prompt().messageBox(
                        "The file " + target.string() + " exists already. Do you want to replace it?",
                        MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
                    return std::optional<std::string>{};
                return nameToSave(this, host_.services, host_.desktop, target.string(), another);
            });
            if (!chosen)
                return;
            target = *chosen;
        }
    }
    ignoreNextActivation();
    // From now on showPreview passes the stored values on; before this it passes null.
    dataReceived_ = true;
    lastGeneration_ = host_.generate(d, *catalogue_, state_.stored, target, startProgress());
    // readData leaves its outcome in the same member, so the last receive is found there whichever
    // way it came about.
    lastReceive_ = lastGeneration_.received;
}

// Empties and shows the progress list and gives the function that adds a line to it. The function
// holds this window's address, so it must not be called once the window is gone. The list stays
// open until its own button hides it.
ReportGenerateHost::Progress ReportGenerate::startProgress() {
    Ui::ReportGenerate &u = *ui_;
    u.LoadviewList->clear();
    u.LoadView->show();
    u.LoadView->raise();
    return [this](const std::string &line) {
        ui_->LoadviewList->addItem(q(line));
        ui_->LoadviewList->scrollToBottom();
        // Painted at once, before the next file runs; nothing else is handled meanwhile, so no other
        // run can start inside this one.
        ui_->LoadView->repaint();
    };
}

// Receives the runs without making a document. The boxes are taken first, since the compare and
// reference files decide what is read.
void ReportGenerate::readData() {
    takeBoxes();
    const ReportGenerateHost::Progress progress = startProgress();
    ignoreNextActivation();
    dataReceived_ = true;
    lastReceive_ = host_.receive(state_.definition, *catalogue_, state_.stored, progress);
    if (!lastReceive_.messages.empty()) {
        std::string all;
        // The line break goes before every message but the first: "a" and "b" give "a", a break
        // and "b", with none at either end.
        for (const std::string &m : lastReceive_.messages)
            all += (all.empty() ? "" : "\n") + m;
        besideBox(
            [&] { return host_.services.prompt().messageBox(all, MsgButtons::OK, MsgIcon::Exclamation); });
    }
}

void ReportGenerate::testChart() {
    if (!graph_)
        activate();
    plat::drawReportChart(*ui_->mschart, *graph_, *legends_, host_.services.prompt());
    // The control is not shown: the chart goes to the clipboard, the same copy the generation makes of each
    // diagram; the clipboard is not cleared first.
    ui_->mschart->EditCopy();
}

// The dump answers with a text that is empty when the file was written. The same test picks the
// message and gives the result.
bool ReportGenerate::printAll() {
    // The fixed file of the dump lies in the user's own work folder.
    const std::string path = (host_.workFolder / "av.txt").string();
    const std::string error = host_.dumpVariables(*catalogue_, path);
    besideBox([&] {
        return error.empty() ? host_.services.prompt().messageBox("Every variable is written to " + path)
                             : host_.services.prompt().messageBox("The variables could not be written to " +
                                                                      path + ": " + error,
                                                                  MsgButtons::OK, MsgIcon::Exclamation);
    });
    return error.empty();
}

bool ReportGenerate::eventFilter(QObject *watched, QEvent *event) {
    // The event type is tested before the cast, which holds for mouse events alone; the order of
    // the conditions must stay.
    if (watched == ui_->Picture2 && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        ui_->Picture2->hide();
    // A click on the equation editor's own background shows it anew with the first equation.
    if (watched == ui_->EquationView && event->type() == QEvent::MouseButtonPress)
        showEquationsAnew();
    // Both cases go on to the form's own filter, so the click is handled there as well.
    return plat::Form::eventFilter(watched, event);
}

// True means the file was written; a disabled action, a folder that cannot be made, a cancelled
// name and a failed write give false. The folder comes before the name question, so that a chosen
// name has a place to go.
bool ReportGenerate::saveDefinition() {
    // chooseSeparator turns the action off while the sign stands in a stored name. Testing it here
    // stops a save called from code as well as one from the menu.
    if (!ui_->MNUSaveRIF->isEnabled())
        return false;
    takeBoxes();
    if (state_.MyReportFile.empty())
        state_.MyReportFile = "NewFile";
    // Nothing ships in the reports folder: the first save makes it.
    if (const plat::folders::FolderResult made = plat::folders::ensureFolder(host_.reportsFolder);
        !made.ok()) {
        besideBox([&] {
            return host_.services.prompt().messageBox("The report was not saved: " + made.error,
                                                      MsgButtons::OK, MsgIcon::Exclamation);
        });
        return false;
    }
    FileDialogRequest another;
    another.title = "Save the report definition";
    another.folder = host_.reportsFolder.string();
    another.filter = "Report definition (*.QELReport)|*.QELReport";
    another.defaultExtension = "QELReport";
    // With MyReportFile "Year" the file is "Year.QELReport" in the reports folder.
    const std::string target = (host_.reportsFolder / (state_.MyReportFile + ".QELReport")).string();
    // Only a file that may not be replaced asks anything; a save that asks nothing must not swallow the
    // user's next return to the window.
    const std::optional<std::string> chosen =
        plat::mayNotReplace(target)
            ? besideBox([&] { return nameToSave(this, host_.services, host_.desktop, target, another); })
            : std::optional<std::string>(target);
    if (!chosen)
        return false;
    const fs::path file = *chosen;
    const std::string error = reports::writeDefinitionFile(file.string(), state_.definition, host_.services);
    if (!error.empty()) {
        besideBox(
            [&] { return host_.services.prompt().messageBox(error, MsgButtons::OK, MsgIcon::Exclamation); });
        return false;
    }
    return true;
}

void ReportGenerate::addCompareFile() {
    const std::string file = host_.chooseCompareFile();
    if (file.empty())
        return;
    if (!reports::addCompareFile(state_.definition, file)) {
        besideBox([&] {
            return host_.services.prompt().messageBox("A report compares at most 999 files", MsgButtons::OK,
                                                      MsgIcon::Exclamation);
        });
        return;
    }
    Refrech();
}

// The index is the button's place, from 0, and goes on as it is, unlike the delete functions,
// which are given row + 1.
void ReportGenerate::browseCompareFile(int index) {
    const std::string file = host_.chooseCompareFile();
    if (file.empty())
        return;
    if (!reports::setCompareFile(state_.definition, index, file)) {
        besideBox([&] {
            return host_.services.prompt().messageBox("A report compares at most 999 files", MsgButtons::OK,
                                                      MsgIcon::Exclamation);
        });
        return;
    }
    Refrech();
}

void ReportGenerate::deleteCompareFile() {
    deleteChosen(ui_->CompareFileList, &reports::deleteCompareFile);
}

void ReportGenerate::deleteListedDiagram() {
    deleteChosen(ui_->DiagramList, &reports::deleteDiagram);
}

// Shared by the compare files and the diagrams. The remove functions count from 1, so row 0
// removes entry 1. Refrech then empties and refills the list, so a second press needs a new
// choice.
void ReportGenerate::deleteChosen(QListWidget *list, void (*remove)(reports::ReportDefinition &, int)) {
    const int row = list->currentRow();
    if (row < 0)
        return;
    remove(state_.definition, row + 1);
    Refrech();
}

void ReportGenerate::showHelp() {
    std::string text = "Here you can select type of data:";
    for (const char *line : kHelpLines)
        text += std::string("\r\n") + line;
    ui_->HelpTextr->setPlainText(q(text));
    // Placed at the lower edge of the menu bar, which so stays uncovered.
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
    // Names the place where the sign was found, or is empty. It serves three times: to turn saving
    // on or off, to decide whether to tell the user, and as the title of the box.
    const std::string where = reports::splitSignLocation(state_.definition, sign);
    ui_->MNUSaveRIF->setEnabled(where.empty());
    if (!where.empty())
        besideBox([&] {
            MessageBoxRequest request;
            request.text = std::string(reports::kSplitSignFound);
            request.title = where;
            return host_.services.prompt().ask(request);
        });
}

// Refills the equation list and shows either the equation fields or, with no equation, the panel
// that offers to add one. The list's index moves while currentEquation_ does not, so a call to
// showEquation must follow, as it does in the callers here.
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

// Takes a number from 1; any other number outside the list means none. With three equations, 3
// shows the last one, while 0 and 4 empty the fields.
void ReportGenerate::showEquation(int e) {
    Ui::ReportGenerate &u = *ui_;
    const int n = static_cast<int>(state_.definition.equations.size());
    currentEquation_ = e >= 1 && e <= n ? e : 0;
    // Keeps the fields filled below from being written back into the definition, and the list's
    // index from calling this method again.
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

// Works the chosen equation out anew after a change of its expression or unit. Until data has been
// received the host gets null in place of the stored values.
void ReportGenerate::showPreview() {
    if (currentEquation_ < 1) {
        ui_->PrValue->clear();
        return;
    }
    const reports::ReportEquation &x = state_.definition.equations[currentEquation_ - 1];
    std::vector<std::string> reasons;
    const std::string value = host_.preview(state_.definition, *catalogue_,
                                            dataReceived_ ? &state_.stored : nullptr, x.expression, reasons);
    // The first reason takes the place of the value when there is one. Otherwise the unit follows
    // after a space: value 12.5 with unit kW reads "12.5 kW", and without a unit just "12.5".
    ui_->PrValue->setText(
        q(reasons.empty() ? value + (x.unit.empty() ? "" : " " + x.unit) : reasons.front()));
}

// Hides the type list, which closeEquationEditor shows again. The equation is chosen after the
// list is filled, because filling it moves its index.
void ReportGenerate::openEquationEditor() {
    Ui::ReportGenerate &u = *ui_;
    u.EditFunkFrame->hide();
    u.VariableTypeList->hide();
    fillEquationChoice();
    // The equation on the row of the entry chosen in the catalogue list; none chosen, none.
    const int row = u.VariableListIn->currentRow();
    showEquation(row >= 0 && row < static_cast<int>(state_.definition.equations.size()) ? row + 1 : 0);
    // The editor covers the selection panel; the name list and the first-equation panel cover the editor.
    u.EquationView->setGeometry(u.VariableSelectPanel->geometry());
    // The two panels lie inside the editor, so their place counts from its own corner and starts
    // at 0, 0.
    const QRect whole(0, 0, u.EquationView->width(), u.EquationView->height());
    u.AddAParView->setGeometry(whole);
    u.ADDEQUATION->setGeometry(whole);
    u.AddAParView->hide();
    u.EquationView->show();
    u.EquationView->raise();
}

void ReportGenerate::editTemplate() {
    const std::string file = s(ui_->TempletFileName->text());
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) {
        besideBox([&] {
            return host_.services.prompt().messageBox("Cant find the file: " + file, MsgButtons::OK,
                                                      MsgIcon::Exclamation);
        });
        return;
    }
    // The template is edited in the word processor, reached through the desktop.
    if (state_.optionalOpenDocument)
        state_.optionalOpenDocument(file);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(q(file)));
}

// Goes back to the first equation, or to none. Nothing typed is lost by it, as the fields write
// into the definition while they are edited.
void ReportGenerate::showEquationsAnew() {
    ui_->EquationView->show();
    ui_->EquationView->raise();
    fillEquationChoice();
    showEquation(state_.definition.equations.empty() ? 0 : 1);
    // A distance in twips, 1440 to the inch: 600 are 40 pixels at 96 dots to the inch.
    ui_->AddAParView->move(plat::twipsToPixels(600), plat::twipsToPixels(600));
}

void ReportGenerate::addEquation() {
    // The new equation's number, from 1, ready for showEquation; 0 stands for a full list.
    const int n = reports::addEquation(state_.definition);
    if (n == 0) {
        besideBox([&] {
            return host_.services.prompt().messageBox("A report holds at most 999 equations", MsgButtons::OK,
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
    if (besideBox([&] { return host_.services.prompt().ask(ask); }) != MsgResult::Yes)
        return;
    // The stored values are passed along with the definition, so that both can lose the same
    // equation. The answer is the equation to show next, and showEquation turns a number out of
    // range into none.
    const int chosen = reports::removeEquation(state_.definition, state_.stored, c);
    fillEquationChoice();
    showEquation(chosen);
}

void ReportGenerate::showInsertList() {
    Ui::ReportGenerate &u = *ui_;
    u.AddAParList->clear();
    // The chosen equation's number goes along, from 1; with no choice the index -1 gives 0.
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
    // The name goes in at the cursor, in place of any selected text. The change then reaches the
    // expression and the preview through textChanged.
    u.VaiableDef->insert(QApplication::clipboard()->text());
    u.AddAParView->hide();
}

// A problem with the names keeps the editor open and gives false. Otherwise the type list comes
// back, the main lists are filled anew and the cover is taken away.
bool ReportGenerate::closeEquationEditor() {
    const std::string problem = reports::equationNameProblem(state_.definition);
    if (!problem.empty()) {
        besideBox([&] { return host_.services.prompt().messageBox(problem); });
        return false;
    }
    // Back to the type "Functions", and the selection panel closed as by its Cancel.
    Ui::ReportGenerate &u = *ui_;
    u.EquationView->hide();
    u.VariableTypeList->show();
    // The signal comes with a change of row. If row 3 were still the current one, choosing it
    // again would be silent, typeClick would not run, and the frame openEquationEditor hid would
    // stay hidden; going by way of -1 makes it a change.
    u.VariableTypeList->setCurrentRow(-1);
    u.VariableTypeList->setCurrentRow(kFunctionsRow);
    Refrech();
    variableCancel();
    return true;
}

// Reads the buttons into options_. Later groups go over earlier ones: with the direction group
// shown, Timeop_1 and DirectionOption_4 both ticked give part 4. A group without a tick leaves its
// option as it was.
void ReportGenerate::optionsFromControls() {
    Ui::ReportGenerate &u = *ui_;
    options_.part = checkedOf(timeop_, options_.part);
    options_.area = checkedOf(squar_, options_.area);
    options_.sort = checkedOf(sortO_, options_.sort);
    // Power and energy are read; "Flow" and "Price" leave the quantity as it was.
    options_.quantity = checkedOf(std::span<QRadioButton *const>(power_).first(2), options_.quantity);
    // isHidden asks for the widget's own state. isVisible would also be false while the window
    // itself is not shown, and the group would then be passed over.
    if (!u.IndataShow->isHidden())
        options_.area = checkedOf(squarX_, options_.area);
    if (!u.IndataShow->isHidden() && !u.Direction->isHidden())
        options_.part = checkedOf(direction_, options_.part);
    // An empty list has index -1, which counts as no decimals.
    options_.decimals = std::max(u.NrOfDigChoise->currentIndex(), 0);
    options_.addSort = u.AddSort->isChecked();
}

std::string ReportGenerate::StatusString() const {
    return reports::StatusString(options_);
}

// The way back from a code to options_ and the buttons, used when a variable is edited or a new
// one begins.
void ReportGenerate::SetFromStaus(const std::string &code) {
    Ui::ReportGenerate &u = *ui_;
    reports::SetFromStaus(options_, code);
    // A signal from either control would run refresh, which reads the buttons still standing from
    // before over the options just taken from the code.
    const QSignalBlocker q1(u.NrOfDigChoise), q2(u.AddSort);
    u.AddSort->setChecked(options_.addSort);
    // A code that starts with x leaves the option buttons as they are; of the controls just the
    // "Add sort" tick follows it. The test for an empty code must stay in front of the look at its
    // first sign.
    if (!code.empty() && code[0] == 'x') {
        showPresentValue();
        return;
    }
    // The part goes to two groups of different size. Part 5 ticks the last of the six directions
    // and nothing among the four time parts, and checkedOf later leaves it alone for the time
    // group.
    checkOnly(timeop_, options_.part);
    checkOnly(direction_, options_.part);
    checkOnly(squar_, options_.area);
    checkOnly(squarX_, options_.area);
    checkOnly(power_, options_.quantity);
    checkOnly(sortO_, options_.sort);
    u.NrOfDigChoise->setCurrentIndex(options_.decimals);
    showPresentValue();
}

// Renews what depends on the entry and its options: the captions of the magnitudes, the value, the
// help and, where ticked, the name. It reads options_, so changes to the options must be made
// before the call.
void ReportGenerate::showPresentValue() {
    Ui::ReportGenerate &u = *ui_;
    // "Energy", "Flow" and "Price" all carry the energy units.
    const std::array<std::string, 4> captions =
        reports::magnitudeCaptions(u.Squar_0->isChecked(), u.PowerType_0->isChecked());
    for (std::size_t i = 0; i < captions.size(); ++i)
        sortO_[i]->setText(q(captions[i]));
    // Without a chosen entry there is no catalogue number to ask the host about, so the value is
    // emptied and no name is made.
    if (editedVariable_ < 1 || u.VariableListIn->currentRow() < 0) {
        u.PresentValue->clear();
        showHelpView();
        return;
    }
    u.PresentValue->setText(q(host_.currentValue(*catalogue_, editedVariable_, StatusString())));
    showHelpView();
    // With the tick set, a change of entry or option puts a new name over the one in the box, a
    // typed one included.
    if (u.AutoSetMallName->isChecked())
        autoName();
}

// For the type "Functions" the constant's name and an empty text are shown whatever the help tick
// says. For other types both the tick and a help text are needed.
void ReportGenerate::showHelpView() {
    Ui::ReportGenerate &u = *ui_;
    if (u.VariableTypeList->currentRow() == kFunctionsRow) {
        // Free text 0 is never filled: its name and text are empty.
        u.HelpText_0->setText(QStringLiteral("QEL_CONST_"));
        u.HelpText_1->setText(QStringLiteral("\"\""));
        u.HelpView->show();
        return;
    }
    const std::string &help = catalogue_->Help(editedVariable_);
    if (!u.HelpInfo->isChecked() || help.empty()) {
        u.HelpView->hide();
        return;
    }
    // The value with its unit text, whatever "Add sort" says.
    std::string code = StatusString();
    // The last sign of the code is the "Add sort" flag, so "000000" becomes "000001" here.
    // StatusString must give at least one sign for this. options_ itself is not changed.
    code.back() = '1';
    u.HelpText_0->setText(q(help));
    // Setting a text leaves the cursor at its end; moved to the front, a long help text shows its
    // beginning.
    u.HelpText_0->setCursorPosition(0);
    u.HelpText_1->setText(q("\"" + host_.currentValue(*catalogue_, editedVariable_, code) + "\""));
    u.HelpView->show();
}

// Types count from 1 and rows from 0. A type without sub types fills the entry list here; one with
// sub types leaves that to subTypeClick. "Functions" shows its edit frame and leaves the lists as
// they were.
void ReportGenerate::typeClick(int row) {
    Ui::ReportGenerate &u = *ui_;
    u.EditFunkFrame->hide();
    if (row < 0)
        return;
    const int type = row + 1;
    if (catalogue_->DefType1Name(type) == "Functions") {
        u.EditFunkFrame->show();
        return;
    }
    u.VariableListIn->show();
    if (catalogue_->DefType2Nr(type) < 1) {
        u.VariableDescription_1->hide();
        u.VariableSub1TypeList->hide();
        u.VariableDescription_3->setText(q("Select from " + catalogue_->DefType1Name(type)));
        {
            // entryRows_ holds the catalogue number for each row, so the list and the array must
            // change together. The signal waits until both are filled; entryClick could otherwise
            // look a row up in the old numbers.
            const QSignalBlocker quiet(u.VariableListIn);
            u.VariableListIn->clear();
            entryRows_ = reports::listCatalogueEntries(*catalogue_, type, 0);
            for (int i : entryRows_)
                u.VariableListIn->addItem(q(catalogue_->Name(i)));
        }
        if (!entryRows_.empty())
            u.VariableListIn->setCurrentRow(0);
    } else {
        u.VariableDescription_1->show();
        u.VariableSub1TypeList->show();
        u.VariableDescription_1->setText(q("Type of " + catalogue_->DefType1Name(type)));
        {
            const QSignalBlocker quiet(u.VariableSub1TypeList);
            u.VariableSub1TypeList->clear();
            for (int t = 1; t <= catalogue_->DefType2Nr(type); ++t)
                u.VariableSub1TypeList->addItem(q(catalogue_->DefType2Name(type, t)));
        }
        // Row 0 must count as a change, or subTypeClick would not run and the entries of the last
        // type would stay listed.
        u.VariableSub1TypeList->setCurrentRow(-1);
        u.VariableSub1TypeList->setCurrentRow(0);
    }
    // Choosing the first row above has run entryClick, which may have turned Ok on and shown the
    // help. Both are taken back, so that Ok comes on with another entry or a change of the name.
    u.VariableOk->setEnabled(false);
    u.HelpView->hide();
}

void ReportGenerate::subTypeClick(int row) {
    Ui::ReportGenerate &u = *ui_;
    const int type = u.VariableTypeList->currentRow() + 1;
    if (row < 0 || type < 1)
        return;
    u.VariableDescription_3->setText(q("Select from " + catalogue_->DefType2Name(type, row + 1)));
    {
        const QSignalBlocker quiet(u.VariableListIn);
        u.VariableListIn->clear();
        entryRows_ = reports::listCatalogueEntries(*catalogue_, type, row + 1);
        for (int i : entryRows_)
            u.VariableListIn->addItem(q(catalogue_->Name(i)));
    }
    if (!entryRows_.empty())
        u.VariableListIn->setCurrentRow(0);
    u.VariableOk->setEnabled(false);
    u.HelpView->hide();
}

// Turns the row into the catalogue number and shows the option frames that fit the entry.
void ReportGenerate::entryClick(int row) {
    Ui::ReportGenerate &u = *ui_;
    if (row < 0 || row >= static_cast<int>(entryRows_.size()))
        return;
    editedVariable_ = entryRows_[row];
    // The unit text is shown beside the entries that are not time-dependent.
    if (catalogue_->ActValue(editedVariable_) != 3)
        u.ShowSort->setText(q(host_.unitText(*catalogue_, editedVariable_, StatusString())));
    // The frames shown here also decide which buttons count: optionsFromControls reads the second
    // area group while IndataShow is shown, and the directions when Direction is shown too.
    switch (catalogue_->ActValue(editedVariable_)) {
    case 2:
        u.IndataShow->show();
        u.Direction->hide();
        u.SortTypeFX->show();
        u.Timedepframe->hide();
        break;
    case 3:
        u.PowerType_2->hide();
        u.PowerType_3->hide();
        u.Timedepframe->show();
        u.IndataShow->hide();
        // There are four time parts, 0 to 3, but six directions. Part 5 left by an entry with
        // directions becomes 3, so that a time button exists for it.
        options_.part = std::min(options_.part, 3);
        break;
    case 4: {
        u.IndataShow->show();
        u.Direction->show();
        u.SortTypeFX->hide();
        u.Timedepframe->hide();
        // Ticking by code runs no slot, so the option is set beside it to keep the two in step.
        checkOnly(direction_, 0);
        options_.part = 0;
        options_.area = 1;
        break;
    }
    default:
        u.IndataShow->show();
        u.Direction->hide();
        u.SortTypeFX->hide();
        u.Timedepframe->hide();
        options_.area = 1;
        break;
    }
    u.IndataShow->raise();
    showPresentValue();
    // Asked after showPresentValue, which may just have filled in a name.
    u.VariableOk->setEnabled(!u.MyVariableName->text().trimmed().isEmpty());
}

// The diagram panel is among the controls turned off, so openGraphPanel has to turn it on again
// for itself.
void ReportGenerate::setControlsEnabled(bool on) {
    Ui::ReportGenerate &u = *ui_;
    for (QWidget *c : std::initializer_list<QWidget *>{
             u.VariableListAdd, u.VariableListdel, u.ChangeDir, u.Multireport, u.TempletFileName,
             u.SaveReport, u.ReportName, u.Cancel, u.DiagramListDel, u.DiagramListAdd, u.TempletFileBrows,
             u.VariableList, u.DiagramList, u.SaveArea, u.ChoisRefFile, u.GraphSelectPanel})
        c->setEnabled(on);
    // The menu entry needs the button's consent as well, so unlocking the window does not offer a
    // generation without a template.
    u.MNUGenerate->setEnabled(on && u.GenerateW->isEnabled());
}

// Given the window itself, it forgets the open panels and takes the cover away; given a panel, it
// puts it on the stack and shows it over the cover. False means the stack is full and nothing was
// opened, so the caller must stop there.
bool ReportGenerate::SetHidePlog(QWidget *panel) {
    Ui::ReportGenerate &u = *ui_;
    if (panel == this) {
        panels_.reset();
        u.Hide_all->hide();
        return true;
    }
    if (panels_.push(s(panel->objectName())) == reports::PanelStack::Push::Full) {
        besideBox(
            [&] { return host_.services.prompt().messageBox("At most 99 panels can be open at a time"); });
        return false;
    }
    // The cover over the inner area, the panel in its middle.
    placeCover();
    const QRect area = u.Hide_all->geometry();
    // A cover of 800 by 600 and a panel of 400 by 300 give top 150 and left 200. A panel larger
    // than the cover starts at its corner instead of at a negative place.
    const int top = std::max(0, (area.height() - panel->height()) / 2);
    const int left = std::max(0, (area.width() - panel->width()) / 2);
    // Left and top count from the cover's corner, so a panel lying directly in the window needs
    // the cover's own place added: under a menu 25 high, top 150 becomes 175. A panel with another
    // parent is not moved.
    if (panel->parentWidget() == this)
        panel->move(area.left() + left, area.top() + top);
    ActvatePlog(panel, left, top);
    u.Hide_all->show();
    // The cover is raised before the panel. The other way round it would lie over the panel and
    // take its clicks.
    u.Hide_all->raise();
    panel->show();
    panel->raise();
    return true;
}

// Places the two strips around the panel. The title is read from the stack, so the panel must have
// been pushed first; the help line is the panel's tool tip.
void ReportGenerate::ActvatePlog(QWidget *panel, int left, int top) {
    Ui::ReportGenerate &u = *ui_;
    // The title strip and the help strip lie in the middle third of the margins above and below.
    const int h = top / 3;
    // With top 150 a strip is 50 high. On a cover of 600 the title runs from 50 to 100 and the
    // help from 600 - 100 = 500 to 550, below a panel that ends at 450.
    u.InfosName_0->setGeometry(left, h, panel->width(), h);
    u.InfosName_0->setText(q(panels_.title()));
    u.InfosName_1->setGeometry(left, u.Hide_all->height() - 2 * top / 3, panel->width(), h);
    u.InfosName_1->setText(panel->toolTip());
    // A margin too narrow for a line of text shows no strip.
    const bool room = h >= u.InfosName_0->fontMetrics().height();
    u.InfosName_0->setVisible(room);
    u.InfosName_1->setVisible(room);
}

// The cover leaves the menu bar free: a window 768 high with a menu of 24 gets a cover of 744. It
// is placed when a panel opens and again when the window changes size.
void ReportGenerate::placeCover() {
    const int menu = ui_->MenuBar->height();
    ui_->Hide_all->setGeometry(0, menu, width(), height() - menu);
}

void ReportGenerate::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    placeCover();
}

// Ok starts turned off, and a change of the name or another entry turns it on. editVariable
// therefore sets the name after this call.
void ReportGenerate::openVariablePanel() {
    if (!SetHidePlog(ui_->VariableSelectPanel))
        return;
    setControlsEnabled(false);
    ui_->MyVariableName->setEnabled(true);
    ui_->VariableOk->setEnabled(false);
}

// Makes a name from the entry and its code. The row is looked up again, so the name belongs to the
// entry now chosen in the list.
void ReportGenerate::autoName() {
    Ui::ReportGenerate &u = *ui_;
    const int r = u.VariableListIn->currentRow();
    if (r >= 0 && r < static_cast<int>(entryRows_.size()))
        editedVariable_ = entryRows_[r];
    const std::string code = StatusString();
    if (catalogue_->DefType1Name(u.VariableTypeList->currentRow() + 1) == "Functions") {
        // Free text 0 is never filled: the constant's name stands alone.
        u.MyVariableName->setText(QStringLiteral("QEL_CONST_"));
        return;
    }
    // The first ticked kind of name decides, and its place, 0 to 2, goes to CreateName. With none
    // ticked the name stays. The last argument tells whether the directions count for this entry.
    for (int f = 0; f < 3; ++f)
        if (nameType_[f]->isChecked()) {
            u.MyVariableName->setText(
                q(reports::CreateName(*catalogue_, f, editedVariable_, code, !u.Direction->isHidden())));
            return;
        }
}

// Shows the variable on the row, or empties the fields for a row without one, such as -1 when the
// list is cleared.
void ReportGenerate::showVariableDetails(int row) {
    Ui::ReportGenerate &u = *ui_;
    const auto &vars = state_.definition.variables;
    if (row < 0 || row >= static_cast<int>(vars.size())) {
        for (QLabel *l : {u.NameOfVar, u.variabnr, u.Varename, u.MytValue})
            l->clear();
        u.statusr->clear();
        return;
    }
    const reports::ReportVariable &v = vars[row];
    u.NameOfVar->setText(q(v.name));
    u.variabnr->setText(QString::number(v.nr));
    u.Varename->setText(q(v.typeName));
    // Setting a text moves the cursor to its end. While the code is being typed in this box the
    // two texts are already equal, so the cursor stays where the user works.
    if (s(u.statusr->text()) != v.code)
        u.statusr->setText(q(v.code));
    u.MytValue->setText(q(host_.currentValue(*catalogue_, v.nr, v.code)));
}

void ReportGenerate::addVariable() {
    // With this off variableOk adds an entry instead of writing over one.
    editingVariable_ = false;
    actVariable_ = static_cast<int>(state_.definition.variables.size()) + 1;
    // Every choice back to its first option; "Add sort" stays as it is.
    SetFromStaus(ui_->AddSort->isChecked() ? "000001" : "000000");
    openVariablePanel();
}

// Puts the stored variable back into the selection panel: first the lists down to its entry, then
// the options from its code, and its name last.
void ReportGenerate::editVariable() {
    Ui::ReportGenerate &u = *ui_;
    const int r = u.VariableList->currentRow();
    if (r < 0 || r >= static_cast<int>(state_.definition.variables.size()))
        return;
    const reports::ReportVariable &v = state_.definition.variables[r];
    actVariable_ = r + 1;
    const int c = v.nr;
    // Type 0 is taken as type 4, which is row 3, the row of "Functions".
    int t1 = catalogue_->DefType(c, 1);
    if (t1 == 0)
        t1 = 4;
    const int t2 = catalogue_->DefType(c, 2);
    // The type comes first, then the sub type, then the entry, because a choice higher up refills
    // the lists below it and would undo a row set earlier.
    u.VariableTypeList->setCurrentRow(t1 - 1);
    if (t2 > 0 && !u.VariableSub1TypeList->isHidden())
        u.VariableSub1TypeList->setCurrentRow(t2 - 1);
    const int row = catalogue_->DefType(c, 4);
    if (row >= 0 && row < u.VariableListIn->count())
        u.VariableListIn->setCurrentRow(row);
    SetFromStaus(v.code);
    // Choosing rows and options can make an automatic name, so the stored one is set again at the
    // end, after the panel has opened.
    const std::string name = v.name;
    editingVariable_ = true;
    openVariablePanel();
    u.MyVariableName->setText(q(name));
}

void ReportGenerate::deleteVariable() {
    const int row = ui_->VariableList->currentRow();
    if (row < 0) {
        besideBox([&] { return host_.services.prompt().messageBox("You must first select a variabel"); });
        return;
    }
    if (row >= static_cast<int>(state_.definition.variables.size()))
        return; // equations are deleted in their editor
    MessageBoxRequest ask;
    ask.text = "Do you want to delete the variable " + state_.definition.variables[row].name;
    ask.buttons = MsgButtons::YesNo;
    ask.title = "DELETE";
    if (besideBox([&] { return host_.services.prompt().ask(ask); }) != MsgResult::Yes)
        return;
    // The number counts from 1. The stored values go along, as variableOk keeps them under the
    // same number.
    reports::deleteVariable(state_.definition, state_.stored, row + 1);
    Refrech();
}

// Checks the name and then stores the variable. Any refusal returns false with the panel still
// open and the definition unchanged.
bool ReportGenerate::variableOk() {
    Ui::ReportGenerate &u = *ui_;
    const std::string name = s(u.MyVariableName->text());
    const int row = u.VariableListIn->currentRow();
    if (row < 0 || row >= static_cast<int>(entryRows_.size()))
        return false;
    reports::ReportDefinition &d = state_.definition;
    // The number of the variable being edited, from 1, or 0 for a new one.
    const int slot = editingVariable_ ? actVariable_ : 0;
    using O = reports::VariableOkOutcome;
    switch (reports::variableOkOutcome(d, name, slot)) {
    case O::NameExists:
        besideBox([&] { return host_.services.prompt().messageBox(reports::nameExistsText(name)); });
        u.VariableOk->setEnabled(false);
        return false;
    case O::SignInName: {
        std::string told;
        // Asked once more for the text that tells the user which name and sign are meant.
        reports::CheckMallName(d, name, 0, &told);
        besideBox([&] { return host_.services.prompt().messageBox(told); });
        return false;
    }
    case O::ListFull:
        besideBox([&] { return host_.services.prompt().messageBox("A report holds at most 999 variables"); });
        return false;
    case O::AskRename: {
        MessageBoxRequest ask;
        ask.text = std::string(reports::kRenameQuestion);
        ask.buttons = MsgButtons::YesNo;
        ask.title = "Question";
        if (besideBox([&] { return host_.services.prompt().ask(ask); }) != MsgResult::Yes)
            return false;
        // The old name is still read from the list here, so this must come before the entry is
        // written over further down.
        reports::renameReferences(d, d.variables[slot - 1].name, name);
        break;
    }
    case O::Store:
        break;
    }
    optionsFromControls();
    // The options have just been read, so StatusString gives the code for the buttons as they
    // stand. The catalogue number is kept in 16 bits and must not go above 32767.
    reports::ReportVariable v{name,
                              static_cast<std::int16_t>(entryRows_[row]),
                              s(u.VariableListIn->item(row)->text()),
                              StatusString(),
                              {}};
    int n = slot;
    if (n == 0) {
        d.variables.push_back(std::move(v));
        n = static_cast<int>(d.variables.size());
    } else {
        // The panel has no field for this part, so an edited variable takes it over from its old
        // entry.
        v.extra = d.variables[n - 1].extra;
        d.variables[n - 1] = std::move(v);
    }
    // The value for the new code goes in at once under the variable's number, so the stored values
    // fit the list without a new receive.
    state_.stored.variables.set(
        n, 0, host_.currentValue(*catalogue_, d.variables[n - 1].nr, d.variables[n - 1].code));
    Refrech();
    variableCancel();
    return true;
}

void ReportGenerate::variableCancel() {
    closePanel(ui_->VariableSelectPanel);
}

// Both Ok and Cancel of a panel end here. The controls are unlocked first, and enableGenerate then
// looks at the template again, which may have come or gone meanwhile.
void ReportGenerate::closePanel(QWidget *panel) {
    showStartPanel(false);
    setControlsEnabled(true);
    enableGenerate();
    panel->hide();
    // Passing the window empties the whole stack of panels, not just its top.
    SetHidePlog(this);
}

void ReportGenerate::enableGraphOk() {
    // A file and a name are needed; a name may stay as it is or be one no other item has.
    const std::string name = s(ui_->MyName->text());
    // CheckMallName knows diagram n as 2000 + n, so diagram 3 passes 2003 and its own name does
    // not count as taken. A new diagram passes 0.
    const int own = editingGraph_ ? 2000 + currentGraph_ : 0;
    // Result 1 is a name in use. Result 2, the separator in the name, leaves Ok on, because
    // graphOk then tells the reason.
    const bool free = !name.empty() && reports::CheckMallName(state_.definition, name, own) != 1;
    ui_->GraphOk->setEnabled(ui_->Graphlist->currentRow() >= 0 && free);
}

// Fills the panel before it is shown. The list's signal is held back meanwhile, so Ok is worked
// out once, when both file and name stand there.
void ReportGenerate::openGraphPanel() {
    Ui::ReportGenerate &u = *ui_;
    {
        const QSignalBlocker quiet(u.Graphlist);
        u.Graphlist->clear();
        for (const std::string &f : state_.diagramFiles)
            u.Graphlist->addItem(q(f));
        u.Graphlist->setCurrentRow(-1);
    }
    if (editingGraph_) {
        const reports::ReportDiagram &g = state_.definition.diagrams[currentGraph_ - 1];
        u.MyName->setText(q(g.mallName));
        // Looks the stored file up among those found in the folder. One that is no longer there
        // leaves no row chosen, and Ok stays off until another is picked.
        for (int i = u.Graphlist->count() - 1; i >= 0; --i)
            if (s(u.Graphlist->item(i)->text()) == g.file) {
                u.Graphlist->setCurrentRow(i);
                break;
            }
    }
    enableGraphOk();
    if (!SetHidePlog(u.GraphSelectPanel))
        return;
    // An entry being edited locks the main controls; a new one leaves them.
    if (editingGraph_) {
        setControlsEnabled(false);
        // The lock just set covers this panel too; without this line it could not be used.
        u.GraphSelectPanel->setEnabled(true);
    }
}

void ReportGenerate::addDiagram() {
    if (static_cast<int>(state_.definition.diagrams.size()) >= reports::kMaxListEntries) {
        besideBox([&] { return host_.services.prompt().messageBox("A report holds at most 999 diagrams"); });
        return;
    }
    editingGraph_ = false;
    // The number the new diagram will get, from 1: after four diagrams it is 5.
    currentGraph_ = static_cast<int>(state_.definition.diagrams.size()) + 1;
    openGraphPanel();
}

void ReportGenerate::editDiagram() {
    const int row = ui_->DiagramList->currentRow();
    if (row < 0) {
        besideBox([&] { return host_.services.prompt().messageBox("You must first select a graph"); });
        return;
    }
    editingGraph_ = true;
    currentGraph_ = row + 1;
    openGraphPanel();
}

// Checks the name again with its message text, as Ok can be on for a name that holds the
// separator. False leaves the panel open and the list as it was.
bool ReportGenerate::graphOk() {
    Ui::ReportGenerate &u = *ui_;
    const int fileRow = u.Graphlist->currentRow();
    if (fileRow < 0)
        return false;
    const std::string name = s(u.MyName->text());
    reports::ReportDefinition &d = state_.definition;
    const int own = editingGraph_ ? 2000 + currentGraph_ : 0;
    std::string told;
    const int check = reports::CheckMallName(d, name, own, &told);
    if (check == 1) {
        besideBox([&] { return host_.services.prompt().messageBox(reports::nameExistsText(name)); });
        return false;
    }
    if (check == 2) {
        besideBox([&] { return host_.services.prompt().messageBox(told); });
        return false;
    }
    const std::string file = s(u.Graphlist->item(fileRow)->text());
    if (editingGraph_) {
        // Just the name and the file change; whatever else the entry holds stays. A new diagram
        // takes its other values from newDiagram.
        d.diagrams[currentGraph_ - 1].mallName = name;
        d.diagrams[currentGraph_ - 1].file = file;
    } else {
        reports::ReportDiagram g = reports::newDiagram();
        g.mallName = name;
        g.file = file;
        d.diagrams.push_back(std::move(g));
    }
    Refrech();
    graphCancel();
    return true;
}

void ReportGenerate::graphOptions() {
    // With no file chosen the editor opens on a new diagram, so the first diagram file can be made.
    const QListWidgetItem *item = ui_->Graphlist->currentItem();
    const reports::ReportDefinition &d = state_.definition;
    const reports::StoredValues &stored = state_.stored;
    const int compareFiles = static_cast<int>(d.refFiles.size());
    if (const std::string left = reports::diagramVariablesLeftOut(d); !left.empty())
        besideBox(
            [&] { return host_.services.prompt().messageBox(left, MsgButtons::OK, MsgIcon::Exclamation); });
    // The definition and the stored values are captured by reference: they refer into state_, not
    // to this method's locals, so the editor sees later changes and state_ must live as long as
    // the function is used. The number of compare files is a copy, fixed at this moment.
    showGraphOption(
        host_.windows.graphOption(), item ? s(item->text()) : std::string{}, host_.reportsFolder,
        [&d, &stored, compareFiles](reports::Graph &graph) {
            reports::fillGraphData(graph, d, stored, compareFiles);
        },
        host_.services, host_.desktop);
}

void ReportGenerate::graphCancel() {
    closePanel(ui_->GraphSelectPanel);
}

ReportGenerate &showReportGenerate(ReportGenerateHost host) {
    // Fetched before the host is moved on, after which its members should no longer be read.
    ReportsWindowsState &windows = host.windows;
    ReportGenerate &w = windows.reportGenerate().load(std::move(host));
    w.showInFront();
    return w;
}

} // namespace qel
