// Field definition, look-up by name, value conversion and the error texts.

#include "MemTableHjelp.h"

#include <functional>

namespace lumo::test {
namespace {

// FeltIndeks matches a name ignoring letter case, for ASCII letters and for the one-byte non-ASCII
// letter in its two case forms alike. A missing name makes FinnFelt return -1 but makes FeltIndeks
// raise an error that starts with the table's name.
TEST(MemTableFelt, NamesAreFoundIgnoringWindows1252LetterCase) {
    MemTable t("memKlasse");
    t.AddField("Id", FeltType::Heltall, 0);
    t.AddField("ElevArId", FeltType::Heltall, 0);
    t.AddField("L\xE6replan", FeltType::Tekst, 10); // Læreplan
    t.AddField("FeltStorrelse", FeltType::Heltall, 0);

    EXPECT_EQ(t.FeltIndeks("ElevArID"), 1);
    EXPECT_EQ(t.FeltIndeks("elevarid"), 1);
    EXPECT_EQ(t.FeltIndeks("L\xC6REPLAN"), 2); // LÆREPLAN
    EXPECT_EQ(t.FeltIndeks("l\xE6replan"), 2);
    EXPECT_EQ(t.FeltIndeks("Feltstorrelse"), 3);
    EXPECT_EQ(t.FinnFelt("Foo"), -1);
    // Only whole names match. "ElevAr" is the start of "ElevArId", yet it gives -1 rather than
    // index 1.
    EXPECT_EQ(t.FinnFelt("ElevAr"), -1);
    EXPECT_EQ(FeilTekst([&] { t.FeltIndeks("Foo"); }), "memKlasse: Field 'Foo' not found");
    // An empty name gets no special case. It is looked up like any other and refused, with nothing
    // between the quotes.
    EXPECT_EQ(FeilTekst([&] { t.FeltIndeks(""); }), "memKlasse: Field '' not found");
}

// Every read and write by name goes through the same look-up, so each one raises the identical
// text naming the table and the field.
TEST(MemTableFelt, UnknownFieldIsRefusedByEveryAccessByName) {
    auto t = LagElever({"1;10;1;Kari"});
    const std::string feil = "memElev: Field 'Klasse' not found";
    EXPECT_EQ(FeilTekst([&] { t->AsString("Klasse"); }), feil);
    EXPECT_EQ(FeilTekst([&] { t->AsInteger("Klasse"); }), feil);
    EXPECT_EQ(FeilTekst([&] { t->AsBoolean("Klasse"); }), feil);
    EXPECT_EQ(FeilTekst([&] { t->IsNull("Klasse"); }), feil);
    // Edit comes first so that the writes reach the name look-up. Writing while browsing is
    // refused by the mode check instead, which gives a different text.
    t->Edit();
    EXPECT_EQ(FeilTekst([&] { t->SetAsString("Klasse", "1"); }), feil);
    EXPECT_EQ(FeilTekst([&] { t->SetAsInteger("Klasse", 1); }), feil);
}

// Duplicate names are compared ignoring case, so "NAVN" clashes with "Navn". A refused definition
// adds nothing: after four refusals, only Navn and the Id added after Close remain, which makes
// two fields.
TEST(MemTableFelt, DefinitionIsRefusedWhenOpenDuplicatedOrWithoutSize) {
    MemTable t("memFag");
    t.AddField("Navn", FeltType::Tekst, 40);
    EXPECT_EQ(FeilTekst([&] { t.AddField("NAVN", FeltType::Heltall, 0); }),
              "memFag: Duplicate field name 'NAVN'");
    EXPECT_EQ(FeilTekst([&] { t.AddField("Kode", FeltType::Tekst, 0); }),
              "memFag: Text field 'Kode' needs a size of at least 1, not 0");
    EXPECT_EQ(FeilTekst([&] { t.AddField("", FeltType::Heltall, 0); }),
              "memFag: A field needs a name");
    t.Open();
    EXPECT_EQ(FeilTekst([&] { t.AddField("Id", FeltType::Heltall, 0); }),
              "memFag: Cannot perform this operation on an open dataset");
    t.Close();
    t.AddField("Id", FeltType::Heltall, 0);
    ASSERT_EQ(t.Felter().size(), 2u);
    EXPECT_EQ(t.Felter()[1].navn, "Id");
}

// One write case: the field's kind and size, the text written, the text expected back from
// AsString, and whether the field should then read as null.
struct Skriving {
    FeltType type;
    int storrelse;
    std::string inn;
    std::string somTekst;
    bool tom;
};

class MemTableSkriving : public ::testing::TestWithParam<Skriving> {};

// The same text is written twice, first through Append, SetAsString and Post, then through
// AppendRecord. Both records must read back alike.
TEST_P(MemTableSkriving, TextIsConvertedByTheFieldKind) {
    const Skriving& s = GetParam();
    MemTable t("memTest");
    t.AddField("Felt", s.type, s.storrelse);
    t.Open();
    t.Append();
    t.SetAsString("Felt", s.inn);
    t.Post();
    EXPECT_EQ(t.AsString("Felt"), s.somTekst);
    EXPECT_EQ(t.IsNull("Felt"), s.tom);
    // VerdiTekst reads by row and field number. Row 0 is the only record here, so it must match
    // the AsString read of the current record.
    EXPECT_EQ(t.VerdiTekst(0, 0), s.somTekst);

    // A whole record written at once converts alike.
    const int felt[] = {0};
    // AppendRecord takes parallel arrays: the field numbers and the text for each one.
    const std::string_view tekst[] = {s.inn};
    ASSERT_TRUE(t.AppendRecord(felt, tekst));
    // The reads that follow see the second record, so AppendRecord leaves the cursor on the record
    // it added.
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.AsString("Felt"), s.somTekst);
    EXPECT_EQ(t.IsNull("Felt"), s.tom);
}

// This text is 46 bytes, longer than the 40-byte text field below. A cut at 40 keeps everything up
// to and including "abcdefgh" of the last word (32 + 8 bytes).
const std::string k45 = "Abcdefghij Klmnopqrst Uvwxyz\xC6\xD8\xC5 abcdefghijklmn";

// Integers come back normalised: "+5" gives "5", "007" gives "7", "-0" gives "0", and both 32-bit
// limits are kept. Booleans accept, ignoring case, any leading part of True or False, such as "t",
// "FA" or "tRu", and read back as "True" or "False". An empty text makes a field of any kind null.
// Memo keeps CR LF, ";" and "|" as written and is never cut.
INSTANTIATE_TEST_SUITE_P(
    Typer, MemTableSkriving,
    ::testing::Values(Skriving{FeltType::Heltall, 0, "42", "42", false},
                      Skriving{FeltType::Heltall, 0, "-7", "-7", false},
                      Skriving{FeltType::Heltall, 0, "+5", "5", false},
                      Skriving{FeltType::Heltall, 0, "007", "7", false},
                      Skriving{FeltType::Heltall, 0, "-0", "0", false},
                      Skriving{FeltType::Heltall, 0, "2147483647", "2147483647", false},
                      Skriving{FeltType::Heltall, 0, "-2147483648", "-2147483648", false},
                      Skriving{FeltType::Heltall, 0, "", "", true},
                      Skriving{FeltType::Boolsk, 0, "True", "True", false},
                      Skriving{FeltType::Boolsk, 0, "false", "False", false},
                      Skriving{FeltType::Boolsk, 0, "t", "True", false},
                      Skriving{FeltType::Boolsk, 0, "FA", "False", false},
                      Skriving{FeltType::Boolsk, 0, "tRu", "True", false},
                      Skriving{FeltType::Boolsk, 0, "", "", true},
                      Skriving{FeltType::Tekst, 40, k45, k45.substr(0, 40), false},
                      Skriving{FeltType::Tekst, 5, "abcde", "abcde", false},
                      Skriving{FeltType::Tekst, 5, "", "", true},
                      Skriving{FeltType::Memo, 0, "en\r\nto;tre|" + k45, "en\r\nto;tre|" + k45,
                               false},
                      Skriving{FeltType::Memo, 0, "", "", true}));

// The line ";;" splits into three empty texts, so all three fields of the one record are null.
TEST(MemTableFelt, ReadingAnEmptyValueGivesZeroFalseAndEmptyText) {
    auto t = LagTabell(
        "memElevAr",
        {{"Permisjon"}, {"BareAvgang", FeltType::Boolsk}, {"Navn", FeltType::Tekst, 5}}, {";;"});
    EXPECT_EQ(t->AsInteger("Permisjon"), 0);
    EXPECT_EQ(t->AsString("Permisjon"), "");
    EXPECT_TRUE(t->IsNull("Permisjon"));
    EXPECT_FALSE(t->AsBoolean("BareAvgang"));
    EXPECT_EQ(t->AsString("BareAvgang"), "");
    // An empty text field read as an integer gives 0 and not an error, so emptiness is checked
    // before the integer rule is applied.
    EXPECT_EQ(t->AsInteger("Navn"), 0);
}

// A field kind and a text that this kind must refuse.
struct Avvisning {
    FeltType type;
    std::string inn;
};

class MemTableAvvisning : public ::testing::TestWithParam<Avvisning> {};

// The conversion error has no table-name prefix, unlike the look-up error. It names the field in
// its defined spelling even though the write used "permisjon". The refused write leaves the edit
// open, and Post then keeps the old value.
TEST_P(MemTableAvvisning, RefusedTextNamesValueAndFieldAndKeepsTheOldValue) {
    const Avvisning& a = GetParam();
    const bool heltall = a.type == FeltType::Heltall;
    // The record starts with a valid value of the field's own kind, so that it can be checked
    // again after each refusal.
    auto t = LagTabell("memElevAr", {{"Permisjon", a.type}}, {heltall ? "3" : "True"});
    t->Edit();
    const std::string ventet = "'" + a.inn + "' is not a valid " +
                               (heltall ? "integer" : "boolean") + " value for field 'Permisjon'";
    EXPECT_EQ(FeilTekst([&] { t->SetAsString("permisjon", a.inn); }), ventet);
    t->Post();
    EXPECT_EQ(t->AsString("Permisjon"), heltall ? "3" : "True");

    // Written as a whole record, the text is refused without a word and nothing changes.
    const int felt[] = {0};
    const std::string_view tekst[] = {a.inn};
    // AppendRecord signals the refusal only by returning false. The table stays in the state it
    // had and gains no record.
    EXPECT_FALSE(t->AppendRecord(felt, tekst));
    EXPECT_EQ(t->State(), MemTable::Tilstand::Bla);
    EXPECT_EQ(t->RecordCount(), 1);
    EXPECT_EQ(t->AsString("Permisjon"), heltall ? "3" : "True");
}

// Integers refuse a space on either side, a decimal point, a sign alone or doubled, a hex prefix,
// and any value one past either 32-bit limit or longer still. Booleans refuse other words, texts
// that run past True or False, digits, a leading space, and "rue", which occurs inside "True" but
// not at its start.
INSTANTIATE_TEST_SUITE_P(
    Verdier, MemTableAvvisning,
    ::testing::Values(Avvisning{FeltType::Heltall, "abc"}, Avvisning{FeltType::Heltall, "12a"},
                      Avvisning{FeltType::Heltall, " 5"}, Avvisning{FeltType::Heltall, "5 "},
                      Avvisning{FeltType::Heltall, "1.5"}, Avvisning{FeltType::Heltall, "+"},
                      Avvisning{FeltType::Heltall, "-"}, Avvisning{FeltType::Heltall, "--1"},
                      Avvisning{FeltType::Heltall, "0x10"},
                      Avvisning{FeltType::Heltall, "2147483648"},
                      Avvisning{FeltType::Heltall, "-2147483649"},
                      Avvisning{FeltType::Heltall, "99999999999999999999"},
                      Avvisning{FeltType::Boolsk, "yes"}, Avvisning{FeltType::Boolsk, "Truex"},
                      Avvisning{FeltType::Boolsk, "falsey"}, Avvisning{FeltType::Boolsk, "0"},
                      Avvisning{FeltType::Boolsk, "1"}, Avvisning{FeltType::Boolsk, " t"},
                      Avvisning{FeltType::Boolsk, "rue"}));

// AsInteger on a text field parses the stored text by the same rule as writing. Its error, too,
// names the field by its defined spelling and has no table prefix.
TEST(MemTableFelt, ReadingTextAsIntegerUsesTheIntegerRule) {
    auto t = LagTabell("memFagKarakter", {{"FeltType", FeltType::Tekst, 15}}, {"123", "-4", "abc"});
    t->First();
    EXPECT_EQ(t->AsInteger("FeltType"), 123);
    t->Next();
    EXPECT_EQ(t->AsInteger(0), -4);
    t->Next();
    EXPECT_EQ(FeilTekst([&] { t->AsInteger("feltTYPE"); }),
              "'abc' is not a valid integer value for field 'FeltType'");
}

// SetAsInteger writes the number's decimal digits as text. "-12345" is cut to the 3-byte field as
// "-12", while Memo keeps all of "2012".
TEST(MemTableFelt, WritingAnIntegerIntoTextFieldsGivesItsDigitsCut) {
    auto t = LagTabell("memTest",
                       {{"Kort", FeltType::Tekst, 3},
                        {"Memo", FeltType::Memo},
                        {"Tall"},
                        {"Flagg", FeltType::Boolsk}},
                       {";;;"});
    t->Edit();
    t->SetAsInteger("Kort", -12345);
    t->SetAsInteger("Memo", 2012);
    t->SetAsInteger("Tall", -8);
    // A boolean field gets the digits "1" as text and refuses them with the same message
    // SetAsString would give.
    EXPECT_EQ(FeilTekst([&] { t->SetAsInteger("Flagg", 1); }),
              "'1' is not a valid boolean value for field 'Flagg'");
    t->Post();
    EXPECT_EQ(t->AsString("Kort"), "-12");
    EXPECT_EQ(t->AsString("Memo"), "2012");
    EXPECT_EQ(t->AsInteger("Tall"), -8);
}

// A RadVisning read inside the handler finds names ignoring case and follows the same empty-value
// rules. The all-empty second record reads as "", 0, false and "".
TEST(MemTableFelt, FilterHandlerReadsFollowTheSameRules) {
    auto t =
        LagTabell("memTest", {{"Tall"}, {"Flagg", FeltType::Boolsk}, {"Navn", FeltType::Tekst, 10}},
                  {"5;t;Kari", ";;"});
    std::vector<std::string> lest;
    t->SetFilterHandler([&](const RadVisning& r) {
        lest.push_back(r.AsString("TALL") + "/" + std::to_string(r.AsInteger("tall")) + "/" +
                       (r.AsBoolean("flagg") ? "ja" : "nei") + "/" + r.AsString("navn"));
        return true;
    });
    t->SetFiltered(true);
    EXPECT_EQ(lest, (Tekster{"5/5/ja/Kari", "/0/nei/"}));

    // Setting a handler while filtering is on applies it at once, so the unknown field raises
    // inside SetFilterHandler itself.
    EXPECT_EQ(FeilTekst([&] {
                  t->SetFilterHandler(
                      [](const RadVisning& r) { return r.AsInteger("Mangler") == 0; });
              }),
              "memTest: Field 'Mangler' not found");
}

// A closed table reads as empty: no records, Eof, RecNo -1, and null values. Every move or change
// raises the closed-dataset error, while Cancel alone passes without error.
TEST(MemTableFelt, ClosedTableReadsEmptyAndRefusesEveryChangeOrMove) {
    auto t = LagElever({"1;10;1;Kari"});
    t->Close();
    EXPECT_FALSE(t->Active());
    EXPECT_EQ(t->RecordCount(), 0);
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->RecNo(), -1);
    EXPECT_EQ(t->AsString("Navn"), "");
    EXPECT_EQ(t->AsInteger("Id"), 0);
    EXPECT_TRUE(t->IsNull("Id"));
    EXPECT_EQ(t->VerdiTekst(0, 0), "");

