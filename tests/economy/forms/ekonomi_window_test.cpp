// The economy dialog opened through its opener without a display, on a result of 100 m² (heat 61234
// Wh/m², electricity 25678 Wh/m²): its figures, the capture of a reference object with Cancel and OK, a
// day type without cooling, edits that survive a message box, and the printout.
#include "economy/forms/ekonomi.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_prompt.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/decimal_sign.h"
#include "support/pdf_words.h"
#include "support/qt_calculated_program.h"
#include "support/qt_captions_fit.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_economy.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace qel;

const fs::path languageFolder = fs::path(QEL_SOURCE_DIR) / "data" / "Language";

template <class T> T *find(QWidget &w, const char *name) {
    T *c = w.findChild<T *>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}
std::string label(QWidget &w, const char *name) {
    return find<QLabel>(w, name)->text().toStdString();
}
QLineEdit *box(QWidget &w, const char *name) {
    return find<QLineEdit>(w, name);
}
void click(QWidget &w, const char *name) {
    find<QAbstractButton>(w, name)->click();
}

class EkonomiWindow : public ::testing::Test {
protected:
    EkonomiWindow() {
        scoped->prompt = &prompt;
        popt().GetAdress().Language().Dir = languageFolder.string();
        language("English.cod");
        Project &p = project();
        p.Qe_Totalyta = 100;
        EconomyDefaults(p, "Own comments");
        p.EnergyCost0 = 0.5f;
        p.EnergyCost1 = 1;
        p.EnergyCost2 = 0.8f;
        p.EnergyPriceIncrease0 = p.EnergyPriceIncrease1 = p.EnergyPriceIncrease2 = p.EnergyPriceIncrease3 = 2;
        p.Kostnadt = 500;
        p.InvestCost = 1000;
        p.InterestRate = 5;
        p.Kalkylperiod = 10;
        p.RefEnergy0 = 9;
        popt().EkonomiMode = 0;
        popt().SCURRENCY = "kr";
    }
    ~EkonomiWindow() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void language(const std::string &file) {
        popt().Language().DefinedLanguage = file == "Svenska.cod" ? "Svenska" : "English";
        std::string name = file;
        popt().Language().SetLanguage(name);
    }
    EkonomiContext context(bool coolingDay = true) {
        return {.project = project(),
                .settings = popt(),
                .run = RunEnergies{61234, 25678, 0, 100},
                .coolingDay = coolingDay,
                .stamp = [] { StampDateTime(project()); },
                .refreshPair = [this] { ++refreshes; },
                .frameInputs = [] { return PageFrameInputs{}; },
                .services = programServices(),
                .print = plat::PrintOutput(dir.path().string()),
                .desktop = programDesktop()};
    }
    // Runs act on the open dialog, then leaves it to act to close it.
    void open(const std::function<void(Ekonomi &)> &act, bool coolingDay = true) {
        qeltest::whenShown<Ekonomi>("Ekonomi", act);
        showEkonomi(context(coolingDay));
    }

    ScopedProgramState scoped;
    qeltest::ScriptedPrompt prompt;
    qeltest::TempDir dir;
    int refreshes = 0;
};

TEST_F(EkonomiWindow, OpensThroughItsOpenerInBothLayoutsAndLanguages) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        for (int wide : {0, 1}) {
            popt().EkonomiMode = static_cast<std::int16_t>(wide);
            open([&](Ekonomi &w) {
                QApplication::processEvents();
                EXPECT_EQ(w.windowTitle().toStdString(),
                          std::string(file) == "Svenska.cod" ? "Ekonomi" : "Economy");
                EXPECT_EQ(find<QWidget>(w, "Picture3")->isVisible(), wide == 1);
                EXPECT_EQ(find<QWidget>(w, "Lockit")->isVisible(), wide == 1);
                qeltest::expectWholeCaptions(w, file);
                const std::string lang = std::string(file).substr(0, std::string(file).find('.'));
                qeltest::saveShotAs(w, std::string("Ekonomi_") + (wide ? "wide_" : "") + lang);
                if (wide) {
                    click(w, "showref");
                    QApplication::processEvents();
                    qeltest::expectWholeCaptions(w, file);
                    qeltest::saveShotAs(w, "Ekonomi_reference_" + lang);
                }
                click(w, "Cancel2");
            });
        }
    }
    EXPECT_EQ(refreshes, 0);
}

