// The text helpers between the tables' Windows-1252 bytes and the widgets, and what an editor
// lets in.

#include "Tekstkoding.h"
#include "Inntasting.h"

#include <gtest/gtest.h>

namespace lumo::test {
namespace {

TEST(Tekst1252, EveryByteSurvivesTheRoundTrip) {
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle.push_back(static_cast<char>(b));
    const QString tekst = platform::TilQt(alle);
    ASSERT_EQ(tekst.size(), 256);
    const auto tilbake = platform::Til1252(tekst);
    ASSERT_TRUE(tilbake.has_value());
    EXPECT_EQ(*tilbake, alle);
}

TEST(Tekst1252, DecodesTheCodePagesOwnLetters) {
    EXPECT_EQ(platform::TilQt("\xE6\xF8\xE5\xC6\xD8\xC5"), QStringLiteral("æøåÆØÅ"));
    EXPECT_EQ(platform::TilQt("\x80 \x8A \x9F"), QStringLiteral("€ Š Ÿ"));
}

// The bytes where Windows-1252 differs from Latin-1, both ways, as the code page has them on
// every system (Qt's own converter for it exists only where Qt has ICU). The five unassigned
// codes stand for the C1 controls of the same number, as Windows maps them.
TEST(Tekst1252, TheBytes80To9FBothWays) {
    const char16_t tegn[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int k = 0; k < 32; ++k) {
        const std::string byte(1, static_cast<char>(0x80 + k));
        const QString tekst(QChar(tegn[k]));
        EXPECT_EQ(platform::TilQt(byte), tekst) << "byte 0x" << std::hex << 0x80 + k;
        EXPECT_EQ(platform::Til1252(tekst), std::optional<std::string>(byte))
            << "U+" << std::hex << static_cast<int>(tegn[k]);
    }
    // Latin-1's characters in these places are not the code page's.
    for (const char16_t latin1 : {0x0080, 0x008A, 0x0093, 0x009F})
        EXPECT_FALSE(platform::Til1252(QString(QChar(latin1))).has_value())
            << "U+" << std::hex << static_cast<int>(latin1);
}

TEST(Tekst1252, ATextWithACharacterOutsideTheCodePageGivesNothing) {
    EXPECT_FALSE(platform::Til1252(QStringLiteral("Ola \u0101")).has_value());
    EXPECT_FALSE(platform::Til1252(QStringLiteral("\U0001F600")).has_value());
    EXPECT_EQ(platform::Til1252(QStringLiteral("Ærlig €")),
              std::optional<std::string>("\xC6rlig \x80"));
}

TEST(Tekst1252, LineBreaksBetweenTablesAndEditors) {
    struct Tilfelle {
        std::string bytes;
        QString tekst;
    };
    const std::vector<Tilfelle> lesing = {
        {"a\r\nb", "a\nb"},       {"a\n\rb", "a\nb"}, // composed diploma remarks put LF before CR
        {"a\r\n\r\nb", "a\n\nb"}, {"a\rb", "a\nb"},   {"ab", "ab"},
    };
    for (const auto& t : lesing)
        EXPECT_EQ(platform::TilQtLinjer(t.bytes), t.tekst) << t.bytes;

    const std::vector<Tilfelle> skriving = {
        {"a\r\nb", "a\nb"},
        {"a\r\n\r\nb", "a\n\nb"},
        {"a\r\nb", "a\r\nb"}, // a pasted CR LF is not doubled
        {"ab", "ab"},
    };
    for (const auto& t : skriving)
        EXPECT_EQ(platform::Til1252Linjer(t.tekst), std::optional<std::string>(t.bytes)) << t.bytes;
}

TEST(Inntasting, RefusesWhatTheFileCannotCarry) {
    struct Tilfelle {
        QString tekst;
        bool flereLinjer;
        std::optional<QChar> ulovlig;
    };
    const std::vector<Tilfelle> tilfeller = {
        {"Ola Nordmann", false, std::nullopt},
        {"æøå € «»", false, std::nullopt},
        {"a;b", false, QChar(';')},
        {"a;b", true, QChar(';')},
        {"a\nb", false, QChar('\n')},
        {"a\nb", true, std::nullopt},
        {"a\rb", false, QChar('\r')},
        {QString("a") + QChar::ParagraphSeparator, false, QChar::ParagraphSeparator},
        {"x\u0101y", true, QChar(0x0101)},
    };
    for (const auto& t : tilfeller)
        EXPECT_EQ(UlovligTegn(t.tekst, t.flereLinjer), t.ulovlig) << t.tekst.toStdString();
    EXPECT_TRUE(UlovligTegn(QStringLiteral("\U0001F600"), true).has_value());
}

} // namespace
} // namespace lumo::test
