#include "Fargedybde.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <QGuiApplication>
#include <QScreen>
#endif

namespace lumo::platform {

int SkjermFargedybde() {
#ifdef _WIN32
    HDC skjerm = GetDC(nullptr);
    int dybde = GetDeviceCaps(skjerm, BITSPIXEL);
    ReleaseDC(nullptr, skjerm);
    return dybde;
#else
    // Without a screen there is nothing to be sparing with; count it as a full-colour one.
    const QScreen* skjerm = QGuiApplication::primaryScreen();
    return skjerm ? skjerm->depth() : 32;
#endif
}

} // namespace lumo::platform
