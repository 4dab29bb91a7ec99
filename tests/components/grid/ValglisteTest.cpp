// Pick-list cells: free typing, the list only on request, and the close-up event that may
// change or refuse a choice.

#include "Editorer.h"
#include "GridFixtur.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>

namespace lumo::test {
namespace {

// Every test here starts with three entries on column c, a list height of three rows, and the
// focus on c, so Skriv opens c's editor.
struct Valgliste : GridFixtur {
    void SetUp() override {
        GridFixtur::SetUp();
        c->SettValg({"1: svak", "2: middels", "IV: ikke vurdert"});
        c->SettListeRader(3);
        grid->SettFokusKolonne(c);
    }
    // qobject_cast yields null when no editor is open or it is not a ValgEditor. ListeApen is then
    // false instead of dereferencing null.
    ValgEditor* Boks() const { return qobject_cast<ValgEditor*>(grid->Editor()); }
    bool ListeApen() const { return Boks() && Boks()->view()->isVisible(); }
    // Picks an entry of the open list: it is highlighted, then Enter.
    void Velg(int rad) {
        QAbstractItemView* liste = Boks()->view();
        // Setting the view's current index highlights the entry. Return on the view then accepts
        // it the way a user's choice would.
        liste->setCurrentIndex(liste->model()->index(rad, 0));
        QTest::keyClick(liste, Qt::Key_Return);
    }
};

// "2" is the start of "2: middels" yet is not completed, and "2x" matches no entry but is still
// kept and written on Return.
TEST_F(Valgliste, TypingIsFreeAndNeitherOpensTheListNorCompletes) {
    Skriv("2");
    ASSERT_NE(Boks(), nullptr);
    EXPECT_FALSE(ListeApen());
    EXPECT_EQ(grid->EditorTekst(), "2") << "no entry's text is filled in";
    Skriv("x");
    EXPECT_EQ(grid->EditorTekst(), "2x") << "text outside the list is typed freely";
    EXPECT_EQ(Boks()->count(), 3);
    EXPECT_EQ(Boks()->maxVisibleItems(), 3);
    Tast(Qt::Key_Return);
    EXPECT_EQ(Verdi(0, "C"), "2x");
}

TEST_F(Valgliste, TheListOpensAsWideAsItsLongestEntry) {
    const QString lang = QStringLiteral("IV: Ikke vurdert, eleven har ikke m\u00f8tt");
    c->SettValg({"1: svak", lang});
    Skriv("1");
    Tast(Qt::Key_F4);
    ASSERT_TRUE(ListeApen());
    QAbstractItemView* liste = Boks()->view();
    // The popup is expected to grow past the column's width until the longest entry's text fits in
    // its viewport. Escape closes it again before the test ends.
    EXPECT_GT(liste->width(), c->Bredde());
    EXPECT_GE(liste->viewport()->width(), liste->fontMetrics().horizontalAdvance(lang));
    Tast(Qt::Key_Escape);
}

TEST_F(Valgliste, TheListOpensOnF4AltDownOrItsButton) {
    struct Tilfelle {
        const char* navn;
        std::function<void()> apne;
    };
    const std::vector<Tilfelle> tilfeller = {
        {"F4", [&] { Tast(Qt::Key_F4); }},
        {"Alt+Down", [&] { Tast(Qt::Key_Down, Qt::AltModifier); }},
        {"button",
         [&] {
             QStyleOptionComboBox valg;
             valg.initFrom(Boks());
             valg.editable = true;
             valg.subControls = QStyle::SC_All;
             const QRect knapp = Boks()->style()->subControlRect(QStyle::CC_ComboBox, &valg,
                                                                 QStyle::SC_ComboBoxArrow, Boks());
             QTest::mouseClick(Boks(), Qt::LeftButton, {}, knapp.center());
         }},
    };
    for (const auto& t : tilfeller) {
        grid->AapneEditor();
        ASSERT_FALSE(ListeApen()) << t.navn;
        t.apne();
        EXPECT_TRUE(ListeApen()) << t.navn;
        // The popup is hidden and the edit cancelled so that the next case starts with a closed
        // editor and an unchanged cell.
        Boks()->hidePopup();
        grid->AvbrytRedigering();
    }
}

TEST_F(Valgliste, AChoiceRunsTheCloseUpEventWhichMayChangeTheValue) {
    std::vector<QString> sett;
    // The handler gets the entry's text by reference and may rewrite it. Here "2: middels" becomes
    // "2", the part before the first colon, and that is what is written. The choice also ends the
    // edit and fires VedRedigert once.
    c->VedValgLukket = [&](QString& verdi, bool&) {
        sett.push_back(verdi);
        verdi = verdi.section(':', 0, 0);
    };
    int redigert = 0;
    grid->VedRedigert = [&] { ++redigert; };
    grid->AapneEditor();
    Tast(Qt::Key_F4);
    Velg(1);
    EXPECT_EQ(sett, (std::vector<QString>{"2: middels"}));
    EXPECT_FALSE(grid->EditorApen()) << "a choice ends the edit";
    EXPECT_EQ(Verdi(0, "C"), "2");
    EXPECT_EQ(redigert, 1);
}

TEST_F(Valgliste, ARefusedChoiceLeavesTheTextAsItWas) {
    // Setting the flag to false refuses the choice. The editor stays open with the typed "ab", and
    // the table is neither written nor left in edit mode.
    c->VedValgLukket = [](QString&, bool& godta) { godta = false; };
    Skriv("ab");
    Tast(Qt::Key_F4);
    Velg(0);
    EXPECT_TRUE(grid->EditorApen());
    EXPECT_EQ(grid->EditorTekst(), "ab");
    EXPECT_EQ(Verdi(0, "C"), "c1");
    EXPECT_FALSE(tabell->IsEditing());
}

TEST_F(Valgliste, UpAndDownMoveTheRowInsteadOfSteppingThroughTheList) {
    int lukket = 0;
    c->VedValgLukket = [&](QString&, bool&) { ++lukket; };
    Skriv("1: svak");
    // Down leaves the cell and moves to row 1 instead of stepping through the entries. The typed
    // text is written as it stands, and because no entry was chosen from the list, the close-up
    // handler is not run.
    Tast(Qt::Key_Down);
    EXPECT_FALSE(grid->EditorApen());
    EXPECT_EQ(grid->VistRad(), 1);
    EXPECT_EQ(Verdi(0, "C"), "1: svak") << "the typed text, not a list entry, was written";
    EXPECT_EQ(lukket, 0) << "leaving with an entry's text is no choice from the list";
}

} // namespace
} // namespace lumo::test
