// The main window's own handlers: creation, showing, closing, the tool bar and the pages.

#include "Hoved.h"

#include "BandGrid.h"
#include "Grense.h"
#include "Hjelp.h"
#include "MerknadPanel.h"
#include "Programinfo.h"
#include "Rutiner.h"
#include "Tastkoder.h"
#include "Tekstkoding.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <string>
#include <string_view>
#include <utility>

namespace lumo {

TskjHoved* skjHoved = nullptr;

namespace {

// School years from this one on have no project page.
constexpr std::string_view ForsteAarUtenProsjekt = "2008-2009";

} // namespace

TskjHoved::TskjHoved(std::function<void()> vedAvslutning)
    : vedAvslutning_(std::move(vedAvslutning)) {
    ByggVindu();
    FormCreate();
    connect(pgSider, &QTabWidget::currentChanged, this,
            [this] { VedGrensen([this] { pgSiderChange(); }); });
}

TskjHoved::~TskjHoved() {
    VentPaaUlagret();
    // The grids (the dialogs' too) listen to tables that go with this object before Qt
    // deletes its child windows.
    for (BandGrid* grid : findChildren<BandGrid*>())
        grid->SettTabell(nullptr);
}

void TskjHoved::FormCreate() {
    setWindowTitle(platform::TilQt(std::string(ApplikasjonsTittel) + " Ver " + ProgramVersjon +
                                   ", " + FilInfo.BrukerFulltNavn));
    pgSider->setCurrentWidget(tabKarakter);
    const char* termin = FilInfo.Termin == "H" ? "H\xF8st" : "V\xE5r";
    lblInfo->setText(platform::TilQt("Skole\xE5r: " + FilInfo.Skolear + ", Termin: " + termin +
                                     "  - " + FilInfo.Navn));
    KoblFiltre();
}

void TskjHoved::FormShow() {
    // Plain byte order: the empty year and 2007-2008 sort first and keep the page.
    const bool medProsjekt = std::string_view(FilInfo.Skolear) < ForsteAarUtenProsjekt;
    pgSider->setTabVisible(pgSider->indexOf(tabProsjekt), medProsjekt);
    FyllCBMerknad();
    dbgKarakter->setFocus();
}

void TskjHoved::showEvent(QShowEvent* hendelse) {
    QMainWindow::showEvent(hendelse);
    if (!hendelse->spontaneous())
        VedGrensen([this] { FormShow(); });
}

void TskjHoved::closeEvent(QCloseEvent* hendelse) {
    try {
        if (AvsluttProgram())
            hendelse->accept();
        else
            hendelse->ignore();
    } catch (const std::exception& feil) {
        hendelse->ignore();
        Meldingsboks().Feil(std::string(feil.what()) +
                            "\r\n\r\nIngen data ble lagret, og Lumo er ikke avsluttet.");
    }
}

bool TskjHoved::eventFilter(QObject* objekt, QEvent* hendelse) {
    if (hendelse->type() == QEvent::KeyPress && objekt->isWidgetType()) {
        // A key goes first to the focused control (or to the window when nothing inside has
        // the focus) and may then travel up to its parents; look at it once, on arrival.
        auto* mottaker = static_cast<QWidget*>(objekt);
        QWidget* fokus = QApplication::focusWidget();
        const bool fokusHer = fokus && fokus->window() == this;
        QWidget* vindu = mottaker->window();
        // An open list of a box on this window (the class box's, say) is a window of its own
        // that takes the keys while it is open; they are this window's keys all the same.
        const bool egenListe = vindu != this && vindu->windowType() == Qt::Popup &&
                               vindu->parentWidget() && vindu->parentWidget()->window() == this;
        const bool forst =
            egenListe ? mottaker == (vindu->focusWidget() ? vindu->focusWidget() : vindu)
                      : vindu == this && (mottaker == fokus || (mottaker == this && !fokusHer));
        if (forst) {
            const int tast = static_cast<QKeyEvent*>(hendelse)->key();
            VedGrensen([this, tast] { FormKeyDown(VirtuellTast(tast)); });
        }
    }
    return false;
}

void TskjHoved::FormKeyDown(uint16_t tast) {
    Hurtigtast(tast);
}

void TskjHoved::tbtnLagreClick() {
    if (!AvsluttArkRedigering())
        return;
    LagreKaraktererTilMinnetabell();
    LagreMerknaderTilMinnetabell();
    if (!LagreDatafil())
        return;
    DataEndret = false;
    FjernUlagret();
}

void TskjHoved::tbtnVisMerknadClick() {
    panelMerknad->setVisible(tbtnVisMerknad->isChecked());
}

void TskjHoved::tbtnHjelpClick() {
    skjHjelp = new TskjHjelp(this);
    skjHjelp->show();
}

BandGrid* TskjHoved::AktivtArk() const {
    QWidget* side = pgSider->currentWidget();
    if (side == tabProsjekt)
        return ProsjektGrid;
    if (side == tabMerknad)
        return MerknadGrid;
    return dbgKarakter;
}

void TskjHoved::pgSiderChange() {
    // Every sheet starts on the first column after "Nr" and "Navn".
    BandGrid* ark = AktivtArk();
    ark->SettFokusPosisjon(2);
    if (isVisible())
        ark->setFocus();
}

void TskjHoved::ByttFlipp(uint16_t tast) {
    if (tast == Vk::PageUp || tast == Vk::PageDown) {
        const int antall = pgSider->count();
        const int steg = tast == Vk::PageDown ? 1 : antall - 1;
        int side = pgSider->currentIndex();
        do
            side = (side + steg) % antall;
        while (!pgSider->isTabVisible(side) && side != pgSider->currentIndex());
        QSignalBlocker stille(pgSider);
        pgSider->setCurrentIndex(side);
    }
    pgSiderChange();
}

} // namespace lumo
