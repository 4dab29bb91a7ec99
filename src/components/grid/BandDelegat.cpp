/*
 * Draws the cells of a BandGrid and makes, places and ends its editors, with the grid keeping the
 * state and deciding what happens. createEditor picks an editor by the column's editing type, tags
 * the editor and its focus part with a pointer back to the editor, and reports it to the grid with
 * EditorApnet. destroyEditor reports EditorLukket before Qt deletes the editor. setModelData hands
 * the writing to the grid's SkrivFraEditor. For a cell of a two-line band, paint,
 * updateEditorGeometry and the grid's CelleRekt all split the row rectangle at the same middle,
 * upper column above and lower column below.
 */
#include "BandDelegat.h"

#include "BandGrid.h"
#include "BandGridModell.h"
#include "BandSortering.h"
#include "Editorer.h"
#include "Inntasting.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace lumo {

namespace {

// Property under which an editor, and any child of it that takes the keyboard focus, stores a
// pointer to the editor. EditorFor reads it back, so eventFilter can tell which editor any
// filtered object belongs to; objects without it go to the base filter.
const char* const EditorEgenskap = "lumoEditor";

// Works on a copy and only adds bold. With `fet` false the font stays exactly as the style option
// gave it.
QFont CelleSkrift(const QFont& skrift, bool fet) {
    QFont ny = skrift;
    if (fet)
        ny.setBold(true);
    return ny;
}

} // namespace

BandDelegat::BandDelegat(BandGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

QWidget* BandDelegat::createEditor(QWidget* forelder, const QStyleOptionViewItem& valg,
                                   const QModelIndex& indeks) const {
    // MalKolonne gives the focused column when the index is the current cell and that column's
    // carrier is the index's column. On a two-line cell, the editor therefore belongs to whichever
    // line has the focus, not to the model column of the index.
    const int kolonneIndeks = grid_.MalKolonne(indeks);
    BandKolonne* kolonne = grid_.Kolonne(kolonneIndeks);
    // With no column for the index, Qt gets null and no editor opens.
    if (!kolonne)
        return nullptr;
    QWidget* editor = nullptr;
    switch (kolonne->Redigering()) {
    case BandKolonne::Type::Tekst: {
        auto* linje = new LinjeEditor(forelder);
        // MaksLengde is the smaller of the column's own limit and the field's size, or the field's
        // size alone when the column has none. It is 0 for fields that are not text.
        BegrensLengde(linje, grid_.MaksLengde(*kolonne));
        editor = linje;
        break;
    }
    case BandKolonne::Type::Valgliste: {
        auto* valgEditor = new ValgEditor(forelder);
        BegrensLengde(valgEditor->lineEdit(), grid_.MaksLengde(*kolonne));
        valgEditor->addItems(kolonne->Valg());
        // With no entry current, the first pick of any entry, including the first one, still emits
        // `activated`.
        valgEditor->setCurrentIndex(-1); // the list opens with no entry chosen
        valgEditor->setMaxVisibleItems(kolonne->ListeRader());
        // A picked entry goes to the grid's ValgLukket. That runs the column's handler, and then
        // either accepts the value and ends the edit, or puts the old text back and keeps editing.
        // The grid is the context object, so the connection goes when the grid does.
        connect(valgEditor, &QComboBox::activated, &grid_,
                [this, valgEditor](int valgt) { grid_.ValgLukket(valgEditor, valgt); });
        editor = valgEditor;
        break;
    }
    case BandKolonne::Type::Flerlinje:
        editor = new FlerlinjeEditor(forelder);
        break;
    }
    // The editor shows the cell's font, including the bold that initStyleOption adds, so the text
    // does not jump when editing begins.
    editor->setFont(CelleSkrift(valg.font, grid_.fetCelleTekst_));
    editor->setProperty(EditorEgenskap, QVariant::fromValue(static_cast<QObject*>(editor)));
    // When the keyboard focus lives in a child, such as a drop-down box's line, the view's own
    // filter on the editor sees keys only after that child. The child is tagged and filtered as
    // well, so the grid sees its keys first.
    QWidget* fokusDel = EditorFokusDel(editor);
    if (fokusDel != editor) {
        fokusDel->setProperty(EditorEgenskap, QVariant::fromValue(static_cast<QObject*>(editor)));
        // createEditor is const, but installEventFilter needs a non-const filter object.
        fokusDel->installEventFilter(const_cast<BandDelegat*>(this));
    }
    // The grid records which delegate made the editor. The fixed part has its own delegate, and
    // currentChanged and AvsluttRedigering use it to tell the two parts' editors apart.
    grid_.EditorApnet(editor, *kolonne, const_cast<BandDelegat&>(*this));
    return editor;
}

void BandDelegat::setEditorData(QWidget* editor, const QModelIndex& indeks) const {
    const BandKolonne* kolonne = grid_.EditorKolonne(editor);
    if (!kolonne)
        return;
    // The text comes from the editor's own column, read on the index's row. For the lower line of
    // a two-line cell, that column is not the index's column.
    SettEditorTekst(editor,
                    indeks.siblingAtColumn(kolonne->Indeks()).data(Qt::EditRole).toString());
    // Qt selects a plain one-line editor's text when it opens, so that a typed key replaces
    // it; a drop-down box is treated alike, and a multi-line editor when a typed key opened
    // it (else its caret goes to the end).
    if (auto* valg = qobject_cast<QComboBox*>(editor))
        valg->lineEdit()->selectAll();
    if (auto* flere = qobject_cast<QPlainTextEdit*>(editor)) {
        // videresendt_ is true only while BandGrid::edit runs for an edit that a typed key
        // started.
        if (grid_.videresendt_)
            flere->selectAll();
        else
            flere->moveCursor(QTextCursor::End);
    }
}

void BandDelegat::setModelData(QWidget* editor, QAbstractItemModel*,
                               const QModelIndex& indeks) const {
    // The model argument is not used. The grid converts, writes and posts, and on a failed write
    // it sets the flag that AvsluttRedigering checks to keep the editor open.
    grid_.SkrivFraEditor(editor, indeks);
}

void BandDelegat::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& valg,
                                       const QModelIndex& indeks) const {
    QRect rekt = valg.rect;
    const BandKolonne* kolonne = grid_.EditorKolonne(editor);
    // For a two-line cell, the carrier column's editor takes the upper half and the lower column's
    // editor the lower half. With a rect top of 100 and height of 40, midt is 120, so the upper
    // editor spans rows 100–119 and the lower one 120–139.
    if (kolonne && grid_.Nedre(indeks.column()) >= 0) {
        const int midt = rekt.top() + rekt.height() / 2;
        if (kolonne->Indeks() == indeks.column())
            rekt.setBottom(midt - 1);
        else
            rekt.setTop(midt);
    }
    editor->setGeometry(rekt);
}

