// Editing cells: what starts and ends an edit, what reaches the table, the edited event, the
// editor's state, refused characters, multi-line cells and the band of two lines.

#include "Editorer.h"
#include "GridFixtur.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>

namespace lumo::test {
namespace {

using Redigering = GridFixtur;

TEST_F(Redigering, TypingStartsAnEditWithTheTypedCharacter) {
    grid->SettFokusKolonne(a);
    // The typed character opens the editor and becomes its text. Neither the field nor the table's
    // edit state changes until the edit ends.
    Skriv("5");
    ASSERT_TRUE(grid->EditorApen());
    EXPECT_EQ(grid->EditorTekst(), "5");
    EXPECT_EQ(Verdi(0, "A"), "a1") << "nothing is written before the edit ends";
    EXPECT_FALSE(tabell->IsEditing());
}

TEST_F(Redigering, TypingIntoAReadOnlyColumnDoesNothing) {
    grid->SettFokusKolonne(navn);
    // The expectations show Navn is read-only here. Typing there neither opens an editor nor moves
    // the current row.
    Skriv("x");
    EXPECT_FALSE(grid->EditorApen());
    EXPECT_EQ(grid->VistRad(), 0) << "nor does it search the rows";
}

TEST_F(Redigering, TheEditedEventSeesTheWrittenFieldWithTheRecordStillOpen) {
    struct Sett {
        bool redigerer;
        std::string verdi;
        QString editor;
        QString kolonne;
        int rad;
    };
    std::vector<Sett> sett;
    grid->VedRedigert = [&] {
        // Captures, while the handler runs: the table's edit state, the stored A value, the
        // still-open editor's text, the focused column and the current record.
        sett.push_back({tabell->IsEditing(), tabell->AsString("A"), grid->EditorTekst(),
                        grid->FokusKolonne()->Tekst(), tabell->RecNo()});
    };
    grid->SettFokusKolonne(a);
    Skriv("ny");
    Klikk(2, *d); // ends the edit by moving to another row and column
    // There is exactly one event, and it reports row 0, column A, although the click aimed at row
    // 2, column D. The field is written and the handler runs while the record is still being
    // edited. Only after that does the grid post and move.
    ASSERT_EQ(sett.size(), 1u);
    EXPECT_TRUE(sett[0].redigerer);
    EXPECT_EQ(sett[0].verdi, "ny");
    EXPECT_EQ(sett[0].editor, "ny");
    EXPECT_EQ(sett[0].kolonne, "A") << "the event belongs to the edited cell";
    EXPECT_EQ(sett[0].rad, 0);
    EXPECT_FALSE(tabell->IsEditing()) << "the grid posts after the event";
    EXPECT_EQ(Verdi(0, "A"), "ny");
    EXPECT_EQ(tabell->RecNo(), 2);
    EXPECT_EQ(grid->FokusKolonne(), d);
}

TEST_F(Redigering, EveryWayOfEndingAnEditWritesIt) {
    struct Tilfelle {
        const char* navn;
        std::function<void()> avslutt;
    };
    // Each way of ending starts from row 0, column a, and types a fresh text, so each case's write
    // can be told apart.
    const std::vector<Tilfelle> tilfeller = {
        {"Enter", [&] { Tast(Qt::Key_Return); }},
        {"Tab", [&] { Tast(Qt::Key_Tab); }},
        {"Shift+Tab", [&] { Tast(Qt::Key_Tab, Qt::ShiftModifier); }},
        {"Down", [&] { Tast(Qt::Key_Down); }},
        {"AvsluttRedigering", [&] { EXPECT_TRUE(grid->AvsluttRedigering()); }},
        {"another cell", [&] { Klikk(1, *b); }},
    };
    int n = 0;
    for (const auto& t : tilfeller) {
        tabell->GoTo(0);
        grid->SettFokusKolonne(a);
        // The pre-increment makes the first case write "v1" and the sixth "v6".
        const QString tekst = QString("v%1").arg(++n);
        Skriv(tekst);
        t.avslutt();
        EXPECT_FALSE(grid->EditorApen()) << t.navn;
        EXPECT_EQ(Verdi(0, "A"), tekst.toStdString()) << t.navn;
    }
}

TEST_F(Redigering, EscapeAndAvbrytRedigeringWriteNothing) {
    int redigert = 0;
    grid->VedRedigert = [&] { ++redigert; };
    grid->SettFokusKolonne(a);
    Skriv("x");
    // Escape closes the editor without writing "x".
    Tast(Qt::Key_Escape);
    EXPECT_FALSE(grid->EditorApen());
    Skriv("y");
    // AvbrytRedigering likewise drops "y". After both, A still holds a1 and the edited handler
    // never ran.
    grid->AvbrytRedigering();
    EXPECT_EQ(Verdi(0, "A"), "a1");
    EXPECT_EQ(redigert, 0);
}

TEST_F(Redigering, AnUnchangedCellRaisesNoEvent) {
    int redigert = 0;
    grid->VedRedigert = [&] { ++redigert; };
    grid->SettFokusKolonne(b);
    Skriv("3"); // row 0 holds 3 already
    // Typing 3 over a stored 3 leaves the value the same, so no edited event is raised.
    Tast(Qt::Key_Return);
    EXPECT_EQ(redigert, 0);
}

TEST_F(Redigering, TheHandlerMayCancelTheChange) {
    // Cancel inside the handler undoes the write before the grid would post, so both the table and
    // the shown cell keep a1.
    grid->VedRedigert = [&] { tabell->Cancel(); };
    grid->SettFokusKolonne(a);
    Skriv("nei");
    Tast(Qt::Key_Return);
    EXPECT_EQ(Verdi(0, "A"), "a1");
    EXPECT_EQ(Vist(0, *a), "a1");
    EXPECT_FALSE(tabell->IsEditing());
}

TEST_F(Redigering, AFailingHandlerCancelsTheChangeAndIsShown) {
    // The thrown error is reported through feil. The table's edit is cancelled rather than posted,
    // and the cell shows its old value again.
    grid->VedRedigert = [&] { throw LumoFeil("the check failed"); };
    grid->SettFokusKolonne(a);
    Skriv("nei");
    Tast(Qt::Key_Return);
    EXPECT_EQ(feil, std::vector<QString>{"the check failed"});
    EXPECT_FALSE(tabell->IsEditing());
    EXPECT_EQ(Verdi(0, "A"), "a1") << "an unchecked value never reaches the table";
    EXPECT_EQ(Vist(0, *a), "a1");
}

TEST_F(Redigering, BlanksInAnIntegerCellClearIt) {
    int redigert = 0;
    grid->VedRedigert = [&] { ++redigert; };
    grid->SettFokusKolonne(b);
    // Two blanks in integer column B count as an empty value, not a failed conversion. There is no
    // error, the handler runs once and B ends up empty.
    Skriv("  ");
    Tast(Qt::Key_Return);
    EXPECT_TRUE(feil.empty());
    EXPECT_EQ(redigert, 1) << "the handler decides what blanks mean";
    EXPECT_EQ(Verdi(0, "B"), "");
}

TEST_F(Redigering, TypingStopsAtTheFieldsWidth) {
    // A and C both stop at ten characters. Of the 13 typed, the last three, "klm", never enter the
    // editor.
    for (BandKolonne* kolonne : {a, c}) {
        SCOPED_TRACE(kolonne->Felt());
        tabell->GoTo(0);
        grid->SettFokusKolonne(kolonne);
        Skriv("abcdefghijklm");
        EXPECT_EQ(grid->EditorTekst(), "abcdefghij");
        Tast(Qt::Key_Return);
        EXPECT_EQ(Verdi(0, kolonne->Felt().c_str()), "abcdefghij");
    }
    // Pasted text is cut there too.
    QApplication::clipboard()->setText("0123456789xyz");
    grid->SettFokusKolonne(d);
    grid->AapneEditor();
    // Ctrl+V pastes 13 characters, and only the first ten, "0123456789", stay.
    Tast(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->EditorTekst(), "0123456789");
}

TEST_F(Redigering, ATextTheFieldRefusesIsShownAndTheEditorStaysOpen) {
    int redigert = 0;
    grid->VedRedigert = [&] { ++redigert; };
    grid->SettFokusKolonne(b);
    // "abc" fits the width but not B's integer type. So the refusal comes only when Enter tries to
    // write it.
    Skriv("abc");
    Tast(Qt::Key_Return);
    ASSERT_EQ(feil.size(), 1u);
    EXPECT_EQ(feil[0], "'abc' is not a valid integer value for field 'B'");
    EXPECT_TRUE(grid->EditorApen());
    EXPECT_EQ(grid->FokusKolonne(), b) << "Enter did not move on";
    // Nothing was written: the table is not left editing, and the handler has not run.
    EXPECT_FALSE(tabell->IsEditing());
    EXPECT_EQ(redigert, 0);
    // Three backspaces clear "abc" so that the corrected "7" can be written with Enter.
    Tast(Qt::Key_Backspace);
    Tast(Qt::Key_Backspace);
    Tast(Qt::Key_Backspace);
    Skriv("7");
    Tast(Qt::Key_Return);
    EXPECT_EQ(Verdi(0, "B"), "7");
}

TEST_F(Redigering, TheEditorsCaretAndSelectionAreReadable) {
    grid->SettFokusKolonne(a);
    Skriv("abcd");
    // After "abcd" the caret is at 4. Left moves it to 3, and Shift+Left then selects the one
    // character between 2 and 3, "c".
    Tast(Qt::Key_Left);
    EXPECT_EQ(grid->EditorMarkor(), 3);
    EXPECT_EQ(grid->EditorMarkertTekst(), "");
    Tast(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(grid->EditorMarkertTekst(), "c");
    // A one-line editor is on its first line and its last line at once.
    EXPECT_TRUE(grid->EditorPaaForsteLinje());
    EXPECT_TRUE(grid->EditorPaaSisteLinje());
}

TEST_F(Redigering, CharactersTheFileCannotCarryAreRefusedAsTheyAreTyped) {
    struct Tilfelle {
        BandKolonne* kolonne;
        QString skrevet;
        QString ulovlig;
    };
    // Each case types x, a refused character and y into column a or column c. The refused
    // character never enters, so the text is "xy", and a tooltip names that character.
    const std::vector<Tilfelle> tilfeller = {
        {a, QStringLiteral("x;y"), ";"},
        {a, QStringLiteral("x\u0101y"), QStringLiteral("\u0101")},
        {c, QStringLiteral("x;y"), ";"},
        {c, QStringLiteral("x\u0101y"), QStringLiteral("\u0101")},
    };
    for (const auto& t : tilfeller) {
        grid->SettFokusKolonne(t.kolonne);
        Skriv(t.skrevet);
        EXPECT_EQ(grid->EditorTekst(), "xy") << t.skrevet.toStdString();
        EXPECT_TRUE(QToolTip::text().contains(t.ulovlig)) << QToolTip::text().toStdString();
        // Cancelling after each case means the next case starts with the editor closed.
        grid->AvbrytRedigering();
    }
}

TEST_F(Redigering, APasteWithALineBreakIsRefusedInAOneLineCell) {
    grid->SettFokusKolonne(a);
    Skriv("x");
    QApplication::clipboard()->setText("to\nlinjer");
    // The paste goes straight to the QLineEdit and skips the grid's key handling, so the refusal
    // has to come from the editor itself.
    auto* linje = qobject_cast<QLineEdit*>(Fokus());
    ASSERT_NE(linje, nullptr);
    // Clipboard text holding a newline is refused as a whole, and the editor keeps "x".
    linje->paste();
    EXPECT_EQ(grid->EditorTekst(), "x");
    QApplication::clipboard()->setText("æøå");
    linje->paste();
    EXPECT_EQ(grid->EditorTekst(), "xæøå");
    Tast(Qt::Key_Return);
    // Verdi reads the stored bytes, which is why the expected value is written with byte escapes.
    EXPECT_EQ(Verdi(0, "A"), "x\xE6\xF8\xE5") << "stored as Windows-1252";
}

// A remark sheet: one multi-line column, rows of a fixed height.
struct Flerlinje : ::testing::Test {
    // Three rows with different line breaks: Kari's remark holds CRLF, Ola's is empty and Per's
    // has LF before CR.
    std::unique_ptr<MemTable> tabell =
        LagTabell({{"Navn", FeltType::Tekst, 40}, {"Merknad", FeltType::Memo, 0}},
                  {"Kari;en\r\nto", "Ola;", "Per;a\n\rb"});
    QWidget vindu;
    // The window is the parent and deletes the grid, so this raw new needs no matching delete.
    BandGrid* grid = new BandGrid(&vindu);
    BandKolonne* merknad = nullptr;

    void SetUp() override {
        BandKolonne* navn = grid->LeggTilKolonne();
        navn->SettFelt("Navn");
        // Navn is read-only and skipped by Tab, so Merknad is the only column that edits or takes
        // focus from Tab.
        navn->SettKunLes(true);
        navn->SettTabStopp(false);
        merknad = grid->LeggTilKolonne(BandKolonne::Type::Flerlinje);
        merknad->SettFelt("Merknad");
        merknad->SettBredde(200);
        // The fixed height of 34 is what the first test reads back. The painting test shows it
        // holds two lines of text.
        grid->SettRadHoyde(34);
        grid->SettTabell(tabell.get());
        Vis(vindu, *grid, {400, 200});
        grid->SettFokusKolonne(merknad);
    }
    // Keys go to the widget that has application focus, so an open editor receives them before the
    // grid does.
    QWidget* Fokus() const { return QApplication::focusWidget(); }
    void Tast(Qt::Key tast, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(Fokus(), tast, mod);
    }
};

TEST_F(Flerlinje, CtrlOrShiftEnterBreaksTheLineAndEnterOrTabMovesOn) {
    struct Tilfelle {
        const char* navn;
        Qt::Key linjeskift;
        Qt::KeyboardModifiers linjeskiftMed;
        Qt::Key videre;
        Qt::KeyboardModifiers videreMed;
    };
    // Each case breaks the line with one key and leaves the cell with another. The keypad case
    // adds KeypadModifier to both keys.
    const std::vector<Tilfelle> tilfeller = {
        {"Ctrl+Enter, Enter", Qt::Key_Return, Qt::ControlModifier, Qt::Key_Return, {}},
        {"Shift+Enter, Tab", Qt::Key_Return, Qt::ShiftModifier, Qt::Key_Tab, {}},
        {"keypad: Ctrl+Enter, Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier,
         Qt::Key_Enter, Qt::KeypadModifier},
    };
    EXPECT_EQ(grid->rowHeight(0), 34);
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        // Every case starts on row 0 and so writes row 0's remark.
        grid->SettVistRad(0);
        SkrivInn(grid, "a");
        ASSERT_TRUE(qobject_cast<QPlainTextEdit*>(Fokus()));
        // Enter with Ctrl or Shift inserts a newline instead of ending the edit.
        Tast(t.linjeskift, t.linjeskiftMed);
        SkrivInn(grid, "b");
        EXPECT_TRUE(grid->EditorApen());
        EXPECT_EQ(grid->EditorTekst(), "a\nb");
        // After "a", the break and "b", the caret is on the second of two lines.
        EXPECT_FALSE(grid->EditorPaaForsteLinje());
        EXPECT_TRUE(grid->EditorPaaSisteLinje());
        Tast(t.videre, t.videreMed);
        EXPECT_FALSE(grid->EditorApen());
        // The editor's newline is stored as CRLF, so "a\nb" becomes "a\r\nb" in the table.
        EXPECT_EQ(tabell->VerdiTekst(0, 1), "a\r\nb");
        EXPECT_EQ(grid->VistRad(), 1) << "on to the next row's cell";
        EXPECT_EQ(grid->FokusKolonne(), merknad);
    }
}

// What the remark sheet does with Up in its key handler.
TEST_F(Flerlinje, AKeyHandlerCanTakeUpOnTheFirstLineToThePreviousRow) {
    grid->VedTast = [&](QKeyEvent& tast) {
        // The handler takes only Up on the editor's first line. If there is a row above and
        // AvsluttRedigering returns true, it moves up one row. It consumes that Up either way, so
        // on row 0 the key does nothing.
        if (tast.key() != Qt::Key_Up || !grid->EditorApen() || !grid->EditorPaaForsteLinje())
            return false;
        if (grid->VistRad() > 0 && grid->AvsluttRedigering())
            grid->SettVistRad(grid->VistRad() - 1);
        return true;
    };
    grid->SettVistRad(1);
    SkrivInn(grid, "x");
    Tast(Qt::Key_Return, Qt::ShiftModifier);
    SkrivInn(grid, "y");
    Tast(Qt::Key_Up);
    EXPECT_TRUE(grid->EditorApen()) << "Up on the second line goes to the first";
    EXPECT_TRUE(grid->EditorPaaForsteLinje());
    EXPECT_EQ(grid->VistRad(), 1);
    Tast(Qt::Key_Down);
    EXPECT_TRUE(grid->EditorPaaSisteLinje());
    Tast(Qt::Key_Up);
    Tast(Qt::Key_Up);
    EXPECT_FALSE(grid->EditorApen());
    EXPECT_EQ(grid->VistRad(), 0);
    EXPECT_EQ(grid->FokusKolonne(), merknad);
    // Row 1's "x\ny" was written as "x\r\ny" on the way up.
    EXPECT_EQ(tabell->VerdiTekst(1, 1), "x\r\ny");

    grid->AapneEditor();
    // On row 0 there is no row above, so once the caret is on the first line Up is consumed and
    // the editor stays open.
    Tast(Qt::Key_Up);
    Tast(Qt::Key_Up);
    EXPECT_TRUE(grid->EditorApen()) << "the first row has no row above";
    EXPECT_EQ(grid->VistRad(), 0);
}

TEST_F(Flerlinje, ACellHoldingCrLfShowsTwoLines) {
    // Clearing the current index before the grab means the sampled pixels show the plain cell
    // painting.
    grid->setCurrentIndex({});
    const QImage bilde = grid->viewport()->grab().toImage();
    // Dark pixels in the upper and the lower half of the row's cell.
    auto blekk = [&](int rad) {
        const QRect rekt = grid->CelleRekt(rad, *merknad).adjusted(2, 2, -2, -2);
        std::pair<int, int> svar;
        for (int y = rekt.top(); y <= rekt.bottom(); ++y)
            for (int x = rekt.left(); x <= rekt.right(); ++x)
                if (bilde.pixelColor(x, y).lightness() < 128)
                    ++(y < rekt.center().y() ? svar.first : svar.second);
        return svar;
    };
    const auto [over, under] = blekk(0);
    EXPECT_GT(over, 0);
    EXPECT_GT(under, 0) << "the second line stands under the first";
    // Row 1, Ola, has an empty remark, so neither half has ink.
    EXPECT_EQ(blekk(1), (std::pair<int, int>{0, 0}));
}

TEST_F(Flerlinje, AnEditThatChangesNoLineWritesNothing) {
    int redigert = 0;
    grid->VedRedigert = [&] { ++redigert; };
    // Row 2 holds "a\n\rb", which the editor shows as "a\nb". Ending the edit without typing
    // compares equal, so nothing is written and no event runs.
    grid->SettVistRad(2);
    grid->AapneEditor();
    EXPECT_EQ(grid->EditorTekst(), "a\nb");
    EXPECT_TRUE(grid->AvsluttRedigering());
    EXPECT_EQ(redigert, 0);
    EXPECT_EQ(tabell->VerdiTekst(2, 1), "a\n\rb") << "the line break the table held stays";
}

TEST_F(Flerlinje, ALineBreakIsAllowedButNotASemicolon) {
    grid->AapneEditor();
    auto* editor = qobject_cast<QPlainTextEdit*>(Fokus());
    ASSERT_TRUE(editor);
    // Row 0's CRLF shows as a single newline in the editor.
    EXPECT_EQ(editor->toPlainText(), "en\nto");
    editor->moveCursor(QTextCursor::End);
    // A typed ';' is refused and '!' kept. The pasted "x;y" is refused whole. "\ntre" is taken,
    // since this editor allows line breaks.
    SkrivInn(grid, ";!");
    QApplication::clipboard()->setText("x;y");
    editor->paste();
    QApplication::clipboard()->setText("\ntre");
    editor->paste();
    EXPECT_EQ(grid->EditorTekst(), "en\nto!\ntre");
    EXPECT_TRUE(grid->AvsluttRedigering());
    // Each newline is stored back as CRLF.
    EXPECT_EQ(tabell->VerdiTekst(0, 1), "en\r\nto!\r\ntre");
}

// A project sheet: the band of two lines.
struct ToLinjer : ::testing::Test {
    // Two rows. Over and Under share a band that is set to two lines.
    std::unique_ptr<MemTable> tabell = LagTabell({{"Navn", FeltType::Tekst, 40},
                                                  {"Over", FeltType::Tekst, 100},
                                                  {"Under", FeltType::Tekst, 200}},
                                                 {"Kari;o1;u1", "Ola;o2;u2"});
    QWidget vindu;
    BandGrid* grid = new BandGrid(&vindu);
    BandKolonne* navn = nullptr;
    BandKolonne* over = nullptr;
    BandKolonne* under = nullptr;

