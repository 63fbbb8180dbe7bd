/*
 * Shows the current result graph in a window of its own, where its size, font and style can be
 * changed, and hands it on as clipboard content or a picture file. DrawIt is the centre: it asks
 * the context which view is current, draws bars into the chart or duration curves into the picture
 * box laid over it, and applies the options read from the panel's controls. Resizing leads to
 * DrawIt as well, and stores the window's size in size set 0 unless SuppressSizeStore is on.
 * Form_Load takes over set 0 and remembers the program settings the window changes; Form_Unload
 * puts those back and writes set 0. The options panel and the size-set panel lie over the graph
 * and work on the same controls.
 */
#include "results/forms/copy_graph_form.h"

#include "common/forms/file_dialog.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "platform/atomic_file.h"
#include "platform/qt/chart_control.h"
#include "platform/qt/qt_convert.h"
#include "results/forms/results_window.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/user_messages.h"
#include "ui_copy_graph_form.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

constexpr std::int16_t kFileExistsText = 2359;
// The options panel's controls lie within this many pixels.
constexpr int kPanelWidth = 664;
constexpr int kPanelHeight = 296;

bool checked(const plat::CheckBox *box) {
    return box->Value() != 0;
}

} // namespace

// The order counts: the controls are set up, then connected, then captioned, and Form_Load comes
// last because it reads the settings into them and makes the first drawing.
CopyGraphForm::CopyGraphForm(State &, CopyGraphContext context, QWidget *parent)
    : plat::Form(QStringLiteral("CopyGraphForm"), parent), ui_(std::make_unique<Ui::CopyGraphForm>()),
      ctx_(std::move(context)) {
    // The menu items are controls of the window; they are made before the form's controls.
    menuBar_ = new QMenuBar(this);
    MNUArkiv_ = add<plat::MenuItem>("MNUArkiv");
    MNUSaveAs_ = add<plat::MenuItem>("MNUSaveAs");
    MNUedit_ = add<plat::MenuItem>("MNUedit");
    MNUCopy_ = add<plat::MenuItem>("MNUCopy");
    MNUCopyBMP_ = add<plat::MenuItem>("MNUCopyBMP");
    MNUOption_ = add<plat::MenuItem>("MNUOption");
    MNUCancel_ = add<plat::MenuItem>("MNUCancel");
    auto *file = new QMenu(this);
    file->addAction(MNUSaveAs_);
    MNUArkiv_->setMenu(file);
    auto *edit = new QMenu(this);
    for (plat::MenuItem *m : {MNUCopy_, MNUCopyBMP_, MNUOption_, MNUCancel_})
        edit->addAction(m);
    MNUedit_->setMenu(edit);
    menuBar_->addAction(MNUArkiv_);
    menuBar_->addAction(MNUedit_);

    ui_->setupUi(this);
    adoptControls();
    auto &u = *ui_;
    // The positions in these arrays carry meaning: VarakOption_ i is drawn as layout i + 1 by
    // DrawIt, and TypeOfVarak_ i stands for DiagramType i - 2.
    VarakOption_ = {u.VarakOption_0, u.VarakOption_1, u.VarakOption_2,
                    u.VarakOption_3, u.VarakOption_4, u.VarakOption_5};
    TypeOfVarak_ = {u.TypeOfVarak_0, u.TypeOfVarak_1, u.TypeOfVarak_2, u.TypeOfVarak_3};
    u.Varak->setBlankWhite(true);
    u.OptionHolder->setAutoFillBackground(true);
    u.SavePic->setAutoFillBackground(true);
    // The legend is on unless Form_Load finds a stored set 0 that says otherwise.
    u.LegendData->setValue(1);
    NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
    // The limits 1 to 1e6 twips are tested again in OptionHolderOk_Click; change both together.
    boxes.number(u.HeightData, boxRange("HeightData", 1, 1e6, "twips"), u.Label1);
    boxes.number(u.WidthData, boxRange("WidthData", 1, 1e6, "twips"), u.Label2);
    boxes.number(u.FontSizeData, boxRange("FontSizeData", 1, 200, "pt"), u.Label4);
    boxes.words(u.FontNameData);
    boxes.words(u.SavePicName);

    connect(MNUSaveAs_, &QAction::triggered, this, [this] { MNUSaveAs_Click(); });
    connect(MNUCopy_, &QAction::triggered, this, [this] { MNUCopy_Click(); });
    connect(MNUCopyBMP_, &QAction::triggered, this, [this] { MNUCopyBMP_Click(); });
    connect(MNUOption_, &QAction::triggered, this, [this] { mnuoption_Click(); });
    connect(MNUCancel_, &QAction::triggered, this, [this] { MNUCancel_Click(); });
    connect(u.OptionHolderOk, &QPushButton::clicked, this, [this] { OptionHolderOk_Click(); });
    connect(u.OptionHolderCancel, &QPushButton::clicked, this, [this] { OptionHolderCancel_Click(); });
    connect(u.SaveData, &QPushButton::clicked, this, [this] { openSizeSetPanel(SizeSetMode::Save); });
    connect(u.LoadData, &QPushButton::clicked, this, [this] { openSizeSetPanel(SizeSetMode::Load); });
    connect(u.Deletedata, &QPushButton::clicked, this, [this] { openSizeSetPanel(SizeSetMode::Delete); });
    connect(u.FontBrows, &QPushButton::clicked, this, [this] { FontBrows_Click(); });
    connect(u.SavePicOk, &QPushButton::clicked, this, [this] { SavePicOk_Click(); });
    connect(u.SavePicCancel, &QPushButton::clicked, this, [this] { SavePicCancel_Click(); });
    // activated is sent for the user's choices, not when the program sets the index, so
    // openSizeSetPanel calls Storlekslista_Click itself.
    connect(u.Storlekslista, qOverload<int>(&QComboBox::activated), this,
            [this](int) { Storlekslista_Click(); });
    // Typing copies the list's text into the name; a choice with the mouse leaves the name as it is.
    connect(u.Storlekslista->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { ui_->SavePicName->setBoxText(text); });
    for (int i = 0; i < static_cast<int>(TypeOfVarak_.size()); ++i)
        connect(TypeOfVarak_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { TypeOfVarak_Click(i); });
    translate();
    Form_Load();
}

