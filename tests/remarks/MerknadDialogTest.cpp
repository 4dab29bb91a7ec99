// The diploma remark dialog and its lookup, opened by a double click on the remark sheet's
// diploma remark cell.

#include "Merknadsark.h"

#include "MerknadDialog.h"
#include "OppslagDialog.h"
#include "Rutiner.h"

#include <QPushButton>
#include <QToolButton>

namespace lumo {
namespace {

using test::MedMerknader;
using test::Merknadsark;
using test::NarApen;
using test::Skolefil;

// Fixture for the diploma remark dialog; each test schedules its dialog steps with NarApen before
// the double click that opens the modal dialog, because the click does not return until the dialog
// closes.
class Vitnemalsdialog : public Merknadsark {
protected:
    // Double-clicks Anne Berg's (the first row shown) cell of the field.
    void Dobbeltklikk(const char* felt) {
        // Focusing first puts the sheet on row 0 and this column, so the double click below lands
        // on that cell.
        Fokuser(Ark(), 0, felt);
        const BandKolonne* kolonne = Ark().FinnKolonne(felt);
        // The layout is brought up to date so that CelleRekt gives the cell's current place on
        // screen.
        Ark().OppdaterOppsett();
        // A double click begins with a press, as the teacher's does.
        const QPoint punkt = Ark().CelleRekt(0, *kolonne).center();
        QTest::mouseClick(Ark().CelleFlate(*kolonne), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(Ark().CelleFlate(*kolonne), Qt::LeftButton, {}, punkt);
    }

    // In the open lookup: the list row with this code becomes current, then `knapp`.
    static void VelgIOppslag(TskjOppslag& oppslag, const std::string& kode,
                             QPushButton* TskjOppslag::*knapp) {
        // The loop reads Kode from the table's current record and expects SettVistRad to move that
        // record; if no row matches, the last row stays current and the button is still clicked.
        MemTable& liste = *oppslag.OppslagGrid->Tabell();
        for (int rad = 0; rad < oppslag.OppslagGrid->AntallRader(); ++rad) {
            oppslag.OppslagGrid->SettVistRad(rad);
            if (liste.AsString("Kode") == kode)
                break;
        }
        QTest::mouseClick(oppslag.*knapp, Qt::LeftButton);
    }

    // Anne's diploma remarks in the table, as "Id;Kode;Merknad".
    std::vector<std::string> Annes() const {
        // Rows come out in the table's own order; new rows from the dialog carry Id 0, as the
        // tests expect.
        MemTable& t = skjHoved->tabeller.memElevVitnemalMerknad;
        std::vector<std::string> ut;
        for (int rad = 0; rad < t.RecordCount(); ++rad)
            if (t.VerdiTekst(rad, t.FeltIndeks("ElevArId")) == "101")
                ut.push_back(t.VerdiTekst(rad, t.FeltIndeks("Id")) + ";" +
                             t.VerdiTekst(rad, t.FeltIndeks("Kode")) + ";" +
                             t.VerdiTekst(rad, t.FeltIndeks("Merknad")));
        return ut;
    }
};

// Only the Merknad column opens the dialog; a double click on TermMerknad must leave it unopened.
TEST_F(Vitnemalsdialog, BareVitnemalskolonnenApnerDialogen) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    Dobbeltklikk("TermMerknad");
    EXPECT_TRUE(skjMerknad.isNull() || !skjMerknad->isVisible());
    int rader = -1;
    // rader is read inside the dialog and checked once the double click returns after the dialog
    // closes.
    NarApen<TskjMerknad>([&](TskjMerknad& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Redigering av merknad"));
        EXPECT_EQ(d.size(), QSize(500, 253));
        rader = d.MerknadGrid->AntallRader();
        QTest::mouseClick(d.btnLukk, Qt::LeftButton);
    });
    Dobbeltklikk("Merknad");
    EXPECT_EQ(rader, 2) << "only Anne's remarks";
    // After closing, no student-year stays chosen and the remark table is not left filtered to one
    // student.
    EXPECT_EQ(ValgtElevArId, 0);
    EXPECT_FALSE(skjHoved->tabeller.memElevVitnemalMerknad.Filtered());
}

// Adding a remark must not lose an unrelated term remark that was typed and committed on the sheet
// beforehand.
TEST_F(Vitnemalsdialog, LeggTilViserEndringenOgBeholderSkrevetTermmerknad) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    // A term remark typed on the sheet before the dialog.
    Fokuser(Ark(), 1, "TermMerknad");
    Skriv("Flink");
    ASSERT_TRUE(Ark().AvsluttRedigering());
    // The flag is cleared so that the later check sees only the dialog's change.
    DataEndret = false;
    NarApen<TskjMerknad>([](TskjMerknad& d) {
        // The lookup is scheduled inside the dialog before btnLeggTil opens it, since the lookup
        // is modal too.
        NarApen<TskjOppslag>([](TskjOppslag& o) {
            EXPECT_EQ(o.windowTitle(), QStringLiteral("Oppslag"));
            EXPECT_EQ(o.OppslagGrid->VistRad(), 0) << "the first showing starts on the first row";
            EXPECT_EQ(o.OppslagGrid->Tabell()->AsString("Kode"), "IOP");
            VelgIOppslag(o, "MORSM\xC5L", &TskjOppslag::btnOk);
        });
        QTest::mouseClick(d.btnLeggTil, Qt::LeftButton);
        EXPECT_EQ(d.MerknadGrid->AntallRader(), 3) << "shown at once";
        QTest::mouseClick(d.btnLukk, Qt::LeftButton);
    });
    Dobbeltklikk("Merknad");
    EXPECT_TRUE(DataEndret);
    // Each remark shows as "Kode: Merknad" plus a full stop, joined by "\n\r"; for example
    // "7;101;FAM01;x" shows as "FAM01: x.", and a text that already ends in a dot gets a second
    // one.
    EXPECT_EQ(Verdi(101, "Merknad"), "FAM01: x.\n\rFAM03: y.\n\rMORSM\xC5L: Morsm\xE5l..");
    EXPECT_EQ(Verdi(102, "TermMerknad"), "Flink");
    // The sheet's current row is the student-year with the lowest number, not the one whose cell
    // was double-clicked.
    EXPECT_EQ(Rader().AsInteger("ElevArId"), 102) << "the lowest number is current";

