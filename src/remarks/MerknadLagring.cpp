// Storing the remark sheet into the student-year table.

#include "Hoved.h"

#include "Arkpause.h"
#include "BandGrid.h"

#include <optional>

namespace lumo {

void TskjHoved::LagreMerknaderTilMinnetabell() {
    // Text still in a cell's editor is ended as any edit is, so that it is not lost.
    for (BandGrid* grid : {MerknadGrid, ProsjektGrid})
        if (grid->EditorApen() && !grid->AvsluttRedigering())
            grid->AvbrytRedigering();
    MemTable& ark = dxMemMerknadGrid;
    if (!ark.Active())
        return;
    if (ark.IsEditing())
        ark.Post();

    const Arkpause pause{MerknadGrid, ProsjektGrid};
    std::optional<int32_t> gjeldende;
    if (ark.RecordCount() > 0)
        gjeldende = ark.AsInteger("ElevArId");
    MemTable& elevAr = tabeller.memElevAr;
    for (ark.First(); !ark.Eof(); ark.Next()) {
        // Every sheet row came from a student-year row.
        if (!elevAr.Locate("Id", {ark.AsInteger("ElevArId")}))
            continue;
        elevAr.Edit();
        elevAr.SetAsString("TermMerknad", ark.AsString("TermMerknad"));
        elevAr.SetAsInteger("TermFravDager", ark.AsInteger("FravDager"));
        elevAr.SetAsInteger("TermFravTimer", ark.AsInteger("FravTimer"));
        elevAr.SetAsInteger("Permisjon", ark.AsInteger("Permisjon"));
        elevAr.SetAsString("ProsjektOverordnet", ark.AsString("ProsjektOverordnet"));
        elevAr.SetAsString("ProsjektDeltema", ark.AsString("ProsjektDeltema"));
        elevAr.Post();
    }
    ark.First();
    if (gjeldende)
        ark.Locate("ElevArId", {*gjeldende});
}

} // namespace lumo
