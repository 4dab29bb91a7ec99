#pragma once

// The records of a table by the values of one or two integer fields, for Locate and for the
// key filter. An open-addressing hash table: a look-up touches one slot (and the records'
// list only when a key is shared), so its cost does not grow with the table.

#include <cstddef>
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
    // Fills the empty index with the records, which are in table order, `nokkelAv` giving each
    // one's key. The keys are counted first, so that every list is made once, at its size.
    template <typename F> void Bygg(std::span<MemRad* const> rader, F nokkelAv);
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
    // Bygg's two steps; between them a slot's `flere` holds how many records share its key.
    void Tell(Nokkel k, MemRad* rad);
    void LagLister();
    void Fyll(Nokkel k, MemRad* rad);
    void FjernSpor(size_t i);

    std::vector<Spor> spor_;
    size_t antall_ = 0;
    std::vector<std::vector<MemRad*>> flere_;
    std::vector<int32_t> ledigeFlere_;
    size_t forrige_ = SIZE_MAX; // while Bygg runs: the slot of the key before
};

template <typename F> void NokkelIndeks::Bygg(std::span<MemRad* const> rader, F nokkelAv) {
    // The runs of one key, where they are long (a student's grades): the second step then fills
    // each run's records without reading their keys again. Where the runs are short, they are
    // not kept, and each record's key is read again.
    struct Lop {
        size_t fra;
        Nokkel k;
    };
    std::vector<Lop> lop;
    const size_t mestLop = rader.size() / 8 + 16;
    bool medLop = true;
    forrige_ = SIZE_MAX;
    for (size_t i = 0; i < rader.size(); ++i) {
        const Nokkel k = nokkelAv(rader[i]);
        if (medLop && (lop.empty() || !(lop.back().k == k))) {
            if (lop.size() < mestLop) {
                lop.push_back({i, k});
            } else {
                medLop = false;
                std::vector<Lop>().swap(lop);
            }
        }
        Tell(k, rader[i]);
    }
    LagLister();
    if (medLop) {
        for (size_t r = 0; r < lop.size(); ++r) {
            const size_t til = r + 1 < lop.size() ? lop[r + 1].fra : rader.size();
            for (size_t i = lop[r].fra; i < til; ++i)
                Fyll(lop[r].k, rader[i]);
        }
    } else {
        for (MemRad* rad : rader)
            Fyll(nokkelAv(rad), rad);
    }
    forrige_ = SIZE_MAX;
}

} // namespace lumo
