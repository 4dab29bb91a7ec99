// Record filters: the general handler, the key filter, and how the cursor, the count and
// posted records behave while a filter is on.

#include "MemTableHjelp.h"

#include <functional>

namespace lumo::test {
namespace {

// Kari, Per and Rolf are in class 10, Ola and Siv in class 11, and Uten has an empty KlasseId.
const std::vector<std::string> kElever = {
    "1;10;1;Kari", "2;11;1;Ola", "3;10;2;Per", "4;;1;Uten", "5;11;2;Siv", "6;10;3;Rolf",
};

// The handler reads filterKlasseId each time it is called, so changing the value affects only
// later applies.
struct MemTableFilter : ::testing::Test {
    std::unique_ptr<MemTable> t = LagElever(kElever);
    int32_t filterKlasseId = 10;

    void KlasseHandler() {
        t->SetFilterHandler(
            [this](const RadVisning& r) { return r.AsInteger("KlasseId") == filterKlasseId; });
    }
};

// Building from every record (the grade sheet's fields) must not depend on a filter left on
// by the window, nor move its cursor.
TEST_F(MemTableFilter, ForHverPostSerAlleIRekkefolgeOgFlytterIkkeMarkoren) {
    // With the filter on, position 1 is Per. ForHverPost still sees all six records in stored
    // order, and afterwards the cursor and the filtered count are unchanged.
    KlasseHandler();
    t->SetFiltered(true);
    t->GoTo(1);
    std::vector<std::string> sett;
    t->ForHverPost([&](const RadVisning& r) { sett.push_back(r.AsString("Navn")); });
    EXPECT_EQ(sett, (Tekster{"Kari", "Ola", "Per", "Uten", "Siv", "Rolf"}));
    EXPECT_EQ(t->AsString("Navn"), "Per");
    EXPECT_EQ(t->RecordCount(), 3);
}

TEST_F(MemTableFilter, CursorCountAndRowsSeeOnlyTheVisibleRecords) {
    KlasseHandler();
    // Position 4 is Siv, who is not in class 10. Switching filtering on moves to the first visible
    // record, and switching it off moves to Kari, the first record.
    t->GoTo(4);
    t->SetFiltered(true);
    EXPECT_TRUE(t->Filtered());
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Per", "Rolf"}));
    EXPECT_EQ(t->RecNo(), 0) << "applying a filter goes to the first visible record";
    std::vector<std::string> sett;
    for (t->First(); !t->Eof(); t->Next())
        sett.push_back(t->AsString("Navn"));
    EXPECT_EQ(sett, (Tekster{"Kari", "Per", "Rolf"}));
    t->GoTo(1);
    EXPECT_EQ(t->AsString("Navn"), "Per");

    t->SetFiltered(false);
    EXPECT_EQ(t->RecordCount(), 6);
    EXPECT_EQ(t->AsString("Navn"), "Kari");
}

// Six records mean six calls on each apply. Posting the appended record calls the handler only for
// that record, which gives 13 calls and not 19.
TEST_F(MemTableFilter, HandlerIsAskedOncePerRecordOnEachApply) {
    int kall = 0;
    t->SetFilterHandler([&](const RadVisning&) {
        ++kall;
        return true;
    });
    t->SetFiltered(true);
    EXPECT_EQ(kall, 6);
    t->Refilter();
    EXPECT_EQ(kall, 12);
    t->Append();
    t->SetAsInteger("Id", 7);
    t->Post();
    EXPECT_EQ(kall, 13) << "a posted record is judged on its own";
}

TEST_F(MemTableFilter, RefilterUsesTheCurrentFilterValue) {
    KlasseHandler();
    t->SetFiltered(true);
    filterKlasseId = 11;
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Per", "Rolf"}))
        << "nothing changes until the filter is applied again";
    t->Refilter();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Ola", "Siv"}));
    // No record is in class 12, so the filtered table is empty: Eof, RecNo -1, and Edit refused as
    // for an empty table.
    filterKlasseId = 12;
    t->Refilter();
    EXPECT_EQ(t->RecordCount(), 0);
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->RecNo(), -1);
    EXPECT_EQ(FeilTekst([&] { t->Edit(); }),
              "memElev: Cannot perform this operation on an empty dataset");
}

TEST_F(MemTableFilter, FilteringWithoutConditionShowsEverything) {
    // With filtering on but no handler, every record is visible. Setting nullptr removes the
    // condition again.
    t->SetFiltered(true);
    EXPECT_EQ(t->RecordCount(), 6);
    KlasseHandler();
    EXPECT_EQ(t->RecordCount(), 3) << "a handler set while filtering is on applies at once";
    t->SetFilterHandler(nullptr);
    EXPECT_EQ(t->RecordCount(), 6);
}

TEST_F(MemTableFilter, FilterSwitchedOnWhileClosedAppliesToRecordsAddedAfterOpen) {
    t->Close();
    KlasseHandler();
    t->SetFiltered(true);
    t->Open();
    // Each line is an Id digit, a ";" and a KlasseId. linje + 2 skips the first two characters to
    // reach the class.
    for (const char* linje : {"1;10", "2;11", "3;10"}) {
        t->Append();
        t->SetAsString("Id", std::string(1, linje[0]));
        t->SetAsString("KlasseId", std::string(linje + 2));
        t->Post();
    }
    EXPECT_EQ(Synlige(*t, "Id"), (Tekster{"1", "3"}));
}

TEST_F(MemTableFilter, AnEditedRecordThatFailsTheFilterLeavesAtOnceAndOthersStay) {
    // The post judges Per with the current value 11, so Per leaves the visible set while Kari and
    // Rolf, not judged again, stay. The second edit drops Rolf the same way, which leaves Kari
    // alone and Eof true.
    KlasseHandler();
    t->SetFiltered(true); // Kari, Per, Rolf
    filterKlasseId = 11;  // not applied: the other records are not looked at again
    t->GoTo(1);
    t->Edit();
    t->SetAsString("Navn", "Peder");
    t->Post();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Rolf"}));
    EXPECT_EQ(t->AsString("Navn"), "Rolf") << "the record that took its place is current";
    EXPECT_FALSE(t->Eof());

    t->Edit();
    t->SetAsString("Nr", "9");
    t->Post();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari"}));
    EXPECT_EQ(t->AsString("Navn"), "Kari") << "the last one was dropped: the new last is current";
    EXPECT_TRUE(t->Eof());

    t->SetFiltered(false);
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Ola", "Peder", "Uten", "Siv", "Rolf"}));
}

TEST_F(MemTableFilter, AppendedRecordIsJudgedAtPost) {
    // Although the cursor is on Per, the posted record that passes appears at the end as position
    // 3. The later record in class 11 fails and stays hidden, yet it is stored, which gives 8
    // records once filtering is off.
    KlasseHandler();
    t->SetFiltered(true);
    t->GoTo(1);
    t->Append();
    t->SetAsString("Navn", "Ny i 10");
    t->SetAsInteger("KlasseId", 10);
    t->Post();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Per", "Rolf", "Ny i 10"}));
    EXPECT_EQ(t->RecNo(), 3);

    t->GoTo(0);
    t->Append();
    t->SetAsString("Navn", "Ny i 11");
    t->SetAsInteger("KlasseId", 11);
    t->Post();
    EXPECT_EQ(t->RecordCount(), 4);
    EXPECT_EQ(t->AsString("Navn"), "Ny i 10") << "nothing took its place at the end: the last";
    EXPECT_TRUE(t->Eof());
    t->SetFiltered(false);
    EXPECT_EQ(t->RecordCount(), 8);
}

TEST_F(MemTableFilter, DeleteWorksOnTheVisibleRecords) {
    // Deleting Kari makes Per current. Next moves to Rolf, and deleting the last visible record
    // makes Per, the new last, current, with Eof true.
    KlasseHandler();
    t->SetFiltered(true);
    t->First();
    t->Delete();
    EXPECT_EQ(t->AsString("Navn"), "Per");
    t->Next();
    t->Delete();
    EXPECT_EQ(t->AsString("Navn"), "Per");
    EXPECT_TRUE(t->Eof());
    t->SetFiltered(false);
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Ola", "Per", "Uten", "Siv"}));
}

TEST_F(MemTableFilter, ThrowingHandlerLeavesTheVisibleSetAsItWas) {
    // Removing the handler while filtering is on shows all six records. The throwing handler stops
    // at Id 4, and each failed apply leaves those six visible; position 5, field 3 is still Rolf's
    // name.
    KlasseHandler();
    t->SetFiltered(true);
    t->SetFilterHandler(nullptr);
    auto stopper = [](const RadVisning& r) {
        if (r.AsInteger("Id") == 4)
            throw LumoFeil("stop");
        return true;
    };
    // Setting the handler applies it at once, which fails; the previous set stays in use.
    EXPECT_EQ(FeilTekst([&] { t->SetFilterHandler(stopper); }), "stop");
    EXPECT_EQ(t->RecordCount(), 6);
    EXPECT_EQ(FeilTekst([&] { t->Refilter(); }), "stop");
    EXPECT_EQ(t->RecordCount(), 6);
    EXPECT_EQ(t->VerdiTekst(5, 3), "Rolf");
}

TEST_F(MemTableFilter, KeyFilterAndHandlerDisagreeOnNothingAfterChanges) {
    // Both tables get the same data, one filtered by the key and one by an equal handler. Both
    // read verdi when applied, and the key filter finds its field ignoring case.
    auto medNokkel = LagElever(kElever);
    int32_t verdi = 0;
    medNokkel->SetFilterKey("klasseid", [&] { return verdi; });
    medNokkel->SetFiltered(true);
    t->SetFilterHandler([&](const RadVisning& r) { return r.AsInteger("KlasseId") == verdi; });
    t->SetFiltered(true);

    // The same changes on both tables, unfiltered, then every filter value compared.
    const std::vector<std::function<void(MemTable&)>> endringer = {
        [](MemTable& m) {
            m.Append();
            m.SetAsString("Id", "7");
            m.SetAsString("KlasseId", "10");
            m.Post();
        },
        [](MemTable& m) {
            m.Append();
            m.SetAsString("Id", "8");
            m.SetAsString("KlasseId", "0");
            m.Post();
        },
        [](MemTable& m) {
            m.Locate("Id", {1});
            m.Edit();
            m.SetAsString("KlasseId", "");
            m.Post();
        },
        [](MemTable& m) {
            m.Locate("Id", {2});
            m.Edit();
            m.SetAsInteger("KlasseId", 10);
            m.Post();
        },
        [](MemTable& m) {
            m.Locate("Id", {3});
            m.Delete();
        },
        [](MemTable& m) {
            m.Locate("Id", {6});
            m.Edit();
            m.SetAsString("KlasseId", "");
            m.Cancel();
        },
    };
    // Each value is refiltered on both tables and the visible Ids are compared. The value 0
    // catches empty classes, and 12 and -1 match nothing.
    auto sammenlign = [&](const std::string& etter) {
        for (int32_t v : {0, 10, 11, 12, -1}) {
            verdi = v;
            t->Refilter();
            medNokkel->Refilter();
            EXPECT_EQ(Synlige(*medNokkel, "Id"), Synlige(*t, "Id"))
                << "value " << v << " after " << etter;
        }
    };
    sammenlign("loading");
    for (size_t i = 0; i < endringer.size(); ++i) {
        for (MemTable* m : {t.get(), medNokkel.get()}) {
            m->SetFiltered(false);
            endringer[i](*m);
            m->SetFiltered(true);
        }
        sammenlign("change " + std::to_string(i));
    }
    verdi = 0;
    medNokkel->Refilter();
    // At value 0, Kari (emptied), Uten (empty) and record 8 (KlasseId 0, no name) are visible. An
    // empty KlasseId thus counts as 0 under the key filter, as it does under the handler.
    EXPECT_EQ(Synlige(*medNokkel, "Navn"), (Tekster{"Kari", "Uten", ""}));
}

TEST_F(MemTableFilter, KeyFilterJudgesPostedRecordsWithTheCurrentValue) {
    int32_t verdi = 10;
    // Kari is edited into class 11 while the value is 10, so Kari leaves at once. After the value
    // changes to 11, Per and Rolf stay until Refilter, but "Ny" is judged with 11 at its post and
    // shows at the end.
    t->SetFilterKey("KlasseId", [&] { return verdi; });
    t->SetFiltered(true);
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Per", "Rolf"}));
    t->First();
    t->Edit();
    t->SetAsInteger("KlasseId", 11);
    t->Post();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Per", "Rolf"}));
    verdi = 11;
    t->Append();
    t->SetAsString("Navn", "Ny");
    t->SetAsInteger("KlasseId", 11);
    t->Post();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Per", "Rolf", "Ny"}));
    t->Refilter();
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Ola", "Siv", "Ny"}));
}

// Each setter replaces the other kind of filter and applies at once: class 11 shows 2 records,
// class 10 shows 3, and class 11 again shows 2.
TEST_F(MemTableFilter, HandlerAndKeyFilterReplaceEachOther) {
    int32_t verdi = 11;
    t->SetFilterKey("KlasseId", [&] { return verdi; });
    t->SetFiltered(true);
    EXPECT_EQ(t->RecordCount(), 2);
    KlasseHandler();
    EXPECT_EQ(t->RecordCount(), 3);
    t->SetFilterKey("KlasseId", [&] { return verdi; });
    EXPECT_EQ(t->RecordCount(), 2);
}

TEST_F(MemTableFilter, KeyFilterNeedsAnIntegerField) {
    // A text field gets its own refusal. An unknown name gets the ordinary look-up error.
    EXPECT_EQ(FeilTekst([&] { t->SetFilterKey("Navn", [] { return 0; }); }),
              "memElev: Field 'Navn' is not an integer field");
    EXPECT_EQ(FeilTekst([&] { t->SetFilterKey("Klasse", [] { return 0; }); }),
              "memElev: Field 'Klasse' not found");
}

TEST_F(MemTableFilter, SwitchingFilteringPostsAPendingEditFirst) {
    KlasseHandler();
    // The pending edit moves Ola into class 10 and is posted before the filter applies. Ola is
    // therefore visible, and the table is no longer editing.
    t->Locate("Id", {2});
    t->Edit();
    t->SetAsInteger("KlasseId", 10);
    t->SetFiltered(true);
    EXPECT_FALSE(t->IsEditing());
    EXPECT_EQ(Synlige(*t, "Navn"), (Tekster{"Kari", "Ola", "Per", "Rolf"}));
}

} // namespace
} // namespace lumo::test
