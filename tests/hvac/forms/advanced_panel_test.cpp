// The editor's advanced component panel: the loss-distribution schematic with the worked example, the
// panel's OK by system type into the copy it was given, the run's temperatures along the unit, the
// part-flow calculator and the printed description read back from its PDF.
#include "hvac/forms/panel_advanced_component.h"
#include "hvac/forms/panel_part_flow.h"
#include "hvac/forms/panel_system_temperatures.h"
#include "hvac/forms/system_description_print.h"

#include "common/helper_services.h"
#include "settings/program_settings.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/pdf_words.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "ui/forms/program_page_frame.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

namespace {

using namespace qel;
namespace fs = std::filesystem;

void keepPicture(QWidget &w, const std::string &name) {
    w.show();
    QApplication::processEvents();
    const fs::path png = fs::path(::testing::TempDir()) / (name + ".png");
    ASSERT_TRUE(w.grab().save(QString::fromStdString(png.string())));
    qeltest::keepFile(png, png.filename().string());
}

// The worked example: shares 0, 5, 35, 25, 5, 0, all efficiencies 90, both fans after the exchanger with
// their motors in the duct.
ComponentData example() {
    ComponentData d{};
    const float shares[6] = {0, 5, 35, 25, 5, 0};
    for (int i = 0; i < 3; ++i) {
        d(1)(i + 1) = shares[i];
        d(2)(i + 1) = shares[i + 3];
    }
    for (int fan : {3, 4}) {
        d(fan)(1) = d(fan)(2) = 90;
        d(fan)(3) = 1;
        d(fan)(4) = 0;
    }
    return d;
}

class AdvancedPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        helperServices().texts = std::make_shared<qeltest::FakeLocale>(NumberFormat{".", ","});
        texts_.fantal = "2.0";
        texts_.supplyTemp = "16";
        texts_.efficiency = "60";
        texts_.maxFlow = "2";
        texts_.hygieneDay = "1";
        texts_.hygieneNight = "0.5";
    }
    QString text(const char *name) {
        if (auto *l = panel_.findChild<QLabel *>(name))
            return l->text();
        return panel_.findChild<QLineEdit *>(name)->text();
    }
    void type(const char *box, const char *value) {
        QLineEdit *b = panel_.findChild<QLineEdit *>(box);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(b, &in);
        b->setText(value);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(b, &out);
    }
    ScopedProgramState state_;
    // The panel takes its captions from the language file when it is made; the page shows them.
    qeltest::ShippedLanguage swedish_{"Svenska.cod"};
    QWidget editor_;
    // Its page printed as the program prints it.
    AdvancedComponentPanel panel_{
        popt().Language(),
        programServices(),
        {.settings = popt(), .frameInputs = [] { return programPageFrameInputs(1); }},
        &editor_};
    AdvancedPanelEditorTexts texts_;
};

TEST_F(AdvancedPanelTest, WorkedExampleOfTheLossDistribution) {
    ComponentData data = example();
    float lowLimit = 5;
    panel_.open(data, lowLimit, 1, texts_);
    EXPECT_EQ(text("Lees_6"), "30.0");
    const char *rises[6] = {"0.00°C", "0.07°C", "0.72°C", "0.33°C", "0.07°C", "0.00°C"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text(("DiffTemp_" + std::to_string(i)).c_str()).toStdString(), rises[i]) << i;
    EXPECT_EQ(text("DiffTemp_6"), "0.16°C");
    EXPECT_EQ(text("DiffTemp_7"), "0.16°C");
    EXPECT_EQ(text("DiffTemp_10"), "16.00 °C");
    EXPECT_FALSE(panel_.shown(LossItem(LossGroup::DiffTemp, 8)));
    EXPECT_FALSE(panel_.shown(LossItem(LossGroup::Fange, 0)));
    EXPECT_TRUE(panel_.shown(LossItem(LossGroup::VVX))); // heat recovery of 60 %
    EXPECT_EQ(panel_.shapes().at(LossItem(LossGroup::Fan, 0)).x1, 5160);
    keepPicture(editor_, "sfpC4_AdvancedPic");

    // The supply motor in heated space, then an efficiency above 100: the loss and the reversed arrow.
    panel_.findChild<QRadioButton *>("InFan_EngHeat_1")->click();
    EXPECT_EQ(text("DiffTemp_8"), "0.10 kW/(m³/s)");
    EXPECT_EQ(text("DiffTemp_2"), "0.60°C");
    EXPECT_EQ(text("DiffTemp_6"), "0.08°C");
    EXPECT_TRUE(panel_.shown(LossItem(LossGroup::Fange, 0)));
    panel_.findChild<QLineEdit *>("InFan_EngEff")->setText("120");
    EXPECT_EQ(text("DiffTemp_8"), "-0.20 kW/(m³/s)");
    EXPECT_TRUE(panel_.shown(LossItem(LossGroup::Fange, 2)));
    EXPECT_FALSE(panel_.shown(LossItem(LossGroup::Fange, 0)));
    // The supply fan before the exchanger moves it and its triangle.
    panel_.findChild<QRadioButton *>("InFan_position_0")->click();
    EXPECT_EQ(panel_.shapes().at(LossItem(LossGroup::Fan, 0)).x1, 2520);
    EXPECT_EQ(panel_.shapes().at(LossItem(LossGroup::FanPart, 1)).x1, 3240);
    EXPECT_FALSE(panel_.shown(LossItem(LossGroup::Oline, 5)));
}

