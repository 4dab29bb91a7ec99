#pragma once

#include "Arkinnhold.h"

#include <QDate>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace lumo {

// What the head of every printed page tells besides the sheet.
struct Arkhode {
    QString skole;   // the school's name
    QString periode; // school year and term, as the main window shows them
    QString klasse;
    QString side; // the page of the main window the sheet stands on
    QDate dato;   // the day it was printed
};

// The head of every page, in one line.
QString Hodelinje(const Arkhode& hode);

// Landscape A4 with margins of 10 mm: what a sheet is laid out for unless the print dialog
// chooses otherwise.
QPageLayout Sideoppsett();

// Lays the sheet out on the device's pages and paints it: the head and "Side n av N" on every
// page, the caption rows on top of each, the rows in the sheet's order and every line of every
// cell in full (a row grows as its cells need, and one higher than a page goes on, on the next,
// cut between two lines of its text). The sheet is shrunk to the page's width, down to
// a smallest readable text; what is still wider goes on to further pages, each with the fixed
// columns at its left. Of the pages, those the device's page ranges ask for (all when it asks
// for none), numbered as in the whole. The number of pages; 0 when the device could not be
// painted on.
int SkrivArk(const Arkinnhold& ark, const Arkhode& hode, QPagedPaintDevice& enhet);

} // namespace lumo