TEST_F(EkonomiWindow, CurrentObjectOfTheResult) {
    open([&](Ekonomi &w) {
        EXPECT_EQ(label(w, "energiv_0"), qeltest::inMachineSign("6.12"));
        EXPECT_EQ(label(w, "energiv_1"), qeltest::inMachineSign("2.56"));
        EXPECT_EQ(label(w, "kostnad_0"), "3061");
        EXPECT_EQ(label(w, "kostnad_1"), "2567");
        EXPECT_EQ(label(w, "summakostnad"), "6128");
        EXPECT_EQ(label(w, "nuvärde"), "52428");
        EXPECT_EQ(label(w, "NuvärdeTotalt"), "53428");
        EXPECT_EQ(label(w, "PayOff"), "-");
        EXPECT_EQ(label(w, "energiv_3"), "9");
        EXPECT_EQ(label(w, "kostnadssortl_0"), "kr/year") << "the currency and text 711";
        // A change recalculates at once: heat at 1 per kWh.
        box(w, "EnergyCost_0")->setText("1");
        EXPECT_EQ(label(w, "kostnad_0"), "6123");
        click(w, "Cancel2");
    });
    EXPECT_EQ(project().EnergyCost0, 0.5f);
}

// The heat cost follows the heat price only while its box takes the text: a refused or half-typed price
// leaves the cost the last taken one gave. 61 234 kWh of heat on 100 m² at a price per kWh: 612.34 kWh/m²,
// shown in tens of kWh and costed as such, the cost's fraction dropped.
TEST_F(EkonomiWindow, TheCostsFollowOnlyAPriceTheBoxTakes) {
    struct Case {
        const char *price;
        const char *cost;
    };
    const Case cases[] = {{"abc", "3061"}, {"1e39", "3061"}, {"1", "6123"},   {"-", "6123"},
                          {"1e", "6123"},  {"10", "61234"},  {"-3", "61234"}, {"0.5", "3061"}};
    open([&](Ekonomi &w) {
        for (const Case &c : cases) {
            box(w, "EnergyCost_0")->setText(QString::fromUtf8(c.price));
            EXPECT_EQ(label(w, "kostnad_0"), c.cost) << c.price;
        }
        click(w, "Cancel2");
    });
    EXPECT_EQ(project().EnergyCost0, 0.5f);
}

// A price of 3e38 per kWh made the cost "inf" and the sum leave its row out: a money box takes only
// what no cost of a building overflows, and the sum holds every row. At the highest price taken, 1e12 per
// kWh of heat and of electricity: 6123.4 kWh and 2567.8 kWh cost 6.1234e15 and 2.5678e15, with the 500 of
// maintenance 8.6912e15.
TEST_F(EkonomiWindow, AMoneyBoxTakesNoPriceACostOverflowsAndTheSumHoldsEveryRow) {
    const auto value = [](const std::string &text) { return std::stod(text); };
    open([&](Ekonomi &w) {
        for (const char *name : {"EnergyCost_0", "EnergyCost_1"}) {
            box(w, name)->setText("3e38");
            EXPECT_EQ(label(w, "summakostnad"), "6128") << name << " refused at 3e38";
        }
        box(w, "EnergyCost_0")->setText("1e12");
        box(w, "EnergyCost_1")->setText("1e12");
        EXPECT_NEAR(value(label(w, "kostnad_0")), 6.1234e15, 1e9);
        EXPECT_NEAR(value(label(w, "kostnad_1")), 2.5678e15, 1e9);
        EXPECT_NEAR(value(label(w, "summakostnad")), 8.6912e15, 2e9);
        click(w, "Cancel2");
    });
    EXPECT_EQ(project().EnergyCost0, 0.5f);
}

