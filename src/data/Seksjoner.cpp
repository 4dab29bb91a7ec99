// Reading the sections of the data file into the tables.
//
// A section is its bracketed name on a line of its own, a line of ";"-separated field names,
// then one row per line up to the first empty line. Values are trimmed of codes 0-32 and
// written into the table's field of the same name, which converts them by the field's kind.

#include "Rutiner.h"

#include "Feil.h"
#include "Omskrevne.h"
#include "Tegnsett.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

// The fields of a line one at a time, each trimmed: what HentFelt gives for n = 1, 2, ...,
// in one pass; past the last field, empty ones. Rows are short and their fields shorter, so a
// plain scan beats a search call per field.
class FeltLeser {
public:
    FeltLeser(std::string_view linje, char skille)
        : p_(linje.data()), slutt_(linje.data() + linje.size()), skille_(skille) {}

    bool Mer() const { return !ferdig_; }

    std::string_view Neste() {
        if (ferdig_)
            return {};
        const char* felt = p_;
        while (p_ != slutt_ && *p_ != skille_)
            ++p_;
        const char* feltSlutt = p_;
        if (p_ == slutt_)
            ferdig_ = true;
        else
            ++p_;
        while (felt != feltSlutt && ErKontrolltegn(*felt))
            ++felt;
        while (feltSlutt != felt && ErKontrolltegn(feltSlutt[-1]))
            --feltSlutt;
        return {felt, static_cast<size_t>(feltSlutt - felt)};
    }

private:
    const char* p_;
    const char* slutt_;
    char skille_;
    bool ferdig_ = false;
};

std::vector<std::string_view> DelFelt(std::string_view linje, char skille) {
    std::vector<std::string_view> felt;
    FeltLeser leser(linje, skille);
    do
        felt.push_back(leser.Neste());
    while (leser.Mer());
    return felt;
}

// A value with its line-break markers turned back into CR LF. A text field keeps only its first
// characters: a cut between the CR and the LF of a line break would leave a lone CR, which no
// save can write, so the break goes whole instead. The table cuts the rest.
std::string MedLinjeskift(std::string_view verdi, const FeltDef& def) {
    std::string ny;
    ny.reserve(verdi.size() + 8);
    for (char c : verdi) {
        if (c == '|')
            ny += "\r\n";
        else
            ny += c;
    }
    const size_t plass = static_cast<size_t>(def.storrelse);
    if (def.type == FeltType::Tekst && ny.size() > plass && plass > 0 && ny[plass - 1] == '\r' &&
        ny[plass] == '\n')
        ny.resize(plass - 1);
    return ny;
}

// The fields of a table whose "|" markers the load turns into line breaks, by field index.
std::vector<bool> Linjeskiftfelt(const MemTable& t, std::initializer_list<const char*> felt) {
    std::vector<bool> ut(t.Felter().size(), false);
    for (const char* f : felt)
        ut[static_cast<size_t>(t.FeltIndeks(f))] = true;
    return ut;
}

// Rethrows the error being handled. Where its text quotes `verdi` whole and Sitat would quote it
// otherwise (a long value, or one with a control character that the message cannot show), the
// error is thrown again with the quote as Sitat makes it; the rest of its text stays.
[[noreturn]] void KastMedSitat(std::string_view verdi) {
    try {
        throw;
    } catch (const LumoFeil& e) {
        const std::string sitat = Sitat(verdi);
        if (sitat == verdi)
            throw;
        std::string tekst = e.what();
        const std::string hel = "'" + std::string(verdi) + "'";
        const size_t pos = tekst.find(hel);
        if (pos == std::string::npos)
            throw;
        LumoFeil kort(tekst.replace(pos, hel.size(), "'" + sitat + "'"));
        kort.seksjon = e.seksjon;
        kort.linje = e.linje;
        throw kort;
    }
}

// A name on the field-name line that the table lacks is reported at that line.
int FeltINavnLinje(const MemTable& tabell, std::string_view navn, int navnIndeks) {
    try {
        return tabell.FeltIndeks(navn);
    } catch (LumoFeil& e) {
        e.linje = navnIndeks + 1;
        KastMedSitat(navn);
    }
}

void SkrivVerdi(MemTable& tabell, int felt, std::string_view verdi) {
    try {
        tabell.SetAsString(felt, verdi);
    } catch (const LumoFeil&) {
        KastMedSitat(verdi);
    }
}

