#pragma once
// The small panels the program tells and asks through: the check question with yes, no and (in a series
// of checks) "no more checks", the notice with a single button, and the short notice that closes by its
// own timer.
#include "common/required_function.h"
#include "platform/qt/form.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class QMdiArea;
class QTimer;

namespace Ui {
class Ok_Form;
class Mes_form;
class Message;
class Message_ok;
} // namespace Ui

namespace qel {

// The answers of the check question.
inline constexpr std::int16_t kCheckYes = -1;
inline constexpr std::int16_t kCheckNo = 0;
inline constexpr std::int16_t kCheckNoMoreChecks = 12;

// What a panel's opener hands it: how the main window's mouse pointer is put back to normal (an hourglass
// the caller left must not stay over the panel) and where the answer is kept for the opener, if anywhere.
struct PanelHandover {
    RequiredFunction<void()> normalPointer;
    std::int16_t *answer = nullptr;
};

// The check question: the explanation, the question and, with offerSkip (a caller's series of checks),
// the third button that skips the remaining checks.
class Ok_Form : public plat::Form {
    Q_OBJECT
public:
    Ok_Form(const std::string &info, const std::string &question, bool offerSkip,
            RequiredFunction<void()> normalPointer, QWidget *parent = nullptr);
    ~Ok_Form() override;

    const Ui::Ok_Form &controls() const { return *ui_; }
    // -1 yes, 0 no (also when closed otherwise), 12 no more checks.
    std::int16_t answer() const { return answer_; }

private:
    void answerWith(std::int16_t answer);

    std::unique_ptr<Ui::Ok_Form> ui_;
    RequiredFunction<void()> normalPointer_;
    std::int16_t answer_ = kCheckNo;
};

// The notice with its one button; its answer is always 0.
class Mes_form : public plat::Form {
    Q_OBJECT
public:
    Mes_form(const std::string &info, const std::string &text, RequiredFunction<void()> normalPointer,
             QWidget *parent = nullptr);
    ~Mes_form() override;
    const Ui::Mes_form &controls() const { return *ui_; }

private:
    std::unique_ptr<Ui::Mes_form> ui_;
    RequiredFunction<void()> normalPointer_;
};

// The short notice in the main window's client area; it closes 1.2 s after startTimer, or when its caller
// closes it.
class Message : public plat::Form {
    Q_OBJECT
public:
    Message(const std::string &text, QMdiArea &clientArea);
    ~Message() override;
    const Ui::Message &controls() const { return *ui_; }
    QTimer *Stopme() const { return stopme_; }
    void startTimer();

private:
    std::unique_ptr<Ui::Message> ui_;
    QTimer *stopme_;
};

// The project file's information with its OK button, placed as the short notice.
class Message_ok : public plat::Form {
    Q_OBJECT
public:
    Message_ok(const std::string &text, QMdiArea &clientArea);
    ~Message_ok() override;
    const Ui::Message_ok &controls() const { return *ui_; }

private:
    std::unique_ptr<Ui::Message_ok> ui_;
};

// The notice about a project file being read, in the main window's client area. waitForOk: the reader
// waits until OK is pressed or the time is up (the notice's timer "TimeUp"); otherwise the short notice
// shows and closes by its own timer.
void ShowFileNotice(const std::string &text, bool waitForOk, QMdiArea &clientArea,
                    std::chrono::milliseconds waitAtMost = std::chrono::seconds(20));

// Asks the check question modally and keeps the answer where the handover says.
std::int16_t AskCheckQuestion(const std::string &info, const std::string &question, bool offerSkip,
                              const PanelHandover &handover, QWidget *parent = nullptr);
// Shows the notice modally; the kept answer becomes 0.
void ShowNotice(const std::string &info, const std::string &text, const PanelHandover &handover,
                QWidget *parent = nullptr);

} // namespace qel
