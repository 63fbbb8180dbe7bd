/*
 * Finds a postal record through lists, search boxes or a map, and shows its text in a label and
 * its position as a dot. The combo box decides what the first list holds; in way 2 a click there
 * fills the second list. Selections by the user and by code both end in List1_Click, which looks
 * up the record, because QtPlaceList calls it itself after setting a row. A map click goes the
 * other way, from the nearest record to the list entry. The database and the list wrappers must be
 * in place before the first Combo1_Click.
 */
#include "climate/forms/standard_climate_files.h"

#include "climate/forms/climate_windows_state.h"
#include "climate/place_list.h"
#include "climate/postnr.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "platform/qt/form_arrays.h"
#include "settings/language.h"
#include "ui_standard_climate_files.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace qel {

namespace {

constexpr double kLeft = 7, kRight = 23, kTop = 69, kBottom = 55;

// The map point of a postal record.
QPointF mapPoint(float latitude, float longitude) {
    // The longitude is shifted with latitude: at latitude 65 and longitude 20, x is 20 - 50 / 50 =
    // 19. Picture1_MouseDown undoes this, 19 + 50 / 50 = 20, so the two formulas have to change
    // together.
    return QPointF(longitude - (latitude - 15) / 50.0, latitude);
}

} // namespace

// A list widget as the place database sees it. Selecting from code runs the window's click handler, also
// when the entry was selected already, as the original's list did; filling runs none.
class QtPlaceList : public PlaceList {
public:
    QtPlaceList(QListWidget *list, std::function<void()> click) : list_(list), click_(std::move(click)) {}
    void clear() override {
        // Clearing drops the current row, which would emit currentRowChanged and run List1_Click
        // in the middle of a refill.
        QSignalBlocker block(list_);
        list_->clear();
    }
    void addItem(const std::string &text) override {
        QSignalBlocker block(list_);
        list_->addItem(QString::fromStdString(text));
    }
    int count() const override { return list_->count(); }
    // The index must lie in 0..count() - 1, since QListWidget::item gives null outside it.
    std::string item(int index) const override { return list_->item(index)->text().toStdString(); }
    int selectedIndex() const override { return list_->currentRow(); }
    void setSelectedIndex(int index) override {
        {
            // Blocked, a changed row does not run the handler through currentRowChanged and then
            // once more through click_.
            QSignalBlocker block(list_);
            list_->setCurrentRow(index);
        }
        click_();
    }
    std::string selectedText() const {
        int row = list_->currentRow();
        return row >= 0 ? item(row) : std::string();
    }

private:
    QListWidget *list_;
    std::function<void()> click_;
};

QPointF PlaceMap::toPixel(double x, double y) const {
    // kBottom - kTop is negative, which puts north at the top: in a box 160 wide and 140 high, x
    // 15 and y 62 land at pixel (80, 70).
    return QPointF((x - kLeft) / (kRight - kLeft) * width(), (y - kTop) / (kBottom - kTop) * height());
}

QPointF PlaceMap::toMap(QPointF pixel) const {
    return QPointF(kLeft + pixel.x() / width() * (kRight - kLeft),
                   kTop + pixel.y() / height() * (kBottom - kTop));
}

void PlaceMap::redraw() {
    if (width() <= 0 || height() <= 0)
        return;
    plat::ImageCanvas &map = canvas();
    drawPlaceMapBackground(map, outlines_.countries.empty() ? nullptr : &outlines_);
    if (marker_) {
        QImage picture = map.image();
        QPainter p(&picture);
        // Pixels per unit of x, so the dot grows with the box: 160 pixels over 16 units give 10, a
        // white disc of radius 5 and a red one of radius 3.
        const double unit = width() / (kRight - kLeft);
        const QPointF c = toPixel(marker_->x(), marker_->y());
        p.setPen(Qt::white);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 0.5 * unit, 0.5 * unit);
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(c, 0.3 * unit, 0.3 * unit);
        p.end();
        map.replaceImage(picture);
    }
    refresh();
}

void PlaceMap::mousePressEvent(QMouseEvent *event) {
    QPointF m = toMap(event->position());
    if (mouseDown)
        mouseDown(m.x(), m.y());
}

