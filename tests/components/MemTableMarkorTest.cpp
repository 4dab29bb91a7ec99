// Open/close, the cursor, append/edit/post/cancel, delete and ordering by one field.

#include "MemTableHjelp.h"

namespace lumo::test {
namespace {

// Opening a table that is already open keeps its records. Close empties the records but keeps the
// four fields, and field names are matched without regard to case.
TEST(MemTableMarkor, OpenTwiceKeepsRecordsCloseEmptiesAndKeepsFields) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola"});
    t->Open();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Ola"}));
    t->Close();
    t->Open();
    EXPECT_EQ(t->RecordCount(), 0);
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->Felter().size(), 4u);
    t->Append();
    t->SetAsString("navn", "Per");
    t->Post();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Per"}));
}

// Closing during an append drops the append. The table is then Lukket, and Open brings it back to
// Bla with no records.
TEST(MemTableMarkor, CloseDropsAPendingAppend) {
    auto t = LagElever({"1;10;1;Kari"});
    t->Append();
    t->SetAsString("Navn", "Ola");
    t->Close();
    EXPECT_EQ(t->State(), MemTable::Tilstand::Lukket);
    t->Open();
    EXPECT_EQ(t->RecordCount(), 0);
    EXPECT_EQ(t->State(), MemTable::Tilstand::Bla);
}

// Next past the last record sets Eof but leaves that record current. First clears Eof again.
TEST(MemTableMarkor, FirstNextWalkAndEofKeepsTheLastRecordCurrent) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola", "3;10;3;Per"});
    std::vector<std::string> sett;
    for (t->First(); !t->Eof(); t->Next())
        sett.push_back(t->AsString("Navn") + "@" + std::to_string(t->RecNo()));
    EXPECT_EQ(sett, (Tekster{"Kari@0", "Ola@1", "Per@2"}));
    EXPECT_EQ(t->AsString("Navn"), "Per");
    EXPECT_EQ(t->RecNo(), 2);
    t->Next();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->AsString("Navn"), "Per");
    t->First();
    EXPECT_FALSE(t->Eof());
    EXPECT_EQ(t->AsString("Navn"), "Kari");
}

// An empty table reports RecNo -1, reads every field as an empty string and stays at Eof.
TEST(MemTableMarkor, EmptyTableIsAtEofWithoutCurrentRecord) {
    auto t = LagElever({});
    EXPECT_TRUE(t->Eof());
    t->First();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->RecNo(), -1);
    EXPECT_EQ(t->AsString("Navn"), "");
    t->Next();
    EXPECT_TRUE(t->Eof());
}

// The appended record does not count and is not stored until Post. VerdiTekst(0, 3) still reads
// Kari's Navn from stored row 0.
TEST(MemTableMarkor, AppendIsInvisibleUntilPostThenLastAndCurrent) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola"});
    t->First();
    t->Append();
    EXPECT_EQ(t->State(), MemTable::Tilstand::NyPost);
    EXPECT_TRUE(t->IsEditing());
    EXPECT_EQ(t->RecordCount(), 2);
    EXPECT_EQ(t->AsString("Navn"), "") << "the appended record starts empty";
    t->SetAsString("Navn", "Per");
    t->SetAsInteger("Id", 3);
    EXPECT_EQ(t->AsString("Navn"), "Per");
    EXPECT_EQ(t->VerdiTekst(0, 3), "Kari");
    t->Post();
    EXPECT_EQ(t->State(), MemTable::Tilstand::Bla);
    EXPECT_EQ(t->RecordCount(), 3);
    // Posting the append puts it last, at row 2, and makes it current.
    EXPECT_EQ(t->RecNo(), 2);
    EXPECT_FALSE(t->Eof());
    EXPECT_EQ(t->AsInteger("Id"), 3);
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Ola", "Per"}));
}

