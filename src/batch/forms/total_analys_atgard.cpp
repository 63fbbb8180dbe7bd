/*
 * Edits one measure of the analysis window's list on a private copy and hands it back on OK.
 * Opening reads the start building's values, copies the measure and the groups, fills the controls
 * and then connects them. Choosing a type leads on to a subtype, and from there to layOut(), which
 * binds the input boxes to the measure's data fields and renews the previews. Edits reach the copy
 * through the controls' signals, while filling_ marks changes made by the code itself, which most
 * handlers ignore. OK checks the entries, writes the groups and the measure to the owner and
 * closes; Cancel just closes.
 */
#include "batch/forms/total_analys_atgard.h"

#include "analysis/measure_costs.h"
#include "analysis/measure_texts.h"
#include "batch/document_case_engine.h"
#include "batch/forms/batch_windows_state.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_add_brukstid.h"
#include "common/date_text_utils.h"
#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "measures/measure_apply.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/field_catalogue.h"
#include "settings/program_settings.h"
#include "ui_total_analys_atgard.h"

#include <QClipboard>
#include <QColorDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>

namespace qel {

using plat::toQString;

namespace {

// A colour &HBBGGRR as Qt's.
QColor bgr(std::int32_t c) {
    // The lowest byte is red: 0x80FF gives red 255, green 128 and blue 0, an orange.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A child widget does not paint its own background unless auto-fill is on. The palette entry is
// also where groupMarker() reads the colour back.
void paint(QWidget *w, const QColor &c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// A button filled with the colour, as the styles draw a button's face of their own.
void paintButton(QPushButton *b, const QColor &c) {
    // The style sheet makes the colour visible on the button; the palette entry is still needed
    // because colour() reads the chosen colour from it.
    paint(b, c);
    b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(c.name()));
}

// The group rows: their marker colours when a group is chosen and the change panel's headings.
constexpr std::array<std::int32_t, 4> kGroupColour{0xFF, 0x80FF, 0x80FF80, 0xFF8080};
// Indexed by group row 0 to 2, so the change panel must not be opened for row 3, the prerequisite
// measure, which has a marker colour but no heading.
const char *const kGroupHead[] = {"Grupp av åtgärder som måte utföras!",
                                  "Grupp av åtgärder som ska utföras ihop!",
                                  "Grupp av åtgärder som inte kan utföras tillsammans!"};

// Shows the summary while the pointer rests on its label.
class HoverFilter : public QObject {
public:
    // The parent owns the filter, so a callback that captures the parent is not called after the
    // parent is gone.
    HoverFilter(QObject *parent, std::function<void(bool)> show) : QObject(parent), show_(std::move(show)) {}
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Enter)
            show_(true);
        else if (e->type() == QEvent::Leave)
            show_(false);
        // The event is passed on in either case, so the label still gets its own enter and leave
        // handling.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(bool)> show_;
};

// Runs a step when the watched box gets the focus.
class FocusFilter : public QObject {
public:
    FocusFilter(QObject *parent, std::function<void()> focused)
        : QObject(parent), focused_(std::move(focused)) {}
    bool eventFilter(QObject *o, QEvent *e) override {
        // Only the user's entering counts, not the focus a shown window gives its first box.
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
            if (why == Qt::MouseFocusReason || why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
                why == Qt::ShortcutFocusReason)
                focused_();
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> focused_;
};

// The inverse of bgr(): red 255, green 128, blue 0 gives 0x80FF again. The alpha channel is
// dropped.
std::int32_t bgrOf(const QColor &c) {
    return static_cast<std::int32_t>(c.red()) | (static_cast<std::int32_t>(c.green()) << 8) |
           (static_cast<std::int32_t>(c.blue()) << 16);
}

} // namespace

// The order of the steps matters. The control arrays must be gathered before anything indexes
// them, and the building and the measure must be read before the controls are filled from them.
// The signals are connected after the filling, and selectType() comes last because it needs the
// room types, the measure and the subtype lists. batchLoaded_ is set early since typeSwitches()
// reads it.
TotalAnalysAtgard::TotalAnalysAtgard(TotalAnalys &owner, int nr, bool newItem, QWidget *parent)
    : plat::Form(QStringLiteral("TotalAnalysÅtgärd"), parent), ui_(std::make_unique<Ui::TotalAnalysAtgard>()),
      owner_(&owner), services_(owner.context().services), windows_(owner.context().windows),
      desktop_(owner.context().desktop) {
    ui_->setupUi(this);
    adoptControls();
    gatherControls();
    declareBoxes();
    ÅtgärdsNr = static_cast<std::int16_t>(nr);
    NewItem = newItem ? 1 : 0;
    // The file dialogs start in the project folder of the analysis window's settings.
    projectFolder_ = owner.context().settings.GetAdress().Project().Dir;
    TotalAnalysClass &a = owner.My_TotalAnalysVärde;
    batchLoaded_ = a.typ == 1; // "Analys på samansatt byggnad"
    readBuilding(owner);
    takeMeasure(nr, newItem);
    fillControls();
    connectMeasureFields();
    connectGroupsAndPanels();
    connectFilesAndData();
    Ui::TotalAnalysAtgard &u = *ui_;
    // The type passed is the one the measure already has, so selectType() sees no change and keeps
    // the stored subtype instead of going back to the first.
    selectType(Åtgärd.typ);
    filling_ = true;
    u.Detajed_indata->setChecked(Åtgärd.Detajed_indata == 1);
    filling_ = false;
    u.Detalj->setVisible(Åtgärd.Detajed_indata == 1);
}

// Collects the numbered controls into arrays so that the rest can loop over them. The offset
// differs: element 0 is the control numbered 1 for the data labels, boxes and lists, but the one
// numbered 0 for groups and details. Of the eight data boxes, elements 0 to 3 are the first column
// and 4 to 7 the second.
void TotalAnalysAtgard::gatherControls() {
    Ui::TotalAnalysAtgard &u = *ui_;
    DataLabel_ = {u.DataLabel_1, u.DataLabel_2, u.DataLabel_3, u.DataLabel_4};
    DataLabelSort_ = {u.DataLabelSort_1, u.DataLabelSort_2, u.DataLabelSort_3, u.DataLabelSort_4};
    DataText_ = {u.DataText_1, u.DataText_2, u.DataText_3, u.DataText_4,
                 u.DataText_5, u.DataText_6, u.DataText_7, u.DataText_8};
    DataList_ = {u.DataList_1, u.DataList_2, u.DataList_3};
    // layOut() moves a list into the value column when it has a caption of its own, so the
    // designed places are kept here to return to.
    for (std::size_t r = 0; r < DataList_.size(); ++r)
        listPlace_[r] = DataList_[r]->geometry();
    // The read-in button is moved as well, for type 12, and goes back to this place for the other
    // types.
    doitPlace_ = u.doit->geometry();
    Grupp_ = {u.Grupp_0, u.Grupp_1, u.Grupp_2, u.Grupp_3};
    GruppChance_ = {u.GruppChance_0, u.GruppChance_1, u.GruppChance_2, u.GruppChance_3};
    GruppFärg_ = {u.GruppFärg_0, u.GruppFärg_1, u.GruppFärg_2, u.GruppFärg_3};
    Label_Info_ = {u.Label_Info_1, u.Label_Info_2, u.Label_Info_3, u.Label_Info_4};
    FacadePart_ = {u.FacadePart1, u.FacadePart2, u.FacadePart3, u.FacadePart4};
    FacadeLabel_ = {u.FacadeLabel1, u.FacadeLabel2, u.FacadeLabel3, u.FacadeLabel4};
    DetaljLabel_ = {u.DetaljLabel_0, u.DetaljLabel_1, u.DetaljLabel_2, u.DetaljLabel_3, u.DetaljLabel_4,
                    u.DetaljLabel_5, u.DetaljLabel_6, u.DetaljLabel_7, u.DetaljLabel_8};
    DetaljData_ = {u.DetaljData_0, u.DetaljData_1, u.DetaljData_2, u.DetaljData_3, u.DetaljData_4,
                   u.DetaljData_5, u.DetaljData_6, u.DetaljData_7, u.DetaljData_8};
    DetaljSortLabel_ = {u.DetaljSort_0, u.DetaljSort_1, u.DetaljSort_2, u.DetaljSort_3, u.DetaljSort_4,
                        u.DetaljSort_5, u.DetaljSort_6, u.DetaljSort_7, u.DetaljSort_8};
}

void TotalAnalysAtgard::declareBoxes() {
    Ui::TotalAnalysAtgard &u = *ui_;
    // The measure's values are numbers of what its rule reads (the rule takes "*" in a value as
    // unchanged); name and description are words.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.words(u.Namn);
    boxes.words(u.TextText_1);
    for (std::size_t b = 0; b < DataText_.size(); ++b)
        boxes.number(DataText_[b], boxRange("Data", -3.4e38, 3.4e38), "Data " + std::to_string(b + 1));
    // The costs are the run's money: a box takes no more than the analysis takes of its field.
    boxes.number(u.kostnad, *RangeOfField("CurrentTotalAnalys.Åtgärd(1).kostnad"), "Investerings kostnad");
    // The range is dereferenced without a test, so the path must name a field for which the
    // catalogue has one.
    boxes.number(u.DKostnad, *RangeOfField("CurrentTotalAnalys.Åtgärd(1).DriftKostnad"), "Underhålls kostnader");
    boxes.number(u.GruppÄndringKostnad, *RangeOfField("CurrentTotalAnalys.Grupp(1, 1).GruppKostnad"),
                 "Ställkostnad för grupp");
    // Shares: 1 is the whole facade, roof, slab or building.
    const InputRange share = boxRange("andel", 0, 1);
    // The facade's own label is passed as the box's name, so the two stay paired by index.
    for (std::size_t k = 0; k < 4; ++k)
        boxes.number(FacadePart_[k], share, FacadeLabel_[k]);
    boxes.number(u.RoofPart, share, u.RoofLabel);
    boxes.number(u.GroundPart, share, u.GroundLabel);
    boxes.number(u.Andel, share, u.AndelLabe);
    boxes.words(u.GruppÄndringNamn);
    boxes.words(u.UseHorisontFile);
    boxes.words(u.Info_Screen_Text_2);
    boxes.words(u.Info_Screen_Text_3);
    boxes.words(u.Info_Screen_Text_0);
    boxes.words(u.Info_Screen_Text_1);
    // The solar units' parameters: direction and tilt in degrees, efficiencies from 0 to 1, a U-value and
    // a mass that cannot be negative; parameter 6 is the horizon description file.
    const std::array<InputRange, 9> details{boxRange("Detalj(1)", -180, 180, "grader"),
                                            boxRange("Detalj(2)", 0, 90, "grader"),
                                            boxRange("Detalj(3)", -3.4e38, 3.4e38, "°C"),
                                            boxRange("Detalj(4)", 0, 1),
                                            boxRange("Detalj(5)", 0, 1),
                                            boxRange("Detalj(6)", 0, 0),
                                            boxRange("Detalj(7)", -3.4e38, 3.4e38, "°C"),
                                            boxRange("Detalj(8)", 0, 3.4e38, "W/°C.m²"),
                                            boxRange("Detalj(9)", 0, 3.4e38, "Wh/°C")};
    for (std::size_t i = 0; i < DetaljData_.size(); ++i) {
        // Element 5 is the horizon file, a text. Its entry in the table of ranges is not used and
        // only keeps the later entries at their right index.
        if (i == 5)
            boxes.words(DetaljData_[i]);
        else
            boxes.number(DetaljData_[i], details[i], DetaljLabel_[i]);
    }
}

// Copies what the previews and captions need out of the start building. The document lives only
// inside the if statement, so no later code may count on it, and changes made to the project
// afterwards do not show in this editor. If the building cannot be opened, the members keep the
// values they had.
void TotalAnalysAtgard::readBuilding(TotalAnalys &owner) {
    // The building the effect texts, areas and room types are read from, in a document of its own.
    const TotalAnalysContext &context = owner.context();
    std::string error;
    const HotWaterClimateTables *climate = &context.hotWaterClimate();
    if (std::unique_ptr<ProjectDocument> doc =
            documentOf(context.startBuilding(), "Åtgärd", error, climate)) {
        const Project &p = *doc->model;
        building_.wallU = p.Qe_Wall(0, 2);
        building_.windowU = p.Qe_Window(0, 2);
        window_ = {p.Qe_Window(0, 1), p.Qe_Window(0, 2), p.Qe_Window(0, 3)};
        building_.roofU = p.Qe_Roof(2);
        building_.slabU = p.Qe_Base(2);
        building_.leaking = p.Qe_Leaking;
        building_.leaking2 = p.Qe_Leaking2;
        for (int k = 0; k < 4; ++k)
            building_.doorU[static_cast<std::size_t>(k)] = p.Qe_PortUVal(k);
        // Group -1 is a construction type's, which the building does not keep.
        if (p.ShadeEditLast >= 0 && p.ShadeEditLast <= 4) {
            const int g = p.ShadeEditLast;
            // doit_Click() refuses to read the shading while this number is negative, so it is set
            // only together with the six values. Their order is that of the measure's data fields
            // 1 to 6: direct and diffuse factor for index 0, the same for index 1, then the two
            // temperatures.
            shadeGroup_ = g;
            shade_ = {p.Qe_ShadeFaktorDir(g, 0),  p.Qe_ShadeFaktorDiff(g, 0), p.Qe_ShadeFaktorDir(g, 1),
                      p.Qe_ShadeFaktorDiff(g, 1), p.Qe_ShadeOnTemp(g, 0),     p.Qe_ShadeOnTemp(g, 1)};
        }
        building_.areas = AreasOf(p, context.lastResult);
        // The free roof is taken from the analysis's solar area and replaces whatever AreasOf()
        // put there, so the line must come after that call.
        building_.areas.freeRoof = owner.My_TotalAnalysVärde.SolarArea;
        // The number of room types is held within 0 to 100. The names get one element more, so
        // that room type r is found at index r: 3 types give 4 elements, with element 0 left
        // empty.
        roomTypes_ = std::clamp<int>(vb::CInt(p.Ll_Max_rumstyper), 0, 100);
        roomNames_.assign(static_cast<std::size_t>(roomTypes_) + 1, std::string());
        for (int r = 1; r <= roomTypes_; ++r)
            roomNames_[static_cast<std::size_t>(r)] = p.Ps_Typename(r);
    }
}

// Brings in what the editor may change. Groups and measure are copies, so closing without OK
// leaves those of the analysis as they were.
void TotalAnalysAtgard::takeMeasure(int nr, bool newItem) {
    TotalAnalysClass &a = analysis();
    // Kinds 1 to 3 become indexes 0 to 2, the same numbers as the group rows on screen. Each kind
    // has entries 0 to 25, where entry 0 stands for no group.
    for (int kind = 1; kind <= 3; ++kind)
        for (int g = 0; g <= 25; ++g)
            groups_[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(g)] = a.GruppAt(kind, g);
    // An analysis without lifetime classes gets one of 30 years, red.
    if (a.AntalBrukstider < 1) {
        a.AntalBrukstider = 1;
        a.BrukstidsTid[1] = 30;
        a.BrukstidsFärg[1] = 255;
    }
    // An existing measure is copied; a new one lives only here until OK.
    if (!newItem && nr >= 1 && static_cast<std::size_t>(nr) < a.Åtgärd.size() &&
        a.Åtgärd[static_cast<std::size_t>(nr)])
        Åtgärd = *a.Åtgärd[static_cast<std::size_t>(nr)];
    // Types and subtypes count from 1, and the lists select row number minus 1. A measure that has
    // none yet therefore starts at the first of each.
    if (Åtgärd.typ < 1)
        Åtgärd.typ = 1;
    if (Åtgärd.UnderTyp < 1)
        Åtgärd.UnderTyp = 1;
    setWindowTitle(toQString("Åtgärd nr " + std::to_string(nr)));
}

// Shows the copied measure in the controls. List rows count from 0 while types and lifetime
// classes count from 1, so class 3 is row 2. A stored choice outside its list is shown as no
// selection in the unit, order and horizon lists, which leaves the stored value alone because the
// handlers ignore row -1.
void TotalAnalysAtgard::fillControls() {
    Ui::TotalAnalysAtgard &u = *ui_;
    TotalAnalysClass &a = analysis();
    filling_ = true;
    // The rows must follow the type numbers without gaps, as a chosen row i is taken as type i +
    // 1.
    for (int t = 1; t <= TotalAnalysClass::kCatalogueTypes; ++t)
        u.TypAvÅtgärdList->AddItem(toQString(std::to_string(t) + " " + a.ÅtgärdsSubTypNamnOf(t, 0)));
    for (int c = 1; c <= a.AntalBrukstider; ++c)
        u.Brukstid->AddItem(QString::number(a.BrukstidsTid[static_cast<std::size_t>(c)]) +
                            QStringLiteral(" år"));
    if (Åtgärd.Brukstid >= 1 && Åtgärd.Brukstid <= u.Brukstid->ListCount())
        u.Brukstid->setListIndex(Åtgärd.Brukstid - 1);
    if (Åtgärd.Brukstid >= 1 && Åtgärd.Brukstid < static_cast<int>(a.BrukstidsFärg.size()))
        paint(u.BrukstidShape, bgr(a.BrukstidsFärg[static_cast<std::size_t>(Åtgärd.Brukstid)]));
    u.Namn->setText(toQString(Åtgärd.Namn));
    u.kostnad->setText(QString::number(static_cast<double>(Åtgärd.kostnad)));
    // The measure's cost and the group's changeover cost share one set of units, so the same row
    // number means the same unit in both lists.
    for (int k = 0; k < Åtgärd.KostnadSortAntal; ++k) {
        u.KostnadSortVal->AddItem(toQString(KostnadsLabelI(k)));
        u.GruppÄndringKostnadSort->AddItem(toQString(KostnadsLabelI(k)));
    }
    for (int k = 0; k < Åtgärd.DriftKostnadSortAntal; ++k)
        u.DKostList->AddItem(toQString(DriftKostnadsLabelI(k)));
    u.KostnadSortVal->setListIndex(Åtgärd.KostnadSort < u.KostnadSortVal->ListCount() ? Åtgärd.KostnadSort
                                                                                      : -1);
    u.DKostList->setListIndex(Åtgärd.DriftKostnadSort < u.DKostList->ListCount() ? Åtgärd.DriftKostnadSort
                                                                                 : -1);
    u.DKostnad->setText(QString::number(static_cast<double>(Åtgärd.DriftKostnad)));
    for (const std::string &t : FixedPlaceTexts(a.AntalÅtgärder))
        u.FixOrdningsplats->AddItem(toQString(t));
    // The order place is kept as a floating-point number but is used here as the row of the list;
    // the list's handler stores the row back in the same way.
    const int place = vb::CInt(Åtgärd.Prioritet);
    u.FixOrdningsplats->setListIndex(place < u.FixOrdningsplats->ListCount() ? place : -1);
    // Each call also runs Grupp_Click(), which sets the marker colour and the visibility of the
    // change button, so no separate step is needed for these.
    for (int row = 0; row < 4; ++row)
        fillGroupList(row);
    u.WorkDayAction->setChecked(Åtgärd.WorkDayAction == 1);
    u.WeekEndAction->setChecked(Åtgärd.WeekEndAction == 1);
    u.ParthOfRoom->setChecked(Åtgärd.PartOfRoom == 1);
    u.PartOfBatch->setChecked(Åtgärd.PartOfBatch == 1);
    for (const char *t : {"Ingen horisontavskärmning", "Samma horisontavskärmning som för byggnad",
                          "Egen angiven horisontavskärmning"})
        u.Sheild->AddItem(QString::fromUtf8(t));
    u.Sheild->setListIndex(Åtgärd.UseHorisont >= 0 && Åtgärd.UseHorisont <= 2 ? Åtgärd.UseHorisont : -1);
    u.UseHorisontFile->setText(toQString(Åtgärd.UseHorisontFile));
    // The numbers cross: help text 2 belongs to the box ending in 3 and help text 3 to the box
    // ending in 2. The handlers in connectFilesAndData() use the same pairing, so both places must
    // change together.
    u.Info_Screen_Text_3->setText(toQString(Åtgärd.HelpAt(2)));
    u.Info_Screen_Text_2->setText(toQString(Åtgärd.HelpAt(3)));
    // Measures coloured by their lifetime class have no colour of their own to choose.
    u.FärgLabel->setVisible(a.AnvändBrukstidsfärg == 0);
    u.Färg->setVisible(a.AnvändBrukstidsfärg == 0);
    paintButton(u.Färg, bgr(Åtgärd.Färg));
    // Färg_Click() calls the dialog through this member and takes an invalid colour as a cancel.
    chooseColour = [this](const QColor &c) { return QColorDialog::getColor(c, this); };
    for (QWidget *panel :
         {static_cast<QWidget *>(u.GruppÄndring), static_cast<QWidget *>(u.TotalAnalysÅtgärdFrame),
          static_cast<QWidget *>(u.TextViewer), static_cast<QWidget *>(u.Detaljer),
          static_cast<QWidget *>(u.Info_Screen), static_cast<QWidget *>(u.Info_Screen_TextRR)})
        panel->hide();
    filling_ = false;
}

// Connects the name, costs, shares and order place. Name and costs use textEdited, which setText()
// does not emit, so they need no test of filling_. The shares use textChanged, which code triggers
// too, and therefore must test it.
void TotalAnalysAtgard::connectMeasureFields() {
    Ui::TotalAnalysAtgard &u = *ui_;
    connect(u.Namn, &QLineEdit::textEdited, this,
            [this](const QString &t) { Åtgärd.Namn = t.toStdString(); });
    // A new measure is named after its type and subtype until the user enters its name.
    u.Namn->installEventFilter(new FocusFilter(this, [this] { NewItem = 0; }));
    connect(u.Färg, &QPushButton::clicked, this, [this] { Färg_Click(); });
    connect(u.Imp, &QPushButton::clicked, this, [this] { Imp_Click(); });
    const std::array<QPushButton *, 3> copies{u.CopyT_0, u.CopyT_1, u.CopyT_2};
    for (int b = 0; b < 3; ++b)
        connect(copies[static_cast<std::size_t>(b)], &QPushButton::clicked, this,
                [this, b] { CopyT_Click(b); });
    connect(u.OkApop, &QPushButton::clicked, u.TextViewer, &QWidget::hide);
    connect(u.kostnad, &QLineEdit::textEdited, this, [this](const QString &t) {
        Åtgärd.kostnad = static_cast<float>(TotalAnalysClass::NumValueH(t.toStdString()));
        showCosts();
    });
    // The helper is a local variable, so each connection below captures a copy of it; a reference
    // would dangle once this method returns.
    auto share = [this](const QString &t) {
        return static_cast<float>(TotalAnalysClass::NumValueH(t.toStdString()));
    };
    for (std::size_t k = 0; k < 4; ++k)
        connect(FacadePart_[k], &QLineEdit::textChanged, this, [this, k, share](const QString &t) {
            if (filling_)
                return;
            // The measure's facade shares count from 1: the first box, k = 0, writes element 1.
            Åtgärd.fasad[k + 1] = share(t);
            showPreview();
            showCosts();
        });
    connect(u.RoofPart, &QLineEdit::textChanged, this, [this, share](const QString &t) {
        if (!filling_)
            Åtgärd.ROOF = share(t);
    });
    connect(u.GroundPart, &QLineEdit::textChanged, this, [this, share](const QString &t) {
        if (!filling_)
            Åtgärd.Ground = share(t);
    });
    connect(u.Andel, &QLineEdit::textChanged, this, [this, share](const QString &t) {
        if (filling_)
            return;
        Åtgärd.Andel = share(t);
        showPreview();
        showCosts();
    });
    connect(u.DKostnad, &QLineEdit::textEdited, this, [this](const QString &t) {
        Åtgärd.DriftKostnad = static_cast<float>(TotalAnalysClass::NumValueH(t.toStdString()));
        showCosts();
    });
    connect(u.KostnadSortVal, &QComboBox::currentIndexChanged, this, [this](int k) {
        // Clearing a list or selecting nothing reports row -1, which must not be stored as a unit.
        if (!filling_ && k >= 0) {
            Åtgärd.KostnadSort = static_cast<std::int16_t>(k);
            showCosts();
        }
    });
    connect(u.DKostList, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (!filling_ && k >= 0) {
            Åtgärd.DriftKostnadSort = static_cast<std::int16_t>(k);
            showCosts();
        }
    });
    connect(u.FixOrdningsplats, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (!filling_ && k >= 0)
            Åtgärd.Prioritet = static_cast<float>(k);
    });
}

