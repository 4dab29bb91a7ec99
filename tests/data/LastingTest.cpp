// Loading the sections of a data file into the tables.

#include "Feil.h"
#include "Rutiner.h"
#include "Testfil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace lumo {
namespace {

// The small school with one line replaced (or removed, when the new text is nullptr).
Linjer Endret(Linjer linjer, const std::string& gammel, const char* ny) {
    // Only the first matching line is changed. If no line matches, the failure is recorded and the
    // lines come back unchanged.
    auto it = std::find(linjer.begin(), linjer.end(), gammel);
    EXPECT_NE(it, linjer.end()) << gammel;
    if (it == linjer.end())
        return linjer;
    if (ny)
        *it = ny;
    else
        linjer.erase(it);
    return linjer;
}

class Lasting : public ::testing::Test {
protected:
    // Loads straight from lines put into DataLinjer, with no file, into the fixture's tables t.
    void Last(Linjer linjer) {
        DataLinjer = std::move(linjer);
        OpprettTabeller(t);
        LesTabeller(t);
    }
    // The error text of a load that must fail.
    LumoFeil LastFeil(Linjer linjer) {
        // The caught error is returned by value. If nothing is thrown, the failure is recorded and
        // an error with empty text is returned, so the caller's checks fail against it.
        try {
            Last(std::move(linjer));
        } catch (const LumoFeil& e) {
            return e;
        }
        ADD_FAILURE() << "the load did not fail";
        return LumoFeil("");
    }
    // The field's text for each record, in table order.
    std::vector<std::string> Kolonne(MemTable& m, const char* felt) {
        std::vector<std::string> ut;
        for (m.First(); !m.Eof(); m.Next())
            ut.push_back(m.AsString(felt));
        return ut;
    }
    Tabeller t;
};

TEST_F(Lasting, LitenSkoleGirTabellerIFilrekkefolge) {
    DataEndret = false;
    const Linjer fil = test::LitenSkole();
    Last(fil);
    EXPECT_EQ(Kolonne(t.memKlasse, "KlasseNavn"), (std::vector<std::string>{"10A", "9B"}));
    EXPECT_EQ(Kolonne(t.memElev, "Navn"),
              (std::vector<std::string>{"\xC5se \xD8vreb\xF8", "Per Hansen", "Lise Berg"}));
    EXPECT_EQ(t.memElevKarakter.RecordCount(), 4);
    EXPECT_EQ(t.memFagKarakter.RecordCount(), 3);
    EXPECT_EQ(t.memValgListe.RecordCount(), 2);
    EXPECT_EQ(t.memVitnemalmerknad.RecordCount(), 1);
    ASSERT_TRUE(t.memFagKarakter.Locate("Id", {13}));
    EXPECT_TRUE(t.memFagKarakter.AsBoolean("BareAvgang"));
    ASSERT_TRUE(t.memFagKarakter.Locate("Id", {47}));
    EXPECT_TRUE(t.memFagKarakter.AsBoolean("TillatMerknad")); // "T" is a leading part of True
    // The field's size is read from the row as an integer.
    EXPECT_EQ(t.memFagKarakter.AsInteger("FeltStorrelse"), 30);
    // Loading changes neither the lines nor the changed-data flag.
    EXPECT_EQ(DataLinjer, fil);
    // The flag was cleared before the load, so this shows that loading never sets it.
    EXPECT_FALSE(DataEndret);
}

// Only Merknad, MerknadKode and LererMerknad of a grade and Merknad and TermMerknad of a
// student-year turn "|" into CR LF.
TEST_F(Lasting, MarkorerBlirLinjeskiftBareIDeFemFeltene) {
    Last(test::LitenSkole());
    ASSERT_TRUE(t.memElevKarakter.Locate("KarakterId;ElevArId", {13, 101}));
    EXPECT_EQ(t.memElevKarakter.AsString("Merknad"), "Fritatt\r\nmuntlig");
    EXPECT_EQ(t.memElevKarakter.AsString("MerknadKode"), "K1");
    EXPECT_EQ(t.memElevKarakter.AsString("LererMerknad"), "God innsats\r\nFlink");
    ASSERT_TRUE(t.memElevAr.Locate("Id", {101}));
    EXPECT_EQ(t.memElevAr.AsString("TermMerknad"), "Sein\r\nofte");
    ASSERT_TRUE(t.memElevAr.Locate("Id", {201}));
    EXPECT_EQ(t.memElevAr.AsString("Merknad"), "Gammel\r\nmerknad");
    // In the diploma tables "|" stays as it is.
    t.memElevVitnemalMerknad.First();
    EXPECT_EQ(t.memElevVitnemalMerknad.AsString("Merknad"), "Linje en|linje to");
    t.memVitnemalmerknad.First();
    EXPECT_EQ(t.memVitnemalmerknad.AsString("MerknadBM"), "Eleven har|fritak");
}

struct KuttCase {
    const char* navn;
    const char* felt; // Merknad or MerknadKode, both text 30
    std::string iFilen;
    std::string lastet;
};

// Makes gtest print the case's name rather than the raw bytes of its strings.
void PrintTo(const KuttCase& c, std::ostream* os) {
    *os << c.navn;
}

class KuttTilFeltstorrelsen : public Lasting, public ::testing::WithParamInterface<KuttCase> {};

// A remark that grows past its field's size as its markers become CR LF is cut to the size,
// but never between the CR and the LF: a lone CR could never be saved again.
TEST_P(KuttTilFeltstorrelsen, DelerAldriEtLinjeskiftOgLarSegLagre) {
    const auto& c = GetParam();
    // MerknadKode is the fifth column and Merknad the fourth, so the case text goes on one side or
    // the other of the semicolon between them.
    const bool kode = std::string(c.felt) == "MerknadKode";
    // With Merknad this gives "12;102;3;" + text + ";;": the remark, then an empty MerknadKode and
    // an empty LererMerknad.
    const std::string rad = "12;102;3;" + (kode ? ";" + c.iFilen : c.iFilen + ";") + ";";
    Last(Endret(test::LitenSkole(), "12;102;3;;;", rad.c_str()));
    ASSERT_TRUE(t.memElevKarakter.Locate("KarakterId;ElevArId", {12, 102}));
    EXPECT_EQ(t.memElevKarakter.AsString(c.felt), c.lastet);

    // What the save must write: the loaded value with each CR LF turned back into "|".
    std::string merket = c.lastet;
    for (size_t p; (p = merket.find("\r\n")) != std::string::npos;)
        merket.replace(p, 2, "|");
    const Linjer lagret = LagLagreLinjer(DataLinjer, t);
    const std::string ventet = "12;102;3;" + (kode ? ";" + merket : merket + ";") + ";";
    EXPECT_NE(std::find(lagret.begin(), lagret.end(), ventet), lagret.end()) << ventet;
}

// Lengths chosen so that a marker sits at or next to the 30th character of a size-30 field.
const std::string a14 = std::string(14, 'a'), a27 = std::string(27, 'a'),
                  a28 = std::string(28, 'a'), a29 = std::string(29, 'a');

// For example, 29 a's followed by "|" would need characters 30 and 31 for the CR LF. The cut keeps
// the 29 a's and drops the whole line break. With 28 a's, the CR LF just fills characters 29 and
// 30. The 14 a's, "|" and 15 b's grow to 31 characters, so one b is cut.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, KuttTilFeltstorrelsen,
    ::testing::Values(KuttCase{"MarkorMidtI", "Merknad", a14 + "|" + std::string(15, 'b'),
                               a14 + "\r\n" + std::string(14, 'b')},
                      KuttCase{"MarkorSomTrettiendeTegn", "Merknad", a29 + "|mer tekst", a29},
                      KuttCase{"MarkorSomTrettiendeTegnIKode", "MerknadKode", a29 + "|mer", a29},
                      KuttCase{"LinjeskiftFyllerSisteToPlasser", "Merknad", a28 + "|mer",
                               a28 + "\r\n"},
                      KuttCase{"ToMarkorerVedGrensen", "MerknadKode", a27 + "||x", a27 + "\r\n"},
                      KuttCase{"MarkorSistIFeltetUtenMer", "Merknad", a29 + "|", a29}),
    [](const auto& info) { return info.param.navn; });

