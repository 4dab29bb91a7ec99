// The grade sheet's rows: one per student of the class, with the student's grades.

#include "Hoved.h"

#include "BandGrid.h"
#include "Filterverdier.h"
#include "KarakterFelt.h"

#include <string>

namespace lumo {

void TskjHoved::FyllKarakterGrid(int32_t klasseId) {
    MemTable& rader = dxMemGrid;
    MemTable& elev = tabeller.memElev;
    MemTable& karakter = tabeller.memElevKarakter;

    dbgKarakter->StoppOppdatering();
    try {
        rader.Close();
        rader.Open();
        FiltrerElevKarakter();
        karakter.SetFiltered(true);
        FilterKlasseId = klasseId;
        FiltrerElev();

        const int karakterId = karakter.FeltIndeks("KarakterId");
        const int karakterTekst = karakter.FeltIndeks("Karakter");
        const int merknad = karakter.FeltIndeks("Merknad");
        const int lererMerknad = karakter.FeltIndeks("LererMerknad");
        // Students and their grades in table order: the later of two grades of one kind fills
        // the cell.
        for (elev.First(); !elev.Eof(); elev.Next()) {
            std::string merknader = ";";
            rader.Append();
            rader.SetAsString("ElevArId", elev.AsString("Id"));
            rader.SetAsString("ElevNr", elev.AsString("Nr"));
            rader.SetAsString("ElevNavn", elev.AsString("Navn"));
            FilterElevArId = elev.AsInteger("Id");
            FiltrerElevKarakter();
            for (karakter.First(); !karakter.Eof(); karakter.Next()) {
                const std::string id = karakter.AsString(karakterId);
                rader.SetAsString(KarakterFelt(id), karakter.AsString(karakterTekst));
                // A remark code alone is no remark to mark.
                if (!karakter.AsString(merknad).empty() || !karakter.AsString(lererMerknad).empty())
                    merknader += id + ";";
            }
            rader.SetAsString("KarakterIdMerknad", merknader);
            rader.Post();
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
