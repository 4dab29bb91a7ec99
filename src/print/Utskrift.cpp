/*
 * Prints a grid's sheet on a printer or saves it as a PDF file. SkrivUt and LagreSomPdf both hold
 * the grid's open edit with a Redigeringsvakt for their whole run, read the sheet with LesArk
 * before any dialog opens, and hand it to SkrivArk. The file chooser and the printer chooser live
 * in function-local statics that tests can fill; while one is empty, the real dialog is used.
 * SisteMappe remembers the folder of the last PDF that was saved.
 */
#include "Utskrift.h"

#include "Arkinnhold.h"
#include "BandGrid.h"
#include "Meldinger.h"
#include "Tekstkoding.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace lumo {

namespace {

// Made at first use and empty until BrukFilvelger fills it; an empty function tests false, so
// callers fall back to VelgPdfFil.
Filvelger& Velger() {
    static Filvelger velger;
    return velger;
}

Skrivervelger& Skrivervalg() {
    static Skrivervelger velger;
    return velger;
}

// The folder the last PDF went to, proposed for the next one.
QString& SisteMappe() {
    // Starts at the user's documents folder; only a PDF that was saved moves it.
    static QString mappe = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return mappe;
}

// A message's text as the boxes take it; a character Windows-1252 lacks shows as "?".
std::string Meldingstekst(const QString& tekst) {
    // When Til1252 gives no bytes, the text goes through Latin-1 instead.
    if (auto bytes = platform::Til1252(tekst))
        return *bytes;
    return tekst.toLatin1().toStdString();
}

// Keeps an open edit open and unwritten while a dialog stands over the grid.
class Redigeringsvakt {
public:
    // The grid is held here and released in the destructor, so each early return in SkrivUt and
    // LagreSomPdf still releases it; copying is deleted so one hold always meets exactly one
    // release.
    explicit Redigeringsvakt(BandGrid& grid) : grid_(grid) { grid_.HoldRedigering(); }
    ~Redigeringsvakt() { grid_.SlippRedigering(); }
    Redigeringsvakt(const Redigeringsvakt&) = delete;
    Redigeringsvakt& operator=(const Redigeringsvakt&) = delete;

private:
    BandGrid& grid_;
};

// Example: side "Karakterer" and klasse "10A" give "Karakterer 10A", used as the printer's
// document name and the PDF's title.
QString Tittel(const Arkhode& hode) {
    return hode.side + QLatin1Char(' ') + hode.klasse;
}

bool VelgSkriver(QPrinter& skriver, QWidget* eier) {
    // A test function, when set, stands in for the dialog and decides by its result whether
    // printing goes on.
    if (Skrivervalg())
        return Skrivervalg()(skriver, eier);
    QPrintDialog dialog(&skriver, eier);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// Example: "Karakterer" and "10/A" give "Karakterer 10/A.pdf", then "Karakterer 10-A.pdf"; control
// characters below 0x20 become "-" as well.
QString PdfNavn(const QString& ark, const QString& klasse) {
    QString navn = ark + QLatin1Char(' ') + klasse + QStringLiteral(".pdf");
    for (QChar& tegn : navn)
        if (QStringLiteral("\\/:*?\"<>|").contains(tegn) || tegn.unicode() < 0x20)
            tegn = QLatin1Char('-');
    return navn;
}

QString VelgPdfFil(QWidget* eier, const QString& forslag) {
    QFileDialog dialog(eier, QStringLiteral("Lagre som PDF"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An existing file is asked about through the program's own boxes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The folder comes from SisteMappe, the name from the caller's proposal.
    dialog.setDirectory(SisteMappe());
    dialog.selectFile(forslag);
    // Cancelling or selecting nothing returns the empty string, which LagreSomPdf takes as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void BrukFilvelger(Filvelger velger) {
    Velger() = std::move(velger);
}

void BrukSkrivervelger(Skrivervelger velger) {
    Skrivervalg() = std::move(velger);
}

// The writer lives in its own block so that it is gone, and all it wrote is in the buffer, before
// the bytes are taken.
QByteArray LagPdf(const Arkinnhold& ark, const Arkhode& hode, int* sider) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int antall = 0;
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(Sideoppsett());
        pdf.setTitle(Tittel(hode));
        pdf.setCreator(QStringLiteral("Lumo"));
        antall = SkrivArk(ark, hode, pdf);
    }
    // `sider` may be null, and then the count is simply dropped.
    if (sider)
        *sider = antall;
    return buffer.data();
}

void SkrivUt(QWidget* eier, BandGrid& grid, const Arkhode& hode) {
    Redigeringsvakt vakt(grid);
    // The sheet is read before the print dialog, so what prints is the sheet as it stood when the
    // command came, open edit included.
    const Arkinnhold ark = LesArk(grid);
    QPrinter skriver(QPrinter::HighResolution);
    skriver.setPageLayout(Sideoppsett());
    skriver.setDocName(Tittel(hode));
    // A cancelled dialog ends the command without a message.
    if (!VelgSkriver(skriver, eier))
        return;
    // SkrivArk gives 0 when the printer could not be painted on; the message names the printer the
    // dialog left chosen.
    if (SkrivArk(ark, hode, skriver) == 0)
        Meldingsboks().Melding(
            Meldingstekst(QStringLiteral("Utskriften kunne ikke startes på skriveren \"%1\".")
                              .arg(skriver.printerName())));
}

void LagreSomPdf(QWidget* eier, BandGrid& grid, const Arkhode& hode, const QString& forslag) {
    Redigeringsvakt vakt(grid);
    const Arkinnhold ark = LesArk(grid);
    const QString sti = Velger() ? Velger()(eier, forslag) : VelgPdfFil(eier, forslag);
    if (sti.isEmpty())
        return;
    const QString vist = QDir::toNativeSeparators(sti);
    // Only an existing regular file is asked about; answering no returns before anything is built
    // or written.
    if (QFileInfo(sti).isFile() &&
        !Meldingsboks().Sporsmal(
            Meldingstekst(QStringLiteral("Lagre som PDF")),
            Meldingstekst(
                QStringLiteral("Filen \"%1\" finnes fra før.\r\nVil du erstatte den?").arg(vist)),
            eier))
        return;
    const QByteArray pdf = LagPdf(ark, hode);
    QSaveFile fil(sti);
    // Where the folder takes no new file, the file is written in place.
    fil.setDirectWriteFallback(true);
    // A failed open, a short write or a failed commit each show the file's error text and return,
    // so SisteMappe keeps its old folder.
    if (!fil.open(QIODevice::WriteOnly) || fil.write(pdf) != pdf.size() || !fil.commit()) {
        Meldingsboks().Melding(
            Meldingstekst(QStringLiteral("PDF-filen \"%1\" kunne ikke lagres:\r\n%2")
                              .arg(vist, fil.errorString())));
        return;
    }
    SisteMappe() = QFileInfo(sti).absolutePath();
}

} // namespace lumo
