#include "project/project_document.h"

namespace qel {

ProjectDocument::ProjectDocument()
    : model(std::make_unique<Project>()), objects(std::make_unique<ProjectObjects>()),
      GS(std::make_shared<ShemaGrupp>()), HeatSupply(std::make_unique<heat::Primärenergi>()) {}

ProjectDocument::~ProjectDocument() = default;

} // namespace qel
