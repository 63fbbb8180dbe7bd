// The drawing editor window offscreen: the plan shows the bodies, and a drag with the mouse moves one.
#include "drawing/forms/drawing_windows_state.h"
#include "drawing/forms/graph_menu.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "construction/qel_arch_file.h"
#include "drawing/drawing_printout.h"
#include "drawing/forms/options_graf.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/calculation_run.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/qt_captions_fit.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace qel;

// The editor's calculate command runs the open project, as the program's opener makes it do.
void runOpenProject(const std::string &startedFrom) {
    // Any member of the options not named here keeps its default value.
    CalculateOpenProject({.startedFrom = startedFrom});
}

class GraphMenuTest : public ::testing::Test {
protected:
    GraphMenuTest() {
        language.Parent = &languageParent;
        // The prompt is installed before the window is made, so a message during construction
        // already reaches the script.
        state->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        drawing.Lot_Width = 60, drawing.Lot_Length = 40;
        // Columns are centre x, centre y, length in x, length in y. Body 1 spans x 7-17 and y
        // 8-16, body 2 touches it at x 17, and body 3 lies behind a gap at y 21-31. The tests
        // below click on these centres.
        const float bodies[][4] = {{12, 12, 10, 8}, {22, 12, 10, 8}, {17, 26, 16, 10}};
        drawing.CubeNr = 3;
        drawing.Cube.assign(4, CubeClass{});
        for (int n = 1; n <= 3; ++n) {
            CubeClass &c = drawing.Cube[static_cast<size_t>(n)];
            c.MyNr = static_cast<std::int16_t>(n);
            c.Name = "Part " + std::to_string(n);
            c.Xo = bodies[n - 1][0], c.Yo = bodies[n - 1][1], c.XL = bodies[n - 1][2],
            c.YL = bodies[n - 1][3];
        }
        // The window is made after the bodies are in place, so its first plan already contains
        // them.
        w = std::make_unique<Graph_Menu>(
            windowState, drawingWindows().optionsGraf(), resultsWindows().resultsWindow(), ws, project(),
            language, [this] { ++stamps; }, runOpenProject, [] { programResultsWindow(); },
            qel::programConstructionCalculators(), qel::programDrawingListPrint());
        w->show();
    }
    // The plan shows the plot with a margin of 2 % on every side.
    QPointF pixelOf(float x, float y) const {
        const QWidget *lot = w->ctl("Lot")->asWidget();
        const double wd = drawing.Lot_Width, l = drawing.Lot_Length;
        // The plot plus two margins is 1.04 times its size, and y is turned round because pixel
        // rows grow downwards. Point (12, 12) lies at 13.2 / 62.4 = 0.21 of the width and 28.8 /
        // 41.6 = 0.69 of the height.
        return {(x + 0.02 * wd) / (1.04 * wd) * lot->width(), (1.02 * l - y) / (1.04 * l) * lot->height()};
    }
    // The button is the one that caused the event, held is the state after it. A press therefore
    // passes both, a release passes no held button, and a drag move passes the held one alone.
    void mouse(QEvent::Type type, float x, float y, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF at = pixelOf(x, y);
        QMouseEvent e(type, at, w->ctl("Lot")->asWidget()->mapToGlobal(at), button, held, Qt::NoModifier);
        // Sent directly rather than posted, so the editor has reacted by the time the call
        // returns.
        QApplication::sendEvent(w->ctl("Lot")->asWidget(), &e);
    }
    QImage plan() const { return w->ctl<plat::PictureBox>("Lot")->image(); }

    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent languageParent;
    Language language;
    QELArchFile drawing;
    // The workspace keeps its tables across windows. Tests that make a new window reuse this one,
    // and it outlives them because w is declared last.
    drawing::DrawingWorkspace ws{drawing, programServices(prompt)};
    Graph_Menu::State windowState;
    int stamps = 0;
    std::unique_ptr<Graph_Menu> w;
};

