#include "project/project_document.h"

#include "common/string_field.h"

namespace qel {

ProjectDocument::ProjectDocument()
    : model(std::make_unique<Project>()), objects(std::make_unique<ProjectObjects>()),
      GS(std::make_shared<ShemaGrupp>()), HeatSupply(std::make_unique<heat::Primärenergi>()) {}

ProjectDocument::~ProjectDocument() = default;

void ProjectStringFields::write(plat::BinaryWriter &out, const std::string &text) const {
    WriteStringField(out, text);
}

std::string ProjectStringFields::read(plat::BinaryReader &in) const {
    return ReadStringField(in);
}

} // namespace qel