// Connects the four group rows, the unit lists, the day and scope switches and the panels. A
// panel's Cancel only hides it; what was typed there is overwritten from the stored values the
// next time the panel is opened.
void TotalAnalysAtgard::connectGroupsAndPanels() {
    Ui::TotalAnalysAtgard &u = *ui_;
    for (int row = 0; row < 4; ++row) {
        connect(Grupp_[static_cast<std::size_t>(row)], &QComboBox::currentIndexChanged, this,
                [this, row](int) {
                    if (!filling_)
                        Grupp_Click(row);
                });
        // Only rows 0 to 2 are groups with a name and a cost that can be changed. Row 3 names
        // another measure that has to come first.
        if (row < 3)
            connect(static_cast<QPushButton *>(GruppChance_[static_cast<std::size_t>(row)]),
                    &QPushButton::clicked, this, [this, row] { GruppChance_Click(row); });
    }
    connect(u.GruppÄndringKostnadSort, &QComboBox::currentIndexChanged, this, [this] { showGroupCost(); });
    connect(u.GruppÄndringKostnad, &QLineEdit::textChanged, this, [this] { showGroupCost(); });
    connect(u.GruppÄndringOk, &QPushButton::clicked, this, [this] { GruppÄndringOk_Click(); });
    connect(u.GruppÄndringCancel, &QPushButton::clicked, u.GruppÄndring, &QWidget::hide);
    for (int c = 0; c < 3; ++c)
        connect(DataList_[static_cast<std::size_t>(c)], &QComboBox::currentIndexChanged, this,
                [this, c](int k) {
                    // listData_ holds the data field the list stands for, 0 while the list is not
                    // in use. The field gets the row number as text, for example "2" for the third
                    // entry. The captions are renewed by relabel() and not by layOut(), which
                    // would clear and refill the very list whose signal is being handled.
                    if (!filling_ && listData_[static_cast<std::size_t>(c)] > 0 && k >= 0) {
                        Åtgärd.SetData(listData_[static_cast<std::size_t>(c)], std::to_string(k));
                        relabel();
                    }
                });
    // A measure acts on weekdays only or on holidays only, not both.
    connect(u.WorkDayAction, &QCheckBox::toggled, this, [this](bool on) {
        // Unticking the other box runs its handler if it was ticked, and that clears its flag in
        // the measure. So the two flags are not left set together.
        if (on)
            ui_->WeekEndAction->setChecked(false);
        // Unticking frees the other box only if this one is itself enabled. For a type without day
        // types both are disabled, and a change made by code must not wake one of them.
        ui_->WeekEndAction->setEnabled(!on && ui_->WorkDayAction->isEnabled());
        Åtgärd.WorkDayAction = on ? 1 : 0;
    });
    connect(u.WeekEndAction, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            ui_->WorkDayAction->setChecked(false);
        ui_->WorkDayAction->setEnabled(!on && ui_->WeekEndAction->isEnabled());
        Åtgärd.WeekEndAction = on ? 1 : 0;
    });
    connect(u.ParthOfRoom, &QCheckBox::toggled, this, [this](bool on) { Åtgärd.PartOfRoom = on ? 1 : 0; });
    connect(u.PartOfBatch, &QCheckBox::toggled, this, [this](bool on) { Åtgärd.PartOfBatch = on ? 1 : 0; });
    connect(u.TotalAnalysÅtgärdSetRum, &QPushButton::clicked, this,
            [this] { TotalAnalysÅtgärdSetRum_Click(); });
    for (int v = 0; v < 2; ++v)
        connect(v == 1 ? u.TotalAnalysÅtgärdFrame_SelectAll_1 : u.TotalAnalysÅtgärdFrame_SelectAll_0,
                &QPushButton::clicked, this, [this, v] {
                    // Changes only the ticks on the panel; the measure gets them in
                    // PartOfBatchOk_Click().
                    for (int i = 0; i < ui_->ScopeBoxes->count(); ++i)
                        ui_->ScopeBoxes->item(i)->setCheckState(v == 1 ? Qt::Checked : Qt::Unchecked);
                });
    connect(u.PartOfBatchOk, &QPushButton::clicked, this, [this] { PartOfBatchOk_Click(); });
    connect(u.PartOfBatchCancel, &QPushButton::clicked, u.TotalAnalysÅtgärdFrame, &QWidget::hide);
    connect(u.Detajed_indata, &QCheckBox::toggled, this, [this](bool on) {
        // The toggled signal also comes when code sets the box, and filling_ is not tested here.
        // That does no harm in typeSwitches(), which sets the box to the value the measure already
        // has.
        Åtgärd.Detajed_indata = on ? 1 : 0;
        ui_->Detalj->setVisible(on);
    });
    connect(u.Detalj, &QPushButton::clicked, this, [this] { Detalj_Click(); });
    connect(u.DetaljSet, &QPushButton::clicked, this, [this] {
        // The standard values must be in the measure first, since fillDetails() draws the panel
        // from it.
        Åtgärd.SetStandardDetalj();
        fillDetails();
    });
    connect(u.DetaljOk, &QPushButton::clicked, this, [this] { DetaljOk_Click(); });
    connect(u.DetaljCancel, &QPushButton::clicked, u.Detaljer, &QWidget::hide);
}

