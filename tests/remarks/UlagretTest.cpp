// Nothing typed is lost: the recovery copy of what the next save would write, offered back
// after sign-on, and the data file as it was kept at the first save.

#include "Merknadsark.h"

#include "Rutiner.h"
#include "Ulagret.h"
#include "data/Skrivefeilvakt.h"

#include <QDir>
#include <QStatusBar>
#include <QToolButton>

#include <chrono>
#include <filesystem>

namespace lumo {
namespace {

using test::MedMerknader;
using test::Merknadsark;
using test::Skolefil;

class Ulagret : public Merknadsark {
protected:
    std::string Kopi() const { return Les(UlagretFilNavn); }
    bool KopiFinnes() const { return Finnes(UlagretFilNavn); }
    // The files put aside, by name.
    QStringList TilSide() const {
        return QDir(QString::fromStdString(Fil(""))).entryList({"Lumo-ulagret *.dat"});
    }
    // The program started on a data file and a recovery copy made `alder` seconds after it.
    void StartMedKopi(const Linjer& data, const std::string& kopi, int alder) {
        SkrivDatafil(data);
        AppTest::Skriv(UlagretFilNavn, kopi);
        namespace fs = std::filesystem;
        fs::last_write_time(Fil(UlagretFilNavn),
                            fs::last_write_time(Fil("Lumo.dat")) + std::chrono::seconds(alder));
        AppTest::Start();
        LoggPaa("kari", "Hemmelig");
    }
};

TEST_F(Ulagret, KopienErNesteLagringMedArkenesVerdierOgForstyrrerIkke) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    // A grade on the grade sheet and days of absence on the remark sheet, neither in the tables
    // yet, and a term remark still in its editor.
    Karakterark::Fokuser(0, "F47");
    Skriv("Latin");
    Tast(Qt::Key_Return);
    Fokuser(Ark(), 0, "FravDager"); // Anne
    Skriv("4");
    Tast(Qt::Key_Return);
    Fokuser(Ark(), 0, "TermMerknad");
    Skriv("Ny");
    ASSERT_TRUE(Ark().EditorApen());
    ASSERT_TRUE(DataEndret);

    skjHoved->SkrivUlagret();
    skjHoved->VentPaaUlagret();
    ASSERT_TRUE(KopiFinnes());
    EXPECT_TRUE(Ark().EditorApen()) << "the editor stays open";
    EXPECT_EQ(Ark().EditorTekst(), QStringLiteral("Ny"));
    EXPECT_EQ(Ark().FokusKolonne()->Felt(), "TermMerknad");
    EXPECT_EQ(Rader().AsInteger("ElevArId"), 101);
    EXPECT_TRUE(DataEndret);
    EXPECT_EQ(Verdi(101, "FravDager"), "4");

    const std::string kopi = Kopi();
    Tast(Qt::Key_Return);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    EXPECT_EQ(Les("Lumo.dat"), kopi) << "the copy is what the save writes";
    EXPECT_FALSE(KopiFinnes()) << "a save removes it";
}

TEST_F(Ulagret, KopienKommerAvSegSelvEtterEnEndringOgGaarVedLukking) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    DataEndret = false;
    skjHoved->SkrivUlagret();
    skjHoved->VentPaaUlagret();
    EXPECT_FALSE(KopiFinnes()) << "nothing unsaved, no copy";
    Fokuser(Ark(), 0, "Permisjon");
    Skriv("2");
    Tast(Qt::Key_Return);
    EXPECT_TRUE(test::VentTil([&] { return KopiFinnes(); }, 10000));
    EXPECT_TRUE(DataEndret) << "the copy changes nothing of it";
    Lukk();
    EXPECT_FALSE(KopiFinnes()) << "an orderly close removes it";
}

