// Shutdown when the main window is closed.

#include "Hoved.h"

#include "Opptatt.h"
#include "Rutiner.h"

#include <QCoreApplication>

namespace lumo {

void TskjHoved::AvsluttProgram() {
    LagreKaraktererTilMinnetabell();
    LagreMerknaderTilMinnetabell();
    if (DataEndret) {
        Opptatt opptatt;
        LagreData(tabeller);
    }
    Linjer().swap(DataLinjer);
    Linjer().swap(LagreLinjer);
    if (vedAvslutning_)
        vedAvslutning_();
    QCoreApplication::exit(0);
}

} // namespace lumo
