#pragma once
// The place lookup window: finds where a place lies by a list in one of four arrangements, by typing the
// beginning of its name or postal number, or by a click on the map of Sweden, and shows the postal
// record's county, town, position and postal number. It changes nothing in the project.
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace qel {

class PostNr_Class;
class QtPlaceList;

// The map box: latitude 69 at the top, 55 at the bottom; the horizontal axis x = longitude - (latitude -
// 15) / 50 from 7 to 23.
class PlaceMap : public QWidget {
public:
    explicit PlaceMap(QWidget *parent);
    std::function<void(double x, double y)> mouseDown;

    void clearMarks() {
        marker_.reset();
        update();
    }
    void setMarker(double x, double y) {
        marker_ = QPointF(x, y);
        update();
    }
    std::optional<QPointF> marker() const { return marker_; }
    QPointF toPixel(double x, double y) const;
    QPointF toMap(QPointF pixel) const;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;

private:
    QImage background_;
    std::optional<QPointF> marker_;
};

class StandardClimateFiles : public QWidget {
public:
    // database is kept by the caller for the program run and created here on first use, from the file
    // as.bin in databaseFolder.
    StandardClimateFiles(std::shared_ptr<PostNr_Class> &database, std::string databaseFolder,
                         QWidget *parent = nullptr);
    ~StandardClimateFiles() override;

    void Combo1_Click();
    void List1_Click(int index);
    void Text3_Change(int index);
    void Picture1_MouseDown(double x, double y);

    PlaceMap *map() const { return Picture1; }

private:
    std::shared_ptr<PostNr_Class> db_;
    QComboBox *Combo1 = nullptr;
    QLabel *Label1 = nullptr;
    std::array<QLineEdit *, 2> Text3{};
    std::array<QListWidget *, 2> List1{};
    std::array<std::unique_ptr<QtPlaceList>, 2> lists_;
    PlaceMap *Picture1 = nullptr;
};

} // namespace qel
