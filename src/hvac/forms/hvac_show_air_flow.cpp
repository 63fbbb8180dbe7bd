/*
 * Draws supply of air over outdoor temperature as day and night curves, with separate weekend
 * curves when the source is split. Every drawing starts from nothing: Form_Load asks source_ for
 * the present data, picks a scale, then draws grid, curves and legend. It runs at construction, at
 * each resize, when the window is asked for again and after a completed run, so the window holds
 * no flows of its own between drawings.
 */
#include "hvac/forms/hvac_show_air_flow.h"

#include "common/canvas.h"
#include "common/forms/window_slot.h"
#include "hvac/air_flow_profile.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "ui_hvac_show_air_flow.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace qel {

HVAC_ShowAirFlow::HVAC_ShowAirFlow(RequiredFunction<Source()> source, QWidget *owner)
    : plat::Form("HVAC_ShowAirFlow", owner), source_(source) {
    setWindowFlags(Qt::Window);
    ui_ = std::make_unique<Ui::HVAC_ShowAirFlow>();
    ui_->setupUi(this);
    adoptControls();
    Form_Load();
}

HVAC_ShowAirFlow::~HVAC_ShowAirFlow() = default;

void HVAC_ShowAirFlow::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    if (auto *graf = ui_->Graf) {
        // The graph's offset is kept as a margin on both sides: x 10 in a window 500 wide gives
        // 480. A very small window still gives at least one pixel.
        graf->resize(std::max(1, width() - 2 * graf->x()), std::max(1, height() - 2 * graf->y()));
        Form_Load();
    }
}

