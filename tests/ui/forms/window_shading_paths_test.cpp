// The shading device parameters of a window construction as the drawing editor's construction window shows
// and keeps them: the factors the number-mode window dialog shows for the same windows, and a factor typed
// there is what the construction holds afterwards.
#include "common/helper_services.h"
#include "construction/forms/construct_spec.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/qel_arch_file.h"
#include "drawing/forms/drawing_windows_state.h"
#include "drawing/forms/graph_menu.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "shading/forms/sol_sk_par.h"
#include "startup/program_state.h"
#include "support/qt_air_system_session.h"
#include "support/qt_calculated_program.h"
#include "ui/forms/grunden.h"
#include "ui/forms/windows_state_access.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace qel;

using Factors = std::array<std::string, 4>; // Solv 0..3: direct cold, direct warm, diffuse cold, diffuse warm

class WindowShadingPaths : public qeltest::AirSystemSession {
protected:
    WindowShadingPaths() { withResultsWindow = false; }
    void building() {
        QAction *a = window->menuAction("MNUBuilding_kon");
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
    }
    static void click(QWidget *form, const char *name) {
        ASSERT_NE(form, nullptr) << name;
        auto *b = form->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
        QApplication::processEvents();
    }
    static Factors shown(SolSkPar &d) {
        Factors f;
        for (int i = 0; i < 4; ++i)
            f[static_cast<size_t>(i)] =
                d.findChild<QLineEdit *>(QStringLiteral("Solv_%1").arg(i))->text().toStdString();
        return f;
    }
    // The factors the shading dialog shows once the button opens it, closed by `close` ("ok", "cancel").
    static Factors openedBy(QWidget *form, const char *button, const char *close = "cancel",
                            const char *typedWarmDirect = nullptr) {
        Factors f;
        bool seen = false;
        qeltest::whenShown<SolSkPar>("SolSkPar", [&](SolSkPar &d) {
            seen = true;
            f = shown(d);
            if (typedWarmDirect) {
                auto *box = d.findChild<QLineEdit *>("Solv_1");
                QFocusEvent in(QEvent::FocusIn);
                QApplication::sendEvent(box, &in);
                box->setText(QString::fromLatin1(typedWarmDirect));
            }
            d.findChild<QAbstractButton *>(close)->click();
        });
        click(form, button);
        EXPECT_TRUE(seen) << button;
        return f;
    }
};

TEST_F(WindowShadingPaths, TheDrawingEditorsWindowConstructionShowsAndKeepsTheFactorsOfTheNumberMode) {
    Project &p = project();
    ASSERT_EQ(p.BuildingInputGraphic, 0) << "the default project is entered by numbers";
    p.Bl_Avskuggning(0) = 1; // so the window dialog's device button is free
    // The default project's devices: direct 1 and 0, diffuse 1 and 1.
    ASSERT_EQ(p.Qe_ShadeFaktorDir(1, 0), 1.0f);
    ASSERT_EQ(p.Qe_ShadeFaktorDir(1, 1), 0.0f);
    ASSERT_EQ(p.Qe_ShadeFaktorDiff(1, 0), 1.0f);
    ASSERT_EQ(p.Qe_ShadeFaktorDiff(1, 1), 1.0f);

    // The number mode's window dialog.
    building();
    QWidget *numbers = qeltest::topLevel<QWidget>("Bygg_kon");
    ASSERT_NE(numbers, nullptr);
    click(numbers, "WINDOWS");
    QWidget *windows = qeltest::topLevel<QWidget>("Kon_win");
    const Factors byNumbers = openedBy(windows, "skf");
    EXPECT_EQ(byNumbers, (Factors{"1", "0", "1", "1"}));
    click(windows, "Cancel");
    click(numbers, "Cancel");
    ASSERT_EQ(qeltest::topLevel<QWidget>("Bygg_kon"), nullptr);

    // The drawing made from the same numbers, its construction window opened from the editor's panel.
    p.BuildingInputGraphic = 1;
    building();
    Graph_Menu *editor = drawingWindows().graphMenu().form();
    ASSERT_NE(editor, nullptr);
    editor->editor().ValdFigur = 1;
    QWidget *label = editor->ctl("PropL", 1)->asWidget();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    ConstructSpec *spec = constructionWindows().constructSpec().form();
    ASSERT_NE(spec, nullptr);
    const QELArchFile &drawing = projectObjects().ArchFile;
    int window = 0;
    for (int n = 1; n <= drawing.ConstructNr && window == 0; ++n)
        if (drawing.Construct[static_cast<size_t>(n)].MenuType == 3)
            window = n;
    ASSERT_GT(window, 0) << "the drawing has a window construction";
    spec->ctl<plat::ListBox>("DataLista")->setCurrentRow(window - 1);
    QApplication::processEvents();

    EXPECT_EQ(openedBy(spec, "skf_3"), byNumbers) << "what the number mode shows";
    // Cancel keeps the construction's values.
    EXPECT_EQ(openedBy(spec, "skf_3", "cancel", "0.5"), byNumbers);
    EXPECT_EQ(openedBy(spec, "skf_3"), byNumbers);
    // A typed factor is kept, and stored with the construction.
    openedBy(spec, "skf_3", "ok", "0.5");
    EXPECT_EQ(openedBy(spec, "skf_3"),
              (Factors{"1", "0" + machineNumberFormat().decimalSign + "5", "1", "1"}));
    click(spec, "StorIt");
    const ConstructData &c = drawing.Construct[static_cast<size_t>(window)];
    EXPECT_EQ(c.solarParDir1, 1.0f);
    EXPECT_EQ(c.solarParDir2, 0.5f);
    EXPECT_EQ(c.solarParDiff1, 1.0f);
    EXPECT_EQ(c.solarParDiff2, 1.0f);
    spec->close();
}

} // namespace
