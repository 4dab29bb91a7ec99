// The sign-on page and the version gate.

#include "AppTest.h"

#include "Hoved.h"
#include "Logon.h"
#include "SjekkBruker.h"
#include "Versjonsport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace lumo {
namespace {

using test::AppTest;
using test::Boks;

// One sign-on case: the name and password stored in the file, what is typed into the fields, and
// whether SjekkBruker should accept it.
struct BrukerCase {
    const char* navn;
    std::string brukernavn, passord; // in the data file
    std::string skrevetNavn, skrevetPassord;
    bool godtatt;
};

// Shown in test names and failures instead of the raw bytes.
void PrintTo(const BrukerCase& c, std::ostream* os) {
    *os << c.navn;
}

class SjekkBrukerTest : public ::testing::TestWithParam<BrukerCase> {};

TEST_P(SjekkBrukerTest, SammenlignerSomAngitt) {
    const auto& c = GetParam();
    // SjekkBruker compares against the global FilInfo, so the case writes its values there and
    // resets FilInfo afterwards so later tests start from an empty one.
    FilInfo.BrukerNavn = c.brukernavn;
    FilInfo.BrukerPassord = c.passord;
    EXPECT_EQ(SjekkBruker(c.skrevetNavn, c.skrevetPassord), c.godtatt);
    FilInfo = {};
}

// The table pins the rules: the name matches in either letter case, non-ASCII letters included,
// the password only exactly, a trailing blank in either field fails, and empty typed against empty
// stored is accepted.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, SjekkBrukerTest,
    ::testing::Values(
        BrukerCase{"Like", "kari", "Hemmelig", "kari", "Hemmelig", true},
        BrukerCase{"NavnIAnnenStorSma", "kari", "Hemmelig", "KaRI", "Hemmelig", true},
        BrukerCase{"NorskeBokstaver", "\xE6rlig \xF8ye \xE5se", "p", "\xC6RLIG \xD8YE \xC5SE", "p",
                   true},
        BrukerCase{"PassordIAnnenStorSma", "kari", "Hemmelig", "kari", "hemmelig", false},
        BrukerCase{"BlankEtterNavnet", "kari", "Hemmelig", "kari ", "Hemmelig", false},
        BrukerCase{"BlankEtterPassordet", "kari", "Hemmelig", "kari", "Hemmelig ", false},
        BrukerCase{"FeilNavnRiktigPassord", "kari", "Hemmelig", "karin", "Hemmelig", false},
        BrukerCase{"TommeMotTomme", "", "", "", "", true},
        BrukerCase{"NavnMotTomme", "", "", "x", "", false},
        BrukerCase{"PassordMotTomme", "", "", "", "x", false}),
    [](const auto& info) { return info.param.navn; });

class Paalogging : public AppTest {};

TEST_F(Paalogging, FeilPassordBeholderNavnetOgNyttForsokSlipperInn) {
    SkrivDatafil(test::LitenSkole());
    TskjLogon& logon = Start();
    // Wrong letter case in the password, so sign-on fails: the page stays on the user tab, keeps
    // the name, clears the password and puts focus back on the name field.
    LoggPaa("kari", "hemmelig");
    EXPECT_EQ(skjHoved, nullptr);
    EXPECT_EQ(logon.tab->currentWidget(), logon.tabsBruker);
    EXPECT_EQ(logon.lblBrukerProblem->text(), QStringLiteral("Feil brukernavn / passord"));
    EXPECT_EQ(logon.txtBrukernavn->text(), QStringLiteral("kari"));
    EXPECT_EQ(logon.txtPassord->text(), QString());
    EXPECT_EQ(logon.focusWidget(), logon.txtBrukernavn);
    // The .las file still exists; the Enter tests use the same check to show that Avbryt was not
    // pressed.
    EXPECT_TRUE(Finnes("Lumo.las"));

    // The second try types only the password, since the name was kept, and Enter in the password
    // field submits it.
    QTest::keyClicks(logon.txtPassord, "Hemmelig");
    QTest::keyClick(logon.txtPassord, Qt::Key_Return);
    ASSERT_NE(skjHoved, nullptr);
    EXPECT_TRUE(skjHoved->isVisible());
    EXPECT_TRUE(meldinger.bokser.empty());
}

