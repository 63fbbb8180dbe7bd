#pragma once
// "Specifik energianvändning": the building's specific energy use of the last run beside the limit of the
// chosen edition of the building regulations, with its settings panel and its printout. Modeless, one
// window for the program run; only Ok stores the choices in the project.
#include "common/required_function.h"
#include "common/services.h"
#include "compliance/compliance_view.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"

#include <QString>
#include <QTimer>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class BBRText12;
}

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class BBRText12;
class Language;
class ProgramSettings;
class PrintJob;
struct Project;

// What the window is given by the program.
struct ComplianceWindowContext {
    Project &project;
    RequiredFunction<ResultatClass *()> result; // the last run; nullptr before any
    Language &language;
    NumberFormat format;
    Services services; // reads the typed numbers and asks about a foreign decimal sign
    RequiredFunction<std::array<compliance::EnvelopeSurface, 6>()> envelope;
    RequiredFunction<std::vector<compliance::UnitFuelUse>()> fuelUses;
    RequiredFunction<std::vector<compliance::HeatingUnitPower>()> electricUnits;
    RequiredFunction<std::array<float, 3>()> runFlows; // l/s,m²: heating season, heat needed, heating need
    RequiredFunction<int()> siteZone;                  // the catalogue site's BBR 22 zone 1 to 4; 0 none
    std::int16_t &zone2006;                         // the stored zone numbers of the two zonings
    std::int16_t &zone2008;
    RequiredFunction<std::string()> climateName;
    RequiredFunction<float()> coolFactor; // of the current day type
    RequiredFunction<void()> stampChange;
    ProgramSettings *optionalPrintSettings = nullptr; // none: the page cannot be made, and the window says so
    RequiredFunction<PageFrameInputs()> frameInputs;
    plat::PrintOutput print{};                     // where the printed page's PDF goes, and the user told so
    std::function<bool()> optionalChoosePrinter{}; // the printer dialog; false: cancelled; none: no dialog
    std::string authorityAddress;                  // the authority's page on the regulations
    RequiredFunction<bool(const QUrl &)> openAddress;
    std::string limitTableFile{};    // empty: the shipped table
    RequiredFunction<bool()> debugMode; // the program's debug flag: the report printout only shows its page
    // The runs an open window follows: onRun after every run until stopFollowing with the same key.
    RequiredFunction<void(const void *key, std::function<void()> onRun)> followRuns;
    RequiredFunction<void(const void *key)> stopFollowing;
    plat::FormSlot<BBRText12> &kept; // the program's one window, kept while closed
};

// The window's own variables, kept while the window is closed.
struct BBRText12State {
    int CategoryIndex = 0;
    int ZoneIndex = 0;
    int WindowLoaded = 0;
};

class BBRText12 : public plat::Form {
    Q_OBJECT
public:
    using State = BBRText12State;
    BBRText12(State &state, ComplianceWindowContext context, QWidget *parent = nullptr);
    ~BBRText12() override;

    Ui::BBRText12 &ui() { return *ui_; }
    const compliance::ComplianceView &view() const { return view_; }
    // Everything anew from the controls and the last run.
    void BuildingTypeAuto();
    void ok_Click();
    void OK_Settings_Click();
    void ShowSetting_Click();
    void ViewInfo_BBR_Click();
    // The printed page as PDF; its path, or empty when nothing was printed (a cancelled printer dialog,
    // or a failure the user is told of).
    QString Print_Click();
    QString CmdPrint_Click();
    int edition() const;
    // The "?" buttons: the help box with its text, closed by its Ok or by itself after 10 s.
    void Help_Click(int i);
    void HelpOk_Click(int i);
    void HelpTimer_Timer();
    QTimer &helpTimer() { return HelpTimer_; }
    // The second the debug mode shows its page for.
    QTimer &debugTimer() { return Timer1_; }
    // The information panel of dwellings or of premises, as the edition and building type last chose.
    void ViewInfo_Click();
    // While the edition list is scrolled its entry's name is shown.
    void Site_Scroll(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void editionChanged();
    void layoutForEdition();
    compliance::ComplianceInputs inputs() const;
    std::string text(int n) const;
    // The page to the PDF named by language text fileText, looked up as it prints.
    QString printToPdf(int fileText);
    void tell(const std::string &message);
    void rememberInfoPanel();
    void showDayNight();
    void SetMenuEs(bool shown);

    std::unique_ptr<Ui::BBRText12> ui_;
    State &state_;
    ComplianceWindowContext ctx_;
    compliance::LimitTable limits_;
    compliance::ComplianceView view_;
    std::array<plat::OptionButton *, 4> ZonSel_{};
    std::array<plat::PictureBox *, 4> Picture3_{};
    std::array<plat::OptionButton *, 2> BuildingTypes_{};
    std::array<plat::OptionButton *, 4> FlowSel_{};
    std::array<plat::CommandButton *, 8> Help_{};
    QTimer HelpTimer_, Timer1_;
    bool WaitForTimer_ = false;
    bool infoForDwellings_ = false;
    bool loading_ = false;
};

// Opens the window in the context's slot (brought to the front when it is open).
void showBBRText12(ComplianceWindowContext context);
// Opens it anew with what it is given now, in place of an open one (the co-run's combined result).
void showBBRText12Afresh(ComplianceWindowContext context);
// The window open in kept shows the figures of a run that has just ended.
void refreshBBRText12AfterRun(plat::FormSlot<BBRText12> &kept);

} // namespace qel
