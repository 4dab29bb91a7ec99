// Grids bound to a table: two grids on one table pausing and resuming its display, and the
// table or a grid going first.

#include "GridFixtur.h"

namespace lumo::test {
namespace {

// The remark sheet's table shown by its two pages' grids.
struct Binding : ::testing::Test {
    // Members are initialised in declaration order, so `tabell` and `vindu` already exist when
    // `Lag` runs for both grids. Because `vindu` is their parent and is destroyed before `tabell`,
    // both grids go before the table at teardown.
    std::unique_ptr<MemTable> tabell = LagTabell(
        {{"Nr", FeltType::Heltall, 0}, {"Navn", FeltType::Tekst, 40}}, {"1;Kari", "2;Ola"});
    QWidget vindu;
    BandGrid* merknad = Lag();
    BandGrid* prosjekt = Lag();
    std::vector<QString> feil;

    BandGrid* Lag() {
        auto* grid = new BandGrid(&vindu);
        BandKolonne* navn = grid->LeggTilKolonne();
        navn->SettFelt("Navn");
        grid->SettTabell(tabell.get());
        return grid;
    }

    void SetUp() override {
        // Errors the grid would show are collected in `feil` instead of being displayed, and
        // TearDown removes the handler again.
        BandGrid::SettFeilvisning([this](const QString& tekst) { feil.push_back(tekst); });
        prosjekt->move(0, 200);
        Vis(vindu, *merknad, {400, 200});
        vindu.resize(400, 400);
    }
    void TearDown() override { BandGrid::SettFeilvisning({}); }

    void LeggTil(const std::string& navn) {
        tabell->Append();
        tabell->SetAsString("Navn", navn);
        tabell->Post();
    }
    // The grid paints and shows every row of the table, the last one with that name.
    static void Viser(BandGrid& grid, int rader, const QString& sisteNavn) {
        EXPECT_TRUE(grid.updatesEnabled());
        ASSERT_EQ(grid.AntallRader(), rader);
        EXPECT_EQ(grid.model()->index(rader - 1, 0).data().toString(), sisteNavn);
    }
};

TEST_F(Binding, TwoGridsOnOneTableBothComeBackWhicheverResumesFirst) {
    int rader = 2;
    // The same pause and resume is run twice, with merknad resuming first and then prosjekt.
    // `rader` grows by one each round, from 3 to 4.
    for (BandGrid* forst : {merknad, prosjekt}) {
        BandGrid* sist = forst == merknad ? prosjekt : merknad;
        SCOPED_TRACE(forst == merknad ? "Merknad resumes first" : "Prosjekt resumes first");
        merknad->StoppOppdatering();
        prosjekt->StoppOppdatering();
        const std::string navn = "Ny" + std::to_string(++rader);
        LeggTil(navn);
        forst->FortsettOppdatering();
        // The first grid to resume stays unpainted, and the table's controls stay disabled, until
        // the second one resumes too.
        EXPECT_FALSE(forst->updatesEnabled()) << "the other grid still holds the table back";
        EXPECT_TRUE(tabell->ControlsDisabled());
        sist->FortsettOppdatering();
        EXPECT_FALSE(tabell->ControlsDisabled());
        Viser(*merknad, rader, QString::fromStdString(navn));
        Viser(*prosjekt, rader, QString::fromStdString(navn));
    }
}

TEST_F(Binding, PausesOfOneGridNestAndAnExtraResumeIsIgnored) {
    // Two pauses need two resumes. After the first resume the grid still shows the old 2 rows.
    merknad->StoppOppdatering();
    merknad->StoppOppdatering();
    LeggTil("Per");
    merknad->FortsettOppdatering();
    EXPECT_FALSE(merknad->updatesEnabled());
    EXPECT_EQ(merknad->AntallRader(), 2) << "the rows wait for the outer resume";
    merknad->FortsettOppdatering();
    Viser(*merknad, 3, "Per");

    prosjekt->StoppOppdatering();
    // Merknad has no pause left, so this extra resume is ignored and does not end prosjekt's
    // pause.
    merknad->FortsettOppdatering();
    EXPECT_TRUE(tabell->ControlsDisabled()) << "one grid cannot end another's pause";
    prosjekt->FortsettOppdatering();
    Viser(*prosjekt, 3, "Per");
}

TEST_F(Binding, TheGridsPauseMovesWithItsBindingAndEndsWithTheGrid) {
    auto annen = LagTabell({{"Navn", FeltType::Tekst, 40}}, {"Siv"});
    merknad->StoppOppdatering();
    // Rebinding a paused grid carries its pause to the new table and frees the old one.
    merknad->SettTabell(annen.get());
    EXPECT_FALSE(tabell->ControlsDisabled());
    EXPECT_TRUE(annen->ControlsDisabled());
    merknad->FortsettOppdatering();
    Viser(*merknad, 1, "Siv");

    prosjekt->StoppOppdatering();
    LeggTil("Per");
    // Deleting a paused grid must re-enable the table's controls.
    delete prosjekt;
    EXPECT_FALSE(tabell->ControlsDisabled()) << "a grid that goes lets go of the table";
}

TEST_F(Binding, ATableThatGoesFirstUnbindsItsGridsAndDropsTheEdit) {
    merknad->SettFokusKolonne(merknad->Kolonne(0));
    SkrivInn(merknad, "halv");
    ASSERT_TRUE(merknad->EditorApen());
    prosjekt->StoppOppdatering();

    // The table is destroyed while an edit is open in merknad and prosjekt is paused. Both grids
    // must end unbound and empty, with the editor closed.
    tabell.reset();
    for (BandGrid* grid : {merknad, prosjekt}) {
        EXPECT_EQ(grid->Tabell(), nullptr);
        EXPECT_EQ(grid->AntallRader(), 0);
    }
    EXPECT_FALSE(merknad->EditorApen());

    // What a teacher could still do with the grids touches no table.
    merknad->setFocus();
    // Typing, Enter, a click, a resume and a repaint must all run without a table and report no
    // error.
    SkrivInn(merknad, "x");
    QTest::keyClick(merknad, Qt::Key_Return);
    QTest::mouseClick(merknad->viewport(), Qt::LeftButton, {}, {10, 10});
    prosjekt->FortsettOppdatering();
    EXPECT_TRUE(prosjekt->updatesEnabled());
    merknad->viewport()->grab();
    EXPECT_TRUE(feil.empty());
}

TEST_F(Binding, AGridThatGoesFirstIsNeverToldOfTheTablesChanges) {
    // With merknad gone, changes, moves and a disable/enable of controls must reach only prosjekt.
    // Deleting a record after both grids are gone, then destroying the table, must also run
    // cleanly.
    delete merknad;
    LeggTil("Per");
    tabell->GoTo(0);
    tabell->DisableControls();
    tabell->EnableControls();
    Viser(*prosjekt, 3, "Per");
    delete prosjekt;
    tabell->Delete();
    tabell.reset();
}

} // namespace
} // namespace lumo::test