void TotalAnalysAtgard::connectFilesAndData() {
    Ui::TotalAnalysAtgard &u = *ui_;
    connect(u.ForesSel, &QPushButton::clicked, this, [this] {
        // The file name goes only into the box of parameter 6; DetaljOk_Click() stores it.
        chooseFile(DetaljData_[5], "Välj horisontbeskrivningsfil",
                   "horisontbeskrivningsfil (*.qeh)|*.qeh|Alla filer (*.*)|*.*", "qeh");
    });
    connect(u.Sheild, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (filling_ || k < 0)
            return;
        // Row 2 is the measure's own horizon file. typeSwitches() shows the file box for that
        // choice and hides it for the other two.
        Åtgärd.UseHorisont = static_cast<std::int16_t>(k);
        typeSwitches();
    });
    connect(u.SheildSet, &QPushButton::clicked, this, [this] {
        // Setting the text of the box triggers its textChanged handler, which is what stores the
        // chosen file in the measure.
        chooseFile(ui_->UseHorisontFile, "Välj horisontbeskrivningsfil",
                   "horisontbeskrivningsfil (*.qeh)|*.qeh|Alla filer (*.*)|*.*|txt filer (txt.*)|txt.*",
                   "txt");
    });
    connect(u.UseHorisontFile, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_)
            Åtgärd.UseHorisontFile = t.toStdString();
    });
    connect(u.doit, &QPushButton::clicked, this, [this] { doit_Click(); });
    connect(u.FilFetch, &QPushButton::clicked, this, [this] {
        if (Åtgärd.typ == 8)
            chooseFile(ui_->TextText_1, "Välj uppvärmningssystem",
                       "uppvärmningsenhet (*.hsu|*.huu|Alla filer (*.*)|*.*", "hsu");
        else
            chooseFile(ui_->TextText_1, "Välj ventilationssystem",
                       "klimathållningssystem (*.qes)|*.qes|Alla filer (*.*)|*.*", "qes");
    });
    connect(u.Info_Screen_Text_2, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_)
            Åtgärd.SetHelp(3, t.toStdString());
    });
    connect(u.Info_Screen_Text_3, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!filling_)
            Åtgärd.SetHelp(2, t.toStdString());
    });
    connect(u.InfoText_0, &QPushButton::clicked, this, [this] { InfoText_Click(); });
    // The panel's texts reach the measure only through its OK.
    connect(u.Ok_Info_Screen, &QPushButton::clicked, this, [this] {
        Ui::TotalAnalysAtgard &w = *ui_;
        Åtgärd.SetHelp(3, w.Info_Screen_Text_0->text().toStdString());
        Åtgärd.SetHelp(2, w.Info_Screen_Text_1->text().toStdString());
        // The texts are stored already; the guard keeps the two boxes' own handlers from storing
        // them once more while they are brought up to date.
        filling_ = true;
        w.Info_Screen_Text_2->setText(w.Info_Screen_Text_0->text());
        w.Info_Screen_Text_3->setText(w.Info_Screen_Text_1->text());
        filling_ = false;
        w.Info_Screen->hide();
    });
    connect(u.Cancel_Info_Screen, &QPushButton::clicked, u.Info_Screen, &QWidget::hide);
    u.Print_Test->installEventFilter(new HoverFilter(this, [this](bool shown) { showSummary(shown); }));
    connect(u.Brukstid, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_ || i < 0)
            return;
        // Row i is lifetime class i + 1. The shape beside the list takes that class's colour.
        Åtgärd.Brukstid = static_cast<std::int16_t>(i + 1);
        if (i + 1 < static_cast<int>(analysis().BrukstidsFärg.size()))
            paint(ui_->BrukstidShape, bgr(analysis().BrukstidsFärg[static_cast<std::size_t>(i + 1)]));
    });
    // The activated signal comes from the user's choice and not from setListIndex(), so
    // selectType() and selectSubtype() can set these lists without calling themselves again.
    connect(u.TypAvÅtgärdList, &QComboBox::activated, this, [this](int i) { selectType(i + 1); });
    connect(u.SubTypeCombo, &QComboBox::activated, this, [this](int i) { selectSubtype(i + 1); });
    for (std::size_t b = 0; b < DataText_.size(); ++b)
        connect(DataText_[b], &QLineEdit::textChanged, this, [this, b](const QString &t) {
            // boxData_ tells which data field the box shows at present, 0 for none. The same box
            // serves different fields from one type to the next, so the field must be looked up
            // when the text changes and not fixed when the signal is connected.
            if (!filling_ && boxData_[b] > 0) {
                Åtgärd.SetData(boxData_[b], t.toStdString());
                showPreview();
                showCosts();
            }
        });
    connect(u.TextText_1, &QLineEdit::textChanged, this, [this](const QString &t) {
        // Reached both by typing and by choosing a file, as both change the text. The file is data
        // field 1, and with automatic naming on, its title becomes part of the measure's name.
        if (!filling_ && layout_.file) {
            Åtgärd.SetData(1, t.toStdString());
            if (ui_->AutoName->isChecked())
                autoName(t.toStdString());
        }
    });
    const std::array<plat::CheckBox *, 2> checks{u.DataCheck, u.DataCheck_2};
    for (int c = 0; c < 2; ++c)
        connect(checks[static_cast<std::size_t>(c)], &QCheckBox::clicked, this, [this, c](bool on) {
            // The clicked signal is not emitted by setChecked(), so layOut() can set these boxes
            // without starting itself again. The layout is made anew here because it is worked out
            // from the measure's data, which has just changed.
            if (static_cast<std::size_t>(c) < layout_.checks.size()) {
                Åtgärd.SetData(layout_.checks[static_cast<std::size_t>(c)].data, on ? "1" : "0");
                layOut();
            }
        });
    connect(u.AddBruksTid, &QPushButton::clicked, this, [this] { showTotalAnalysAddBrukstid(*this); });
    connect(u.ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(u.Cancel, &QPushButton::clicked, this, [this] { close(); });
}