void HVAC_ShowAirFlow::Form_Load() {
    auto *graf = ui_->Graf;
    Canvas &c = graf->canvas();
    c.cls();
    // Taken once, so that scale and curves come from the same data.
    const Source s = source_();
    const int lo = std::clamp(s.classMin, -100, 100);
    // lo is the lower bound here because std::clamp needs ordered bounds; a classMin of 10 with a
    // classMax of 5 gives 10 for both.
    const int hi = std::clamp(s.classMax, lo, 100);
    double yMax = 0;
    // The columns 1 and 3 count just when they are drawn, or unseen weekend flows would stretch
    // the scale.
    for (int i = lo; i <= hi; ++i)
        for (int col : {0, 2, 1, 3})
            if (col == 0 || col == 2 || s.split)
                yMax = std::max<double>(yMax, s.flow(col, i));
    const FlowScale scale = flowScale(yMax);
    top_ = scale.top;
    step_ = scale.step;
    const double S = scale.step;
    yMax = scale.top;
    const double yMin = 0;
    const ClassRange range = profileClassRange(lo, hi);
    const double X1 = range.first, X2 = range.last, W = X2 - X1;
    if (std::fabs(yMax - yMin) < 0.01) {
        c.scale(0, 0, 1, 1); // no air flow worth showing
        graf->refresh();
        return;
    }
    const double h = yMax - yMin;
    // Leaves a margin for the texts: 7 units to the left, 4 to the right and a tenth of the height
    // above and below.
    c.scale(X1 - 7, yMax + 0.1 * h, X2 + 4, yMin - 0.1 * h);
    const RgbColor light = rgbColor(224, 224, 224), grey = rgbColor(192, 192, 192);
    // y is a running sum, and the small addition keeps rounding from losing the top line. The half
    // step in the next loop does the same.
    for (double y = 0; y <= yMax + 1e-9; y += S / 10)
        c.line(X1, y, X2, y, light);
    for (double y = 0; y <= yMax + S / 2; y += S) {
        c.line(X1, y, X2, y, grey);
        c.setCurrentX(X1 - 5);
        c.setCurrentY(y + 0.1 * S);
        // Rounding to six decimals keeps the residue of the sum out of the label.
        c.printText(vb::CStr(vb::roundHalfAwayFromZero(y, 6)));
    }
    c.setCurrentX(X1 - 5);
    c.setCurrentY(yMax + 0.4 * S);
    c.printText("LuftFlöde [l/s m²]");
    for (double x = X1; x <= X2; x += 2)
        c.line(x, 0, x, yMax, light);
    for (double x = X1; x <= X2; x += 10) {
        c.line(x, 0, x, yMax, grey);
        // One x unit is half a degree, so x = -40 is labelled -20; light lines stand 1 °C apart
        // and grey ones 5 °C.
        const std::string t = vb::CStr(x / 2);
        // Centres the text by counting one unit per character: "-20" starts 1.5 units left of its
        // line.
        c.setCurrentX(x - static_cast<double>(t.size()) / 2);
        c.setCurrentY(yMin - 0.05 * h);
        c.printText(t);
    }
    c.setCurrentX(X2 - 18);
    c.setCurrentY(yMin + 0.1 * h);
    c.printText("Utetemperatur [°C]");
    const RgbColor red = rgbColor(255, 0, 0), blue = rgbColor(0, 0, 255), green = rgbColor(0, 255, 0),
                   yellow = rgbColor(255, 255, 0);
    // Each piece joins class i to the one before, so it starts at lo + 1, and a single class draws
    // no curve.
    for (int i = lo + 1; i <= hi; ++i) {
        // Doubled to match the half-degree axis. Temperature column 1 places the day flows 0 and
        // 1, column 2 the night flows 2 and 3; the earlier end is put one unit, half a degree, to
        // the left.
        const double xd = 2.0 * s.temperature(1, i), xn = 2.0 * s.temperature(2, i);
        if (s.split) {
            c.line(xd - 1, s.flow(1, i - 1), xd, s.flow(1, i), green);
            c.line(xn - 1, s.flow(3, i - 1), xn, s.flow(3, i), yellow);
        }
        // The day curve lies a quarter percent above its values so that equal curves both show.
        c.line(xd - 1, 1.0025 * s.flow(0, i - 1), xd, 1.0025 * s.flow(0, i), red);
        c.line(xn - 1, s.flow(2, i - 1), xn, s.flow(2, i), blue);
    }
    // Draws a sample line four units long that ends one unit before its text.
    auto legend = [&](double x, double y, double yText, RgbColor colour, const char *text) {
        c.line(x - 5, y, x - 1, y, colour);
        c.setCurrentX(x);
        c.setCurrentY(yText);
        c.printText(text);
    };
    const double left = X1 + W / 3, right = X1 + 2 * W / 3;
    // Four curves need two rows of legend above the plot, weekdays over weekends; two curves fit
    // in one row.
    if (s.split) {
        legend(left, yMax + 0.15 * S, yMax + 0.25 * S, green, "LuftFlöde dagtid helg");
        legend(right, yMax + 0.15 * S, yMax + 0.25 * S, yellow, "LuftFlöde nattid helg");
        legend(left, yMax + 0.4 * S, yMax + 0.5 * S, red, "LuftFlöde dagtid vardag");
        legend(right, yMax + 0.4 * S, yMax + 0.5 * S, blue, "LuftFlöde nattid vardag");
    } else {
        legend(left, yMax + 0.3 * S, yMax + 0.4 * S, red, "LuftFlöde dagtid");
        legend(right, yMax + 0.3 * S, yMax + 0.4 * S, blue, "LuftFlöde nattid");
    }
    graf->refresh();
}

HVAC_ShowAirFlow &showHVAC_ShowAirFlow(QPointer<HVAC_ShowAirFlow> &window,
                                       RequiredFunction<HVAC_ShowAirFlow::Source()> source,
                                       const AirFlowProfileRuns &runs, QWidget *owner) {
    if (!window) {
        window = new HVAC_ShowAirFlow(source, owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Redrawn after every completed run, but not while the measures analysis runs its combinations.
        HVAC_ShowAirFlow *shown = window;
        // The copies in the capture keep analysing callable after runs, a reference, has gone out
        // of reach.
        runs.follow(shown, [shown, analysing = runs.analysing] {
            if (!analysing())
                shown->Form_Load();
        });
        // Ends the following when the window is destroyed, or a later run would call Form_Load on
        // a deleted window.
        QObject::connect(shown, &QObject::destroyed, [shown, stop = runs.stop] { stop(shown); });
    }
    // A window that was already open is brought up to the present flows here.
    window->Form_Load();
    window->showInFront();
    return *window;
}

} // namespace qel
