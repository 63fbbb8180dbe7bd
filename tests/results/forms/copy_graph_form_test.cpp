// The graph copy window opened through its opener without a display, in English and Swedish: the bar
// chart copied as an object (a scalable drawing and a picture) and as a bitmap, the duration curves in
// their layouts, the size sets saved, loaded and deleted through the panel, the picture file that asks
// before it replaces one, and what closing gives back.
#include "common/forms/file_dialog.h"
#include "common/forms/window_slot.h"
#include "platform/qt/chart_control.h"
#include "results/forms/copy_graph_form.h"
#include "results/forms/results_windows_state.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_shown_chart.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLegend>
#include <QMimeData>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace qel;

// Built on the source directory, so the tests find the language files whatever the working
// directory is.
const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

// Two stored columns of two components, as the results window's energy chart would draw them.
void fakeBars(bool energy, bool blackWhite, plat::ChartControl &chart, std::vector<std::string> &log) {
    ChartModel &m = chart.model();
    m.setRowCount(2);
    m.setColumnCount(2);
    m.setRowLabel(1, "Run 1");
    m.setRowLabel(2, "Run 2");
    m.setColumnLabel(1, "Heat");
    m.setColumnLabel(2, "Electricity");
    // Rows and columns count from 1, so Run 1 gets 11 and 12 and Run 2 gets 21 and 22.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            m.setData(r, c, 10.0 * r + c);
    m.showLegend = true;
    chart.Refresh();
    // The entry tells which drawing was asked for, such as "energy", "power" or "energy bw". Tests
    // read the last entry to see what the window requested most recently.
    log.push_back(std::string(energy ? "energy" : "power") + (blackWhite ? " bw" : ""));
}

// Finds the control by type and object name among all descendants of the window. The result is
// null when there is no such child, and callers use it without a check.
plat::ChartControl *chartOf(plat::Form &w) {
    return w.findChild<plat::ChartControl *>("Chart");
}

// The mask drops the alpha byte, so 0xFFFFFFFF counts as white whatever its opacity, while a fully
// transparent black pixel, 0x00000000, counts as non-white.
int nonWhitePixels(const QImage &image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++n;
    return n;
}

// Gives each test its own program state, scripted answers and temporary folder, and opens the
// window through the same opener as the program. The context callbacks point back into the
// fixture: view chooses what is drawn, bars logs the bar drawings and mainEnabled logs each time
// the main window is switched off or on.
class CopyGraphWindow : public ::testing::Test {
protected:
    // The members exist before this body runs, so the program state can be given the address of
    // the prompt. Language, diagram kind and black and white are set here so that a test starts
    // from known values and changes only what it is about.
    CopyGraphWindow() {
        scoped->prompt = &prompt;
        popt().GetAdress().Language().Dir = languageFolder.string();
        language("English.cod");
        mainModule().DiagramType = -1;
        popt().StaplesPropBW = false;
    }
    // Runs before the members are destroyed, so the window closes while the state, logs and
    // callbacks it uses still exist. The dialog hook must be emptied because tests store lambdas
    // in it that refer to their own local variables.
    ~CopyGraphWindow() override {
        resultsWindows().copyGraphForm().unload();
        fileDialogHook() = {};
    }
    // The language name and the text file are set together so that they agree. Any file other than
    // "Svenska.cod" is named English.
    void language(const std::string &file) {
        popt().Language().DefinedLanguage = file == "Svenska.cod" ? "Svenska" : "English";
        std::string name = file;
        popt().Language().SetLanguage(name);
    }
    // Stores the view before the window is shown, because the first drawing already asks for it.
    // The returned reference is valid only until the window is unloaded, and the callbacks capture
    // the fixture, so the window must not outlive it.
    CopyGraphForm &opened(int shownView) {
        view = shownView;
        CopyGraphContext c = programCopyGraphContext([this](bool on) { mainEnabled.push_back(on); });
        // Reads the member at each call instead of a fixed number, so a test can change view and
        // call DrawIt to switch an open window.
        c.view = [this] { return view; };
        c.drawBars = [this](bool energy, bool bw, plat::ChartControl &chart) {
            fakeBars(energy, bw, chart, bars);
        };
        showCopyGraphForm(resultsWindows().copyGraphForm(), std::move(c));
        CopyGraphForm *f = resultsWindows().copyGraphForm().form();
        EXPECT_NE(f, nullptr);
        // Lets pending show and layout events run before a test measures or reads controls.
        QApplication::processEvents();
        return *f;
    }
    static void screenshot(QWidget &w, const std::string &name) { qeltest::saveShotAs(w, name); }
    // Entry 0 is "New" and the stored sets follow from place 1, so the index in this list equals
    // the place number.
    static std::vector<std::string> listed(CopyGraphForm &w) {
        std::vector<std::string> names;
        for (int i = 0; i < w.ctl<plat::ComboBox>("Storlekslista")->count(); ++i)
            names.push_back(w.ctl<plat::ComboBox>("Storlekslista")->List(i).toStdString());
        return names;
    }

