#pragma once

#include <QTableView>

namespace lumo {

class BandGrid;

// The fixed first band of a BandGrid: a second view laid over the grid's left edge that shows
// only that band's columns. It shares the grid's model and selection, so the current cell and
// the rows are the same in both; it never takes the keyboard focus from the grid.
class FrossenVisning : public QTableView {
    Q_OBJECT
public:
    explicit FrossenVisning(BandGrid& grid);

    // Opens an editor here for a cell of the fixed band that the grid was asked to edit.
    bool RedigerFraGrid(const QModelIndex& indeks, EditTrigger utloser, QEvent* hendelse);

protected:
    bool edit(const QModelIndex& indeks, EditTrigger utloser, QEvent* hendelse) override;
    void mousePressEvent(QMouseEvent* hendelse) override;
    void focusInEvent(QFocusEvent* hendelse) override;
    void keyboardSearch(const QString&) override {}

private:
    BandGrid& grid_;
};

} // namespace lumo