    const std::vector<std::function<void()>> kall = {
        [&] { t->First(); },
        [&] { t->Next(); },
        [&] { t->Append(); },
        [&] { t->Edit(); },
        [&] { t->Post(); },
        [&] { t->Delete(); },
        [&] { t->Locate("Id", {1}); },
        [&] { t->GoTo(0); },
        [&] { t->SetAsString("Navn", "x"); },
        [&] { t->SetAsInteger("Id", 1); },
        [&] { t->SetAsString(0, "1"); },
    };
    // The index goes into the failure message so that a failing call can be told apart from the
    // others.
    for (size_t i = 0; i < kall.size(); ++i)
        EXPECT_EQ(FeilTekst(kall[i]), "memElev: Cannot perform this operation on a closed dataset")
            << "call " << i;
    EXPECT_EQ(FeilTekst([&] { t->Cancel(); }), "");
}

// A write needs Edit or Append first. Edit and Delete also need a current record, so on an empty
// table they raise the empty-dataset error instead.
TEST(MemTableFelt, WritingWhileBrowsingOrEditingAnEmptyTableIsRefused) {
    auto t = LagElever({});
    EXPECT_EQ(FeilTekst([&] { t->SetAsString("Navn", "x"); }),
              "memElev: Dataset not in edit or insert mode");
    EXPECT_EQ(FeilTekst([&] { t->Edit(); }),
              "memElev: Cannot perform this operation on an empty dataset");
    EXPECT_EQ(FeilTekst([&] { t->Delete(); }),
              "memElev: Cannot perform this operation on an empty dataset");

    auto fylt = LagElever({"1;10;1;Kari"});
    EXPECT_EQ(FeilTekst([&] { fylt->SetAsInteger("Nr", 2); }),
              "memElev: Dataset not in edit or insert mode");
    // The refused write leaves the stored value 1 unchanged.
    EXPECT_EQ(fylt->AsInteger("Nr"), 1);
}

