// Every file dialog asks through one hook; the filters of both spellings reach Qt's form.
#include "common/forms/file_dialog.h"
#include "platform/qt/qt_translations.h"
#include "startup/program_state.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>
#include <QListView>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(FileDialogs, FiltersInBothSpellingsBecomeQtFilters) {
    const struct {
        const char *filter, *qt;
    } cases[] = {
        {"konstruktion (*.qem)|*.qem|Alla filer (*.*)|*.*", "konstruktion (*.qem);;Alla filer (*.*)"},
        {"Text|*.txt;*.log", "Text (*.txt *.log)"},
        {"Schema (*.bsm)|*.bsm", "Schema (*.bsm)"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qel::qtFileFilter(c.filter).toStdString(), c.qt) << c.filter;
}

TEST(FileDialogs, TheHookAnswersInsteadOfTheDialog) {
    qel::ScopedProgramState state;
    std::vector<qel::FileDialogRequest> asked;
    qel::fileDialogHook() = [&](const qel::FileDialogRequest &r) {
        asked.push_back(r);
        return std::string("/tmp/chosen.qem");
    };
    qel::FileDialogRequest request;
    request.save = true;
    request.title = "Spara";
    EXPECT_EQ(qel::askFile(nullptr, request), "/tmp/chosen.qem");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].title, "Spara");
}

// The dialog the program's file questions show speaks the program's language in Qt's own labels too: the
// folder box, the computer in the side bar and the type of a folder, which Debian's Swedish catalogue
// for Qt lacks.
TEST(FileDialogs, QtsOwnLabelsAreInTheProgramsLanguage) {
    qel::ScopedProgramState state;
    qeltest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "projects");
    struct Case {
        const char *language, *lookIn, *computer, *folder;
    };
    for (const Case &c :
         {Case{"Svenska", "Leta i:", "Dator", "Mapp"}, Case{"English", "Look in:", "Computer", "Folder"}}) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(plat::useQtTranslations(c.language));
        QString lookIn, computer;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QFileDialog *>(top); dialog && dialog->isVisible()) {
                    shown = true;
                    if (auto *label = dialog->findChild<QLabel *>("lookInLabel"))
                        lookIn = label->text();
                    if (auto *side = dialog->findChild<QListView *>("sidebar"); side && side->model())
                        computer = side->model()->index(0, 0).data().toString();
                    dialog->reject();
                }
        });
        qel::FileDialogRequest request;
        request.folder = dir.path().string();
        request.filter = "Projekt (*.qel)|*.qel";
        EXPECT_EQ(qel::askFile(nullptr, request), "");
        ASSERT_TRUE(shown);
        EXPECT_EQ(lookIn.toStdString(), c.lookIn);
        EXPECT_EQ(computer.toStdString(), c.computer);
        // The type column's text for a folder, as the dialog's model asks its icon provider.
        EXPECT_EQ(QFileIconProvider()
                      .type(QFileInfo(QString::fromStdString((dir.path() / "projects").string())))
                      .toStdString(),
                  c.folder);
    }
    ASSERT_TRUE(plat::useQtTranslations("English"));
}

} // namespace
