#pragma once
// "Generate a report": the start panel lists the report definitions of the reports folder; choosing one
// reads it, Edit shows its template, folder, diagrams, variables, reference object and compare files, and
// Generate writes the filled document. One window for the whole run of the program, shown modeless.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "reports/chart_file_reader.h"
#include "reports/chart_legends.h"
#include "reports/data_container.h"
#include "reports/panel_stack.h"
#include "reports/report_chart.h"
#include "reports/report_definition.h"
#include "reports/report_generation.h"
#include "reports/stored_values.h"
#include "reports/variable_choice.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QListWidget;
class QComboBox;
class QLineEdit;
class QCheckBox;
class QPushButton;
class QLabel;
class QAction;
class QRadioButton;
class QWidget;

namespace Ui {
class ReportGenerate;
}

namespace qel {

class Language;

// What the window leaves behind when it is closed: the definition it holds and its stored values stay
// until it is loaded again.
struct ReportGenerateState {
    reports::ReportDefinition definition;
    reports::StoredValues stored;
    std::string MyReportFile; // without folder and extension; "NewFile" after New
    std::vector<std::string> definitionFiles;
    std::vector<std::string> diagramFiles;
    // Shows a written document; empty: through the desktop.
    std::function<void(const std::string &path)> optionalOpenDocument;
    // The folder of the finished document; empty: the host's folder chooser asks.
    std::function<std::string()> optionalChooseFolder;
};

struct ReportsWindowsState;

// What the window needs of the program.
struct ReportGenerateHost {
    std::filesystem::path reportsFolder;
    const Language &language;
    // Reads the definition files and the equations' previews, and tells and asks the user.
    Services services;
    // The open project's values into the stored columns, once a definition is chosen.
    RequiredFunction<void(const reports::ReportDefinition &, const reports::DataContainer &,
                          reports::StoredValues &)>
        storeCurrent;
    // The open project's values into the stored columns 0 to 4 (and its economy into -1), when the window
    // loads.
    RequiredFunction<void(const reports::ReportDefinition &, const reports::DataContainer &,
                          reports::StoredValues &)>
        storeOnLoad;
    // The open project's value of a catalogue entry in the presentation of code.
    RequiredFunction<std::string(const reports::DataContainer &, int nr, const std::string &code)>
        currentValue;
    // The value of an equation's expression as the report writes it: over the open project's values, or
    // over the stored values received from the runs when received is given; the evaluator's reasons into
    // reasons.
    RequiredFunction<std::string(const reports::ReportDefinition &, const reports::DataContainer &,
                                 const reports::StoredValues *received, const std::string &expression,
                                 std::vector<std::string> &reasons)>
        preview;
    // The unit text of a catalogue entry in the presentation of code.
    RequiredFunction<std::string(const reports::DataContainer &, int nr, const std::string &code)> unitText;
    // Told each line of the progress list as its simulation is read.
    using Progress = RequiredFunction<void(const std::string &line)>;
    // Runs the reference object and the compare files into the stored columns.
    RequiredFunction<reports::ReceiveResult(const reports::ReportDefinition &, const reports::DataContainer &,
                                            reports::StoredValues &, const Progress &)>
        receive;
    // Runs the reference object and the compare files and writes the document (to target, or a new file
    // of the user's documents folder when target is empty).
    RequiredFunction<reports::GenerationResult(const reports::ReportDefinition &,
                                               const reports::DataContainer &, reports::StoredValues &,
                                               const std::filesystem::path &target, const Progress &)>
        generate;
    // Every catalogue entry with its codes and the open project's values into the file; empty on success,
    // else what failed.
    RequiredFunction<std::string(const reports::DataContainer &, const std::string &path)> dumpVariables;
    // The per-user work folder: the dump of every variable goes there as "av.txt".
    std::filesystem::path workFolder;
    // A project file chosen to compare with; empty when the choice is cancelled.
    RequiredFunction<std::string()> chooseCompareFile;
    RequiredFunction<std::string()> chooseTemplate;
    RequiredFunction<std::string()> chooseFolder;
    // The window's slot and the diagram editor it opens, kept for the program's life.
    ReportsWindowsState &windows;
    WindowDesktop &desktop; // the diagram editor's file dialog and the one for another name
};

class ReportGenerate : public plat::Form {
    Q_OBJECT
public:
    using State = ReportGenerateState;
    ReportGenerate(State &state, ReportGenerateHost host, QWidget *parent = nullptr);
    ~ReportGenerate() override;

    State &state() { return state_; }
    const reports::DataContainer &catalogue() const { return *catalogue_; }
    const reports::GenerationResult &lastGeneration() const { return lastGeneration_; }

