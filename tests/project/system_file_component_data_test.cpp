// What the advanced component panel edits travels in the system file: the lowest temperature before the
// heat recovery and the component data of both day types, also in files of older versions; a file cut
// short leaves them as they were.
#include "project/system_file_io.h"

#include "project/system_file_body.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using namespace qel;
namespace fs = std::filesystem;

class SystemFileComponentData : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("qes-components-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Day type d's panel data: a low limit and a distinct value in every cell of the component table.
    static void fill(SystemFileCopies &c, int d) {
        c.SfpFlowData1Form[d] = d == 1 ? 5.5f : -99.0f;
        for (int i = 1; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                c.ComponentEnergyByDayTypeForm[d][i][j] = 100.0f * d + 10.0f * i + j + 0.25f;
        c.SystemShemaGrupp.LShema(d, 0, 1, 1)->Namn = d == 1 ? "Fläkt vardag" : "Fläkt helg";
    }
    static void expectDay(const SystemFileCopies &c, int d, int from) {
        SystemFileCopies want;
        fill(want, from);
        EXPECT_EQ(c.SfpFlowData1Form[d], want.SfpFlowData1Form[from]) << "day type " << d;
        for (int i = 1; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                EXPECT_EQ(c.ComponentEnergyByDayTypeForm[d][i][j],
                          want.ComponentEnergyByDayTypeForm[from][i][j])
                    << "day type " << d << ", cell " << i << "," << j;
    }
    std::string saved() {
        SystemFileCopies ws;
        fill(ws, 1);
        fill(ws, 2);
        const fs::path file = folder / "saved.qes";
        EXPECT_EQ(SaveSystemFile(file, ws), "");
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path write(const std::string &bytes) {
        const fs::path file = folder / "read.qes";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    }

    fs::path folder;
};

TEST_F(SystemFileComponentData, BothDayTypesComeBack) {
    SystemFileCopies ws;
    ASSERT_EQ(LoadSystemFileIntoWorkingSet(write(saved()), ws), "");
    expectDay(ws, 1, 1);
    expectDay(ws, 2, 2);
}

TEST_F(SystemFileComponentData, AFileOfVersionOnePointOneCarriesThemToo) {
    // Such a file ends after its last marker: no curve record, no exchanger switches, no second
    // temperature switch (3 + 6 Singles and 4 Integers).
    std::string bytes = saved();
    const std::size_t tail = 9 * 4 + 4 * 2;
    const std::size_t marker = bytes.size() - tail - 4;
    float m = 0;
    std::memcpy(&m, bytes.data() + marker, 4);
    ASSERT_FLOAT_EQ(m, kSystemFileMarker) << "the last marker stands where the layout puts it";
    const float older = 1.1f;
    std::memcpy(bytes.data() + marker, &older, 4);
    bytes.resize(bytes.size() - tail);

    SystemFileCopies ws;
    ws.CavCoilDataForm = {4, 25, 1};
    ASSERT_EQ(LoadSystemFileIntoWorkingSet(write(bytes), ws), "");
    expectDay(ws, 1, 1);
    expectDay(ws, 2, 2);
    EXPECT_EQ(ws.CavCoilDataForm[0], 0) << "the curve record is what such a file lacks";
}

TEST_F(SystemFileComponentData, AFileCutShortLeavesThemAsTheyWere) {
    const std::string bytes = saved();
    // Cut inside the second day-type block, and early on.
    for (const std::size_t keep : {bytes.size() - 200, bytes.size() / 3}) {
        SCOPED_TRACE(keep);
        SystemFileCopies ws;
        ws.SfpFlowData1Form[1] = ws.SfpFlowData1Form[2] = -50.0f;
        ws.ComponentEnergyByDayTypeForm[2][3][1] = 77;
        EXPECT_NE(LoadSystemFileIntoWorkingSet(write(bytes.substr(0, keep)), ws), "");
        EXPECT_EQ(ws.SfpFlowData1Form[1], -50.0f);
        EXPECT_EQ(ws.SfpFlowData1Form[2], -50.0f);
        EXPECT_EQ(ws.ComponentEnergyByDayTypeForm[2][3][1], 77);
        EXPECT_EQ(ws.ComponentEnergyByDayTypeForm[1][1][1], 0);
    }
}

} // namespace
