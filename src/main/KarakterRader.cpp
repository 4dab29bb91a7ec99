// The grade sheet's rows: one per student of the class, with the student's grades.

#include "Hoved.h"

#include "BandGrid.h"
#include "Filterverdier.h"
#include "Karaktertabell.h"

namespace lumo {

void TskjHoved::FyllKarakterGrid(int32_t klasseId) {
    MemTable& rader = dxMemGrid;
    MemTable& elev = tabeller.memElev;
    MemTable& karakter = tabeller.memElevKarakter;

    dbgKarakter->StoppOppdatering();
    RedigerteKarakterer.clear();
    try {
        rader.Close();
        rader.Open();
        FiltrerElevKarakter();
        karakter.SetFiltered(true);
        FilterKlasseId = klasseId;
        FiltrerElev();

        // Students and their grades in table order: the later of two grades of one kind fills
        // the cell.
        for (elev.First(); !elev.Eof(); elev.Next()) {
            FilterElevArId = elev.AsInteger("Id");
            FiltrerElevKarakter();
            LeggTilKarakterRad(rader, elev, karakter);
        }
        rader.First();
    } catch (...) {
        // The rows finished so far stay. The student whose row was being built is left out:
        // a row missing some of its grades would clear them when the sheet is stored.
        if (rader.IsEditing())
            rader.Cancel();
        dbgKarakter->FortsettOppdatering();
        karakter.SetFiltered(false);
        throw;
    }
    dbgKarakter->FortsettOppdatering();
    // Every other reader of the grades sees them all.
    karakter.SetFiltered(false);
}

} // namespace lumo