    // The controls a user reaches.
    QListWidget *InstrucFileList() const;
    QWidget *InstrucFileMenu() const;
    QPushButton *InstrucFileNew() const;
    QPushButton *Edit() const;
    QPushButton *GenerateW() const;
    QLabel *SelectHelp() const;
    QLabel *Arrow() const;
    QLineEdit *TempletFileName() const;
    QLineEdit *SaveArea() const;
    QLineEdit *ReportName() const;
    QCheckBox *SaveReport() const;
    QCheckBox *Multireport() const;
    QComboBox *SSignList() const;
    QListWidget *VariableList() const;
    QListWidget *DiagramList() const;
    QListWidget *CompareFileList() const;
    QLabel *RefFile(int i) const;
    QPushButton *RefFileGet(int i) const;
    // The browse button of compare box index: the chosen project file becomes that box's compare file.
    void browseCompareFile(int index);
    QWidget *Propertyes() const;
    QWidget *ChoisRefFile() const;
    QWidget *FrameVariable() const;
    QWidget *HelpVieWP() const;
    QAction *MNUGenerate() const;
    QAction *MNUSaveRIF() const;
    QAction *MNUProperties() const;
    QAction *MNUSimulationFiles() const;
    QPushButton *PropertyesOK() const;

    // "Receive data": the reference object and the compare files read into the stored columns, each
    // simulation listed in the progress panel as it is read.
    void readData();
    const reports::ReceiveResult &lastReceive() const { return lastReceive_; }
    QPushButton *ReadData() const;
    QWidget *LoadView() const;
    QListWidget *LoadviewList() const;
    QPushButton *LoadViewOk() const;
    // The window's chart drawn into its chart control and copied to the clipboard.
    void testChart();
    QPushButton *TestChart() const;
    QWidget *Picture2() const;
    // Every catalogue variable written to the file "av.txt" of the work folder; false when it failed.
    bool printAll();
    QPushButton *printall() const;
    // The window's chart objects, new at every activation.
    reports::Graph &graph() { return *graph_; }
    reports::Legends &legends() { return *legends_; }
    reports::FileReader &fileReader() { return *reader_; }

    // Chooses the definition at row of the list.
    void selectDefinition(int row);
    void newDefinition();
    void generate();
    // Writes the definition into the reports folder as MyReportFile.QELReport.
    bool saveDefinition();
    void addCompareFile();
    void deleteCompareFile();
    void deleteListedDiagram();
    void showHelp();
    // "Edit the file": the template opened for editing.
    void editTemplate();
    QPushButton *Editinword() const;
    QPushButton *TempletFileBrows() const;
    QPushButton *ChangeDir() const;
    QLabel *ReportDescription() const;
    QPushButton *CompareFileAdd() const;
    void chooseSeparator(int index);

    // The open panels above the window; every close returns to the bare window.
    const reports::PanelStack &panelStack() const { return panels_; }
    // Shows panel in front of the window; false, with the reason told, when no more panels can be open.
    bool SetHidePlog(QWidget *panel);
    // The cover in front of the window while a panel is open, with the panel's title and help strips.
    QWidget *Hide_all() const;
    QLabel *InfosName(int i) const;

    // The variable selection panel.
    QWidget *VariableSelectPanel() const;
    QListWidget *VariableTypeList() const;
    QListWidget *VariableSub1TypeList() const;
    QListWidget *VariableListIn() const;
    QLabel *VariableDescription(int i) const;
    QLabel *PresentValue() const;
    QWidget *HelpView() const;
    QLineEdit *HelpText(int i) const;
    QCheckBox *HelpInfo() const;
    QLineEdit *MyVariableName() const;
    QPushButton *VariableOk() const;
    QWidget *Direction() const;
    QWidget *IndataShow() const;
    QWidget *Timedepframe() const;
    QWidget *EditFunkFrame() const;
    QComboBox *NrOfDigChoise() const;
    QCheckBox *AddSort() const;
    QRadioButton *DirectionOption(int i) const;
    QRadioButton *Timeop(int i) const;
    QRadioButton *SortO(int i) const;
    QRadioButton *PowerType(int i) const;
    QRadioButton *Squar(int i) const;
    QRadioButton *SquarX(int i) const;
    QLabel *ShowSort() const;
    QRadioButton *NameType(int i) const;
    QCheckBox *AutoSetMallName() const;
    QPushButton *AutoName() const;
    // "Create a name": the reference name built from the chosen entry and options in the checked form.
    void autoName();
    // The options as the panel shows them, and set from a code string.
    std::string StatusString() const;
    void SetFromStaus(const std::string &code);
    int EditedVariable() const { return editedVariable_; }
    void typeClick(int row);
    void subTypeClick(int row);
    void entryClick(int row);
    // The chosen variable's name, number, type name, value and code string beside the list.
    void showVariableDetails(int row);
    QLabel *NameOfVar() const;
    QLabel *MytValue() const;
    QLineEdit *statusr() const;
    void addVariable();
    void editVariable();
    void deleteVariable();
    // False when nothing was stored (the reason told, or a question answered No).
    bool variableOk();
    void variableCancel();

