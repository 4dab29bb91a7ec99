// A class's sheets as PDF files, on the reference school (60 classes of 30 students).
//
//   lumo-bench-pdf [--reps 11] [--clock cpu|wall]
//
// Builds the main window offscreen, shows the class whose grade sheet has the most columns (a
// leaving class) and measures, for its grade sheet and its term remark sheet:
//   (l) reading the sheet out of its grid (LesArk)
//   (m) laying it out and painting it into a PDF in memory (LagPdf)
//   (n) both, which is what Ctrl+Shift+P costs besides the dialog and the file's write
// Times are the best of the runs in process CPU time by default (--clock wall for elapsed).

#include "Arkstart.h"

#include "BandGrid.h"
#include "Hoved.h"
#include "Klokke.h"
#include "LumoApplikasjon.h"
#include "Utskrift.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace {

using namespace lumo;
using bench::Naa;

double Tid(int ganger, const std::function<void()>& f) {
    double best = 0;
    for (int i = 0; i < ganger; ++i) {
        const double start = Naa();
        f();
        const double tid = Naa() - start;
        best = i == 0 ? tid : std::min(best, tid);
    }
    return best;
}

// The class whose grade sheet shows the most columns; it is left shown.
int32_t BredesteKlasse(TskjHoved& h) {
    int32_t best = 0;
    size_t flest = 0;
    MemTable& klasse = h.tabeller.memKlasse;
    std::vector<int32_t> ider;
    for (klasse.First(); !klasse.Eof(); klasse.Next())
        ider.push_back(klasse.AsInteger("Id"));
    for (int32_t id : ider) {
        h.VisKlasse(id);
        const size_t kolonner = h.dbgKarakter->VisteKolonner().size();
        if (kolonner > flest) {
            flest = kolonner;
            best = id;
        }
    }
    h.VisKlasse(best);
    return best;
}

void Mal(const char* navn, const BandGrid& grid, int ganger) {
    const Arkhode hode{QStringLiteral("Skole"), QStringLiteral("Skoleår: 2012-2013, Termin: Vår"),
                       QStringLiteral("10A"), QString::fromUtf8(navn), QDate(2013, 6, 1)};
    const Arkinnhold ark = LesArk(grid);
    int sider = 0;
    const QByteArray pdf = LagPdf(ark, hode, &sider);
    const double les = Tid(ganger, [&] { LesArk(grid); });
    const double lag = Tid(ganger, [&] { LagPdf(ark, hode); });
    const double begge = Tid(ganger, [&] { LagPdf(LesArk(grid), hode); });
    std::printf("| %s | %zu x %zu | %d | %.0f KB | %.1f ms | %.1f ms | %.1f ms |\n", navn,
                ark.rader.size(), ark.plasser.size(), sider, pdf.size() / 1024.0, les * 1e3,
                lag * 1e3, begge * 1e3);
}

} // namespace

int main(int argc, char** argv) {
    int ganger = 11;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--reps") && i + 1 < argc) {
            ganger = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--clock") && i + 1 < argc) {
            bench::cpuKlokke = std::strcmp(argv[++i], "wall") != 0;
        } else {
            std::fprintf(stderr, "usage: lumo-bench-pdf [--reps N] [--clock cpu|wall]\n");
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    LumoApplikasjon applikasjon(argc, argv);
    bench::SkrevneMeldinger meldinger;
    SkoleValg valg;
    valg.klasser = 60;
    valg.elever = 30;
    bench::Skolemappe mappe(valg);
    bench::LesInn(mappe.Sti(), 24);
    TskjHoved* h = bench::ByggHovedvindu();
    if (!h)
        return 1;
    BredesteKlasse(*h);
    QCoreApplication::processEvents();
    std::printf("| sheet | rows x columns | pages | PDF | (l) LesArk | (m) LagPdf | (n) both |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    Mal("Karakter", *h->dbgKarakter, ganger);
    Mal("Merknad", *h->MerknadGrid, ganger);
    bench::RivHovedvindu();
    return meldinger.feil == 0 ? 0 : 1;
}
