/*
 * A table view that shows bands: captioned groups of columns, where a band may have two lines and
 * then stacks its n-th shown lower column under its n-th shown upper one, inside that upper
 * column's single Qt column (its carrier). The columns live in kolonner_. Beregn derives the
 * screen order, the carriers and the lower lines lazily, and Endret marks them stale and queues
 * one OppdaterOppsett, which moves and hides header sections and applies widths. A second view,
 * fast_, shares the model, the selection and the vertical scrolling, and keeps the first band's
 * carriers fixed at the left. The focus is a column index finer than Qt's current index, the
 * current row and the table's record follow each other, and edits run from BandDelegat into
 * SkrivFraEditor.
 */
#include "BandGrid.h"

#include "BandDelegat.h"
#include "BandGridModell.h"
#include "BandHode.h"
#include "BandSortering.h"
#include "Editorer.h"
#include "FrossenVisning.h"
#include "MemTable.h"
#include "Tegnsett.h"
#include "Tekstkoding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <exception>

namespace lumo {

namespace {

// One error display shared by every grid, set through SettFeilvisning. While it is empty, MeldFeil
// falls back to a message box.
std::function<void(const QString&)>& Feilvisning() {
    static std::function<void(const QString&)> visning;
    return visning;
}

} // namespace

// ---- Construction ----

BandGrid::BandGrid(QWidget* forelder)
    : QTableView(forelder), band_(1), modell_(new BandGridModell(kolonner_, this)),
      sortering_(new BandSortering(this)), delegat_(new BandDelegat(*this)),
      fast_(new FrossenVisning(*this)), fastDelegat_(new BandDelegat(*this)) {
    // The grid starts with one band, band 0, which LeggTilKolonne fills. Both views show the
    // sorting proxy over the grid model, and each has its own delegate, so an open editor's
    // delegate tells which view holds it.
    sortering_->setSourceModel(modell_);

    setHorizontalHeader(new BandHode(*this, this));
    setModel(sortering_);
    setItemDelegate(delegat_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(true);
    verticalHeader()->hide();

    fast_->setHorizontalHeader(new BandHode(*this, fast_));
    fast_->setModel(sortering_);
    // A shared selection model keeps one current cell and one selection for both parts.
    fast_->setSelectionModel(selectionModel());
    fast_->setItemDelegate(fastDelegat_);
    fast_->setSelectionMode(selectionMode());
    fast_->setEditTriggers(editTriggers());
    fast_->setVerticalScrollMode(verticalScrollMode());
    fast_->setWordWrap(true);
    fast_->hide();
    // The fixed part lies over the left edge of the scrolling viewport, so the cells scrolled
    // under it are hidden behind the fixed columns.
    viewport()->stackUnder(fast_);

    // The two scroll bars follow each other both ways. setValue with the value a slider already
    // has emits nothing, so the pair does not loop.
    connect(fast_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, fast_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    for (QHeaderView* hode : {horizontalHeader(), fast_->horizontalHeader()})
        connect(hode, &QHeaderView::sectionResized, this, [this, hode](int seksjon, int, int ny) {
            // iUtlegg_ is set while the grid resizes sections itself, so this handler ignores
            // those resizes, including the resizeSection calls it makes below. Sections past the
            // last column are not the grid's.
            if (iUtlegg_ || seksjon >= AntallKolonner())
                return;
            QScopedValueRollback<bool> vakt(iUtlegg_, true);
            const int minst = MinstBredde(seksjon);
            // A drag below a column's minimum snaps back. The minimum is the widest of the
            // header's floor and both lines' own minimums.
            if (ny < minst) {
                ny = minst;
                hode->resizeSection(seksjon, ny);
            }
            // When columns fill the grid, the dragged column takes its new width from its
            // neighbours instead of widening the grid. The widths are first frozen as shown, so
            // the others keep what they had on screen.
            if (fyllBredde_) {
                FrysBredder();
                GiResten({seksjon}, ny);
                BrukBredder();
                return;
            }
            // The width is stored on the carrier and its lower line, then mirrored to both headers
            // so the parts stay aligned.
            SettBarerBredde(seksjon, ny);
            horizontalHeader()->resizeSection(seksjon, ny);
            fast_->horizontalHeader()->resizeSection(seksjon, ny);
            OppdaterFastDel();
        });

    for (QAbstractItemView* visning :
         {static_cast<QAbstractItemView*>(this), static_cast<QAbstractItemView*>(fast_)})
        connect(visning, &QAbstractItemView::doubleClicked, this,
                [this] { Varsle(VedDobbeltklikk); });
    connect(modell_, &BandGridModell::TabellMarkorFlyttet, this, &BandGrid::TabellMarkorFlyttet);
    connect(modell_, &BandGridModell::TabellBorte, this, &BandGrid::TabellBorte);
    connect(sortering_, &QAbstractItemModel::modelReset, this, &BandGrid::EtterNullstilling);

    // An argument of 0 means a height from the font, and that height follows later font changes.
    SettRadHoyde(0);
}

BandGrid::~BandGrid() {
    // The model reads the columns, which go before Qt deletes the views and the model: both
    // are cut loose from them first.
    modell_->SettTabell(nullptr);
    // A grid that goes while it holds the display back lets the table's other grids show it.
    if (stopp_ > 0 && tabell_)
        tabell_->EnableControls();
    // The views are cut from the proxy and the proxy from the model before the members go.
    fast_->setModel(nullptr);
    setModel(nullptr);
    sortering_->setSourceModel(nullptr);
}

BandHode* BandGrid::Hode() const {
    return static_cast<BandHode*>(horizontalHeader());
}

BandHode* BandGrid::FastHode() const {
    return static_cast<BandHode*>(fast_->horizontalHeader());
}

QTableView* BandGrid::FastDel() const {
    return fast_;
}

// ---- Table ----

void BandGrid::SettTabell(MemTable* tabell) {
    // An open edit is dropped, not written, before the binding changes.
    AvbrytRedigering();
    MemTable* gammel = tabell_;
    tabell_ = tabell;
    // A pause held through the grid moves with the binding.
    const bool flytt = stopp_ > 0 && tabell != gammel;
    // The new table is held before the model binds to it, and the old table is let go only after
    // the model has left it. The model never meets a table that this grid's pause should be
    // holding back.
    if (flytt && tabell)
        tabell->DisableControls();
    modell_->SettTabell(tabell);
    if (flytt && gammel)
        gammel->EnableControls();
    OppdaterTegning();
}

void BandGrid::TabellBorte() {
    // The table is gone: it is dropped without EnableControls.
    tabell_ = nullptr;
    AvbrytRedigering();
    OppdaterTegning();
}

void BandGrid::StoppOppdatering() {
    // stopp_ counts nested pauses. Only the first pause holds the table and only the last resume
    // lets it go: after Stopp, Stopp and Fortsett, stopp_ is 1 and the table is still held.
    if (stopp_++ == 0 && tabell_)
        tabell_->DisableControls();
    OppdaterTegning();
}

void BandGrid::FortsettOppdatering() {
    // A resume with no pause open is ignored, so stopp_ never goes below 0.
    if (stopp_ == 0)
        return;
    if (--stopp_ == 0 && tabell_)
        tabell_->EnableControls();
    OppdaterTegning();
}

// The rows cannot be read while anyone holds the table back, so the grid paints nothing until
// the last pause ends; the table then resets every model bound to it, and each grid comes
// back from there, whichever of them resumed first.
void BandGrid::OppdaterTegning() {
    // Painting is also off while anyone else holds the table, not only this grid.
    const bool tegn = stopp_ == 0 && !(tabell_ && tabell_->ControlsDisabled());
    if (tegn != updatesEnabled())
        setUpdatesEnabled(tegn);
}

// ---- Bands ----

int BandGrid::LeggTilBand(const QString& tekst, int minBredde) {
    Band band;
    band.tekst = tekst;
    // Negative minimums become 0. The return value is the new band's index, one less than the
    // count.
    band.minBredde = std::max(0, minBredde);
    band_.push_back(std::move(band));
    Endret();
    return AntallBand() - 1;
}

QString BandGrid::BandTekst(int band) const {
    // An index out of range gives an empty text, and the setters ignore it.
    return band >= 0 && band < AntallBand() ? band_[static_cast<size_t>(band)].tekst : QString();
}

void BandGrid::SettBandTekst(int band, const QString& tekst) {
    if (band < 0 || band >= AntallBand())
        return;
    band_[static_cast<size_t>(band)].tekst = tekst;
    Endret();
}

int BandGrid::BandMinBredde(int band) const {
    return band >= 0 && band < AntallBand() ? band_[static_cast<size_t>(band)].minBredde : 0;
}

void BandGrid::SettBandMinBredde(int band, int piksler) {
    if (band < 0 || band >= AntallBand())
        return;
    band_[static_cast<size_t>(band)].minBredde = std::max(0, piksler);
    Endret();
}

bool BandGrid::BandSynlig(int band) const {
    return band >= 0 && band < AntallBand() && band_[static_cast<size_t>(band)].synlig;
}

void BandGrid::SettBandSynlig(int band, bool synlig) {
    if (band < 0 || band >= AntallBand() || band_[static_cast<size_t>(band)].synlig == synlig)
        return;
    band_[static_cast<size_t>(band)].synlig = synlig;
    Endret();
}

int BandGrid::BandLinjer(int band) const {
    // Out of range counts as one line.
    return band >= 0 && band < AntallBand() ? band_[static_cast<size_t>(band)].linjer : 1;
}

void BandGrid::SettBandLinjer(int band, int linjer) {
    if (band < 0 || band >= AntallBand())
        return;
    // Only one or two lines exist: 0 becomes 1 and 5 becomes 2.
    band_[static_cast<size_t>(band)].linjer = std::clamp(linjer, 1, 2);
    Endret();
}

int BandGrid::BandBredde(int band) const {
    if (band < 0 || band >= AntallBand())
        return 0;
    // The width is the sum of the band's carriers as shown on screen. Lower lines share their
    // carrier's width and are not counted again.
    const std::vector<int> bredder = Bredder();
    int sum = 0;
    for (int i : BandBarere(band))
        sum += bredder[static_cast<size_t>(i)];
    return sum;
}

void BandGrid::SettBandBredde(int band, int piksler) {
    if (band < 0 || band >= AntallBand())
        return;
    const std::vector<int> barere = BandBarere(band);
    // Scaling never takes the band below its own minimum.
    SkalerBredder(barere, std::max(piksler, BandMinBredde(band)));
    Endret();
}

void BandGrid::BegynnDraBand(int band) {
    // When filling, the stored widths are first made equal to what shows, so the drag starts from
    // the screen.
    if (fyllBredde_)
        FrysBredder();
    draBredder_.clear();
    for (int i : BandBarere(band))
        draBredder_.push_back(kolonner_[static_cast<size_t>(i)]->bredde_);
}

// A band caption's right edge dragged to `piksler` from the band's left edge. The columns keep
// the shares they had when the drag began, also after passing their minimums on the way.
void BandGrid::DraBand(int band, int piksler) {
    const std::vector<int> barere = BandBarere(band);
    if (barere.empty())
        return;
    int minst = BandMinBredde(band);
    int kolonnenesMinst = 0;
    for (int i : barere)
        kolonnenesMinst += MinstBredde(i);
    // The drag is held at the band's minimum or the sum of its columns' minimums, whichever is
    // larger.
    piksler = std::max(piksler, std::max(minst, kolonnenesMinst));
    if (fyllBredde_)
        FrysBredder();
    // Each step first restores the widths from the drag's start, so the shares never drift.
    // Carriers of 100 and 50 dragged to 300 become 200 and 100, even if a step on the way pinned
    // one of them at its minimum. The restore runs only while the band still has as many carriers
    // as when the drag began.
    if (draBredder_.size() == barere.size())
        for (size_t j = 0; j < barere.size(); ++j)
            SettBarerBredde(barere[j], draBredder_[j]);
    if (fyllBredde_)
        GiResten(barere, piksler);
    else
        SkalerBredder(barere, piksler);
    OppdaterOppsett();
}

void BandGrid::SettForsteBandFast(bool fast) {
    forsteFast_ = fast;
    Endret();
}

void BandGrid::SettVisBandTekster(bool vis) {
    visBandTekster_ = vis;
    Endret();
}

// ---- Columns ----

BandKolonne* BandGrid::LeggTilKolonne(BandKolonne::Type type) {
    // A column's index is its place in kolonner_ and also its column in the model. A new column
    // goes at the end of band 0.
    const int indeks = AntallKolonner();
    kolonner_.push_back(std::unique_ptr<BandKolonne>(new BandKolonne(*this, type, indeks)));
    BandKolonne* kolonne = kolonner_.back().get();
    band_[0].kolonner.push_back(kolonne);
    Endret(); // the views ask for the layout as soon as the model tells them
    modell_->KolonnerLagtTil(indeks, indeks);
    return kolonne;
}

void BandGrid::FjernKolonner() {
    // The sort keys name column indices, so they go before the columns do.
    AvbrytRedigering();
    sortering_->SettNokler({});
    for (Band& band : band_)
        band.kolonner.clear();
    kolonner_.clear();
    const bool hadde = fokus_ >= 0;
    fokus_ = -1;
    Endret();
    modell_->KolonnerFjernet();
    // The focus event fires only when a focused column was lost.
    if (hadde)
        Varsle(VedFokusKolonneEndret);
}

BandKolonne* BandGrid::Kolonne(int indeks) const {
    return indeks >= 0 && indeks < AntallKolonner() ? kolonner_[static_cast<size_t>(indeks)].get()
                                                    : nullptr;
}

BandKolonne* BandGrid::FinnKolonne(std::string_view felt) const {
    for (const auto& kolonne : kolonner_)
        if (platform::LikUtenomStorSma(kolonne->Felt(), felt))
            return kolonne.get();
    return nullptr;
}

std::vector<BandKolonne*> BandGrid::VisteKolonner() const {
    // The shown columns in screen order: carriers and their lower lines are interleaved, and
    // hidden ones are left out.
    Beregn();
    return viste_;
}

void BandGrid::KolonneEndret() {
    Endret();
}

void BandGrid::FeltEndret() {
    // The model is told first: a changed field binding changes what the cells hold.
    modell_->KolonnerEndret();
    Endret();
}

void BandGrid::FlyttTilBand(BandKolonne& kolonne, int band) {
    // Moving a column to the band it is in, or to one that does not exist, does nothing. Otherwise
    // the column goes at the end of the new band.
    if (band < 0 || band >= AntallBand() || band == kolonne.band_)
        return;
    auto& gammel = band_[static_cast<size_t>(kolonne.band_)].kolonner;
    gammel.erase(std::find(gammel.begin(), gammel.end(), &kolonne));
    band_[static_cast<size_t>(band)].kolonner.push_back(&kolonne);
    kolonne.band_ = band;
    Endret();
}

int BandGrid::PlassIBand(const BandKolonne& kolonne) const {
    const auto& liste = band_[static_cast<size_t>(kolonne.band_)].kolonner;
    // The place is the column's position in its band's list, the order used to lay the band out.
    return static_cast<int>(std::find(liste.begin(), liste.end(), &kolonne) - liste.begin());
}

void BandGrid::FlyttIBand(BandKolonne& kolonne, int plass) {
    auto& liste = band_[static_cast<size_t>(kolonne.band_)].kolonner;
    liste.erase(std::find(liste.begin(), liste.end(), &kolonne));
    // The place is clamped after the removal, so any place past the end puts the column last. With
    // four columns, plass 9 becomes 3.
    plass = std::clamp(plass, 0, static_cast<int>(liste.size()));
    liste.insert(liste.begin() + plass, &kolonne);
    Endret();
}

// ---- Layout ----

void BandGrid::Endret() {
    // Many changes in one pass of the event loop lead to one queued OppdaterOppsett. showEvent or
    // SettFokusKolonne may lay out sooner because of utleggSkittent_, and the queued call then
    // finds nothing left to do.
    beregnet_ = false;
    utleggSkittent_ = true;
    if (utleggPlanlagt_)
        return;
    utleggPlanlagt_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (utleggSkittent_)
                OppdaterOppsett();
        },
        Qt::QueuedConnection);
}

bool BandGrid::Vises(const BandKolonne& kolonne) const {
    const Band& band = band_[static_cast<size_t>(kolonne.band_)];
    // A column shows only when both it and its band are visible.
    return kolonne.synlig_ && band.synlig;
}

// Builds the cache, in mutable members, that the other layout methods read. rekkefolge_ lists
// every column in header order. viste_ lists the shown columns. barer_ maps each column to the
// column it is drawn in, or -1 when hidden. nedre_ maps a carrier to its lower line, or -1. In a
// one-line band a hidden column keeps its place in rekkefolge_.
void BandGrid::Beregn() const {
    if (beregnet_)
        return;
    beregnet_ = true;
    const size_t antall = kolonner_.size();
    viste_.clear();
    rekkefolge_.clear();
    barer_.assign(antall, -1);
    nedre_.assign(antall, -1);
    for (const Band& band : band_) {
        if (band.linjer == 1) {
            for (BandKolonne* kolonne : band.kolonner) {
                rekkefolge_.push_back(kolonne->indeks_);
                if (Vises(*kolonne)) {
                    viste_.push_back(kolonne);
                    barer_[static_cast<size_t>(kolonne->indeks_)] = kolonne->indeks_;
                }
            }
            continue;
        }
        // Two lines: the n-th shown lower column stands under the n-th shown upper one.
        std::vector<BandKolonne*> ovre;
        std::vector<BandKolonne*> undre;
        std::vector<BandKolonne*> skjulte;
        for (BandKolonne* kolonne : band.kolonner) {
            if (!Vises(*kolonne))
                skjulte.push_back(kolonne);
            else
                (kolonne->linje_ == 0 ? ovre : undre).push_back(kolonne);
        }
        // An upper A and B with a lower C give the order A C B. C is drawn in A's column (barer_
        // of C is A, nedre_ of A is C), and B stands alone.
        for (size_t i = 0; i < ovre.size(); ++i) {
            BandKolonne* over = ovre[i];
            rekkefolge_.push_back(over->indeks_);
            viste_.push_back(over);
            barer_[static_cast<size_t>(over->indeks_)] = over->indeks_;
            if (i < undre.size()) {
                BandKolonne* under = undre[i];
                rekkefolge_.push_back(under->indeks_);
                viste_.push_back(under);
                barer_[static_cast<size_t>(under->indeks_)] = over->indeks_;
                nedre_[static_cast<size_t>(over->indeks_)] = under->indeks_;
            }
        }
        // Lower columns without an upper partner are not shown, even when they and their band are
        // visible. Like the hidden ones, they go after the band's shown columns.
        for (size_t i = ovre.size(); i < undre.size(); ++i)
            skjulte.push_back(undre[i]);
        for (BandKolonne* kolonne : skjulte)
            rekkefolge_.push_back(kolonne->indeks_);
    }
}

int BandGrid::Barer(int kolonne) const {
    Beregn();
    // -1 for hidden and out-of-range columns. Barer(i) == i means i holds a Qt column of its own.
    return kolonne >= 0 && kolonne < AntallKolonner() ? barer_[static_cast<size_t>(kolonne)] : -1;
}

int BandGrid::Nedre(int kolonne) const {
    Beregn();
    return kolonne >= 0 && kolonne < AntallKolonner() ? nedre_[static_cast<size_t>(kolonne)] : -1;
}

bool BandGrid::ErFast(int kolonne) const {
    // Only carriers of band 0 are fixed. A lower line of band 0 is drawn fixed inside its
    // carrier's cell without being fixed itself.
    return forsteFast_ && kolonne >= 0 && kolonne < AntallKolonner() &&
           kolonner_[static_cast<size_t>(kolonne)]->band_ == 0 && Barer(kolonne) == kolonne;
}

std::vector<int> BandGrid::BandBarere(int band) const {
    Beregn();
    std::vector<int> barere;
    // The band's carriers in the band's list order.
    for (const BandKolonne* kolonne : band_[static_cast<size_t>(band)].kolonner)
        if (barer_[static_cast<size_t>(kolonne->indeks_)] == kolonne->indeks_)
            barere.push_back(kolonne->indeks_);
    return barere;
}

// Where widths are shared out, a column without a minimum still keeps the header's floor, so
// that no column is squeezed out of sight.
int BandGrid::MinstBredde(int barer) const {
    int minst =
        std::max(Hode()->minimumSectionSize(), kolonner_[static_cast<size_t>(barer)]->minBredde_);
    // A carrier is as wide as both its lines need. With a header floor of 20, an upper minimum of
    // 30 and a lower one of 50, the result is 50.
    if (const int nedre = Nedre(barer); nedre >= 0)
        minst = std::max(minst, kolonner_[static_cast<size_t>(nedre)]->minBredde_);
    return minst;
}

void BandGrid::SettBarerBredde(int barer, int bredde) {
    kolonner_[static_cast<size_t>(barer)]->bredde_ = bredde;
    // Both lines share one Qt column, so both keep the same width.
    if (const int nedre = Nedre(barer); nedre >= 0)
        kolonner_[static_cast<size_t>(nedre)]->bredde_ = bredde;
}

// The columns' widths scaled to add up to `piksler`, each kept at its minimum or above: a
// column the scaling would take below its minimum stays there and the rest share what is left.
void BandGrid::SkalerBredder(const std::vector<int>& barere, int piksler) {
    // Repeats until no column is newly pinned. Each pass pins the minimums of the pinned columns,
    // gives what is left to the others in proportion to their widths, and pins any that would fall
    // below their minimum. For widths 100 and 20 with minimums 40, scaled to 120: the first pass
    // pins the second column, and then the first gets 80 of the 80 left. The loop ends because
    // each repeat pins one more column.
    if (barere.empty())
        return;
    const std::vector<int> bredder = Bredder(false);
    std::vector<bool> paMinst(barere.size(), false);
    double faktor = 0;
    int rest = 0;
    int frie = 0;
    for (bool endret = true; endret;) {
        endret = false;
        rest = piksler;
        double sum = 0;
        frie = 0;
        for (size_t j = 0; j < barere.size(); ++j) {
            if (paMinst[j]) {
                rest -= MinstBredde(barere[j]);
            } else {
                sum += bredder[static_cast<size_t>(barere[j])];
                ++frie;
            }
        }
        if (frie == 0)
            break;
        // When every free width is 0, the free columns share what is left equally. A negative rest
        // counts as 0.
        faktor = sum > 0 ? std::max(0, rest) / sum : 0;
        for (size_t j = 0; j < barere.size(); ++j) {
            const int i = barere[j];
            const double ny = sum > 0 ? bredder[static_cast<size_t>(i)] * faktor
                                      : static_cast<double>(rest) / frie;
            if (!paMinst[j] && ny < MinstBredde(i)) {
                paMinst[j] = true;
                endret = true;
            }
        }
    }
    // What the rounding leaves goes to the last column that is not at its minimum.
    int sisteFrie = -1;
    for (size_t j = 0; j < barere.size(); ++j) {
        const int i = barere[j];
        int ny = MinstBredde(i);
        if (!paMinst[j]) {
            ny = faktor > 0 ? static_cast<int>(std::floor(bredder[static_cast<size_t>(i)] * faktor))
                            : std::max(0, rest) / frie;
            rest -= ny;
            sisteFrie = i;
        }
        SettBarerBredde(i, ny);
    }
    // Flooring 50, 50 and 50 scaled to 100 gives 33, 33 and 33. The 1 pixel left goes to the last
    // one, which ends at 34.
    if (sisteFrie >= 0 && rest > 0)
        SettBarerBredde(sisteFrie, kolonner_[static_cast<size_t>(sisteFrie)]->bredde_ + rest);
}

void BandGrid::FrysBredder() {
    // Copies the widths on screen, scaled to fill if so set, into every carrier, so that later
    // scaling starts from what the user sees.
    const std::vector<int> vist = Bredder();
    for (int i = 0; i < AntallKolonner(); ++i)
        if (Barer(i) == i)
            SettBarerBredde(i, vist[static_cast<size_t>(i)]);
}

// With the columns filling the grid (their widths frozen as shown): the resized columns show
// `piksler` wide together, the columns after them share what is left of the grid's width (the
// columns before them when none follow), and the rest keep the width they show.
void BandGrid::GiResten(const std::vector<int>& barere, int piksler) {
    Beregn();
    const auto plass = [this](int kolonne) {
        return std::find(rekkefolge_.begin(), rekkefolge_.end(), kolonne) - rekkefolge_.begin();
    };
    // The resized columns are one band's carriers or a single one, next to each other, so the
    // first one's place splits the others into those before and those after.
    const auto forste = plass(barere.front()); // they stand side by side, in screen order
    std::vector<int> foer;
    std::vector<int> etter;
    for (const BandKolonne* kolonne : viste_) {
        const int i = kolonne->indeks_;
        if (Barer(i) == i && std::find(barere.begin(), barere.end(), i) == barere.end())
            (plass(i) > forste ? etter : foer).push_back(i);
    }
    // The columns after the resized ones share what is left, or, with none after, the columns
    // before them. The side that does not share keeps its width.
    const std::vector<int>& deler = etter.empty() ? foer : etter;
    const std::vector<int> bredder = Bredder(false);
    int andre = 0;
    for (const std::vector<int>* liste : {&foer, &etter})
        if (liste != &deler)
            for (int i : *liste)
                andre += bredder[static_cast<size_t>(i)];
    int egetMinst = 0;
    for (int i : barere)
        egetMinst += MinstBredde(i);
    int delersMinst = 0;
    for (int i : deler)
        delersMinst += MinstBredde(i);
    // The space for the resized columns and the sharers is the viewport's width less the side that
    // keeps its width.
    const int tilgjengelig = viewport()->width() - andre;
    // The resized columns may take at most what leaves the sharers their minimums, and at least
    // their own minimum, which wins if the two clash. A viewport of 800 with 200 kept, sharers'
    // minimums of 100 and an own minimum of 60 allows 60 to 500.
    piksler = std::max(std::min(piksler, tilgjengelig - delersMinst), egetMinst);
    SkalerBredder(barere, piksler);
    SkalerBredder(deler, tilgjengelig - piksler);
}

// Width of each column on screen: its own (or the wider of two stacked ones), the last column
// of a band widened to the band's minimum, and all scaled to the grid's width when asked.
std::vector<int> BandGrid::Bredder(bool fyll) const {
    // Only carriers get a width; the entry stays 0 for lower lines and hidden columns.
    Beregn();
    std::vector<int> bredder(kolonner_.size(), 0);
    std::vector<int> minst(kolonner_.size(), 0);
    std::vector<int> pa;
    for (const Band& band : band_) {
        int sum = 0;
        int siste = -1;
        for (const BandKolonne* kolonne : band.kolonner) {
            const int i = kolonne->indeks_;
            if (barer_[static_cast<size_t>(i)] != i)
                continue;
            int bredde = kolonne->bredde_;
            int min = kolonne->minBredde_;
            if (const int under = nedre_[static_cast<size_t>(i)]; under >= 0) {
                bredde = std::max(bredde, kolonner_[static_cast<size_t>(under)]->bredde_);
                min = std::max(min, kolonner_[static_cast<size_t>(under)]->minBredde_);
            }
            bredder[static_cast<size_t>(i)] = std::max(bredde, min);
            minst[static_cast<size_t>(i)] = min;
            sum += bredder[static_cast<size_t>(i)];
            siste = i;
            pa.push_back(i);
        }
        if (siste >= 0 && sum < band.minBredde)
            bredder[static_cast<size_t>(siste)] += band.minBredde - sum;
    }
    // When filling, each carrier is scaled by viewport / sum and floored, but kept at its minimum.
    // The last shown carrier is then set to fill what remains of the viewport, though never below
    // its minimum.
    if (fyll && fyllBredde_ && !pa.empty()) {
        int sum = 0;
        for (int i : pa)
            sum += bredder[static_cast<size_t>(i)];
        const int tilgjengelig = viewport()->width();
        if (sum > 0 && tilgjengelig > 0) {
            const double faktor = static_cast<double>(tilgjengelig) / sum;
            int brukt = 0;
            for (int i : pa) {
                auto& bredde = bredder[static_cast<size_t>(i)];
                bredde = std::max(minst[static_cast<size_t>(i)],
                                  static_cast<int>(std::floor(bredde * faktor)));
                brukt += bredde;
            }
            auto& siste = bredder[static_cast<size_t>(pa.back())];
            siste = std::max(minst[static_cast<size_t>(pa.back())], siste + tilgjengelig - brukt);
        }
    }
    return bredder;
}

void BandGrid::BrukBredder() {
    QScopedValueRollback<bool> vakt(iUtlegg_, true);
    const std::vector<int> bredder = Bredder();
    for (int i = 0; i < AntallKolonner(); ++i) {
        const int bredde = bredder[static_cast<size_t>(i)];
        // Widths of 0 mark columns without a Qt column of their own; these sections are left
        // alone.
        if (bredde <= 0)
            continue;
        // A section is resized only when its size differs, and the resizes run under iUtlegg_, so
        // the sectionResized handler ignores them.
        if (horizontalHeader()->sectionSize(i) != bredde)
            horizontalHeader()->resizeSection(i, bredde);
        if (fast_->horizontalHeader()->sectionSize(i) != bredde)
            fast_->horizontalHeader()->resizeSection(i, bredde);
    }
    OppdaterFastDel();
}

void BandGrid::OppdaterOppsett() {
    // The flags are cleared first, so changes made during the layout call Endret again and queue a
    // fresh pass.
    utleggPlanlagt_ = false;
    utleggSkittent_ = false;
    QScopedValueRollback<bool> vakt(iUtlegg_, true);
    Beregn();
    QHeaderView* hode = horizontalHeader();
    QHeaderView* fastHode = fast_->horizontalHeader();
    // Placing rekkefolge_ one position at a time, from the left: moving a section from a later
    // index to plass shifts only the sections after plass, so the positions already placed stay
    // put. Both headers get the same order.
    for (size_t plass = 0; plass < rekkefolge_.size(); ++plass) {
        const int kolonne = rekkefolge_[plass];
        for (QHeaderView* h : {hode, fastHode}) {
            const int fra = h->visualIndex(kolonne);
            if (fra != static_cast<int>(plass))
                h->moveSection(fra, static_cast<int>(plass));
        }
    }
    for (int i = 0; i < AntallKolonner(); ++i) {
        const bool pa = Barer(i) == i;
        // The scrolling header shows every carrier, and the fixed header only the fixed ones.
        if (hode->isSectionHidden(i) == pa)
            hode->setSectionHidden(i, !pa);
        const bool fast = ErFast(i);
        if (fastHode->isSectionHidden(i) == fast)
            fastHode->setSectionHidden(i, !fast);
    }
    // The model is told before the widths are applied, and the views are repainted last.
    modell_->KolonnerEndret();
    BrukBredder();
    updateGeometries();
    hode->updateGeometry();
    fastHode->updateGeometry();
    hode->viewport()->update();
    fastHode->viewport()->update();
    viewport()->update();
    fast_->viewport()->update();
}

void BandGrid::OppdaterFastDel() {
    // The fixed part is as wide as the fixed sections in the scrolling header; with none, it is
    // hidden.
    int bredde = 0;
    if (forsteFast_)
        for (int i = 0; i < AntallKolonner(); ++i)
            if (ErFast(i))
                bredde += horizontalHeader()->sectionSize(i);
    fastBredde_ = bredde;
    if (bredde <= 0) {
        fast_->hide();
        return;
    }
    // The fixed part's header is as tall as the main one, its top-left is inside the frame, and
    // its scroll position is copied, so its rows line up with the scrolling rows.
    fast_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    fast_->setGeometry(frameWidth(), frameWidth(), bredde,
                       viewport()->height() + horizontalHeader()->height());
    fast_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    fast_->show();
    // The scrolling part's header is a later child and would lie over the fixed captions.
    fast_->raise();
}

void BandGrid::updateGeometries() {
    QTableView::updateGeometries();
    OppdaterFastDel();
}

void BandGrid::resizeEvent(QResizeEvent* hendelse) {
    QTableView::resizeEvent(hendelse);
    OppdaterFastDel();
}

bool BandGrid::viewportEvent(QEvent* hendelse) {
    const bool svar = QTableView::viewportEvent(hendelse);
    // When filling, a resized viewport shares its new width out again. This is skipped while the
    // grid lays itself out, since that resizes the viewport too.
    if (hendelse->type() == QEvent::Resize && fyllBredde_ && !iUtlegg_)
        BrukBredder();
    return svar;
}

void BandGrid::showEvent(QShowEvent* hendelse) {
    // A queued layout that has not run yet is applied before the first paint.
    if (utleggSkittent_)
        OppdaterOppsett();
    QTableView::showEvent(hendelse);
}

// ---- Looks ----

void BandGrid::changeEvent(QEvent* hendelse) {
    QTableView::changeEvent(hendelse);
    // A height that was set explicitly stays through font changes.
    if (hendelse->type() == QEvent::FontChange && !radHoydeGitt_)
        SettRadHoyde(0);
}

void BandGrid::SettRadHoyde(int piksler) {
    radHoydeGitt_ = piksler > 0;
    // A height of 0 or less follows the font: a font 16 pixels high gives rows of 20.
    radHoyde_ = piksler > 0 ? piksler : fontMetrics().height() + 4;
    for (QTableView* visning : {static_cast<QTableView*>(this), static_cast<QTableView*>(fast_)}) {
        QHeaderView* rader = visning->verticalHeader();
        // A minimum of 1 lets small set heights through. Fixed mode stops rows being resized by
        // hand, and both views get the same height so their rows line up.
        rader->setMinimumSectionSize(1);
        rader->setSectionResizeMode(QHeaderView::Fixed);
        rader->setDefaultSectionSize(radHoyde_);
    }
}

void BandGrid::SettFetCelleTekst(bool fet) {
    fetCelleTekst_ = fet;
    viewport()->update();
    fast_->viewport()->update();
}

void BandGrid::SettRadLinjeBredde(int piksler) {
    radLinjeBredde_ = std::max(1, piksler);
    viewport()->update();
    fast_->viewport()->update();
}

void BandGrid::SettLinjeFarge(const QColor& farge) {
    // The grid lines' colour is the style's to give; a style sheet is how a view asks for
    // another (the fixed part, a child, inherits it).
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(farge.name()));
}