TEST_F(Lasting, VerdierOgNavnTrimmesOgTilpasses) {
    Linjer fil = test::LitenSkole();
    // The field-name line is matched without regard to case or surrounding blanks, and its order
    // can differ from the table's. A field it does not name stays empty.
    fil = Endret(fil, "Id;Navn;Sortering;L\xE6replan", " navn ;\tID");
    // The Id value is trimmed. The two fields beyond the named columns are ignored.
    fil = Endret(fil, "5;Norsk;1;K06", "Norsk; 8\t;ignorert;ogs\xE5");
    // A row with fewer fields than names leaves the rest empty.
    fil = Endret(fil, "6;Matematikk;2;K06", "Matte");
    // The 25-character class name is cut to 20 characters.
    fil = Endret(fil, "1;10;10A;K06", ("1;10;" + std::string(25, 'K') + ";K06").c_str());
    Last(fil);
    EXPECT_EQ(Kolonne(t.memFag, "Navn"), (std::vector<std::string>{"Norsk", "Matte"}));
    EXPECT_EQ(Kolonne(t.memFag, "Id"), (std::vector<std::string>{"8", ""}));
    EXPECT_EQ(Kolonne(t.memFag, "L\xE6replan"), (std::vector<std::string>{"", ""}));
    t.memKlasse.First();
    EXPECT_EQ(t.memKlasse.AsString("KlasseNavn"), std::string(20, 'K'));
}

