// The term remark and absence sheet: its rows, the composed diploma remarks, its keys and
// what reaches the student-year table and the data file.

#include "Merknadsark.h"

#include "BandHode.h"
#include "Rutiner.h"

#include <QToolButton>

namespace lumo {
namespace {

using test::MedMerknader;
using test::Merknadsark;
using test::Skolefil;

// Verdi reads a field of the student-year row with the given ElevArId; the sample has two rows in
// the class shown at start.
TEST_F(Merknadsark, RaderFraElevarOgSammensatteVitnemalsmerknader) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    ASSERT_EQ(Rader().RecordCount(), 2);
    EXPECT_EQ(Verdi(101, "ElevNr"), "2");
    EXPECT_EQ(Verdi(101, "ElevNavn"), "Anne Berg");
    // Each diploma remark row becomes "code: text." and the rows are joined by LF then CR; a
    // student without any remark gets an empty text.
    EXPECT_EQ(Verdi(101, "Merknad"), "FAM01: x.\n\rFAM03: y.") << "lines joined by LF CR";
    EXPECT_EQ(Verdi(102, "Merknad"), "");
    EXPECT_EQ(Verdi(101, "TermMerknad"), "Linje 1\r\nLinje 2");
    EXPECT_EQ(Verdi(101, "FravTimer"), "3");
    EXPECT_EQ(Verdi(101, "FravDager"), "0") << "an absence never given shows as 0";
    EXPECT_EQ(Verdi(102, "FravTimer"), "0");
    EXPECT_EQ(Verdi(101, "ProsjektOverordnet"), "Vann");
    // The table keeps number order; the remark page shows the rows by name.
    EXPECT_EQ(Rader().VerdiTekst(0, Rader().FeltIndeks("ElevNavn")), "Bj\xF8rn Dahl");
    const BandKolonne* navn = Ark().FinnKolonne("ElevNavn");
    EXPECT_EQ(Ark().model()->index(0, navn->Indeks()).data().toString(), "Anne Berg");
    // The current record is the lowest number, no selection is set, and neither table is left
    // filtered by the sheet.
    EXPECT_EQ(Rader().AsInteger("ElevArId"), 102) << "the lowest number is current";
    EXPECT_FALSE(skjHoved->tabeller.memElevAr.Filtered());
    EXPECT_FALSE(skjHoved->tabeller.memElevVitnemalMerknad.Filtered());
    EXPECT_EQ(ValgtElevArId, 0);

    // Changing class reloads the rows: 9B has one, with its own composed remark.
    VelgKlasse("9B");
    ASSERT_EQ(Rader().RecordCount(), 1);
    EXPECT_EQ(Verdi(201, "Merknad"), "FAM05: z.");
}

// The diploma remark column is shown only for term "V" with class 10A; each other case changes one
// of the two.
TEST_F(Merknadsark, VitnemalskolonnenBareIAvgangsterminen) {
    struct Tilfelle {
        std::string termin;
        const char* klasse;
        bool vist;
    };
    for (const Tilfelle& t :
         {Tilfelle{"V", "10A", true}, {"V", "9B", false}, {"H", "10A", false}}) {
        SCOPED_TRACE(t.termin + " " + t.klasse);
        Skolefil s = MedMerknader();
        s.termin = t.termin;
        // Each case starts the program from its own file and closes it, so nothing shown carries
        // over between cases.
        ASSERT_NE(Start(s), nullptr);
        VelgKlasse(t.klasse);
        EXPECT_EQ(skjHoved->colMerknad->Synlig(), t.vist);
        Lukk();
    }
}

// Saving writes the [ElevAr] section; the line breaks of the two-line remark are written as '|',
// and the other row shown in 10A gets 0 in its empty absence fields.
TEST_F(Merknadsark, FravaerSomManglerSkrivesSom0NarKlassenErVist) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    // Rows stand in the file in the reverse of the table's order.
    EXPECT_EQ(Seksjon("[ElevAr]"), (Linjer{"201;2;;Sen;;1;;;", "102;1;;;0;0;0;;",
                                           "101;1;Skjult;Linje 1|Linje 2;3;0;0;Vann;Kilder"}))
        << "9B was never shown: its row stays as read";
}

