// The lock of a running program against the lock file a killed one left: a file that names this
// user on this computer and that no running program holds is offered back with a question;
// every other lock file refuses the start as ever.

#include "AppTest.h"

#include "Hoved.h"
#include "LaasFil.h"
#include "Logon.h"
#include "Programinfo.h"
#include "Systemlaas.h"
#include "Systemnavn.h"
#include "platform/Laasbarn.h"

#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace lumo {
namespace {

using test::AppTest;
using test::Boks;

// Lock file bytes naming the test's own user and computer, in the form a new start writes; the
// takeover test compares the rewritten file with them.
const std::string kEgenLaas = " \r\n[Info]\r\nBruker=kari\r\nMaskin=PC-7\r\n";

// A start counts as ended when the window is hidden, rejected and no main window exists.
bool Avsluttet(const TskjLogon& logon) {
    return !logon.isVisible() && logon.result() == QDialog::Rejected && skjHoved == nullptr;
}

// The test runs as user "kari" on computer "PC-7".
class Laas : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The names are overridden before each test so that a lock file can name this user and
        // computer, and a data file is written so that a start can get past the lock.
        platform::OverstyrSystemnavn("kari", "PC-7");
        SkrivDatafil(test::LitenSkole());
    }
    void TearDown() override {
        AppTest::TearDown();
        platform::OverstyrSystemnavn(std::nullopt, std::nullopt);
    }

    // True while some program holds the operating system's lock on Lumo.las.
    bool Holdes() const {
        platform::Systemlaas laas;
        // Takes the lock without waiting; Opptatt means another holder has it.
        return laas.Ta(Fil("Lumo.las"), false) == platform::Laasutfall::Opptatt;
    }

    // Exactly one box must have been captured: the question about a lock left behind, titled with
    // the application's title and with Ja as its default.
    void ForventSporsmal() const {
        ASSERT_EQ(meldinger.bokser.size(), 1u);
        EXPECT_EQ(meldinger.bokser[0].slag, Boks::Sporsmal);
        EXPECT_EQ(meldinger.bokser[0].tittel, ApplikasjonsTittel);
        EXPECT_EQ(meldinger.bokser[0].tekst, EtterlattLaasSporsmal);
        EXPECT_EQ(meldinger.bokser[0].forvalg, Forvalg::Ja);
    }
};

TEST_F(Laas, NyStartHolderLaasenTilDenGisTilbake) {
    TskjLogon& logon = Start();
    ASSERT_EQ(logon.tab->currentWidget(), logon.tabsBruker);
    EXPECT_TRUE(Holdes());
    QTest::mouseClick(logon.btnBrukerAvbryt, Qt::LeftButton);
    EXPECT_FALSE(Finnes("Lumo.las"));
    EXPECT_FALSE(Holdes());
}

TEST_F(Laas, EgenEtterlattLaasTasOverMedJa) {
    // Left by a program that was killed, with a line an older copy may have written.
    Skriv("Lumo.las", kEgenLaas + "Annet=1\r\n");
    TskjLogon& logon = Start();
    ForventSporsmal();
    ASSERT_EQ(logon.tab->currentWidget(), logon.tabsBruker) << "the start goes on";
    // Progress 4 is where a fresh start stands on the sign-on page, so the question did not cut
    // the sequence short.
    EXPECT_EQ(logon.pbFramdrift->value(), 4);
    EXPECT_EQ(Les("Lumo.las"), kEgenLaas) << "written afresh, as a new lock file";
    EXPECT_TRUE(Holdes());

    LoggPaa("kari", "Hemmelig");
    ASSERT_NE(skjHoved, nullptr);
    EXPECT_TRUE(skjHoved->close());
    EXPECT_FALSE(Finnes("Lumo.las")) << "the orderly close gives it back";
    EXPECT_FALSE(Holdes());
}

TEST_F(Laas, NeiAvslutterOgLarFilenVaereSomDenVar) {
    Skriv("Lumo.las", kEgenLaas + "Annet=1\r\n");
    // A temporary file beside the data file must outlast Nei, since the start ends before the data
    // file is touched.
    Skriv("Lumo.dat.k3X9aQ", "underveis");
    meldinger.svar = false;
    TskjLogon& logon = Start();
    ForventSporsmal();
    EXPECT_TRUE(Avsluttet(logon));
    EXPECT_EQ(Les("Lumo.las"), kEgenLaas + "Annet=1\r\n");
    EXPECT_FALSE(Holdes());
    EXPECT_TRUE(DataLinjer.empty()) << "the data file is not read";
    EXPECT_EQ(Les("Lumo.dat.k3X9aQ"), "underveis");
}

