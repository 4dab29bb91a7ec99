// Grade entry from the keyboard: a typed or picked value checked against the grade kind's pick
// list, clearing a grade, the pick list filled at the first focus, and the sheet's own keys.

#include "Karakterark.h"

#include "Editorer.h"
#include "Rutiner.h"
#include "Tastkoder.h"
#include "Tekstkoding.h"

#include <QApplication>
#include <QLineEdit>

namespace lumo {
namespace {

using test::Karakterark;
using test::MedValglister;
using test::Skolefil;

// Each test starts on the school with pick lists, and DataEndret is cleared after start so that
// only the test's own edits count as changes.
class Inntasting : public Karakterark {
protected:
    void SetUp() override {
        Karakterark::SetUp();
        ASSERT_NE(Start(MedValglister()), nullptr);
        DataEndret = false;
    }

    // The pick-list editor of the focused cell, opened as Alt+Down opens it.
    ValgEditor* ApneValg() {
        // Returns null when the focused column's editor is not a ValgEditor, as in a free-text
        // column; callers assert on the result.
        Grid().AapneEditor();
        return qobject_cast<ValgEditor*>(Grid().Editor());
    }
};

struct Skrevet {
    const char* felt;
    QString tekst;
    std::string lagret; // what the cell of Åse Berg holds after Enter
};

TEST_F(Inntasting, SkrevetVerdiSjekkesMotValglisten) {
    // Before: F12 4, F13 5, F47 Tysk.
    const Skrevet tilfeller[] = {
        {"F13", "iv", "IV"},
        {"F13", "IV: ikke vurdert", "IV"},
        {"F13", QString::fromUtf8("\xC3\xA6"), "\xC6"}, // æ matches Æ
        {"F13", " IV", "5"},                            // a leading blank: no entry, undone
        {"F13", ":IV", "5"},                            // nothing before the colon
        {"F13", "X", "5"},
        {"F12", "6", "6"},
        {"F12", "7", "4"},
        {"F47", " Fransk: B1 ", " Fransk: B1 "}, // free text kept as typed
        {"F47", "Latin", "Latin"},
    };
    for (const Skrevet& t : tilfeller) {
        SCOPED_TRACE(std::string(t.felt) + " '" + t.tekst.toStdString() + "'");
        // Returns to the first record before each case.
        skjHoved->dxMemGrid.First();
        const std::string for_ = Celle(0, t.felt);
        Fokuser(0, t.felt);
        DataEndret = false;
        Skriv(t.tekst);
        Tast(Qt::Key_Return);
        EXPECT_FALSE(Grid().EditorApen());
        EXPECT_FALSE(skjHoved->dxMemGrid.IsEditing());
        EXPECT_EQ(Celle(0, t.felt), t.lagret);
        // A change is counted only when the stored value differs from the earlier one. For
        // example, " IV" put back to 5 counts as no change.
        EXPECT_EQ(DataEndret, t.lagret != for_);
        EXPECT_TRUE(meldinger.bokser.empty())
            << "a refused value is undone without a word: " << meldinger.bokser.front().tekst;
        // Back to the state before, for the next case.
        skjHoved->dxMemGrid.Edit();
        skjHoved->dxMemGrid.SetAsString(t.felt, for_);
        skjHoved->dxMemGrid.Post();
    }
}

TEST_F(Inntasting, ValgFraListenLagrerVerdienForanKolon) {
    struct Valg {
        const char* felt;
        QString tekst;
        std::string lagret;
    };
    // What the list shows is text; the value stored is the part before the colon, so "5: godt"
    // stores 5.
    const Valg tilfeller[] = {
        {"F13", "Sju", "5"}, // a text that is not its value stores nothing
        {"F12", "5: godt", "5"},
        {"F13", "IV: ikke vurdert", "IV"},
    };
    for (const Valg& t : tilfeller) {
        SCOPED_TRACE(t.tekst.toStdString());
        Fokuser(0, t.felt);
        ValgEditor* valg = ApneValg();
        ASSERT_NE(valg, nullptr);
        const int indeks = valg->findText(t.tekst);
        ASSERT_GE(indeks, 0);
        // activated is emitted by hand with the popup shown, the way a pick from the open list
        // would emit it.
        valg->showPopup();
        emit valg->activated(indeks);
        valg->hidePopup();
        // If the pick leaves the editor open, its text must already be the stored value;
        // cancelling must then leave the cell as it is.
        if (Grid().EditorApen()) {
            EXPECT_EQ(Grid().EditorTekst(), platform::TilQt(t.lagret)) << "as before the list";
            Grid().AvbrytRedigering();
        }
        EXPECT_EQ(Celle(0, t.felt), t.lagret);
    }
}

TEST_F(Inntasting, TekstITallkolonneGirOmformingsfeilen) {
    Fokuser(0, "F12");
    Skriv("5: godt");
    Tast(Qt::Key_Return);
    // Text in an integer column is refused with the conversion error, unlike a value missing from
    // the pick list, which is undone silently. The cell keeps 4 and no change is counted.
    EXPECT_EQ(Tekster(test::Boks::Feil),
              std::vector<std::string>{"'5: godt' is not a valid integer value for field 'F12'"});
    EXPECT_EQ(Celle(0, "F12"), "4");
    EXPECT_FALSE(DataEndret);
}

TEST_F(Inntasting, ValglistenFyllesVedForsteFokusOgBareEnGang) {
    BandKolonne* stp = Kolonne("F13");
    // Before any focus the column has no choices, because the list is filled at the first focus.
    EXPECT_TRUE(stp->Valg().isEmpty());
    Fokuser(0, "F13");
    const QStringList venter = {"IV: ikke vurdert", QString::fromUtf8("\xC3\x86"), "Sju",
                                "Fri: fritatt"};
    EXPECT_EQ(stp->Valg(), venter);
    EXPECT_EQ(stp->ListeRader(), 4);
    // Moving to another column and another row, then back, leaves the list as it was, not doubled
    // to eight entries.
    Fokuser(0, "F12");
    Fokuser(1, "F13");
    EXPECT_EQ(stp->Valg(), venter);
    EXPECT_TRUE(Kolonne("F47")->Valg().isEmpty()) << "a free-text column has no list";
}

TEST_F(Karakterark, BlankeOgDeleteSletterKarakterMedMerknader) {
    struct Sletting {
        const char* felt;
        bool medDelete; // else blanks and Enter
    };
    // F12 is an integer field: blanks clear it as they clear a text field. Per Dahl (102) has
    // no grade 4: clearing it still counts as a change.
    for (const Sletting& t : {Sletting{"F12", false}, Sletting{"F13", true}, Sletting{"F47", false},
                              Sletting{"F4", true}}) {
        SCOPED_TRACE(std::string(t.felt) + (t.medDelete ? " Delete" : " blanks"));
        Skolefil s = MedValglister();
        // Student 102 has grade 12 with both remark fields and grade 13 with a teacher remark,
        // giving ";12;13;" in KarakterIdMerknad. F47 and F4 have no remark. Student 101 has a
        // grade 12 of 3.
        s.karakterer.rader = {"12;102;4;Fritatt;FAM01;", "13;102;5;;;Sen", "47;102;Tysk;;;",
                              "12;101;3;;;"};
        ASSERT_NE(Start(s), nullptr);
        ASSERT_EQ(Celle(1, "KarakterIdMerknad"), ";12;13;");
        DataEndret = false;
        Fokuser(1, t.felt);
        if (t.medDelete) {
            Tast(Qt::Key_Delete);
        } else {
            Skriv("   ");
            Tast(Qt::Key_Return);
        }
        EXPECT_TRUE(Tekster(test::Boks::Feil).empty());
        EXPECT_EQ(Celle(1, t.felt), "");
        EXPECT_TRUE(DataEndret);
        // The grade kind id comes from the field name: "F13" gives 13.
        const int id = std::stoi(std::string(t.felt).substr(1));
        // The grade record for (id, 102) must be gone from the grade table, not merely blanked.
        EXPECT_FALSE(skjHoved->tabeller.memElevKarakter.Locate("KarakterId;ElevArId", {id, 102}));
        // The id is searched for bounded by semicolons, so 12 would not match 112; it must be gone
        // from the remark list.
        EXPECT_EQ(Celle(1, "KarakterIdMerknad").find(";" + std::to_string(id) + ";"),
                  std::string::npos);
        EXPECT_EQ(Celle(0, "F12"), "3") << "another student's grade stays";
        Grid().SettVistRad(0);
        // With row 0 shown, row 1's background for the cleared cell must be plain white.
        EXPECT_EQ(Bakgrunn(1, t.felt), QColor(255, 255, 255)) << "the remark colour goes";
        // Closes the window so that the next case starts afresh from Start.
        Lukk();
    }
}

TEST_F(Inntasting, DeleteIApenEditorSletterEttTegn) {
    Fokuser(0, "F47");
    Skriv("Tyskland");
    Tast(Qt::Key_Left);
    Tast(Qt::Key_Delete);
    ASSERT_TRUE(Grid().EditorApen());
    EXPECT_EQ(Grid().EditorTekst(), QStringLiteral("Tysklan"));
    Tast(Qt::Key_Return);
    EXPECT_EQ(Celle(0, "F47"), "Tysklan");
}

// The sheet's columns in the small school's leaving class: Nr, Navn, F12, F13, F14, F4, F47.
struct Tastetilfelle {
    const char* navn;
    const char* fra;
    QString skrevet; // typed first, so the editor is open; empty: closed
    Qt::Key tast;
    Qt::KeyboardModifiers med;
    const char* til;    // the focused column after the key
    bool editorApen;    // after the key
    const char* lagret; // Åse Berg's cell `fra` after the key; null: as before
};

// Home and End jump between the first and last grade column only while the editor is closed; with
// it open, they stay in the text. Right with the editor open commits first: "6" is kept and "9" is
// refused and undone, yet the focus moves on in both cases. Insert adds no row.
TEST_F(Inntasting, ArketsEgneTaster) {
    const auto ingen = Qt::NoModifier;
    const Tastetilfelle tilfeller[] = {
        {"End lukket", "F12", "", Qt::Key_End, ingen, "F47", false, nullptr},
        {"Home lukket", "F4", "", Qt::Key_Home, ingen, "F12", false, nullptr},
        {"Ctrl+Home er Home", "F4", "", Qt::Key_Home, Qt::ControlModifier, "F12", false, nullptr},
        {"Home paa forste", "F12", "", Qt::Key_Home, ingen, "F12", false, nullptr},
        {"Home aapen", "F47", "Latin", Qt::Key_Home, ingen, "F47", true, nullptr},
        {"End aapen", "F47", "Latin", Qt::Key_End, ingen, "F47", true, nullptr},
        {"Left lukket forste", "F12", "", Qt::Key_Left, ingen, "F12", false, nullptr},
        {"Left lukket andre", "F13", "", Qt::Key_Left, ingen, "F12", false, nullptr},
        {"Right aapen slutt", "F12", "6", Qt::Key_Right, ingen, "F13", false, "6"},
        {"Right aapen avvist", "F12", "9", Qt::Key_Right, ingen, "F13", false, nullptr},
        {"Right lukket", "F12", "", Qt::Key_Right, ingen, "F13", false, nullptr},
        {"Insert", "F12", "", Qt::Key_Insert, ingen, "F12", false, nullptr},
    };
    for (const Tastetilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        const std::string for_ = Celle(0, t.fra);
        Fokuser(0, t.fra);
        if (!t.skrevet.isEmpty())
            Skriv(t.skrevet);
        Tast(t.tast, t.med);
        EXPECT_EQ(Grid().FokusKolonne()->Felt(), t.til);
        EXPECT_EQ(Grid().EditorApen(), t.editorApen);
        // The row never changes, since every key here acts within row 0.
        EXPECT_EQ(Grid().VistRad(), 0);
        EXPECT_EQ(skjHoved->dxMemGrid.RecordCount(), 2) << "Insert never adds a row";
        if (Grid().EditorApen())
            Grid().AvbrytRedigering();
        // A null lagret means the cell must hold what it held before the key.
        EXPECT_EQ(Celle(0, t.fra), t.lagret ? t.lagret : for_);
        // Writes the earlier value back into the dataset so that the next case starts from the
        // same cell.
        skjHoved->dxMemGrid.Edit();
        skjHoved->dxMemGrid.SetAsString(t.fra, for_);
        skjHoved->dxMemGrid.Post();
    }
}

TEST_F(Inntasting, LeftOgRightIEditorenFlytterCaretForstVedKanten) {
    Fokuser(0, "F47");
    Skriv("Latin");
    // Left then Right puts the caret back at the end without leaving the cell.
    Tast(Qt::Key_Left);
    Tast(Qt::Key_Right);
    EXPECT_TRUE(Grid().EditorApen()) << "Right in the text only moves the caret";
    Tast(Qt::Key_Home);
    // With the caret at position 0, Left ends the edit and steps to the column before, and the
    // typed text is kept.
    Tast(Qt::Key_Left);
    EXPECT_FALSE(Grid().EditorApen()) << "Left at the start ends the edit";
    EXPECT_EQ(Grid().FokusKolonne()->Felt(), "F4");
    EXPECT_EQ(Celle(0, "F47"), "Latin");

    Fokuser(0, "F12");
    Skriv("6");
    Tast(Qt::Key_Home);
    Tast(Qt::Key_Left);
    // In the first grade column, Left at the start of the text has nowhere to go, so the editor
    // stays open.
    EXPECT_TRUE(Grid().EditorApen()) << "never left of the first grade column";
    EXPECT_EQ(Grid().FokusKolonne()->Felt(), "F12");
}

TEST_F(Inntasting, PageDownByttSideOgsaaMedApenEditor) {
    for (const bool aapen : {false, true}) {
        SCOPED_TRACE(aapen ? "open" : "closed");
        // The grade page is made current for each pass, because the previous pass moved off it.
        skjHoved->pgSider->setCurrentWidget(skjHoved->tabKarakter);
        Fokuser(0, "F12");
        if (aapen)
            Skriv("6");
        Tast(Qt::Key_PageDown);
        EXPECT_NE(skjHoved->pgSider->currentWidget(), skjHoved->tabKarakter);
    }
}

} // namespace
} // namespace lumo
