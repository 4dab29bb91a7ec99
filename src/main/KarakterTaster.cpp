// The grade sheet's own keys, where they differ from the grid's. Letter keys and modifiers are
// not looked at: Ctrl+Home is Home.

#include "Hoved.h"

#include "BandGrid.h"
#include "Sidetaster.h"
#include "Tastkoder.h"

#include <vector>

namespace lumo {

namespace {

// The first grade column's shown position, after "Nr" and "Navn".
constexpr int ForsteKarakterPlass = 2;

} // namespace

bool TskjHoved::dbgKarakterKeyDown(uint16_t tast) {
    BandGrid& grid = *dbgKarakter;
    const bool aapen = grid.EditorApen();
    const int plass = grid.FokusPosisjon();
    switch (tast) {
    case Vk::PageUp:
    case Vk::PageDown:
        ByttFlipp(tast);
        return true;
    case Vk::End: {
        if (aapen)
            return false;
        // The last column with a cell: an empty subject's band holds none.
        const std::vector<BandKolonne*> viste = grid.VisteKolonner();
        int siste = static_cast<int>(viste.size()) - 1;
        while (siste > plass && viste[static_cast<size_t>(siste)]->Felt().empty())
            --siste;
        grid.SettFokusPosisjon(siste);
        return true;
    }
    case Vk::Home:
        if (aapen)
            return false;
        if (plass > ForsteKarakterPlass)
            grid.SettFokusPosisjon(ForsteKarakterPlass);
        return true;
    case Vk::Left:
        return VenstreTast(grid);
    case Vk::Right:
        return HoyreTast(grid, false);
    case Vk::Insert:
        return true;
    case Vk::Delete: {
        // Only a grade at rest is deleted: in an open editor Delete removes characters.
        const BandKolonne* kolonne = grid.FokusKolonne();
        if (aapen || dxMemGrid.IsEditing() || !kolonne || kolonne->KunLes())
            return false;
        SlettKarakter();
        return true;
    }
    default:
        return false;
    }
}

} // namespace lumo
