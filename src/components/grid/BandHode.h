#pragma once

#include <QHeaderView>

#include <vector>

namespace lumo {

class BandGrid;

// The column header of a BandGrid: a strip of band captions above the column captions. The
// strip is worked out from the columns on screen each time it is painted, so hidden columns
// and sideways scrolling need nothing extra. A band of two lines shows its upper column's
// caption over the lower one's, and a caption wraps onto a second line where its row has room
// for two. A click on a column caption sorts by it; Shift and click adds it to the sorting.
// Dragging the right edge of a band caption resizes the band. A caption too wide for its place
// is shortened with "…", and hovering shows it in full, with the line-break keys for a column
// of several lines that can be edited.
class BandHode : public QHeaderView {
    Q_OBJECT
public:
    BandHode(BandGrid& grid, QWidget* forelder);

    // Each band's strip in the header's viewport; empty for a band with no column on screen.
    std::vector<QRect> BandRekter() const;
    int BandRadHoyde() const;
    int LinjeHoyde() const;

    QSize sizeHint() const override;
    // What hovering at this point of the viewport shows; empty where there is no caption.
    QString Tips(const QPoint& punkt) const;
    // The band's caption as its strip shows it: shortened with "…" where it does not fit.
    QString VistBandTekst(int band) const;

protected:
    void paintEvent(QPaintEvent* hendelse) override;
    void paintSection(QPainter* maler, const QRect& rekt, int seksjon) const override;
    void mousePressEvent(QMouseEvent* hendelse) override;
    void mouseMoveEvent(QMouseEvent* hendelse) override;
    void mouseReleaseEvent(QMouseEvent* hendelse) override;
    bool viewportEvent(QEvent* hendelse) override;

private:
    int KolonneLinjer() const;
    // The band whose caption's right edge is at x (within a few pixels), -1 when none is.
    int BandKant(int x) const;
    void TegnKolonne(QPainter* maler, const QRect& rekt, int kolonne) const;

    BandGrid& grid_;
    QPoint klikkPunkt_;
    bool klikkShift_ = false;
    int draBand_ = -1;          // the band whose edge is being dragged
    bool kolonneTrykk_ = false; // the press went to the column captions
};

} // namespace lumo