CopyGraphForm::~CopyGraphForm() = default;

bool CopyGraphForm::swedish() const {
    return speaksSwedish(ctx_.settings.Language().DefinedLanguage);
}

// The literals are read as UTF-8, which the Swedish letters need. Any language other than Swedish
// gets the English text.
QString CopyGraphForm::say(const char *sv, const char *en) const {
    return QString::fromUtf8(swedish() ? sv : en);
}

// Swedish keeps the default texts of SizeSetTexts; for other languages the fields below are
// replaced by English ones.
SizeSetTexts CopyGraphForm::sizeSetTexts() const {
    SizeSetTexts t;
    if (swedish())
        return t;
    t.newEntry = "New";
    t.saveNew = "Do you want to save the present data at place ";
    t.saveOver = "Do you want to save the present data at place (the old values are replaced)";
    t.load = "Do you want to load the values of place ";
    t.remove = "Do you want to delete the values of place ";
    t.withName = " named ";
    t.saveTitle = "SAVE";
    t.loadTitle = "LOAD";
    t.deleteTitle = "DELETE";
    t.usedNote = "A used set. No = ";
    t.newNote = "A new set. New no = ";
    t.full = "100 sizes are saved already. Delete one before you save a new one.";
    return t;
}

void CopyGraphForm::translate() {
    auto &u = *ui_;
    setCaption(say("Kopiera graf", "Copy graph"));
    MNUArkiv_->setCaption(say("Arkiv", "File"));
    MNUSaveAs_->setCaption(say("&Spara som bildfil", "&Save as picture file"));
    MNUedit_->setCaption(say("Edit", "Edit"));
    MNUCopy_->setCaption(say("&Kopiera som objekt", "&Copy as object"));
    MNUCopyBMP_->setCaption(say("&Kopiera som bitmap", "Copy as &bitmap"));
    MNUOption_->setCaption(say("&Egenskaper", "&Options"));
    MNUCancel_->setCaption(say("&Avbryt", "C&ancel"));
    u.Frame6->setCaption(say("Stapeldiagram", "Bar chart"));
    u.Frame5->setCaption(say("Typ av diagram", "Type of diagram"));
    u.Frame4->setCaption(say("Varaktighetsdiagram", "Duration diagram"));
    u.Frame3->setCaption(say("Size", "Size"));
    u.Frame2->setCaption(say("Font", "Font"));
    u.Frame1->setCaption(say("Style", "Style"));
    u.Label1->setCaption(say("Height", "Height"));
    u.Label2->setCaption(say("Width", "Width"));
    u.Label3->setCaption(say("Namn", "Name"));
    u.Label4->setCaption(say("Storlek", "Size"));
    u.FontBoldData->setCaption(say("Bold", "Bold"));
    u.FontItalicData->setCaption(say("Italic", "Italic"));
    u.SaveData->setCaption(say("Spara storlek", "Save size"));
    u.LoadData->setCaption(say("Hämta storlek", "Load size"));
    u.Deletedata->setCaption(say("Delete", "Delete"));
    u.LegendData->setCaption(say("Legend", "Legend"));
    u.BW->setCaption(say("Black-White", "Black-White"));
    const char *kinds[4][2] = {{"Inomhus Temperaturer", "Indoor temperatures"},
                               {"Temperatur byggnad", "Building temperature"},
                               {"Klimathållningssystem", "Climate-control system"},
                               {"Effekt byggnad", "Building power"}};
    for (std::size_t i = 0; i < TypeOfVarak_.size(); ++i)
        TypeOfVarak_[i]->setCaption(say(kinds[i][0], kinds[i][1]));
    const char *layouts[6][2] = {{"Dag", "Day"},
                                 {"Natt", "Night"},
                                 {"Dag och natt sida vid sida", "Day and night side by side"},
                                 {"Dag och natt ovanför varandra", "Day and night one above the other"},
                                 {"Dag och natt på samma graf", "Day and night on the same graph"},
                                 {"dela ej upp graf i delar av dygn", "Whole day, not divided"}};
    for (std::size_t i = 0; i < VarakOption_.size(); ++i)
        VarakOption_[i]->setCaption(say(layouts[i][0], layouts[i][1]));
    u.OptionHolderOk->setCaption(say("ok", "ok"));
    u.OptionHolderCancel->setCaption(say("cancel", "cancel"));
    u.SavePicOk->setCaption(say("ok", "ok"));
    u.SavePicCancel->setCaption(say("cancel", "cancel"));
    u.SavePicText->setCaption(say("Sparas under", "Saved as"));
}