TotalAnalysAtgard::~TotalAnalysAtgard() = default;

// The analysis window must still exist, as owner_ is dereferenced here. What is changed through
// this reference changes the window's working copy at once, unlike Åtgärd and groups_, which wait
// for OK.
TotalAnalysClass &TotalAnalysAtgard::analysis() {
    return owner_->My_TotalAnalysVärde;
}

// Rebuilds the lifetime list from the analysis, for instance after a class has been added, and
// gives class number select to the measure. A number outside the list leaves the measure's class
// unchanged.
void TotalAnalysAtgard::refillLifetimes(int select) {
    if (!owner_)
        return;
    const TotalAnalysClass &a = owner_->My_TotalAnalysVärde;
    // The earlier state is restored at the end, so a call made while the controls are already
    // being filled does not end that state too soon.
    const bool was = filling_;
    filling_ = true;
    ui_->Brukstid->Clear();
    for (int c = 1; c <= a.AntalBrukstider; ++c)
        ui_->Brukstid->AddItem(QString::number(a.BrukstidsTid[static_cast<std::size_t>(c)]) +
                               QStringLiteral(" år"));
    if (select >= 1 && select <= ui_->Brukstid->ListCount()) {
        ui_->Brukstid->setListIndex(select - 1);
        // The list's handler is silenced by filling_, so the class and its colour have to be set
        // by hand here.
        Åtgärd.Brukstid = static_cast<std::int16_t>(select);
        if (select < static_cast<int>(a.BrukstidsFärg.size()))
            paint(ui_->BrukstidShape, bgr(a.BrukstidsFärg[static_cast<std::size_t>(select)]));
    }
    filling_ = was;
}

