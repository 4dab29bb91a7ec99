// The whole-file write where Windows differs: paths longer than the 260 characters of a path's
// short form, and a data file that another program holds open while it is saved.

#include "Filskriving.h"
#include "data/Testfil.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

namespace lumo::platform {
namespace {

namespace fs = std::filesystem;

std::string Lagre(const std::string& sti, const std::string& tekst) {
    return SkrivHelFil(sti, [&](const Skriv& skriv) { return skriv(tekst.data(), tekst.size()); });
}

// Windows itself refuses such a path in the short form; Wine takes it in either form, so there
// this shows only that the long form works.
TEST(SkrivHelFil, StiLengreEnn260Tegn) {
    test::TempMappe mappe;
    fs::path dyp = mappe.Sti();
    for (int i = 0; i < 6; ++i)
        dyp /= std::string(50, static_cast<char>('a' + i));
    std::error_code feil;
    fs::create_directories(dyp, feil);
    if (feil)
        GTEST_SKIP() << "no folder of that depth here: " << feil.message();
    const std::string fil = (dyp / "Lumo.dat").string();
    ASSERT_GT(fil.size(), 260u);
    const std::string tekst = "ny";
    EXPECT_EQ(Lagre(fil, tekst), "");
    EXPECT_EQ(fs::file_size(dyp / "Lumo.dat"), 2u);
}

// Windows does not replace a file that another program has open, even for reading only (as a
// C runtime's fopen opens it, sharing reading and writing, or sharing deletion too). The save
// then fails with the system's reason and leaves the old file whole and no temporary file
// beside it; once the other program lets go, the save goes through.
TEST(SkrivHelFil, FilenErApenHosEnAnnen) {
    for (const DWORD deling :
         {DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}, DWORD{FILE_SHARE_READ | FILE_SHARE_DELETE}}) {
        test::TempMappe mappe;
        const std::string fil = mappe.Fil("Lumo.dat");
        test::SkrivBytes(fil, "gammelt innhold");
        HANDLE leser = CreateFileW(std::filesystem::path(fil).wstring().c_str(), GENERIC_READ,
                                   deling, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(leser, INVALID_HANDLE_VALUE);
        const std::string feil = Lagre(fil, "nytt");
        CloseHandle(leser);
        EXPECT_NE(feil, "") << "sharing " << deling;
        EXPECT_EQ(test::LesBytes(fil), "gammelt innhold") << "sharing " << deling;
        EXPECT_EQ(std::distance(fs::directory_iterator(mappe.Sti()), fs::directory_iterator()), 1)
            << "sharing " << deling;
        EXPECT_EQ(Lagre(fil, "nytt"), "");
        EXPECT_EQ(test::LesBytes(fil), "nytt");
    }
}

} // namespace
} // namespace lumo::platform
