// The start-up sequence: the lock file is tested and taken first, then the data file is read;
// every way out that this start owns gives the lock back, a refused start leaves it alone.

#include "AppTest.h"

#include "Hoved.h"
#include "LaasFil.h"
#include "Logon.h"
#include "Systemnavn.h"
#include "data/Skrivebeskyttet.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <filesystem>

namespace lumo {
namespace {

using test::AppTest;
using test::Boks;

// A start counts as ended when the window is hidden, rejected and no main window exists.
bool Avsluttet(const TskjLogon& logon) {
    return !logon.isVisible() && logon.result() == QDialog::Rejected && skjHoved == nullptr;
}

class Oppstart : public AppTest {};

// A fresh start stops on the sign-on page at progress 4 of 14, with no box, and writes the lock
// file in exactly this form; the expected names fall back to "Ukjent" when the system gives none.
TEST_F(Oppstart, NyLaasFilHarEksakteBytes) {
    SkrivDatafil(test::LitenSkole());
    TskjLogon& logon = Start();
    EXPECT_EQ(logon.tab->currentWidget(), logon.tabsBruker);
    EXPECT_EQ(logon.pbFramdrift->value(), 4);
    EXPECT_EQ(logon.pbFramdrift->maximum(), 14);
    const std::string bruker = platform::HentBrukernavn(50).value_or("Ukjent");
    const std::string maskin = platform::HentMaskinnavn(16).value_or("Ukjent");
    EXPECT_EQ(Les("Lumo.las"), " \r\n[Info]\r\nBruker=" + bruker + "\r\nMaskin=" + maskin + "\r\n");
    EXPECT_TRUE(meldinger.bokser.empty());
}

TEST_F(Oppstart, LaasFilensNavnStaarIAnsiTegnsettet) {
    // A Linux user "bjørn" on a computer "PC-Åse", named in UTF-8 as Linux names them.
    if (!platform::SystemtekstErUtf8())
        GTEST_SKIP() << "the system's names are not UTF-8 here";
    // Puts the real names back when the test leaves, also when an assertion returns early.
    struct EkteNavnIgjen {
        ~EkteNavnIgjen() { platform::OverstyrSystemnavn(std::nullopt, std::nullopt); }
    } ekteNavnIgjen;
    // Names given in UTF-8 must be written to the lock file re-encoded in the ANSI character set,
    // and the refusal message built from that file carries the same bytes.
    platform::OverstyrSystemnavn("bj\xC3\xB8rn", "PC-\xC3\x85se");
    SkrivDatafil(test::LitenSkole());
    Start();
    EXPECT_EQ(Les("Lumo.las"), " \r\n[Info]\r\nBruker=bj\xF8rn\r\nMaskin=PC-\xC5se\r\n");
    // What the next start shows.
    EXPECT_EQ(LaasMelding(), "Lumo er l\xE5st av \"bj\xF8rn\" som er  logget p\xE5 \"PC-\xC5se\".");
}

struct LaasCase {
    const char* navn;
    std::string innhold;
    std::string melding;
};

// Shown in test names and failures instead of the raw bytes.
void PrintTo(const LaasCase& c, std::ostream* os) {
    *os << c.navn;
}

class LaastData : public AppTest, public ::testing::WithParamInterface<LaasCase> {};

// Each case is a lock file held by someone else. The refusal quotes the names read from it, empty
// where a key is missing or the file is not a profile file, and the case of the keys does not
// matter.
TEST_P(LaastData, NektesMedHoldernesNavnOgLaasenBlirStaende) {
    SkrivDatafil(test::LitenSkole());
    Skriv("Lumo.las", GetParam().innhold);
    TskjLogon& logon = Start();
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(meldinger.bokser[0].slag, Boks::Melding);
    EXPECT_EQ(meldinger.bokser[0].tekst, GetParam().melding);
    EXPECT_TRUE(Avsluttet(logon));
    // The lock file must stay byte for byte, since the refused start takes nothing over.
    EXPECT_EQ(Les("Lumo.las"), GetParam().innhold);
    // Neither the progress page nor the data file were reached.
    EXPECT_EQ(logon.tab->currentWidget(), logon.tabsBruker);
    EXPECT_EQ(logon.pbFramdrift->value(), 0);
    EXPECT_TRUE(DataLinjer.empty());
    EXPECT_EQ(FilInfo.BrukerNavn, "");
}

INSTANTIATE_TEST_SUITE_P(
    Tilfeller, LaastData,
    ::testing::Values(LaasCase{"Vanlig", " \r\n[Info]\r\nBruker=Kari\r\nMaskin=PC-7\r\n",
                               "Lumo er l\xE5st av \"Kari\" som er  logget p\xE5 \"PC-7\"."},
                      LaasCase{"NullBytes", "",
                               "Lumo er l\xE5st av \"\" som er  logget p\xE5 \"\"."},
                      LaasCase{"SmaBokstaverINokler", "[info]\r\nbruker=kari\r\nmaskin=pc\r\n",
                               "Lumo er l\xE5st av \"kari\" som er  logget p\xE5 \"pc\"."},
                      LaasCase{"BareMaskin", "[Info]\r\nMaskin=PC-7\r\n",
                               "Lumo er l\xE5st av \"\" som er  logget p\xE5 \"PC-7\"."},
                      LaasCase{"IkkeEnProfilfil", "\x01\x02 tull",
                               "Lumo er l\xE5st av \"\" som er  logget p\xE5 \"\"."}),
    [](const auto& info) { return info.param.navn; });

// With no data file, the error page shows while the lock is held. Esc does nothing there; Close
// ends the start and gives the lock back, and a new start is then not refused.
TEST_F(Oppstart, UtenDatafilVisesFeilsidenOgLukkGirLaasenTilbake) {
    TskjLogon& logon = Start();
    ASSERT_EQ(logon.tab->currentWidget(), logon.tabsFeil);
    EXPECT_EQ(logon.memFeil->toPlainText(),
              QStringLiteral("Finner ikke dataene til Vamo Zadov Lumo\n"
                             "Programmet kan ikke starte.\n"
                             "\n"
                             "Filen \"Lumo.dat\" må ligge i samme mappe som \n"
                             "programfilen Lumo.exe."));
    EXPECT_TRUE(meldinger.bokser.empty());
    EXPECT_TRUE(Finnes("Lumo.las"));

    QTest::keyClick(logon.btnDataBaseOk, Qt::Key_Escape);
    EXPECT_TRUE(logon.isVisible()) << "Esc has no meaning on the error page";
    EXPECT_TRUE(Finnes("Lumo.las"));

    QTest::mouseClick(logon.btnDataBaseOk, Qt::LeftButton);
    EXPECT_TRUE(Avsluttet(logon));
    EXPECT_FALSE(Finnes("Lumo.las"));

    // The ended window is deleted before Start sets skjLogon to a new one.
    delete skjLogon;
    TskjLogon& neste = Start();
    EXPECT_TRUE(meldinger.bokser.empty()) << "the next start is not refused";
    EXPECT_EQ(neste.tab->currentWidget(), neste.tabsFeil);
}

TEST_F(Oppstart, EnterPaaFeilsidenTrykkerLukk) {
    TskjLogon& logon = Start();
    ASSERT_EQ(logon.tab->currentWidget(), logon.tabsFeil);
    QTest::keyClick(logon.btnDataBaseOk, Qt::Key_Return);
    EXPECT_TRUE(Avsluttet(logon));
    EXPECT_FALSE(Finnes("Lumo.las"));
}

TEST_F(Oppstart, EnterITekstenPaaFeilsidenTrykkerLukk) {
    TskjLogon& logon = Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&logon));
    ASSERT_EQ(QApplication::focusWidget(), logon.btnDataBaseOk);
    // Shift+Backtab moves the focus from the button to the text box, where Enter must still act as
    // Close.
    QTest::keyClick(logon.btnDataBaseOk, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), logon.memFeil);
    QTest::keyClick(logon.memFeil, Qt::Key_Return);
    EXPECT_TRUE(Avsluttet(logon));
    EXPECT_FALSE(Finnes("Lumo.las"));
}

