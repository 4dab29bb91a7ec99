// Bands and columns on screen: the band strip over the right columns, the fixed band, the
// order of columns in a band, shown positions and widths.

#include "GridFixtur.h"

namespace lumo::test {
namespace {

using Band = GridFixtur;

// Left edge and width of each band's strip, in the header's viewport.
std::vector<std::pair<int, int>> Strimler(const BandHode& hode) {
    // A band with a null rectangle shows as (-1, 0), so a hidden band can be told apart from one
    // at x = 0.
    std::vector<std::pair<int, int>> svar;
    for (const QRect& rekt : hode.BandRekter())
        svar.emplace_back(rekt.isNull() ? -1 : rekt.left(), rekt.isNull() ? 0 : rekt.width());
    return svar;
}

using Strimmel = std::vector<std::pair<int, int>>;

TEST_F(Band, StripsCoverTheirShownColumnsAfterHidingAndShowing) {
    // Nr 30 + Navn 100 | A 50 + B 60 | C 70 + D 80
    EXPECT_EQ(Strimler(*grid->Hode()), (Strimmel{{0, 130}, {130, 110}, {240, 150}}));

    // Hiding A shrinks band 1 to B's 60, and band 2 moves left from 240 to 190.
    a->SettSynlig(false);
    grid->OppdaterOppsett();
    EXPECT_EQ(Strimler(*grid->Hode()), (Strimmel{{0, 130}, {130, 60}, {190, 150}}));

    // A hidden band gets a null strip, and the next band takes its place at 130.
    grid->SettBandSynlig(1, false);
    grid->OppdaterOppsett();
    EXPECT_EQ(Strimler(*grid->Hode()), (Strimmel{{0, 130}, {-1, 0}, {130, 150}}));

    grid->SettBandSynlig(1, true);
    a->SettSynlig(true);
    d->SettSynlig(false);
    grid->OppdaterOppsett();
    EXPECT_EQ(Strimler(*grid->Hode()), (Strimmel{{0, 130}, {130, 110}, {240, 70}}));
}

TEST_F(Band, ANarrowBandShortensItsCaptionAndHoverShowsEveryCaptionWhole) {
    const QString lang = QStringLiteral("Naturfag og samfunnsfag, en lang tekst");
    grid->SettBandTekst(1, lang);
    BandKolonne* flere = Kolonne("D", 2, 80, BandKolonne::Type::Flerlinje);
    grid->OppdaterOppsett();
    const BandHode& hode = *grid->Hode();
    const QString vist = hode.VistBandTekst(1);
    // The band caption must end with an ellipsis (U+2026), and what stands before it must be the
    // text's start.
    ASSERT_TRUE(vist.endsWith(QChar(0x2026))) << vist.toStdString();
    EXPECT_TRUE(lang.startsWith(vist.chopped(1))) << "shortened at the end, not at both";
    EXPECT_EQ(hode.VistBandTekst(2), QStringLiteral("Matte")) << "a caption that fits stands";

    const QRect strimmel = hode.BandRekter()[1];
    EXPECT_EQ(hode.Tips(strimmel.center()), lang);
    // A point near the header's bottom falls in the column caption row, below the band row.
    auto over = [&](const BandKolonne& kolonne) {
        return QPoint(hode.sectionViewportPosition(kolonne.Indeks()) + 5, hode.height() - 4);
    };
    EXPECT_EQ(hode.Tips(over(*a)), QStringLiteral("A"));
    // A multi-line column's tip adds the keys for a new line, and the test below drops them once
    // the column is read-only.
    EXPECT_EQ(hode.Tips(over(*flere)), QStringLiteral("D\nNy linje: Ctrl+Enter eller Shift+Enter"));
    flere->SettKunLes(true);
    EXPECT_EQ(hode.Tips(over(*flere)), QStringLiteral("D")) << "no keys where nothing is typed";
}

TEST_F(Band, StripsFollowSidewaysScrollingWhileTheFixedBandStaysPut) {
    grid->resize(300, 200);
    grid->OppdaterOppsett();
    QScrollBar* sideveis = grid->horizontalScrollBar();
    ASSERT_GT(sideveis->maximum(), 0);
    // With 60 pixels scrolled, band 0's strip in the main header starts at -60 and the others move
    // left by 60 as well.
    sideveis->setValue(60);

    EXPECT_EQ(Strimler(*grid->Hode()), (Strimmel{{-60, 130}, {70, 110}, {180, 150}}));
    EXPECT_EQ(Strimler(*grid->FastHode()), (Strimmel{{0, 130}, {-1, 0}, {-1, 0}}))
        << "the fixed part shows its own band only, unscrolled";
    // The fixed part sits just inside the frame, 130 wide (Nr 30 + Navn 100), and matches the main
    // view's header and row heights. Navn's cells are drawn there, starting after Nr at 30.
    EXPECT_EQ(grid->FastDel()->geometry().left(), grid->frameWidth());
    EXPECT_EQ(grid->FastDel()->width(), 130);
    EXPECT_EQ(grid->FastDel()->horizontalHeader()->height(), grid->horizontalHeader()->height());
    EXPECT_EQ(grid->FastDel()->rowHeight(0), grid->rowHeight(0));
    EXPECT_EQ(grid->CelleFlate(*navn), grid->FastDel()->viewport());
    EXPECT_EQ(grid->CelleRekt(0, *navn).left(), 30);
}

TEST_F(Band, KeyboardMovesNeverLeaveTheFocusedCellUnderTheFixedBand) {
    grid->resize(300, 200);
    grid->OppdaterOppsett();
    grid->SettFokusKolonne(d);
    ASSERT_EQ(grid->horizontalScrollBar()->value(), grid->horizontalScrollBar()->maximum());
    // From D, three Left presses pass C, B and A. Each time the current cell must stay right of x
    // = 130, clear of the fixed part that covers the main view's left edge.
    for (int i = 0; i < 3; ++i) {
        Tast(Qt::Key_Left);
        const QRect rekt = grid->visualRect(grid->currentIndex());
        EXPECT_GE(rekt.left(), 130) << "after Left number " << i + 1;
    }
    EXPECT_EQ(grid->FokusKolonne(), a);
    // A fourth Left leaves the scrolling bands for Navn. Nr is skipped, since Tab stops are turned
    // off for it in the fixture.
    Tast(Qt::Key_Left);
    EXPECT_EQ(grid->FokusKolonne(), navn);
    EXPECT_EQ(grid->CelleFlate(*navn), grid->FastDel()->viewport())
        << "a column of the fixed band is reached in the fixed part";
}

TEST_F(Band, ABandIsAtLeastItsMinimumWide) {
    // Band 1's 50 + 60 = 110 is below 200, so B grows to 150. Band 2's 150 already meets its 100.
    grid->SettBandMinBredde(1, 200);
    grid->SettBandMinBredde(2, 100);
    grid->OppdaterOppsett();
    EXPECT_EQ(grid->columnWidth(a->Indeks()), 50);
    EXPECT_EQ(grid->columnWidth(b->Indeks()), 150) << "the band's last column takes the rest";
    EXPECT_EQ(grid->columnWidth(d->Indeks()), 80) << "a wide enough band is left alone";
}

TEST_F(Band, AUserCannotNarrowAColumnBelowItsMinimum) {
    a->SettMinBredde(40);
    grid->OppdaterOppsett();
    // Resizing through the header is held at the column's minimum of 40. A width above the minimum
    // is taken and reaches the column's own `Bredde`.
    grid->horizontalHeader()->resizeSection(a->Indeks(), 10);
    EXPECT_EQ(grid->columnWidth(a->Indeks()), 40);
    grid->horizontalHeader()->resizeSection(a->Indeks(), 90);
    EXPECT_EQ(a->Bredde(), 90);
}

TEST_F(Band, ColumnsGoToTheirPlaceInTheBand) {
    struct Tilfelle {
        std::vector<int> plasser; // the place given to each new column, in creation order
        std::vector<std::string> rekkefolge;
    };
    // Each case gives the place for columns 1, 2, 3, in that order, and the order expected in the
    // band. For example, {0, 1, 1} gives 1, then 1 2, then 2 moved right by 3, that is 1 3 2. A
    // place of 5 past the end appends, and -3 puts column 1 first.
    const std::vector<Tilfelle> tilfeller = {
        {{0, 0, 0}, {"3", "2", "1"}},
        {{5, 5, 5}, {"1", "2", "3"}},
        {{-3, 0, 1}, {"2", "3", "1"}},
        {{0, 1, 1}, {"1", "3", "2"}},
    };
    for (const auto& t : tilfeller) {
        const int band = grid->LeggTilBand("Ny");
        std::vector<BandKolonne*> nye;
        for (size_t i = 0; i < t.plasser.size(); ++i) {
            BandKolonne* kolonne = Kolonne("A", band, 40);
            kolonne->SettTekst(QString::number(i + 1));
            kolonne->SettPlassIBand(t.plasser[i]);
            nye.push_back(kolonne);
        }
        std::vector<std::string> faktisk;
        for (BandKolonne* kolonne : grid->VisteKolonner())
            if (kolonne->Band() == band)
                faktisk.push_back(kolonne->Tekst().toStdString());
        EXPECT_EQ(faktisk, t.rekkefolge);
        // Each case's band is hidden afterwards, so it does not crowd the next case's layout.
        grid->SettBandSynlig(band, false);
    }
    // The fixture makes columns 0 to 6, so index 7 is the first column made here. Its text is "1",
    // even though it was shown third.
    EXPECT_EQ(grid->Kolonne(7)->Tekst(), "1") << "the column list keeps the creation order";
}

TEST_F(Band, ShownPositionsCountOnlyColumnsOnScreen) {
    // The hidden Id column is left out, so positions count from Nr.
    EXPECT_EQ(grid->VisteKolonner(), (std::vector<BandKolonne*>{nr, navn, a, b, c, d}));
    grid->SettFokusPosisjon(2);
    EXPECT_EQ(grid->FokusKolonne(), a);
    // With band 1 hidden, the shown order is Nr, Navn, C, D, so position 2 is now C.
    grid->SettBandSynlig(1, false);
    grid->SettFokusPosisjon(2);
    EXPECT_EQ(grid->FokusKolonne(), c);
    EXPECT_EQ(grid->FokusPosisjon(), 2);
    // Only four columns are shown, so 4 is already out of range, like -1 and 99.
    for (int utenfor : {-1, 4, 99}) {
        grid->SettFokusPosisjon(utenfor);
        EXPECT_EQ(grid->FokusKolonne(), c) << "position " << utenfor << " is ignored";
    }
}

TEST_F(Band, TheHeaderIsABandRowAboveTheColumnCaptions) {
    const int linje = grid->Hode()->LinjeHoyde();
    // The header is two lines high, a band row and a caption row. Without band captions it is one
    // line, and the band strips have no height.
    EXPECT_EQ(grid->horizontalHeader()->height(), 2 * linje);
    grid->SettVisBandTekster(false);
    grid->OppdaterOppsett();
    EXPECT_EQ(grid->horizontalHeader()->height(), linje);
    EXPECT_TRUE(grid->Hode()->BandRekter()[1].height() == 0);
}

TEST_F(Band, ColumnsCannotBeDraggedElsewhere) {
    EXPECT_FALSE(grid->horizontalHeader()->sectionsMovable());
    EXPECT_FALSE(grid->FastDel()->horizontalHeader()->sectionsMovable());
}

TEST_F(Band, FillingTheWidthScalesColumnsButNotBelowTheirMinimum) {
    grid->SettFyllBredde(true);
    // The fixed band is turned off, so every column scales in the main view. The shown widths sum
    // to 390, so a viewport of 780 doubles them and Navn becomes 200.
    grid->SettForsteBandFast(false);
    nr->SettMinBredde(30);
    grid->resize(grid->frameWidth() * 2 + 780, 200);
    grid->OppdaterOppsett();
    int sum = 0;
    for (BandKolonne* kolonne : grid->VisteKolonner())
        sum += grid->columnWidth(kolonne->Indeks());
    EXPECT_EQ(sum, grid->viewport()->width());
    EXPECT_EQ(grid->columnWidth(navn->Indeks()), 200);

    // At 195 each width is halved, but Nr stays at its minimum of 30 instead of 15.
    grid->resize(grid->frameWidth() * 2 + 195, 200);
    grid->OppdaterOppsett();
    EXPECT_EQ(grid->columnWidth(nr->Indeks()), 30);
}

} // namespace
} // namespace lumo::test
