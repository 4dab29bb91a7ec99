/*
 * Keeps the records of each key in an open-addressing hash table with linear probing, whose slot
 * count is a power of two so that a mask replaces the modulo. A slot holds its one record in `en`,
 * or the index of a list in flere_ kept in ascending orden; lists freed by Fjern go onto
 * ledigeFlere_ for reuse. SettInn and Fjern keep the index up one record at a time. Bygg instead
 * counts with Tell, sizes every list in LagLister and then fills them with Fyll, using forrige_ to
 * skip probing for a key repeated from the record before.
 */
#include "NokkelIndeks.h"

#include "MemRad.h"

#include <algorithm>

namespace lumo {

namespace {

// Spreads the bits of the combined key, since the mask keeps only the low bits as the home slot.
uint64_t Bland(uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return x;
}

// a is multiplied before it is joined with b, so swapping the two halves of a key generally gives
// another hash.
uint64_t Hash(const Nokkel& k) {
    return Bland(static_cast<uint64_t>(k.a) * 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(k.b));
}

// Ordering for lower_bound over a list, which is kept in ascending orden.
bool ForOrden(const MemRad* rad, uint64_t orden) {
    return rad->orden < orden;
}

} // namespace

// Returns the slot holding k, or else the first unused slot on its probe path, where k would go.
// spor_ must not be empty: callers check antall_ or grow first.
size_t NokkelIndeks::Finn(const Nokkel& k, bool& funnet) const {
    const size_t maske = spor_.size() - 1;
    for (size_t i = Hash(k) & maske;; i = (i + 1) & maske) {
        if (!spor_[i].brukt) {
            funnet = false;
            return i;
        }
        if (spor_[i].k == k) {
            funnet = true;
            return i;
        }
    }
}

std::span<MemRad* const> NokkelIndeks::Finn(Nokkel k) const {
    if (antall_ == 0)
        return {};
    bool funnet = false;
    const Spor& s = spor_[Finn(k, funnet)];
    if (!funnet)
        return {};
    // A shared key gives its list; a single record gives a one-element span over the slot's own
    // pointer.
    if (s.flere >= 0)
        return flere_[static_cast<size_t>(s.flere)];
    return {&s.en, 1};
}

void NokkelIndeks::Voks() {
    // forrige_ is a slot position, which rehashing makes meaningless.
    forrige_ = SIZE_MAX;
    std::vector<Spor> gamle = std::move(spor_);
    // Starts at 64 slots and doubles, so the size stays a power of two for the mask.
    spor_.assign(gamle.empty() ? 64 : gamle.size() * 2, Spor{});
    for (const Spor& s : gamle) {
        if (!s.brukt)
            continue;
        bool funnet = false;
        // Keys in the old slots are distinct, so each lands in an unused slot; list indices are
        // carried over because flere_ is not touched.
        spor_[Finn(s.k, funnet)] = s;
    }
}

void NokkelIndeks::SettInn(Nokkel k, MemRad* rad) {
    // Keeps the table at most 70% full: with 64 slots, adding a 45th key grows it to 128 first. An
    // empty table (size 0) always grows here.
    if ((antall_ + 1) * 10 > spor_.size() * 7)
        Voks();
    bool funnet = false;
    Spor& s = spor_[Finn(k, funnet)];
    if (!funnet) {
        s = Spor{k, rad, -1, true};
        ++antall_;
        return;
    }
    // A second record for the key turns the slot into a list holding the first one, reusing a
    // freed list when there is one.
    if (s.flere < 0) {
        int32_t ny;
        if (!ledigeFlere_.empty()) {
            ny = ledigeFlere_.back();
            ledigeFlere_.pop_back();
        } else {
            ny = static_cast<int32_t>(flere_.size());
            flere_.emplace_back();
        }
        flere_[static_cast<size_t>(ny)] = {s.en};
        s.flere = ny;
        s.en = nullptr;
    }
    auto& liste = flere_[static_cast<size_t>(s.flere)];
    // A new record usually comes last in table order, so it is appended; otherwise it is inserted
    // at its orden.
    if (liste.back()->orden < rad->orden)
        liste.push_back(rad);
    else
        liste.insert(std::lower_bound(liste.begin(), liste.end(), rad->orden, ForOrden), rad);
}

// A table mostly holds the records of one key together (a student's grades), so a key like the
// one before is counted without a search.
void NokkelIndeks::Tell(Nokkel k, MemRad* rad) {
    // Between Tell and LagLister a slot's flere is a count, not a list index.
    if (forrige_ < spor_.size() && spor_[forrige_].k == k) {
        ++spor_[forrige_].flere;
        return;
    }
    if ((antall_ + 1) * 10 > spor_.size() * 7)
        Voks();
    bool funnet = false;
    forrige_ = Finn(k, funnet);
    Spor& s = spor_[forrige_];
    if (funnet) {
        ++s.flere;
        return;
    }
    // The first record is kept in `en`, which stays in use when the count ends at 1.
    s = Spor{k, rad, 1, true};
    ++antall_;
}

void NokkelIndeks::LagLister() {
    forrige_ = SIZE_MAX;
    for (Spor& s : spor_) {
        if (!s.brukt)
            continue;
        if (s.flere == 1) {
            s.flere = -1;
            continue;
        }
        // From here flere is the list index, and the list is reserved at exactly the counted size.
        const auto antall = static_cast<size_t>(s.flere);
        s.flere = static_cast<int32_t>(flere_.size());
        s.en = nullptr;
        flere_.emplace_back().reserve(antall);
    }
}

void NokkelIndeks::Fyll(Nokkel k, MemRad* rad) {
    // A key whose count was 1 already holds its record in `en`, so nothing is added for it.
    if (forrige_ >= spor_.size() || !(spor_[forrige_].k == k)) {
        bool funnet = false;
        forrige_ = Finn(k, funnet);
    }
    const Spor& s = spor_[forrige_];
    if (s.flere >= 0)
        flere_[static_cast<size_t>(s.flere)].push_back(rad);
}

void NokkelIndeks::Fjern(Nokkel k, const MemRad* rad) {
    if (antall_ == 0)
        return;
    bool funnet = false;
    const size_t i = Finn(k, funnet);
    if (!funnet)
        return;
    Spor& s = spor_[i];
    // A single record is removed only if it is this record.
    if (s.flere < 0) {
        if (s.en == rad)
            FjernSpor(i);
        return;
    }
    auto& liste = flere_[static_cast<size_t>(s.flere)];
    // Binary search by orden, so the record's orden must not have changed since it was added.
    auto pos = std::lower_bound(liste.begin(), liste.end(), rad->orden, ForOrden);
    if (pos == liste.end() || *pos != rad)
        return;
    liste.erase(pos);
    // A list down to one record turns back into a single slot, and the list goes to ledigeFlere_
    // for reuse.
    if (liste.size() == 1) {
        s.en = liste.front();
        liste.clear();
        ledigeFlere_.push_back(s.flere);
        s.flere = -1;
    }
}

// Linear probing without tombstones: the slots after the freed one that would no longer be
// reached are moved back into the gap.
void NokkelIndeks::FjernSpor(size_t i) {
    const size_t maske = spor_.size() - 1;
    spor_[i] = Spor{};
    --antall_;
    for (size_t j = (i + 1) & maske; spor_[j].brukt; j = (j + 1) & maske) {
        const size_t hjem = Hash(spor_[j].k) & maske;
        // The slot at j may move to i when its home does not lie cyclically in (i, j].
        const bool iMellom = i <= j ? (hjem > i && hjem <= j) : (hjem > i || hjem <= j);
        if (!iMellom) {
            // Example with 64 slots: gap at 10, j = 12 with home 9; 9 is outside (10, 12], so the
            // entry moves to 10 and 12 becomes the gap to fill.
            spor_[i] = spor_[j];
            spor_[j] = Spor{};
            i = j;
        }
    }
}

// Slot storage is released, so the next SettInn grows the table back to 64 slots.
void NokkelIndeks::Tom() {
    spor_.clear();
    antall_ = 0;
    flere_.clear();
    ledigeFlere_.clear();
}

} // namespace lumo