    ScopedProgramState scoped;
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    // 1 draws energy bars, 2 draws power bars and 3 shows the duration curves in the "Varak" box.
    int view = 1;
    std::vector<std::string> bars;
    // Opening adds false and closing adds true, so one full round gives {false, true}.
    std::vector<bool> mainEnabled;
};

TEST_F(CopyGraphWindow, OpensThroughItsOpenerInBothLanguages) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        CopyGraphForm &w = opened(1);
        const bool sv = std::string(file) == "Svenska.cod";
        EXPECT_EQ(w.windowTitle().toStdString(), sv ? "Kopiera graf" : "Copy graph");
        // Compares the whole log, so a second call during opening would fail too. This is why the
        // log is cleared at the end of each turn.
        EXPECT_EQ(mainEnabled, std::vector<bool>{false}) << "the main window waits";
        EXPECT_FALSE(bars.empty());
        EXPECT_EQ(bars.back(), "energy");
        EXPECT_TRUE(w.MNUCopy()->isEnabled());
        EXPECT_TRUE(w.ctl<plat::PictureBox>("Varak")->isHidden());
        // Cuts the name at the dot, so "English.cod" gives "English" and each language gets its
        // own screenshot names.
        const std::string lang = std::string(file).substr(0, std::string(file).find('.'));
        screenshot(w, "CopyGraphForm_" + lang);
        // The options panel over the bar chart, and over the duration curves.
        w.mnuoption_Click();
        QApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(*w.ctl<plat::PictureBox>("OptionHolder")), std::vector<std::string>{})
            << file;
        EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << file;
        // Frame6 belongs to the bar charts, while Frame4 and Frame5 belong to the duration curves.
        // The panel must show the frames of the current view only.
        EXPECT_FALSE(w.ctl<plat::Frame>("Frame6")->isHidden());
        EXPECT_TRUE(w.ctl<plat::Frame>("Frame4")->isHidden());
        screenshot(w, "CopyGraphForm_options_" + lang);
        w.OptionHolderCancel_Click();
        // The window stays open here. DrawIt asks the context for the view again and changes over
        // to the curves.
        view = 3;
        w.DrawIt();
        w.mnuoption_Click();
        QApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(*w.ctl<plat::PictureBox>("OptionHolder")), std::vector<std::string>{})
            << file;
        EXPECT_TRUE(w.ctl<plat::Frame>("Frame6")->isHidden());
        EXPECT_FALSE(w.ctl<plat::Frame>("Frame4")->isHidden());
        EXPECT_FALSE(w.ctl<plat::Frame>("Frame5")->isHidden());
        screenshot(w, "CopyGraphForm_curve_options_" + lang);
        w.OptionHolderCancel_Click();
        w.openSizeSetPanel(SizeSetMode::Save);
        QApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(*w.ctl<plat::PictureBox>("SavePic")), std::vector<std::string>{})
            << file;
        screenshot(w, "CopyGraphForm_sizes_" + lang);
        // The old window must be gone before the next language opens it again, and closing adds to
        // the log, so the log is cleared last.
        resultsWindows().copyGraphForm().unload();
        QApplication::processEvents();
        mainEnabled.clear();
    }
}

