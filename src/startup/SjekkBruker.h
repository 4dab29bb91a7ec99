#pragma once

#include <string>

namespace lumo {

// True when the typed user name is the data file's BrukerNavn, letter case aside (Windows-1252
// rules, so æ/Æ, ø/Ø, å/Å are alike), and the typed password is its BrukerPassord exactly.
// Nothing is trimmed.
bool SjekkBruker(const std::string& brukernavn, const std::string& passord);

} // namespace lumo
