#pragma once

#include <QRect>
#include <QSize>

class QDialog;
class QPushButton;
class QString;

namespace lumo {

class BandGrid;

// What the two diploma remark dialogs have in common: a fixed-size tool window with only a
// close box, shown in the middle of its owner's window, holding a grid of 34-pixel rows in
// bold that fills its width and scrolls only up and down.
void SomVerktoyvindu(QDialog& dialog, const QString& tittel, QSize innvendig);
void Sentrer(QDialog& dialog);
BandGrid* LagDialoggrid(QDialog& dialog, const QRect& plass);
QPushButton* LagKnapp(QDialog& dialog, const QString& tekst, const QRect& plass);

} // namespace lumo
