#pragma once

#include "Arkutskrift.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace lumo {

class BandGrid;

// The sheet through the print dialog onto a printer. The sheet is read as it stands, an open
// edit included, and neither the grid nor its table changes: the editor stays open through
// the dialog with its text unwritten.
void SkrivUt(QWidget* eier, BandGrid& grid, const Arkhode& hode);

// The sheet as a PDF file, its name chosen in a save dialog that proposes `forslag` (a file
// name without folder). A file that exists is replaced only when the teacher says so; one that
// cannot be written is reported, and nothing else happens.
void LagreSomPdf(QWidget* eier, BandGrid& grid, const Arkhode& hode, const QString& forslag);

// The PDF file's bytes; `sider` gets the number of pages.
QByteArray LagPdf(const Arkinnhold& ark, const Arkhode& hode, int* sider = nullptr);

// The proposed file name for a sheet: "Karakterer 10A.pdf". Characters a file name cannot hold
// on Windows become "-".
QString PdfNavn(const QString& ark, const QString& klasse);

// The save dialog: Qt's own (not the system's), so that it looks and behaves the same on every
// system and under a test. The file's full path, or empty when the teacher cancelled.
QString VelgPdfFil(QWidget* eier, const QString& forslag);

// Seams for tests: what chooses the PDF file, and what asks for the printer (set up the
// printer, true to print). Empty functions give the real dialogs back.
using Filvelger = std::function<QString(QWidget* eier, const QString& forslag)>;
using Skrivervelger = std::function<bool(QPrinter& skriver, QWidget* eier)>;
void BrukFilvelger(Filvelger velger);
void BrukSkrivervelger(Skrivervelger velger);

} // namespace lumo
