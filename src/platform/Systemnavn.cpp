/*
 * Gives user and machine names from an override when one is set, and from the system otherwise. A
 * name is converted to Windows-1252 where the system text is UTF-8, then dropped if it would not
 * fit the caller's buffer with its NUL.
 */
#include "Systemnavn.h"
#include "Tegnkoding.h"

namespace lumo::platform {

namespace {

struct Overstyrte {
    std::optional<std::string> bruker;
    std::optional<std::string> maskin;
};

Overstyrte& Overstyrt() {
    static Overstyrte navn;
    return navn;
}

std::optional<std::string> SomAnsi(std::optional<std::string> navn) {
    if (!navn)
        return std::nullopt;
    return SystemtekstTilAnsi(*navn);
}

} // namespace

// On Windows the ANSI calls already give the names in the ANSI code page.
std::string SystemtekstTilAnsi(std::string_view tekst) {
    return SystemtekstErUtf8() ? Utf8TilCp1252MedErstatning(tekst) : std::string(tekst);
}

std::optional<std::string> PassIBuffer(std::optional<std::string> navn, std::size_t buffer) {
    // Example: a 5-byte name needs a buffer of 6, so with a buffer of 5 the result is empty.
    if (!navn || navn->size() + 1 > buffer)
        return std::nullopt;
    return navn;
}

void OverstyrSystemnavn(std::optional<std::string> bruker, std::optional<std::string> maskin) {
    Overstyrt() = {std::move(bruker), std::move(maskin)};
}

std::optional<std::string> HentBrukernavn(std::size_t buffer) {
    const auto& navn = Overstyrt().bruker;
    // The fit is checked after the conversion, so a name is measured by its Windows-1252 bytes
    // rather than by its system encoding.
    return PassIBuffer(SomAnsi(navn ? navn : SystemetsBrukernavn()), buffer);
}

std::optional<std::string> HentMaskinnavn(std::size_t buffer) {
    const auto& navn = Overstyrt().maskin;
    return PassIBuffer(SomAnsi(navn ? navn : SystemetsMaskinnavn()), buffer);
}

} // namespace lumo::platform