void BandGrid::SettTomFlateFarge(const QColor& farge) {
    // Base is what a viewport shows below the last row, in both parts.
    for (QWidget* flate : {viewport(), fast_->viewport()}) {
        QPalette palett = flate->palette();
        palett.setColor(QPalette::Base, farge);
        flate->setPalette(palett);
    }
}

void BandGrid::SettFyllBredde(bool fyll) {
    fyllBredde_ = fyll;
    Endret();
}

void BandGrid::SettRedigerVedKlikk(bool rediger) {
    redigerVedKlikk_ = rediger;
}

void BandGrid::SettSorterbar(bool sorterbar) {
    sorterbar_ = sorterbar;
}

void BandGrid::SettHeleRader(bool hele) {
    heleRader_ = hele;
    // Whole-row mode takes no editing (KanRedigere refuses), so an open edit is dropped.
    if (hele)
        AvbrytRedigering();
    const auto atferd = hele ? SelectRows : SelectItems;
    setSelectionBehavior(atferd);
    fast_->setSelectionBehavior(atferd);
    // The current cell is selected again with the new flags, so the selection matches the mode at
    // once.
    if (currentIndex().isValid())
        selectionModel()->select(currentIndex(), Utvalg());
    viewport()->update();
    fast_->viewport()->update();
}