TEST_F(Lasting, SeksjonslinjeUtenStorSmaMenIkkeMedBlank) {
    // Section lines match without regard to case. A leading blank makes the line fail to match, so
    // the Fag section is never found and memFag stays closed.
    Linjer fil = Endret(test::LitenSkole(), "[Klasse]", "[KLASSE]");
    fil = Endret(fil, "[Fag]", " [Fag]");
    Last(fil);
    EXPECT_EQ(t.memKlasse.RecordCount(), 2);
    EXPECT_FALSE(t.memFag.Active());
}

TEST_F(Lasting, TomSeksjonGirApenTomTabell) {
    Linjer fil = Endret(test::LitenSkole(), "1;A1;Eleven har|fritak;Eleven har|fritak", nullptr);
    // A section without rows never looks at its field-name line.
    fil = Endret(fil, "Id;Kode;MerknadBM;MerknadNN", "Id;Tull");
    Last(fil);
    EXPECT_TRUE(t.memVitnemalmerknad.Active());
    EXPECT_EQ(t.memVitnemalmerknad.RecordCount(), 0);
}

TEST_F(Lasting, BlankLinjeISeksjonHoppesOver) {
    Linjer fil = test::LitenSkole();
    // A line of only blanks and a tab inside a section.
    fil.insert(std::find(fil.begin(), fil.end(), "12;102;3;;;"), " \t ");
    Last(fil);
    EXPECT_EQ(t.memElevKarakter.RecordCount(), 4);
    EXPECT_TRUE(t.memElevKarakter.Locate("KarakterId;ElevArId", {12, 201}));
}

// A file without a section that every save writes back is refused at load, naming what it lacks;
// the sections only read may be missing, their tables staying closed.
TEST(LastingUtenSeksjon, TilbakeskrevetSeksjonMaFinnes) {
    struct Tilfelle {
        std::vector<const char*> uten;
        std::string feil; // empty: loads
    };
    // When both sections are missing, the message names [ElevAr] first, although it was removed
    // second.
    const Tilfelle tilfeller[] = {
        {{"[ElevAr]"}, "The data file has no section [ElevAr], where Lumo saves its work"},
        {{"[ElevVitnemalMerknad]"},
         "The data file has no section [ElevVitnemalMerknad], where Lumo saves its work"},
        {{"[ElevVitnemalMerknad]", "[ElevAr]"},
         "The data file has no section [ElevAr] and no section [ElevVitnemalMerknad], where Lumo "
         "saves its work"},
        {{"[VitnemalMerknad]", "[Fag]"}, ""},
    };
    for (const auto& tf : tilfeller) {
        Linjer fil = test::LitenSkole();
        for (const char* seksjon : tf.uten) {
            auto it = std::find(fil.begin(), fil.end(), seksjon);
            // Removes the section from its section line through its empty end line, inclusive.
            fil.erase(it, std::find(it, fil.end(), "") + 1);
        }
        // Each case starts from fresh tables, with the lines set straight into DataLinjer.
        DataLinjer = fil;
        Tabeller t;
        OpprettTabeller(t);
        std::string feil;
        try {
            LesTabeller(t);
        } catch (const LumoFeil& e) {
            feil = e.what();
        }
        EXPECT_EQ(feil, tf.feil) << tf.uten.front();
        // Only the last case loads. Its removed [Fag] leaves memFag closed.
        if (tf.feil.empty()) {
            EXPECT_FALSE(t.memFag.Active());
        }
    }
}

struct FeilCase {
    const char* navn;
    std::string gammel;
    const char* ny;
    std::string tekst;
    // Empty when the error is not tied to a section of the file.
    std::string seksjon;
};

class LastingFeiler : public Lasting, public ::testing::WithParamInterface<FeilCase> {};

