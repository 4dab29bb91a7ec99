/*
 * Three in-place cell editors plus free functions that read and set any of them alike. Each editor
 * screens typed, pasted and input-method text with the checks from Inntasting.h: a TegnVakt
 * validator on the line edits, and UlovligTegn with MeldAvvistTegn in the multi-line editor. The
 * free functions pick the widget kind by qobject_cast, and a combo box is reached through its line
 * edit, so a ValgEditor reads the same as a LinjeEditor.
 */
#include "Editorer.h"

#include "Inntasting.h"

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

namespace lumo {

LinjeEditor::LinjeEditor(QWidget* forelder) : QLineEdit(forelder) {
    setFrame(false);
    // The validator is parented to the editor, so it goes with it.
    setValidator(new TegnVakt(this));
}

ValgEditor::ValgEditor(QWidget* forelder) : QComboBox(forelder) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, typed text is never filled out from the list.
    setCompleter(nullptr);
    // Qt takes leaving the box with the text of an entry for a choice of that entry; only a
    // choice from the list is one here.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    setFrame(false);
    lineEdit()->setValidator(new TegnVakt(lineEdit()));
    view()->setFrameShape(QFrame::Box);
    view()->setLineWidth(1);
}

void ValgEditor::showPopup() {
    // Kept before the list opens, so the text typed before the list was opened stays readable
    // after a choice replaces it.
    tekstForListe_ = currentText();
    // As wide as the longest entry, so that entries that begin alike can be told apart; never
    // wider than the screen.
    int bredde = 0;
    for (int i = 0; i < count(); ++i)
        bredde = std::max(bredde, view()->fontMetrics().horizontalAdvance(itemText(i)));
    // Example: a longest entry of 150 pixels, a frame of 1 and a 16-pixel scroll bar give 150 + 2
    // + 16 + 16 = 184.
    bredde += 2 * view()->frameWidth() + view()->verticalScrollBar()->sizeHint().width() + 16;
    if (const QScreen* skjerm = screen())
        bredde = std::min(bredde, skjerm->availableGeometry().width());
    view()->setMinimumWidth(bredde);
    QComboBox::showPopup();
}

void ValgEditor::wheelEvent(QWheelEvent* hendelse) {
    // An ignored wheel event goes on to the parent, so the view scrolls instead of the entry
    // changing.
    hendelse->ignore();
}

FlerlinjeEditor::FlerlinjeEditor(QWidget* forelder) : QPlainTextEdit(forelder) {
    setFrameShape(QFrame::NoFrame);
    // Tab moves the focus rather than typing a tab character.
    setTabChangesFocus(true);
    // Where Enter moves on, the keys for a new line are not to be guessed.
    const QString linjeskift = QStringLiteral("Ny linje: Ctrl+Enter eller Shift+Enter");
    setToolTip(linjeskift);
    setPlaceholderText(linjeskift);
}