// Reads by field number raise for any index outside 0 to 3. VerdiTekst instead returns "" both for
// a field number past the end and for row 1 when only row 0 exists.
TEST(MemTableFelt, FieldNumberOutsideTheTableIsRefused) {
    auto t = LagElever({"1;10;1;Kari"});
    EXPECT_EQ(FeilTekst([&] { t->AsString(4); }), "memElev: Field number 4 does not exist");
    EXPECT_EQ(FeilTekst([&] { t->AsInteger(-1); }), "memElev: Field number -1 does not exist");
    EXPECT_EQ(t->VerdiTekst(0, 4), "");
    EXPECT_EQ(t->VerdiTekst(1, 0), "");
}

// Values are kept in cells with room for 7 bytes of text; the cut to the field's size must not
// care which side of that a text falls on.
TEST(MemTableFelt, TextIsCutToTheFieldSizeOnBothSidesOfTheCellsRoom) {
    // The text is 20 bytes, longer than the largest size tried, so every size is cut at least
    // once.
    const std::string lang = "0123456789abcdefghij";
    // The sizes sit just below, at and above 7, and also further out. For example, size 8 with a
    // 12-byte text keeps "01234567".
    for (int storrelse : {1, 6, 7, 8, 9, 15, 16, 17}) {
        MemTable t("memTest");
        t.AddField("Felt", FeltType::Tekst, storrelse);
        t.Open();
        for (size_t lengde = 1; lengde <= lang.size(); ++lengde) {
            t.Append();
            t.SetAsString(0, lang.substr(0, lengde));
            t.Post();
        }
        // With no sort or filter, records keep their append order, so row r holds the first r + 1
        // bytes of the text.
        for (int rad = 0; rad < t.RecordCount(); ++rad) {
            const size_t lengde = static_cast<size_t>(rad) + 1;
            EXPECT_EQ(t.VerdiTekst(rad, 0),
                      lang.substr(0, std::min(lengde, static_cast<size_t>(storrelse))))
                << "size " << storrelse << ", " << lengde << " bytes";
        }
    }
}