TEST_P(LastingFeiler, GirMeldingenMedSeksjonOgLinje) {
    const auto& c = GetParam();
    const Linjer fil = Endret(test::LitenSkole(), c.gammel, c.ny);
    const LumoFeil e = LastFeil(fil);
    EXPECT_EQ(e.what(), c.tekst);
    EXPECT_EQ(e.seksjon, c.seksjon);
    // Skipped for errors not tied to a section and for out-of-bounds errors, whose place is not
    // the changed line.
    if (!c.seksjon.empty() && c.tekst.find("out of bounds") == std::string::npos) {
        // The line named is the row that failed, counted from 1.
        const auto rad = std::find(fil.begin(), fil.end(), std::string(c.ny));
        EXPECT_EQ(e.linje, rad - fil.begin() + 1);
    }
}

// A field name that is unknown or empty is refused, including the empty name after a trailing
// semicolon. So are values that cannot be read as an integer or boolean. A renamed [ElevKarakter]
// leaves its table closed, and the error comes from using it, with no section.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, LastingFeiler,
    ::testing::Values(
        FeilCase{"UkjentFeltnavn", "Id;KlasseTrinn;KlasseNavn;L\xE6replan", "Id;Trinn",
                 "memKlasse: Field 'Trinn' not found", "[Klasse]"},
        FeilCase{"TomtFeltnavn", "Id;KlasseTrinn;KlasseNavn;L\xE6replan", "Id;;KlasseNavn",
                 "memKlasse: Field '' not found", "[Klasse]"},
        FeilCase{"SemikolonSistIFeltnavn", "Id;Nr;Navn;KlasseId", "Id;Nr;Navn;KlasseId;",
                 "memElev: Field '' not found", "[Elev]"},
        FeilCase{"UgyldigHeltall", "2;9;9B;K06", "2;ni;9B;K06",
                 "'ni' is not a valid integer value for field 'KlasseTrinn'", "[Klasse]"},
        FeilCase{"UgyldigBoolsk", "13;6;0;True;True;Heltall;0;40;S;Liste;1;Eksamen",
                 "13;6;0;ja;True;Heltall;0;40;S;Liste;1;Eksamen",
                 "'ja' is not a valid boolean value for field 'BareAvgang'", "[FagKarakter]"},
        FeilCase{"ManglerElevKarakter", "[ElevKarakter]", "[Karakterer]",
                 "memElevKarakter: Cannot perform this operation on a closed dataset", ""}),
    [](const auto& info) { return info.param.navn; });

struct NavnelinjeCase {
    const char* navn;
    std::string gammel; // the section's field-name line in the small school
    std::string ny;
    std::string hvorfor; // the end of the message
};

void PrintTo(const NavnelinjeCase& c, std::ostream* os) {
    *os << c.navn;
}

const std::string kKarakterNavn = "KarakterId;ElevArId;Karakter;Merknad;MerknadKode;LererMerknad";
const std::string kElevArNavn = "Id;KlasseId;Merknad;TermMerknad;TermFravTimer;TermFravDager;"
                                "Permisjon;ProsjektOverordnet;ProsjektDeltema";
const std::string kDiplomNavn = "Id;ElevArId;Kode;Merknad";

class FasteFeltnavn : public Lasting, public ::testing::WithParamInterface<NavnelinjeCase> {};

// The save writes the three sections' rows in their fixed column order whatever their
// field-name line says, so any other line is refused at load, at that line.
TEST_P(FasteFeltnavn, AnnenNavnelinjeNektesVedLasting) {
    const auto& c = GetParam();
    const Linjer fil = Endret(test::LitenSkole(), c.gammel, c.ny.c_str());
    const LumoFeil e = LastFeil(fil);
    // The section line is the line just above the changed field-name line.
    const std::string seksjon = *(std::find(fil.begin(), fil.end(), c.ny) - 1);
    EXPECT_EQ(e.what(), "The field names of section " + seksjon + " must be " + c.gammel +
                            ", in this order, for Lumo to save its rows there; " + c.hvorfor);
    EXPECT_EQ(e.seksjon, seksjon);
    // The place is the field-name line itself, counted from 1.
    EXPECT_EQ(e.linje, std::find(fil.begin(), fil.end(), c.ny) - fil.begin() + 1);
}

