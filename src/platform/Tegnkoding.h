#pragma once

#include <string>
#include <string_view>

// The Windows-1252 code page as the project's own table, the same on every system whatever the
// libraries there know of code pages (the windows convert through it too, in Tekstkoding).
// The UTF-8 conversions serve where the program meets a UTF-8 world outside the user
// interface: the tool's terminal and command line, the generator's word lists written as
// readable UTF-8 in the source, and the names Linux gives.
namespace lumo {

// The character of a Windows-1252 byte (the five unassigned codes as the C1 controls of the
// same number, as Windows does).
char32_t Cp1252Tegn(unsigned char b);

// The Windows-1252 byte of a character, or -1 when the code page lacks it.
int Cp1252Byte(char32_t c);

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
