#pragma once

#include <QStyledItemDelegate>

namespace lumo {

class BandGrid;

// Draws a BandGrid's cells and makes their editors. A cell of a band of two lines draws both
// of its columns, upper over lower. The editor's keys pass the grid's key handler first, then
// the grid's own moves (Tab, Enter, Escape), then the editor.
class BandDelegat : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit BandDelegat(BandGrid& grid);

    QWidget* createEditor(QWidget* forelder, const QStyleOptionViewItem& valg,
                          const QModelIndex& indeks) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indeks) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modell,
                      const QModelIndex& indeks) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& valg,
                              const QModelIndex& indeks) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& indeks) const override;
    void paint(QPainter* maler, const QStyleOptionViewItem& valg,
               const QModelIndex& indeks) const override;

    // Ends the edit in the given editor the way Qt's views expect.
    void Skriv(QWidget* editor);
    void Lukk(QWidget* editor);

protected:
    void initStyleOption(QStyleOptionViewItem* valg, const QModelIndex& indeks) const override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    QWidget* EditorFor(QObject* objekt) const;
    void TegnRadLinje(QPainter* maler, const QStyleOptionViewItem& valg) const;

    BandGrid& grid_;
};

} // namespace lumo
