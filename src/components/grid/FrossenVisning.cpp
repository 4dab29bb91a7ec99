/*
 * Sends each edit and mouse press in the fixed band through the grid. Edits from the view's own
 * triggers must pass KanRedigere. A press is bracketed by ForTrykk and EtterTrykk, so the grid
 * acts before and after Qt handles it.
 */
#include "FrossenVisning.h"

#include "BandGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace lumo {

FrossenVisning::FrossenVisning(BandGrid& grid) : QTableView(&grid), grid_(grid) {
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    verticalHeader()->hide();
}

// Goes straight to the base edit, skipping the KanRedigere check in the override below.
bool FrossenVisning::RedigerFraGrid(const QModelIndex& indeks, EditTrigger utloser,
                                    QEvent* hendelse) {
    return QTableView::edit(indeks, utloser, hendelse);
}

bool FrossenVisning::edit(const QModelIndex& indeks, EditTrigger utloser, QEvent* hendelse) {
    if (!grid_.KanRedigere(indeks))
        return false;
    return QTableView::edit(indeks, utloser, hendelse);
}

void FrossenVisning::mousePressEvent(QMouseEvent* hendelse) {
    const QPoint punkt = hendelse->position().toPoint();
    grid_.ForTrykk(*this, punkt);
    QTableView::mousePressEvent(hendelse);
    grid_.EtterTrykk(*this, punkt);
    if (!grid_.EditorApen())
        grid_.setFocus(Qt::MouseFocusReason);
}

// Unless an editor is open, focus that reaches this view anyway is passed on to the grid with the
// same reason.
void FrossenVisning::focusInEvent(QFocusEvent* hendelse) {
    QTableView::focusInEvent(hendelse);
    if (!grid_.EditorApen())
        grid_.setFocus(hendelse->reason());
}

} // namespace lumo