void BandDelegat::destroyEditor(QWidget* editor, const QModelIndex& indeks) const {
    // The grid forgets the editor before Qt deletes it, so its editor pointer never outlives the
    // widget. EditorLukket ignores any editor that is not the current one.
    grid_.EditorLukket(editor);
    QStyledItemDelegate::destroyEditor(editor, indeks);
}

void BandDelegat::Skriv(QWidget* editor) {
    // commitData makes the view call setModelData, that is, SkrivFraEditor. The grid reads its
    // failure flag right after this emit returns.
    emit commitData(editor);
}

void BandDelegat::Lukk(QWidget* editor) {
    // NoHint closes the editor without moving the current cell; the grid does its own moving after
    // it.
    emit closeEditor(editor, NoHint);
}

void BandDelegat::initStyleOption(QStyleOptionViewItem* valg, const QModelIndex& indeks) const {
    QStyledItemDelegate::initStyleOption(valg, indeks);
    valg->font = CelleSkrift(valg->font, grid_.fetCelleTekst_);
    // A cell without a brush gets the palette's Base colour, so the paint hook always receives a
    // real colour to compare and change.
    QColor bakgrunn = valg->backgroundBrush.style() == Qt::NoBrush
                          ? QApplication::palette().color(QPalette::Base)
                          : valg->backgroundBrush.color();
    const BandKolonne* kolonne = grid_.Kolonne(indeks.column());
    if (kolonne && grid_.VedTegnCelle) {
        const QColor kolonnensFarge = bakgrunn;
        // The paint hook receives the row of the unsorted model, not the row as sorted on screen.
        const QModelIndex kilde = grid_.sortering_->mapToSource(indeks);
        grid_.KjorTegnekrok(kilde.row(), *kolonne, bakgrunn);
        // A colour the sheet gives a cell tells something about it: the selection lets it
        // show through instead of covering it.
        if (bakgrunn != kolonnensFarge && (valg->state & QStyle::State_Selected)) {
            const QColor valgt = valg->palette.color(QPalette::Highlight);
            // The highlight is the halfway mix of both colours. For example, a highlight of
            // (0,120,215) over a yellow (255,255,0) gives (127,187,107).
            valg->palette.setColor(QPalette::Highlight,
                                   QColor((valgt.red() + bakgrunn.red()) / 2,
                                          (valgt.green() + bakgrunn.green()) / 2,
                                          (valgt.blue() + bakgrunn.blue()) / 2));
        }
    }
    // The brush is always set, so a cell without one is filled with Base explicitly.
    valg->backgroundBrush = bakgrunn;
    // A whole row is current, not one cell of it.
    if (grid_.heleRader_)
        valg->state &= ~QStyle::State_HasFocus;
}

