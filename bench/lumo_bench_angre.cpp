// Undo on the reference school: typing grades with every change taken for undo, then undoing
// and redoing them all.
//
//   lumo-bench-angre [--edits 1000] [--scale 1]
//
// Offscreen, on the main window built by the start-up window's own builder: `--edits` grade
// cells of one leaving class are typed into as a teacher does (a digit and Enter through the
// real keys), then Ctrl+Z is pressed as many times, then Ctrl+Y. Each figure is the whole run
// divided by the number of steps, in wall-clock time.

#include "Arkstart.h"

#include "BandGrid.h"
#include "Hoved.h"
#include "KarakterFelt.h"
#include "Klokke.h"
#include "LumoApplikasjon.h"
#include "Rutiner.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QUndoStack>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace lumo;
using bench::Naa;

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::UtenStorrelsesmeldinger();
    LumoApplikasjon applikasjon(argc, argv);
    // Wall-clock time: the teacher waits for the disk too.
    bench::cpuKlokke = false;
    try {
        int endringer = 1000;
        int skala = 1;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--edits" && i + 1 < argc)
                endringer = std::max(1, std::atoi(argv[++i]));
            else if (arg == "--scale" && i + 1 < argc)
                skala = std::max(1, std::atoi(argv[++i]));
            else
                throw std::invalid_argument("unknown option " + arg +
                                            "; use --edits 1000 --scale 1");
        }
        bench::SkrevneMeldinger meldinger;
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
        std::vector<BandKolonne*> kolonner;
        for (BandKolonne* kolonne : grid.VisteKolonner())
            if (ErKarakterKolonne(kolonne) && kolonne->Redigering() == BandKolonne::Type::Tekst)
                kolonner.push_back(kolonne);
        if (kolonner.empty() || grid.AntallRader() == 0)
            throw std::runtime_error("the first class has no plain grade column");

        // The free-text columns take any digit; cell after cell, row by row.
        const double start = Naa();
        for (int i = 0; i < endringer; ++i) {
            const size_t k = static_cast<size_t>(i) % kolonner.size();
            const int rad = (i / static_cast<int>(kolonner.size())) % grid.AntallRader();
            grid.SettVistRad(rad);
            grid.SettFokusKolonne(kolonner[k]);
            QTest::keyClick(&grid, static_cast<char>('1' + i % 9));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        const double skrevet = Naa();
        for (int i = 0; i < endringer; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        const double angret = Naa();
        for (int i = 0; i < endringer; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        const double gjortOm = Naa();
        // What typing pays for undo: the grade as the table will hold it, before and after,
        // and the step taken, once per edit.
        const std::string felt = kolonner.front()->Felt();
        const int32_t karakterId = KarakterIdFraFelt(felt);
        const int32_t elevArId = h->dxMemGrid.AsInteger("ElevArId");
        const double tatt = Naa();
        for (int i = 0; i < endringer; ++i) {
            auto foer = h->KarakterSomLagres(karakterId, elevArId, std::to_string(i), true);
            auto etter = h->KarakterSomLagres(karakterId, elevArId, std::to_string(i + 1), true);
            h->RegistrerKarakter(karakterId, elevArId, foer, etter, -1);
        }
        const double tattSlutt = Naa();

        std::printf("school %dx30, %d grades; %d edits on %zu free-text columns of class %s\n",
                    60 * skala, h->tabeller.memElevKarakter.RecordCount(), endringer,
                    kolonner.size(), qPrintable(h->cbKlasse->currentText()));
        std::printf("| typing, per edit | of it, taking the step for undo | undo, per step | "
                    "redo, per step |\n|---:|---:|---:|---:|\n");
        std::printf("| %.3f ms | %.4f ms | %.3f ms | %.3f ms |\n",
                    (skrevet - start) * 1000 / endringer, (tattSlutt - tatt) * 1000 / endringer,
                    (angret - skrevet) * 1000 / endringer, (gjortOm - angret) * 1000 / endringer);
        bench::RivHovedvindu();
        if (meldinger.feil)
            throw std::runtime_error("the program reported errors");
    } catch (const std::exception& feil) {
        std::fprintf(stderr, "lumo-bench-angre: %s\n", feil.what());
        return 1;
    }
    return 0;
}
