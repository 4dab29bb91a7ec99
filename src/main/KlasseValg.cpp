// Class choice: the class box and showing a class on the sheets.

#include "Hoved.h"

#include "BandGrid.h"

#include "Rutiner.h"
#include "Tekstkoding.h"

#include <QComboBox>

namespace lumo {

bool Avgangstermin(int32_t klassetrinn) {
    return FilInfo.Termin == "V" && klassetrinn == 10;
}

void TskjHoved::FyllKlasseListe() {
    // File order, every class, names as they stand: the box is the data file's class list.
    MemTable& klasse = tabeller.memKlasse;
    for (klasse.First(); !klasse.Eof(); klasse.Next())
        cbKlasse->addItem(platform::TilQt(klasse.AsString("KlasseNavn")), klasse.AsInteger("Id"));
    cbKlasse->setCurrentIndex(0);
    klasse.First();
}

void TskjHoved::cbKlasseChange() {
    if (cbKlasse->count() == 0)
        return;
    // What was edited on the sheets belongs to the class shown so far: store it before the
    // sheets are refilled.
    LagreKaraktererTilMinnetabell();
    LagreMerknaderTilMinnetabell();
    VisKlasse(cbKlasse->currentData().toInt());
    pgSiderChange();
    VisKarakterCelle();
}

void TskjHoved::VisKlasse(int32_t klasseId) {
    TilpassMerknadPanel(klasseId);
    FyllKarakterGrid(klasseId);
    FyllMerknadGrid(klasseId);
    VisFagKolonner(klasseId);
}

void TskjHoved::TilpassMerknadPanel(int32_t klasseId) {
    MemTable& klasse = tabeller.memKlasse;
    klasse.Locate("Id", {klasseId});
    // Only a leaving class gets diploma remarks; the print-out remark takes the room otherwise.
    const bool avgang = Avgangstermin(klasse.AsInteger("KlasseTrinn"));
    panelMerknadKarUtskr->setFixedHeight(avgang ? 35 : 70);
    panelMerknadVitnemal->setVisible(avgang);
    if (colMerknad)
        colMerknad->SettSynlig(avgang);
}

} // namespace lumo
