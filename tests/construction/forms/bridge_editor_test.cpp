// The thermal-bridge editor driven headless: its working copy, lists, entry commands, summary page,
// activation and printouts.
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/bridge_printout.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/um_itegated.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/pdf_words.h"
#include "support/qt_event_waits.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <vector>

#include "support/source_dir.h"
#include "support/told_where.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using qel::BridgeKind;
using qel::MsgResult;
using qel::UmItegated;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// What the main window hands the editor: the settings' language and the project's rules year.
qel::BridgeEditorInputs programInputs() {
    return {[]() -> qel::Language & { return qel::popt().Language(); },
            [] { return qel::projectGlobals().ProgramYear; },
            qel::constructionHost(),
            qel::programServices(),
            qel::constructionWindows(),
            qel::programDesktop(),
            {.settings = qel::popt(), .frameInputs = [] { return qel::programPageFrameInputs(1); }}};
}

// An envelope dialog that keeps its own working summary.
class FakeEnvelopeDialog : public QWidget, public qel::BridgeSummaryHolder {
public:
    explicit FakeEnvelopeDialog(const char *name) { setObjectName(name); }
    std::shared_ptr<qel::UmClass> LocalCooldbrige() override { return summary; }
    void setLocalCooldbrige(std::shared_ptr<qel::UmClass> s) override { summary = std::move(s); }
    std::shared_ptr<qel::UmClass> summary = std::make_shared<qel::UmClass>();
};

