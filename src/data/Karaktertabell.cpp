#include "Karaktertabell.h"

#include "Rutiner.h"

namespace lumo {

void DefinerKarakterFelter(MemTable& rader, const MemTable& fag, const MemTable& art) {
    LeggTilFelt(rader, "ElevArId", FeltType::Heltall, 0);
    LeggTilFelt(rader, "ElevNr", FeltType::Heltall, 0);
    LeggTilFelt(rader, "ElevNavn", FeltType::Tekst, 40);
    LeggTilFelt(rader, "KarakterIdMerknad", FeltType::Tekst, 200);
    fag.ForHverPost([&](const RadVisning& f) {
        const int32_t fagId = f.AsInteger("Id");
        art.ForHverPost([&](const RadVisning& a) {
            if (a.AsInteger("FagId") != fagId)
                return;
            if (a.AsString("FeltType") == "Tekst")
                LeggTilFelt(rader, KarakterFelt(a.AsString("Id")), FeltType::Tekst,
                            a.AsInteger("Feltstorrelse"));
            else
                LeggTilFelt(rader, KarakterFelt(a.AsString("Id")), FeltType::Heltall, 0);
        });
    });
}

void LeggTilKarakterRad(MemTable& rader, const MemTable& elev, MemTable& karakter) {
    const int karakterId = karakter.FeltIndeks("KarakterId");
    const int karakterTekst = karakter.FeltIndeks("Karakter");
    const int merknad = karakter.FeltIndeks("Merknad");
    const int lererMerknad = karakter.FeltIndeks("LererMerknad");
    std::string merknader = ";";
    rader.Append();
    rader.SetAsString("ElevArId", elev.AsString("Id"));
    rader.SetAsString("ElevNr", elev.AsString("Nr"));
    rader.SetAsString("ElevNavn", elev.AsString("Navn"));
    for (karakter.First(); !karakter.Eof(); karakter.Next()) {
        const std::string id = karakter.AsString(karakterId);
        rader.SetAsString(KarakterFelt(id), karakter.AsString(karakterTekst));
        // A remark code alone is no remark to mark.
        if (!karakter.AsString(merknad).empty() || !karakter.AsString(lererMerknad).empty())
            merknader += id + ";";
    }
    rader.SetAsString("KarakterIdMerknad", merknader);
    rader.Post();
}

bool UrortKarakter(const FeltDef& felt, std::string_view lagret, std::string_view vist) {
    if (felt.type == FeltType::Tekst && lagret.size() > static_cast<size_t>(felt.storrelse))
        lagret = lagret.substr(0, static_cast<size_t>(felt.storrelse));
    return vist == lagret;
}

} // namespace lumo
