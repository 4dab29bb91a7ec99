/*
 * Builds the pieces the remark dialogs share: SomVerktoyvindu sets the frame, title, fixed size
 * and modality, Sentrer places the dialog over its owner's window, and LagDialoggrid and LagKnapp
 * make children that the dialog owns, at fixed rectangles.
 */
#include "Dialoghjelp.h"

#include "BandGrid.h"

#include <QDialog>
#include <QPushButton>

namespace lumo {

void SomVerktoyvindu(QDialog& dialog, const QString& tittel, QSize innvendig) {
    dialog.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(tittel);
    dialog.setFixedSize(innvendig);
    dialog.setModal(true);
}

void Sentrer(QDialog& dialog) {
    // A dialog without a parent is left where it is.
    if (const QWidget* eier = dialog.parentWidget())
        dialog.move(eier->window()->frameGeometry().center() - dialog.rect().center());
}

BandGrid* LagDialoggrid(QDialog& dialog, const QRect& plass) {
    auto* grid = new BandGrid(&dialog);
    grid->setGeometry(plass);
    grid->SettRadHoyde(34);
    grid->SettFetCelleTekst(true);
    grid->SettFyllBredde(true);
    grid->SettVisBandTekster(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

QPushButton* LagKnapp(QDialog& dialog, const QString& tekst, const QRect& plass) {
    auto* knapp = new QPushButton(tekst, &dialog);
    knapp->setGeometry(plass);
    // Off, so a button does not become the dialog's default when it gets focus.
    knapp->setAutoDefault(false);
    return knapp;
}

} // namespace lumo