// Names are compared position by position and the first mismatch is reported; otherwise the counts
// are compared. A trailing semicolon counts as one more, empty, name.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, FasteFeltnavn,
    ::testing::Values(
        NavnelinjeCase{"IdeneByttet", kKarakterNavn,
                       "ElevArId;KarakterId;Karakter;Merknad;MerknadKode;LererMerknad",
                       "name 1 of the line is 'ElevArId', not 'KarakterId'"},
        NavnelinjeCase{"KarakterUtenLererMerknad", kKarakterNavn,
                       "KarakterId;ElevArId;Karakter;Merknad;MerknadKode",
                       "the line has 5 names, not 6"},
        NavnelinjeCase{"ElevArUtenMerknad", kElevArNavn,
                       "Id;KlasseId;TermMerknad;TermFravTimer;TermFravDager;Permisjon;"
                       "ProsjektOverordnet;ProsjektDeltema",
                       "name 3 of the line is 'TermMerknad', not 'Merknad'"},
        NavnelinjeCase{"ElevArBareIder", kElevArNavn, "Id;KlasseId", "the line has 2 names, not 9"},
        NavnelinjeCase{"DiplomMedSemikolonSist", kDiplomNavn, "Id;ElevArId;Kode;Merknad;",
                       "the line has 5 names, not 4"},
        NavnelinjeCase{"DiplomMedUkjentFelt", kDiplomNavn, "Id;ElevArId;Kode;Tekst",
                       "name 4 of the line is 'Tekst', not 'Merknad'"}),
    [](const auto& info) { return info.param.navn; });

TEST_F(Lasting, FasteFeltnavnGjelderOgsaSeksjonUtenRader) {
    Linjer fil = Endret(test::LitenSkole(), "9;101;A1;Linje en|linje to", nullptr);
    // Unlike a section that is only read, a written-back section with no rows still has its
    // field-name line checked.
    fil = Endret(fil, kDiplomNavn, "Id;ElevArId");
    EXPECT_EQ(LastFeil(fil).seksjon, "[ElevVitnemalMerknad]");
}

TEST_F(Lasting, FasteFeltnavnUtenomStorSmaOgBlanke) {
    // Case and surrounding blanks or tabs in the names do not matter, as long as the order is
    // fixed.
    Linjer fil = Endret(test::LitenSkole(), kKarakterNavn,
                        " karakterid ;ELEVARID;Karakter;merknad;MerknadKode;\tLererMerknad ");
    fil = Endret(fil, "[ElevAr]", "[elevar]");
    Last(fil);
    ASSERT_TRUE(t.memElevKarakter.Locate("KarakterId;ElevArId", {12, 201}));
    EXPECT_EQ(t.memElevKarakter.AsString("LererMerknad"), "Bra");
    EXPECT_EQ(t.memElevAr.RecordCount(), 3);
}

TEST_F(Lasting, FeilBeholderTabelleneLastetSaLangt) {
    LastFeil(Endret(test::LitenSkole(), "2;9;9B;K06", "2;ni;9B;K06"));
    // The first class was posted before the second failed; later sections were not loaded.
    EXPECT_EQ(t.memKlasse.RecordCount(), 1);
    EXPECT_FALSE(t.memElev.Active());
}

TEST_F(Lasting, SeksjonSomStopperVedFilensSlutt) {
    struct Tilfelle {
        Linjer hale;
        size_t indeks; // of the line asked for, counted from the first line of the tail
    };
    // Each tail stops where the next line the load needs is missing. With the section line, the
    // field names and one row, the load asks for line start + 3, the missing empty end line.
    const Tilfelle tilfeller[] = {
        {{"[VitnemalMerknad]"}, 1},
        {{"[VitnemalMerknad]", "Id;Kode;MerknadBM;MerknadNN"}, 2},
        {{"[VitnemalMerknad]", "Id;Kode;MerknadBM;MerknadNN", "1;A;b;c"}, 3},
    };
    for (const auto& tf : tilfeller) {
        Linjer fil = test::LitenSkole();
        fil.erase(std::find(fil.begin(), fil.end(), "[VitnemalMerknad]"), fil.end());
        const size_t start = fil.size();
        fil.insert(fil.end(), tf.hale.begin(), tf.hale.end());
        Tabeller egne;
        DataLinjer = fil;
        OpprettTabeller(egne);
        try {
            LesTabeller(egne);
            ADD_FAILURE() << "the load did not fail";
        } catch (const LumoFeil& e) {
            // The number is the 0-based index of the line asked for, which lies one past the
            // file's last line.
            EXPECT_EQ(e.what(),
                      "List index out of bounds (" + std::to_string(start + tf.indeks) + ")");
            EXPECT_EQ(e.seksjon, "[VitnemalMerknad]");
            // The place is the file's last line, where the empty line is missing, not the
            // line after it that the file does not have.
            EXPECT_EQ(e.linje, static_cast<int>(fil.size()));
        }
    }
}

