// Undo and redo on the term remark and project sheets and in the diploma remark dialog.

#include "Merknadsark.h"

#include "MerknadDialog.h"
#include "OppslagDialog.h"
#include "Rutiner.h"

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

namespace lumo {
namespace {

using test::MedMerknader;
using test::Merknadsark;
using test::NarApen;
using test::Skolefil;

class AngreMerknad : public Merknadsark {
protected:
    static void Angre() { Tast(Qt::Key_Z, Qt::ControlModifier); }
    static void GjorOm() { Tast(Qt::Key_Y, Qt::ControlModifier); }

    // Opens the dialog on Anne (the first row shown) and runs `steg` in it, then closes it.
    void IDialogen(const std::function<void(TskjMerknad&)>& steg) {
        NarApen<TskjMerknad>([&](TskjMerknad& d) {
            steg(d);
            QTest::mouseClick(d.btnLukk, Qt::LeftButton);
        });
        Fokuser(Ark(), 0, "Merknad");
        const BandKolonne* kolonne = Ark().FinnKolonne("Merknad");
        Ark().OppdaterOppsett();
        const QPoint punkt = Ark().CelleRekt(0, *kolonne).center();
        QTest::mouseClick(Ark().CelleFlate(*kolonne), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(Ark().CelleFlate(*kolonne), Qt::LeftButton, {}, punkt);
        // The keys go to the main window again once the dialog has let go of them.
        skjHoved->activateWindow();
        Ark().setFocus();
        ASSERT_TRUE(test::VentTil([&] { return QApplication::focusWidget() == &Ark(); }));
    }
};

TEST_F(AngreMerknad, TermmerknadFravaerOgPermisjon) {
    struct Endring {
        const char* felt;
        QString skrevet; // typed, or empty for Delete
        std::string for_, etter;
    };
    const Endring tilfeller[] = {
        {"TermMerknad", "Flink", "Linje 1\r\nLinje 2", "Flink"},
        {"FravDager", "4", "0", "4"},
        {"FravTimer", "", "3", "0"},
        {"Permisjon", "2", "0", "2"},
    };
    ASSERT_NE(Start(MedMerknader()), nullptr);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    const Linjer for_ = Seksjon("[ElevAr]");
    for (const Endring& t : tilfeller) {
        SCOPED_TRACE(t.felt);
        Fokuser(Ark(), 0, t.felt); // Anne
        if (t.skrevet.isEmpty()) {
            Tast(Qt::Key_Delete);
        } else {
            Skriv(t.skrevet);
            Tast(Qt::Key_Return);
        }
        ASSERT_EQ(Verdi(101, t.felt), t.etter);
        skjHoved->pgSider->setCurrentWidget(skjHoved->tabKarakter);
        Angre();
        EXPECT_EQ(skjHoved->pgSider->currentWidget(), skjHoved->tabMerknad);
        EXPECT_EQ(Ark().FokusKolonne()->Felt(), t.felt);
        EXPECT_EQ(Rader().AsInteger("ElevArId"), 101);
        EXPECT_EQ(Verdi(101, t.felt), t.for_);
        GjorOm();
        EXPECT_EQ(Verdi(101, t.felt), t.etter);
        Angre();
    }
    Lukk();
    EXPECT_EQ(Seksjon("[ElevAr]"), for_);
}

TEST_F(AngreMerknad, Prosjekttema) {
    Skolefil s = MedMerknader();
    s.skolear = "2007-2008";
    ASSERT_NE(Start(s), nullptr);
    Fokuser(Prosjekt(), 1, "ProsjektDeltema"); // Anne
    Skriv("Elver");
    Tast(Qt::Key_Return);
    ASSERT_EQ(Verdi(101, "ProsjektDeltema"), "Elver");
    Angre();
    EXPECT_EQ(skjHoved->pgSider->currentWidget(), skjHoved->tabProsjekt);
    EXPECT_EQ(Verdi(101, "ProsjektDeltema"), "Kilder");
}

TEST_F(AngreMerknad, VitnemalsmerknaderLagtTilEndretOgFjernet) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    const std::string for_ = Verdi(101, "Merknad");
    // Added from the lookup.
    IDialogen([](TskjMerknad& d) {
        NarApen<TskjOppslag>([](TskjOppslag& o) {
            o.OppslagGrid->SettVistRad(0);
            QTest::mouseClick(o.btnOk, Qt::LeftButton);
        });
        QTest::mouseClick(d.btnLeggTil, Qt::LeftButton);
    });
    ASSERT_EQ(Verdi(101, "Merknad"), for_ + "\n\rIOP: Etter plan..");
    ASSERT_EQ(skjHoved->Angrestakk->count(), 1) << "taken for undo";
    Angre();
    EXPECT_EQ(Verdi(101, "Merknad"), for_);
    EXPECT_EQ(Ark().FokusKolonne()->Felt(), "Merknad");
    GjorOm();
    EXPECT_EQ(Verdi(101, "Merknad"), for_ + "\n\rIOP: Etter plan..");
    Angre();
    // The first removed: back in its place, before the second.
    meldinger.svar = true;
    IDialogen([](TskjMerknad& d) {
        d.MerknadGrid->SettVistRad(0);
        QTest::mouseClick(d.btnFjern, Qt::LeftButton);
    });
    ASSERT_EQ(Verdi(101, "Merknad"), "FAM03: y.");
    Angre();
    EXPECT_EQ(Verdi(101, "Merknad"), for_);
    // A text changed in place.
    IDialogen([](TskjMerknad& d) {
        d.MerknadGrid->setFocus();
        d.MerknadGrid->SettVistRad(1);
        d.MerknadGrid->SettFokusKolonne(d.MerknadGrid->FinnKolonne("Merknad"));
        QTest::keyClicks(d.MerknadGrid, "z");
        d.MerknadGrid->AvsluttRedigering();
    });
    ASSERT_EQ(Verdi(101, "Merknad"), "FAM01: x.\n\rFAM03: z.");
    Angre();
    EXPECT_EQ(Verdi(101, "Merknad"), for_);
    Lukk();
    // As a save without the changes writes it: in the reverse of the table's order.
    EXPECT_EQ(Seksjon("[ElevVitnemalMerknad]"),
              (Linjer{"9;201;FAM05;z", "8;101;FAM03;y", "7;101;FAM01;x"}));
}

} // namespace
} // namespace lumo
