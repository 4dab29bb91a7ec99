// Undo and redo of the teacher's changes. Each change is taken as it is made, as the data
// tables will hold it before and after; undoing it stores the sheets, puts the tables back,
// refills the sheets and shows where it happened, so that the file written afterwards holds
// what it held before the change.

#include "Hoved.h"

#include "BandGrid.h"
#include "Filterverdier.h"
#include "Grense.h"
#include "Karaktertabell.h"
#include "Meldinger.h"
#include "Postplass.h"
#include "Rutiner.h"

#include <QComboBox>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUndoStack>

#include <utility>

namespace lumo {

namespace {

// A change already made when it is taken: the first redo, which the stack runs on taking it,
// does nothing.
class Angresteg : public QUndoCommand {
public:
    // bruk is called with true to put back the state from before the change, and with false for
    // the state after it.
    Angresteg(TskjHoved& hoved, const QString& tekst, Endringssted sted,
              std::function<void(bool foer)> bruk)
        : QUndoCommand(tekst), hoved_(hoved), sted_(std::move(sted)), bruk_(std::move(bruk)) {}

    void undo() override { Bruk(true); }
    void redo() override {
        // QUndoStack::push calls redo at once, but the change is already in the tables then.
        // exchange therefore returns true on that first call only, and every later redo applies
        // the after-state.
        if (std::exchange(forste_, false))
            return;
        Bruk(false);
    }

private:
    void Bruk(bool foer) {
        // Running through BrukEndring sets angrer_ while bruk_ changes the tables, so those
        // changes are not pushed as steps of their own.
        VedGrensen([&] { hoved_.BrukEndring(sted_, [&] { bruk_(foer); }); });
    }