struct UtveiCase {
    const char* navn;
    // A plain function pointer, to which the capture-free lambdas in the cases below convert.
    void (*utvei)(TskjLogon&);
};

// Shown in test names and failures instead of the raw bytes.
void PrintTo(const UtveiCase& c, std::ostream* os) {
    *os << c.navn;
}

class UtveiFraPaalogging : public AppTest, public ::testing::WithParamInterface<UtveiCase> {};

// Every way out of the sign-on page must end the start, give the lock back and leave the data
// file's bytes as they were written.
TEST_P(UtveiFraPaalogging, GirLaasenTilbakeOgAvslutter) {
    SkrivDatafil(test::LitenSkole());
    TskjLogon& logon = Start();
    ASSERT_EQ(logon.tab->currentWidget(), logon.tabsBruker);
    ASSERT_TRUE(Finnes("Lumo.las"));
    GetParam().utvei(logon);
    EXPECT_TRUE(Avsluttet(logon));
    EXPECT_FALSE(Finnes("Lumo.las"));
    EXPECT_TRUE(meldinger.bokser.empty());
    // The data file still equals the small school's encoded lines, so none of these ways out saved
    // anything.
    EXPECT_EQ(Les("Lumo.dat"), test::Koder(test::LitenSkole()));
}

INSTANTIATE_TEST_SUITE_P(
    Tilfeller, UtveiFraPaalogging,
    ::testing::Values(
        UtveiCase{"Avbryt",
                  [](TskjLogon& l) { QTest::mouseClick(l.btnBrukerAvbryt, Qt::LeftButton); }},
        UtveiCase{"EscIBrukernavn",
                  [](TskjLogon& l) { QTest::keyClick(l.txtBrukernavn, Qt::Key_Escape); }},
        UtveiCase{"EscIPassord",
                  [](TskjLogon& l) { QTest::keyClick(l.txtPassord, Qt::Key_Escape); }},
        UtveiCase{"LukketUtenfra", [](TskjLogon& l) { l.close(); }}),
    [](const auto& info) { return info.param.navn; });

