// The operating system's lock on a file: one holder at a time, in this process or another; the
// file readable by all meanwhile; free again once the holder lets go or dies.

#include "Systemlaas.h"

#include "Filer.h"
#include "Laasbarn.h"
#include "data/Testfil.h"

#include <gtest/gtest.h>

namespace lumo::platform {
namespace {

using test::LesBytes;
using test::SkrivBytes;
using test::TempMappe;

TEST(Systemlaas, TasEnGangAvGangen) {
    TempMappe mappe;
    const std::string fil = mappe.Fil("Lumo.las");
    Systemlaas forste;
    ASSERT_EQ(forste.Ta(fil, true), Laasutfall::Tatt);
    EXPECT_TRUE(forste.Aapen());

    Systemlaas andre;
    EXPECT_EQ(andre.Ta(fil, false), Laasutfall::Opptatt);
    EXPECT_FALSE(andre.Aapen());

    forste.Frigi();
    EXPECT_FALSE(forste.Aapen());
    EXPECT_TRUE(FilFinnes(fil)) << "letting go leaves the file";
    EXPECT_EQ(andre.Ta(fil, false), Laasutfall::Tatt);
}

TEST(Systemlaas, ManglendeFilLagesBareNaarDetBes) {
    TempMappe mappe;
    const std::string fil = mappe.Fil("Lumo.las");
    Systemlaas laas;
    EXPECT_EQ(laas.Ta(fil, false), Laasutfall::Feil);
    EXPECT_FALSE(laas.Feiltekst().empty());
    EXPECT_FALSE(FilFinnes(fil));
    EXPECT_EQ(laas.Ta(mappe.Fil("borte/Lumo.las"), true), Laasutfall::Feil);
    ASSERT_EQ(laas.Ta(fil, true), Laasutfall::Tatt);
    EXPECT_EQ(LesBytes(fil), "");
}

TEST(Systemlaas, FilenSkrivesGjennomLaasenOgLesesAvAndre) {
    TempMappe mappe;
    const std::string fil = mappe.Fil("Lumo.las");
    SkrivBytes(fil, "gammelt innhold som er langt");
    Systemlaas laas;
    ASSERT_EQ(laas.Ta(fil, false), Laasutfall::Tatt);
    EXPECT_EQ(laas.Les(), "gammelt innhold som er langt");
    ASSERT_TRUE(laas.Erstatt(" \r\n[Info]\r\n"));
    EXPECT_EQ(laas.Les(), " \r\n[Info]\r\n");
    // Others read it while it is held: a refused start names the holder from it.
    EXPECT_EQ(LesBytes(fil), " \r\n[Info]\r\n");
}

TEST(Systemlaas, SlettingFjernerFilenOgGirLaasenFri) {
    TempMappe mappe;
    const std::string fil = mappe.Fil("Lumo.las");
    Systemlaas laas;
    ASSERT_EQ(laas.Ta(fil, true), Laasutfall::Tatt);
    laas.SlettOgFrigi();
    EXPECT_FALSE(laas.Aapen());
    EXPECT_FALSE(FilFinnes(fil));
    Systemlaas neste;
    EXPECT_EQ(neste.Ta(fil, true), Laasutfall::Tatt);
}

TEST(Systemlaas, FlyttetLaasHoldesVidere) {
    TempMappe mappe;
    const std::string fil = mappe.Fil("Lumo.las");
    Systemlaas holdt;
    {
        Systemlaas laas;
        ASSERT_EQ(laas.Ta(fil, true), Laasutfall::Tatt);
        holdt = std::move(laas);
    }
    Systemlaas annen;
    EXPECT_EQ(annen.Ta(fil, false), Laasutfall::Opptatt);
}

TEST(Systemlaas, AnnenProsessHolderTilDenDor) {
    TempMappe mappe;
    const std::string fil = mappe.Fil("Lumo.las");
    test::Laasbarn barn(test::LaasholderVedSiden(), fil);
    ASSERT_TRUE(barn.Holder());
    Systemlaas laas;
    EXPECT_EQ(laas.Ta(fil, false), Laasutfall::Opptatt);
    EXPECT_EQ(LesBytes(fil), "") << "the file is readable while another process holds it";

    barn.Drep();
    EXPECT_TRUE(FilFinnes(fil)) << "a killed holder leaves its file";
    EXPECT_EQ(laas.Ta(fil, false), Laasutfall::Tatt);

    // And the other way round: while this process holds it, the child cannot take it.
    test::Laasbarn nekter(test::LaasholderVedSiden(), fil);
    EXPECT_FALSE(nekter.Holder());
}

} // namespace
} // namespace lumo::platform