TEST_F(AdvancedPanelTest, TypingTheRestShareKeepsTheTotalAndProgramTextsDoNotRedraw) {
    ComponentData data = example();
    float lowLimit = 5;
    panel_.open(data, lowLimit, 1, texts_);
    type("Lees_6", "40");
    const char *shares[6] = {"0.00", "4.29", "30.00", "21.43", "4.29", "0.00"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text(("Lees_" + std::to_string(i)).c_str()).toStdString(), shares[i]) << i;
    // A text written into a share without the focus leaves the schematic.
    const QString before = text("DiffTemp_3");
    panel_.findChild<QLineEdit *>("Lees_3")->setText("50");
    EXPECT_EQ(text("DiffTemp_3"), before);
    EXPECT_EQ(text("Lees_6"), "40");
    // Typed into the share, it redraws.
    type("Lees_3", "60");
    EXPECT_EQ(text("DiffTemp_3"), "0.80°C");
}

TEST_F(AdvancedPanelTest, DefaultButtonsFillTheInputsAndRedraw) {
    ComponentData data = example();
    float lowLimit = 5;
    // A system without losses on a CAV system.
    panel_.open(data, lowLimit, 1, texts_);
    panel_.findChild<QPushButton *>("AdvancedZero")->click();
    EXPECT_EQ(text("InFan_EngEff"), "100");
    EXPECT_EQ(text("ExhaustFan_FanEff"), "100");
    EXPECT_EQ(panel_.position(0), 1);
    EXPECT_EQ(panel_.motorPlace(1), 0);
    EXPECT_EQ(text("Lees_2"), "0");
    EXPECT_EQ(text("Lees_6"), "100.0");
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(text(("DiffTemp_" + std::to_string(i)).c_str()), "0.00°C") << i;
    EXPECT_EQ(text("LowLimit"), "-99");
    EXPECT_EQ(text("DiffTemp_11"), "inbl.temp=16°C");

    // The defaults of an exhaust-air system: only the exhaust duct's share, which follows the rest share.
    panel_.open(data, lowLimit, 4, texts_);
    panel_.findChild<QPushButton *>("AdvancedDefault")->click();
    EXPECT_EQ(text("Lees_3"), "100");
    EXPECT_EQ(text("Lees_6"), "0.0");
    EXPECT_EQ(text("DiffTemp_3"), "1.33°C");
    EXPECT_EQ(text("DiffTemp_7"), "0.06°C");
    EXPECT_EQ(text("DiffTemp_6"), "0.00°C");
    EXPECT_EQ(text("DiffTemp_11"), "#555316°C");
    type("Lees_6", "30");
    EXPECT_EQ(text("Lees_3"), "70.00");
    EXPECT_EQ(panel_.shapes().at(LossItem(LossGroup::Fan, 1)).x1, 4680);
    EXPECT_EQ(panel_.shapes().at(LossItem(LossGroup::Duct, 1)).x1, 4440);
}

