// A class's sheet as a PDF file, as Ctrl+Shift+P saves it, for the documentation and for
// looking at.
//
//   lumo-arkpdf DATAFILE CLASS OUT.pdf [PAGE]
//
// Builds the main window offscreen from the data file as start-up does after the sign-on,
// chooses the class by its name in the class box, turns to the page by its tab's caption
// ("Karakter" when not given) and saves that page's sheet as the program does, its date the
// day it runs.

#include "Arkstart.h"

#include "Hoved.h"
#include "LumoApplikasjon.h"
#include "Rutiner.h"
#include "Utskrift.h"

#include <QComboBox>
#include <QTabWidget>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace lumo;
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: lumo-arkpdf DATAFILE CLASS OUT.pdf [PAGE]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    LumoApplikasjon applikasjon(argc, argv);
    bench::SkrevneMeldinger meldinger;
    const std::filesystem::path datafil = std::filesystem::absolute(argv[1]);
    if (datafil.filename() != DataFilNavn) {
        std::fprintf(stderr, "the data file must be named %s\n", DataFilNavn);
        return 2;
    }
    bench::LesInn(datafil.parent_path(), 24);
    TskjHoved* hoved = bench::ByggHovedvindu();
    if (!hoved)
        return 1;
    const int klasse = hoved->cbKlasse->findText(QString::fromLocal8Bit(argv[2]));
    if (klasse < 0) {
        std::fprintf(stderr, "no class named %s\n", argv[2]);
        return 1;
    }
    hoved->cbKlasse->setCurrentIndex(klasse);
    hoved->cbKlasseChange();
    if (argc == 5) {
        int side = hoved->pgSider->count() - 1;
        while (side >= 0 && hoved->pgSider->tabText(side) != QString::fromLocal8Bit(argv[4]))
            --side;
        if (side < 0) {
            std::fprintf(stderr, "no page named %s\n", argv[4]);
            return 1;
        }
        hoved->pgSider->setCurrentIndex(side);
    }
    const QString ut = QString::fromLocal8Bit(argv[3]);
    BrukFilvelger([ut](QWidget*, const QString&) { return ut; });
    std::filesystem::remove(argv[3]);
    hoved->LagrePdf();
    bench::RivHovedvindu();
    return meldinger.feil == 0 && std::filesystem::exists(argv[3]) ? 0 : 1;
}
