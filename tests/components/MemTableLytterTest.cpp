// What listeners and AfterScroll are told, and the display pause.

#include "MemTableHjelp.h"

namespace lumo::test {
namespace {

// Logs each callback as a short text, with the row number where the callback gives one. Ta returns
// the log and empties it, so each check sees only what happened since the previous one.
struct Logg : MemTableLytter {
    Tekster hendelser;
    void RadSattInn(int rad) override { hendelser.push_back("inn " + std::to_string(rad)); }
    void RadEndret(int rad) override { hendelser.push_back("endret " + std::to_string(rad)); }
    void RadFjernet(int rad) override { hendelser.push_back("fjernet " + std::to_string(rad)); }
    void Nullstilt() override { hendelser.push_back("nullstilt"); }
    void MarkorFlyttet() override { hendelser.push_back("flyttet"); }
    void TabellSlettet() override { hendelser.push_back("slettet"); }
    Tekster Ta() { return std::exchange(hendelser, {}); }
};

struct MemTableLytting : ::testing::Test {
    Logg logg; // outlives the table, which tells it when it goes
    // Three students, all in class 10 except Ola in class 11.
    std::unique_ptr<MemTable> t = LagElever({"1;10;1;Kari", "2;11;2;Ola", "3;10;3;Per"});
    Tekster rullet; // the current record's name at each AfterScroll

    void SetUp() override {
        t->AddLytter(&logg);
        // On a table with no current record, AsString gives an empty name, and that empty name is
        // logged too.
        t->AfterScroll = [this] { rullet.push_back(t->AsString("Navn")); };
    }
    Tekster TaRullet() { return std::exchange(rullet, {}); }

