/*
 * Provides what the benchmark and picture tools share: a message sink that prints instead of
 * asking, a temporary folder holding a generated school's data file, and start-up through the
 * build of the main window. LesInn must run before ByggHovedvindu, which builds from what it read.
 * RivHovedvindu deletes both global windows and nulls them, so a later build starts fresh.
 */
#include "Arkstart.h"

#include "Hoved.h"
#include "Logon.h"
#include "Programfil.h"
#include "Rutiner.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace lumo::bench {

SkrevneMeldinger::SkrevneMeldinger() {
    // The object is handed to BrukMeldinger for its lifetime; the destructor hands over null.
    BrukMeldinger(this);
}

SkrevneMeldinger::~SkrevneMeldinger() {
    BrukMeldinger(nullptr);
}

void SkrevneMeldinger::Melding(const std::string& tekst) {
    std::fprintf(stderr, "message: %s\n", tekst.c_str());
}

bool SkrevneMeldinger::Sporsmal(const std::string&, const std::string& tekst, QWidget*, Forvalg) {
    std::fprintf(stderr, "question: %s\n", tekst.c_str());
    // Every question is answered no, so no run stops to wait.
    return false;
}

void SkrevneMeldinger::Feil(const std::string& tekst) {
    // Callers check this count to decide their exit status.
    ++feil;
    std::fprintf(stderr, "error: %s\n", tekst.c_str());
}

Skolemappe::Skolemappe(const SkoleValg& valg) {
    std::string mal = (std::filesystem::temp_directory_path() / "lumo-ark-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, which is why the string's own buffer is
    // passed. If it fails, the constructor throws before sti_ is set, so no destructor runs.
    if (!::mkdtemp(mal.data()))
        throw std::runtime_error("cannot make a temporary folder");
    sti_ = mal;
    SkrivEksempelskole((sti_ / DataFilNavn).string(), valg);
}

Skolemappe::~Skolemappe() {
    std::error_code ec;
    std::filesystem::remove_all(sti_, ec);
}

void LesInn(const std::filesystem::path& mappe, int fargeDybde) {
    // The program file is placed in the folder, so ProgramMappe points at the folder that holds
    // the data file.
    platform::OverstyrProgramfil((mappe / "Lumo").string());
    ProgramMappe = MappeAvProgramfil(platform::ProgramfilSti());
    InitRutiner(fargeDybde);
    OverforDatafil("I", ProgramMappe + DataFilNavn);
    LesHodeverdier();
}

TskjHoved* ByggHovedvindu() {
    skjLogon = new TskjLogon;
    skjLogon->Timer->stop(); // the file is read already; start-up goes straight to the build
    skjLogon->KlargjorHovedvindu();
    QCoreApplication::processEvents();
    return skjHoved;
}

void RivHovedvindu() {
    delete skjHoved;
    skjHoved = nullptr;
    delete skjLogon;
    skjLogon = nullptr;
}

namespace {

void UtenStoy(QtMsgType type, const QMessageLogContext& sted, const QString& tekst) {
    // Messages mentioning propagateSizeHints are dropped; all others go to Qt's default output.
    if (!tekst.contains(QStringLiteral("propagateSizeHints")))
        qt_message_output(type, sted, tekst);
}

} // namespace

void UtenStorrelsesmeldinger() {
    qInstallMessageHandler(UtenStoy);
}

} // namespace lumo::bench
