#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace lumo {

class BandGrid;

// A sheet as the teacher sees it, read out of its grid for paper: the shown bands and columns
// left to right, the rows in the order shown, each cell's text and colour. Widths are the
// grid's, in screen pixels at 96 dots per inch.
struct Arkinnhold {
    struct Band {
        QString tekst;
    };
    struct Kolonne {
        QString tekst;
        Qt::Alignment justering;     // of the cells, horizontal
        Qt::Alignment hodeJustering; // of the caption, horizontal
        bool flerlinje = false;      // holds lines of its own
    };
    // A place across the sheet: one column, or in a band of two lines one over the other.
    struct Plass {
        int band = 0;
        int bredde = 0;
        std::vector<Kolonne> linjer; // one or two
    };
    struct Celle {
        QString tekst;
        QColor farge;
    };

    std::vector<Band> band;
    bool visBandTekster = true;
    bool fyllBredde = false; // the grid fills its width; the paper's width then, too
    std::vector<Plass> plasser;
    int fastePlasser = 0;                               // the first places, fixed at the left
    std::vector<std::vector<std::vector<Celle>>> rader; // row, place, line
};

// Reads the sheet now: an open editor's text stands in its cell. Nothing in the grid or its
// table changes.
Arkinnhold LesArk(const BandGrid& grid);

} // namespace lumo
