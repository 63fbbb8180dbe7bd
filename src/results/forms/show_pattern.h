#pragma once
// The day course at an outdoor temperature: for the class the user picks, how the indoor temperature runs
// through a day of the current day type in the last run, over a 24-hour axis from 08:00, with the set-point
// and the allowed limits, the day and night averages, a stored reference course and a table of the
// periods. Modeless; it never starts a run.
#include "common/required_function.h"
#include "common/services.h"
#include "engine/pattern_view_rows.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/day_course_axis.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class ShowPattern;
}

namespace qel {

struct EngineState;
struct Project;

class Language;
struct ResultsWindowsState;

// What the window reads of the last run when it loads and draws.
struct ShowPatternInputs {
    const PatternPhaseState &current; // the periods of the last run
    std::shared_ptr<const DayCourseSource> source{};
    int dayType = 1;  // USERDAY_I
    int classMin = 0; // TempClassMin(0), TempClassMax(0)
    int classMax = 0;
    float setPoint = 20, maxAllowed = 26, minAllowed = 18; // °C, Lv_BörTemp, Lv_Max/MinTillatenTemp (d, 1)
    // The decimal sign of the numbers the window writes.
    std::string decimalSign = ".";
};

class ShowPattern : public plat::Form {
    Q_OBJECT
public:
    // The reference outlives the window: it is kept for the program run.
    ShowPattern(const Language &language, Services services, RequiredFunction<ShowPatternInputs()> inputs,
                PatternPhaseReference &reference, QWidget *owner = nullptr);
    ~ShowPattern() override;

    // Draws class `cls` (rounded half to even); a class outside -100..100 draws and changes nothing.
    void rita(double cls);
    void nollställ_Click();
    void stega_Click();
    void Store1_Click();
    void Qtemp_Change();
    void Picture1_MouseDown(double x);

    plat::TextBox *Ftempiin() const;
    plat::TextBox *Qtemp() const;
    plat::TextBox *max() const;
    plat::TextBox *min() const;
    plat::TextBox *steg1() const;
    plat::TextBox *steg2() const;
    plat::CheckBox *DrawRef() const;
    plat::CheckBox *nollställ() const;
    plat::PictureBox *Graf() const;
    plat::PictureBox *Picture1() const;
    plat::PictureBox *showit() const;
    plat::Label *Nattkyl1() const;
    plat::Label *Nattkyl2() const;
    plat::TextBox *table(int row,
                         int column) const; // rows nrtex, st, Starttemp, Stopptemp, Aver, totemp, KURVF
    plat::TextBox *Medel(int i) const;
    plat::TextBox *Sttemp(int i) const;
    // The classes drawn since the window opened, in order.
    const std::vector<int> &drawnClasses() const { return drawn_; }

private:
    float boxValue(const plat::TextBox *box) const;
    // The decimal sign the inputs give at this moment.
    std::string decimalSign() const;
    void declareBoxes(const Services &services);
    void clearGraph(Canvas &c, float ymax, float ymin);

    std::unique_ptr<Ui::ShowPattern> ui_;
    const Language &language_;
    RequiredFunction<ShowPatternInputs()> inputs_;
    PatternPhaseReference &reference_;
    PatternView view_; // the table keeps what the last drawing of each column wrote
    std::vector<int> drawn_;
};

// Opens the window over the given run, or brings it to the front; the window and the reference it
// compares with are kept in windows.
ShowPattern &showShowPattern(ResultsWindowsState &windows, const Language &language, Services services,
                             RequiredFunction<ShowPatternInputs()> inputs, QWidget *owner = nullptr);
// What the window reads of a run and the project it ran.
ShowPatternInputs showPatternInputsOf(const EngineState &run, const Project &project);

} // namespace qel
