#pragma once
// The project identity window: the open project's simulation id (its change stamp), the format number of
// its file and the name and date of that file, with the offer to take the project over as one's own.
#include "platform/qt/form.h"

#include <memory>
#include <string>

namespace Ui {
class FileIDShow;
}

namespace qel {

struct Project;

// What the window shows.
struct ProjectIdentity {
    std::string simulationId;
    std::string programVersion;
    std::string fileName;
    std::string fileDate; // "yyyy/MM/dd hh:mm:ss"; empty and hidden when the file is not there
    bool dateShown = false;
};
ProjectIdentity describeProject(const Project &p);
ProjectIdentity describeOpenProject();

// Asks, and on Yes gives the project the current file format, no file and a new change stamp, so it
// counts as changed and its next save asks for a file. True when it was taken over.
bool TakeProjectOver(Project &p);
bool TakeProjectOver();

class FileIDShow : public plat::Form {
    Q_OBJECT
public:
    // project: the project whose identity the window shows and takes over.
    explicit FileIDShow(Project &project, QWidget *parent = nullptr);
    ~FileIDShow() override;

    const Ui::FileIDShow &controls() const { return *ui_; }
    void showIdentity();
    void SetMe_Click();

private:
    Project &project_;
    std::unique_ptr<Ui::FileIDShow> ui_;
};

void showFileIDShow(Project &project, QWidget *parent);

} // namespace qel