    // The diagram entry panel.
    QWidget *GraphSelectPanel() const;
    QLineEdit *MyName() const;
    QListWidget *Graphlist() const;
    QPushButton *GraphOk() const;
    int CurrentGraph() const { return currentGraph_; }
    void addDiagram();
    void editDiagram();
    // False when nothing was stored (the reason told).
    bool graphOk();
    void graphCancel();
    // The diagram editor on the file chosen in the panel, filled with the report's variables and runs.
    void graphOptions();

    // The equation editor.
    QWidget *EquationView() const;
    QComboBox *SelOper() const;
    QLineEdit *SelText() const;
    QLineEdit *VaiableDef() const;
    QLineEdit *sorttext() const;
    QLineEdit *PrValue() const;
    QWidget *ADDEQUATION() const;
    QWidget *AddAParView() const;
    QListWidget *AddAParList() const;
    QPushButton *AddAParOk() const;
    int CurrentEquation() const { return currentEquation_; }
    void openEquationEditor();
    // The editor shown with its first equation chosen ("+" and a click on its background).
    void showEquationsAnew();
    void addEquation();
    void deleteEquation();
    void showInsertList();
    void insertChosenName();
    // Closes the editor when every name may stay; false, with the reason told, otherwise.
    bool closeEquationEditor();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void userActivated() override { activate(); }

private:
    void activate();
    // Shows one of the three pages, the others hidden.
    void Clean(QWidget *page);
    // The lists and boxes from the definition.
    void Refrech();
    // The boxes into the definition.
    void takeBoxes();
    void describe(const std::string &templateFile, const std::string &saveFolder, const std::string &reportName,
                  bool saveTicked);
    void enableGenerate();
    void showSelectedReport();
    void fillEquationChoice();
    void optionsFromControls();
    void showPresentValue();
    // The help strip of the variable editor: the constant's form for "Functions", else the entry's help
    // text and value while "Show help information" is checked.
    void showHelpView();
    void openVariablePanel();
    void setControlsEnabled(bool on);
    void openGraphPanel();
    void showStartPanel(bool shown);
    void enableGraphOk();
    void showEquation(int e);
    void showPreview();
    // The strips above and below a panel placed at left, top of the cover.
    void ActvatePlog(QWidget *panel, int left, int top);
    // The cover sized to the window's inner area, below the menus.
    void placeCover();
    // Back to the bare window from the panel, whose controls are unlocked.
    void closePanel(QWidget *panel);
    // Removes the entry chosen in list through remove; nothing when none is chosen.
    void deleteChosen(QListWidget *list, void (*remove)(reports::ReportDefinition &, int));
    // The progress panel emptied and shown; the line adder the runs feed.
    ReportGenerateHost::Progress startProgress();

    std::unique_ptr<Ui::ReportGenerate> ui_;
    State &state_;
    ReportGenerateHost host_;
    std::unique_ptr<reports::DataContainer> catalogue_;
    reports::GenerationResult lastGeneration_;
    reports::ReceiveResult lastReceive_;
    // Set once runs are received: from then on the equations' previews take the stored values.
    bool dataReceived_ = false;
    std::unique_ptr<reports::Graph> graph_;
    std::unique_ptr<reports::Legends> legends_;
    std::unique_ptr<reports::FileReader> reader_;
    bool activated_ = false;
    bool refreshing_ = false;
    int currentEquation_ = 0;
    reports::VariableOptions options_;
    std::vector<int> entryRows_; // MyNrVariable
    int editedVariable_ = 1;
    int actVariable_ = 0;
    bool editingVariable_ = false;
    int currentGraph_ = 0;
    bool editingGraph_ = false;
    reports::PanelStack panels_;
    // The option groups and the compare-file boxes, gathered from the form once.
    std::array<QRadioButton *, 4> timeop_{}, power_{};
    std::array<QRadioButton *, 6> direction_{};
    std::array<QRadioButton *, 2> squar_{}, squarX_{};
    std::array<QRadioButton *, 8> sortO_{};
    std::array<QRadioButton *, 3> nameType_{};
    std::array<QLabel *, 6> refFile_{};
    std::array<QPushButton *, 6> refFileGet_{};
    std::array<QLineEdit *, 2> helpText_{};
    std::array<QLabel *, 2> infosName_{};
};

// Shows the program's one generator window on host, loading it when it is not loaded.
ReportGenerate &showReportGenerate(ReportGenerateHost host);

} // namespace qel
