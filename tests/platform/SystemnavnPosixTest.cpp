// Names as Linux gives them (UTF-8) reach the lock file in the ANSI code page.

#include "Systemnavn.h"

#include <gtest/gtest.h>

namespace lumo::platform {
namespace {

class Overstyrt : public ::testing::Test {
protected:
    void TearDown() override { OverstyrSystemnavn(std::nullopt, std::nullopt); }
};

TEST_F(Overstyrt, Utf8NavnGisIWindows1252) {
    OverstyrSystemnavn("bj\xC3\xB8rn", "PC-\xC3\xA6\xC3\xB8\xC3\xA5");
    EXPECT_EQ(HentBrukernavn(50), "bj\xF8rn");
    EXPECT_EQ(HentMaskinnavn(16), "PC-\xE6\xF8\xE5");
}

TEST_F(Overstyrt, BufferetGjelderAnsiTeksten) {
    // 15 letters of two UTF-8 bytes each are 15 ANSI bytes: they fit in 16, as on Windows.
    std::string femten;
    for (int i = 0; i < 15; ++i)
        femten += "\xC3\xB8";
    OverstyrSystemnavn(std::nullopt, femten);
    EXPECT_EQ(HentMaskinnavn(16), std::string(15, '\xF8'));
    OverstyrSystemnavn(std::nullopt, femten + "x");
    EXPECT_EQ(HentMaskinnavn(16), std::nullopt);
}

} // namespace
} // namespace lumo::platform
