/*
 * Reads a BandGrid into an Arkinnhold. First the shown columns are grouped into places. Each place
 * then takes the widest of its columns' widths and one read-out Kolonne per column. Every row is
 * then read in the same place and line order, so rader[row][place][line] lines up with plasser.
 */
#include "Arkinnhold.h"

#include "BandGrid.h"

#include <map>

namespace lumo {

namespace {

Arkinnhold::Kolonne LesKolonne(const BandGrid& grid, const BandKolonne& kolonne) {
    Arkinnhold::Kolonne ut;
    ut.tekst = kolonne.Tekst();
    ut.flerlinje = kolonne.Redigering() == BandKolonne::Type::Flerlinje;
    const QAbstractItemModel& modell = *grid.model();
    ut.justering =
        Qt::Alignment(modell.index(0, kolonne.Indeks()).data(Qt::TextAlignmentRole).toInt()) &
        Qt::AlignHorizontal_Mask;
    if (!ut.justering)
        ut.justering = kolonne.Justering() & Qt::AlignHorizontal_Mask;
    ut.hodeJustering = kolonne.HodeJustering() & Qt::AlignHorizontal_Mask;
    // The caption's alignment falls back to the cells' alignment, then to left. The cells'
    // alignment only becomes left afterwards, so an empty cell alignment does not decide the
    // caption's.
    if (!ut.hodeJustering)
        ut.hodeJustering = ut.justering ? ut.justering : Qt::AlignLeft;
    if (!ut.justering)
        ut.justering = Qt::AlignLeft;
    return ut;
}

} // namespace

Arkinnhold LesArk(const BandGrid& grid) {
    Arkinnhold ark;
    ark.visBandTekster = grid.VisBandTekster();
    ark.fyllBredde = grid.FyllBredde();
    for (int band = 0; band < grid.AntallBand(); ++band)
        ark.band.push_back({grid.BandTekst(band)});

    // In a band of two lines the n-th shown column of the lower line stands under the n-th of
    // the upper line.
    std::vector<std::vector<const BandKolonne*>> kolonner; // per place, its lines
    std::map<int, int> nedreIBand;                         // band -> lower columns placed
    std::map<int, std::vector<int>> ovreIBand;             // band -> its places
    for (const BandKolonne* kolonne : grid.VisteKolonner()) {
        const int band = kolonne->Band();
        if (grid.BandLinjer(band) == 2 && kolonne->Linje() == 1) {
            // For example, with upper columns A and B shown before lower C and D in band 1, C gets
            // n=0 and joins A's place, and D joins B's. A third lower column finds no upper one
            // and opens a place of its own.
            const int n = nedreIBand[band]++;
            const auto& ovre = ovreIBand[band];
            if (n < static_cast<int>(ovre.size())) {
                kolonner[static_cast<size_t>(ovre[static_cast<size_t>(n)])].push_back(kolonne);
                continue;
            }
        }
        // The place index is recorded, so a later lower column of this band can find it.
        ovreIBand[band].push_back(static_cast<int>(kolonner.size()));
        kolonner.push_back({kolonne});
    }

    for (const auto& linjer : kolonner) {
        Arkinnhold::Plass plass;
        plass.band = linjer.front()->Band();
        for (const BandKolonne* kolonne : linjer) {
            plass.bredde = std::max(plass.bredde, kolonne->Bredde());
            plass.linjer.push_back(LesKolonne(grid, *kolonne));
        }
        // A place counts as fixed only while all earlier places are fixed. The fixed places are
        // therefore the leading band-0 places.
        if (grid.ForsteBandFast() && plass.band == 0 &&
            ark.fastePlasser == static_cast<int>(ark.plasser.size()))
            ++ark.fastePlasser;
        ark.plasser.push_back(std::move(plass));
    }

    for (int rad = 0; rad < grid.AntallRader(); ++rad) {
        auto& celler = ark.rader.emplace_back();
        for (const auto& linjer : kolonner) {
            auto& plass = celler.emplace_back();
            for (const BandKolonne* kolonne : linjer)
                plass.push_back({grid.CelleTekst(rad, *kolonne), grid.CelleFarge(rad, *kolonne)});
        }
    }
    return ark;
}

} // namespace lumo
