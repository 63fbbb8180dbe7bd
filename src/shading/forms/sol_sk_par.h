#pragma once
// The solar-shading device dialog (SolSkPar, "Solskydds Parametrar"): standard devices per facade, the
// limits and factors of the edited window group with their schematic graph, one set of values for all
// facades, and the table of all five groups with its graph. It edits the working level; the dialogs
// that open it take that level into the project.
#include "common/prompt.h"
#include "common/required_function.h"
#include "common/services.h"
#include "shading/shade_device_params.h"

#include "platform/qt/form.h"

#include <QDialog> // the dialog codes of result()

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

#include <array>
#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QRadioButton;

namespace Ui {
class SolSkPar;
}

namespace qel {

// The program's part of the solar-shading device dialog's context (the climate's limits, the language,
// the prompt given), built by the program for every opener; the opener adds what it edits. At namespace
// scope so that an opener's program part can name it without the dialog.
struct SolarShadeProgram {
    Services services;                       // numbers typed, messages and questions
    RequiredFunction<std::string(int)> text; // language text n; empty where the file lacks it
    float climateLow = -999;                 // SolSkParA(1), °C
    float climateHigh = -999;                // SolSkParB(1), °C
};

class SolSkPar : public plat::Form {
    Q_OBJECT
public:
    using ProgramContext = SolarShadeProgram;
    struct Context : ProgramContext {
        ShadeDeviceLevel &working;        // ShadeOnTempEdit, ShadeFaktorDirEdit, ShadeFaktorDiffEdit
        std::array<float, 6> &stdTypeWin; // ShadeStdTypeWin, facades 1..4
        std::int16_t &sameAllEdit;        // ShadeSameAllEdit
        int editedGroup = 0;              // ShadeEditFromSpec: -1 a construction type, 0..4
        // Receives the group the dialog worked on last, however closed; none where the opener edits one
        // construction type and keeps no group.
        std::int16_t *optionalLastGroup = nullptr;
        // Renews the project's change stamp; none where the opener's own OK takes the values into the
        // project and stamps it.
        std::function<void()> optionalStamp{};
    };

    // The context of every opener: the program's part its builder gives for the opener's prompt, and the
    // level, the standard types and the flag the opener edits, on the group given (-1: one construction
    // type, which keeps no group).
    static Context contextOf(const RequiredFunction<ProgramContext(Prompt &prompt)> &program, Prompt &prompt,
                             ShadeDeviceLevel &working, std::array<float, 6> &stdTypeWin,
                             std::int16_t &sameAllEdit, int editedGroup,
                             std::int16_t *optionalLastGroup = nullptr);

    explicit SolSkPar(Context context, QWidget *parent = nullptr);
    ~SolSkPar() override;

    // Shows the dialog modally over `owner` on copies of the level, the type choices and the flag the
    // context names; only an OK that closes it writes them back, so Cancel or the title bar leaves them as
    // they were, cell edits and standard choices included. Returns whether OK closed it.
    static bool edit(Context context, QWidget *owner);

    const ShadeDeviceEditor &editor() const { return editor_; }
    // Accepted once an OK closed it, in the codes a dialog's caller knows; Rejected before.
    QDialog::DialogCode result() const { return accepted_ ? QDialog::Accepted : QDialog::Rejected; }
    // Cancel: closes, nothing written back.
    void reject() { close(); }
    // The option of a standard type (facade 1..4, type 0..5); nullptr outside them.
    QRadioButton *standard(int facade, int type) const;
    QLineEdit *cell(int row, int column) const; // the table: Datadir1, Datadiff1, Datatemp1, Datatemp2,
                                                // Datadir2, Datadiff2

    // Loading, and again by "show data".
    void Load();
    void DrawLimitGraph();
    void DrawGraph2(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void gatherArrays();
    std::string text(int n, const char *design) const;
    void translate();
    void applySame();
    void chooseStandard(int facade, int type);
    void typedStandardValue();
    void typedAdvanced(int focus);
    void lookAtAll();
    void readRow(int row);
    void setRow(int row);
    void tableOk();
    void okClicked();
    int directionFacade() const;
    void setBox(QLineEdit *box, double value);

    std::unique_ptr<Ui::SolSkPar> ui_;
    bool accepted_ = false;
    // The control arrays, gathered from the form once.
    std::array<QCheckBox *, 5> Facade{};
    std::array<QPushButton *, 5> ShowData{}, ReadData{}, SetData{};
    std::array<QLabel *, 5> RowName{}, StdName{}; // StdName 1..4
    std::array<QLabel *, 4> SolvHead{};
    std::array<QLabel *, 6> ColHead{};
    std::array<QLineEdit *, 6> TA{};
    std::array<QLineEdit *, 4> Solv{};
    std::array<std::array<QRadioButton *, 6>, 5> StdSel{}; // [facade 1..4][type]
    std::array<std::array<QLineEdit *, 6>, 5> cells{};     // [row][column]
    Context context_;
    ShadeDeviceEditor editor_;
    // Which "Avancerat" box last had the focus: factor i is i + 1, lower limit 5, upper limit 6; 0 none.
    int FocusBox = 0;
    // Set while a value box of "Standard lösningar" has the focus.
    bool FocusTA = false;
    std::array<QString, 6> RowCopy;
};

} // namespace qel