// Anne Berg is the first row shown; the first column after her name is the diploma remarks.
TEST_F(Merknadsark, DeletePerKolonne) {
    // Each case presses Delete on one column of the first shown row; DataEndret is reset before
    // each, so endret reflects that key alone.
    struct Sletting {
        const char* felt;
        std::string etter; // Anne Berg's value after Delete
        bool endret;
    };
    const Sletting tilfeller[] = {
        {"FravTimer", "0", true},
        {"TermMerknad", "", true},
        {"ElevNr", "2", false},
        {"ElevNavn", "Anne Berg", false},
        {"Merknad", "FAM01: x.\n\rFAM03: y.", false},
    };
    ASSERT_NE(Start(MedMerknader()), nullptr);
    for (const Sletting& t : tilfeller) {
        SCOPED_TRACE(t.felt);
        Fokuser(Ark(), 0, t.felt);
        DataEndret = false;
        Tast(Qt::Key_Delete);
        EXPECT_EQ(Verdi(101, t.felt), t.etter);
        EXPECT_EQ(DataEndret, t.endret);
        EXPECT_FALSE(Ark().EditorApen());
    }
    Fokuser(Ark(), 0, "TermMerknad");
    // Insert in the remark column adds no row; the count stays at the sample's two.
    Tast(Qt::Key_Insert);
    EXPECT_EQ(Rader().RecordCount(), 2) << "Insert never adds a row";
}

TEST_F(Merknadsark, LeftAldriInnINavnet) {
    for (const std::string termin : {"V", "H"}) {
        SCOPED_TRACE(termin);
        Skolefil s = MedMerknader();
        s.termin = termin;
        ASSERT_NE(Start(s), nullptr);
        // The first shown column after the name: the diploma remarks in the leaving term.
        const char* forste = termin == "V" ? "Merknad" : "TermMerknad";
        Fokuser(Ark(), 0, forste);
        Tast(Qt::Key_Left);
        EXPECT_EQ(Ark().FokusKolonne()->Felt(), forste);
        Fokuser(Ark(), 0, "FravDager");
        Tast(Qt::Key_Left);
        EXPECT_EQ(Ark().FokusKolonne()->Felt(), "TermMerknad");
        Lukk();
    }
}

TEST_F(Merknadsark, OppOgNedGarLinjeForLinjeFoerRaden) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    Fokuser(Ark(), 0, "TermMerknad"); // Anne: two lines
    Ark().AapneEditor();
    ASSERT_TRUE(Ark().EditorApen());
    // In a two-line editor Up and Down move the caret a line first; only Down from the last line
    // closes the editor and moves one row down, in the same column.
    Tast(Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(Ark().EditorPaaSisteLinje());
    Tast(Qt::Key_Up);
    EXPECT_TRUE(Ark().EditorApen()) << "the caret goes to the first line";
    EXPECT_TRUE(Ark().EditorPaaForsteLinje());
    Tast(Qt::Key_Up);
    EXPECT_TRUE(Ark().EditorApen()) << "the first row has none above";
    EXPECT_EQ(Ark().VistRad(), 0);
    Tast(Qt::Key_Down);
    EXPECT_TRUE(Ark().EditorPaaSisteLinje());
    Tast(Qt::Key_Down);
    EXPECT_FALSE(Ark().EditorApen());
    EXPECT_EQ(Ark().VistRad(), 1);
    EXPECT_EQ(Ark().FokusKolonne()->Felt(), "TermMerknad");
    // Nothing was typed, so leaving the editor keeps the value, CR LF included.
    EXPECT_EQ(Verdi(101, "TermMerknad"), "Linje 1\r\nLinje 2") << "kept as it was";
}

TEST_F(Merknadsark, TermmerknadMedLinjeskiftLagresMedCrLf) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    Fokuser(Ark(), 1, "TermMerknad"); // Bjørn
    Skriv("Ei");
    // Ctrl+Return puts a line break in the editor; it is stored as CR LF and written to the file
    // as '|'.
    Tast(Qt::Key_Return, Qt::ControlModifier);
    Skriv("to");
    Tast(Qt::Key_Tab);
    EXPECT_FALSE(Ark().EditorApen());
    EXPECT_EQ(Ark().FokusKolonne()->Felt(), "FravDager") << "Tab moves on";
    EXPECT_EQ(Verdi(102, "TermMerknad"), "Ei\r\nto");
    EXPECT_TRUE(DataEndret);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    // Index 1 of the section is the row for 102, since rows are written in the reverse of the
    // table's order.
    EXPECT_EQ(Seksjon("[ElevAr]")[1], "102;1;;Ei|to;0;0;0;;");
}