TEST_F(EkonomiWindow, CaptureThenCancelKeepsTheOldReferenceAndOkStoresIt) {
    open([&](Ekonomi &w) {
        click(w, "ShowAll");
        click(w, "Lockit");
        EXPECT_EQ(label(w, "energiv_3"), qeltest::inMachineSign("6.12"));
        EXPECT_EQ(label(w, "Refkostnad_10"), "0");
        EXPECT_EQ(label(w, "PayOff"), "-");
        click(w, "Cancel");
    });
    EXPECT_EQ(project().RefEnergy0, 9);
    EXPECT_EQ(refreshes, 0);
    open([&](Ekonomi &w) {
        click(w, "ShowAll");
        click(w, "Lockit");
        find<QCheckBox>(w, "rentfix")->click();
        click(w, "ok");
    });
    EXPECT_FLOAT_EQ(project().RefEnergy0, 6.1234f);
    EXPECT_EQ(project().RefLock1, 1) << "interest locked";
    EXPECT_EQ(project().Rentfix, 1);
    EXPECT_EQ(popt().EkonomiMode, 1);
    EXPECT_EQ(refreshes, 1);
    // The next opening starts wide and shows the stored reference.
    open([&](Ekonomi &w) {
        EXPECT_TRUE(find<QWidget>(w, "Lockit")->isVisible());
        EXPECT_EQ(label(w, "energiv_3"), qeltest::inMachineSign("6.1234"));
        EXPECT_TRUE(find<QCheckBox>(w, "rentfix")->isChecked());
        click(w, "Cancel");
    });
}

TEST_F(EkonomiWindow, WithoutCoolingTheStoredCoolingPriceIsKept) {
    open(
        [&](Ekonomi &w) {
            EXPECT_TRUE(box(w, "EnergyCost_2")->isHidden());
            EXPECT_EQ(box(w, "EnergyCost_2")->text(), "0");
            box(w, "EnergyCost_1")->setText("0,95");
            click(w, "ok1");
        },
        false);
    EXPECT_EQ(project().EnergyCost2, 0.8f);
    EXPECT_EQ(project().EnergyCost1, 0.95f);
}

// The prices are the project's: OK with a changed one renews the project's change stamp, so the exit asks
// to save it; OK with nothing changed leaves the stamp as it was.
TEST_F(EkonomiWindow, OkWithAChangedPriceMarksTheProjectChanged) {
    project().Pv_ChangeTime = 1;
    open([&](Ekonomi &w) { click(w, "ok"); }, false);
    EXPECT_EQ(project().Pv_ChangeTime, 1) << "an OK without a change";
    open(
        [&](Ekonomi &w) {
            box(w, "EnergyCost_1")->setText("0,95");
            click(w, "ok");
        },
        false);
    EXPECT_EQ(project().EnergyCost1, 0.95f);
    EXPECT_NE(project().Pv_ChangeTime, 1) << "a changed price is not marked to be saved";
}

TEST_F(EkonomiWindow, EditsSurviveAMessageBox) {
    open([&](Ekonomi &w) {
        box(w, "EnergyCost_0")->setText("0,7");
        box(w, "Energiprisökning_1")->setText("-100");
        prompt.answer(MsgResult::OK);
        click(w, "ok1");
        QApplication::processEvents();
        ASSERT_EQ(prompt.asked().size(), 1u);
        EXPECT_NE(prompt.asked()[0].text.find("-100"), std::string::npos) << prompt.asked()[0].text;
        // The dialog is active again and still holds the edits.
        w.activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(box(w, "EnergyCost_0")->text(), "0,7");
        EXPECT_EQ(project().EnergyCost0, 0.5f);
        box(w, "Energiprisökning_1")->setText("3");
        click(w, "ok1");
    });
    EXPECT_EQ(project().EnergyCost0, 0.7f);
    EXPECT_EQ(project().EnergyPriceIncrease1, 3);
}

