#pragma once

#include <string>
#include <string_view>

// Letter-case rules of the Windows-1252 code page as Windows applies them for a Norwegian
// locale: a-z, the accented small letters 0xE0-0xFE except the division sign 0xF7, and
// š, œ, ž, ÿ have capitals. Every comparison in the program that ignores letter case goes
// through here, so æ/Æ, ø/Ø and å/Å are always treated alike.
namespace lumo::platform {

unsigned char StorBokstav(unsigned char c);

// The whole text upper-cased, byte for byte (CharUpperBuffA).
std::string StoreBokstaver(std::string_view tekst);

// True when the two texts are equal once both are upper-cased.
bool LikUtenomStorSma(std::string_view a, std::string_view b);

} // namespace lumo::platform
