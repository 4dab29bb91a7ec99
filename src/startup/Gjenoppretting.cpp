#include "Gjenoppretting.h"

#include "Filer.h"
#include "Meldinger.h"
#include "Programinfo.h"
#include "Rutiner.h"
#include "Tekstkoding.h"
#include "Ulagret.h"

#include <QDateTime>
#include <QFileInfo>

#include <string>
#include <utility>

namespace lumo {

namespace {

// True when the lines load into tables as the data file's would.
bool Laster(Linjer linjer) {
    if (!HarHodenokkel(linjer))
        return false;
    Tabeller prove;
    DataLinjer.swap(linjer);
    bool lastet = true;
    try {
        OpprettTabeller(prove);
        LesTabeller(prove);
    } catch (const std::exception&) {
        lastet = false;
    }
    DataLinjer.swap(linjer);
    return lastet;
}

} // namespace

bool TilbyUlagretArbeid() {
    const std::string kopi = ProgramMappe + UlagretFilNavn;
    if (!platform::FilFinnes(kopi))
        return false;
    const bool nn = FilInfo.Malform == "NN";
    const QDateTime kept = QFileInfo(platform::TilQt(kopi)).lastModified();
    const std::string tilSide =
        ProgramMappe +
        NavnMedTid(UlagretFilNavn, static_cast<std::time_t>(kept.toSecsSinceEpoch()));
    const std::string navnTilSide = tilSide.substr(ProgramMappe.size());
    const auto leggTilSide = [&] { return platform::GiNyttNavn(kopi, tilSide); };

    const auto tidKopi = platform::EndretTid(kopi);
    const auto tidData = platform::EndretTid(ProgramMappe + DataFilNavn);
    if (!tidKopi || (tidData && *tidKopi <= *tidData)) {
        // The data file was written after the copy: the copy is kept, out of the way.
        leggTilSide();
        return false;
    }
    Linjer linjer;
    try {
        linjer = LesLinjer(kopi);
    } catch (const std::exception&) {
        linjer.clear();
    }
    if (!Laster(linjer)) {
        leggTilSide();
        Meldingsboks().Melding(
            nn ? "Lumo tok vare p\xE5 arbeid som ikkje vart lagra, men kopien kan ikkje lesast. "
                 "Han er lagd til sides som \xAB" +
                     navnTilSide + "\xBB.\r\n\r\nLumo startar fr\xE5 Lumo.dat."
               : "Lumo tok vare p\xE5 arbeid som ikke ble lagret, men kopien kan ikke leses. Den "
                 "er lagt til side som \xAB" +
                     navnTilSide + "\xBB.\r\n\r\nLumo starter fra Lumo.dat.");
        return false;
    }
    const std::string naar =
        platform::Til1252(kept.toString(QStringLiteral("dd.MM.yyyy 'kl.' HH.mm"))).value_or("");
    const std::string sporsmal =
        nn ? "Lumo vart ikkje avslutta som vanleg sist. Arbeid som ikkje vart lagra, vart teke "
             "vare p\xE5, sist " +
                 naar +
                 ".\r\n\r\nVil du hente tilbake dette arbeidet?\r\n\r\nVel du Nei, blir kopien "
                 "lagd til sides som \xAB" +
                 navnTilSide + "\xBB, og Lumo startar fr\xE5 Lumo.dat."
           : "Lumo ble ikke avsluttet som vanlig sist. Arbeid som ikke ble lagret, ble tatt vare "
             "p\xE5, sist " +
                 naar +
                 ".\r\n\r\nVil du hente tilbake dette arbeidet?\r\n\r\nVelger du Nei, blir "
                 "kopien lagt til side som \xAB" +
                 navnTilSide + "\xBB, og Lumo starter fra Lumo.dat.";
    if (!Meldingsboks().Sporsmal(ApplikasjonsTittel, sporsmal, nullptr, Forvalg::Ja)) {
        leggTilSide();
        return false;
    }
    DataLinjer.swap(linjer);
    return true;
}

} // namespace lumo
