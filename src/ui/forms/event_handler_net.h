#pragma once
// The net under every event handler: an exception that leaves a handler is caught where the event loop
// called it, so one fault in one window never ends the program and loses the open project. The user is
// told what failed, and the open project stays open with a copy written to the backup folder.
#include <QApplication>

#include <functional>
#include <string>

namespace qel {

// What the net does with a fault that left a handler: writes the open project's backup and tells the
// user what failed and where the copy is.
void reportEventHandlerFault(const std::string &what);

// The net itself: deliver()'s answer, or false after an exception left it and was reported. reporting is
// set while a fault's message is up (the event loop runs inside it); a second fault then only goes to
// standard error.
bool catchHandlerFaults(const std::function<bool()> &deliver, bool &reporting);

// Delivers every event as QApplication does, with the net around it.
class ProgramApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;

private:
    bool reporting_ = false;
};

} // namespace qel
