#pragma once
// "Redigera materialtabeller" (Edit_Uval): the material library in a working table, edited by name, kind,
// value and thickness, with add, remove, variants, sorting, the built-in list and a printout. Only OK
// writes the library, and it tells the opener where every material went so the layer types can follow.
#include "common/required_function.h"
#include "common/services.h"
#include "construction/material_table_edit.h"
#include "construction/page_print.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/print_output.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Ui {
class Edit_Uval;
}

namespace qel {

struct ConstructionWindowsState;
class Language;
class Uval_calc;

class Edit_Uval : public plat::Form {
    Q_OBJECT
public:
    struct State {
        plat::PrintOutput print{}; // where the printout goes, and the user told so
    };
    // accepted runs after OK wrote the library, with the new number of every material loaded (kRemoved
    // for a removed one). services: the texts, the numbers shown and typed, the questions.
    // print: the printout's settings and page frame.
    Edit_Uval(State &state, Material &library, const Services &services, const Language &language,
              ConstructionPagePrint print, RequiredFunction<void(const std::map<int, int> &)> accepted,
              QWidget *parent = nullptr);
    ~Edit_Uval() override;

    MaterialTableEdit &edit() { return edit_; }
    // The working table printed; the PDF's path, empty when it could not be written.
    QString skriv_Click();
    bool printing() const { return printing_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillList();
    void showSelected();
    void design(int kind);
    void takeaway_Click();
    void ater_Click();
    void ok_k_Click();

    State &state_;
    Material &library_;
    Services services_;
    const Language &language_;
    ConstructionPagePrint print_;
    RequiredFunction<void(const std::map<int, int> &)> accepted_;
    MaterialTableEdit edit_;
    bool filling_ = false;
    bool printing_ = false, abortPrint_ = false;
    std::unique_ptr<Ui::Edit_Uval> ui_;
    std::array<plat::OptionButton *, 3> typ_{};
};

// Opens the material-table editor modally over the layered-construction calculator; its OK moves the
// calculator's layer types with their materials and refreshes its lists.
void showEdit_Uval(ConstructionWindowsState &windows, Uval_calc &calculator);

} // namespace qel
