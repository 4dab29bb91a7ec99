#include "Karaktertabell.h"

#include "Heltall.h"
#include "Rutiner.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>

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

// The field of a grade kind by its name, "F" and the id, built on the stack: its index, or what
// `finn` gives for a name the table lacks.
template <typename F> int FeltVedNavn(std::string_view id, F finn) {
    std::array<char, 16> navn;
    navn[0] = 'F';
    const size_t lengde = std::min(id.size(), navn.size() - 1);
    std::copy_n(id.data(), lengde, navn.data() + 1);
    return finn(std::string_view(navn.data(), lengde + 1));
}

// Raises the table's error for a grade kind without a field.
int FeltVedNavn(const MemTable& rader, std::string_view id) {
    return FeltVedNavn(id, [&](std::string_view navn) { return rader.FeltIndeks(navn); });
}

// -1 for a grade kind without a field.
int FinnFeltVedNavn(const MemTable& rader, std::string_view id) {
    return FeltVedNavn(id, [&](std::string_view navn) { return rader.FinnFelt(navn); });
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

// A kind whose field is found once is found by its id from then on; -1 for a grade whose kind
// has no field.
int KarakterRadBygger::Felt(std::string_view id) {
    const std::optional<int32_t> nokkel = TolkHeltall(id);
    if (!nokkel)
        return -1;
    if (auto kjent = felt_.find(*nokkel); kjent != felt_.end())
        return kjent->second;
    const int felt = FinnFeltVedNavn(rader_, id);
    if (felt >= 0)
        felt_.emplace(*nokkel, felt);
    return felt;
}

// The row put together from views of the tables' values and written in one go. False, with
// nothing written, where the row would fail: LeggTilRad then raises the error where it is. A
// grade that is a text is a view of the grade table's own bytes, which stay while the cursor
// moves on.
bool KarakterRadBygger::LeggTilHel(const MemTable& elev) {
    const FeltType karakterType = karakter_.Felter()[static_cast<size_t>(karakterTekst_)].type;
    const int radFelt[4] = {rader_.FinnFelt("ElevArId"), rader_.FinnFelt("ElevNr"),
                            rader_.FinnFelt("ElevNavn"), rader_.FinnFelt("KarakterIdMerknad")};
    if ((karakterType != FeltType::Tekst && karakterType != FeltType::Memo) ||
        std::find(std::begin(radFelt), std::end(radFelt), -1) != std::end(radFelt))
        return false;
    const int elevFelt[3] = {elev.FinnFelt("Id"), elev.FinnFelt("Nr"), elev.FinnFelt("Navn")};
    if (std::find(std::begin(elevFelt), std::end(elevFelt), -1) != std::end(elevFelt))
        return false;
    std::array<MemTable::Tallrom, 3> elevRom;
    radFelt_.assign(radFelt, radFelt + 3);
    radTekst_.resize(3);
    elev.AsStringViews(elevFelt, radTekst_, elevRom);
    merknader_ = ";";
    const int kolonner[4] = {karakterId_, karakterTekst_, merknad_, lererMerknad_};
    std::array<std::string_view, 4> verdi;
    std::array<MemTable::Tallrom, 4> rom;
    for (karakter_.First(); !karakter_.Eof(); karakter_.Next()) {
        karakter_.AsStringViews(kolonner, verdi, rom);
        const int felt = Felt(verdi[0]);
        if (felt < 0)
            return false;
        radFelt_.push_back(felt);
        radTekst_.push_back(verdi[1]);
        if (!verdi[2].empty() || !verdi[3].empty())
            (merknader_ += verdi[0]) += ';';
    }
    radFelt_.push_back(radFelt[3]);
    radTekst_.push_back(merknader_);
    return rader_.AppendRecord(radFelt_, radTekst_);
}

void KarakterRadBygger::LeggTil(const MemTable& elev) {
    if (LeggTilHel(elev))
        return;
    LeggTilRad(rader_, elev, karakter_, {karakterId_, karakterTekst_, merknad_, lererMerknad_},
               [this](std::string_view id) {
                   const int felt = Felt(id);
                   return felt >= 0 ? felt : FeltVedNavn(rader_, id);
               });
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
