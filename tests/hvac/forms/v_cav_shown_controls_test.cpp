// The air-handling editor as the new projects open it, in English and in Swedish: a box the system hides
// takes its label with it, the window-airing note stands once, and the leakage of a naturally ventilated
// building is shown as flows and drawn, or the diagram says it has no leakage to draw.
#include "common/forms/numeric_boxes.h"
#include "hvac/forms/v_cav.h"
#include "hvac/forms/v_val.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "support/figures.h"
#include "support/qt_air_system_session.h"
#include "support/shipped_program.h"
#include "ui/forms/file_commands.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace qel;

class EditorShownControls : public qeltest::AirSystemSession {
protected:
    EditorShownControls() { withResultsWindow = false; }

    // The editor of the new project of that kind, given that system type in the dialog (0 keeps it).
    QPointer<V_CAV> open(int kind, int type) {
        if (project().Pv_ChangeTime != project().SavedChangeTime)
            prompt.answer(MsgResult::No);
        NewDefaultProjectCommand(kind);
        QApplication::processEvents();
        dialog_ = openDialog();
        if (!dialog_)
            return nullptr;
        if (type != 0) {
            dialog_->ctl<plat::OptionButton>("SYSTEMVAL", type)->click();
            QApplication::processEvents();
        }
        dialog_->ctl<plat::CommandButton>("WorkMode", 0)->click();
        QApplication::processEvents();
        return dialog_->editorWindow();
    }
    void close(QPointer<V_CAV> &editor) {
        if (editor)
            editor->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
        if (dialog_)
            dialog_->ctl<plat::CommandButton>("Cancel")->click();
        QApplication::processEvents();
    }
    // Pixels of the widget as painted that are neither white nor the window's background.
    static int drawnPixels(QWidget &w) {
        const QImage image = w.grab().toImage();
        const QRgb background = w.palette().color(w.backgroundRole()).rgb();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) | 0xFF000000u;
                if (c != 0xFFFFFFFFu && c != (background | 0xFF000000u))
                    ++n;
            }
        return n;
    }

    QPointer<V_VAL> dialog_;
};

struct Setting {
    const char *name;
    int kind; // of the new project
    int type; // the system type chosen, 0 the project's own
};
const Setting kSettings[] = {
    {"dwelling, exhaust air", 2, 0}, {"dwelling, natural draught", 2, 5}, {"school, constant flow", 3, 0}};

TEST_F(EditorShownControls, AHiddenBoxTakesItsLabelWithIt) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(file));
        for (const Setting &s : kSettings) {
            SCOPED_TRACE(std::string(file) + ", " + s.name);
            QPointer<V_CAV> editor = open(s.kind, s.type);
            ASSERT_NE(editor, nullptr);
            // Each label named as a box's caption, with the boxes it names.
            std::map<const QLabel *, std::vector<const QLineEdit *>> boxesOf;
            for (const NumericBoxes::Entry &e : numericBoxes(*editor).entries())
                if (const auto *label = qobject_cast<const QLabel *>(e.label.data()))
                    boxesOf[label].push_back(e.box);
            ASSERT_FALSE(boxesOf.empty());
            for (const auto &[label, boxes] : boxesOf) {
                // Without an upper supply-air temperature (or without supply air) these two state the
                // supply air in words instead of naming a box.
                const QString name = label->objectName();
                if (!label->isVisibleTo(editor) || name == "airtemptext_0" || name == "airtemptext_3")
                    continue;
                bool anyShown = false;
                for (const QLineEdit *box : boxes)
                    anyShown = anyShown || (box && box->isVisibleTo(editor));
                EXPECT_TRUE(anyShown) << label->objectName().toStdString() << " \""
                                      << label->text().toStdString() << "\" shown without its box";
            }
            close(editor);
        }
    }
}

TEST_F(EditorShownControls, TheAiringNoteStandsOnce) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(file));
        for (int type : {4, 5}) {
            SCOPED_TRACE(std::string(file) + ", system type " + std::to_string(type));
            QPointer<V_CAV> editor = open(2, type);
            ASSERT_NE(editor, nullptr);
            // The note begins with its first text.
            const QString opening = QString::fromStdString(popt().Language().Strings(5557)).trimmed();
            ASSERT_FALSE(opening.isEmpty());
            int shown = 0;
            for (const QLabel *l : editor->findChildren<const QLabel *>())
                if (l->isVisibleTo(editor) && l->text().trimmed().startsWith(opening))
                    ++shown;
            EXPECT_EQ(shown, 1);
            close(editor);
        }
    }
}

TEST_F(EditorShownControls, TheNaturallyVentilatedBuildingsLeakageIsShownAndDrawn) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(file));
        SCOPED_TRACE(file);
        QPointer<V_CAV> editor = open(2, 5);
        ASSERT_NE(editor, nullptr);
        auto *picture = editor->findChild<QWidget *>("LeakingPicture");
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->isVisibleTo(editor));
        const auto *noData = picture->findChild<const QLabel *>("LeakingNoData");
        ASSERT_NE(noData, nullptr);
        const auto type = [&](const char *box, const char *text) {
            auto *b = editor->findChild<QLineEdit *>(box);
            ASSERT_NE(b, nullptr);
            b->setFocus();
            b->setText(text);
            emit b->textEdited(text);
            QApplication::processEvents();
        };
        // The new dwelling's rates as flows beside them, and their curve.
        for (const char *name : {"leakingexpl", "leakfaktexpl"}) {
            const auto *beside = editor->findChild<const QLabel *>(name);
            ASSERT_NE(beside, nullptr);
            EXPECT_TRUE(beside->isVisibleTo(editor));
            EXPECT_TRUE(beside->text().startsWith("(= ")) << name << " " << beside->text().toStdString();
            EXPECT_TRUE(beside->text().endsWith(QString::fromUtf8(" l/s,m²)"))) << name;
        }
        EXPECT_FALSE(noData->isVisibleTo(editor));
        EXPECT_GT(drawnPixels(*picture), 50) << "the curve, its grid and its labels";

        // Rates typed: the flow beside follows.
        type("leaking", qeltest::inMachineSign("0.4").c_str());
        EXPECT_EQ(editor->findChild<const QLabel *>("leakingexpl")->text(),
                  qeltest::qInMachineSign("(= 0.30 l/s,m²)"))
            << "0.4 × V / A / 3.6 with V = 1620 m³ and A = 600 m²";
        EXPECT_FALSE(noData->isVisibleTo(editor));
        // No leakage at all: nothing to draw, and the picture says so.
        type("leaking", "0");
        type("leakfakt", "0");
        EXPECT_TRUE(noData->isVisibleTo(editor));
        EXPECT_EQ(noData->text().toStdString(), popt().Language().Strings(7545));
        EXPECT_FALSE(noData->text().isEmpty());
        close(editor);
    }
}

} // namespace
