// The term remark sheet's handlers: its keys, a finished edit, and the double click that opens
// the diploma remark dialog.

#include "Hoved.h"

#include "BandGrid.h"
#include "Filterverdier.h"
#include "MerknadDialog.h"
#include "Rutiner.h"
#include "Sidetaster.h"
#include "Tastkoder.h"

#include <QComboBox>

#include <string>

namespace lumo {

namespace {

// A column counts as a number column when its field name does not contain "Merknad" anywhere;
// every other field is treated as a number.
bool ErTallkolonne(const BandKolonne& kolonne) {
    return kolonne.Felt().find("Merknad") == std::string::npos;
}

} // namespace

void TskjHoved::MerknadGridEdited() {
    DataEndret = true;
    // Blanks in a number clear it to 0, as Delete does.
    const BandKolonne* kolonne = MerknadGrid->FokusKolonne();
    MemTable& ark = dxMemMerknadGrid;
    // Nothing is done unless a column has focus and the sheet's table is in edit mode.
    if (!kolonne || !ark.IsEditing())
        return;
    if (ErTallkolonne(*kolonne) && ark.AsString(kolonne->Felt()).empty())
        ark.SetAsInteger(kolonne->Felt(), 0);
    // The grid's editing value goes in as the before value and the table's field, after any
    // clearing to 0 above, as the after value.
    RegistrerElevAr(tabMerknad, ark.AsInteger("ElevArId"), kolonne->Felt(),
                    MerknadGrid->VerdiForRedigering(), ark.AsString(kolonne->Felt()));
}

bool TskjHoved::MerknadGridKeyDown(uint16_t tast) {
    BandGrid& grid = *MerknadGrid;
    // Read once before the switch: true while an inline editor is open in the focused cell.
    const bool aapen = grid.EditorApen();
    // True means the key is handled here and goes no further; false lets the grid handle it as
    // usual.
    switch (tast) {
    case Vk::PageUp:
    case Vk::PageDown:
        ByttFlipp(tast);
        return true;
    case Vk::Left:
        return VenstreTast(grid);
    case Vk::Right:
        return HoyreTast(grid, true);
    case Vk::Up:
    case Vk::Down: {
        const bool opp = tast == Vk::Up;
        // With no open editor, or a caret not on the editor's first or last line, false lets the
        // grid or editor move as usual.
        if (!aapen || !(opp ? grid.EditorPaaForsteLinje() : grid.EditorPaaSisteLinje()))
            return false;
        const int rad = grid.VistRad();
        // At the top or bottom row the key is swallowed and nothing moves; otherwise the row
        // changes only if the edit closes, e.g. Up on row 3 goes to row 2.
        const bool kant = opp ? rad <= 0 : rad >= grid.AntallRader() - 1;
        if (!kant && grid.AvsluttRedigering())
            grid.SettVistRad(opp ? rad - 1 : rad + 1);
        return true;
    }
    // Insert is swallowed so it never reaches the grid.
    case Vk::Insert:
        return true;
    case Vk::Delete: {
        // Only a value at rest is cleared: in an open editor Delete removes characters.
        const BandKolonne* kolonne = grid.FokusKolonne();
        MemTable& ark = dxMemMerknadGrid;
        if (aapen || ark.IsEditing() || !kolonne || kolonne->KunLes() || !ark.Active() ||
            ark.RecordCount() == 0)
            return false;
        const std::string foer = ark.AsString(kolonne->Felt());
        ark.Edit();
        // A number column becomes "0" and a remark column empty, as blanking a number does after
        // an edit.
        ark.SetAsString(kolonne->Felt(), ErTallkolonne(*kolonne) ? "0" : "");
        ark.Post();
        DataEndret = true;
        RegistrerElevAr(tabMerknad, ark.AsInteger("ElevArId"), kolonne->Felt(), foer,
                        ark.AsString(kolonne->Felt()));
        return true;
    }
    default:
        return false;
    }
}

void TskjHoved::MerknadGridDblClick() {
    if (MerknadGrid->FokusKolonne() != colMerknad || dxMemMerknadGrid.RecordCount() == 0)
        return;
    MemTable& merknader = tabeller.memElevVitnemalMerknad;
    // ValgtElevArId is set before FiltrerVitnemalMerknad runs and is put back to 0 on every way
    // out, thrown or not.
    ValgtElevArId = dxMemMerknadGrid.AsInteger("ElevArId");
    FiltrerVitnemalMerknad();
    merknader.SetFiltered(true);
    try {
        // Copied so the callback keeps this student's id even after ValgtElevArId is reset.
        const int32_t elevArId = ValgtElevArId;
        VisMerknadDialog(this, tabeller, [this, elevArId](const Vitnemalendring& endring) {
            RegistrerVitnemal(elevArId, endring);
        });
    } catch (...) {
        merknader.SetFiltered(false);
        ValgtElevArId = 0;
        throw;
    }
    merknader.SetFiltered(false);
    ValgtElevArId = 0;
    // What was typed on the sheet survives the refill that shows the changed remarks.
    LagreMerknaderTilMinnetabell();
    // The refill is for the class now chosen in cbKlasse.
    FyllMerknadGrid(cbKlasse->currentData().toInt());
}

} // namespace lumo