class BridgeEditor : public ::testing::Test {
protected:
    BridgeEditor() {
        state->prompt = &prompt;
        qel::createProgramSettings();
        qel::popt().GetAdress().Language().Dir = languageFolder.string();
        qel::popt().setDefinedLanguageProperty("English");
        qel::helperServices().texts =
            std::make_shared<qeltest::SettingsOnMachine>(qel::NumberFormat{".", ","});
        // The building dialog's values: a south facade of 100 m² with U 0.2.
        qel::EnvelopeValues &v = qel::constructionGlobals().BuildingDialogValues;
        v.Wall(0, 0) = 100;
        v.Wall(0, 2) = 0.2f;
    }
    ~BridgeEditor() override {
        if (auto *f = qel::constructionWindows().umItegated().form())
            f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An editor on a summary whose bridges are entered separately.
    UmItegated &openSeparate(QWidget *opener = nullptr) {
        qel::UmData().Exist = 0;
        return qel::openBridgeEditor(opener, qel::UmData(), programInputs());
    }
    static plat::ListBox *column(UmItegated &w, const char *name) { return w.find<plat::ListBox>(name); }
    static void type(UmItegated &w, const char *field, int k, const char *text) {
        w.array<plat::TextBox>(field)(k)->setText(text);
    }
    bool loaded() { return qel::constructionWindows().umItegated().isLoaded(); }

    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
};

TEST_F(BridgeEditor, SummaryWithoutBridgesOpensSmallAndOkKeepsThemIncluded) {
    UmItegated &w = qel::openBridgeEditor(nullptr, qel::UmData(), programInputs());
    auto *exist = w.find<plat::CheckBox>("Exist");
    EXPECT_EQ(exist->Value(), 1);
    EXPECT_TRUE(w.tabs()->isHidden());
    EXPECT_EQ(w.width(), plat::twipsToPixels(5565));
    exist->click();
    EXPECT_FALSE(w.tabs()->isHidden());
    EXPECT_EQ(w.width(), plat::twipsToPixels(12720));
    EXPECT_EQ(w.tabs()->Tab(), 3) << "the summary page after activation";
    w.find<plat::CommandButton>("ok")->click();
    EXPECT_EQ(qel::UmData().Exist, 1) << "no bridges at all: they count as included";
}

TEST_F(BridgeEditor, AddChangeDeleteAndCancelLeaveTheListsAndSumsRight) {
    qel::UmData().LegacyUm = 0.5f; // marks the project's own summary
    UmItegated &w = openSeparate();
    qel::UmClass &u = w.working();

    // Add a linear bridge: counted at once, named by text 4142 and its number.
    w.Add_Click(BridgeKind::Linear);
    EXPECT_EQ(u.Length_Bridge_Nr(), 1);
    EXPECT_FALSE(w.find<plat::PictureBox>("LengthSc")->isHidden());
    EXPECT_EQ(w.array<plat::TextBox>("MM_NameT")(1)->text(), "Heat transfer coefficient per bridge1");
    EXPECT_EQ(w.array<plat::TextBox>("MM_FasadeT1")(1)->text(), "0");
    type(w, "MM_NameT", 1, "Bjälklag");
    type(w, "MM_UvalT", 1, "0,1");
    type(w, "MM_LengthT", 1, "10");
    type(w, "MM_FasadeT1", 1, "2");
    w.PointOK_Click(1);
    EXPECT_TRUE(w.find<plat::PictureBox>("LengthSc")->isHidden());
    EXPECT_EQ(w.find<plat::Label>("LK_Nr")->Caption(), "1");
    ASSERT_EQ(column(w, "LK_VName")->ListCount(), 1);
    EXPECT_EQ(column(w, "LK_VName")->List(0), QString::fromUtf8("Bjälklag"));
    EXPECT_EQ(w.array<plat::ListBox>("LK_Fasadspec")(1)->List(0), "2");
    EXPECT_EQ(w.array<plat::ListBox>("LK_Fasadspec")(0)->List(0), " ");

    w.tabs()->setTab(1);
    w.tabs()->setTab(3);
    EXPECT_EQ(w.array<plat::Label>("SVaLK")(1)->Caption(), "2") << "0.1 × 10 × 2 on the south facade";
    EXPECT_EQ(w.array<plat::Label>("SVaArea")(1)->Caption(), "100");

    // Add and Cancel change nothing, for every kind.
    for (BridgeKind kind : {BridgeKind::Point, BridgeKind::Linear, BridgeKind::Area}) {
        w.Add_Click(kind);
        w.PointCancel_Click(static_cast<int>(kind));
    }
    EXPECT_EQ(u.Point_Bridge_Nr(), 0);
    EXPECT_EQ(u.Length_Bridge_Nr(), 1);
    EXPECT_EQ(u.Area_Bridge_Nr(), 0);

    // Change the entry of the selected row.
    w.setLK(0);
    w.Edit_Click(BridgeKind::Linear);
    EXPECT_EQ(w.array<plat::TextBox>("MM_UvalT")(1)->text(), "0.1");
    type(w, "MM_UvalT", 1, "0.2");
    w.PointOK_Click(1);
    EXPECT_EQ(u.Length_Bridge_Nr(), 1);
    EXPECT_EQ(column(w, "LK_VUval")->List(0), "0.2");
    w.tabs()->setTab(1);
    w.tabs()->setTab(3);
    EXPECT_EQ(w.array<plat::Label>("SVaLK")(1)->Caption(), "4");

    // Change and Delete without a selected row only say so.
    prompt.answer(MsgResult::OK).answer(MsgResult::OK);
    w.Edit_Click(BridgeKind::Linear);
    w.Delete_Click(BridgeKind::Linear);
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[0].text, "You must choose an entry to change");
    EXPECT_EQ(prompt.asked()[1].text, "You must choose an entry to remove");
    EXPECT_EQ(u.Length_Bridge_Nr(), 1);

    // Delete asks; No keeps the entry, Yes removes it.
    w.setLK(0);
    prompt.answer(MsgResult::No);
    w.Delete_Click(BridgeKind::Linear);
    EXPECT_EQ(prompt.asked().back().text, "Do you want to remove entry no. 1 of the input for Bjälklag");
    EXPECT_EQ(prompt.asked().back().buttons, qel::MsgButtons::YesNo);
    EXPECT_EQ(u.Length_Bridge_Nr(), 1);
    prompt.answer(MsgResult::Yes);
    w.Delete_Click(BridgeKind::Linear);
    EXPECT_EQ(u.Length_Bridge_Nr(), 0);
    EXPECT_EQ(column(w, "LK_VName")->ListCount(), 0);
    EXPECT_EQ(w.find<plat::Label>("LK_Nr")->Caption(), "0");

