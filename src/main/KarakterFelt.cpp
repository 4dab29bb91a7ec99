/*
 * Reads the grade sheet's column fields: it tells grade columns apart from others, parses a
 * field's grade-kind id, recognises the free-text kinds and cuts a pick-list text at its colon.
 */
#include "KarakterFelt.h"

#include "BandKolonne.h"

#include <array>
#include <charconv>

namespace lumo {

bool ErKarakterKolonne(const BandKolonne* kolonne) {
    return kolonne && kolonne->Indeks() >= ForsteKarakterKolonne && !kolonne->Felt().empty();
}

int32_t KarakterIdFraFelt(std::string_view felt) {
    const std::string_view tall = KarakterIdTekst(felt);
    int32_t id = 0;
    const auto [slutt, feil] = std::from_chars(tall.data(), tall.data() + tall.size(), id);
    // A partial parse such as "12x" gives 0, not 12.
    if (feil != std::errc() || slutt != tall.data() + tall.size())
        return 0;
    return id;
}

bool ErFritekstFelt(std::string_view felt) {
    static constexpr std::array<std::string_view, 4> fritekst = {"F45", "F47", "F101", "F109"};
    for (const std::string_view f : fritekst)
        if (felt == f)
            return true;
    return false;
}

std::string TekstForKolon(std::string_view tekst) {
    // When there is no colon, find returns npos and substr keeps the whole text.
    return std::string(tekst.substr(0, tekst.find(':')));
}

} // namespace lumo
