#pragma once
// The About window: the program's version lines, a link to its home page and the start-up option "do not
// choose a project at start" (the setting WorkingMode). A click on its button, its version heading or its
// background, or any key, closes it.
#include "platform/qt/form.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;
class QUrl;

namespace Ui {
class Present1;
}

namespace qel {

class ProgramSettings;

// What the About window shows and sets: the settings object's texts, start type and home page, and the
// program year the window records.
struct AboutSources {
    ProgramSettings &settings;
    std::int16_t &programYear;
};

class AboutWindow : public plat::Form {
    Q_OBJECT
public:
    explicit AboutWindow(const AboutSources &sources, QWidget *parent = nullptr);
    ~AboutWindow() override;

    const Ui::Present1 &controls() const { return *ui_; }
    QTimer *Iconx() const { return iconx_; }

    // Opens a web address; the desktop's browser unless a test replaces it.
    std::function<bool(const QUrl &)> openAddress;

    void DERSTCheck_Click();
    void Label2_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ProgramSettings &settings_;
    std::unique_ptr<Ui::Present1> ui_;
    QTimer *iconx_;
};

// The Help menu's About command: one window in open, made when there is none and brought forward otherwise.
AboutWindow &showAboutWindow(QPointer<AboutWindow> &open, const AboutSources &sources, QWidget *parent);

} // namespace qel