QStringList TotalAnalysAtgard::lifetimes() const {
    QStringList out;
    for (int i = 0; i < ui_->Brukstid->ListCount(); ++i)
        out << ui_->Brukstid->List(i);
    return out;
}

// Makes the measure one of the given type and redraws what depends on it: shares, switches,
// subtype list and, through selectSubtype(), the inputs. A number outside the catalogue is
// ignored.
void TotalAnalysAtgard::selectType(int type) {
    if (type < 1 || type > TotalAnalysClass::kCatalogueTypes || !owner_)
        return;
    const TotalAnalysClass &a = owner_->My_TotalAnalysVärde;
    // Must be compared before the type is overwritten. A new type starts at its first subtype,
    // because the old subtype number belongs to another list; the same type keeps its subtype.
    const bool changed = Åtgärd.typ != type;
    Åtgärd.typ = static_cast<std::int16_t>(type);
    showShares();
    // Solar collectors and cells have detail parameters; hot water keeps what it had.
    if (type == 13 || type == 14)
        Åtgärd.Detajed_indata_enabled = 1;
    else if (type != 11)
        Åtgärd.Detajed_indata_enabled = 0;
    // A type without detail parameters must not keep the tick from the type before it. This comes
    // before typeSwitches(), which copies both values to the controls.
    if (Åtgärd.Detajed_indata_enabled == 0)
        Åtgärd.Detajed_indata = 0;
    typeSwitches();
    filling_ = true;
    ui_->TypAvÅtgärdList->setListIndex(type - 1);
    ui_->SubTypeCombo->Clear();
    for (int s = 1; s <= a.ÅtgärdsSubTypAntalOf(type); ++s)
        ui_->SubTypeCombo->AddItem(toQString(a.ÅtgärdsSubTypNamnOf(type, s)));
    filling_ = false;
    selectSubtype(changed ? 1 : Åtgärd.UnderTyp);
}

// The last step of every change of type or subtype.
void TotalAnalysAtgard::selectSubtype(int subtype) {
    Åtgärd.UnderTyp = static_cast<std::int16_t>(subtype);
    filling_ = true;
    ui_->SubTypeCombo->setListIndex(subtype - 1);
    ui_->SubTypeCombo_nr->setText(QString::number(subtype));
    filling_ = false;
    // The name is made from the text selected in the subtype list, so the row must be set before
    // this. NewItem stays 1 until the user enters the name box; from then on only the automatic
    // naming box lets the name be replaced.
    if (NewItem == 1 || ui_->AutoName->isChecked())
        autoName({});
    layOut();
}

// Rebuilds the input area from MeasureInputLayout(). All boxes, labels and lists are hidden and
// unbound first, then those of the layout are placed, filled and bound to their data fields.
// filling_ covers the whole rebuild, since setting a text would otherwise write it back to the
// measure.
void TotalAnalysAtgard::layOut() {
    Ui::TotalAnalysAtgard &u = *ui_;
    layout_ = MeasureInputLayout(Åtgärd);
    filling_ = true;
    boxData_.fill(0);
    for (plat::TextBox *b : DataText_)
        b->hide();
    for (std::size_t r = 0; r < 4; ++r) {
        DataLabel_[r]->hide();
        DataLabelSort_[r]->hide();
    }
    for (const MeasureInput &in : layout_.inputs) {
        const std::size_t r = static_cast<std::size_t>(in.row - 1);
        // Rows count from 1 and the second column begins at element 4: row 2 in column 2 gives r =
        // 1 and b = 5, which is DataText_6.
        const std::size_t b = r + (in.column == 2 ? 4 : 0);
        DataLabel_[r]->setText(toQString(in.caption));
        DataLabel_[r]->show();
        DataLabelSort_[r]->setText(toQString(in.unit));
        DataLabelSort_[r]->show();
        // The unit stands after the last column shown.
        DataLabelSort_[r]->move(
            (layout_.columnHeads.empty() ? u.DataText_1 : u.DataText_5)->geometry().right() + 8,
            DataLabelSort_[r]->y());
        DataText_[b]->setText(toQString(Åtgärd.DataAt(in.data)));
        DataText_[b]->show();
        boxData_[b] = in.data;
    }
    const bool heads = layout_.columnHeads.size() == 2;
    u.Ava_1->setVisible(heads);
    u.Ava_2->setVisible(heads);
    if (heads) {
        u.Ava_1->setText(toQString(layout_.columnHeads[0]));
        u.Ava_2->setText(toQString(layout_.columnHeads[1]));
    }
    const std::array<plat::CheckBox *, 2> checks{u.DataCheck, u.DataCheck_2};
    for (std::size_t c = 0; c < 2; ++c) {
        // The layout may have fewer checks than there are boxes; a box beyond its end is hidden
        // and must not index it.
        const bool shown = c < layout_.checks.size();
        checks[c]->setVisible(shown);
        if (shown) {
            checks[c]->setText(toQString(layout_.checks[c].caption));
            checks[c]->setChecked(MeasureChecked(Åtgärd, layout_.checks[c].data));
        }
    }
    u.DataLabel_0->setVisible(layout_.file);
    u.TextText_1->setVisible(layout_.file);
    u.FilFetch->setVisible(layout_.file);
    u.doit->setVisible((Åtgärd.typ == 3 || Åtgärd.typ == 12) && layout_.known);
    u.doit->setText(Åtgärd.typ == 12 ? QStringLiteral("Läs in aktuell solskydd")
                                     : QStringLiteral("Läs in aktuellt fönster"));
    // The shading grid's column headings stand where the window panel has its button.
    u.doit->setGeometry(Åtgärd.typ == 12 ? QRect(u.DataCheck->pos(), doitPlace_.size()) : doitPlace_);
    if (layout_.file) {
        u.DataLabel_0->setText(toQString(layout_.fileCaption));
        u.TextText_1->setText(toQString(Åtgärd.DataAt(1)));
    }
    listData_.fill(0);
    for (plat::ComboBox *c : DataList_)
        c->hide();
    // Every list goes back to its designed place first, as the previous layout may have moved it.
    for (std::size_t r = 0; r < DataList_.size(); ++r)
        DataList_[r]->setGeometry(listPlace_[r]);
    for (const MeasureUnitList &ul : layout_.unitLists) {
        const std::size_t r = static_cast<std::size_t>(ul.row - 1);
        plat::ComboBox *c = DataList_[r];
        // A list without a caption stands in the unit's place beside a value. One with a caption
        // is a row by itself, where no value box is shown.
        if (!ul.caption.empty()) {
            // A row of its own: the list stands where the row's value would.
            DataLabel_[r]->setText(toQString(ul.caption));
            DataLabel_[r]->show();
            // The list is stretched from the value box's left edge to its own right edge.
            // QRect::right() is the last column inside the rectangle, hence the + 1: a list at x
            // 200 and 60 wide ends at 259, and with the box at x 100 it becomes 160 wide.
            const QRect box = DataText_[r]->geometry();
            c->setGeometry(box.x(), listPlace_[r].y(), listPlace_[r].right() - box.x() + 1,
                           listPlace_[r].height());
        }
        c->Clear();
        for (const std::string &e : ul.entries)
            c->AddItem(toQString(e));
        // The list takes over the unit's role, so the label at the same row is hidden even if the
        // input above has just shown it.
        DataLabelSort_[r]->hide();
        c->show();
        listData_[r] = ul.data;
        // The stored choice is the position rounded, halves to even; one the list does not hold shows none.
        const double k = vb::roundHalfEven(TotalAnalysÅtgärdClass::NumValueH(Åtgärd.DataOr0(ul.data)));
        if (k >= 0 && k < static_cast<double>(ul.entries.size())) {
            c->setListIndex(static_cast<int>(k));
            // The data field is brought to the row shown: in a list of four entries "1.6" selects
            // row 2 and is stored as "2". A value outside the list is left as it is, and
            // ok_Click() then asks for a choice because no row is selected.
            Åtgärd.SetData(ul.data, std::to_string(static_cast<int>(k)));
        } else {
            c->setListIndex(-1);
        }
    }
    // For a combination without a known layout the reason stands here, and ok_Click() refuses with
    // the same text.
    u.IndatascreenLabel->setText(layout_.known ? QString() : toQString(layout_.message));
    u.ÅtgDescript->setText(toQString(layout_.description));
    filling_ = false;
    // The previews come last, when the layout and the stored list choices they are worked out from
    // are up to date.
    showPreview();
    showCosts();
}

