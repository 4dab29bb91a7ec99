/*
 * Keeps at most one Qt translator installed. The previous one is removed before a new file is
 * loaded, so a failed load leaves none in place.
 */
#include "Oversettelser.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace lumo {

bool BrukQtOversettelse(const QString& mappe, const std::string& malform) {
    static std::unique_ptr<QTranslator> gjeldende;
    if (gjeldende) {
        QCoreApplication::removeTranslator(gjeldende.get());
        gjeldende.reset();
    }
    auto ny = std::make_unique<QTranslator>();
    const QString fil = malform == "NN" ? QStringLiteral("qtbase_nn") : QStringLiteral("qtbase_nb");
    // On failure, ny is destroyed here and gjeldende stays empty.
    if (!ny->load(fil, mappe))
        return false;
    QCoreApplication::installTranslator(ny.get());
    gjeldende = std::move(ny);
    return true;
}

QString OversettelsesMappe() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

} // namespace lumo
