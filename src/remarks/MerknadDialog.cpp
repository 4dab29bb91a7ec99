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

namespace lumo {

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
    MerknadGrid->SettTabell(&tabeller_.memElevVitnemalMerknad);
    MerknadGrid->VedRedigert = [] { DataEndret = true; };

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
    MerknadGrid->SettTabell(nullptr);
}

void TskjMerknad::showEvent(QShowEvent* hendelse) {
    QDialog::showEvent(hendelse);
    Sentrer(*this);
    MerknadGrid->setFocus();
}

void TskjMerknad::btnLeggTilClick() {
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
        merknader.SetAsString("Merknad",
                              liste.AsString(FilInfo.Malform == "NN" ? "MerknadNN" : "MerknadBM"));
        merknader.Post();
    }
    DataEndret = true;
}

void TskjMerknad::btnFjernClick() {
    const std::string tekst =
        FilInfo.Malform == "NN" ? "Er du sikker p\xE5 at du vil fjerne vald vitnem\xE5lsmerknad?"
                                : "Er du sikker p\xE5 at du vil fjerne valgt vitnem\xE5lsmerknad?";
    MemTable& merknader = tabeller_.memElevVitnemalMerknad;
    if (!merknader.Active() || merknader.RecordCount() == 0)
        return;
    if (!Meldingsboks().Sporsmal("Fjerne merknad", tekst, this))
        return;
    {
        const Arkpause pause{MerknadGrid};
        merknader.Delete();
    }
    DataEndret = true;
}

void TskjMerknad::btnLukkClick() {
    accept();
}

void VisMerknadDialog(QWidget* eier, Tabeller& tabeller) {
    if (!skjMerknad)
        skjMerknad = new TskjMerknad(eier, tabeller);
    skjMerknad->exec();
}

} // namespace lumo
