#pragma once
// The place lookup window: finds where a place lies by a list in one of four arrangements, by typing the
// beginning of its name or postal number, or by a click on the map of Sweden, and shows the postal
// record's county, town, position and postal number. It changes nothing in the project. Modeless.
#include "climate/map_outlines.h"
#include "common/services.h"
#include "platform/qt/form_controls.h"

#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class StandardClimateFiles;
}

namespace qel {

class Language;
class PostNr_Class;
class QtPlaceList;
struct ClimateWindowsState;

// The map box: latitude 69 at the top, 55 at the bottom; the horizontal axis x = longitude - (latitude -
// 15) / 50 from 7 to 23.
class PlaceMap : public plat::PictureBox {
public:
    using PictureBox::PictureBox;
    std::function<void(double x, double y)> mouseDown;

    void clearMarks() {
        marker_.reset();
        redraw();
    }
    void setMarker(double x, double y) {
        marker_ = QPointF(x, y);
        redraw();
    }
    std::optional<QPointF> marker() const { return marker_; }
    // The coast drawn under the marks; without outlines the map shows its degree grid.
    void setOutlines(MapOutlines outlines) {
        outlines_ = std::move(outlines);
        redraw();
    }
    QPointF toPixel(double x, double y) const;
    QPointF toMap(QPointF pixel) const;

protected:
    void resizeEvent(QResizeEvent *) override { redraw(); }
    void mousePressEvent(QMouseEvent *) override;

private:
    // Draws the map and the marker into the box's picture.
    void redraw();

    MapOutlines outlines_;
    std::optional<QPointF> marker_;
};

class StandardClimateFiles : public plat::Form {
    Q_OBJECT
public:
    // What outlives the window: the place database, read once for the program run.
    struct State {
        std::shared_ptr<PostNr_Class> database;
    };

    // Loads the window. The database is created on the first load, from the file as.bin in
    // databaseFolder; later loads reuse it. services: the refusals of its boxes.
    StandardClimateFiles(State &state, const Language &language, const Services &services,
                         const std::string &databaseFolder);
    ~StandardClimateFiles() override;

    void Combo1_Click();
    void List1_Click(int index);
    void Text3_Change(int index);
    void Picture1_MouseDown(double x, double y);

    PlaceMap *map() const { return Picture1; }

private:
    void showInfo(std::int32_t record);

    std::shared_ptr<PostNr_Class> db_;
    plat::ComboBox *Combo1 = nullptr;
    plat::Label *Label1 = nullptr;
    std::array<plat::TextBox *, 2> Text3{};
    std::array<plat::ListBox *, 2> List1{};
    std::array<std::unique_ptr<QtPlaceList>, 2> lists_;
    PlaceMap *Picture1 = nullptr;
    std::unique_ptr<Ui::StandardClimateFiles> ui_;
    std::array<plat::ListBox *, 2> List1_{};
    std::array<plat::TextBox *, 2> Text3_{};
};

// The main window's menu entry: shows the window, loading it when it is not loaded, with the place
// database of the data root, and brings it forward.
StandardClimateFiles &showStandardClimateFiles(ClimateWindowsState &windows, const Language &language,
                                               const Services &services, const std::string &dataRoot);

} // namespace qel
