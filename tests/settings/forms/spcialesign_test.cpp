#include "settings/forms/settings_windows_state.h"
#include "settings/forms/spcialesign.h"

#include "common/forms/window_slot.h"
#include "platform/qt/form_controls.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/test_env.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

class SpecialSigns : public ::testing::Test {
protected:
    SpecialSigns() {
        parent.folder = dir.path().string();
        lang.Parent = &parent;
        qeltest::writeAll(dir / "Svenska.cod", "287\t&Avbryt nu\r\n");
        std::string name = "Svenska.cod";
        lang.SetLanguage(name);
    }
    qel::ScopedProgramState state;
    qeltest::TempDir dir;
    qeltest::FakeLanguageParent parent;
    qel::Language lang;
};

TEST_F(SpecialSigns, ButtonsCopyTheirSignAlone) {
    QClipboard *clipboard = QApplication::clipboard();
    auto *before = new QMimeData;
    before->setHtml("<b>old</b>");
    before->setImageData(QImage(4, 4, QImage::Format_RGB32));
    clipboard->setMimeData(before);

    qel::Spcialesign &form = qel::showSpcialesign(qel::settingsWindows().spcialesign(), lang);
    EXPECT_EQ(form.Caption(), "Copy speciale sign");
    EXPECT_EQ(form.find<plat::CommandButton>("Cancel")->Caption(), "&Avbryt nu") << "text 287";

    auto &signs = form.array<plat::CommandButton>("specsignz");
    const char *const expected[] = {"°", "²", "³", "±", "½"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(signs(i)->Caption(), QString::fromUtf8(expected[i])) << i;
    EXPECT_EQ(signs(0)->Width(), signs(0)->Height()) << "square buttons";
    EXPECT_LT(signs(0)->Left(), signs(1)->Left());
    EXPECT_GT(form.find<plat::CommandButton>("Cancel")->Left(), signs(4)->Left());

    signs(1)->click();
    signs(3)->click();
    const QMimeData *now = clipboard->mimeData();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->text(), "±");
    EXPECT_FALSE(now->hasHtml()) << "whatever the clipboard held before is gone";
    EXPECT_FALSE(now->hasImage());
    EXPECT_TRUE(form.isVisible()) << "stays open for the next sign";
}

TEST_F(SpecialSigns, OpeningAgainBringsTheSameWindowAndCancelUnloads) {
    qel::Spcialesign &first = qel::showSpcialesign(qel::settingsWindows().spcialesign(), lang);
    EXPECT_EQ(&qel::showSpcialesign(qel::settingsWindows().spcialesign(), lang), &first);
    auto &slot = qel::settingsWindows().spcialesign();
    first.find<plat::CommandButton>("Cancel")->click();
    EXPECT_FALSE(slot.isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qel::Spcialesign &second = qel::showSpcialesign(qel::settingsWindows().spcialesign(), lang);
    EXPECT_TRUE(second.isVisible());
    EXPECT_TRUE(slot.isLoaded());
}

} // namespace