void BandDelegat::paint(QPainter* maler, const QStyleOptionViewItem& valg,
                        const QModelIndex& indeks) const {
    // Nedre is -1 for columns of one-line bands and for lower columns, so these are drawn as one
    // plain cell.
    const int nedre = grid_.Nedre(indeks.column());
    if (nedre < 0) {
        QStyledItemDelegate::paint(maler, valg, indeks);
        TegnRadLinje(maler, valg);
        return;
    }
    // Two lines of one row: only the line that has the focus shows as current.
    const bool nedreAktiv = grid_.fokus_ == nedre;
    QStyleOptionViewItem ovre = valg;
    QStyleOptionViewItem undre = valg;
    const int midt = valg.rect.top() + valg.rect.height() / 2;
    ovre.rect.setBottom(midt - 1);
    undre.rect.setTop(midt);
    const QStyle::State aktiv = QStyle::State_Selected | QStyle::State_HasFocus;
    if (!grid_.heleRader_)
        (nedreAktiv ? ovre : undre).state &= ~aktiv;
    QStyledItemDelegate::paint(maler, ovre, indeks);
    // The lower half draws the data of the lower column on the same row.
    QStyledItemDelegate::paint(maler, undre, indeks.siblingAtColumn(nedre));
    TegnRadLinje(maler, valg);
}

void BandDelegat::TegnRadLinje(QPainter* maler, const QStyleOptionViewItem& valg) const {
    // Qt's grid already draws a 1-pixel line, so only the extra width is filled, at the bottom of
    // the cell. A width of 3 gives ekstra 2, which fills the rect's last two pixel rows; a width
    // of 1 draws nothing.
    const int ekstra = grid_.radLinjeBredde_ - 1;
    if (ekstra <= 0)
        return;
    const QRect linje(valg.rect.left(), valg.rect.bottom() - ekstra + 1, valg.rect.width(), ekstra);
    // The style option may carry no widget, and then the grid's style is asked for the line
    // colour.
    const QWidget* visning = valg.widget ? valg.widget : &grid_;
    const auto farge = static_cast<QRgb>(
        visning->style()->styleHint(QStyle::SH_Table_GridLineColor, &valg, visning));
    maler->fillRect(linje, QColor::fromRgba(farge));
}

QWidget* BandDelegat::EditorFor(QObject* objekt) const {
    // Objects without the property give a null QObject, and qobject_cast turns that into a null
    // widget.
    return qobject_cast<QWidget*>(objekt->property(EditorEgenskap).value<QObject*>());
}

bool BandDelegat::eventFilter(QObject* objekt, QEvent* hendelse) {
    QWidget* editor = EditorFor(objekt);
    if (!editor)
        return QStyledItemDelegate::eventFilter(objekt, hendelse);
    if (hendelse->type() == QEvent::KeyPress) {
        // Keys reach the part that has the focus first; the editor itself only sees the ones
        // that part let through, which were handled here already.
        if (objekt != EditorFokusDel(editor))
            return false;
        auto& tast = static_cast<QKeyEvent&>(*hendelse);
        // When a typed key opens the editor, Qt sends that same key on to the editor while edit
        // still runs with videresendt_ set. The hook saw that key already in BandGrid::event, so
        // it is not run on it twice.
        if (!grid_.videresendt_ && grid_.KjorTastekrok(tast))
            return true;
        return grid_.EditorTast(editor, tast);
    }
    // While an error message is shown or the grid is held (holdt_), focus loss and hiding are kept
    // from the base filter, which would otherwise write and close the editor. The edit survives
    // the message box taking the focus.
    if ((grid_.viserFeil_ || grid_.holdt_ > 0) &&
        (hendelse->type() == QEvent::FocusOut || hendelse->type() == QEvent::Hide))
        return false;
    // Focus leaving the inner part is passed on as if it came from the editor itself, so the base
    // filter acts on the editor widget rather than on the child.
    if (hendelse->type() == QEvent::FocusOut && objekt != editor)
        return QStyledItemDelegate::eventFilter(editor, hendelse);
    return QStyledItemDelegate::eventFilter(objekt, hendelse);
}

} // namespace lumo
