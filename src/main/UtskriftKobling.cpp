// Printing the shown page of the shown class: the tool bar button, Ctrl+P and Ctrl+Shift+P.
// The sheet goes to src/print as it stands, with the head the main window shows.

#include "Hoved.h"

#include "BandGrid.h"
#include "Grense.h"
#include "Rutiner.h"
#include "Skriverbilde.h"
#include "Tekstkoding.h"
#include "Utskrift.h"

#include <QComboBox>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace lumo {

namespace {

Arkhode Hode(const TskjHoved& h) {
    const char* termin = FilInfo.Termin == "H" ? "H\xF8st" : "V\xE5r";
    return {platform::TilQt(FilInfo.Navn),
            platform::TilQt("Skole\xE5r: " + FilInfo.Skolear + ", Termin: " + termin),
            h.cbKlasse->currentText(), h.pgSider->tabText(h.pgSider->currentIndex()),
            QDate::currentDate()};
}

} // namespace

void TskjHoved::KoblUtskrift() {
    // After the help button, before the class box.
    tbtnSkrivUt = new QToolButton(ToolBar1);
    tbtnSkrivUt->setIcon(Skriverbilde());
    tbtnSkrivUt->setToolTip(
        QStringLiteral("Skriv ut siden som vises (Ctrl+P); Ctrl+Shift+P lagrer den som PDF"));
    tbtnSkrivUt->setAutoRaise(true);
    // Out of the Tab order, which stays as it was; the keyboard has Ctrl+P and Ctrl+Shift+P.
    tbtnSkrivUt->setFocusPolicy(Qt::NoFocus);
    QAction* klasse = nullptr;
    for (QAction* handling : ToolBar1->actions())
        if (ToolBar1->widgetForAction(handling) == lblKlasse)
            klasse = handling;
    ToolBar1->insertWidget(klasse, tbtnSkrivUt);
    auto* rom = new QWidget(ToolBar1);
    rom->setFixedWidth(8);
    ToolBar1->insertWidget(klasse, rom);

    connect(tbtnSkrivUt, &QToolButton::clicked, this,
            [this] { VedGrensen([this] { tbtnSkrivUtClick(); }); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, this,
            [this] { VedGrensen([this] { tbtnSkrivUtClick(); }); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this),
            &QShortcut::activated, this, [this] { VedGrensen([this] { LagrePdf(); }); });
}

void TskjHoved::tbtnSkrivUtClick() {
    SkrivUt(this, *AktivtArk(), Hode(*this));
}

void TskjHoved::LagrePdf() {
    QWidget* side = pgSider->currentWidget();
    const QString ark = side == tabMerknad    ? QStringLiteral("Merknader")
                        : side == tabProsjekt ? QStringLiteral("Prosjekter")
                                              : QStringLiteral("Karakterer");
    LagreSomPdf(this, *AktivtArk(), Hode(*this), PdfNavn(ark, cbKlasse->currentText()));
}

} // namespace lumo
