#pragma once
// The drawing values acceptance dialog (Accknow): the values computed from the drawing beside revisable
// ones, the shading factors likewise, and three small views of the drawn building (the plan of a chosen
// height interval, a side view of all intervals, an oblique line view). OK writes the accepted values and
// the ticks into the revised sums; Cancel, or closing the window, writes nothing.
#include "common/required_function.h"
#include "common/services.h"
#include "drawing/acceptance_values.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Ui {
class Accknow;
}

namespace qel {

class Language;
struct Project;

class Accknow : public plat::Form {
    Q_OBJECT
public:
    struct State {};

    // What the drawing editor hands over for the views.
    struct Views {
        std::vector<float> heights;                // m: the base, then the top of every height interval
        std::vector<std::array<float, 4>> lines3d; // row 0 the bounding box, then x1, y1, x2, y2 of a line
        std::map<std::pair<int, int>, int> groups; // (interval, entry) as the editor's group table
        std::map<std::pair<int, int>, std::array<float, 4>> lines; // (interval, line): plan x1, y1, x2, y2
    };
    // Status: 0 open, 1 OK, 2 Cancel.
    using Done = std::function<void(int status)>;

    // resultsStale: OK took the values, so the results shown no longer match.
    Accknow(State &state, const GraphResultClass &calc, GraphResultClass &reviderat,
            const QELArchFile &drawing, Project &project, const Language &language, const Services &services,
            RequiredFunction<void()> resultsStale, Done done = {}, QWidget *parent = nullptr);
    ~Accknow() override;

    void SetData(const Views &views);
    int StatusFlag() const { return status_; }
    const drawing::AcceptanceChoices &choices() const { return choices_; }

    void Refersh_Click();
    void Intervalllist_Click();

protected:
    void userActivated() override { Form_Activate(); }

private:
    void Form_Activate();
    void showField(int index);
    void DataOut_Change(int index);
    void DataCC_MouseUp(int index);
    void Acnolige_Click();
    void finish(int status);
    void DrawLevelPlan(plat::PictureBox &view, int interval, RgbColor colour);
    void DrawLevelSide(plat::PictureBox &view, int interval, RgbColor fill, RgbColor border, int width);
    float height(int interval) const;

    const GraphResultClass &calc_;
    GraphResultClass &reviderat_;
    const QELArchFile &drawing_;
    Project &project_;
    const Language &language_;
    Services services_; // numbers typed and shown, and the message
    RequiredFunction<void()> resultsStale_;
    Done done_;
    drawing::AcceptanceChoices choices_;
    Views views_;
    QTimer MyTimer;
    int status_ = 0;
    bool filling_ = false;
    void gatherControls();
    std::unique_ptr<Ui::Accknow> ui_;
    std::map<int, plat::Label *> Data_;
    std::map<int, plat::CheckBox *> DataCC_;
    std::map<int, plat::TextBox *> DataOut_;
};

} // namespace qel
