/*
 * Implements the window-test helpers: a wait that runs the event loop until a condition holds, a
 * variant of the small school's data, and the fixture's set-up, start and tear-down. SetUp points
 * the program file into the test's own folder. Start creates the sign-on window and waits until
 * its start-up timer stops, and LoggPaa then types the credentials. TearDown consumes a pending
 * quit, deletes the windows, gives back the lock and resets the program's globals, so the next
 * test starts from nothing.
 */
#include "AppTest.h"

#include "Hjelp.h"
#include "Hoved.h"
#include "LaasFil.h"
#include "Logon.h"
#include "Programfil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace lumo::test {

// The condition is checked before each wait, so one that already holds returns at once. Each round
// processes events for up to 10 ms, so the deadline can be passed by about that much.
bool VentTil(const std::function<bool()>& betingelse, int millisekunder) {
    QElapsedTimer klokke;
    klokke.start();
    while (!betingelse()) {
        if (klokke.elapsed() > millisekunder)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

Linjer SkoleMed(const std::string& nokkel, const char* verdi) {
    Linjer linjer = LitenSkole();
    auto it = std::find_if(linjer.begin(), linjer.end(),
                           [&](const std::string& l) { return l.rfind(nokkel + "=", 0) == 0; });
    if (it == linjer.end())
        ADD_FAILURE() << "no header line " << nokkel;
    else if (verdi)
        *it = nokkel + "=" + verdi;
    else
        linjer.erase(it);
    return linjer;
}

void AppTest::SetUp() {
    platform::OverstyrProgramfil(mappe.Fil("Lumo"));
}

void AppTest::TaAvslutning() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void AppTest::TearDown() {
    TaAvslutning();
    delete skjHoved;
    skjHoved = nullptr;
    delete skjLogon;
    skjLogon = nullptr;
    // A start left on its sign-on page still holds its lock; the next test has its own folder.
    SlippLaasFil();
    platform::OverstyrProgramfil("");
    ProgramMappe.clear();
    DataLinjer.clear();
    LagreLinjer.clear();
    DataEndret = false;
    FilInfo = {};
    ValgtElevArId = 0;
}

bool AppTest::Finnes(const std::string& navn) const {
    std::error_code ec;
    return std::filesystem::exists(Fil(navn), ec);
}

TskjLogon& AppTest::Start() {
    skjLogon = new TskjLogon;
    skjLogon->show();
    EXPECT_TRUE(VentTil([] { return !skjLogon->Timer->isActive(); }));
    return *skjLogon;
}

void AppTest::LoggPaa(const QString& navn, const QString& passord) {
    QTest::keyClicks(skjLogon->txtBrukernavn, navn);
    QTest::keyClicks(skjLogon->txtPassord, passord);
    QTest::keyClick(skjLogon->txtPassord, Qt::Key_Return);
}

TskjHoved* AppTest::StartOgLoggPaa(const Linjer& datafil) {
    SkrivDatafil(datafil);
    Start();
    LoggPaa("kari", "Hemmelig");
    if (skjHoved) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(skjHoved));
    }
    return skjHoved;
}

std::vector<std::string> AppTest::Tekster(Boks::Slag slag) const {
    std::vector<std::string> ut;
    for (const auto& boks : meldinger.bokser)
        if (boks.slag == slag)
            ut.push_back(boks.tekst);
    return ut;
}

} // namespace lumo::test
