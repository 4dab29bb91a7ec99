#include "LaasFil.h"

#include "Feil.h"
#include "Filer.h"
#include "Profil.h"
#include "Rutiner.h"
#include "Systemnavn.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lumo {

namespace {

constexpr const char* Seksjon = "Info";
constexpr const char* Ukjent = "Ukjent";
// Buffer sizes of the Windows calls, the terminating NUL included: longer names are not had.
constexpr std::size_t BrukernavnBuffer = 50;
constexpr std::size_t MaskinnavnBuffer = 16;

[[noreturn]] void KanIkkeSkrive(const std::string& grunn) {
    throw IOFeil("Kan ikke opprette l\xE5sefilen " + LaasFilSti() + ": " + grunn);
}

} // namespace

std::string LaasFilSti() {
    return ProgramMappe + LaasFilNavn;
}

bool LaasFilFinnes() {
    return platform::FilFinnes(LaasFilSti());
}

std::string LaasMelding() {
    const std::string sti = LaasFilSti();
    const std::string bruker = platform::LesProfilStreng(sti, Seksjon, "Bruker", "");
    const std::string maskin = platform::LesProfilStreng(sti, Seksjon, "Maskin", "");
    return "Lumo er l\xE5st av \"" + bruker + "\" som er  logget p\xE5 \"" + maskin + "\".";
}

void OpprettLaasFil() {
    const std::string sti = LaasFilSti();
    std::FILE* fil = std::fopen(sti.c_str(), "ab");
    if (!fil)
        KanIkkeSkrive(std::strerror(errno));
    const bool skrevet = std::fputs(" \r\n", fil) >= 0;
    const bool lukket = std::fclose(fil) == 0;
    const std::string bruker = platform::HentBrukernavn(BrukernavnBuffer).value_or(Ukjent);
    const std::string maskin = platform::HentMaskinnavn(MaskinnavnBuffer).value_or(Ukjent);
    if (!skrevet || !lukket || !platform::SkrivProfilStreng(sti, Seksjon, "Bruker", bruker) ||
        !platform::SkrivProfilStreng(sti, Seksjon, "Maskin", maskin)) {
        platform::SlettFil(sti);
        KanIkkeSkrive("skriving feilet");
    }
}

void SlettLaasFil() {
    platform::SlettFil(LaasFilSti());
}

} // namespace lumo