TEST_F(AdvancedPanelTest, OkStoresByTheSystemTypeIntoTheCopyItWasGiven) {
    struct Case {
        std::int16_t systemType;
        float supplyShare, exhaustShare, efficiency, lowLimit;
        float supplyPosition, exhaustPosition;
    };
    const Case cases[] = {
        {1, 35, 25, 80, 5, 1, 1},  // CAV: everything as shown
        {4, 0, 25, 80, -99, 1, 0}, // exhaust only: the supply side cleared, the exhaust fan's values
        {0, 0, 25, 90, -99, 1, 1}, // no system: the defaults without fans
        {5, 0, 25, 90, -99, 1, 1}, // natural draught likewise
    };
    for (const Case &c : cases) {
        ComponentData data = example();
        float lowLimit = 5;
        std::string fantal;
        panel_.onStored = [&](const std::string &f) { fantal = f; };
        panel_.open(data, lowLimit, c.systemType, texts_);
        panel_.findChild<QLineEdit *>("ExhaustFan_EngEff")->setText("80");
        panel_.findChild<QLineEdit *>("InFan_EngEff")->setText("80");
        panel_.findChild<QLineEdit *>("Lees_8")->setText("1.7");
        panel_.findChild<QPushButton *>("AdvancedOk")->click();
        SCOPED_TRACE(c.systemType);
        EXPECT_FALSE(panel_.isVisible());
        EXPECT_EQ(fantal, "1.7");
        EXPECT_EQ(data(1)(3), c.supplyShare);
        EXPECT_EQ(data(2)(1), c.exhaustShare);
        EXPECT_EQ(data(3)(1), c.efficiency);
        EXPECT_EQ(data(4)(1), c.efficiency);
        EXPECT_EQ(lowLimit, c.lowLimit);
        EXPECT_EQ(data(3)(3), c.supplyPosition);
        EXPECT_EQ(data(4)(3), c.exhaustPosition);
    }
}

TEST_F(AdvancedPanelTest, CancelStoresNothingAndTheOpeningShowsTheRecoveryState) {
    ComponentData data = example();
    const ComponentData before = data;
    float lowLimit = 5;
    bool told = false;
    panel_.onStored = [&](const std::string &) { told = true; };
    texts_.efficiency = "0";
    panel_.open(data, lowLimit, 1, texts_);
    // Without heat recovery: no exchanger, no position options, the caption at the lower place.
    EXPECT_FALSE(panel_.shown(LossItem(LossGroup::VVX)));
    EXPECT_FALSE(panel_.shown(LossItem(LossGroup::Tv, 0)));
    EXPECT_FALSE(panel_.shown(LossItem(LossGroup::InFanPosition, 0)));
    EXPECT_TRUE(panel_.shown(LossItem(LossGroup::InFanEngHeat, 0)));
    EXPECT_EQ(panel_.findChild<QLabel *>("InAirFanFramel_4")->y() * 15, 3720 + 1080);
    EXPECT_EQ(text("InAirFanFramel_4"), "#5554");
    panel_.findChild<QLineEdit *>("Lees_2")->setText("99");
    panel_.findChild<QPushButton *>("AdvancedCancel")->click();
    EXPECT_FALSE(told);
    EXPECT_EQ(lowLimit, 5);
    for (int s = 1; s <= 6; ++s)
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(data(s)(i), before(s)(i));
    // Reopening shows the stored values again.
    panel_.open(data, lowLimit, 1, texts_);
    EXPECT_EQ(text("Lees_2"), "35");
}

TEST_F(AdvancedPanelTest, TemperaturesAlongTheUnitFromTheRun) {
    ComponentData data = example();
    float lowLimit = 5;
    std::vector<std::pair<int, int>> asked;
    panel_.temperatures().setRunValues([&](int c, int part) -> std::optional<SystemTempsAtClass> {
        asked.push_back({c, part});
        SystemTempsAtClass v;
        v.outdoor = -7;
        v.hxSupplyIn = -5;
        v.hxSupplyOut = 14;
        v.fanHeatRise = 1.2f;
        return v;
    });
    panel_.temperatures().setLabelsShown(true);
    panel_.open(data, lowLimit, 1, texts_);
    panel_.temperatures().findChild<QLineEdit *>("FtempT")->setText("-3.2");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), std::make_pair(-7, 1));
    EXPECT_EQ(text("Intemp_10"), "2.00");
    EXPECT_EQ(text("Intemp_11"), "19.00");
    EXPECT_EQ(text("ChTemp_0"), "1%=0.01");
    EXPECT_EQ(text("ChTemp_3"), "25%=0.30");
    EXPECT_EQ(text("Uttemp_7"), "-");
    panel_.temperatures().findChild<QRadioButton *>("DayS_1")->click();
    EXPECT_EQ(asked.back(), std::make_pair(-7, 2)); // "Natt" shows the night
    panel_.temperatures().findChild<QPushButton *>("st_1")->click();
    EXPECT_EQ(panel_.temperatures().findChild<QLineEdit *>("FtempT")->text(), "-2.7");
    keepPicture(editor_, "sfpC4_AdvancedPic_temperatures");
}

