#pragma once
// The solar-load distribution dialog (Sollastfordelning): the day shares of one facade direction and
// storage class at every latitude, the storage factor between days, the older algorithm's shares and the
// defaults. Edits stay in the dialog's copies until Ok writes them back and asks for a calculation.
#include "shading/solar_load_editor.h"

#include "common/required_function.h"
#include "platform/qt/form.h"
#include "shading/solar_load_program.h"

#include <QPointer>

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class Sollastfordelning;
}

namespace qel {

struct Project;

class Sollastfordelning : public plat::Form {
    Q_OBJECT
public:
    struct Inputs {
        float latitude = 0;      // the project climate's, degrees
        float heaviness = 0;     // Lv_MaxStoreEffekt
        float internalShade = 0; // the weight the calculation copies to the directions
        // (area, solar factor, glass share %) of south, east, west, north and the roof windows.
        std::array<std::array<float, 3>, 5> windows{};
        // The last run's month tables (day part 1..2, class -100..100) and the radiation on sun direction
        // 0..4 for kind 1..2 at outdoor temperature T.
        struct LastRun {
            RequiredFunction<float(int dayPart, int tempClass)> monthClassHours;
            RequiredFunction<float(int dayPart, int tempClass)> tempOfClass;
            RequiredFunction<float(int direction, int kind, float T)> sunAngleFactor;
        };
        // Before the first run there is none, and the solar energy labels stay empty.
        std::optional<LastRun> optionalLastRun{};
    };

    // accepted runs after Ok wrote the tables back: the caller stamps the project and calculates.
    // services: how the boxes' numbers are read.
    Sollastfordelning(SolLastData &live, Inputs inputs, const Services &services,
                      RequiredFunction<void()> accepted, QWidget *parent = nullptr);
    ~Sollastfordelning() override;

    // column 0 summer direct, 1 summer diffuse, 2 winter direct, 3 winter diffuse; row 0..9.
    QLineEdit *cell(int column, int row) const;
    QRadioButton *direction(int d) const;    // 1..5
    QRadioButton *storageClass(int c) const; // 0..3
    const SolarLoadEditor &editor() const { return editor_; }

    void ShowTable();

private:
    int selectedDirection() const;
    int selectedClass() const;
    void storeCell(int column, int row);
    void showSolarEnergy(int direction);
    void connectHiddenAids();
    void calculateSunPath();
    void accept();

    std::unique_ptr<Ui::Sollastfordelning> ui_;
    SolLastData &live_;
    Inputs inputs_;
    Services services_;
    RequiredFunction<void()> accepted_;
    SolarLoadEditor editor_;
    std::array<std::array<QLineEdit *, 10>, 4> cells_{};
    std::array<QRadioButton *, 6> directions_{};
    std::array<QRadioButton *, 4> classes_{};
    // The hidden aids' grid: direct and diffuse share boxes of each cell, and the fill buttons of its rows.
    std::array<QLineEdit *, 40> nicDir_{};
    std::array<QLineEdit *, 40> nicDiff_{};
    std::array<QPushButton *, 8> autoset_{};
};

// The main window's command: shows the program's dialog for the project p and its solar-load tables live,
// made when none is open in shown; Ok stamps the project as changed and recalculates.
void showSollastfordelning(QPointer<Sollastfordelning> &shown, const Project &p, SolLastData &live,
                           const SolarLoadProgram &program, QWidget *parent);

} // namespace qel
