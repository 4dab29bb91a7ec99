// The diploma remarks of one student-year.

#include "MerknadDialog.h"

#include "Arkpause.h"
#include "BandGrid.h"
#include "Dialoghjelp.h"
#include "Filterverdier.h"
#include "Grense.h"
#include "Meldinger.h"
#include "OppslagDialog.h"
#include "Rutiner.h"
#include "Tabeller.h"

#include <QPushButton>

#include <utility>

namespace lumo {

// A guarded pointer: if the dialog is destroyed it reads as null, and VisMerknadDialog makes a new
// one.
QPointer<TskjMerknad> skjMerknad;

TskjMerknad::TskjMerknad(QWidget* eier, Tabeller& tabeller) : QDialog(eier), tabeller_(tabeller) {
    SomVerktoyvindu(*this, QStringLiteral("Redigering av merknad"), {500, 253});
    MerknadGrid = LagDialoggrid(*this, {0, 9, 398, 235});
    BandKolonne* kode = MerknadGrid->LeggTilKolonne();
    kode->SettFelt("Kode");
    kode->SettTekst(QStringLiteral("Kode"));
    kode->SettBredde(200);
    kode->SettMinBredde(80);
    kode->SettKunLes(true);
    kode->SettFarge(QColor(0xC0, 0xDC, 0xC0));
    BandKolonne* merknad = MerknadGrid->LeggTilKolonne(BandKolonne::Type::Flerlinje);
    merknad->SettFelt("Merknad");
    merknad->SettTekst(QStringLiteral("Merknad"));
    merknad->SettBredde(600);
    merknad->SettMinBredde(100);
    MerknadGrid->SettRedigerVedKlikk(true);
    // The grid edits memElevVitnemalMerknad directly, so each edit lands in the table at once.
    MerknadGrid->SettTabell(&tabeller_.memElevVitnemalMerknad);
    // DataEndret is set after every edit, but a change is reported only when the text differs; the
    // report has the default type Endret, with `foer` taken from the grid's VerdiForRedigering and
    // `etter` from the table.
    MerknadGrid->VedRedigert = [this] {
        DataEndret = true;
        MemTable& merknader = tabeller_.memElevVitnemalMerknad;
        Vitnemalendring endring;
        endring.plass = Plass();
        endring.foer = MerknadGrid->VerdiForRedigering();
        endring.etter = merknader.AsString("Merknad");
        if (endring.foer != endring.etter)
            Meld(endring);
    };

    btnLeggTil = LagKnapp(*this, QStringLiteral("Legg til"), {412, 9, 75, 25});
    btnFjern = LagKnapp(*this, QStringLiteral("Fjern"), {412, 41, 75, 25});
    btnLukk = LagKnapp(*this, QStringLiteral("Lukk"), {412, 219, 75, 25});
    connect(btnLeggTil, &QPushButton::clicked, this,
            [this] { VedGrensen([this] { btnLeggTilClick(); }); });
    connect(btnFjern, &QPushButton::clicked, this,
            [this] { VedGrensen([this] { btnFjernClick(); }); });
    connect(btnLukk, &QPushButton::clicked, this, [this] { btnLukkClick(); });
}

TskjMerknad::~TskjMerknad() {
    // The table outlives the dialog, so the grid lets go of it here, before the grid itself goes
    // with the dialog's children.
    MerknadGrid->SettTabell(nullptr);
}

void TskjMerknad::showEvent(QShowEvent* hendelse) {
    QDialog::showEvent(hendelse);
    // Centred at every show, after the base class has shown it, so the owner's current position
    // counts.
    Sentrer(*this);
    MerknadGrid->setFocus();
}

void TskjMerknad::btnLeggTilClick() {
    // Nothing changes when the lookup is cancelled or its Id is not in memVitnemalmerknad.
    const std::optional<int32_t> valgt = VisOppslag(this, tabeller_);
    if (!valgt)
        return;
    MemTable& liste = tabeller_.memVitnemalmerknad;
    if (!liste.Locate("Id", {*valgt}))
        return;
    MemTable& merknader = tabeller_.memElevVitnemalMerknad;
    {
        const Arkpause pause{MerknadGrid};
        // A remark added here has no Id of its own yet; the administration system gives it one.
        merknader.Append();
        merknader.SetAsInteger("Id", 0);
        merknader.SetAsInteger("ElevArId", ValgtElevArId);
        merknader.SetAsString("Kode", liste.AsString("Kode"));
        // Nynorsk text for exactly "NN", Bokmål for any other value.
        merknader.SetAsString("Merknad",
                              liste.AsString(FilInfo.Malform == "NN" ? "MerknadNN" : "MerknadBM"));
        merknader.Post();
    }
    DataEndret = true;
    // Reported after Post, so Plass and Post describe the record just added.
    Meld({Vitnemalendring::Type::LagtTil, Plass(), Post(), {}, {}});
}

void TskjMerknad::btnFjernClick() {
    const std::string tekst =
        FilInfo.Malform == "NN" ? "Er du sikker p\xE5 at du vil fjerne vald vitnem\xE5lsmerknad?"
                                : "Er du sikker p\xE5 at du vil fjerne valgt vitnem\xE5lsmerknad?";
    MemTable& merknader = tabeller_.memElevVitnemalMerknad;
    // An inactive or empty table has nothing to remove, and no question is asked.
    if (!merknader.Active() || merknader.RecordCount() == 0)
        return;
    if (!Meldingsboks().Sporsmal("Fjerne merknad", tekst, this))
        return;
    // Place and fields are taken before Delete, since afterwards the current record is another
    // one.
    const Vitnemalendring endring{Vitnemalendring::Type::Fjernet, Plass(), Post(), {}, {}};
    {
        const Arkpause pause{MerknadGrid};
        merknader.Delete();
    }
    DataEndret = true;
    Meld(endring);
}

void TskjMerknad::btnLukkClick() {
    accept();
}

// RecNo is counted from 0 among the records of ValgtElevArId; the walk goes through every record
// and returns the row of the matching one. Example: rows with ElevArId 5, 7, 5, 5, ValgtElevArId 5
// and RecNo 1 give row 2. It gives -1 when no record matches.
int TskjMerknad::Plass() const {
    // The filter shows the student-year's records in table order: the n-th of them.
    const MemTable& merknader = tabeller_.memElevVitnemalMerknad;
    const int nr = merknader.RecNo();
    int plass = -1;
    int sett = 0;
    int rad = 0;
    merknader.ForHverPost([&](const RadVisning& post) {
        if (plass < 0 && post.AsInteger("ElevArId") == ValgtElevArId && sett++ == nr)
            plass = rad;
        ++rad;
    });
    return plass;
}

// One text per field, in the order of the table's Felter.
std::vector<std::string> TskjMerknad::Post() const {
    const MemTable& merknader = tabeller_.memElevVitnemalMerknad;
    std::vector<std::string> post;
    for (const FeltDef& felt : merknader.Felter())
        post.push_back(merknader.AsString(felt.navn));
    return post;
}

void TskjMerknad::Meld(const Vitnemalendring& endring) const {
    // Without a listener the change is told to no one.
    if (VedEndring)
        VedEndring(endring);
}

void VisMerknadDialog(QWidget* eier, Tabeller& tabeller,
                      std::function<void(const Vitnemalendring&)> vedEndring) {
    // The dialog is reused across calls; VedEndring is replaced each time, so only the latest
    // caller hears of changes, and exec blocks until the dialog closes.
    if (!skjMerknad)
        skjMerknad = new TskjMerknad(eier, tabeller);
    skjMerknad->VedEndring = std::move(vedEndring);
    skjMerknad->exec();
}

} // namespace lumo
