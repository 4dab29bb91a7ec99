/*
 * Draws and handles a grid's two-tier column header: a strip of band captions above the column
 * captions, with the lower column of a two-line band drawn in the lower half under its upper one.
 * The band strips are worked out again from the sections on screen wherever they are needed
 * (painting, tooltips, edge hits, drags), so no layout state is kept. A press in the band row
 * stays here and may start a band-edge drag through the grid. A press below goes to QHeaderView.
 * On release, the point and Shift state are stored before QHeaderView emits sectionClicked, whose
 * handler reads them to choose the upper or lower column to sort by.
 */
#include "BandHode.h"

#include "BandGrid.h"
#include "BandGridModell.h"
#include "BandSortering.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

namespace lumo {

BandHode::BandHode(BandGrid& grid, QWidget* forelder)
    : QHeaderView(Qt::Horizontal, forelder), grid_(grid) {
    setSectionsClickable(true);
    setSectionsMovable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The columns' own minimums hold; this floor only keeps a column without one from being
    // dragged out of sight.
    setMinimumSectionSize(8);
    // The click handler relies on mouseReleaseEvent having set klikkPunkt_ and klikkShift_ before
    // the base class emitted this signal. Clicks in the band row are ignored. In the lower half of
    // the caption area, the section's lower column is taken when it has one. Example: a band row
    // of 20 and a height of 60 give midt = 20 + 40 / 2 = 40, so a click at y 45 picks the lower
    // column.
    connect(this, &QHeaderView::sectionClicked, this, [this](int seksjon) {
        if (klikkPunkt_.y() < BandRadHoyde())
            return;
        int kolonne = seksjon;
        const int nedre = grid_.Nedre(seksjon);
        const int midt = BandRadHoyde() + (height() - BandRadHoyde()) / 2;
        if (nedre >= 0 && klikkPunkt_.y() >= midt)
            kolonne = nedre;
        grid_.HodeKlikket(kolonne, klikkShift_);
    });
}

// One line of caption text plus 6 pixels of room.
int BandHode::LinjeHoyde() const {
    return fontMetrics().height() + 6;
}

// With band captions hidden the band row has no height, so every `y < BandRadHoyde()` test fails
// and all presses go to the column captions.
int BandHode::BandRadHoyde() const {
    return grid_.VisBandTekster() ? LinjeHoyde() : 0;
}

// The column area takes as many lines as the tallest visible band, and at least one even when no
// band is visible.
int BandHode::KolonneLinjer() const {
    int linjer = 1;
    for (int band = 0; band < grid_.AntallBand(); ++band)
        if (grid_.BandSynlig(band))
            linjer = std::max(linjer, grid_.BandLinjer(band));
    return linjer;
}

QSize BandHode::sizeHint() const {
    QSize storrelse = QHeaderView::sizeHint();
    // Example: a line height of 20 with band captions and a visible two-line band gives 20 + 2 *
    // 20 = 60.
    storrelse.setHeight(BandRadHoyde() + KolonneLinjer() * LinjeHoyde());
    return storrelse;
}

std::vector<QRect> BandHode::BandRekter() const {
    // One rect per band, indexed by band number, so each column's band must be below AntallBand().
    // A band with no shown, non-empty section keeps a null rect.
    std::vector<QRect> rekter(static_cast<size_t>(grid_.AntallBand()));
    const int hoyde = BandRadHoyde();
    for (int seksjon = 0; seksjon < count(); ++seksjon) {
        if (isSectionHidden(seksjon) || sectionSize(seksjon) <= 0)
            continue;
        const BandKolonne* kolonne = grid_.Kolonne(seksjon);
        if (!kolonne)
            continue;
        QRect& rekt = rekter[static_cast<size_t>(kolonne->Band())];
        const QRect denne(sectionViewportPosition(seksjon), 0, sectionSize(seksjon), hoyde);
        rekt = rekt.isNull() ? denne : rekt.united(denne);
    }
    return rekter;
}

void BandHode::paintEvent(QPaintEvent* hendelse) {
    // The base class paints the sections through paintSection, which leaves the band row empty;
    // the band strips are then painted into it.
    QHeaderView::paintEvent(hendelse);
    if (BandRadHoyde() <= 0)
        return;
    QPainter maler(viewport());
    const std::vector<QRect> rekter = BandRekter();
    for (size_t band = 0; band < rekter.size(); ++band) {
        if (rekter[band].isNull())
            continue;
        QStyleOptionHeader valg;
        initStyleOption(&valg);
        valg.rect = rekter[band];
        valg.text = VistBandTekst(static_cast<int>(band));
        valg.textAlignment = Qt::AlignCenter;
        valg.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &valg, &maler, this);
    }
}

