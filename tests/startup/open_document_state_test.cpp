// The open project's values that other areas show are the open document's members: what an area's
// accessor writes the document holds, and the other way round, also after a read has been taken over.
// The program-wide values come from the program whenever the document's parts are handed out.
#include "climate/climate_class.h"
#include "project/project_files.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "startup/heat_supply_state.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// One value seen two ways: through the accessor the program's windows use, and as the document's member.
struct Seen {
    const char *name;
    std::function<void(int)> setShown;
    std::function<int()> shown;
    std::function<void(int)> setInDocument;
    std::function<int()> inDocument;
};

std::vector<Seen> seenValues() {
    qel::ProjectOutside &x = qel::openDocument().outside;
    qel::ClimateGlobals &c = qel::climate();
    return {
        {"site", [&](int v) { c.ChosenSiteNr = v; }, [&] { return int(c.ChosenSiteNr); },
         [&](int v) { x.ChosenSiteNr = v; }, [&] { return int(x.ChosenSiteNr); }},
        {"site of the 2016 set", [&](int v) { c.SvebySiteNr = std::int16_t(v); },
         [&] { return int(c.SvebySiteNr); }, [&](int v) { x.SvebySiteNr = std::int16_t(v); },
         [&] { return int(x.SvebySiteNr); }},
        {"solar loads", [&](int v) { c.SolarLoadOn = std::int16_t(v); }, [&] { return int(c.SolarLoadOn); },
         [&](int v) { x.SolarLoadOn = std::int16_t(v); }, [&] { return int(x.SolarLoadOn); }},
        {"regulation edition", [&](int v) { c.BbrVersion = std::int16_t(v); },
         [&] { return int(c.BbrVersion); }, [&](int v) { x.BbrVersion = std::int16_t(v); },
         [&] { return int(x.BbrVersion); }},
        {"help lines", [](int v) { qel::popt().Partdesk(1) = std::int16_t(v); },
         [] { return int(qel::popt().Partdesk(1)); }, [&](int v) { x.Partdesk[1] = std::int16_t(v); },
         [&] { return int(x.Partdesk[1]); }},
        {"result columns", [](int v) { qel::popt().StaplesPropNrOfCol = std::int16_t(v); },
         [] { return int(qel::popt().StaplesPropNrOfCol); },
         [&](int v) { x.StaplesPropNrOfCol = std::int16_t(v); }, [&] { return int(x.StaplesPropNrOfCol); }},
        {"solar day share",
         [](int v) { qel::solLastData().SolLastDayShare.at(1, 2, 1, 0, 3) = std::int16_t(v); },
         [] { return int(qel::solLastData().SolLastDayShare.at(1, 2, 1, 0, 3)); },
         [&](int v) { x.SolLastDayShare.at(1, 2, 1, 0, 3) = std::int16_t(v); },
         [&] { return int(x.SolLastDayShare.at(1, 2, 1, 0, 3)); }},
    };
}

TEST(OpenDocumentState, TheAccessorsShowAndEditTheOpenDocumentsValues) {
    qel::ScopedProgramState program;
    for (const Seen &s : seenValues()) {
        SCOPED_TRACE(s.name);
        s.setShown(-1);
        EXPECT_EQ(s.inDocument(), -1);
        s.setInDocument(3);
        EXPECT_EQ(s.shown(), 3);
    }
    qel::climate().SvebySiteName = "Kiruna";
    EXPECT_EQ(qel::openDocument().outside.SvebySiteName, "Kiruna");

    // The schedule group is the document's, also one put in place by the loads window, and also for a
    // settings object made again.
    EXPECT_EQ(&qel::popt().GS(), qel::openDocument().GS.get());
    const auto group = std::make_shared<qel::ShemaGrupp>();
    qel::popt().setGS(group);
    EXPECT_EQ(qel::openDocument().GS, group);
    qel::createProgramSettings();
    EXPECT_EQ(&qel::popt().GS(), qel::openDocument().GS.get());
    qel::popt().StaplesPropNrOfCol = 5;
    EXPECT_EQ(qel::openDocument().outside.StaplesPropNrOfCol, 5);
}