// ---- Opening, size and closing ----------------------------------------------------------------------

void CopyGraphForm::Form_Load() {
    ProgramSettings &s = ctx_.settings;
    auto &u = *ui_;
    // Paired with the last step of Form_Unload, which enables the main window again.
    ctx_.setMainWindowEnabled(false);
    // set below refers to set 0 itself. If a resize stored its size between setHeight and
    // setWidth, the old width would overwrite set.Width before it is read.
    SuppressSizeStore = true;
    // DrawIt writes this window's black-and-white choice into StaplesPropBW, which is a program
    // setting, so the value from before is kept for Form_Unload.
    SavedBW = s.StaplesPropBW;
    SelectedSetIndex = 0;
    // When set 0 does not exist, the boxes and the window keep their designed values and
    // openingSize_ stays empty.
    if (s.StapleSizeDataIs(0)) {
        const CopySizeClass &set = *s.StapleSizeData(0);
        u.FontSizeData->setBoxText(toQString(vb::CStr(set.Fontsize)));
        u.FontNameData->setBoxText(toQString(set.FontName));
        u.FontBoldData->setValue(set.FontBold ? 1 : 0);
        u.FontItalicData->setValue(set.FontItalic ? 1 : 0);
        setHeight(set.Height);
        setWidth(set.Width);
        // Kept apart from set 0, because the Form_Resize at the end of this method already stores
        // the size measured before the window is shown. takeOpeningSize applies this pair later.
        openingSize_ = {set.Height, set.Width};
        u.LegendData->setValue(set.Legend ? 1 : 0);
        u.BW->setValue(set.BW ? 1 : 0);
    }
    SuppressSizeStore = false;
    SavedDiagramType = ctx_.DiagramType;
    // DiagramType -2 to 1 becomes index 0 to 3: -2 marks the first button and 1 the last. For a
    // value outside that range no button is marked here, and the value itself is still given back
    // on closing.
    if (SavedDiagramType >= -2 && SavedDiagramType <= 1)
        TypeOfVarak_[static_cast<std::size_t>(SavedDiagramType + 2)]->setValue(true);
    // From here on resizeEvent lays out and draws; earlier resize events find the window half set
    // up. The direct call makes the first layout even if no event comes.
    loaded_ = true;
    Form_Resize();
}

// Works once for each load, since openingSize_ is emptied; a second call returns at once.
void CopyGraphForm::takeOpeningSize() {
    if (!openingSize_)
        return;
    // A window's outer size counts its frame, which it has only once it is shown.
    SuppressSizeStore = true;
    setHeight(openingSize_->first);
    setWidth(openingSize_->second);
    // Storing is turned on again before Form_Resize, so set 0 receives the final size and never
    // the step between, with the new height and the old width.
    SuppressSizeStore = false;
    openingSize_.reset();
    Form_Resize();
}

