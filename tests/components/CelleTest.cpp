// The table's 8-byte value cell: texts on both sides of the 7 bytes kept in the cell, every byte
// value, the kinds replacing one another, copies and moves, and a text written from the cell's
// own bytes.

#include "Celle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace lumo {
namespace {

std::string Tekst(const Celle& c) {
    return std::string(c.Tekst());
}

// n bytes that differ from place to place, so that a shifted or clipped copy shows.
std::string Bytes(size_t n, int fra = 'a') {
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += static_cast<char>(fra + static_cast<int>(i % 26));
    return s;
}

class CelleTekst : public ::testing::TestWithParam<size_t> {};

TEST_P(CelleTekst, GirTilbakeTekstenByteForByte) {
    const std::string tekst = Bytes(GetParam());
    Celle c;
    c.SettTekst(tekst);
    EXPECT_EQ(c.Slag(), Celle::Art::Tekst);
    EXPECT_FALSE(c.ErTom());
    EXPECT_EQ(Tekst(c), tekst);
    // Over a text of another length, short or long, nothing of the old one is left.
    for (size_t annen : {size_t{1}, size_t{15}, size_t{16}, size_t{40}}) {
        Celle d;
        d.SettTekst(Bytes(annen, 'A'));
        d.SettTekst(tekst);
        EXPECT_EQ(Tekst(d), tekst) << "over " << annen << " bytes";
    }
}

INSTANTIATE_TEST_SUITE_P(Lengder, CelleTekst,
                         ::testing::Values(0, 1, 2, 3, 4, 7, 8, 9, 14, 15, 16, 17, 31, 1000));

TEST(Celle, AlleByteverdierKommerUendretTilbake) {
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    Celle lang;
    lang.SettTekst(alle);
    EXPECT_EQ(Tekst(lang), alle);
    // Every value in every place of a text kept in the cell, the last place included.
    for (size_t fra = 0; fra < alle.size(); ++fra) {
        const std::string bit = alle.substr(fra, Celle::kKortTekst);
        Celle kort;
        kort.SettTekst(bit);
        ASSERT_EQ(Tekst(kort), bit) << "from byte " << fra;
    }
}

TEST(Celle, SlagetFolgerSisteSkriving) {
    Celle c;
    EXPECT_TRUE(c.ErTom());
    EXPECT_EQ(c.Slag(), Celle::Art::Tom);
    for (int32_t tall : {0, 1, -1, 2147483647, -2147483647 - 1}) {
        c.SettHeltall(tall);
        EXPECT_TRUE(c.ErHeltall());
        EXPECT_EQ(c.Slag(), Celle::Art::Heltall);
        EXPECT_EQ(c.Heltall(), tall);
    }
    c.SettTekst(Bytes(30));
    EXPECT_FALSE(c.ErHeltall());
    c.SettBoolsk(true);
    EXPECT_EQ(c.Slag(), Celle::Art::Boolsk);
    EXPECT_TRUE(c.Boolsk());
    c.SettBoolsk(false);
    EXPECT_FALSE(c.Boolsk());
    c.SettTekst(Bytes(30));
    c.SettTom();
    EXPECT_TRUE(c.ErTom());
    EXPECT_FALSE(c.ErHeltall());
}

TEST(Celle, KopiErSelvstendigOgFlyttingTommerKilden) {
    for (size_t n : {size_t{5}, size_t{40}}) {
        Celle a;
        a.SettTekst(Bytes(n));
        Celle b(a);
        Celle c;
        c.SettHeltall(7);
        c = a;
        a.SettTekst("ny");
        EXPECT_EQ(Tekst(b), Bytes(n));
        EXPECT_EQ(Tekst(c), Bytes(n));

        const Celle& selv = c;
        c = selv;
        EXPECT_EQ(Tekst(c), Bytes(n));

        Celle d(std::move(b));
        EXPECT_EQ(Tekst(d), Bytes(n));
        EXPECT_TRUE(b.ErTom());
        Celle e;
        e.SettTekst(Bytes(50, 'A'));
        e = std::move(d);
        EXPECT_EQ(Tekst(e), Bytes(n));
        EXPECT_TRUE(d.ErTom());
    }
    std::vector<Celle> mange(3);
    mange[1].SettTekst(Bytes(100));
    mange.resize(1000); // moved on growth
    EXPECT_EQ(Tekst(mange[1]), Bytes(100));
}

TEST(Celle, TekstFraCellensEgneBytes) {
    struct Tilfelle {
        size_t lengde, fra, antall;
    };
    // Short from short, short cut from long, long from long.
    for (const auto& t :
         {Tilfelle{7, 3, 4}, Tilfelle{7, 0, 7}, Tilfelle{7, 1, 6}, Tilfelle{40, 0, 5},
          Tilfelle{40, 33, 7}, Tilfelle{40, 30, 10}, Tilfelle{40, 2, 30}}) {
        const std::string tekst = Bytes(t.lengde);
        Celle c;
        c.SettTekst(tekst);
        c.SettTekst(c.Tekst().substr(t.fra, t.antall));
        EXPECT_EQ(Tekst(c), tekst.substr(t.fra, t.antall))
            << t.lengde << " bytes, " << t.antall << " from " << t.fra;
    }
}

} // namespace
} // namespace lumo
