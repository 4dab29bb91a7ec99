// What a save keeps of the file on POSIX systems: its permissions.

#include "Filskriving.h"
#include "data/Testfil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace lumo::platform {
namespace {

namespace fs = std::filesystem;

// Hands the whole text to the writer in one call and returns SkrivHelFil's error text, which is
// empty on success.
std::string Lagre(const std::string& sti, const std::string& tekst) {
    return SkrivHelFil(sti, [&](const Skriv& skriv) { return skriv(tekst.data(), tekst.size()); });
}

// Mode 0640 is set before the save; replacing the file must carry it over rather than give the
// defaults.
TEST(SkrivHelFil, ErstattetFilBeholderRettighetene) {
    test::TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    test::SkrivBytes(fil, "gammel");
    const auto rettigheter = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(fil, rettigheter);
    EXPECT_EQ(Lagre(fil, "ny"), "");
    EXPECT_EQ(fs::status(fil).permissions(), rettigheter);
}

TEST(SkrivHelFil, NyFilFarDeVanligeRettighetene) {
    test::TempMappe mappe;
    // A umask of 027 clears group write and every bit for others, so the usual 0666 comes out as
    // 0640. The old mask is put back straight after the save.
    const mode_t maske = ::umask(027);
    EXPECT_EQ(Lagre(mappe.Fil("Lumo.dat"), "ny"), "");
    ::umask(maske);
    EXPECT_EQ(fs::status(mappe.Fil("Lumo.dat")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace
} // namespace lumo::platform
