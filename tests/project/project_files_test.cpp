// Saving and reading project files of today's generation: round trips of the built-in projects, the
// header's version bands, damaged files and failed saves.
#include "platform/vb.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using namespace qel;
using qeltest::ProjectFileTest;

std::string floatBytes(float v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

class DefaultProjectRoundTrip : public ProjectFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(DefaultProjectRoundTrip, SavedReadAndSavedAgainGivesTheSameBytes) {
    NewProject(static_cast<std::int16_t>(GetParam()));
    const std::string file = path("project.qel");
    project().Ps_AktuelProjectFile = file;
    ASSERT_TRUE(SaveProjectFile()) << (warnings.empty() ? "" : warnings.back());
    const std::string first = qeltest::readAll(file);
    ASSERT_EQ(first.substr(0, 4), floatBytes(201206.0f));

    const Project built = project();
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0) << (warnings.empty() ? "" : warnings.back());
    ASSERT_TRUE(SaveProjectFile());
    const std::string second = qeltest::readAll(file);
    ASSERT_EQ(ReadProjectFile(file, 0), 1);
    ASSERT_EQ(projectGlobals().ProjectReadFailed, 0);
    ASSERT_TRUE(SaveProjectFile());
    const std::string third = qeltest::readAll(file);
    EXPECT_EQ(second, third);

    // The first save differs from the later ones only where a save changes the project itself: the
    // holiday's hygiene fan power becomes its fan figure (two Singles) and the drawing becomes locked
    // (one byte of its lock flag).
    size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    ASSERT_EQ(first.size(), second.size()) << "first difference at byte " << at;
    size_t differing = 0;
    for (size_t i = 0; i < first.size(); ++i)
        differing += first[i] != second[i];
    EXPECT_LE(differing, 9u);
    EXPECT_EQ(project().Qe_Sfp_HygDay(2), built.Qe_Fantal(2));
    EXPECT_EQ(project().Qe_Totalyta, built.Qe_Totalyta);
    EXPECT_EQ(project().Lv_Load, built.Lv_Load);
    EXPECT_EQ(project().QVV, built.QVV);
    EXPECT_EQ(project().Qe_FlowExcData, built.Qe_FlowExcData);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DefaultProjectRoundTrip, ::testing::Values(0, 1, 2, 3));

} // namespace