    // Cancel: the project's summary is the one it was.
    w.Add_Click(BridgeKind::Area);
    w.PointOK_Click(2);
    EXPECT_EQ(u.Area_Bridge_Nr(), 1);
    w.find<plat::CommandButton>("Cancel")->click();
    EXPECT_FALSE(loaded());
    EXPECT_EQ(qel::UmData().LegacyUm, 0.5f);
    EXPECT_EQ(qel::UmData().TotalNrBridge(), 0);
}

TEST_F(BridgeEditor, OkHandsTheWorkingCopyOver) {
    UmItegated &w = openSeparate();
    w.Add_Click(BridgeKind::Point);
    type(w, "MM_FasadeT2", 0, "0.5");
    w.PointOK_Click(0);
    w.find<plat::CommandButton>("ok")->click();
    ASSERT_EQ(qel::UmData().Point_Bridge_Nr(), 1);
    EXPECT_EQ(qel::UmData().Point_Bridge_Meas(1), 1) << "a new point entry counts per m²";
    EXPECT_EQ(qel::UmData().Point_Bridge_NumberPerDirection(2, 1), 0.5f);
    EXPECT_EQ(qel::UmData().Exist, 0);
}

TEST_F(BridgeEditor, OpenedFromAnEnvelopeDialogWorksOnThatDialogsSummary) {
    FakeEnvelopeDialog wall("Kon_wall");
    wall.summary->Exist = 0;
    wall.summary->setLength_Bridge_Nr(2);
    UmItegated &w = qel::openBridgeEditor(&wall, qel::UmData(), programInputs());
    EXPECT_EQ(w.working().Length_Bridge_Nr(), 2);
    for (int d = 0; d < 6; ++d)
        EXPECT_EQ(!w.array<plat::Frame>("SelShapeLK")(d)->isHidden(), d >= 1 && d <= 4) << d;
    EXPECT_EQ(qel::openBridgeEditor(nullptr, qel::UmData(), programInputs()).working().Length_Bridge_Nr(), 2)
        << "a second opening brings the open editor, its edits kept";
    w.setLK(1);
    prompt.answer(MsgResult::Yes);
    w.Delete_Click(BridgeKind::Linear);
    EXPECT_EQ(wall.summary->Length_Bridge_Nr(), 2) << "nothing reaches the dialog before OK";
    w.find<plat::CommandButton>("ok")->click();
    EXPECT_EQ(wall.summary->Length_Bridge_Nr(), 1);
    EXPECT_EQ(qel::UmData().Length_Bridge_Nr(), 0) << "the project's summary is untouched";
}

TEST_F(BridgeEditor, ListsPageThroughMoreEntriesThanTheyShow) {
    qel::UmClass &u = qel::UmData();
    u.Exist = 0;
    u.setLength_Bridge_Nr(20);
    for (int b = 1; b <= 20; ++b)
        u.setLength_Bridge_Name(b, "L" + std::to_string(b));
    u.Point_Bridge_Check(20);
    UmItegated &w = qel::openBridgeEditor(nullptr, qel::UmData(), programInputs());
    auto *lk = w.find<QScrollBar>("LKScroll");
    EXPECT_FALSE(lk->isHidden());
    EXPECT_EQ(lk->maximum(), 3);
    EXPECT_EQ(column(w, "LK_VName")->ListCount(), 17);
    EXPECT_EQ(column(w, "LK_VName")->List(0), "L1");
    EXPECT_EQ(w.current(BridgeKind::Linear), 17);
    EXPECT_EQ(w.current(BridgeKind::Point), 20) << "the point list shows its last entries";
    EXPECT_EQ(w.find<QScrollBar>("PKScroll")->value(), 3);
    EXPECT_EQ(column(w, "PK_VName")->List(16), "New point thermal bridge no. 20");

    lk->setValue(3);
    EXPECT_EQ(column(w, "LK_VName")->List(0), "L4");
    EXPECT_TRUE(w.find<plat::Label>("NumreringLK")->Caption().startsWith("4\n\r5"));
    w.setLK(0);
    EXPECT_EQ(w.current(BridgeKind::Linear), 4);
    prompt.answer(MsgResult::Yes);
    w.Delete_Click(BridgeKind::Linear);
    EXPECT_NE(prompt.asked().back().text.find("no. 4 of the input for L4"), std::string::npos);
    EXPECT_EQ(w.working().Length_Bridge_Name(4), "L5");
    EXPECT_EQ(w.working().Length_Bridge_Nr(), 19);
}

