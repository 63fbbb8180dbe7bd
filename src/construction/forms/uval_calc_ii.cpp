/*
 * Edits a layered wall on a working copy, so the caller's stored wall keeps its values until OK
 * copies the work back. Opening the dialog fills the working wall from the stored one. After that,
 * the count boxes set its parts and layers, and a left press on the picture selects a layer and
 * opens its panel. That panel, and the material panel above it, hold their values in controls and
 * write them to the layer at CurrentPart and CurrentLayer only on their accept buttons. Canvas,
 * drawn_ flag and mouse handlers belong together: each draw replaces the canvas that turns later
 * mouse pixels into wall coordinates.
 */
#include "construction/forms/uval_calc_ii.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "ui_uval_calc_ii.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// The position in this table is the value stored as a layer's Pattern and cast to a fill style by
// the preview, so reordering the texts would change what existing walls mean. "Kors", for
// instance, is pattern 6.
const char *const kPatterns[8] = {"Enfärgat",
                                  "Transparant",
                                  "Horisontella linjer",
                                  "Vertikala linjer",
                                  "Uppåtgående diagonal",
                                  "Nedåtgående diagonal",
                                  "Kors",
                                  "Diagonalt kors"};

QColor qcolour(RgbColor c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// A count typed by the user, as a 16-bit number limited to what the wall holds.
std::int16_t countOf(const QString &text, int most, const Services &services) {
    // The first clamp keeps the value within 16 bits before CInt converts it; the second applies
    // the wall's own limit. A value of 40000 becomes 32767 and then most, and -3 becomes 0.
    double v = textValue(text.toStdString(), services);
    v = std::clamp(v, -32768.0, 32767.0);
    return static_cast<std::int16_t>(std::clamp<int>(vb::CInt(v), 0, most));
}

} // namespace

// ---- Drawing widgets -------------------------------------------------------------------------------

WallPicture::WallPicture(QWidget *parent) : PictureBox(parent) {
    // Without tracking, Qt reports moves only while a button is held, and the cursor could not
    // change when the mouse merely passes over a layer edge.
    setMouseTracking(true);
    setBlankWhite(true);
}

void WallPicture::mousePressEvent(QMouseEvent *event) {
    emit pressed(event->position(), event->buttons());
}

void WallPicture::mouseMoveEvent(QMouseEvent *event) {
    emit moved(event->position(), event->buttons());
}

void HatchPreview::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and height, so
    // the rectangle is shrunk to keep the right and bottom border inside the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // The background goes first because a hatched brush paints just its lines; the gaps between
    // them must show BackColor.
    p.fillRect(r, qcolour(BackColor));
    p.setBrush(QBrush(qcolour(FillColor), plat::brushStyleOf(static_cast<qel::FillStyle>(FillStyle))));
    p.setPen(Qt::black);
    p.drawRect(r);
}

// ---- The dialog ------------------------------------------------------------------------------------

Uval_calc_II::~Uval_calc_II() = default;