TEST_F(Paalogging, EnterIBrukernavnetTrykkerOk) {
    SkrivDatafil(test::LitenSkole());
    TskjLogon& logon = Start();
    QTest::keyClicks(logon.txtBrukernavn, "kari");
    // Only a name is typed, so the error text appearing is what shows that Enter in the name field
    // pressed OK.
    QTest::keyClick(logon.txtBrukernavn, Qt::Key_Return);
    EXPECT_EQ(logon.lblBrukerProblem->text(), QStringLiteral("Feil brukernavn / passord"));
}

// Enter in either field presses OK whatever the focus went through before: a mouse click on
// OK, or Tab through both buttons and round into the fields again.
struct EnterCase {
    const char* navn;
    // Brings the focus to where Enter is pressed, with the right user name and password typed.
    void (*veien)(TskjLogon&);
};

void PrintTo(const EnterCase& c, std::ostream* os) {
    *os << c.navn;
}

// Tast and SkrivInn send to whatever widget has focus, so each step follows the real focus
// movement rather than a chosen widget.
void Tast(Qt::Key tast, Qt::KeyboardModifiers med = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), tast, med);
}

void SkrivInn(const char* tekst) {
    QTest::keyClicks(QApplication::focusWidget(), tekst);
}

class EnterTrykkerOk : public AppTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTrykkerOk, OgSlipperInn) {
    SkrivDatafil(test::LitenSkole());
    TskjLogon& logon = Start();
    // The application's focus widget is set only once the window is active, and every key a path
    // sends goes to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&logon));
    GetParam().veien(logon);
    // These guard the path itself: it must neither have left the page nor signed on before the
    // final Enter.
    ASSERT_TRUE(logon.isVisible()) << "not left before Enter";
    ASSERT_EQ(skjHoved, nullptr) << "not signed on before Enter";
    Tast(Qt::Key_Return);
    EXPECT_NE(skjHoved, nullptr);
    EXPECT_TRUE(Finnes("Lumo.las")) << "Avbryt was not pressed";
    EXPECT_TRUE(meldinger.bokser.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Veier, EnterTrykkerOk,
    ::testing::Values(EnterCase{"EtterMuseklikkPaaOkMedFeilPassord",
                                [](TskjLogon& l) {
                                    SkrivInn("kari");
                                    Tast(Qt::Key_Tab);
                                    SkrivInn("feil");
                                    QTest::mouseClick(l.btnBrukerOK, Qt::LeftButton);
                                    EXPECT_EQ(l.lblBrukerProblem->text(),
                                              QStringLiteral("Feil brukernavn / passord"));
                                    // The failed try put focus back on the name field and cleared
                                    // the password, so one Tab reaches the empty password field.
                                    Tast(Qt::Key_Tab);
                                    SkrivInn("Hemmelig");
                                }},
                      EnterCase{"ITabRundtGjennomKnappene",
                                [](TskjLogon& l) {
                                    // Four Tabs from the name field go to password, OK, Avbryt and
                                    // round to the name again, the order the focus-order test
                                    // checks.
                                    for (int i = 0; i < 4; ++i)
                                        Tast(Qt::Key_Tab);
                                    EXPECT_EQ(QApplication::focusWidget(), l.txtBrukernavn);
                                    SkrivInn("kari");
                                    Tast(Qt::Key_Tab);
                                    SkrivInn("Hemmelig");
                                }},
                      EnterCase{"IBrukernavnEtterTabRundt",
                                [](TskjLogon& l) {
                                    SkrivInn("kari");
                                    Tast(Qt::Key_Tab);
                                    SkrivInn("Hemmelig");
                                    // From the password field three Tabs pass OK and Avbryt and
                                    // land on the name field.
                                    for (int i = 0; i < 3; ++i)
                                        Tast(Qt::Key_Tab);
                                    EXPECT_EQ(QApplication::focusWidget(), l.txtBrukernavn);
                                }},
                      EnterCase{"IPassordEtterShiftTabGjennomKnappene",
                                [](TskjLogon& l) {
                                    SkrivInn("kari");
                                    // Three Shift+Tabs from the name field go back through Avbryt
                                    // and OK to the password field.
                                    for (int i = 0; i < 3; ++i)
                                        Tast(Qt::Key_Backtab, Qt::ShiftModifier);
                                    EXPECT_EQ(QApplication::focusWidget(), l.txtPassord);
                                    SkrivInn("Hemmelig");
                                }}),
    [](const auto& info) { return info.param.navn; });

TEST_F(Paalogging, NorskeBokstaverIAnnenStorSmaSlipperInn) {
    SkrivDatafil(test::SkoleMed("BrukerNavn", "\xE5se \xF8ye \xE6"));
    Start();
    // Typed in upper case against the lower-case name written to the file, passed as a QString.
    LoggPaa(QStringLiteral("ÅSE ØYE Æ"), "Hemmelig");
    EXPECT_NE(skjHoved, nullptr);
}

TEST_F(Paalogging, UtenBrukerINavnetSlippesBareTomtInn) {
    // Passing null leaves out the name line, and the password line is erased next, so both stored
    // values are empty.
    Linjer fil = test::SkoleMed("BrukerNavn", nullptr);
    fil.erase(std::find(fil.begin(), fil.end(), "BrukerPassord=Hemmelig"));
    SkrivDatafil(fil);
    TskjLogon& logon = Start();
    // A typed password against empty stored values fails; the failure clears the password field,
    // so the next Enter submits empty against empty, which is accepted.
    LoggPaa("", "x");
    EXPECT_EQ(skjHoved, nullptr);
    QTest::keyClick(logon.txtPassord, Qt::Key_Return);
    EXPECT_NE(skjHoved, nullptr);
}

TEST_F(Paalogging, TegnSomKodesidenIkkeHarAvvises) {
    SkrivDatafil(test::LitenSkole());
    TskjLogon& logon = Start();
    QTest::keyClicks(logon.txtBrukernavn, "ka");
    // A key event carrying a character outside the code page, sent between the typed letters; the
    // field drops it, so only the four typed letters remain.
    QTest::sendKeyEvent(QTest::Click, logon.txtBrukernavn, Qt::Key_unknown,
                        QStringLiteral("\u0142"), Qt::NoModifier);
    QTest::keyClicks(logon.txtBrukernavn, "ri");
    EXPECT_EQ(logon.txtBrukernavn->text(), QStringLiteral("kari"));
}

TEST_F(Paalogging, FokusrekkefolgeOgPassordvisning) {
    SkrivDatafil(test::LitenSkole());
    TskjLogon& logon = Start();
    EXPECT_EQ(logon.focusWidget(), logon.txtBrukernavn);
    EXPECT_EQ(logon.txtPassord->echoMode(), QLineEdit::Password);
    const QWidget* forventet[] = {logon.txtPassord, logon.btnBrukerOK, logon.btnBrukerAvbryt,
                                  logon.txtBrukernavn};
    // For each expected widget, walks the focus chain from the current focus the way Tab does,
    // skipping widgets that are hidden, disabled or without tab focus, and stopping if it comes
    // back round; setFocus then starts the next step from there.
    for (const QWidget* neste : forventet) {
        QWidget* fokus = logon.focusWidget();
        QWidget* w = fokus->nextInFocusChain();
        while (w != fokus &&
               !(w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)))
            w = w->nextInFocusChain();
        EXPECT_EQ(w, neste);
        w->setFocus();
    }
}