void BandHode::paintSection(QPainter* maler, const QRect& rekt, int seksjon) const {
    // The section's rect less the band row. A section with a lower column is split at its middle:
    // for a top of 20 and a height of 40, midt is 40, so the upper column takes 20 to 39 and the
    // lower column takes 40 down.
    const QRect kolonner = rekt.adjusted(0, BandRadHoyde(), 0, 0);
    const int nedre = grid_.Nedre(seksjon);
    if (nedre < 0) {
        TegnKolonne(maler, kolonner, seksjon);
        return;
    }
    const int midt = kolonner.top() + kolonner.height() / 2;
    TegnKolonne(maler, QRect(kolonner.topLeft(), QPoint(kolonner.right(), midt - 1)), seksjon);
    TegnKolonne(maler, QRect(QPoint(kolonner.left(), midt), kolonner.bottomRight()), nedre);
}

void BandHode::TegnKolonne(QPainter* maler, const QRect& rekt, int kolonne) const {
    QStyleOptionHeader valg;
    initStyleOption(&valg);
    valg.rect = rekt;
    valg.section = kolonne;
    valg.position = QStyleOptionHeader::Middle;
    // The arrow is taken from the grid's sort keys by column number; ascending is drawn as the
    // style's SortDown.
    for (const auto& nokkel : grid_.sortering_->Nokler())
        if (nokkel.kolonne == kolonne)
            valg.sortIndicator = nokkel.rekkefolge == Qt::AscendingOrder
                                     ? QStyleOptionHeader::SortDown
                                     : QStyleOptionHeader::SortUp;
    style()->drawControl(QStyle::CE_HeaderSection, &valg, maler, this);

    // Text is inset 4 pixels at the sides. A sort arrow takes a square of at most 10 pixels at the
    // right, and the text then gives up that width plus 2.
    QRect tekstRekt = rekt.adjusted(4, 1, -4, -1);
    if (valg.sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader pil = valg;
        const int side = std::min(tekstRekt.height(), 10);
        pil.rect =
            QRect(tekstRekt.right() - side + 1, tekstRekt.center().y() - side / 2, side, side);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &pil, maler, this);
        tekstRekt.setRight(tekstRekt.right() - side - 2);
    }
    const auto justering =
        model()->headerData(kolonne, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
    // A caption wraps where its row holds two lines; in one line it is cut short instead of
    // spilling out of its section.
    QString tekst = model()->headerData(kolonne, Qt::Horizontal).toString();
    int flagg = static_cast<int>(justering);
    if (tekstRekt.height() >= 2 * fontMetrics().lineSpacing())
        flagg |= Qt::TextWordWrap;
    else
        tekst = fontMetrics().elidedText(tekst, Qt::ElideRight, tekstRekt.width());
    // The clip keeps wrapped or aligned text inside the section, and restore hands the painter
    // back unchanged to the base class.
    maler->save();
    maler->setClipRect(rekt);
    maler->setPen(valg.palette.color(QPalette::ButtonText));
    maler->drawText(tekstRekt, flagg, tekst);
    maler->restore();
}

// A band out of range or without a strip on screen gives an empty text. The 8 pixels leave a
// margin inside the strip.
QString BandHode::VistBandTekst(int band) const {
    const std::vector<QRect> rekter = BandRekter();
    if (band < 0 || band >= static_cast<int>(rekter.size()) || rekter[band].isNull())
        return {};
    // Centred text that does not fit would lose both its ends.
    return fontMetrics().elidedText(grid_.BandTekst(band), Qt::ElideRight,
                                    rekter[static_cast<size_t>(band)].width() - 8);
}