TEST_F(GraphMenuTest, ThePlanShowsEveryBodyWithItsColouredSides) {
    const QImage image = plan();
    ASSERT_FALSE(image.isNull());
    // The north side of each body is drawn red at its middle.
    for (const auto &[x, y] : {std::pair{12.f, 16.f}, std::pair{22.f, 16.f}, std::pair{17.f, 31.f}}) {
        // The middle of the north side is centre y plus half the length, 12 + 4 = 16 and 26 + 5 =
        // 31. Two pixels up and down are searched because the drawn line may round to a
        // neighbouring row.
        const QPoint p = pixelOf(x, y).toPoint();
        bool red = false;
        for (int dy = -2; dy <= 2 && !red; ++dy)
            red = image.pixelColor(p.x(), p.y() + dy) == QColor(255, 0, 0);
        EXPECT_TRUE(red) << x << ", " << y;
    }
    // This branch runs when a folder for kept pictures is set. It checks nothing and only leaves
    // images to look at.
    if (!qeltest::keptFolder().empty()) {
        // For looking at: the window in English with the third body picked.
        languageParent.folder = (QCoreApplication::applicationDirPath() + "/data/Language").toStdString();
        std::string file = "English.cod";
        language.SetLanguage(file);
        // The language is loaded before this window is made, so its captions are in English from
        // the start.
        w = std::make_unique<Graph_Menu>(
            windowState, drawingWindows().optionsGraf(), resultsWindows().resultsWindow(), ws, project(),
            language, [] {}, runOpenProject, [] { programResultsWindow(); },
            qel::programConstructionCalculators(), qel::programDrawingListPrint());
        w->resize(900, 640);
        w->show();
        // A press and release at its centre picks the third body, so the picture also shows a
        // selection.
        mouse(QEvent::MouseButtonPress, 17, 26, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, 17, 26, Qt::LeftButton, Qt::NoButton);
        qeltest::keepPicture(*w, "graph_menu");
        w->ctl<plat::CheckBox>("Side")->click();
        // A low window in fill mode makes the plan higher than the space it has.
        w->resize(900, 400);
        qeltest::keepPicture(*w, "graph_menu_fill");
    }
}

// With the shipped language files the editor shows every caption whole and no text as a number.
TEST_F(GraphMenuTest, ShowsItsWholeCaptionsInBothLanguages) {
    languageParent.folder = (QCoreApplication::applicationDirPath() + "/data/Language").toStdString();
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        std::string name = file;
        // The load must report 2 before the captions are judged. Otherwise the checks below would
        // run on texts from another file.
        ASSERT_EQ(language.SetLanguage(name), 2) << file;
        w = std::make_unique<Graph_Menu>(
            windowState, drawingWindows().optionsGraf(), resultsWindows().resultsWindow(), ws, project(),
            language, [] {}, runOpenProject, [] { programResultsWindow(); },
            qel::programConstructionCalculators(), qel::programDrawingListPrint());
        w->resize(900, 640);
        w->show();
        // Pending layout events are handled first, since the captions are measured against the
        // final sizes of their controls.
        QCoreApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(*w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::textNumbersShown(*w), std::vector<std::string>{}) << file;
    }
}

