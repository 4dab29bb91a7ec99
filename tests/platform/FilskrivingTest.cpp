// The whole-file write under the data file's save: atomic where the folder takes a new file,
// in place where it does not, through symbolic links, and the system's own words on failure.

#include "Filskriving.h"
#include "data/Skrivefeilvakt.h"
#include "data/Testfil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace lumo::platform {
namespace {

namespace fs = std::filesystem;
using test::LesBytes;
using test::SkrivBytes;
using test::TempMappe;

std::string Lagre(const std::string& sti, const std::string& tekst) {
    return SkrivHelFil(sti, [&](const Skriv& skriv) { return skriv(tekst.data(), tekst.size()); });
}

std::vector<std::string> Filnavn(const fs::path& mappe) {
    std::vector<std::string> navn;
    for (const auto& f : fs::directory_iterator(mappe))
        navn.push_back(f.path().filename().string());
    std::sort(navn.begin(), navn.end());
    return navn;
}

// True when a new file can be made in the folder. Root may write where the permissions say no,
// and then a folder without write permission shows nothing.
bool TarNyFil(const fs::path& mappe) {
    const fs::path proeve = mappe / "proeve";
    if (!std::ofstream(proeve))
        return false;
    fs::remove(proeve);
    return true;
}

TEST(SkrivHelFil, ErstatterFilenHelOgRorIkkeDenGamle) {
    // A second name for the old file keeps the old bytes: the file was replaced, not written
    // over.
    TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    SkrivBytes(fil, "gammelt innhold");
    fs::create_hard_link(fil, mappe.Fil("gammel"));
    EXPECT_EQ(Lagre(fil, "nytt"), "");
    EXPECT_EQ(LesBytes(fil), "nytt");
    EXPECT_EQ(LesBytes(mappe.Fil("gammel")), "gammelt innhold");
    EXPECT_EQ(Filnavn(mappe.Sti()), (std::vector<std::string>{"Lumo.dat", "gammel"}));
}

TEST(SkrivHelFil, FeilUnderveisLarGammelFilHelUtenTempfil) {
    TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    SkrivBytes(fil, "gammelt innhold");
    // The bytes stop coming after the fifth, as when composing them fails.
    const std::string feil = SkrivHelFil(
        fil, [](const Skriv& skriv) { return skriv("halv", 4) && skriv("t", 1) && false; });
    EXPECT_NE(feil, "");
    EXPECT_EQ(LesBytes(fil), "gammelt innhold");
    EXPECT_EQ(Filnavn(mappe.Sti()), std::vector<std::string>{"Lumo.dat"});
}

TEST(SkrivHelFil, FeiltekstenErSystemetsOrdForFeilen) {
    // Two different failures give two different texts, so the text is not a fixed one.
    TempMappe mappe;
    const std::string mappeBorte = Lagre(mappe.Fil("borte/Lumo.dat"), "x");
    fs::create_directory(mappe.Fil("Lumo.dat"));
    const std::string erMappe = Lagre(mappe.Fil("Lumo.dat"), "x");
    EXPECT_NE(mappeBorte, "");
    EXPECT_NE(erMappe, "");
    EXPECT_NE(mappeBorte, erMappe);
    EXPECT_TRUE(fs::is_directory(mappe.Fil("Lumo.dat")));
    EXPECT_EQ(Filnavn(mappe.Sti()), std::vector<std::string>{"Lumo.dat"});
}

struct PaaStedetCase {
    const char* navn;
    std::string gammel;
    std::string ny;
};

void PrintTo(const PaaStedetCase& c, std::ostream* os) {
    *os << c.navn;
}

class SkrivPaaStedet : public ::testing::TestWithParam<PaaStedetCase> {};

// A file with the given bytes beside which no file of a 7 characters longer name can be made,
// for root too: a name of the longest length the file system takes (255 on Linux), or a path
// of the longest length the system's calls take (259 in the ANSI calls of Windows). Empty where
// neither is so.
std::string FilUtenPlassTilTempfil(const TempMappe& mappe, const std::string& bytes) {
    const std::size_t iMappe = mappe.Sti().string().size() + 1;
    for (std::size_t lengde : {std::size_t{255}, 259 - iMappe}) {
        const std::string fil = mappe.Fil(std::string(lengde - 4, 'L') + ".dat");
        SkrivBytes(fil, bytes);
        SkrivBytes(fil + ".proeve", "x");
        const bool filFinnes = LesBytes(fil) == bytes && !fs::is_directory(fil);
        const bool proeveFinnes = LesBytes(fil + ".proeve") == "x";
        std::error_code ignorert;
        fs::remove(fil + ".proeve", ignorert);
        if (filFinnes && !proeveFinnes)
            return fil;
        fs::remove(fil, ignorert);
    }
    return {};
}

TEST_P(SkrivPaaStedet, NaarTempfilenIkkeKanLages) {
    // A second name for the file sees the new bytes: it was written over, not replaced.
    TempMappe mappe;
    const std::string fil = FilUtenPlassTilTempfil(mappe, GetParam().gammel);
    if (fil.empty())
        GTEST_SKIP() << "no name here lets the file be made but not one 7 characters longer";
    fs::create_hard_link(fil, mappe.Fil("samme"));
    EXPECT_EQ(Lagre(fil, GetParam().ny), "");
    EXPECT_EQ(LesBytes(fil), GetParam().ny);
    EXPECT_EQ(LesBytes(mappe.Fil("samme")), GetParam().ny);
    EXPECT_EQ(std::distance(fs::directory_iterator(mappe.Sti()), {}), 2);
}

INSTANTIATE_TEST_SUITE_P(Tilfeller, SkrivPaaStedet,
                         ::testing::Values(PaaStedetCase{"Kortere", "gammelt og langt", "nytt"},
                                           PaaStedetCase{"Lengre", "kort", "mye lengre enn for"},
                                           PaaStedetCase{"Tom", "noe", ""}),
                         [](const auto& info) { return info.param.navn; });

// Written in place, a failed write cannot keep the old bytes; the teacher must still hear of it.
TEST(SkrivPaaStedet, FeilUnderveisSies) {
    for (const Skrivesteg steg : {Skrivesteg::Skriving, Skrivesteg::Synk, Skrivesteg::Lukking}) {
        SCOPED_TRACE(test::Stegnavn(steg));
        TempMappe mappe;
        const std::string fil = FilUtenPlassTilTempfil(mappe, "gammelt innhold");
        if (fil.empty())
            GTEST_SKIP() << "no name here lets the file be made but not one 7 characters longer";
        test::Skrivefeilvakt vakt({steg, 3});
        EXPECT_NE(Lagre(fil, "nytt innhold"), "");
    }
}

TEST(SkrivPaaStedet, MappeUtenSkrivetilgang) {
    TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    SkrivBytes(fil, "gammelt innhold");
    fs::permissions(mappe.Sti(), fs::perms::owner_read | fs::perms::owner_exec);
    if (TarNyFil(mappe.Sti()))
        GTEST_SKIP() << "this user may make files in a folder without write permission";
    EXPECT_EQ(Lagre(fil, "nytt"), "");
    EXPECT_EQ(LesBytes(fil), "nytt");
    EXPECT_EQ(Filnavn(mappe.Sti()), std::vector<std::string>{"Lumo.dat"});
}

TEST(SkrivPaaStedet, MappeUtenSkrivetilgangOgUtenFilGirFeil) {
    TempMappe mappe;
    fs::permissions(mappe.Sti(), fs::perms::owner_read | fs::perms::owner_exec);
    if (TarNyFil(mappe.Sti()))
        GTEST_SKIP() << "this user may make files in a folder without write permission";
    EXPECT_NE(Lagre(mappe.Fil("Lumo.dat"), "nytt"), "");
    EXPECT_TRUE(Filnavn(mappe.Sti()).empty());
}

struct LenkeCase {
    const char* navn;
    bool relativ;
    bool toLedd; // a link to a link
};

void PrintTo(const LenkeCase& c, std::ostream* os) {
    *os << c.navn;
}

class Lenke : public ::testing::TestWithParam<LenkeCase> {};

TEST_P(Lenke, FilenLenkenViserTilLagresOgLenkenBlir) {
    TempMappe rot;
    const fs::path ekte = rot.Sti() / "ekte", program = rot.Sti() / "program";
    fs::create_directories(ekte);
    fs::create_directories(program);
    SkrivBytes((ekte / "skole.dat").string(), "gammelt innhold");
    const fs::path maal = GetParam().relativ ? fs::path("../ekte/skole.dat") : ekte / "skole.dat";
    const fs::path lenke = program / "Lumo.dat";
    std::error_code feil;
    if (GetParam().toLedd) {
        fs::create_symlink(maal, program / "mellom.dat", feil);
        if (!feil)
            fs::create_symlink("mellom.dat", lenke, feil);
    } else {
        fs::create_symlink(maal, lenke, feil);
    }
    if (feil)
        GTEST_SKIP() << "no symbolic links here: " << feil.message();
    const auto filerFoer = Filnavn(program);

    EXPECT_EQ(Lagre(lenke.string(), "nytt"), "");
    EXPECT_TRUE(fs::is_symlink(lenke));
    EXPECT_EQ(LesBytes((ekte / "skole.dat").string()), "nytt");
    EXPECT_EQ(LesBytes(lenke.string()), "nytt");
    EXPECT_EQ(Filnavn(program), filerFoer);
    EXPECT_EQ(Filnavn(ekte), std::vector<std::string>{"skole.dat"});
}

INSTANTIATE_TEST_SUITE_P(Tilfeller, Lenke,
                         ::testing::Values(LenkeCase{"Relativ", true, false},
                                           LenkeCase{"Absolutt", false, false},
                                           LenkeCase{"LenkeTilLenke", true, true}),
                         [](const auto& info) { return info.param.navn; });

// Names beside Lumo.dat, and whether they are the temporary file of a killed save.
struct TempfilCase {
    const char* navn;
    bool fjernes;
};

constexpr TempfilCase TempfilCases[] = {
    {"Lumo.dat.k3X9aQ", true},      {"Lumo.dat.000000", true},
    {"Lumo.dat.ZZZZZZ", true},      {"Lumo.dat", false},
    {"Lumo.dat.bak", false},        {"Lumo.dat.1234567", false},
    {"Lumo.dat.12345", false},      {"Lumo.datX", false},
    {"Lumo.datXabcdef", false},     {"Lumo.dat.abc-de", false},
    {"Lumo.dat.abcde_", false},     {"Lumo.dat..abcde", false},
    {"Lumo.dat.abcdef.bak", false}, {"Andre.dat.abcdef", false},
    {"xLumo.dat.abcdef", false},    {"Lumo.las", false},
};

TEST(RyddTempfiler, FjernerBareTempfilerEtterMonsteret) {
    TempMappe mappe;
    std::vector<std::string> blir;
    for (const auto& c : TempfilCases) {
        SkrivBytes(mappe.Fil(c.navn), "halvskrevet");
        if (!c.fjernes)
            blir.push_back(c.navn);
    }
    // A folder of the pattern is no leftover of a save.
    fs::create_directory(mappe.Sti() / "Lumo.dat.mappe1");
    blir.push_back("Lumo.dat.mappe1");
    std::sort(blir.begin(), blir.end());

    RyddTempfiler(mappe.Fil("Lumo.dat"));
    EXPECT_EQ(Filnavn(mappe.Sti()), blir);
    EXPECT_EQ(LesBytes(mappe.Fil("Lumo.dat")), "halvskrevet");
}

TEST(RyddTempfiler, NavnetFolgerMalfilen) {
    EXPECT_TRUE(ErTempfilNavn("skole.dat.Ab12Cd", "skole.dat"));
    EXPECT_FALSE(ErTempfilNavn("Lumo.dat.Ab12Cd", "skole.dat"));
    EXPECT_FALSE(ErTempfilNavn(".Ab12Cd", ""));
}

TEST(RyddTempfiler, TempfilenSomLagringLagerKjennesIgjen) {
    // The name is caught as the save makes it: the contents stop after the temporary file is
    // made, which is the moment a killed save leaves it behind.
    TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    SkrivBytes(fil, "gammelt innhold");
    std::vector<std::string> underveis;
    SkrivHelFil(fil, [&](const Skriv&) {
        underveis = Filnavn(mappe.Sti());
        return false;
    });
    ASSERT_EQ(underveis.size(), 2u);
    EXPECT_TRUE(
        ErTempfilNavn(underveis[0] == "Lumo.dat" ? underveis[1] : underveis[0], "Lumo.dat"));
}

TEST(RyddTempfiler, EnGjenglemtTempfilHindrerIkkeNesteLagring) {
    TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    SkrivBytes(fil, "gammelt innhold");
    SkrivBytes(mappe.Fil("Lumo.dat.Ab12Cd"), "gammelt inn");
    EXPECT_EQ(Lagre(fil, "nytt"), "");
    EXPECT_EQ(LesBytes(fil), "nytt");
    RyddTempfiler(fil);
    EXPECT_EQ(Filnavn(mappe.Sti()), std::vector<std::string>{"Lumo.dat"});
}

TEST(RyddTempfiler, GjennomLenkeRyddesDerFilenLigger) {
    TempMappe rot;
    const fs::path ekte = rot.Sti() / "ekte", program = rot.Sti() / "program";
    fs::create_directories(ekte);
    fs::create_directories(program);
    SkrivBytes((ekte / "skole.dat").string(), "innhold");
    SkrivBytes((ekte / "skole.dat.Ab12Cd").string(), "inn");
    std::error_code feil;
    fs::create_symlink("../ekte/skole.dat", program / "Lumo.dat", feil);
    if (feil)
        GTEST_SKIP() << "no symbolic links here: " << feil.message();

    RyddTempfiler((program / "Lumo.dat").string());
    EXPECT_EQ(Filnavn(ekte), std::vector<std::string>{"skole.dat"});
    EXPECT_EQ(Filnavn(program), std::vector<std::string>{"Lumo.dat"});
}

} // namespace
} // namespace lumo::platform
