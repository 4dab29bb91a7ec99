#pragma once

// One record of a MemTable, and the store the records live in. Internal to the table and its
// index.

#include "Verdilager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumo {

// A record's place in the table's orders; its values are packed in the table's value store.
// Counters and positions are 32 bits: a large table holds hundreds of thousands of records, and
// what each one takes is what a load has to write.
struct MemRad {
    uint32_t orden = 0;   // grows along the table order; the position in it, mostly (see MemTable)
    uint32_t innsatt = 0; // when the record was first posted; breaks ties when sorting
    Verdilager::Sted verdier = 0;
};

static_assert(sizeof(MemRad) == 12);

// Records in blocks of many, so that loading a large table does not cost heap allocations per
// record, and their values. A freed record is reused by the next one.
class RadLager {
public:
    RadLager() = default;
    RadLager(const RadLager&) = delete;
    RadLager& operator=(const RadLager&) = delete;

    // The fields of the records; only while the store is empty.
    void SettFelt(const std::vector<FeltDef>& felter) { verdier.SettFelt(felter); }
    // Room for `antall` more records and `bytes` more packed values without another allocation.
    void Reserver(size_t antall, size_t bytes);
    MemRad* Ny();
    void Frigi(MemRad* rad);
    // Releases the blocks and the values; no record may be used after.
    void Tom();

    Verdilager verdier;

private:
    void NyBlokk(size_t rader);
    // Where the last block's record number i goes.
    MemRad* Ved(size_t i) {
        return reinterpret_cast<MemRad*>(blokker_.back().get() + i * sizeof(MemRad));
    }

    std::vector<std::unique_ptr<std::byte[]>> blokker_;
    size_t bruktISiste_ = 0;
    size_t radPerBlokk_ = 0;
    std::vector<MemRad*> ledige_;
};

} // namespace lumo
