// The grade sheet on generated schools: a class change and the build of the main window.
//
//   lumo-bench-ark [--scales 1,10] [--reps 11] [--clock cpu|wall]
//
// Scale 1 is the reference school (60 classes of 30 students, about 80,000 grades); scale n has
// n times the classes, each class the same size. For each school, in the same run, offscreen:
//   (e) start-up: the start-up window's KlargjorHovedvindu (tables, class box, sheets, first
//       class, window shown) and the event loop's layout and paint of the new window
//   (f) VisKlasse of one leaving class of 30 students, the fill of the grade sheet included,
//       alternating with a second such class so that every call is a change; and its parts
//   (g) the same change with the event loop's layout and paint of the sheet after it
//   (h) switching the grade table's filter on and off once, as every fill does
//   (i) the grades' write-back of one such class (LagreKaraktererTilMinnetabell) and the fill
//       of the sheet after it, nothing edited
//   (j) the same with every grade cell of the class edited before the write-back
//   (k) a whole class change as the class box makes it: both sheets written back (grades,
//       then term remarks) and both refilled for the other class
// Times are the best of the runs in process CPU time by default (--clock wall for elapsed).

#include "Arkstart.h"

#include "BandGrid.h"
#include "Hoved.h"
#include "KarakterFelt.h"
#include "Klokke.h"
#include "LumoApplikasjon.h"
#include "Rutiner.h"

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace lumo;
using bench::cpuKlokke;
using bench::Naa;

// Best of `ganger` runs of f, in seconds; `for_` runs untimed before each.
double Tid(int ganger, const std::function<void()>& f, const std::function<void()>& for_ = {}) {
    double best = 0;
    for (int i = 0; i < ganger; ++i) {
        if (for_)
            for_();
        const double start = Naa();
        f();
        const double tid = Naa() - start;
        best = i == 0 ? tid : std::min(best, tid);
    }
    return best;
}

void TommHendelser() {
    QCoreApplication::processEvents();
}

struct Maaling {
    int skala = 0;
    int karakterer = 0;
    int rader = 0, celler = 0; // of the class changed to
    double oppstart = 0, visKlasse = 0, fyll = 0, fagKolonner = 0, medTegning = 0, filter = 0;
    double lagre = 0, lagreEndret = 0, klassebytte = 0;
    int merknadsrader = 0;
};

// Two leaving classes (level 10 in the spring term), as far apart in the file as they go.
std::pair<int32_t, int32_t> ToAvgangsklasser(TskjHoved& h) {
    std::vector<int32_t> ider;
    MemTable& klasse = h.tabeller.memKlasse;
    for (klasse.First(); !klasse.Eof(); klasse.Next())
        if (Avgangstermin(klasse.AsInteger("KlasseTrinn")))
            ider.push_back(klasse.AsInteger("Id"));
    if (ider.size() < 2)
        throw std::runtime_error("the school has fewer than two leaving classes");
    return {ider[ider.size() / 2 - 1], ider[ider.size() / 2]};
}

Maaling Mal(int skala, int ganger, bench::SkrevneMeldinger& meldinger) {
    Maaling m;
    m.skala = skala;
    SkoleValg valg;
    valg.klasser = 60 * skala;
    valg.elever = 30;
    bench::Skolemappe mappe(valg);
    bench::LesInn(mappe.Sti(), 24);

    m.oppstart = Tid(
        ganger,
        [] {
            if (!bench::ByggHovedvindu())
                throw std::runtime_error("the main window was not built");
            TommHendelser();
        },
        bench::RivHovedvindu);
    if (!skjHoved)
        bench::ByggHovedvindu();
    TskjHoved& h = *skjHoved;
    m.karakterer = h.tabeller.memElevKarakter.RecordCount();

    const auto [a, b] = ToAvgangsklasser(h);
    bool tilA = false;
    auto neste = [&] {
        tilA = !tilA;
        return tilA ? a : b;
    };
    m.visKlasse = Tid(ganger * 3, [&] { h.VisKlasse(neste()); });
    m.fyll = Tid(ganger * 3, [&] { h.FyllKarakterGrid(neste()); });
    m.fagKolonner = Tid(ganger * 3, [&] { h.VisFagKolonner(neste()); });
    m.medTegning = Tid(ganger * 3, [&] {
        h.VisKlasse(neste());
        TommHendelser();
    });
    MemTable& karakter = h.tabeller.memElevKarakter;
    m.filter = Tid(ganger * 3, [&] {
        karakter.SetFiltered(true);
        karakter.SetFiltered(false);
    });
    h.VisKlasse(a);
    m.rader = h.dxMemGrid.RecordCount();
    std::vector<std::string> karakterfelt;
    for (BandKolonne* kolonne : h.dbgKarakter->VisteKolonner())
        if (ErKarakterKolonne(kolonne))
            karakterfelt.push_back(kolonne->Felt());
    m.celler = m.rader * static_cast<int>(karakterfelt.size());
    auto lagreOgFyll = [&] {
        h.LagreKaraktererTilMinnetabell();
        h.FyllKarakterGrid(a);
    };
    m.lagre = Tid(ganger * 3, lagreOgFyll);
    // Every cell gets a new value each run: a whole number that a text field takes too.
    int verdi = 2;
    auto endreAlt = [&] {
        verdi = verdi == 2 ? 3 : 2;
        MemTable& ark = h.dxMemGrid;
        for (ark.First(); !ark.Eof(); ark.Next()) {
            ark.Edit();
            for (const std::string& felt : karakterfelt)
                ark.SetAsString(felt, std::to_string(verdi));
            ark.Post();
        }
    };
    m.lagreEndret = Tid(ganger * 3, lagreOgFyll, endreAlt);
    m.klassebytte = Tid(ganger * 3, [&] {
        h.LagreKaraktererTilMinnetabell();
        h.LagreMerknaderTilMinnetabell();
        h.VisKlasse(neste());
    });
    m.merknadsrader = h.dxMemMerknadGrid.RecordCount();
    bench::RivHovedvindu();
    if (meldinger.feil)
        throw std::runtime_error("the program reported errors");
    return m;
}

