// Grade entry: checking a finished cell edit against the grade kind's pick list, clearing a
// grade, filling a pick-list column's list, and keeping the remark panel on the focused grade.

#include "Hoved.h"

#include "BandGrid.h"
#include "KarakterFelt.h"
#include "MerknadListe.h"
#include "MerknadPanel.h"
#include "Rutiner.h"
#include "Tegnsett.h"
#include "Tekstkoding.h"

#include <QScopedValueRollback>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lumo {

int32_t TskjHoved::FokusKarakterId() const {
    const BandKolonne* kolonne = dbgKarakter->FokusKolonne();
    if (!ErKarakterKolonne(kolonne))
        return 0;
    return KarakterIdFraFelt(kolonne->Felt());
}

void TskjHoved::dbgKarakterEdited() {
    MemTable& rader = dxMemGrid;
    if (!rader.IsEditing())
        return;
    const BandKolonne* kolonne = dbgKarakter->FokusKolonne();
    if (!ErKarakterKolonne(kolonne))
        return;
    const std::string& felt = kolonne->Felt();
    // The editor only lets in what Windows-1252 holds.
    const std::optional<std::string> godtatt = GodtattKarakter(
        felt, platform::Til1252(dbgKarakter->EditorTekst()).value_or(std::string()));
    if (godtatt && godtatt->empty()) {
        SlettKarakter();
        return;
    }
    if (!godtatt) {
        // Not a value of the list: the cell goes back to what it held, without a word.
        rader.Cancel();
        return;
    }
    const std::string& tekst = *godtatt;
    const int32_t karakterId = KarakterIdFraFelt(felt);
    const int32_t elevArId = rader.AsInteger("ElevArId");
    const auto redigert = std::make_pair(elevArId, karakterId);
    const std::optional<Karakterpost> foer =
        KarakterSomLagres(karakterId, elevArId, dbgKarakter->VerdiForRedigering(),
                          RedigerteKarakterer.count(redigert) > 0);
    DataEndret = true;
    rader.SetAsString(felt, tekst);
    rader.Post();
    // Stored as typed even where the cell reads as the stored grade did: a grade longer than
    // its column shows cut, and the teacher's value replaces it whole.
    RedigerteKarakterer.insert(redigert);
    RegistrerKarakter(karakterId, elevArId, foer,
                      KarakterSomLagres(karakterId, elevArId, rader.AsString(felt), true), -1);
}

std::optional<std::string> TskjHoved::GodtattKarakter(const std::string& felt,
                                                      const std::string& tekst) const {
    if (Trim(tekst).empty())
        return std::string();
    if (ErFritekstFelt(felt))
        return tekst;
    // The grade kind's pick list, read without moving a filter: the recovery copy asks too.
    const int32_t karakterId = KarakterIdFraFelt(felt);
    std::optional<int32_t> listeId;
    tabeller.memFagKarakter.ForHverPost([&](const RadVisning& art) {
        if (!listeId && art.AsInteger("Id") == karakterId)
            listeId = art.AsInteger("ValglisteID");
    });
    const std::string soker = platform::StoreBokstaver(TekstForKolon(tekst));
    std::optional<std::string> verdi;
    tabeller.memValgListe.ForHverPost([&](const RadVisning& valg) {
        if (verdi || valg.AsInteger("ListeId") != listeId.value_or(0))
            return;
        std::string kandidat = valg.AsString("Verdi");
        if (platform::StoreBokstaver(kandidat) == soker)
            verdi = std::move(kandidat);
    });
    return verdi;
}

void TskjHoved::KarakterColumnCloseUp(QString& verdi, bool& godta) {
    if (verdi.isEmpty()) {
        godta = false;
        return;
    }
    godta = true;
    // The list's texts come from the table, so they convert both ways.
    verdi = platform::TilQt(TekstForKolon(platform::Til1252(verdi).value_or(std::string())));
}

void TskjHoved::dbgKarakterChangeColumn() {
    VisKarakterCelle();
}

bool TskjHoved::VisPanelForKarakter() {
    // The panel belongs to a grade: without a student, or off a grade cell, it shows nothing
    // and takes nothing, so that nothing is typed there to be thrown away.
    const bool karakter =
        dxMemGrid.Active() && dxMemGrid.RecordCount() > 0 && FokusKarakterId() != 0;
    panelMerknad->setEnabled(karakter);
    if (!karakter) {
        QScopedValueRollback<bool> viser(ViserMerknad, true);
        VisMerknad(0, 0);
    }
    return karakter;
}

void TskjHoved::VisKarakterCelle() {
    if (!VisPanelForKarakter())
        return;
    BandKolonne* kolonne = dbgKarakter->FokusKolonne();
    const int32_t karakterId = FokusKarakterId();
    VisMerknad(karakterId, dxMemGrid.AsInteger("ElevArId"));
    if (kolonne->Redigering() != BandKolonne::Type::Valgliste || !kolonne->Valg().isEmpty())
        return;
    VelgValgliste(karakterId);
    QStringList valg;
    MemTable& liste = tabeller.memValgListe;
    const int tekstFelt = liste.FeltIndeks("Tekst");
    for (liste.First(); !liste.Eof(); liste.Next())
        valg.append(platform::TilQt(liste.AsString(tekstFelt)));
    kolonne->SettValg(valg);
    // The whole list in view: it never scrolls.
    kolonne->SettListeRader(static_cast<int>(valg.size()));
}

void TskjHoved::dxMemGridAfterScroll(MemTable&) {
    QScopedValueRollback<bool> viser(ViserMerknad, true);
    if (VisPanelForKarakter())
        VisMerknad(FokusKarakterId(), dxMemGrid.AsInteger("ElevArId"));
}

void TskjHoved::SlettKarakter() {
    MemTable& rader = dxMemGrid;
    const BandKolonne* kolonne = dbgKarakter->FokusKolonne();
    if (!ErKarakterKolonne(kolonne) || !rader.Active() || rader.RecordCount() == 0)
        return;
    const std::string& felt = kolonne->Felt();
    const int32_t karakterId = KarakterIdFraFelt(felt);
    const int32_t elevArId = rader.AsInteger("ElevArId");
    // Called from a finished edit, the row holds the typed blanks already.
    const std::string celle =
        rader.IsEditing() ? dbgKarakter->VerdiForRedigering() : rader.AsString(felt);
    const auto redigert = std::make_pair(elevArId, karakterId);
    const std::optional<Karakterpost> foer =
        KarakterSomLagres(karakterId, elevArId, celle, RedigerteKarakterer.count(redigert) > 0);
    RedigerteKarakterer.erase(redigert);
    if (!rader.IsEditing())
        rader.Edit();
    rader.SetAsString(felt, "");
    rader.Post();

    MemTable& karakter = tabeller.memElevKarakter;
    // The grade goes with its remarks, at once.
    int plass = -1;
    if (karakter.Locate("KarakterId;ElevArId", {karakterId, elevArId})) {
        plass = karakter.RecNo();
        karakter.Delete();
    }
    RegistrerKarakter(karakterId, elevArId, foer, std::nullopt, plass);

    std::string merknader = rader.AsString("KarakterIdMerknad");
    if (FjernMerknadId(merknader, KarakterIdTekst(felt))) {
        rader.Edit();
        rader.SetAsString("KarakterIdMerknad", merknader);
        rader.Post();
    }
    DataEndret = true;
}

} // namespace lumo