    // Closing saves, though nothing else changed.
    ASSERT_TRUE(skjHoved->close());
    // Rows stand in the file in the reverse of the table's order.
    EXPECT_EQ(Seksjon("[ElevVitnemalMerknad]"),
              (Linjer{"0;101;MORSM\xC5L;Morsm\xE5l.", "9;201;FAM05;z", "8;101;FAM03;y",
                      "7;101;FAM01;x"}));
}

// With malform NN the lookup shows the MerknadNN field under the heading "Merknad", and each added
// row takes that column's text.
TEST_F(Vitnemalsdialog, ToGangerGirToRaderMedId0OgNynorskTekst) {
    Skolefil s = MedMerknader();
    s.malform = "NN";
    ASSERT_NE(Start(s), nullptr);
    NarApen<TskjMerknad>([](TskjMerknad& d) {
        // The same code is added twice: both rows are kept, each with Id 0.
        for (int gang = 0; gang < 2; ++gang) {
            NarApen<TskjOppslag>([](TskjOppslag& o) {
                EXPECT_EQ(o.OppslagGrid->Kolonne(1)->Felt(), "MerknadNN");
                EXPECT_EQ(o.OppslagGrid->Kolonne(1)->Tekst(), QStringLiteral("Merknad"));
                VelgIOppslag(o, "IOP", &TskjOppslag::btnOk);
            });
            QTest::mouseClick(d.btnLeggTil, Qt::LeftButton);
        }
        QTest::mouseClick(d.btnLukk, Qt::LeftButton);
    });
    Dobbeltklikk("Merknad");
    EXPECT_EQ(Annes(), (std::vector<std::string>{"7;FAM01;x", "8;FAM03;y", "0;IOP;Etter plan (nn).",
                                                 "0;IOP;Etter plan (nn)."}));
}

// Neither Avbryt nor closing the lookup's window adds a row or marks the data changed.
TEST_F(Vitnemalsdialog, AvbrytOgLukkeboksenLeggerIkkeTil) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    NarApen<TskjMerknad>([](TskjMerknad& d) {
        NarApen<TskjOppslag>(
            [](TskjOppslag& o) { VelgIOppslag(o, "IOP", &TskjOppslag::btnAvbryt); });
        QTest::mouseClick(d.btnLeggTil, Qt::LeftButton);
        // This time the lookup is closed by its window instead of a button.
        NarApen<TskjOppslag>([](TskjOppslag& o) { o.close(); });
        QTest::mouseClick(d.btnLeggTil, Qt::LeftButton);
        QTest::mouseClick(d.btnLukk, Qt::LeftButton);
    });
    DataEndret = false;
    Dobbeltklikk("Merknad");
    EXPECT_EQ(Annes().size(), 2u);
    EXPECT_FALSE(DataEndret);
}

