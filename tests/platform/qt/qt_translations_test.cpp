// Qt's own texts follow the program's language: Swedish buttons and file-dialog labels in Swedish, and
// back to English when the user changes language.
#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString noButton() {
    QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::No)->text().remove('&');
}

TEST(QtTranslations, SwedishGivesQtsOwnTextsInSwedishAndEnglishTakesThemBack) {
    ASSERT_TRUE(plat::useQtTranslations("SVENSKA")) << "Qt's Swedish catalogue is not installed";
    EXPECT_EQ(noButton(), "Nej");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:").remove('&'), "Filnamn:");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open").remove('&'), "Öppna");
    ASSERT_TRUE(plat::useQtTranslations("Svenska")); // a second time replaces the first
    EXPECT_EQ(noButton(), "Nej");
    ASSERT_TRUE(plat::useQtTranslations("English"));
    EXPECT_EQ(noButton(), "No");
}

} // namespace
