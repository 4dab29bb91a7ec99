// The grade sheet's rows: one per student of the class in file order, the grades, the list of
// remarked grade kinds, what the filters are left as, a fill that fails, and remark colouring.

#include "Karakterark.h"

#include "Filterverdier.h"

namespace lumo {
namespace {

using test::Boks;
using test::Karakterark;
using test::Skolefil;

TEST_F(Karakterark, EnRadPerElevIFilrekkefolge) {
    Skolefil s;
    s.elever.rader = {"103;7;Ola Lie;1", "201;1;Lise Holm;2", "101;2;\xC5se Berg;1",
                      "102;;Per Dahl;1"};
    s.karakterer.rader = {"12;101;4;;;", "4;103;2;;;", "12;201;3;;;"};
    ASSERT_NE(Start(s), nullptr);
    const MemTable& ark = skjHoved->dxMemGrid;
    ASSERT_EQ(ark.RecordCount(), 3);
    const std::vector<std::vector<std::string>> venter = {
        {"103", "7", "Ola Lie", ";", "", "2"},
        {"101", "2", "\xC5se Berg", ";", "4", ""},
        {"102", "", "Per Dahl", ";", "", ""}, // a student without grades: empty cells
    };
    for (int rad = 0; rad < 3; ++rad) {
        std::vector<std::string> faktisk;
        for (const char* felt :
             {"ElevArId", "ElevNr", "ElevNavn", "KarakterIdMerknad", "F12", "F4"})
            faktisk.push_back(Celle(rad, felt));
        EXPECT_EQ(faktisk, venter[static_cast<size_t>(rad)]) << "row " << rad;
    }
    EXPECT_EQ(Grid().AntallRader(), 3);
    EXPECT_EQ(Grid().VistRad(), 0);
    EXPECT_EQ(ark.RecNo(), 0);
}

TEST_F(Karakterark, MerknadslistaOgSenereKarakterVinner) {
    Skolefil s;
    s.karakterer.rader = {
        "12;101;4;;KODE;",            // a remark code alone marks nothing
        "13;101;;;;Tok opp pr\xF8ve", // a remark on an empty grade marks it
        "4;101;5;Fritatt;;",
        "47;101;Tysk;;;",
        "12;102;2;;;",
        "47;102;Fransk;;;",
        "47;102;Spansk;;;Byttet", // the later of two grades of one kind fills the cell
        "14;102;6;;;",            // a grade the class shows (exam, leaving year)
    };
    ASSERT_NE(Start(s), nullptr);
    EXPECT_EQ(Celle(0, "KarakterIdMerknad"), ";13;4;");
    EXPECT_EQ(Celle(0, "F12"), "4");
    EXPECT_EQ(Celle(0, "F13"), "");
    EXPECT_EQ(Celle(0, "F47"), "Tysk");
    EXPECT_EQ(Celle(1, "KarakterIdMerknad"), ";47;");
    EXPECT_EQ(Celle(1, "F47"), "Spansk");
    EXPECT_EQ(Celle(1, "F14"), "6");
}

TEST_F(Karakterark, KaraktererIKolonnerKlassenSkjulerLastesLikevel) {
    Skolefil s;
    s.termin = "H"; // the exam (14) is hidden outside the leaving term
    s.klasseFag.rader = {"1;,5,", "2;,5,"};
    s.karakterer.rader = {"14;101;5;;;", "4;101;3;;;"};
    ASSERT_NE(Start(s), nullptr);
    EXPECT_FALSE(Kolonne("F14")->Synlig());
    EXPECT_FALSE(Grid().BandSynlig(Kolonne("F4")->Band()));
    EXPECT_EQ(Celle(0, "F14"), "5");
    EXPECT_EQ(Celle(0, "F4"), "3");
}

TEST_F(Karakterark, KlasseUtenEleverGirTomtApentArk) {
    Skolefil s;
    s.klasser.rader = {"3;8;8C", "1;10;10A"};
    ASSERT_NE(Start(s), nullptr);
    EXPECT_TRUE(skjHoved->dxMemGrid.Active());
    EXPECT_EQ(skjHoved->dxMemGrid.RecordCount(), 0);
    EXPECT_EQ(Grid().AntallRader(), 0);
    VelgKlasse("10A");
    EXPECT_EQ(Grid().AntallRader(), 2);
    EXPECT_TRUE(meldinger.bokser.empty());
}

TEST_F(Karakterark, FiltreneEtterFyllingen) {
    Skolefil s;
    s.karakterer.rader = {"12;101;4;;;", "12;102;3;;;", "12;201;5;;;"};
    ASSERT_NE(Start(s), nullptr);
    const Tabeller& t = skjHoved->tabeller;
    // The students stay narrowed to the class; every grade is seen again.
    EXPECT_TRUE(t.memElev.Filtered());
    EXPECT_EQ(t.memElev.RecordCount(), 2);
    EXPECT_FALSE(t.memElevKarakter.Filtered());
    EXPECT_EQ(t.memElevKarakter.RecordCount(), 3);
    EXPECT_EQ(FilterElevArId, 102);
    EXPECT_TRUE(t.memFagKarakter.Filtered());
    EXPECT_TRUE(t.memValgListe.Filtered());
}

struct FeilTilfelle {
    const char* navn;
    std::string karakter; // the faulty grade record of Per Dahl (the second student)
    std::string tekst;
};

void PrintTo(const FeilTilfelle& t, std::ostream* ut) {
    *ut << t.navn;
}

class Fyllfeil : public Karakterark, public ::testing::WithParamInterface<FeilTilfelle> {};

// The fill stops at a grade the sheet cannot hold. The error is shown, the rows finished before
// it stay, and the sheet and the grade table are left as they are between fills.
TEST_P(Fyllfeil, FeilStopperFyllingenOgArketVirker) {
    Skolefil s;
    s.klasser.rader = {"2;9;9B", "1;10;10A"};
    s.elever.rader = {"201;1;Lise Holm;2", "101;1;\xC5se Berg;1", "102;2;Per Dahl;1",
                      "103;3;Ola Lie;1"};
    s.karakterer.rader = {"12;101;4;;;", "12;102;3;;;", GetParam().karakter, "4;102;5;;;",
                          "12;103;2;;;"};
    ASSERT_NE(Start(s), nullptr);
    VelgKlasse("10A");
    EXPECT_EQ(Tekster(Boks::Feil), std::vector<std::string>{GetParam().tekst});

    TskjHoved& h = *skjHoved;
    ASSERT_EQ(h.dxMemGrid.RecordCount(), 1);
    EXPECT_EQ(Celle(0, "ElevNavn"), "\xC5se Berg");
    EXPECT_FALSE(h.dxMemGrid.IsEditing());
    EXPECT_FALSE(h.dxMemGrid.ControlsDisabled());
    EXPECT_TRUE(Grid().updatesEnabled());
    EXPECT_EQ(Grid().AntallRader(), 1);
    EXPECT_FALSE(h.tabeller.memElevKarakter.Filtered());
    EXPECT_EQ(h.tabeller.memElevKarakter.RecordCount(), 5);

    meldinger.bokser.clear();
    VelgKlasse("9B");
    EXPECT_TRUE(meldinger.bokser.empty());
    ASSERT_EQ(Grid().AntallRader(), 1);
    EXPECT_EQ(Celle(0, "ElevNavn"), "Lise Holm");
}

// The same grade in the first class: start-up shows the error and goes on, so that the
// teacher reaches every class.
TEST_P(Fyllfeil, FeilIForsteKlasseStopperIkkeOppstarten) {
    Skolefil s;
    s.karakterer.rader = {"12;101;4;;;", GetParam().karakter, "12;201;3;;;"};
    ASSERT_NE(Start(s), nullptr);
    EXPECT_EQ(Tekster(Boks::Feil), std::vector<std::string>{GetParam().tekst});
    EXPECT_TRUE(skjHoved->isVisible());
    EXPECT_EQ(Celle(0, "ElevNavn"), "\xC5se Berg");
    meldinger.bokser.clear();
    VelgKlasse("9B");
    EXPECT_TRUE(meldinger.bokser.empty());
    EXPECT_EQ(Celle(0, "F12"), "3");
}

INSTANTIATE_TEST_SUITE_P(Tilfeller, Fyllfeil,
                         ::testing::Values(FeilTilfelle{"ArtUtenKolonne", "99;102;4;;;",
                                                        "dxMemGrid: Field 'F99' not found"},
                                           FeilTilfelle{
                                               "BokstaverITallfelt", "12;102;x;;;",
                                               "'x' is not a valid integer value for field 'F12'"}),
                         [](const auto& info) { return info.param.navn; });

TEST_F(Karakterark, MerknaderTegnesIMerknadsfarge) {
    Skolefil s;
    s.elever.rader = {"100;1;Forst;1", "101;2;\xC5se Berg;1", "102;3;Per Dahl;1"};
    s.arter.rader.push_back("40;6;1;False;Tall;;H;Liste;Muntlig");
    s.karakterer.rader = {"12;101;3;;;Notat", "47;101;;Ikke vurdert;;", "4;101;5;;;", "40;101;4;;;",
                          "12;102;4;;;",      "4;102;;;KODE;"};
    ASSERT_NE(Start(s), nullptr);
    ASSERT_EQ(Celle(1, "KarakterIdMerknad"), ";12;47;");
    ASSERT_EQ(Celle(2, "KarakterIdMerknad"), ";");
    const QColor hvit(255, 255, 255);
    const QColor merknad(FargeMerknad.r, FargeMerknad.g, FargeMerknad.b);
    EXPECT_EQ(Bakgrunn(1, "F12"), merknad);
    EXPECT_EQ(Bakgrunn(1, "F47"), merknad); // empty, but remarked
    // Whole ids only: 4 begins 47, and 4 and 12 make up neither ";40;" nor ";4;".
    EXPECT_EQ(Bakgrunn(1, "F4"), hvit);
    EXPECT_EQ(Bakgrunn(1, "F40"), hvit);
    EXPECT_EQ(Bakgrunn(1, "ElevNr"), QColor(FargeElev.r, FargeElev.g, FargeElev.b));
    for (const char* felt : {"F12", "F13", "F4", "F47"})
        EXPECT_EQ(Bakgrunn(2, felt), hvit) << felt;

    // The focused cell of a remarked grade still shows the remark through the selection.
    Fokuser(2, "F12");
    const QColor valgt = Bakgrunn(2, "F12");
    Fokuser(1, "F12");
    const QColor merket = Bakgrunn(1, "F12");
    EXPECT_NE(merket, valgt);
    EXPECT_NE(merket, merknad);
    EXPECT_GT(merket.green(), valgt.green()) << "the green shows through";
}

} // namespace
} // namespace lumo
