// The energy-concept help window from the "Begrepp" menu: the figure's texts, the explanation panel of
// each question mark, and its defaults that fill only missing texts.
#include "tools/forms/concept_figure.h"

#include "settings/language.h"
#include "settings/program_settings.h"
#include "startup/program_state.h"
#include "support/qt_calculated_program.h"
#include "support/shipped_program.h"
#include "ui/forms/grunden.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace qel;

class ConceptFigure : public qeltest::CalculatedProgram {
protected:
    static std::string text(QLabel *l) { return l->text().toStdString(); }
};

TEST_F(ConceptFigure, TheBegreppMenuOpensItModallyAndItsCloseButtonEndsIt) {
    Grunden main;
    main.show();
    QAction *entry = main.menuAction("MNUDefinitationEnergyElectrical");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *w = qeltest::topLevel<DefinitationEnergyElectrical>("DefinitationEnergyElectrical");
        ASSERT_NE(w, nullptr);
        seen = true;
        EXPECT_TRUE(w->isModal() || w->windowModality() != Qt::NonModal);
        EXPECT_EQ(w->windowTitle().toStdString(), "     Byggnadens energi-användning");
        EXPECT_EQ(text(w->Header()), "     Energy use of the building");
        EXPECT_FALSE(w->Explain()->isVisible());
        check(*w, "English");
        w->Cancel()->click();
    });
    entry->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(qeltest::topLevel<DefinitationEnergyElectrical>("DefinitationEnergyElectrical"), nullptr);
}

// The main window's activation registers its own texts first: the figure's first explanation is still the
// figure's, in either language file, and in the file's language.
TEST_F(ConceptFigure, TheFirstQuestionMarkExplainsTheFigureAfterTheMainWindowsActivation) {
    const std::pair<const char *, const char *> languages[] = {
        {"English.cod", "The figure below shows the different system boundaries"},
        {"Svenska.cod", "Bilden nedan illustrerar de olika systemgränser"}};
    for (const auto &[language, first] : languages) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        Grunden main;
        main.show();
        main.Form_Activate();
        QAction *entry = main.menuAction("MNUDefinitationEnergyElectrical");
        ASSERT_NE(entry, nullptr);
        std::string explained;
        QTimer::singleShot(0, [&] {
            auto *w = qeltest::topLevel<DefinitationEnergyElectrical>("DefinitationEnergyElectrical");
            ASSERT_NE(w, nullptr);
            w->AskMe(0)->clicked();
            explained = text(w->ExplainText(1));
            w->Cancel()->click();
        });
        entry->trigger();
        EXPECT_EQ(explained.rfind(first, 0), 0u) << language << ": " << explained;
    }
}

TEST_F(ConceptFigure, EachQuestionMarkShowsItsExplanationOverTheWholeWindow) {
    Language &l = popt().Language();
    DefinitationEnergyElectrical w(l);
    w.show();
    // Index 1 fills all four parts; a later index 2 leaves parts 2 to 4 empty.
    w.AskMe(1)->clicked();
    ASSERT_TRUE(w.Explain()->isVisible());
    EXPECT_EQ(w.Explain()->pos(), QPoint(0, 0));
    EXPECT_EQ(text(w.ExplainHeader()), "     Energy use of the building");
    // The explanations in the session's language, as the heading.
    EXPECT_EQ(text(w.ExplainTextH(2)), "energy/fuel for heat:");
    EXPECT_EQ(text(w.ExplainTextH(4)), "cooling (district cooling):");
    EXPECT_EQ(text(w.ExplainText(1)).rfind("Within this system boundary the building's need", 0), 0u);
    qeltest::saveShotAs(w, "DefinitationEnergyElectrical_Explain_English");
    w.AskMe(2)->clicked();
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(text(w.ExplainText(i)), "") << i;
        EXPECT_EQ(text(w.ExplainTextH(i)), "") << i;
    }
    EXPECT_EQ(text(w.ExplainText(1)).rfind("Within this system boundary the bought/supplied fuels", 0), 0u);
    // Three paragraphs, two line breaks between each.
    w.AskMe(3)->clicked();
    const std::string three = text(w.ExplainText(1));
    EXPECT_NE(three.find("domestic hot water. \n\nIn the building electricity is also"), std::string::npos)
        << three;
    EXPECT_NE(three.find("pumps etc.\n\nWhere a building uses"), std::string::npos) << three;
    // The panel's own large picture: the fallback heading and the index.
    w.AskMe(4)->clicked();
    EXPECT_EQ(text(w.ExplainHeader()), "Error at the start of the explanation text!");
    EXPECT_EQ(text(w.ExplainText(1)), "Explanation no. 4 is not yet available. See the manual for more help.");
    w.Explaincancel()->click();
    EXPECT_FALSE(w.Explain()->isVisible());
    EXPECT_TRUE(w.AskMe(0)->isVisible());
}

