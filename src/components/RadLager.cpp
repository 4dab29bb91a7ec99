#include "MemRad.h"

#include <algorithm>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace lumo {

void RadLager::SettAntallFelt(size_t antall) {
    antallFelt_ = antall;
    steg_ = sizeof(MemRad) + antall * sizeof(Celle);
}

namespace {

// A large table's block is written through once while loading. In ordinary 4 KiB pages that
// costs the kernel one page fault per page, much of the load's time for a large school; asked
// for huge pages, the same memory comes in a few faults. Only the whole 2 MiB pages
// inside the block qualify; elsewhere, or without the kernel's support, nothing changes.
void BeOmStoreSider([[maybe_unused]] std::byte* blokk, [[maybe_unused]] size_t lengde) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kSide = uintptr_t{2} << 20;
    const uintptr_t start = reinterpret_cast<uintptr_t>(blokk);
    const uintptr_t fra = (start + kSide - 1) & ~(kSide - 1);
    const uintptr_t til = (start + lengde) & ~(kSide - 1);
    if (til > fra)
        ::madvise(reinterpret_cast<void*>(fra), til - fra, MADV_HUGEPAGE);
#endif
}

} // namespace

void RadLager::NyBlokk(size_t rader) {
    const size_t lengde = steg_ * rader;
    blokker_.push_back(std::make_unique_for_overwrite<std::byte[]>(lengde));
    BeOmStoreSider(blokker_.back().get(), lengde);
    radPerBlokk_ = rader;
    bruktISiste_ = 0;
}

void RadLager::Reserver(size_t antall) {
    if (antall <= ledige_.size() + (radPerBlokk_ - bruktISiste_))
        return;
    // What is left of the last block is used first, lowest address first.
    while (bruktISiste_ < radPerBlokk_)
        ledige_.push_back(
            reinterpret_cast<MemRad*>(blokker_.back().get() + steg_ * --radPerBlokk_));
    NyBlokk(antall - ledige_.size());
}

MemRad* RadLager::Ny() {
    std::byte* minne;
    if (!ledige_.empty()) {
        minne = reinterpret_cast<std::byte*>(ledige_.back());
        ledige_.pop_back();
    } else {
        if (bruktISiste_ == radPerBlokk_)
            // Blocks grow with the table, so a small table stays small and a large one needs
            // few blocks.
            NyBlokk(blokker_.empty() ? 16 : std::min<size_t>(radPerBlokk_ * 2, 4096));
        minne = blokker_.back().get() + steg_ * bruktISiste_++;
    }
    auto* rad = new (minne) MemRad;
    Celle* celler = rad->Celler();
    for (size_t i = 0; i < antallFelt_; ++i)
        new (celler + i) Celle;
    return rad;
}

void RadLager::Frigi(MemRad* rad) {
    Celle* celler = rad->Celler();
    for (size_t i = 0; i < antallFelt_; ++i)
        celler[i].~Celle();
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
