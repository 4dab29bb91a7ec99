/*
 * Recognises, lists and removes the temporary files of SkrivHelFil and keeps the write failure set
 * through SettSkrivefeil. Names are compared in the system's native string form, and a symbolic
 * link is resolved first so that the search looks where the write went.
 */
#include "Filskriving.h"
#include "Skrivefeil.h"

#include <filesystem>
#include <system_error>

namespace lumo::platform {

namespace {

std::optional<Skrivefeil> valgtSkrivefeil;

namespace fs = std::filesystem;

template <class Tegn> bool ErBokstavEllerSiffer(Tegn tegn) {
    return (tegn >= 'a' && tegn <= 'z') || (tegn >= 'A' && tegn <= 'Z') ||
           (tegn >= '0' && tegn <= '9');
}

// Compared in the system's own form of the names: a name in the folder that the narrow text
// cannot hold is no reason to stop.
template <class Tekst> bool PasserMonsteret(const Tekst& navn, const Tekst& filnavn) {
    constexpr std::size_t tegn = 6;
    // For "Lumo.dat" (8 characters) a match is 15 long: the name, a dot at index 8, then six
    // letters or digits.
    if (filnavn.empty() || navn.size() != filnavn.size() + 1 + tegn ||
        navn.compare(0, filnavn.size(), filnavn) != 0 || navn[filnavn.size()] != '.')
        return false;
    for (std::size_t i = filnavn.size() + 1; i < navn.size(); ++i)
        if (!ErBokstavEllerSiffer(navn[i]))
            return false;
    return true;
}

// Where SkrivHelFil puts its temporary file: beside the file a symbolic link leads to.
fs::path Maal(const fs::path& sti) {
    std::error_code feil;
    if (!fs::is_symlink(sti, feil))
        return sti;
    // A link that cannot be resolved is used as it stands.
    const fs::path maal = fs::canonical(sti, feil);
    return feil ? sti : maal;
}

} // namespace

void SettSkrivefeil(std::optional<Skrivefeil> feil) {
    valgtSkrivefeil = feil;
}

const std::optional<Skrivefeil>& ValgtSkrivefeil() {
    return valgtSkrivefeil;
}

bool ErTempfilNavn(const std::string& navn, const std::string& filnavn) {
    return PasserMonsteret(navn, filnavn);
}

std::vector<std::string> Tempfiler(const std::string& sti) {
    const fs::path maal = Maal(sti);
    const auto filnavn = maal.filename().native();
    fs::path mappe = maal.parent_path();
    // A bare file name has no parent, so the current folder is searched.
    if (mappe.empty())
        mappe = ".";
    std::vector<std::string> funnet;
    std::error_code feil;
    // An error opening or advancing the listing ends the loop with what was found so far.
    for (fs::directory_iterator f(mappe, feil), slutt; !feil && f != slutt; f.increment(feil)) {
        std::error_code ignorert;
        // symlink_status keeps links and folders out even when their names match.
        if (PasserMonsteret(f->path().filename().native(), filnavn) &&
            f->symlink_status(ignorert).type() == fs::file_type::regular)
            funnet.push_back(f->path().string());
    }
    return funnet;
}

void RyddTempfiler(const std::string& sti) {
    for (const std::string& fil : Tempfiler(sti)) {
        std::error_code ignorert;
        fs::remove(fil, ignorert);
    }
}

} // namespace lumo::platform