TEST_F(CopyGraphWindow, CopyAsObjectPutsADrawingAndAPictureOnTheClipboard) {
    CopyGraphForm &w = opened(2);
    // Taken before the copy, because copying closes the window and w must not be used after that.
    const QSize shown = chartOf(w)->size();
    // Old text is placed there so that its absence afterwards proves that the copy cleared the
    // clipboard instead of adding to it.
    QGuiApplication::clipboard()->setText("old");
    w.MNUCopy_Click();
    // The clipboard owns this object and may drop it when its contents change, so everything is
    // read before anything else is copied.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasText()) << "the clipboard was cleared first";
    const QByteArray svg = data->data("image/svg+xml");
    ASSERT_FALSE(svg.isEmpty());
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    // The drawing holds the chart's texts as text, so it scales.
    EXPECT_TRUE(svg.contains("Electricity"));
    QImage png;
    // Naming the format makes the bytes themselves have to be PNG, not just the type they are
    // listed under.
    ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
    EXPECT_EQ(png.size(), shown);
    EXPECT_GT(nonWhitePixels(png), 100);
    EXPECT_EQ(bars.back(), "power");
    // Copying closes the window and gives the main window back.
    QApplication::processEvents();
    EXPECT_EQ(resultsWindows().copyGraphForm().form(), nullptr);
    // One false from opening and one true from closing: the main window is released exactly once.
    EXPECT_EQ(mainEnabled, (std::vector<bool>{false, true}));
}

// The duration curves are drawn in a picture box and not in the chart control, so only the bitmap
// copy is open to them.
TEST_F(CopyGraphWindow, CopyAsBitmapTakesTheDurationCurvesAndObjectCopyIsNotOffered) {
    CopyGraphForm &w = opened(3);
    EXPECT_FALSE(w.ctl<plat::PictureBox>("Varak")->isHidden());
    EXPECT_FALSE(w.MNUCopy()->isEnabled());
    // Also after the options panel closes with OK or Cancel.
    w.mnuoption_Click();
    w.OptionHolderOk_Click();
    EXPECT_FALSE(w.MNUCopy()->isEnabled());
    w.mnuoption_Click();
    w.OptionHolderCancel_Click();
    EXPECT_FALSE(w.MNUCopy()->isEnabled());
    // Holds its own image, so it can still be compared after the copy command has run.
    const QImage shown = w.ctl<plat::PictureBox>("Varak")->image();
    ASSERT_FALSE(shown.isNull());
    EXPECT_GT(nonWhitePixels(shown), 100) << "the frame of the diagram is drawn";
    w.MNUCopyBMP_Click();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), shown.size());
    // Size and number of non-white pixels are compared instead of raw bytes, so a different pixel
    // format on the clipboard does not matter.
    EXPECT_EQ(nonWhitePixels(copied), nonWhitePixels(shown));
    // The copy must leave the program's own layout setting at 0.
    EXPECT_EQ(popt().VarakPropType, 0);
}