TEST_F(GraphMenuTest, DraggingTheCentreHandleMovesTheBody) {
    // The radius decides how near the centre a press must be to grip the handle. Setting it to 1 m
    // keeps the drag from depending on the size the editor would choose.
    ws.Body(3).MarkRadius = 1;
    // The first press and release only selects. The drag further down is a second press on a body
    // that is already picked.
    mouse(QEvent::MouseButtonPress, 17, 26, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 17, 26, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(w->editor().ValdFigur, 3);
    // A move without any button is hovering: over the handle the cursor must announce that the
    // body can be moved.
    mouse(QEvent::MouseMove, 17, 26, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w->ctl("Lot")->asWidget()->cursor().shape(), Qt::SizeAllCursor);
    mouse(QEvent::MouseButtonPress, 17, 26, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, 27, 21, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 27, 21, Qt::LeftButton, Qt::NoButton);
    // The body follows the pointer by 10 m in x and -5 m in y. The tolerance allows for the way
    // from metres to pixels and back.
    EXPECT_NEAR(drawing.Cube[3].Xo, 27, 0.11);
    EXPECT_NEAR(drawing.Cube[3].Yo, 21, 0.11);
    // Selecting does not stamp, and the drag stamps once as a whole, not once for each mouse move.
    EXPECT_EQ(stamps, 1);
}

TEST_F(GraphMenuTest, NewPartAndTurningThePlan) {
    w->ctl<plat::CommandButton>("NewSquar")->click();
    EXPECT_EQ(drawing.CubeNr, 4);
    // The turn step is read from the box when the button is pressed, so the text is set first.
    w->ctl<plat::TextBox>("Degrq")->setText("90");
    w->ctl<plat::CommandButton>("Turnx", 1)->click();
    EXPECT_FLOAT_EQ(drawing.Cube[1].Angle, 90);
    // One stamp for the new part and one for the turn.
    EXPECT_EQ(stamps, 2);
}

TEST_F(GraphMenuTest, TheRightButtonOpensThePanelWhoseCommandsCopyAndRemove) {
    // The right button both picks the body under the pointer and opens its panel, so no left click
    // is needed before it.
    mouse(QEvent::MouseButtonPress, 12, 12, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, 12, 12, Qt::RightButton, Qt::NoButton);
    QWidget *panel = w->ctl("PartProperty")->asWidget();
    ASSERT_TRUE(panel->isVisible());
    // The labels answer to a button release, so a release alone is enough to give a command.
    const auto click = [this](int index) {
        QWidget *label = w->ctl("PropL", index)->asWidget();
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &up);
    };
    // Label 2 copies. The copy is added as number 4, with the 10 m length of body 1.
    click(2);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_EQ(drawing.CubeNr, 4);
    EXPECT_FLOAT_EQ(drawing.Cube[4].XL, 10);
    EXPECT_EQ(w->editor().ValdFigur, 0) << "the selection is dropped after a command";

    // Commands drop the selection, so body 2 has to be picked again before the next one.
    mouse(QEvent::MouseButtonPress, 22, 12, Qt::RightButton, Qt::RightButton);
    prompt.answer(MsgResult::Yes);
    click(3);
    EXPECT_EQ(drawing.CubeNr, 3);
    // Removal closes the gap: the bodies behind it move down by one, so Part 3 is now number 2 and
    // the copy number 3.
    EXPECT_EQ(drawing.Cube[2].Name, "Part 3");
    EXPECT_EQ(stamps, 2);

    // Properties opens the building-part window on the body; its OK moves the body on the plan.
    mouse(QEvent::MouseButtonPress, 12, 12, Qt::RightButton, Qt::RightButton);
    // Label 0 opens the properties. No stamp is expected until its OK is pressed, which makes the
    // third and last one.
    click(0);
    ASSERT_NE(w->buildPart(), nullptr);
    ASSERT_TRUE(w->buildPart()->isVisible());
    EXPECT_EQ(w->buildPart()->edit().ValdFigur, 1);
    w->buildPart()->ctl<plat::TextBox>("Xo")->setText("30");
    w->buildPart()->ctl<plat::CommandButton>("ok")->click();
    EXPECT_FLOAT_EQ(drawing.Cube[1].Xo, 30);
    // The point tables must follow the drawing. With a stale centre point the plan would show the
    // body where it was.
    EXPECT_FLOAT_EQ(ws.Punkt(ws.Body(1).CenterPunkt).X, 30);
    EXPECT_EQ(stamps, 3);
}

