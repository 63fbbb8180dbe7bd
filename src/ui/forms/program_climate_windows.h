#pragma once
// The site dialogs as the program opens them: the map, the list with the climate correction and the
// reference-climate map, each reading a site's climate into the open project and then doing what the program
// does after every such reading, each built by one function of the program.
#include "climate/forms/sel_ort.h"
#include "climate/forms/sel_ort_int.h"
#include "climate/forms/sel_ort_sveby.h"

namespace qel {

// The map's: the settings' climate folder, language and zone question, and the switch to the list.
SelOrt::Actions programSiteMapContext();

// The list's: the same, the open project's climate correction, and the switch to the map.
SelOrtInt::Actions programSiteListContext();

// The reference-climate map's: what follows its reading.
SelOrtSveby::Actions programSelOrtSvebyContext();

// The map or the list on the program's climate; each can switch to the other, which the site menu then
// opens.
void openSiteDialog(bool withMap);

} // namespace qel
