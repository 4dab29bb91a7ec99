// Keys that the main window handles wherever the focus is.

#include "Hoved.h"

#include "BandGrid.h"
#include "MerknadPanel.h"
#include "Tastkoder.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace lumo {

namespace {

bool HarFokus(const QWidget* kontroll) {
    const QWidget* fokus = QApplication::focusWidget();
    return fokus && (fokus == kontroll || kontroll->isAncestorOf(fokus));
}

} // namespace

// The code box is on screen on the grade page of a class in its leaving term.
bool TskjHoved::KodeboksVises() const {
    return pgSider->currentWidget() == tabKarakter && panelMerknadVitnemal->isVisibleTo(this);
}

void TskjHoved::Hurtigtast(uint16_t tast) {
    if (tast == Vk::F1) {
        tbtnHjelpClick();
        return;
    }
    if (tast != Vk::F12 || !tbtnVisMerknad->isChecked())
        return;
    // F12 moves between the grade sheet and the panel. Where the code box is not on screen
    // the print-out remark stands in for it on the grade page; elsewhere the panel is out of
    // view and F12 does nothing.
    if (pgSider->currentWidget() != tabKarakter)
        return;
    QWidget* panelMaal = KodeboksVises() ? static_cast<QWidget*>(cbMerknad) : memMerknad;
    if (HarFokus(memMerknad))
        (KodeboksVises() ? static_cast<QWidget*>(cbMerknad) : dbgKarakter)->setFocus();
    else if (HarFokus(cbMerknad))
        dbgKarakter->setFocus();
    else
        panelMaal->setFocus();
}

} // namespace lumo
