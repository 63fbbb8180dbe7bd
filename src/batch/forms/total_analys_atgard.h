#pragma once
// "TotalAnalysÅtgärd": one measure of the analysis window's working copy, edited on a copy of its own: its
// name, type and subtype, the values its rule reads with their effect on this building, its costs,
// lifetime, fixed place and groups, where and when it acts, its detail parameters, horizon and texts. OK
// stores the copy (and the group names and set-up costs) at its number in the working copy once every
// value is one it can hold; a new measure gets its slot only then. Cancel stores nothing.
#include "analysis/measure_layout.h"
#include "analysis/measure_preview.h"
#include "analysis/total_analys_class.h"
#include "common/forms/window_desktop.h"
#include "common/services.h"
#include "platform/qt/form.h"

#include <QColor>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TotalAnalysAtgard;
}

namespace plat {
class ComboBox;
class Label;
class TextBox;
} // namespace plat

namespace qel {

class TotalAnalys;
struct BatchWindowsState;

class TotalAnalysAtgard : public plat::Form {
    Q_OBJECT
public:
    TotalAnalysAtgard(TotalAnalys &owner, int nr, bool newItem, QWidget *parent = nullptr);
    ~TotalAnalysAtgard() override;

    const Services &services() const { return services_; }
    BatchWindowsState &windows() const { return windows_; }

    std::int16_t ÅtgärdsNr = 0;
    std::int16_t NewItem = 0;
    TotalAnalysÅtgärdClass Åtgärd;

    void selectType(int type);
    void selectSubtype(int subtype);
    // The input of the panel at row, column (1-based); nullptr when there is none.
    plat::TextBox *input(int row, int column) const;
    // The file-name box; nullptr when the layout asks for no file.
    plat::TextBox *fileBox() const;
    QString caption(int row) const;
    QString unit(int row) const;
    QStringList checkCaptions() const;
    void setCheck(int index, bool on);
    bool layoutShown() const;
    void ok_Click();
    // The working copy the measure belongs to.
    TotalAnalysClass &analysis();
    // The lifetime list anew from the classes, class select chosen and given to the measure.
    void refillLifetimes(int select);
    QStringList lifetimes() const;
    Ui::TotalAnalysAtgard &ui() { return *ui_; }

    // Panels over the editor: the group change of row 0..2, the room choice, the detail parameters and
    // the summary.
    void GruppChance_Click(int row);
    void TotalAnalysÅtgärdSetRum_Click();
    void Detalj_Click();
    void showSummary(bool shown);
    void InfoText_Click();
    // The marker colour of group row 0..3.
    QColor groupMarker(int row) const;
    // The measure's colour, chosen in the colour dialog; the colour shown when none is chosen.
    void Färg_Click();
    QColor colour() const;
    // The viewer of the measure's name and description, and the copy of one of its boxes.
    void Imp_Click();
    void CopyT_Click(int box);
    // The colour dialog; an invalid colour when the user cancels.
    std::function<QColor(const QColor &)> chooseColour;

private:
    // The opening steps: control arrays, box ranges, the start building's values, the measure's working
    // copy, the controls filled from it, and the controls' handlers.
    void gatherControls();
    void declareBoxes();
    void readBuilding(TotalAnalys &owner);
    void takeMeasure(int nr, bool newItem);
    void fillControls();
    void connectMeasureFields();
    void connectGroupsAndPanels();
    void connectFilesAndData();
    void SubTypeCombo_Click();
    void layOut();
    void showPreview();
    void showCosts();
    void Grupp_Click(int row);
    void fillGroupList(int row);
    void GruppÄndringOk_Click();
    void showGroupCost();
    void PartOfBatchOk_Click();
    void DetaljOk_Click();
    void fillDetails();
    void typeSwitches();
    void showShares();
    void doit_Click();
    void autoName(const std::string &file);
    void relabel();
    void chooseFile(plat::TextBox *target, const char *title, const char *filter, const char *extension);

    std::unique_ptr<Ui::TotalAnalysAtgard> ui_;
    QPointer<TotalAnalys> owner_;
    Services services_; // the owner's, kept should the owner close first
    BatchWindowsState &windows_; // the owner's, where the editor's own dialog is kept
    WindowDesktop &desktop_;     // the owner's, for the measure's file dialogs
    MeasureLayout layout_;
    std::array<plat::Label *, 4> DataLabel_{};
    std::array<plat::Label *, 4> DataLabelSort_{};
    std::array<plat::TextBox *, 8> DataText_{};
    std::array<int, 8> boxData_{}; // the entry of Data each box holds now, 0 none
    std::array<plat::ComboBox *, 3> DataList_{};
    std::array<int, 3> listData_{}; // the entry of Data each unit list holds now, 0 none
    std::array<plat::ComboBox *, 4> Grupp_{};
    std::array<QWidget *, 4> GruppChance_{};
    std::array<plat::Label *, 4> GruppFärg_{};
    std::array<plat::Label *, 4> Label_Info_{};
    std::array<plat::TextBox *, 4> FacadePart_{};
    std::array<plat::Label *, 4> FacadeLabel_{};
    std::array<plat::Label *, 9> DetaljLabel_{};
    std::array<plat::TextBox *, 9> DetaljData_{};
    std::array<plat::Label *, 9> DetaljSortLabel_{};
    std::array<QString, TotalAnalysClass::kCatalogueTypes + 1> preview_{}; // each type's effect text
    std::array<std::array<TotalAnalysClass::Group, 26>, 3> groups_{};      // the group tables until OK
    int gruppÄndringsIndex_ = 0;
    std::vector<int> scopeRooms_; // the room type of each line of the room choice
    MeasurePreviewInputs building_;
    std::array<float, 3> window_{}; // solar factor, U-value and glass share of the first facade's windows
    // The shading of the window group the building's shading window last worked on: direct and diffuse
    // factors at the low and the high temperature, then the two temperatures; group -1 when that was a
    // construction type, whose values the building does not keep.
    std::array<float, 6> shade_{};
    int shadeGroup_ = -1;
    std::array<QRect, 3> listPlace_{}; // the unit lists' places in the form's design
    QRect doitPlace_;
    std::string projectFolder_;
    int roomTypes_ = 0;
    std::vector<std::string> roomNames_;
    bool batchLoaded_ = false;
    bool filling_ = false;
};

// Opens the editor afresh for measure nr of the window's working copy (a new measure when newItem).
TotalAnalysAtgard &showTotalAnalysAtgard(TotalAnalys &owner, int nr, bool newItem);

} // namespace qel