// The band row yields the caption of the strip under the point. Below it, the section at x is
// switched to its lower column in the lower half, the same way a click is. With an empty caption,
// trimming drops the leading line break before the key hint.
QString BandHode::Tips(const QPoint& punkt) const {
    if (punkt.y() < BandRadHoyde()) {
        const std::vector<QRect> rekter = BandRekter();
        for (size_t band = 0; band < rekter.size(); ++band)
            if (!rekter[band].isNull() && rekter[band].contains(punkt))
                return grid_.BandTekst(static_cast<int>(band));
        return {};
    }
    int seksjon = logicalIndexAt(punkt.x());
    if (seksjon < 0)
        return {};
    const int nedre = grid_.Nedre(seksjon);
    const int midt = BandRadHoyde() + (height() - BandRadHoyde()) / 2;
    if (nedre >= 0 && punkt.y() >= midt)
        seksjon = nedre;
    const BandKolonne* kolonne = grid_.Kolonne(seksjon);
    if (!kolonne)
        return {};
    QString tips = kolonne->Tekst();
    if (kolonne->Redigering() == BandKolonne::Type::Flerlinje && !kolonne->KunLes())
        tips += QStringLiteral("\nNy linje: Ctrl+Enter eller Shift+Enter");
    return tips.trimmed();
}

// Tooltip events are answered here and reported handled, so QHeaderView shows none of its own; an
// empty tip hides any tip already shown.
bool BandHode::viewportEvent(QEvent* hendelse) {
    if (hendelse->type() != QEvent::ToolTip)
        return QHeaderView::viewportEvent(hendelse);
    const auto* hjelp = static_cast<QHelpEvent*>(hendelse);
    const QString tips = Tips(hjelp->pos());
    if (tips.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(hjelp->globalPos(), tips, viewport());
    return true;
}

// A band's edge is at right() + 1, the first pixel past its strip. The nearest edge within 3
// pixels wins, and on a tie the lower-numbered band is kept because only a strictly smaller
// distance replaces it.
int BandHode::BandKant(int x) const {
    constexpr int Naer = 3;
    int funnet = -1;
    int avstand = Naer + 1;
    const std::vector<QRect> rekter = BandRekter();
    for (size_t band = 0; band < rekter.size(); ++band) {
        if (rekter[band].isNull())
            continue;
        const int fra = std::abs(x - (rekter[band].right() + 1));
        if (fra < avstand) {
            avstand = fra;
            funnet = static_cast<int>(band);
        }
    }
    return funnet;
}

// The band row belongs to the bands: a press there is no click on a column caption, and only
// a band's edge can be dragged.
void BandHode::mousePressEvent(QMouseEvent* hendelse) {
    const QPoint punkt = hendelse->position().toPoint();
    kolonneTrykk_ = punkt.y() >= BandRadHoyde();
    if (kolonneTrykk_) {
        QHeaderView::mousePressEvent(hendelse);
        return;
    }
    // Only the left button starts a drag. The press is accepted even off an edge, so it is never
    // taken for a click on a section.
    draBand_ = hendelse->button() == Qt::LeftButton ? BandKant(punkt.x()) : -1;
    if (draBand_ >= 0)
        grid_.BegynnDraBand(draBand_);
    hendelse->accept();
}

void BandHode::mouseMoveEvent(QMouseEvent* hendelse) {
    const QPoint punkt = hendelse->position().toPoint();
    if (draBand_ >= 0) {
        // The strip is read again on every move because the drag itself resizes it; the band is
        // given the width from its left edge to the pointer.
        const QRect rekt = BandRekter()[static_cast<size_t>(draBand_)];
        if (!rekt.isNull())
            grid_.DraBand(draBand_, punkt.x() - rekt.left());
        return;
    }
    // Moves in the band row with no column press only change the cursor. During a column press,
    // moves reach the base class even over the band row, so a section resize goes on.
    if (!kolonneTrykk_ && punkt.y() < BandRadHoyde()) {
        if (BandKant(punkt.x()) >= 0)
            setCursor(Qt::SplitHCursor);
        else
            unsetCursor();
        return;
    }
    QHeaderView::mouseMoveEvent(hendelse);
}

void BandHode::mouseReleaseEvent(QMouseEvent* hendelse) {
    // A release after a band-row press ends any drag and never reaches QHeaderView, so no
    // sectionClicked follows it.
    if (!kolonneTrykk_) {
        draBand_ = -1;
        return;
    }
    kolonneTrykk_ = false;
    klikkPunkt_ = hendelse->position().toPoint();
    klikkShift_ = hendelse->modifiers().testFlag(Qt::ShiftModifier);
    QHeaderView::mouseReleaseEvent(hendelse);
}

} // namespace lumo