TEST_F(EkonomiWindow, HelpTextsByTheMenuLanguage) {
    struct Case {
        int language;
        int button;
        int text; // 0: the text shown before stays
    };
    const Case cases[] = {{1, 5, 750}, {0, 5, 598}, {0, 0, 597}, {1, 0, 745}, {1, 12, 757}, {2, 7, 0}};
    for (const Case &c : cases) {
        popt().MenyLanguageNr = static_cast<std::int16_t>(c.language);
        open([&](Ekonomi &w) {
            click(w, "Help_9");
            popt().MenyLanguageNr = 1;
            w.Help_Click(9);
            const std::string before = label(w, "HelpText");
            EXPECT_EQ(before, popt().Language().Strings(754));
            popt().MenyLanguageNr = static_cast<std::int16_t>(c.language);
            w.Help_Click(c.button);
            EXPECT_FALSE(find<QWidget>(w, "Helpruta")->isHidden());
            EXPECT_EQ(label(w, "HelpText"), c.text ? popt().Language().Strings(c.text) : before)
                << c.language << " " << c.button;
            if (c.button == 12 && c.language == 1) {
                QApplication::processEvents();
                qeltest::saveShotAs(w, "Ekonomi_help_English");
            }
            click(w, "HelpCancel");
            EXPECT_TRUE(find<QWidget>(w, "Helpruta")->isHidden());
            click(w, "Cancel2");
        });
    }
}

// The frame of a saved project's printout, as the program fills it, never reads as a project never saved,
// in either language.
TEST_F(EkonomiWindow, ASavedProjectsPrintedFrameCarriesItsStamp) {
    project().Pv_ChangeTime = 2612301215.0; // changed on 30 December 2026 at 12:15, then saved
    project().SavedChangeTime = project().Pv_ChangeTime;
    project().Ps_AktuelProjectFile = (dir.path() / "saved.qel").string();
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        language(file);
        QString pdf;
        qeltest::whenShown<Ekonomi>("Ekonomi", [&](Ekonomi &w) {
            prompt.answer(MsgResult::OK); // where the page went
            pdf = w.Skrivut_Click();
            click(w, "Cancel2");
        });
        EkonomiContext c = context();
        c.frameInputs = programEkonomiContext().frameInputs;
        showEkonomi(std::move(c));
        ASSERT_FALSE(pdf.isEmpty()) << file;
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf.toStdString());
        ASSERT_TRUE(back.opened);
        std::string text;
        for (const qeltest::PdfWord &word : back.words)
            text += word.text + " ";
        qeltest::keepFile(pdf.toStdString(), std::string("economy_frame_") + file + ".pdf");
        EXPECT_EQ(text.find(popt().Language().Strings(2470)), std::string::npos) << file << ": " << text;
    }
}

TEST_F(EkonomiWindow, PrintsOnePageInEitherMode) {
    for (int wide : {0, 1}) {
        popt().EkonomiMode = static_cast<std::int16_t>(wide);
        QString pdf;
        open([&](Ekonomi &w) {
            prompt.answer(MsgResult::OK); // where the page went
            pdf = w.Skrivut_Click();
            click(w, "Cancel2");
        });
        ASSERT_FALSE(pdf.isEmpty()) << wide;
        // Named in the language of the moment.
        EXPECT_EQ(std::filesystem::path(pdf.toStdString()).filename().string(), popt().Language().Strings(9477));
        EXPECT_GT(fs::file_size(pdf.toStdString()), 1000u) << wide;
        EXPECT_TRUE(qeltest::toldWhere(prompt, pdf.toStdString())) << wide;
    }
    EXPECT_EQ(prompt.asked().size(), 2u); // where each page went, and nothing else
}

