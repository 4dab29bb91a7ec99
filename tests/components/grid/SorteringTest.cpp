// Sorting by header clicks, and how cells are drawn: the paint handler, the line colour and the
// area beyond the cells.

#include "GridFixtur.h"

#include <QImage>

namespace lumo::test {
namespace {

using Sortering = GridFixtur;

std::vector<QString> Navn(const BandGrid& grid, const BandKolonne& kolonne) {
    std::vector<QString> navn;
    for (int rad = 0; rad < grid.model()->rowCount(); ++rad)
        navn.push_back(grid.model()->index(rad, kolonne.Indeks()).data().toString());
    return navn;
}

// Clicks the column's caption, below the band row.
void KlikkHode(BandGrid& grid, const BandKolonne& kolonne, Qt::KeyboardModifiers mod = {}) {
    BandHode* hode = grid.Hode();
    // Five pixels right of the section's left edge lands inside the column's caption. Four pixels
    // above the header's bottom lands in the caption row, below the band row that a click at y = 3
    // hits.
    const int x = hode->sectionViewportPosition(kolonne.Indeks()) + 5;
    const int y = hode->height() - 4;
    QTest::mouseClick(hode->viewport(), Qt::LeftButton, mod, QPoint(x, y));
}

// B holds Kari 3, Ola 1, Per 2. The first click sorts ascending (Ola, Per, Kari), and a second
// click on the same column turns it to descending. Verdi still shows the table's record order, so
// only the view was reordered. A plain click on another column replaces the whole sort with that
// one column.
TEST_F(Sortering, AHeaderClickSortsTheRowsButNotTheTable) {
    KlikkHode(*grid, *b); // B holds 3, 1, 2: numbers, not texts
    EXPECT_EQ(Navn(*grid, *navn), (std::vector<QString>{"Ola", "Per", "Kari"}));
    KlikkHode(*grid, *b);
    EXPECT_EQ(Navn(*grid, *navn), (std::vector<QString>{"Kari", "Per", "Ola"}));
    EXPECT_EQ(Verdi(0, "Navn"), "Kari");
    EXPECT_EQ(Verdi(1, "Navn"), "Ola");
    KlikkHode(*grid, *d);
    EXPECT_EQ(grid->Sortering().size(), 1u) << "a plain click starts over";
    EXPECT_EQ(Navn(*grid, *navn), (std::vector<QString>{"Kari", "Ola", "Per"}));
}

TEST_F(Sortering, ScrolledSidewaysTheFixedBandsCaptionsStayOnTopAndTakeTheClick) {
    // The grid is shrunk to 250 wide so that it scrolls sideways, and the scroll bar is then
    // pushed to its end, under the fixed band.
    grid->SettSorterbar(true);
    vindu.resize(250, 200);
    grid->resize(250, 200);
    grid->OppdaterOppsett();
    QScrollBar* sidelengs = grid->horizontalScrollBar();
    ASSERT_GT(sidelengs->maximum(), 0) << "the grid must be wider than its window";
    sidelengs->setValue(sidelengs->maximum());
    // A click where "Navn" is captioned goes to whatever widget lies on top there.
    const QPoint sted(grid->frameWidth() + 30 + 20, grid->Hode()->height() - 4);
    // childAt returns the topmost child at that point. The test expects the fixed band's own
    // header there, not the scrolled header beneath it, and that header must also take the click
    // and sort by navn.
    QWidget* overst = grid->childAt(sted);
    ASSERT_NE(overst, nullptr);
    EXPECT_EQ(overst, grid->FastHode()->viewport());
    QTest::mouseClick(overst, Qt::LeftButton, {}, overst->mapFrom(grid, sted));
    const auto sortering = grid->Sortering();
    ASSERT_EQ(sortering.size(), 1u);
    EXPECT_EQ(sortering[0].first, navn);
}

TEST_F(Sortering, ShiftAndClickAddsAFurtherSortColumn) {
    // Record 2 gets the same A as record 0, so that a second sort column is needed to order them.
    tabell->GoTo(2);
    tabell->Edit();
    tabell->SetAsString("A", "a1"); // Kari and Per share A
    tabell->Post();
    KlikkHode(*grid, *a);
    // Shift adds b as a second, ascending key within equal A: Per (2) comes before Kari (3), and
    // Ola sorts after both by A. A second shift-click on b flips only b to descending and keeps
    // two keys.
    KlikkHode(*grid, *b, Qt::ShiftModifier);
    EXPECT_EQ(Navn(*grid, *navn), (std::vector<QString>{"Per", "Kari", "Ola"}));
    KlikkHode(*grid, *b, Qt::ShiftModifier);
    EXPECT_EQ(Navn(*grid, *navn), (std::vector<QString>{"Kari", "Per", "Ola"}));
    ASSERT_EQ(grid->Sortering().size(), 2u);
    EXPECT_EQ(grid->Sortering()[1], std::make_pair(b, Qt::DescendingOrder));
}

TEST_F(Sortering, ClicksOnTheBandRowAndOnAnUnsortableGridDoNotSort) {
    BandHode* hode = grid->Hode();
    // y = 3 is in the band row above the captions, and a click there must not sort.
    QTest::mouseClick(hode->viewport(), Qt::LeftButton, {},
                      QPoint(hode->sectionViewportPosition(b->Indeks()) + 5, 3));
    EXPECT_TRUE(grid->Sortering().empty());
    grid->SettSorterbar(false);
    KlikkHode(*grid, *b);
    EXPECT_TRUE(grid->Sortering().empty());
}

TEST_F(Sortering, TheCurrentRecordStaysCurrentThroughASort) {
    // Record 0 is Kari. With b ascending, Kari is shown last (row 2) while the table's record
    // number stays 0. Key_Up then moves by displayed rows, so it reaches Per, shown at row 1.
    Klikk(0, *a); // Kari
    KlikkHode(*grid, *b);
    EXPECT_EQ(grid->VistRad(), 2);
    EXPECT_EQ(tabell->RecNo(), 0);
    Tast(Qt::Key_Up); // Per, as shown
    EXPECT_EQ(tabell->AsString("Navn"), "Per");
}

TEST_F(Sortering, ThePaintHandlerColoursCellsByTheirRecord) {
    a->SettFarge(Qt::white);
    // The handler gets the record number, not the displayed row, and looks up the name with it.
    // After the descending sort, Ola is shown at row 2, so the green must appear there.
    grid->VedTegnCelle = [&](int rad, const BandKolonne& kolonne, QColor& bakgrunn) {
        if (&kolonne == a && tabell->VerdiTekst(rad, tabell->FeltIndeks("Navn")) == "Ola")
            bakgrunn = QColor(0, 255, 0);
    };
    grid->Sorter(b, Qt::DescendingOrder); // Kari, Per, Ola
    // Selection and the current cell are cleared so that no highlight paints over the colours
    // being sampled.
    grid->clearSelection();
    grid->setCurrentIndex({});
    const QImage bilde = grid->viewport()->grab().toImage();
    auto farge = [&](int vistRad) {
        const QRect rekt = grid->CelleRekt(vistRad, *a);
        // Sampled two pixels in from the right and top edges, to stay inside the cell and clear of
        // the grid lines.
        return bilde.pixelColor(rekt.right() - 2, rekt.top() + 2);
    };
    EXPECT_EQ(farge(2), QColor(0, 255, 0));
    EXPECT_EQ(farge(0), QColor(Qt::white));
    EXPECT_EQ(farge(1), QColor(Qt::white));
}

} // namespace
} // namespace lumo::test

