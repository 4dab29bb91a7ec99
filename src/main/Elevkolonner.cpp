/*
 * Band 0 of a BandGrid is built in one pass after the grid's columns are cleared: the hidden
 * fields are added first, in the order given, so they sit ahead of "Nr" and "Navn" in the grid's
 * column order.
 */
#include "Elevkolonner.h"

#include "BandGrid.h"

namespace lumo {

QColor TilFarge(const Farge& farge) {
    return QColor(farge.r, farge.g, farge.b);
}

void ByggElevband(BandGrid& grid, const Elevbredder& bredder,
                  std::initializer_list<const char*> skjulteFelt) {
    grid.SettBandTekst(0, QStringLiteral("Elev"));
    grid.SettForsteBandFast(true);
    grid.FjernKolonner();
    for (const char* felt : skjulteFelt) {
        BandKolonne* skjult = grid.LeggTilKolonne();
        skjult->SettFelt(felt);
        skjult->SettSynlig(false);
    }
    struct Elevkolonne {
        const char* felt;
        const char* tekst;
        int bredde, minBredde;
    };
    // The two visible columns differ only in field, caption and widths; everything else is set
    // alike from the loop.
    for (const Elevkolonne& e : {Elevkolonne{"ElevNr", "Nr", bredder.nr, bredder.nrMin},
                                 {"ElevNavn", "Navn", bredder.navn, bredder.navnMin}}) {
        BandKolonne* kolonne = grid.LeggTilKolonne();
        kolonne->SettFelt(e.felt);
        kolonne->SettTekst(QString::fromLatin1(e.tekst));
        kolonne->SettBredde(e.bredde);
        kolonne->SettMinBredde(e.minBredde);
        kolonne->SettJustering(Qt::AlignLeft);
        kolonne->SettHodeJustering(Qt::AlignLeft);
        kolonne->SettFarge(TilFarge(FargeElev));
        kolonne->SettKunLes(true);
        kolonne->SettTabStopp(false);
    }
}

} // namespace lumo