// Shows the effect of the measure as text. One text per type is remembered: when
// MeasureEffectText() gives none, for example, the type's last text stays on screen and is not
// replaced by an empty one.
void TotalAnalysAtgard::showPreview() {
    Ui::TotalAnalysAtgard &u = *ui_;
    const int t = Åtgärd.typ;
    if (t >= 1 && t <= TotalAnalysClass::kCatalogueTypes && layout_.known) {
        const NumberFormat &f = owner_ ? owner_->context().format : NumberFormat{};
        if (const std::optional<std::string> text = MeasureEffectText(Åtgärd, building_, f))
            preview_[static_cast<std::size_t>(t)] = toQString(*text);
        // Type 17 has four door texts besides the main one. Their labels are hidden again for
        // other types at the end of the method.
        if (t == 17) {
            const std::array<std::string, 4> doors = DoorEffectTexts(Åtgärd, building_, f);
            for (std::size_t k = 0; k < 4; ++k)
                Label_Info_[k]->setText(toQString(doors[k]));
        }
    }
    u.Hjälptext->setText(
        t >= 1 && t <= TotalAnalysClass::kCatalogueTypes ? preview_[static_cast<std::size_t>(t)] : QString());
    for (plat::Label *l : Label_Info_)
        l->setVisible(t == 17 && layout_.known);
}

// The building's own windows, or its shading, read into the measure's inputs, which store them.
void TotalAnalysAtgard::doit_Click() {
    // Type 12 takes the six shading values, type 3 with subtype 1 the three window values; for
    // other combinations nothing happens.
    if (Åtgärd.typ == 12 && layout_.known) {
        if (shadeGroup_ < 0) {
            services_.tell("Byggnadens solskydd kan inte läsas in: solskyddsparametrarna visade senast en "
                           "konstruktionstyp, inte en fönstergrupp i byggnaden.");
            return;
        }
        for (int k = 1; k <= 6; ++k) {
            const QString v = QString::number(static_cast<double>(shade_[static_cast<std::size_t>(k - 1)]));
            // A field with a box is set through the box, whose handler stores the value and renews
            // the previews. The box is found by the data field it is bound to, since its position
            // depends on the layout.
            const auto b = std::find(boxData_.begin(), boxData_.end(), k);
            if (b != boxData_.end())
                DataText_[static_cast<std::size_t>(b - boxData_.begin())]->setText(v);
            else
                Åtgärd.SetData(k, v.toStdString()); // the temperatures, which this subtype does not show
        }
        return;
    }
    if (Åtgärd.typ != 3 || Åtgärd.UnderTyp != 1)
        return;
    // Value k goes to whichever box is bound to data field k; a field without a box is passed
    // over.
    for (int k = 1; k <= 3; ++k)
        for (std::size_t b = 0; b < DataText_.size(); ++b)
            if (boxData_[b] == k)
                DataText_[b]->setText(
                    QString::number(static_cast<double>(window_[static_cast<std::size_t>(k - 1)])));
}

void TotalAnalysAtgard::showCosts() {
    // Without the analysis window a default number format is used, so the texts can still be
    // drawn.
    const NumberFormat &f = owner_ ? owner_->context().format : NumberFormat{};
    ui_->KostnadLabel->setText(toQString(InvestmentPreview(Åtgärd, building_.areas, f)));
    ui_->DKostLabel->setText(toQString(RunningCostPreview(Åtgärd, building_.areas, f)));
}

// What the type allows: day types, rooms, zones, horizon shading and detail parameters.
void TotalAnalysAtgard::typeSwitches() {
    Ui::TotalAnalysAtgard &u = *ui_;
    const int t = Åtgärd.typ;
    const bool days = t == 6 || t == 7 || (t >= 9 && t <= 13);
    // Each day box is enabled only while the other is unticked, the same rule as in their
    // handlers.
    u.WorkDayAction->setEnabled(days && !u.WeekEndAction->isChecked());
    u.WeekEndAction->setEnabled(days && !u.WorkDayAction->isChecked());
    // Choosing room types has a meaning only when there is more than one, or when a composed
    // building is analysed. With a single room type in an entered building the button is hidden.
    const bool rooms = (t == 7 || t == 9) && (roomTypes_ > 1 || batchLoaded_);
    u.ParthOfRoom->setEnabled(rooms);
    u.TotalAnalysÅtgärdSetRum->setVisible(rooms);
    u.PartOfBatch->setEnabled(batchLoaded_);
    u.PartOfBatch->setVisible(batchLoaded_);
    const bool solar = t == 13 || t == 14;
    u.HorisontLabel->setVisible(solar);
    u.Sheild->setVisible(solar);
    u.SheildSet->setVisible(solar);
    // The file box belongs to horizon choice 2 alone; for choices 0 and 1 it is hidden even for a
    // solar type.
    u.UseHorisontFile->setVisible(solar && Åtgärd.UseHorisont == 2);
    const bool was = filling_;
    filling_ = true;
    u.Detajed_indata->setEnabled(Åtgärd.Detajed_indata_enabled == 1);
    u.Detajed_indata->setChecked(Åtgärd.Detajed_indata == 1);
    filling_ = was;
    u.Detalj->setVisible(Åtgärd.Detajed_indata == 1);
}

// The shares of facades, roof and slab the type treats, and of the building for every type but heating.
void TotalAnalysAtgard::showShares() {
    Ui::TotalAnalysAtgard &u = *ui_;
    const int t = Åtgärd.typ;
    const bool facades = t == 2 || t == 3 || t == 12 || t == 13 || t == 17;
    const bool roof = t == 3 || t == 11 || t == 12 || t == 13 || t == 17;
    const bool ground = t == 11;
    // The boxes are filled from the measure with the handlers silenced. QString::number() keeps
    // six significant digits, so a share of 1/3 shows as 0.333333, and without the guard that
    // shortened value would replace the stored one.
    const bool was = filling_;
    filling_ = true;
    u.FacadeHead->setVisible(facades);
    for (std::size_t k = 0; k < 4; ++k) {
        FacadeLabel_[k]->setVisible(facades);
        FacadePart_[k]->setVisible(facades);
        FacadePart_[k]->setText(QString::number(static_cast<double>(Åtgärd.fasad[k + 1])));
    }
    u.RoofLabel->setVisible(roof);
    u.RoofPart->setVisible(roof);
    u.RoofPart->setText(QString::number(static_cast<double>(Åtgärd.ROOF)));
    u.GroundLabel->setVisible(ground);
    u.GroundPart->setVisible(ground);
    u.GroundPart->setText(QString::number(static_cast<double>(Åtgärd.Ground)));
    u.AndelLabe->setVisible(t != 8);
    u.Andel->setVisible(t != 8);
    u.Andel->setText(QString::number(static_cast<double>(Åtgärd.Andel)));
    filling_ = was;
}

// The name of the type and the subtype, and of the file when one is given.
void TotalAnalysAtgard::autoName(const std::string &file) {
    if (!owner_)
        return;
    std::string name = owner_->My_TotalAnalysVärde.ÅtgärdsSubTypNamnOf(Åtgärd.typ, 0) + " " +
                       ui_->SubTypeCombo->currentText().toStdString();
    if (!file.empty())
        name += " " + FileTitleOf(file);
    // Stored directly, because the name box reacts only to typing and setText() does not reach its
    // handler.
    Åtgärd.Namn = name;
    ui_->Namn->setText(toQString(name));
}

// The captions and units of the inputs anew, where a list choice decides what the value means.
void TotalAnalysAtgard::relabel() {
    layout_ = MeasureInputLayout(Åtgärd);
    for (const MeasureInput &in : layout_.inputs) {
        DataLabel_[static_cast<std::size_t>(in.row - 1)]->setText(toQString(in.caption));
        DataLabelSort_[static_cast<std::size_t>(in.row - 1)]->setText(toQString(in.unit));
    }
}

// An unset chooseColour counts as a cancel, like an invalid colour. The colour goes through
// &HBBGGRR and back, so the button shows exactly what is stored.
void TotalAnalysAtgard::Färg_Click() {
    const QColor chosen = chooseColour ? chooseColour(bgr(Åtgärd.Färg)) : QColor();
    if (!chosen.isValid())
        return; // cancelled: the colour stays
    Åtgärd.Färg = bgrOf(chosen);
    paintButton(ui_->Färg, bgr(Åtgärd.Färg));
}

