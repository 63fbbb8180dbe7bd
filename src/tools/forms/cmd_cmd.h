#pragma once
// The command window: short typed commands that switch the debug and presentation flags. Modal. Every change
// of the command text runs it; the right mouse button shows or hides the list of commands.
#include "common/required_function.h"
#include "tools/debug_commands.h"

#include "platform/qt/form.h"

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Ui {
class CmdCmd;
}

namespace qel {
class Language;
class Prompt;

class CmdCmd : public plat::Form {
    Q_OBJECT
public:
    // recalculate runs when the window is closed with its button.
    // prompt shows the refusals of its boxes.
    CmdCmd(tools::DebugSwitches switches, RequiredFunction<void()> recalculate, const Language &language,
           Prompt &prompt, QWidget *parent = nullptr);
    ~CmdCmd() override;

    QLineEdit *Kommando() const;
    QComboBox *Help() const;
    QListWidget *Result() const;
    QGroupBox *ResultFrame() const;
    QPushButton *Cancel() const;
    // The right mouse button on the window's free area.
    void toggleCommandList();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void run(const QString &text);

    std::unique_ptr<Ui::CmdCmd> ui_;
    tools::DebugSwitches switches_;
    RequiredFunction<void()> recalculate_;
};

// The main window's "Kommandotolk": modal over parent.
void showCmdCmd(tools::DebugSwitches switches, RequiredFunction<void()> recalculate, const Language &language,
                Prompt &prompt, QWidget *parent = nullptr);

} // namespace qel