TEST_F(BridgeEditor, SummaryPageFollowsTheBuildingDialogsValues) {
    qel::EnvelopeValues &v = qel::constructionGlobals().BuildingDialogValues;
    v.Window(0, 0) = 30;
    v.Window(0, 2) = 1.2f;
    v.PortArea(0) = 10;
    v.PortUVal(0) = 1.5f;
    UmItegated &w = openSeparate();
    EXPECT_EQ(w.array<plat::Label>("SVaArea")(1)->Caption(), "60");
    EXPECT_EQ(w.array<plat::Label>("SVaUAval")(1)->Caption(), "63.00");
    EXPECT_EQ(w.array<plat::Label>("SVAvgUval")(1)->Caption(), "0.6300");
    EXPECT_TRUE(w.array<plat::Label>("SVaWin")(1)->isVisibleTo(&w));
    EXPECT_FALSE(w.array<plat::Label>("SVaWin")(5)->isVisibleTo(&w)) << "no windows on the slab";
    EXPECT_FALSE(w.find<plat::CommandButton>("UMPrint")->isHidden());
    w.tabs()->setTab(0);
    EXPECT_TRUE(w.find<plat::CommandButton>("UMPrint")->isHidden());

    // Openings larger than the facade: the table is filled, then the user is told.
    v.Window(0, 0) = 120;
    prompt.answer(MsgResult::OK);
    w.tabs()->setTab(3);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "For one of the parts, windows, doors and the area of thermal bridges "
                                      "are larger than the whole part!");
    EXPECT_EQ(w.array<plat::Label>("SVaArea")(1)->Caption(), "-30");
}

// A message box closes and the window is activated again: that is not the user coming back, and the
// dialog keeps its page and the panel's unaccepted input.
TEST_F(BridgeEditor, MessageBoxesDoNotResetUnacceptedEdits) {
    UmItegated &w = openSeparate();
    // The window system activates it as it shows: that activation is the program's. Each activation
    // below is the window system's too, waited for, so none it still owes can come in between.
    ASSERT_TRUE(qeltest::untilActive(w));
    w.tabs()->setTab(1);
    w.Add_Click(BridgeKind::Linear);
    type(w, "MM_NameT", 1, "typed, not accepted");
    prompt.answer(MsgResult::OK);
    w.Delete_Click(BridgeKind::Area); // no selection: a message box
    QWidget other;
    other.show();
    ASSERT_TRUE(qeltest::untilActive(other));
    ASSERT_TRUE(qeltest::untilActive(w));
    EXPECT_EQ(w.tabs()->Tab(), 1);
    EXPECT_EQ(w.array<plat::TextBox>("MM_NameT")(1)->text(), "typed, not accepted");
    EXPECT_TRUE(w.find<plat::PictureBox>("LengthSc")->isVisibleTo(&w));

    // Coming back from another window brings the summary page, as it always did.
    ASSERT_TRUE(qeltest::untilActive(other));
    ASSERT_TRUE(qeltest::untilActive(w));
    EXPECT_EQ(w.tabs()->Tab(), 3);
}

