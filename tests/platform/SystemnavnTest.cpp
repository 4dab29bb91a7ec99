// User and computer names with the buffer rule of the Windows calls, and the file helpers.

#include "Systemnavn.h"
#include "Filer.h"
#include "data/Testfil.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lumo::platform {
namespace {

// A name of lengde characters in a buffer of buffer bytes; passer says whether PassIBuffer returns
// the name.
struct BufferCase {
    std::size_t lengde;
    std::size_t buffer;
    bool passer;
};

// Shown in test names and failures instead of the raw bytes.
void PrintTo(const BufferCase& c, std::ostream* os) {
    *os << c.lengde << " tegn i " << c.buffer;
}

class Buffer : public ::testing::TestWithParam<BufferCase> {};

TEST_P(Buffer, NavnPasserMedSinNul) {
    const auto& c = GetParam();
    const std::string navn(c.lengde, 'x');
    const std::optional<std::string> forventet = c.passer ? std::optional(navn) : std::nullopt;
    EXPECT_EQ(PassIBuffer(navn, c.buffer), forventet);
}

// The buffer must hold the name and its terminating nul, so a name fits only when shorter than the
// buffer: 49 in 50 fits, 50 in 50 does not, and an empty name fits in 1.
INSTANTIATE_TEST_SUITE_P(Brukernavn50Maskinnavn16, Buffer,
                         ::testing::Values(BufferCase{49, 50, true}, BufferCase{50, 50, false},
                                           BufferCase{51, 50, false}, BufferCase{15, 16, true},
                                           BufferCase{16, 16, false}, BufferCase{0, 1, true}));

// No name at all never fits, whatever the buffer.
TEST(Buffer, UkjentNavnPasserIkke) {
    EXPECT_FALSE(PassIBuffer(std::nullopt, 50));
}

TEST(Systemnavn, NavnSomIkkeFarPlassGisIkke) {
    ASSERT_TRUE(HentBrukernavn(256).has_value());
    ASSERT_TRUE(HentMaskinnavn(256).has_value());
    // A buffer exactly the name's length leaves no room for the nul, so nothing comes back; one
    // byte more gives the same name again.
    EXPECT_FALSE(HentBrukernavn(HentBrukernavn(256)->size()).has_value());
    EXPECT_FALSE(HentMaskinnavn(HentMaskinnavn(256)->size()).has_value());
    EXPECT_EQ(HentBrukernavn(HentBrukernavn(256)->size() + 1), HentBrukernavn(256));
}

TEST(Filer, MappeErIngenFilOgSlettesIkke) {
    test::TempMappe mappe;
    // A folder under the file's name must count as no file and survive SlettFil.
    std::filesystem::create_directory(mappe.Fil("Lumo.las"));
    EXPECT_FALSE(FilFinnes(mappe.Fil("Lumo.las")));
    SlettFil(mappe.Fil("Lumo.las"));
    EXPECT_TRUE(std::filesystem::is_directory(mappe.Fil("Lumo.las")));
}

TEST(Filer, SletterFilOgTalerAtDenErBorte) {
    test::TempMappe mappe;
    test::SkrivBytes(mappe.Fil("Lumo.las"), " \r\n");
    EXPECT_TRUE(FilFinnes(mappe.Fil("Lumo.las")));
    SlettFil(mappe.Fil("Lumo.las"));
    EXPECT_FALSE(FilFinnes(mappe.Fil("Lumo.las")));
    // A second delete of a file already gone must not end the test.
    SlettFil(mappe.Fil("Lumo.las"));
}

} // namespace
} // namespace lumo::platform
