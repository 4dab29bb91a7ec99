// A picture of the main window with a class on one of its pages, for the documentation.
//
//   lumo-arkbilde DATAFILE CLASS OUT.png [PAGE [DIALOG]]
//
// Builds the main window from the data file as start-up does after the sign-on (the lock file
// is left alone), chooses the class by its name in the class box, turns to the page by its
// tab's caption ("Karakter" when not given), and saves the window as it is drawn. With DIALOG
// ("Redigering" or "Oppslag") it saves that diploma remark dialog instead, opened over the
// page for the current student as a double click opens it. Run it on a screen, e.g. under
// xvfb-run.

#include "Arkstart.h"

#include "Fargedybde.h"
#include "Hoved.h"
#include "LumoApplikasjon.h"
#include "MerknadDialog.h"
#include "OppslagDialog.h"
#include "Rutiner.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    using namespace lumo;
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: lumo-arkbilde DATAFILE CLASS OUT.png [PAGE [DIALOG]]\n");
        return 2;
    }
    LumoApplikasjon applikasjon(argc, argv);
    bench::SkrevneMeldinger meldinger;
    const std::filesystem::path datafil = std::filesystem::absolute(argv[1]);
    if (datafil.filename() != DataFilNavn) {
        std::fprintf(stderr, "the data file must be named %s\n", DataFilNavn);
        return 2;
    }
    bench::LesInn(datafil.parent_path(), platform::SkjermFargedybde());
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
    if (argc >= 5) {
        int side = hoved->pgSider->count() - 1;
        while (side >= 0 && hoved->pgSider->tabText(side) != QString::fromLocal8Bit(argv[4]))
            --side;
        if (side < 0) {
            std::fprintf(stderr, "no page named %s\n", argv[4]);
            return 1;
        }
        hoved->pgSider->setCurrentIndex(side);
    }
    hoved->activateWindow();
    if (!QTest::qWaitForWindowExposed(hoved)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }
    QTest::qWait(200);
    QWidget* bilde = hoved;
    if (argc == 6) {
        // The dialog shows the current student's diploma remarks, as after a double click.
        ValgtElevArId = hoved->dxMemMerknadGrid.AsInteger("ElevArId");
        MemTable& merknader = hoved->tabeller.memElevVitnemalMerknad;
        merknader.SetFilterKey("ElevArId", [] { return ValgtElevArId; });
        merknader.SetFiltered(true);
        const std::string dialog = argv[5];
        if (dialog == "Redigering") {
            bilde = new TskjMerknad(hoved, hoved->tabeller);
        } else if (dialog == "Oppslag") {
            bilde = new TskjOppslag(hoved, hoved->tabeller);
        } else {
            std::fprintf(stderr, "no dialog named %s\n", argv[5]);
            return 1;
        }
        bilde->show();
        if (!QTest::qWaitForWindowExposed(bilde)) {
            std::fprintf(stderr, "the dialog was never shown\n");
            return 1;
        }
        QTest::qWait(200);
    }
    const bool lagret = bilde->grab().save(QString::fromLocal8Bit(argv[3]));
    bench::RivHovedvindu();
    return lagret && meldinger.feil == 0 ? 0 : 1;
}
