#pragma once
// The climate dialog in which an own climate is made: from monthly day and night values, from a yearly
// description, or by moving the climate file's table to a new annual mean. The panels generate into a
// working table that the diagrams show; the climate in use changes only when the user commits ("Skapa",
// the yearly panel's OK, or "Skapa ett nytt klimat"). Cancel leaves climate and project as they were.
#include "climate/forms/climate_viewer.h"
#include "climate/own_climate.h"
#include "common/required_function.h"
#include "platform/qt/form_controls.h"

#include <QImage>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Ui {
class ClimateData2;
}

namespace qel {

class ClimateHost;
class ClimateLibClass;
class Language;
struct ClimateGlobals;
struct ClimateWindowsState;

class ClimateData2 : public plat::Form {
    Q_OBJECT
public:
    // What outlives the dialog: how the climate in use was made and the monthly values it was made from.
    struct State {
        // 0 as read from its file, 1 moved to a new mean, 10..13 monthly values by method 0..3, 20 the
        // yearly description.
        int OwnClimateMode = 0;
        ownclimate::MonthInput OwnClimateMonthInput{};
    };
    struct Actions {
        // The change stamp and one calculation run, named by what started it.
        RequiredFunction<void(const std::string &startedFrom)> recalculate;
        // The reference data the viewer lists; null lists nothing.
        ClimateLibClass *optionalLibrary = nullptr;
    };

    // services: the numbers shown and typed, and the boxes' refusals.
    ClimateData2(State &state, ClimateGlobals &g, ClimateHost &host, const Language &language,
                 const Services &services, Actions actions);
    ~ClimateData2() override;

    void MNUMonth_Click();
    void MNUSimmple_Click();
    void MNUCreate_Click();
    void DOO(int month);
    void MontInputGenerate_Click();
    void DOOSimple();
    void SimpleDataOk_Click();
    void CreateOK_Click();
    void Mode_Click(int index);
    void MNUInfo_Click();
    void MNUDegreeHour_Click();

    const TempLevelTable &working() const { return work_; }
    QImage durationImage() const { return Kurva->canvas().image(); }

private:
    void HideAll();
    void degreeHours(int panel);
    // A panel placed in the client area below the menu bar, in twips.
    void place(QWidget *panel, int left, int top, int width, int height);
    void declareBoxes();
    // The panel's boxes hold numbers of their ranges; otherwise says which one does not.
    bool panelValid(QWidget *panel);
    int scaleWidth() const;
    int scaleHeight() const;
    void Mode1_Click(int index);
    void asDay_Click(int index);
    void Standard_Click();
    int method() const;
    void commit(const std::string &startedFrom);
    void Kurva_Axlar(double tMin, double tMax);
    void drawDuration();
    void drawDistribution(int month);
    // The month table's box of column col (0 MonthData, 1 to 3 BiPart1 to BiPart3) and month m (1 to 12).
    plat::TextBox *cell(int col, int m) const { return columns_.at(static_cast<size_t>(col)).at(m); }
    double number(const plat::TextBox *box) const;
    static void setText(plat::TextBox *box, const std::string &text);

    State &state_;
    ClimateGlobals &g_;
    ClimateHost &host_;
    const Language &language_;
    Services services_;
    Actions actions_;
    ClimateViewer viewer_;
    // The degree-hour and degree-day figures of the two panels: hours at 2 * panel, days after them.
    std::array<plat::Label *, 4> GrTd_{}, GrTn_{}, GrTs_{};
    TempLevelTable work_{};
    ClimateTempRows workRows_{};
    ownclimate::ClassWeights weights_{};
    ownclimate::MonthInput input_{};
    ownclimate::Extremes extremes_{};
    bool monthInputReady_ = false;
    bool generated_ = false;
    int shownMonth_ = 0;
    plat::PictureBox *Kurva = nullptr;
    plat::PictureBox *VarakKurvs = nullptr;
    void gatherControls();
    std::unique_ptr<Ui::ClimateData2> ui_;
    std::array<std::map<int, plat::TextBox *>, 4> columns_;
    std::map<int, plat::Label *> BiPart2Sort_;
    std::map<int, plat::Label *> BiPart3Sort_;
    std::map<int, plat::Label *> Head1_;
    std::map<int, plat::Label *> Head2_;
    std::array<plat::OptionButton *, 2> GrOption_{};
    std::array<plat::CommandButton *, 6> Mode_{};
    std::array<plat::OptionButton *, 4> Mode1_{};
    std::array<plat::OptionButton *, 2> ModeOption_{};
    std::map<int, plat::Label *> MonthDataLabel_;
    std::array<plat::TextBox *, 10> SData_{};
    std::array<plat::CommandButton *, 2> SetYear_{};
    std::array<plat::CommandButton *, 3> Standard_{};
    std::array<plat::TextBox *, 2> UppT_{};
    std::array<plat::TextBox *, 2> UppTs_{};
    std::array<plat::CommandButton *, 3> asDay_{};
    std::array<plat::CommandButton *, 3> hlp_{};
};

ClimateData2 &showClimateData2(ClimateWindowsState &windows, ClimateGlobals &g, ClimateHost &host,
                               const Language &language, const Services &services,
                               ClimateData2::Actions actions);

} // namespace qel
