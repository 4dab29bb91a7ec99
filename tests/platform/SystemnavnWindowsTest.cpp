// Names as Windows' ANSI calls give them are already in the ANSI code page.

#include "Systemnavn.h"

#include <gtest/gtest.h>

namespace lumo::platform {
namespace {

class Overstyrt : public ::testing::Test {
protected:
    void TearDown() override { OverstyrSystemnavn(std::nullopt, std::nullopt); }
};

TEST_F(Overstyrt, AnsiNavnGisUendret) {
    OverstyrSystemnavn("bj\xF8rn", "PC-\xE6\xF8\xE5");
    EXPECT_EQ(HentBrukernavn(50), "bj\xF8rn");
    EXPECT_EQ(HentMaskinnavn(16), "PC-\xE6\xF8\xE5");
}

} // namespace
} // namespace lumo::platform