QColor TotalAnalysAtgard::colour() const {
    return ui_->Färg->palette().color(QPalette::Window);
}

// Opens the text viewer with the measure's name in the first box and its description in the last,
// from where CopyT_Click() copies them.
void TotalAnalysAtgard::Imp_Click() {
    Ui::TotalAnalysAtgard &u = *ui_;
    u.TextViewerText_0->setPlainText(toQString(Åtgärd.Namn));
    u.TextViewerText_2->setPlainText(toQString(Åtgärd.Beskrivning));
    u.TextViewer->show();
    u.TextViewer->raise();
}

// Copies the text as it stands in the viewer, including what was typed there, and closes the
// viewer. The measure is not changed.
void TotalAnalysAtgard::CopyT_Click(int box) {
    const std::array<QPlainTextEdit *, 3> texts{ui_->TextViewerText_0, ui_->TextViewerText_1,
                                                ui_->TextViewerText_2};
    if (box < 0 || box > 2)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(texts[static_cast<std::size_t>(box)]->toPlainText());
    ui_->TextViewer->hide();
}

// The row must be 0 to 3; it is not checked. The colour is the one Grupp_Click() painted last.
QColor TotalAnalysAtgard::groupMarker(int row) const {
    return GruppFärg_[static_cast<std::size_t>(row)]->palette().color(QPalette::Window);
}

// Rows 0 to 2 list the group names from the editor's own copy, so a name just changed is seen
// before OK. Row 3 lists the measures that can be required first and stays empty when the analysis
// window is gone.
void TotalAnalysAtgard::fillGroupList(int row) {
    plat::ComboBox *list = Grupp_[static_cast<std::size_t>(row)];
    const bool was = filling_;
    filling_ = true;
    list->Clear();
    if (row < 3) {
        for (const TotalAnalysClass::Group &g : groups_[static_cast<std::size_t>(row)])
            list->AddItem(toQString(g.Gruppnamn));
    } else if (owner_) {
        for (const std::string &t : PrerequisiteTexts(owner_->My_TotalAnalysVärde))
            list->AddItem(toQString(t));
    }
    const std::int16_t chosen = row == 0   ? Åtgärd.SkallGrupp
                                : row == 1 ? Åtgärd.KombinationsIndex
                                : row == 2 ? Åtgärd.EjKombinationsIndex
                                           : Åtgärd.EfterAnnanÅtgärd;
    list->setListIndex(chosen >= 0 && chosen < list->ListCount() ? chosen : -1);
    filling_ = was;
    // The list's signal is silenced during the refill, so the marker, the change button and the
    // description are brought up to date by this direct call.
    Grupp_Click(row);
}

// Takes over the chosen entry of a row. No selection leaves the measure untouched; entry 0 means
// no group, stores 0 and gives the marker the plain button colour; a higher entry gives the row's
// own colour and, for rows 0 to 2, the change button.
void TotalAnalysAtgard::Grupp_Click(int row) {
    const std::size_t r = static_cast<std::size_t>(row);
    const int p = Grupp_[r]->ListIndex();
    GruppChance_[r]->setVisible(p > 0 && row < 3);
    if (p < 0)
        return;
    paint(GruppFärg_[r], p == 0 ? palette().color(QPalette::Button) : bgr(kGroupColour[r]));
    const auto v = static_cast<std::int16_t>(p);
    if (row == 0)
        Åtgärd.SkallGrupp = v;
    else if (row == 1)
        Åtgärd.KombinationsIndex = v;
    else if (row == 2)
        Åtgärd.EjKombinationsIndex = v;
    else
        Åtgärd.EfterAnnanÅtgärd = v;
    if (row == 2) {
        // The number is set before GruppText() is given the measure, since the copy held here
        // stands for the measure being edited.
        Åtgärd.nr = ÅtgärdsNr;
        ui_->GruppBeskr_2->setText(p < 1 || !owner_ ? QString()
                                                    : toQString(GruppText(owner_->My_TotalAnalysVärde, Åtgärd,
                                                                          p, "I gruppen ingår åtgärderna ")));
    }
}

// Opens the change panel on the group chosen in the row. The panel works on its own boxes; the
// group is not touched before GruppÄndringOk_Click().
void TotalAnalysAtgard::GruppChance_Click(int row) {
    if (row < 0 || row > 2)
        return;
    Ui::TotalAnalysAtgard &u = *ui_;
    const int p = Grupp_[static_cast<std::size_t>(row)]->ListIndex();
    if (p < 1)
        return; // the entry for no group keeps its name
    // OK needs the row again, as the three groups share one panel.
    gruppÄndringsIndex_ = row;
    const TotalAnalysClass::Group &g = groups_[static_cast<std::size_t>(row)][static_cast<std::size_t>(p)];
    u.GruppÄndringsHead->setText(QString::fromUtf8(kGroupHead[row]));
    u.GruppÄndringNamn->setText(toQString(g.Gruppnamn));
    u.GruppÄndringKostnad->setText(QString::number(static_cast<double>(g.GruppKostnad)));
    u.GruppÄndringKostnadSort->setListIndex(
        g.GruppKostnadsSort >= 0 && g.GruppKostnadsSort < u.GruppÄndringKostnadSort->ListCount()
            ? g.GruppKostnadsSort
            : -1);
    // Called directly because setting the same text or row again emits no signal, while the
    // preview also depends on the measure, which may have changed since the panel was last open.
    showGroupCost();
    u.GruppÄndring->show();
    u.GruppÄndring->raise();
}

// Without a chosen unit there is nothing to work out, and the text shown before stays.
void TotalAnalysAtgard::showGroupCost() {
    Ui::TotalAnalysAtgard &u = *ui_;
    const int k = u.GruppÄndringKostnadSort->ListIndex();
    if (k < 0)
        return;
    const NumberFormat &f = owner_ ? owner_->context().format : NumberFormat{};
    u.GruppÄndringUnit->setText(toQString(
        GroupCostPreview(Åtgärd, k, TotalAnalysClass::NumValueH(u.GruppÄndringKostnad->text().toStdString()),
                         building_.areas, f)));
}

void TotalAnalysAtgard::GruppÄndringOk_Click() {
    Ui::TotalAnalysAtgard &u = *ui_;
    // The cost is checked first, so a refused entry changes neither the name nor the cost and the
    // panel stays open.
    if (!numericBoxes(*this).allValid(std::vector<const QLineEdit *>{u.GruppÄndringKostnad}))
        return;
    const int row = gruppÄndringsIndex_;
    const int p = Grupp_[static_cast<std::size_t>(row)]->ListIndex();
    if (p < 1)
        return;
    // The change goes into the editor's copy of the groups; ok_Click() carries it to the analysis.
    TotalAnalysClass::Group &g = groups_[static_cast<std::size_t>(row)][static_cast<std::size_t>(p)];
    g.Gruppnamn = u.GruppÄndringNamn->text().toStdString();
    g.GruppKostnad =
        static_cast<float>(TotalAnalysClass::NumValueH(u.GruppÄndringKostnad->text().toStdString()));
    // No chosen unit, row -1, is stored as unit 0.
    g.GruppKostnadsSort = static_cast<std::int16_t>(std::max(0, u.GruppÄndringKostnadSort->ListIndex()));
    // The list shows the group's name, so it is filled again from the changed copy.
    fillGroupList(row);
    u.GruppÄndring->hide();
}

// Builds the tick list of room types from the measure. scopeRooms_ runs parallel to the rows and
// holds each row's room type number, which PartOfBatchOk_Click() needs to store the ticks.
void TotalAnalysAtgard::TotalAnalysÅtgärdSetRum_Click() {
    Ui::TotalAnalysAtgard &u = *ui_;
    u.ScopeBoxes->Clear();
    scopeRooms_.clear();
    for (int r = 1; r <= roomTypes_; ++r) {
        // The list given to the constructor owns the item and deletes it at the next Clear(), so
        // it is not deleted here.
        auto *item = new QListWidgetItem(
            toQString("Rumstyp " + std::to_string(r) + " " + roomNames_[static_cast<std::size_t>(r)]),
            u.ScopeBoxes);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(vb::CInt(Åtgärd.RumValAt(r)) == 1 ? Qt::Checked : Qt::Unchecked);
        scopeRooms_.push_back(r);
    }
    u.TotalAnalysÅtgärdFrame->show();
    u.TotalAnalysÅtgärdFrame->raise();
}

void TotalAnalysAtgard::PartOfBatchOk_Click() {
    Ui::TotalAnalysAtgard &u = *ui_;
    // Room type r is stored at element r - 1: the row for room type 1 writes element 0. The loop
    // stops at the shorter of the list and its numbers, so the two cannot run out of step past an
    // end.
    for (int i = 0; i < u.ScopeBoxes->count() && static_cast<std::size_t>(i) < scopeRooms_.size(); ++i)
        Åtgärd.RumVal[static_cast<std::size_t>(scopeRooms_[static_cast<std::size_t>(i)]) - 1] =
            u.ScopeBoxes->item(i)->checkState() == Qt::Checked ? 1.0f : 0.0f;
    u.TotalAnalysÅtgärdFrame->hide();
}

