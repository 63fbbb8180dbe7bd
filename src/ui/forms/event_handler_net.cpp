/*
 * Stops exceptions at the event loop: each event delivered through notify runs inside
 * catchHandlerFaults, which passes the first fault to reportEventHandlerFault. That logs it, backs
 * up the open project and shows a message. The reporting flag, one per application object, keeps
 * faults raised under that message from opening another.
 */
#include "ui/forms/event_handler_net.h"

#include "common/helper_services.h"
#include "common/program_services.h"
#include "settings/backup.h"
#include "startup/calculation_run.h"
#include "startup/program_state.h"

#include <cstdio>
#include <exception>

namespace qel {

namespace {

constexpr int kFaultText = 8790;
constexpr int kKeptWithCopyText = 8791;
constexpr int kKeptWithoutCopyText = 8792;

} // namespace

void reportEventHandlerFault(const std::string &what) {
    std::fprintf(stderr, "event handler fault: %s\n", what.c_str());
    // Without program state there is no project to back up, so standard error is the only report.
    if (!hasState())
        return;
    std::string problem;
    try {
        problem = BackUpOpenProjectNow();
    } catch (const std::exception &e) {
        problem = e.what();
    }
    // An empty problem means the backup succeeded; a returned or thrown error text takes the
    // path's place.
    const std::string kept = problem.empty() ? languageText(kKeptWithCopyText) + backupProjectPath().string()
                                             : languageText(kKeptWithoutCopyText) + problem;
    try {
        currentPrompt().messageBox(languageText(kFaultText) + what + "\n\n" + kept, MsgButtons::OK,
                                   MsgIcon::Exclamation, "QEL");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "the fault could not be shown: %s\n", e.what());
    }
}

bool catchHandlerFaults(const std::function<bool()> &deliver, bool &reporting) {
    // Copied out so the exception is finished before the message box starts its own event loop.
    std::string what;
    try {
        return deliver();
    } catch (const std::exception &e) {
        what = e.what();
    } catch (...) {
        what = "?";
    }
    if (reporting) {
        std::fprintf(stderr, "event handler fault: %s\n", what.c_str());
        return false;
    }
    reporting = true;
    reportEventHandlerFault(what);
    reporting = false;
    return false;
}

bool ProgramApplication::notify(QObject *receiver, QEvent *event) {
    return catchHandlerFaults([&] { return QApplication::notify(receiver, event); }, reporting_);
}

} // namespace qel
