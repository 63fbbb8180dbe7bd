#pragma once
// The detailed horizon editor (HorizontalShading, "Horisontavskuggning"): the horizon's parts with their
// previews, their calculation into shading factors and the sun-path diagram, factors typed by hand and
// handed to the project's window groups, horizon files and the printout. It edits a copy; Ok copies it
// into the horizon it was opened for.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"
#include "shading/horizon_calculation.h"

#include <QMessageBox>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class HorizontalShading;
}

class QAbstractButton;
class QLabel;

namespace plat {
class PictureBox;
}

namespace qel {

class SunPathModule;

class HorizontalShading : public plat::Form {
    Q_OBJECT
public:
    struct Context {
        // The typed numbers are read with these (and a number beyond range is told through them).
        Services services;
        float latitude = 0; // the project climate's, degrees
        // The opener's sun-path module, found when first needed.
        RequiredFunction<SunPathModule &()> module;
        // After Ok copied the horizon back: the caller stamps the project as changed and recalculates.
        RequiredFunction<void()> accepted;
        // The question before accepting uncalculated changes or dropping the parts.
        RequiredFunction<QMessageBox::StandardButton(const QString &)> ask;
        // A message to the user.
        RequiredFunction<void(const QString &)> tell;
        // A row of the factor table into window group 0..4: direct and diffuse, cold and warm part. The
        // rows' buttons are hidden without it (the collectors have no window groups).
        std::function<void(int group, float dirCold, float dirWarm, float diffCold, float diffWarm)>
            optionalPutToProgram{};
        // After the horizon was reset to a simple one: opens the simple dialog. Without it the dialog only
        // closes, and its opener shows the simple dialog the next time (the collectors' window).
        std::function<void()> optionalSwitchToSimple{};
        // Where the printout's PDF goes, and the user told so.
        plat::PrintOutput print{};
        // How the machine writes numbers: the diagram's labels, the factor boxes, the printout.
        NumberFormat numbers{};
        // The solar collectors' horizon, given by the year's cumulative share of hours (day part 1..2,
        // class -100..100) that spreads the factors over the outdoor temperatures on Ok; none for the
        // building's horizon, which spreads nothing.
        std::optional<RequiredFunction<float(int dayPart, int tempClass)>> collectorsPartOfYear{};
        // Language text n; the Swedish words where the file lacks the text (an empty answer).
        RequiredFunction<std::string(int)> text;
        // The file dialog of the horizon's Load and Save.
        WindowDesktop &desktop;
        // The printout's print job: its settings, whose language names the file, and its page frame's
        // header boxes.
        ProgramSettings &settings;
        RequiredFunction<PageFrameInputs()> frameInputs;

        bool collectors() const { return collectorsPartOfYear.has_value(); }
    };

    HorizontalShading(ShadingFactor &target, Context context, QWidget *parent = nullptr);
    ~HorizontalShading() override;

    ShadingFactor &working() { return edit_; }
    std::int16_t OkMode() const { return okMode_; }
    QLineEdit *value(int i) const; // the part editor's box i (0..11 of the record, 8 and 9 unused)
    QLineEdit *factor(int column, int row) const;

    // The part editor's previews, from its boxes.
    void Draw();
    // The horizon's page, to a PDF file in the print folder; returns the file, empty when it failed.
    QString PrintIt();
    // Row 0..4 of the factor table into the project's window group of the same number.
    void PutToTheProgram(int row);

    void Add();
    void Change(int listIndex);
    void Del(int listIndex);
    void Simulate();
    // The horizon file: a refused file leaves the horizon as it was and tells why.
    bool loadFile(const std::filesystem::path &file);
    bool saveFile(const std::filesystem::path &file);
    // The file commands: loading asks first whether the parts may go, saving replaces a file unasked.
    void load_Click();
    void Save_Click();
    // The help of "?" button i (0..8), placed beside the button.
    void Questionmark(int i);
    void connectRows();
    // The elevation-angle help's three lines from its boxes.
    void showAngles();

    // The context's sun-path module.
    static SunPathModule &moduleOf(const Context &context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void gatherArrays();
    class Window;
    void WriteParts();
    void drawDiagram();
    SunPathModule &module() const;
    void calculate(bool makesCurrent);
    bool mayDropParts(const QString &question);
    void switchToSimple();
    void showManual();
    void showPartZero();
    void showEditCopy();
    QString text(int n, const char *swedish) const;
    void readPart(ShadingFactorData &part) const;
    double typedFactor(int column, int row) const;
    void writePart(const ShadingFactorData &part, const QString &heading, bool editableEnds);
    void okClicked();
    void cancelClicked();
    void tell(const QString &text);

    std::unique_ptr<Ui::HorizontalShading> ui_;
    std::array<QAbstractButton *, 9> questionmarks_{}; // from the form, gathered once
    // Gathered once as well: the part editor's boxes (8 and 9 unused), the factor table by column and row,
    // the small diagrams and their summer and winter value labels.
    std::array<QLineEdit *, 12> values_{};
    std::array<std::array<QLineEdit *, 5>, 4> factors_{};
    std::array<plat::PictureBox *, 10> results_{};
    std::array<QLabel *, 10> somV_{};
    std::array<QLabel *, 10> vinV_{};
    std::unique_ptr<Window> window_;
    ShadingFactor &target_;
    Context context_;
    ShadingFactor edit_;
    std::int16_t okMode_ = 0;
    int selected_ = -1;
    SunPathModule *ownModule_ = nullptr;
};

} // namespace qel
