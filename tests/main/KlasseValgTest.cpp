// Choosing a class: the class box, the remark panel's size, which subjects and grade kinds the
// grade sheet shows, and their captions.

#include "Karakterark.h"

#include "Filterverdier.h"

#include <QTabWidget>

namespace lumo {
namespace {

using test::Karakterark;
using test::Skolefil;

// The box lists the classes in the file's row order, not by Id or level, and keeps both rows named
// 8C as separate entries. The first row (9B, Id 2) is current at start, so the sheet holds only
// that class's one student.
TEST_F(Karakterark, KlasseneIFilrekkefolgeOgDenForsteVises) {
    Skolefil s;
    s.klasser.rader = {"2;9;9B", "1;10;10A", "3;8;8C", "4;8;8C"};
    ASSERT_NE(Start(s), nullptr);
    QComboBox* boks = skjHoved->cbKlasse;
    EXPECT_FALSE(boks->isEditable());
    QStringList navn;
    for (int i = 0; i < boks->count(); ++i)
        navn << boks->itemText(i);
    EXPECT_EQ(navn, (QStringList{"9B", "10A", "8C", "8C"}));
    EXPECT_EQ(boks->currentIndex(), 0);
    ASSERT_EQ(skjHoved->dxMemGrid.RecordCount(), 1);
    EXPECT_EQ(Celle(0, "ElevNavn"), "Lise Holm");
    // The filter follows the chosen class's Id, not its place in the box: 9B is at index 0 but has
    // Id 2.
    EXPECT_EQ(FilterKlasseId, 2);

    // 10A has Id 1, so both of its students load; Åse's grade row "12;101;4" shows in F12, the
    // column named after grade kind 12.
    VelgKlasse("10A");
    ASSERT_EQ(skjHoved->dxMemGrid.RecordCount(), 2);
    EXPECT_EQ(Celle(0, "ElevNavn"), "\xC5se Berg");
    EXPECT_EQ(Celle(0, "F12"), "4");
    EXPECT_TRUE(meldinger.bokser.empty());
}

// With no classes the arrow keys have nothing to choose, so the change handler is called directly;
// it must leave the table inactive and empty, with no message box.
TEST_F(Karakterark, UtenKlasserBlirArketTomt) {
    Skolefil s;
    s.klasser.rader = {};
    ASSERT_NE(Start(s), nullptr);
    EXPECT_EQ(skjHoved->cbKlasse->count(), 0);
    skjHoved->cbKlasseChange();
    EXPECT_FALSE(skjHoved->dxMemGrid.Active());
    EXPECT_EQ(Grid().AntallRader(), 0);
    EXPECT_TRUE(meldinger.bokser.empty());
}

// `avgang` is the expected outcome for this term letter and class level.
struct TerminTilfelle {
    const char* navn;
    std::string termin;
    int trinn;
    bool avgang;
};

void PrintTo(const TerminTilfelle& t, std::ostream* ut) {
    *ut << t.navn;
}

class Termin : public Karakterark, public ::testing::WithParamInterface<TerminTilfelle> {};

// Only term "V" with level 10 counts as the leaving year; "H" with 10, "V" with 9 and the
// lower-case "v" with 10 do not.
TEST_P(Termin, AvgangsterminStyrerPanelOgKolonner) {
    Skolefil s;
    s.termin = GetParam().termin;
    s.klasser.rader = {"1;" + std::to_string(GetParam().trinn) + ";Klassen"};
    ASSERT_NE(Start(s), nullptr);
    const bool avgang = GetParam().avgang;
    TskjHoved& h = *skjHoved;
    EXPECT_EQ(h.panelMerknadVitnemal->isVisible(), avgang);
    EXPECT_EQ(h.panelMerknadKarUtskr->height(), avgang ? 35 : 70);
    EXPECT_EQ(Kolonne("F13")->Tekst(), avgang ? "St.p." : "Termin");
    // The exam of the leaving year goes; the rest of its band stays.
    EXPECT_EQ(Kolonne("F14")->Synlig(), avgang);
    EXPECT_TRUE(Grid().BandSynlig(Kolonne("F14")->Band()));
    // The slice from index 2 skips the first two shown columns, which come before Norsk's.
    const std::vector<std::string> norsk = avgang ? std::vector<std::string>{"F12", "F13", "F14"}
                                                  : std::vector<std::string>{"F12", "F13"};
    const std::vector<std::string> vist = VisteFelt();
    EXPECT_EQ(std::vector<std::string>(vist.begin() + 2, vist.begin() + 2 + norsk.size()), norsk);
}

INSTANTIATE_TEST_SUITE_P(Tilfeller, Termin,
                         ::testing::Values(TerminTilfelle{"Var10", "V", 10, true},
                                           TerminTilfelle{"Host10", "H", 10, false},
                                           TerminTilfelle{"Var9", "V", 9, false},
                                           TerminTilfelle{"LitenV10", "v", 10, false}),
                         [](const auto& info) { return info.param.navn; });

// Each class change sets the captions, the exam column and the remark panels again, in both
// directions: 10A to 8C drops the leaving-year state and 8C back to 10A restores it.
TEST_F(Karakterark, PaneletOgKolonneneFolgerKlassebyttet) {
    Skolefil s;
    s.klasser.rader = {"1;10;10A", "2;9;9B", "3;8;8C"};
    s.klasseFag.rader = {"1;,5,6,7,", "2;,5,6,7,", "3;,5,6,7,"};
    ASSERT_NE(Start(s), nullptr);
    TskjHoved& h = *skjHoved;
    EXPECT_EQ(Kolonne("F47")->Tekst(), "Fag 10. klasse");
    VelgKlasse("8C");
    EXPECT_EQ(Kolonne("F47")->Tekst(), "Fag 8. klasse");
    EXPECT_EQ(Kolonne("F13")->Tekst(), "Termin");
    EXPECT_FALSE(Kolonne("F14")->Synlig());
    EXPECT_FALSE(h.panelMerknadVitnemal->isVisible());
    EXPECT_EQ(h.panelMerknadKarUtskr->height(), 70);
    VelgKlasse("9B");
    EXPECT_EQ(Kolonne("F47")->Tekst(), "Fag 9. klasse");
    VelgKlasse("10A");
    EXPECT_EQ(Kolonne("F47")->Tekst(), "Fag 10. klasse");
    EXPECT_EQ(Kolonne("F13")->Tekst(), "St.p.");
    EXPECT_TRUE(Kolonne("F14")->Synlig());
    EXPECT_TRUE(h.panelMerknadVitnemal->isVisible());
    EXPECT_EQ(h.panelMerknadKarUtskr->height(), 35);
}

// `band` lists the subject bands expected between "Elev" and "Uten arter".
struct FagTilfelle {
    const char* navn;
    const char* liste; // null: the class has no subject list
    std::vector<QString> band;
};

void PrintTo(const FagTilfelle& t, std::ostream* ut) {
    *ut << t.navn;
}

class Fagliste : public Karakterark, public ::testing::WithParamInterface<FagTilfelle> {};

// The list goes to 10A (Id 1), the class shown at start. An Id counts only when it stands whole
// between two commas. For "5,15,51" only ",15," qualifies, so Femten alone is shown. "5,15" has no
// such Id. Subject 1 appears only in 9B's list and stays hidden.
TEST_P(Fagliste, FagenesIderMellomKomma) {
    Skolefil s;
    s.fag.rader = {"1;En", "5;Fem", "15;Femten", "51;Femtien", "9;Uten arter"};
    s.arter.rader = {"11;1;0;False;Tall;;H;Liste;A", "12;5;0;False;Tall;;H;Liste;B",
                     "13;15;0;False;Tall;;H;Liste;C", "14;51;0;False;Tall;;H;Liste;D"};
    s.klasseFag.rader = {"2;,1,5,15,51,"};
    if (GetParam().liste)
        s.klasseFag.rader.push_back(std::string("1;") + GetParam().liste);
    s.karakterer.rader = {};
    ASSERT_NE(Start(s), nullptr);
    std::vector<QString> band = {"Elev"};
    band.insert(band.end(), GetParam().band.begin(), GetParam().band.end());
    band.push_back("Uten arter"); // a subject without grade kinds keeps its band in every class
    EXPECT_EQ(VisteBand(), band);
}

INSTANTIATE_TEST_SUITE_P(Tilfeller, Fagliste,
                         ::testing::Values(FagTilfelle{"MedKomma", ",5,15,", {"Fem", "Femten"}},
                                           FagTilfelle{"UtenYtreKomma", "5,15,51", {"Femten"}},
                                           FagTilfelle{"ToUtenYtreKomma", "5,15", {}},
                                           FagTilfelle{"Tom", "", {}},
                                           FagTilfelle{"IngenFagliste", nullptr, {}}),
                         [](const auto& info) { return info.param.navn; });

// 10A's list ",6,7," lacks Norsk, so focus starts on F4, Matematikk's half-year column. In 9B
// Norsk comes first, so focus goes to F12.
TEST_F(Karakterark, ForsteKarakterkolonneFarFokus) {
    Skolefil s;
    s.klasseFag.rader = {"1;,6,7,", "2;,5,6,"}; // 10A without Norsk
    ASSERT_NE(Start(s), nullptr);
    EXPECT_EQ(Grid().FokusKolonne(), Kolonne("F4"));
    EXPECT_EQ(Grid().FokusPosisjon(), 2);
    EXPECT_EQ(skjHoved->focusWidget(), &Grid());
    VelgKlasse("9B");
    EXPECT_EQ(Grid().FokusKolonne(), Kolonne("F12"));
}

} // namespace
} // namespace lumo