void FlerlinjeEditor::keyPressEvent(QKeyEvent* hendelse) {
    // The whole key press is refused when its text holds a character that may not be stored.
    if (const auto tegn = UlovligTegn(hendelse->text(), true)) {
        MeldAvvistTegn(this, *tegn);
        hendelse->accept();
        return;
    }
    // Qt types nothing for Ctrl+Enter and a Unicode line separator for Shift+Enter; both are
    // to be an ordinary new line here.
    const bool enter = hendelse->key() == Qt::Key_Return || hendelse->key() == Qt::Key_Enter;
    // Either modifier, or both, makes a plain line feed. Enter with no modifier falls through to
    // the base class.
    if (enter && hendelse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        insertPlainText(QStringLiteral("\n"));
        hendelse->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(hendelse);
}

void FlerlinjeEditor::inputMethodEvent(QInputMethodEvent* hendelse) {
    if (const auto tegn = UlovligTegn(hendelse->commitString(), true)) {
        MeldAvvistTegn(this, *tegn);
        hendelse->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(hendelse);
}

bool FlerlinjeEditor::canInsertFromMimeData(const QMimeData* kilde) const {
    // Only text is accepted; other content is refused.
    return kilde->hasText();
}

void FlerlinjeEditor::insertFromMimeData(const QMimeData* kilde) {
    const QString tekst = kilde->text();
    if (const auto tegn = UlovligTegn(tekst, true)) {
        MeldAvvistTegn(this, *tegn);
        return;
    }
    // Inserted as plain text, so formatting is dropped. A paste with any refused character is
    // refused whole.
    insertPlainText(tekst);
}

QWidget* EditorFokusDel(QWidget* editor) {
    // Follows the focus-proxy chain to its end; a null editor gives null.
    QWidget* del = editor;
    while (del && del->focusProxy())
        del = del->focusProxy();
    return del;
}

namespace {

// Line edits are tested first; a combo box answers through its line edit, which is null when it is
// not editable.
const QLineEdit* Linje(const QWidget* editor) {
    if (const auto* linje = qobject_cast<const QLineEdit*>(editor))
        return linje;
    if (const auto* valg = qobject_cast<const QComboBox*>(editor))
        return valg->lineEdit();
    return nullptr;
}

} // namespace

QString EditorTekst(const QWidget* editor) {
    if (const QLineEdit* linje = Linje(editor))
        return linje->text();
    if (const auto* tekst = qobject_cast<const QPlainTextEdit*>(editor))
        return tekst->toPlainText();
    return {};
}

void SettEditorTekst(QWidget* editor, const QString& tekst) {
    if (auto* valg = qobject_cast<QComboBox*>(editor)) {
        valg->setEditText(tekst);
        // The modified flag is cleared after the text is set, so EditorSkrevetI reports false
        // until the user types.
        valg->lineEdit()->setModified(false);
    } else if (auto* linje = qobject_cast<QLineEdit*>(editor)) {
        linje->setText(tekst);
        linje->setModified(false);
    } else if (auto* flere = qobject_cast<QPlainTextEdit*>(editor)) {
        flere->setPlainText(tekst);
        flere->document()->setModified(false);
    }
}

bool EditorSkrevetI(const QWidget* editor) {
    if (const QLineEdit* linje = Linje(editor))
        return linje->isModified();
    if (const auto* tekst = qobject_cast<const QPlainTextEdit*>(editor))
        return tekst->document()->isModified();
    return false;
}

int EditorMarkor(const QWidget* editor) {
    if (const QLineEdit* linje = Linje(editor))
        return linje->cursorPosition();
    if (const auto* tekst = qobject_cast<const QPlainTextEdit*>(editor))
        return tekst->textCursor().position();
    return 0;
}

QString EditorMarkertTekst(const QWidget* editor) {
    if (const QLineEdit* linje = Linje(editor))
        return linje->selectedText();
    if (const auto* tekst = qobject_cast<const QPlainTextEdit*>(editor))
        return tekst->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    return {};
}

namespace {

// The caret's line as shown, counting wrapped lines: -1 for the first, 1 for the last, 2 for
// both (a single line), 0 for any other.
int Linjeplass(const QPlainTextEdit& editor) {
    const QTextCursor markor = editor.textCursor();
    const QTextBlock blokk = markor.block();
    const QTextLayout* utlegg = blokk.layout();
    int linje = 0;
    int linjer = 1;
    if (utlegg && utlegg->lineCount() > 0) {
        linje = utlegg->lineForTextPosition(markor.positionInBlock()).lineNumber();
        linjer = utlegg->lineCount();
    }
    const bool forste = blokk == editor.document()->firstBlock() && linje <= 0;
    const bool siste = blokk == editor.document()->lastBlock() && linje >= linjer - 1;
    return forste && siste ? 2 : (forste ? -1 : (siste ? 1 : 0));
}

} // namespace

// The one-line editors have a single line, so both line tests return true for them.
bool EditorPaaForsteLinje(const QWidget* editor) {
    if (const auto* tekst = qobject_cast<const QPlainTextEdit*>(editor)) {
        const int plass = Linjeplass(*tekst);
        return plass == -1 || plass == 2;
    }
    return true;
}

bool EditorPaaSisteLinje(const QWidget* editor) {
    if (const auto* tekst = qobject_cast<const QPlainTextEdit*>(editor)) {
        const int plass = Linjeplass(*tekst);
        return plass == 1 || plass == 2;
    }
    return true;
}

} // namespace lumo
