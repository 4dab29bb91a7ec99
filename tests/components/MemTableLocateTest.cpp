// Locate on one or two integer keys, and that it stays right while the table changes.

#include "MemTableHjelp.h"

#include <random>

namespace lumo::test {
namespace {

// Builds six grade records in this table order: 0 A (47;1001), 1 B (47;1002), 2 C (12;1001), 3 D
// (47;1001), 4 E (empty KarakterId, 1003), 5 F (12, empty ElevArId). A and D share a key pair, and
// each key field has one empty value.
std::unique_ptr<MemTable> LagKarakterer() {
    return LagTabell("memElevKarakter",
                     {{"KarakterId"}, {"ElevArId"}, {"Karakter", FeltType::Tekst, 40}},
                     {"47;1001;A", "47;1002;B", "12;1001;C", "47;1001;D", ";1003;E", "12;;F"});
}

// KarakterId 47 is on rows 0, 1 and 3, and Locate returns row 0 (A), the first of them in table
// order.
TEST(MemTableLocate, OneKeyFindsTheFirstMatchInTableOrder) {
    auto t = LagKarakterer();
    EXPECT_TRUE(t->Locate("KarakterId", {47}));
    EXPECT_EQ(t->AsString("Karakter"), "A");
    EXPECT_TRUE(t->Locate("ElevArId", {1002}));
    EXPECT_EQ(t->AsString("Karakter"), "B");
    EXPECT_EQ(t->RecNo(), 1);
    // The field name is matched without regard to case.
    EXPECT_TRUE(t->Locate("elevarid", {1003}));
    EXPECT_EQ(t->AsString("Karakter"), "E");
}

TEST(MemTableLocate, TwoKeysMatchOnlyWhenBothValuesMatch) {
    auto t = LagKarakterer();
    // Only row 2 (C) has both values. Row 5 also has 12, but its ElevArId is empty.
    EXPECT_TRUE(t->Locate("KarakterId;ElevArId", {12, 1001}));
    EXPECT_EQ(t->AsString("Karakter"), "C");
    // Case and the spaces around the semicolon in the key list are ignored.
    EXPECT_TRUE(t->Locate("karakterid ; ELEVARID", {47, 1001}));
    EXPECT_EQ(t->AsString("Karakter"), "A");
    EXPECT_FALSE(t->Locate("KarakterId;ElevArId", {12, 1002}));
    // Values pair with the names by position, so 1001 is looked for in KarakterId.
    EXPECT_FALSE(t->Locate("KarakterId;ElevArId", {1001, 47})) << "the order of the keys counts";
    // Swapping the names and the values together finds the pair again.
    EXPECT_TRUE(t->Locate("ElevArId;KarakterId", {1002, 47}));
    EXPECT_EQ(t->AsString("Karakter"), "B");
}

// Row 4's empty KarakterId does not match 0, and row 5's empty ElevArId does not match 0 either.
// Searching for 12 alone then lands on C at row 2, not on F.
TEST(MemTableLocate, AnEmptyFieldMatchesNoValue) {
    auto t = LagKarakterer();
    EXPECT_FALSE(t->Locate("KarakterId", {0}));
    EXPECT_FALSE(t->Locate("KarakterId;ElevArId", {12, 0}));
    EXPECT_TRUE(t->Locate("KarakterId", {12}));
    EXPECT_EQ(t->AsString("Karakter"), "C");
}

// GoTo(5) followed by Next sets Eof while row 5 stays current. A failed Locate keeps both the row
// and the Eof flag, and a successful one clears Eof.
TEST(MemTableLocate, FailureLeavesTheCursorWhereItWas) {
    auto t = LagKarakterer();
    t->GoTo(2);
    EXPECT_FALSE(t->Locate("KarakterId", {99}));
    EXPECT_EQ(t->RecNo(), 2);
    t->GoTo(5);
    t->Next();
    ASSERT_TRUE(t->Eof());
    EXPECT_FALSE(t->Locate("KarakterId;ElevArId", {47, 9}));
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->RecNo(), 5);
    EXPECT_TRUE(t->Locate("KarakterId", {47}));
    EXPECT_FALSE(t->Eof());
}

// Each error text starts with the table name.
TEST(MemTableLocate, BadKeyNamesAndValueCountsAreRefused) {
    auto t = LagKarakterer();
    EXPECT_EQ(FeilTekst([&] { t->Locate("Id", {1}); }), "memElevKarakter: Field 'Id' not found");
    EXPECT_EQ(FeilTekst([&] {
                  t->Locate("KarakterId;Elev", {1, 2});
              }),
              "memElevKarakter: Field 'Elev' not found");
    EXPECT_EQ(FeilTekst([&] {
                  // A trailing semicolon produces an empty field name, and that name is reported
                  // as not found.
                  t->Locate("KarakterId;", {1, 2});
              }),
              "memElevKarakter: Field '' not found");
    // Karakter is a text field, so it cannot be a Locate key.
    EXPECT_EQ(FeilTekst([&] { t->Locate("Karakter", {1}); }),
              "memElevKarakter: Field 'Karakter' is not an integer field");
    // The number of values must equal the number of names in the key list.
    EXPECT_EQ(FeilTekst([&] { t->Locate("KarakterId;ElevArId", {47}); }),
              "memElevKarakter: Locate on 'KarakterId;ElevArId' needs 2 values, not 1");
}

// With the students filtered to one class, a student of another class is not found.
TEST(MemTableLocate, SeesOnlyTheVisibleRecords) {
    // The filter below keeps class 10, so the visible rows are Kari 0, Per 1 and Dobbel 2. Ola and
    // Siv are hidden, and Dobbel repeats Ola's Id 2.
    auto t = LagElever({"1;10;1;Kari", "2;11;1;Ola", "3;10;2;Per", "2;10;9;Dobbel", "5;11;3;Siv"});
    t->SetFilterHandler([](const RadVisning& r) { return r.AsInteger("KlasseId") == 10; });
    t->SetFiltered(true);
    t->GoTo(1);
    // Id 5 belongs only to the hidden Siv. The cursor stays on Per.
    EXPECT_FALSE(t->Locate("Id", {5}));
    EXPECT_EQ(t->AsString("Navn"), "Per");
    EXPECT_FALSE(t->Locate("Id;KlasseId", {2, 11}));
    EXPECT_EQ(t->AsString("Navn"), "Per");
    EXPECT_TRUE(t->Locate("Id", {2}));
    EXPECT_EQ(t->AsString("Navn"), "Dobbel") << "the hidden first match is passed over";
    // RecNo counts visible rows, so Dobbel is at 2 even though it is row 3 in the table.
    EXPECT_EQ(t->RecNo(), 2);
    t->SetFiltered(false);
    // With the filter off, Ola is the first record with Id 2 again.
    EXPECT_TRUE(t->Locate("Id", {2}));
    EXPECT_EQ(t->AsString("Navn"), "Ola");
}

// Row 2 (C) has its KarakterId changed to 30. After that, 12 alone finds F at row 5 and the pair
// (30,1001) finds C.
TEST(MemTableLocate, FollowsKeysChangedByAPost) {
    auto t = LagKarakterer();
    ASSERT_TRUE(t->Locate("KarakterId;ElevArId", {12, 1001}));
    ASSERT_TRUE(t->Locate("KarakterId", {12}));
    t->Edit();
    t->SetAsInteger("KarakterId", 30);
    t->Post();
    EXPECT_FALSE(t->Locate("KarakterId;ElevArId", {12, 1001}));
    EXPECT_TRUE(t->Locate("KarakterId", {12}));
    EXPECT_EQ(t->AsString("Karakter"), "F");
    EXPECT_TRUE(t->Locate("KarakterId;ElevArId", {30, 1001}));
    EXPECT_EQ(t->AsString("Karakter"), "C");

    // A key emptied, and an empty key given a value.
    t->Edit();
    // Setting an empty string empties the key. The pair (30,1001) then no longer matches C.
    t->SetAsString("ElevArId", "");
    t->Post();
    EXPECT_FALSE(t->Locate("KarakterId;ElevArId", {30, 1001}));
    // This moves to E, whose empty KarakterId is then given the value 47.
    EXPECT_TRUE(t->Locate("ElevArId", {1003}));
    t->Edit();
    t->SetAsInteger("KarakterId", 47);
    t->Post();
    EXPECT_TRUE(t->Locate("KarakterId;ElevArId", {47, 1003}));
    EXPECT_EQ(t->AsString("Karakter"), "E");

    // The first match in table order, also when a later record gets the key.
    t->Locate("KarakterId", {30});
    // C, found by KarakterId 30, becomes (47,1001). It now shares its pair with A at row 0 and D
    // at row 3.
    t->Edit();
    t->SetAsInteger("ElevArId", 1001);
    t->SetAsInteger("KarakterId", 47);
    t->Post();
    t->First();
    EXPECT_TRUE(t->Locate("KarakterId;ElevArId", {47, 1001}));
    EXPECT_EQ(t->AsString("Karakter"), "A");
    // Deleting A shifts every later row up by one. C, now at row 1, is the first match ahead of D.
    t->Delete();
    EXPECT_TRUE(t->Locate("KarakterId;ElevArId", {47, 1001}));
    EXPECT_EQ(t->AsString("Karakter"), "C") << "C now stands before D in table order";
}

// Neither the cancelled edit of B nor the cancelled append with 99 may change what Locate finds.
TEST(MemTableLocate, CancelledEditsAndAppendsLeaveTheKeysAlone) {
    auto t = LagKarakterer();
    t->Locate("KarakterId;ElevArId", {47, 1002});
    t->Edit();
    t->SetAsInteger("ElevArId", 2000);
    t->Cancel();
    t->Append();
    t->SetAsInteger("KarakterId", 99);
    t->Cancel();
    EXPECT_TRUE(t->Locate("KarakterId;ElevArId", {47, 1002}));
    EXPECT_FALSE(t->Locate("ElevArId", {2000}));
    EXPECT_FALSE(t->Locate("KarakterId", {99}));
}

// Deleting the first of the two (47,1001) records makes D the first match. Deleting D leaves no
// match.
TEST(MemTableLocate, FindsAppendedRecordsAndTheNextDuplicateAfterADelete) {
    auto t = LagKarakterer();
    EXPECT_TRUE(t->Locate("KarakterId;ElevArId", {47, 1001}));
    t->Delete();
    EXPECT_TRUE(t->Locate("KarakterId;ElevArId", {47, 1001}));
    EXPECT_EQ(t->AsString("Karakter"), "D");
    t->Delete();
    EXPECT_FALSE(t->Locate("KarakterId;ElevArId", {47, 1001}));

    t->Append();
    // Text written into the integer fields is stored as numbers, so the integer Locate below finds
    // them.
    t->SetAsString("KarakterId", "47");
    t->SetAsString("ElevArId", "1001");
    t->SetAsString("Karakter", "G");
    t->Post();
    t->First();
    EXPECT_TRUE(t->Locate("KarakterId;ElevArId", {47, 1001}));
    EXPECT_EQ(t->AsString("Karakter"), "G");
    // Six records, minus two deleted, plus one appended, gives five. G was appended at the end, so
    // it sits at row 4.
    EXPECT_EQ(t->RecNo(), t->RecordCount() - 1);
}

TEST(MemTableLocate, IsEmptyAfterCloseAndFindsTheNewRecordsAfterOpen) {
    auto t = LagKarakterer();
    EXPECT_TRUE(t->Locate("KarakterId", {47}));
    // Close drops the records, so after Open the table is empty and 47 is not found.
    t->Close();
    t->Open();
    EXPECT_FALSE(t->Locate("KarakterId", {47}));
    t->Append();
    t->SetAsInteger("KarakterId", 47);
    t->SetAsString("Karakter", "Ny");
    t->Post();
    EXPECT_TRUE(t->Locate("KarakterId", {47}));
    EXPECT_EQ(t->AsString("Karakter"), "Ny");
}

TEST(MemTableLocate, FollowsTheOrderOfASortedTable) {
    auto t =
        LagTabell("dxMemMerknadGrid", {{"ElevArId"}, {"ElevNr"}}, {"1;5", "2;3", "1;1", "3;4"});
    // Before sorting, table order holds, so ElevArId 1 first finds 1;5.
    ASSERT_TRUE(t->Locate("ElevArId", {1}));
    EXPECT_EQ(t->AsInteger("ElevNr"), 5);
    t->SetSortField("ElevNr"); // 1;1  2;3  3;4  1;5
    EXPECT_TRUE(t->Locate("ElevArId", {1}));
    EXPECT_EQ(t->AsInteger("ElevNr"), 1);
    EXPECT_EQ(t->RecNo(), 0);
    EXPECT_TRUE(t->Locate("ElevArId", {3}));
    EXPECT_EQ(t->RecNo(), 2);

    // A posted record sorted in between, and a record moved by its new number.
    t->Append();
    t->SetAsInteger("ElevArId", 3);
    t->SetAsInteger("ElevNr", 2);
    // The appended 3;2 is posted into row 1 by its ElevNr. It now comes before 3;4 at row 3.
    t->Post(); // 1;1  3;2  2;3  3;4  1;5
    EXPECT_TRUE(t->Locate("ElevArId", {3}));
    EXPECT_EQ(t->AsInteger("ElevNr"), 2);
    EXPECT_EQ(t->RecNo(), 1);
    t->First();
    // The first row, 1;1, becomes 1;9 and moves to the end. That leaves 1;5 at row 3 as the first
    // record with ElevArId 1.
    t->Edit();
    t->SetAsInteger("ElevNr", 9);
    t->Post(); // 3;2  2;3  3;4  1;5  1;9
    EXPECT_TRUE(t->Locate("ElevArId", {1}));
    EXPECT_EQ(t->AsInteger("ElevNr"), 5);
    EXPECT_EQ(t->RecNo(), 3);
    EXPECT_TRUE(t->Locate("ElevNr", {9}));
    EXPECT_EQ(t->RecNo(), 4);
}

// The edit is not posted yet when Locate is called. Locate posts it first, so the new value 77 is
// found and the table leaves editing.
TEST(MemTableLocate, PostsAPendingEditBeforeSearching) {
    auto t = LagKarakterer();
    t->First();
    t->Edit();
    t->SetAsInteger("KarakterId", 77);
    EXPECT_TRUE(t->Locate("KarakterId", {77}));
    EXPECT_FALSE(t->IsEditing());
    EXPECT_EQ(t->AsString("Karakter"), "A");
}

// A Locate on two keys answered through an index on one of them (a student's few grades) finds
// what the index on both finds, while records are edited, appended, deleted and sorted.
TEST(MemTableLocate, NarrowingByAOneKeyIndexFindsWhatTheTwoKeyIndexFinds) {
    // The two tables start equal and are given the same steps. They differ only in the key set
    // each was first searched on.
    auto bred = LagKarakterer();
    auto smal = LagKarakterer();
    bred->Locate("KarakterId;ElevArId", {47, 1001}); // the index on both
    smal->Locate("ElevArId", {1001});                // only the index on one
    // A fixed seed makes every run repeat the same steps.
    std::mt19937 tilfeldig(18);
    const auto tall = [&](int fra, int til) {
        return std::uniform_int_distribution<int>(fra, til)(tilfeldig);
    };
    // hva picks the step: 0–4 is a Locate, 5 edits ElevArId, 6–7 edit KarakterId, 8 appends, and 9
    // deletes. With four values per key there are only 16 pairs, so duplicates and hits are
    // frequent.
    for (int steg = 0; steg < 3000; ++steg) {
        const int hva = tall(0, 9);
        const int32_t karakterId = tall(10, 13), elevArId = tall(1001, 1004);
        // Halfway through, both tables are sorted by KarakterId, so the second half also checks
        // the sorted order.
        if (steg == 1500)
            for (MemTable* t : {bred.get(), smal.get()})
                t->SetSortField("KarakterId");
        // The loop runs bred before smal. On smal's turn, bred has already searched for the same
        // pair, and calling it again gives its answer and row to compare with smal's.
        for (MemTable* t : {bred.get(), smal.get()}) {
            if (hva < 5) {
                const bool funnet = t->Locate("KarakterId;ElevArId", {karakterId, elevArId});
                if (t == smal.get()) {
                    ASSERT_EQ(funnet, bred->Locate("KarakterId;ElevArId", {karakterId, elevArId}))
                        << "step " << steg;
                    ASSERT_EQ(smal->RecNo(), bred->RecNo()) << "step " << steg;
                }
            } else if (hva < 8 && t->RecordCount() > 0) {
                t->First();
                // The loop walks to row steg % RecordCount. For example, step 1237 with 7 records
                // takes 5 Nexts and lands on row 5.
                for (int i = steg % t->RecordCount(); i > 0; --i)
                    t->Next();
                t->Edit();
                t->SetAsInteger(hva == 5 ? "ElevArId" : "KarakterId",
                                hva == 5 ? elevArId : karakterId);
                // Writing the step number into Karakter marks each edited or appended record, so
                // the final comparison shows which records each table holds.
                t->SetAsString("Karakter", std::to_string(steg));
                t->Post();
            } else if (hva == 8) {
                t->Append();
                t->SetAsInteger("KarakterId", karakterId);
                t->SetAsInteger("ElevArId", elevArId);
                t->SetAsString("Karakter", std::to_string(steg));
                t->Post();
            } else if (t->RecordCount() > 2) {
                t->First();
                for (int i = steg % t->RecordCount(); i > 0; --i)
                    t->Next();
                t->Delete();
            }
        }
    }
    // Both tables must end with the same visible records in the same order.
    EXPECT_EQ(Synlige(*smal, "Karakter"), Synlige(*bred, "Karakter"));
}

} // namespace
} // namespace lumo::test
