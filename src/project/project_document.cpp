/*
 * Builds a project document either from new default parts or from parts the caller hands over,
 * which the document then owns.
 */
#include "project/project_document.h"

namespace qel {

ProjectDocument::ProjectDocument()
    : model(std::make_unique<Project>()), objects(std::make_unique<ProjectObjects>()),
      GS(std::make_shared<ShemaGrupp>()), HeatSupply(std::make_unique<heat::Primärenergi>()) {}

// None of the four pointers may be null, because parts() dereferences them without a check.
ProjectDocument::ProjectDocument(std::unique_ptr<Project> model, std::unique_ptr<ProjectObjects> objects,
                                 std::shared_ptr<ShemaGrupp> GS,
                                 std::unique_ptr<heat::Primärenergi> HeatSupply,
                                 const ProjectOutside &outside)
    : model(std::move(model)), objects(std::move(objects)), GS(std::move(GS)),
      HeatSupply(std::move(HeatSupply)), outside(outside) {}

ProjectDocument::~ProjectDocument() = default;

} // namespace qel
