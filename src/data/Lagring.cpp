// Saving: the three sections the program changes are rebuilt from their tables in a copy of the
// file's lines; every other line is carried over byte for byte.

#include "Rutiner.h"

#include "Feil.h"
#include "Omskrevne.h"
#include "Tegnsett.h"

#include <algorithm>

namespace lumo {

namespace {

// Switches a table's filter off for as long as it lives, and on again after.
class UtenFilter {
public:
    explicit UtenFilter(MemTable& t) : t_(t), var_(t.Filtered()) {
        if (var_)
            t_.SetFiltered(false);
    }
    ~UtenFilter() {
        if (var_)
            t_.SetFiltered(true);
    }
    UtenFilter(const UtenFilter&) = delete;
    UtenFilter& operator=(const UtenFilter&) = delete;

private:
    MemTable& t_;
    bool var_;
};

// The student a record belongs to, as the teacher finds the student on the sheets: name and
// class, or the student-year id where the file has no such student.
std::string Elev(Tabeller& t, int32_t elevArId) {
    const std::string id = "student-year " + std::to_string(elevArId);
    if (!t.memElev.Active())
        return id;
    UtenFilter alle(t.memElev);
    if (!t.memElev.Locate("Id", {elevArId}))
        return id;
    std::string ut = "student " + t.memElev.AsString("Navn");
    if (t.memKlasse.Active() && t.memKlasse.Locate("Id", {t.memElev.AsInteger("KlasseId")}))
        ut += " in class " + t.memKlasse.AsString("KlasseNavn");
    return ut;
}

// A ";" would split the value in two, a lone CR or LF would split the row, and a NUL would end
// the whole file when it is read again. Such a value is refused before anything is written,
// naming the record's student so that the teacher can find the value and mend it.
[[noreturn]] void AvvisVerdi(const MemTable& t, const Radfelt& kolonne, std::string_view verdi,
                             const std::string& elev) {
    std::string hva = "\";\"";
    for (size_t i = 0; i < verdi.size(); ++i) {
        const char c = verdi[i];
        if (kolonne.merket && c == '\r' && i + 1 < verdi.size() && verdi[i + 1] == '\n') {
            ++i;
        } else if (c == '\r' || c == '\n') {
            hva = "a line break that is not CR LF";
            break;
        } else if (c == '\0') {
            hva = "a NUL character";
            break;
        } else if (c == ';') {
            break;
        }
    }
    throw LumoFeil(t.Navn() + ": the value '" + Sitat(verdi) + "' in field '" + kolonne.felt +
                   "' for " + elev + " cannot be saved in the data file: it contains " + hva);
}

// A row being composed, in room kept from row to row so that a row costs no allocation until
// it is copied out at its own size.
class Radbygger {
public:
    void Ny() { lengde_ = 0; }
    std::string_view Rad() const { return {rom_.data(), lengde_}; }
    std::string_view Fra(size_t fra) const { return Rad().substr(fra); }
    size_t Lengde() const { return lengde_; }

    void Skille() { *Plass(1) = ';'; }

    // Appends the value as the file carries it, with each CR LF as "|" where the column says
    // so. False when the value holds a character that the file cannot carry.
    bool Verdi(std::string_view verdi, bool merket) {
        char* ut = Plass(verdi.size());
        const char* const start = ut;
        bool barbar = true;
        for (size_t i = 0; i < verdi.size(); ++i) {
            char c = verdi[i];
            if (c == ';' || static_cast<unsigned char>(c) <= '\r') {
                if (merket && c == '\r' && i + 1 < verdi.size() && verdi[i + 1] == '\n') {
                    c = '|';
                    ++i;
                } else if (c == ';' || c == '\r' || c == '\n' || c == '\0') {
                    barbar = false;
                }
            }
            *ut++ = c;
        }
        lengde_ -= verdi.size() - static_cast<size_t>(ut - start);
        return barbar;
    }

private:
    // Room for n more bytes, counted as written; returns where they go.
    char* Plass(size_t n) {
        if (lengde_ + n > rom_.size())
            Voks(lengde_ + n);
        char* p = rom_.data() + lengde_;
        lengde_ += n;
        return p;
    }
    void Voks(size_t minst) { rom_.resize(std::max(2 * rom_.size(), minst)); }

