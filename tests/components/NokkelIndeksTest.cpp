// The hash index behind Locate and the key filter, checked against a plain map over many
// random inserts and removals (removal from linear probing is where such tables go wrong).

#include "NokkelIndeks.h"
#include "MemRad.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace lumo {
namespace {

TEST(NokkelIndeks, FolgerEtKartOverTilfeldigeEndringer) {
    std::mt19937 tilfeldig(7);
    std::vector<std::unique_ptr<MemRad>> rader;
    for (int i = 0; i < 3000; ++i) {
        rader.push_back(std::make_unique<MemRad>());
        rader.back()->orden = static_cast<uint64_t>(i);
    }
    // Few distinct keys, so that shared keys, long probe runs and wrap-around all occur.
    auto nokkelAv = [](int i) { return Nokkel{i % 7 == 0 ? kNokkelTom : (i * 37) % 500, i % 3}; };
    NokkelIndeks indeks;
    std::map<std::pair<int64_t, int64_t>, std::vector<MemRad*>> fasit;
    std::vector<bool> inne(rader.size(), false);
    for (int steg = 0; steg < 40000; ++steg) {
        const int i = static_cast<int>(tilfeldig() % rader.size());
        const Nokkel k = nokkelAv(i);
        auto& liste = fasit[{k.a, k.b}];
        if (inne[i]) {
            indeks.Fjern(k, rader[i].get());
            liste.erase(std::find(liste.begin(), liste.end(), rader[i].get()));
        } else {
            indeks.SettInn(k, rader[i].get());
            liste.insert(std::lower_bound(liste.begin(), liste.end(), rader[i].get(),
                                          [](MemRad* a, MemRad* b) { return a->orden < b->orden; }),
                         rader[i].get());
        }
        inne[i] = !inne[i];
        if (steg % 997 == 0) {
            for (const auto& [nokkel, forventet] : fasit) {
                const auto funnet = indeks.Finn({nokkel.first, nokkel.second});
                ASSERT_EQ(std::vector<MemRad*>(funnet.begin(), funnet.end()), forventet)
                    << "step " << steg;
            }
        }
    }
    EXPECT_TRUE(indeks.Finn({123456, 0}).empty());
    indeks.Tom();
    EXPECT_TRUE(indeks.Finn(nokkelAv(1)).empty());
}

// Built at once over a filled table, the index holds what inserting the records one by one
// gives, and goes on from there like any other.
TEST(NokkelIndeks, ByggGirDetSammeSomInnsettingEnOgEn) {
    std::vector<std::unique_ptr<MemRad>> eiere;
    std::vector<MemRad*> rader;
    for (int i = 0; i < 5000; ++i) {
        eiere.push_back(std::make_unique<MemRad>());
        eiere.back()->orden = static_cast<uint32_t>(i);
        rader.push_back(eiere.back().get());
    }
    // Runs of one key, as a student's grades stand together, mixed with scattered keys; and
    // runs alone.
    for (const bool blandet : {true, false}) {
        auto nokkelAv = [&](const MemRad* r) {
            const int i = static_cast<int>(r->orden);
            if (!blandet)
                return Nokkel{i / 40, 1};
            return i % 11 == 0 ? Nokkel{kNokkelTom, 0} : Nokkel{i < 2500 ? i / 40 : i % 97, 1};
        };
        NokkelIndeks bygget, enOgEn;
        bygget.Bygg(rader, nokkelAv);
        for (MemRad* r : rader)
            enOgEn.SettInn(nokkelAv(r), r);
        auto likt = [&] {
            for (MemRad* r : rader) {
                const auto a = bygget.Finn(nokkelAv(r));
                const auto b = enOgEn.Finn(nokkelAv(r));
                ASSERT_EQ(std::vector<MemRad*>(a.begin(), a.end()),
                          std::vector<MemRad*>(b.begin(), b.end()));
            }
        };
        likt();
        for (int i = 0; i < 5000; i += 3) {
            bygget.Fjern(nokkelAv(rader[i]), rader[i]);
            enOgEn.Fjern(nokkelAv(rader[i]), rader[i]);
        }
        likt();
    }
}

} // namespace
} // namespace lumo
