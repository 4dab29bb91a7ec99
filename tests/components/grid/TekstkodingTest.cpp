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
