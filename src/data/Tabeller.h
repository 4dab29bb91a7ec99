#pragma once

#include "MemTable.h"

namespace lumo {

// The ten data tables. The main window owns one instance; the core, the tool and the tests
// make their own.
struct Tabeller {
    MemTable memKlasse{"memKlasse"};
    MemTable memElev{"memElev"};
    MemTable memElevAr{"memElevAr"};
    MemTable memFag{"memFag"};
    MemTable memFagKarakter{"memFagKarakter"};
    MemTable memValgListe{"memValgListe"};
    MemTable memElevKarakter{"memElevKarakter"};
    MemTable memKlasseFag{"memKlasseFag"};
    MemTable memElevVitnemalMerknad{"memElevVitnemalMerknad"};
    MemTable memVitnemalmerknad{"memVitnemalmerknad"};
};

} // namespace lumo
