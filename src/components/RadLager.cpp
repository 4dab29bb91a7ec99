#include "MemRad.h"

#include <new>

namespace lumo {

static_assert(sizeof(MemRad) % alignof(Verdi) == 0);

void RadLager::SettAntallFelt(size_t antall) {
    antallFelt_ = antall;
    steg_ = sizeof(MemRad) + antall * sizeof(Verdi);
}

MemRad* RadLager::Ny() {
    std::byte* minne;
    if (!ledige_.empty()) {
        minne = reinterpret_cast<std::byte*>(ledige_.back());
        ledige_.pop_back();
    } else {
        if (blokker_.empty() || bruktISiste_ == radPerBlokk_) {
            // Blocks grow with the table, so a small table stays small and a large one needs
            // few blocks.
            radPerBlokk_ = blokker_.empty() ? 16 : std::min<size_t>(radPerBlokk_ * 2, 4096);
            blokker_.push_back(std::make_unique_for_overwrite<std::byte[]>(steg_ * radPerBlokk_));
            bruktISiste_ = 0;
        }
        minne = blokker_.back().get() + steg_ * bruktISiste_++;
    }
    auto* rad = new (minne) MemRad;
    rad->verdier = reinterpret_cast<Verdi*>(minne + sizeof(MemRad));
    for (size_t i = 0; i < antallFelt_; ++i)
        new (rad->verdier + i) Verdi;
    return rad;
}

void RadLager::Frigi(MemRad* rad) {
    for (size_t i = 0; i < antallFelt_; ++i)
        rad->verdier[i].~Verdi();
    rad->~MemRad();
    ledige_.push_back(rad);
}

void RadLager::Tom() {
    blokker_.clear();
    ledige_.clear();
    bruktISiste_ = 0;
    radPerBlokk_ = 0;
}

} // namespace lumo