// Cancelling the append returns the cursor to row 0, where it was before Append.
TEST(MemTableMarkor, CancelOfAnAppendReturnsToThePreviousRecord) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola"});
    t->First();
    t->Append();
    t->SetAsString("Navn", "Per");
    t->Cancel();
    EXPECT_EQ(t->RecordCount(), 2);
    EXPECT_EQ(t->RecNo(), 0);
    EXPECT_EQ(t->AsString("Navn"), "Kari");
    EXPECT_FALSE(t->IsEditing());
}

// Cancel restores both changed fields, including Nr, which was emptied.
TEST(MemTableMarkor, EditPostStoresAndCancelRestores) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola"});
    t->GoTo(1);
    t->Edit();
    EXPECT_EQ(t->State(), MemTable::Tilstand::Rediger);
    t->SetAsString("Navn", "Ole");
    t->SetAsString("Nr", "");
    t->Cancel();
    EXPECT_EQ(t->AsString("Navn"), "Ola");
    EXPECT_EQ(t->AsInteger("Nr"), 2);

    t->Edit();
    t->SetAsString("Navn", "Ole");
    // The second Edit takes no new snapshot. Cancel therefore goes back to Ola, not to Ole.
    t->Edit(); // already editing: the state before the first Edit is still the one to restore
    t->SetAsString("Navn", "Olav");
    t->Cancel();
    EXPECT_EQ(t->AsString("Navn"), "Ola");

    t->Edit();
    t->SetAsString("Navn", "Ole");
    t->Post();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Ole"}));
    EXPECT_EQ(t->RecNo(), 1);
}

// Post and Cancel called while browsing, with no edit or append open, change nothing.
TEST(MemTableMarkor, PostAndCancelWhileBrowsingChangeNothing) {
    auto t = LagElever({"1;10;1;Kari"});
    t->Post();
    t->Cancel();
    EXPECT_EQ(t->RecordCount(), 1);
    EXPECT_EQ(t->AsString("Navn"), "Kari");
}

// Moving the cursor posts a pending append or edit that has a written field, and drops one
// that has none.
TEST(MemTableMarkor, MovingPostsWrittenChangesAndDropsUntouchedAppends) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola"});

    // An append with nothing written is dropped when the cursor moves.
    t->Append();
    t->First();
    EXPECT_EQ(t->RecordCount(), 2) << "an append with nothing written is dropped";

    t->Append();
    t->SetAsString("Navn", "Per");
    // The append with a written name is posted at the end before the move, and First then lands on
    // Kari.
    t->First();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Ola", "Per"}));
    EXPECT_EQ(t->AsString("Navn"), "Kari");

    t->Edit();
    t->SetAsString("Navn", "Kaja");
    // Next posts the edit to Kaja and moves on to Ola.
    t->Next();
    EXPECT_EQ(t->AsString("Navn"), "Ola");
    EXPECT_FALSE(t->IsEditing());
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kaja", "Ola", "Per"}));

    t->Edit();
    t->SetAsString("Navn", "Ole");
    // GoTo(0) posts Ole. The append of Siv is then posted by the Locate.
    t->GoTo(0);
    t->Append(); // an append also ends the edit before it
    t->SetAsString("Navn", "Siv");
    t->Locate("Id", {1});
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kaja", "Ole", "Per", "Siv"}));
}

// Positions outside 0..2 are ignored and the cursor stays on Ola. GoTo onto a valid row also
// clears Eof.
TEST(MemTableMarkor, GoToMovesByVisiblePositionAndIgnoresPositionsOutside) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola", "3;10;3;Per"});
    t->GoTo(1);
    EXPECT_EQ(t->AsString("Navn"), "Ola");
    t->GoTo(3);
    t->GoTo(-1);
    EXPECT_EQ(t->RecNo(), 1);
    t->Next();
    t->Next();
    EXPECT_TRUE(t->Eof());
    t->GoTo(2);
    EXPECT_FALSE(t->Eof());
}

