/*
 * Serves a MemTable's records to Qt views as a table model: one row per record and one column per
 * entry in the grid's column list. The model listens to the table and turns the table's notices
 * (record inserted, changed or removed, reset, cursor moved, table deleted) into Qt's begin/end
 * calls and signals. antall_ counts the rows the views have been told of. felter_ maps each column
 * to a table field and is rebuilt whenever the table or the columns change. Cells are read only
 * while the table is active and its display is not paused, and Skriv writes an edit into the
 * current record.
 */
#include "BandGridModell.h"

#include "Tekstkoding.h"

#include <limits>

namespace lumo {

BandGridModell::BandGridModell(const std::vector<std::unique_ptr<BandKolonne>>& kolonner,
                               QObject* forelder)
    : QAbstractTableModel(forelder), kolonner_(kolonner) {}

// Stops listening, so the table no longer calls into this model once it is gone.
BandGridModell::~BandGridModell() {
    if (tabell_)
        tabell_->RemoveLytter(this);
}

// The whole switch happens inside one reset, so views never count rows of the old table against
// the new one.
void BandGridModell::SettTabell(MemTable* tabell) {
    beginResetModel();
    if (tabell_)
        tabell_->RemoveLytter(this);
    tabell_ = tabell;
    if (tabell_)
        tabell_->AddLytter(this);
    // After this snapshot, antall_ changes only through the table's notices below.
    antall_ = tabell_ ? tabell_->RecordCount() : 0;
    FinnFelter();
    endResetModel();
}

// felter_[i] is the table's field index for column i, or -1. Without a table, three columns give
// {-1, -1, -1}.
void BandGridModell::FinnFelter() {
    felter_.assign(kolonner_.size(), -1);
    if (!tabell_)
        return;
    for (size_t i = 0; i < kolonner_.size(); ++i)
        felter_[i] = tabell_->FinnFelt(kolonner_[i]->Felt());
}

bool BandGridModell::Lesbar() const {
    // While the table's updates are paused its records may differ from what the views were
    // last told; nothing is read until the resume resets the model.
    return tabell_ && tabell_->Active() && !tabell_->ControlsDisabled();
}

// Maps a row as the views count it to the table's row during an insert or removal notice, when the
// table has already changed but the views still count the old rows. Insert at 3: rows 3 and 5 read
// table rows 4 and 6. Removal at 3: row 3 reads nothing, and row 5 reads table row 4.
int BandGridModell::TabellRad(int rad) const {
    if (endretRad_ < 0 || rad < endretRad_)
        return rad;
    if (forskyvning_ < 0 && rad == endretRad_)
        return -1; // the record being removed is gone from the table already
    return rad + (forskyvning_ > 0 ? 1 : -1);
}

int BandGridModell::rowCount(const QModelIndex& forelder) const {
    return forelder.isValid() ? 0 : antall_;
}

int BandGridModell::columnCount(const QModelIndex& forelder) const {
    return forelder.isValid() ? 0 : static_cast<int>(kolonner_.size());
}

// Empty when the table can't be read, the column is out of range, or the row is the one being
// removed.
std::string BandGridModell::Verdi(int rad, int kolonne) const {
    if (!Lesbar() || kolonne < 0 || kolonne >= static_cast<int>(felter_.size()))
        return {};
    const int tabellRad = TabellRad(rad);
    if (tabellRad < 0)
        return {};
    return tabell_->VerdiTekst(tabellRad, felter_[static_cast<size_t>(kolonne)]);
}

// Columns with no table or no matching field count as text.
FeltType BandGridModell::Felttype(int kolonne) const {
    if (!tabell_ || kolonne < 0 || kolonne >= static_cast<int>(felter_.size()))
        return FeltType::Tekst;
    const int felt = felter_[static_cast<size_t>(kolonne)];
    return felt < 0 ? FeltType::Tekst : tabell_->Felter()[static_cast<size_t>(felt)].type;
}

QVariant BandGridModell::data(const QModelIndex& indeks, int rolle) const {
    if (!indeks.isValid() || indeks.row() >= antall_ ||
        indeks.column() >= static_cast<int>(kolonner_.size()))
        return {};
    const BandKolonne& kolonne = *kolonner_[static_cast<size_t>(indeks.column())];
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const std::string verdi = Verdi(indeks.row(), indeks.column());
        return kolonne.Redigering() == BandKolonne::Type::Flerlinje ? platform::TilQtLinjer(verdi)
                                                                    : platform::TilQt(verdi);
    }
    // Whole-number fields sort as numbers, with an empty cell as the smallest value. Ascending,
    // "", "10" and "9" sort as "", "9", "10". Other fields sort by their text.
    case SorterRolle: {
        const std::string verdi = Verdi(indeks.row(), indeks.column());
        if (Felttype(indeks.column()) == FeltType::Heltall)
            return verdi.empty() ? std::numeric_limits<qlonglong>::min()
                                 : QString::fromLatin1(verdi.c_str()).toLongLong();
        return platform::TilQt(verdi);
    }
    case Qt::TextAlignmentRole: {
        // The column's own horizontal alignment comes first. Otherwise whole numbers go right and
        // everything else goes left. Multi-line cells align to the top, the rest are centred
        // vertically.
        Qt::Alignment justering = kolonne.Justering() & Qt::AlignHorizontal_Mask;
        if (!justering)
            justering =
                Felttype(indeks.column()) == FeltType::Heltall ? Qt::AlignRight : Qt::AlignLeft;
        const Qt::Alignment loddrett =
            kolonne.Redigering() == BandKolonne::Type::Flerlinje ? Qt::AlignTop : Qt::AlignVCenter;
        return QVariant::fromValue(justering | loddrett);
    }
    case Qt::BackgroundRole:
        if (kolonne.Farge().isValid())
            return kolonne.Farge();
        return {};
    default:
        return {};
    }
}