QItemSelectionModel::SelectionFlags BandGrid::Utvalg() const {
    // In whole-row mode a selection always covers the current row.
    return heleRader_ ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                      : QItemSelectionModel::ClearAndSelect;
}

// ---- Sorting ----

void BandGrid::Sorter(BandKolonne* kolonne, Qt::SortOrder rekkefolge, bool leggTil) {
    if (!kolonne)
        return;
    // An open edit is written before the rows reorder.
    AvsluttRedigering();
    std::vector<BandSortering::Nokkel> nokler =
        leggTil ? sortering_->Nokler() : std::vector<BandSortering::Nokkel>{};
    // With leggTil, the keys already there stay. A key for a column already sorted keeps its
    // priority and only changes its order, and a new key goes last, least significant. Without
    // leggTil, the column becomes the only key.
    auto funnet = std::find_if(nokler.begin(), nokler.end(),
                               [&](const auto& n) { return n.kolonne == kolonne->Indeks(); });
    if (funnet != nokler.end())
        funnet->rekkefolge = rekkefolge;
    else
        nokler.push_back({kolonne->Indeks(), rekkefolge});
    sortering_->SettNokler(std::move(nokler));
    horizontalHeader()->viewport()->update();
    fast_->horizontalHeader()->viewport()->update();
    // The current row may have moved in the new order, so it is scrolled back into view.
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

void BandGrid::FjernSortering() {
    sortering_->SettNokler({});
    horizontalHeader()->viewport()->update();
    fast_->horizontalHeader()->viewport()->update();
}

std::vector<std::pair<BandKolonne*, Qt::SortOrder>> BandGrid::Sortering() const {
    std::vector<std::pair<BandKolonne*, Qt::SortOrder>> svar;
    for (const auto& nokkel : sortering_->Nokler())
        svar.emplace_back(Kolonne(nokkel.kolonne), nokkel.rekkefolge);
    return svar;
}

void BandGrid::HodeKlikket(int kolonne, bool leggTil) {
    if (!sorterbar_ || !Kolonne(kolonne))
        return;
    // A click on a column already sorted turns its order; any other starts ascending.
    Qt::SortOrder rekkefolge = Qt::AscendingOrder;
    const auto& nokler = sortering_->Nokler();
    const auto funnet = std::find_if(nokler.begin(), nokler.end(),
                                     [&](const auto& n) { return n.kolonne == kolonne; });
    // Turning happens only when clicking the only key, or when adding to the keys. A plain click
    // on one of several keys makes that column the only key, ascending: with A and B both
    // ascending, a plain click on B sorts by B ascending alone.
    if (funnet != nokler.end() && (leggTil || nokler.size() == 1))
        rekkefolge =
            funnet->rekkefolge == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    Sorter(Kolonne(kolonne), rekkefolge, leggTil);
}

// ---- Focus and the current row ----

BandKolonne* BandGrid::FokusKolonne() const {
    return Kolonne(fokus_);
}

int BandGrid::FokusPosisjon() const {
    Beregn();
    // -1 when the focus column is not shown.
    const auto funnet = std::find(viste_.begin(), viste_.end(), FokusKolonne());
    return funnet == viste_.end() ? -1 : static_cast<int>(funnet - viste_.begin());
}

void BandGrid::SettFokusPosisjon(int posisjon) {
    Beregn();
    if (posisjon < 0 || posisjon >= static_cast<int>(viste_.size()))
        return;
    SettFokusKolonne(viste_[static_cast<size_t>(posisjon)]);
}

void BandGrid::SettFokusKolonne(BandKolonne* kolonne) {
    // Hidden columns never take the focus.
    if (!kolonne || Barer(kolonne->Indeks()) < 0)
        return;
    if (utleggSkittent_)
        OppdaterOppsett();
    // The row is the current one; with none, the table's record mapped through the sorting; with
    // neither, row 0.
    int rad = VistRad();
    if (rad < 0 && tabell_ && tabell_->RecNo() >= 0 && tabell_->RecNo() < modell_->rowCount())
        rad = sortering_->mapFromSource(modell_->index(tabell_->RecNo(), 0)).row();
    SettAktivCelle(std::max(rad, 0), kolonne->Indeks());
}

int BandGrid::VistRad() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

QString BandGrid::CelleTekst(int vistRad, const BandKolonne& kolonne) const {
    // For the cell being edited, the editor's text, with typing not yet written, is returned
    // instead of the stored value.
    if (editor_ && editorKolonne_ == &kolonne && vistRad == VistRad())
        return lumo::EditorTekst(editor_);
    return sortering_->index(vistRad, kolonne.Indeks()).data(Qt::DisplayRole).toString();
}

QColor BandGrid::CelleFarge(int vistRad, const BandKolonne& kolonne) const {
    QColor farge =
        kolonne.Farge().isValid() ? kolonne.Farge() : QApplication::palette().color(QPalette::Base);
    const QModelIndex kilde = sortering_->mapToSource(sortering_->index(vistRad, kolonne.Indeks()));
    // The paint hook gets the row of the unsorted model, as it does when painting.
    if (VedTegnCelle && kilde.isValid())
        KjorTegnekrok(kilde.row(), kolonne, farge);
    return farge;
}

int BandGrid::AntallRader() const {
    return sortering_->rowCount();
}

void BandGrid::SettVistRad(int rad) {
    const int kolonne = Fokus();
    if (rad < 0 || rad >= AntallRader() || kolonne < 0)
        return;
    SettAktivCelle(rad, kolonne);
}

int BandGrid::Fokus() const {
    // Without a focused column, the first shown column stands in; with none shown, -1.
    if (fokus_ >= 0)
        return fokus_;
    Beregn();
    return viste_.empty() ? -1 : viste_.front()->Indeks();
}

void BandGrid::SettAktivCelle(int vistRad, int kolonne) {
    // Qt knows only the carrier, so both lines of a two-line cell map to one model index.
    const int barer = Barer(kolonne);
    if (barer < 0)
        return;
    const QModelIndex mal = sortering_->index(vistRad, barer);
    // With no rows there is no index to make current. Only fokus_ changes, and the column is
    // chosen for when rows come.
    if (!mal.isValid()) {
        // No rows: the column is focused for when rows come.
        if (kolonne != fokus_) {
            fokus_ = kolonne;
            Varsle(VedFokusKolonneEndret);
        }
        return;
    }
    if (mal == currentIndex()) {
        if (kolonne != fokus_) {
            // The other line of the same cell.
            if (EditorApen() && !AvsluttRedigering())
                return;
            fokus_ = kolonne;
            viewport()->update();
            fast_->viewport()->update();
            Varsle(VedFokusKolonneEndret);
        }
        scrollTo(mal);
        return;
    }
    // currentChanged runs inside setCurrentIndex and reads onsketFokus_ to pick the line. The
    // rollback clears it once setCurrentIndex returns.
    QScopedValueRollback<int> onsket(onsketFokus_, kolonne);
    selectionModel()->setCurrentIndex(mal, Utvalg());
}

void BandGrid::currentChanged(const QModelIndex& ny, const QModelIndex& forrige) {
    // An editor of the fixed part is written before anything moves; the scrolling part's own
    // editor is written by Qt just below, while the focus and the table still point at the
    // cell it belongs to.
    if (EditorApen() && editorDelegat_ == fastDelegat_)
        AvsluttRedigering();
    QTableView::currentChanged(ny, forrige);

    int nyFokus = fokus_;
    if (ny.isValid())
        nyFokus =
            onsketFokus_ >= 0 && Barer(onsketFokus_) == ny.column() ? onsketFokus_ : ny.column();
    const bool byttet = nyFokus != fokus_;
    fokus_ = nyFokus;
    // While the grid writes, its own writes must not move the table's record. A GoTo that fails is
    // reported, and the view keeps the new cell.
    if (ny.isValid() && tabell_ && !skriver_) {
        const int rad = sortering_->mapToSource(ny).row();
        if (rad != tabell_->RecNo()) {
            try {
                tabell_->GoTo(rad);
            } catch (const std::exception& feil) {
                MeldFeil(platform::TilQt(feil.what()));
            }
        }
    }
    fast_->viewport()->update();
    if (byttet)
        Varsle(VedFokusKolonneEndret);
}

void BandGrid::TabellMarkorFlyttet() {
    // The table's record moved from elsewhere. The current row follows it, keeping the focused
    // line, unless this grid is writing.
    if (skriver_ || !tabell_)
        return;
    const int rad = tabell_->RecNo();
    if (rad < 0 || rad >= modell_->rowCount())
        return;
    const QModelIndex vist = sortering_->mapFromSource(modell_->index(rad, 0));
    // A row that is already current is left as it is, so its focused line is not reset.
    if (!vist.isValid() || (currentIndex().isValid() && currentIndex().row() == vist.row()))
        return;
    const int kolonne = Barer(Fokus());
    if (kolonne < 0)
        return;
    QScopedValueRollback<int> onsket(onsketFokus_, Fokus());
    selectionModel()->setCurrentIndex(vist.siblingAtColumn(kolonne), Utvalg());
}

// After the proxy resets, which is also how the table ends a pause, painting is turned back on and
// the current cell is set again at the table's record and the focused line.
void BandGrid::EtterNullstilling() {
    OppdaterTegning();
    if (!tabell_)
        return;
    const int rad = tabell_->RecNo();
    const int kolonne = Barer(Fokus());
    if (rad < 0 || rad >= modell_->rowCount() || kolonne < 0)
        return;
    const QModelIndex vist = sortering_->mapFromSource(modell_->index(rad, kolonne));
    QScopedValueRollback<int> onsket(onsketFokus_, Fokus());
    selectionModel()->setCurrentIndex(vist, Utvalg());
}

// Tab, Shift+Tab and Enter: to the next cell that Tab reaches, on to the next row after the
// last one (back to the previous row before the first).
void BandGrid::Flytt(int retning) {
    Beregn();
    const int rader = sortering_->rowCount();
    if (rader == 0)
        return;
    // The search runs over viste_ and skips columns that are not tab stops. With stops at
    // positions 0 and 2 of 3 and the focus on 2, Tab goes to position 0 on the next row. There is
    // no wrap past the last row or before the first.
    int rad = std::max(0, VistRad());
    const int plass = FokusPosisjon();
    const int antall = static_cast<int>(viste_.size());
    auto tabstopp = [&](int i) { return viste_[static_cast<size_t>(i)]->TabStopp(); };
    if (retning > 0) {
        for (int i = plass + 1; i < antall; ++i)
            if (tabstopp(i))
                return SettAktivCelle(rad, viste_[static_cast<size_t>(i)]->Indeks());
        if (rad + 1 >= rader)
            return;
        ++rad;
        for (int i = 0; i < antall; ++i)
            if (tabstopp(i))
                return SettAktivCelle(rad, viste_[static_cast<size_t>(i)]->Indeks());
    } else {
        // With no focused position, Shift+Tab starts from the row's end.
        for (int i = (plass < 0 ? antall : plass) - 1; i >= 0; --i)
            if (tabstopp(i))
                return SettAktivCelle(rad, viste_[static_cast<size_t>(i)]->Indeks());
        if (rad == 0)
            return;
        --rad;
        for (int i = antall - 1; i >= 0; --i)
            if (tabstopp(i))
                return SettAktivCelle(rad, viste_[static_cast<size_t>(i)]->Indeks());
    }
}

// Up and Down within a band of two lines: between the lines first, then to the next row.
bool BandGrid::FlyttLinje(int retning) {
    // Returns false for one-line columns, so the caller falls back to Qt's own up and down keys.
    const int barer = Barer(fokus_);
    const int nedre = Nedre(barer);
    if (nedre < 0 || VistRad() < 0)
        return false;
    const int rad = VistRad();
    const bool paNedre = fokus_ == nedre;
    if (retning > 0) {
        // Down on the upper line goes to the lower line; down on the lower line goes to the upper
        // line of the next row. At the last row nothing moves, but the key still counts as
        // handled.
        if (!paNedre)
            SettAktivCelle(rad, nedre);
        else if (rad + 1 < sortering_->rowCount())
            SettAktivCelle(rad + 1, barer);
    } else {
        if (paNedre)
            SettAktivCelle(rad, barer);
        else if (rad > 0)
            SettAktivCelle(rad - 1, nedre);
    }
    return true;
}

int BandGrid::MalKolonne(const QModelIndex& indeks) const {
    if (!indeks.isValid())
        return -1;
    // On the current cell, the focused line speaks for the cell; on any other cell, the index's
    // own column does.
    if (indeks == currentIndex() && fokus_ >= 0 && Barer(fokus_) == indeks.column())
        return fokus_;
    return indeks.column();
}

int BandGrid::KolonneVed(const QAbstractItemView& visning, const QPoint& punkt) const {
    const QModelIndex indeks = visning.indexAt(punkt);
    if (!indeks.isValid())
        return -1;
    const int nedre = Nedre(indeks.column());
    if (nedre >= 0) {
        const QRect rekt = visning.visualRect(indeks);
        // A point in the lower half of a two-line cell hits the lower column: for a cell whose top
        // is 0 and height 40, y from 20 on.
        if (punkt.y() >= rekt.top() + rekt.height() / 2)
            return nedre;
    }
    return indeks.column();
}

void BandGrid::ForTrykk(const QAbstractItemView& visning, const QPoint& punkt) {
    // The press's column is requested before Qt makes the cell current, so currentChanged picks
    // the clicked line.
    onsketFokus_ = KolonneVed(visning, punkt);
}

void BandGrid::EtterTrykk(const QAbstractItemView& visning, const QPoint& punkt) {
    const int mal = onsketFokus_;
    onsketFokus_ = -1;
    const QModelIndex indeks = visning.indexAt(punkt);
    // A click on the cell that was already current causes no currentChanged, so the line is
    // switched here when the click hit the other line.
    if (mal >= 0 && indeks.isValid() && indeks == currentIndex() && mal != fokus_)
        SettAktivCelle(indeks.row(), mal);
}

void BandGrid::scrollTo(const QModelIndex& indeks, ScrollHint hint) {
    if (!indeks.isValid())
        return;
    // Fixed columns are always in view, so any sideways scroll Qt makes for them is undone.
    if (ErFast(indeks.column())) {
        // The fixed part is always in view sideways; only the rows may have to scroll.
        const int sideveis = horizontalScrollBar()->value();
        QTableView::scrollTo(indeks, hint);
        horizontalScrollBar()->setValue(sideveis);
        return;
    }
    QTableView::scrollTo(indeks, hint);
    const int fast = FastBredde();
    const QRect rekt = visualRect(indeks);
    // A cell that Qt scrolled to sits under the fixed part when its left edge is less than the
    // fixed width. With a fixed width of 120 and a left edge of 80, the view scrolls back 40 more
    // pixels.
    if (fast > 0 && rekt.left() < fast)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (fast - rekt.left()));
}

