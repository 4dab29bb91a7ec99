// Reading the sections of the data file into the tables.
//
// A section is its bracketed name on a line of its own, a line of ";"-separated field names,
// then one row per line up to the first empty line. Values are trimmed of codes 0-32 and
// written into the table's field of the same name, which converts them by the field's kind.

#include "Rutiner.h"

#include "Feil.h"
#include "Tegnsett.h"

namespace lumo {

namespace {

bool ErKontrolltegn(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

[[noreturn]] void UtenforListen(size_t indeks) {
    throw LumoFeil("List index out of bounds (" + std::to_string(indeks) + ")");
}

const std::string& LinjeVed(const Linjer& linjer, size_t indeks) {
    if (indeks >= linjer.size())
        UtenforListen(indeks);
    return linjer[indeks];
}

// The fields of a line, each trimmed: what HentFelt gives for n = 1, 2, ... in one pass.
void DelFelt(std::string_view linje, char skille, std::vector<std::string_view>& ut) {
    ut.clear();
    size_t start = 0;
    while (true) {
        const auto pos = linje.find(skille, start);
        std::string_view felt = linje.substr(
            start, pos == std::string_view::npos ? std::string_view::npos : pos - start);
        while (!felt.empty() && ErKontrolltegn(felt.front()))
            felt.remove_prefix(1);
        while (!felt.empty() && ErKontrolltegn(felt.back()))
            felt.remove_suffix(1);
        ut.push_back(felt);
        if (pos == std::string_view::npos)
            return;
        start = pos + 1;
    }
}

bool HarMarkor(const MemTable& t, int felt) {
    return t.AsString(felt).find('|') != std::string::npos;
}

void ErstattMarkorer(MemTable& t, int felt) {
    const std::string gammel = t.AsString(felt);
    std::string ny;
    ny.reserve(gammel.size() + 8);
    for (char c : gammel) {
        if (c == '|')
            ny += "\r\n";
        else
            ny += c;
    }
    t.SetAsString(felt, ny);
}

// Line breaks travel in the file as "|"; a record that holds one in any of the given fields (in
// the order given) gets them turned back into CR LF in the fields of the second list, in that
// order.
void GjenopprettLinjeskift(MemTable& t, std::initializer_list<const char*> sjekk,
                           std::initializer_list<const char*> endre) {
    std::vector<int> sjekkFelt, endreFelt;
    for (const char* f : sjekk)
        sjekkFelt.push_back(t.FeltIndeks(f));
    for (const char* f : endre)
        endreFelt.push_back(t.FeltIndeks(f));
    t.First();
    while (!t.Eof()) {
        bool har = false;
        for (int f : sjekkFelt)
            har = har || HarMarkor(t, f);
        if (har) {
            t.Edit();
            for (int f : endreFelt)
                ErstattMarkorer(t, f);
            t.Post();
        }
        t.Next();
    }
}

// A name on the field-name line that the table lacks is reported at that line.
int FeltINavnLinje(const MemTable& tabell, std::string_view navn, int navnIndeks) {
    try {
        return tabell.FeltIndeks(navn);
    } catch (LumoFeil& e) {
        e.linje = navnIndeks + 1;
        throw;
    }
}

} // namespace

std::string Trim(std::string_view s) {
    while (!s.empty() && ErKontrolltegn(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && ErKontrolltegn(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

bool ErBlankLinje(std::string_view linje) {
    for (char c : linje)
        if (!ErKontrolltegn(c))
            return false;
    return true;
}

int TellFelt(std::string_view linje, char skille) {
    int n = 1;
    for (char c : linje)
        if (c == skille)
            ++n;
    return n;
}

std::string HentFelt(std::string_view linje, int n, char skille) {
    std::string_view rest = linje;
    for (int i = 1; i < n; ++i) {
        const auto pos = rest.find(skille);
        rest = pos == std::string_view::npos ? std::string_view() : rest.substr(pos + 1);
    }
    return Trim(rest.substr(0, rest.find(skille)));
}

int FinnSeksjon(const Linjer& linjer, std::string_view seksjonslinje) {
    for (size_t i = 0; i < linjer.size(); ++i)
        if (platform::LikUtenomStorSma(linjer[i], seksjonslinje))
            return static_cast<int>(i);
    return -1;
}

void LesSeksjon(const std::string& seksjonslinje, MemTable& tabell) {
    const int s = FinnSeksjon(DataLinjer, seksjonslinje);
    if (s < 0)
        return;
    if (tabell.Active())
        tabell.Close();
    tabell.Open();

    size_t p = static_cast<size_t>(s) + 1;
    try {
        const std::string& navnLinje = LinjeVed(DataLinjer, p);
        ++p;
        std::vector<std::string_view> navn, verdier;
        DelFelt(navnLinje, ';', navn);
        // Field names are looked up while the first row is written, name by name, so that a
        // bad name and a bad value are reported in the order they stand in the file.
        std::vector<int> felt;
        while (true) {
            const std::string& rad = LinjeVed(DataLinjer, p);
            if (rad.empty())
                break;
            // A line of blanks or control characters holds no data. It is skipped here and
            // dropped by the save alike, so the rows below it are neither lost nor doubled.
            if (ErBlankLinje(rad)) {
                ++p;
                continue;
            }
            DelFelt(rad, ';', verdier);
            tabell.Append();
            for (size_t i = 0; i < navn.size(); ++i) {
                if (i == felt.size())
                    felt.push_back(FeltINavnLinje(tabell, navn[i], s + 1));
                tabell.SetAsString(felt[i], i < verdier.size() ? verdier[i] : std::string_view());
            }
            tabell.Post();
            ++p;
        }
    } catch (LumoFeil& e) {
        e.seksjon = seksjonslinje;
        if (e.linje == 0)
            e.linje = static_cast<int>(p) + 1;
        throw;
    }
}

void LesTabeller(Tabeller& t) {
    const std::pair<const char*, MemTable*> seksjoner[] = {
        {"[Klasse]", &t.memKlasse},
        {"[Elev]", &t.memElev},
        {"[Fag]", &t.memFag},
        {"[FagKarakter]", &t.memFagKarakter},
        {"[ValgListe]", &t.memValgListe},
        {"[ElevKarakter]", &t.memElevKarakter},
        {"[KlasseFag]", &t.memKlasseFag},
        {"[ElevAr]", &t.memElevAr},
        {"[ElevVitnemalMerknad]", &t.memElevVitnemalMerknad},
        {"[VitnemalMerknad]", &t.memVitnemalmerknad},
    };
    for (const auto& [linje, tabell] : seksjoner)
        LesSeksjon(linje, *tabell);

    GjenopprettLinjeskift(t.memElevKarakter, {"LererMerknad", "Merknad", "MerknadKode"},
                          {"MerknadKode", "LererMerknad", "Merknad"});
    if (t.memElevAr.Active())
        GjenopprettLinjeskift(t.memElevAr, {"TermMerknad", "Merknad"}, {"TermMerknad", "Merknad"});
}

} // namespace lumo