TEST_F(GraphMenuTest, LeavingShowsTheResultsWindowWhichAPressOnThePlanHidesAgain) {
    // The main window gives the editor the program's results window.
    w->ctl<plat::CommandButton>("Cancel")->click();
    EXPECT_FALSE(w->isVisible());
    ResultsWindow *results = resultsWindows().resultsWindow().form();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    // The editor keeps its tables while hidden.
    EXPECT_GT(ws.PunktNr, 0);
    w->show();
    // Point (50, 35) is empty ground, since the bodies end at x 27 and y 31. Any press on the plan
    // puts the results away, not just one that hits a body.
    mouse(QEvent::MouseButtonPress, 50, 35, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 50, 35, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(results->isVisible());
    // The window belongs to a slot outside this fixture's members, so the test unloads it itself.
    resultsWindows().resultsWindow().unload();
}

TEST_F(GraphMenuTest, ThePlotKeepsItsProportionsAndFillModeScrollsItsLength) {
    const QWidget *lot = w->ctl("Lot")->asWidget();
    EXPECT_NEAR(static_cast<double>(lot->height()) / lot->width(), 40.0 / 60, 0.01);
    auto *scroll = w->findChild<QScrollBar *>(QStringLiteral("PicScroll"));
    EXPECT_FALSE(scroll->isVisible());
    // A plot much longer than the window is high: in fill mode the length scrolls.
    drawing.Lot_Length = 200;
    // The length is changed directly in the drawing, and it is this click, which turns fill mode
    // on, that lays out the plan with the new proportions.
    w->ctl<plat::CheckBox>("Side")->click();
    ASSERT_TRUE(scroll->isVisible());
    EXPECT_TRUE(w->ctl("ScrollPic")->asWidget()->isVisible());
    const QWidget *area = w.get();
    EXPECT_EQ(lot->width(), area->width() - 16);
    // In fill mode the plan takes the whole width less 16 pixels, and 70 pixels of the height go
    // to the other controls.
    const double h = area->height() - 70, wd = area->width() - 16;
    // The scroll runs in metres over the part of the length that does not fit. If the view were
    // half as high as wide, it would show 0.5 / 3.33 = 0.15 of the 200 m, and the maximum would be
    // 170.
    EXPECT_NEAR(scroll->maximum(), (1 - (h / wd) / (200.0 / 60)) * 200, 1);
    // At the start of the scroll the bottom of the plot shows; at its end the top.
    EXPECT_NEAR(w->planPoint(QPointF(0, lot->height())).second, -0.02 * (200 - scroll->maximum()), 0.5);
    // At the far end the top edge shows the plot's end plus the 2 % margin, 204 m.
    scroll->setValue(scroll->maximum());
    EXPECT_NEAR(w->planPoint(QPointF(0, 0)).second, 1.02 * 200, 0.5);
}

TEST_F(GraphMenuTest, PrintsTheDrawingsListToAPdfWithAPageForEveryFortyLines) {
    QTemporaryDir folder;
    // Counts page objects in the raw PDF text. The pattern demands a character other than s after
    // the word, so the page tree's /Pages entry is not counted. A file that cannot be opened gives
    // -1, which no expectation matches.
    const auto pages = [](const QString &path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        return static_cast<int>(
            QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
    };
    // The list's file is named in the language of the moment, English and then Swedish.
    languageParent.folder = (QCoreApplication::applicationDirPath() + "/data/Language").toStdString();
    // English comes last and stays loaded, so the longer list further down is written under the
    // English name.
    for (const auto &[file, name] :
         {std::pair{"Svenska.cod", "qel-ritning.pdf"}, std::pair{"English.cod", "qel-drawing.pdf"}}) {
        std::string loaded = file;
        ASSERT_EQ(language.SetLanguage(loaded), 2) << file;
        // The return value is the path of the file written. An empty one means that nothing was
        // printed.
        const QString pdf = w->PrintGraph_Click(folder.path().toStdString());
        ASSERT_FALSE(pdf.isEmpty()) << file;
        EXPECT_EQ(QFileInfo(pdf).fileName().toStdString(), name);
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.toStdString()));
        EXPECT_TRUE(pdf.startsWith(folder.path()));
        EXPECT_EQ(pages(pdf), 1);
    }
    // Nine lines a body: five bodies more take the list past forty lines.
    for (int i = 0; i < 5; ++i)
        w->ctl<plat::CommandButton>("NewSquar")->click();
    // Each page its own print job: two files of a page each.
    EXPECT_EQ(pages(w->PrintGraph_Click(folder.path().toStdString())), 1);
    // Eight bodies of nine lines make 72, which needs two pages. The pattern requires a hyphen
    // after the name, so the single-page qel-drawing.pdf from the loop is not counted.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("qel-drawing-*.pdf")}).size(), 2);
    for (const qeltest::AskedQuestion &q : prompt.asked())
        EXPECT_EQ(q.text.rfind("PDF: ", 0), 0u) << q.text; // where each list went, and nothing else
    if (const std::filesystem::path kept = qeltest::keptFolder(); !kept.empty())
        w->PrintGraph_Click(kept.string());
}

