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

std::string MedMarkorer(const std::string& verdi) {
    std::string ut;
    ut.reserve(verdi.size());
    for (size_t i = 0; i < verdi.size(); ++i) {
        if (verdi[i] == '\r' && i + 1 < verdi.size() && verdi[i + 1] == '\n') {
            ut += '|';
            ++i;
        } else {
            ut += verdi[i];
        }
    }
    return ut;
}

// A ";" would split the value in two, a lone CR or LF would split the row, and a NUL would end
// the whole file when it is read again. Such a value is refused before anything is written.
void SjekkBarbar(const MemTable& t, const char* felt, const std::string& verdi) {
    const auto pos = verdi.find_first_of(std::string_view(";\r\n\0", 4));
    if (pos == std::string::npos)
        return;
    const char c = verdi[pos];
    const std::string hva = c == ';'    ? "\";\""
                            : c == '\0' ? "a NUL character"
                                        : "a line break that is not CR LF";
    throw LumoFeil(t.Navn() + ": the value '" + verdi + "' of field '" + felt +
                   "' cannot be saved in the data file: it contains " + hva);
}

std::vector<std::string> LagRader(MemTable& t, std::initializer_list<Kolonne> kolonner) {
    std::vector<std::pair<int, bool>> felt;
    for (const auto& k : kolonner)
        felt.emplace_back(t.FeltIndeks(k.felt), k.merket);
    std::vector<std::string> rader;
    rader.reserve(static_cast<size_t>(t.RecordCount()));
    t.First();
    while (!t.Eof()) {
        std::string rad;
        size_t i = 0;
        for (const auto& k : kolonner) {
            const auto& [indeks, merket] = felt[i];
            std::string verdi = t.AsString(indeks);
            if (merket)
                verdi = MedMarkorer(verdi);
            SjekkBarbar(t, k.felt, verdi);
            if (i++ > 0)
                rad += ';';
            rad += verdi;
        }
        rader.push_back(std::move(rad));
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

// The rows go in at the first row's place, each in front of the one before: the file holds them
// in the reverse of the table's order, which the administration system expects as it is.
void SettInnRader(Linjer& linjer, size_t p, std::vector<std::string> rader) {
    std::reverse(rader.begin(), rader.end());
    linjer.insert(linjer.begin() + static_cast<std::ptrdiff_t>(p),
                  std::make_move_iterator(rader.begin()), std::make_move_iterator(rader.end()));
}

void Omskriv(Linjer& linjer, const char* seksjonslinje, std::vector<std::string> rader) {
    const auto [p, q] = RadOmraade(linjer, seksjonslinje);
    linjer.erase(linjer.begin() + static_cast<std::ptrdiff_t>(p),
                 linjer.begin() + static_cast<std::ptrdiff_t>(q));
    SettInnRader(linjer, p, std::move(rader));
}

} // namespace

Linjer LagLagreLinjer(const Linjer& data, Tabeller& t) {
    Linjer linjer = data;

    Omskriv(linjer, "[ElevKarakter]",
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
    linjer.erase(linjer.begin() + static_cast<std::ptrdiff_t>(p),
                 linjer.begin() + static_cast<std::ptrdiff_t>(q));
    ValgtElevArId = 0;
    t.memElevVitnemalMerknad.SetFiltered(false);
    SettInnRader(
        linjer, p,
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
