// The grade sheet's write-back into the grade table, and from there into the data file: what
// is added, changed, removed and left alone, and that text still in a cell's editor is not lost
// by the save button, a class change or closing.

#include "Karakterark.h"

#include "Rutiner.h"

#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>

namespace lumo {
namespace {

using test::Karakterark;
using test::Skolefil;

class Tilbakeskriving : public Karakterark {
protected:
    // The grade table's records, each as "KarakterId;ElevArId;Karakter;Merknad;MerknadKode;
    // LererMerknad", sorted.
    std::vector<std::string> Karakterer() const {
        MemTable& t = skjHoved->tabeller.memElevKarakter;
        std::vector<std::string> ut;
        for (int rad = 0; rad < t.RecordCount(); ++rad) {
            std::string linje;
            for (const char* felt :
                 {"KarakterId", "ElevArId", "Karakter", "Merknad", "MerknadKode", "LererMerknad"})
                linje += (linje.empty() ? "" : ";") + t.VerdiTekst(rad, t.FeltIndeks(felt));
            ut.push_back(linje);
        }
        std::sort(ut.begin(), ut.end());
        return ut;
    }

    // The data file's [ElevKarakter] rows, sorted.
    std::vector<std::string> FilensKarakterer() const {
        const Linjer linjer = DelLinjer(Komplementer(Les("Lumo.dat")));
        auto start = std::find(linjer.begin(), linjer.end(), "[ElevKarakter]");
        EXPECT_NE(start, linjer.end());
        std::vector<std::string> ut;
        for (auto it = start + 2; it != linjer.end() && !it->empty(); ++it)
            ut.push_back(*it);
        std::sort(ut.begin(), ut.end());
        return ut;
    }

    void SettCelle(int rad, const char* felt, const std::string& verdi) {
        MemTable& ark = skjHoved->dxMemGrid;
        ark.First();
        for (int i = 0; i < rad; ++i)
            ark.Next();
        ark.Edit();
        ark.SetAsString(felt, verdi);
        ark.Post();
    }
};

TEST_F(Tilbakeskriving, NyEndretTomOgUrort) {
    Skolefil s;
    s.karakterer.rader = {
        "12;101;4;;;",        // changed to 6
        "13;101;5;;;Tok opp", // emptied: the print-out remark keeps the record
        "4;101;3;;FAM01;",    // emptied, code alone: the record goes
        "14;102;5;;;",        // unchanged
        "12;201;3;;;",        // another class's grade
        "15;101;;;;",         // a grade kind the class does not show: untouched, even empty
    };
    s.arter.rader.push_back("15;8;0;False;Tall;;H;Liste;Annet");
    ASSERT_NE(Start(s), nullptr);
    ASSERT_FALSE(Grid().BandSynlig(Kolonne("F15")->Band()));
    SettCelle(0, "F12", "6");
    SettCelle(0, "F13", "");
    SettCelle(0, "F4", "");
    SettCelle(1, "F47", "Fransk"); // new
    skjHoved->LagreKaraktererTilMinnetabell();
    const std::vector<std::string> venter = {
        "12;101;6;;;", "12;201;3;;;", "13;101;;;;Tok opp",
        "14;102;5;;;", "15;101;;;;",  "47;102;Fransk;;;",
    };
    EXPECT_EQ(Karakterer(), venter);
    skjHoved->LagreKaraktererTilMinnetabell();
    EXPECT_EQ(Karakterer(), venter) << "a second run changes nothing";
}

// A grade longer than its kind's column (the file's field size) is shown cut; left alone by
// the teacher, it must reach the file whole, and only a grade typed over it replaces it.
TEST_F(Tilbakeskriving, KarakterLengreEnnFeltetBeholdesHelTilDenEndres) {
    Skolefil s;
    const std::string lang = "Meget godt";
    const std::string fag(40, 'x');
    s.karakterer.rader = {"13;101;" + lang + ";;;", "47;101;" + fag + ";;;",
                          "13;102;" + lang + ";;;"};
    ASSERT_NE(Start(s), nullptr);
    ASSERT_EQ(skjHoved->dxMemGrid.AsString("F13"), "Meg");
    SettCelle(1, "F13", "5");
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    const std::vector<std::string> venter = {"13;101;" + lang + ";;;", "13;102;5;;;",
                                             "47;101;" + fag + ";;;"};
    EXPECT_EQ(Karakterer(), venter);
    EXPECT_EQ(FilensKarakterer(), venter);
}

TEST_F(Tilbakeskriving, BareAvgangUrortUtenforAvgangsterminen) {
    for (const std::string termin : {"H", "V"}) {
        SCOPED_TRACE(termin);
        Skolefil s;
        s.termin = termin;
        s.karakterer.rader = {"14;101;;;FAM29;"}; // exam, blank, a code alone
        ASSERT_NE(Start(s), nullptr);
        ASSERT_EQ(Kolonne("F14")->Synlig(), termin == "V");
        skjHoved->LagreKaraktererTilMinnetabell();
        EXPECT_EQ(Karakterer().size(), termin == "V" ? 0u : 1u);
        Lukk();
    }
}

TEST_F(Tilbakeskriving, GjeldendeRadBeholdes) {
    for (const int rad : {0, 1}) {
        SCOPED_TRACE(rad);
        ASSERT_NE(Start(Skolefil{}), nullptr);
        Fokuser(rad, "F13");
        skjHoved->LagreKaraktererTilMinnetabell();
        EXPECT_EQ(Grid().VistRad(), rad);
        EXPECT_EQ(skjHoved->dxMemGrid.AsInteger("ElevArId"), rad == 0 ? 101 : 102);
        Lukk();
    }
}

// A grade typed and not yet ended by Enter reaches the file by each of the three ways out of
// the sheet; a value the pick list refuses is dropped as any refused edit.
TEST_F(Tilbakeskriving, ApenEditorGarIkkeTapt) {
    for (const Utvei vei : Utveier) {
        SCOPED_TRACE(static_cast<int>(vei));
        Skolefil s;
        s.karakterer.rader = {"12;101;4;;;"};
        ASSERT_NE(Start(s), nullptr);
        Fokuser(0, "F47");
        Skriv("Latin");
        ASSERT_TRUE(Grid().EditorApen());
        GaUt(vei);
        EXPECT_EQ(FilensKarakterer(), (std::vector<std::string>{"12;101;4;;;", "47;101;Latin;;;"}));
        EXPECT_TRUE(meldinger.bokser.empty());
        Lukk();
    }
}

TEST_F(Tilbakeskriving, PanelOgKarakterNarTabellenSammen) {
    Skolefil s;
    s.karakterer.rader = {};
    ASSERT_NE(Start(s), nullptr);
    Fokuser(1, "F47");
    Skriv("Fransk");
    Tast(Qt::Key_F12);
    Tast(Qt::Key_F12); // code box, then back: the sheet's edit was ended by leaving it
    skjHoved->memMerknad->setFocus();
    Skriv("Muntlig");
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    EXPECT_EQ(FilensKarakterer(), (std::vector<std::string>{"47;102;Fransk;;;Muntlig"}));
}

} // namespace
} // namespace lumo