// Cancel must bring back a short text that was replaced by a long one, a long memo that was
// replaced by a short one, and an integer that was emptied.
TEST(MemTableFelt, CancelRestoresShortAndLongTextsAndNumbers) {
    const std::string lang(300, 'x');
    auto t =
        LagTabell("memTest", {{"Kort", FeltType::Tekst, 40}, {"Memo", FeltType::Memo}, {"Tall"}},
                  {"abc;" + lang + ";5"});
    t->Edit();
    t->SetAsString("Kort", lang);
    t->SetAsString("Memo", "kort");
    t->SetAsString("Tall", "");
    t->Cancel();
    EXPECT_EQ(t->AsString("Kort"), "abc");
    EXPECT_EQ(t->AsString("Memo"), lang);
    EXPECT_EQ(t->AsInteger("Tall"), 5);
    // A text written from the record's own value.
    t->Edit();
    MemTable::Tallrom rom;
    // Field 1 is Memo. The view is read from the record being edited and written into another
    // field of it; the next line writes Memo from a view of its own value, which must come back as
    // its last 200 bytes.
    t->SetAsString("Kort", t->AsStringView(1, rom).substr(0, 20));
    t->SetAsString("Memo", t->AsStringView(1, rom).substr(100));
    t->Post();
    EXPECT_EQ(t->AsString("Kort"), lang.substr(0, 20));
    EXPECT_EQ(t->AsString("Memo"), lang.substr(100));
}