TEST_F(CopyGraphWindow, EveryLayoutDrawsIntoTheBox) {
    CopyGraphForm &w = opened(3);
    const std::array<plat::OptionButton *, 6> layouts = {
        w.ctl<plat::OptionButton>("VarakOption", 0), w.ctl<plat::OptionButton>("VarakOption", 1),
        w.ctl<plat::OptionButton>("VarakOption", 2), w.ctl<plat::OptionButton>("VarakOption", 3),
        w.ctl<plat::OptionButton>("VarakOption", 4), w.ctl<plat::OptionButton>("VarakOption", 5)};
    for (int i = 0; i < 6; ++i) {
        // Setting the button only chooses the layout, and DrawIt then draws it.
        layouts[static_cast<std::size_t>(i)]->setValue(true);
        w.DrawIt();
        EXPECT_FALSE(w.ctl<plat::PictureBox>("Varak")->isHidden()) << i;
        EXPECT_GT(nonWhitePixels(w.ctl<plat::PictureBox>("Varak")->image()), 100) << i;
        // The layout chosen in this window must not leak into the program setting, which reads 0
        // after each of the six.
        EXPECT_EQ(popt().VarakPropType, 0) << i;
        if (i == 2 || i == 5)
            screenshot(w, "CopyGraphForm_layout" + std::to_string(i + 1));
    }
    // The text after << is evaluated only when the check fails, and then the list has an entry, so
    // front() is not called on an empty list.
    EXPECT_TRUE(prompt.asked().empty()) << prompt.asked().front().text;
}

// Follows one list of sets through three steps: a fourth is saved, the second is deleted so that
// later ones move down, and the saved one is loaded from its new place. The steps build on each
// other, so their order matters.
TEST_F(CopyGraphWindow, SizeSetsAreSavedLoadedAndDeletedWithRenumbering) {
    CopyGraphForm &w = opened(1);
    ProgramSettings &s = popt();
    // Save with "New" chosen while three sets exist: place 4.
    w.ctl<plat::TextBox>("FontNameData")->setBoxText("Courier");
    // A decimal comma is accepted on input. The value is stored as 9.5 and comes back with a point
    // when the set is loaded at the end.
    w.ctl<plat::TextBox>("FontSizeData")->setBoxText("9,5");
    w.ctl<plat::TextBox>("HeightData")->setBoxText("6000");
    w.ctl<plat::TextBox>("WidthData")->setBoxText("9000");
    w.openSizeSetPanel(SizeSetMode::Save);
    EXPECT_EQ(listed(w), (std::vector<std::string>{"New", "Bred", "Smal", "Liten"}));
    // Three sets are stored, so a new one goes to place 3 + 1 = 4.
    EXPECT_EQ(w.ctl<plat::Label>("forkl")->Caption().toStdString(), "A new set. New no = 4");
    w.ctl<plat::TextBox>("SavePicName")->setBoxText("Hög");
    // Answers are queued before the click, because the handler asks its question while it runs.
    prompt.answer(MsgResult::No);
    w.SavePicOk_Click();
    EXPECT_EQ(s.stapleSizeDataNrOf, 3) << "No changes nothing";
    EXPECT_FALSE(w.ctl<plat::PictureBox>("SavePic")->isHidden()) << "and keeps the panel open";
    prompt.answer(MsgResult::Yes);
    w.SavePicOk_Click();
    // The refused and the accepted attempt each asked once.
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[1].text, "Do you want to save the present data at place 4");
    EXPECT_EQ(prompt.asked()[1].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(w.ctl<plat::PictureBox>("SavePic")->isHidden());
    EXPECT_FALSE(w.ctl<plat::PictureBox>("OptionHolder")->isHidden());
    ASSERT_EQ(s.stapleSizeDataNrOf, 4);
    EXPECT_EQ(s.StapleSizeData(4)->Name, "Hög");
    EXPECT_EQ(s.StapleSizeData(4)->FontName, "Courier");
    EXPECT_FLOAT_EQ(s.StapleSizeData(4)->Fontsize, 9.5f);
    EXPECT_FLOAT_EQ(s.StapleSizeData(4)->Height, 6000);
    EXPECT_FLOAT_EQ(s.StapleSizeData(4)->Width, 9000);

    // Delete set 2 of 4: the list, filled anew, shows the former set 3 at place 2.
    w.openSizeSetPanel(SizeSetMode::Delete);
    // The test sets the index and then calls the click handler itself, which updates the label and
    // the OK button for the chosen entry.
    w.ctl<plat::ComboBox>("Storlekslista")->setListIndex(0);
    w.Storlekslista_Click();
    EXPECT_FALSE(w.ctl<plat::CommandButton>("SavePicOk")->isEnabled()) << "the new entry deletes nothing";
    w.ctl<plat::ComboBox>("Storlekslista")->setListIndex(2);
    w.Storlekslista_Click();
    EXPECT_TRUE(w.ctl<plat::CommandButton>("SavePicOk")->isEnabled());
    EXPECT_EQ(w.ctl<plat::Label>("forkl")->Caption().toStdString(), "A used set. No = 2");
    prompt.answer(MsgResult::Yes);
    w.SavePicOk_Click();
    EXPECT_EQ(prompt.asked().back().text, "Do you want to delete the values of place 2 named Smal");
    // After "Smal" leaves place 2, "Liten" moves from 3 to 2 and "Hög" from 4 to 3, with no gap
    // left.
    EXPECT_EQ(s.stapleSizeDataNrOf, 3);
    w.openSizeSetPanel(SizeSetMode::Load);
    EXPECT_EQ(listed(w), (std::vector<std::string>{"New", "Bred", "Liten", "Hög"}));
    // The selection stays at place 2, so the name field now shows the set that moved into it.
    EXPECT_EQ(w.ctl<plat::ComboBox>("Storlekslista")->ListIndex(), 2);
    EXPECT_EQ(w.ctl<plat::TextBox>("SavePicName")->BoxText().toStdString(), "Liten");

    // Load set 3 (the saved one) into the fields.
    w.ctl<plat::TextBox>("FontNameData")->setBoxText("Arial");
    // The font field was set to another name first, so finding "Courier" later proves that loading
    // wrote it. Index 3 is "Hög" after the renumbering.
    w.ctl<plat::ComboBox>("Storlekslista")->setListIndex(3);
    w.Storlekslista_Click();
    prompt.answer(MsgResult::Yes);
    w.SavePicOk_Click();
    EXPECT_EQ(prompt.asked().back().text, "Do you want to load the values of place 3 named Hög");
    EXPECT_EQ(w.ctl<plat::TextBox>("FontNameData")->BoxText().toStdString(), "Courier");
    EXPECT_EQ(w.ctl<plat::TextBox>("HeightData")->BoxText().toStdString(), "6000");
    EXPECT_EQ(w.ctl<plat::TextBox>("WidthData")->BoxText().toStdString(), "9000");
    EXPECT_EQ(w.ctl<plat::TextBox>("FontSizeData")->BoxText().toStdString(), "9.5");
}

