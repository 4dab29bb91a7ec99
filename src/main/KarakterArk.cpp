// The grade sheet's table, its bands and columns, and how a remarked grade is drawn.

#include "Hoved.h"

#include "BandGrid.h"
#include "Elevkolonner.h"
#include "Filterverdier.h"
#include "KarakterFelt.h"
#include "Rutiner.h"
#include "Tastkoder.h"
#include "Tekstkoding.h"

#include <QKeyEvent>

#include <string>

namespace lumo {

namespace {

// Columns of a few grade kinds hold longer texts than a grade.
int KolonneBredde(int32_t karakterId) {
    switch (karakterId) {
    case 47:
    case 101:
    case 109:
        return 120;
    case 155:
    case 157:
    case 159:
        return 150;
    default:
        return 40;
    }
}

// "V" left, "S" centred, "H" right; anything else leaves the default of the field's kind.
Qt::Alignment Justering(const std::string& bokstav) {
    if (bokstav == "V")
        return Qt::AlignLeft;
    if (bokstav == "S")
        return Qt::AlignHCenter;
    if (bokstav == "H")
        return Qt::AlignRight;
    return {};
}

} // namespace

void TskjHoved::DefinerKarakterGrid() {
    DefinerKarakterFelter(dxMemGrid, tabeller.memFag, tabeller.memFagKarakter);
}

void TskjHoved::ByggKarakterKolonner() {
    BandGrid& grid = *dbgKarakter;
    ByggElevband(grid, {25, 0, 150, 0}, {"ElevArID", "KarakterIdMerknad"});

    MemTable& fag = tabeller.memFag;
    MemTable& art = tabeller.memFagKarakter;
    // A grade goes on to the grade table's field, which may be narrower than the sheet's.
    const MemTable& karakter = tabeller.memElevKarakter;
    const int karakterLengde =
        karakter.Felter()[static_cast<size_t>(karakter.FeltIndeks("Karakter"))].storrelse;
    for (fag.First(); !fag.Eof(); fag.Next()) {
        const int band = grid.LeggTilBand(platform::TilQt(fag.AsString("Navn")), 70);
        FilterFagId = fag.AsInteger("Id");
        FiltrerFagKarakter();
        if (art.RecordCount() == 0) {
            // A band shows only over columns: an empty one keeps the subject's caption in view.
            BandKolonne* tom = grid.LeggTilKolonne();
            tom->SettBand(band);
            tom->SettBredde(70);
            tom->SettKunLes(true);
            tom->SettTabStopp(false);
        }
        for (art.First(); !art.Eof(); art.Next()) {
            BandKolonne* kolonne = grid.LeggTilKolonne(art.AsString("EditType") == "Felt"
                                                           ? BandKolonne::Type::Tekst
                                                           : BandKolonne::Type::Valgliste);
            kolonne->SettFarge(TilFarge(FargeKarakter));
            kolonne->SettFelt(KarakterFelt(art.AsString("Id")));
            kolonne->SettBand(band);
            kolonne->SettPlassIBand(art.AsInteger("Sortering"));
            kolonne->SettTekst(platform::TilQt(art.AsString("Navn")));
            const Qt::Alignment justering = Justering(art.AsString("TekstJustering"));
            kolonne->SettJustering(justering);
            kolonne->SettHodeJustering(justering);
            kolonne->SettBredde(KolonneBredde(art.AsInteger("Id")));
            kolonne->SettMaksLengde(karakterLengde);
            kolonne->VedValgLukket = [this](QString& verdi, bool& godta) {
                KarakterColumnCloseUp(verdi, godta);
            };
        }
    }
    grid.SettTabell(&dxMemGrid);
}

// A grade whose record carries a remark is drawn in the remark colour, an empty one too.
void TskjHoved::dbgKarakterCustomDrawCell(int rad, const BandKolonne& kolonne,
                                          QColor& bakgrunn) const {
    if (!ErKarakterKolonne(&kolonne))
        return;
    const std::string merknader =
        dxMemGrid.VerdiTekst(rad, dxMemGrid.FeltIndeks("KarakterIdMerknad"));
    const std::string merke = ";" + std::string(KarakterIdTekst(kolonne.Felt())) + ";";
    if (merknader.find(merke) != std::string::npos)
        bakgrunn = TilFarge(FargeMerknad);
}

void TskjHoved::KoblKarakterArk() {
    BandGrid& grid = *dbgKarakter;
    grid.VedTegnCelle = [this](int rad, const BandKolonne& kolonne, QColor& bakgrunn) {
        dbgKarakterCustomDrawCell(rad, kolonne, bakgrunn);
    };
    grid.VedRedigert = [this] { dbgKarakterEdited(); };
    // A grade longer than its column shows cut; typed over with what it shows, it is replaced.
    grid.SettSkrevetErEndring(true);
    grid.VedFokusKolonneEndret = [this] { dbgKarakterChangeColumn(); };
    grid.VedTast = [this](QKeyEvent& tast) { return dbgKarakterKeyDown(VirtuellTast(tast.key())); };
    dxMemGrid.AfterScroll = [this] { dxMemGridAfterScroll(dxMemGrid); };
}

} // namespace lumo