TEST_F(BridgeEditor, PrintoutsGoToThePrinterOrAPdf) {
    qeltest::TempDir dir;
    qel::constructionWindows().constructionDialogHooks().printPdfPath = (dir / "bridges.pdf").string();
    qel::constructionWindows().constructionDialogHooks().printToPdfOnly = true;
    UmItegated &w = openSeparate();

    // Nothing to print: No prints nothing, Yes a framed page.
    prompt.answer(MsgResult::No);
    w.PrinHole_Click();
    EXPECT_FALSE(fs::exists(dir / "bridges.pdf"));
    EXPECT_EQ(prompt.asked().back().buttons, qel::MsgButtons::YesNo);
    EXPECT_EQ(prompt.asked().back().title, "Print thermal bridges");
    // Each page printed tells where its PDF went.
    prompt.answer(MsgResult::Yes).answer(MsgResult::OK);
    w.PrinHole_Click();
    EXPECT_TRUE(qeltest::toldWhere(prompt, (dir / "bridges.pdf").string()));
    fs::remove(dir / "bridges.pdf");

    w.Add_Click(BridgeKind::Linear);
    w.PointOK_Click(1);
    prompt.answer(MsgResult::OK);
    w.PrinHole_Click();
    ASSERT_TRUE(qeltest::toldWhere(prompt, (dir / "bridges.pdf").string()));
    EXPECT_EQ(qeltest::readAll(dir / "bridges.pdf").substr(0, 4), "%PDF");
    fs::remove(dir / "bridges.pdf");
    prompt.answer(MsgResult::OK);
    w.UMPrint_Click();
    EXPECT_TRUE(qeltest::toldWhere(prompt, (dir / "bridges.pdf").string()));
}

// The PDF's streams, the compressed ones (zlib) inflated.
std::string inflatedStreams(const std::string &pdf) {
    std::string all;
    for (size_t at = pdf.find("stream\n"); at != std::string::npos; at = pdf.find("stream\n", at + 1)) {
        const size_t start = at + 7;
        const size_t end = pdf.find("endstream", start);
        if (end == std::string::npos)
            break;
        const std::string raw = pdf.substr(start, end - start);
        if (raw.empty() || static_cast<unsigned char>(raw[0]) != 0x78)
            all += raw;
        else
            all +=
                qUncompress(QByteArray("\x01\x00\x00\x00", 4) + QByteArray::fromStdString(raw)).toStdString();
        at = end + 9; // past "endstream", whose own "stream" is no start
    }
    return all;
}

// Where the printed page puts its pictures: their top-left corners in the page content, in the layout
// centimetres the page frame and its content share (the PDF is drawn at 600 dpi, from the printable area's
// corner; the settings here move it by no printer offset).
std::vector<std::pair<double, double>> placedPictures(const std::string &pdf) {
    static const std::regex picture(
        R"(([-\d.]+) 0 0 ([-\d.]+) ([-\d.]+) ([-\d.]+) cm\n\d+ 0 0 -\d+ 0 \d+ cm /Im\d+\s+Do)");
    const std::string content = inflatedStreams(pdf);
    std::vector<std::pair<double, double>> placed;
    constexpr double pixelsPerCm = 600 / 2.54;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), picture);
         it != std::sregex_iterator(); ++it)
        placed.emplace_back(qeltest::parseDouble((*it)[3].str()) / pixelsPerCm,
                            qeltest::parseDouble((*it)[4].str()) / pixelsPerCm);
    return placed;
}

TEST_F(BridgeEditor, PrintedTablesStackWithTheirGapAndTheSummaryAtItsPlace) {
    qeltest::TempDir dir;
    const fs::path pdf = dir / "bridges.pdf";
    qel::constructionWindows().constructionDialogHooks().printPdfPath = pdf.string();
    qel::constructionWindows().constructionDialogHooks().printToPdfOnly = true;
    prompt.okBoxesAnswerThemselves(); // where each page went
    UmItegated &w = openSeparate();
    for (int i = 0; i < 2; ++i) {
        w.Add_Click(BridgeKind::Point);
        w.PointOK_Click(0);
    }
    w.Add_Click(BridgeKind::Area);
    w.PointOK_Click(2);
    w.PrinHole_Click();
    ASSERT_TRUE(fs::exists(pdf));
    auto placed = placedPictures(qeltest::readAll(pdf));
    // Points from 5 cm, 975 + 2 × 240 twips high; the areas 0.3 cm below them; the summary at 18 cm.
    const double pointsEnd = 5 + (975 + 2 * 240) / 567.0;
    const std::pair<double, double> expected[] = {{1.6, 5}, {1.6, pointsEnd + 0.3}, {1.6, 18}};
    ASSERT_EQ(placed.size(), std::size(expected));
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i].first, expected[i].first, 0.01) << i;
        EXPECT_NEAR(placed[i].second, expected[i].second, 0.01) << i;
    }

    // The summary page: the summary alone at 5 cm.
    fs::remove(pdf);
    w.UMPrint_Click();
    placed = placedPictures(qeltest::readAll(pdf));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].first, 1.6, 0.01);
    EXPECT_NEAR(placed[0].second, 5, 0.01);

    // Linear bridges reaching past 18 cm leave no room for the summary on the input page.
    fs::remove(pdf);
    for (int i = 0; i < 45; ++i) {
        w.Add_Click(BridgeKind::Linear);
        w.PointOK_Click(1);
    }
    w.PrinHole_Click();
    placed = placedPictures(qeltest::readAll(pdf));
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_NEAR(placed[1].second, pointsEnd + 0.3, 0.01) << "the linears after the points";
    EXPECT_NEAR(placed[2].second, pointsEnd + 0.3 + (975 + 45 * 240) / 567.0 + 0.3, 0.01)
        << "the areas after the linears";
}

