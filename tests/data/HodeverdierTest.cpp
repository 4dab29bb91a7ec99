// Header values: key look-up without letter case, untrimmed values, the BrukerId conversion.

#include "Feil.h"
#include "Rutiner.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

struct HodeCase {
    const char* navn;
    Linjer linjer;
    const char* nokkel;
    // The value expected for nokkel, where an empty string also stands for "not found".
    std::string verdi;
};

class HodeVerdiTest : public ::testing::TestWithParam<HodeCase> {};

TEST_P(HodeVerdiTest, FinnerVerdien) {
    EXPECT_EQ(HodeVerdi(GetParam().linjer, GetParam().nokkel), GetParam().verdi);
}

INSTANTIATE_TEST_SUITE_P(
    Tilfeller, HodeVerdiTest,
    ::testing::Values(
        HodeCase{"Enkel", {"Navn=Skolen"}, "Navn", "Skolen"},
        HodeCase{"AnnenStorSma", {"NAVN=Skolen"}, "Navn", "Skolen"},
        HodeCase{"NorskeBokstaverUtenStorSma", {"SKOLE\xC5R=2009-2010"}, "Skole\xE5r", "2009-2010"},
        HodeCase{"ErlikHorerTilVerdien", {"Navn=a=b"}, "Navn", "a=b"},
        HodeCase{"VerdiIkkeTrimmet", {"Navn= X "}, "Navn", " X "},
        HodeCase{"BlankForErlikErDelAvNokkelen", {"Navn =X"}, "Navn", ""},
        HodeCase{"ForsteTreffVinner", {"Navn=A", "[Klasse]", "Navn=B"}, "Navn", "A"},
        HodeCase{"SokerForbiHodet", {"[Klasse]", "Id", "", "Termin=V"}, "Termin", "V"},
        HodeCase{"ManglerGirTomt", {"Navnet=X", "Navn"}, "Navn", ""},
        HodeCase{"TomVerdi", {"Navn="}, "Navn", ""}),
    [](const auto& info) { return info.param.navn; });

struct NokkelCase {
    const char* navn;
    Linjer linjer;
    bool har;
};

class HarHodenokkelTest : public ::testing::TestWithParam<NokkelCase> {};

// Tells a data file with a bad header from a file that is no data file at all.
TEST_P(HarHodenokkelTest, SvarerOmEnNokkelFinnes) {
    // Expects true when at least one line starts with a known header key and '=', ignoring case,
    // even with an empty value.
    EXPECT_EQ(HarHodenokkel(GetParam().linjer), GetParam().har);
}

INSTANTIATE_TEST_SUITE_P(
    Tilfeller, HarHodenokkelTest,
    ::testing::Values(NokkelCase{"TomFil", {}, false},
                      // A file saved as plain text is read back with every byte inverted.
                      NokkelCase{"UkodetFil", DelLinjer(Komplementer("Navn=X\r\nBrukerId=7\r\n")),
                                 false},
                      NokkelCase{"Tull", {"PK\x03\x04", "[Klasse]", "Id;Navn", "a=b"}, false},
                      NokkelCase{"BlankForErlik", {"Navn =X", "BrukerId =7"}, false},
                      NokkelCase{"BareNavn", {"Navn=X"}, true},
                      NokkelCase{"SmaBokstaverOgTomVerdi", {"brukerpassord="}, true},
                      NokkelCase{"NorskNokkelEtterSeksjon", {"[Klasse]", "M\xC5LFORM=NN"}, true}),
    [](const auto& info) { return info.param.navn; });

TEST(LesHodeverdier, LeserAlleNi) {
    DataLinjer = {"Navn=Skolen",
                  "Skole\xE5r=2009-2010",
                  "Termin=H",
                  "M\xE5lform=NN",
                  "KreverVersjon=4c",
                  "BrukerId=-42",
                  "BrukerFulltNavn=Kari Nordmann",
                  "BrukerNavn=kari",
                  "BrukerPassord=Pass ord"};
    // Each of the nine FilInfo fields is read from its key. BrukerId is converted to an int, and
    // negative values are accepted.
    LesHodeverdier();
    EXPECT_EQ(FilInfo.Navn, "Skolen");
    EXPECT_EQ(FilInfo.Skolear, "2009-2010");
    EXPECT_EQ(FilInfo.Termin, "H");
    EXPECT_EQ(FilInfo.Malform, "NN");
    EXPECT_EQ(FilInfo.KreverVersjon, "4c");
    EXPECT_EQ(FilInfo.BrukerId, -42);
    EXPECT_EQ(FilInfo.BrukerFulltNavn, "Kari Nordmann");
    EXPECT_EQ(FilInfo.BrukerNavn, "kari");
    EXPECT_EQ(FilInfo.BrukerPassord, "Pass ord");
}

TEST(LesHodeverdier, ToLinjerFeilerVedBrukerIdOgLeserIkkeVidere) {
    FilInfo = {};
    FilInfo.BrukerNavn = "fra for";
    DataLinjer = {"Navn=X", "Termin=V"};
    // BrukerId is missing, so it reads as "" and fails to convert. The keys before it (Navn to
    // KreverVersjon) are already stored, absent ones as "". BrukerNavn, read after BrukerId, keeps
    // its old value.
    try {
        LesHodeverdier();
        FAIL() << "an empty BrukerId was taken as a number";
    } catch (const LumoFeil& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
    EXPECT_EQ(FilInfo.Navn, "X");
    EXPECT_EQ(FilInfo.Termin, "V");
    EXPECT_EQ(FilInfo.Skolear, "");
    EXPECT_EQ(FilInfo.Malform, "");
    EXPECT_EQ(FilInfo.KreverVersjon, "");
    EXPECT_EQ(FilInfo.BrukerNavn, "fra for");
}

TEST(LesHodeverdier, UgyldigBrukerIdNevnerVerdien) {
    // Letters, trailing junk, a value too large for int, a decimal and a lone blank are all
    // refused, each with a message that quotes the value exactly.
    for (const char* verdi : {"abc", "12x", "99999999999", "1.5", " "}) {
        DataLinjer = {std::string("BrukerId=") + verdi};
        try {
            LesHodeverdier();
            FAIL() << verdi;
        } catch (const LumoFeil& e) {
            EXPECT_EQ(e.what(), "'" + std::string(verdi) + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace lumo