TEST_F(Laas, LaasSomHoldesAvEtKjorendeProgramNektes) {
    Skriv("Lumo.las", kEgenLaas);
    // The test takes the system lock itself, as a running program would. The start is then refused
    // with a message and no question, and the file stays as it was.
    platform::Systemlaas kjorende;
    ASSERT_EQ(kjorende.Ta(Fil("Lumo.las"), false), platform::Laasutfall::Tatt);
    TskjLogon& logon = Start();
    EXPECT_EQ(
        Tekster(Boks::Melding),
        std::vector<std::string>{"Lumo er l\xE5st av \"kari\" som er  logget p\xE5 \"PC-7\"."});
    EXPECT_TRUE(Tekster(Boks::Sporsmal).empty());
    EXPECT_TRUE(Avsluttet(logon));
    EXPECT_EQ(Les("Lumo.las"), kEgenLaas);
}

TEST_F(Laas, AnnenStartMensDenForsteKjorerNektes) {
    TskjLogon& forste = Start();
    ASSERT_EQ(forste.tab->currentWidget(), forste.tabsBruker);
    const std::string laas = Les("Lumo.las");
    // A second sign-on window is built by hand so that the first stays alive and keeps its lock.
    skjLogon = new TskjLogon;
    skjLogon->show();
    ASSERT_TRUE(test::VentTil([] { return !skjLogon->Timer->isActive(); }));
    EXPECT_EQ(Tekster(Boks::Melding).size(), 1u);
    EXPECT_TRUE(Tekster(Boks::Sporsmal).empty());
    EXPECT_TRUE(Avsluttet(*skjLogon));
    EXPECT_EQ(Les("Lumo.las"), laas);
    EXPECT_EQ(forste.tab->currentWidget(), forste.tabsBruker) << "the first start is undisturbed";
    // The first window is deleted here, because skjLogon now points at the second and TearDown
    // deletes only that one.
    delete &forste;
}

TEST_F(Laas, LaasEtterDrepteProsessTilbysTilbake) {
    // A child process holds the lock. While it lives, the same lock file is refused; after it is
    // killed, the file is offered back.
    test::Laasbarn barn(LUMO_LAASHOLDER, Fil("Lumo.las"));
    ASSERT_TRUE(barn.Holder());
    Skriv("Lumo.las", kEgenLaas);
    TskjLogon& levende = Start();
    EXPECT_EQ(Tekster(Boks::Melding).size(), 1u) << "refused while the holder lives";
    EXPECT_TRUE(Avsluttet(levende));

    barn.Drep();
    // The refused window and its captured box are cleared before the second start.
    delete skjLogon;
    meldinger.bokser.clear();
    TskjLogon& etterpaa = Start();
    ForventSporsmal();
    EXPECT_EQ(etterpaa.tab->currentWidget(), etterpaa.tabsBruker);
    EXPECT_TRUE(Holdes());
}

struct AnnenCase {
    const char* navn;
    std::string laas;
    std::string bruker; // this start's user
};

void PrintTo(const AnnenCase& c, std::ostream* os) {
    *os << c.navn;
}

class AnnensLaas : public Laas, public ::testing::WithParamInterface<AnnenCase> {};

// Each case is a lock file this start must refuse with the usual message, leaving the file's bytes
// unchanged and the system lock free: another user, another computer, no computer line, an empty
// file, or the name written for an over-long user.
TEST_P(AnnensLaas, NektesSomFor) {
    platform::OverstyrSystemnavn(GetParam().bruker, "PC-7");
    Skriv("Lumo.las", GetParam().laas);
    TskjLogon& logon = Start();
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(meldinger.bokser[0].slag, Boks::Melding);
    EXPECT_EQ(meldinger.bokser[0].tekst, LaasMelding());
    EXPECT_TRUE(Avsluttet(logon));
    EXPECT_EQ(Les("Lumo.las"), GetParam().laas);
    EXPECT_FALSE(Holdes());
}

INSTANTIATE_TEST_SUITE_P(
    Tilfeller, AnnensLaas,
    ::testing::Values(
        AnnenCase{"AnnenBruker", " \r\n[Info]\r\nBruker=ola\r\nMaskin=PC-7\r\n", "kari"},
        AnnenCase{"AnnenMaskin", " \r\n[Info]\r\nBruker=kari\r\nMaskin=PC-8\r\n", "kari"},
        AnnenCase{"BareBruker", " \r\n[Info]\r\nBruker=kari\r\n", "kari"},
        AnnenCase{"NullBytes", "", "kari"},
        // A user name too long for the lock file is written "Ukjent": it may be anyone's.
        AnnenCase{"UkjentBruker", " \r\n[Info]\r\nBruker=Ukjent\r\nMaskin=PC-7\r\n",
                  std::string(60, 'k')}),
    [](const auto& info) { return info.param.navn; });

} // namespace
} // namespace lumo
