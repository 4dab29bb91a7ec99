#include "Skriverbilde.h"

#include <QPainter>
#include <QPixmap>

namespace lumo {

QIcon Skriverbilde() {
    QPixmap bilde(16, 16);
    bilde.fill(Qt::transparent);
    QPainter maler(&bilde);
    maler.setPen(QColor(0x40, 0x40, 0x40));
    maler.setBrush(Qt::white);
    maler.drawRect(4, 1, 7, 5); // the sheet going in
    maler.setBrush(QColor(0x90, 0x90, 0x98));
    maler.drawRect(1, 6, 13, 6); // the printer
    maler.setBrush(Qt::white);
    maler.drawRect(4, 10, 7, 5); // the sheet coming out
    maler.drawLine(6, 12, 9, 12);
    maler.fillRect(11, 8, 2, 1, QColor(0x30, 0xA0, 0x30));
    return QIcon(bilde);
}

} // namespace lumo
