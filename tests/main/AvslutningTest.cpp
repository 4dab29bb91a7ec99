// Saving by the button and shutdown by closing the main window: what reaches the data file,
// that the lock file goes with an orderly close, and when the step start-up hands the window
// for its close runs.

#include "AppTest.h"

#include "Filmerke.h"
#include "Hoved.h"
#include "Programfil.h"
#include "data/Skrivefeilvakt.h"

#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lumo {
namespace {

using test::Boks;

class Avslutning : public test::AppTest {
protected:
    // The data file decoded into lines.
    Linjer Datafil() const { return DelLinjer(Komplementer(Les("Lumo.dat"))); }
    // Marks the data file so that any later write shows. The mark is taken for the file the
    // program knows, not for another program's change, which a save would ask about first.
    void Merk() const {
        Skriv("Lumo.dat", "merket");
        DataFilMerke = LesFilmerke(Fil("Lumo.dat"));
    }

    // The small school signed on, with its [ElevAr] table closed behind the window's back, so
    // that every save fails.
    TskjHoved* StartMedLukketElevAr() {
        TskjHoved* h = StartOgLoggPaa(test::LitenSkole());
        if (h)
            h->tabeller.memElevAr.Close();
        return h;
    }
    const std::string LukketFeil = "memElevAr: Cannot perform this operation on a closed dataset";
};

class Lagreknapp : public Avslutning, public ::testing::WithParamInterface<bool> {};

TEST_P(Lagreknapp, SkriverFilenOgNullstillerDataEndret) {
    TskjHoved* h = StartOgLoggPaa(test::LitenSkole());
    ASSERT_NE(h, nullptr);
    Merk();
    DataEndret = GetParam();
    QTest::mouseClick(h->tbtnLagre, Qt::LeftButton);
    EXPECT_FALSE(DataEndret);
    EXPECT_EQ(Datafil(), DataLinjer);
    ASSERT_FALSE(DataLinjer.empty());
    EXPECT_EQ(DataLinjer.front(), "Navn=Testskolen");
    EXPECT_TRUE(meldinger.bokser.empty());
}

INSTANTIATE_TEST_SUITE_P(MedOgUtenEndring, Lagreknapp, ::testing::Bool());

TEST_F(Avslutning, LukkingUtenEndringSkriverIkkeOgFjernerLaasen) {
    TskjHoved* h = StartOgLoggPaa(test::LitenSkole());
    ASSERT_NE(h, nullptr);
    Merk();
    EXPECT_TRUE(h->close());
    EXPECT_EQ(Les("Lumo.dat"), "merket");
    EXPECT_FALSE(Finnes("Lumo.las"));
    EXPECT_TRUE(DataLinjer.empty());
    EXPECT_TRUE(LagreLinjer.empty());
    EXPECT_TRUE(meldinger.bokser.empty());
}

TEST_F(Avslutning, LukkingMedEndringSkriverFilenOgFjernerLaasen) {
    TskjHoved* h = StartOgLoggPaa(test::LitenSkole());
    ASSERT_NE(h, nullptr);
    Merk();
    DataEndret = true;
    EXPECT_TRUE(h->close());
    const Linjer fil = Datafil();
    ASSERT_FALSE(fil.empty());
    EXPECT_EQ(fil.front(), "Navn=Testskolen");
    EXPECT_FALSE(Finnes("Lumo.las"));
}

TEST_F(Avslutning, LukkingRettEtterLagringSkriverIkkeMer) {
    TskjHoved* h = StartOgLoggPaa(test::LitenSkole());
    ASSERT_NE(h, nullptr);
    DataEndret = true;
    QTest::mouseClick(h->tbtnLagre, Qt::LeftButton);
    Merk();
    EXPECT_TRUE(h->close());
    EXPECT_EQ(Les("Lumo.dat"), "merket");
    EXPECT_FALSE(Finnes("Lumo.las"));
}

TEST_F(Avslutning, MislyktLagringVedLukkingLarAltStaOgSierIfra) {
    TskjHoved* h = StartMedLukketElevAr();
    ASSERT_NE(h, nullptr);
    const std::string for_ = Les("Lumo.dat");
    DataEndret = true;
    for (int forsok = 0; forsok < 2; ++forsok) {
        EXPECT_FALSE(h->close());
        EXPECT_TRUE(h->isVisible());
        EXPECT_TRUE(Finnes("Lumo.las"));
        EXPECT_FALSE(DataLinjer.empty());
        EXPECT_TRUE(DataEndret);
        EXPECT_EQ(Les("Lumo.dat"), for_);
    }
    ASSERT_EQ(meldinger.bokser.size(), 2u);
    for (const auto& boks : meldinger.bokser) {
        EXPECT_EQ(boks.slag, Boks::Feil);
        EXPECT_EQ(boks.tekst,
                  LukketFeil + "\r\n\r\nIngen data ble lagret, og Lumo er ikke avsluttet.");
    }
}

TEST_F(Avslutning, MislyktLagreknappBeholderDataEndret) {
    TskjHoved* h = StartMedLukketElevAr();
    ASSERT_NE(h, nullptr);
    const std::string for_ = Les("Lumo.dat");
    DataEndret = true;
    QTest::mouseClick(h->tbtnLagre, Qt::LeftButton);
    EXPECT_TRUE(DataEndret);
    EXPECT_EQ(Les("Lumo.dat"), for_);
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(meldinger.bokser[0].slag, Boks::Feil);
    EXPECT_EQ(meldinger.bokser[0].tekst, LukketFeil);
}

// A save the disk refuses, at any step, by the button or by closing: the teacher is told the
// system's reason, the file and the lock stay as they were, no temporary file is left, and
// the changes are still counted as unsaved.
struct DiskfeilCase {
    const char* navn;
    bool vedLukking;
    platform::Skrivesteg steg;
};

void PrintTo(const DiskfeilCase& c, std::ostream* os) {
    *os << c.navn;
}

class Diskfeil : public Avslutning, public ::testing::WithParamInterface<DiskfeilCase> {};

TEST_P(Diskfeil, LartFilOgLaasVaereOgSierIfra) {
    TskjHoved* h = StartOgLoggPaa(test::LitenSkole());
    ASSERT_NE(h, nullptr);
    const std::string for_ = Les("Lumo.dat");
    const auto filerFor = mappe.Filnavn();
    DataEndret = true;
    {
        test::Skrivefeilvakt vakt({GetParam().steg, 10});
        if (GetParam().vedLukking) {
            EXPECT_FALSE(h->close());
            EXPECT_TRUE(h->isVisible());
        } else {
            QTest::mouseClick(h->tbtnLagre, Qt::LeftButton);
        }
    }
    EXPECT_TRUE(DataEndret);
    EXPECT_EQ(Les("Lumo.dat"), for_);
    EXPECT_EQ(mappe.Filnavn(), filerFor);
    EXPECT_TRUE(Finnes("Lumo.las"));
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(meldinger.bokser[0].slag, Boks::Feil);
    EXPECT_EQ(meldinger.bokser[0].tekst.rfind("I/O error writing '" + Fil("Lumo.dat") + "': ", 0),
              0u)
        << meldinger.bokser[0].tekst;

    // Once the disk takes it again, the same changes are saved.
    QTest::mouseClick(h->tbtnLagre, Qt::LeftButton);
    EXPECT_FALSE(DataEndret);
    EXPECT_EQ(Datafil(), DataLinjer);
}

INSTANTIATE_TEST_SUITE_P(
    Tilfeller, Diskfeil,
    ::testing::Values(DiskfeilCase{"KnappSkriving", false, platform::Skrivesteg::Skriving},
                      DiskfeilCase{"KnappSynk", false, platform::Skrivesteg::Synk},
                      DiskfeilCase{"KnappOmdoping", false, platform::Skrivesteg::Omdoping},
                      DiskfeilCase{"LukkingSkriving", true, platform::Skrivesteg::Skriving},
                      DiskfeilCase{"LukkingLukking", true, platform::Skrivesteg::Lukking},
                      DiskfeilCase{"LukkingOmdoping", true, platform::Skrivesteg::Omdoping}),
    [](const auto& info) { return info.param.navn; });

// The main window built by the test instead of by start-up, on the small school read as
// start-up reads it, with the test's own step for the close or none.
class UtenOppstart : public Avslutning {
protected:
    TskjHoved* Bygg(std::function<void()> vedAvslutning = {}) {
        SkrivDatafil(test::LitenSkole());
        ProgramMappe = MappeAvProgramfil(platform::ProgramfilSti());
        OverforDatafil("I", Fil("Lumo.dat"));
        LesHodeverdier();
        skjHoved = new TskjHoved(std::move(vedAvslutning));
        OpprettTabeller(skjHoved->tabeller);
        LesTabeller(skjHoved->tabeller);
        return skjHoved;
    }
};

TEST_F(UtenOppstart, LukkesOgLarEnAnnensLaasStaa) {
    TskjHoved* h = Bygg();
    const std::string laas = " \r\n[Info]\r\nBruker=annen\r\nMaskin=PC-9\r\n";
    Skriv("Lumo.las", laas);
    DataEndret = true;
    EXPECT_TRUE(h->close());
    EXPECT_EQ(Datafil().front(), "Navn=Testskolen");
    EXPECT_EQ(Les("Lumo.las"), laas);
    EXPECT_TRUE(meldinger.bokser.empty());
}

TEST_F(UtenOppstart, StegetKjorerEnGangNaarLagringenErSkrevet) {
    std::vector<std::string> filVedSteget;
    TskjHoved* h = Bygg([&] { filVedSteget.push_back(Les("Lumo.dat")); });
    Merk();
    DataEndret = true;
    EXPECT_TRUE(h->close());
    ASSERT_EQ(filVedSteget.size(), 1u);
    EXPECT_NE(filVedSteget[0], "merket");
    EXPECT_EQ(filVedSteget[0], Les("Lumo.dat"));
}

TEST_F(UtenOppstart, MislyktLagringHopperOverSteget) {
    int steg = 0;
    TskjHoved* h = Bygg([&] { ++steg; });
    h->tabeller.memElevAr.Close();
    DataEndret = true;
    EXPECT_FALSE(h->close());
    EXPECT_EQ(steg, 0);
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(meldinger.bokser[0].slag, Boks::Feil);
}

} // namespace
} // namespace lumo

