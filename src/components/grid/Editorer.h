#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

// The in-place editors of a BandGrid's cells, one per kind of column. Each refuses, as it is
// typed or pasted, a character that may not be stored (see Inntasting.h).
namespace lumo {

class LinjeEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit LinjeEditor(QWidget* forelder);
};

// Editable text with a drop-down list. The list opens only on request (its button, F4,
// Alt+Down); typing is free and nothing is completed for the user; the wheel does not step
// through the list.
class ValgEditor : public QComboBox {
    Q_OBJECT
public:
    explicit ValgEditor(QWidget* forelder);
    void showPopup() override;
    // The text the box held when the list was last opened.
    const QString& TekstForListe() const { return tekstForListe_; }

protected:
    void wheelEvent(QWheelEvent* hendelse) override;

private:
    QString tekstForListe_;
};

// Several lines. Enter starts a new line, and so do Ctrl+Enter and Shift+Enter (in a grid's
// cell, where Enter ends the edit). Every line break is a plain line feed in the text.
class FlerlinjeEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit FlerlinjeEditor(QWidget* forelder);

protected:
    void keyPressEvent(QKeyEvent* hendelse) override;
    void inputMethodEvent(QInputMethodEvent* hendelse) override;
    bool canInsertFromMimeData(const QMimeData* kilde) const override;
    void insertFromMimeData(const QMimeData* kilde) override;
};

// Reading and setting any of the three alike.
QWidget* EditorFokusDel(QWidget* editor); // the part that has the keyboard focus
QString EditorTekst(const QWidget* editor);
// Setting the text from the program counts as no typing.
void SettEditorTekst(QWidget* editor, const QString& tekst);
// True once the user has typed, deleted or pasted in the editor since its text was set.
bool EditorSkrevetI(const QWidget* editor);
int EditorMarkor(const QWidget* editor);
QString EditorMarkertTekst(const QWidget* editor);
bool EditorPaaForsteLinje(const QWidget* editor);
bool EditorPaaSisteLinje(const QWidget* editor);

} // namespace lumo
