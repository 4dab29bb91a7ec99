// Moving about: Tab, Shift+Tab and Enter over the cells Tab reaches, the current row and the
// table's cursor, the focused column and its event, and the key handler.

#include "GridFixtur.h"

namespace lumo::test {
namespace {

using Navigasjon = GridFixtur;

// Row and column caption of the current cell.
std::pair<int, QString> Her(const BandGrid& grid) {
    // Gives an empty caption when no column has focus, so the pair can still be compared before
    // any focus is set.
    return {grid.VistRad(), grid.FokusKolonne() ? grid.FokusKolonne()->Tekst() : QString()};
}

using Celle = std::pair<int, QString>;

// From Navn, Tab visits A to D on row 0 and then wraps to A on row 1, not back to Navn. So on
// every row Tab starts at A.
TEST_F(Navigasjon, TabSkipsColumnsItDoesNotReachAndWrapsToTheNextRow) {
    Klikk(0, *navn);
    ASSERT_EQ(Her(*grid), (Celle{0, "Navn"}));
    const std::vector<Celle> forventet = {{0, "A"}, {0, "B"}, {0, "C"},
                                          {0, "D"}, {1, "A"}, {1, "B"}};
    for (const Celle& celle : forventet) {
        Tast(Qt::Key_Tab);
        EXPECT_EQ(Her(*grid), celle);
    }
    // Shift+Tab from row 1, B retraces the path: to A, then back across the wrap to D, the last
    // column Tab reaches on row 0.
    const std::vector<Celle> tilbake = {{1, "A"}, {0, "D"}, {0, "C"}};
    for (const Celle& celle : tilbake) {
        Tast(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Her(*grid), celle);
    }
}

TEST_F(Navigasjon, WholeRowsAreSelectedAndTheKeysMoveFromRowToRow) {
    // Each move below is listed with the row it should end on. The moves come from keys, from
    // SettVistRad and from the table's own cursor.
    grid->SettHeleRader(true);
    grid->SettFokusKolonne(a);
    struct Flytting {
        const char* navn;
        std::function<void()> flytt;
        int rad;
    };
    const std::vector<Flytting> flyttinger = {
        {"Down", [&] { Tast(Qt::Key_Down); }, 1},
        {"PageDown", [&] { Tast(Qt::Key_PageDown); }, 2},
        {"Up", [&] { Tast(Qt::Key_Up); }, 1},
        {"PageUp", [&] { Tast(Qt::Key_PageUp); }, 0},
        {"SettVistRad", [&] { grid->SettVistRad(2); }, 2},
        {"the table's cursor", [&] { tabell->GoTo(1); }, 1},
    };
    // Every way of moving must agree in three places: the grid's current row, the table's RecNo
    // and the selection model.
    for (const auto& [navn, flytt, rad] : flyttinger) {
        SCOPED_TRACE(navn);
        flytt();
        EXPECT_EQ(grid->VistRad(), rad);
        EXPECT_EQ(tabell->RecNo(), rad);
        // After each move exactly one of the three rows is selected, and it is the expected one.
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(grid->selectionModel()->isRowSelected(r), r == rad) << "row " << r;
    }
    // After the last move row 1 is current. Column d's cell, away from the focused column a, is
    // sampled a few pixels inside its right edge at mid height and must be painted in the
    // palette's highlight colour.
    const QImage bilde = grid->viewport()->grab().toImage();
    const QRect rekt = grid->CelleRekt(1, *d);
    EXPECT_EQ(bilde.pixelColor(rekt.right() - 3, rekt.center().y()),
              grid->palette().color(QPalette::Highlight))
        << "a cell away from the focused column is drawn selected";
}

TEST_F(Navigasjon, NothingIsEditedInWholeRows) {
    // With whole rows on, an editor stays closed whether it is asked for by typing, by AapneEditor
    // or by a double-click, even with edit-on-click set.
    grid->SettHeleRader(true);
    grid->SettRedigerVedKlikk(true);
    grid->SettFokusKolonne(a);
    Skriv("x");
    EXPECT_FALSE(grid->EditorApen());
    grid->AapneEditor();
    EXPECT_FALSE(grid->EditorApen());
    Klikk(1, *b);
    // The double-click goes to the widget that holds column b's cells, at the centre of row 1's
    // cell rectangle.
    QTest::mouseDClick(grid->CelleFlate(*b), Qt::LeftButton, {}, grid->CelleRekt(1, *b).center());
    EXPECT_FALSE(grid->EditorApen());
    // A keeps its fixture value, and only the current row changed, to 1 by the click.
    EXPECT_EQ(Verdi(0, "A"), "a1");
    EXPECT_EQ(grid->VistRad(), 1);
}

TEST_F(Navigasjon, EnterMovesOnAsTabDoes) {
    // D is the last column Tab reaches on a row, so Return wraps to row 1, A. Keypad Enter then
    // moves one more step, to B.
    grid->SettFokusKolonne(d);
    Tast(Qt::Key_Return);
    EXPECT_EQ(Her(*grid), (Celle{1, "A"}));
    Tast(Qt::Key_Enter);
    EXPECT_EQ(Her(*grid), (Celle{1, "B"}));
}

TEST_F(Navigasjon, TabPassesHiddenColumnsAndStopsAtTheEnds) {
    // With b and band 2 hidden, the expectations show A as both the first and the last cell Tab
    // reaches on a row.
    b->SettSynlig(false);
    grid->SettBandSynlig(2, false);
    // On the last row there is no cell after A, and Tab must not wrap around to the top.
    tabell->GoTo(2);
    grid->SettFokusKolonne(a);
    ASSERT_EQ(Her(*grid), (Celle{2, "A"}));
    Tast(Qt::Key_Tab);
    EXPECT_EQ(Her(*grid), (Celle{2, "A"})) << "nothing after the last row's last cell";
    tabell->GoTo(0);
    // Backtab is the key code that Shift+Tab arrives as. On row 0 it has no cell before A, so
    // nothing moves.
    Tast(Qt::Key_Backtab);
    EXPECT_EQ(Her(*grid), (Celle{0, "A"})) << "nothing before the first row's first cell";
}

TEST_F(Navigasjon, TabOutOfAnEditorWritesTheCellAndMovesOn) {
    grid->SettFokusKolonne(a);
    // Typing opens the editor; Tab then writes "ny" to the table, closes the editor and moves to
    // B.
    Skriv("ny");
    ASSERT_TRUE(grid->EditorApen());
    Tast(Qt::Key_Tab);
    EXPECT_FALSE(grid->EditorApen());
    EXPECT_EQ(Verdi(0, "A"), "ny");
    EXPECT_EQ(Her(*grid), (Celle{0, "B"}));
}

TEST_F(Navigasjon, TheCurrentRowAndTheTableCursorFollowEachOther) {
    // A click moves the table's cursor. Moving the cursor moves the grid's row while keeping
    // column b. Up from row 1 takes the cursor to row 0.
    Klikk(2, *b);
    EXPECT_EQ(tabell->RecNo(), 2);
    tabell->GoTo(1);
    EXPECT_EQ(Her(*grid), (Celle{1, "B"})) << "the focused column stays when the table moves";
    Tast(Qt::Key_Up);
    EXPECT_EQ(tabell->RecNo(), 0);
}

TEST_F(Navigasjon, TheFocusedColumnEventRunsOncePerChange) {
    std::vector<QString> hendelser;
    // Records the caption of the newly focused column at the moment the event runs.
    grid->VedFokusKolonneEndret = [&] { hendelser.push_back(grid->FokusKolonne()->Tekst()); };
    // Trace: position 2 gives A, Down only changes the row, Tab gives B, the click gives D, and
    // setting d again changes nothing. That is three events from five actions.
    grid->SettFokusPosisjon(2);
    Tast(Qt::Key_Down);
    Tast(Qt::Key_Tab);
    Klikk(0, *d);
    grid->SettFokusKolonne(d);
    EXPECT_EQ(hendelser, (std::vector<QString>{"A", "B", "D"}));
}

TEST_F(Navigasjon, TheKeyHandlerSeesEveryKeyOnceAndMayConsumeIt) {
    std::vector<int> sett;
    // Every key is recorded; returning true consumes it. Here only Q and Right are consumed.
    grid->VedTast = [&](QKeyEvent& tast) {
        sett.push_back(tast.key());
        return tast.key() == Qt::Key_Q || tast.key() == Qt::Key_Right;
    };
    grid->SettFokusKolonne(a);
    Skriv("x"); // opens the editor with the typed character
    ASSERT_TRUE(grid->EditorApen());
    Skriv("qy");
    // With "xy" typed, Left moves the caret from 2 to 1, and the consumed Right leaves it at 1.
    Tast(Qt::Key_Left);
    Tast(Qt::Key_Right);
    EXPECT_EQ(grid->EditorTekst(), "xy") << "Q was consumed before the editor saw it";
    EXPECT_EQ(grid->EditorMarkor(), 1) << "Right was consumed too";
    Tast(Qt::Key_Down); // leaves the editor through the grid
    EXPECT_FALSE(grid->EditorApen());
    // With the editor closed, Right goes to the handler, which consumes it, so the focus stays on
    // a.
    Tast(Qt::Key_Right);
    EXPECT_EQ(grid->FokusKolonne(), a) << "with the editor closed the grid never saw Right";
    // Each key shows up once, whether it went to the editor or to the grid and whether or not it
    // was consumed.
    EXPECT_EQ(sett, (std::vector<int>{Qt::Key_X, Qt::Key_Q, Qt::Key_Y, Qt::Key_Left, Qt::Key_Right,
                                      Qt::Key_Down, Qt::Key_Right}));
    EXPECT_EQ(Verdi(0, "A"), "xy");
}

TEST_F(Navigasjon, AConsumedTabDoesNotMove) {
    // Tab is consumed both in the grid and in an open editor. Focus stays on a, and the editor
    // opened by "z" stays open.
    grid->VedTast = [](QKeyEvent& tast) { return tast.key() == Qt::Key_Tab; };
    grid->SettFokusKolonne(a);
    Tast(Qt::Key_Tab);
    EXPECT_EQ(grid->FokusKolonne(), a);
    Skriv("z");
    Tast(Qt::Key_Tab);
    EXPECT_TRUE(grid->EditorApen());
    EXPECT_EQ(grid->FokusKolonne(), a);
}

TEST_F(Navigasjon, AnErrorInAHandlerIsShownAndTheGridGoesOn) {
    // The exception from the event is caught and reported through the fixture's feil list. The
    // change of focus still holds.
    grid->VedFokusKolonneEndret = [] { throw LumoFeil("memTest: Field 'X' not found"); };
    grid->SettFokusKolonne(b);
    EXPECT_EQ(feil, (std::vector<QString>{"memTest: Field 'X' not found"}));
    EXPECT_EQ(grid->FokusKolonne(), b);
}

} // namespace
} // namespace lumo::test

