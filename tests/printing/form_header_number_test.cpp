#include "printing/form_header_number.h"

#include "platform/vb.h"

#include <gtest/gtest.h>

using namespace qel;

namespace {

FormHeaderInputs inputs() {
    FormHeaderInputs in;
    in.Ps_AktuelProjectFile = "/home/u/Kontor.qel";
    in.Pv_ChangeTime = 260412153005;
    for (int i = 0; i < 11; ++i)
        in.Bs_beskriv[i] = "desc" + std::to_string(i);
    in.optionalReportValue = [](int variable, int selection) {
        return "var" + std::to_string(variable) + "/" + std::to_string(selection) + " kWh";
    };
    in.newProjectStampText = "Ny";
    return in;
}

TEST(FormHeaderNumber, EachKindGivesItsText) {
    struct Case {
        int kind;
        const char *text;
    } cases[] = {
        {0, "/home/u/Kontor.qel"}, {1, "260412153005"}, {2, "5"},
        {3, "Kontor.qel"},         {4, "desc0"},        {14, "desc10"},
        {15, "var7/2 kWh"},        {16, "target=16"},   {20, "target=20"},
        {29, "target=29"},
    };
    auto in = inputs();
    for (const auto &c : cases)
        EXPECT_EQ(PrintFormHeaderNumber(c.kind, 7, 2, in, 5), c.text) << c.kind;
}

TEST(FormHeaderNumber, ThePageBoxIsEmptyWhileThePagesAreNotNumberedAndTheFileBoxNamesTheFile) {
    auto in = inputs();
    EXPECT_EQ(PrintFormHeaderNumber(2, 0, 0, in), "");
    EXPECT_EQ(PrintFormHeaderNumber(2, 0, 0, in, 12), "12");
    const struct {
        const char *path, *name;
    } cases[] = {{"C:\\Projekt\\Skola.qel", "Skola.qel"},
                 {"/home/u/Kontor.qel", "Kontor.qel"},
                 {"Nytt projekt", "Nytt projekt"},
                 {"", ""}};
    for (const auto &c : cases) {
        in.Ps_AktuelProjectFile = c.path;
        EXPECT_EQ(PrintFormHeaderNumber(3, 0, 0, in), c.name) << c.path;
    }
}

TEST(FormHeaderNumber, ANewProjectShowsTheNewStampTextAndAStampWithoutLeadingZero) {
    auto in = inputs();
    in.Pv_ChangeTime = kNewProjectChangeTime;
    EXPECT_EQ(PrintFormHeaderNumber(1, 0, 0, in), "Ny");
    in.Pv_ChangeTime = 90102030405; // 2009: the year's leading zero is not written
    EXPECT_EQ(PrintFormHeaderNumber(1, 0, 0, in), "90102030405");
}

TEST(FormHeaderNumber, AReportVariableWithoutTheCatalogueReadsAsABoxThePageCannotPrint) {
    auto in = inputs();
    in.optionalReportValue = nullptr;
    EXPECT_EQ(PrintFormHeaderNumber(15, 7, 2, in), "target=15");
    EXPECT_EQ(PrintFormHeaderNumber(3, 0, 0, in), "Kontor.qel"); // the other boxes as before
}

TEST(FormHeaderNumber, AKindOutsideTheHeaderBoxesIsAnIndexError) {
    auto in = inputs();
    EXPECT_THROW(PrintFormHeaderNumber(-1, 0, 0, in), vb::SubscriptOutOfRange);
    EXPECT_THROW(PrintFormHeaderNumber(30, 0, 0, in), vb::SubscriptOutOfRange);
}

} // namespace