// Typed letters do not jump to rows; with AnyKeyPressed they open an editor instead.
void BandGrid::keyboardSearch(const QString&) {}

QWidget* BandGrid::CelleFlate(const BandKolonne& kolonne) const {
    // Cells of fixed columns are painted in the fixed part's viewport.
    return ErFast(Barer(kolonne.Indeks())) ? fast_->viewport() : viewport();
}

QRect BandGrid::CelleRekt(int vistRad, const BandKolonne& kolonne) const {
    const int barer = Barer(kolonne.Indeks());
    if (barer < 0)
        return {};
    const QModelIndex indeks = sortering_->index(vistRad, barer);
    QRect rekt = ErFast(barer) ? fast_->visualRect(indeks) : visualRect(indeks);
    // The same half split as the delegate's paint and editor placement, in the coordinates of the
    // part that shows the column.
    if (Nedre(barer) >= 0) {
        const int midt = rekt.top() + rekt.height() / 2;
        if (kolonne.Indeks() == barer)
            rekt.setBottom(midt - 1);
        else
            rekt.setTop(midt);
    }
    return rekt;
}

// ---- Keys and mouse ----

bool BandGrid::EditorHarFokus() const {
    if (!editor_)
        return false;
    const QWidget* fokus = QApplication::focusWidget();
    // The focus counts when it is in the editor or any child of it, such as a drop-down box's
    // line.
    return fokus && (fokus == editor_ || editor_->isAncestorOf(fokus));
}

