// The grade remark panel under the grade sheet: the code list, showing the focused grade's
// remarks, storing what the teacher writes there, F12 between sheet and panel, and what the
// panel refuses.

#include "main/Karakterark.h"

#include "MerknadPanel.h"
#include "Rutiner.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QToolTip>

namespace lumo {
namespace {

using test::Karakterark;
using test::Skolefil;

class Merknadspanel : public Karakterark {
protected:
    // Starts on the school with the leaving class 10A shown and the focus on a grade cell.
    void StartPaa(const Skolefil& s, const char* felt = "F12", int rad = 0) {
        ASSERT_NE(Start(s), nullptr);
        DataEndret = false;
        Fokuser(rad, felt);
    }

    QComboBox* Kode() const { return skjHoved->cbMerknad; }
    QLineEdit* Tekst() const { return skjHoved->edMerknad; }
    QPlainTextEdit* Utskrift() const { return skjHoved->memMerknad; }

    // The grade record of a grade kind and student-year, as (code, text, print-out remark),
    // or nothing.
    std::optional<std::vector<std::string>> Post(int32_t karakterId, int32_t elevArId) const {
        MemTable& t = skjHoved->tabeller.memElevKarakter;
        if (!t.Locate("KarakterId;ElevArId", {karakterId, elevArId}))
            return std::nullopt;
        return std::vector<std::string>{t.AsString("MerknadKode"), t.AsString("Merknad"),
                                        t.AsString("LererMerknad")};
    }