    // Appends and posts one student with only a name and a class. Posting it moves the cursor, so
    // AfterScroll runs.
    void LeggTil(const std::string& navn, int klasse = 10) {
        t->Append();
        t->SetAsString("Navn", navn);
        t->SetAsInteger("KlasseId", klasse);
        t->Post();
    }
};

// Siv is posted after the three stored rows, so the insert is reported at row 3 and is followed by
// the move.
TEST_F(MemTableLytting, RowChangesAreReportedWithTheirVisiblePosition) {
    LeggTil("Siv");
    EXPECT_EQ(logg.Ta(), (Tekster{"inn 3", "flyttet"}));
    t->GoTo(1);
    logg.Ta();
    t->Edit();
    t->SetAsString("Navn", "Ole");
    EXPECT_EQ(logg.Ta(), Tekster{}) << "nothing is reported before the post";
    t->Post();
    EXPECT_EQ(logg.Ta(), (Tekster{"endret 1"}));
    t->Delete();
    EXPECT_EQ(logg.Ta(), (Tekster{"fjernet 1", "flyttet"}));
}

// A Cancel with nothing written reports nothing. One that undoes a write reports the restored row
// as changed. A cancelled append was never a row, so it reports nothing either.
TEST_F(MemTableLytting, CancelReportsARowRestoredAfterWrites) {
    t->GoTo(2);
    t->Edit();
    t->Cancel();
    logg.Ta();
    t->Edit();
    t->SetAsString("Navn", "Peder");
    t->Cancel();
    EXPECT_EQ(logg.Ta(), (Tekster{"endret 2"}));
    t->Append();
    t->SetAsString("Navn", "Tom");
    t->Cancel();
    EXPECT_EQ(logg.Ta(), Tekster{});
}

// The filter keeps Kari and Per. Switching it on is reported as a reset, followed by a move to
// Kari.
TEST_F(MemTableLytting, ARecordLeavingTheFilterIsReportedRemoved) {
    t->SetFilterHandler([](const RadVisning& r) { return r.AsInteger("KlasseId") == 10; });
    t->SetFiltered(true);
    EXPECT_EQ(logg.Ta(), (Tekster{"nullstilt", "flyttet"}));
    EXPECT_EQ(TaRullet(), (Tekster{"Kari"}));

    // Kari leaves class 10, so her visible row 0 is reported as removed and Per becomes current.
    t->Edit();
    t->SetAsInteger("KlasseId", 11);
    t->Post();
    EXPECT_EQ(logg.Ta(), (Tekster{"fjernet 0", "flyttet"}));
    EXPECT_EQ(TaRullet(), (Tekster{"Per"}));

    LeggTil("Ute", 12);
    EXPECT_EQ(logg.Ta(), (Tekster{"flyttet"})) << "a rejected append never was a row";
}

// Switching on a sort is reported as a reset and a move.
TEST_F(MemTableLytting, SortedPostsReportTheRowTheyLandOn) {
    t->SetSortField("Nr");
    EXPECT_EQ(logg.Ta(), (Tekster{"nullstilt", "flyttet"}));
    t->Append();
    t->SetAsInteger("Nr", 2);
    t->SetAsString("Navn", "To");
    t->Post(); // Kari 1, Ola 2, To 2, Per 3
    // Equal Nr values keep table order, so To lands after Ola, at row 2.
    EXPECT_EQ(logg.Ta(), (Tekster{"inn 2", "flyttet"}));
    t->First();
    logg.Ta();
    t->Edit();
    t->SetAsInteger("Nr", 5);
    t->Post(); // Ola, To, Per, Kari
    // A post that moves a record is reported as a removal from its old row and an insert at its
    // new one.
    EXPECT_EQ(logg.Ta(), (Tekster{"fjernet 0", "inn 3", "flyttet"}));
    EXPECT_EQ(t->RecNo(), 3);
    t->Edit();
    t->SetAsInteger("Nr", 6);
    t->Post();
    EXPECT_EQ(logg.Ta(), (Tekster{"endret 3"})) << "still the last row: an edit in place";
}

// Close and Open each report a reset. The second Open and the filter calls that change nothing
// stay silent.
TEST_F(MemTableLytting, OpenCloseAndFilterChangesReset) {
    t->Close();
    EXPECT_EQ(logg.Ta(), (Tekster{"nullstilt", "flyttet"}));
    t->Open();
    EXPECT_EQ(logg.Ta(), (Tekster{"nullstilt", "flyttet"}));
    t->Open();
    t->SetFiltered(false);
    t->Refilter();
    EXPECT_EQ(logg.Ta(), Tekster{}) << "no change, no reset";
    t->SetFiltered(true);
    EXPECT_EQ(logg.Ta(), (Tekster{"nullstilt", "flyttet"}));
}

// DisableControls nests, so it takes as many EnableControls calls to resume. Events during the
// pause are dropped, and the last resume reports a single reset.
TEST_F(MemTableLytting, PauseSilencesListenersUntilTheLastResume) {
    t->DisableControls();
    t->DisableControls();
    EXPECT_TRUE(t->ControlsDisabled());
    t->Close();
    t->Open();
    LeggTil("Siv");
    t->First();
    t->Delete();
    t->EnableControls();
    EXPECT_EQ(logg.Ta(), Tekster{});
    t->EnableControls();
    EXPECT_FALSE(t->ControlsDisabled());
    EXPECT_EQ(logg.Ta(), (Tekster{"nullstilt"}));
    t->EnableControls(); // unbalanced: ignored
    EXPECT_EQ(logg.Ta(), Tekster{});
    t->First();
    EXPECT_EQ(logg.Ta(), (Tekster{"flyttet"})) << "heard again after the resume";
}

// The grade sheet's fill appends rows with the display paused and relies on AfterScroll
// seeing each posted row and the final move to the first row.
TEST_F(MemTableLytting, AfterScrollRunsOnEveryMoveAlsoWhilePaused) {
    // While the display is paused, AfterScroll still runs. Close and Open each run it with no
    // current record, hence the two empty names.
    t->DisableControls();
    t->Close();
    t->Open();
    EXPECT_EQ(TaRullet(), (Tekster{"", ""}));
    LeggTil("A");
    LeggTil("B");
    t->First();
    EXPECT_EQ(TaRullet(), (Tekster{"A", "B", "A"}));
    t->EnableControls();

    t->Next();
    EXPECT_EQ(TaRullet(), (Tekster{"B"}));
    t->Next();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(TaRullet(), Tekster{}) << "Next at the end does not move";
    t->GoTo(0);
    EXPECT_EQ(TaRullet(), (Tekster{"A"}));
    EXPECT_FALSE(t->Locate("Id", {42}));
    EXPECT_EQ(TaRullet(), Tekster{});
    LeggTil("C");
    t->Locate("KlasseId", {10});
    // Posting C runs it once. The Locate then moves to A, the first record in class 10.
    EXPECT_EQ(TaRullet(), (Tekster{"C", "A"}));
    t->Delete();
    // Deleting A makes B current, and that move runs AfterScroll.
    EXPECT_EQ(TaRullet(), (Tekster{"B"}));
    t->Append();
    EXPECT_EQ(TaRullet(), Tekster{});
}

TEST_F(MemTableLytting, RemovedListenerHearsNothing) {
    // After removal, not even the reset from Close reaches the log.
    t->RemoveLytter(&logg);
    t->Close();
    EXPECT_EQ(logg.Ta(), Tekster{});
}

// Destroying the table in the middle of an edit and during a pause reports only the deletion. The
// listener removed beforehand hears nothing.
TEST_F(MemTableLytting, ATableThatGoesTellsItsListenersOnlyThat) {
    Logg fjernet;
    t->AddLytter(&fjernet);
    t->RemoveLytter(&fjernet);
    t->Edit();
    t->SetAsString("Navn", "Halv");
    t->DisableControls();
    t.reset();
    EXPECT_EQ(logg.Ta(), (Tekster{"slettet"}));
    EXPECT_EQ(fjernet.Ta(), Tekster{});
}

} // namespace
} // namespace lumo::test
