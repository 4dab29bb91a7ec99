// Nothing typed is lost: the recovery copy of what the next save would write, offered back
// after sign-on, and the data file as it was kept at the first save.

#include "Merknadsark.h"

#include "Filmerke.h"
#include "Rutiner.h"
#include "Ulagret.h"
#include "data/Skrivefeilvakt.h"

#include <QDir>
#include <QStatusBar>
#include <QToolButton>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

namespace lumo {
namespace {

using test::MedMerknader;
using test::Merknadsark;
using test::Skolefil;

// Fixture for the recovery-copy tests, built on the remark-sheet fixture. Its helpers read the
// copy, list the copies put aside, and place files whose write times are set relative to the data
// file, because the cases below turn on which file is newer.
class Ulagret : public Merknadsark {
protected:
    std::string Kopi() const { return Les(UlagretFilNavn); }
    bool KopiFinnes() const { return Finnes(UlagretFilNavn); }
    // The files put aside, by name.
    QStringList TilSide() const {
        // Fil("") yields the program folder itself; the size of this list is what the cases
        // compare as the number of copies put aside.
        return QDir(QString::fromStdString(Fil(""))).entryList({"Lumo-ulagret *.dat"});
    }
    // A file beside the data file, written `alder` seconds after it.
    void SkrivEtter(const std::string& navn, const std::string& bytes, int alder) {
        AppTest::Skriv(navn, bytes);
        namespace fs = std::filesystem;
        // The time is set after the write, since writing stamps the file with the current time. It
        // is the data file's time plus alder, so 60 makes a file a minute newer than the data file
        // and -60 a minute older.
        fs::last_write_time(Fil(navn),
                            fs::last_write_time(Fil("Lumo.dat")) + std::chrono::seconds(alder));
    }
    // The program started on a data file and a recovery copy made `alder` seconds after it.
    void StartMedKopi(const Linjer& data, const std::string& kopi, int alder) {
        // The data file must exist before the copy is placed, because the copy's time is taken
        // from the data file's.
        SkrivDatafil(data);
        SkrivEtter(UlagretFilNavn, kopi, alder);
        AppTest::Start();
        LoggPaa("kari", "Hemmelig");
    }
    // The data file with the first grade as given.
    static std::string MedForsteKarakter(const char* karakter) {
        Skolefil s;
        // The grade table's first row becomes "12;101;<karakter>;;;", which the window shows in
        // cell F12 of row 0; Koder turns the lines into the bytes that lie on disk.
        s.karakterer.rader[0] = std::string("12;101;") + karakter + ";;;";
        return Koder(s.Fil());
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

    // SkrivUlagret starts the copy and VentPaaUlagret waits for it, so the checks that follow see
    // the finished file; taking the copy must not close the editor or move the focus or the
    // current row.
    skjHoved->SkrivUlagret();
    skjHoved->VentPaaUlagret();
    ASSERT_TRUE(KopiFinnes());
    EXPECT_TRUE(Ark().EditorApen()) << "the editor stays open";
    EXPECT_EQ(Ark().EditorTekst(), QStringLiteral("Ny"));
    EXPECT_EQ(Ark().FokusKolonne()->Felt(), "TermMerknad");
    // The current record's ElevArId stays 101, the row being edited.
    EXPECT_EQ(Rader().AsInteger("ElevArId"), 101);
    EXPECT_TRUE(DataEndret);
    EXPECT_EQ(Verdi(101, "FravDager"), "4");

    // The copy is read while "Ny" is still only in the editor; Return then commits it, and the
    // save must write exactly these bytes, so the copy already held the editor's pending text.
    const std::string kopi = Kopi();
    Tast(Qt::Key_Return);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    EXPECT_EQ(Les("Lumo.dat"), kopi) << "the copy is what the save writes";
    EXPECT_FALSE(KopiFinnes()) << "a save removes it";
}

TEST_F(Ulagret, KopienKommerAvSegSelvEtterEnEndringOgGaarVedLukking) {
    ASSERT_NE(Start(MedMerknader()), nullptr);
    // DataEndret is cleared by hand so that nothing counts as unsaved, and the write that follows
    // must then leave no copy.
    DataEndret = false;
    skjHoved->SkrivUlagret();
    skjHoved->VentPaaUlagret();
    EXPECT_FALSE(KopiFinnes()) << "nothing unsaved, no copy";
    Fokuser(Ark(), 0, "Permisjon");
    Skriv("2");
    Tast(Qt::Key_Return);
    // No explicit write here: after the edit the copy must appear by itself, within ten seconds.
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
        // While full lives, writes fail at the Skriving step; two attempts inside its scope must
        // still give a single report.
        const test::Skrivefeilvakt full({platform::Skrivesteg::Skriving, 10});
        for (int forsok = 0; forsok < 2; ++forsok) {
            skjHoved->SkrivUlagret();
            skjHoved->VentPaaUlagret();
        }
    }
    const QString melding = QStringLiteral("Det ulagrede arbeidet kunne ikke sikres");
    EXPECT_TRUE(
        test::VentTil([&] { return skjHoved->statusBar()->currentMessage().startsWith(melding); }));
    // The failure is shown in the status bar, where only the start of the text is compared, and no
    // box is captured.
    EXPECT_TRUE(meldinger.bokser.empty()) << "no box";
    EXPECT_FALSE(KopiFinnes());
    EXPECT_TRUE(DataEndret);
    // Once the guard is gone, the next write succeeds and the status message is cleared.
    skjHoved->SkrivUlagret();
    skjHoved->VentPaaUlagret();
    EXPECT_TRUE(KopiFinnes());
    EXPECT_TRUE(test::VentTil([&] { return skjHoved->statusBar()->currentMessage().isEmpty(); }));
}

// The copy differs from the data file in its first grade, 6 against 4, and is 60 seconds newer;
// the default answer, Ja, takes it back.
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
    // Closing saved the work taken back, so the data file now holds the row with grade 6, and
    // neither the copy nor a copy put aside is left.
    EXPECT_NE(Les("Lumo.dat").find(Koder({"12;101;6;;;"})), std::string::npos);
    EXPECT_FALSE(KopiFinnes());
    EXPECT_TRUE(TilSide().isEmpty());
}

TEST_F(Ulagret, GjenopprettingNeiLeggerKopienTilSide) {
    Skolefil s;
    const Linjer data = s.Fil();
    s.karakterer.rader[0] = "12;101;6;;;";
    const std::string kopi = Koder(s.Fil());
    // Nei is the answer to the recovery question.
    meldinger.svar = false;
    StartMedKopi(data, kopi, 60);
    ASSERT_NE(skjHoved, nullptr);
    // The sheet keeps the data file's first grade, 4, and nothing counts as unsaved.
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
    // The copy "tull" cannot load and brings one message box; a real data file 60 seconds older
    // than the data file is put aside with no box; neither is offered as a question.
    for (const Tilfelle& t : {Tilfelle{"not a data file", "tull", 60, true},
                              {"older than the data file", Koder(Skolefil().Fil()), -60, false}}) {
        SCOPED_TRACE(t.navn);
        StartMedKopi(Skolefil().Fil(), t.kopi, t.alder);
        ASSERT_NE(skjHoved, nullptr);
        EXPECT_TRUE(Tekster(test::Boks::Sporsmal).empty());
        EXPECT_EQ(Tekster(test::Boks::Melding).size(), t.melding ? 1u : 0u);
        EXPECT_FALSE(KopiFinnes());
        EXPECT_EQ(TilSide().size(), 1);
        // Every pass runs a whole start, so the window is closed and the put-aside files and
        // captured boxes are removed before the next pass; otherwise the counts would include the
        // earlier pass.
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
    // The first save keeps the data file as it was loaded, under ForrigeFilNavn.
    EXPECT_EQ(Les(ForrigeFilNavn), opprinnelig);
    Skriv("3");
    Tast(Qt::Key_Return);
    QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
    EXPECT_EQ(Les(ForrigeFilNavn), opprinnelig) << "one working session back";
}

// What a save or a copy killed just before its rename leaves: a temporary file that may hold the
// whole file. The newest file of kept work that loads is offered; the others are kept aside,
// and only what cannot load of a killed write is removed.
TEST_F(Ulagret, TempfilFraEnAvbruttLagringTilbysSomKopien) {
    struct Liggende {
        const char* navn;
        std::string bytes;
        int alder;
    };
    struct Tilfelle {
        const char* hva;
        std::vector<Liggende> filer;
        bool svar;
        bool sporsmal;
        const char* karakter; // the first grade the window shows
        int tilSide;
    };
    // data is the file with grade 4 that each pass starts from. halv is the first half, by data's
    // length, of a file with grade 5, as a write killed midway would leave it.
    const std::string data = MedForsteKarakter("4");
    const std::string halv = MedForsteKarakter("5").substr(0, data.size() / 2);
    // Each case lists the files beside the data file with their ages in seconds, then the answer,
    // whether a question is expected, the grade shown and how many are put aside. For example, in
    // the third case the temporary file, at 60, is newer than the copy, at 30, so it is offered,
    // Ja shows 5 and the copy goes aside.
    const Tilfelle tilfeller[] = {
        {"a whole temporary file of the save",
         {{"Lumo.dat.k3X9aQ", MedForsteKarakter("5"), 60}},
         true,
         true,
         "5",
         0},
        {"Nei to it", {{"Lumo.dat.k3X9aQ", MedForsteKarakter("5"), 60}}, false, true, "4", 1},
        {"a temporary file newer than the copy",
         {{UlagretFilNavn, MedForsteKarakter("6"), 30},
          {"Lumo.dat.k3X9aQ", MedForsteKarakter("5"), 60}},
         true,
         true,
         "5",
         1},
        {"the copy newer than a temporary file",
         {{UlagretFilNavn, MedForsteKarakter("6"), 60},
          {"Lumo.dat.k3X9aQ", MedForsteKarakter("5"), 30}},
         true,
         true,
         "6",
         1},
        {"a whole temporary file of the copy",
         {{"Lumo-ulagret.dat.Zz0123", MedForsteKarakter("6"), 60}},
         true,
         true,
         "6",
         0},
        {"half a temporary file beside the copy",
         {{UlagretFilNavn, MedForsteKarakter("6"), 30}, {"Lumo.dat.k3X9aQ", halv, 60}},
         true,
         true,
         "6",
         0},
        {"a whole temporary file older than the data file",
         {{"Lumo.dat.k3X9aQ", MedForsteKarakter("5"), -60}},
         true,
         false,
         "4",
         1},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        // The data file is written again on each pass, since the previous pass's close saved over
        // it.
        SkrivDatafil(DelLinjer(Komplementer(data)));
        for (const Liggende& f : t.filer)
            SkrivEtter(f.navn, f.bytes, f.alder);
        meldinger.svar = t.svar;
        AppTest::Start();
        LoggPaa("kari", "Hemmelig");
        ASSERT_NE(skjHoved, nullptr);
        EXPECT_EQ(Tekster(test::Boks::Sporsmal).size(), t.sporsmal ? 1u : 0u);
        EXPECT_TRUE(Tekster(test::Boks::Melding).empty());
        EXPECT_EQ(Celle(0, "F12"), t.karakter);
        // Work counts as unsaved only when the question came and was answered Ja, as if it had
        // been typed.
        EXPECT_EQ(DataEndret, t.sporsmal && t.svar);
        EXPECT_EQ(TilSide().size(), t.tilSide);
        // Every temporary file of the data file or the copy must be gone after sign-on, whether it
        // was offered, put aside or removed because it could not load.
        const QStringList tempfiler =
            QDir(QString::fromStdString(Fil(""))).entryList({"Lumo*.dat.*"});
        EXPECT_TRUE(tempfiler.isEmpty()) << tempfiler.join(' ').toStdString();
        EXPECT_EQ(KopiFinnes(), t.sporsmal && t.svar) << "work taken back is the copy now";
        Lukk();
        // Closing saves, so the data file holds the grade the window showed in this pass.
        EXPECT_NE(Les("Lumo.dat").find(Koder({std::string("12;101;") + t.karakter + ";;;"})),
                  std::string::npos);
        for (const QString& navn : TilSide())
            std::filesystem::remove(Fil(navn.toStdString()));
        meldinger.bokser.clear();
    }
}

// A free name is returned as it is; with the name and its " (2)" form both taken, the next number,
// " (3)", is returned.
TEST(UlagretNavn, EtFilNavnSomErTattGirIkkePlassTilEtNytt) {
    test::TempMappe mappe;
    const std::string sti = mappe.SomProgramMappe();
    EXPECT_EQ(LedigNavn(sti, "Lumo-endret-2026-12-13.dat"), "Lumo-endret-2026-12-13.dat");
    std::ofstream(sti + "Lumo-endret-2026-12-13.dat") << "a";
    std::ofstream(sti + "Lumo-endret-2026-12-13 (2).dat") << "b";
    EXPECT_EQ(LedigNavn(sti, "Lumo-endret-2026-12-13.dat"), "Lumo-endret-2026-12-13 (3).dat");
}

// The data file changed by another program between the load and a save: the save asks first,
// with Nei the default, and writes over it only once the other file is kept.
TEST_F(Ulagret, EndretDatafilSkrivesIkkeOverUtenAaSporre) {
    namespace fs = std::filesystem;
    struct Tilfelle {
        const char* hva;
        std::function<void(const std::string& annen)> endre;
        bool sporsmal;
    };
    // Each case changes the data file on disk after the load: new bytes, one byte flipped with
    // size and time kept, only a later time, or removal. Only removal lets the save go on without
    // asking.
    const Tilfelle tilfeller[] = {
        {"other bytes", [&](const std::string& annen) { AppTest::Skriv("Lumo.dat", annen); }, true},
        {"the same size and time, other bytes",
         [&](const std::string& annen) {
             const auto tid = fs::last_write_time(Fil("Lumo.dat"));
             std::string samme = Les("Lumo.dat");
             // The middle byte is inverted and the old time put back, so only the bytes show the
             // change.
             samme[samme.size() / 2] = static_cast<char>(~samme[samme.size() / 2]);
             AppTest::Skriv("Lumo.dat", samme);
             fs::last_write_time(Fil("Lumo.dat"), tid);
             (void)annen;
         },
         true},
        {"only its time",
         [&](const std::string&) {
             // The bytes stay the same; only the time moves ten seconds on.
             fs::last_write_time(Fil("Lumo.dat"),
                                 fs::last_write_time(Fil("Lumo.dat")) + std::chrono::seconds(10));
         },
         true},
        {"removed", [&](const std::string&) { fs::remove(Fil("Lumo.dat")); }, false},
    };
    const std::string annen = MedForsteKarakter("2");
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        ASSERT_NE(Start(MedMerknader()), nullptr);
        Fokuser(Ark(), 0, "Permisjon");
        Skriv("2");
        Tast(Qt::Key_Return);
        t.endre(annen);
        const bool fantes = Finnes("Lumo.dat");
        // forSvar is the file as it stands before the save, or empty when it was removed; it is
        // used to show that Nei writes nothing.
        const std::string forSvar = fantes ? Les("Lumo.dat") : "";
        const QStringList forEndret =
            QDir(QString::fromStdString(Fil(""))).entryList({"Lumo-endret-*.dat"});
        EXPECT_TRUE(forEndret.isEmpty());

        // Nei is answered first.
        meldinger.svar = false;
        QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
        // After removal the save writes without any box and clears DataEndret.
        if (!t.sporsmal) {
            EXPECT_TRUE(meldinger.bokser.empty());
            EXPECT_FALSE(DataEndret);
            EXPECT_TRUE(Finnes("Lumo.dat"));
            Lukk();
            meldinger.bokser.clear();
            continue;
        }
        ASSERT_EQ(meldinger.bokser.size(), 1u);
        EXPECT_EQ(meldinger.bokser[0].slag, test::Boks::Sporsmal);
        EXPECT_EQ(meldinger.bokser[0].forvalg, Forvalg::Nei);
        EXPECT_NE(meldinger.bokser[0].tekst.find("endret av et annet program"), std::string::npos);
        EXPECT_EQ(Les("Lumo.dat"), forSvar) << "Nei writes nothing";
        EXPECT_TRUE(DataEndret);
        EXPECT_FALSE(skjHoved->close()) << "the close asks too, and Nei keeps the window";
        EXPECT_EQ(Les("Lumo.dat"), forSvar);
        EXPECT_TRUE(
            QDir(QString::fromStdString(Fil(""))).entryList({"Lumo-endret-*.dat"}).isEmpty());

        meldinger.bokser.clear();
        // With Ja, the other program's file is first kept whole under EndretFilNavn for the
        // current time, and only then does the save write.
        meldinger.svar = true;
        QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
        ASSERT_EQ(Tekster(test::Boks::Sporsmal).size(), 1u);
        const QStringList endret =
            QDir(QString::fromStdString(Fil(""))).entryList({"Lumo-endret-*.dat"});
        ASSERT_EQ(endret.size(), 1);
        EXPECT_EQ(endret[0].toStdString(), EndretFilNavn(std::time(nullptr)));
        EXPECT_EQ(Les(endret[0].toStdString()), forSvar) << "the other file, kept whole";
        EXPECT_NE(Les("Lumo.dat"), forSvar);
        EXPECT_FALSE(DataEndret);
        EXPECT_FALSE(Finnes(ForrigeFilNavn))
            << "the file as found is gone: no backup of another program's file";

        meldinger.bokser.clear();
        Fokuser(Ark(), 0, "Permisjon");
        Skriv("3");
        Tast(Qt::Key_Return);
        QTest::mouseClick(skjHoved->tbtnLagre, Qt::LeftButton);
        EXPECT_TRUE(meldinger.bokser.empty()) << "its own save is no change";
        EXPECT_FALSE(Finnes(ForrigeFilNavn)) << "nor of the run's own";
        Lukk();
        // The kept files are removed so that the next case starts with none.
        for (const QString& navn : endret)
            fs::remove(Fil(navn.toStdString()));
        meldinger.bokser.clear();
    }
}

} // namespace
} // namespace lumo