    void SetUp() override {
        // With band captions hidden, the header holds only the column captions, which the first
        // test measures.
        grid->SettVisBandTekster(false);
        navn = grid->LeggTilKolonne();
        navn->SettFelt("Navn");
        navn->SettTekst("Navn");
        navn->SettKunLes(true);
        navn->SettTabStopp(false);
        const int band = grid->LeggTilBand();
        grid->SettBandLinjer(band, 2);
        under = grid->LeggTilKolonne();
        under->SettFelt("Under");
        under->SettTekst("Deltema");
        under->SettBand(band);
        under->SettLinje(1);
        over = grid->LeggTilKolonne();
        over->SettFelt("Over");
        over->SettTekst("Overordnet tema");
        over->SettBand(band);
        // Only over sets a width, and the test expects the column it shares with under to be 200
        // wide.
        over->SettBredde(200);
        grid->SettRadHoyde(34);
        grid->SettTabell(tabell.get());
        Vis(vindu, *grid, {400, 200});
    }
    void Klikk(int rad, const BandKolonne& kolonne) { KlikkCelle(*grid, rad, kolonne); }
    QWidget* Fokus() const { return QApplication::focusWidget(); }
};

TEST_F(ToLinjer, TheUpperColumnStandsOverTheLowerInOneRow) {
    // VisteKolonner lists over before under, although under was added first.
    EXPECT_EQ(grid->VisteKolonner(), (std::vector<BandKolonne*>{navn, over, under}));
    const QRect ovre = grid->CelleRekt(0, *over);
    const QRect nedre = grid->CelleRekt(0, *under);
    EXPECT_EQ(grid->columnWidth(over->Indeks()), 200);
    EXPECT_EQ(grid->rowHeight(0), 34);
    // Both lines share one model column: the upper and lower rectangles together make up the
    // view's rectangle for over's index.
    EXPECT_EQ(ovre.united(nedre), grid->visualRect(grid->model()->index(0, over->Indeks())));
    // The lower line starts on the pixel right after the upper line ends.
    EXPECT_EQ(nedre.top(), ovre.bottom() + 1);
    EXPECT_GE(ovre.height(), 16);
    EXPECT_EQ(grid->horizontalHeader()->height(), 2 * grid->Hode()->LinjeHoyde())
        << "two caption lines, no band row";
}

TEST_F(ToLinjer, EachLineIsEditedOnItsOwn) {
    // A click in row 1's lower half focuses under. Typing then opens an editor over that line
    // alone.
    Klikk(1, *under);
    EXPECT_EQ(grid->FokusKolonne(), under);
    SkrivInn(grid, "nytt deltema");
    ASSERT_TRUE(grid->EditorApen());
    EXPECT_EQ(Fokus()->geometry().top(), grid->CelleRekt(1, *under).top())
        << "the editor covers the lower line";
    QTest::keyClick(Fokus(), Qt::Key_Return);
    // Column 2, Under, takes the text, and column 1, Over, is left as it was.
    EXPECT_EQ(tabell->VerdiTekst(1, 2), "nytt deltema");
    EXPECT_EQ(tabell->VerdiTekst(1, 1), "o2");

    Klikk(0, *over);
    EXPECT_EQ(grid->FokusKolonne(), over);
    SkrivInn(grid, "tema");
    // Tab writes over's text and moves to under on the same row.
    QTest::keyClick(Fokus(), Qt::Key_Tab);
    EXPECT_EQ(tabell->VerdiTekst(0, 1), "tema");
    EXPECT_EQ(tabell->VerdiTekst(0, 2), "u1");
    EXPECT_EQ(grid->FokusKolonne(), under) << "Tab goes from the upper line to the lower";
}

TEST_F(ToLinjer, UpAndDownStepThroughTheLinesBeforeTheRows) {
    grid->SettFokusKolonne(over);
    // Down from row 0, over steps to under, then to row 1's over, then to its under. On the last
    // row's lower line, Down stays put.
    const std::vector<std::pair<int, BandKolonne*>> ned = {
        {0, under}, {1, over}, {1, under}, {1, under}};
    for (const auto& [rad, kolonne] : ned) {
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(grid->VistRad(), rad);
        EXPECT_EQ(grid->FokusKolonne(), kolonne);
    }
    // Two Ups from row 1, under go first to row 1, over and then to row 0, under.
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->VistRad(), 0);
    EXPECT_EQ(grid->FokusKolonne(), under);
    EXPECT_EQ(tabell->RecNo(), 0);
}

} // namespace
} // namespace lumo::test

