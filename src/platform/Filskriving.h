#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Writing a whole file so that a crash, a full disk or a refused rename never leaves half of it
// behind: the bytes go to a temporary file beside the target, which is flushed to the disk and
// then renamed over the target. A folder that takes no new file (a share where the teacher may
// change Lumo.dat but not add files) cannot hold the temporary file; there, and only there, the
// file is written over in place instead: the whole text, then cut to its length and flushed.
// A symbolic link is written through: the file it leads to is replaced and the link stays.
namespace lumo::platform {

// Takes the next piece of the file's bytes; false when it could not be written.
using Skriv = std::function<bool(const char* data, std::size_t antall)>;

// Hands the file's bytes to `skriv` piece by piece; false as soon as `skriv` is.
using Innhold = std::function<bool(const Skriv& skriv)>;

// Replaces the file's bytes with those of `innhold`. The temporary file is named by one pattern
// on every system: the target's own name, a dot and exactly six ASCII letters or digits
// ("Lumo.dat.k3X9aQ"), so that one left by a killed write is known again. Returns the system's
// own text for why it failed, or an empty text when the file was written. On failure the old
// file is whole and no temporary file is left, except where the file had to be written in place.
std::string SkrivHelFil(const std::string& sti, const Innhold& innhold);

// True when `navn` is the name of a temporary file of SkrivHelFil for the file named `filnavn`
// (both names without a folder).
bool ErTempfilNavn(const std::string& navn, const std::string& filnavn);

// The temporary files a killed SkrivHelFil left beside the file `sti` (beside the file a
// symbolic link leads to, where the write went): plain files of exactly the pattern above, with
// their folder. The file itself and every other file are never among them.
std::vector<std::string> Tempfiler(const std::string& sti);

// Removes the files Tempfiler finds. A file that cannot be removed is no error. Call it only while
// no other write to the file can be under way.
void RyddTempfiler(const std::string& sti);

} // namespace lumo::platform