TEST_F(ConceptFigure, DefaultsFillOnlyTheMissingTexts) {
    // The shipped files hold every text of the window: some of them marked as a load marks a text its
    // file does not name.
    Language &l = popt().Language();
    l.setStrings(5262, "Own figure text");
    l.setStrings(4346, "Element");
    l.setStrings(5270, "<5270>");
    l.setStrings(5273, "<5273>");
    l.setStrings(5276, "<5276>");
    DefinitationEnergyElectrical w(l);
    EXPECT_EQ(l.Strings(5270).rfind("Inom denna systemgräns omvandlas", 0), 0u);
    EXPECT_EQ(l.Strings(5276), l.Strings(5273));
    w.AskMe(0)->clicked();
    EXPECT_EQ(text(w.ExplainText(1)), "Own figure text");
    // The language file's own texts stay.
    EXPECT_EQ(l.Strings(4346), "Element");
}

// Each caption of the figure, as its label draws it (alignment and wrapping counted), lies inside the
// innermost box it starts in: none runs into the neighbouring box or out of its own, in either language.
TEST_F(ConceptFigure, EveryCaptionLiesInsideItsBoxInBothLanguages) {
    for (std::string file : {"English.cod", "Svenska.cod"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(popt().Language().SetLanguage(file), 2);
        DefinitationEnergyElectrical w(popt().Language());
        w.show();
        QApplication::processEvents();
        const QList<ConceptShape *> boxes = w.findChildren<ConceptShape *>();
        ASSERT_FALSE(boxes.isEmpty());
        int checked = 0;
        for (QLabel *label : w.findChildren<QLabel *>()) {
            if (!label->isVisibleTo(&w) || label->text().trimmed().isEmpty() || label->parentWidget() != &w)
                continue;
            const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect drawn = label->fontMetrics().boundingRect(label->geometry(), flags, label->text());
            const ConceptShape *inner = nullptr;
            for (const ConceptShape *box : boxes)
                if (box->geometry().contains(drawn.topLeft()) &&
                    (!inner || box->width() * box->height() < inner->width() * inner->height()))
                    inner = box;
            if (inner == nullptr)
                continue; // the heading above the figure
            ++checked;
            const QRect r = inner->geometry();
            EXPECT_TRUE(r.contains(drawn))
                << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" drawn at "
                << drawn.x() << ", " << drawn.y() << " " << drawn.width() << " x " << drawn.height() << " beyond "
                << inner->objectName().toStdString() << " at " << r.x() << ", " << r.y() << " " << r.width()
                << " x " << r.height();
        }
        EXPECT_GT(checked, 10);
        qeltest::saveShotAs(w, "DefinitationEnergyElectrical_boxes_" + file.substr(0, file.find('.')));
    }
}

TEST_F(ConceptFigure, InSwedishItsCaptionsAreWhole) {
    std::string name = "Svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
    DefinitationEnergyElectrical w(popt().Language());
    w.show();
    EXPECT_EQ(text(w.Header()), "     Byggnadens energi-användning");
    check(w, "Svenska");
    w.AskMe(1)->clicked();
    qeltest::saveShotAs(w, "DefinitationEnergyElectrical_Explain_Svenska");
}

} // namespace
