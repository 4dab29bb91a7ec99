// The table against a plain model over long random runs of appends, key edits, deletes, filter
// switches and Locates: the visible records, their order, the cursor after Locate and the
// record count must always agree. The table keeps several caches (the position in the table
// kept in each record's order number, which removals leave with gaps, the key index, the visible
// records found by their order, and the unfiltered state in which the visible records are the
// table itself); a cache that goes stale shows up here.

#include "MemTableHjelp.h"

#include <random>

namespace lumo::test {
namespace {

struct ModellRad {
    int id;
    int klasse;
};

class MemTableModell : public ::testing::TestWithParam<bool> {};

TEST_P(MemTableModell, FolgerEnEnkelModell) {
    const bool sortert = GetParam();
    auto t = LagTabell("memT", {{"Id"}, {"Klasse"}}, {});
    int filterKlasse = 0;
    t->SetFilterKey("Klasse", [&] { return filterKlasse; });
    if (sortert)
        t->SetSortField("Id");

    std::vector<ModellRad> modell; // table order
    std::mt19937 tilfeldig(sortert ? 11 : 5);
    int nesteId = 0;
    auto synlige = [&] {
        std::vector<int> ut;
        for (const auto& r : modell)
            if (!t->Filtered() || r.klasse == filterKlasse)
                ut.push_back(r.id);
        return ut;
    };
    auto tabellens = [&] {
        std::vector<int> ut;
        for (int i = 0; i < t->RecordCount(); ++i)
            ut.push_back(std::stoi(t->VerdiTekst(i, 0)));
        return ut;
    };

    for (int steg = 0; steg < 6000; ++steg) {
        const int valg = static_cast<int>(tilfeldig() % 10);
        if (valg < 4) {
            const ModellRad ny{sortert ? static_cast<int>(tilfeldig() % 500) : nesteId++,
                               static_cast<int>(tilfeldig() % 4)};
            t->Append();
            t->SetAsInteger("Id", ny.id);
            t->SetAsInteger("Klasse", ny.klasse);
            t->Post();
            auto plass = modell.end();
            if (sortert)
                plass = std::upper_bound(modell.begin(), modell.end(), ny.id,
                                         [](int id, const ModellRad& r) { return id < r.id; });
            modell.insert(plass, ny);
        } else if (valg < 6 && t->RecordCount() > 0) {
            // Move the record under the cursor to another class (it may leave the filter).
            const int rad = static_cast<int>(tilfeldig() % t->RecordCount());
            t->GoTo(rad);
            const int id = t->AsInteger("Id");
            const int klasse = static_cast<int>(tilfeldig() % 4);
            t->Edit();
            t->SetAsInteger("Klasse", klasse);
            t->Post();
            const auto synligeFoer = synlige();
            const int modellId = synligeFoer[static_cast<size_t>(rad)];
            ASSERT_EQ(modellId, id);
            // Ids repeat in the sorted run, so find the record by its place among the visible.
            int sett = -1;
            for (auto& r : modell)
                if (!t->Filtered() || r.klasse == filterKlasse)
                    if (++sett == rad) {
                        r.klasse = klasse;
                        break;
                    }
        } else if (valg < 7 && t->RecordCount() > 0) {
            const int rad = static_cast<int>(tilfeldig() % t->RecordCount());
            t->GoTo(rad);
            t->Delete();
            int sett = -1;
            for (auto it = modell.begin(); it != modell.end(); ++it)
                if (!t->Filtered() || it->klasse == filterKlasse)
                    if (++sett == rad) {
                        modell.erase(it);
                        break;
                    }
        } else if (valg < 8) {
            t->SetFiltered(!t->Filtered());
        } else if (valg < 9) {
            filterKlasse = static_cast<int>(tilfeldig() % 4);
            t->Refilter();
        } else {
            const int id = sortert ? static_cast<int>(tilfeldig() % 500)
                                   : static_cast<int>(tilfeldig() % (nesteId + 1));
            const auto vis = synlige();
            const auto treff = std::find(vis.begin(), vis.end(), id);
            ASSERT_EQ(t->Locate("Id", {id}), treff != vis.end()) << "step " << steg;
            if (treff != vis.end()) {
                EXPECT_EQ(t->RecNo(), treff - vis.begin()) << "step " << steg;
                EXPECT_EQ(t->AsInteger("Id"), id);
            }
        }
        ASSERT_EQ(tabellens(), synlige()) << "step " << steg;
    }
}

INSTANTIATE_TEST_SUITE_P(TabellOrden, MemTableModell, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sortert" : "Usortert"; });

} // namespace
} // namespace lumo::test
