#pragma once

#include <string>

// The lock file Lumo.las beside the data file: while it exists, the data is in use by the user
// and computer it names. The program that made it also holds a lock of the operating system on
// it for as long as it runs, so that a later start can tell a program at work from a file left
// by one that was killed or lost its power.
namespace lumo {

inline constexpr const char* LaasFilNavn = "Lumo.las";

// The question when the file left behind is this user's on this computer (Målform is not known
// yet when it is asked).
inline constexpr const char* EtterlattLaasSporsmal =
    "Lumo ble ikke avsluttet p\xE5 riktig m\xE5te forrige gang.\r\nVil du fortsette?";

std::string LaasFilSti(); // ProgramMappe + "Lumo.las"
bool LaasFilFinnes();

// The refusal text naming the holder: user and computer as the lock file gives them, empty
// where the file lacks them.
std::string LaasMelding();

// What a start finds when it goes for the lock.
enum class Laasfunn {
    // There was no lock file: this start made it and holds it.
    Tatt,
    // The file names this user on this computer and no running program holds it: this start
    // holds it, unchanged, and asks whether to take it over (OvertaLaasFil) or not
    // (SlippLaasFil).
    Etterlatt,
    // A running program holds it, it names another user or computer, or this start cannot tell:
    // the start is refused, and the file is left as it was.
    Opptatt,
};

// Takes the lock: a new file holds a line with one blank, then section Info with Bruker and
// Maskin. Raises IOFeil when the file cannot be made or written; a file this call began is
// removed again.
Laasfunn TaLaasFil();

// Writes the file left behind afresh, as a new one, and keeps holding it. Raises IOFeil when it
// cannot be written; the file is then let go of.
void OvertaLaasFil();

// Lets go of the lock that this start holds; the file stays as it is.
void SlippLaasFil();

// Gives the lock back: lets go of it and removes the file; a file that is already gone is no
// error.
void SlettLaasFil();

} // namespace lumo
