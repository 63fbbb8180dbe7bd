// The built-in material table and the library's file at start and exit.
#include "common/helper_services.h"
#include "construction/construction_globals.h"
#include "construction/material.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"

#include <iterator>

namespace qel {

namespace {

// One row of the table below, in the order text number, lambda, thickness in mm, kind: {1362,
// 1.7f, 100, 0} is a conductive material with lambda 1.7 and 100 mm.
struct BuiltIn {
    int text;
    float lambda;
    float thickness;
    std::int16_t types;
};

// Positions -1..38.
constexpr BuiltIn kBuiltIn[] = {
    {675, 0, 10, -1},       {1361, 200, 1, 0},     {1362, 1.7f, 100, 0},   {1363, 3.85f, 100, 0},
    {1364, 0.6f, 100, 0},   {1365, 0.07f, 100, 0}, {1366, 0.06f, 100, 0},  {1367, 0.06f, 100, 0},
    {1368, 1, 100, 0},      {1369, 0.07f, 100, 0}, {1370, 0.22f, 16, 0},   {1371, 1, 100, 0},
    {1372, 0.07f, 100, 0},  {1373, 0.08f, 100, 0}, {1374, 0.24f, 100, 0},  {1375, 0.3f, 100, 0},
    {1376, 0.17f, 100, 0},  {1377, 0.22f, 100, 0}, {1378, 0.33f, 100, 0},  {1379, 0.8f, 100, 0},
    {1380, 0.65f, 100, 0},  {1381, 0.5f, 100, 0},  {1382, 0.42f, 100, 0},  {1383, 0.28f, 100, 0},
    {1384, 0.055f, 100, 0}, {1385, 0.06f, 100, 0}, {1386, 3, 100, 0},      {1387, 0.13f, 16, 0},
    {1388, 0.08f, 100, 0},  {1389, 0.14f, 100, 0}, {1390, 0.055f, 100, 0}, {1391, 60, 100, 0},
    {1392, 20, 100, 0},     {1393, 0.14f, 100, 0}, {1394, 0.13f, 100, 0},  {1395, 0.08f, 100, 0},
    {1396, 0.065f, 100, 0}, {1397, 0.6f, 100, 0},  {1398, 0.09f, 100, 0},  {1399, 0.055f, 100, 0},
};
// 39 regular materials and the no-material row. A row added or removed must go together with
// NrOfMaterial and the loop bound 38 in Initialize.
static_assert(std::size(kBuiltIn) == 40);

} // namespace

void Material::Initialize(const Language &language) {
    // Fresh objects replace the old ones, so colours and pattern start at 0 again. Positions 39
    // and 40 become empty entries behind the table; slots from 41 on are left alone.
    for (int p = -1; p <= 40; ++p)
        setLists(p, std::make_shared<MaterialSpec>());
    NrOfMaterial = 39;
    for (int p = -1; p <= 38; ++p) {
        // The table starts at position -1, hence the shift: p = 0 reads row 1, text 1361.
        const BuiltIn &b = kBuiltIn[p + 1];
        MaterialSpec &m = Lists(p);
        m.Name = language.Strings(b.text);
        m.Lambda = b.lambda;
        m.Thickness = b.thickness;
        m.Types = b.types;
    }
}

} // namespace qel
