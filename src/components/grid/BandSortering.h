#pragma once

#include <QSortFilterProxyModel>

#include <vector>

namespace lumo {

// The order in which a grid shows its rows: by one or more columns, each ascending or
// descending, ties kept in the table's order. The table itself is never reordered.
class BandSortering : public QSortFilterProxyModel {
    Q_OBJECT
public:
    struct Nokkel {
        int kolonne;
        Qt::SortOrder rekkefolge;
        bool operator==(const Nokkel&) const = default;
    };

    explicit BandSortering(QObject* forelder = nullptr);

    // Empty: the table's order.
    void SettNokler(std::vector<Nokkel> nokler);
    const std::vector<Nokkel>& Nokler() const { return nokler_; }

protected:
    bool lessThan(const QModelIndex& venstre, const QModelIndex& hoyre) const override;

private:
    std::vector<Nokkel> nokler_;
};

} // namespace lumo