// Deleting the middle row makes the following record, Per, current.
TEST(MemTableMarkor, DeleteMakesTheNextRecordCurrentOrTheNewLastAtEof) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola", "3;10;3;Per"});
    t->GoTo(1);
    t->Delete();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Per"}));
    EXPECT_EQ(t->AsString("Navn"), "Per");
    EXPECT_FALSE(t->Eof());

    // Deleting the last row makes the new last row, Kari, current and sets Eof.
    t->Delete();
    EXPECT_EQ(t->AsString("Navn"), "Kari");
    EXPECT_EQ(t->RecNo(), 0);
    EXPECT_TRUE(t->Eof());

    // Deleting the only record leaves RecNo at -1. One more Delete throws.
    t->Delete();
    EXPECT_EQ(t->RecordCount(), 0);
    EXPECT_EQ(t->RecNo(), -1);
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(FeilTekst([&] { t->Delete(); }),
              "memElev: Cannot perform this operation on an empty dataset");
}

// Delete itself moves to the next record, so the loop calls Next only when it does not delete.
// This removes B, C and E without skipping C.
TEST(MemTableMarkor, DeletingEveryMatchInALoopVisitsEachRecordOnce) {
    auto t = LagElever({"1;10;1;A", "2;11;2;B", "3;11;3;C", "4;10;4;D", "5;11;5;E"});
    t->First();
    while (!t->Eof()) {
        if (t->AsInteger("KlasseId") == 11)
            t->Delete();
        else
            t->Next();
    }
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"A", "D"}));
}

// The append is discarded and the cursor returns to Kari. No stored record is deleted.
TEST(MemTableMarkor, DeleteDuringAppendDropsOnlyTheAppend) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola"});
    t->First();
    t->Append();
    t->SetAsString("Navn", "Per");
    t->Delete();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Ola"}));
    EXPECT_EQ(t->AsString("Navn"), "Kari");
}

// The stored record is deleted along with its key. Neither its posted Id 1 nor the unposted 7 can
// be found afterwards.
TEST(MemTableMarkor, DeleteDuringEditRemovesTheRecordAndItsKeys) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola"});
    EXPECT_TRUE(t->Locate("Id", {1}));
    t->Edit();
    t->SetAsInteger("Id", 7);
    t->Delete();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Ola"}));
    EXPECT_FALSE(t->Locate("Id", {1}));
    EXPECT_FALSE(t->Locate("Id", {7}));
    EXPECT_TRUE(t->Locate("Id", {2}));
}

// ---- Ordering by one integer field ----

std::unique_ptr<MemTable> LagArk(const std::vector<std::string>& linjer) {
    // Builds a sheet with the columns ElevArId, ElevNr and ElevNavn, in that order.
    return LagTabell("dxMemMerknadGrid",
                     {{"ElevArId"}, {"ElevNr"}, {"ElevNavn", FeltType::Tekst, 40}}, linjer);
}

// Empty ElevNr sorts as 0, between -1 and 1. Equal numbers keep their table order (A1 before A2, C
// before C2), and A1 stays current at its new row 2.
TEST(MemTableSortering, SortingIsAscendingStableAndCountsEmptyAsZero) {
    auto t = LagArk({"1;3;C", "2;1;A1", "3;;Tom", "4;1;A2", "5;-1;Neg", "6;3;C2"});
    t->GoTo(1);
    t->SetSortField("elevnr");
    EXPECT_EQ(Synlige(*t, "ElevNavn"), (Tekster{"Neg", "Tom", "A1", "A2", "C", "C2"}));
    EXPECT_EQ(t->AsString("ElevNavn"), "A1") << "the current record stays current";
    EXPECT_EQ(t->RecNo(), 2);
}

