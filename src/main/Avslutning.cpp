// Shutdown when the main window is closed.

#include "Hoved.h"

#include "BandGrid.h"
#include "Opptatt.h"
#include "Rutiner.h"

#include <QCoreApplication>

namespace lumo {

bool TskjHoved::AvsluttArkRedigering() {
    for (BandGrid* grid : {dbgKarakter, MerknadGrid, ProsjektGrid})
        if (grid->EditorApen() && !grid->AvsluttRedigering())
            return false;
    return true;
}

bool TskjHoved::AvsluttProgram() {
    // A value the sheet refused is the teacher's to mend, not to lose with the window.
    if (!AvsluttArkRedigering())
        return false;
    LagreKaraktererTilMinnetabell();
    LagreMerknaderTilMinnetabell();
    if (DataEndret) {
        Opptatt opptatt;
        TaVarePaaForrige();
        LagreData(tabeller);
    }
    FjernUlagret();
    Linjer().swap(DataLinjer);
    Linjer().swap(LagreLinjer);
    if (vedAvslutning_)
        vedAvslutning_();
    QCoreApplication::exit(0);
    return true;
}

} // namespace lumo
