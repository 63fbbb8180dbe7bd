/*
 * Seeds a temporary document with a heat supply built on the program's standard unit and passes
 * its parts to the reader, which returns a separate document.
 */
#include "startup/project_file_beside.h"

#include "heatsupply/heat_supply_globals.h"
#include "project/project_files.h"

namespace qel {

std::unique_ptr<ProjectDocument> ReadProjectFileBeside(const std::string &path) {
    ProjectDocument start;
    start.HeatSupply = std::make_unique<heat::Primärenergi>(&heat::PrimEnergy().StdUnit());
    ReadContext ctx;
    ctx.host = &projectFileHost();
    ctx.ProjectPath = path;
    return ReadProjectDocument(path, start.parts(), ctx);
}

} // namespace qel