void CopyGraphForm::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    if (loaded_)
        Form_Resize();
}

void CopyGraphForm::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    // Lets Form_Unload run again at the next closing; without this a window shown again would
    // close without writing its options or enabling the main window.
    unloaded_ = false;
}

void CopyGraphForm::Form_Resize() {
    auto &u = *ui_;
    const int top = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), top);
    // The height is kept at 1 or more: a window 20 pixels high under a menu bar of 24 would
    // otherwise give -4.
    const QRect client(0, top, width(), std::max(1, height() - top));
    // These panels share one rectangle and cover one another, so which one is seen depends on
    // show, hide and raise.
    for (QWidget *w : std::initializer_list<QWidget *>{u.CopyHolder, u.Varak, u.OptionHolder, u.SavePic})
        w->setGeometry(client);
    u.Chart->setGeometry(0, 0, client.width(), client.height());
    if (!SuppressSizeStore) {
        ProgramSettings &s = ctx_.settings;
        // The reference below is taken without a test, so it depends on this call leaving a set at
        // place 0.
        s.StapleSizeDataNew(0);
        CopySizeClass &set = *s.StapleSizeData(0);
        set.Height = static_cast<float>(Height());
        set.Width = static_cast<float>(Width());
        // Rounded to whole twips, as OptionHolderOk_Click reads the boxes with WholeNumber.
        u.HeightData->setBoxText(QString::number(vb::Round(Height())));
        u.WidthData->setBoxText(QString::number(vb::Round(Width())));
    }
    DrawIt();
}

// Closing is never refused here; the question is used as the moment to write the options back
// while the controls still exist.
bool CopyGraphForm::queryUnload() {
    Form_Unload();
    return true;
}

void CopyGraphForm::Form_Unload() {
    // Can be reached more than once for one closing; the second pass would store the options again
    // and has nothing left to restore.
    if (unloaded_)
        return;
    unloaded_ = true;
    // The size the options panel lent the window is not the graph's.
    if (beforeOptions_) {
        // Done before Height() and Width() are read below, so set 0 gets the graph's size and not
        // that of the enlarged window.
        resize(*beforeOptions_);
        beforeOptions_.reset();
    }
    ProgramSettings &s = ctx_.settings;
    auto &u = *ui_;
    // TypeOfVarak_Click changes DiagramType while the window is open; the choice ends with the
    // window.
    ctx_.DiagramType = SavedDiagramType;
    s.StapleSizeDataNew(0);
    CopySizeClass &set = *s.StapleSizeData(0);
    set.Name = toStdString(u.SavePicName->BoxText());
    set.Fontsize = static_cast<float>(NumValue(toStdString(u.FontSizeData->BoxText()), ctx_.services));
    set.FontName = toStdString(u.FontNameData->BoxText());
    set.FontBold = checked(u.FontBoldData);
    set.FontItalic = checked(u.FontItalicData);
    set.Legend = checked(u.LegendData);
    set.BW = checked(u.BW);
    set.Height = static_cast<float>(Height());
    set.Width = static_cast<float>(Width());
    s.StaplesPropBW = SavedBW;
    ctx_.setMainWindowEnabled(true);
}

void CopyGraphForm::MNUCancel_Click() {
    Unload();
}

// ---- Drawing ------------------------------------------------------------------------------------------

bool CopyGraphForm::durationShown() const {
    // isHidden tells whether the box itself was hidden. isVisible would also be false while the
    // whole window is not yet shown, and Form_Load draws at that time.
    return !ui_->Varak->isHidden();
}