TEST_F(CopyGraphWindow, AHundredAndFirstSetIsRefusedWithAMessage) {
    ProgramSettings &s = popt();
    // Places 1 to 3 are already in use, so filling 4 to 100 gives exactly the highest number of
    // sets allowed.
    for (int k = 4; k <= 100; ++k) {
        s.StapleSizeDataNew(k);
        s.StapleSizeData(k)->Name = "set " + std::to_string(k);
    }
    CopyGraphForm &w = opened(1);
    w.openSizeSetPanel(SizeSetMode::Save);
    // The 100 sets and the "New" entry. "New" is the one chosen when the panel opens for saving,
    // so OK would need place 101.
    EXPECT_EQ(w.ctl<plat::ComboBox>("Storlekslista")->count(), 101);
    prompt.answer(MsgResult::OK);
    w.SavePicOk_Click();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].buttons, MsgButtons::OK) << "a message, not a question";
    EXPECT_NE(prompt.asked()[0].text.find("100"), std::string::npos);
    EXPECT_EQ(s.stapleSizeDataNrOf, 100);
    // The last place must keep its set, so a refused save does not overwrite it.
    EXPECT_EQ(s.StapleSizeData(100)->Name, "set 100");
}

TEST_F(CopyGraphWindow, SaveAsPictureAsksBeforeReplacingAFile) {
    CopyGraphForm &w = opened(1);
    const fs::path file = dir / "graph.bmp";
    { std::ofstream(file, std::ios::binary) << "old picture"; }
    std::vector<FileDialogRequest> asked;
    // Stands in for the file dialog and keeps each request for checking. It refers to local
    // variables, so it may be called only while this test runs.
    fileDialogHook() = [&](const FileDialogRequest &r) {
        asked.push_back(r);
        return file.string();
    };
    prompt.answer(MsgResult::No);
    w.MNUSaveAs_Click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].defaultExtension, "BMP");
    ASSERT_EQ(prompt.asked().size(), 1u);
    // The expected question is taken from the loaded language table, so the check follows the
    // language file's wording.
    EXPECT_EQ(prompt.asked()[0].text, popt().Language().Strings(2359));
    EXPECT_EQ(prompt.asked()[0].buttons, MsgButtons::YesNo);
    {
        // The inner block closes the reader before the next save writes to the same file.
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old picture") << "No keeps the file";
    }
    // Two answers in the order they are needed: Yes to replacing the file, then OK to the message
    // that names it. With the earlier No this makes three prompts.
    prompt.answer(MsgResult::Yes).answer(MsgResult::OK);
    w.MNUSaveAs_Click();
    ASSERT_EQ(prompt.asked().size(), 3u);
    EXPECT_EQ(prompt.asked()[2].text, "The picture is in the file " + file.string());
    QImage saved;
    // Read strictly as BMP, so the old text or a picture in another format under this name would
    // fail.
    ASSERT_TRUE(saved.load(QString::fromStdString(file.string()), "BMP"));
    EXPECT_EQ(saved.size(), chartOf(w)->size()) << "the shown graph";
    EXPECT_GT(nonWhitePixels(saved), 100);
    EXPECT_NE(resultsWindows().copyGraphForm().form(), nullptr) << "the window stays open";
    // No file chosen: nothing written, the user is told.
    fileDialogHook() = [](const FileDialogRequest &) { return std::string(); };
    // An empty name means that the dialog was cancelled, so only the message needs an answer.
    prompt.answer(MsgResult::OK);
    w.MNUSaveAs_Click();
    EXPECT_EQ(prompt.asked().back().text, "Action cancelled!");
    // A new name is written without a question, as PNG when named so.
    const fs::path png = dir / "graph.png";
    fileDialogHook() = [&](const FileDialogRequest &) { return png.string(); };
    // One answer is enough, because the file does not exist yet and no question about replacing it
    // is asked.
    prompt.answer(MsgResult::OK);
    w.MNUSaveAs_Click();
    EXPECT_EQ(prompt.asked().back().text, "The picture is in the file " + png.string());
    EXPECT_TRUE(saved.load(QString::fromStdString(png.string()), "PNG"));
}

