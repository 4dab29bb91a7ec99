// Header values: lines of the form key=value; the key before the first "=" is compared without
// letter case, the value after it is taken as it stands.

#include "Rutiner.h"

#include "Feil.h"
#include "Heltall.h"
#include "Tegnsett.h"

namespace lumo {

// Scans every line and returns the value of the first line whose key matches. It gives an empty
// string when none matches, the same as a key with an empty value.
std::string HodeVerdi(const Linjer& linjer, std::string_view nokkel) {
    for (const auto& linje : linjer) {
        const auto lik = linje.find('=');
        if (lik == std::string::npos)
            continue;
        // Only the text before the first '=' is the key, so "a=b=c" has key "a" and value "b=c".
        if (platform::LikUtenomStorSma(std::string_view(linje).substr(0, lik), nokkel))
            return linje.substr(lik + 1);
    }
    return {};
}

bool HarHodenokkel(const Linjer& linjer) {
    // Keys with a non-ASCII letter are written as Windows-1252 bytes, as the file's lines hold
    // them.
    static constexpr std::string_view nokler[] = {
        "Navn",     "Skole\xE5r",      "Termin",     "M\xE5lform",    "KreverVersjon",
        "BrukerId", "BrukerFulltNavn", "BrukerNavn", "BrukerPassord",
    };
    for (const auto& linje : linjer) {
        const auto lik = linje.find('=');
        if (lik == std::string::npos)
            continue;
        const std::string_view nokkel = std::string_view(linje).substr(0, lik);
        for (const auto n : nokler)
            if (platform::LikUtenomStorSma(nokkel, n))
                return true;
    }
    return false;
}

void LesHodeverdier() {
    FilInfo.Navn = HodeVerdi(DataLinjer, "Navn");
    FilInfo.Skolear = HodeVerdi(DataLinjer, "Skole\xE5r");
    FilInfo.Termin = HodeVerdi(DataLinjer, "Termin");
    FilInfo.Malform = HodeVerdi(DataLinjer, "M\xE5lform");
    FilInfo.KreverVersjon = HodeVerdi(DataLinjer, "KreverVersjon");
    const std::string id = HodeVerdi(DataLinjer, "BrukerId");
    // Unlike the other keys, BrukerId must parse as an integer. When TolkHeltall gives nothing,
    // LumoFeil is thrown, and the fields already assigned above stay set in FilInfo.
    const auto tall = TolkHeltall(id);
    if (!tall)
        throw LumoFeil("'" + Sitat(id) + "' is not a valid integer value");
    FilInfo.BrukerId = *tall;
    FilInfo.BrukerFulltNavn = HodeVerdi(DataLinjer, "BrukerFulltNavn");
    FilInfo.BrukerNavn = HodeVerdi(DataLinjer, "BrukerNavn");
    FilInfo.BrukerPassord = HodeVerdi(DataLinjer, "BrukerPassord");
}

} // namespace lumo