TEST(OpenDocumentState, AReadTakenOverIsWhatTheAccessorsShow) {
    qel::ScopedProgramState program;
    qel::ProjectDocument read;
    read.outside.ChosenSiteNr = 37416;
    read.outside.SvebySiteNr = 7;
    read.outside.SolarLoadOn = -1;
    read.outside.BbrVersion = 2;
    read.outside.Partdesk[1] = -1;
    read.outside.StaplesPropNrOfCol = 4;
    read.outside.FileVersion = 201206;
    read.outside.SolLastDayShare.at(1, 2, 1, 0, 3) = 42;
    read.HeatSupply = std::make_unique<qel::heat::Primärenergi>(&qel::heat::PrimEnergy().StdUnit());
    const std::shared_ptr<qel::ShemaGrupp> group = read.GS;
    const qel::ProjectDocument *open = &qel::openDocument();

    qel::ProjectFileSession session = qel::openProjectSession();
    qel::CommitProject(session, read);

    EXPECT_EQ(&qel::openDocument(), open); // the same object, so what refers to it stays valid
    EXPECT_EQ(qel::climate().ChosenSiteNr, 37416);
    EXPECT_EQ(qel::climate().SvebySiteNr, 7);
    EXPECT_EQ(qel::climate().SolarLoadOn, -1);
    EXPECT_EQ(qel::climate().BbrVersion, 2);
    EXPECT_EQ(qel::popt().Partdesk(1), -1);
    EXPECT_EQ(qel::popt().StaplesPropNrOfCol, 4);
    EXPECT_EQ(qel::openDocument().outside.FileVersion, 201206);
    EXPECT_EQ(qel::solLastData().SolLastDayShare.at(1, 2, 1, 0, 3), 42);
    EXPECT_EQ(&qel::popt().GS(), group.get());
    // Still reached after the read: an edit shows in the document.
    for (const Seen &s : seenValues()) {
        SCOPED_TRACE(s.name);
        s.setShown(9);
        EXPECT_EQ(s.inDocument(), 9);
    }
}

TEST(OpenDocumentState, TheProgramWideValuesAreTheProgramsWhenThePartsAreHandedOut) {
    qel::ScopedProgramState program;
    struct Case {
        std::string sign;
        std::int16_t day;
        std::string fileSign; // as the file routines take it
        std::int16_t fileDay;
    };
    const Case cases[] = {{",", 2, ",", 2}, {".", 1, ".", 1}, {"", 1, ".", 1}, {",", 3, ",", 1}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.sign + " " + std::to_string(k.day));
        qel::popt().SDECIMAL = k.sign;
        qel::USERDAY_I() = k.day;
        const qel::ProjectParts parts = qel::openDocument().parts();
        EXPECT_EQ(parts.x.SDECIMAL, k.fileSign);
        EXPECT_EQ(parts.x.USERDAY_I, k.fileDay);
    }

    // The loaded climate's site and name, which the file records; none loaded: 0 and no name.
    EXPECT_EQ(qel::openDocument().parts().x.ClimateSiteNr, 0);
    EXPECT_EQ(qel::openDocument().parts().x.ClimateName, "");
}

TEST(OpenDocumentState, ACopyOfTheSolarLoadSetIsItsOwnAndAnAssignmentWritesTheDocument) {
    qel::ScopedProgramState program;
    qel::SolLastData &shown = qel::solLastData();
    shown.SolLastDayShare.at(2, 1, 2, 3, 9) = 11;
    qel::SolLastData work = shown; // as an editor works on its own copy
    work.SolLastDayShare.at(2, 1, 2, 3, 9) = 12;
    EXPECT_EQ(qel::openDocument().outside.SolLastDayShare.at(2, 1, 2, 3, 9), 11);
    shown = work; // the editor's OK
    EXPECT_EQ(qel::openDocument().outside.SolLastDayShare.at(2, 1, 2, 3, 9), 12);
    EXPECT_EQ(&shown.SolLastDayShare, &qel::openDocument().outside.SolLastDayShare);
}

} // namespace