struct LesefeilCase {
    const char* navn;
    std::string datafil; // the file's bytes
    std::string melding;
};

// Shown in test names and failures instead of the raw bytes.
void PrintTo(const LesefeilCase& c, std::ostream* os) {
    *os << c.navn;
}

class Lesefeil : public AppTest, public ::testing::WithParamInterface<LesefeilCase> {};

// A data file that cannot be used stops the start with a line saying so and then the error's
// text; the lock that this start took is given back and no main window is left.
TEST_P(Lesefeil, ViserFeilenGirLaasenTilbakeOgAvslutter) {
    Skriv("Lumo.dat", GetParam().datafil);
    TskjLogon& logon = Start();
    // Some bad files fail before the sign-on page and others only after signing on; signing on
    // while the window still shows covers both.
    if (logon.isVisible())
        LoggPaa("kari", "Hemmelig");
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(meldinger.bokser[0].slag, Boks::Melding);
    EXPECT_EQ(meldinger.bokser[0].tekst, GetParam().melding);
    EXPECT_TRUE(Avsluttet(logon));
    EXPECT_FALSE(Finnes("Lumo.las"));
    EXPECT_EQ(Les("Lumo.dat"), GetParam().datafil);
}

// Every expected message begins with one of these lines: the second where the bytes do not look
// like a data file at all, the first otherwise.
const std::string kKanIkkeBrukes =
    "Datafilen \"Lumo.dat\" i programmets mappe kan ikke brukes.\r\n";
const std::string kIkkeDatafil = "Datafilen \"Lumo.dat\" i programmets mappe kan ikke brukes: "
                                 "den ser ikke ut som en datafil for Lumo i det hele tatt.\r\n";

// Puts rad in place of the class row "1;10;10A;K06" of the small school.
Linjer MedKlasserad(const std::string& rad) {
    Linjer linjer = test::LitenSkole();
    auto it = std::find(linjer.begin(), linjer.end(), "1;10;10A;K06");
    *it = rad;
    return linjer;
}

Linjer Uten(const std::string& seksjon) {
    Linjer linjer = test::LitenSkole();
    auto it = std::find(linjer.begin(), linjer.end(), seksjon);
    // Erases from the section's header line up to and including the first empty line after it, so
    // both the section and the blank line that ends it are gone.
    linjer.erase(it, std::find(it, linjer.end(), "") + 1);
    return linjer;
}