// Every page of the list in the program's page frame, each its own print job and PDF: the title in the
// frame's title box (5.5 to 11 cm across, its upper line above 0.7 cm), the product box, the foot's
// "sida k (pages)" at 28 cm, and the page's lines at x 3 cm and y 7 + 0.4 i cm, i = 1..40.
TEST_F(GraphMenuTest, PrintsEveryPageOfTheListInTheProgramsPageFrameNumberedOfTheListsPages) {
    QTemporaryDir folder;
    const struct {
        const char *language;
        const char *stem;
    } cases[] = {{"English.cod", "qel-drawing"}, {"Svenska.cod", "qel-ritning"}};
    // A copy is kept because the second round adds bodies, and the next language must start again
    // from three.
    const QELArchFile threeBodies = drawing;
    for (const auto &c : cases) {
        // Assigned into the same object, since the workspace refers to it.
        drawing = threeBodies;
        ASSERT_TRUE(qeltest::useShippedLanguage(c.language));
        // The window as the program makes it, in the session's language.
        const Language &session = popt().Language();
        w = std::make_unique<Graph_Menu>(
            windowState, drawingWindows().optionsGraf(), resultsWindows().resultsWindow(), ws, project(),
            session, [] {}, runOpenProject, [] { programResultsWindow(); },
            qel::programConstructionCalculators(), qel::programDrawingListPrint());
        // The point and line tables still describe the previous drawing after the assignment, so
        // they are rebuilt before any command uses them.
        w->editor().Set_all_point_and_lines();
        const std::string title = session.Strings(7102);
        ASSERT_FALSE(title.empty()) << c.language;
        // The PDF is read back word by word, so the first word of the title is used to find the
        // title box.
        const std::string titleWord = title.substr(0, title.find(' '));
        // Page files, first the short list of the three bodies, then one past forty lines.
        for (const std::vector<std::string> &files :
             {std::vector<std::string>{std::string(c.stem) + ".pdf"},
              std::vector<std::string>{std::string(c.stem) + "-1.pdf", std::string(c.stem) + "-2.pdf"}}) {
            // Two more bodies give five, and 5 x 9 = 45 lines, just enough for a second page.
            // Three bodies give 27.
            if (files.size() > 1)
                for (int i = 0; i < 2; ++i) // nine lines a body
                    w->ctl<plat::CommandButton>("NewSquar")->click();
            std::vector<std::string> lines;
            // The expected lines come from the same function, texts and number format as the
            // print, so this test judges their placing on the page and not their wording.
            const int n = drawing::Printme(
                drawing, lines, [&session](int number) { return session.Strings(number); },
                ws.services().numberFormat());
            // Compares two truths: more than 40 lines exactly when two files are expected. If the
            // length of the list changed, this would stop the test before misleading failures
            // further down.
            ASSERT_EQ(n > 40, files.size() > 1) << c.language << ": " << n << " lines";
            const int pages = static_cast<int>(files.size());
            const QString first = w->PrintGraph_Click(folder.path().toStdString());
            // Printing returns the first file's path. The others are found by their names in the
            // same folder.
            EXPECT_EQ(first, QDir(folder.path()).filePath(QString::fromStdString(files.front())));
            for (int k = 1; k <= pages; ++k) {
                const std::string where = std::string(c.language) + " " + files[static_cast<size_t>(k - 1)];
                const std::filesystem::path pdf =
                    std::filesystem::path(folder.path().toStdString()) / files[static_cast<size_t>(k - 1)];
                EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.string())) << where;
                const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
                ASSERT_TRUE(back.opened) << where;
                EXPECT_EQ(back.pages, 1) << where;
                const qeltest::PdfWord *inBox = back.find(titleWord);
                ASSERT_NE(inBox, nullptr) << where;
                EXPECT_GT(inBox->left, 5.5) << where;
                EXPECT_LT(inBox->right, 11) << where;
                EXPECT_LT(inBox->bottom, 0.7) << where;
                if (pages > 1) {
                    // "<title>, 2 sidor" in the same box.
                    const qeltest::PdfWord *count = back.find("sidor");
                    ASSERT_NE(count, nullptr) << where;
                    EXPECT_LT(count->right, 11) << where;
                    EXPECT_LT(count->bottom, 0.7) << where;
                    // The words must stand next to each other in this order: the title's last word
                    // with a comma, then 2, then sidor. Finding them separately could match other
                    // text on the page.
                    const std::vector<std::string> said = back.texts(1);
                    const std::vector<std::string> counted = {title.substr(title.rfind(' ') + 1) + ",", "2",
                                                              "sidor"};
                    EXPECT_NE(std::search(said.begin(), said.end(), counted.begin(), counted.end()),
                              said.end())
                        << where;
                }
                EXPECT_NE(back.find("QEL"), nullptr) << where << ": the frame's product box";
                const qeltest::PrintedPageNumber number = qeltest::printedPageNumber(back, 1, "-");
                EXPECT_EQ(number.foot, k) << where;
                EXPECT_EQ(number.footTotal, pages) << where;
                const qeltest::PdfWord *foot = back.find("sida");
                ASSERT_NE(foot, nullptr) << where;
                EXPECT_NEAR(foot->top, 28, 0.3) << where;
                // The page's lines from 3 cm across (a line's leading blanks move its first word on), one
                // every 0.4 cm from 7.4 cm, and nothing else below the header and above the foot.
                std::vector<double> rows;
                // The row counts through the whole list from 0, i counts on the page from 1. Page
                // 2 starts at row 40 with i = 1, and a list of 45 lines fills it to i = 5, at 9
                // cm.
                for (int row = 40 * (k - 1), i = 1; row < std::min(n, 40 * k); ++row, ++i) {
                    const std::string &line = lines[static_cast<size_t>(row)];
                    // A blank line still takes its 0.4 cm but leaves no word in the PDF, so it is
                    // skipped without moving the lines after it.
                    if (line.find_first_not_of(' ') == std::string::npos)
                        continue;
                    rows.push_back(7 + 0.4 * i);
                    // The leftmost word at this height begins the line. A tolerance of 0.05 cm
                    // cannot reach the next line, 0.4 cm away.
                    const qeltest::PdfWord *start = nullptr;
                    for (const qeltest::PdfWord &word : back.words)
                        if (std::abs(word.top - rows.back()) < 0.05 && (!start || word.left < start->left))
                            start = &word;
                    ASSERT_NE(start, nullptr) << where << ": line " << i << " " << line;
                    const std::string text = line.substr(line.find_first_not_of(' '));
                    EXPECT_EQ(text.rfind(start->text, 0), 0u) << where << ": line " << i << " " << line;
                    EXPECT_GE(start->left, 3 - 0.05) << where << ": line " << i;
                    // Leading blanks may push the first word right by at most 0.2 cm each: with
                    // five of them it must begin before 4.05 cm.
                    EXPECT_LT(start->left, 3 + (line.size() - text.size()) * 0.2 + 0.05)
                        << where << ": line " << i;
                }
                // If all lines were blank the loop above would have checked nothing, so at least
                // one printed row is required.
                ASSERT_FALSE(rows.empty()) << where;
                // The reverse check: each word between 6 and 27 cm must sit on one of the expected
                // rows, which catches text repeated or carried over from another page.
                for (const qeltest::PdfWord &word : back.words) {
                    if (word.top > 6 && word.top < 27) {
                        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                                [&word](double y) { return std::abs(word.top - y) < 0.05; }))
                            << where << ": " << word.text << " at " << word.top;
                    }
                }
            }
        }
    }
}