// Changes the diagram kind, black and white, size and font in the window and closes it. The first
// two must return to their earlier values in the program, while the window's own choices are kept
// as set 0 for the next opening.
TEST_F(CopyGraphWindow, ClosingGivesBackTheKindAndBlackWhiteAndKeepsTheLastState) {
    popt().StaplesPropBW = false;
    mainModule().DiagramType = 1;
    {
        CopyGraphForm &w = opened(1);
        // Kind 1 selects button 3, and button 0 below gives kind -2, so at both ends the kind is
        // the button index minus 2.
        EXPECT_TRUE(w.ctl<plat::OptionButton>("TypeOfVarak", 3)->Value()) << "building power";
        w.ctl<plat::OptionButton>("TypeOfVarak", 0)->click();
        EXPECT_EQ(mainModule().DiagramType, -2);
        // The box alone is not enough for the checks below: DrawIt carries it into the program
        // setting and on to the bar drawing.
        w.ctl<plat::CheckBox>("BW")->setValue(1);
        w.DrawIt();
        EXPECT_TRUE(popt().StaplesPropBW);
        EXPECT_EQ(bars.back(), "energy bw");
        w.mnuoption_Click();
        w.ctl<plat::TextBox>("HeightData")->setBoxText("6000");
        w.ctl<plat::TextBox>("WidthData")->setBoxText("9000");
        w.OptionHolderOk_Click();
        // Height() and Width() use the units of the typed fields, and 15 units either way are
        // accepted.
        EXPECT_NEAR(w.Height(), 6000, 15);
        EXPECT_NEAR(w.Width(), 9000, 15);
        // Typed after the last redraw and without OK in the panel, so closing has to read the
        // field itself to keep 14.
        w.ctl<plat::TextBox>("FontSizeData")->setBoxText("14");
        w.MNUCancel_Click();
        QApplication::processEvents();
    }
    EXPECT_EQ(resultsWindows().copyGraphForm().form(), nullptr);
    // The window had set the kind to -2 and black and white to true, so both checks show a real
    // return to the old values.
    EXPECT_EQ(mainModule().DiagramType, 1);
    EXPECT_FALSE(popt().StaplesPropBW);
    EXPECT_EQ(mainEnabled.back(), true);
    // Place 0 holds the last state and is not among the listed sets, which start at 1. The
    // assertion guards the pointer used below.
    ASSERT_TRUE(popt().StapleSizeDataIs(0));
    const CopySizeClass &last = *popt().StapleSizeData(0);
    EXPECT_FLOAT_EQ(last.Fontsize, 14);
    EXPECT_TRUE(last.BW);
    EXPECT_NEAR(last.Height, 6000, 15);
    EXPECT_NEAR(last.Width, 9000, 15);
    // The next opening starts from it.
    CopyGraphForm &again = opened(1);
    EXPECT_EQ(again.ctl<plat::TextBox>("FontSizeData")->BoxText().toStdString(), "14");
    // The program setting is false again at this point, so the tick can only come from the kept
    // state.
    EXPECT_EQ(again.ctl<plat::CheckBox>("BW")->Value(), 1);
    EXPECT_NEAR(again.Width(), 9000, 15);
}

