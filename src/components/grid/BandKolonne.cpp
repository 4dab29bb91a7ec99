/*
 * Setters of a column's properties: each stores the value, with widths kept at 0 or more, the line
 * at 0 to 1 and list rows at 1 or more, and then tells the grid. A field change goes to FeltEndret
 * and band or place changes are carried out by the grid itself. Most others relay out through
 * Endret, while tab stop, pick-list texts and list rows notify nothing.
 */
#include "BandKolonne.h"

#include "BandGrid.h"

#include <algorithm>

namespace lumo {

void BandKolonne::Endret() {
    grid_.KolonneEndret();
}

void BandKolonne::SettFelt(std::string felt) {
    felt_ = std::move(felt);
    grid_.FeltEndret();
}

void BandKolonne::SettTekst(const QString& tekst) {
    tekst_ = tekst;
    Endret();
}

void BandKolonne::SettBredde(int piksler) {
    bredde_ = std::max(0, piksler);
    Endret();
}

void BandKolonne::SettMinBredde(int piksler) {
    minBredde_ = std::max(0, piksler);
    Endret();
}

void BandKolonne::SettJustering(Qt::Alignment justering) {
    justering_ = justering;
    Endret();
}

void BandKolonne::SettHodeJustering(Qt::Alignment justering) {
    hodeJustering_ = justering;
    Endret();
}

void BandKolonne::SettFarge(const QColor& farge) {
    farge_ = farge;
    Endret();
}

void BandKolonne::SettKunLes(bool kunLes) {
    kunLes_ = kunLes;
    Endret();
}

void BandKolonne::SettTabStopp(bool tabStopp) {
    tabStopp_ = tabStopp;
}

// Setting the same visibility again returns before the grid is told, so it causes no new layout.
void BandKolonne::SettSynlig(bool synlig) {
    if (synlig_ == synlig)
        return;
    synlig_ = synlig;
    Endret();
}

// The grid moves the column, so band_ is not written here.
void BandKolonne::SettBand(int band) {
    grid_.FlyttTilBand(*this, band);
}

int BandKolonne::PlassIBand() const {
    return grid_.PlassIBand(*this);
}

void BandKolonne::SettPlassIBand(int plass) {
    grid_.FlyttIBand(*this, plass);
}

void BandKolonne::SettLinje(int linje) {
    // Any line above 1 becomes the lower line, and any below 0 the upper.
    linje_ = std::clamp(linje, 0, 1);
    Endret();
}

void BandKolonne::SettValg(const QStringList& valg) {
    valg_ = valg;
}

void BandKolonne::SettListeRader(int rader) {
    listeRader_ = std::max(1, rader);
}

} // namespace lumo
