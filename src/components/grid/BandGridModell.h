#pragma once

#include "BandKolonne.h"
#include "MemTable.h"

#include <QAbstractTableModel>

#include <memory>
#include <string>
#include <vector>

namespace lumo {

// The Qt face of a MemTable for one BandGrid: one row per visible record, one column per
// grid column (in the grid's column list order). It holds no data of its own: cells are read
// from the table when asked for, and the table's notices of inserted, changed and removed
// records and of resets become the model's signals.
class BandGridModell : public QAbstractTableModel, private MemTableLytter {
    Q_OBJECT
public:
    // Typed value for sorting: a number for integer fields (the empty value below every
    // number), the text otherwise.
    static constexpr int SorterRolle = Qt::UserRole + 1;

    BandGridModell(const std::vector<std::unique_ptr<BandKolonne>>& kolonner,
                   QObject* forelder = nullptr);
    ~BandGridModell() override;

    void SettTabell(MemTable* tabell);
    MemTable* Tabell() const { return tabell_; }

    int rowCount(const QModelIndex& forelder = {}) const override;
    int columnCount(const QModelIndex& forelder = {}) const override;
    QVariant data(const QModelIndex& indeks, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int seksjon, Qt::Orientation retning,
                        int rolle = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;

    // The cell's value as the table holds it (Windows-1252 bytes).
    std::string Verdi(int rad, int kolonne) const;
    // The kind of the column's field; text when the field is missing.
    FeltType Felttype(int kolonne) const;

    // Writes into the field of the column in record `rad`: moves the cursor there, opens the
    // record for change (unless it already is) and sets the text. Posting is the caller's.
    void Skriv(int rad, const BandKolonne& kolonne, const std::string& verdi);

    // The grid's column list changed: columns added at the end, all removed, or properties
    // (field, caption, alignment, colour) changed.
    void KolonnerLagtTil(int fra, int til);
    void KolonnerFjernet();
    void KolonnerEndret();

signals:
    // The table's cursor moved to another record.
    void TabellMarkorFlyttet();
    // The table is being destroyed; the model lets go of it right after this.
    void TabellBorte();

private:
    void RadSattInn(int rad) override;
    void RadEndret(int rad) override;
    void RadFjernet(int rad) override;
    void Nullstilt() override;
    void MarkorFlyttet() override;
    void TabellSlettet() override;

    void FinnFelter();
    int TabellRad(int rad) const;
    bool Lesbar() const;

    const std::vector<std::unique_ptr<BandKolonne>>& kolonner_;
    MemTable* tabell_ = nullptr;
    std::vector<int> felter_; // field index per column, -1 when the table lacks the field
    int antall_ = 0;          // rows as the views know them
    // While a change is being announced the table already holds it but the views do not yet:
    // reads of rows at or after `endretRad_` are shifted by `forskyvning_` until the
    // announcement ends.
    int endretRad_ = -1;
    int forskyvning_ = 0;
};

} // namespace lumo
