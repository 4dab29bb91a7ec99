// Program entry: the start-up window runs modally; when it leaves a main window behind, the
// program runs until that window is closed.

#include "Hoved.h"
#include "Logon.h"
#include "LumoApplikasjon.h"

int main(int argc, char** argv) {
    lumo::LumoApplikasjon applikasjon(argc, argv);

    lumo::skjLogon = new lumo::TskjLogon;
    lumo::skjLogon->exec();
    delete lumo::skjLogon;
    lumo::skjLogon = nullptr;

    int kode = 0;
    if (lumo::skjHoved)
        kode = applikasjon.exec();
    delete lumo::skjHoved;
    lumo::skjHoved = nullptr;
    return kode;
}
