#pragma once

// The records of a table by the values of one or two integer fields, for Locate and for the
// key filter. An open-addressing hash table: a look-up touches one slot (and the records'
// list only when a key is shared), so its cost does not grow with the table.

#include <cstdint>
#include <span>
#include <vector>

namespace lumo {

struct MemRad;

struct Nokkel {
    int64_t a = 0, b = 0; // an empty field is kNokkelTom
    bool operator==(const Nokkel&) const = default;
};

inline constexpr int64_t kNokkelTom = INT64_MIN;

class NokkelIndeks {
public:
    // The records holding the key, in table order (ascending MemRad::orden).
    std::span<MemRad* const> Finn(Nokkel k) const;
    // Adds the record at its place in table order among those with the same key.
    void SettInn(Nokkel k, MemRad* rad);
    void Fjern(Nokkel k, const MemRad* rad);
    void Tom();

private:
    struct Spor {
        Nokkel k;
        MemRad* en = nullptr; // the only record, when the key is not shared
        int32_t flere = -1;   // else the list in flere_
        bool brukt = false;
    };

    size_t Finn(const Nokkel& k, bool& funnet) const;
    void Voks();
    void FjernSpor(size_t i);

    std::vector<Spor> spor_;
    size_t antall_ = 0;
    std::vector<std::vector<MemRad*>> flere_;
    std::vector<int32_t> ledigeFlere_;
};

} // namespace lumo