TEST_F(Vitnemalsdialog, FjernSporOgNeiBeholder) {
    // Runs once answering no and once answering yes to the confirmation box, starting a fresh
    // school each round.
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Ja" : "Nei");
        ASSERT_NE(Start(MedMerknader()), nullptr);
        // meldinger.svar is the answer given to the next message box the dialog asks.
        meldinger.svar = ja;
        NarApen<TskjMerknad>([](TskjMerknad& d) {
            QTest::mouseClick(d.btnFjern, Qt::LeftButton);
            QTest::mouseClick(d.btnLukk, Qt::LeftButton);
        });
        Dobbeltklikk("Merknad");
        ASSERT_EQ(meldinger.bokser.size(), 1u);
        EXPECT_EQ(meldinger.bokser[0].tittel, "Fjerne merknad");
        EXPECT_EQ(meldinger.bokser[0].tekst,
                  "Er du sikker p\xE5 at du vil fjerne valgt vitnem\xE5lsmerknad?");
        // Only a yes removes the current remark, leaving one of the two, and only then is the data
        // marked changed.
        EXPECT_EQ(Annes().size(), ja ? 1u : 2u);
        EXPECT_EQ(DataEndret, ja);
        // The recorded boxes are cleared and the window closed so the next round starts from
        // nothing.
        meldinger.bokser.clear();
        Lukk();
    }
}

// Enter and a double click on a lookup row must both pick that row and close the lookup, as Ok
// does.
TEST_F(Vitnemalsdialog, EnterOgDobbeltklikkIOppslagetVelgerRaden) {
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "double click");
        ASSERT_NE(Start(MedMerknader()), nullptr);
        NarApen<TskjMerknad>([&](TskjMerknad& d) {
            NarApen<TskjOppslag>([&](TskjOppslag& o) {
                BandGrid& liste = *o.OppslagGrid;
                liste.SettVistRad(1); // MORSMÅL
                if (enter) {
                    QTest::keyClick(&liste, Qt::Key_Return);
                } else {
                    const BandKolonne& kode = *liste.Kolonne(0);
                    liste.OppdaterOppsett();
                    const QPoint punkt = liste.CelleRekt(1, kode).center();
                    // A double click begins with a press, as the teacher's does.
                    QTest::mouseClick(liste.CelleFlate(kode), Qt::LeftButton, {}, punkt);
                    QTest::mouseDClick(liste.CelleFlate(kode), Qt::LeftButton, {}, punkt);
                }
                // If the lookup stayed open, it is cancelled so the nested event loop ends and the
                // test can go on.
                if (o.isVisible()) {
                    ADD_FAILURE() << "the lookup stayed open";
                    QTest::mouseClick(o.btnAvbryt, Qt::LeftButton);
                }
            });
            QTest::mouseClick(d.btnLeggTil, Qt::LeftButton);
            QTest::mouseClick(d.btnLukk, Qt::LeftButton);
        });
        Dobbeltklikk("Merknad");
        EXPECT_EQ(Annes(),
                  (std::vector<std::string>{"7;FAM01;x", "8;FAM03;y", "0;MORSM\xC5L;Morsm\xE5l."}));
        Lukk();
    }
}

// With an empty lookup list there is nothing to pick, so Ok must say so and leave the lookup open.
TEST_F(Vitnemalsdialog, OkUtenValgSierIfraOgHolderOppslagetApent) {
    Skolefil s = MedMerknader();
    s.vitnemalListe.rader = {};
    ASSERT_NE(Start(s), nullptr);
    bool fortsattApen = false;
    NarApen<TskjMerknad>([&](TskjMerknad& d) {
        NarApen<TskjOppslag>([&](TskjOppslag& o) {
            QTest::mouseClick(o.btnOk, Qt::LeftButton);
            // Visibility is read before Avbryt closes the lookup.
            fortsattApen = o.isVisible();
            QTest::mouseClick(o.btnAvbryt, Qt::LeftButton);
        });
        QTest::mouseClick(d.btnLeggTil, Qt::LeftButton);
        QTest::mouseClick(d.btnLukk, Qt::LeftButton);
    });
    Dobbeltklikk("Merknad");
    EXPECT_TRUE(fortsattApen);
    // The message is checked once the dialogs have closed and the double click has returned.
    EXPECT_EQ(Tekster(test::Boks::Melding),
              std::vector<std::string>{
                  "Du m\xE5 velge en merknad fra listen du vil legge til f\xF8rst."});
}

} // namespace
} // namespace lumo
