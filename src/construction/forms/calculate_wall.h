#pragma once
// "Bestäm Uvärde" (CalculateWall): a schematic wall of panes side by side, each split into parts drawn
// with hatches and colours, the part under the pointer named; and a small table of wall entries whose
// area-weighted mean U-value is the result. It reads and writes nothing of the project.
#include "common/services.h"
#include "common/canvas.h"
#include "platform/qt/form.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ui {
class CalculateWall;
}

namespace qel {

struct ConstructionWindowsState;
class Language;

// One part of a pane, in drawing units (0..100 across and down the wall).
struct MSkikt {
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    std::int16_t Style = 0;
    RgbColor color = 0; // &HBBGGRR
};

class CalculateWall : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    static constexpr int kMaxPanes = 100, kMaxParts = 100, kMaxEntries = 200;

    struct Entry {
        std::string name;
        float UVal = 0; // W/m²·°C
        float area = 0; // m²
    };

    CalculateWall(State &state, const Language &language, const Services &services, QWidget *parent = nullptr);
    ~CalculateWall() override;

    // The colour of part j.
    static RgbColor GB(int j);
    // The result shown: the area-weighted mean U-value of the entries.
    void Calc();
    void Draw();
    // The pane and part at a point in drawing units: the first found, lower pane and part first.
    std::optional<std::pair<int, int>> PartAt(double x, double y) const;
    // The pointer over the wall at a point in drawing units.
    void PointAt(double x, double y);
    // Drawing units of a pixel of the drawing.
    std::pair<double, double> drawingPoint(QPointF pixel) const;

    const MSkikt &Layer(int pane, int part) const;
    int Parts(int pane) const { return parts_.at(static_cast<size_t>(pane)); }
    const std::vector<Entry> &entries() const { return entries_; }
    int current() const { return current_; }
    // A new entry, which becomes the current one.
    void AddEntry();
    void SelectEntry(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void NrOfPane_Change();
    int paneCount() const;

    const Language &language_;
    Services services_; // numbers typed and the texts shown
    std::array<int, kMaxPanes + 1> parts_{};
    std::vector<MSkikt> layers_ = std::vector<MSkikt>((kMaxPanes + 1) * (kMaxParts + 1));
    std::vector<Entry> entries_ = std::vector<Entry>(1);
    int current_ = 0;
    bool filling_ = false;
    std::unique_ptr<Ui::CalculateWall> ui_;
};

void showCalculateWall(ConstructionWindowsState &windows, const Language &language, const Services &services);

} // namespace qel