Uval_calc_II::Uval_calc_II(State &state, const Material &library, const Services &services,
                           ConstructionDialogHooks &hooks)
    : ConstructionForm("Uval_calc_II", services, hooks), state_(state), library_(library) {
    ui_ = std::make_unique<Ui::Uval_calc_II>();
    ui_->setupUi(this);
    adoptControls();
    gatherControls();
    NumericBoxes &boxes = numericBoxes(*this, services);
    for (auto [box, count] : {std::pair{ui_->AntOmr, "AntOmr"}, {ui_->AntLag, "AntLag"}})
        boxes.number(box, boxRange(count, 1, UValue_Class::kMaxIndex + 1), count);
    // The layer panel and the material panel share these two ranges, so a thickness or
    // conductivity accepted in the material panel is also accepted when ShowSegment puts it into
    // the layer panel.
    const InputRange thickness = boxRange("Thickness", 0, 1e5, "mm");
    const InputRange lambda = boxRange("Lambda", 0, 1000, "W/(m·K)");
    boxes.number(DataIn_.at(static_cast<size_t>(0)), thickness, "DataIn(0)");
    boxes.number(DataIn_.at(static_cast<size_t>(1)), lambda, "DataIn(1)");
    boxes.figure(MatData_.at(0)); // the library's number of the material
    boxes.words(MatData_.at(1));
    boxes.number(MatData_.at(2), thickness, "MatData(2)");
    boxes.number(MatData_.at(3), lambda, "MatData(3)");
    // Colour swatches: their background is the value.
    boxes.figure(MatData_.at(5));
    boxes.figure(MatData_.at(6));
    auto *delval = ui_->Delval;
    auto *pic = ui_->WallPic;
    auto *pattern = ui_->Mönsterval;
    // The stored colours answer a click of their own.
    for (int i : {5, 6})
        MatData_.at(i)->qobject()->installEventFilter(this);

    // Handlers.
    connect(ui_->AntLag, &QLineEdit::textChanged, this, [this] { AntLag_Change(); });
    connect(ui_->AntOmr, &QLineEdit::textChanged, this, [this] { AntOmr_Change(); });
    connect(delval, &QComboBox::activated, this, [this](int i) { Delval_Click(i); });
    connect(pic, &WallPicture::pressed, this, [this](QPointF px, Qt::MouseButtons buttons) {
        // The press must be the left button alone. Without a drawn wall the canvas may be missing
        // or scaled for the message text, so its coordinates would not be wall positions.
        if (buttons != Qt::LeftButton || !drawn_)
            return;
        pressAt(canvas_->fromPixelX(px.x()), canvas_->fromPixelY(px.y()));
    });
    connect(pic, &WallPicture::moved, this, [this, pic](QPointF px, Qt::MouseButtons buttons) {
        bool near = buttons == Qt::RightButton;
        if (!near && drawn_) {
            const double x = canvas_->fromPixelX(px.x());
            // Walks the left edges of the layers by summing thicknesses from 0. With layers of 100
            // and 50 the edges tested are 0 and 100, so x = 95 gives the split cursor and x = 80
            // the arrow.
            double left = 0;
            for (int i = 0; i < wall().NrOfLayer(state_.CurrentPart); ++i) {
                near = near || std::fabs(x - left) < 10;
                left += wall().LayerThickness(state_.CurrentPart, i);
            }
        }
        pic->setCursor(near ? Qt::SplitHCursor : Qt::ArrowCursor);
    });
    plat::onEach(Colur_, &QPushButton::clicked, this, [this](int k) { Colur_Click(k); });
    // The activated signal comes from a user's choice and not from setListIndex, which is why
    // ShowSegment sets the preview's fill style itself. The choice changes just the preview here;
    // the layer gets it in SkiktOk_Click.
    connect(pattern, &QComboBox::activated, this, [this](int i) {
        ui_->Test->FillStyle = i;
        ui_->Test->update();
    });
    plat::onEach(DataIn_, &QLineEdit::textChanged, this, [this](int) { layerResult(); });
    plat::onEach(SkiktOk_, &QPushButton::clicked, this, [this](int i) { SkiktOk_Click(i); });
    connect(ui_->MaterialCom, &QPushButton::clicked, this, [this] { MaterialCom_Click(); });
    // Unlike activated, currentIndexChanged also answers changes made by code. The constructor and
    // MaterialCom_Click rely on that to fill the material panel by selecting an entry.
    connect(ui_->MatLista, &QComboBox::currentIndexChanged, this, [this](int i) { MatLista_Click(i); });
    connect(ui_->Mönsterval_STD, &QComboBox::activated, this, [this](int i) {
        ui_->Shape1->FillStyle = i;
        ui_->Shape1->update();
    });
    plat::onEach(MaterialValCommand_, &QPushButton::clicked, this,
                 [this](int i) { MaterialValCommand_Click(i); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });

    // Opening.
    state_.LoadScaleHeight = static_cast<float>(height());
    if (!state_.WorkWall)
        state_.WorkWall = std::make_shared<UValue_Class>();
    // A reference to the caller's own pointer: an empty one is given a new wall here, even if the
    // dialog is later left without OK.
    auto &stored = *state_.storedWall;
    if (!stored)
        stored = std::make_shared<UValue_Class>();
    state_.WorkWall->CopyOf(*stored);
    // From here on resizeEvent and the swatch clicks do their work. Earlier, during setupUi for
    // example, the working wall might not exist yet and a resize must not draw it.
    loaded_ = true;
    ui_->AntOmr->setText("1");
    ui_->AntLag->setText("8");
    for (plat::ComboBox *name : {ui_->Mönsterval, ui_->Mönsterval_STD}) {
        auto *list = name;
        list->Clear();
        for (const char *p : kPatterns)
            list->AddItem(QString::fromUtf8(p));
    }
    auto *matLista = ui_->MatLista;
    {
        // Qt selects the first item added to an empty combo box and signals it, which would run
        // MatLista_Click while the list is still being built.
        const QSignalBlocker quiet(matLista);
        matLista->Clear();
        const Material &lib = library_;
        // Starts at -1, so list entry i stands for material i - 1. Three materials give four
        // entries, for -1, 0, 1 and 2.
        for (int p = -1; p < lib.NrOfMaterial && p <= Material::kLast; ++p)
            matLista->AddItem(toQString(lib.Lists(p).Name));
    }
    // Clearing the selection first makes the move to entry 0 a real change, so MatLista_Click runs
    // and fills the material panel. The -1 itself is ignored there.
    matLista->setCurrentIndex(-1);
    matLista->setListIndex(0);
    ShowSegment(0, 0);
    placePanels();
}