    std::string rom_ = std::string(256, '\0');
    size_t lengde_ = 0;
};

// The rows of the section's table, visible records only, as the save writes them: in the reverse
// of the table's order, the last record's row first. Each row of the save goes in at the first
// row's place, in front of the one before it, and the administration system reads them that way.
// The rows end `ut` from `fra` on, each written straight to its place, the table's count of
// records telling where; a walk that gives another number of rows than counted still puts them
// all in order. The strings already there are written over and keep their room: saved again, a
// row mostly fits where the same row stood the last time.
void LagRader(Tabeller& tabeller, const OmskrevetSeksjon& seksjon, Linjer& ut, size_t fra) {
    MemTable& t = tabeller.*seksjon.tabell;
    std::vector<int> felt;
    for (const auto& k : seksjon.kolonner)
        felt.push_back(t.FeltIndeks(k.felt));
    const size_t antall = static_cast<size_t>(t.RecordCount());
    ut.resize(fra + antall);
    std::vector<std::string> flere;
    size_t n = 0;
    Radbygger rad;
    std::vector<MemTable::Tallrom> rom(felt.size());
    std::vector<std::string_view> verdier(felt.size());
    t.First();
    while (!t.Eof()) {
        rad.Ny();
        t.AsStringViews(felt, verdier, rom);
        for (size_t i = 0; i < felt.size(); ++i) {
            if (i > 0)
                rad.Skille();
            const std::string_view verdi = verdier[i];
            if (!rad.Verdi(verdi, seksjon.kolonner[i].merket))
                AvvisVerdi(t, seksjon.kolonner[i], verdi,
                           Elev(tabeller, t.AsInteger(seksjon.elevFelt)));
        }
        if (n < antall)
            ut[fra + antall - 1 - n].assign(rad.Rad());
        else
            flere.emplace_back(rad.Rad());
        ++n;
        t.Next();
    }
    const auto plass = ut.begin() + static_cast<std::ptrdiff_t>(fra);
    if (n < antall)
        ut.erase(plass, plass + static_cast<std::ptrdiff_t>(antall - n));
    else
        ut.insert(plass, std::make_move_iterator(flere.rbegin()),
                  std::make_move_iterator(flere.rend()));
}

Linjer LagRader(Tabeller& tabeller, const OmskrevetSeksjon& seksjon) {
    Linjer rader;
    LagRader(tabeller, seksjon, rader, 0);
    return rader;
}

// The rows of the section: from the line after the field-name line up to the first empty line.
// A line of only blanks or control characters is no row (the loader skips it too), so it is
// removed with the rows instead of ending the section early. Without such rows, the error
// that says why.
struct Omraade {
    size_t p = 0, q = 0;
    std::string feil;
};

Omraade FinnRadOmraade(const Linjer& linjer, const char* seksjonslinje) {
    const int s = FinnSeksjon(linjer, seksjonslinje);
    if (s < 0)
        return {0, 0,
                std::string("The data file has no section ") + seksjonslinje +
                    "; nothing was saved"};
    const size_t p = static_cast<size_t>(s) + 2;
    size_t q = p;
    while (q < linjer.size() && !linjer[q].empty())
        ++q;
    if (q >= linjer.size())
        return {0, 0, "List index out of bounds (" + std::to_string(p) + ")"};
    return {p, q, {}};
}

std::pair<size_t, size_t> RadOmraade(const Linjer& linjer, const char* seksjonslinje) {
    Omraade o = FinnRadOmraade(linjer, seksjonslinje);
    if (!o.feil.empty())
        throw LumoFeil(o.feil);
    return {o.p, o.q};
}

// The old rows [p, q) give way to the new ones, which are in the order they are written in.
void ErstattRader(Linjer& linjer, size_t p, size_t q, Linjer rader) {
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

void Omskriv(Linjer& linjer, const char* seksjonslinje, Linjer rader) {
    const auto [p, q] = RadOmraade(linjer, seksjonslinje);
    ErstattRader(linjer, p, q, std::move(rader));
}

// As Omskriv with the table's rows on a copy of `data`, but the old rows are not copied only
// to be replaced, and the new ones are composed right where they go: the grades are most of the
// file. Errors come in the same order: the table's first, then the section's.
void KopiMedRader(const Linjer& data, Tabeller& t, const OmskrevetSeksjon& seksjon,
                  Linjer& linjer) {
    const Omraade o = FinnRadOmraade(data, seksjon.seksjonslinje);
    const auto ved = [&](size_t i) { return data.begin() + static_cast<std::ptrdiff_t>(i); };
    linjer.reserve(data.size() - (o.q - o.p) +
                   static_cast<size_t>((t.*seksjon.tabell).RecordCount()));
    linjer.resize(std::max(linjer.size(), o.p));
    for (size_t i = 0; i < o.p; ++i)
        linjer[i].assign(data[i]);
    LagRader(t, seksjon, linjer, o.p);
    if (!o.feil.empty())
        throw LumoFeil(o.feil);
    linjer.insert(linjer.end(), ved(o.q), data.end());
}

// LagLagreLinjer into `linjer`, whatever it held before.
void KomponerLinjer(const Linjer& data, Tabeller& t, Linjer& linjer) {
    const auto& [elevKarakter, elevAr, vitnemal] = OmskrevneSeksjoner;
    KopiMedRader(data, t, elevKarakter, linjer);
    Omskriv(linjer, elevAr.seksjonslinje, LagRader(t, elevAr));

    // The diploma remarks are saved for every student-year: the narrowing to one student-year
    // ends here and stays off.
    const auto [p, q] = RadOmraade(linjer, vitnemal.seksjonslinje);
    ValgtElevArId = 0;
    t.memElevVitnemalMerknad.SetFiltered(false);
    ErstattRader(linjer, p, q, LagRader(t, vitnemal));
}

} // namespace

Linjer LagLagreLinjer(const Linjer& data, Tabeller& t) {
    Linjer linjer;
    KomponerLinjer(data, t, linjer);
    return linjer;
}

void LagLagreLinjer(const Linjer& data, Tabeller& t, Linjer& linjer) {
    KomponerLinjer(data, t, linjer);
}

void LagreData(Tabeller& t) {
    // Composed where the last save's lines were: a large school's list of lines is not
    // allocated and paged in anew at every save.
    KomponerLinjer(DataLinjer, t, LagreLinjer);
    SkrivDatafil();
    DataLinjer = LagreLinjer;
}

} // namespace lumo
