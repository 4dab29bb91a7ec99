#include "Karaktertabell.h"

#include "Rutiner.h"

#include <algorithm>
#include <array>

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

KarakterRadBygger::KarakterRadBygger(MemTable& rader, MemTable& karakter)
    : rader_(rader), karakter_(karakter), karakterId_(karakter.FeltIndeks("KarakterId")),
      karakterTekst_(karakter.FeltIndeks("Karakter")), merknad_(karakter.FeltIndeks("Merknad")),
      lererMerknad_(karakter.FeltIndeks("LererMerknad")) {}

// The field's name is built on the stack; a kind whose field is found once is found by its id
// from then on. A grade without a field raises the table's error each time.
int KarakterRadBygger::Felt(std::string_view id) {
    const bool tall = !id.empty();
    const int32_t nokkel = tall ? karakter_.AsInteger(karakterId_) : 0;
    if (tall)
        if (auto kjent = felt_.find(nokkel); kjent != felt_.end())
            return kjent->second;
    std::array<char, 16> navn;
    navn[0] = 'F';
    const size_t lengde = std::min(id.size(), navn.size() - 1);
    std::copy_n(id.data(), lengde, navn.data() + 1);
    const int felt = rader_.FeltIndeks({navn.data(), lengde + 1});
    if (tall)
        felt_.emplace(nokkel, felt);
    return felt;
}

void KarakterRadBygger::LeggTil(const MemTable& elev) {
    std::string merknader = ";";
    rader_.Append();
    rader_.SetAsString("ElevArId", elev.AsString("Id"));
    rader_.SetAsString("ElevNr", elev.AsString("Nr"));
    rader_.SetAsString("ElevNavn", elev.AsString("Navn"));
    MemTable::Tallrom rom, idRom;
    for (karakter_.First(); !karakter_.Eof(); karakter_.Next()) {
        const std::string_view id = karakter_.AsStringView(karakterId_, idRom);
        rader_.SetAsString(Felt(id), karakter_.AsStringView(karakterTekst_, rom));
        // A remark code alone is no remark to mark.
        if (!karakter_.AsStringView(merknad_, rom).empty() ||
            !karakter_.AsStringView(lererMerknad_, rom).empty())
            (merknader += id) += ';';
    }
    rader_.SetAsString("KarakterIdMerknad", merknader);
    rader_.Post();
}

void LeggTilKarakterRad(MemTable& rader, const MemTable& elev, MemTable& karakter) {
    KarakterRadBygger(rader, karakter).LeggTil(elev);
}

bool UrortKarakter(const FeltDef& felt, std::string_view lagret, std::string_view vist) {
    if (felt.type == FeltType::Tekst && lagret.size() > static_cast<size_t>(felt.storrelse))
        lagret = lagret.substr(0, static_cast<size_t>(felt.storrelse));
    return vist == lagret;
}

} // namespace lumo
