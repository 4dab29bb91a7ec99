// The recovery copy on generated schools: what one copy of the unsaved work costs the teacher.
//
//   lumo-bench-ulagret [--scales 1,10] [--reps 21]
//
// Offscreen, on the main window built by the start-up window's own builder, with a grade typed
// into every cell of the first class's first free-text column (pending on the sheet) and an
// editor left open: each run writes Lumo-ulagret.dat as the idle timer does (compose the lines
// of the next save with the sheets' values, encode, write, flush, rename). Wall-clock time,
// best and median of the runs, the compose alone beside it.

#include "Arkstart.h"

#include "BandGrid.h"
#include "Hoved.h"
#include "KarakterFelt.h"
#include "Klokke.h"
#include "LumoApplikasjon.h"
#include "Rutiner.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace lumo;
using bench::Naa;

// Best and median of the runs, in milliseconds.
std::pair<double, double> Mal(int ganger, const std::function<void()>& f) {
    std::vector<double> tider;
    for (int i = 0; i < ganger; ++i) {
        const double start = Naa();
        f();
        tider.push_back((Naa() - start) * 1000);
    }
    std::sort(tider.begin(), tider.end());
    return {tider.front(), tider[tider.size() / 2]};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::UtenStorrelsesmeldinger();
    LumoApplikasjon applikasjon(argc, argv);
    // Wall-clock time: the teacher waits for the disk too.
    bench::cpuKlokke = false;
    try {
        std::vector<int> skalaer{1, 10};
        int ganger = 21;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--scales" && i + 1 < argc) {
                skalaer.clear();
                for (const char* p = argv[++i]; *p;) {
                    skalaer.push_back(std::max(1, std::atoi(p)));
                    while (*p && *p != ',')
                        ++p;
                    if (*p == ',')
                        ++p;
                }
            } else if (arg == "--reps" && i + 1 < argc) {
                ganger = std::max(1, std::atoi(argv[++i]));
            } else {
                throw std::invalid_argument("unknown option " + arg +
                                            "; use --scales 1,10 --reps 21");
            }
        }
        bench::SkrevneMeldinger meldinger;
        std::printf("| school | file | grades | the teacher waits, best | copy on disk, best | "
                    "median | of it: compose, best |\n|---|---:|---:|---:|---:|---:|---:|\n");
        for (const int skala : skalaer) {
            SkoleValg valg;
            valg.klasser = 60 * skala;
            valg.elever = 30;
            bench::Skolemappe mappe(valg);
            bench::LesInn(mappe.Sti(), 24);
            TskjHoved* h = bench::ByggHovedvindu();
            if (!h)
                throw std::runtime_error("the main window was not built");
            h->activateWindow();
            QApplication::processEvents();
            BandGrid& grid = *h->dbgKarakter;
            grid.setFocus();
            BandKolonne* fri = nullptr;
            for (BandKolonne* kolonne : grid.VisteKolonner())
                if (!fri && ErKarakterKolonne(kolonne) && ErFritekstFelt(kolonne->Felt()))
                    fri = kolonne;
            if (!fri)
                throw std::runtime_error("the first class has no free-text column");
            for (int rad = 0; rad < grid.AntallRader(); ++rad) {
                grid.SettVistRad(rad);
                grid.SettFokusKolonne(fri);
                QTest::keyClick(&grid, 'a');
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            QTest::keyClick(&grid, 'b'); // an editor left open
            DataEndret = true;
            // The teacher waits for the compose; the write goes on beside the work.
            const auto [best, median] = Mal(ganger, [&] {
                h->SkrivUlagret();
                h->VentPaaUlagret();
            });
            double laerer = 0;
            for (int i = 0; i < ganger; ++i) {
                h->VentPaaUlagret();
                const double start = Naa();
                h->SkrivUlagret();
                const double tid = (Naa() - start) * 1000;
                laerer = i == 0 ? tid : std::min(laerer, tid);
            }
            h->VentPaaUlagret();
            const double komponer = Mal(ganger, [&] { h->UlagretLinjer(); }).first;
            const std::string fil = (mappe.Sti() / "Lumo.dat").string();
            std::printf("| %dx30 | %.1f MB | %d | %.1f ms | %.1f ms | %.1f ms | %.1f ms |\n",
                        60 * skala, static_cast<double>(std::filesystem::file_size(fil)) / 1e6,
                        h->tabeller.memElevKarakter.RecordCount(), laerer, best, median, komponer);
            bench::RivHovedvindu();
        }
        if (meldinger.feil)
            throw std::runtime_error("the program reported errors");
    } catch (const std::exception& feil) {
        std::fprintf(stderr, "lumo-bench-ulagret: %s\n", feil.what());
        return 1;
    }
    return 0;
}
