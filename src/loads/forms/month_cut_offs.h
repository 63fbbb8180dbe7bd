#pragma once
// The monthly operating periods dialog (MonthCutOffs, "Månads-driftstider"): month by month, as a
// percentage of the month or as days, when the building and its six load groups are in operation. Rows
// may follow another row; a period panel enters a break or an operating period. On acceptance the
// calculation's monthly tables are written, the project is stamped as changed and recalculated.
#include "common/required_function.h"
#include "common/services.h"
#include "loads/forms/schedule_controls.h"
#include "loads/month_run_periods.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class MonthCutOffs;
}

namespace qel {

class LoadsHost;

class MonthCutOffs : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    struct Context {
        // Language texts, from the opener.
        RequiredFunction<std::string(int)> strings;
        // Prints the page of monthly operating times (kind 1 percent, 2 days; values(row 0..6, month
        // 0..12) as the boxes show them) and tells the user where it went; its file, or empty.
        RequiredFunction<QString(int kind, const std::vector<std::vector<std::string>> &values)> print;
        Services services; // numbers typed and shown
    };

    // Edits the monthly operation of host, the project side of the loads.
    MonthCutOffs(State &state, LoadsHost &host, Context context, QWidget *parent = nullptr);
    ~MonthCutOffs() override;

    // The box of row 0..6 at index month (0 the total, 1..12 the months); nullptr for another row.
    plat::TextBox *TextArea(int row, int month) const;
    // Bar n (1..12; any other n is bar 12) of row 0..6.
    ShapeBox *Select_Shape(int n, int row) const;
    void DrawShape(int row, int kind);

    std::int16_t InputKind() const { return inputKind_; }
    // The Print button: the page of the boxes as they stand, through the opener's print; its file.
    QString Print_Click();
    double WorkValue(int kind, int row, int month) const { return workValues_.at(kind).at(row).at(month); }

private:
    std::string Strings(int n) const;
    void build();
    void buildRows();
    void Form_Load();
    void ChckTpart(int row, int month);
    void Kopia_Click(int row);
    void Inputdata_MouseUp(int index);
    void Reset_Click(int row);
    void openPeriodPanel(int mode);
    void Ok_u_Click();
    void ok_Click(int index);
    void Cancel_Click();
    // Sets a box's text; the same text is no change and runs nothing.
    void setBox(int row, int month, const QString &text);
    bool percentSelected() const;
    MonthValues shownValues(int row) const;

    LoadsHost &host_;
    Context context_;
    // (kind 0..1, row 0..10, month 0..12): the values as entered, the working copy of MonthRunLink.
    vb::OffsetArray<vb::OffsetArray<vb::OffsetArray<double, 0, 12>, 0, 10>, 0, 1> workValues_{};
    vb::OffsetArray<std::int16_t, 0, 10> modeSnapshot_{};
    std::int16_t inputKind_ = 1;
    std::int16_t loaded_ = 0;
    std::int16_t periodMode_ = 1;
    // The control arrays of the form, gathered once.
    std::array<plat::TextBox *, 4> dates_{};
    std::array<plat::OptionButton *, 2> inputdata_{};
    std::array<qel::ShapeBox *, 2> shape1_{};
    std::array<plat::CommandButton *, 2> ok_{};
    std::array<plat::CommandButton *, 3> cancel_{};
    std::array<plat::CheckBox *, 7> selectIt_{};
    // Each row's selection strip, copy list and reset button, made when the window is built.
    std::vector<CanvasBox *> showSelection_;
    std::vector<plat::ComboBox *> kopia_;
    std::vector<plat::CommandButton *> reset_;
    // The month boxes of each row, and the selection marks of its months (12: the whole strip).
    std::vector<std::vector<plat::TextBox *>> textArea_;
    std::vector<std::array<qel::ShapeBox *, 12>> selectShape_;
    std::unique_ptr<Ui::MonthCutOffs> ui_;
};

} // namespace qel
