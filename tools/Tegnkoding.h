#pragma once

#include <string>
#include <string_view>

// Conversions between the data file's Windows-1252 bytes and UTF-8, for the tool's own edges
// only: the terminal it prints to and the command line it reads are UTF-8, and the generator's
// word lists are written as readable UTF-8 in the source.
namespace lumo {

// Every byte as its Windows-1252 character (the five unassigned codes as the C1 controls of the
// same number, as Windows does).
std::string Cp1252TilUtf8(std::string_view tekst);

// UTF-8 text whose characters all exist in Windows-1252; anything else (a character outside
// the code page, broken UTF-8) raises std::invalid_argument naming the text.
std::string Utf8TilCp1252(std::string_view utf8);

} // namespace lumo