    TskjHoved& hoved_;
    Endringssted sted_;
    std::function<void(bool)> bruk_;
    bool forste_ = true;
};

} // namespace

// Open edits are finished first, so a value still in an editor or remark field is stored before
// the step. If a sheet refuses its value, nothing is undone.
void TskjHoved::Angre() {
    if (AvsluttVentendeEndringer())
        Angrestakk->undo();
}

// As in Angre, nothing is redone while a sheet refuses its value.
void TskjHoved::GjorOm() {
    if (AvsluttVentendeEndringer())
        Angrestakk->redo();
}

bool TskjHoved::AvsluttVentendeEndringer() {
    if (!AvsluttArkRedigering())
        return false;
    if (cbMerknadEndret || edMerknadEndret || memMerknadEndret)
        edMerknadExit();
    return true;
}

void TskjHoved::RegistrerEndring(const QString& tekst, Endringssted sted,
                                 std::function<void(bool foer)> bruk) {
    // While a step is being applied, any registration is dropped. Pushing a new step then would
    // also clear the redo history.
    if (angrer_)
        return;
    Angrestakk->push(new Angresteg(*this, tekst, std::move(sted), std::move(bruk)));
}

void TskjHoved::BrukEndring(const Endringssted& sted, const std::function<void()>& endre) {
    // The rollback restores angrer_ on every way out of this method.
    QScopedValueRollback<bool> vakt(angrer_, true);
    // A class id not in the combo gives -1 and leaves the current class showing. Signals are
    // blocked so that setCurrentIndex does not run the handler; cbKlasseChange is then called
    // once, explicitly.
    const int klasse = cbKlasse->findData(sted.klasseId);
    if (klasse >= 0 && klasse != cbKlasse->currentIndex()) {
        {
            const QSignalBlocker stille(cbKlasse);
            cbKlasse->setCurrentIndex(klasse);
        }
        cbKlasseChange();
    } else {
        // When the class stays the same, the sheets' values are stored in the tables first, so
        // endre works on what the sheets hold.
        LagreKaraktererTilMinnetabell();
        LagreMerknaderTilMinnetabell();
    }
    endre();
    // Marks the data as changed, so closing the window (AvsluttProgram) asks to save.
    DataEndret = true;
    VisKlasse(sted.klasseId);
    pgSider->setCurrentWidget(sted.side);
    BandGrid* ark = AktivtArk();
    // The row table searched depends on the sheet now active: dxMemGrid for the grade sheet,
    // otherwise the remark grid's table.
    MemTable& rader = ark == dbgKarakter ? dxMemGrid : dxMemMerknadGrid;
    if (rader.Active() && rader.RecordCount() > 0)
        rader.Locate("ElevArId", {sted.elevArId});
    if (BandKolonne* kolonne = ark->FinnKolonne(sted.felt))
        ark->SettFokusKolonne(kolonne);
    VisKarakterCelle();
    // Focus is set only on a shown window.
    if (isVisible())
        ark->setFocus();
}

std::optional<Karakterpost> TskjHoved::KarakterSomLagres(int32_t karakterId, int32_t elevArId,
                                                         const std::string& celle, bool redigert) {
    // As the grade sheet's store will leave it.
    MemTable& karakter = tabeller.memElevKarakter;
    // Four cases decide the result. With no record and a blank cell, no record will exist. With no
    // record and text in the cell, the record holds just the grade. With a record, a blank cell
    // and neither Merknad nor LererMerknad, the record will be gone. Otherwise the record's fields
    // are kept, and only the grade may change.
    const bool blank = Trim(celle).empty();
    if (!karakter.Locate("KarakterId;ElevArId", {karakterId, elevArId})) {
        if (blank)
            return std::nullopt;
        return Karakterpost{celle, {}, {}, {}};
    }
    Karakterpost post{karakter.AsString("Karakter"), karakter.AsString("MerknadKode"),
                      karakter.AsString("Merknad"), karakter.AsString("LererMerknad")};
    if (blank && post.merknad.empty() && post.lererMerknad.empty())
        return std::nullopt;
    // The grade's column must exist in dxMemGrid; the index is cast without checking it.
    const FeltDef& felt =
        dxMemGrid.Felter()[static_cast<size_t>(dxMemGrid.FeltIndeks(KarakterFelt(karakterId)))];
    // The cell replaces the stored grade unless it was not edited and UrortKarakter holds the
    // stored form to be untouched by it.
    if (redigert || !UrortKarakter(felt, post.karakter, celle))
        post.karakter = celle;
    return post;
}

void TskjHoved::RegistrerKarakter(int32_t karakterId, int32_t elevArId,
                                  std::optional<Karakterpost> foer,
                                  std::optional<Karakterpost> etter, int plass) {
    // An unchanged record registers no step.
    if (foer == etter)
        return;
    const Endringssted sted{cbKlasse->currentData().toInt(), tabKarakter, elevArId,
                            KarakterFelt(karakterId)};
    RegistrerEndring(
        QStringLiteral("Karakter"), sted,
        [this, karakterId, elevArId, foer = std::move(foer), etter = std::move(etter),
         plass](bool tilbake) {
            const std::optional<Karakterpost>& post = tilbake ? foer : etter;
            MemTable& karakter = tabeller.memElevKarakter;
            const bool finnes = karakter.Locate("KarakterId;ElevArId", {karakterId, elevArId});
            // No record on this side of the change means the record is deleted, if it is there.
            if (!post) {
                if (finnes)
                    karakter.Delete();
                return;
            }
            if (!finnes) {
                // Back at its old place, so that the file keeps its order.
                std::vector<std::string> felter;
                for (const FeltDef& felt : karakter.Felter()) {
                    const std::string& navn = felt.navn;
                    felter.push_back(navn == "KarakterId"     ? std::to_string(karakterId)
                                     : navn == "ElevArId"     ? std::to_string(elevArId)
                                     : navn == "Karakter"     ? post->karakter
                                     : navn == "MerknadKode"  ? post->merknadKode
                                     : navn == "Merknad"      ? post->merknad
                                     : navn == "LererMerknad" ? post->lererMerknad
                                                              : std::string());
                }
                // Undo puts a deleted record back at its old position plass when that is known.
                // Redo, or an unknown plass, appends it at the end.
                SettInnVed(karakter, tilbake && plass >= 0 ? plass : karakter.RecordCount(),
                           felter);
                return;
            }
            // An existing record has all four of its values overwritten, including any that are
            // blank.
            karakter.Edit();
            karakter.SetAsString("Karakter", post->karakter);
            karakter.SetAsString("MerknadKode", post->merknadKode);
            karakter.SetAsString("Merknad", post->merknad);
            karakter.SetAsString("LererMerknad", post->lererMerknad);
            karakter.Post();
        });
}

void TskjHoved::RegistrerElevAr(QWidget* side, int32_t elevArId, const std::string& felt,
                                std::string foer, std::string etter) {
    if (foer == etter)
        return;
    // The sheet's absence fields have names of their own in the student-year table.
    std::string tabellfelt = felt;
    if (felt == "FravDager")
        tabellfelt = "TermFravDager";
    else if (felt == "FravTimer")
        tabellfelt = "TermFravTimer";
    // The place keeps the sheet's field name for finding the column, while the table is written
    // under tabellfelt.
    const Endringssted sted{cbKlasse->currentData().toInt(), side, elevArId, felt};
    RegistrerEndring(QString::fromStdString(felt), sted,
                     [this, elevArId, tabellfelt, foer = std::move(foer),
                      etter = std::move(etter)](bool tilbake) {
                         MemTable& elevAr = tabeller.memElevAr;
                         // A student-year no longer in the table leaves the step doing nothing.
                         if (!elevAr.Locate("Id", {elevArId}))
                             return;
                         elevAr.Edit();
                         elevAr.SetAsString(tabellfelt, tilbake ? foer : etter);
                         elevAr.Post();
                     });
}

} // namespace lumo