TEST_F(CopyGraphWindow, ASizeThatIsNoNumberIsRefusedAndThePanelStays) {
    CopyGraphForm &w = opened(1);
    const double width = w.Width();
    w.mnuoption_Click();
    w.ctl<plat::TextBox>("WidthData")->setBoxText("bred");
    prompt.answer(MsgResult::OK);
    w.OptionHolderOk_Click();
    // One message for the bad width. The panel stays open for a correction and the window keeps
    // its size.
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_FALSE(w.ctl<plat::PictureBox>("OptionHolder")->isHidden());
    EXPECT_NEAR(w.Width(), width, 1);
}

} // namespace

namespace {

// The options panel may need more room than the chosen graph size gives. The window then grows for
// the panel, but that growth must not reach the fields, the size after closing the panel or the
// kept state.
TEST_F(CopyGraphWindow, ANarrowGraphSizeStillShowsTheWholeOptionsPanel) {
    CopyGraphForm &w = opened(1);
    w.mnuoption_Click();
    w.ctl<plat::TextBox>("HeightData")->setBoxText("5000");
    w.ctl<plat::TextBox>("WidthData")->setBoxText("6000");
    w.OptionHolderOk_Click();
    EXPECT_NEAR(w.Width(), 6000, 15);
    w.mnuoption_Click();
    auto *cancel = w.ctl<plat::CommandButton>("OptionHolderCancel");
    // The lower right corner of the Cancel button in window coordinates. Both this point and the
    // lower-case width() and height() are in pixels, unlike Width().
    const QPoint corner = cancel->mapTo(&w, QPoint(cancel->width(), cancel->height()));
    EXPECT_LE(corner.x(), w.width());
    EXPECT_LE(corner.y(), w.height());
    EXPECT_EQ(w.ctl<plat::TextBox>("WidthData")->BoxText().toStdString(), "6000")
        << "the panel's own growth is not a size the user chose";
    w.OptionHolderCancel_Click();
    EXPECT_NEAR(w.Width(), 6000, 15);
    // Closed while the panel is open: the last state keeps the graph's size.
    w.mnuoption_Click();
    // The window is closed directly with the panel still open, so the size to keep must be the
    // graph's and not the enlarged window's.
    w.Unload();
    QApplication::processEvents();
    EXPECT_NEAR(popt().StapleSizeData(0)->Width, 6000, 15);
}

} // namespace

