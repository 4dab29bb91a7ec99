#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the program knows of the data file as it last read or wrote it, to tell when another
// program (the administration system, a second copy of Lumo on another machine, a teacher with
// a file manager) has changed it since: a save must not write over that without asking.
namespace lumo {

struct Filmerke {
    std::string sti;                 // empty: the program has not read a data file
    std::optional<std::int64_t> tid; // nothing when there was no such file
    std::uint64_t storrelse = 0;
    std::uint64_t innhold = 0; // a hash of every byte

    bool operator==(const Filmerke&) const = default;
};

// The file's mark as it stands on the disk now.
Filmerke LesFilmerke(const std::string& sti);

// The data file as the program last read or wrote it: set where the program reads it at the start
// and where the main window saves it.
extern Filmerke DataFilMerke;

// True when the data file the program read or wrote last is still there and no longer that file:
// its size, its time of change or its bytes differ. A file that is gone is no change: a save
// overwrites nothing.
bool DataFilErEndret();

} // namespace lumo
