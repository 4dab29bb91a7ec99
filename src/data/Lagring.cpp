// Saving: the three sections the program changes are rebuilt from their tables in a copy of the
// file's lines; every other line is carried over byte for byte.

#include "Rutiner.h"

#include "Feil.h"
#include "Tegnsett.h"

#include <algorithm>

namespace lumo {

namespace {

struct Kolonne {
    const char* felt;
    bool merket; // CR LF becomes "|"
};

// Appends the value with each CR LF as "|".
void LeggTilMerket(std::string& rad, std::string_view verdi) {
    size_t fra = 0;
    for (size_t cr = verdi.find('\r'); cr != std::string_view::npos;
         cr = verdi.find('\r', cr + 1)) {
        if (cr + 1 < verdi.size() && verdi[cr + 1] == '\n') {
            rad.append(verdi.substr(fra, cr - fra));
            rad += '|';
            fra = cr + 2;
        }
    }
    rad.append(verdi.substr(fra));
}

// A ";" would split the value in two, a lone CR or LF would split the row, and a NUL would end
// the whole file when it is read again. Such a value is refused before anything is written.
void SjekkBarbar(const MemTable& t, const char* felt, std::string_view verdi) {
    const auto pos = std::find_if(verdi.begin(), verdi.end(), [](char c) {
        return c == ';' || c == '\r' || c == '\n' || c == '\0';
    });
    if (pos == verdi.end())
        return;
    const char c = *pos;
    const std::string hva = c == ';'    ? "\";\""
                            : c == '\0' ? "a NUL character"
                                        : "a line break that is not CR LF";
    throw LumoFeil(t.Navn() + ": the value '" + std::string(verdi) + "' of field '" + felt +
                   "' cannot be saved in the data file: it contains " + hva);
}

std::vector<std::string> LagRader(MemTable& t, std::initializer_list<Kolonne> kolonner) {
    std::vector<std::pair<int, bool>> felt;
    for (const auto& k : kolonner)
        felt.emplace_back(t.FeltIndeks(k.felt), k.merket);
    std::vector<std::string> rader;
    rader.reserve(static_cast<size_t>(t.RecordCount()));
    // Each row is composed in one buffer and then copied out at its exact size.
    std::string rad;
    MemTable::Tallrom rom;
    t.First();
    while (!t.Eof()) {
        rad.clear();
        size_t i = 0;
        for (const auto& k : kolonner) {
            const auto& [indeks, merket] = felt[i];
            if (i++ > 0)
                rad += ';';
            const size_t fra = rad.size();
            const std::string_view verdi = t.AsStringView(indeks, rom);
            if (merket)
                LeggTilMerket(rad, verdi);
            else
                rad.append(verdi);
            SjekkBarbar(t, k.felt, std::string_view(rad).substr(fra));
        }
        rader.emplace_back(rad);
        t.Next();
    }
    return rader;
}

// The rows of the section: from the line after the field-name line up to the first empty line.
// A line of only blanks or control characters is no row (the loader skips it too), so it is
// removed with the rows instead of ending the section early.
std::pair<size_t, size_t> RadOmraade(const Linjer& linjer, const char* seksjonslinje) {
    const int s = FinnSeksjon(linjer, seksjonslinje);
    if (s < 0)
        throw LumoFeil(std::string("The data file has no section ") + seksjonslinje +
                       "; nothing was saved");
    const size_t p = static_cast<size_t>(s) + 2;
    size_t q = p;
    while (q < linjer.size() && !linjer[q].empty())
        ++q;
    if (q >= linjer.size())
        throw LumoFeil("List index out of bounds (" + std::to_string(p) + ")");
    return {p, q};
}

// The old rows [p, q) give way to the new ones. The new rows stand in the reverse of the
// table's order, the table's last record first: each row of the save goes in at the first row's
// place, in front of the one before it, and the administration system reads them that way.
void ErstattRader(Linjer& linjer, size_t p, size_t q, std::vector<std::string> rader) {
    std::reverse(rader.begin(), rader.end());
    const size_t gamle = q - p;
    const size_t felles = std::min(gamle, rader.size());
    std::move(rader.begin(), rader.begin() + static_cast<std::ptrdiff_t>(felles),
              linjer.begin() + static_cast<std::ptrdiff_t>(p));
    if (rader.size() > gamle)
        linjer.insert(linjer.begin() + static_cast<std::ptrdiff_t>(q),
                      std::make_move_iterator(rader.begin() + static_cast<std::ptrdiff_t>(felles)),
                      std::make_move_iterator(rader.end()));
    else
        linjer.erase(linjer.begin() + static_cast<std::ptrdiff_t>(p + felles),
                     linjer.begin() + static_cast<std::ptrdiff_t>(q));
}

void Omskriv(Linjer& linjer, const char* seksjonslinje, std::vector<std::string> rader) {
    const auto [p, q] = RadOmraade(linjer, seksjonslinje);
    ErstattRader(linjer, p, q, std::move(rader));
}

// As Omskriv on a copy of `data`, without copying the old rows only to replace them: the grades
// are most of the file.
Linjer KopiMedRader(const Linjer& data, const char* seksjonslinje, std::vector<std::string> rader) {
    const auto [p, q] = RadOmraade(data, seksjonslinje);
    const auto ved = [&](size_t i) { return data.begin() + static_cast<std::ptrdiff_t>(i); };
    Linjer linjer;
    linjer.reserve(data.size() - (q - p) + rader.size());
    linjer.insert(linjer.end(), data.begin(), ved(p));
    linjer.insert(linjer.end(), std::make_move_iterator(rader.rbegin()),
                  std::make_move_iterator(rader.rend()));
    linjer.insert(linjer.end(), ved(q), data.end());
    return linjer;
}

} // namespace

Linjer LagLagreLinjer(const Linjer& data, Tabeller& t) {
    Linjer linjer = KopiMedRader(data, "[ElevKarakter]",
                                 LagRader(t.memElevKarakter, {{"KarakterId", false},
                                                              {"ElevArId", false},
                                                              {"Karakter", false},
                                                              {"Merknad", true},
                                                              {"MerknadKode", true},
                                                              {"LererMerknad", true}}));
    Omskriv(linjer, "[ElevAr]",
            LagRader(t.memElevAr, {{"Id", false},
                                   {"KlasseId", false},
                                   {"Merknad", true},
                                   {"TermMerknad", true},
                                   {"TermFravTimer", false},
                                   {"TermFravDager", false},
                                   {"Permisjon", false},
                                   {"ProsjektOverordnet", false},
                                   {"ProsjektDeltema", false}}));

    // The diploma remarks are saved for every student-year: the narrowing to one student-year
    // ends here and stays off.
    const auto [p, q] = RadOmraade(linjer, "[ElevVitnemalMerknad]");
    ValgtElevArId = 0;
    t.memElevVitnemalMerknad.SetFiltered(false);
    ErstattRader(
        linjer, p, q,
        LagRader(t.memElevVitnemalMerknad,
                 {{"Id", false}, {"ElevArId", false}, {"Kode", false}, {"Merknad", true}}));
    return linjer;
}

void LagreData(Tabeller& t) {
    LagreLinjer = LagLagreLinjer(DataLinjer, t);
    SkrivDatafil();
    DataLinjer = LagreLinjer;
}

} // namespace lumo