struct StedCase {
    const char* navn;
    const char* uten;                    // the section taken out of the small school, or null
    std::string gammel, ny;              // a line changed instead
    std::function<void(Tabeller&)> bruk; // runs after a load that passed
    std::string tekst;
};

void PrintTo(const StedCase& c, std::ostream* os) {
    *os << c.navn;
}

class TekstMedStedTest : public Lasting, public ::testing::WithParamInterface<StedCase> {};

// A table that stays closed because its section is missing is named by its section, so that the
// teacher learns what the file lacks rather than that some table is closed.
TEST_P(TekstMedStedTest, NavngirStedetIFilen) {
    // Either a whole section is removed, or one line is changed.
    const auto& c = GetParam();
    Linjer fil = test::LitenSkole();
    if (c.uten) {
        auto it = std::find(fil.begin(), fil.end(), c.uten);
        fil.erase(it, std::find(it, fil.end(), "") + 1);
    } else {
        fil = Endret(fil, c.gammel, c.ny.c_str());
    }
    std::string tekst;
    try {
        Last(fil);
        // Runs after a load that passed, so an error caused by using a closed table is raised
        // here.
        c.bruk(t);
        ADD_FAILURE() << "nothing failed";
    } catch (const LumoFeil& e) {
        // TekstMedSted adds the place in the file to the error's text: the missing section, or the
        // section and line of a bad row.
        tekst = TekstMedSted(e, t);
    }
    EXPECT_EQ(tekst, c.tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Tilfeller, TekstMedStedTest,
    ::testing::Values(
        StedCase{"ManglerElevKarakter", "[ElevKarakter]", "", "", [](Tabeller&) {},
                 "memElevKarakter: Cannot perform this operation on a closed dataset (the data "
                 "file has no section [ElevKarakter])"},
        StedCase{"ManglerKlasse", "[Klasse]", "", "", [](Tabeller& t) { t.memKlasse.First(); },
                 "memKlasse: Cannot perform this operation on a closed dataset (the data file has "
                 "no section [Klasse])"},
        StedCase{"ManglerFagKarakter", "[FagKarakter]", "", "",
                 [](Tabeller& t) { t.memFagKarakter.Append(); },
                 "memFagKarakter: Cannot perform this operation on a closed dataset (the data "
                 "file has no section [FagKarakter])"},
        StedCase{"FeilIRad", nullptr, "2;9;9B;K06", "2;ni;9B;K06", [](Tabeller&) {},
                 "'ni' is not a valid integer value for field 'KlasseTrinn' (section [Klasse], "
                 "line 14)"},
        StedCase{"LukketTabellMedSeksjon", nullptr, "2;9;9B;K06", "2;9;9B;K06",
                 [](Tabeller& t) {
                     // The table is closed although its section exists, so no place is added to
                     // the message.
                     t.memKlasse.Close();
                     t.memKlasse.First();
                 },
                 "memKlasse: Cannot perform this operation on a closed dataset"}),
    [](const auto& info) { return info.param.navn; });

TEST(Felter, TellFeltOgHentFelt) {
    // The count is the number of separators plus one, so an empty text counts as one field.
    EXPECT_EQ(TellFelt("a;b;c", ';'), 3);
    EXPECT_EQ(TellFelt(";;", ';'), 3);
    EXPECT_EQ(TellFelt("", ';'), 1);
    EXPECT_EQ(HentFelt("a;b;c", 2, ';'), "b");
    EXPECT_EQ(HentFelt("a;b;c", 1, ';'), "a");
    // Positions count from 1, and position 0 gives the first field. A position past the last field
    // gives an empty text.
    EXPECT_EQ(HentFelt("a;b;c", 0, ';'), "a");
    EXPECT_EQ(HentFelt("a;b;c", 4, ';'), "");
    // Blanks, a tab and the \x01 control byte around the field are trimmed.
    EXPECT_EQ(HentFelt("a; \t8\x01 ;c", 2, ';'), "8");
    // Bytes above 127 are kept, and any separator can be used.
    EXPECT_EQ(HentFelt("x,\xE6\xF8\xE5 ,z", 2, ','), "\xE6\xF8\xE5");
}

} // namespace
} // namespace lumo