// The panel is filled at each opening, so values typed earlier and cancelled do not come back.
void TotalAnalysAtgard::Detalj_Click() {
    fillDetails();
    ui_->Detaljer->show();
    ui_->Detaljer->raise();
}

void TotalAnalysAtgard::fillDetails() {
    // The number of parameters depends on the measure and is capped at the nine rows the panel
    // has. Rows beyond it are hidden and keep their old text.
    const int n = std::min<int>(Åtgärd.AntalDetaljer(), static_cast<int>(DetaljData_.size()));
    for (int i = 0; i < static_cast<int>(DetaljData_.size()); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const bool shown = i < n;
        DetaljLabel_[k]->setVisible(shown);
        DetaljData_[k]->setVisible(shown);
        DetaljSortLabel_[k]->setVisible(shown);
        if (!shown)
            continue;
        DetaljLabel_[k]->setText(toQString(Åtgärd.DetaljNamn(i + 1)));
        DetaljSortLabel_[k]->setText(toQString(Åtgärd.DetaljSort(i + 1)));
        // Row i shows parameter i + 1. Parameter 6 is a text and lives in DetaljText; the others
        // are numbers in Detalj.
        DetaljData_[k]->setText(i == 5 ? toQString(Åtgärd.DetaljText[6])
                                       : QString::number(static_cast<double>(Åtgärd.Detalj[k + 1])));
    }
    // The file button belongs to parameter 6 and is shown only when the measure has that many.
    ui_->ForesSel->setVisible(n >= 6);
}

void TotalAnalysAtgard::DetaljOk_Click() {
    // Every value is checked before one is stored.
    if (!numericBoxes(*this).allValid(ui_->Detaljer))
        return;
    const int n = std::min<int>(Åtgärd.AntalDetaljer(), static_cast<int>(DetaljData_.size()));
    // Only the rows shown are stored; the hidden ones may hold texts from another type. An emptied
    // file name is stored as "ingen".
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const std::string t = DetaljData_[k]->text().toStdString();
        if (i == 5)
            Åtgärd.DetaljText[6] = t.empty() ? "ingen" : t;
        else
            Åtgärd.Detalj[k + 1] = static_cast<float>(TotalAnalysClass::NumValueH(t));
    }
    ui_->Detaljer->hide();
}

// The numbers cross here as well: help text 2 goes to the box ending in 1 and help text 3 to the
// box ending in 0, as the panel's OK expects.
void TotalAnalysAtgard::InfoText_Click() {
    Ui::TotalAnalysAtgard &u = *ui_;
    u.Info_Screen_Text_1->setText(toQString(Åtgärd.HelpAt(2)));
    u.Info_Screen_Text_0->setText(toQString(Åtgärd.HelpAt(3)));
    u.Info_Screen->show();
    u.Info_Screen->raise();
}

void TotalAnalysAtgard::showSummary(bool shown) {
    Ui::TotalAnalysAtgard &u = *ui_;
    if (shown && owner_) {
        MeasureTextContext c = owner_->context().measureTexts();
        // The areas and room types are those read when the editor opened, so the summary agrees
        // with the cost previews beside it.
        c.areas = building_.areas;
        c.roomTypes = roomTypes_;
        c.roomNames = roomNames_;
        Åtgärd.nr = ÅtgärdsNr;
        // NicePrint() leaves the summary in the measure's GlobalString, which is read on the next
        // line. The number must be set before the call.
        NicePrint(&owner_->My_TotalAnalysVärde, Åtgärd, c);
        u.Info_Screen_TextR->setText(toQString(Åtgärd.GlobalString));
        u.Info_Screen_TextRR->show();
        u.Info_Screen_TextRR->raise();
    } else {
        u.Info_Screen_TextRR->hide();
    }
}

// Puts the chosen path in the target box and leaves it to that box to store it. After a cancel the
// path is empty and the box keeps its text.
void TotalAnalysAtgard::chooseFile(plat::TextBox *target, const char *title, const char *filter,
                                   const char *extension) {
    const std::string chosen = desktop_.askFile(
        this, {.title = title, .folder = projectFolder_, .filter = filter, .defaultExtension = extension});
    if (!chosen.empty())
        target->setText(toQString(chosen));
}

// Gives the box at row 1 to 4 and column 1 or 2: row 3 in column 2 is element 6. A box the layout
// does not use gives nullptr, as does a place outside the grid.
plat::TextBox *TotalAnalysAtgard::input(int row, int column) const {
    if (row < 1 || row > 4 || column < 1 || column > 2)
        return nullptr;
    plat::TextBox *b = DataText_[static_cast<std::size_t>(row - 1 + (column == 2 ? 4 : 0))];
    // isHidden() tells whether the box itself was hidden, so the answer is right even before the
    // window is shown, when isVisible() would be false for all its controls.
    return b->isHidden() ? nullptr : b;
}

plat::TextBox *TotalAnalysAtgard::fileBox() const {
    return ui_->TextText_1->isHidden() ? nullptr : ui_->TextText_1;
}

// The row must be 1 to 4; unlike in input() it is not checked.
QString TotalAnalysAtgard::caption(int row) const {
    plat::Label *l = DataLabel_[static_cast<std::size_t>(row - 1)];
    return l->isHidden() ? QString() : l->text();
}

QString TotalAnalysAtgard::unit(int row) const {
    plat::Label *l = DataLabelSort_[static_cast<std::size_t>(row - 1)];
    return l->isHidden() ? QString() : l->text();
}

QStringList TotalAnalysAtgard::checkCaptions() const {
    QStringList out;
    for (const plat::CheckBox *c : {ui_->DataCheck, ui_->DataCheck_2})
        if (!c->isHidden())
            out << c->text();
    return out;
}

// Index 0 is the first check, any other the second. click() is used because the handler listens to
// clicked, which setChecked() does not emit; the data field and the layout would otherwise stay as
// they were.
void TotalAnalysAtgard::setCheck(int index, bool on) {
    plat::CheckBox *c = index == 0 ? ui_->DataCheck : ui_->DataCheck_2;
    if (c->isChecked() != on)
        c->click();
}

bool TotalAnalysAtgard::layoutShown() const {
    return layout_.known;
}

// Checks in turn the layout, the numbers, the lists and the shares and costs. The first failure
// stops it with the window open and nothing written to the analysis.
void TotalAnalysAtgard::ok_Click() {
    if (!layout_.known) {
        services_.tell(layout_.message);
        return;
    }
    // The values the rule reads as numbers must be numbers; the measure is kept as typed until then.
    for (const MeasureInput &in : layout_.inputs) {
        // The number is tested on the stored text, not on the box, as the box's handler keeps the
        // data field equal to what was typed. One field may also be "*": field 2 of type 6,
        // subtype 2.
        const std::string t = Åtgärd.DataOr0(in.data);
        if (!(Åtgärd.typ == 6 && Åtgärd.UnderTyp == 2 && in.data == 2 && t == "*") &&
            !StrictMeasureNumber(t)) {
            services_.tell("\"" + t + "\" är inget tal: " + in.caption + " " + in.unit);
            return;
        }
    }
    // No selected row means the stored value matches no entry. A list without a caption is named
    // in the message by its row's label.
    for (const MeasureUnitList &ul : layout_.unitLists)
        if (DataList_[static_cast<std::size_t>(ul.row - 1)]->ListIndex() < 0) {
            services_.tell(ul.caption.empty()
                               ? "Välj enhet för " +
                                     DataLabel_[static_cast<std::size_t>(ul.row - 1)]->text().toStdString()
                               : "Välj " + ul.caption);
            return;
        }
    // These boxes store their numbers while being typed in, so their texts are checked here before
    // the measure is handed over.
    if (!numericBoxes(*this).allValid(std::vector<const QLineEdit *>{
            ui_->FacadePart1, ui_->FacadePart2, ui_->FacadePart3, ui_->FacadePart4, ui_->RoofPart,
            ui_->GroundPart, ui_->Andel, ui_->kostnad, ui_->DKostnad}))
        return;
    if (owner_) {
        TotalAnalysClass &a = owner_->My_TotalAnalysVärde;
        // Until now the groups existed only in the editor's copy. All 26 entries of the three
        // kinds are written back, changed or not.
        for (int kind = 1; kind <= 3; ++kind)
            for (int g = 0; g <= 25; ++g)
                a.GruppAt(kind, g) = groups_[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(g)];
        owner_->storeMeasure(ÅtgärdsNr, Åtgärd);
    }
    close();
}

// The new editor is constructed completely, reading the building and the measure, before
// showAfresh() receives it together with the place where the program keeps its editor window.
TotalAnalysAtgard &showTotalAnalysAtgard(TotalAnalys &owner, int nr, bool newItem) {
    return showAfresh(owner.context().windows.totalAnalysAtgard(), new TotalAnalysAtgard(owner, nr, newItem));
}

} // namespace qel