StandardClimateFiles::StandardClimateFiles(State &state, const Language &language, const Services &services,
                                           const std::string &databaseFolder)
    : Form("StandardClimateFiles") {
    ui_ = std::make_unique<Ui::StandardClimateFiles>();
    ui_->setupUi(this);
    adoptControls();
    List1_ = {ui_->List1_0, ui_->List1_1};
    Text3_ = {ui_->Text3_0, ui_->Text3_1};
    Combo1 = ui_->Combo1;
    Label1 = ui_->Label1;
    NumericBoxes &boxes = numericBoxes(*this, services);
    for (int i = 0; i < 2; ++i) {
        Text3[i] = Text3_.at(static_cast<size_t>(i));
        boxes.words(Text3[i]); // a place name or postcode searched for
        List1[i] = List1_.at(static_cast<size_t>(i));
        lists_[i] = std::make_unique<QtPlaceList>(List1[i], [this, i] { List1_Click(i); });
    }
    plat::onEach(List1_, &QListWidget::currentRowChanged, this, [this](int i) { List1_Click(i); });
    plat::onEach(Text3_, &QLineEdit::textChanged, this, [this](int i) { Text3_Change(i); });
    Picture1 = ui_->Picture1;
    Picture1->mouseDown = [this](double x, double y) { Picture1_MouseDown(x, y); };
    MapOutlinesLoad outlines = loadMapOutlines(shippedMapOutlinesFile());
    // Only the outlines are moved out; outlines.error is still read further down.
    Picture1->setOutlines(std::move(outlines.outlines));

    // Form_Load: the database is read once for the program run.
    TranslateFormTexts(*this, language);
    // State and window share the database, so a later window reuses it and its databaseFolder is
    // not looked at.
    if (!state.database)
        state.database = std::make_shared<PostNr_Class>(databaseFolder);
    db_ = state.database;
    {
        QSignalBlocker block(Combo1);
        Combo1->Clear();
        for (const char *way :
             {"Välj bland orter med hänvisning till kimatfil", "Välj bland komplett ortlista",
              "Välj med hirarisk ledning", "Välj med ortens postnr"})
            Combo1->AddItem(QString::fromUtf8(way));
        Combo1->setListIndex(0);
    }
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    // The combo box was filled with its signals blocked, so the first list is filled by this
    // direct call. Selecting the first entry can set a marker, which clearMarks then removes.
    Combo1_Click();
    Picture1->clearMarks();
    // A damaged database or map file is said where the information text goes; the lists hold what is left
    // and the map its degree grid.
    std::string problems = db_->LoadError;
    if (!outlines.error.empty())
        problems += (problems.empty() ? "" : "\n") + outlines.error;
    // This has to come after Combo1_Click, which can write a record's text into the same label.
    if (!problems.empty())
        Label1->setCaption(QString::fromStdString(problems));
}

// Defined here because deleting the unique_ptr members needs the full QtPlaceList and Ui types,
// which the header only declares.
StandardClimateFiles::~StandardClimateFiles() = default;

void StandardClimateFiles::Combo1_Click() {
    QtPlaceList &first = *lists_[0];
    switch (Combo1->currentIndex()) {
    case 0:
        db_->Write_AskList(first);
        break;
    case 1:
        db_->WriteAll_City(first);
        break;
    case 2:
        db_->Write_Lan(first);
        break;
    default:
        db_->Write_PostNr(first);
        break;
    }
    // An empty list has no first entry to select.
    if (first.count() > 0)
        first.setSelectedIndex(0);
    List1[0]->setHeight(Combo1->ListIndex() == 2 ? 2400 : 6500);
    // The long first list lies over the second list's place and hides it.
    if (Combo1->ListIndex() != 2)
        List1[0]->raise();
}

void StandardClimateFiles::List1_Click(int index) {
    std::optional<std::int32_t> record;
    const int way = Combo1->currentIndex();
    if (!db_->DontUpdate) {
        if (index == 0) {
            const std::string text = lists_[0]->selectedText();
            // In way 2 the first list only narrows the choice: its text fills the second list, and
            // the return leaves label and marker to that list's own click.
            if (way == 2) {
                db_->Write_SelOrt(*lists_[1], text);
                return;
            }
            record = way == 3 ? db_->GetIdfromPostNrList(text) : db_->GetIdfromCityList(text);
        } else if (way == 2) {
            record = db_->GetIdfromHirarki(lists_[0]->selectedText(), lists_[1]->selectedText());
        }
        if (record)
            showInfo(*record);
    }
    // Without a record, as when DontUpdate is set, the marker goes but the label keeps its text.
    Picture1->clearMarks();
    if (record)
        Picture1->setMarker(mapPoint(db_->GetLatitude(*record), db_->Getlongitud(*record)).x(),
                            db_->GetLatitude(*record));
}

void StandardClimateFiles::showInfo(std::int32_t record) {
    // The information text breaks its lines with CR alone; a label takes LF.
    Label1->setCaption(
        QString::fromStdString(db_->GetInfo(record, QLocale::system().decimalPoint().toStdString()))
            .replace('\r', '\n'));
}

void StandardClimateFiles::Text3_Change(int index) {
    db_->GetCityInList(*lists_[index], Text3[index]->BoxText().toStdString());
}

void StandardClimateFiles::Picture1_MouseDown(double x, double y) {
    const std::int32_t record =
        db_->GetNearestCity(static_cast<float>(y), static_cast<float>(x + (y - 15) / 50));
    switch (Combo1->currentIndex()) {
    case 0:
    case 1:
        db_->SetCityInList(*lists_[0], record);
        break;
    case 2:
        // The callback runs pending events inside this call, so other handlers of the window can
        // run before it returns.
        db_->SetHirarkiInList(*lists_[0], *lists_[1], record, [] { QCoreApplication::processEvents(); });
        break;
    default:
        db_->SetPostNrInList(*lists_[0], record);
        break;
    }
    showInfo(record);
    Picture1->clearMarks();
    // Set last and at the clicked point, because a selection made above may have put the dot at a
    // record's own position.
    Picture1->setMarker(x, y);
}

StandardClimateFiles &showStandardClimateFiles(ClimateWindowsState &windows, const Language &language,
                                               const Services &services, const std::string &dataRoot) {
    StandardClimateFiles &form = windows.standardClimateFiles().load(language, services, dataRoot);
    form.showInFront();
    return form;
}

} // namespace qel