// The control arrays, from the form struct.
void Uval_calc_II::gatherControls() {
    Colur_ = {ui_->Colur_0, ui_->Colur_1};
    DataIn_ = {ui_->DataIn_0, ui_->DataIn_1};
    // Keyed by field number with no entry 4, so at(4) throws and a plain loop from 0 to 6 would
    // fail.
    MatData_ = {{0, ui_->MatData_0}, {1, ui_->MatData_1}, {2, ui_->MatData_2},
                {3, ui_->MatData_3}, {5, ui_->MatData_5}, {6, ui_->MatData_6}};
    MaterialValCommand_ = {ui_->MaterialValCommand_0, ui_->MaterialValCommand_1, ui_->MaterialValCommand_2,
                           ui_->MaterialValCommand_3, ui_->MaterialValCommand_4};
    // Starts with a single label, which AntLag_Change uses as the pattern for the further ones it
    // creates.
    SkiktBeskrivning_ = {ui_->SkiktBeskrivning_0};
    SkiktOk_ = {ui_->SkiktOk_0, ui_->SkiktOk_1};
}

QImage Uval_calc_II::picture() const {
    return ui_->WallPic->image();
}

void Uval_calc_II::placePanels() {
    // Both panels cover the window with a 10-pixel margin on each side; a width of 600 gives 580.
    // The layer panel is raised last and ends on top, so MaterialCom_Click has to raise the
    // material panel again.
    for (plat::PictureBox *name : {ui_->MaterialValFrame, ui_->SkiktEgenskaper}) {
        auto *p = name;
        p->setGeometry(10, 10, std::max(width() - 20, 1), std::max(height() - 20, 1));
        p->raise();
    }
}

void Uval_calc_II::resizeEvent(QResizeEvent *event) {
    ConstructionForm::resizeEvent(event);
    if (!loaded_)
        return;
    auto *pic = ui_->WallPic;
    // The picture's left offset serves as its bottom margin too: height 500, y 60 and x 10 give
    // 430. The lower bound of 1 keeps the height positive in a very small window.
    pic->resize(pic->width(), std::max(height() - pic->y() - pic->x(), 1));
    placePanels();
    DrawWall();
}

// The two colour fields of the material panel open the colour dialog on a mouse press.
bool Uval_calc_II::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress && loaded_)
        for (int i : {5, 6})
            if (watched == MatData_.at(i)) {
                // The base class sees the press before the colour dialog opens, and its answer
                // decides whether the event goes on to the field.
                const bool handled = ConstructionForm::eventFilter(watched, event);
                MatData_MouseDown(i);
                return handled;
            }
    return ConstructionForm::eventFilter(watched, event);
}

