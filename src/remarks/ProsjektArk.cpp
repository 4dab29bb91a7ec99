// The project sheet: the overall theme and the sub-theme of each student's project, shown on
// two lines per student from the term remark sheet's own table.

#include "Hoved.h"

#include "BandGrid.h"
#include "Elevkolonner.h"
#include "Rutiner.h"
#include "Tastkoder.h"

#include <QKeyEvent>

#include <string>

namespace lumo {

void TskjHoved::ByggProsjektKolonner() {
    BandGrid& grid = *ProsjektGrid;
    grid.SettFetCelleTekst(true);
    // Each student's row holds the two themes one above the other, with a thicker line under.
    grid.SettRadHoyde(36);
    grid.SettRadLinjeBredde(2);
    grid.SettFyllBredde(true);
    grid.SettRedigerVedKlikk(true);
    // The students stay in number order: no header click sorts them.
    grid.SettSorterbar(false);
    ByggElevband(grid, {40, 40, 150, 100}, {"ElevArId"});
    grid.SettVisBandTekster(false);
    const int tema = grid.LeggTilBand();
    grid.SettBandLinjer(tema, 2);
    struct Tema {
        const char* felt;
        const char* tekst;
    };
    int linje = 0;
    for (const Tema& t :
         {Tema{"ProsjektOverordnet", "Overordnet tema"}, {"ProsjektDeltema", "Deltema"}}) {
        BandKolonne* kolonne = grid.LeggTilKolonne();
        kolonne->SettFelt(t.felt);
        kolonne->SettTekst(QString::fromLatin1(t.tekst));
        kolonne->SettBand(tema);
        kolonne->SettLinje(linje++);
        kolonne->SettBredde(300);
        kolonne->SettMinBredde(100);
    }
    grid.SettBandBredde(0, 154);
    grid.SettBandBredde(tema, 513);
    grid.SettTabell(&dxMemMerknadGrid);
    grid.VedRedigert = [this] { ProsjektGridEdited(); };
    grid.VedTast = [this](QKeyEvent& tast) {
        return ProsjektGridKeyDown(VirtuellTast(tast.key()));
    };
}

void TskjHoved::ProsjektGridEdited() {
    DataEndret = true;
    const BandKolonne* kolonne = ProsjektGrid->FokusKolonne();
    MemTable& ark = dxMemMerknadGrid;
    if (kolonne && ark.IsEditing())
        RegistrerElevAr(tabProsjekt, ark.AsInteger("ElevArId"), kolonne->Felt(),
                        ProsjektGrid->VerdiForRedigering(), ark.AsString(kolonne->Felt()));
}

bool TskjHoved::ProsjektGridKeyDown(uint16_t tast) {
    BandGrid& grid = *ProsjektGrid;
    MemTable& ark = dxMemMerknadGrid;
    const BandKolonne* kolonne = grid.FokusKolonne();
    // An edit is in progress from the first key typed into a cell, before the table hears of
    // it: Delete then removes characters, and Left moves the caret.
    const bool redigerer = grid.EditorApen() || ark.IsEditing();
    switch (tast) {
    case Vk::PageUp:
    case Vk::PageDown:
        ByttFlipp(tast);
        return true;
    case Vk::Left:
        return !redigerer && kolonne && kolonne->Felt() == "ProsjektOverordnet";
    case Vk::Insert:
        return true;
    case Vk::Delete: {
        if (redigerer || !kolonne || kolonne->KunLes() || !ark.Active() || ark.RecordCount() == 0)
            return false;
        const std::string foer = ark.AsString(kolonne->Felt());
        ark.Edit();
        ark.SetAsString(kolonne->Felt(), "");
        ark.Post();
        DataEndret = true;
        RegistrerElevAr(tabProsjekt, ark.AsInteger("ElevArId"), kolonne->Felt(), foer, "");
        return true;
    }
    default:
        return false;
    }
}

} // namespace lumo