TEST_F(Paalogging, OkForStartenErFerdigGjorIngenting) {
    // The sign-on page shows (empty) before the timer has run; pressing OK then must not let
    // anybody in on a file that is not read yet.
    SkrivDatafil(test::LitenSkole());
    // Built directly rather than through Start, so the page exists but the file has not been read;
    // both button handlers must then do nothing, and no .las file appears.
    skjLogon = new TskjLogon;
    skjLogon->btnBrukerOKClick();
    skjLogon->btnBrukerAvbrytClick();
    EXPECT_EQ(skjHoved, nullptr);
    EXPECT_FALSE(Finnes("Lumo.las"));
}

// Expected texts of the two refusals, compared byte for byte with the box text, CRLF line ends
// included.
const std::string MeldingA = "Karakterfilen du har er laget for tidligere versjon av Lumo.\r\n"
                             "\r\n"
                             "Last ned siste versjon av Lumo p\xE5 f\xF8lgende adresse:\r\n" +
                             std::string(NedlastingsAdresse);
const std::string MeldingB = "Karakterfilen du har er laget for en nyere versjon av Lumo.\r\n"
                             "\r\n"
                             "Du m\xE5 laste ned nyeste versjon av VamoDodad og ta ut ny fil.";

struct VersjonCase {
    const char* navn;
    const char* krever;         // null: no KreverVersjon line
    const std::string* melding; // null: passes
};