TEST_F(Ulagret, FeilVedKopienSiesEnGangIStatuslinjen) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    Fokuser(Ark(), 0, "Permisjon");
    Skriv("2");
    Tast(Qt::Key_Return);
    {
        const test::Skrivefeilvakt full({platform::Skrivesteg::Skriving, 10});
        for (int forsok = 0; forsok < 2; ++forsok) {
            skjHoved->SkrivUlagret();
            skjHoved->VentPaaUlagret();
        }
    }
    const QString melding = QStringLiteral("Det ulagrede arbeidet kunne ikke sikres");
    EXPECT_TRUE(
        test::VentTil([&] { return skjHoved->statusBar()->currentMessage().startsWith(melding); }));
    EXPECT_TRUE(meldinger.bokser.empty()) << "no box";
    EXPECT_FALSE(KopiFinnes());
    EXPECT_TRUE(DataEndret);
    skjHoved->SkrivUlagret();
    skjHoved->VentPaaUlagret();
    EXPECT_TRUE(KopiFinnes());
    EXPECT_TRUE(test::VentTil([&] { return skjHoved->statusBar()->currentMessage().isEmpty(); }));
}

TEST_F(Ulagret, GjenopprettingJaHenterArbeidetTilbake) {
    Skolefil s;
    const Linjer data = s.Fil();
    s.karakterer.rader[0] = "12;101;6;;;";
    StartMedKopi(data, Koder(s.Fil()), 60);
    ASSERT_NE(skjHoved, nullptr);
    ASSERT_EQ(Tekster(test::Boks::Sporsmal).size(), 1u);
    EXPECT_NE(Tekster(test::Boks::Sporsmal)[0].find("Vil du hente tilbake dette arbeidet?"),
              std::string::npos);
    EXPECT_EQ(Celle(0, "F12"), "6");
    EXPECT_TRUE(DataEndret) << "as if it had been typed";
    Lukk();
    EXPECT_NE(Les("Lumo.dat").find(Koder({"12;101;6;;;"})), std::string::npos);
    EXPECT_FALSE(KopiFinnes());
    EXPECT_TRUE(TilSide().isEmpty());
}

TEST_F(Ulagret, GjenopprettingNeiLeggerKopienTilSide) {
    Skolefil s;
    const Linjer data = s.Fil();
    s.karakterer.rader[0] = "12;101;6;;;";
    const std::string kopi = Koder(s.Fil());
    meldinger.svar = false;
    StartMedKopi(data, kopi, 60);
    ASSERT_NE(skjHoved, nullptr);
    EXPECT_EQ(Celle(0, "F12"), "4");
    EXPECT_FALSE(DataEndret);
    EXPECT_FALSE(KopiFinnes());
    ASSERT_EQ(TilSide().size(), 1);
    EXPECT_EQ(Les(TilSide()[0].toStdString()), kopi) << "kept aside, never deleted";
}

TEST_F(Ulagret, OdelagtEllerEldreKopiLeggesTilSide) {
    struct Tilfelle {
        const char* navn;
        std::string kopi;
        int alder;
        bool melding;
    };
    for (const Tilfelle& t : {Tilfelle{"not a data file", "tull", 60, true},
                              {"older than the data file", Koder(Skolefil().Fil()), -60, false}}) {
        SCOPED_TRACE(t.navn);
        StartMedKopi(Skolefil().Fil(), t.kopi, t.alder);
        ASSERT_NE(skjHoved, nullptr);
        EXPECT_TRUE(Tekster(test::Boks::Sporsmal).empty());
        EXPECT_EQ(Tekster(test::Boks::Melding).size(), t.melding ? 1u : 0u);
        EXPECT_FALSE(KopiFinnes());
        EXPECT_EQ(TilSide().size(), 1);
        Lukk();
        for (const QString& navn : TilSide())
            std::filesystem::remove(Fil(navn.toStdString()));
        meldinger.bokser.clear();
    }
}

TEST_F(Ulagret, ForsteLagringTarVarePaaFilenSomDenVar) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    const std::string opprinnelig = Les("Lumo.dat");
    Fokuser(Ark(), 0, "Permisjon");
    Skriv("2");
    Tast(Qt::Key_Return);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    EXPECT_EQ(Les(ForrigeFilNavn), opprinnelig);
    Skriv("3");
    Tast(Qt::Key_Return);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    EXPECT_EQ(Les(ForrigeFilNavn), opprinnelig) << "one working session back";
}

} // namespace
} // namespace lumo
