#pragma once
// The extra electricity users' window (ExtraEl): five rows of the working list with a scroll bar, the
// line count and the totals. Every user action goes to the list model; the rows are painted from it.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "loads/extra_el_list.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "printing/page_frame.h"

#include <array>
#include <functional>
#include <memory>

class QScrollBar;

namespace Ui {
class ExtraEl;
}

namespace qel {

class ProgramSettings;

class ExtraEl : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    struct Context {
        ExtraElHost &host; // the project's lines, its stamp and run; it outlives the window
        // The program's settings when they are needed: the language and the print set-up.
        RequiredFunction<ProgramSettings &()> settings;
        Services services; // numbers typed and shown, the print's messages
        // The program's page frame of the print, made when Print is pressed.
        RequiredFunction<PageFrameInputs()> frameInputs;
        WindowDesktop &desktop; // the current form the main window's delete command reaches
    };
    ExtraEl(State &state, Context context, QWidget *parent = nullptr);
    ~ExtraEl() override;

    ExtraElList &list() { return list_; }
    // Paints the rows, the count and the totals.
    void sco_upp();
    // The main window's delete command.
    void Tabort_Click();
    // Prints the working list, unsaved edits included, to a PDF file in the documents folder; returns
    // the file, empty when it failed (and the user was told).
    QString EEF_Print_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The dialog becomes the window in use, so the main window's delete command reaches it.
    void userActivated() override;

private:
    ExtraElHost &host_;
    RequiredFunction<ProgramSettings &()> settings_;
    Services services_;
    RequiredFunction<PageFrameInputs()> frameInputs_;
    WindowDesktop &desktop_;
    ExtraElList list_;
    bool painting_ = false;
    QScrollBar *scroll_ = nullptr; // from the form
    // The control arrays of the form, gathered once.
    // Row r's box of field f (0 Text1 .. 5 Text6) and its label n (Label1 .. Label9).
    plat::TextBox *field(int f, int r) const;
    plat::Label *header(int n, int r) const;
    std::array<std::array<plat::TextBox *, 5>, 6> fields_{};
    std::array<std::array<plat::Label *, 5>, 9> headers_{};
    std::array<plat::TextBox *, 5> text1_{};
    std::array<plat::TextBox *, 5> text2_{};
    std::array<plat::TextBox *, 5> text3_{};
    std::array<plat::ComboBox *, 5> combo1_{};
    std::array<plat::Label *, 5> label0_{};
    std::array<plat::Label *, 5> text7_{};
    std::array<plat::Label *, 5> text8_{};
    std::unique_ptr<Ui::ExtraEl> ui_;
};

// The main window's Edit > Delete: the extra electricity dialog's delete command when that dialog (language
// text 209 names it) was the window in use before the main window (previous); nothing otherwise.
void MNUEdit_delete_Click(QWidget *previous, const Services &services);

} // namespace qel
