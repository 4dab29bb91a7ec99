// Saving: the three written-back sections are rebuilt from their tables, everything else is
// carried over, and the result is written to Lumo.dat in one piece.

#include "Feil.h"
#include "Rutiner.h"
#include "Skrivefeilvakt.h"
#include "Testfil.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumo {
namespace {

using test::LesBytes;
using test::TempMappe;

// The rows of a section (between its field-name line and its empty end line).
Linjer Rader(const Linjer& linjer, const std::string& seksjon) {
    // Rows begin two lines after the section line, which skips the section line and its field-name
    // line, and run up to the first empty line or to the end. If the section is missing, the
    // failure is recorded and an empty list is returned, so the test goes on.
    auto it = std::find(linjer.begin(), linjer.end(), seksjon);
    EXPECT_NE(it, linjer.end()) << seksjon;
    if (it == linjer.end())
        return {};
    // Assumes the field-name line is present. A section line with nothing after it would put it +
    // 2 past the end.
    auto slutt = std::find(it + 2, linjer.end(), "");
    return Linjer(it + 2, slutt);
}

// Takes its argument by value and returns the reversed copy, leaving the caller's lines untouched.
Linjer Reversert(Linjer l) {
    std::reverse(l.begin(), l.end());
    return l;
}

// Every table's records as text, field by field, for comparing two loads. A save writes the
// rows of the three written-back sections in reverse, so those are turned round to compare.
std::vector<std::string> Innhold(Tabeller& t, bool snuTilbakeskrevne) {
    // The ten tables are listed in a fixed order, so two calls produce comparable lists.
    std::vector<std::string> ut;
    for (MemTable* m :
         {&t.memKlasse, &t.memElev, &t.memElevAr, &t.memFag, &t.memFagKarakter, &t.memValgListe,
          &t.memElevKarakter, &t.memKlasseFag, &t.memElevVitnemalMerknad, &t.memVitnemalmerknad}) {
        // A closed table gives one marker line, so that a closed table and an empty open table
        // compare as different.
        if (!m->Active()) {
            ut.push_back(m->Navn() + " closed");
            continue;
        }
        std::vector<std::string> rader;
        // Each record becomes the table name, a colon, then every field's text followed by "|".
        // Field order comes from Felter().
        for (m->First(); !m->Eof(); m->Next()) {
            std::string rad = m->Navn() + ":";
            for (const auto& f : m->Felter())
                rad += m->AsString(f.navn) + "|";
            rader.push_back(rad);
        }
        // Only these three tables are turned round, matching the reversed rows that a save writes
        // for their sections.
        if (snuTilbakeskrevne &&
            (m == &t.memElevKarakter || m == &t.memElevAr || m == &t.memElevVitnemalMerknad))
            std::reverse(rader.begin(), rader.end());
        ut.insert(ut.end(), rader.begin(), rader.end());
    }
    return ut;
}

class Lagring : public ::testing::Test {
protected:
    // ProgramMappe points at the temporary folder, so DataFil() and every save stay inside it.
    void SetUp() override {
        InitRutiner(24);
        ProgramMappe = mappe.SomProgramMappe();
    }
    // Writes the lines as Lumo.dat, then loads it the way the program does. The file is taken into
    // memory, its header values are read, and the tables are created before they are filled.
    void Start(const Linjer& fil, Tabeller& t) {
        test::SkrivDatafilFra(DataFil(), fil);
        OverforDatafil("I", DataFil());
        LesHodeverdier();
        OpprettTabeller(t);
        LesTabeller(t);
    }
    // A grade added in this run, as the grade sheet's write-back adds one.
    static void LeggTilKarakter(Tabeller& t, int32_t karakterId, int32_t elevArId,
                                const std::string& karakter) {
        // Only the two ids and the grade are set. The other three fields stay empty, which the
        // file shows as "12;345;4;;;".
        auto& k = t.memElevKarakter;
        k.Append();
        k.SetAsInteger("KarakterId", karakterId);
        k.SetAsInteger("ElevArId", elevArId);
        k.SetAsString("Karakter", karakter);
        k.Post();
    }
    std::string DataFil() const { return mappe.Fil("Lumo.dat"); }
    // Reads the saved file back as lines through Komplementer and DelLinjer, so tests compare
    // lines rather than stored bytes.
    Linjer FilLinjer() const { return DelLinjer(Komplementer(LesBytes(DataFil()))); }

