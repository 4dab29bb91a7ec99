#include "Tekstkoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace lumo::platform {

QString TilQt(std::string_view tekst) {
    QStringDecoder dekoder("windows-1252");
    return dekoder.decode(QByteArrayView(tekst.data(), static_cast<qsizetype>(tekst.size())));
}

std::string FraQt(const QString& tekst) {
    QStringEncoder koder("windows-1252");
    QByteArray bytes = koder.encode(tekst);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool KanLagres(const QString& tekst) {
    std::string bytes = FraQt(tekst);
    return TilQt(bytes) == tekst;
}

} // namespace lumo::platform
