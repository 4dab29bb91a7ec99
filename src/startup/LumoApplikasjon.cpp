#include "LumoApplikasjon.h"

#include "Grense.h"
#include "Programinfo.h"

namespace lumo {

LumoApplikasjon::LumoApplikasjon(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplikasjonsTittel);
    // The program ends when its main window is closed (or when start-up gives up), never
    // because the last of the other windows went away.
    setQuitOnLastWindowClosed(false);
}

bool LumoApplikasjon::notify(QObject* mottaker, QEvent* hendelse) {
    bool resultat = false;
    VedGrensen([&] { resultat = QApplication::notify(mottaker, hendelse); });
    return resultat;
}

} // namespace lumo