// Shown in test names and failures instead of the raw bytes.
void PrintTo(const VersjonCase& c, std::ostream* os) {
    *os << c.navn;
}

class Versjonsport : public AppTest, public ::testing::WithParamInterface<VersjonCase> {};

TEST_P(Versjonsport, SlipperGjennomEllerNekterMedRiktigMelding) {
    SkrivDatafil(test::SkoleMed("KreverVersjon", GetParam().krever));
    TskjLogon& logon = Start();
    // A passing version leaves no boxes, shows the sign-on tab and creates the .las file; a
    // refused one shows exactly one plain message, hides the page and creates nothing.
    if (!GetParam().melding) {
        EXPECT_TRUE(meldinger.bokser.empty());
        EXPECT_EQ(logon.tab->currentWidget(), logon.tabsBruker);
        EXPECT_TRUE(logon.isVisible());
        EXPECT_TRUE(Finnes("Lumo.las"));
        return;
    }
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(meldinger.bokser[0].slag, Boks::Melding);
    EXPECT_EQ(meldinger.bokser[0].tekst, *GetParam().melding);
    EXPECT_FALSE(logon.isVisible());
    EXPECT_EQ(skjHoved, nullptr);
    EXPECT_FALSE(Finnes("Lumo.las"));
}

// Only 4 and 4c pass. 40 and 10 get MeldingB, so the requirement is not compared as a number, and
// 4C, differing from 4c by case alone, is refused; a trailing blank or a byte above 127 after the
// 4 gets MeldingA.
INSTANTIATE_TEST_SUITE_P(
    Tabell, Versjonsport,
    ::testing::Values(VersjonCase{"Fire", "4", nullptr}, VersjonCase{"FireC", "4c", nullptr},
                      VersjonCase{"Mangler", nullptr, &MeldingB}, VersjonCase{"Tom", "", &MeldingB},
                      VersjonCase{"Tre", "3", &MeldingB}, VersjonCase{"FireA", "4a", &MeldingB},
                      VersjonCase{"FireB", "4b", &MeldingB}, VersjonCase{"StorC", "4C", &MeldingB},
                      VersjonCase{"Forti", "40", &MeldingB}, VersjonCase{"Ti", "10", &MeldingB},
                      VersjonCase{"FireD", "4d", &MeldingA}, VersjonCase{"Fem", "5", &MeldingA},
                      VersjonCase{"FireCMedBlank", "4c ", &MeldingA},
                      VersjonCase{"BokstavOver127", "4\xE5", &MeldingA}),
    [](const auto& info) { return info.param.navn; });

} // namespace
} // namespace lumo
