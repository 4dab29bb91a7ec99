#include "Gjenoppretting.h"

#include "Filer.h"
#include "Filskriving.h"
#include "Meldinger.h"
#include "Programinfo.h"
#include "Rutiner.h"
#include "Tekstkoding.h"
#include "Ulagret.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumo {

namespace {

// True when the lines load into tables as the data file's would; they are lent to DataLinjer
// for the trial and given back as they were.
bool Laster(Linjer& linjer) {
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

QDateTime SistEndret(const std::string& sti) {
    return QFileInfo(platform::TilQt(sti)).lastModified();
}

// The name a file of kept work gets when it is put aside: "Lumo-ulagret" with the time it was
// last written, never one that is taken.
std::string TilSideNavn(const std::string& sti) {
    const auto tid = static_cast<std::time_t>(SistEndret(sti).toSecsSinceEpoch());
    return LedigNavn(ProgramMappe, NavnMedTid(UlagretFilNavn, tid));
}

std::string LeggTilSide(const std::string& sti) {
    const std::string navn = TilSideNavn(sti);
    platform::GiNyttNavn(sti, ProgramMappe + navn);
    return navn;
}

// Work that may be offered back: the recovery copy, or a temporary file that a write killed
// just before its rename left whole.
struct Kandidat {
    std::string sti;
    std::int64_t tid = 0;
    Linjer linjer;
};

void MeldOdelagtKopi(const std::string& navnTilSide) {
    const bool nn = FilInfo.Malform == "NN";
    Meldingsboks().Melding(
        nn ? "Lumo tok vare p\xE5 arbeid som ikkje vart lagra, men kopien kan ikkje lesast. Han "
             "er lagd til sides som \xAB" +
                 navnTilSide + "\xBB.\r\n\r\nLumo startar fr\xE5 Lumo.dat."
           : "Lumo tok vare p\xE5 arbeid som ikke ble lagret, men kopien kan ikke leses. Den er "
             "lagt til side som \xAB" +
                 navnTilSide + "\xBB.\r\n\r\nLumo starter fra Lumo.dat.");
}

bool SporOmAaHenteTilbake(const Kandidat& kandidat) {
    const bool nn = FilInfo.Malform == "NN";
    const std::string navnTilSide = TilSideNavn(kandidat.sti);
    const std::string naar =
        platform::Til1252(
            SistEndret(kandidat.sti).toString(QStringLiteral("dd.MM.yyyy 'kl.' HH.mm")))
            .value_or("");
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
    return Meldingsboks().Sporsmal(ApplikasjonsTittel, sporsmal, nullptr, Forvalg::Ja);
}

} // namespace

bool TilbyUlagretArbeid() {
    const std::string kopi = ProgramMappe + UlagretFilNavn;
    std::vector<std::string> stier;
    if (platform::FilFinnes(kopi))
        stier.push_back(kopi);
    // A write killed before its rename: of the save, which may hold the teacher's last save
    // whole, or of the recovery copy.
    for (const char* navn : {DataFilNavn, UlagretFilNavn})
        for (std::string& fil : platform::Tempfiler(ProgramMappe + navn))
            stier.push_back(std::move(fil));

    const auto tidData = platform::EndretTid(ProgramMappe + DataFilNavn);
    std::optional<Kandidat> nyest;
    for (const std::string& sti : stier) {
        const bool tempfil = sti != kopi;
        const std::optional<std::string> bytes = LesBytes(sti);
        // What cannot be read now is left as it is, for someone to look at.
        if (!bytes)
            continue;
        Linjer linjer = DelLinjer(Komplementer(*bytes));
        if (!Laster(linjer)) {
            // The half of a file a killed write left holds nothing that can be used; a recovery
            // copy that does not load is kept all the same, for someone to look at.
            if (tempfil)
                platform::SlettFil(sti);
            else
                MeldOdelagtKopi(LeggTilSide(sti));
            continue;
        }
        const auto tid = platform::EndretTid(sti);
        // Work older than the data file was saved after it was kept, or the data file was
        // replaced since; either way it is kept, out of the way.
        if (!tid || (tidData && *tid <= *tidData) || (nyest && nyest->tid >= *tid)) {
            LeggTilSide(sti);
            continue;
        }
        if (nyest)
            LeggTilSide(nyest->sti);
        nyest = Kandidat{sti, *tid, std::move(linjer)};
    }
    if (!nyest)
        return false;
    if (!SporOmAaHenteTilbake(*nyest)) {
        LeggTilSide(nyest->sti);
        return false;
    }
    // Work taken back is the recovery copy from now on: kept until the next save or an orderly
    // close, and offered again should this run end the same way.
    if (nyest->sti != kopi)
        platform::GiNyttNavn(nyest->sti, kopi);
    DataLinjer.swap(nyest->linjer);
    return true;
}

} // namespace lumo
