// The lookup of diploma remarks to add.

#include "OppslagDialog.h"

#include "BandGrid.h"
#include "Dialoghjelp.h"
#include "Meldinger.h"
#include "Rutiner.h"
#include "Tabeller.h"

#include <QKeyEvent>
#include <QPushButton>

namespace lumo {

// One dialog serves the whole run; the QPointer becomes null if it is destroyed, and VisOppslag
// then builds a new one.
QPointer<TskjOppslag> skjOppslag;

TskjOppslag::TskjOppslag(QWidget* eier, Tabeller& tabeller) : QDialog(eier), tabeller_(tabeller) {
    SomVerktoyvindu(*this, QStringLiteral("Oppslag"), {444, 413});
    OppslagGrid = LagDialoggrid(*this, {8, 8, 427, 369});
    OppslagGrid->SettHeleRader(true);
    BandKolonne* kode = OppslagGrid->LeggTilKolonne();
    kode->SettFelt("Kode");
    kode->SettTekst(QStringLiteral("Kode"));
    kode->SettBredde(200);
    kode->SettMinBredde(80);
    kode->SettKunLes(true);
    // Its field is set again by FormShow on every showing, by the file's language form.
    BandKolonne* merknad = OppslagGrid->LeggTilKolonne(BandKolonne::Type::Flerlinje);
    merknad->SettFelt("MerknadBM");
    merknad->SettBredde(600);
    merknad->SettMinBredde(100);
    merknad->SettKunLes(true);
    // The list opens on its first row; later showings keep the row last chosen.
    tabeller_.memVitnemalmerknad.First();
    OppslagGrid->SettTabell(&tabeller_.memVitnemalmerknad);

    btnOk = LagKnapp(*this, QStringLiteral("Ok"), {280, 382, 75, 25});
    btnAvbryt = LagKnapp(*this, QStringLiteral("Avbryt"), {360, 382, 75, 25});
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // Enter on a row and a double click choose it, as Ok does.
    OppslagGrid->VedDobbeltklikk = [this] { btnOkClick(); };
    OppslagGrid->VedTast = [this](QKeyEvent& tast) {
        if (tast.key() != Qt::Key_Return && tast.key() != Qt::Key_Enter)
            return false;
        btnOkClick();
        return true;
    };
    connect(btnAvbryt, &QPushButton::clicked, this, [this] { btnAvbrytClick(); });
}

TskjOppslag::~TskjOppslag() {
    // The table belongs to tabeller_, not to the dialog, so the grid lets go of it before the
    // dialog goes.
    OppslagGrid->SettTabell(nullptr);
}

void TskjOppslag::showEvent(QShowEvent* hendelse) {
    // The base class runs first, then FormShow on every showing, not only the first.
    QDialog::showEvent(hendelse);
    FormShow();
}

void TskjOppslag::FormShow() {
    BandKolonne* merknad = OppslagGrid->Kolonne(1);
    // "NN" picks the Nynorsk field; any other language form gives the Bokmål one.
    merknad->SettFelt(FilInfo.Malform == "NN" ? "MerknadNN" : "MerknadBM");
    merknad->SettTekst(QStringLiteral("Merknad"));
    // Cleared so Valgt() gives nothing after Avbryt or a closed window rather than an earlier
    // choice.
    valgt_.reset();
    Sentrer(*this);
    OppslagGrid->setFocus();
}

void TskjOppslag::btnOkClick() {
    MemTable& liste = tabeller_.memVitnemalmerknad;
    // An inactive or empty list gives 0, and any Id below 1 counts as no choice: the message shows
    // and the dialog stays open.
    const int32_t id = liste.Active() && liste.RecordCount() > 0 ? liste.AsInteger("Id") : 0;
    if (id < 1) {
        Meldingsboks().Melding(
            FilInfo.Malform == "NN"
                ? "Du m\xE5 velje ein merknad fr\xE5 lista du vil leggje til fyrst."
                : "Du m\xE5 velge en merknad fra listen du vil legge til f\xF8rst.");
        return;
    }
    // Stored before accept so the caller of exec can read it through Valgt().
    valgt_ = id;
    accept();
}

void TskjOppslag::btnAvbrytClick() {
    reject();
}

std::optional<int32_t> VisOppslag(QWidget* eier, Tabeller& tabeller) {
    if (!skjOppslag)
        skjOppslag = new TskjOppslag(eier, tabeller);
    if (skjOppslag->exec() != QDialog::Accepted)
        return std::nullopt;
    return skjOppslag->Valgt();
}

} // namespace lumo
