// The grade remark panel's handlers: showing the remarks of the focused grade and storing what
// the teacher writes there into the grade table.

#include "Hoved.h"

#include "BandGrid.h"
#include "Grense.h"
#include "KarakterFelt.h"
#include "MerknadKoder.h"
#include "MerknadListe.h"
#include "MerknadPanel.h"
#include "Rutiner.h"
#include "Tekstkoding.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <optional>
#include <string>

namespace lumo {

void TskjHoved::KoblMerknadPanel() {
    panelMerknad->VedInn = [this](QWidget* kontroll) {
        VedGrensen([this, kontroll] {
            if (kontroll == cbMerknad)
                cbMerknadEnter();
            else if (kontroll == edMerknad)
                edMerknadEnter();
            else
                memMerknadEnter();
        });
    };
    panelMerknad->VedUt = [this](QWidget*) { VedGrensen([this] { edMerknadExit(); }); };
    // The code box's change is the teacher's: a choice from the list or typing. Setting its
    // text from the program is neither.
    connect(cbMerknad, &QComboBox::activated, this,
            [this] { VedGrensen([this] { cbMerknadChange(); }); });
    connect(cbMerknad->lineEdit(), &QLineEdit::textEdited, this, [this] {
        // A code typed in full chooses its entry, with its standard text; any other text is no
        // entry of the list.
        QLineEdit* linje = cbMerknad->lineEdit();
        const QString tekst = linje->text();
        const int markor = linje->cursorPosition();
        {
            const QSignalBlocker stille(cbMerknad);
            const int valgt =
                tekst.isEmpty() ? -1 : cbMerknad->findText(tekst, Qt::MatchFixedString);
            cbMerknad->setCurrentIndex(valgt);
            if (valgt < 0)
                linje->setText(tekst);
            linje->setCursorPosition(markor);
        }
        VedGrensen([this] { cbMerknadChange(); });
    });
    connect(edMerknad, &QLineEdit::textChanged, this,
            [this] { VedGrensen([this] { edMerknadChange(); }); });
    connect(memMerknad, &QPlainTextEdit::textChanged, this,
            [this] { VedGrensen([this] { memMerknadChange(); }); });
}

void TskjHoved::FyllCBMerknad() {
    cbMerknad->clear();
    for (const MerknadKode& kode : MerknadKoder(FilInfo.Skolear))
        cbMerknad->addItem(QString::fromLatin1(kode.kode), kode.nummer);
    cbMerknad->setCurrentIndex(-1);
}

void TskjHoved::VisMerknad(int32_t karakterId, int32_t elevArId) {
    // Showing a grade's remarks is not a change by the teacher: nothing is marked for storing.
    QScopedValueRollback<bool> viser(ViserMerknad, true);
    MemTable& karakter = tabeller.memElevKarakter;
    QString kode, tekst, utskrift;
    if (karakterId != 0 && karakter.Locate("KarakterId;ElevArId", {karakterId, elevArId})) {
        kode = platform::TilQt(karakter.AsString("MerknadKode"));
        tekst = platform::TilQt(karakter.AsString("Merknad"));
        utskrift = platform::TilQtLinjer(karakter.AsString("LererMerknad"));
    }
    if (memMerknad->toPlainText() != utskrift)
        memMerknad->setPlainText(utskrift);
    if (edMerknad->text() != tekst)
        edMerknad->setText(tekst);
    // A stored code is shown as it stands: no entry is chosen, so its standard text does not
    // replace the stored one.
    cbMerknad->setCurrentIndex(-1);
    cbMerknad->setEditText(kode);
}

void TskjHoved::cbMerknadEnter() {
    panelMerknad->Marker(cbMerknad);
}

void TskjHoved::edMerknadEnter() {
    panelMerknad->Marker(edMerknad);
}

void TskjHoved::memMerknadEnter() {
    panelMerknad->Marker(memMerknad);
}

void TskjHoved::cbMerknadChange() {
    if (!ViserMerknad)
        cbMerknadEndret = 1;
    const int valgt = cbMerknad->currentIndex();
    const int nummer = valgt < 0 ? 0 : cbMerknad->itemData(valgt).toInt();
    edMerknad->setText(StandardMerknad(nummer, FilInfo.Malform));
}

void TskjHoved::edMerknadChange() {
    if (!ViserMerknad)
        edMerknadEndret = 1;
}

void TskjHoved::memMerknadChange() {
    if (!ViserMerknad)
        memMerknadEndret = 1;
}

void TskjHoved::edMerknadExit() {
    panelMerknad->Avmerk();
    if (!cbMerknadEndret && !edMerknadEndret && !memMerknadEndret)
        return;
    DataEndret = true;
    const BandKolonne* kolonne = dbgKarakter->FokusKolonne();
    if (!ErKarakterKolonne(kolonne))
        return; // the marks stay for the next store
    MemTable& rader = dxMemGrid;
    if (!rader.Active() || rader.RecordCount() == 0) {
        // No student, no grade to hold the remarks.
        cbMerknadEndret = edMerknadEndret = memMerknadEndret = 0;
        return;
    }
    const std::string id(KarakterIdTekst(kolonne->Felt()));
    const int32_t karakterId = KarakterIdFraFelt(kolonne->Felt());
    const int32_t elevArId = rader.AsInteger("ElevArId");
    // The controls refuse what the file cannot carry, so every text converts.
    const std::string kode = platform::Til1252(cbMerknad->currentText()).value_or(std::string());
    const std::string tekst = platform::Til1252(edMerknad->text()).value_or(std::string());
    const std::string utskrift =
        platform::Til1252Linjer(memMerknad->toPlainText()).value_or(std::string());

    const std::string celle = rader.AsString(kolonne->Felt());
    const bool redigert = RedigerteKarakterer.count({elevArId, karakterId}) > 0;
    const std::optional<Karakterpost> foer =
        KarakterSomLagres(karakterId, elevArId, celle, redigert);
    MemTable& karakter = tabeller.memElevKarakter;
    const int plass =
        karakter.Locate("KarakterId;ElevArId", {karakterId, elevArId}) ? karakter.RecNo() : -1;
    if (plass >= 0) {
        karakter.Edit();
    } else {
        karakter.Append();
        karakter.SetAsString("KarakterId", id);
        karakter.SetAsString("ElevArId", std::to_string(elevArId));
        karakter.SetAsString("Karakter", "");
    }
    karakter.SetAsString("MerknadKode", kode);
    karakter.SetAsString("Merknad", tekst);
    karakter.SetAsString("LererMerknad", utskrift);
    karakter.Post();

    // A code alone marks no cell.
    std::string merknader = rader.AsString("KarakterIdMerknad");
    if (Trim(utskrift).empty() && Trim(tekst).empty())
        FjernMerknadId(merknader, id);
    else
        LeggTilMerknadId(merknader, id);
    if (!rader.IsEditing())
        rader.Edit();
    rader.SetAsString("KarakterIdMerknad", merknader);
    rader.Post();
    cbMerknadEndret = edMerknadEndret = memMerknadEndret = 0;
    RegistrerKarakter(karakterId, elevArId, foer,
                      KarakterSomLagres(karakterId, elevArId, celle, redigert), plass);
}

} // namespace lumo
