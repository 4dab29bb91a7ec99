#include "Celle.h"

#include <new>

namespace lumo {

Celle::Celle(const Celle& annen) : v_(kTom) {
    if ((annen.v_ & kMerke) == kLang)
        SettLangTekst(annen.Tekst());
    else
        v_ = annen.v_;
}

Celle& Celle::operator=(const Celle& annen) {
    if (this == &annen)
        return *this;
    if ((annen.v_ & kMerke) == kLang) {
        SettLangTekst(annen.Tekst());
    } else {
        Frigi();
        v_ = annen.v_;
    }
    return *this;
}

void Celle::FrigiBlokk(const char* blokk) {
    ::operator delete(const_cast<char*>(blokk));
}

// A long text's block: its length, then its bytes.
void Celle::SettLangTekst(std::string_view tekst) {
    const size_t lengde = tekst.size();
    char* blokk = static_cast<char*>(::operator new(sizeof lengde + lengde));
    std::memcpy(blokk, &lengde, sizeof lengde);
    std::memcpy(blokk + sizeof lengde, tekst.data(), lengde);
    // Freed only now: the text may have been this cell's own.
    Frigi();
    v_ = reinterpret_cast<uintptr_t>(blokk) | kLang;
}

} // namespace lumo
