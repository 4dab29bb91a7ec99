#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The one place where the tables' Windows-1252 bytes meet the widgets' Unicode. Every window
// and grid converts through these and nowhere else.
namespace lumo {

// The bytes as text. Every byte has a character, so nothing read is ever lost.
QString Fra1252(std::string_view bytes);

// The text as bytes, or nothing when a character has no place in Windows-1252. A text is never
// stored with a stand-in character.
std::optional<std::string> Til1252(const QString& tekst);

// Multi-line values: the tables hold CR LF between lines, editors hold a single line feed.
// Fra1252Linjer gives an editor's text (CR LF, LF CR and a lone CR each as one line feed);
// Til1252Linjer gives the bytes with each line feed as CR LF.
QString Fra1252Linjer(std::string_view bytes);
std::optional<std::string> Til1252Linjer(const QString& tekst);

} // namespace lumo