void CopyGraphForm::DrawIt() {
    ProgramSettings &s = ctx_.settings;
    auto &u = *ui_;
    const bool bw = checked(u.BW);
    s.StaplesPropBW = bw;
    // View 1 or 2 draws bars, with true passed to drawBars for view 1, and view 3 draws duration
    // curves. With any other value neither is drawn anew and the box over the chart stays as it
    // was.
    const int view = ctx_.view();
    if (view == 1 || view == 2) {
        u.Varak->hide();
        MNUCopy_->setEnabled(true);
        ctx_.drawBars(view == 1, bw, *u.Chart);
    } else if (view == 3) {
        // Curves have no drawing form, only a picture, so copying as an object is turned off for
        // them; MNUCopy_Click returns early for the same case.
        MNUCopy_->setEnabled(false);
        u.Varak->setGeometry(u.CopyHolder->geometry());
        u.Varak->show();
        // The curves' box has the same place as the chart and must lie above it to be seen.
        u.Varak->raise();
        for (int i = 0; i < static_cast<int>(VarakOption_.size()); ++i)
            if (VarakOption_[static_cast<std::size_t>(i)]->Value()) {
                // ScreenGraph counts layouts from 1, so the third option, index 2, draws layout 3.
                // The first marked option is used; with none marked the box keeps its earlier
                // picture.
                ScreenGraph(i + 1);
                break;
            }
    }
    // The chart's legend switch, white backdrop without a frame, then its fonts (a redraw makes the chart
    // anew, so the fonts come last).
    ChartModel &m = u.Chart->model();
    // Set after drawBars, which is handed the whole chart, and before the Refresh in refreshChart
    // that brings them to the screen.
    m.showLegend = checked(u.LegendData);
    m.backdropFilled = true;
    m.backdropFramed = false;
    refreshChart();
}

void CopyGraphForm::refreshChart() {
    auto &u = *ui_;
    u.Chart->Refresh();
    // A size that is no number keeps the size the chart had.
    if (const std::optional<int> size = ChartFontSize(toStdString(u.FontSizeData->BoxText())))
        chartFontSize_ = *size;
    QFont font(u.FontNameData->BoxText());
    font.setPointSize(chartFontSize_);
    // The style is a sum of bits, 1 for bold and 2 for italic: 3 sets both and 0 clears both.
    const int style = ChartFontStyle(checked(u.FontBoldData), checked(u.FontItalicData));
    font.setBold((style & 1) != 0);
    font.setItalic((style & 2) != 0);
    u.Chart->setLegendFont(font);
    u.Chart->setAxesFont(font);
}

void CopyGraphForm::ScreenGraph(int n) {
    auto &u = *ui_;
    CopyGraphFont font;
    font.name = toStdString(u.FontNameData->BoxText());
    const double size = NumValue(toStdString(u.FontSizeData->BoxText()), ctx_.services);
    // A size of 0 or less falls back to the program's own font size for duration curves. The chart
    // does it differently: refreshChart goes back to the last size it accepted.
    font.size = size > 0 ? static_cast<float>(size) : ctx_.settings.VarakPropFontsize;
    font.bold = checked(u.FontBoldData);
    font.italic = checked(u.FontItalicData);
    // A failed drawing is told to the user and goes no further, so DrawIt can finish and the
    // window stays usable.
    try {
        ctx_.drawDurationCurves(n, font, *u.Varak);
    } catch (const std::exception &e) {
        ctx_.services.tell(e.what(), toStdString(say("Kopiera graf", "Copy graph")));
    }
    u.Varak->refresh();
}

// The curves come from the box's own image. The chart is grabbed as the widget stands, so the
// window's size decides the size of the copied or saved picture.
QImage CopyGraphForm::shownPicture() {
    if (durationShown())
        return ui_->Varak->image();
    return ui_->Chart->grab().toImage();
}

// An empty result means there is no vector drawing: duration curves are shown, or the chart module
// could not be had.
QByteArray CopyGraphForm::shownDrawing() {
    if (durationShown())
        return {};
    plat::ChartControl &chart = *ui_->Chart;
    std::string why;
    // Without the module the chart shows why in its place, and the picture goes alone.
    const plat::ChartModule *module = plat::chartModule(why);
    if (!module)
        return {};
    // The module supplies the painter and the chart renders itself into it, at the size the chart
    // has in the window.
    return module->svg(chart.size(), say("Kopiera graf", "Copy graph"),
                       [&chart](QPainter &painter) { chart.render(&painter); });
}

// ---- Handing the graph on -----------------------------------------------------------------------------

void CopyGraphForm::MNUCopy_Click() {
    if (durationShown())
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto *data = new QMimeData;
    const QImage picture = shownPicture();
    // The same graph is offered in three forms, as image data, as PNG and as SVG, so the program
    // that pastes can take the one it knows.
    data->setImageData(picture);
    QByteArray png;
    // The buffer writes straight into png, which therefore has to be filled before it is handed to
    // setData.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    data->setData(QStringLiteral("image/svg+xml"), shownDrawing());
    // The clipboard takes ownership of data, so it is not deleted here.
    clipboard->setMimeData(data);
    Unload();
}

