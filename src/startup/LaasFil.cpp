#include "LaasFil.h"

#include "Feil.h"
#include "Filer.h"
#include "Profil.h"
#include "Rutiner.h"
#include "Systemlaas.h"
#include "Systemnavn.h"

namespace lumo {

namespace {

constexpr const char* Seksjon = "Info";
constexpr const char* Ukjent = "Ukjent";
// Buffer sizes of the Windows calls, the terminating NUL included: longer names are not had.
constexpr std::size_t BrukernavnBuffer = 50;
constexpr std::size_t MaskinnavnBuffer = 16;

// The lock of this start, from the moment it is taken until the program lets it go.
platform::Systemlaas& Holdt() {
    static platform::Systemlaas laas;
    return laas;
}

[[noreturn]] void KanIkkeSkrive(const std::string& grunn) {
    throw IOFeil("Kan ikke opprette l\xE5sefilen " + LaasFilSti() + ": " + grunn);
}

// A lock file's text: what the file held before, a line holding one blank, then the names.
std::string LaasInnhold(const std::string& foran) {
    const std::string bruker = platform::HentBrukernavn(BrukernavnBuffer).value_or(Ukjent);
    const std::string maskin = platform::HentMaskinnavn(MaskinnavnBuffer).value_or(Ukjent);
    const std::string tekst = platform::MedProfilStreng(foran + " \r\n", Seksjon, "Bruker", bruker);
    return platform::MedProfilStreng(tekst, Seksjon, "Maskin", maskin);
}

// True when the file names this user on this computer. A name the system cannot give was
// written as "Ukjent" and could be anyone's, so it never counts as this user's.
bool NavnerDenneBrukerenOgMaskinen(const std::string& sti) {
    const auto bruker = platform::HentBrukernavn(BrukernavnBuffer);
    const auto maskin = platform::HentMaskinnavn(MaskinnavnBuffer);
    return bruker && maskin && platform::LesProfilStreng(sti, Seksjon, "Bruker", "") == *bruker &&
           platform::LesProfilStreng(sti, Seksjon, "Maskin", "") == *maskin;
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

Laasfunn TaLaasFil() {
    const std::string sti = LaasFilSti();
    const bool finnes = platform::FilFinnes(sti);
    platform::Systemlaas laas;
    const platform::Laasutfall utfall = laas.Ta(sti, !finnes);
    if (finnes) {
        // Only a file that this start holds, and that names it, is its own to take over.
        if (utfall != platform::Laasutfall::Tatt || !NavnerDenneBrukerenOgMaskinen(sti))
            return Laasfunn::Opptatt;
        Holdt() = std::move(laas);
        return Laasfunn::Etterlatt;
    }
    if (utfall == platform::Laasutfall::Feil)
        KanIkkeSkrive(laas.Feiltekst());
    // Another start made the file and took it in the moment since it was looked for.
    if (utfall == platform::Laasutfall::Opptatt)
        return Laasfunn::Opptatt;
    // Where the file system keeps no such locks the file still marks the data as in use.
    const auto foran = laas.Les();
    if (!foran || !laas.Erstatt(LaasInnhold(*foran))) {
        laas.SlettOgFrigi();
        KanIkkeSkrive("skriving feilet");
    }
    Holdt() = std::move(laas);
    return Laasfunn::Tatt;
}

void OvertaLaasFil() {
    if (!Holdt().Erstatt(LaasInnhold(""))) {
        SlippLaasFil();
        KanIkkeSkrive("skriving feilet");
    }
}

void SlippLaasFil() {
    Holdt().Frigi();
}

void SlettLaasFil() {
    if (Holdt().Aapen())
        Holdt().SlettOgFrigi();
    else
        platform::SlettFil(LaasFilSti());
}

} // namespace lumo
