/*
 * Reads and edits profile text line by line without any system profile service. The file text is
 * split into lines at LF, a section is found by a case-blind match on its header name, and key
 * lines are searched only between that header and the next one. LesProfilStreng reads the file
 * itself and falls back to `standard` at each miss. MedProfilStreng works on text already read and
 * returns the whole new text for the caller to write. Both trim names with the same blank rule, so
 * a key set by one is found by the other.
 */
#include "Profil.h"

#include "Tegnsett.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace lumo::platform {

namespace {

bool ErBlank(char c) {
    return c == ' ' || c == '\t';
}

// Spaces and tabs, as a profile file may have around its names and values.
std::string_view UtenBlanke(std::string_view s) {
    // Only spaces and tabs count as blanks; a CR is removed only by Linjer, and only at a line's
    // end.
    while (!s.empty() && ErBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && ErBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Lines end at LF; a CR before it belongs to the line end. A final line end gives no further
// empty line.
std::vector<std::string> Linjer(const std::string& tekst) {
    std::vector<std::string> linjer;
    std::size_t start = 0;
    while (start < tekst.size()) {
        // Example: for "a\r\nb" the first pass finds LF at 2, so lengde is 2 and the CR cuts it to
        // 1, giving "a", and start becomes 3. The second pass finds no LF and takes "b" to the
        // end. For "a\n" the loop stops once start reaches the size of 2, so no empty line
        // follows, and empty text gives no lines at all.
        std::size_t slutt = tekst.find('\n', start);
        std::size_t neste = slutt == std::string::npos ? tekst.size() : slutt + 1;
        std::size_t lengde = (slutt == std::string::npos ? tekst.size() : slutt) - start;
        if (lengde > 0 && tekst[start + lengde - 1] == '\r')
            --lengde;
        linjer.emplace_back(tekst.substr(start, lengde));
        start = neste;
    }
    return linjer;
}

// The section name of a "[name]" line, else nothing.
std::optional<std::string_view> Seksjonsnavn(std::string_view linje) {
    linje = UtenBlanke(linje);
    if (linje.empty() || linje.front() != '[')
        return std::nullopt;
    linje.remove_prefix(1);
    // An unclosed "[name" still counts as a header and takes the rest of the line as its name;
    // anything after "]" is ignored.
    auto slutt = linje.find(']');
    if (slutt != std::string_view::npos)
        linje = linje.substr(0, slutt);
    return UtenBlanke(linje);
}

std::string_view Nokkel(std::string_view linje) {
    // Without '=' the whole trimmed line is the key, since find gives npos and substr takes
    // everything.
    return UtenBlanke(linje.substr(0, linje.find('=')));
}

std::optional<std::string> LesFil(const std::string& fil) {
    // Binary mode keeps CR bytes, so Linjer sees the line ends exactly as stored.
    std::ifstream inn(fil, std::ios::binary);
    if (!inn)
        return std::nullopt;
    std::string tekst((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
    // Only bad() is a read failure; stopping at the end of the file is the normal way out.
    if (inn.bad())
        return std::nullopt;
    return tekst;
}

// Index of the section's header line, or -1.
long FinnSeksjon(const std::vector<std::string>& linjer, std::string_view seksjon) {
    for (std::size_t i = 0; i < linjer.size(); ++i) {
        auto navn = Seksjonsnavn(linjer[i]);
        // The first header with the name wins; a later header with the same name is never
        // searched.
        if (navn && LikUtenomStorSma(*navn, UtenBlanke(seksjon)))
            return static_cast<long>(i);
    }
    return -1;
}

} // namespace

std::string LesProfilStreng(const std::string& fil, std::string_view seksjon,
                            std::string_view nokkel, std::string_view standard) {
    auto tekst = LesFil(fil);
    if (!tekst)
        return std::string(standard);
    auto linjer = Linjer(*tekst);
    long start = FinnSeksjon(linjer, seksjon);
    if (start < 0)
        return std::string(standard);
    // The search starts after the header and stops at the next header line.
    for (std::size_t i = static_cast<std::size_t>(start) + 1; i < linjer.size(); ++i) {
        std::string_view linje = linjer[i];
        if (Seksjonsnavn(linje))
            break;
        auto lik = linje.find('=');
        // Lines without '=' are skipped, and the first matching key in the section wins. A key
        // found with an empty value returns an empty string, not `standard`.
        if (lik == std::string_view::npos || !LikUtenomStorSma(Nokkel(linje), UtenBlanke(nokkel)))
            continue;
        std::string_view verdi = UtenBlanke(linje.substr(lik + 1));
        // Example: "  'abc'  " trims to "'abc'" and gives "abc"; a lone quote, or quotes that do
        // not match such as 'abc", stays as it is.
        if (verdi.size() >= 2 && (verdi.front() == '"' || verdi.front() == '\'') &&
            verdi.back() == verdi.front())
            verdi = verdi.substr(1, verdi.size() - 2);
        return std::string(verdi);
    }
    return std::string(standard);
}

std::string MedProfilStreng(const std::string& tekst, std::string_view seksjon,
                            std::string_view nokkel, std::string_view verdi) {
    std::vector<std::string> linjer = Linjer(tekst);
    // The key is trimmed but the value is written as given, with no quotes added.
    const std::string nyLinje = std::string(UtenBlanke(nokkel)) + "=" + std::string(verdi);
    long start = FinnSeksjon(linjer, seksjon);
    // A new section goes after every existing line; empty text thus gives "[s]\r\nk=v\r\n".
    if (start < 0) {
        linjer.push_back("[" + std::string(UtenBlanke(seksjon)) + "]");
        linjer.push_back(nyLinje);
    } else {
        // Tracks the section's last non-blank line, so a new key goes before the blank lines that
        // separate sections. Example: with "[a]", "x=1", "", "[b]" it ends at 1, and the key is
        // inserted at index 2, before the blank line.
        std::size_t sisteInnhold = static_cast<std::size_t>(start);
        bool erstattet = false;
        for (std::size_t i = sisteInnhold + 1; i < linjer.size() && !Seksjonsnavn(linjer[i]); ++i) {
            if (linjer[i].find('=') != std::string::npos &&
                LikUtenomStorSma(Nokkel(linjer[i]), UtenBlanke(nokkel))) {
                linjer[i] = nyLinje;
                erstattet = true;
                break;
            }
            if (!UtenBlanke(linjer[i]).empty())
                sisteInnhold = i;
        }
        if (!erstattet)
            linjer.insert(linjer.begin() + static_cast<long>(sisteInnhold) + 1, nyLinje);
    }
    std::string ut;
    for (const auto& linje : linjer)
        ut += linje + "\r\n";
    return ut;
}

} // namespace lumo::platform
