// The grade sheet's table and columns as built from the subjects and grade kinds: field kinds
// and sizes, widths, editors, alignment, places in the bands, the student band, the palette.

#include "Karakterark.h"

namespace lumo {
namespace {

using test::Karakterark;
using test::Skolefil;

// One subject holding the grade kinds of the cases, in the order given.
Skolefil EttFag(const Linjer& arter) {
    // Both classes list subject 5 (",5,"), so the cases show whichever class is chosen, and with
    // no grade records every cell starts empty.
    Skolefil s;
    s.fag.rader = {"5;Norsk"};
    s.arter.rader = arter;
    s.klasseFag.rader = {"1;,5,", "2;,5,"};
    s.karakterer.rader = {};
    return s;
}

// Each case is one grade-kind record, whose first field is the kind's id and so names its field
// and column; the test expects the field type, field size and column width the sheet builds from
// it.
TEST_F(Karakterark, FeltOgBreddeEtterKarakterart) {
    struct Tilfelle {
        const char* art;
        FeltType type;
        int storrelse;
        int bredde;
    };
    // Only the exact type "Tekst" makes a text field sized by the sixth field; "Tall", lowercase
    // "tekst" or an empty type give an integer of size 0. Kinds 155, 157 and 159 expect width 150
    // whatever their type, while 160, with the same other fields as 155, expects 40.
    const std::vector<Tilfelle> tilfeller = {
        {"47;5;0;False;Tekst;30;V;Felt;Fag", FeltType::Tekst, 30, 120},
        {"12;5;0;False;Tall;;H;Liste;Halv\xE5r", FeltType::Heltall, 0, 40},
        {"13;5;0;False;tekst;3;S;Liste;St.p.", FeltType::Heltall, 0, 40}, // "Tekst" exactly
        {"45;5;0;False;Tekst;2;S;Felt;Orden", FeltType::Tekst, 2, 40},
        {"101;5;0;False;Tekst;25;V;Felt;Valgfag", FeltType::Tekst, 25, 120},
        {"109;5;0;False;Tekst;25;V;Felt;Valgfag 2", FeltType::Tekst, 25, 120},
        {"155;5;0;False;Tall;;S;Liste;A", FeltType::Heltall, 0, 150},
        {"157;5;0;False;Tekst;4;S;Liste;B", FeltType::Tekst, 4, 150},
        {"159;5;0;False;;;S;Liste;C", FeltType::Heltall, 0, 150},
        {"160;5;0;False;Tall;;S;Liste;D", FeltType::Heltall, 0, 40},
    };
    Linjer arter;
    for (const Tilfelle& t : tilfeller)
        arter.push_back(t.art);
    ASSERT_NE(Start(EttFag(arter)), nullptr);
    const MemTable& tabell = skjHoved->dxMemGrid;
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.art);
        // The field name is "F" plus the text before the first ';', so "47;5;0;..." gives "F47".
        const std::string felt = "F" + std::string(t.art).substr(0, std::string(t.art).find(';'));
        // FeltIndeks gives the field's place in Felter(), which is cast to size_t to index the
        // vector.
        const FeltDef& def = tabell.Felter()[static_cast<size_t>(tabell.FeltIndeks(felt))];
        EXPECT_EQ(def.type, t.type);
        EXPECT_EQ(def.storrelse, t.storrelse);
        ASSERT_NE(Kolonne(felt.c_str()), nullptr);
        EXPECT_EQ(Kolonne(felt.c_str())->Bredde(), t.bredde);
    }
}

// A text kind of size 4 cuts "Engelsk" to its first four letters, "Enge".
TEST_F(Karakterark, TekstfeltKutterKarakterenTilStorrelsen) {
    Skolefil s = EttFag({"47;5;0;False;Tekst;4;V;Felt;Fag"});
    s.karakterer.rader = {"47;101;Engelsk;;;"};
    ASSERT_NE(Start(s), nullptr);
    EXPECT_EQ(Celle(0, "F47"), "Enge");
}

