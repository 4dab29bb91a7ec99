#pragma once

// The values of a table's records, each record's values packed together in one buffer of the
// table. Internal to the table.
//
// A school's grade table holds hundreds of thousands of records of a few small numbers and
// short codes. Kept as one fixed-size cell per value they take four times the bytes of the file
// they came from, and a load spends most of its time having the kernel clear that memory. Packed,
// a grade takes about what its line in the file takes.
//
// A record's values, as written by Pakk: a bitmap with one bit per field (set: the field holds a
// value), then each value that is there, in field order: an integer as a variable-length number
// (7 bits a byte, its sign folded into the lowest bit), a truth value as one byte, a text as its
// length (as a number) and its bytes. A record that changes is packed anew at the end of the
// buffer; what it held before stays unused until the table is closed or packed anew.

#include "Celle.h"
#include "MemTable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace lumo {

// One value as read from a packed record or a cell: the texts are views of the stored bytes.
struct Verdi {
    Celle::Art art = Celle::Art::Tom;
    int32_t tall = 0; // Heltall; Boolsk: 0 or 1
    std::string_view tekst;

    static Verdi Fra(const Celle& celle) {
        switch (celle.Slag()) {
        case Celle::Art::Tom:
            break;
        case Celle::Art::Heltall:
            return {Celle::Art::Heltall, celle.Heltall(), {}};
        case Celle::Art::Boolsk:
            return {Celle::Art::Boolsk, celle.Boolsk() ? 1 : 0, {}};
        case Celle::Art::Tekst:
            return {Celle::Art::Tekst, 0, celle.Tekst()};
        }
        return {};
    }
};

class Verdilager {
public:
    using Sted = uint32_t; // where a record's values start

    Verdilager() = default;
    Verdilager(const Verdilager&) = delete;
    Verdilager& operator=(const Verdilager&) = delete;

    // The kinds of the fields; only while the store is empty.
    void SettFelt(const std::vector<FeltDef>& felter);
    size_t AntallFelt() const { return arter_.size(); }

    // Raised by Pakk when the 32-bit places are used up (by records changed very many times):
    // the table then packs its live records into a new store.
    struct Fullt {};

    // Packs the values (one cell per field) and returns where they are.
    Sted Pakk(const Celle* celler);
    // The same from one value per field, as a load converts a row's texts: no cell is made.
    Sted Pakk(const Verdi* verdier);
    // One field of the record at `sted`. Reading a record's fields in their order costs one
    // step each: where the last read ended is kept.
    Verdi Les(Sted sted, size_t felt) const {
        const std::byte* bitmap = Adresse(sted);
        if (!((static_cast<uint8_t>(bitmap[felt >> 3]) >> (felt & 7)) & 1))
            return {};
        return LesVerdi(sted, bitmap, felt);
    }
    // The fields `felt` of the record at `sted` into `ut`: those in ascending order in one walk
    // over the record.
    void LesFlere(Sted sted, std::span<const int> felt, Verdi* ut) const;
    // An integer field of the record at `sted` as an index key: its value, or `tom` when the
    // field is empty. The short way for building an index over a whole table.
    int64_t LesHeltall(Sted sted, size_t felt, int64_t tom) const;
    // Every field of the record at `sted` into the cells.
    void Pakkut(Sted sted, Celle* celler) const;
    // Room for `bytes` more packed bytes in one block.
    void Reserver(size_t bytes);
    // Releases everything; the fields stay.
    void Tom();
    void Bytt(Verdilager& annen) noexcept;

private:
    // The buffer is a row of blocks that never move, so a view of a record's text stays valid
    // while other records are packed. A place is 32 bits: the upper bits pick a 64 KiB window,
    // whose start is looked up, the lower bits the byte in it. A block spans whole windows, and
    // a record never straddles two blocks.
    static constexpr unsigned kVinduBiter = 16;
    static constexpr size_t kVindu = size_t{1} << kVinduBiter;

    const std::byte* Adresse(Sted sted) const {
        return vinduer_[sted >> kVinduBiter] + (sted & (kVindu - 1));
    }
    void NyBlokk(size_t minst);
    template <typename V> Sted PakkAv(const V* verdier);
    const std::byte* Hopp(const std::byte* p, size_t felt) const;
    Verdi LesVerdi(Sted sted, const std::byte* bitmap, size_t felt) const;

    std::vector<uint8_t> arter_; // Celle::Art of each field's kind: Heltall, Boolsk or Tekst
    size_t bitmap_ = 0;          // bytes of the bitmap

    std::vector<std::unique_ptr<std::byte[]>> blokker_;
    std::vector<std::byte*> vinduer_; // the start of each window
    size_t ledig_ = 0, slutt_ = 0;    // the free places of the last block: [ledig_, slutt_)
    size_t nesteBlokk_ = kForsteBlokk;

    // The last read: the record, a field, and where that field's value starts.
    mutable Sted sisteSted_ = 0;
    mutable size_t sisteFelt_ = SIZE_MAX;
    mutable const std::byte* sisteP_ = nullptr;
    static constexpr size_t kForsteBlokk = size_t{1} << 10;
    static constexpr size_t kStorsteBlokk = size_t{4} << 20;
};

// Asks the kernel for huge pages for the whole 2 MiB pages inside a large block, which a load
// writes through once: in 4 KiB pages that costs one page fault per page.
void BeOmStoreSider(std::byte* blokk, size_t lengde);

} // namespace lumo