Linjer BareHode() {
    Linjer linjer = test::LitenSkole();
    // Keeps only the lines before the first empty line, the file's header block.
    linjer.resize(std::find(linjer.begin(), linjer.end(), "") - linjer.begin());
    return linjer;
}

// The small school whose last section runs to the end of the file without its empty line.
Linjer UtenSisteTommeLinje() {
    Linjer linjer = test::LitenSkole();
    linjer.pop_back();
    return linjer;
}

// The expected texts end with the reader's own error. In SisteSeksjonUtenTomLinje, both the index
// and the line number are the shortened file's line count, one past its last line. In
// LangUgyldigVerdi, the megabyte-long value is quoted by its first 60 characters and one more
// byte.
INSTANTIATE_TEST_SUITE_P(
    Tilfeller, Lesefeil,
    ::testing::Values(
        LesefeilCase{"BrukerIdIkkeTall", test::Koder(test::SkoleMed("BrukerId", "sju")),
                     kKanIkkeBrukes + "'sju' is not a valid integer value"},
        LesefeilCase{"BrukerIdMangler", test::Koder(test::SkoleMed("BrukerId", nullptr)),
                     kKanIkkeBrukes + "'' is not a valid integer value"},
        LesefeilCase{"TomFil", "", kIkkeDatafil + "'' is not a valid integer value"},
        // Saved as plain text, without the file's encoding.
        LesefeilCase{"UkodetFil", SlaaSammenLinjer(test::LitenSkole()),
                     kIkkeDatafil + "'' is not a valid integer value"},
        LesefeilCase{"Bilde", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
                     kIkkeDatafil + "'' is not a valid integer value"},
        LesefeilCase{"BareHode", test::Koder(BareHode()),
                     kKanIkkeBrukes +
                         "memElevKarakter: Cannot perform this operation on a closed dataset (the "
                         "data file has no section [ElevKarakter])"},
        LesefeilCase{"ManglerKlasse", test::Koder(Uten("[Klasse]")),
                     kKanIkkeBrukes + "memKlasse: Cannot perform this operation on a closed "
                                      "dataset (the data file has no section [Klasse])"},
        LesefeilCase{"SisteSeksjonUtenTomLinje", test::Koder(UtenSisteTommeLinje()),
                     kKanIkkeBrukes + "List index out of bounds (" +
                         std::to_string(UtenSisteTommeLinje().size()) +
                         ") (section [VitnemalMerknad], line " +
                         std::to_string(UtenSisteTommeLinje().size()) + ")"},
        // A megabyte of junk is quoted by its beginning, so the box opens at once.
        LesefeilCase{"LangUgyldigVerdi",
                     test::Koder(MedKlasserad("1;" + std::string(1 << 20, '7') + "x;10A")),
                     kKanIkkeBrukes + "'" + std::string(60, '7') +
                         "\x85' is not a valid integer value for field 'KlasseTrinn' (section "
                         "[Klasse], line 13)"},
        LesefeilCase{"ManglerElevAr", test::Koder(Uten("[ElevAr]")),
                     kKanIkkeBrukes +
                         "The data file has no section [ElevAr], where Lumo saves its work"},
        LesefeilCase{"SeksjonKanIkkeLastes", test::Koder(MedKlasserad("x;10;10A;K06")),
                     kKanIkkeBrukes + "'x' is not a valid integer value for field 'Id' (section "
                                      "[Klasse], line 13)"}),
    [](const auto& info) { return info.param.navn; });

// Lumo.dat is opened for writing too, so that a file that cannot be saved is refused before the
// teacher works on it; the message says that this is what failed.
TEST_F(Oppstart, SkrivebeskyttetDatafilStopperStartenMedAarsaken) {
    SkrivDatafil(test::LitenSkole());
    // Skrivebeskyttet makes the file unwritable while it lives; where that has no effect on this
    // process, the test is skipped.
    test::Skrivebeskyttet beskyttet(Fil("Lumo.dat"));
    if (!beskyttet.Virker())
        GTEST_SKIP() << "this process can write to any file";
    TskjLogon& logon = Start();
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    const std::string start =
        kKanIkkeBrukes + "I/O error: '" + Fil("Lumo.dat") + "' cannot be opened for writing: ";
    // Only the start of the message is compared, since what follows the colon is the system's own
    // reason.
    EXPECT_EQ(meldinger.bokser[0].tekst.rfind(start, 0), 0u) << meldinger.bokser[0].tekst;
    EXPECT_TRUE(Avsluttet(logon));
    EXPECT_FALSE(Finnes("Lumo.las"));
}