namespace lumo::test {
namespace {

TEST_F(Sortering, LinesAndTheAreaBeyondTheCellsTakeTheirColours) {
    grid->SettLinjeFarge(QColor(200, 100, 0));
    // With a row line two pixels wide, both the pixel below the cell and the cell's own bottom
    // pixel take the line colour. Two pixels higher, the cell's white background shows.
    grid->SettRadLinjeBredde(2);
    grid->SettTomFlateFarge(QColor(128, 128, 128));
    grid->clearSelection();
    grid->setCurrentIndex({});
    const QImage bilde = grid->viewport()->grab().toImage();
    const QRect rekt = grid->CelleRekt(0, *a);
    EXPECT_EQ(bilde.pixelColor(rekt.center().x(), rekt.bottom() + 1), QColor(200, 100, 0))
        << "the grid's own line";
    EXPECT_EQ(bilde.pixelColor(rekt.center().x(), rekt.bottom()), QColor(200, 100, 0))
        << "the row line's second pixel, inside the cell";
    EXPECT_EQ(bilde.pixelColor(rekt.right() - 2, rekt.bottom() - 2), QColor(Qt::white));
    // The grid is expected to reach past its last column and last row, so points five pixels from
    // the image edges fall on the empty area.
    EXPECT_EQ(bilde.pixelColor(bilde.width() - 5, rekt.center().y()), QColor(128, 128, 128))
        << "beyond the last column";
    EXPECT_EQ(bilde.pixelColor(rekt.center().x(), bilde.height() - 5), QColor(128, 128, 128))
        << "below the last row";
}

} // namespace
} // namespace lumo::test
