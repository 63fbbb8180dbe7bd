#pragma once
// The horizon calculation: a horizon's parts and the site latitude become its shading factors and its sky
// view, through the sun-path component or through the horizon class's own yearly integration.
#include "common/number_locale.h"
#include "shading/shading_factor.h"

#include <array>
#include <vector>

#include <cstdint>
#include <functional>
#include <string>

namespace qel {

class SunPathModule;

// What the calculation reaches of the window it is given: a horizon dialog, the horizon print page or a
// run's progress window. A window that lacks a member throws from it, as a missing control would.
class HorizonWindow {
public:
    virtual ~HorizonWindow() = default;

    virtual std::string Name() const = 0;
    virtual void setMousePointer(std::int16_t pointer) = 0; // 0 default, 11 hourglass
    // The stop flag RunV: 1 once the user asked to stop.
    virtual std::int16_t RunV() const = 0;
    virtual void setRunV(std::int16_t value) = 0;
    // The check box Manual (1: the factors are typed, nothing is calculated) and its frame ManualMode.
    virtual std::int16_t Manual() const = 0;
    virtual void setManualModeVisible(bool visible) = 0;
    // The progress display: Actvate's visibility, ActV's caption, ActvC's width against ActvBase's.
    virtual void setProgressVisible(bool visible) = 0;
    virtual void setProgressCaption(const std::string &text) = 0;
    virtual float progressBaseWidth() const = 0;
    virtual void setProgressBarWidth(float width) = 0;
    // Handles the window events pending now, once.
    virtual void yieldOnce() = 0;
    // The horizon and sun-path diagram of the advanced dialog.
    virtual void drawDiagram(ShadingFactor &horizon, std::int16_t Coarse) = 0;

    // One progress step x: x <= 0 starts the display with -x steps, 256 hides it, anything else shows
    // step x. Yields once in every case so the display is painted and a stop can be asked.
    void SetAct(float x);

private:
    // The steps of the last start. Kept by the window: one window serves one horizon at a time.
    std::int16_t ProgressTotal = 0;
};

// A window without a display: nothing is typed, shown or drawn on it.
class HiddenHorizonWindow : public HorizonWindow {
public:
    void setMousePointer(std::int16_t) override {}
    std::int16_t Manual() const override { return 0; }
    void setManualModeVisible(bool) override {}
    void setProgressVisible(bool) override {}
    void setProgressCaption(const std::string &) override {}
    float progressBaseWidth() const override { return 0; }
    void setProgressBarWidth(float) override {}
    void yieldOnce() override {}
    void drawDiagram(ShadingFactor &, std::int16_t) override {}
};

// A run's progress window: its stop flag is the run's own, false unless the user stops the calculation, so
// the own integration also works inside a calculation.
class RunHorizonWindow : public HiddenHorizonWindow {
public:
    explicit RunHorizonWindow(std::function<bool()> stopRequested = {}) : stop_(std::move(stopRequested)) {}

    std::string Name() const override { return {}; }
    std::int16_t RunV() const override { return runV_ == 1 || (stop_ && stop_()) ? 1 : 0; }
    void setRunV(std::int16_t value) override { runV_ = value; }

private:
    std::function<bool()> stop_;
    std::int16_t runV_ = 0;
};

// Computes the horizon's factors and sky view. With DLL set the sun-path component does it (made through
// `module` on first use and kept by the horizon); any failure there, or anywhere in the first attempt,
// restarts with the own integration, and a failure of that restart goes to the caller. A horizon with
// more parts than the component holds takes the own integration. latitude: the project climate's, degrees.
void Draw(ShadingFactor &horizon, HorizonWindow &window, std::int16_t Coarse, float latitude,
          SunPathModule &module);

// A run's recalculation of a horizon the run uses: when its latitude differs from the climate's by more
// than 0.001 degrees it takes the climate's latitude, is calculated with the run's progress window and
// becomes current (Actual 1). Whether the run uses the horizon is the run's to decide. Returns whether the
// horizon was calculated.
bool RecalculateForLatitude(ShadingFactor &horizon, float climateLatitude, HorizonWindow &progress,
                            SunPathModule &module);

// The own integration: every second day of the year, whole hours, the sky in steps of 3 degrees; stops
// at a day when the window's RunV is 1 and computes the factors from the days done.
void OwnHorizonIntegration(ShadingFactor &horizon, HorizonWindow &window, std::int16_t Coarse,
                           float latitude);

// The factors of radiation types 1 and 2, directions 0..4, periods 0..2 from the counters.
void SetShadingFactors(ShadingFactor &horizon);

// Prepares a horizon dialog or its print page: with the window's Manual box set only the manual frame is
// shown; otherwise the sky view is rebuilt from the parts and the counters cleared. The print page
// ("HorizontalShadingPrint") keeps its stop flag and shows no progress.
void Zero_(ShadingFactor &horizon, HorizonWindow &window);

// The parts list of the advanced dialog: per part its name, the azimuths and the words between them.
std::vector<std::string> HorizonPartLines(const ShadingFactor &horizon, const NumberFormat &format = {});
// The factor of the advanced dialog's box in column 0..3 (diffuse winter, direct winter, diffuse summer,
// direct summer) and row (direction) 0..4.
float &HorizonFactorOfBox(ShadingFactor &horizon, int column, int row);
// The factor boxes of the advanced dialog, [column][direction 0..4] in the form "0.0000".
std::array<std::array<std::string, 5>, 4> HorizonFactorTexts(ShadingFactor &horizon,
                                                             const NumberFormat &format = {});

// The elevation of an obstruction `obstruction` metres high at `distance` metres, seen from `viewer`
// metres up, degrees (90 at distance 0).
float HorizonAngleFromHeights(double obstruction, double viewer, double distance);

// Limits the part's own values (azimuths to -180..180, elevations to 0..90, opacities to 0..1) and lowers
// the horizon's sky view by the part's obstruction.
void SetSky(ShadingFactorData &part, ShadingFactor &horizon);

// The sky view from the parts alone: an open sky (1) lowered by parts 0..NrOfPart in turn (SetSky).
void SkyFromParts(ShadingFactor &horizon);

} // namespace qel