void CopyGraphForm::MNUCopyBMP_Click() {
    if (!durationShown()) {
        ChartModel &m = ui_->Chart->model();
        m.backdropFilled = true;
        m.backdropFramed = false;
        // Draws the chart again with the current options, so that the grab below does not pick up
        // an older state.
        DrawIt();
    }
    // Taken before Unload, which gives the window its old size back if the options panel had
    // enlarged it.
    const QImage picture = shownPicture();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(picture);
    Unload();
}

void CopyGraphForm::MNUSaveAs_Click() {
    const std::string title = toStdString(say("Spara som bildfil", "Save as picture file"));
    QImage picture;
    if (durationShown()) {
        picture = shownPicture();
    } else {
        // The saved chart has a framed backdrop and bars without edges.
        DrawIt();
        ChartModel &m = ui_->Chart->model();
        m.backdropFramed = true;
        // Series are numbered from 1 in the chart model, so the loop runs up to and including
        // columnCount.
        for (int c = 1; c <= m.columnCount(); ++c)
            m.series(c).edgeStyle = PenStyle::Null;
        // DrawIt would not do here: it sets backdropFramed to false again and draws the bars anew,
        // which would undo the changes just made.
        refreshChart();
        picture = shownPicture();
        // The window gets its usual look back before the file dialog opens, so cancelling the
        // dialog needs no clean-up.
        m.backdropFramed = false;
        DrawIt();
    }
    FileDialogRequest request;
    request.save = true;
    request.title = title;
    request.filter = "Bitmap (*.bmp)|*.bmp|PNG (*.png)|*.png";
    request.defaultExtension = "BMP";
    std::string file = besideBox([&] { return ctx_.desktop.askFile(this, request); });
    if (file.empty()) {
        ctx_.services.tell(toStdString(say("Åtgär avbruten!", "Action cancelled!")), title);
        return;
    }
    // A name without an extension gets .bmp, before the test for an existing file, so the question
    // concerns the file that will be written: "graph" is tested as "graph.bmp".
    std::filesystem::path path(file);
    if (path.extension().empty())
        path += ".bmp";
    // With an error code exists does not throw; when the test itself fails it answers false and no
    // question is asked, and a real obstacle shows up as a failed write.
    std::error_code ec;
    if (std::filesystem::exists(path, ec) &&
        ctx_.services.ask(ctx_.settings.Language().Strings(kFileExistsText), MsgButtons::YesNo,
                          MsgIcon::Question, title) != MsgResult::Yes)
        return;
    std::string ext = path.extension().string();
    // Lowered so that ".PNG" selects PNG too. The cast to unsigned char is needed because tolower
    // is undefined for negative values, which letters outside ASCII can have as char.
    for (char &c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The picture is encoded in memory first, so a failed encoding leaves an existing file as it
    // was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool encoded = picture.save(&buffer, ext == ".png" ? "PNG" : "BMP");
    const plat::WriteResult written =
        encoded ? plat::replaceFileAtomically(path, std::string_view(bytes.constData(), bytes.size()))
                : plat::WriteResult{false, "the picture could not be encoded", {}};
    if (!written) {
        ctx_.services.tell(written.error, title);
        return;
    }
    ctx_.services.tell(toStdString(say("Bilden är i filen ", "The picture is in the file ")) + file, title);
}

// ---- Options panel --------------------------------------------------------------------------------------

void CopyGraphForm::mnuoption_Click() {
    auto &u = *ui_;
    Storlekslista_Click();
    // From here until OptionHolderCancel_Click resizing does not reach set 0; otherwise the size
    // lent to the panel would be stored as the graph's.
    SuppressSizeStore = true;
    MNUSaveAs_->setEnabled(false);
    MNUCopy_->setEnabled(false);
    // A small graph size leaves the panel's controls within reach: the window grows while the panel is
    // open, and Cancel gives it back its size.
    const int top = menuBar_->sizeHint().height();
    const QSize needed(kPanelWidth, kPanelHeight + top);
    if (width() < needed.width() || height() < needed.height()) {
        // Taken only when empty, because SavePicOk_Click calls this method again with the window
        // already enlarged; that size must not replace the graph's own.
        if (!beforeOptions_)
            beforeOptions_ = size();
        // expandedTo takes the larger value in each direction: a window 800 wide and 200 high
        // keeps its width and grows only in height.
        resize(size().expandedTo(needed));
    }
    u.OptionHolder->show();
    u.OptionHolder->raise();
    // The type and layout choices belong to duration curves, and Frame6 to bars, so one group or
    // the other is shown.
    const bool curves = durationShown();
    u.Frame4->setVisible(curves);
    u.Frame5->setVisible(curves);
    u.Frame6->setVisible(!curves);
}

void CopyGraphForm::OptionHolderOk_Click() {
    auto &u = *ui_;
    const std::optional<double> h = WholeNumber(toStdString(u.HeightData->BoxText()));
    const std::optional<double> w = WholeNumber(toStdString(u.WidthData->BoxText()));
    // A refusal leaves the panel open and the window unchanged. The two tests for a missing number
    // come first, as reading an empty optional is undefined.
    if (!h || !w || *h < 1 || *w < 1 || *h > 1e6 || *w > 1e6) {
        ctx_.services.tell(toStdString(say("Höjd och bredd anges i twips, som tal över 0.",
                                           "Give height and width in twips, as numbers above 0.")),
                           toStdString(say("Kopiera graf", "Copy graph")));
        return;
    }
    SuppressSizeStore = true;
    // Forgotten on purpose: OptionHolderCancel_Click, called below, would otherwise resize the
    // window back and undo the size chosen here.
    beforeOptions_.reset();
    setHeight(*h);
    setWidth(*w);
    // Needed besides the resizing: if only the font or style was changed the size stays the same,
    // no resize event comes, and the graph would keep its old look.
    DrawIt();
    OptionHolderCancel_Click();
}

void CopyGraphForm::OptionHolderCancel_Click() {
    // Also the last step of OK. Only the window's size is given back; the boxes keep what was
    // typed, and the next DrawIt reads them.
    if (beforeOptions_) {
        resize(*beforeOptions_);
        beforeOptions_.reset();
    }
    // Comes after the resize above, so the step back to the graph's size is not stored.
    SuppressSizeStore = false;
    MNUSaveAs_->setEnabled(true);
    // Copying as an object returns only for bars, the same rule as in DrawIt.
    MNUCopy_->setEnabled(!durationShown());
    ui_->OptionHolder->hide();
}

void CopyGraphForm::FontBrows_Click() {
    auto &u = *ui_;
    QFont current(u.FontNameData->BoxText());
    // Qt wants a point size above 0, so an empty or zero box opens the dialog with at least 1.
    current.setPointSizeF(std::max(1.0, NumValue(toStdString(u.FontSizeData->BoxText()), ctx_.services)));
    current.setBold(checked(u.FontBoldData));
    current.setItalic(checked(u.FontItalicData));
    std::optional<QFont> chosen;
    // A chooser given by the context takes the place of Qt's font dialog. An empty result from
    // either means cancelled, and the boxes stay as they were.
    if (ctx_.optionalChooseFont) {
        chosen = ctx_.optionalChooseFont(current);
    } else {
        bool ok = false;
        const QFont f = besideBox([&] { return QFontDialog::getFont(&ok, current, this); });
        if (ok)
            chosen = f;
    }
    if (!chosen)
        return;
    // Only the panel's controls are filled in; the graph takes the font at the next DrawIt, for
    // instance through OK.
    u.FontSizeData->setBoxText(QString::number(chosen->pointSizeF()));
    u.FontNameData->setBoxText(chosen->family());
    u.FontBoldData->setValue(chosen->bold() ? 1 : 0);
    u.FontItalicData->setValue(chosen->italic() ? 1 : 0);
}

void CopyGraphForm::TypeOfVarak_Click(int index) {
    // The reverse of the step in Form_Load: button 0 gives -2 and button 3 gives 1.
    ctx_.DiagramType = static_cast<std::int16_t>(index - 2);
}

// ---- Size-set panel -----------------------------------------------------------------------------------

void CopyGraphForm::openSizeSetPanel(SizeSetMode mode) {
    auto &u = *ui_;
    const SizeSetTexts t = sizeSetTexts();
    auto *list = u.Storlekslista;
    // Built anew at each opening, since a save or a delete may have changed the sets.
    list->clear();
    for (const std::string &name : SizeSetList(ctx_.settings, t))
        list->AddItem(toQString(name));
    // The remembered place can lie past the end after a delete: with 3 entries and place 3 nothing
    // is selected here, and the first entry is taken further down.
    list->setListIndex(SelectedSetIndex < list->count() ? SelectedSetIndex : -1);
    // Must be set before Storlekslista_Click at the end, which reads it to decide whether OK is
    // enabled.
    SizeSetPanelMode = mode;
    u.SavePicText->setCaption(mode == SizeSetMode::Save ? say("Spara data under namn", "Save data under name")
                              : mode == SizeSetMode::Load
                                  ? say("Hämta data från", "Load data from")
                                  : say("Ta bort data under namn", "Delete data named"));
    if (list->ListIndex() < 0)
        list->setListIndex(0);
    u.SavePicOk->setEnabled(SizeSetOkEnabled(mode, list->ListIndex()));
    u.SavePicName->setBoxText(list->List(list->ListIndex()));
    // Brings SelectedSetIndex and the note on the chosen set in line with the selection made by
    // the program.
    Storlekslista_Click();
    u.SavePic->show();
    u.SavePic->raise();
}

void CopyGraphForm::Storlekslista_Click() {
    auto &u = *ui_;
    // No selection, ListIndex -1, counts as place 0.
    const int position = std::max(0, u.Storlekslista->ListIndex());
    SelectedSetIndex = position;
    u.SavePicOk->setEnabled(SizeSetOkEnabled(SizeSetPanelMode, position));
    u.forkl->setCaption(toQString(SizeSetNote(ctx_.settings, position, sizeSetTexts())));
}

void CopyGraphForm::SavePicOk_Click() {
    auto &u = *ui_;
    ProgramSettings &s = ctx_.settings;
    // The remembered place is selected again, so the question and the action below concern the
    // entry last chosen even if the list has lost its selection since.
    u.Storlekslista->setListIndex(SelectedSetIndex < u.Storlekslista->count() ? SelectedSetIndex : -1);
    const int position = std::max(0, u.Storlekslista->ListIndex());
    const SizeSetQuestion q = AskSizeSet(s, SizeSetPanelMode, position, sizeSetTexts());
    // A refusal may come without a text, and then nothing is said. The panel stays open in both
    // cases.
    if (q.refused) {
        if (!q.text.empty())
            ctx_.services.tell(q.text, q.title);
        return;
    }
    // Any answer but Yes leaves the sets and the boxes untouched, with the panel still open.
    if (ctx_.services.ask(q.text, MsgButtons::YesNo, MsgIcon::Question, q.title) != MsgResult::Yes)
        return;
    switch (SizeSetPanelMode) {
    // The values come from the boxes, so a height typed but not yet confirmed with OK is what gets
    // saved.
    case SizeSetMode::Save: {
        CopySizeClass values;
        values.Name = toStdString(u.SavePicName->BoxText());
        values.Fontsize = static_cast<float>(NumValue(toStdString(u.FontSizeData->BoxText()), ctx_.services));
        values.FontName = toStdString(u.FontNameData->BoxText());
        values.FontBold = checked(u.FontBoldData);
        values.FontItalic = checked(u.FontItalicData);
        values.Height = static_cast<float>(NumValue(toStdString(u.HeightData->BoxText()), ctx_.services));
        values.Width = static_cast<float>(NumValue(toStdString(u.WidthData->BoxText()), ctx_.services));
        values.Legend = checked(u.LegendData);
        SaveSizeSet(s, position, values);
        break;
    }
    // Loading fills the options panel only; the window and its graph change when the user confirms
    // with OK.
    case SizeSetMode::Load: {
        const CopySizeClass set = LoadSizeSet(s, position);
        u.FontSizeData->setBoxText(toQString(vb::CStr(set.Fontsize)));
        u.FontNameData->setBoxText(toQString(set.FontName));
        u.FontBoldData->setValue(set.FontBold ? 1 : 0);
        u.FontItalicData->setValue(set.FontItalic ? 1 : 0);
        u.HeightData->setBoxText(toQString(vb::CStr(set.Height)));
        u.WidthData->setBoxText(toQString(vb::CStr(set.Width)));
        u.LegendData->setValue(set.Legend ? 1 : 0);
        break;
    }
    case SizeSetMode::Delete:
        DeleteSizeSet(s, position);
        break;
    }
    // The size-set panel is hidden and the options panel brought up again, with its note on the
    // chosen set renewed after the change.
    SavePicCancel_Click();
    mnuoption_Click();
}

void CopyGraphForm::SavePicCancel_Click() {
    ui_->SavePic->hide();
}

// ---- Opening ------------------------------------------------------------------------------------------

void showCopyGraphForm(plat::FormSlot<CopyGraphForm> &slot, CopyGraphContext context) {
    CopyGraphForm &w = slot.load(std::move(context));
    // Must come before takeOpeningSize, which needs the window's frame to hit the stored outer
    // size.
    w.showInFront();
    w.takeOpeningSize();
    // Draws also when takeOpeningSize had no stored size and returned without drawing.
    w.DrawIt();
}

} // namespace qel
