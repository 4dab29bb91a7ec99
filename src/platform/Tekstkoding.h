#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The one place where the tables' Windows-1252 bytes meet the widgets' Unicode. Every window
// and grid converts through these and nowhere else.
namespace lumo::platform {

// The bytes as text. Every byte has a character, so nothing read is ever lost.
QString TilQt(std::string_view bytes);

// The text as bytes, or nothing when a character has no place in Windows-1252. A text is never
// stored with a stand-in character.
std::optional<std::string> Til1252(const QString& tekst);

// True when every character of the text has a place in Windows-1252.
bool KanLagres(const QString& tekst);

// Multi-line values: the tables hold CR LF between lines, editors hold a single line feed.
// TilQtLinjer gives an editor's text (CR LF, LF CR and a lone CR each as one line feed);
// Til1252Linjer gives the bytes with each line feed as CR LF.
QString TilQtLinjer(std::string_view bytes);
std::optional<std::string> Til1252Linjer(const QString& tekst);

} // namespace lumo::platform
