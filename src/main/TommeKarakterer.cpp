// What is still empty on the grade sheet: the status line counts the shown class's empty grade
// cells, and Ctrl+G goes to the next one, so that a teacher can finish a class without
// scanning it.

#include "Hoved.h"

#include "BandGrid.h"
#include "KarakterFelt.h"
#include "Rutiner.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace lumo {

namespace {

// The shown grade columns, left to right.
std::vector<BandKolonne*> Karakterkolonner(const BandGrid& grid) {
    std::vector<BandKolonne*> ut;
    for (BandKolonne* kolonne : grid.VisteKolonner())
        if (ErKarakterKolonne(kolonne))
            ut.push_back(kolonne);
    return ut;
}

bool Tom(const BandGrid& grid, int vistRad, const BandKolonne& kolonne) {
    return grid.model()->index(vistRad, kolonne.Indeks()).data().toString().trimmed().isEmpty();
}

} // namespace

void TskjHoved::TelTommeKarakterer() {
    if (tommeVenter_)
        return;
    // After the sheet has settled: a class change shows its columns after the rows are in.
    tommeVenter_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            tommeVenter_ = false;
            const std::vector<BandKolonne*> kolonner = Karakterkolonner(*dbgKarakter);
            int tomme = 0;
            for (int rad = 0; rad < dbgKarakter->AntallRader(); ++rad)
                for (const BandKolonne* kolonne : kolonner)
                    tomme += Tom(*dbgKarakter, rad, *kolonne);
            lblTomme->setText(QStringLiteral("%1 %2: %3   (Ctrl+G: neste tomme)")
                                  .arg(FilInfo.Malform == "NN"
                                           ? QStringLiteral("Tomme karakterar i")
                                           : QStringLiteral("Tomme karakterer i"),
                                       cbKlasse->currentText())
                                  .arg(tomme));
        },
        Qt::QueuedConnection);
}

void TskjHoved::NesteTommeKarakter() {
    if (!AvsluttArkRedigering())
        return;
    pgSider->setCurrentWidget(tabKarakter);
    BandGrid& grid = *dbgKarakter;
    const std::vector<BandKolonne*> kolonner = Karakterkolonner(grid);
    const int rader = grid.AntallRader();
    const int celler = rader * static_cast<int>(kolonner.size());
    if (celler == 0)
        return;
    // From the cell after the current one, row by row, round to the current one itself.
    int start = 0;
    const int rad = grid.VistRad();
    for (size_t k = 0; k < kolonner.size(); ++k)
        if (kolonner[k] == grid.FokusKolonne())
            start = std::max(rad, 0) * static_cast<int>(kolonner.size()) + static_cast<int>(k);
    for (int steg = 1; steg <= celler; ++steg) {
        const int celle = (start + steg) % celler;
        const int r = celle / static_cast<int>(kolonner.size());
        BandKolonne* kolonne = kolonner[static_cast<size_t>(celle) % kolonner.size()];
        if (Tom(grid, r, *kolonne)) {
            grid.SettVistRad(r);
            grid.SettFokusKolonne(kolonne);
            grid.setFocus();
            return;
        }
    }
    QApplication::beep();
}

} // namespace lumo
