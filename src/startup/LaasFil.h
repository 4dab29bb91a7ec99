#pragma once

#include <string>

// The lock file Lumo.las beside the data file: while it exists, the data is in use by the user
// and computer it names.
namespace lumo {

inline constexpr const char* LaasFilNavn = "Lumo.las";

std::string LaasFilSti(); // ProgramMappe + "Lumo.las"
bool LaasFilFinnes();

// The refusal text naming the holder: user and computer as the lock file gives them, empty
// where the file lacks them.
std::string LaasMelding();

// Takes the lock: a line holding one blank, then section Info with Bruker and Maskin.
// Raises IOFeil when the file cannot be written; a file this call began is removed again.
void OpprettLaasFil();

// Gives the lock back; a file that is already gone is no error.
void SlettLaasFil();

} // namespace lumo
