#pragma once
// The start window: the opening picture, the version, the progress of the start, the start choices and
// the check box that skips them at later starts. Its handlers only record what the user did; the start-up
// sequence reads the variables. While the sequence runs, the events that would unload the window are
// ignored, and closing it ends the program as "Avsluta QEL" does.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "startup/start_choices.h"

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class Present;
}

namespace qel {

class Present : public plat::Form {
    Q_OBJECT
public:
    struct State {
        StartWindowVariables v;
        bool startupRunning = true;
        bool ended = false; // "Avsluta QEL" or the window closed while the start ran
        int hovered = -1;   // the choice item under the mouse
        // Ends the program at once; the start-up is told through ended.
        std::function<void()> endProgram;
    };

    explicit Present(State &state, QWidget *parent = nullptr);
    ~Present() override;

    plat::TextBox *TextIn(int index) const;

    // The picture behind choice index.

    plat::Image *ImaBackg(int index) const;
    plat::PictureBox *pic(const char *name, int index = -1) const {
        return find<plat::PictureBox>(name, index);
    }
    plat::Label *label(const char *name, int index = -1) const { return find<plat::Label>(name, index); }
    plat::CheckBox *DERSTCheck() const;
    plat::CommandButton *ShutDown() const;

    // The texts in the user's language (the text numbers of the tags).
    void translate();
    // The colours of the choice items with the mouse over item hovered (-1 none).
    void colourChoices(int hovered);
    // The opening picture at height h of the inner height (twips), the width in proportion.
    void sizeFront(double h);
    // While the opening picture shrinks, what it uncovers is drawn from one picture of the window beneath
    // it, taken when the shrinking begins; off, the window keeps what it shows, and the controls paint
    // themselves again only when one may have changed meanwhile. A click that hides the opening picture
    // ends it too.
    void coverWhileShrinking(bool on);

    void react(StartWindowEvent event);
    // The program unloads the window (the start is over, or a project is opened from the recent list).
    void closeByProgram();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool queryUnload() override;

private:
    // The opening picture's title and the version lines, drawn in the window's bold font at their size.
    std::array<QLabel *, 3> scaledCaptions() const;

    State &state_;
    bool closingByProgram_ = false;
    // The control arrays of the form, gathered once.
    std::array<plat::TextBox *, 7> textIn_{};
    std::array<plat::Image *, 5> imaBackg_{};
    std::unique_ptr<Ui::Present> ui_;
    std::unique_ptr<QWidget> cover_;
};

} // namespace qel