double Ms(double s) {
    return s * 1000;
}

void Skriv(const std::vector<Maaling>& maalinger) {
    std::printf("Times: best of the runs, %s.\n\n", cpuKlokke ? "process CPU time" : "wall clock");
    std::printf("| school | grades | class: rows, grade cells shown | (e) start-up | (f) VisKlasse "
                "| of it: FyllKarakterGrid | of it: VisFagKolonner | (g) VisKlasse + layout "
                "and paint | (h) grade filter on and off |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Maaling& m : maalinger)
        std::printf("| %dx30 | %d | %d, %d | %.1f ms | %.2f ms | %.2f ms | %.2f ms | %.2f ms "
                    "| %.2f ms |\n",
                    60 * m.skala, m.karakterer, m.rader, m.celler, Ms(m.oppstart), Ms(m.visKlasse),
                    Ms(m.fyll), Ms(m.fagKolonner), Ms(m.medTegning), Ms(m.filter));
    std::printf("\n| school | (i) write-back + fill, nothing edited | (j) write-back + fill, "
                "every cell edited | (k) class change, both sheets (remark rows) |\n"
                "|---|---:|---:|---:|\n");
    for (const Maaling& m : maalinger)
        std::printf("| %dx30 | %.2f ms | %.2f ms | %.2f ms (%d) |\n", 60 * m.skala, Ms(m.lagre),
                    Ms(m.lagreEndret), Ms(m.klassebytte), m.merknadsrader);
    std::printf("\nTargets: a class change, and a write-back with the fill after it, <= 20 ms at "
                "the reference school, and at most 1.3x that on a larger school with the class "
                "the same size.\n");
    const Maaling& base = maalinger.front();
    for (const Maaling& m : maalinger) {
        std::printf("  %dx30: (f) %.2f ms %s, (g) %.2f ms %s", 60 * m.skala, Ms(m.visKlasse),
                    Ms(m.visKlasse) <= 20 ? "ok" : "MISSED", Ms(m.medTegning),
                    Ms(m.medTegning) <= 20 ? "ok" : "MISSED");
        if (&m != &base)
            std::printf("; vs %dx30: (f) %.2fx %s, (g) %.2fx %s", 60 * base.skala,
                        m.visKlasse / base.visKlasse,
                        m.visKlasse <= 1.3 * base.visKlasse ? "ok" : "MISSED",
                        m.medTegning / base.medTegning,
                        m.medTegning <= 1.3 * base.medTegning ? "ok" : "MISSED");
        std::printf("; (i) %s, (j) %s, (k) %s", Ms(m.lagre) <= 20 ? "ok" : "MISSED",
                    Ms(m.lagreEndret) <= 20 ? "ok" : "MISSED",
                    Ms(m.klassebytte) <= 20 ? "ok" : "MISSED");
        if (&m != &base)
            std::printf(" (%.2fx, %.2fx, %.2fx)", m.lagre / base.lagre,
                        m.lagreEndret / base.lagreEndret, m.klassebytte / base.klassebytte);
        std::printf("\n");
    }
}

std::vector<int> Skalaer(const std::string& tekst) {
    std::vector<int> ut;
    size_t start = 0;
    while (start <= tekst.size()) {
        const size_t slutt = std::min(tekst.find(',', start), tekst.size());
        const int skala = std::atoi(tekst.substr(start, slutt - start).c_str());
        if (skala < 1)
            throw std::invalid_argument("--scales takes whole numbers from 1, separated by commas");
        ut.push_back(skala);
        start = slutt + 1;
    }
    return ut;
}

// The offscreen platform says at every window it shows that it cannot pass size hints on; the
// tables need not repeat that.
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::UtenStorrelsesmeldinger();
    LumoApplikasjon applikasjon(argc, argv);
    try {
        std::vector<int> skalaer{1, 10};
        int ganger = 11;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--scales" && i + 1 < argc)
                skalaer = Skalaer(argv[++i]);
            else if (arg == "--reps" && i + 1 < argc)
                ganger = std::max(1, std::atoi(argv[++i]));
            else if (arg == "--clock" && i + 1 < argc)
                cpuKlokke = std::string(argv[++i]) != "wall";
            else
                throw std::invalid_argument("unknown option " + arg +
                                            "; use --scales 1,10 --reps 11 --clock cpu|wall");
        }
        bench::SkrevneMeldinger meldinger;
        std::vector<Maaling> maalinger;
        for (int skala : skalaer)
            maalinger.push_back(Mal(skala, ganger, meldinger));
        Skriv(maalinger);
    } catch (const std::exception& feil) {
        std::fprintf(stderr, "lumo-bench-ark: %s\n", feil.what());
        return 1;
    }
    return 0;
}
