/*
 * Fills an authority table, opens the text window on it and reads the window back through its
 * child widgets' object names. Both tests open it with textWindowOpening(1), which shows column 2
 * of the table, and replace openAddress with a recorder, so that a click on the link button can be
 * checked without a browser.
 */
#include "ui/forms/text_window.h"

#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/data_libraries.h"
#include "startup/program_settings_object.h"
#include "startup/program_state.h"
#include "startup/text_window_model.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(TextWindow, ShowsTheChosenColumnUnderItsHeadingsAndOpensTheAgencysSite) {
    // Declared first and so destroyed last: the window below is given this state's settings and
    // table.
    qel::ScopedProgramState state;
    qel::AuthorityLibraryTable &table = qel::dataLibraries().AuthorityLibrary;
    // Column 1 has one entry and column 2 has three, so the count checked below also tells which
    // column was shown.
    table[1][0] = "one";
    table[1][1] = "§";
    table[2][0] = "two a";
    table[2][1] = "two b";
    table[2][2] = "-*-";
    // This mark ends the column and is not listed itself: entries 0 to 2 give a count of 3, and
    // "-*-" is an ordinary entry.
    table[2][3] = "§";
    qel::popt().Language().setStrings(195, "Ventilation");
    qel::popt().Language().setStrings(194, "Ur föreskrifterna");

    qel::TextWindow window(qel::textWindowOpening(1), {qel::popt(), table});
    std::vector<std::string> opened;
    window.openAddress = [&](const QUrl &address) {
        opened.push_back(address.toString().toStdString());
        return true;
    };
    EXPECT_EQ(window.findChild<QLabel *>("beskruta_1")->text(), "Ventilation");
    EXPECT_EQ(window.findChild<QLabel *>("beskruta_0")->text(), QString::fromUtf8("Ur föreskrifterna"));
    const QListWidget *list = window.findChild<QListWidget *>("List");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "-*-");
    EXPECT_TRUE(window.findChild<QLabel *>("Label1")->text().contains(
        QString::fromStdString(qel::popt().EnergyAgencyAddress)));

    window.findChild<QPushButton *>("www")->click();
    // Comparing the whole list also proves that one click opens one address.
    EXPECT_EQ(opened, std::vector<std::string>{qel::popt().EnergyAgencyAddress});
}

// The window shows the settings and the authority table its opener gives, not the program's own.
TEST(TextWindow, ShowsTheTableAndAddressItIsGiven) {
    qel::ScopedProgramState state;
    // Fills the same cell as the given table does, so a window reading the program's table would
    // show this text as its first item.
    qel::dataLibraries().AuthorityLibrary[2][0] = "program's";
    qel::AuthorityLibraryTable given{};
    given[2][0] = "given a";
    given[2][1] = "given b";
    given[2][2] = "§";
    // A second settings object on the same state, with an address of its own to tell it from the
    // program's.
    qel::ProgramSettings settings(qel::settingsContextOf(qel::state()));
    settings.EnergyAgencyAddress = "http://example.org/agency";

    qel::TextWindow window(qel::textWindowOpening(1), {settings, given});
    std::vector<std::string> opened;
    window.openAddress = [&](const QUrl &address) {
        opened.push_back(address.toString().toStdString());
        return true;
    };
    const QListWidget *list = window.findChild<QListWidget *>("List");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "given a");
    EXPECT_EQ(list->item(1)->text(), "given b");
    EXPECT_TRUE(window.findChild<QLabel *>("Label1")->text().endsWith("http://example.org/agency"));
    window.findChild<QPushButton *>("www")->click();
    EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/agency"});
}

} // namespace