// The refusal of a typed value, answered with Enter as the user answers a message: the message closes
// and stays closed; the key that closed it does not reach the dialog's OK behind it again. The boxes are
// the program's own message boxes, the keys pressed as the keyboard presses them.
TEST_F(EkonomiWindow, EnterOnTheRefusalMessageClosesItForGood) {
    plat::QtPrompt boxes;
    scoped->prompt = &boxes;
    struct Way {
        const char *name;
        std::function<void(Ekonomi &)> refuse;
    };
    const Way ways[] = {
        {"Enter on OK", [](Ekonomi &w) {
             auto *ok = find<QPushButton>(w, "ok");
             ok->setFocus();
             QTest::keyClick(ok, Qt::Key_Return);
         }},
        {"a click on OK", [](Ekonomi &w) { QTest::mouseClick(find<QPushButton>(w, "ok"), Qt::LeftButton); }},
    };
    for (const Way &way : ways) {
        int messages = 0;
        open([&](Ekonomi &w) {
            QApplication::processEvents();
            QLineEdit *invest = box(w, "InvestCost");
            invest->setFocus();
            invest->selectAll();
            QTest::keyClicks(invest, "abc");
            // Each message is answered with Enter where the keyboard's focus is; a third one with Esc, so a
            // message that keeps coming back ends.
            QTimer answer;
            answer.setInterval(0);
            QObject::connect(&answer, &QTimer::timeout, [&] {
                auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!message || !message->isVisible() || message->property("answered").toBool())
                    return;
                message->setProperty("answered", true);
                ++messages;
                QWidget *focus = QApplication::focusWidget();
                QWidget *target = focus && message->isAncestorOf(focus) ? focus : message;
                QTest::keyClick(target, messages < 3 ? Qt::Key_Return : Qt::Key_Escape);
            });
            answer.start();
            way.refuse(w);
            QApplication::processEvents();
            answer.stop();
            EXPECT_TRUE(w.isVisible()) << way.name << ": the refused dialog stays open";
            EXPECT_EQ(invest->text(), "abc") << way.name;
            click(w, "Cancel2");
        });
        EXPECT_EQ(messages, 1) << way.name;
    }
    EXPECT_EQ(refreshes, 0);
}

// The yellow help note a help button shows beside the boxes covers none of the dialog's buttons, in either
// layout: OK, Cancel and Print stay what the mouse finds at their centres.
TEST_F(EkonomiWindow, TheHelpNoteCoversNoButton) {
    for (int wide : {0, 1}) {
        popt().EkonomiMode = static_cast<std::int16_t>(wide);
        open([&](Ekonomi &w) {
            QApplication::processEvents();
            QWidget *note = find<QWidget>(w, "Helpruta");
            int shown = 0;
            for (QPushButton *help : w.findChildren<QPushButton *>())
                if (help->objectName().startsWith("Help_") && help->isVisibleTo(&w)) {
                    ++shown;
                    QTest::mouseClick(help, Qt::LeftButton);
                    ASSERT_TRUE(note->isVisibleTo(&w)) << help->objectName().toStdString();
                    for (const char *name : {"ok", "Cancel", "Skrivut", "ok1", "Cancel2", "Skrivut2"}) {
                        auto *b = find<QPushButton>(w, name);
                        if (!b->isVisibleTo(&w))
                            continue;
                        // On a screen too small for the dialog its page scrolls: the user scrolls there first.
                        for (QWidget *at = b->parentWidget(); at && at != &w; at = at->parentWidget())
                            if (auto *scroll = qobject_cast<QScrollArea *>(at))
                                scroll->ensureWidgetVisible(b);
                        const QPoint centre = b->mapTo(&w, b->rect().center());
                        if (!w.rect().contains(centre))
                            continue; // scrolled out of the window's view, where nothing covers it either
                        const QWidget *hit = w.childAt(centre);
                        EXPECT_TRUE(hit == b || (hit && b->isAncestorOf(hit)))
                            << "layout " << wide << ", " << help->objectName().toStdString() << ": " << name
                            << " under " << (hit ? hit->objectName().toStdString() : "nothing");
                    }
                    click(w, "HelpCancel");
                }
            EXPECT_GT(shown, 0);
            click(w, "Cancel2");
        });
    }
}

} // namespace