TEST_F(AdvancedPanelTest, PartFlowCalculatorReadsTheEditorOnce) {
    ComponentData data = example();
    float lowLimit = 5;
    panel_.open(data, lowLimit, 1, texts_);
    panel_.findChild<QPushButton *>("Look")->click();
    PartFlowPanel &view = panel_.partFlow();
    ASSERT_FALSE(view.isHidden());
    view.findChild<QLineEdit *>("ViewTempSFPI")->setText("2");
    view.findChild<QLineEdit *>("ViewTempPart")->setText("100");
    auto cell = [&](const char *n) { return view.findChild<QLabel *>(n)->text().toStdString(); };
    EXPECT_EQ(view.findChild<QLineEdit *>("ViewTempFlow_1")->text(), "1.00");
    EXPECT_EQ(cell("ViewTempTemp_0"), "3.291");
    EXPECT_EQ(cell("ViewTempSFP_1"), "1.07");
    EXPECT_EQ(cell("ViewTempTemp_1"), "0.877");
    EXPECT_EQ(cell("ViewTempSFP_4"), "0.93");
    EXPECT_EQ(cell("ViewTempTemp_4"), "0.154");
    // A flow above the maximum becomes the maximum.
    view.findChild<QLineEdit *>("ViewTempFlow_2")->setText("3");
    EXPECT_EQ(view.findChild<QLineEdit *>("ViewTempFlow_0")->text(), "3.00");
    EXPECT_EQ(view.findChild<QLineEdit *>("ViewTempFlow_4")->text(), "0.30");
    keepPicture(editor_, "sfpC4_ViewTemp");
    view.findChild<QPushButton *>("ViewTempCancel")->click();
    EXPECT_TRUE(view.isHidden());
}