    TempMappe mappe;
};

TEST_F(Lagring, UtenEndringerSnusRadeneOgAndreLagringGjenoppretter) {
    const Linjer fil = test::LitenSkole();
    Tabeller t;
    Start(fil, t);
    LagreData(t);
    const Linjer etter = FilLinjer();
    EXPECT_EQ(etter.size(), fil.size());
    for (const char* s : {"[ElevKarakter]", "[ElevAr]", "[ElevVitnemalMerknad]"})
        EXPECT_EQ(Rader(etter, s), Reversert(Rader(fil, s))) << s;
    // Every other line is carried over unchanged, the header and field-name lines included.
    for (size_t i = 0; i < fil.size(); ++i) {
        // Only presence anywhere in the new file is checked, not position, since the written-back
        // rows have moved.
        const bool iRad = std::count(etter.begin(), etter.end(), fil[i]) > 0;
        EXPECT_TRUE(iRad) << "line lost: " << fil[i];
    }
    // After a save, the lines in memory are the lines just saved, and they match the file.
    EXPECT_EQ(DataLinjer, LagreLinjer);
    EXPECT_EQ(DataLinjer, etter);

    // Started again on the file just written, a second save restores the first order, byte
    // for byte.
    Tabeller t2;
    // Fresh tables loaded from the saved file hold the written-back tables in reverse order.
    // Turning those round in t2 must give exactly what t held.
    Start(etter, t2);
    EXPECT_EQ(Innhold(t2, true), Innhold(t, false));
    LagreData(t2);
    // Reversing twice restores the order, so the second file equals the original lines encoded by
    // test::Koder.
    EXPECT_EQ(LesBytes(DataFil()), test::Koder(fil));
}

TEST_F(Lagring, RadFormatOgMarkorer) {
    Tabeller t;
    Start(test::LitenSkole(), t);
    // Added rows appear in reverse append order: 13 was appended last, so it comes out as row 0,
    // ahead of 12.
    LeggTilKarakter(t, 12, 345, "4");
    auto& k = t.memElevKarakter;
    k.Append();
    k.SetAsInteger("KarakterId", 13);
    k.SetAsInteger("ElevArId", 102);
    // CR LF in a remark field is written as "|". The literal "|" in LererMerknad is written
    // unchanged, giving "a|b|c|d".
    k.SetAsString("Merknad", "to\r\nlinjer");
    k.SetAsString("LererMerknad", "a\r\nb\r\nc|d");
    k.Post();
    auto& v = t.memElevVitnemalMerknad;
    v.Append();
    v.SetAsInteger("Id", 0);
    v.SetAsInteger("ElevArId", 102);
    v.SetAsString("Kode", "B2");
    v.SetAsString("Merknad", "ny\r\nlinje");
    v.Post();
    LagreData(t);
    const Linjer fil = FilLinjer();
    const Linjer karakterer = Rader(fil, "[ElevKarakter]");
    // A grade added in this run is the first row.
    ASSERT_EQ(karakterer.size(), 6u);
    EXPECT_EQ(karakterer[0], "13;102;;to|linjer;;a|b|c|d");
    EXPECT_EQ(karakterer[1], "12;345;4;;;");
    EXPECT_EQ(karakterer[4], "13;101;5;Fritatt|muntlig;K1;God innsats|Flink");
    EXPECT_EQ(Rader(fil, "[ElevVitnemalMerknad]"),
              (Linjer{"0;102;B2;ny|linje", "9;101;A1;Linje en|linje to"}));
    // The last ElevAr row in the file comes first. Fields with no value are written as empty text
    // between the semicolons.
    EXPECT_EQ(Rader(fil, "[ElevAr]").front(), "201;2;Gammel|merknad;;0;0;0;;");
    EXPECT_EQ(Rader(fil, "[ElevAr]").back(), "101;1;;Sein|ofte;3;1;;Vann;Kilder");
}

TEST_F(Lagring, SlettetKarakterForsvinnerOgAndreKlasserBeholdes) {
    Tabeller t;
    Start(test::LitenSkole(), t);
    // Locate takes a ";"-separated list of key fields with one value each.
    ASSERT_TRUE(t.memElevKarakter.Locate("KarakterId;ElevArId", {12, 101}));
    // The deleted grade is not written. The other three rows keep their reversed order.
    t.memElevKarakter.Delete();
    LagreData(t);
    EXPECT_EQ(
        Rader(FilLinjer(), "[ElevKarakter]"),
        (Linjer{"12;201;6;;;Bra", "12;102;3;;;", "13;101;5;Fritatt|muntlig;K1;God innsats|Flink"}));
}

TEST_F(Lagring, DiplomfilteretSlasAvOgVelgesBort) {
    Tabeller t;
    Start(test::LitenSkole(), t);
    auto& v = t.memElevVitnemalMerknad;
    // ValgtElevArId and a filter that hides every row stand in for the diploma sheet's state
    // during a save.
    ValgtElevArId = 555;
    v.SetFilterHandler([](const RadVisning& r) { return r.AsInteger("ElevArId") == 555; });
    v.SetFiltered(true);
    // The filter hides the only row of the table.
    ASSERT_EQ(v.RecordCount(), 0);
    LagreData(t);
    // The save clears the selection and removes the filter, and the hidden row is still written.
    EXPECT_EQ(ValgtElevArId, 0);
    EXPECT_FALSE(v.Filtered());
    EXPECT_EQ(Rader(FilLinjer(), "[ElevVitnemalMerknad]"), Linjer{"9;101;A1;Linje en|linje to"});
}

TEST_F(Lagring, TomSeksjonFarRadeneForanTomLinje) {
    Linjer fil = test::LitenSkole();
    // Removes the only row, leaving just the section line, the field-name line and the empty end
    // line.
    fil.erase(std::find(fil.begin(), fil.end(), "9;101;A1;Linje en|linje to"));
    Tabeller t;
    Start(fil, t);
    auto& v = t.memElevVitnemalMerknad;
    v.Append();
    v.SetAsInteger("Id", 0);
    v.SetAsInteger("ElevArId", 101);
    v.Post();
    LagreData(t);
    const Linjer etter = FilLinjer();
    auto it = std::find(etter.begin(), etter.end(), "[ElevVitnemalMerknad]");
    ASSERT_NE(it, etter.end());
    EXPECT_EQ(*(it + 1), "Id;ElevArId;Kode;Merknad");
    // The new row goes between the field-name line and the empty end line. Its unset Kode and
    // Merknad are empty.
    EXPECT_EQ(*(it + 2), "0;101;;");
    EXPECT_EQ(*(it + 3), "");
}

TEST_F(Lagring, BlankLinjeISeksjonFjernesIStedetForADoble) {
    Linjer fil = test::LitenSkole();
    // A line of two blanks inside the section. It is skipped at load and must not come back as an
    // extra row.
    fil.insert(std::find(fil.begin(), fil.end(), "12;102;3;;;"), "  ");
    Tabeller t;
    Start(fil, t);
    LagreData(t);
    Tabeller t2;
    Start(FilLinjer(), t2);
    EXPECT_EQ(t2.memElevKarakter.RecordCount(), 4);
    // The second load saw four records, and the saved file holds four rows with no blank line
    // among them.
    EXPECT_EQ(Rader(FilLinjer(), "[ElevKarakter]").size(), 4u);
}

TEST_F(Lagring, LukketTabellStopperForNoeSkrives) {
    Tabeller t;
    Start(test::LitenSkole(), t);
    // A closed written-back table makes the save fail before anything is written.
    t.memElevAr.Close();
    const std::string foer = LesBytes(DataFil());
    const Linjer dataFoer = DataLinjer;
    // Set first, so the check below shows that the failed save leaves the flag set.
    DataEndret = true;
    try {
        LagreData(t);
        FAIL() << "saved with a closed table";
    } catch (const LumoFeil& e) {
        // The message names the table by its member name.
        EXPECT_STREQ(e.what(), "memElevAr: Cannot perform this operation on a closed dataset");
    }
    // Neither the file on disk nor the lines in memory change.
    EXPECT_EQ(LesBytes(DataFil()), foer);
    EXPECT_EQ(DataLinjer, dataFoer);
    EXPECT_TRUE(DataEndret);
}

struct UbarbarCase {
    const char* navn;
    const char* tabell;
    const char* felt;
    std::string verdi;
    std::string sitert; // as the message shows it
    std::string hva;    // what the message says it contains
};

// Message text for a value holding a semicolon: the semicolon shown in double quotes.
const std::string kSemikolon = "\";\"";
const std::string kLinjeskift = "a line break that is not CR LF";

class UbarbarVerdi : public Lagring, public ::testing::WithParamInterface<UbarbarCase> {};

// The message names the table, the field, the value and the student (the first record of each
// table is the first student's) and the save writes nothing.
TEST_P(UbarbarVerdi, NektesForNoeSkrivesMedElevOgKlasse) {
    const auto& c = GetParam();
    Tabeller t;
    Start(test::LitenSkole(), t);
    const std::string foer = LesBytes(DataFil());
    // Any table name other than the first two selects the diploma table.
    MemTable& m = std::string(c.tabell) == "memElevKarakter" ? t.memElevKarakter
                  : std::string(c.tabell) == "memElevAr"     ? t.memElevAr
                                                             : t.memElevVitnemalMerknad;
    m.First();
    m.Edit();
    m.SetAsString(c.felt, c.verdi);
    m.Post();
    try {
        LagreData(t);
        FAIL() << "a value the file cannot carry was saved";
    } catch (const LumoFeil& e) {
        const std::string tekst = e.what();
        // rfind at position 0 returning 0 means the message starts with the table name and ": ".
        EXPECT_EQ(tekst.rfind(std::string(c.tabell) + ": ", 0), 0u) << tekst;
        EXPECT_NE(tekst.find(std::string("'") + c.felt + "'"), std::string::npos) << tekst;
        // In the quoted value, CR, LF and NUL are shown as <CR>, <LF> and <NUL>, as in sitert.
        EXPECT_NE(tekst.find("'" + c.sitert + "'"), std::string::npos) << tekst;
        EXPECT_TRUE(tekst.ends_with(" cannot be saved in the data file: it contains " + c.hva))
            << tekst;
        // The first student's name and class as loaded from the small school, given in the file's
        // single-byte text.
        EXPECT_NE(tekst.find("student \xC5se \xD8vreb\xF8 in class 10A"), std::string::npos)
            << tekst;
    }
    EXPECT_EQ(LesBytes(DataFil()), foer);
}

// CR LF is accepted in TermMerknad but refused in ProsjektDeltema. A lone CR or LF, including a CR
// at the very end, is refused. A semicolon is still reported when it follows a CR LF. A NUL is
// refused in any field.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, UbarbarVerdi,
    ::testing::Values(
        UbarbarCase{"Semikolon", "memElevKarakter", "Karakter", "4;5", "4;5", kSemikolon},
        UbarbarCase{"SemikolonIMerknad", "memElevAr", "TermMerknad", "a;b", "a;b", kSemikolon},
        UbarbarCase{"SemikolonEtterLinjeskift", "memElevAr", "TermMerknad", "a\r\nb;c",
                    "a<CR><LF>b;c", kSemikolon},
        UbarbarCase{"LoseLf", "memElevAr", "TermMerknad", "a\nb", "a<LF>b", kLinjeskift},
        UbarbarCase{"LoseCr", "memElevKarakter", "LererMerknad", "a\rb", "a<CR>b", kLinjeskift},
        UbarbarCase{"CrSistIKortMerknad", "memElevKarakter", "Merknad", "a\r", "a<CR>",
                    kLinjeskift},
        UbarbarCase{"LinjeskiftIUmerketFelt", "memElevAr", "ProsjektDeltema", "a\r\nb",
                    "a<CR><LF>b", kLinjeskift},
        UbarbarCase{"Nul", "memElevAr", "ProsjektOverordnet", std::string("a\0b", 3), "a<NUL>b",
                    "a NUL character"},
        UbarbarCase{"SemikolonIDiplom", "memElevVitnemalMerknad", "Kode", "K;1", "K;1",
                    kSemikolon}),
    [](const auto& info) { return info.param.navn; });