void Uval_calc_II::DrawWall() {
    auto *pic = ui_->WallPic;
    // A fresh canvas at the widget's present size, kept after drawing because the mouse handlers
    // convert pixels through it.
    canvas_ = std::make_unique<plat::ImageCanvas>(std::max(pic->width(), 1), std::max(pic->height(), 1));
    drawn_ = qel::DrawWall(*canvas_, wall(), state_.CurrentPart, state_.LoadScaleHeight, height());
    if (!drawn_) {
        // A part whose layers have no thickness has no width to draw: say so on the picture.
        canvas_->scale(0, 0, 100, 100);
        canvas_->setCurrentX(2);
        canvas_->setCurrentY(45);
        canvas_->setForeColor(rgbColor(192, 0, 0));
        canvas_->printText("The part's layers have no thickness: there is no wall to draw.");
    }
    pic->setImage(canvas_->image());
    pic->update();
}

void Uval_calc_II::AntLag_Change() {
    const int part = state_.CurrentPart;
    // The count goes into the wall before anything else, since the captions and the drawing below
    // read it back.
    state_.WorkWall->setNrOfLayer(part,
                                  countOf(ui_->AntLag->text(), UValue_Class::kMaxIndex + 1, services()));
    if (state_.WorkWall->NrOfPart <= 1)
        state_.WorkWall->NrOfPart = 1;
    const int n = wall().NrOfLayer(part);
    auto &captions = SkiktBeskrivning_;
    for (int i = 0; i < n; ++i) {
        // Labels are created on demand and kept. Going from 8 layers to 3 hides labels 3 to 7, and
        // a later increase shows them again instead of making new ones.
        if (static_cast<size_t>(i) >= captions.size())
            captions.push_back(loadLike(*captions.front(), i));
        plat::Label *c = captions[static_cast<size_t>(i)];
        if (i >= 1) {
            // Each label is placed directly under its predecessor, so the loop must run upwards:
            // the one before has to be in position first.
            const plat::Label *before = captions[static_cast<size_t>(i) - 1];
            c->Move(before->Left(), before->Top() + before->Height());
        }
        c->setVisible(true);
    }
    for (size_t i = static_cast<size_t>(std::max(n, 0)); i < captions.size(); ++i)
        captions[i]->setVisible(false);
    for (int i = 0; i < n; ++i)
        captions[static_cast<size_t>(i)]->setCaption(
            toQString("Skikt " + std::to_string(i + 1) + " " + wall().LayerName(part, i)));
    DrawWall();
}

void Uval_calc_II::AntOmr_Change() {
    const int c = countOf(ui_->AntOmr->text(), UValue_Class::kMaxIndex + 1, services());
    auto *delval = ui_->Delval;
    UValue_Class &w = *state_.WorkWall;
    if (c > 1) {
        delval->setVisible(true);
        delval->Clear();
        // Names begin at the last existing part, so earlier names are kept. From 1 part to 3,
        // indices 0 to 2 become "FasadDel 1" to "FasadDel 3"; from 4 to 2 nothing is renamed.
        for (int k = std::max(w.NrOfPart - 1, 0); k <= c - 1; ++k)
            w.setPartName(k, "FasadDel " + std::to_string(k + 1));
        w.NrOfPart = static_cast<std::int16_t>(c);
        for (int k = 0; k < c; ++k)
            delval->AddItem(toQString(w.PartName(k)));
    } else {
        w.NrOfPart = 1;
        // With one part the selector is hidden, so the current part must go back to the only one
        // left.
        state_.CurrentPart = 0;
        delval->setVisible(false);
    }
}

void Uval_calc_II::Delval_Click(int index) {
    if (index >= 0 && index < wall().NrOfPart)
        state_.CurrentPart = static_cast<std::int16_t>(index);
}

void Uval_calc_II::pressAt(double x, double y) {
    // A negative result means that the point hits no layer, and the press is ignored.
    const int layer = layerAt(wall(), state_.CurrentPart, x, y);
    if (layer >= 0)
        ShowSegment(state_.CurrentPart, layer);
}