// Sorting a filtered table keeps the records the filter let through, now in the new order,
// and the current one current.
TEST(MemTableSortering, SortingAFilteredTableKeepsItsVisibleRecords) {
    // The filter keeps odd ElevArId: C (1), B (3) and D (5). GoTo(1) makes B current.
    auto t = LagArk({"1;3;C", "2;1;A", "3;2;B", "4;5;E", "5;4;D"});
    t->SetFilterHandler([](const RadVisning& r) { return r.AsInteger("ElevArId") % 2 == 1; });
    t->SetFiltered(true);
    EXPECT_EQ(Synlige(*t, "ElevNavn"), (Tekster{"C", "B", "D"}));
    t->GoTo(1);
    t->SetSortField("ElevNr");
    EXPECT_EQ(Synlige(*t, "ElevNavn"), (Tekster{"B", "C", "D"}));
    EXPECT_EQ(t->AsString("ElevNavn"), "B");
    // After sorting, D, with Id 5, is at visible row 2. E, with Id 4, stays hidden.
    EXPECT_TRUE(t->Locate("ElevArId", {5}));
    EXPECT_EQ(t->RecNo(), 2);
    EXPECT_FALSE(t->Locate("ElevArId", {4}));
    t->SetFiltered(false);
    EXPECT_EQ(Synlige(*t, "ElevNavn"), (Tekster{"A", "B", "C", "D", "E"}));
}

// Each post puts the record at its place by ElevNr and makes it current. B2 follows B because it
// was posted later.
TEST(MemTableSortering, PostedRecordsGoToTheirPlaceAndStayCurrent) {
    auto t = LagArk({});
    t->SetSortField("ElevNr");
    for (const auto& [nr, navn] : std::vector<std::pair<int, std::string>>{
             {5, "E"}, {2, "B"}, {9, "I"}, {2, "B2"}, {1, "A"}}) {
        t->Append();
        t->SetAsInteger("ElevNr", nr);
        t->SetAsString("ElevNavn", navn);
        t->Post();
        EXPECT_EQ(t->AsString("ElevNavn"), navn);
        EXPECT_EQ(t->VerdiTekst(t->RecNo(), 2), navn);
    }
    EXPECT_EQ(Synlige(*t, "ElevNavn"), (Tekster{"A", "B", "B2", "E", "I"}));

    EXPECT_TRUE(t->Locate("ElevNr", {1}));
    t->Edit();
    t->SetAsInteger("ElevNr", 6);
    // A's ElevNr changes from 1 to 6. The record moves between E (5) and I (9), to row 3.
    t->Post();
    EXPECT_EQ(Synlige(*t, "ElevNavn"), (Tekster{"B", "B2", "E", "A", "I"}));
    EXPECT_EQ(t->AsString("ElevNavn"), "A");
    EXPECT_EQ(t->RecNo(), 3);
}

// A is raised from 1 to 2 and stays ahead of B and C, which it precedes in table order. C lowered
// to 1 then moves to the front. Sorting again on the same field keeps C, A, B.
TEST(MemTableSortering, EqualKeysKeepInsertionOrderAfterAnEdit) {
    auto t = LagArk({"1;1;A", "2;2;B", "3;2;C"});
    t->SetSortField("ElevNr");
    t->First();
    t->Edit();
    t->SetAsInteger("ElevNr", 2);
    t->Post();
    EXPECT_EQ(Synlige(*t, "ElevNavn"), (Tekster{"A", "B", "C"}));
    t->Locate("ElevArId", {3});
    t->Edit();
    t->SetAsInteger("ElevNr", 1);
    t->Post();
    EXPECT_EQ(Synlige(*t, "ElevNavn"), (Tekster{"C", "A", "B"}));
    t->SetSortField("ElevNr");
    EXPECT_EQ(Synlige(*t, "ElevNavn"), (Tekster{"C", "A", "B"}));
}

