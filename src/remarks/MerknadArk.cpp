// The term remark and absence sheet: its table, bands and columns, and its rows for a class.

#include "Hoved.h"

#include "Arkpause.h"
#include "BandGrid.h"
#include "Elevkolonner.h"
#include "Filterverdier.h"
#include "Rutiner.h"
#include "Tastkoder.h"

#include <QKeyEvent>

#include <string>

namespace lumo {

namespace {

// The diploma remarks' column is light orange whatever the screen's colour depth.
const QColor FargeVitnemal(0xFF, 0xC4, 0x88);

BandKolonne* Kolonne(BandGrid& grid, int band, const char* felt, const char* tekst, int bredde,
                     int minBredde, BandKolonne::Type type = BandKolonne::Type::Tekst) {
    BandKolonne* kolonne = grid.LeggTilKolonne(type);
    kolonne->SettFelt(felt);
    kolonne->SettTekst(QString::fromUtf8(tekst));
    kolonne->SettBand(band);
    kolonne->SettBredde(bredde);
    kolonne->SettMinBredde(minBredde);
    return kolonne;
}

} // namespace

void TskjHoved::DefinerMerknadGrid() {
    MemTable& ark = dxMemMerknadGrid;
    LeggTilFelt(ark, "ElevArId", FeltType::Heltall, 0);
    LeggTilFelt(ark, "ElevNr", FeltType::Heltall, 0);
    LeggTilFelt(ark, "ElevNavn", FeltType::Tekst, 40);
    LeggTilFelt(ark, "Merknad", FeltType::Memo, 0);
    LeggTilFelt(ark, "TermMerknad", FeltType::Memo, 0);
    LeggTilFelt(ark, "ProsjektOverordnet", FeltType::Tekst, 100);
    LeggTilFelt(ark, "ProsjektDeltema", FeltType::Tekst, 200);
    LeggTilFelt(ark, "FravTimer", FeltType::Heltall, 0);
    LeggTilFelt(ark, "FravDager", FeltType::Heltall, 0);
    LeggTilFelt(ark, "Permisjon", FeltType::Heltall, 0);
    ark.SetSortField("ElevNr");
}

void TskjHoved::ByggMerknadKolonner() {
    BandGrid& grid = *MerknadGrid;
    // Two lines of text per row, filling the page's width.
    grid.SettRadHoyde(34);
    grid.SettFetCelleTekst(true);
    grid.SettLinjeFarge(grid.palette().color(QPalette::Button));
    grid.SettFyllBredde(true);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.SettRedigerVedKlikk(true);
    ByggElevband(grid, {20, 20, 120, 100}, {"ElevArId"});
    const int merknader = grid.LeggTilBand();
    colMerknad = Kolonne(grid, merknader, "Merknad", "Merknad (vitnemål)", 150, 75,
                         BandKolonne::Type::Flerlinje);
    colMerknad->SettKunLes(true);
    colMerknad->SettFarge(FargeVitnemal);
    colMerknad->SettSynlig(false);
    colTermMerknad = Kolonne(grid, merknader, "TermMerknad", "Merknad (karakterutskrift)", 300, 100,
                             BandKolonne::Type::Flerlinje);
    const int fravaer = grid.LeggTilBand(QStringLiteral("Fravær"));
    Kolonne(grid, fravaer, "FravDager", "Dager", 40, 20);
    Kolonne(grid, fravaer, "FravTimer", "Timer", 40, 20);
    Kolonne(grid, fravaer, "Permisjon", "Permisjon, år", 60, 20);
    grid.SettTabell(&dxMemMerknadGrid);
    // Shown by name; the table itself stays in number order for the project page.
    grid.Sorter(grid.FinnKolonne("ElevNavn"), Qt::AscendingOrder);

    grid.VedRedigert = [this] { MerknadGridEdited(); };
    grid.VedTast = [this](QKeyEvent& tast) { return MerknadGridKeyDown(VirtuellTast(tast.key())); };
    grid.VedDobbeltklikk = [this] { MerknadGridDblClick(); };
    // A move on this sheet leaves the grade remark panel on the grade sheet's own row.
    dxMemMerknadGrid.AfterScroll = [this] { dxMemGridAfterScroll(dxMemMerknadGrid); };
}

void TskjHoved::FyllMerknadGrid(int32_t klasseId) {
    MemTable& ark = dxMemMerknadGrid;
    MemTable& elevAr = tabeller.memElevAr;
    MemTable& elev = tabeller.memElev;
    {
        const Arkpause pause{MerknadGrid, ProsjektGrid};
        ark.Close();
        ark.Open();
        FilterKlasseId = klasseId;
        FiltrerElevAr();
        elevAr.SetFiltered(true);
        // The filter of memElev is on for the grade sheet; a student-year's student is found
        // whatever class the filter holds.
        const bool elevFiltrert = elev.Filtered();
        elev.SetFiltered(false);
        for (elevAr.First(); !elevAr.Eof(); elevAr.Next()) {
            const int32_t id = elevAr.AsInteger("Id");
            ark.Append();
            ark.SetAsInteger("ElevArId", id);
            if (elev.Locate("Id", {id})) {
                ark.SetAsString("ElevNr", elev.AsString("Nr"));
                ark.SetAsString("ElevNavn", elev.AsString("Navn"));
            }
            ark.SetAsString("Merknad", HentVitnemalMerknader(tabeller.memElevVitnemalMerknad, id));
            ark.SetAsString("TermMerknad", elevAr.AsString("TermMerknad"));
            // An absence never given reads as 0.
            ark.SetAsInteger("FravDager", elevAr.AsInteger("TermFravDager"));
            ark.SetAsInteger("Permisjon", elevAr.AsInteger("Permisjon"));
            ark.SetAsInteger("FravTimer", elevAr.AsInteger("TermFravTimer"));
            ark.SetAsString("ProsjektOverordnet", elevAr.AsString("ProsjektOverordnet"));
            ark.SetAsString("ProsjektDeltema", elevAr.AsString("ProsjektDeltema"));
            ark.Post();
        }
        elev.SetFiltered(elevFiltrert);
        ark.First();
    }
    elevAr.SetFiltered(false);
    tabeller.memElevVitnemalMerknad.SetFiltered(false);
    ValgtElevArId = 0;
}

std::string TskjHoved::HentVitnemalMerknader(MemTable& tabell, int32_t elevArId) {
    ValgtElevArId = elevArId;
    FiltrerVitnemalMerknad();
    tabell.SetFiltered(true);
    std::string tekst;
    for (tabell.First(); !tabell.Eof(); tabell.Next()) {
        // Lines are joined by LF CR, in that order, as the sheet has always shown them.
        if (!tekst.empty())
            tekst += "\n\r";
        tekst += tabell.AsString("Kode") + ": " + tabell.AsString("Merknad") + ".";
    }
    ValgtElevArId = 0;
    tabell.SetFiltered(false);
    return tekst;
}

} // namespace lumo
