// Profile files as the lock file uses them: reading with the Windows rules, writing that keeps
// every other line.

#include "Profil.h"
#include "data/Testfil.h"

#include <gtest/gtest.h>

namespace lumo::platform {
namespace {

using test::SkrivBytes;
using test::TempMappe;

// One reading case: the file's bytes, the section and key asked for, and the value expected; navn
// names the generated test.
struct LeseCase {
    const char* navn;
    std::string innhold;
    const char* seksjon;
    const char* nokkel;
    std::string verdi;
};

// Shown in test names and failures instead of the raw bytes.
void PrintTo(const LeseCase& c, std::ostream* os) {
    *os << c.navn;
}

class ProfilLesing : public ::testing::TestWithParam<LeseCase> {};

TEST_P(ProfilLesing, GirVerdien) {
    TempMappe mappe;
    const auto& c = GetParam();
    SkrivBytes(mappe.Fil("p.ini"), c.innhold);
    // The default "std" comes back when the key is not found, so a case expecting "std" checks
    // that a line was skipped.
    EXPECT_EQ(LesProfilStreng(mappe.Fil("p.ini"), c.seksjon, c.nokkel, "std"), c.verdi);
}

// Cases cover section and key matched regardless of case, lines before any section or in another
// section skipped, blanks trimmed around key and value, enclosing quotes removed, only the first
// '=' splitting, bare \n endings, and an empty value kept apart from a missing one.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, ProfilLesing,
    ::testing::Values(
        LeseCase{"Enkel", " \r\n[Info]\r\nBruker=kari\r\nMaskin=PC1\r\n", "Info", "Maskin", "PC1"},
        LeseCase{"NokkelUtenStorSma", "[Info]\r\nbruker=kari\r\n", "Info", "Bruker", "kari"},
        LeseCase{"SeksjonUtenStorSma", "[INFO]\r\nBruker=kari\r\n", "Info", "Bruker", "kari"},
        LeseCase{"NorskeBokstaverUtenStorSma", "[Info]\r\nM\xC5L=1\r\n", "Info", "M\xE5l", "1"},
        LeseCase{"LinjeForForsteSeksjonOverses", "Bruker=x\r\n[Info]\r\nMaskin=m\r\n", "Info",
                 "Bruker", "std"},
        LeseCase{"AnnenSeksjonsNokkelOverses", "[Annet]\r\nBruker=x\r\n[Info]\r\nMaskin=m\r\n",
                 "Info", "Bruker", "std"},
        LeseCase{"BlankeRundtTrimmes", "[Info]\r\n  Bruker =  Kari Nordmann \t\r\n", "Info",
                 "Bruker", "Kari Nordmann"},
        LeseCase{"AnforselstegnFjernes", "[Info]\r\nBruker=\"kari\"\r\n", "Info", "Bruker", "kari"},
        LeseCase{"ErlikHorerTilVerdien", "[Info]\r\nBruker=a=b\r\n", "Info", "Bruker", "a=b"},
        LeseCase{"BareLinjeskift", "[Info]\nBruker=kari\nMaskin=PC1", "Info", "Maskin", "PC1"},
        LeseCase{"TomVerdi", "[Info]\r\nBruker=\r\n", "Info", "Bruker", ""},
        LeseCase{"TomFil", "", "Info", "Bruker", "std"}),
    [](const auto& info) { return info.param.navn; });

// A missing file reads like an empty one and gives the default.
TEST(ProfilLesing, ManglendeFilGirStandard) {
    TempMappe mappe;
    EXPECT_EQ(LesProfilStreng(mappe.Fil("finnes-ikke.ini"), "Info", "Bruker", "std"), "std");
}

// One writing case: the text before, the key to set to "ny" in section Info, and the whole text
// expected after.
struct SkriveCase {
    const char* navn;
    std::string for_;
    const char* nokkel;
    std::string etter;
};

// Shown in test names and failures instead of the raw bytes.
void PrintTo(const SkriveCase& c, std::ostream* os) {
    *os << c.navn;
}

class ProfilSkriving : public ::testing::TestWithParam<SkriveCase> {};

TEST_P(ProfilSkriving, EndrerBareSinLinje) {
    const auto& c = GetParam();
    // MedProfilStreng works on text, not a file, and returns the new text; every byte outside the
    // changed line must stay as it was.
    EXPECT_EQ(MedProfilStreng(c.for_, "Info", c.nokkel, "ny"), c.etter);
}

// Cases: a section added after leading lines, a new key placed after the section's last key line
// and before its blank line, an existing key matched regardless of case and rewritten with the key
// as given, and the same key in another section left alone.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, ProfilSkriving,
    ::testing::Values(SkriveCase{"NySeksjonEtterInnledendeLinje", " \r\n", "Bruker",
                                 " \r\n[Info]\r\nBruker=ny\r\n"},
                      SkriveCase{"NyNokkelSistISeksjonen",
                                 "[Info]\r\nBruker=a\r\n\r\n[Annet]\r\nx=1\r\n", "Maskin",
                                 "[Info]\r\nBruker=a\r\nMaskin=ny\r\n\r\n[Annet]\r\nx=1\r\n"},
                      SkriveCase{"FinnesFraForUtenStorSma",
                                 "[info]\r\nBRUKER=gammel\r\nMaskin=m\r\n", "Bruker",
                                 "[info]\r\nBruker=ny\r\nMaskin=m\r\n"},
                      SkriveCase{"AnnenSeksjonsNokkelBlirStaende", "[Annet]\r\nBruker=x\r\n",
                                 "Bruker", "[Annet]\r\nBruker=x\r\n[Info]\r\nBruker=ny\r\n"}),
    [](const auto& info) { return info.param.navn; });

// From empty text the first write creates the section, and each later key goes after the earlier
// ones.
TEST(ProfilSkriving, TomTekstFarSeksjonOgNoklerIRekkefolge) {
    const std::string bruker = MedProfilStreng("", "Info", "Bruker", "kari");
    EXPECT_EQ(MedProfilStreng(bruker, "Info", "Maskin", "PC1"),
              "[Info]\r\nBruker=kari\r\nMaskin=PC1\r\n");
}

} // namespace
} // namespace lumo::platform
