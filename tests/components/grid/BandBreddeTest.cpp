// Band widths: set by the sheet, dragged by the user at a band caption's edge, and with the
// columns scaled to fill the grid.

#include "GridFixtur.h"

#include <QMouseEvent>

#include <functional>

namespace lumo::test {
namespace {

// One parameterised case: `forbered` may be empty and then changes nothing, `band` and `piksler`
// are the width asked for, and `bandBredde` is the band's width that must result.
struct Tilfelle {
    const char* navn;
    std::function<void(GridFixtur&)> forbered;
    int band;
    int piksler;
    std::vector<std::pair<std::string, int>> bredder; // each column's width afterwards
    int bandBredde;
};

// Lets gtest name each case by its `navn` in failure output, instead of dumping the struct's
// bytes.
void PrintTo(const Tilfelle& t, std::ostream* ut) {
    *ut << t.navn;
}

struct SettBandBredde : GridFixtur, ::testing::WithParamInterface<Tilfelle> {};

// Fixture widths: Nr 30, Navn 100 | A 50, B 60 | C 70, D 80.
const Tilfelle BandBredder[] = {
    {"shared in proportion", {}, 1, 220, {{"A", 100}, {"B", 120}}, 220},
    {"a column held at its minimum",
     [](GridFixtur& f) { f.a->SettMinBredde(40); },
     1,
     55,
     {{"A", 40}, {"B", 15}},
     55},
    {"not below the band's minimum",
     [](GridFixtur& f) { f.grid->SettBandMinBredde(1, 150); },
     1,
     100,
     {{"A", 50}, {"B", 100}},
     150},
    {"the student band of the project sheet",
     [](GridFixtur& f) {
         f.nr->SettBredde(40);
         f.nr->SettMinBredde(40);
         f.navn->SettBredde(150);
         f.navn->SettMinBredde(100);
     },
     0,
     154,
     {{"Nr", 40}, {"Navn", 114}},
     154},
    {"a band of two lines",
     [](GridFixtur& f) {
         f.grid->SettBandLinjer(2, 2);
         f.d->SettLinje(1);
     },
     2,
     513,
     {{"C", 513}, {"D", 513}},
     513},
    {"a hidden column keeps its width",
     [](GridFixtur& f) { f.b->SettSynlig(false); },
     1,
     90,
     {{"A", 90}, {"B", 60}},
     90},
};

// The layout is rebuilt before checking, so each column's width, the band's own width and its
// strip in the header must all agree.
TEST_P(SettBandBredde, ScalesTheBandsShownColumnsToShareTheWidth) {
    const Tilfelle& t = GetParam();
    // Only some cases change the fixture first.
    if (t.forbered)
        t.forbered(*this);
    grid->SettBandBredde(t.band, t.piksler);
    grid->OppdaterOppsett();
    for (const auto& [felt, bredde] : t.bredder)
        EXPECT_EQ(grid->FinnKolonne(felt)->Bredde(), bredde) << felt;
    EXPECT_EQ(grid->BandBredde(t.band), t.bandBredde);
    // The band's strip must have the same width as the band itself.
    EXPECT_EQ(grid->Hode()->BandRekter()[static_cast<size_t>(t.band)].width(), t.bandBredde);
}

INSTANTIATE_TEST_SUITE_P(Tilfeller, SettBandBredde, ::testing::ValuesIn(BandBredder));

struct DraBand : GridFixtur {
    // A move carries no button of its own but has the left button held. A release carries the left
    // button with none still held. A press has it in both.
    static void Mus(BandHode& hode, QEvent::Type type, QPoint punkt) {
        const Qt::MouseButton knapp = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons holdt =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent hendelse(type, punkt, hode.viewport()->mapToGlobal(punkt), knapp, holdt, {});
        QApplication::sendEvent(hode.viewport(), &hendelse);
    }
    // Drags the band caption's right edge to `bredde` from the band's left edge.
    static void Dra(BandHode& hode, int band, int bredde) {
        // The press goes one pixel past `right()`, because QRect's right is left + width - 1. That
        // puts it on the caption's edge. The two moves make a real drag rather than a jump.
        const QRect rekt = hode.BandRekter()[static_cast<size_t>(band)];
        const int y = rekt.center().y();
        Mus(hode, QEvent::MouseButtonPress, {rekt.right() + 1, y});
        Mus(hode, QEvent::MouseMove, {rekt.left() + bredde / 2, y});
        Mus(hode, QEvent::MouseMove, {rekt.left() + bredde, y});
        Mus(hode, QEvent::MouseButtonRelease, {rekt.left() + bredde, y});
    }
    // The total width of the shown columns, which should equal the viewport's width while the grid
    // fills its width.
    int Sum() const {
        int sum = 0;
        for (BandKolonne* kolonne : grid->VisteKolonner())
            sum += grid->columnWidth(kolonne->Indeks());
        return sum;
    }
};

TEST_F(DraBand, DraggingACaptionsEdgeResizesTheBandNotBelowItsMinimum) {
    // Dragging band 1 from 110 to 150 scales A to about 50 × 150 / 110 ≈ 68 and gives B the rest,
    // 82. Band 2 then starts at 130 + 150 = 280.
    a->SettMinBredde(40);
    b->SettMinBredde(45);
    Dra(*grid->Hode(), 1, 150);
    EXPECT_EQ(grid->BandBredde(1), 150);
    EXPECT_EQ(grid->columnWidth(a->Indeks()), 68);
    EXPECT_EQ(grid->columnWidth(b->Indeks()), 82);
    EXPECT_EQ(grid->Hode()->BandRekter()[2].left(), 280) << "the next band moved along";

    // Asking for 20 stops at the columns' minimums, 40 + 45 = 85. Once the band's own minimum of
    // 120 is set, the same drag stops at 120.
    Dra(*grid->Hode(), 1, 20);
    EXPECT_EQ(grid->BandBredde(1), 85) << "the columns' minimums";
    grid->SettBandMinBredde(1, 120);
    Dra(*grid->Hode(), 1, 20);
    EXPECT_EQ(grid->BandBredde(1), 120) << "the band's own minimum";

    // Band 0 is the fixed band, so it is dragged in the fixed part's header, and the fixed part
    // grows with it.
    Dra(*grid->FastHode(), 0, 200);
    EXPECT_EQ(grid->BandBredde(0), 200) << "the fixed band, in the fixed part";
    EXPECT_EQ(grid->FastDel()->width(), 200);
    EXPECT_TRUE(grid->Sortering().empty()) << "a drag in the band row sorts nothing";
}

TEST_F(DraBand, WhenTheGridFillsItsWidthWhatTheUserResizesShowsAsDragged) {
    grid->SettFyllBredde(true);
    grid->OppdaterOppsett();
    const int bredde = grid->viewport()->width();
    ASSERT_EQ(Sum(), bredde);

    const int elev = grid->BandBredde(0);
    Dra(*grid->Hode(), 1, 200);
    // When the grid fills its width, the other columns are rescaled around the dragged band.
    // Rounding can leave the band a pixel or two off 200.
    EXPECT_NEAR(grid->BandBredde(1), 200, 2);
    EXPECT_EQ(grid->BandBredde(0), elev) << "the band before it stays as it was";
    EXPECT_EQ(Sum(), bredde);

    grid->horizontalHeader()->resizeSection(d->Indeks(), 150);
    EXPECT_NEAR(grid->columnWidth(d->Indeks()), 150, 2);
    EXPECT_EQ(Sum(), bredde);

    // A drag far wider than the viewport still keeps the sum at the viewport width.
    Dra(*grid->Hode(), 2, 2000);
    EXPECT_EQ(Sum(), bredde) << "the other columns keep their minimums' room";
}

} // namespace
} // namespace lumo::test
