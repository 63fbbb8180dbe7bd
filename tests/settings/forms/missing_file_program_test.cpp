#include "platform/qt/qt_message_loop.h"
#include "settings/forms/missing_file_window.h"
#include "settings/settings_fixture.h"
#include "ui/forms/grunden_window_inputs.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class MissingFileProgramTest : public qeltest::SettingsTest {};

TEST_F(MissingFileProgramTest, TheWindowAnswersThroughTheSettingsObject) {
    qel::ProgramSettings &s = settings();
    s.Language().setStrings(7554, "Welcome!");
    s.Language().setStrings(286, "&OK");
    const fs::path climate = root.path() / "Climate";
    fs::create_directories(climate);
    qeltest::writeAll(climate / "37416 Stockholm.clm", "x");
    qeltest::writeAll(climate / "37417 Uppsala.clm", "x");

    plat::FormSlot<qel::StartSelectFile> slot;
    qel::StartSelectFile &w = slot.load(qel::programMissingFileContext(slot));
    w.FileNameT()->setCaption("37416 Stockholm.CLM");
    w.DirPath()->setText(QString::fromStdString(climate.string()));
    w.File1()->setPattern("*.clm");
    qel::IniDirChosen() = 0;
    w.show();
    EXPECT_EQ(w.Label3()->Caption(), "Welcome!") << "the window's texts are translated when it shows";
    EXPECT_EQ(w.ok()->Caption(), "&OK");

    QTimer::singleShot(0, &w, [&w] { w.ok()->click(); });
    plat::QtMessageLoop loop;
    qel::waitForMissingFileAnswer(
        loop, {s.AnserString, s.AnserString2, s.AnserString3, s.AnserLogical, qel::IniDirChosen()});
    EXPECT_EQ(s.AnserString, "¤ok");
    EXPECT_EQ(s.AnserString2, climate.string());
    EXPECT_EQ(s.AnserString3, "37416 Stockholm.clm");
    EXPECT_EQ(qel::IniDirChosen(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