// Where the printed page puts its pictures and how large they are: their boxes in layout centimetres, as
// placedPictures reads them.
struct PictureBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};
std::vector<PictureBox> placedPictureBoxes(const std::string &pdf) {
    static const std::regex picture(
        R"(([-\d.]+) 0 0 ([-\d.]+) ([-\d.]+) ([-\d.]+) cm\n(\d+) 0 0 -(\d+) 0 \d+ cm /Im\d+\s+Do)");
    const std::string content = inflatedStreams(pdf);
    std::vector<PictureBox> placed;
    constexpr double pixelsPerCm = 600 / 2.54;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), picture);
         it != std::sregex_iterator(); ++it) {
        const auto number = [&](int i) { return qeltest::parseDouble((*it)[i].str()); };
        PictureBox box;
        box.left = number(3) / pixelsPerCm;
        box.top = number(4) / pixelsPerCm;
        box.right = box.left + std::fabs(number(1) * number(5)) / pixelsPerCm;
        box.bottom = box.top + std::fabs(number(2) * number(6)) / pixelsPerCm;
        placed.push_back(box);
    }
    return placed;
}

// Two bridges of each kind as the editor enters them: counted on every part of the envelope, the base
// (the tables' last column) too.
void enterEveryKind(UmItegated &w) {
    for (int kind = 0; kind < 3; ++kind)
        for (int i = 0; i < 2; ++i) {
            w.Add_Click(static_cast<BridgeKind>(kind));
            w.PointOK_Click(kind);
        }
    qel::UmClass &u = w.working();
    for (int b = 1; b <= 2; ++b)
        for (int d = 0; d < 6; ++d) {
            u.setPoint_Bridge_NumberPerDirection(d, b, 12.5f);
            u.setLength_Bridge_NumberPerDirection(d, b, 12.5f);
            u.setArea_Bridge_NumberPerDirection(d, b, 12.5f);
        }
}

