// Storing the grade sheet into the grade table.

#include "Hoved.h"

#include "Arkpause.h"
#include "BandGrid.h"
#include "KarakterFelt.h"
#include "Rutiner.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumo {

void TskjHoved::LagreKaraktererTilMinnetabell() {
    // Text still in a cell's editor is ended as any edit is: checked, and then stored or
    // dropped. Left open, it would never reach the table.
    if (dbgKarakter->EditorApen() && !dbgKarakter->AvsluttRedigering())
        dbgKarakter->AvbrytRedigering();
    // The panel's texts belong to the focused grade: stored first, so that a grade and its
    // remarks reach the table together.
    if (cbMerknadEndret || edMerknadEndret || memMerknadEndret)
        edMerknadExit();
    MemTable& rader = dxMemGrid;
    if (rader.IsEditing())
        rader.Post();

    // The shown grade columns as (field in the sheet, grade kind); a grade kind the class does
    // not show keeps its records as they are.
    std::vector<std::pair<int, int32_t>> kolonner;
    if (rader.Active())
        for (const BandKolonne* kolonne : dbgKarakter->VisteKolonner())
            if (ErKarakterKolonne(kolonne))
                kolonner.emplace_back(rader.FeltIndeks(kolonne->Felt()),
                                      KarakterIdFraFelt(kolonne->Felt()));

    const Arkpause pause{dbgKarakter};
    {
        std::optional<int32_t> gjeldende;
        if (rader.Active() && rader.RecordCount() > 0)
            gjeldende = rader.AsInteger("ElevArId");
        MemTable& karakter = tabeller.memElevKarakter;
        const int karakterFelt = karakter.FeltIndeks("Karakter");
        const int merknad = karakter.FeltIndeks("Merknad");
        const int lererMerknad = karakter.FeltIndeks("LererMerknad");
        if (rader.Active()) {
            const int elevArFelt = rader.FeltIndeks("ElevArId");
            for (rader.First(); !rader.Eof(); rader.Next()) {
                const int32_t elevArId = rader.AsInteger(elevArFelt);
                for (const auto& [felt, karakterId] : kolonner) {
                    const std::string verdi = rader.AsString(felt);
                    const bool blank = Trim(verdi).empty();
                    if (karakter.Locate("KarakterId;ElevArId", {karakterId, elevArId})) {
                        if (blank && karakter.AsString(lererMerknad).empty() &&
                            karakter.AsString(merknad).empty()) {
                            karakter.Delete();
                        } else if (RedigerteKarakterer.count({elevArId, karakterId}) ||
                                   !UrortKarakter(rader.Felter()[felt],
                                                  karakter.AsString(karakterFelt), verdi)) {
                            karakter.Edit();
                            karakter.SetAsString(karakterFelt, verdi);
                            karakter.Post();
                        }
                    } else if (!blank) {
                        karakter.Append();
                        karakter.SetAsString("KarakterId", std::to_string(karakterId));
                        karakter.SetAsString("ElevArId", std::to_string(elevArId));
                        karakter.SetAsString(karakterFelt, verdi);
                        karakter.Post();
                    }
                }
            }
            // The grade table holds the sheet's values now.
            RedigerteKarakterer.clear();
            rader.First();
            if (gjeldende)
                rader.Locate("ElevArId", {*gjeldende});
        }
    }
}

} // namespace lumo
