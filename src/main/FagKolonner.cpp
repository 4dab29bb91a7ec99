// Which subjects and grade kinds the grade sheet shows for a class, and their captions.

#include "Hoved.h"

#include "BandGrid.h"
#include "KarakterFelt.h"

#include <string>

namespace lumo {

void TskjHoved::VisFagKolonner(int32_t klasseId) {
    MemTable& klasse = tabeller.memKlasse;
    klasse.Locate("Id", {klasseId});
    const int32_t trinn = klasse.AsInteger("KlasseTrinn");
    const bool avgang = Avgangstermin(trinn);
    const QString standpunkt = avgang ? QStringLiteral("St.p.") : QStringLiteral("Termin");

    // The class's subject ids, each between commas (",12,15,20,"). A class without a subject
    // list shows no subject.
    std::string fagListe;
    if (tabeller.memKlasseFag.Locate("KlasseId", {klasseId}))
        fagListe = tabeller.memKlasseFag.AsString("FagIdListe");

    MemTable& art = tabeller.memFagKarakter;
    art.SetFiltered(false);
    for (art.First(); !art.Eof(); art.Next()) {
        BandKolonne* kolonne = dbgKarakter->FinnKolonne(KarakterFelt(art.AsString("Id")));
        if (!kolonne)
            continue; // a grade kind of no subject has no column
        const std::string fag = "," + std::to_string(art.AsInteger("FagId")) + ",";
        const bool iKlassen = fagListe.find(fag) != std::string::npos;
        dbgKarakter->SettBandSynlig(kolonne->Band(), iKlassen);
        kolonne->SettSynlig(iKlassen && (avgang || !art.AsBoolean("BareAvgang")));
        if (art.AsString("Navn") == "St.p.")
            kolonne->SettTekst(standpunkt);
    }
    if (BandKolonne* fag47 = dbgKarakter->FinnKolonne("F47"))
        fag47->SettTekst(QStringLiteral("Fag %1. klasse").arg(trinn));
    art.SetFiltered(true);
}

} // namespace lumo