TEST_F(Karakterark, FeltGirTekstcelleOgAltAnnetValgliste) {
    // Only the exact "Felt" in the eighth field gives a plain text cell; lowercase "felt", an
    // empty value and "Liste" all give a pick list.
    ASSERT_NE(Start(EttFag({"1;5;0;False;Tall;;H;Felt;A", "2;5;0;False;Tall;;H;felt;B",
                            "3;5;0;False;Tall;;H;;C", "4;5;0;False;Tall;;H;Liste;D"})),
              nullptr);
    using T = BandKolonne::Type;
    EXPECT_EQ(Kolonne("F1")->Redigering(), T::Tekst);
    EXPECT_EQ(Kolonne("F2")->Redigering(), T::Valgliste);
    EXPECT_EQ(Kolonne("F3")->Redigering(), T::Valgliste);
    EXPECT_EQ(Kolonne("F4")->Redigering(), T::Valgliste);
}

TEST_F(Karakterark, JusteringEtterBokstav) {
    // The seventh field picks the alignment: V left, S centre, H right; an unknown letter, no
    // letter or lowercase "s" gives none of the column's own.
    ASSERT_NE(Start(EttFag({"1;5;0;False;Tall;;V;Liste;A", "2;5;0;False;Tall;;S;Liste;B",
                            "3;5;0;False;Tall;;H;Liste;C", "4;5;0;False;Tall;;X;Liste;D",
                            "5;5;0;False;Tall;;;Liste;E", "6;5;0;False;Tall;;s;Liste;F"})),
              nullptr);
    const std::vector<std::pair<const char*, Qt::Alignment>> venter = {{"F1", Qt::AlignLeft},
                                                                       {"F2", Qt::AlignHCenter},
                                                                       {"F3", Qt::AlignRight},
                                                                       {"F4", {}},
                                                                       {"F5", {}},
                                                                       {"F6", {}}};
    for (const auto& [felt, justering] : venter) {
        SCOPED_TRACE(felt);
        EXPECT_EQ(Kolonne(felt)->Justering(), justering);
        EXPECT_EQ(Kolonne(felt)->HodeJustering(), justering);
    }
    // With no letter of its own the column keeps the grid's rule: numbers to the right.
    const QModelIndex celle = Grid().Modell()->index(0, Kolonne("F4")->Indeks());
    EXPECT_TRUE(Grid().Modell()->data(celle, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight);
}

// Each entry of sortering becomes the third field of kinds 1, 2, 3 ...; rekkefolge is the expected
// on-screen order after the student columns.
struct PlassTilfelle {
    const char* navn;
    std::vector<int> sortering; // of grade kinds 1, 2, 3 ... in file order
    std::vector<std::string> rekkefolge;
};

void PrintTo(const PlassTilfelle& t, std::ostream* ut) {
    *ut << t.navn;
}

class Plass : public Karakterark, public ::testing::WithParamInterface<PlassTilfelle> {};

// Each column goes to its place among the columns its band holds when it is added.
TEST_P(Plass, SorteringPlassererKolonnenIBandet) {
    // Kind i+1 gets subject 5 and the i-th sort value; all are plain integer pick lists.
    Linjer arter;
    for (size_t i = 0; i < GetParam().sortering.size(); ++i)
        arter.push_back(std::to_string(i + 1) + ";5;" + std::to_string(GetParam().sortering[i]) +
                        ";False;Tall;;H;Liste;K");
    ASSERT_NE(Start(EttFag(arter)), nullptr);
    // Only the two visible student columns lead the expected list.
    std::vector<std::string> venter = {"ElevNr", "ElevNavn"};
    venter.insert(venter.end(), GetParam().rekkefolge.begin(), GetParam().rekkefolge.end());
    // Columns from index 4 on are the grade columns, after the four of the student band.
    EXPECT_EQ(VisteFelt(), venter);
    // The column list keeps the order of creation.
    for (size_t i = 0; i < GetParam().sortering.size(); ++i)
        EXPECT_EQ(Grid().Kolonne(4 + static_cast<int>(i))->Felt(), "F" + std::to_string(i + 1));
}

// A sort value is a place among the columns already in the band: in {0, 1, 1} F1 takes 0, F2 takes
// 1, then F3 takes 1 and pushes F2 right, giving F1, F3, F2. In {-1, 5, -2}, 5 lies past the end
// so F2 goes last, and -2 puts F3 first.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, Plass,
    ::testing::Values(PlassTilfelle{"IStigendeOrden", {0, 1}, {"F1", "F2"}},
                      PlassTilfelle{"LikeNuller", {0, 0}, {"F2", "F1"}},
                      PlassTilfelle{"FremFor", {1, 0}, {"F2", "F1"}},
                      PlassTilfelle{"Inni", {0, 1, 1}, {"F1", "F3", "F2"}},
                      PlassTilfelle{"NegativOgForLangt", {-1, 5, -2}, {"F3", "F1", "F2"}}),
    [](const auto& info) { return info.param.navn; });