// pdftotext's words with the centres and corners of their boxes, points from the printable area's top-left
// corner.
struct PdfWord {
    std::string text;
    double x, y;
    double left, top;
};
std::vector<PdfWord> pdfWords(const QString &pdf, int &pages) {
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    // The PDF's fonts join f and l (or i) into one glyph.
    const std::string html = p.readAllStandardOutput().toStdString();
    pages = 0;
    for (size_t at = html.find("<page "); at != std::string::npos; at = html.find("<page ", at + 1))
        ++pages;
    std::vector<PdfWord> words;
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        std::string text = std::regex_replace((*it)[5].str(), std::regex("\xEF\xAC\x82"), "fl");
        text = std::regex_replace(text, std::regex("\xEF\xAC\x81"), "fi");
        words.push_back({text,
                         (qeltest::parseDouble((*it)[1].str()) + qeltest::parseDouble((*it)[3].str())) / 2,
                         (qeltest::parseDouble((*it)[2].str()) + qeltest::parseDouble((*it)[4].str())) / 2,
                         qeltest::parseDouble((*it)[1].str()), qeltest::parseDouble((*it)[2].str())});
    }
    return words;
}
const PdfWord *find(const std::vector<PdfWord> &words, const std::string &text) {
    for (const PdfWord &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

TEST_F(AdvancedPanelTest, PrintedDescriptionAsAPdfReadBack) {
    ComponentData data = example();
    float lowLimit = 5;
    panel_.open(data, lowLimit, 4, texts_); // exhaust air only: no supply-fan block on the page
    panel_.findChild<QLineEdit *>("Lees_3")->setText("70"); // typed, not accepted: printed as typed
    const fs::path folder = fs::path(::testing::TempDir()) / "sfpC4_print";
    fs::create_directories(folder);
    const QString pdf = panel_.print(folder.string());
    ASSERT_FALSE(pdf.isEmpty());
    qeltest::keepFile(pdf.toStdString(), "sfpC4_PrintCAVLoss.pdf");
    EXPECT_FALSE(panel_.shown(LossItem(LossGroup::ShapeSh, 0)));

    const SystemDescriptionPage page = copyPanelToPage(panel_);
    ASSERT_NE(page.label("LeesLa_3"), nullptr);
    EXPECT_EQ(page.label("LeesLa_3")->caption, "70");
    EXPECT_FALSE(page.label("InAirFanFrame_0")->visible);
    EXPECT_FALSE(page.label("InFan_EngHeat_0")->visible);
    EXPECT_TRUE(page.label("ExhaustFan_EngHeat_0")->visible);
    EXPECT_EQ(page.label("ExhaustFan_EngHeat_0")->colour, kBlack); // chosen
    EXPECT_EQ(page.label("ExhaustFan_EngHeat_1")->colour, rgbColor(192, 192, 192));
    EXPECT_EQ(page.label("ExhaustFan_position_0")->colour, kBlack);
    EXPECT_EQ(page.label("Tv_4")->caption, "Värmeåtervinning = ( t2 - t1 ) / ( t4 - t1 ) ");

    int pages = 0;
    const std::vector<PdfWord> words = pdfWords(pdf, pages);
    EXPECT_EQ(pages, 1);
    ASSERT_FALSE(words.empty());
    const PdfWord *title = find(words, "#7335");
    const PdfWord *room = find(words, "RUM");
    const PdfWord *share = find(words, "70");
    const PdfWord *exhaust = find(words, "Frånluftsfläkt");
    const PdfWord *formula = find(words, "Värmeåtervinning");
    ASSERT_TRUE(title && room && share && exhaust);
    EXPECT_EQ(find(words, "Tilluftsfläkt"), nullptr);
    EXPECT_EQ(formula, nullptr); // no heat recovery for exhaust air only: its line is hidden
    // The picture's corner from the room's caption (centred in its 1200 × 255 twips label at 8400, 3000);
    // twips are 20 to the point.
    const double originX = room->x - (8400 + 600) / 20.0, originY = room->y - (3000 + 127.5) / 20.0;
    // The program's page frame: its title above the picture, and its foot numbering the one page so,
    // "sida 1 (1)".
    EXPECT_LT(title->top, originY);
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
    const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(back, 1, "-");
    EXPECT_EQ(n.foot, 1);
    EXPECT_EQ(n.footTotal, 1);
    EXPECT_NE(back.find("QEL"), nullptr) << "the frame's product box";
    const struct {
        const PdfWord *word;
        double left, top, width; // the label, twips
    } placed[] = {{share, 5640, 960, 1095}, {exhaust, 4440, 7200, 975}};
    for (const auto &p : placed) {
        EXPECT_NEAR(p.word->x - originX, (p.left + p.width / 2) / 20, 1.5) << p.word->text;
        EXPECT_NEAR(p.word->y - originY, (p.top + 127.5) / 20, 1.5) << p.word->text;
    }
    EXPECT_NEAR(find(words, "Motorverkningsgrad")->y - originY, (7560 + 127.5) / 20, 1.5);
}

TEST_F(AdvancedPanelTest, PrintedDescriptionOfACavSystemWithHeatRecovery) {
    ComponentData data = example();
    float lowLimit = 5;
    panel_.open(data, lowLimit, 1, texts_);
    const fs::path folder = fs::path(::testing::TempDir()) / "sfpC4_print_cav";
    fs::create_directories(folder);
    int pages = 0;
    const std::vector<PdfWord> first = pdfWords(panel_.print(folder.string()), pages);
    EXPECT_EQ(pages, 1);
    qeltest::keepFile(folder / "qel-systembeskrivning.pdf", "sfpC4_PrintCAVLoss_cav.pdf");
    // Named in the language of the moment.
    EXPECT_TRUE(fs::exists(folder / "qel-systembeskrivning.pdf"));
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    EXPECT_EQ(QFileInfo(panel_.print(folder.string())).fileName().toStdString(),
              "qel-system-description.pdf");
    ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    // Both fan blocks, the formula of the heat recovery (not the panel's efficiency text), the rest share.
    for (const char *w :
         {"Tilluftsfläkt", "Frånluftsfläkt", "Värmeåtervinning", "30.0", "0.72°C", "t1", "t4"})
        EXPECT_NE(find(first, w), nullptr) << w;
    EXPECT_EQ(find(first, "#5554"), nullptr);
    // Printing twice gives the same page.
    const std::vector<PdfWord> second = pdfWords(panel_.print(folder.string()), pages);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].text, second[i].text);
        EXPECT_NEAR(first[i].x, second[i].x, 0.01);
    }
}

} // namespace
