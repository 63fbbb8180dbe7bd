#pragma once
// The progress window of the active-cooling step: "BERÄKNING PÅGÅR" and a red bar that fills as the step
// works through the outdoor-temperature classes. Shown, without a caption and without commands, only
// while the step's class loop runs.
#include "common/required_function.h"
#include "engine/cooling_progress.h"
#include "platform/qt/form.h"

#include <functional>
#include <memory>

class QFrame;
class QLabel;

namespace Ui {
class CALCSHOW;
}

namespace qel {
class Language;

class CalcShowOnScreen;

class CalcShow : public plat::Form {
    Q_OBJECT
public:
    // The inside of the trough: the width of a full bar.
    static constexpr double kFullBarTwips = 3735;

    explicit CalcShow(Language &language, QWidget *parent = nullptr);
    ~CalcShow() override;
    // What loading the window does: the heading from the language, the bar empty.
    void load(Language &language);

    QLabel *descr() const;
    QFrame *FV() const;
    // The bar's width in twips, as the share gives it.
    double barTwips() const { return barTwips_; }
    // Sets the bar to share (0 empty, 1 full) of the trough and paints it at once when it looks different.
    void setShare(double share);

private:
    std::unique_ptr<Ui::CALCSHOW> ui_;
    double barTwips_ = 0;
    int barPixels_ = -1; // as last drawn
};

// What a run is given: each call of the step shows the window as newly loaded, fills its bar and closes
// it. One window serves every call, hidden between them: to the user it is closed, and showing it again
// spares the display making a window for each call. A call closes it when the program next serves its
// messages, as only then does the screen show what lies under it: a run that calls the step again before
// that keeps it on the screen, loaded anew, instead of taking it off and putting it back.
class CalcShowProgress : public CoolingProgress {
public:
    // language gives the program's language table when a window is made.
    explicit CalcShowProgress(RequiredFunction<Language &()> language);
    ~CalcShowProgress() override;
    void begin() override;
    void classDone(double share) override;
    void end() override;
    // Runs after each class with the window as it then is, where someone watches (the tests).
    std::function<void(CalcShow &)> optionalSeen;

private:
    void hideIfClosed();

    RequiredFunction<Language &()> language_;
    std::unique_ptr<CalcShow> window_;
    bool closed_ = false; // by the last call, still on the screen
    // How often a call put the window on the screen, and the window system's word of it.
    int shows_ = 0;
    std::unique_ptr<CalcShowOnScreen> onScreen_;
};

} // namespace qel
