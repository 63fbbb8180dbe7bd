#pragma once
// The loss-distribution schematic of the editor's advanced panel: the unit's ducts, heat exchanger, fans
// and leader lines drawn on the panel, with the fan inputs, the loss shares and the temperature rises as
// controls over it. The controls are the panel's own copy of the values; nothing is stored here.
#include "common/canvas.h"
#include "common/services.h"
#include "hvac/loss_distribution.h"

#include <QWidget>

#include <array>
#include <map>
#include <string>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace Ui {
class LossDistributionPanel;
}

namespace qel {

class Language;

// A drawn element of the schematic, in twips from the panel's top-left corner.
struct SchematicShape {
    enum class Kind { Filled, Outline, Circle, Line, ArrowDownLeft, ArrowUpRight, ArrowDown };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line's ends; else left, top, width, height
    RgbColor colour = kBlack;
    bool visible = true;
};
// By element, in the order they are drawn.
using SchematicShapes = std::map<LossItem, SchematicShape>;

// The shapes as the panel shows them when the editor loads: the exhaust side only.
SchematicShapes designSchematicShapes();
// Draws the visible shapes on a canvas whose scale is twips of the panel.
void drawSchematicShapes(const SchematicShapes &shapes, Canvas &canvas);

class LossDistributionPanel : public QWidget {
    Q_OBJECT
public:
    LossDistributionPanel(const Language &language, const Services &services, QWidget *parent = nullptr);
    ~LossDistributionPanel() override;

    // The inputs as the controls hold them, with the system's option, SFP and sensor temperature.
    LossPanel values() const;
    // Writes the inputs into the controls (no redraw of its own) and applies the outputs.
    void setValues(const LossPanel &p);
    // DrawLossDistribution with the controls' values.
    void redraw(int changedIndex);

    // Visibility and place by element, for shapes and controls alike.
    void setShown(LossItem item, bool visible);
    bool shown(LossItem item) const;
    // The panel's control of that element; nullptr for a shape or an element it lacks.
    QWidget *control(LossItem item) const;
    void setLeftTwips(LossItem item, double left);
    void setTopTwips(LossItem item, double top);
    const SchematicShapes &shapes() const { return shapes_; }
    SchematicShapes &shapes() { return shapes_; }

    // The position option of a fan (0 supply, 1 exhaust): 0, 1 or -1 for none; the motor place 0..2 or -1.
    int position(int fan) const;
    int motorPlace(int fan) const;

signals:
    void helpRequested(int index);
    void printRequested();
    void okClicked();
    void cancelClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    const Services &services() const { return services_; }

private:
    Services services_;
    void applyOutputs(const LossPanel &p);
    void fillDefaults(int option, const std::string &caption);
    QLineEdit *box(LossItem item) const;
    void gatherControls(const Ui::LossDistributionPanel &u);
    LossPanel state_;
    SchematicShapes shapes_;
    // By fan (0 supply, 1 exhaust): its position options and its motor places.
    std::array<QButtonGroup *, 2> positions_{}, motorPlaces_{};
    std::array<QLineEdit *, 9> lees_{};
    std::map<LossItem, QWidget *> controls_;
    bool writing_ = false;
};

} // namespace qel
