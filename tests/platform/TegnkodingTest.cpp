// UTF-8 to Windows-1252 where the text must be taken whatever it holds (names from Linux).

#include "Tegnkoding.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lumo {
namespace {

// One conversion case: UTF-8 input and the Windows-1252 bytes expected.
struct ErstatningCase {
    const char* navn;
    std::string utf8;
    std::string ansi;
};

void PrintTo(const ErstatningCase& c, std::ostream* os) {
    *os << c.navn;
}

class MedErstatning : public ::testing::TestWithParam<ErstatningCase> {};

TEST_P(MedErstatning, GirAnsiTeksten) {
    EXPECT_EQ(Utf8TilCp1252MedErstatning(GetParam().utf8), GetParam().ansi);
}

// With replacement, a character outside the code page becomes one '?', even a four-byte sequence,
// while bytes that are not valid UTF-8, such as a lone lead byte at the end, pass through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, MedErstatning,
    ::testing::Values(ErstatningCase{"Ascii", "kari", "kari"},
                      ErstatningCase{"NorskeBokstaver", "bj\xC3\xB8rn \xC3\x86\xC3\x85",
                                     "bj\xF8rn \xC6\xC5"},
                      ErstatningCase{"TegnIC1Omraadet", "\xE2\x82\xAC \xC5\xBD", "\x80 \x8E"},
                      ErstatningCase{"UtenforTegnsettet", "\xE4\xB8\xAD", "?"},
                      ErstatningCase{"FireByteTegn", "a\xF0\x9F\x98\x80z", "a?z"},
                      ErstatningCase{"ByteSomIkkeErUtf8Beholdes", "bj\xF8rn", "bj\xF8rn"},
                      ErstatningCase{"AvkortetTegnPaaSlutten", "ab\xC3", "ab\xC3"}),
    [](const auto& info) { return info.param.navn; });

// Without replacement, inputs that the lenient form would patch up throw std::invalid_argument
// instead.
TEST(Utf8TilCp1252, TegnUtenforTegnsettetAvvises) {
    EXPECT_EQ(Utf8TilCp1252("bj\xC3\xB8rn"), "bj\xF8rn");
    EXPECT_THROW(Utf8TilCp1252("\xF0\x9F\x98\x80"), std::invalid_argument);
    EXPECT_THROW(Utf8TilCp1252("bj\xF8rn"), std::invalid_argument);
}

} // namespace
} // namespace lumo