// A save writes the rows of a written-back section in its fixed column order under the field-name
// line as it stands, and the next load reads them through that line. Any other line would put
// the values into the wrong fields, or lose them, without a word; it is refused before anything
// can be saved.
void SjekkFasteFeltnavn(const OmskrevetSeksjon& seksjon, const std::vector<std::string_view>& navn,
                        int navnIndeks) {
    const auto& kolonner = seksjon.kolonner;
    size_t i = 0;
    while (i < navn.size() && i < kolonner.size() &&
           platform::LikUtenomStorSma(navn[i], kolonner[i].felt))
        ++i;
    if (i == navn.size() && i == kolonner.size())
        return;
    std::string fast;
    for (const auto& k : kolonner)
        fast += (fast.empty() ? "" : ";") + std::string(k.felt);
    const std::string hvorfor = i < navn.size() && i < kolonner.size()
                                    ? "name " + std::to_string(i + 1) + " of the line is '" +
                                          Sitat(navn[i]) + "', not '" + kolonner[i].felt + "'"
                                    : "the line has " + std::to_string(navn.size()) +
                                          " names, not " + std::to_string(kolonner.size());
    LumoFeil feil(std::string("The field names of section ") + seksjon.seksjonslinje + " must be " +
                  fast + ", in this order, for Lumo to save its rows there; " + hvorfor);
    feil.seksjon = seksjon.seksjonslinje;
    feil.linje = navnIndeks + 1;
    throw feil;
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

namespace {

// Where a section's line is (-1: nowhere), and the first empty line after its field names, where
// its rows end (or the end of the lines).
struct Seksjonsplass {
    int linje = -1;
    size_t slutt = 0;
    size_t bytes = 0; // of the lines from the section line to the end, where known
};

Seksjonsplass FinnPlass(const Linjer& linjer, std::string_view seksjonslinje) {
    Seksjonsplass plass{FinnSeksjon(linjer, seksjonslinje), 0};
    if (plass.linje >= 0) {
        plass.slutt = static_cast<size_t>(plass.linje) + 2;
        while (plass.slutt < linjer.size() && !linjer[plass.slutt].empty())
            ++plass.slutt;
    }
    return plass;
}

// As LesSeksjon with the section already found; the values of the fields marked in `linjeskift`
// get their "|" markers turned into line breaks as they are written.
void LesSeksjonVed(Seksjonsplass plass, const std::string& seksjonslinje, MemTable& tabell,
                   const std::vector<bool>* linjeskift = nullptr) {
    const int s = plass.linje;
    if (s < 0)
        return;
    if (tabell.Active())
        tabell.Close();
    tabell.Open();

    size_t p = static_cast<size_t>(s) + 1;
    try {
        const std::string& navnLinje = LinjeVed(DataLinjer, p);
        ++p;
        const std::vector<std::string_view> navn = DelFelt(navnLinje, ';');
        if (const OmskrevetSeksjon* omskrevet = FinnOmskrevet(seksjonslinje))
            SjekkFasteFeltnavn(*omskrevet, navn, s + 1);
        // The rows run to the first empty line; knowing their number up front spares the
        // table growing its storage step by step.
        tabell.Reserve(plass.slutt > p ? static_cast<int>(plass.slutt - p) : 0, plass.bytes);
        // Field names are looked up while the first row is written, name by name, so that a
        // bad name and a bad value are reported in the order they stand in the file. The rows
        // after it go into the table whole; a row with a value its field cannot take is written
        // value by value, which raises the error at that value.
        std::vector<int> felt;
        std::vector<uint8_t> merket; // the value gets its line breaks back
        std::vector<std::string_view> verdier(navn.size());
        std::vector<std::string> omgjort(navn.size()); // values with their line breaks back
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
            FeltLeser leser(rad, ';');
            for (size_t i = 0; i < navn.size(); ++i)
                verdier[i] = leser.Neste();
            // Once the names are known, the values get their line breaks back here.
            const bool kjent = felt.size() == navn.size();
            if (kjent) {
                for (size_t i = 0; i < navn.size(); ++i) {
                    if (merket[i] && verdier[i].find('|') != std::string_view::npos) {
                        omgjort[i] = MedLinjeskift(verdier[i], tabell.Felter()[felt[i]]);
                        verdier[i] = omgjort[i];
                    }
                }
                if (tabell.AppendRecord(felt, verdier)) {
                    ++p;
                    continue;
                }
            }
            tabell.Append();
            for (size_t i = 0; i < navn.size(); ++i) {
                if (i == felt.size()) {
                    felt.push_back(FeltINavnLinje(tabell, navn[i], s + 1));
                    const auto f = static_cast<size_t>(felt[i]);
                    merket.push_back(linjeskift && (*linjeskift)[f]);
                }
                const std::string_view verdi = verdier[i];
                if (!kjent && merket[i] && verdi.find('|') != std::string_view::npos)
                    SkrivVerdi(tabell, felt[i], MedLinjeskift(verdi, tabell.Felter()[felt[i]]));
                else
                    SkrivVerdi(tabell, felt[i], verdi);
            }
            tabell.Post();
            ++p;
        }
    } catch (LumoFeil& e) {
        e.seksjon = seksjonslinje;
        // A section that runs off the end of the file is reported at the file's last line, where
        // its empty line is missing, not at the line after it that does not exist.
        if (e.linje == 0)
            e.linje = static_cast<int>(std::min(p + 1, DataLinjer.size()));
        throw;
    }
}

// FinnPlass for several section lines in one pass over the lines: a large file's rows are gone
// through once instead of once per section and again for their number.
template <size_t N>
std::array<Seksjonsplass, N> FinnSeksjoner(const Linjer& linjer,
                                           const std::array<std::string, N>& navn) {
    std::array<Seksjonsplass, N> plass;
    std::array<bool, N> apen{}; // found, its end not yet
    // Only a line of the length of a section line, starting with a byte that one of them could
    // start with, needs comparing.
    std::array<bool, 256> forste{};
    size_t kortest = SIZE_MAX, lengst = 0;
    for (const auto& n : navn) {
        const unsigned char start = platform::StorBokstav(static_cast<unsigned char>(n.at(0)));
        for (int c = 0; c < 256; ++c)
            if (platform::StorBokstav(static_cast<unsigned char>(c)) == start)
                forste[static_cast<size_t>(c)] = true;
        kortest = std::min(kortest, n.size());
        lengst = std::max(lengst, n.size());
    }
    size_t igjen = N, apne = 0;
    size_t lest = 0; // bytes of the lines before line i
    for (size_t i = 0; i < linjer.size() && igjen + apne > 0; lest += linjer[i].size(), ++i) {
        const std::string& l = linjer[i];
        if (l.empty()) {
            for (size_t k = 0; k < N && apne > 0; ++k) {
                if (apen[k] && i >= static_cast<size_t>(plass[k].linje) + 2) {
                    plass[k].slutt = i;
                    plass[k].bytes = lest - plass[k].bytes;
                    apen[k] = false;
                    --apne;
                }
            }
            continue;
        }
        if (igjen == 0 || l.size() < kortest || l.size() > lengst ||
            !forste[static_cast<unsigned char>(l[0])])
            continue;
        for (size_t k = 0; k < N; ++k) {
            if (plass[k].linje < 0 && platform::LikUtenomStorSma(l, navn[k])) {
                plass[k].linje = static_cast<int>(i);
                plass[k].bytes = lest; // until the end is found, where the section starts
                apen[k] = true;
                --igjen;
                ++apne;
            }
        }
    }
    for (size_t k = 0; k < N; ++k) {
        if (apen[k]) {
            plass[k].slutt = linjer.size();
            plass[k].bytes = 0;
        }
    }
    return plass;
}

// Every save writes the three sections back and stops at one that the file lacks: refused here, a
// file without one never lets a teacher work for hours that cannot be saved.
void SjekkOmskrevneFinnes(Tabeller& t) {
    std::string mangler;
    for (const auto& seksjon : OmskrevneSeksjoner)
        if (!(t.*seksjon.tabell).Active())
            mangler +=
                (mangler.empty() ? "" : " and no section ") + std::string(seksjon.seksjonslinje);
    if (!mangler.empty())
        throw LumoFeil("The data file has no section " + mangler + ", where Lumo saves its work");
}

} // namespace