namespace lumo::test {
namespace {

// What a sheet's key handler does with Left and Right: leave the editor at the caret's ends.
TEST_F(Navigasjon, AKeyHandlerCanEndTheEditAndMoveTheFocus) {
    grid->VedTast = [&](QKeyEvent& tast) {
        // The handler acts only in an open editor with no selection. Otherwise Left and Right keep
        // their usual caret movement.
        if (!grid->EditorApen() || !grid->EditorMarkertTekst().isEmpty())
            return false;
        // Right with the caret at the end of the text writes the cell, closes the editor and moves
        // the focus one position on. The next cell's editor is not opened.
        if (tast.key() == Qt::Key_Right && grid->EditorMarkor() == grid->EditorTekst().size()) {
            grid->AvsluttRedigering();
            grid->SettFokusPosisjon(grid->FokusPosisjon() + 1);
            return true;
        }
        // Left with the caret at 0 does the same in the other direction.
        if (tast.key() == Qt::Key_Left && grid->EditorMarkor() == 0) {
            grid->AvsluttRedigering();
            grid->SettFokusPosisjon(grid->FokusPosisjon() - 1);
            return true;
        }
        return false;
    };
    grid->SettFokusKolonne(a);
    // After "5" the caret is at 1, which equals the text's size, so the first Right leaves the
    // cell.
    Skriv("5");
    Tast(Qt::Key_Right);
    EXPECT_EQ(Verdi(0, "A"), "5");
    EXPECT_FALSE(grid->EditorApen()) << "the new cell's editor stays closed";
    EXPECT_EQ(grid->FokusKolonne(), b);

    // In b, "42" leaves the caret at 2. The first Left moves it to 1, the second to 0, and the
    // third finds it at 0, so it writes 42 and goes back to a.
    Skriv("42");
    Tast(Qt::Key_Left);
    EXPECT_TRUE(grid->EditorApen()) << "in the middle of the text Left only moves the caret";
    Tast(Qt::Key_Left);
    Tast(Qt::Key_Left);
    EXPECT_EQ(Verdi(0, "B"), "42");
    EXPECT_EQ(grid->FokusKolonne(), a);
}

TEST_F(Navigasjon, SettVistRadCountsRowsAsShown) {
    grid->Sorter(b, Qt::AscendingOrder); // Ola, Per, Kari
    grid->SettFokusKolonne(d);
    // SettVistRad counts rows in the order shown, so with this sort the third row is Kari. The
    // focused column d stays.
    grid->SettVistRad(2);
    EXPECT_EQ(tabell->AsString("Navn"), "Kari");
    EXPECT_EQ(grid->FokusKolonne(), d);
    // 3 is one past the last shown row and -1 is before the first. Both are ignored, so the row
    // stays at 2.
    grid->SettVistRad(3);
    grid->SettVistRad(-1);
    EXPECT_EQ(grid->VistRad(), 2) << "out of range is ignored";
    EXPECT_EQ(grid->AntallRader(), 3);
}

TEST_F(Navigasjon, ADoubleClickRunsItsHandlerOnTheClickedCell) {
    std::vector<std::pair<std::string, QString>> klikk;
    grid->VedDobbeltklikk = [&] {
        // Records the table's current Navn and the focused column at the moment the handler runs.
        klikk.emplace_back(tabell->AsString("Navn"), grid->FokusKolonne()->Tekst());
    };
    for (BandKolonne* kolonne : {navn, d}) {
        // For each column there is a single click on row 1, then a double-click at the same point.
        // So the handler sees row 1, Ola, with the clicked column focused.
        const QPoint punkt = grid->CelleRekt(1, *kolonne).center();
        QTest::mouseClick(grid->CelleFlate(*kolonne), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(grid->CelleFlate(*kolonne), Qt::LeftButton, {}, punkt);
    }
    EXPECT_EQ(klikk, (std::vector<std::pair<std::string, QString>>{{"Ola", "Navn"}, {"Ola", "D"}}));
}

} // namespace
} // namespace lumo::test
