// The packed values of a table's records: every kind of value and its edges come back as they
// went in, read field by field in any order or all at once, and a record's text stays readable
// while later records are packed.

#include "Verdilager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace lumo {
namespace {

// 70,000 bytes: more than one of the store's 64 KiB windows.
std::string Lang() {
    std::string s;
    for (int i = 0; i < 70000; ++i)
        s += static_cast<char>(i % 251); // every byte value, NUL included
    return s;
}

struct Verdisett {
    std::vector<FeltDef> felter;
    std::vector<Celle> celler;
};

// Ten fields, so that the bitmap takes two bytes; `hull` leaves every other field empty.
Verdisett LagSett(int32_t tall, const std::string& tekst, bool hull) {
    Verdisett v;
    for (int i = 0; i < 10; ++i) {
        const FeltType type = i % 3 == 0   ? FeltType::Heltall
                              : i % 3 == 1 ? FeltType::Memo
                                           : FeltType::Boolsk;
        v.felter.push_back({"F" + std::to_string(i), type, 0});
        Celle c;
        if (!(hull && i % 2 == 1)) {
            if (type == FeltType::Heltall)
                c.SettHeltall(tall + i);
            else if (type == FeltType::Memo)
                c.SettTekst(tekst);
            else
                c.SettBoolsk(i % 2 == 0);
        }
        v.celler.push_back(std::move(c));
    }
    return v;
}

void ForventLik(const Verdi& v, const Celle& c, size_t felt) {
    const Verdi forventet = Verdi::Fra(c);
    EXPECT_EQ(v.art, forventet.art) << "field " << felt;
    EXPECT_EQ(v.tall, forventet.tall) << "field " << felt;
    EXPECT_EQ(v.tekst, forventet.tekst) << "field " << felt;
}

struct Tilfelle {
    int32_t tall;
    std::string tekst;
    bool hull;
};

class VerdilagerTilfelle : public ::testing::TestWithParam<Tilfelle> {};

TEST_P(VerdilagerTilfelle, GirTilbakeHverVerdiSomDenBlePakket) {
    const Tilfelle& t = GetParam();
    const Verdisett sett = LagSett(t.tall, t.tekst, t.hull);
    Verdilager lager;
    lager.SettFelt(sett.felter);
    const Verdilager::Sted sted = lager.Pakk(sett.celler.data());
    for (size_t i = 0; i < sett.felter.size(); ++i) // in order
        ForventLik(lager.Les(sted, i), sett.celler[i], i);
    for (size_t i = sett.felter.size(); i-- > 0;) // backwards
        ForventLik(lager.Les(sted, i), sett.celler[i], i);
    for (size_t i : {7u, 2u, 9u, 9u, 0u, 4u}) // at random, one twice
        ForventLik(lager.Les(sted, i), sett.celler[i], i);
    std::vector<Celle> ut(sett.felter.size());
    lager.Pakkut(sted, ut.data());
    for (size_t i = 0; i < ut.size(); ++i)
        ForventLik(Verdi::Fra(ut[i]), sett.celler[i], i);

    // Several fields at once: in order with gaps, then one behind the others.
    const std::vector<int> flere = {0, 3, 4, 9, 2};
    std::vector<Verdi> lest(flere.size());
    lager.LesFlere(sted, flere, lest.data());
    for (size_t k = 0; k < flere.size(); ++k)
        ForventLik(lest[k], sett.celler[static_cast<size_t>(flere[k])],
                   static_cast<size_t>(flere[k]));

    // Packed from values instead of cells, the record reads the same.
    std::vector<Verdi> verdier;
    for (const Celle& c : sett.celler)
        verdier.push_back(Verdi::Fra(c));
    const Verdilager::Sted fraVerdier = lager.Pakk(verdier.data());
    for (size_t i = 0; i < sett.felter.size(); ++i)
        ForventLik(lager.Les(fraVerdier, i), sett.celler[i], i);
}

INSTANTIATE_TEST_SUITE_P(Verdier, VerdilagerTilfelle,
                         ::testing::Values(Tilfelle{0, "", false}, Tilfelle{-1, "a", false},
                                           Tilfelle{63, std::string(127, 'x'), true},
                                           Tilfelle{8191, std::string(128, 'y'), false},
                                           Tilfelle{INT32_MIN, "\r\n|;", false},
                                           Tilfelle{INT32_MAX - 9, Lang(), true},
                                           Tilfelle{-65, std::string(1, '\0'), true}));

TEST(Verdilager, EnTekstStaarStilleMensMangeFlerePakkes) {
    const std::vector<FeltDef> felter = {{"Tekst", FeltType::Memo, 0}};
    Verdilager lager;
    lager.SettFelt(felter);
    std::vector<Celle> celle(1);
    celle[0].SettTekst("den første");
    const Verdilager::Sted forste = lager.Pakk(celle.data());
    const std::string_view visning = lager.Les(forste, 0).tekst;
    std::vector<Verdilager::Sted> steder;
    for (int i = 0; i < 20000; ++i) {
        celle[0].SettTekst(i % 100 == 0 ? Lang() : "rad " + std::to_string(i));
        steder.push_back(lager.Pakk(celle.data()));
    }
    EXPECT_EQ(visning, "den første");
    EXPECT_EQ(lager.Les(steder[12345], 0).tekst, "rad 12345");
    EXPECT_EQ(lager.Les(steder[300], 0).tekst, Lang());
    lager.Tom();
    celle[0].SettTekst("etter");
    EXPECT_EQ(lager.Les(lager.Pakk(celle.data()), 0).tekst, "etter");
}

// A record of more fields than 64, whose bitmap is longer than a word: the fields past the 64th
// keep their values and their emptiness.
TEST(Verdilager, EtLangtBitkartHolderHvertFelt) {
    std::vector<FeltDef> felter;
    std::vector<Celle> celler(70);
    for (size_t i = 0; i < celler.size(); ++i) {
        felter.push_back({"F" + std::to_string(i), FeltType::Heltall, 0});
        if (i % 3 != 1)
            celler[i].SettHeltall(static_cast<int32_t>(i) * 1000 - 7);
    }
    Verdilager lager;
    lager.SettFelt(felter);
    const Verdilager::Sted sted = lager.Pakk(celler.data());
    for (size_t i = 0; i < celler.size(); ++i)
        ForventLik(lager.Les(sted, i), celler[i], i);
}

} // namespace
} // namespace lumo