// The sheets keep the students filtered to the class on screen; a student of another class is
// still named, and the filter is as it was afterwards. A student-year that has no student is
// named by its id.
TEST_F(Lagring, UbarbarVerdiNavngirElevUtenforFilteretEllerIdUtenElev) {
    Tabeller t;
    Start(test::LitenSkole(), t);
    // Only the two students of class 1 stay visible. Student-year 201 belongs to a student of
    // class 9B, whom the filter hides.
    t.memElev.SetFilterHandler([](const RadVisning& r) { return r.AsInteger("KlasseId") == 1; });
    t.memElev.SetFiltered(true);
    ASSERT_TRUE(t.memElevKarakter.Locate("KarakterId;ElevArId", {12, 201}));
    t.memElevKarakter.Edit();
    t.memElevKarakter.SetAsString("Karakter", "5;6");
    t.memElevKarakter.Post();
    try {
        // Composes the lines to save without writing them, which is enough to reach the check.
        LagLagreLinjer(DataLinjer, t);
        FAIL() << "saved";
    } catch (const LumoFeil& e) {
        EXPECT_STREQ(e.what(), "memElevKarakter: the value '5;6' in field 'Karakter' for student "
                               "Lise Berg in class 9B cannot be saved in the data file: it "
                               "contains \";\"");
    }
    // The failed composition leaves the student filter on, with the same two visible records.
    EXPECT_TRUE(t.memElev.Filtered());
    EXPECT_EQ(t.memElev.RecordCount(), 2);

    t.memElevKarakter.Edit();
    // Karakter is made valid again, so the NUL in MerknadKode is the failure reported.
    t.memElevKarakter.SetAsString("Karakter", "5");
    // No student-year has id 999, so the message falls back to naming the id.
    t.memElevKarakter.SetAsInteger("ElevArId", 999);
    t.memElevKarakter.SetAsString("MerknadKode", std::string("K\0", 2));
    t.memElevKarakter.Post();
    try {
        LagLagreLinjer(DataLinjer, t);
        FAIL() << "saved";
    } catch (const LumoFeil& e) {
        EXPECT_STREQ(e.what(), "memElevKarakter: the value 'K<NUL>' in field 'MerknadKode' for "
                               "student-year 999 cannot be saved in the data file: it contains a "
                               "NUL character");
    }
}