TEST_F(Merknadsark, TallkolonnerTarBareHeleTall) {
    struct Tall {
        QString skrevet;
        std::string lagret; // Anne's hours; empty: refused
    };
    // Hours typed into the first row: digits are stored, blanks become 0, while letters and an
    // eleven-digit number are refused; an empty lagret marks a refusal.
    const Tall tilfeller[] = {{"12", "12"}, {"  ", "0"}, {"abc", ""}, {"99999999999", ""}};
    for (const Tall& t : tilfeller) {
        SCOPED_TRACE(t.skrevet.toStdString());
        ASSERT_NE(Start(MedMerknader()), nullptr);
        Fokuser(Ark(), 0, "FravTimer");
        Skriv(t.skrevet);
        Tast(Qt::Key_Return);
        if (t.lagret.empty()) {
            EXPECT_EQ(Tekster(test::Boks::Feil).size(), 1u) << "the field's conversion error";
            // A refused entry shows one error box and keeps the old value 3; AvbrytRedigering then
            // drops the refused text before closing.
            EXPECT_EQ(Verdi(101, "FravTimer"), "3");
            Ark().AvbrytRedigering();
        } else {
            EXPECT_TRUE(meldinger.bokser.empty());
            EXPECT_EQ(Verdi(101, "FravTimer"), t.lagret);
        }
        meldinger.bokser.clear();
        Lukk();
    }
}

TEST_F(Merknadsark, ApenRedigeringGarIkkeTapt) {
    // For each way out of the program, text typed but not committed must still reach the saved
    // row.
    for (const Utvei vei : Utveier) {
        SCOPED_TRACE(static_cast<int>(vei));
        ASSERT_NE(Start(MedMerknader()), nullptr);
        Fokuser(Ark(), 1, "TermMerknad"); // Bjørn
        Skriv("Flink");
        ASSERT_TRUE(Ark().EditorApen());
        GaUt(vei);
        const Linjer rader = Seksjon("[ElevAr]");
        ASSERT_EQ(rader.size(), 3u);
        EXPECT_EQ(rader[1], "102;1;;Flink;0;0;0;;");
        Lukk();
    }
}

TEST_F(Merknadsark, ElevarUtenElevGirTommeNavnefelt) {
    Skolefil s = MedMerknader();
    // An extra student-year row whose id has no student in the sample still loads, with empty
    // number and name and no message.
    s.elevAr.rader.push_back("103;1;;;;;;;");
    ASSERT_NE(Start(s), nullptr);
    ASSERT_EQ(Rader().RecordCount(), 3);
    EXPECT_EQ(Verdi(103, "ElevNr"), "");
    EXPECT_EQ(Verdi(103, "ElevNavn"), "");
    EXPECT_TRUE(meldinger.bokser.empty());
}

TEST_F(Merknadsark, FlyttingPaaProsjektsidenFlytterMerknadssiden) {
    Skolefil s = MedMerknader();
    s.skolear = "2007-2008";
    ASSERT_NE(Start(s), nullptr);
    const int side = skjHoved->pgSider->indexOf(skjHoved->tabProsjekt);
    EXPECT_TRUE(skjHoved->pgSider->isTabVisible(side));
    // The project sheet is in number order, so row 0 is 102 and Down makes 101 current; the remark
    // sheet shares that record and shows 101's row, found there by name.
    Fokuser(Prosjekt(), 0, "ProsjektDeltema"); // number order: Bjørn first
    Tast(Qt::Key_Down);
    EXPECT_EQ(Rader().AsInteger("ElevArId"), 101);
    skjHoved->pgSider->setCurrentWidget(skjHoved->tabMerknad);
    const BandKolonne* navn = Ark().FinnKolonne("ElevNavn");
    EXPECT_EQ(Ark().model()->index(Ark().VistRad(), navn->Indeks()).data().toString(), "Anne Berg");
}

TEST_F(Merknadsark, ProsjektsidenEtterSkolear) {
    for (const std::string aar : {"2007-2008", "2008-2009", "2009-2010"}) {
        SCOPED_TRACE(aar);
        Skolefil s = MedMerknader();
        s.skolear = aar;
        ASSERT_NE(Start(s), nullptr);
        const int side = skjHoved->pgSider->indexOf(skjHoved->tabProsjekt);
        // The project page is shown only for 2007-2008, yet saving keeps both themes of row 101 in
        // every year tried.
        EXPECT_EQ(skjHoved->pgSider->isTabVisible(side), aar == "2007-2008");
        QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
        EXPECT_EQ(Seksjon("[ElevAr]").back(), "101;1;Skjult;Linje 1|Linje 2;3;0;0;Vann;Kilder")
            << "the themes pass through unchanged";
        Lukk();
    }
}

