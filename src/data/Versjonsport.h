#pragma once

#include <string>
#include <string_view>

// Only data files made for this version of the program are opened.
namespace lumo {

// Where a newer program is to be had. Configuration: the maker's download page.
inline constexpr const char* NedlastingsAdresse = "https://www.vamo.example/dodad";

enum class Versjonsutfall {
    Godtatt,
    KreverNyereProgram, // the file asks for a version after this one
    KreverEldreProgram, // the file asks for an earlier version, or names none
};

// "4" and "4c" pass; any other value is placed against "4c" as text, byte by byte.
Versjonsutfall SjekkVersjon(std::string_view kreverVersjon);

// The refusal's text, lines separated by CR LF.
std::string Versjonsmelding(Versjonsutfall utfall);

} // namespace lumo