bool BandGrid::event(QEvent* hendelse) {
    // A key that an open editor let through has been before the handler already.
    if (hendelse->type() == QEvent::KeyPress && !EditorHarFokus() &&
        KjorTastekrok(static_cast<QKeyEvent&>(*hendelse)))
        return true;
    return QTableView::event(hendelse);
}

void BandGrid::keyPressEvent(QKeyEvent* hendelse) {
    // Keys held with Ctrl or Alt go to Qt unchanged.
    const bool ctrlAlt = hendelse->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    switch (hendelse->key()) {
    case Qt::Key_Tab:
        if (ctrlAlt)
            break;
        Flytt(hendelse->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
        hendelse->accept();
        return;
    case Qt::Key_Backtab:
        if (ctrlAlt)
            break;
        Flytt(-1);
        hendelse->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With an edit open, Enter writes first; a failed write keeps the editor and the cell.
        if (EditorApen() && !AvsluttRedigering()) {
            hendelse->accept();
            return;
        }
        Flytt(1);
        hendelse->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // In whole-row mode, up and down move whole rows the Qt way.
        if (!ctrlAlt && !heleRader_ && FlyttLinje(hendelse->key() == Qt::Key_Down ? 1 : -1)) {
            hendelse->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(hendelse);
}

void BandGrid::mousePressEvent(QMouseEvent* hendelse) {
    const QPoint punkt = hendelse->position().toPoint();
    ForTrykk(*this, punkt);
    QTableView::mousePressEvent(hendelse);
    EtterTrykk(*this, punkt);
}

void BandGrid::mouseReleaseEvent(QMouseEvent* hendelse) {
    QTableView::mouseReleaseEvent(hendelse);
    // Only a plain left click on the cell that was already current opens the editor, so the first
    // click on a cell only makes it current.
    if (!redigerVedKlikk_ || hendelse->button() != Qt::LeftButton || EditorApen())
        return;
    const QModelIndex indeks = indexAt(hendelse->position().toPoint());
    if (indeks.isValid() && indeks == currentIndex())
        AapneEditor();
}

// ---- Editing ----

bool BandGrid::KanRedigere(const QModelIndex& indeks) const {
    // Nothing is editable in whole-row mode, without a table, or while the table is not active.
    if (heleRader_ || !indeks.isValid() || !tabell_ || !tabell_->Active())
        return false;
    // MalKolonne picks the focused line of a two-line cell.
    const BandKolonne* kolonne = Kolonne(MalKolonne(indeks));
    // A hidden column may still hold the current cell; it takes no typing.
    return kolonne && !kolonne->KunLes() && Barer(kolonne->Indeks()) >= 0;
}

bool BandGrid::edit(const QModelIndex& indeks, EditTrigger utloser, QEvent* hendelse) {
    if (!KanRedigere(indeks))
        return false;
    // Stays set for the whole edit call, including nested ones, so that setEditorData and the
    // delegate's filter see that a typed key started the edit.
    QScopedValueRollback<bool> videre(videresendt_, videresendt_ || utloser == AnyKeyPressed);
    // A fixed column is edited by the fixed view, so the editor opens in the viewport that shows
    // it.
    if (ErFast(indeks.column()))
        return fast_->RedigerFraGrid(indeks, utloser, hendelse);
    return QTableView::edit(indeks, utloser, hendelse);
}

void BandGrid::AapneEditor() {
    if (EditorApen() || !currentIndex().isValid())
        return;
    // AllEditTriggers opens the editor whatever edit triggers the view has.
    edit(currentIndex(), AllEditTriggers, nullptr);
}

void BandGrid::EditorApnet(QWidget* editor, BandKolonne& kolonne, BandDelegat& delegat) {
    editor_ = editor;
    editorKolonne_ = &kolonne;
    editorDelegat_ = &delegat;
}

void BandGrid::EditorLukket(QWidget* editor) {
    // Only the current editor clears the record, so a late close of an editor already replaced
    // does no harm.
    if (editor != editor_)
        return;
    editor_ = nullptr;
    editorKolonne_ = nullptr;
    editorDelegat_ = nullptr;
}

BandKolonne* BandGrid::EditorKolonne(const QWidget* editor) const {
    return editor && editor == editor_ ? editorKolonne_ : nullptr;
}

// Returns false when the write failed; the editor then stays open with the user's text. The editor
// is held through QPointer and closed only if it still exists after the write.
bool BandGrid::AvsluttRedigering() {
    if (!editor_)
        return true;
    QPointer<QWidget> editor = editor_;
    BandDelegat* delegat = editorDelegat_;
    const bool haddeFokus = EditorHarFokus();
    feilet_ = false;
    delegat->Skriv(editor);
    if (feilet_)
        return false;
    // Closing moves the focus, and what the focus leaves may try to end the edit again; it
    // finds none open.
    EditorLukket(editor);
    if (editor)
        delegat->Lukk(editor);
    // The focus goes back to the grid only when the editor had it, so a close caused by a click
    // elsewhere does not pull the focus back.
    if (haddeFokus)
        setFocus();
    return true;
}

void BandGrid::AvbrytRedigering() {
    // Closes without writing.
    if (!editor_)
        return;
    QPointer<QWidget> editor = editor_;
    BandDelegat* delegat = editorDelegat_;
    const bool haddeFokus = EditorHarFokus();
    EditorLukket(editor);
    delegat->Lukk(editor);
    if (haddeFokus)
        setFocus();
}

QString BandGrid::EditorTekst() const {
    return editor_ ? lumo::EditorTekst(editor_) : QString();
}

int BandGrid::EditorMarkor() const {
    return editor_ ? lumo::EditorMarkor(editor_) : 0;
}

QString BandGrid::EditorMarkertTekst() const {
    return editor_ ? lumo::EditorMarkertTekst(editor_) : QString();
}

bool BandGrid::EditorPaaForsteLinje() const {
    return editor_ && lumo::EditorPaaForsteLinje(editor_);
}

bool BandGrid::EditorPaaSisteLinje() const {
    return editor_ && lumo::EditorPaaSisteLinje(editor_);
}

bool BandGrid::EditorTast(QWidget* editor, QKeyEvent& tast) {
    // Returns true when the grid used the key, so the editor never sees it.
    const bool ctrlAlt = tast.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const bool flereLinjer = qobject_cast<FlerlinjeEditor*>(editor) != nullptr;
    switch (tast.key()) {
    case Qt::Key_Escape:
        AvbrytRedigering();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (ctrlAlt)
            return false;
        // A failed write keeps the editor open, and the cell does not move.
        if (AvsluttRedigering())
            Flytt(tast.key() == Qt::Key_Backtab || tast.modifiers().testFlag(Qt::ShiftModifier)
                      ? -1
                      : 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves on as in any cell; a line break is typed with Ctrl or Shift held.
        if (flereLinjer && tast.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
            return false;
        if (AvsluttRedigering())
            Flytt(1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A drop-down box would step through its list; in a grid these keys move the row.
        if (!qobject_cast<ValgEditor*>(editor) || ctrlAlt)
            return false;
        // The key is replayed on the grid after the write, so it moves the row as it would with no
        // editor open.
        if (AvsluttRedigering()) {
            QKeyEvent kopi(QEvent::KeyPress, tast.key(), tast.modifiers());
            keyPressEvent(&kopi);
        }
        return true;
    default:
        return false;
    }
}

void BandGrid::SkrivFraEditor(QWidget* editor, const QModelIndex& indeks) {
    const BandKolonne* kolonne = EditorKolonne(editor);
    // An editor that is no longer current, a missing table or an invalid index writes nothing.
    if (!kolonne || !tabell_ || !indeks.isValid())
        return;
    // The proxy's row is mapped to the model's row before reading or writing.
    const int rad = sortering_->mapToSource(indeks).row();
    const QString tekst = lumo::EditorTekst(editor);
    const bool flereLinjer = kolonne->Redigering() == BandKolonne::Type::Flerlinje;
    // Til1252Linjer is used for multi-line columns and Til1252 for the rest; an empty result means
    // the text could not be converted.
    auto verdi = flereLinjer ? platform::Til1252Linjer(tekst) : platform::Til1252(tekst);
    if (!verdi) {
        // A text that cannot be stored keeps the editor open through feilet_, which
        // AvsluttRedigering checks.
        feilet_ = true;
        MeldFeil(QStringLiteral("Teksten har tegn som ikke kan lagres."));
        return;
    }
    // Blanks typed into a number cell empty it, as they would a text cell, and count as a
    // change even where the cell was empty: the handler decides what emptying means.
    const bool tomtTall = ErTallfelt(*kolonne) && !verdi->empty() &&
                          std::all_of(verdi->begin(), verdi->end(),
                                      [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    // A text of several lines is unchanged when its lines are: the editor gives CR LF where the
    // table may hold another line break (LF CR in composed remarks).
    const std::string gammel = modell_->Verdi(rad, kolonne->Indeks());
    // Unless the grid treats typing as a change (skrevetErEndring_) and the editor was typed into,
    // an unchanged value writes nothing.
    if (tomtTall)
        verdi->clear();
    else if (!(skrevetErEndring_ && lumo::EditorSkrevetI(editor)) &&
             (*verdi == gammel || (flereLinjer && tekst == platform::TilQtLinjer(gammel))))
        return;
    forrigeVerdi_ = gammel;
    // While writing, currentChanged and TabellMarkorFlyttet leave the table's record alone.
    QScopedValueRollback<bool> vakt(skriver_, true);
    try {
        // Write, then the handler, then posting: a failure at any step cancels the table's edit.
        // Only a failed write sets feilet_; after a failing handler or post, the editor still
        // closes.
        modell_->Skriv(rad, *kolonne, *verdi);
    } catch (const std::exception& feil) {
        feilet_ = true;
        if (tabell_->IsEditing())
            tabell_->Cancel();
        MeldFeil(platform::TilQt(feil.what()));
        return;
    }
    try {
        if (VedRedigert)
            VedRedigert();
    } catch (const std::exception& feil) {
        // The handler checks the value; one that failed has not passed it, so it is dropped.
        if (tabell_->IsEditing())
            tabell_->Cancel();
        MeldFeil(platform::TilQt(feil.what()));
        return;
    }
    try {
        if (tabell_->IsEditing())
            tabell_->Post();
    } catch (const std::exception& feil) {
        if (tabell_->IsEditing())
            tabell_->Cancel();
        MeldFeil(platform::TilQt(feil.what()));
    }
}

const FeltDef* BandGrid::Feltdef(const BandKolonne& kolonne) const {
    // Null without a table or when the table has no field of the column's name.
    if (!tabell_)
        return nullptr;
    const int felt = tabell_->FinnFelt(kolonne.Felt());
    return felt < 0 ? nullptr : &tabell_->Felter()[static_cast<size_t>(felt)];
}

bool BandGrid::ErTallfelt(const BandKolonne& kolonne) const {
    const FeltDef* def = Feltdef(kolonne);
    return def && def->type == FeltType::Heltall;
}

int BandGrid::MaksLengde(const BandKolonne& kolonne) const {
    const FeltDef* def = Feltdef(kolonne);
    if (!def || def->type != FeltType::Tekst)
        return 0;
    const int egen = kolonne.MaksLengde();
    // A column limit of 0 takes the field's size. With a field size of 30, a limit of 10 gives 10,
    // and a limit of 50 gives 30.
    return egen > 0 ? std::min(egen, def->storrelse) : def->storrelse;
}

void BandGrid::ValgLukket(ValgEditor* editor, int valg) {
    if (editor != editor_ || !editorKolonne_)
        return;
    QString verdi = editor->itemText(valg);
    // The handler may change the value or refuse it. A refusal, including one by exception, puts
    // the list's text back and leaves the edit open.
    bool godta = true;
    if (editorKolonne_->VedValgLukket) {
        try {
            editorKolonne_->VedValgLukket(verdi, godta);
        } catch (const std::exception& feil) {
            godta = false;
            MeldFeil(platform::TilQt(feil.what()));
        }
    }
    if (!godta) {
        editor->setEditText(editor->TekstForListe());
        return;
    }
    editor->setEditText(verdi);
    AvsluttRedigering();
}

// ---- Handlers ----

bool BandGrid::KjorTastekrok(QKeyEvent& tast) {
    if (!VedTast)
        return false;
    try {
        return VedTast(tast);
    } catch (const std::exception& feil) {
        MeldFeil(platform::TilQt(feil.what()));
        // A handler that throws counts as having used the key, so the key goes no further.
        return true;
    }
}

void BandGrid::KjorTegnekrok(int rad, const BandKolonne& kolonne, QColor& bakgrunn) const {
    // The colour passed in may be changed by the hook.
    try {
        VedTegnCelle(rad, kolonne, bakgrunn);
    } catch (const std::exception& feil) {
        // Not in the middle of painting, and once for a paint that fails in every cell: the
        // message comes when the paint is done.
        if (tegnefeilVenter_)
            return;
        tegnefeilVenter_ = true;
        const QString tekst = platform::TilQt(feil.what());
        auto* grid = const_cast<BandGrid*>(this);
        QMetaObject::invokeMethod(
            grid,
            [grid, tekst] {
                grid->MeldFeil(tekst);
                grid->tegnefeilVenter_ = false;
            },
            Qt::QueuedConnection);
    }
}

void BandGrid::Varsle(const std::function<void()>& handler) {
    // An empty handler is skipped, and an exception from one is shown rather than passed on to
    // Qt's event loop.
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& feil) {
        MeldFeil(platform::TilQt(feil.what()));
    }
}

void BandGrid::MeldFeil(const QString& tekst) {
    // viserFeil_ stays set while the message shows, so the delegate's filter keeps an open editor
    // through the focus the message takes.
    QScopedValueRollback<bool> vakt(viserFeil_, true);
    if (Feilvisning())
        Feilvisning()(tekst);
    else
        QMessageBox::critical(window(), QGuiApplication::applicationDisplayName(), tekst);
}

void BandGrid::SettFeilvisning(std::function<void(const QString&)> visning) {
    Feilvisning() = std::move(visning);
}

} // namespace lumo
