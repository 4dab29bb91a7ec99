#pragma once

// A PDF file read back as a reader's search or a screen reader sees it: its text page by page,
// laid out as on paper (pdftotext -layout), and its number of pages (pdfinfo).

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace lumo::test {

struct Pdftekst {
    std::vector<QStringList> sider; // the lines of each page
    int antall = -1;                // pages by pdfinfo, -1 when it could not tell
    QString feil;                   // why the file could not be read; empty when it could

    // Every line of every page, blanks run together, in order.
    QStringList Linjer() const;
    // The page's text with blanks run together.
    QString Side(size_t side) const;
};

Pdftekst LesPdf(const QString& fil);

// A page of the file as a picture (pdftoppm, at 50 dots per inch); null when it failed.
QImage Sidebilde(const QString& fil, int side);

// The words of a text, split at blanks.
QStringList Ord(const QString& tekst);

} // namespace lumo::test
