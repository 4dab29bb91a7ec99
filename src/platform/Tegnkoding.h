#pragma once

#include <string>
#include <string_view>

// Conversions between the data file's Windows-1252 bytes and UTF-8, where the program meets a
// UTF-8 world outside the user interface: the tool's terminal and command line, the
// generator's word lists written as readable UTF-8 in the source, and the names Linux gives.
namespace lumo {

// Every byte as its Windows-1252 character (the five unassigned codes as the C1 controls of the
// same number, as Windows does).
std::string Cp1252TilUtf8(std::string_view tekst);

// UTF-8 text whose characters all exist in Windows-1252; anything else (a character outside
// the code page, broken UTF-8) raises std::invalid_argument naming the text.
std::string Utf8TilCp1252(std::string_view utf8);

// The same for text from the system that must be taken whatever it holds: a character outside
// the code page becomes "?", and a byte that is not UTF-8 is kept as it is.
std::string Utf8TilCp1252MedErstatning(std::string_view utf8);

} // namespace lumo
