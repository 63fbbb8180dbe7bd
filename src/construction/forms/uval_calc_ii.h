#pragma once
// The drawn-wall calculator "Beräkna U värde ": a wall drawn as a cross-section of side-by-side layers,
// each hatched in its own pattern and colours, with a numbered cell per layer below it. Clicking a layer
// or its number opens the layer panel (colours, pattern, thickness, λ, and the layer's own U-value); the
// material panel takes a library material over into the layer. "Ok" keeps the wall for the rest of the
// run; nothing reaches the project.
#include "construction/forms/construction_form.h"
#include "construction/uvalue_class.h"
#include "platform/qt/form_controls.h"

#include <QImage>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace plat {
class ImageCanvas;
} // namespace plat

namespace Ui {
class Uval_calc_II;
}

namespace qel {

struct ConstructionWindowsState;
class Material;

// The drawing: the wall's image, with the mouse's picking and cursor.
class WallPicture : public plat::PictureBox {
    Q_OBJECT
public:
    explicit WallPicture(QWidget *parent = nullptr);

signals:
    void pressed(QPointF pixel, Qt::MouseButtons buttons);
    void moved(QPointF pixel, Qt::MouseButtons buttons);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

// A small rectangle showing a hatch in its two colours.
class HatchPreview : public plat::ControlBase<QWidget> {
public:
    using ControlBase::ControlBase;
    QString vbTypeName() const override { return QStringLiteral("Shape"); }
    int FillStyle = 1;
    RgbColor BackColor = kWhite;
    RgbColor FillColor = kBlack;

protected:
    void paintEvent(QPaintEvent *) override;
};

class Uval_calc_II : public ConstructionForm {
    Q_OBJECT
public:
    struct State {
        std::shared_ptr<UValue_Class> WorkWall;
        std::shared_ptr<UValue_Class> *storedWall = nullptr; // what OK writes the work wall back to
        std::int16_t CurrentPart = 0;
        std::int16_t CurrentLayer = 0;
        float LoadScaleHeight = 0; // client height at loading, pixels
    };

    Uval_calc_II(State &state, const Material &library, const Services &services,
                 ConstructionDialogHooks &hooks);
    ~Uval_calc_II() override;

    void DrawWall();
    void ShowSegment(int part, int layer);

    // ---- What the user does
    void AntLag_Change();
    void AntOmr_Change();
    void Delval_Click(int index);
    // A press of the left button at a point of the drawing's user scale.
    void pressAt(double x, double y);
    void Colur_Click(int k);
    void SkiktOk_Click(int index);
    void MaterialCom_Click();
    void MatLista_Click(int entry);
    void MatData_MouseDown(int index);
    void MaterialValCommand_Click(int index);
    void ok_Click();

    const UValue_Class &wall() const { return *state_.WorkWall; }
    // Whether the last drawing had something to draw.
    bool drawn() const { return drawn_; }
    QImage picture() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePanels();
    void layerResult();
    void setSwatch(plat::Control *swatch, RgbColor colour);
    RgbColor swatchColour(const plat::Control *swatch) const;

    State &state_;
    const Material &library_;
    std::unique_ptr<plat::ImageCanvas> canvas_;
    bool drawn_ = false;
    bool loaded_ = false;
    void gatherControls();
    std::unique_ptr<Ui::Uval_calc_II> ui_;
    std::array<plat::CommandButton *, 2> Colur_{};
    std::array<plat::TextBox *, 2> DataIn_{};
    std::map<int, plat::TextBox *> MatData_;
    std::array<plat::CommandButton *, 5> MaterialValCommand_{};
    std::vector<plat::Label *> SkiktBeskrivning_; // grows as layers are added
    std::array<plat::CommandButton *, 2> SkiktOk_{};
};

// Shows the calculator modeless, loading it when needed, on the stored wall it starts from and OK writes
// back to (made empty when there is none).
Uval_calc_II &showUval_calc_II(ConstructionWindowsState &windows, std::shared_ptr<UValue_Class> &storedWall,
                               const Material &library, const Services &services);

} // namespace qel
