#pragma once

#include <string>
#include <string_view>

// Profile (INI) files in the Windows format: "[section]" lines, "key=value" lines ending in
// CR LF, section and key names compared without letter case, lines before the first section
// ignored when reading. Names and values are Windows-1252 bytes.
// One implementation serves every system, so that the lock file has the same bytes everywhere:
// the profile services of the systems the program meets do not agree on the lines they keep
// (Wine's drops the blank line before the first section, and blank lines between sections).
namespace lumo::platform {

// The value of the key in the section, or `standard` when the file, the section or the key is
// missing. Blanks around the value are dropped, and so is one pair of enclosing quotes.
std::string LesProfilStreng(const std::string& fil, std::string_view seksjon,
                            std::string_view nokkel, std::string_view standard);

// The text of a profile file (empty for a missing file) with the key in the section set to the
// value: an existing key line is replaced, a new key goes after the section's last line that is
// not blank, a new section is appended at the end. Every other line stays as it was; each line
// ends in CR LF. The lock file is written through its held lock, so the text is made here and
// written by the caller.
std::string MedProfilStreng(const std::string& tekst, std::string_view seksjon,
                            std::string_view nokkel, std::string_view verdi);

} // namespace lumo::platform
