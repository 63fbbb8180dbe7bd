#include "results/forms/show_energy.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/prompt.h"
#include "platform/qt/image_canvas.h"
#include "results/forms/results_window.h"
#include "startup/main_window_state.h"
#include "startup/result_diagrams.h"
#include "ui_show_energy.h"

namespace qel {

ShowEnergy::ShowEnergy(const Language &language, std::function<void(int, bool)> redraw, QWidget *parent)
    : plat::Form(QStringLiteral("ShowEnergy"), parent), ui_(std::make_unique<Ui::ShowEnergy>()),
      redraw_(std::move(redraw)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    selection_ = {ui_->Selection_0, ui_->Selection_1, ui_->Selection_2, ui_->Selection_3, ui_->Selection_4};
    for (int i = 0; i < 5; ++i)
        connect(selection_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Selection_Click(i); });
    connect(ui_->OK_knapp, &QPushButton::clicked, this, &ShowEnergy::OK_knapp_Click);
    TranslateFormTexts(*this, language);
}

ShowEnergy::~ShowEnergy() = default;

plat::CommandButton *ShowEnergy::OK_knapp() const {
    return ui_->OK_knapp;
}

void ShowEnergy::Selection_Click(int index) {
    // The dialog stays open: each click shows another area.
    if (redraw_)
        redraw_(index, true);
}

void ShowEnergy::OK_knapp_Click() {
    if (redraw_)
        redraw_(-1, false);
    Unload();
}

void showShowEnergy(const Language &language, std::function<void(int, bool)> redraw) {
    plat::showModal(new ShowEnergy(language, std::move(redraw)));
}

namespace {

// The results window's two diagram boxes, where the dialog draws while it is open.
class ResultsWindowBoxes final : public ResultDiagramWindows {
public:
    ResultsWindowBoxes(ResultsWindow &w, MainWindowControls *controls) : w_(w), controls_(controls) {}
    Canvas &resultsBox(int index) override { return w_.Varak(index == 2 ? 2 : 1)->canvas(); }
    void setResultsBoxVisible(int index, bool visible) override {
        plat::PictureBox *box = w_.Varak(index == 2 ? 2 : 1);
        box->setVisible(visible);
        box->refresh();
    }
    // The graph-copy window's box is no part of this view; drawings meant for it go nowhere.
    Canvas &copyGraphBox() override { return spare_; }
    void setCopyGraphBoxVisible(bool) override {}
    bool showResultsInFigures() const override {
        return controls_ && controls_->menuChecked("MNUHelp_ShowResInSiff");
    }
    void setMousePointer(int pointer) override {
        if (controls_)
            controls_->setMousePointer(pointer);
    }
    void refreshRecentProjects() override {}
    void refresh() {
        w_.Varak(1)->refresh();
        w_.Varak(2)->refresh();
    }

private:
    ResultsWindow &w_;
    MainWindowControls *controls_;
    plat::ImageCanvas spare_{1, 1};
};

} // namespace

void showShowEnergy(const ShowEnergyInputs &in) {
    // Where no diagram windows are installed, the results window's own boxes take the drawing while the
    // dialog is open; without a results window there is nothing to mark.
    ResultDiagramGlobals &g = in.diagrams;
    const std::shared_ptr<ResultDiagramWindows> installed = g.windows;
    std::shared_ptr<ResultsWindowBoxes> boxes;
    if (!installed && in.resultsWindow)
        g.windows = boxes = std::make_shared<ResultsWindowBoxes>(*in.resultsWindow, in.controls);
    showShowEnergy(in.language, [&g, &in, boxes](int area, bool hourglass) {
        if (!g.windows || !in.draw)
            return;
        try {
            in.draw(area, hourglass);
        } catch (const std::exception &error) {
            in.prompt.messageBox(error.what());
        }
        if (boxes)
            boxes->refresh();
    });
    if (boxes)
        g.windows = installed;
}

} // namespace qel
