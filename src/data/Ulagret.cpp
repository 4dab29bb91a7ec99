/*
 * Builds the recovery copy of what the next save would write, and provides the file helpers used
 * around it. LagUlagretLinjer first lets LagLagreLinjer compose the lines from the tables, then
 * patches the grade section with pending grade records and the student-year section with pending
 * field values. Rad composes each patched row the way the save does. Rader finds a section's rows,
 * two lines after its heading line up to the first empty line. The remaining functions read and
 * copy whole files, and build names stamped with a time or a free number.
 */
#include "Ulagret.h"

#include "Filer.h"
#include "Filskriving.h"
#include "Omskrevne.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace lumo {

namespace {

// A row as the save composes it: the values joined by ";", CR LF carried as "|" where the
// column says so.
std::string Rad(const OmskrevetSeksjon& seksjon, const std::vector<std::string>& verdier) {
    // Each value in verdier needs a column in seksjon.kolonner at the same index. In a marked
    // column, only a CR LF pair becomes "|"; a lone CR or LF is kept. For example, "a\r\nb" gives
    // "a|b".
    std::string rad;
    for (size_t i = 0; i < verdier.size(); ++i) {
        if (i > 0)
            rad += ';';
        const std::string& verdi = verdier[i];
        for (size_t j = 0; j < verdi.size(); ++j) {
            if (seksjon.kolonner[i].merket && verdi[j] == '\r' && j + 1 < verdi.size() &&
                verdi[j + 1] == '\n') {
                rad += '|';
                ++j;
            } else {
                rad += verdi[j];
            }
        }
    }
    return rad;
}

// The rows of a section: [p, q).
std::pair<size_t, size_t> Rader(const Linjer& linjer, const char* seksjonslinje) {
    const int s = FinnSeksjon(linjer, seksjonslinje);
    if (s < 0)
        return {0, 0};
    size_t q = static_cast<size_t>(s) + 2;
    while (q < linjer.size() && !linjer[q].empty())
        ++q;
    return {static_cast<size_t>(s) + 2, q};
}

uint64_t Nokkel(int32_t a, int32_t b) {
    // Going through uint32_t keeps a negative b from sign-extending into a's half. For example,
    // (1, -1) gives 0x00000001FFFFFFFF.
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// The two first values of a row as whole numbers (0 where one is not), read in place: the
// grades are most of the file.
std::pair<int32_t, int32_t> ToForste(std::string_view rad) {
    int32_t a = 0, b = 0;
    const char* slutt = rad.data() + rad.size();
    // from_chars leaves its target untouched on failure, so an unreadable value stays 0. b is read
    // only when a was read and a ";" follows it. For example, "12;34;A" gives (12, 34).
    const auto [etterA, feilA] = std::from_chars(rad.data(), slutt, a);
    if (feilA == std::errc() && etterA < slutt && *etterA == ';')
        std::from_chars(etterA + 1, slutt, b);
    return {a, b};
}

void Karakterer(Linjer& linjer, const std::vector<Ventende>& ventende) {
    if (ventende.empty())
        return;
    const OmskrevetSeksjon& seksjon = OmskrevneSeksjoner[0];
    const auto [p, q] = Rader(linjer, seksjon.seksjonslinje);
    // SIZE_MAX marks a record with no row in the file. A key listed twice keeps one slot.
    std::unordered_map<uint64_t, size_t> plass;
    for (const Ventende& v : ventende)
        plass.emplace(Nokkel(v.karakterId, v.elevArId), SIZE_MAX);
    // If a key occurs on several rows, the last one found is the one replaced.
    for (size_t i = p; i < q; ++i) {
        const auto [karakterId, elevArId] = ToForste(linjer[i]);
        const auto funnet = plass.find(Nokkel(karakterId, elevArId));
        if (funnet != plass.end())
            funnet->second = i;
    }
    std::vector<size_t> bort;
    Linjer nye;
    for (const Ventende& v : ventende) {
        const size_t i = plass[Nokkel(v.karakterId, v.elevArId)];
        if (!v.felter) {
            if (i != SIZE_MAX)
                bort.push_back(i);
            continue;
        }
        const auto& [karakter, merknad, kode, lererMerknad] = *v.felter;
        const std::string rad =
            Rad(seksjon, {std::to_string(v.karakterId), std::to_string(v.elevArId), karakter,
                          merknad, kode, lererMerknad});
        if (i != SIZE_MAX)
            linjer[i] = rad;
        else
            nye.push_back(rad);
    }
    // Erasing from the highest index down keeps the indices still to be erased valid. All of them
    // are at p or after, so p still marks the section start for the insertion.
    std::sort(bort.rbegin(), bort.rend());
    for (const size_t i : bort)
        linjer.erase(linjer.begin() + static_cast<std::ptrdiff_t>(i));
    // Appended records are written first, the last appended at the top.
    linjer.insert(linjer.begin() + static_cast<std::ptrdiff_t>(p), nye.rbegin(), nye.rend());
}

void ElevAr(Linjer& linjer, Tabeller& t, const std::vector<VentendeElevAr>& ventende) {
    if (ventende.empty())
        return;
    const OmskrevetSeksjon& seksjon = OmskrevneSeksjoner[1];
    const auto [p, q] = Rader(linjer, seksjon.seksjonslinje);
    // For an id listed twice, emplace keeps the first entry.
    std::unordered_map<int32_t, const VentendeElevAr*> etterId;
    for (const VentendeElevAr& v : ventende)
        etterId.emplace(v.id, &v);
    MemTable& elevAr = t.memElevAr;
    for (size_t i = p; i < q; ++i) {
        // A non-numeric id reads as 0 through atoi. Rows whose id is not pending, or is missing
        // from memElevAr, keep the form LagLagreLinjer gave them. Locate also moves the table's
        // cursor.
        const auto funnet = etterId.find(std::atoi(HentFelt(linjer[i], 1, ';').c_str()));
        if (funnet == etterId.end() || !elevAr.Locate("Id", {funnet->first}))
            continue;
        std::vector<std::string> verdier;
        // The whole row is rebuilt from the table's current values. A pending text for a column
        // overrides the table's value, and if a field is listed twice the last one wins.
        for (const Radfelt& kolonne : seksjon.kolonner) {
            std::string verdi = elevAr.AsString(kolonne.felt);
            for (const auto& [felt, tekst] : funnet->second->felter)
                if (felt == kolonne.felt)
                    verdi = tekst;
            verdier.push_back(std::move(verdi));
        }
        linjer[i] = Rad(seksjon, verdier);
    }
}

} // namespace

void LagUlagretLinjer(const Linjer& data, Tabeller& t, const std::vector<Ventende>& karakterer,
                      const std::vector<VentendeElevAr>& elevAr, Linjer& linjer) {
    // The order matters: grade rows may be inserted or erased, shifting every line below them, so
    // ElevAr finds its section only after Karakterer has finished.
    LagLagreLinjer(data, t, linjer);
    Karakterer(linjer, karakterer);
    ElevAr(linjer, t, elevAr);
}

std::optional<std::string> LesBytes(const std::string& sti) {
    // Binary mode keeps line ends byte for byte.
    std::ifstream inn(sti, std::ios::binary);
    if (!inn)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
    // Reaching the end sets eof and fail, which is expected, so only bad counts as a read failure.
    if (inn.bad())
        return std::nullopt;
    return bytes;
}

void KopierHelFil(const std::string& fra, const std::string& til) {
    const std::optional<std::string> bytes = LesBytes(fra);
    if (!bytes)
        throw IOFeil("I/O error reading '" + fra + "'");
    // SkrivHelFil reports success with an empty string and failure with a message. The whole
    // source is held in memory while it is written.
    const std::string feil = platform::SkrivHelFil(
        til, [&](const platform::Skriv& skriv) { return skriv(bytes->data(), bytes->size()); });
    if (!feil.empty())
        throw IOFeil("I/O error writing '" + til + "': " + feil);
}

namespace {

std::string Tid(const char* form, std::time_t tid) {
    std::tm lokal{};
#ifdef _WIN32
    // localtime_s and localtime_r take their arguments in opposite order.
    localtime_s(&lokal, &tid);
#else
    localtime_r(&tid, &lokal);
#endif
    // The longest format used, " %Y-%m-%d %H.%M.%S", yields 20 characters.
    char tekst[32];
    std::strftime(tekst, sizeof tekst, form, &lokal);
    return tekst;
}

} // namespace

std::string NavnMedTid(const std::string& filnavn, std::time_t tid) {
    const std::string tekst = Tid(" %Y-%m-%d %H.%M.%S", tid);
    // The time goes before the last dot, for example "Lumo-ulagret.dat" becomes "Lumo-ulagret
    // <date> <time>.dat". A name with no dot gets the time appended.
    const size_t punkt = filnavn.rfind('.');
    if (punkt == std::string::npos)
        return filnavn + tekst;
    return filnavn.substr(0, punkt) + tekst + filnavn.substr(punkt);
}

std::string EndretFilNavn(std::time_t tid) {
    return "Lumo-endret-" + Tid("%Y-%m-%d", tid) + ".dat";
}

std::string LedigNavn(const std::string& mappe, const std::string& navn) {
    const size_t punkt = navn.rfind('.');
    // With no dot, substr(0, npos) keeps the whole name as the stem.
    const std::string stamme = navn.substr(0, punkt);
    const std::string endelse = punkt == std::string::npos ? "" : navn.substr(punkt);
    std::string ledig = navn;
    // Numbering starts at 2. If "a.dat" and "a (2).dat" both exist, the result is "a (3).dat".
    for (int n = 2; platform::FilFinnes(mappe + ledig); ++n)
        ledig = stamme + " (" + std::to_string(n) + ")" + endelse;
    return ledig;
}

} // namespace lumo
