// A save that fails at any of its steps leaves the old file byte for byte and no temporary
// file, and says why it failed.

#include "Filskriving.h"
#include "data/Skrivefeilvakt.h"
#include "data/Testfil.h"

#include <gtest/gtest.h>

#include <string>

namespace lumo::platform {
namespace {

using test::LesBytes;
using test::SkrivBytes;
using test::TempMappe;

// The new bytes in three pieces, so that a failure can fall inside a later one.
const std::string forste = "nytt ", andre = "og lengre ", tredje = "innhold";

std::string LagreIBiter(const std::string& fil) {
    return SkrivHelFil(fil, [](const Skriv& skriv) {
        return skriv(forste.data(), forste.size()) && skriv(andre.data(), andre.size()) &&
               skriv(tredje.data(), tredje.size());
    });
}

class FeilendeLagring : public ::testing::TestWithParam<Skrivefeil> {};

TEST_P(FeilendeLagring, GammelFilHelUtenTempfilOgFeilenSies) {
    TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    const std::string gammel = "gammelt innhold\r\n";
    SkrivBytes(fil, gammel);
    std::string feil;
    {
        test::Skrivefeilvakt vakt(GetParam());
        feil = LagreIBiter(fil);
    }
    EXPECT_NE(feil, "");
    EXPECT_EQ(LesBytes(fil), gammel);
    EXPECT_EQ(mappe.Filnavn(), std::vector<std::string>{"Lumo.dat"});
    // Nothing of the failure stays behind for the next save.
    EXPECT_EQ(LagreIBiter(fil), "");
    EXPECT_EQ(LesBytes(fil), forste + andre + tredje);
    EXPECT_EQ(mappe.Filnavn(), std::vector<std::string>{"Lumo.dat"});
}

INSTANTIATE_TEST_SUITE_P(
    Steg, FeilendeLagring,
    ::testing::Values(Skrivefeil{Skrivesteg::Skriving, 0}, Skrivefeil{Skrivesteg::Skriving, 3},
                      Skrivefeil{Skrivesteg::Skriving, 5}, Skrivefeil{Skrivesteg::Skriving, 9},
                      Skrivefeil{Skrivesteg::Skriving, 21}, Skrivefeil{Skrivesteg::Synk},
                      Skrivefeil{Skrivesteg::Lukking}, Skrivefeil{Skrivesteg::Omdoping}),
    [](const auto& info) {
        std::string navn = test::Stegnavn(info.param.steg);
        if (info.param.steg == Skrivesteg::Skriving)
            navn += std::to_string(info.param.etterBytes);
        return navn;
    });

TEST(FeilendeLagring, GrensenEtterSisteByteErIngenFeil) {
    TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    test::Skrivefeilvakt vakt({Skrivesteg::Skriving, forste.size() + andre.size() + tredje.size()});
    EXPECT_EQ(LagreIBiter(fil), "");
    EXPECT_EQ(LesBytes(fil), forste + andre + tredje);
}

} // namespace
} // namespace lumo::platform
