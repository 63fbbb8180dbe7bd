#pragma once
// Relocor's one window: the file to move, the copy choice, the target drive (a mounted volume) and folder.
#include "relocor_core.h"

#include <QWidget>

#include <functional>
#include <memory>

class QFileSystemModel;
namespace Ui {
class Form1;
}

namespace relocor {

class RelocorWindow : public QWidget {
    Q_OBJECT
public:
    explicit RelocorWindow(QWidget *parent = nullptr);
    ~RelocorWindow() override;

    Ui::Form1 &ui() { return *ui_; }
    // The question with Yes and No; true for Yes.
    void setAsk(std::function<bool(const QString &)> ask) { ask_ = std::move(ask); }
    // How a failure is shown.
    void setReport(std::function<void(const QString &)> report) { report_ = std::move(report); }

    // Chooses the drive that holds the folder and the folder in it; false when it is not an existing folder.
    bool chooseFolder(const QString &folder);
    QString targetFolder() const;
    // "Flytta".
    void moveOrCopy();

private:
    void fillDrives();
    void showDrive(int row);
    void findFile();

    std::unique_ptr<Ui::Form1> ui_;
    QFileSystemModel *model_ = nullptr;
    std::function<bool(const QString &)> ask_;
    std::function<void(const QString &)> report_;
};

} // namespace relocor