// The symbolic link points into a missing folder. The start must refuse with a message naming the
// lock file and must not go on to the data file.
TEST_F(Oppstart, LaasFilSomIkkeKanOpprettesStopperStarten) {
    SkrivDatafil(test::LitenSkole());
    // A lock file name that leads into a folder that does not exist cannot be written.
    std::filesystem::create_symlink(Fil("borte/Lumo.las"), Fil("Lumo.las"));
    TskjLogon& logon = Start();
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(
        meldinger.bokser[0].tekst.rfind("Kan ikke opprette l\xE5sefilen " + Fil("Lumo.las"), 0), 0u)
        << meldinger.bokser[0].tekst;
    EXPECT_TRUE(Avsluttet(logon));
    EXPECT_TRUE(DataLinjer.empty());
    // The refused start leaves the link as it was.
    EXPECT_TRUE(std::filesystem::is_symlink(Fil("Lumo.las")));
}

TEST_F(Oppstart, HalveTempfilerEtterAvbruttLagringFjernesVedPaaloggingen) {
    // What a save killed before its rename leaves: the first bytes of the new file.
    SkrivDatafil(test::LitenSkole());
    const std::string data = Les("Lumo.dat");
    // A half-written file and an empty one named the same way must be removed at sign-on, while
    // the .bak file, named another way, must stay.
    Skriv("Lumo.dat.k3X9aQ", data.substr(0, data.size() / 2));
    Skriv("Lumo.dat.000000", "");
    Skriv("Lumo.dat.bak", "kopi");
    // StartOgLoggPaa writes the same lines again, so data still matches the file.
    TskjHoved* hoved = StartOgLoggPaa(test::LitenSkole());
    ASSERT_NE(hoved, nullptr) << "a leftover does not disturb the start";
    // Two class records, as in the small school, show that the data file was read in spite of the
    // leftovers.
    EXPECT_EQ(hoved->tabeller.memKlasse.RecordCount(), 2);
    EXPECT_FALSE(Finnes("Lumo.dat.k3X9aQ"));
    EXPECT_FALSE(Finnes("Lumo.dat.000000"));
    EXPECT_EQ(Les("Lumo.dat.bak"), "kopi");
}

TEST_F(Oppstart, NektetStartLarTempfilenStaa) {
    // The copy that holds the lock may be saving right now: its temporary file is not a leftover.
    SkrivDatafil(test::LitenSkole());
    Skriv("Lumo.las", " \r\n[Info]\r\nBruker=Kari\r\nMaskin=PC-7\r\n");
    Skriv("Lumo.dat.k3X9aQ", "underveis");
    Start();
    ASSERT_EQ(meldinger.bokser.size(), 1u);
    EXPECT_EQ(Les("Lumo.dat.k3X9aQ"), "underveis");
}

// A good sign-on accepts the dialog, fills the progress bar to its maximum, shows the main window
// with the tables loaded, and keeps the lock while the window runs.
TEST_F(Oppstart, GodPaaloggingByggerHovedvinduetOgLukkerSeg) {
    TskjHoved* hoved = StartOgLoggPaa(test::LitenSkole());
    ASSERT_NE(hoved, nullptr);
    EXPECT_TRUE(hoved->isVisible());
    EXPECT_FALSE(skjLogon->isVisible());
    EXPECT_EQ(skjLogon->result(), QDialog::Accepted);
    EXPECT_EQ(skjLogon->pbFramdrift->value(), 14);
    EXPECT_EQ(skjLogon->tab->currentWidget(), skjLogon->tabsFramdrift);
    EXPECT_TRUE(hoved->tabeller.memKlasse.Active()) << "the tables are loaded";
    EXPECT_EQ(hoved->tabeller.memKlasse.RecordCount(), 2);
    EXPECT_TRUE(Finnes("Lumo.las"));
    EXPECT_TRUE(meldinger.bokser.empty());
}

} // namespace
} // namespace lumo