TEST_F(BridgeEditor, PrintedTablesEndInsideThePageFrameWithTheirLastColumn) {
    // The frame's border runs at 19.7 cm across, its foot at 28 cm down; the paper ends at 20.3 cm.
    constexpr double border = 19.7, foot = 28, paperEdge = 20.3;
    qeltest::TempDir dir;
    const fs::path pdf = dir / "bridges.pdf";
    qel::constructionWindows().constructionDialogHooks().printPdfPath = pdf.string();
    qel::constructionWindows().constructionDialogHooks().printToPdfOnly = true;
    prompt.okBoxesAnswerThemselves();
    for (const char *language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        qel::popt().setDefinedLanguageProperty(language);
        UmItegated &w = openSeparate();
        enterEveryKind(w);
        const struct {
            const char *page;
            void (UmItegated::*print)();
            size_t pictures;
        } pages[] = {{"input", &UmItegated::PrinHole_Click, 4}, {"summary", &UmItegated::UMPrint_Click, 1}};
        for (const auto &p : pages) {
            SCOPED_TRACE(p.page);
            fs::remove(pdf);
            (w.*p.print)();
            ASSERT_TRUE(fs::exists(pdf));
            qeltest::keepFile(pdf, std::string("bridge_") + p.page + "_" + language + ".pdf");
            const std::vector<PictureBox> placed = placedPictureBoxes(qeltest::readAll(pdf));
            ASSERT_EQ(placed.size(), p.pictures);
            const qeltest::PdfPageImage page = qeltest::renderPdfPage(pdf, 1, 150);
            ASSERT_GT(page.width, 0);
            for (size_t i = 0; i < placed.size(); ++i) {
                const PictureBox &b = placed[i];
                EXPECT_NEAR(b.left, 1.6, 0.01) << i;
                EXPECT_LT(b.right, border) << i;
                EXPECT_LT(b.bottom, foot) << i;
                // Nothing of the table lies between the frame's border and the paper's edge, and its last
                // column (the base, or the summary's total) is printed: its rule or texts within the last
                // part's width of the picture.
                EXPECT_EQ(page.darkest(border + 0.1, b.top, paperEdge, b.bottom), 255) << i;
                EXPECT_LT(page.darkest(b.right - 1.2, b.top + 1.3, b.right - 0.2, b.bottom), 128) << i;
            }
        }
        w.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A table's picture that keeps each text written on it, its box in twips measured in the font it is drawn
// in, and how far right its rules reach.
class WrittenPicture : public plat::ImageCanvas {
public:
    struct Written {
        std::string text;
        double left, top, right, bottom;
        bool bold;
    };
    using plat::ImageCanvas::ImageCanvas;
    std::vector<Written> written;
    double rulesRight = 0;

protected:
    void drawText(const std::string &text, double x, double y, const qel::TextExtent &extent) override {
        // 96 dpi: 15 twips a pixel.
        written.push_back({text, x, y, x + extent.width * 15, y + extent.height * 15, fontBold()});
        plat::ImageCanvas::drawText(text, x, y, extent);
    }
    void drawLine(double x1, double y1, double x2, double y2, qel::RgbColor color) override {
        rulesRight = std::max({rulesRight, x1, x2});
        plat::ImageCanvas::drawLine(x1, y1, x2, y2, color);
    }
};

bool overlap(const WrittenPicture::Written &a, const WrittenPicture::Written &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<std::string> wordsOf(const std::string &text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// What a drawn table must hold: every text within the room the page frame leaves it, its headings (the
// plain texts above its first rule) apart from each other and each whole, no two texts of a row on each
// other, and the last column's heading and texts there.
void expectWholeAndApart(const WrittenPicture &p, const std::vector<std::string> &headings,
                         const std::string &lastHeading, const std::string &lastCellText) {
    // From the tables' left edge at 1.6 cm to the frame's border at 19.7 cm.
    constexpr double room = (19.7 - 1.6) / 2.54 * 1440;
    constexpr double firstRule = 975 - 240;
    EXPECT_LE(p.rulesRight, room);
    std::vector<WrittenPicture::Written> heads;
    std::vector<std::string> headWords;
    for (const auto &w : p.written) {
        EXPECT_LE(w.right, room) << w.text;
        if (!w.bold && w.top < firstRule) {
            heads.push_back(w);
            for (const std::string &word : wordsOf(w.text))
                headWords.push_back(word);
        }
    }
    for (size_t i = 0; i < p.written.size(); ++i)
        for (size_t j = i + 1; j < p.written.size(); ++j)
            EXPECT_FALSE(overlap(p.written[i], p.written[j]))
                << "\"" << p.written[i].text << "\" and \"" << p.written[j].text << "\"";
    for (const std::string &h : headings)
        for (const std::string &word : wordsOf(h))
            EXPECT_NE(std::find(headWords.begin(), headWords.end(), word), headWords.end())
                << "\"" << word << "\" of the heading \"" << h << "\"";
    const auto last = std::find_if(heads.begin(), heads.end(), [&](const auto &w) {
        return lastHeading.rfind(w.text, 0) == 0 || w.text == lastHeading;
    });
    ASSERT_NE(last, heads.end()) << lastHeading;
    int below = 0;
    for (const auto &w : p.written)
        below += w.top > firstRule && w.text == lastCellText && w.left >= last->left - 1;
    EXPECT_GE(below, 1) << "\"" << lastCellText << "\" under \"" << lastHeading << "\"";
}

TEST_F(BridgeEditor, DrawnTablesKeepTheirHeadingsApartAndWholeInsideTheFramesRoom) {
    qel::EnvelopeValues &values = qel::constructionGlobals().BuildingDialogValues;
    for (const char *language : {"English", "Svenska"}) {
        SCOPED_TRACE(language);
        qel::popt().setDefinedLanguageProperty(language);
        const qel::Language &lang = qel::popt().Language();
        const auto text = [&lang](int n) { return lang.Strings(n); };
        UmItegated &w = openSeparate();
        enterEveryKind(w);
        qel::UmClass &u = w.working();
        // The pictures as wide as the page allows: from 1.6 cm to the paper's edge.
        const int pixels = static_cast<int>((21 - 1.6) / 2.54 * 96);
        // The editor's headings of each kind: title, name, value, size, the six parts.
        const int titles[3] = {4134, 4135, 4136}, valueTexts[3] = {4159, 4144, 4168};
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(kind);
            qel::BridgeTableTexts t;
            t.title = text(titles[kind]);
            t.name = text(4141);
            t.value = text(valueTexts[kind]);
            t.size = text(kind == 1 ? 4195 : 4196);
            for (int d = 0; d < 6; ++d)
                t.parts[static_cast<size_t>(d)] = text(4180 + d);
            WrittenPicture picture(pixels, static_cast<int>(qel::bridgeTableHeightTwips(2) / 15));
            qel::drawBridgeTable(picture, u, static_cast<BridgeKind>(kind), t, {".", ","}, values, prompt);
            std::vector<std::string> headings = {t.name, t.value};
            if (kind != 0)
                headings.push_back(t.size);
            headings.insert(headings.end(), t.parts.begin(), t.parts.end());
            expectWholeAndApart(picture, headings, t.parts[5], "12.5");
        }
        u.IntegratedCalc(1, values);
        qel::SummaryTableTexts t;
        const int columns[7] = {4180, 4380, 4381, 4382, 4383, 4384, 4387};
        const int rows[15] = {4198, 4199, 4200, 4202, 4369, 4370, 4371, 4372,
                              4373, 4374, 4375, 4376, 4377, 4378, 4379};
        for (size_t p = 0; p < 7; ++p)
            t.columns[p] = text(columns[p]);
        for (size_t r = 0; r < 15; ++r)
            t.rows[r] = text(rows[r]);
        WrittenPicture picture(pixels, static_cast<int>(qel::summaryTableHeightTwips() / 15));
        qel::drawSummaryTable(picture, qel::makeBridgeSummaryTable(values, u), t, ".");
        // The total of the south wall's 100 m² (row A, O): 100.
        expectWholeAndApart(picture, {t.columns.begin(), t.columns.end()}, t.columns[6], "100");
        w.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(BridgeEditor, AdministrationButtonsOnlyTell) {
    UmItegated &w = openSeparate();
    w.find<plat::CommandButton>("Administera")->click();
    EXPECT_TRUE(w.find<plat::PictureBox>("Adminstratorpanel")->isVisibleTo(&w));
    prompt.answer(MsgResult::OK).answer(MsgResult::OK);
    w.array<plat::CommandButton>("Export")(0)->click();
    w.array<plat::CommandButton>("Export")(1)->click();
    EXPECT_EQ(prompt.asked()[0].text, "Export thermal bridge data");
    EXPECT_EQ(prompt.asked()[1].text, "Import thermal bridge data");
    EXPECT_EQ(w.working().TotalNrBridge(), 0);
}

TEST_F(BridgeEditor, MainWindowEditorWritesToTheSummaryItWasGiven) {
    qel::UmClass other;
    other.Exist = 0;
    other.setLength_Bridge_Nr(2);
    const qel::UmClass openBefore = qel::UmData();
    UmItegated &w = qel::openBridgeEditor(nullptr, other, programInputs());
    EXPECT_EQ(w.working().Length_Bridge_Nr(), 2) << "the copy is of the summary given";
    w.Add_Click(BridgeKind::Linear);
    w.PointOK_Click(1);
    w.find<plat::CommandButton>("ok")->click();
    EXPECT_EQ(other.Length_Bridge_Nr(), 3);
    EXPECT_TRUE(qel::UmData() == openBefore);
}

} // namespace