TEST_F(GraphMenuTest, APrintThatCannotBeWrittenSaysSo) {
    const QString pdf = w->PrintGraph_Click("/nonexistent-folder/deeper");
    EXPECT_TRUE(pdf.isEmpty());
    // A failed print answers with an empty path and exactly one message, so the user is told once.
    ASSERT_EQ(prompt.asked().size(), 1u);
}

TEST_F(GraphMenuTest, ThePointTurningPreviewTurnsEveryPointTwoDegreesWithoutAMessage) {
    // The values are copied before the click because turning overwrites the points in place.
    const float x = ws.Punkt(1).X, y = ws.Punkt(1).Y;
    const float cx = ws.GraphCenterX, cy = ws.GraphCenterY;
    w->ctl<plat::CommandButton>("TurnRight")->click();
    EXPECT_EQ(w->ctl<plat::TextBox>("TurnAngle")->text(), "1");
    const double before = std::atan2(y - cy, x - cx),
                 after = std::atan2(ws.Punkt(1).Y - cy, ws.Punkt(1).X - cx);
    // A click raises the box by 1 but turns the points by 2 degrees: 3.1416 / 90 = 0.0349 radians.
    EXPECT_NEAR(after - before, 3.1416 / 90, 1e-4);
    // The distance to the centre must not change, or the preview would distort the bodies instead
    // of turning them.
    EXPECT_NEAR(std::hypot(ws.Punkt(1).X - cx, ws.Punkt(1).Y - cy), std::hypot(x - cx, y - cy), 1e-3);
    w->ctl<plat::CommandButton>("TurnLeft")->click();
    EXPECT_EQ(w->ctl<plat::TextBox>("TurnAngle")->text(), "0");
    EXPECT_TRUE(prompt.asked().empty());
    // The bodies themselves are not turned.
    EXPECT_FLOAT_EQ(drawing.Cube[1].Angle, 0);
}