// A subject without grade kinds keeps its band on screen, captioned and at its minimum width,
// in every class; the room it takes is no cell a teacher can fill or move to by Tab.
TEST_F(Karakterark, FagUtenKarakterarterBeholderBandtekst) {
    Skolefil s;
    // Class 1 has subject 5 only; class 2 has subjects 6 and 8.
    s.klasseFag.rader = {"1;,5,", "2;,6,8,"};
    ASSERT_NE(Start(s), nullptr);
    for (const QString klasse : {"10A", "9B"}) {
        SCOPED_TRACE(klasse.toStdString());
        VelgKlasse(klasse);
        // The layout is brought up to date before the band rectangles are read.
        Grid().OppdaterOppsett();
        const std::vector<QRect> band = Grid().Hode()->BandRekter();
        // Five bands: the student band and the file's four subjects, with the empty subject at
        // index 4.
        ASSERT_EQ(band.size(), 5u);
        EXPECT_EQ(Grid().BandTekst(4), QStringLiteral("Tomt fag"));
        EXPECT_FALSE(band[4].isNull()) << "the band has room for its caption";
        EXPECT_GE(band[4].width(), 70);
    }
    // From F4 each key is pressed eight times; after every press the focus must sit on a column
    // that has a field name.
    for (const Qt::Key tast : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_End}) {
        Fokuser(0, "F4");
        for (int i = 0; i < 8; ++i) {
            Tast(tast);
            ASSERT_NE(Grid().FokusKolonne(), nullptr);
            EXPECT_FALSE(Grid().FokusKolonne()->Felt().empty()) << "no key leads into it";
        }
    }
    // Nor does a click.
    BandKolonne* tom = Grid().Kolonne(Grid().AntallKolonner() - 1);
    ASSERT_TRUE(tom->Felt().empty());
    Fokuser(0, "F4");
    // A click in the centre of that column's cell in row 0 must leave the focus on F4.
    QTest::mouseClick(Grid().CelleFlate(*tom), Qt::LeftButton, {},
                      Grid().CelleRekt(0, *tom).center());
    EXPECT_EQ(Grid().FokusKolonne()->Felt(), "F4");
    // The changed flag is cleared first, and the save must then raise no message box.
    DataEndret = false;
    skjHoved->LagreKaraktererTilMinnetabell();
    EXPECT_TRUE(meldinger.bokser.empty());
}