    // Picks the code box's entry by the arrow keys, as the teacher does.
    void VelgKode(const QString& kode) {
        Kode()->setFocus();
        const int maal = Kode()->findText(kode);
        ASSERT_GE(maal, 0) << kode.toStdString();
        while (Kode()->currentIndex() != maal)
            Tast(Kode()->currentIndex() < maal ? Qt::Key_Down : Qt::Key_Up);
    }
};

TEST_F(Merknadspanel, KodelistenEtterSkolear) {
    struct Aar {
        std::string skolear;
        int antall;
    };
    for (const Aar& t : {Aar{"2008-2009", 16}, Aar{"2009-2010", 11}, Aar{"2010-2011", 11}}) {
        SCOPED_TRACE(t.skolear);
        Skolefil s;
        s.skolear = t.skolear;
        StartPaa(s);
        ASSERT_EQ(Kode()->count(), t.antall);
        EXPECT_EQ(Kode()->itemText(0), QString());
        // The code numbers are the entries' own, not their places.
        const int fam11 = Kode()->findText("FAM11");
        EXPECT_EQ(fam11, t.antall == 16 ? 11 : 6);
        EXPECT_EQ(Kode()->itemData(fam11).toInt(), 11);
        EXPECT_EQ(Kode()->itemText(t.antall - 1), QStringLiteral("FAM41"));
        EXPECT_EQ(Kode()->itemData(t.antall - 1).toInt(), 15);
        Lukk();
    }
}

TEST_F(Merknadspanel, StandardtekstEtterMalform) {
    struct Form {
        std::string malform;
        const char* fam01;
        const char* fam21;
    };
    const Form tilfeller[] = {
        {"NN", "Friteken frå opplæring", "Ikkje vurderingsgrunnlag"},
        {"nn", "Fritatt fra opplæring", "Ikke vurderingsgrunnlag"},
        {"BM", "Fritatt fra opplæring", "Ikke vurderingsgrunnlag"},
        {"", "Fritatt fra opplæring", "Ikke vurderingsgrunnlag"},
    };
    for (const Form& t : tilfeller) {
        SCOPED_TRACE("'" + t.malform + "'");
        Skolefil s;
        s.malform = t.malform;
        StartPaa(s);
        VelgKode("FAM01");
        EXPECT_EQ(Tekst()->text(), QString::fromUtf8(t.fam01));
        VelgKode("FAM21");
        EXPECT_EQ(Tekst()->text(), QString::fromUtf8(t.fam21));
        VelgKode("");
        EXPECT_EQ(Tekst()->text(), QString());
        Lukk();
    }
}

TEST_F(Merknadspanel, KodeOgTekstLagresPaaKarakterenViaF12) {
    Skolefil s;
    StartPaa(s, "F14"); // Åse Berg has no exam grade: the record is made
    Tast(Qt::Key_F12);
    ASSERT_EQ(QApplication::focusWidget(), Kode());
    VelgKode("FAM29");
    Tast(Qt::Key_F12);
    ASSERT_EQ(QApplication::focusWidget(), &Grid());
    EXPECT_TRUE(DataEndret);
    EXPECT_EQ(Post(14, 101), (std::vector<std::string>{"FAM29", "Eksamen ikke avlagt", ""}));
    EXPECT_EQ(Celle(0, "KarakterIdMerknad"), ";14;");
    // Shown again from the table, the stored text stands, not the code's standard text.
    Fokuser(0, "F12");
    EXPECT_EQ(Kode()->currentText(), QString());
    Kode()->setFocus();
    Skriv("FAM0");
    EXPECT_EQ(Tekst()->text(), QString()) << "a code typed in part chooses no entry";
    Skriv("1");
    EXPECT_EQ(Kode()->currentIndex(), Kode()->findText("FAM01")) << "typed in full it does";
    EXPECT_EQ(Tekst()->text(), QString::fromUtf8("Fritatt fra oppl\xC3\xA6ring"));
    Tast(Qt::Key_F12);
    skjHoved->tabeller.memElevKarakter.Edit();
    skjHoved->tabeller.memElevKarakter.SetAsString("Merknad", "Egen tekst");
    skjHoved->tabeller.memElevKarakter.Post();
    Fokuser(0, "F14");
    Fokuser(0, "F12");
    EXPECT_EQ(Kode()->currentText(), QStringLiteral("FAM01"));
    EXPECT_EQ(Kode()->currentIndex(), -1);
    EXPECT_EQ(Tekst()->text(), QStringLiteral("Egen tekst"));
}

TEST_F(Merknadspanel, MerknadslistaFolgerTekstene) {
    struct Lagring {
        const char* navn;
        const char* merknadFor; // the grade's diploma text before
        QString kode, tekst, utskrift;
        std::string merknader; // Åse Berg's list after storing on grade kind 12
    };
    const Lagring tilfeller[] = {
        {"code alone", "", "X1", "", "", ";13;"},
        {"both texts cleared", "Gammel", "X1", "", "", ";13;"},
        {"diploma text", "", "", "Jf. vedlegg", "", ";13;12;"},
        {"print-out remark", "", "", "", "Tok opp\nigjen", ";13;12;"},
        {"blanks only", "Gammel", "", "  ", " \n ", ";13;"},
    };
    for (const Lagring& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        Skolefil s;
        s.karakterer.rader = {"12;101;4;" + std::string(t.merknadFor) + ";;", "13;101;5;;;Sen"};
        StartPaa(s);
        Kode()->setFocus();
        Skriv(t.kode);
        Tekst()->setFocus();
        Tekst()->selectAll();
        Tast(Qt::Key_Delete);
        Skriv(t.tekst);
        Utskrift()->setFocus();
        const QStringList linjer = t.utskrift.split('\n');
        for (qsizetype i = 0; i < linjer.size(); ++i) {
            if (i > 0)
                Tast(Qt::Key_Return);
            Skriv(linjer[i]);
        }
        Grid().setFocus();
        EXPECT_EQ(Post(12, 101),
                  (std::vector<std::string>{t.kode.toStdString(), t.tekst.toStdString(),
                                            linjer.join("\r\n").toStdString()}))
            << "stored as typed, line breaks as CR LF";
        EXPECT_EQ(Celle(0, "KarakterIdMerknad"), t.merknader);
        Lukk();
    }
}

TEST_F(Merknadspanel, VisningFolgerFokusertCelle) {
    Skolefil s;
    s.karakterer.rader = {"12;101;4;Fritatt;FAM01;Linje 1|Linje 2", "13;101;5;;;"};
    StartPaa(s, "F13");
    EXPECT_EQ(Utskrift()->toPlainText(), QString());
    Fokuser(0, "F12");
    EXPECT_EQ(Kode()->currentText(), QStringLiteral("FAM01"));
    EXPECT_EQ(Tekst()->text(), QStringLiteral("Fritatt"));
    EXPECT_EQ(Utskrift()->toPlainText(), QStringLiteral("Linje 1\nLinje 2"));
    Fokuser(0, "F14"); // no record
    for (const QString& tekst : {Kode()->currentText(), Tekst()->text(), Utskrift()->toPlainText()})
        EXPECT_EQ(tekst, QString());
    Fokuser(0, "F12");
    EXPECT_FALSE(DataEndret) << "showing is no change";
}

TEST_F(Merknadspanel, PaaNrOgNavnErPaneletTomtOgStengt) {
    Skolefil s;
    s.karakterer.rader = {"12;101;4;Fritatt;FAM01;Merk"};
    StartPaa(s, "F12");
    ASSERT_EQ(Tekst()->text(), QStringLiteral("Fritatt"));
    for (const char* felt : {"ElevNavn", "ElevNr"}) {
        SCOPED_TRACE(felt);
        Grid().SettFokusKolonne(Kolonne(felt));
        EXPECT_FALSE(skjHoved->panelMerknad->isEnabled()) << "no typing to be thrown away";
        for (const QString& tekst :
             {Kode()->currentText(), Tekst()->text(), Utskrift()->toPlainText()})
            EXPECT_EQ(tekst, QString()) << "no other cell's remarks";
        // A move to another student on the name column keeps it so.
        Tast(Qt::Key_Down);
        EXPECT_FALSE(skjHoved->panelMerknad->isEnabled());
        EXPECT_EQ(Tekst()->text(), QString());
        Tast(Qt::Key_Up);
    }
    Grid().SettFokusKolonne(Kolonne("F12"));
    EXPECT_TRUE(skjHoved->panelMerknad->isEnabled());
    EXPECT_EQ(Tekst()->text(), QStringLiteral("Fritatt"));
    EXPECT_FALSE(DataEndret);
}

TEST_F(Merknadspanel, MerknadGarTilKarakterenDenBleSkrevetFor) {
    Skolefil s;
    StartPaa(s, "F12");
    Utskrift()->setFocus();
    Skriv("Skriftlig");
    // A click on another student's other grade: the panel is stored before the focus moves.
    const BandKolonne* maal = Kolonne("F13");
    Grid().OppdaterOppsett();
    const QRect celle = Grid().CelleRekt(1, *maal);
    QTest::mouseClick(Grid().CelleFlate(*maal), Qt::LeftButton, {}, celle.center());
    ASSERT_EQ(Grid().FokusKolonne(), maal);
    EXPECT_EQ(Post(12, 101), (std::vector<std::string>{"", "", "Skriftlig"}));
    EXPECT_FALSE(Post(13, 102));
    EXPECT_EQ(Utskrift()->toPlainText(), QString()) << "the clicked grade's own remark";
}

TEST_F(Merknadspanel, TegnFilenIkkeTarAvvisesOgLengdenHolder) {
    Skolefil s;
    StartPaa(s, "F12");
    struct Felt {
        QWidget* kontroll;
        QString skrevet;
        QString vist;
    };
    const QString langt(35, QChar('x'));
    const Felt tilfeller[] = {
        {Kode(), "A;B", "AB"},
        {Tekst(), QString::fromUtf8("Pris 5\xE2\x82\xAC; \xCE\xB1"),
         QString::fromUtf8("Pris 5\xE2\x82\xAC ")},
        {Utskrift(), "a;b", "ab"},
        {Kode(), langt, langt.left(30)},
        {Tekst(), langt, langt.left(30)},
        {Utskrift(), langt, langt}, // the print-out remark has no width
    };
    for (const Felt& t : tilfeller) {
        SCOPED_TRACE(t.skrevet.toStdString());
        t.kontroll->setFocus();
        Skriv(t.skrevet);
        const QString vist = t.kontroll == Utskrift() ? Utskrift()->toPlainText()
                             : t.kontroll == Tekst()  ? Tekst()->text()
                                                      : Kode()->currentText();
        EXPECT_EQ(vist, t.vist);
        Tast(Qt::Key_A, Qt::ControlModifier);
        Tast(Qt::Key_Delete);
    }
    // Pasted text is cut at the width too.
    QApplication::clipboard()->setText(langt);
    Tekst()->setFocus();
    Tast(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Tekst()->text(), langt.left(30));
    // Return in the one-line text adds no line break.
    Tast(Qt::Key_Return);
    Grid().setFocus();
    EXPECT_EQ(Post(12, 101)->at(1), std::string(30, 'x'));
}

TEST_F(Merknadspanel, LagretLinjeskiftIVitnemalstekstenBeholdes) {
    Skolefil s;
    s.karakterer.rader = {"12;101;4;Linje 1|Linje 2;;"};
    StartPaa(s, "F12");
    const QString lagret = QStringLiteral("Linje 1\r\nLinje 2");
    ASSERT_EQ(Tekst()->text(), lagret);
    // Shown and left untouched, it is stored as it was.
    Tekst()->setFocus();
    Grid().setFocus();
    EXPECT_EQ(Post(12, 101)->at(1), "Linje 1\r\nLinje 2");
    // Typing goes in without a word about the line break that was there.
    Tekst()->setFocus();
    Tekst()->end(false);
    Skriv("!");
    EXPECT_EQ(Tekst()->text(), lagret + "!");
    EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    // A line break of the teacher's own is still refused, and said so.
    QApplication::clipboard()->setText(QStringLiteral("a\nb"));
    Tast(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Tekst()->text(), lagret + "!");
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Linjeskift"))) << "refused";
    Grid().setFocus();
    EXPECT_EQ(Post(12, 101)->at(1), "Linje 1\r\nLinje 2!");
}

TEST_F(Merknadspanel, F12MellomArkOgPanel) {
    // The leaving class in its leaving term: sheet → code box → sheet; from the print-out
    // remark to the code box.
    {
        Skolefil s;
        StartPaa(s);
        Tast(Qt::Key_F12);
        EXPECT_EQ(QApplication::focusWidget(), Kode());
        Tast(Qt::Key_F12);
        EXPECT_EQ(QApplication::focusWidget(), &Grid());
        Utskrift()->setFocus();
        Tast(Qt::Key_F12);
        EXPECT_EQ(QApplication::focusWidget(), Kode());
        Tekst()->setFocus();
        Tast(Qt::Key_F12);
        EXPECT_EQ(QApplication::focusWidget(), Kode());
        // Hidden panel: nothing.
        Grid().setFocus();
        QTest::mouseClick(skjHoved->tbtnVisMerknad, Qt::LeftButton);
        Grid().setFocus();
        Tast(Qt::Key_F12);
        EXPECT_EQ(QApplication::focusWidget(), &Grid());
        Lukk();
    }
    // Outside the leaving term the code box is hidden: the print-out remark stands in.
    {
        Skolefil s;
        s.termin = "H";
        StartPaa(s);
        ASSERT_FALSE(Kode()->isVisible());
        Tast(Qt::Key_F12);
        EXPECT_EQ(QApplication::focusWidget(), Utskrift());
        Tast(Qt::Key_F12);
        EXPECT_EQ(QApplication::focusWidget(), &Grid());
        EXPECT_TRUE(meldinger.bokser.empty());
    }
}

TEST_F(Merknadspanel, KlasseUtenEleverGirTomtAvslattPanel) {
    Skolefil s;
    s.klasser.rader = {"3;10;10C", "1;10;10A"};
    s.karakterer.rader = {"12;101;4;Fritatt;;Merk"};
    ASSERT_NE(Start(s), nullptr);
    ASSERT_EQ(skjHoved->dxMemGrid.RecordCount(), 0);
    EXPECT_FALSE(skjHoved->panelMerknad->isEnabled());
    for (const QString& tekst : {Kode()->currentText(), Tekst()->text(), Utskrift()->toPlainText()})
        EXPECT_EQ(tekst, QString());
    VelgKlasse("10A");
    EXPECT_TRUE(skjHoved->panelMerknad->isEnabled());
    EXPECT_EQ(skjHoved->dxMemGrid.RecordCount(), 2);
}

} // namespace
} // namespace lumo