namespace {

TEST_F(CopyGraphWindow, TheChosenFontReachesTheChartsLegendAndAxes) {
    // The font dialog's choice fills the fields.
    QFont chosen("Courier");
    // A size with a fraction shows both sides: the field keeps "9.6", while the chart's fonts use
    // 10.
    chosen.setPointSizeF(9.6);
    chosen.setBold(true);
    chosen.setItalic(true);
    // Builds its own context because it must also replace the font dialog. The main window
    // callback does nothing here, so mainEnabled stays empty.
    CopyGraphContext c = programCopyGraphContext([](bool) {});
    c.view = [] { return 1; };
    c.drawBars = [this](bool energy, bool bw, plat::ChartControl &chart) {
        fakeBars(energy, bw, chart, bars);
    };
    c.optionalChooseFont = [&](const QFont &) { return std::optional<QFont>(chosen); };
    showCopyGraphForm(resultsWindows().copyGraphForm(), std::move(c));
    CopyGraphForm &v = *resultsWindows().copyGraphForm().form();
    v.FontBrows_Click();
    EXPECT_EQ(v.ctl<plat::TextBox>("FontNameData")->BoxText().toStdString(), "Courier");
    EXPECT_EQ(v.ctl<plat::TextBox>("FontSizeData")->BoxText().toStdString(), "9.6");
    EXPECT_EQ(v.ctl<plat::CheckBox>("FontBoldData")->Value(), 1);
    EXPECT_EQ(v.ctl<plat::CheckBox>("FontItalicData")->Value(), 1);
    v.DrawIt();
    // The chart takes the nearest whole size.
    auto check = [&](const char *when) {
        // A failed assertion in here leaves only this lambda, and the test goes on after the call.
        QChart *chart = qeltest::shownChart(*chartOf(v));
        ASSERT_NE(chart, nullptr);
        for (const QFont &f :
             std::vector<QFont>{chart->legend()->font(), chart->axes().front()->labelsFont()}) {
            EXPECT_EQ(f.family().toStdString(), "Courier") << when;
            EXPECT_EQ(f.pointSize(), 10) << when;
            EXPECT_TRUE(f.bold()) << when;
            EXPECT_TRUE(f.italic()) << when;
        }
    };
    check("drawn");
    // A size that is no number keeps the last one.
    v.ctl<plat::TextBox>("FontSizeData")->setBoxText("stor");
    v.DrawIt();
    check("no number");
    const fs::path file = dir / "graph.png";
    fileDialogHook() = [&](const FileDialogRequest &) { return file.string(); };
    prompt.answer(MsgResult::OK);
    v.MNUSaveAs_Click();
    // Saving must not leave the chart on screen with other fonts than before.
    check("after saving");
}

TEST_F(CopyGraphWindow, AKindOutsideTheButtonsSelectsNoneAndIsGivenBack) {
    // The buttons stand for kinds from -2 to 1, so -3 lies just below them and 4 lies above.
    for (std::int16_t kind : {-3, 4}) {
        // Set before opening, because the window picks its button from the kind at that time and
        // gives that kind back on closing.
        mainModule().DiagramType = kind;
        CopyGraphForm &w = opened(3);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(w.ctl<plat::OptionButton>("TypeOfVarak", i)->Value()) << kind << " " << i;
        // Closes the window and lets its events run, so that the next kind starts with a new one.
        resultsWindows().copyGraphForm().unload();
        QApplication::processEvents();
        EXPECT_EQ(mainModule().DiagramType, kind);
    }
}

} // namespace
