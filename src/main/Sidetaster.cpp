/*
 * Decides Left and Right on a BandGrid from its focus position and editor state; focus moves only
 * once AvsluttRedigering succeeds.
 */
#include "Sidetaster.h"

#include "BandGrid.h"

namespace lumo {

namespace {

// The first shown column after "Nr" and "Navn".
constexpr int ForstePlass = 2;

} // namespace

bool VenstreTast(BandGrid& grid) {
    const int plass = grid.FokusPosisjon();
    if (!grid.EditorApen())
        return plass == ForstePlass;
    if (!grid.EditorMarkertTekst().isEmpty() || grid.EditorMarkor() != 0 || plass == ForstePlass)
        return false;
    if (grid.AvsluttRedigering())
        grid.SettFokusPosisjon(plass - 1);
    return true;
}

bool HoyreTast(BandGrid& grid, bool blirPaaSiste) {
    if (!grid.EditorApen() || !grid.EditorMarkertTekst().isEmpty() ||
        grid.EditorMarkor() != grid.EditorTekst().size())
        return false;
    const int neste = grid.FokusPosisjon() + 1;
    // With 5 shown columns and focus at 4, neste is 5, so the editor stays open.
    if (blirPaaSiste && neste >= static_cast<int>(grid.VisteKolonner().size()))
        return true;
    if (grid.AvsluttRedigering())
        grid.SettFokusPosisjon(neste);
    return true;
}

} // namespace lumo