namespace lumo::test {
namespace {

TEST_F(Redigering, ACellOfTheFixedBandIsEditedInTheFixedPart) {
    navn->SettKunLes(false);
    // Narrowing the grid to 300 and focusing d scrolls the movable part, so the scroll value is
    // above zero when navn, now editable, gets focus.
    grid->resize(300, 200);
    grid->OppdaterOppsett();
    grid->SettFokusKolonne(d);
    grid->SettFokusKolonne(navn);
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0) << "the fixed band scrolled away below";
    Skriv("Kaia");
    ASSERT_TRUE(grid->EditorApen());
    // A fixed-band cell's editor sits on the fixed part's viewport, so it stays visible however
    // far the rest has scrolled.
    EXPECT_EQ(grid->Editor()->parentWidget(), grid->FastDel()->viewport());
    EXPECT_TRUE(grid->Editor()->isVisible());
    Tast(Qt::Key_Tab);
    EXPECT_EQ(Verdi(0, "Navn"), "Kaia");
    EXPECT_EQ(grid->FokusKolonne(), a);
    // After Tab the editor is gone, and keyboard focus is back on the grid itself.
    EXPECT_EQ(QApplication::focusWidget(), grid) << "the keys come back to the grid";
}

TEST_F(Redigering, WithEditOnClickAClickOpensTheEditor) {
    // Without edit-on-click a click only moves the current cell. With it, a click on an editable
    // cell opens the editor.
    Klikk(1, *a);
    EXPECT_FALSE(grid->EditorApen());
    grid->SettRedigerVedKlikk(true);
    Klikk(2, *a);
    EXPECT_TRUE(grid->EditorApen());
    Klikk(2, *navn);
    EXPECT_FALSE(grid->EditorApen()) << "not on a read-only cell";
}

TEST_F(ToLinjer, ACaptionBesideTheTwoLinesWrapsOntoTheHeadersSecondRow) {
    // A long caption in a 70-pixel column beside the two-line band must wrap over both caption
    // lines.
    navn->SettTekst("Elevens fulle navn");
    navn->SettBredde(70);
    grid->OppdaterOppsett();
    const BandHode& hode = *grid->Hode();
    const QImage bilde = hode.viewport()->grab().toImage();
    const QRect rekt(hode.sectionViewportPosition(navn->Indeks()), 0,
                     hode.sectionSize(navn->Indeks()), hode.height());
    // Runs of pixel rows with dark pixels: one per line of text.
    int linjer = 0;
    bool iLinje = false;
    for (int y = rekt.top() + 2; y < rekt.bottom() - 2; ++y) {
        bool blekk = false;
        for (int x = rekt.left() + 2; x < rekt.right() - 2; ++x)
            blekk = blekk || bilde.pixelColor(x, y).lightness() < 100;
        if (blekk && !iLinje)
            ++linjer;
        iLinje = blekk;
    }
    EXPECT_EQ(linjer, 2);
}

TEST_F(ToLinjer, InWholeRowsUpAndDownMoveTheRowWithBothLines) {
    // With whole rows on, Down and Up move the whole row with both lines. The focus stays on over
    // instead of stepping into under.
    grid->SettHeleRader(true);
    grid->SettFokusKolonne(over);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->VistRad(), 1);
    EXPECT_EQ(grid->FokusKolonne(), over);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->VistRad(), 0);
}

TEST_F(ToLinjer, ThePaintHandlerColoursEachLineOnItsOwn) {
    // Paints under's cells red and every other cell blue through the background out-parameter.
    grid->VedTegnCelle = [&](int, const BandKolonne& kolonne, QColor& bakgrunn) {
        bakgrunn = &kolonne == under ? QColor(255, 0, 0) : QColor(0, 0, 255);
    };
    // Selection and current index are cleared so that no highlight covers the sampled colour.
    grid->clearSelection();
    grid->setCurrentIndex({});
    const QImage bilde = grid->viewport()->grab().toImage();
    for (const auto& [kolonne, farge] :
         {std::pair{over, QColor(0, 0, 255)}, std::pair{under, QColor(255, 0, 0)}}) {
        const QRect rekt = grid->CelleRekt(1, *kolonne);
        // Sampled 2 pixels inside the right edge, at mid height, of each line in row 1. Each line
        // must show its own colour.
        EXPECT_EQ(bilde.pixelColor(rekt.right() - 2, rekt.center().y()), farge)
            << kolonne->Tekst().toStdString();
    }
}

} // namespace
} // namespace lumo::test
