#pragma once

namespace qel {

struct Project;

// Sets every value of to's model that a project file holds for the model (the catalogued numbers, whole
// numbers and texts, and the air-flow texts) to from's. What the file does not hold (the file's name and
// title, the change stamps, the notes working file) stays to's own.
void CopyStoredModelValues(const Project &from, Project &to);

} // namespace qel