TEST_F(Karakterark, ElevbandetOgFagbandene) {
    Skolefil s;
    // A grade kind of a subject that is not in the file gets neither field nor column.
    s.arter.rader.push_back("99;42;0;False;Tall;;H;Liste;Borte");
    ASSERT_NE(Start(s), nullptr);
    BandGrid& g = Grid();

    EXPECT_EQ(g.BandTekst(0), "Elev");
    EXPECT_TRUE(g.ForsteBandFast());
    struct Elevkolonne {
        const char* felt;
        bool synlig;
        QString tekst;
        int bredde;
    };
    // All four student columns sit in band 0; the first two are hidden and are checked only for
    // field name and band.
    const std::vector<Elevkolonne> elev = {{"ElevArID", false, "", 0},
                                           {"KarakterIdMerknad", false, "", 0},
                                           {"ElevNr", true, "Nr", 25},
                                           {"ElevNavn", true, "Navn", 150}};
    for (int i = 0; i < 4; ++i) {
        const BandKolonne& k = *g.Kolonne(i);
        const Elevkolonne& e = elev[static_cast<size_t>(i)];
        SCOPED_TRACE(e.felt);
        EXPECT_EQ(k.Felt(), e.felt);
        EXPECT_EQ(k.Band(), 0);
        EXPECT_EQ(k.Synlig(), e.synlig);
        if (!e.synlig)
            continue;
        EXPECT_EQ(k.Tekst(), e.tekst);
        EXPECT_EQ(k.Bredde(), e.bredde);
        EXPECT_EQ(k.Justering(), Qt::AlignLeft);
        EXPECT_TRUE(k.KunLes());
        EXPECT_FALSE(k.TabStopp());
    }

    // One band per subject in file order, at least 70 wide; the one without grade kinds too.
    ASSERT_EQ(g.AntallBand(), 5);
    // The captions follow the subjects in file order, the one without grade kinds included.
    const std::vector<QString> fag = {"Norsk", "Matematikk", "Fremmedspråk", "Tomt fag"};
    for (int band = 1; band < 5; ++band) {
        EXPECT_EQ(g.BandTekst(band), fag[static_cast<size_t>(band - 1)]);
        EXPECT_EQ(g.BandMinBredde(band), 70);
    }
    EXPECT_TRUE(g.BandSynlig(4));
    // F12 falls in the first subject's band, F4 in the second's and F47 in the third's.
    EXPECT_EQ(Kolonne("F12")->Band(), 1);
    EXPECT_EQ(Kolonne("F4")->Band(), 2);
    EXPECT_EQ(Kolonne("F47")->Band(), 3);
    EXPECT_EQ(g.FinnKolonne("F99"), nullptr);

    // The sheet's fields: the student's four, then the grade kinds by subject, then by kind.
    std::vector<std::string> felter;
    for (const FeltDef& f : skjHoved->dxMemGrid.Felter())
        felter.push_back(f.navn);
    // Field order differs from column order: KarakterIdMerknad comes fourth here but second among
    // the columns.
    EXPECT_EQ(felter,
              (std::vector<std::string>{"ElevArId", "ElevNr", "ElevNavn", "KarakterIdMerknad",
                                        "F12", "F13", "F14", "F4", "F47"}));
}

// A palette chosen by the colour depth, built as start-up builds the sheet.
class Palett : public Karakterark, public ::testing::WithParamInterface<int> {};

TEST_P(Palett, FargerEtterFargedybde) {
    // At a depth of 8 or less the full-strength colours are expected; above it, paler ones.
    const bool faFarger = GetParam() <= 8;
    // The colour depth is set before anything else; then the file's header values are read, the
    // tables created and filled, the class list filled, the grid defined, the columns built, and
    // the class change fills the rows before the window is shown.
    InitRutiner(GetParam());
    Skolefil s;
    // Student 102 has the remark "Fritatt" on kind 4, so row 1's F4 cell takes the remark colour
    // while its F12 cell stays white.
    s.karakterer.rader = {"12;101;4;;;", "4;102;3;Fritatt;;"};
    DataLinjer = s.Fil();
    LesHodeverdier();
    skjHoved = new TskjHoved;
    TskjHoved& h = *skjHoved;
    OpprettTabeller(h.tabeller);
    LesTabeller(h.tabeller);
    h.FyllKlasseListe();
    h.DefinerKarakterGrid();
    h.ByggKarakterKolonner();
    h.cbKlasseChange();
    h.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));

    const QColor elev = faFarger ? QColor(255, 255, 0) : QColor(255, 255, 128);
    const QColor merknad = faFarger ? QColor(0, 255, 0) : QColor(128, 255, 128);
    EXPECT_EQ(Kolonne("ElevNr")->Farge(), elev);
    EXPECT_EQ(Kolonne("ElevNavn")->Farge(), elev);
    // The F4 column itself stays white; the remark colour comes only from the painted cell.
    EXPECT_EQ(Kolonne("F4")->Farge(), QColor(255, 255, 255));
    EXPECT_EQ(Bakgrunn(1, "ElevNavn"), elev);
    EXPECT_EQ(Bakgrunn(1, "F4"), merknad);
    EXPECT_EQ(Bakgrunn(1, "F12"), QColor(255, 255, 255));
}

// One run below and one above the threshold of 8.
INSTANTIATE_TEST_SUITE_P(Fargedybde, Palett, ::testing::Values(8, 24));

} // namespace
} // namespace lumo
