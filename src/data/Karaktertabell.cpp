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

namespace {

// The field of a grade kind by its name, "F" and the id, built on the stack.
int FeltVedNavn(const MemTable& rader, std::string_view id) {
    std::array<char, 16> navn;
    navn[0] = 'F';
    const size_t lengde = std::min(id.size(), navn.size() - 1);
    std::copy_n(id.data(), lengde, navn.data() + 1);
    return rader.FeltIndeks({navn.data(), lengde + 1});
}

// One student's row, the grades read as views; `felt(id)` gives a grade kind's field.
template <typename F>
void LeggTilRad(MemTable& rader, const MemTable& elev, MemTable& karakter,
                const std::array<int, 4>& kolonner, F&& felt) {
    const auto [karakterId, karakterTekst, merknad, lererMerknad] = kolonner;
    std::string merknader = ";";
    rader.Append();
    rader.SetAsString("ElevArId", elev.AsString("Id"));
    rader.SetAsString("ElevNr", elev.AsString("Nr"));
    rader.SetAsString("ElevNavn", elev.AsString("Navn"));
    MemTable::Tallrom rom, idRom;
    for (karakter.First(); !karakter.Eof(); karakter.Next()) {
        const std::string_view id = karakter.AsStringView(karakterId, idRom);
        rader.SetAsString(felt(id), karakter.AsStringView(karakterTekst, rom));
        // A remark code alone is no remark to mark.
        if (!karakter.AsStringView(merknad, rom).empty() ||
            !karakter.AsStringView(lererMerknad, rom).empty())
            (merknader += id) += ';';
    }
    rader.SetAsString("KarakterIdMerknad", merknader);
    rader.Post();
}

std::array<int, 4> Kolonner(const MemTable& karakter) {
    return {karakter.FeltIndeks("KarakterId"), karakter.FeltIndeks("Karakter"),
            karakter.FeltIndeks("Merknad"), karakter.FeltIndeks("LererMerknad")};
}

} // namespace

KarakterRadBygger::KarakterRadBygger(MemTable& rader, MemTable& karakter)
    : rader_(rader), karakter_(karakter), karakterId_(karakter.FeltIndeks("KarakterId")),
      karakterTekst_(karakter.FeltIndeks("Karakter")), merknad_(karakter.FeltIndeks("Merknad")),
      lererMerknad_(karakter.FeltIndeks("LererMerknad")) {}

// A kind whose field is found once is found by its id from then on. A grade without a field
// raises the table's error each time.
int KarakterRadBygger::Felt(std::string_view id) {
    if (id.empty())
        return FeltVedNavn(rader_, id);
    const int32_t nokkel = karakter_.AsInteger(karakterId_);
    if (auto kjent = felt_.find(nokkel); kjent != felt_.end())
        return kjent->second;
    const int felt = FeltVedNavn(rader_, id);
    felt_.emplace(nokkel, felt);
    return felt;
}

void KarakterRadBygger::LeggTil(const MemTable& elev) {
    LeggTilRad(rader_, elev, karakter_, {karakterId_, karakterTekst_, merknad_, lererMerknad_},
               [this](std::string_view id) { return Felt(id); });
}

// One student, as a class change fills the sheet: nothing is kept for the next.
void LeggTilKarakterRad(MemTable& rader, const MemTable& elev, MemTable& karakter) {
    LeggTilRad(rader, elev, karakter, Kolonner(karakter),
               [&rader](std::string_view id) { return FeltVedNavn(rader, id); });
}

bool UrortKarakter(const FeltDef& felt, std::string_view lagret, std::string_view vist) {
    if (felt.type == FeltType::Tekst && lagret.size() > static_cast<size_t>(felt.storrelse))
        lagret = lagret.substr(0, static_cast<size_t>(felt.storrelse));
    return vist == lagret;
}

} // namespace lumo
