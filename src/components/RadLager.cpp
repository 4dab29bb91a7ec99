#include "MemRad.h"

#include <algorithm>
#include <new>

namespace lumo {

void RadLager::NyBlokk(size_t rader) {
    // Raw memory: each record is made where it is first used.
    blokker_.push_back(std::make_unique_for_overwrite<std::byte[]>(rader * sizeof(MemRad)));
    BeOmStoreSider(blokker_.back().get(), rader * sizeof(MemRad));
    radPerBlokk_ = rader;
    bruktISiste_ = 0;
}

void RadLager::Reserver(size_t antall, size_t bytes) {
    if (bytes > 0)
        verdier.Reserver(bytes);
    if (antall <= ledige_.size() + (radPerBlokk_ - bruktISiste_))
        return;
    // What is left of the last block is used first, lowest address first.
    while (bruktISiste_ < radPerBlokk_)
        ledige_.push_back(Ved(--radPerBlokk_));
    NyBlokk(antall - ledige_.size());
}

MemRad* RadLager::Ny() {
    void* minne;
    if (!ledige_.empty()) {
        minne = ledige_.back();
        ledige_.pop_back();
    } else {
        if (bruktISiste_ == radPerBlokk_)
            // Blocks grow with the table, so a small table stays small and a large one needs
            // few blocks.
            NyBlokk(blokker_.empty() ? 16 : std::min<size_t>(radPerBlokk_ * 2, 4096));
        minne = Ved(bruktISiste_++);
    }
    return new (minne) MemRad;
}

void RadLager::Frigi(MemRad* rad) {
    ledige_.push_back(rad);
}

void RadLager::Tom() {
    blokker_.clear();
    ledige_.clear();
    bruktISiste_ = 0;
    radPerBlokk_ = 0;
    verdier.Tom();
}

} // namespace lumo