TEST(MemTableSortering, ManyEqualKeysKeepInsertionOrder) {
    std::vector<std::string> linjer;
    Tekster ventet[3];
    for (int i = 0; i < 60; ++i) {
        // (i * 7) % 3 runs 0, 1, 2, 0, ..., so each value gets 20 records. ventet collects the Ids
        // for each value in insertion order.
        linjer.push_back(std::to_string(i) + ";" + std::to_string((i * 7) % 3) + ";");
        ventet[(i * 7) % 3].push_back(std::to_string(i));
    }
    auto t = LagArk(linjer);
    t->SetSortField("ElevNr");
    Tekster alle;
    for (const auto& del : ventet)
        alle.insert(alle.end(), del.begin(), del.end());
    // The expected order is every Id with 0, then every Id with 1, then every Id with 2, each
    // group in insertion order.
    EXPECT_EQ(Synlige(*t, "ElevArId"), alle);
}

TEST(MemTableSortering, TurningItOffKeepsTheOrderAndAppendsAtTheEnd) {
    auto t = LagArk({"1;3;C", "2;1;A"});
    t->SetSortField("ElevNr");
    // An empty sort field turns sorting off. The sorted order A, C stays, and new records go at
    // the end whatever their number.
    t->SetSortField("");
    t->Append();
    t->SetAsInteger("ElevNr", 0);
    t->SetAsString("ElevNavn", "Null");
    t->Post();
    EXPECT_EQ(Synlige(*t, "ElevNavn"), (Tekster{"A", "C", "Null"}));
}

TEST(MemTableSortering, SortFieldMustBeAnIntegerField) {
    auto t = LagArk({});
    EXPECT_EQ(FeilTekst([&] { t->SetSortField("ElevNavn"); }),
              "dxMemMerknadGrid: Field 'ElevNavn' is not an integer field");
    EXPECT_EQ(FeilTekst([&] { t->SetSortField("Nr"); }), "dxMemMerknadGrid: Field 'Nr' not found");
}

// The sort field set on a table that was never opened still orders the records appended after
// Open.
TEST(MemTableSortering, SetOnAClosedTableOrdersWhatIsAppendedLater) {
    MemTable t("dxMemMerknadGrid");
    t.AddField("ElevNr", FeltType::Heltall, 0);
    t.SetSortField("ElevNr");
    t.Open();
    for (const char* nr : {"3", "1", "2"}) {
        t.Append();
        t.SetAsString("ElevNr", nr);
        t.Post();
    }
    EXPECT_EQ(Synlige(t, "ElevNr"), (Tekster{"1", "2", "3"}));
    t.First();
    EXPECT_EQ(t.AsString("ElevNr"), "1");
}

TEST(MemTableMarkor, ReserveMakesRoomWithoutTouchingTheRecords) {
    auto t = LagElever({"1;10;1;Kari", "2;10;2;Ola"});
    t->Next();
    // Reserve changes neither the record count nor the current row.
    t->Reserve(5000);
    EXPECT_EQ(t->RecordCount(), 2);
    EXPECT_EQ(t->RecNo(), 1);
    for (int i = 3; i <= 3000; ++i) {
        t->Append();
        t->SetAsInteger("Id", i);
        t->SetAsString("Navn", "Elev " + std::to_string(i));
        t->Post();
    }
    // Reserving fewer records than the table holds, or a negative number, leaves everything as it
    // was.
    t->Reserve(10); // less than there is: nothing to do
    t->Reserve(-1);
    ASSERT_EQ(t->RecordCount(), 3000);
    EXPECT_EQ(Synlige(*t, "Navn").front(), "Kari");
    EXPECT_EQ(t->VerdiTekst(2999, 3), "Elev 3000");
    ASSERT_TRUE(t->Locate("Id", {1500}));
    EXPECT_EQ(t->AsString("Navn"), "Elev 1500");
    // A record deleted after the reserve, and another appended.
    t->Delete();
    t->Reserve(4000);
    t->Append();
    t->SetAsInteger("Id", 1500);
    t->Post();
    EXPECT_EQ(t->RecordCount(), 3000);

    t->Close();
    // Reserve on a closed table throws.
    EXPECT_EQ(FeilTekst([&] { t->Reserve(10); }),
              "memElev: Cannot perform this operation on a closed dataset");
}

} // namespace
} // namespace lumo::test
