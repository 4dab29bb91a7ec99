// Load, save and Locate on generated schools, against the raw cost of reading the file.
//
//   lumo-bench [--scales 1,10] [--reps 7] [--locates 200000] [--clock cpu|wall]
//
// Scale 1 is the reference school (60 classes of 30 students, about 80,000 grades); scale 10
// has ten times the classes. For each school, in the same run:
//   (a) raw limit: read the file, complement the bytes, split the lines
//   (b) load: OverforDatafil + LesHodeverdier + OpprettTabeller + LesTabeller
//   (c) save: LagreData, with the atomic write, into a temporary folder
//   (d) Locate of one grade by "KarakterId;ElevArId", per call
// and the heap's high-water mark during (b) above what was live before it.
//
// Times are the process's CPU time by default: on a shared machine the wall clock also counts
// the time other programs had the processor. --clock wall measures elapsed time instead, which
// also counts waiting for the disk to confirm the save's flush.

#include "Eksempelskole.h"
#include "Heapmaaling.h"
#include "Klokke.h"
#include "Tilfeldig.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace lumo;
using bench::cpuKlokke;
using bench::Naa;

// The least work that turns the file into a line list: one read, one pass to complement, one
// pass to split.
Linjer RaaLesing(const std::string& sti) {
    std::ifstream f(sti, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(f.tellg()), '\0');
    f.seekg(0);
    f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (char& c : bytes)
        c = static_cast<char>(~static_cast<unsigned char>(c));
    Linjer linjer;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            linjer.emplace_back(bytes, start, i - start);
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < bytes.size())
        linjer.emplace_back(bytes, start);
    return linjer;
}

std::unique_ptr<Tabeller> Last(const std::string& sti) {
    auto t = std::make_unique<Tabeller>();
    InitRutiner(24);
    OverforDatafil("I", sti);
    LesHodeverdier();
    OpprettTabeller(*t);
    LesTabeller(*t);
    return t;
}

// Best of `ganger` runs of f, in seconds: other work on the machine only ever adds time, so the
// fastest run is the closest to the code's own cost; `etter` runs untimed after each (to free what
// f made).
template <typename F, typename G> double Tid(int ganger, F f, G etter) {
    std::vector<double> tider;
    for (int i = 0; i < ganger; ++i) {
        const double start = Naa();
        auto resultat = f();
        tider.push_back(Naa() - start);
        etter(resultat);
    }
    return *std::min_element(tider.begin(), tider.end());
}

struct Maaling {
    int skala = 0;
    size_t filbytes = 0;
    int karakterer = 0;
    double raa = 0, last = 0, lagre = 0, locateNs = 0, locateRekkeNs = 0;
    double lesing = 0, tabeller = 0, sammensetting = 0, skriving = 0; // parts of (b) and (c)
    size_t heapTopp = 0, heapLinjer = 0, heapTabeller = 0;
};

// Nanoseconds per Locate, best of five passes over `locates` keys.
double LocateNs(MemTable& k, const std::vector<std::pair<int32_t, int32_t>>& nokler, int locates) {
    double best = 0;
    for (int runde = 0; runde < 5; ++runde) {
        int funnet = 0;
        const double start = Naa();
        for (int i = 0; i < locates; ++i) {
            const auto& [a, b] = nokler[static_cast<size_t>(i) % nokler.size()];
            funnet += k.Locate("KarakterId;ElevArId", {a, b});
        }
        const double ns = (Naa() - start) * 1e9;
        if (funnet != locates)
            throw std::runtime_error("Locate missed grades that are in the table");
        best = runde == 0 ? ns : std::min(best, ns);
    }
    return best / locates;
}

