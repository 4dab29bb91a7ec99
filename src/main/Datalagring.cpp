// Writing the teacher's work into the data file: the file as the program found it is kept once
// per run, and a file another program changed since it was read is not written over unasked.

#include "Hoved.h"

#include "Filmerke.h"
#include "Meldinger.h"
#include "Opptatt.h"
#include "Programinfo.h"
#include "Rutiner.h"
#include "Tekstkoding.h"
#include "Ulagret.h"

#include <QStatusBar>

#include <ctime>

namespace lumo {

bool TskjHoved::LagreDatafil() {
    if (DataFilErEndret()) {
        if (!SkrivOverEndretFil())
            return false;
    } else {
        TaVarePaaForrige();
    }
    {
        Opptatt opptatt;
        LagreData(tabeller);
    }
    DataFilMerke = LesFilmerke(ProgramMappe + DataFilNavn);
    return true;
}

bool TskjHoved::SkrivOverEndretFil() {
    const bool nn = FilInfo.Malform == "NN";
    const std::string navn = LedigNavn(ProgramMappe, EndretFilNavn(std::time(nullptr)));
    const std::string sporsmal =
        nn ? "Lumo.dat er endra av eit anna program etter at Lumo las han.\r\n\r\nVil du skrive "
             "over han med arbeidet ditt? Fila slik ho er no, blir f\xF8rst teken vare p\xE5 "
             "som \xAB" +
                 navn + "\xBB.\r\n\r\nVel du Nei, blir arbeidet ikkje lagra no."
           : "Lumo.dat er endret av et annet program etter at Lumo leste den.\r\n\r\nVil du "
             "skrive over den med arbeidet ditt? Filen slik den er n\xE5, blir f\xF8rst tatt "
             "vare p\xE5 som \xAB" +
                 navn + "\xBB.\r\n\r\nVelger du Nei, blir arbeidet ikke lagret n\xE5.";
    if (!Meldingsboks().Sporsmal(ApplikasjonsTittel, sporsmal, this, Forvalg::Nei)) {
        statusBar()->showMessage(platform::TilQt(
            nn ? "Arbeidet er ikkje lagra: Lumo.dat er endra av eit anna program."
               : "Arbeidet er ikke lagret: Lumo.dat er endret av et annet program."));
        return false;
    }
    try {
        KopierHelFil(ProgramMappe + DataFilNavn, ProgramMappe + navn);
    } catch (const std::exception& feil) {
        Meldingsboks().Melding(
            (nn ? "Lumo.dat er ikkje skriven over, for fila kunne ikkje takast vare p\xE5 som "
                : "Lumo.dat er ikke skrevet over, for filen kunne ikke tas vare p\xE5 som ") +
            navn + ":\r\n" + feil.what());
        return false;
    }
    // The file as the program found it is no longer on the disk to be kept; the backup of an
    // earlier run stays rather than give way to this run's own saves.
    forrigeTatt_ = true;
    return true;
}

void TskjHoved::TaVarePaaForrige() {
    if (forrigeTatt_)
        return;
    try {
        KopierHelFil(ProgramMappe + DataFilNavn, ProgramMappe + ForrigeFilNavn);
        forrigeTatt_ = true;
    } catch (const std::exception& feil) {
        statusBar()->showMessage(
            platform::TilQt(std::string("Lumo-forrige.dat kunne ikke skrives: ") + feil.what()));
    }
}

} // namespace lumo
