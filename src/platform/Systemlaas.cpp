/*
 * Holds the parts of the lock shared by both systems. A move leaves -1 in the source, so only one
 * object ever closes the handle, and move assignment first lets go of what the target held.
 */
#include "Systemlaas.h"

#include <utility>

namespace lumo::platform {

Systemlaas::~Systemlaas() {
    Frigi();
}

Systemlaas::Systemlaas(Systemlaas&& annen) noexcept
    : handtak_(std::exchange(annen.handtak_, -1)), sti_(std::move(annen.sti_)),
      feiltekst_(std::move(annen.feiltekst_)) {}

Systemlaas& Systemlaas::operator=(Systemlaas&& annen) noexcept {
    if (this != &annen) {
        Frigi();
        handtak_ = std::exchange(annen.handtak_, -1);
        sti_ = std::move(annen.sti_);
        feiltekst_ = std::move(annen.feiltekst_);
    }
    return *this;
}

} // namespace lumo::platform