void Uval_calc_II::setSwatch(plat::Control *swatch, RgbColor colour) {
    QWidget *w = swatch->asWidget();
    // The property holds the value that swatchColour reads back; the style sheet is display only.
    // Colours must therefore be set through here, and a swatch never set reads as 0.
    w->setProperty("colour", colour);
    const QColor c = qcolour(colour);
    w->setStyleSheet(QString("background-color: %1").arg(c.name()));
}

RgbColor Uval_calc_II::swatchColour(const plat::Control *swatch) const {
    return swatch->asWidget()->property("colour").toInt();
}

void Uval_calc_II::ShowSegment(int part, int layer) {
    ui_->SkiktEgenskaper->setVisible(true);
    ui_->SkiktDescript->setCaption(toQString("Skikt nr " + std::to_string(layer + 1)));
    // The accept buttons of both panels write to the layer recorded here, so it must match the
    // values being shown.
    state_.CurrentLayer = static_cast<std::int16_t>(layer);
    const UValue_Class::Layer &l = wall().layer(part, layer);
    setSwatch(Colur_.at(static_cast<size_t>(0)), l.BaseColor);
    setSwatch(Colur_.at(static_cast<size_t>(1)), l.FrontColor);
    ui_->Mönsterval->setListIndex(l.Pattern);
    DataIn_.at(static_cast<size_t>(0))->setText(toQString(singleText(l.Thickness, services())));
    DataIn_.at(static_cast<size_t>(1))->setText(toQString(singleText(l.Lambda, services())));
    auto *test = ui_->Test;
    test->FillStyle = l.Pattern;
    test->BackColor = l.BaseColor;
    test->FillColor = l.FrontColor;
    test->update();
    // Setting the two texts above may already have triggered this with the new thickness and the
    // old conductivity; this last call uses the final pair.
    layerResult();
}

void Uval_calc_II::layerResult() {
    // The layer's U-value follows only a thickness and a conductivity their boxes take.
    if (numericBoxes(*this).firstInvalid({DataIn_.at(0), DataIn_.at(1)}) != nullptr)
        return;
    const double d = textValue(toStdString(DataIn_.at(static_cast<size_t>(0))->text()), services());
    const double lambda = textValue(toStdString(DataIn_.at(static_cast<size_t>(1))->text()), services());
    ui_->Skiktresultat->setCaption(toQString(
        "Skiktets uvärde är " + formatValue(layerUValue(lambda, d), "0.000", services()) + " W/m²,°C"));
}

void Uval_calc_II::Colur_Click(int k) {
    plat::CommandButton *swatch = Colur_.at(static_cast<size_t>(k));
    const RgbColor c = colourDialog(swatchColour(swatch));
    setSwatch(swatch, c);
    auto *test = ui_->Test;
    (k == 0 ? test->BackColor : test->FillColor) = c;
    test->update();
}

void Uval_calc_II::SkiktOk_Click(int index) {
    // Only the accept button needs valid boxes; the other one can close the panel over a
    // half-typed number.
    if (index == 0 && !numericBoxes(*this).allValid(ui_->SkiktEgenskaper))
        return;
    if (index == 0) {
        UValue_Class::Layer &l = state_.WorkWall->layer(state_.CurrentPart, state_.CurrentLayer);
        l.BaseColor = swatchColour(Colur_.at(static_cast<size_t>(0)));
        l.FrontColor = swatchColour(Colur_.at(static_cast<size_t>(1)));
        l.Pattern = static_cast<std::int16_t>(ui_->Mönsterval->ListIndex());
        l.Thickness = static_cast<float>(
            textValue(toStdString(DataIn_.at(static_cast<size_t>(0))->text()), services()));
        l.Lambda = static_cast<float>(
            textValue(toStdString(DataIn_.at(static_cast<size_t>(1))->text()), services()));
        DrawWall();
    }
    ui_->SkiktEgenskaper->setVisible(false);
}

