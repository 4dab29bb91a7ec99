#include "Tekstkoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace lumo::platform {

namespace {

// Grids decode every cell they paint, so the code page is read once into a table of its 256
// characters instead of opening a converter per cell.
const std::array<QChar, 256>& Tegntabell() {
    static const std::array<QChar, 256> tabell = [] {
        std::array<QChar, 256> t{};
        QStringDecoder dekoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const QString tegn = dekoder.decode(QByteArrayView(&c, 1));
            t[static_cast<size_t>(b)] = tegn.size() == 1 ? tegn.at(0) : QChar(b);
        }
        return t;
    }();
    return tabell;
}

} // namespace

QString TilQt(std::string_view bytes) {
    const auto& tabell = Tegntabell();
    QString tekst(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* ut = tekst.data();
    for (const char c : bytes)
        *ut++ = tabell[static_cast<unsigned char>(c)];
    return tekst;
}

std::optional<std::string> Til1252(const QString& tekst) {
    QStringEncoder koder("windows-1252");
    const QByteArray bytes = koder.encode(tekst);
    if (koder.hasError())
        return std::nullopt;
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool KanLagres(const QString& tekst) {
    return Til1252(tekst).has_value();
}

QString TilQtLinjer(std::string_view bytes) {
    QString tekst = TilQt(bytes);
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return tekst;
}

std::optional<std::string> Til1252Linjer(const QString& tekst) {
    QString medCrLf = tekst;
    medCrLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    medCrLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Til1252(medCrLf);
}

} // namespace lumo::platform