Maaling Mal(int skala, int ganger, int locates, const std::filesystem::path& mappe) {
    Maaling m;
    m.skala = skala;
    SkoleValg valg;
    valg.klasser = 60 * skala;
    valg.elever = 30;
    const std::string sti = (mappe / DataFilNavn).string();
    SkrivEksempelskole(sti, valg);
    m.filbytes = std::filesystem::file_size(sti);

    m.raa = Tid(
        ganger, [&] { return RaaLesing(sti); }, [](Linjer& l) { Linjer().swap(l); });
    m.last = Tid(
        ganger, [&] { return Last(sti); }, [](auto& t) { t.reset(); });
    m.lesing = Tid(
        ganger,
        [&] {
            InitRutiner(24);
            OverforDatafil("I", sti);
            LesHodeverdier();
            return 0;
        },
        [](int) {});
    m.tabeller = Tid(
        ganger,
        [&] {
            auto t = std::make_unique<Tabeller>();
            OpprettTabeller(*t);
            LesTabeller(*t);
            return t;
        },
        [](auto& t) { t.reset(); });

    // Heap of one load, from a clean start: no tables, no lines. The tables' own data is what
    // the table step leaves live; the rest of the peak is the line list and the load's
    // passing needs.
    InitRutiner(24);
    Linjer().swap(DataLinjer);
    Linjer().swap(LagreLinjer);
    const size_t for_ = bench::HeapNaa();
    bench::NullstillTopp();
    auto t = std::make_unique<Tabeller>();
    OverforDatafil("I", sti);
    LesHodeverdier();
    const size_t linjer = bench::HeapNaa();
    OpprettTabeller(*t);
    LesTabeller(*t);
    m.heapTopp = bench::HeapTopp() - for_;
    m.heapLinjer = linjer - for_;
    m.heapTabeller = bench::HeapNaa() - linjer;
    m.karakterer = t->memElevKarakter.RecordCount();

    ProgramMappe = mappe.string() + "/";
    m.lagre = Tid(
        ganger,
        [&] {
            LagreData(*t);
            return 0;
        },
        [](int) {});
    m.sammensetting = Tid(
        ganger, [&] { return LagLagreLinjer(DataLinjer, *t); },
        [](Linjer& l) { Linjer().swap(l); });
    LagreLinjer = DataLinjer;
    m.skriving = Tid(
        ganger,
        [&] {
            SkrivDatafil();
            return 0;
        },
        [](int) {});

    // Keys of existing grades in random order, so the lookups do not walk the table in step.
    // Keys of existing grades, once in table order (as a sheet asks, class by class) and once
    // shuffled, where every lookup lands somewhere else in memory.
    std::vector<std::pair<int32_t, int32_t>> nokler;
    MemTable& k = t->memElevKarakter;
    const int karakterId = k.FeltIndeks("KarakterId"), elevArId = k.FeltIndeks("ElevArId");
    for (k.First(); !k.Eof(); k.Next())
        nokler.emplace_back(k.AsInteger(karakterId), k.AsInteger(elevArId));
    k.Locate("KarakterId;ElevArId", {nokler[0].first, nokler[0].second}); // builds the index
    m.locateRekkeNs = LocateNs(k, nokler, locates);
    Tilfeldig r(7);
    for (size_t i = nokler.size(); i > 1; --i)
        std::swap(nokler[i - 1], nokler[static_cast<size_t>(r.Mellom(0, static_cast<int>(i) - 1))]);
    m.locateNs = LocateNs(k, nokler, locates);
    return m;
}

double Ms(double s) {
    return s * 1000;
}
double Mb(size_t b) {
    return static_cast<double>(b) / (1024.0 * 1024.0);
}