void Uval_calc_II::MaterialCom_Click() {
    const int nr = wall().LayerStdNr(state_.CurrentPart, state_.CurrentLayer);
    auto *list = ui_->MatLista;
    // The list is one ahead of the material numbers: material 4 is entry 5, and a layer without a
    // material gets entry 0.
    const int entry = nr == UValue_Class::kNoMaterial ? 0 : nr + 1;
    // A number the list does not hold selects the first entry.
    const int index = entry >= 0 && entry < list->ListCount() ? entry : 0;
    // Selecting the entry that is already current sends no signal, so the handler is called
    // directly. Otherwise the panel would still show edits left from its last use.
    if (list->ListIndex() == index)
        MatLista_Click(index);
    else
        list->setListIndex(index);
    ui_->MaterialValFrame->setVisible(true);
    ui_->MaterialValFrame->raise();
}

void Uval_calc_II::MatLista_Click(int k) {
    if (k < 0)
        return;
    const int m = k - 1;
    const MaterialSpec &spec = library_.Lists(m);
    auto data = [this](int i) { return MatData_.at(i); };
    data(1)->setText(toQString(spec.Name));
    ui_->Mönsterval_STD->setListIndex(spec.Pattern);
    setSwatch(data(5), spec.BaseColor);
    setSwatch(data(6), spec.FrontColor);
    data(2)->setText(toQString(singleText(spec.Thickness, services())));
    data(3)->setText(toQString(singleText(spec.Lambda, services())));
    // This text is what MaterialValCommand_Click later reads back as the layer's StdNr; entry 0
    // writes "-1".
    data(0)->setText(QString::number(m));
    auto *shape = ui_->Shape1;
    shape->BackColor = spec.BaseColor;
    shape->FillColor = spec.FrontColor;
    shape->FillStyle = spec.Pattern;
    shape->update();
}

void Uval_calc_II::MatData_MouseDown(int index) {
    if (index != 5 && index != 6)
        return;
    plat::TextBox *field = MatData_.at(index);
    const RgbColor c = colourDialog(swatchColour(field));
    setSwatch(field, c);
    auto *shape = ui_->Shape1;
    (index == 5 ? shape->BackColor : shape->FillColor) = c;
    shape->update();
}

void Uval_calc_II::MaterialValCommand_Click(int index) {
    // Button 3 alone accepts the panel, and only when its boxes are valid. The values go into the
    // layer of the working wall; the library is held as const and stays unchanged.
    if (index != 3 || !numericBoxes(*this).allValid(ui_->MaterialValFrame))
        return;
    auto data = [this](int i) { return MatData_.at(i); };
    UValue_Class::Layer &l = state_.WorkWall->layer(state_.CurrentPart, state_.CurrentLayer);
    l.Name = toStdString(data(1)->text());
    l.Pattern = static_cast<std::int16_t>(ui_->Mönsterval_STD->ListIndex());
    l.BaseColor = swatchColour(data(5));
    l.FrontColor = swatchColour(data(6));
    l.Thickness = static_cast<float>(textValue(toStdString(data(2)->text()), services()));
    l.Lambda = static_cast<float>(textValue(toStdString(data(3)->text()), services()));
    const double nr = std::clamp(textValue(toStdString(data(0)->text()), services()), -32768.0, 32767.0);
    l.StdNr = vb::CInt(nr);
    ui_->MaterialValFrame->setVisible(false);
    // Reloads the layer panel from the layer just written. Without this its boxes would keep the
    // old values, and accepting that panel would write them back over the chosen material.
    ShowSegment(state_.CurrentPart, state_.CurrentLayer);
}

void Uval_calc_II::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    auto &stored = *state_.storedWall;
    if (!stored)
        stored = std::make_shared<UValue_Class>();
    // Copies into the existing object instead of replacing the pointer, so other holders of the
    // same shared wall see the new values.
    stored->CopyOf(wall());
    Unload();
}

Uval_calc_II &showUval_calc_II(ConstructionWindowsState &windows, std::shared_ptr<UValue_Class> &storedWall,
                               const Material &library, const Services &services) {
    auto &slot = windows.uvalCalcII();
    // Must precede load, because the constructor reads the stored wall through this address. The
    // caller's pointer itself has to stay alive until the dialog is done, since ok_Click uses it
    // again.
    slot.state.storedWall = &storedWall;
    Uval_calc_II &form = slot.load(library, services, windows.constructionDialogHooks());
    form.showInFront();
    return form;
}

} // namespace qel
