// Shutdown when the main window is closed.

#include "Hoved.h"

#include "BandGrid.h"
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
    // A save the teacher called off keeps the window, and the work in it, open.
    if (DataEndret && !LagreDatafil())
        return false;
    FjernUlagret();
    Linjer().swap(DataLinjer);
    Linjer().swap(LagreLinjer);
    if (vedAvslutning_)
        vedAvslutning_();
    QCoreApplication::exit(0);
    return true;
}

} // namespace lumo
