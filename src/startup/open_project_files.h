#pragma once
// What the project area's file routines work on for the program's open project, gathered from the
// program's state in one place for the commands and windows that act on the open project.
#include "project/batch_layout_file.h"
#include "project/project_files.h"

#include <cstdint>
#include <string>

namespace qel {

// The machine's decimal sign as the settings object holds it, "." when none is set.
std::string machineDecimalSign();

// The open project's batch table with the program's dialogs, projects folder and decimal sign.
BatchLayoutFiles openProjectBatchLayout();

// The open project with the program's host, settings, climate, day type, notes files, heat supply and
// temporary folder.
ProjectFileSession openProjectSession();

// The open project's reads, saves and built-in projects (see project/project_files.h, arch_file.h and
// default_projects.h) on the program's session.
std::int16_t ReadProjectFile(const std::string &path, std::int16_t callerKind);
std::int16_t OpenProjectFile(std::int16_t callerKind);
bool SaveProjectFile();
bool ArchSaveFile();
std::int16_t ArchLoadTemplate(const std::string &path);
void NewProject(std::int16_t kind);
void BuildDefaultProject1();
void BuildDefaultProject2();
void BuildDefaultProject3();
std::int16_t CopyWeekdayToHoliday();

} // namespace qel