TEST_F(Lagring, ManglerSkrivetilgangLarFilOgMinneVaere) {
    Tabeller t;
    Start(test::LitenSkole(), t);
    const Linjer dataFoer = DataLinjer;
    // A folder that cannot be written to, for root too.
    ProgramMappe = "/proc/";
    EXPECT_THROW(LagreData(t), IOFeil);
    // A failed write leaves the lines in memory unchanged.
    EXPECT_EQ(DataLinjer, dataFoer);
}

class FeilendeLagring : public Lagring,
                        public ::testing::WithParamInterface<platform::Skrivefeil> {};

// A save that fails at any step raises the system's reason, leaves the file as the last save
// made it and the lines in memory as they were, so the next save composes the same file.
TEST_P(FeilendeLagring, FilOgMinneSomForOgNesteLagringLykkes) {
    Tabeller t;
    Start(test::LitenSkole(), t);
    const std::string filFoer = LesBytes(DataFil());
    const Linjer dataFoer = DataLinjer;
    LeggTilKarakter(t, 12, 345, "4");
    {
        // While vakt is in scope, the save fails at the step given by the parameter. Leaving the
        // block ends this, so the save after it succeeds.
        test::Skrivefeilvakt vakt(GetParam());
        try {
            LagreData(t);
            FAIL() << "the save did not fail";
        } catch (const IOFeil& e) {
            // The message starts with the file's path and must go on with a non-empty reason from
            // the system.
            const std::string start = "I/O error writing '" + ProgramMappe + "Lumo.dat': ";
            EXPECT_EQ(std::string(e.what()).rfind(start, 0), 0u) << e.what();
            EXPECT_GT(std::string(e.what()).size(), start.size()) << e.what();
        }
    }
    EXPECT_EQ(LesBytes(DataFil()), filFoer);
    // No other file is left in the folder after the failure.
    EXPECT_EQ(mappe.Filnavn(), std::vector<std::string>{"Lumo.dat"});
    EXPECT_EQ(DataLinjer, dataFoer);

    // The grade added before the failed save is still in the tables and is now written as the
    // first row.
    LagreData(t);
    EXPECT_EQ(Rader(FilLinjer(), "[ElevKarakter]").front(), "12;345;4;;;");
}

// Failures during the write (at its first byte and after 100 bytes), during the sync, during the
// close and during the rename. Each test name is the step name followed by etterBytes, so the two
// write cases get different names.
INSTANTIATE_TEST_SUITE_P(Steg, FeilendeLagring,
                         ::testing::Values(platform::Skrivefeil{platform::Skrivesteg::Skriving, 0},
                                           platform::Skrivefeil{platform::Skrivesteg::Skriving,
                                                                100},
                                           platform::Skrivefeil{platform::Skrivesteg::Synk},
                                           platform::Skrivefeil{platform::Skrivesteg::Lukking},
                                           platform::Skrivefeil{platform::Skrivesteg::Omdoping}),
                         [](const auto& info) {
                             return std::string(test::Stegnavn(info.param.steg)) +
                                    std::to_string(info.param.etterBytes);
                         });

} // namespace
} // namespace lumo