TEST_F(Merknadsark, ProsjektsidensTaster) {
    Skolefil s = MedMerknader();
    s.skolear = "2007-2008";
    ASSERT_NE(Start(s), nullptr);
    Fokuser(Prosjekt(), 1, "ProsjektOverordnet"); // Anne
    Tast(Qt::Key_Left);
    EXPECT_EQ(Prosjekt().FokusKolonne()->Felt(), "ProsjektOverordnet");
    Fokuser(Prosjekt(), 1, "ProsjektDeltema");
    DataEndret = false;
    Tast(Qt::Key_Delete);
    EXPECT_EQ(Verdi(101, "ProsjektDeltema"), "");
    EXPECT_TRUE(DataEndret);
    Fokuser(Prosjekt(), 1, "ElevNavn");
    Tast(Qt::Key_Delete);
    EXPECT_EQ(Verdi(101, "ElevNavn"), "Anne Berg");
    // The themes take at most their field's width, and nothing the file cannot carry.
    Fokuser(Prosjekt(), 1, "ProsjektOverordnet");
    // 105 letters and a ';' give exactly 100 characters: the field's width, and no ';', which
    // separates the fields of a line in the data file.
    Skriv(QString(105, QChar('t')) + ";");
    EXPECT_EQ(Prosjekt().EditorTekst().size(), 100);
    Tast(Qt::Key_Return);
    EXPECT_EQ(Verdi(101, "ProsjektOverordnet"), std::string(100, 't'));
}

TEST_F(Merknadsark, ProsjektsidenSorteresIkkeAvOverskriftene) {
    Skolefil s = MedMerknader();
    s.skolear = "2007-2008";
    ASSERT_NE(Start(s), nullptr);
    Fokuser(Prosjekt(), 0, "ProsjektOverordnet");
    Prosjekt().OppdaterOppsett();
    for (const char* felt : {"ElevNavn", "ProsjektOverordnet"}) {
        SCOPED_TRACE(felt);
        const BandKolonne* kolonne = Prosjekt().FinnKolonne(felt);
        // A column in the fixed part has its caption in that part's own header, so the click goes
        // to whichever header holds the column, 5 px into its section and 4 px above its bottom.
        BandHode* hode = Prosjekt().CelleFlate(*kolonne) == Prosjekt().FastDel()->viewport()
                             ? Prosjekt().FastHode()
                             : Prosjekt().Hode();
        const QPoint sted(hode->sectionViewportPosition(kolonne->Indeks()) + 5, hode->height() - 4);
        QTest::mouseClick(hode->viewport(), Qt::LeftButton, {}, sted);
        // Clicking a caption sets no sorting, and the first row stays the lowest number.
        EXPECT_TRUE(Prosjekt().Sortering().empty());
        const BandKolonne* navn = Prosjekt().FinnKolonne("ElevNavn");
        EXPECT_EQ(Prosjekt().model()->index(0, navn->Indeks()).data().toString(),
                  QString::fromLatin1("Bj\xF8rn Dahl"))
            << "number order";
    }
}

TEST_F(Merknadsark, HoyrePaaSisteKolonneLarEditorenStaa) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    Fokuser(Ark(), 0, "Permisjon");
    Skriv("7");
    ASSERT_TRUE(Ark().EditorApen());
    // Right on the last column does nothing: the editor stays open with the typed 7 and is
    // committed only by Return.
    Tast(Qt::Key_Right);
    EXPECT_TRUE(Ark().EditorApen()) << "nothing happens on the last column";
    EXPECT_EQ(Ark().FokusKolonne()->Felt(), "Permisjon");
    EXPECT_EQ(Ark().EditorTekst(), QStringLiteral("7"));
    // One column to the left it moves on, as before.
    Tast(Qt::Key_Return);
    EXPECT_EQ(Verdi(101, "Permisjon"), "7");
    Fokuser(Ark(), 0, "FravTimer");
    Skriv("2");
    // From FravTimer, with one column to its right, Right closes the editor and moves to
    // Permisjon.
    Tast(Qt::Key_Right);
    EXPECT_FALSE(Ark().EditorApen());
    EXPECT_EQ(Ark().FokusKolonne()->Felt(), "Permisjon");
}

} // namespace
} // namespace lumo
