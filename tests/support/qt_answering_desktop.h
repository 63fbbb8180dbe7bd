#pragma once
// A desktop of a test's own: it records every file dialog asked and document opened and answers each
// dialog with the next path given (a cancel when none is left), while the program's own file dialog fails
// the test if anything still asks it.
#include "common/forms/file_dialog.h"
#include "common/forms/form_translation.h"
#include "common/forms/window_desktop.h"
#include "ui/forms/program_desktop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qeltest {

class AnsweringDesktop : public qel::WindowDesktop {
public:
    AnsweringDesktop() : before_(std::move(qel::fileDialogHook())) {
        qel::fileDialogHook() = [](const qel::FileDialogRequest &r) {
            ADD_FAILURE() << "the program's file dialog was asked: " << r.title;
            return std::string();
        };
    }
    ~AnsweringDesktop() override { qel::fileDialogHook() = std::move(before_); }
    AnsweringDesktop(const AnsweringDesktop &) = delete;
    AnsweringDesktop &operator=(const AnsweringDesktop &) = delete;

    std::string askFile(QWidget *, const qel::FileDialogRequest &request) override {
        asked.push_back(request);
        if (answers.empty())
            return {};
        std::string next = answers.front();
        answers.erase(answers.begin());
        return next;
    }
    void openDocument(const std::string &path) override { opened.push_back(path); }
    qel::FormGlobals &forms() override { return qel::formGlobals(); }

    std::vector<std::string> answers;
    std::vector<qel::FileDialogRequest> asked;
    std::vector<std::string> opened;

private:
    qel::FileDialogHook before_;
};

} // namespace qeltest
