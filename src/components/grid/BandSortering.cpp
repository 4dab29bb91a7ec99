#include "BandSortering.h"

#include "BandGridModell.h"

namespace lumo {

namespace {

int Sammenlign(const QVariant& a, const QVariant& b) {
    if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong) {
        const qlonglong x = a.toLongLong();
        const qlonglong y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::localeAwareCompare(a.toString(), b.toString());
}

} // namespace

BandSortering::BandSortering(QObject* forelder) : QSortFilterProxyModel(forelder) {
    setDynamicSortFilter(true);
}

void BandSortering::SettNokler(std::vector<Nokkel> nokler) {
    nokler_ = std::move(nokler);
    // Qt sorts again only for a new sort column or order, and the keys live outside those:
    // back to the table's order, then by the keys. (invalidate() would do too, but it makes
    // the headers forget their hidden and moved columns.)
    sort(-1);
    if (!nokler_.empty())
        sort(0, Qt::AscendingOrder);
}

bool BandSortering::lessThan(const QModelIndex& venstre, const QModelIndex& hoyre) const {
    const QAbstractItemModel* kilde = sourceModel();
    for (const Nokkel& nokkel : nokler_) {
        const int forskjell = Sammenlign(
            kilde->index(venstre.row(), nokkel.kolonne).data(BandGridModell::SorterRolle),
            kilde->index(hoyre.row(), nokkel.kolonne).data(BandGridModell::SorterRolle));
        if (forskjell != 0)
            return nokkel.rekkefolge == Qt::AscendingOrder ? forskjell < 0 : forskjell > 0;
    }
    // Qt re-sorts from the order shown last; ties must fall back on the table's order.
    return venstre.row() < hoyre.row();
}

} // namespace lumo
