#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one place where the program's Windows-1252 texts meet the user interface's Unicode.
namespace lumo::platform {

QString TilQt(std::string_view tekst);

// The Windows-1252 bytes of the text. Characters that the code page cannot hold become "?";
// fields that take typed text refuse them beforehand (KanLagres).
std::string FraQt(const QString& tekst);

// True when every character of the text has a place in Windows-1252.
bool KanLagres(const QString& tekst);

} // namespace lumo::platform