// For every record and field, AsStringView must equal AsString. The fields cover the 32-bit
// minimum, booleans, an empty text field and a fully empty record.
TEST(MemTableFelt, StringViewGivesWhatAsStringGives) {
    const std::string memo = "en\r\nto " + std::string(40, 'z');
    auto t = LagTabell("memTest",
                       {{"Tall"},
                        {"Flagg", FeltType::Boolsk},
                        {"Navn", FeltType::Tekst, 10},
                        {"Memo", FeltType::Memo}},
                       {"-2147483648;t;Kari;" + memo, "17;f;;", ";;;"});
    MemTable::Tallrom rom;
    for (t->First(); !t->Eof(); t->Next())
        for (int felt = 0; felt < 4; ++felt)
            EXPECT_EQ(t->AsStringView(felt, rom), t->AsString(felt))
                << "record " << t->RecNo() << ", field " << felt;
    EXPECT_EQ(FeilTekst([&] { t->AsStringView(4, rom); }),
              "memTest: Field number 4 does not exist");
    // An open table with no records gives an empty view instead of raising.
    auto tom = LagTabell("memTest", {{"Tall"}}, {});
    EXPECT_EQ(tom->AsStringView(0, rom), "");
}

// A record written at once is the record Append, SetAsString of each text in turn and Post make:
// a later text for a field wins, a field not written stays empty, and the record goes where the
// table's order, its filter and its indexes put it.
TEST(MemTableFelt, AppendRecordMakesWhatAppendSetAndPostMake) {
    // Navn holds 4 bytes, and Id is an integer by default.
    const std::vector<Felt> felter = {
        {"Id"}, {"Navn", FeltType::Tekst, 4}, {"Flagg", FeltType::Boolsk}};
    // Field 1 is written twice, so the later "Ola" wins over "Kari Nordmann". Field 2 is never
    // written, so Flagg stays null.
    const std::vector<int> felt = {1, 0, 1};
    const std::vector<std::string_view> tekst = {"Kari Nordmann", "7", "Ola"};
    // Sorted by Id, the records are 3, 7 and 9, so the new record sits at position 1. With the
    // filter dropping Id 3, only 7 and 9 remain, and the new record is at position 0.
    for (const bool filtrert : {false, true}) {
        auto en = LagTabell("memTest", felter, {"9;Per;t", "3;Siri;f"});
        auto hel = LagTabell("memTest", felter, {"9;Per;t", "3;Siri;f"});
        for (MemTable* t : {en.get(), hel.get()}) {
            t->SetSortField("Id");
            t->SetFilterHandler([](const RadVisning& r) { return r.AsInteger("Id") != 3; });
            t->SetFiltered(filtrert);
        }
        en->Append();
        for (size_t i = 0; i < felt.size(); ++i)
            en->SetAsString(felt[i], tekst[i]);
        en->Post();
        ASSERT_TRUE(hel->AppendRecord(felt, tekst));
        for (MemTable* t : {en.get(), hel.get()}) {
            SCOPED_TRACE(filtrert ? "filtered" : "not filtered");
            EXPECT_EQ(t->State(), MemTable::Tilstand::Bla);
            EXPECT_EQ(t->AsString("Navn"), "Ola");
            EXPECT_TRUE(t->IsNull("Flagg"));
            EXPECT_EQ(t->RecNo(), filtrert ? 0 : 1);
            const std::vector<std::string> ventet = filtrert
                                                        ? std::vector<std::string>{"7", "9"}
                                                        : std::vector<std::string>{"3", "7", "9"};
            EXPECT_EQ(Synlige(*t, "Id"), ventet);
            t->First();
            ASSERT_TRUE(t->Locate("Id", {7}));
            EXPECT_EQ(t->AsString("Navn"), "Ola");
        }
    }
    auto t = LagTabell("memTest", felter, {});
    // Field number 3 is past the last field, so AppendRecord returns false without raising and
    // adds nothing. On a closed table it raises instead.
    const std::vector<int> utenfor = {0, 3};
    const std::vector<std::string_view> to = {"1", "2"};
    EXPECT_FALSE(t->AppendRecord(utenfor, to));
    EXPECT_EQ(t->RecordCount(), 0);
    t->Close();
    EXPECT_EQ(FeilTekst([&] { t->AppendRecord(felt, tekst); }),
              "memTest: Cannot perform this operation on a closed dataset");
}

} // namespace
} // namespace lumo::test