void Skriv(const std::vector<Maaling>& maalinger) {
    std::printf("Times: best of the runs, %s.\n\n", cpuKlokke ? "process CPU time" : "wall clock");
    std::printf("| school | file | grades | (a) raw | (b) load | b/a | (c) save | c/a "
                "| (d) Locate, table order | (d) Locate, random order |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Maaling& m : maalinger)
        std::printf("| %dx30 | %.1f MB | %d | %.1f ms | %.1f ms | %.2f | %.1f ms | %.2f | %.0f ns "
                    "| %.0f ns |\n",
                    60 * m.skala, Mb(m.filbytes), m.karakterer, Ms(m.raa), Ms(m.last),
                    m.last / m.raa, Ms(m.lagre), m.lagre / m.raa, m.locateRekkeNs, m.locateNs);
    std::printf("\n| school | (b) read file + header | (b) tables | (c) compose | (c) write "
                "| peak heap (b) | line list | tables' own data | (peak - tables) / file |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Maaling& m : maalinger)
        std::printf("| %dx30 | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.1f MB | %.1f MB | %.1f MB "
                    "| %.2f |\n",
                    60 * m.skala, Ms(m.lesing), Ms(m.tabeller), Ms(m.sammensetting), Ms(m.skriving),
                    Mb(m.heapTopp), Mb(m.heapLinjer), Mb(m.heapTabeller),
                    static_cast<double>(m.heapTopp - m.heapTabeller) /
                        static_cast<double>(m.filbytes));
    std::printf("\nTargets: (b) <= 3x (a); (c) <= 3x (a); (d) independent of table size; a school "
                "of n times the size costs at most 1.1 n times as much; peak heap of (b) <= 4x "
                "the file plus the tables' own data.\n");
    for (const Maaling& m : maalinger)
        std::printf("  %dx30: b/a %.2f %s, c/a %.2f %s, heap %s\n", 60 * m.skala, m.last / m.raa,
                    m.last <= 3 * m.raa ? "ok" : "MISSED", m.lagre / m.raa,
                    m.lagre <= 3 * m.raa ? "ok" : "MISSED",
                    m.heapTopp - m.heapTabeller <= 4 * m.filbytes ? "ok" : "MISSED");
    const Maaling& base = maalinger.front();
    for (size_t i = 1; i < maalinger.size(); ++i) {
        const Maaling& m = maalinger[i];
        const double grense = 1.1 * m.skala / base.skala;
        auto linje = [&](const char* navn, double forhold, double tillatt) {
            std::printf("  %dx30 vs %dx30 %s: %.2fx %s\n", 60 * m.skala, 60 * base.skala, navn,
                        forhold, forhold <= tillatt ? "ok" : "MISSED");
        };
        linje("(a) raw", m.raa / base.raa, grense);
        linje("(b) load", m.last / base.last, grense);
        linje("(c) save", m.lagre / base.lagre, grense);
        // Per call, a lookup that does not depend on the table's size stays within noise.
        linje("(d) Locate per call, table order", m.locateRekkeNs / base.locateRekkeNs, 1.5);
        linje("(d) Locate per call, random order", m.locateNs / base.locateNs, 1.5);
    }
}

int Heltall(const std::string& valg, const std::string& tekst) {
    int n = 0;
    const auto [slutt, ec] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), n);
    if (ec != std::errc() || slutt != tekst.data() + tekst.size() || n < 1)
        throw std::invalid_argument(valg + " needs a positive whole number, not \"" + tekst + "\"");
    return n;
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::vector<int> skalaer = {1, 10};
        int ganger = 7, locates = 200000;
        for (int i = 1; i < argc; i += 2) {
            const std::string valg = argv[i];
            if (i + 1 >= argc)
                throw std::invalid_argument(valg + " needs a value");
            const std::string verdi = argv[i + 1];
            if (valg == "--reps") {
                ganger = Heltall(valg, verdi);
            } else if (valg == "--locates") {
                locates = Heltall(valg, verdi);
            } else if (valg == "--clock") {
                if (verdi != "cpu" && verdi != "wall")
                    throw std::invalid_argument("--clock is cpu or wall");
                cpuKlokke = verdi == "cpu";
            } else if (valg == "--scales") {
                skalaer.clear();
                for (size_t fra = 0; fra <= verdi.size();) {
                    const size_t komma = std::min(verdi.find(',', fra), verdi.size());
                    skalaer.push_back(Heltall(valg, verdi.substr(fra, komma - fra)));
                    fra = komma + 1;
                }
            } else {
                throw std::invalid_argument("unknown option " + valg);
            }
        }
        std::string mal = (std::filesystem::temp_directory_path() / "lumo-bench-XXXXXX").string();
        if (!::mkdtemp(mal.data()))
            throw std::runtime_error("cannot make a temporary folder");
        const std::filesystem::path mappe = mal;
        std::vector<Maaling> maalinger;
        try {
            for (int s : skalaer) {
                std::fprintf(stderr, "measuring %dx30 ...\n", 60 * s);
                maalinger.push_back(Mal(s, ganger, locates, mappe));
            }
        } catch (...) {
            std::filesystem::remove_all(mappe);
            throw;
        }
        std::filesystem::remove_all(mappe);
        Skriv(maalinger);
        return 0;
    } catch (const std::exception& f) {
        std::fprintf(stderr, "lumo-bench: %s\n", f.what());
        return 1;
    }
}
