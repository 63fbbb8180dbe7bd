/*
 * Tests the window in which a building's place is chosen, with a small place database written byte
 * by byte into a temporary folder. The choice in Combo1 decides what the lists hold:
 * municipalities, or entries taken from the database. A selection in a list or a click on the map
 * leads to a record, whose data appear in Label1 and whose place is marked on the map. The
 * constructor reads as.bin, so the file has to be written first. Later tests cover a missing and a
 * damaged file, and a database kept in the window slot's state across an unload.
 */
#include "climate/climate_test_support.h"
#include "climate/forms/climate_windows_state.h"
#include "climate/forms/standard_climate_files.h"
#include "climate/postnr.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/services.h"
#include "platform/cp1252.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/qt_number_boxes.h"
#include "ui/forms/windows_state_access.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QResizeEvent>
#include <gtest/gtest.h>

namespace {

using namespace climtest;

// Writes one name as a 16-bit length followed by its bytes, each lowered by 7; an M (77) is stored
// as 70. The length is taken after the conversion to code page 1252, where å and ö are one byte
// each: "Skåne län" counts 9, not the 11 of UTF-8.
void name(Bytes &b, const std::string &utf8) {
    std::string bytes = plat::utf8ToCp1252(utf8);
    b.i16(static_cast<int>(bytes.size()));
    for (char c : bytes)
        b.data += static_cast<char>(static_cast<unsigned char>(c) - 7);
}

// Counties Skåne and Örebro; towns Malmö, Lund, Örebro, Kumla.
std::string database() {
    // The order is fixed: the county count and names, the town count and names, then the record
    // count and records. Each count has to agree with what follows it, or the rest would be read
    // from the wrong place.
    Bytes b;
    b.i16(2);
    name(b, "Skåne län");
    name(b, "Örebro län");
    b.i16(4);
    for (const char *t : {"Malmö", "Lund", "Örebro", "Kumla"})
        name(b, t);
    struct R {
        int lan, ort;
        float lat, lon;
        int nr;
    };
    // lan and ort are positions in the two name tables counted from 1, so {2, 4} is Örebro län and
    // Kumla. The first and the last record are both Malmö, with different latitudes and postal
    // numbers, so a town can stand for more than one record.
    const R records[] = {{1, 1, 55.6f, 13.0f, 21101},
                         {1, 2, 55.7f, 13.2f, 22100},
                         {2, 3, 59.3f, 15.2f, 70210},
                         {2, 4, 59.1f, 15.1f, 69231},
                         {1, 1, 55.5f, 13.0f, 21102}};
    b.i32(5);
    for (const R &r : records)
        b.i16(r.lan).i16(r.ort).f32(r.lat).f32(r.lon).i32(r.nr);
    return b.data;
}

// A language table with no file: every text reads as its number in angle brackets.
struct NoLanguageFile {
    // The language keeps a pointer to this sibling member, so the two have to live together for as
    // long as a window uses the texts.
    qeltest::FakeLanguageParent parent;
    qel::Language language;
    NoLanguageFile() { language.Parent = &parent; }
};

struct PlaceWindow : ::testing::Test {
    qel::ScopedProgramState state;
    NoLanguageFile texts;
    qeltest::TempDir dir;
    qel::StandardClimateFiles::State windowState;
    qel::UnattendedServices unattended;
    // A reference to the window state's own pointer, so a test sees the database that the window
    // loaded, not a copy taken earlier.
    std::shared_ptr<qel::PostNr_Class> &db = windowState.database;
    std::unique_ptr<qel::StandardClimateFiles> w;