QVariant BandGridModell::headerData(int seksjon, Qt::Orientation retning, int rolle) const {
    if (retning != Qt::Horizontal || seksjon < 0 || seksjon >= static_cast<int>(kolonner_.size()))
        return QAbstractTableModel::headerData(seksjon, retning, rolle);
    const BandKolonne& kolonne = *kolonner_[static_cast<size_t>(seksjon)];
    if (rolle == Qt::DisplayRole)
        return kolonne.Tekst();
    if (rolle == Qt::TextAlignmentRole) {
        // The header's own alignment comes first, then the column's, then the field type's
        // default.
        Qt::Alignment justering = kolonne.HodeJustering() & Qt::AlignHorizontal_Mask;
        if (!justering)
            justering = kolonne.Justering() & Qt::AlignHorizontal_Mask;
        if (!justering)
            justering = Felttype(seksjon) == FeltType::Heltall ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(justering | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags BandGridModell::flags(const QModelIndex& indeks) const {
    if (!indeks.isValid())
        return Qt::NoItemFlags;
    if (indeks.column() >= static_cast<int>(kolonner_.size()))
        return Qt::NoItemFlags;
    const BandKolonne& kolonne = *kolonner_[static_cast<size_t>(indeks.column())];
    // A column bound to no field only holds room on screen: there is no cell to go to.
    if (kolonne.Felt().empty())
        return Qt::NoItemFlags;
    Qt::ItemFlags flagg = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Read-only columns can still be selected and focused, only not edited.
    if (!kolonne.KunLes())
        flagg |= Qt::ItemIsEditable;
    return flagg;
}

// Moves the table's cursor only when needed and opens the record only if it is not already in edit
// mode. It leaves the record open, so posting is up to the caller.
void BandGridModell::Skriv(int rad, const BandKolonne& kolonne, const std::string& verdi) {
    if (!tabell_)
        return;
    if (tabell_->RecNo() != rad)
        tabell_->GoTo(rad);
    if (!tabell_->IsEditing())
        tabell_->Edit();
    tabell_->SetAsString(kolonne.Felt(), verdi);
}

void BandGridModell::KolonnerLagtTil(int fra, int til) {
    // felter_ is rebuilt between begin and end, so it matches the longer column list before the
    // views ask about the new columns.
    beginInsertColumns({}, fra, til);
    FinnFelter();
    endInsertColumns();
}

void BandGridModell::KolonnerFjernet() {
    // Removing columns is announced as a full reset, not as column removals.
    beginResetModel();
    FinnFelter();
    endResetModel();
}

// A changed column may have a new field, caption or alignment. So the field map is rebuilt and
// every header and cell is reported as changed.
void BandGridModell::KolonnerEndret() {
    FinnFelter();
    if (kolonner_.empty())
        return;
    const int siste = static_cast<int>(kolonner_.size()) - 1;
    emit headerDataChanged(Qt::Horizontal, 0, siste);
    if (antall_ > 0)
        emit dataChanged(index(0, 0), index(antall_ - 1, siste));
}

// The shift is set only while beginInsertRows runs, so queries the views make then go through
// TabellRad. By endInsertRows, antall_ already includes the new row and no mapping is needed.
void BandGridModell::RadSattInn(int rad) {
    endretRad_ = rad;
    forskyvning_ = 1;
    beginInsertRows({}, rad, rad);
    ++antall_;
    endretRad_ = -1;
    forskyvning_ = 0;
    endInsertRows();
}

void BandGridModell::RadEndret(int rad) {
    if (rad < 0 || rad >= antall_ || kolonner_.empty())
        return;
    emit dataChanged(index(rad, 0), index(rad, static_cast<int>(kolonner_.size()) - 1));
}

void BandGridModell::RadFjernet(int rad) {
    // As for insertion, but the removed row reads as empty while the views are being told.
    endretRad_ = rad;
    forskyvning_ = -1;
    beginRemoveRows({}, rad, rad);
    --antall_;
    endretRad_ = -1;
    forskyvning_ = 0;
    endRemoveRows();
}

void BandGridModell::Nullstilt() {
    beginResetModel();
    antall_ = tabell_ ? tabell_->RecordCount() : 0;
    FinnFelter();
    endResetModel();
}

// Passed on as a signal so the grid's current row can follow the table's cursor.
void BandGridModell::MarkorFlyttet() {
    emit TabellMarkorFlyttet();
}

void BandGridModell::TabellSlettet() {
    // The grid lets go first, so that nothing the reset sets off reaches for the table.
    emit TabellBorte();
    // Afterwards the model has no table, no rows, and every column mapped to -1.
    beginResetModel();
    tabell_ = nullptr;
    antall_ = 0;
    FinnFelter();
    endResetModel();
}

} // namespace lumo
