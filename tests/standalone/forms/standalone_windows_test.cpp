#include "purvo_window.h"
#include "relocor_window.h"
#include "support/qt_kept_pictures.h"
#include "support/test_env.h"
#include "ui_purvo_window.h"
#include "ui_relocor_window.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path scratch(const char *what) {
    fs::path p =
        fs::temp_directory_path() / (std::string(what) + "_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// The programs' texts are fixed (Purvo's English, Relocor's Swedish): one picture under both names.
void saveShots(QWidget &w, const QString &name) {
    if (qeltest::keptFolder().empty())
        return;
    const QPixmap shot = w.grab();
    qeltest::keepPicture(shot, name.toStdString() + "_English");
    qeltest::keepPicture(shot, name.toStdString() + "_Svenska");
}

} // namespace

TEST(PurvoWindow, TickedLocationsGoAndTheBoxesAreReadAgain) {
    const fs::path dir = scratch("purvo_window");
    plat::RegistryStore store(dir / "registry.txt");
    const std::string cu = "HKEY_CURRENT_USER\\Software\\Kelvaro\\",
                      lm = "HKEY_LOCAL_MACHINE\\Software\\Kelvaro\\";
    ASSERT_TRUE(store.writeString(cu + "QEL_2003", "FirstDate", "d"));
    ASSERT_TRUE(store.writeString(lm + "QEL_2007", "FirstDate", "d"));
    ASSERT_TRUE(store.writeString(lm + "QEL_2007\\Kvar", "v", "keep")); // keeps 2007 in place

    purvo::PurvoWindow w(store);
    w.show();
    for (int i = 0; i < purvo::kLocations; ++i)
        EXPECT_EQ(w.box(i).isEnabled(), i == 0 || i == 6) << i;
    EXPECT_TRUE(w.ui().ok->isEnabled());
    saveShots(w, "Purvo");

    w.box(0).setChecked(true);
    w.box(6).setChecked(true);
    w.ui().ok->click();
    EXPECT_FALSE(store.keyExists(cu + "QEL_2003"));
    EXPECT_FALSE(w.box(0).isEnabled());
    EXPECT_TRUE(w.box(6).isEnabled()) << "its other sub-key keeps it, and the refresh shows it";
    EXPECT_FALSE(w.box(6).isChecked());
    EXPECT_TRUE(w.ui().ok->isEnabled());

    store.deleteKey(lm + "QEL_2007\\Kvar");
    w.ui().All->click();
    for (int i = 0; i < purvo::kLocations; ++i)
        EXPECT_FALSE(w.box(i).isEnabled()) << i;
    EXPECT_FALSE(w.ui().ok->isEnabled());
    EXPECT_TRUE(w.ui().All->isEnabled());
    fs::remove_all(dir);
}

TEST(RelocorWindow, AsksBeforeMovingAndReportsWhatFails) {
    const fs::path dir = scratch("relocor_window");
    fs::create_directories(dir / "to");
    std::ofstream(dir / "fil.txt") << "F";

    relocor::RelocorWindow w;
    w.show();
    EXPECT_EQ(w.ui().Text1->text(), "*.*");
    EXPECT_GT(w.ui().Drive1->count(), 0);
    std::vector<QString> questions, reports;
    bool answer = false;
    w.setAsk([&](const QString &q) {
        questions.push_back(q);
        return answer;
    });
    w.setReport([&](const QString &m) { reports.push_back(m); });

    // The initial "*.*" names no file.
    ASSERT_TRUE(w.chooseFolder(QString::fromStdString((dir / "to").string())));
    w.ui().Command2->click();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(questions.empty());

    w.ui().Text1->setText(QString::fromStdString((dir / "fil.txt").string()));
    saveShots(w, "Relocor");
    w.ui().Command2->click(); // No
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].toStdString(), "Är det rätt att du vill flytta filen fil.txt på plats " +
                                              dir.string() + " till " + (dir / "to").string());
    EXPECT_TRUE(fs::exists(dir / "fil.txt"));

    answer = true;
    w.ui().Command2->click(); // Yes
    EXPECT_FALSE(fs::exists(dir / "fil.txt"));
    EXPECT_TRUE(fs::exists(dir / "to" / "fil.txt"));
    EXPECT_EQ(w.ui().Text1->text().toStdString(), (dir / "fil.txt").string())
        << "the box keeps the old place";

    // Again: the file is gone from there, which is reported.
    w.ui().Command2->click();
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(questions.size(), 2u);
    fs::remove_all(dir);
}