void LesSeksjon(const std::string& seksjonslinje, MemTable& tabell) {
    LesSeksjonVed(FinnPlass(DataLinjer, seksjonslinje), seksjonslinje, tabell);
}

const std::array<DataSeksjon, 10> DataSeksjoner = {{
    {"[Klasse]", &Tabeller::memKlasse},
    {"[Elev]", &Tabeller::memElev},
    {"[Fag]", &Tabeller::memFag},
    {"[FagKarakter]", &Tabeller::memFagKarakter},
    {"[ValgListe]", &Tabeller::memValgListe},
    {"[ElevKarakter]", &Tabeller::memElevKarakter},
    {"[KlasseFag]", &Tabeller::memKlasseFag},
    {"[ElevAr]", &Tabeller::memElevAr},
    {"[ElevVitnemalMerknad]", &Tabeller::memElevVitnemalMerknad},
    {"[VitnemalMerknad]", &Tabeller::memVitnemalmerknad},
}};

void LesTabeller(Tabeller& t) {
    constexpr size_t kAntall = DataSeksjoner.size();
    std::array<std::string, kAntall> linjer;
    for (size_t i = 0; i < kAntall; ++i)
        linjer[i] = DataSeksjoner[i].seksjonslinje;
    const std::array<Seksjonsplass, kAntall> plass = FinnSeksjoner(DataLinjer, linjer);
    // Line breaks travel in the file as "|". They are turned back as each value is written, which
    // leaves the tables as a pass over the loaded grades and student-years would: a value without
    // a marker is left as it is either way, and turning a value into line breaks before or after
    // it is cut to its field's size gives the same first characters.
    const std::vector<bool> karakterSkift =
        Linjeskiftfelt(t.memElevKarakter, {"LererMerknad", "Merknad", "MerknadKode"});
    const std::vector<bool> elevArSkift = Linjeskiftfelt(t.memElevAr, {"TermMerknad", "Merknad"});
    for (size_t i = 0; i < kAntall; ++i) {
        MemTable& tabell = t.*DataSeksjoner[i].tabell;
        const std::vector<bool>* linjeskift = &tabell == &t.memElevKarakter ? &karakterSkift
                                              : &tabell == &t.memElevAr     ? &elevArSkift
                                                                            : nullptr;
        LesSeksjonVed(plass[i], linjer[i], tabell, linjeskift);
    }
    // Without its section the grade table is closed, and the turning of its line breaks fails
    // there.
    t.memElevKarakter.First();
    SjekkOmskrevneFinnes(t);
}

} // namespace lumo
