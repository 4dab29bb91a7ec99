#include "Tekstkoding.h"
#include "Tegnkoding.h"

#include <array>

namespace lumo::platform {

namespace {

// Grids decode every cell they paint, so the code page is read once into a table of its 256
// characters. The table is the project's own: Qt knows "windows-1252" only where it is built
// with ICU, and the Windows build has none.
const std::array<QChar, 256>& Tegntabell() {
    static const std::array<QChar, 256> tabell = [] {
        std::array<QChar, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<size_t>(b)] =
                QChar(static_cast<char16_t>(Cp1252Tegn(static_cast<unsigned char>(b))));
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

// A character outside the Basic Multilingual Plane comes as a surrogate pair, neither half of
// which the code page holds, so it is refused like any other missing character.
std::optional<std::string> Til1252(const QString& tekst) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(tekst.size()));
    for (const QChar tegn : tekst) {
        const int byte = Cp1252Byte(tegn.unicode());
        if (byte < 0)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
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
