#pragma once

// One record of a MemTable, and the store the records live in. Internal to the table and its
// index.

#include "Celle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace lumo {

// The record's values follow it in memory, one cell per field.
struct MemRad {
    uint64_t orden = 0;   // grows along the table order
    uint64_t innsatt = 0; // when the record was first posted; breaks ties when sorting
    int plass = -1;       // last known position among the filtered records (see MemTable)
    int raderPlass = -1;  // last known position in the table (see MemTable)
    uint64_t synlig = 0;  // the filter pass that let the record through (see MemTable)

    Celle* Celler() {
        return std::launder(
            reinterpret_cast<Celle*>(reinterpret_cast<std::byte*>(this) + sizeof(MemRad)));
    }
    const Celle* Celler() const { return const_cast<MemRad*>(this)->Celler(); }
};

static_assert(sizeof(MemRad) % alignof(Celle) == 0);

// Records with their values in blocks of many, so that loading a large table does not cost
// heap allocations per record. A freed record is reused by the next one.
class RadLager {
public:
    RadLager() = default;
    RadLager(const RadLager&) = delete;
    RadLager& operator=(const RadLager&) = delete;

    // The number of values per record; only while the store is empty.
    void SettAntallFelt(size_t antall);
    // Room for `antall` more records without another allocation.
    void Reserver(size_t antall);
    MemRad* Ny();
    void Frigi(MemRad* rad);
    // Releases the blocks; every record must have been freed first.
    void Tom();

private:
    void NyBlokk(size_t rader);

    size_t antallFelt_ = 0;
    size_t steg_ = sizeof(MemRad);
    std::vector<std::unique_ptr<std::byte[]>> blokker_;
    size_t bruktISiste_ = 0;
    size_t radPerBlokk_ = 0;
    std::vector<MemRad*> ledige_;
};

} // namespace lumo