namespace lumo {
namespace {

TEST_F(Avslutning, FilMedBareHodeOgKaraktererApnesOgLukkesUtenFeil) {
    // The grade sheet is built from the classes and subjects, here none; the tables of the
    // sections that are only read stay closed, and a close without changes must not touch them.
    Linjer fil = test::LitenSkole();
    fil.resize(std::find(fil.begin(), fil.end(), "") - fil.begin());
    fil.insert(fil.end(),
               {"", "[Klasse]", "Id;KlasseTrinn;KlasseNavn;L\xE6replan", "", "[Fag]",
                "Id;Navn;Sortering;L\xE6replan", "", "[ElevKarakter]",
                "KarakterId;ElevArId;Karakter;Merknad;MerknadKode;LererMerknad", "", "[ElevAr]",
                "Id;KlasseId;Merknad;TermMerknad;TermFravTimer;TermFravDager;"
                "Permisjon;ProsjektOverordnet;ProsjektDeltema",
                "", "[ElevVitnemalMerknad]", "Id;ElevArId;Kode;Merknad", ""});
    TskjHoved* h = StartOgLoggPaa(fil);
    ASSERT_NE(h, nullptr) << (meldinger.bokser.empty() ? "" : meldinger.bokser[0].tekst);
    EXPECT_TRUE(h->close());
    EXPECT_FALSE(Finnes("Lumo.las"));
    EXPECT_EQ(Les("Lumo.dat"), test::Koder(fil));
    EXPECT_TRUE(meldinger.bokser.empty());
}

} // namespace
} // namespace lumo
