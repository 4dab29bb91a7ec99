#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumo::platform {

// The name of the signed-on user and of the computer in Windows-1252, each as the system's ANSI
// call gives it into a character buffer of the given size (the terminating NUL included). Like
// the Windows calls, a name that does not fit fails as a whole: the result is then empty, as
// when the system cannot tell the name at all.
std::optional<std::string> HentBrukernavn(std::size_t buffer);
std::optional<std::string> HentMaskinnavn(std::size_t buffer);

// The name when it fits in the buffer with its NUL, else nothing.
std::optional<std::string> PassIBuffer(std::optional<std::string> navn, std::size_t buffer);

// The names as the system itself gives them, in its own encoding.
std::optional<std::string> SystemetsBrukernavn();
std::optional<std::string> SystemetsMaskinnavn();

// True where the system's encoding is UTF-8 (Linux), false where it is the ANSI code page
// (Windows).
bool SystemtekstErUtf8();

// A text in the system's encoding as Windows-1252 (the ANSI code page); a character that has
// no place there becomes "?", as in the ANSI calls of Windows.
std::string SystemtekstTilAnsi(std::string_view tekst);

// Makes HentBrukernavn and HentMaskinnavn start from these names, given in the system's
// encoding, so that tests can try names the machine does not have; std::nullopt gives the
// system's own name again.
void OverstyrSystemnavn(std::optional<std::string> bruker, std::optional<std::string> maskin);

} // namespace lumo::platform
