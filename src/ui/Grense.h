#pragma once

#include "Meldinger.h"

#include <exception>

namespace lumo {

// Runs one handler that Qt calls, so that no error leaves it towards Qt's event loop: an error
// ends the handler and is shown in the standard error box, and the program runs on.
template <class Handler> void VedGrensen(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& feil) {
        Meldingsboks().Feil(feil.what());
    } catch (...) {
        Meldingsboks().Feil("Ukjent feil.");
    }
}

} // namespace lumo
