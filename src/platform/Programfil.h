#pragma once

#include <string>

namespace lumo::platform {

// Full path of the running program file, as the system reports it for the running module.
// Raises std::runtime_error when the system cannot tell.
std::string ProgramfilSti();

// Makes ProgramfilSti() report the given path instead, so that tests can give the program a
// folder of their own; an empty path restores the real one.
void OverstyrProgramfil(std::string sti);

// What the system itself reports, without the override.
std::string SystemetsProgramfil();

// The folder part of a file's full path with the system's separator at the end; a path without
// a folder gives the root.
std::string MappeAv(const std::string& fil);

} // namespace lumo::platform