TEST_F(GraphMenuTest, SettingsOpenTheDrawingSettingsWindowAndStampTheProject) {
    w->ctl<plat::CommandButton>("options")->click();
    OptionsGraf *settings = drawingWindows().optionsGraf().form();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    // Opening the settings already counts as a change to the project. Nothing has been edited in
    // the window at this point.
    EXPECT_EQ(stamps, 1);
    drawingWindows().optionsGraf().unload();
}

TEST_F(GraphMenuTest, ABodyChosenFromTheListIsDrawnPickedWithItsCommandsOpen) {
    w->ctl<plat::CommandButton>("elPart")->click();
    auto *list = w->ctl<plat::ComboBox>("PartSelection");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), "1 Part 1");
    // Emits the signal a user's choice would give. Rows count from 0 and bodies from 1, so row 1
    // is body 2.
    list->activated(1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w->editor().ValdFigur, 2);
    EXPECT_TRUE(w->ctl("PartProperty")->asWidget()->isVisible());
    // The chosen body shows its handles: its centre point is drawn.
    EXPECT_GT(ws.Body(2).MarkRadius, 0);
}

TEST_F(GraphMenuTest, WhileTheCalculationPanelShowsThePlanCommandsLeaveTheTablesAlone) {
    // The commands look at whether a panel of this name is visible. If the window has none yet,
    // the test adds one with that name.
    QWidget *panel = w->findChild<QWidget *>(QStringLiteral("ShowCalcs"));
    std::unique_ptr<QWidget> own;
    if (!panel) {
        own = std::make_unique<QWidget>(w.get());
        own->setObjectName(QStringLiteral("ShowCalcs"));
        panel = own.get();
    }
    panel->show();
    const float x = ws.Punkt(1).X;
    w->ctl<plat::CommandButton>("TurnRight")->click();
    w->ctl<plat::CommandButton>("options")->click();
    // Neither the box nor the points move and no settings window is made: the commands return
    // before touching anything, and so nothing is stamped.
    EXPECT_EQ(w->ctl<plat::TextBox>("TurnAngle")->text(), "0");
    EXPECT_FLOAT_EQ(ws.Punkt(1).X, x);
    EXPECT_EQ(drawingWindows().optionsGraf().form(), nullptr);
    EXPECT_EQ(stamps, 0);
    panel->hide();
}

} // namespace

namespace {

// The turn step and the turn angle are walked with letters, empty, -1, 1e30 and their bounds; a turn
// waits for a step of at most a whole turn instead of turning by whatever the text began with.
TEST_F(GraphMenuTest, TheTurnBoxesTakeOnlyAngles) {
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{});
    auto *step = w->ctl<plat::TextBox>("Degrq");
    // Above a whole turn, a number followed by letters, no text at all, and a negative step. The
    // second would turn by 90 if the leading digits were enough.
    for (const char *bad : {"400", "90abc", "", "-5"}) {
        step->setText(bad);
        EXPECT_TRUE(NumericBoxes::isMarked(step)) << bad;
        // The button is pressed although the box is already marked, because the mark alone does
        // not show that the command holds back.
        w->ctl<plat::CommandButton>("Turnx", 1)->click();
        EXPECT_FLOAT_EQ(drawing.Cube[1].Angle, 0) << bad;
        EXPECT_EQ(stamps, 0) << bad;
    }
    ASSERT_FALSE(prompt.asked().empty());
    // The message names the range that is accepted, so the user learns what to type.
    EXPECT_NE(prompt.asked().back().text.find("[0, 360] °"), std::string::npos) << prompt.asked().back().text;

    // The angle's arrows step a number only.
    auto *angle = w->ctl<plat::TextBox>("TurnAngle");
    angle->setText("x");
    w->ctl<plat::CommandButton>("TurnRight")->click();
    // Text that is no number is left as typed instead of being taken as 0 and stepped to 1.
    EXPECT_EQ(angle->text(), QStringLiteral("x"));
    angle->setText("10");
    w->ctl<plat::CommandButton>("TurnRight")->click();
    EXPECT_EQ(angle->text(), QStringLiteral("11"));
}

} // namespace
