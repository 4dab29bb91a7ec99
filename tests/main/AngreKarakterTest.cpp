// Undo and redo on the grade sheet and its remark panel: each change undone newest first, where
// it was made, and the file written afterwards holding what it held before the change.

#include "Karakterark.h"

#include "MerknadPanel.h"
#include "Rutiner.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <QTabWidget>
#include <algorithm>

namespace lumo {
namespace {

using test::Karakterark;
using test::MedValglister;
using test::Skolefil;

// Fixture for undo and redo on the grade sheet, adding the two shortcuts and a reader for the
// grade rows as they stand in the file on disk.
class Angring : public Karakterark {
protected:
    // Undo and redo are sent as the key presses Ctrl+Z and Ctrl+Y, not called directly.
    static void Angre() { Tast(Qt::Key_Z, Qt::ControlModifier); }
    static void GjorOm() { Tast(Qt::Key_Y, Qt::ControlModifier); }

    // The rows of [ElevKarakter] in the file on disk (a save writes them in the reverse of the
    // table's order).
    Linjer Karakterer() const {
        // The file holds every byte complemented, so Komplementer turns it back before DelLinjer
        // splits it into lines.
        const Linjer linjer = DelLinjer(Komplementer(Les("Lumo.dat")));
        Linjer ut;
        auto it = std::find(linjer.begin(), linjer.end(), "[ElevKarakter]");
        // No grade section yet gives an empty list, which compares unequal to any saved rows.
        if (it == linjer.end())
            return ut;
        // Skips the section name and its field-name line; the rows end at the first empty line or
        // at the end of the file.
        for (it += 2; it != linjer.end() && !it->empty(); ++it)
            ut.push_back(*it);
        return ut;
    }
};

TEST_F(Angring, SkrevetOgValgtKarakterAngresOgGjoresOm) {
    ASSERT_NE(Start(MedValglister()), nullptr);
    // Saving first makes for_ the rows as the program itself writes them, so the final comparison
    // is with a written state rather than the source file.
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    const Linjer for_ = Karakterer();
    Fokuser(0, "F12");
    Skriv("6");
    Tast(Qt::Key_Return);
    Fokuser(1, "F13"); // Per Dahl's standing grade, picked from the list
    Grid().AapneEditor();
    auto* valg = qobject_cast<QComboBox*>(Grid().Editor());
    ASSERT_NE(valg, nullptr);
    // Emitting activated stands for picking the entry from the open list; the cell then shows only
    // its code, "IV".
    emit valg->activated(valg->findText("IV: ikke vurdert"));
    ASSERT_EQ(Celle(1, "F13"), "IV");

    // The newest change, the pick on row 1, is undone first, and the sheet moves to that cell and
    // to the record with ElevArId 102.
    Angre();
    EXPECT_EQ(Celle(1, "F13"), "");
    EXPECT_EQ(Grid().FokusKolonne()->Felt(), "F13") << "undo shows where it acts";
    EXPECT_EQ(skjHoved->dxMemGrid.AsInteger("ElevArId"), 102);
    EXPECT_EQ(Celle(0, "F12"), "6");
    Angre();
    EXPECT_EQ(Celle(0, "F12"), "4");
    EXPECT_EQ(Grid().FokusKolonne()->Felt(), "F12");
    // With both changes undone, a third undo leaves the value at 4.
    Angre(); // nothing more to undo
    EXPECT_EQ(Celle(0, "F12"), "4");
    GjorOm();
    EXPECT_EQ(Celle(0, "F12"), "6");
    // Redo followed by undo leaves the sheet as it was after the save, which is why the file
    // written on closing must match for_.
    Angre();
    Lukk();
    EXPECT_EQ(Karakterer(), for_) << "the file holds what it held before";
    EXPECT_TRUE(meldinger.bokser.empty());
}

TEST_F(Angring, SlettetKarakterKommerTilbakeMedMerknaderPaaSinPlass) {
    Skolefil s = MedValglister();
    s.karakterer.rader = {"12;101;4;Fritatt;FAM01;Merk", "13;101;5;;;", "47;101;Tysk;;;",
                          "12;201;3;;;"};
    ASSERT_NE(Start(s), nullptr);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    const Linjer for_ = Karakterer();
    Fokuser(0, "F12");
    // Deleting the grade also clears its remark marker, so the marker column drops from ";12;" to
    // ";".
    Tast(Qt::Key_Delete);
    ASSERT_EQ(Celle(0, "F12"), "");
    ASSERT_EQ(Celle(0, "KarakterIdMerknad"), ";");
    Angre();
    EXPECT_EQ(Celle(0, "F12"), "4");
    EXPECT_EQ(Celle(0, "KarakterIdMerknad"), ";12;") << "the remark colour is back";
    EXPECT_EQ(skjHoved->edMerknad->text(), QStringLiteral("Fritatt"));
    GjorOm();
    EXPECT_EQ(Celle(0, "F12"), "");
    Angre();
    // Saved explicitly so the restored row, remarks included, is compared while the sheet is still
    // open.
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    EXPECT_EQ(Karakterer(), for_) << "back in its place, remarks and all";
}

TEST_F(Angring, PanelEndringAngres) {
    ASSERT_NE(Start(MedValglister()), nullptr);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    const Linjer for_ = Karakterer();
    Fokuser(0, "F12");
    skjHoved->memMerknad->setFocus();
    Skriv("Skriftlig");
    // Returning focus to the grid is what records the panel's text as a remark, shown by the
    // marker ";12;".
    Grid().setFocus();
    ASSERT_EQ(Celle(0, "KarakterIdMerknad"), ";12;");
    Angre();
    EXPECT_EQ(Celle(0, "KarakterIdMerknad"), ";");
    EXPECT_EQ(skjHoved->memMerknad->toPlainText(), QString());
    GjorOm();
    EXPECT_EQ(skjHoved->memMerknad->toPlainText(), QStringLiteral("Skriftlig"));
    Angre();
    Lukk();
    EXPECT_EQ(Karakterer(), for_);
}

TEST_F(Angring, AngreOverKlassebytteOgLagring) {
    ASSERT_NE(Start(MedValglister()), nullptr);
    Fokuser(0, "F12");
    Skriv("6");
    Tast(Qt::Key_Return);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    // The first table row comes last in the file because a save writes the rows reversed.
    ASSERT_EQ(Karakterer().back(), "12;101;6;;;");
    VelgKlasse("9B");
    Grid().setFocus();
    // The undo reaches back past the class change: it shows class 10A again on the grade tab, at
    // F12.
    Angre();
    EXPECT_EQ(skjHoved->cbKlasse->currentText(), QStringLiteral("10A")) << "its class is shown";
    EXPECT_EQ(skjHoved->pgSider->currentWidget(), skjHoved->tabKarakter);
    EXPECT_EQ(Grid().FokusKolonne()->Felt(), "F12");
    EXPECT_EQ(skjHoved->dxMemGrid.AsInteger("ElevArId"), 101);
    EXPECT_EQ(Celle(0, "F12"), "4");
    // Undoing after the save changes the data again, so the sheet counts as changed and closing
    // writes the 4.
    EXPECT_TRUE(DataEndret);
    Lukk();
    EXPECT_EQ(Karakterer().back(), "12;101;4;;;");
}

TEST_F(Angring, ApenEditorAngrerForstSkrivingen) {
    ASSERT_NE(Start(MedValglister()), nullptr);
    Fokuser(0, "F47");
    Skriv("Latin");
    Tast(Qt::Key_Return);
    Fokuser(0, "F12");
    Skriv("6");
    ASSERT_TRUE(Grid().EditorApen());
    // While the editor is open, undo removes only the typing in it: the editor stays open with the
    // stored 4.
    Angre();
    EXPECT_TRUE(Grid().EditorApen());
    EXPECT_EQ(Grid().EditorTekst(), QStringLiteral("4")) << "the typing is undone";
    EXPECT_EQ(Celle(0, "F47"), "Latin") << "and nothing else";
    Tast(Qt::Key_Escape);
    // Once Escape has closed the editor, the next undo reaches the committed F47 value.
    Angre();
    EXPECT_EQ(Celle(0, "F47"), "Tysk");
}

TEST_F(Angring, OverskrevetLangKarakterFaarTilbakeHeleVerdien) {
    Skolefil s = MedValglister();
    s.karakterer.rader = {"13;101;Fritatt;;;"};
    ASSERT_NE(Start(s), nullptr);
    Fokuser(0, "F13");
    Skriv("fri");
    Tast(Qt::Key_Return);
    VelgKlasse("9B"); // the sheet is stored
    MemTable& karakter = skjHoved->tabeller.memElevKarakter;
    ASSERT_TRUE(karakter.Locate("KarakterId;ElevArId", {13, 101}));
    ASSERT_EQ(karakter.AsString("Karakter"), "Fri");
    Grid().setFocus();
    // Undo restores the whole stored value "Fritatt", not the short "Fri" that replaced it.
    Angre();
    Lukk();
    EXPECT_EQ(Karakterer(), Linjer{"13;101;Fritatt;;;"});
}

} // namespace
} // namespace lumo
