// Where a grade meets the limits of the sheet and of the grade table: a text column wider than
// the grade table's field, a grade longer than its column typed over with what the cell shows,
// and a value the sheet refuses when the window is closed or saved.

#include "Karakterark.h"

#include "Rutiner.h"

#include <QApplication>
#include <QToolButton>

namespace lumo {
namespace {

using test::Karakterark;
using test::Skolefil;

// The grade record of a grade kind and student-year as the file holds it, or "-" for none.
std::string Lagret(const std::string& fil, const std::string& prefiks) {
    for (const std::string& linje : DelLinjer(Komplementer(fil)))
        if (linje.rfind(prefiks, 0) == 0)
            return linje;
    return "-";
}

TEST_F(Karakterark, TekstkolonneBredereEnnKarakterfeltetStopperVedFeltet) {
    Skolefil s;
    // The language's name in 50 characters goes to a grade of at most 40.
    s.arter.rader[4] = "47;7;0;False;Tekst;50;V;Felt;Fag";
    ASSERT_NE(Start(s), nullptr);
    Fokuser(0, "F47");
    Skriv(QString(45, QChar('a')));
    EXPECT_EQ(Grid().EditorTekst().size(), 40) << "typing stops at the grade table's width";
    Tast(Qt::Key_Return);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    EXPECT_EQ(Lagret(Les("Lumo.dat"), "47;101;"), "47;101;" + std::string(40, 'a') + ";;;");
}

TEST_F(Karakterark, OverskrevetLangKarakterLagresSelvOmCellenSerLikUt) {
    for (const QString& skrevet : {QStringLiteral("fri"), QStringLiteral("Fri")}) {
        SCOPED_TRACE(skrevet.toStdString());
        Skolefil s;
        s.arter = {
            "Id;FagId;Sortering;BareAvgang;FeltType;FeltStorrelse;TekstJustering;"
            "EditType;ValgListeId;Navn",
            {"12;5;0;False;Tall;;H;Liste;1;Halv\xE5r", "13;5;1;False;Tekst;3;S;Liste;2;St.p."}};
        s.valgListe.rader = {"2;Fri;Fri: fritatt", "2;IV;IV: ikke vurdert"};
        s.karakterer.rader = {"12;101;4;;;", "13;101;Fritatt;;;"};
        ASSERT_NE(Start(s), nullptr);
        ASSERT_EQ(Celle(0, "F13"), "Fri") << "the stored grade shows cut";
        Fokuser(0, "F13");
        Skriv(skrevet);
        Tast(Qt::Key_Return);
        Lukk();
        EXPECT_EQ(Lagret(Les("Lumo.dat"), "13;101;"), "13;101;Fri;;;");
    }
}

TEST_F(Karakterark, AvvistVerdiIApenEditorHolderVinduetApent) {
    // Closing and the save button alike stop at the value and leave the editor on its cell.
    for (const bool lukk : {true, false}) {
        SCOPED_TRACE(lukk ? "close" : "save");
        Skolefil s;
        s.arter = {"Id;FagId;Sortering;BareAvgang;FeltType;FeltStorrelse;TekstJustering;"
                   "EditType;ValgListeId;Navn",
                   {"12;5;0;False;Tall;;H;Liste;1;Halv\xE5r"}};
        s.valgListe.rader = {"1;4;4", "1;5;5"};
        s.karakterer.rader = {"12;101;4;;;"};
        ASSERT_NE(Start(s), nullptr);
        const std::string for_ = Les("Lumo.dat");
        Fokuser(0, "F12");
        Skriv("x");
        ASSERT_TRUE(Grid().EditorApen());
        if (lukk)
            EXPECT_FALSE(skjHoved->close());
        else
            QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
        EXPECT_EQ(Tekster(test::Boks::Feil),
                  std::vector<std::string>{"'x' is not a valid integer value for field 'F12'"});
        EXPECT_TRUE(skjHoved->isVisible());
        EXPECT_TRUE(Grid().EditorApen()) << "the editor stays on the cell to be mended";
        EXPECT_EQ(Grid().FokusKolonne()->Felt(), "F12");
        EXPECT_EQ(Grid().EditorTekst(), QStringLiteral("x"));
        EXPECT_EQ(Les("Lumo.dat"), for_) << "nothing was saved";
        // Mended, the close goes through and the grade is kept.
        Tast(Qt::Key_Backspace);
        Tast(Qt::Key_5);
        meldinger.bokser.clear();
        Lukk();
        EXPECT_EQ(Lagret(Les("Lumo.dat"), "12;101;"), "12;101;5;;;");
    }
}

} // namespace
} // namespace lumo