    void SetUp() override {
        // The window reads the file while it is being constructed; written after the next
        // statement, it would come too late.
        writeFile(dir.path() / "as.bin", database());
        w = std::make_unique<qel::StandardClimateFiles>(windowState, texts.language, unattended.services,
                                                        dir.path().string());
        w->show();
    }
    template <class T> T *find(const QString &name) {
        // GoogleTest's ASSERT macros work only in functions returning void, so a missing control
        // is reported by EXPECT here.
        T *c = w->findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QListWidget *list(int i) { return find<QListWidget>("List1_" + QString::number(i)); }
    QString info() { return find<QLabel>("Label1")->text(); }
    // Takes map coordinates, where x is the longitude shifted by the latitude and not the
    // longitude itself. sendEvent delivers the press at once, so the selection has already changed
    // when the call returns.
    void clickMap(double x, double y) {
        qel::PlaceMap *map = w->map();
        QPointF px = map->toPixel(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, px, map->mapToGlobal(px), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(map, &press);
    }
};

TEST_F(PlaceWindow, LoadSelectsTheFirstWay) {
    ASSERT_TRUE(db);
    EXPECT_EQ(find<QComboBox>("Combo1")->count(), 4);
    EXPECT_EQ(find<QComboBox>("Combo1")->currentIndex(), 0);
    EXPECT_EQ(list(0)->count(), 287);
    EXPECT_EQ(list(0)->currentRow(), 0);
    // Municipality entries never match a town key: the empty record is shown.
    EXPECT_EQ(info(),
              QString::fromUtf8("Vald ort\nLän : \nOrt : \nLatitud : 0\nLongitud : 0\nPostnummer : 0"));
    // Integer division: 433 pixels. The hierarchical way shortens the same list to 2400 / 15 =
    // 160.
    EXPECT_EQ(list(0)->height(), 6500 / 15);
}

// With one list the first list runs down over the second list's place and covers it; the hierarchical way
// shows both, one above the other.
TEST_F(PlaceWindow, TheLongFirstListCoversTheSecond) {
    // childAt gives the innermost child at a point, which for a list is its viewport and not the
    // list itself, hence the isAncestorOf test. geometry() is relative to the parent while childAt
    // expects window coordinates, so the check suits controls placed directly on the window.
    const auto shownAt = [&](QWidget *over) {
        const QPoint p = over->geometry().center();
        QWidget *top = w->childAt(p);
        return top == list(0) || list(0)->isAncestorOf(top);
    };
    EXPECT_TRUE(shownAt(list(1))) << "the first way";
    EXPECT_TRUE(shownAt(find<QLineEdit>("Text3_1")));
    find<QComboBox>("Combo1")->setCurrentIndex(2);
    EXPECT_FALSE(list(0)->geometry().intersects(list(1)->geometry()));
    EXPECT_FALSE(shownAt(list(1)));
    find<QComboBox>("Combo1")->setCurrentIndex(3);
    EXPECT_TRUE(shownAt(list(1))) << "the postal-number way";
}

TEST_F(PlaceWindow, PostalNumberWay) {
    find<QComboBox>("Combo1")->setCurrentIndex(3);
    // One entry for each record, so Malmö appears twice under its two postal numbers.
    ASSERT_EQ(list(0)->count(), 5);
    list(0)->setCurrentRow(2);
    // The numbers are written in the system's locale, so the expected text is built with it too
    // and holds with a decimal comma as well as a point. Seven significant digits turn the stored
    // float back into 59.3.
    EXPECT_EQ(info(),
              QString::fromUtf8("Vald ort\nLän : Örebro län\nOrt : Örebro\nLatitud : ") +
                  QLocale::system().toString(59.3, 'g', 7).replace(QLocale::system().groupSeparator(), "") +
                  QString::fromUtf8("\nLongitud : ") + QLocale::system().toString(15.2, 'g', 7) +
                  "\nPostnummer : 70210");
    ASSERT_TRUE(w->map()->marker());
    EXPECT_NEAR(w->map()->marker()->y(), 59.3, 1e-5);
    // The map shifts x to the left as the latitude rises: 15.2 - (59.3 - 15) / 50 = 15.2 - 0.886 =
    // 14.314.
    EXPECT_NEAR(w->map()->marker()->x(), 15.2 - (59.3 - 15) / 50, 1e-5);

    // A click near the fifth record, whose number is the first record's: the first record's entry.
    clickMap(13.0 - (55.5 - 15) / 50, 55.45);
    // Row 4 is the last record. Its latitude 55.5 is 0.05 from the click, while the other Malmö
    // record at 55.6 is 0.15 away; their x values differ by only 0.002.
    EXPECT_EQ(list(0)->currentRow(), 4);
    EXPECT_TRUE(info().contains("21102"));
    EXPECT_NEAR(w->map()->marker()->y(), 55.45, 0.05);
}

TEST_F(PlaceWindow, HierarchicalWay) {
    find<QComboBox>("Combo1")->setCurrentIndex(2);
    EXPECT_EQ(list(0)->height(), 2400 / 15);
    ASSERT_EQ(list(0)->count(), 2);
    EXPECT_EQ(list(0)->currentItem()->text(), QString::fromUtf8("Skåne län"));
    // The county has three records but two entries, since Malmö is listed once. Lund comes first
    // although the file names Malmö before it.
    ASSERT_EQ(list(1)->count(), 2);
    EXPECT_EQ(list(1)->item(0)->text(), "Lund");
    EXPECT_EQ(list(1)->item(1)->text(), QString::fromUtf8("Malmö"));

    // The point is exactly Kumla's: x = 15.1 - 44.1 / 50 = 14.218. The click has to change the
    // county first, because the second list holds only the towns of the selected county.
    clickMap(15.1 - (59.1 - 15) / 50, 59.1);
    EXPECT_EQ(list(0)->currentItem()->text(), QString::fromUtf8("Örebro län"));
    ASSERT_TRUE(list(1)->currentItem());
    EXPECT_EQ(list(1)->currentItem()->text(), "Kumla");
    EXPECT_TRUE(info().contains("Ort : Kumla"));
}

TEST_F(PlaceWindow, TypingMovesTheSelectionAndClearsTheMark) {
    find<QComboBox>("Combo1")->setCurrentIndex(1);
    list(0)->setCurrentRow(1);
    const QString shown = info();
    ASSERT_TRUE(w->map()->marker());
    // Typing only moves the row. The mark goes, as it belonged to the earlier choice, while the
    // information text keeps describing that choice.
    find<QLineEdit>("Text3_0")->setText("Ö");
    EXPECT_TRUE(list(0)->currentItem()->text().startsWith(QString::fromUtf8("Örebro")));
    EXPECT_FALSE(w->map()->marker());
    EXPECT_EQ(info(), shown);
    // Clearing the box returns to the first row instead of leaving the row that was found.
    find<QLineEdit>("Text3_0")->setText("");
    EXPECT_EQ(list(0)->currentRow(), 0);
}

// The map shows the coast of Sweden from the shipped outline file, not the degree grid: the outline's
// colour runs through the map and the point of Stockholm's coast is on it.
TEST_F(PlaceWindow, TheMapShowsTheOutlineOfSweden) {
    qel::PlaceMap *map = w->map();
    const QImage image = map->grab().toImage();
    const QColor outline(70, 90, 110), grid(200, 210, 220);
    int outlinePixels = 0, gridPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adding the comparison counts 1 for an exact match of the colour; a pixel blended
            // with its neighbour counts for neither.
            outlinePixels += c == outline;
            gridPixels += c == grid;
        }
    EXPECT_GT(outlinePixels, 300);
    EXPECT_EQ(gridPixels, 0);
    EXPECT_EQ(info().indexOf("outline"), -1) << info().toStdString();
}

// The map is the picture box's own picture: the chosen place's red dot is in it where the place lies,
// leaves with the mark, and a resized map is drawn anew at its new size.
TEST_F(PlaceWindow, TheMarkIsDrawnIntoTheMapPicture) {
    qel::PlaceMap *map = w->map();
    const QColor red(255, 0, 0);
    auto redAt = [&](QPointF at) {
        const QImage picture = map->image();
        // The null check comes first, because a pixel can be read only from a picture that exists.
        return !picture.isNull() && picture.pixelColor(at.toPoint()) == red;
    };
    const double x = 15.2 - (59.3 - 15) / 50, y = 59.3;
    // The mark is set directly, with no place selected, so only the drawing is tested.
    map->setMarker(x, y);
    EXPECT_TRUE(redAt(map->toPixel(x, y)));
    EXPECT_EQ(map->grab().toImage().pixelColor(map->toPixel(x, y).toPoint()), red) << "the box shows it";
    map->clearMarks();
    EXPECT_FALSE(redAt(map->toPixel(x, y)));

    map->resize(map->width() / 2, map->height() / 2);
    QResizeEvent resized(map->size(), map->size() * 2);
    // Sent directly, the event is handled before the next statement, so the picture already has
    // its new size when the mark is set. redAt then asks toPixel again, since the old pixel
    // position no longer fits.
    QCoreApplication::sendEvent(map, &resized);
    map->setMarker(x, y);
    EXPECT_EQ(map->image().size(), map->size());
    EXPECT_TRUE(redAt(map->toPixel(x, y)));
}

TEST(PlaceWindowWithoutDatabase, ListsOnlyTheMunicipalities) {
    qel::ScopedProgramState state;
    NoLanguageFile texts;
    qeltest::TempDir dir;
    qel::StandardClimateFiles::State windowState;
    qel::UnattendedServices unattended;
    qel::StandardClimateFiles w(windowState, texts.language, unattended.services, dir.path().string());
    auto *combo = w.findChild<QComboBox *>("Combo1");
    auto *first = w.findChild<QListWidget *>("List1_0");
    EXPECT_EQ(first->count(), 287);
    combo->setCurrentIndex(1);
    // The municipalities do not come from the database, but the entries of this way do, so without
    // the file the list is empty.
    EXPECT_EQ(first->count(), 0);
    w.findChild<QLineEdit *>("Text3_0")->setText("A");
    // -1 is Qt's value for no current row; a search in an empty list selects nothing.
    EXPECT_EQ(first->currentRow(), -1);
}

TEST(PlaceWindowWithoutDatabase, ADamagedDatabaseIsNamedInTheInformationText) {
    qel::ScopedProgramState state;
    NoLanguageFile texts;
    qeltest::TempDir dir;
    const std::string good = database();
    // Three bytes short, the file ends inside the postal number of the last record: everything
    // before it is complete, yet the file as a whole counts as damaged.
    writeFile(dir.path() / "as.bin", good.substr(0, good.size() - 3));
    qel::StandardClimateFiles::State windowState;
    qel::UnattendedServices unattended;
    qel::StandardClimateFiles w(windowState, texts.language, unattended.services, dir.path().string());
    const std::string info = w.findChild<QLabel *>("Label1")->text().toStdString();
    EXPECT_NE(info.find((dir.path() / "as.bin").string()), std::string::npos) << info;
    EXPECT_NE(info.find("damaged"), std::string::npos) << info;
    EXPECT_EQ(w.findChild<QListWidget *>("List1_0")->count(), 287) << "the municipalities stay";
}

TEST(PlaceWindowLoads, TheDatabaseIsReadOnceForTheRun) {
    qel::ScopedProgramState state;
    NoLanguageFile texts;
    qeltest::TempDir dir;
    writeFile(dir.path() / "as.bin", database());
    qel::UnattendedServices unattended;
    qel::StandardClimateFiles &first = qel::showStandardClimateFiles(
        qel::climateWindows(), texts.language, unattended.services, dir.path().string());
    // The slot holds the window and, apart from it, the state; the state outlives an unload and
    // carries the database to the next window.
    auto &slot = qel::climateWindows().standardClimateFiles();
    const qel::PostNr_Class *db = slot.state.database.get();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(first.Caption(), "StandardClimateFiles") << "the window has no text numbers";
    EXPECT_EQ(first.find<plat::Label>("Label0")->Caption(), "Location of building");
    // A second call while the window is loaded returns the same window rather than building
    // another.
    EXPECT_EQ(&qel::showStandardClimateFiles(qel::climateWindows(), texts.language, unattended.services,
                                             dir.path().string()),
              &first);

    first.Unload();
    EXPECT_FALSE(slot.isLoaded());
    // Deletes the unloaded window now, as no event loop runs in the test to do it. The reference
    // first must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The file is gone now: a second read would find nothing.
    std::filesystem::remove(dir.path() / "as.bin");
    qel::StandardClimateFiles &again = qel::showStandardClimateFiles(
        qel::climateWindows(), texts.language, unattended.services, dir.path().string());
    // The same object as before the unload. Together with the removed file and the 5 entries
    // below, this shows that the data came from the kept state.
    EXPECT_EQ(slot.state.database.get(), db);
    auto *combo = again.find<plat::ComboBox>("Combo1");
    EXPECT_EQ(combo->ListIndex(), 0) << "each load starts with the first way";
    combo->setListIndex(3);
    EXPECT_EQ(again.find<plat::ListBox>("List1", 0)->ListCount(), 5);
}

} // namespace

namespace {

// The two search boxes hold place names or postcodes: words, never read as numbers.
TEST_F(PlaceWindow, ItsSearchBoxesAreWords) {
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    // A box that is neither numeric nor declared as words would show up in the check above, so the
    // two expectations belong together.
    EXPECT_EQ(qel::findNumericBoxes(*w)->entries().size(), 0u);
}

} // namespace
