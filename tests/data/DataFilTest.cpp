// The data file on disk: byte encoding, line splitting, reading and the crash-safe write.

#include "Feil.h"
#include "Rutiner.h"
#include "Testfil.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lumo {
namespace {

using test::LesBytes;
using test::TempMappe;

std::string Hex(const std::string& s) {
    static const char* siffer = "0123456789ABCDEF";
    std::string ut;
    // Iterating as unsigned char keeps bytes above 0x7F from going negative. c >> 4 picks the high
    // nibble and c & 15 the low one, giving pairs like "9E" separated by spaces.
    for (unsigned char c : s) {
        if (!ut.empty())
            ut += ' ';
        ut += siffer[c >> 4];
        ut += siffer[c & 15];
    }
    return ut;
}

TEST(Koding, ByteEksempler) {
    // Each byte is complemented, so 'a' 0x61 becomes 0x9E, CR 0x0D becomes F2, LF 0x0A becomes F5
    // and 0xE5 becomes 0x1A. Applying it twice gives the input back.
    EXPECT_EQ(Hex(Komplementer("abc")), "9E 9D 9C");
    EXPECT_EQ(Hex(Komplementer("Termin=H\r\n")), "AB 9A 8D 92 96 91 C2 B7 F2 F5");
    EXPECT_EQ(Hex(Komplementer("\xE5")), "1A");
    EXPECT_EQ(Komplementer(Komplementer("any \xFF\x00 bytes")), std::string("any \xFF\x00 bytes"));
}

struct DelCase {
    const char* navn;
    std::string tekst;
    // Expected lines, with navn serving as the generated test's name through the lambda at the end
    // of the instantiation.
    Linjer linjer;
};

class DelLinjerTest : public ::testing::TestWithParam<DelCase> {};

TEST_P(DelLinjerTest, GirLinjene) {
    EXPECT_EQ(DelLinjer(GetParam().tekst), GetParam().linjer);
}

INSTANTIATE_TEST_SUITE_P(
    Tilfeller, DelLinjerTest,
    ::testing::Values(DelCase{"Tom", "", {}}, DelCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      DelCase{"UtenSisteLinjeskift", "a\r\nb", {"a", "b"}},
                      DelCase{"BareLf", "a\nb\n", {"a", "b"}},
                      DelCase{"BareCr", "a\rb\r", {"a", "b"}},
                      DelCase{"LfCrErToLinjeslutt", "a\n\rb", {"a", "", "b"}},
                      DelCase{"TomLinjeInni", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                      DelCase{"SeksjonsSlutt", "rad\r\n\r\n", {"rad", ""}},
                      DelCase{"NulAvslutter", std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
                      DelCase{"NulFoerst", std::string("\0a", 2), {}},
                      DelCase{"BareLinjeskift", "\r\n", {""}}),
    [](const auto& info) { return info.param.navn; });

TEST(OverforDatafil, SkriverLinjerMedCrLfKomplementert) {
    TempMappe mappe;
    LagreLinjer = {"a", "b"};
    OverforDatafil("U", mappe.Fil("Lumo.dat"));
    // Each line gets CR LF before being complemented: a, CR, LF → 9E F2 F5. Writing no lines
    // leaves an empty file, not the old one.
    EXPECT_EQ(Hex(LesBytes(mappe.Fil("Lumo.dat"))), "9E F2 F5 9D F2 F5");

    LagreLinjer.clear();
    OverforDatafil("U", mappe.Fil("Lumo.dat"));
    EXPECT_EQ(LesBytes(mappe.Fil("Lumo.dat")), "");
}

TEST(OverforDatafil, LeserOgErstatterDataLinjer) {
    TempMappe mappe;
    // Reading accepts lone LF and a last line without a break, and replaces DataLinjer entirely
    // rather than appending to it.
    test::SkrivBytes(mappe.Fil("Lumo.dat"), Komplementer("Navn=X\nTermin=V"));
    DataLinjer = {"gammel"};
    OverforDatafil("I", mappe.Fil("Lumo.dat"));
    EXPECT_EQ(DataLinjer, (Linjer{"Navn=X", "Termin=V"}));
}

TEST(OverforDatafil, MislyktLesingBeholderDataLinjer) {
    TempMappe mappe;
    DataLinjer = {"beholdes"};
    EXPECT_THROW(OverforDatafil("I", mappe.Fil("finnes-ikke.dat")), IOFeil);
    EXPECT_EQ(DataLinjer, Linjer{"beholdes"});
}

TEST(OverforDatafil, SkriverOverEksisterende) {
    TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    // The old content is longer than the new, so a leftover tail would show. The single directory
    // entry shows that no temporary file stays behind.
    test::SkrivBytes(fil, "gammelt innhold som er lengre");
    LagreLinjer = {"ny"};
    OverforDatafil("U", fil);
    EXPECT_EQ(LesBytes(fil), Komplementer("ny\r\n"));
    // Nothing but the data file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappe.Sti()), {}), 1);
}

TEST(OverforDatafil, MappeSomIkkeFinnesGirIoFeil) {
    TempMappe mappe;
    LagreLinjer = {"x"};
    try {
        OverforDatafil("U", mappe.Fil("borte/Lumo.dat"));
        FAIL() << "write into a missing folder succeeded";
    } catch (const IOFeil& e) {
        // The IOFeil message is expected to name the path that failed.
        EXPECT_NE(std::string(e.what()).find("borte/Lumo.dat"), std::string::npos) << e.what();
    }
}

TEST(OverforDatafil, KatalogDerFilenSkulleVaereRoresIkke) {
    TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    // A directory stands where the file should go. The write must fail without touching it or its
    // contents and must remove its own temporary file.
    std::filesystem::create_directory(fil);
    test::SkrivBytes(fil + "/inni", "behold");
    LagreLinjer = {"x"};
    EXPECT_THROW(OverforDatafil("U", fil), IOFeil);
    EXPECT_TRUE(std::filesystem::is_directory(fil));
    EXPECT_EQ(LesBytes(fil + "/inni"), "behold");
    // The temporary file is gone again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappe.Sti()), {}), 1);
}

TEST(OverforDatafil, MappeSomIkkeTarNyeFilerLarGammelFilVaere) {
    // /proc takes no new file from anyone, root included.
    LagreLinjer = {"ny"};
    EXPECT_THROW(OverforDatafil("U", "/proc/Lumo.dat"), IOFeil);
    EXPECT_FALSE(std::filesystem::exists("/proc/Lumo.dat"));
}

TEST(SkrivDatafil, SkriverLumoDatIProgramMappe) {
    TempMappe mappe;
    ProgramMappe = mappe.SomProgramMappe();
    LagreLinjer = {"Navn=X"};
    SkrivDatafil();
    EXPECT_EQ(LesBytes(mappe.Fil("Lumo.dat")), Komplementer("Navn=X\r\n"));
}

// At depth 8 the yellow and green are full-strength, and at 24 softer tints are used. Each call
// also resets DataEndret and empties both line lists.
TEST(InitRutiner, VelgerPalettEtterFargedybde) {
    DataEndret = true;
    DataLinjer = {"x"};
    LagreLinjer = {"y"};
    InitRutiner(8);
    EXPECT_EQ(FargeElev, (Farge{255, 255, 0}));
    EXPECT_EQ(FargeMerknad, (Farge{0, 255, 0}));
    EXPECT_EQ(FargeKarakter, (Farge{255, 255, 255}));
    EXPECT_FALSE(DataEndret);
    EXPECT_TRUE(DataLinjer.empty());
    EXPECT_TRUE(LagreLinjer.empty());
    InitRutiner(24);
    EXPECT_EQ(FargeElev, (Farge{255, 255, 128}));
    EXPECT_EQ(FargeMerknad, (Farge{128, 255, 128}));
    EXPECT_EQ(FargeKarakter, (Farge{255, 255, 255}));
}

} // namespace
} // namespace lumo
