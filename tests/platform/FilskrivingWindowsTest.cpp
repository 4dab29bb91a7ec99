// Windows paths longer than the 260 characters that the short form of a path allows. Windows
// itself refuses such a path in the short form; Wine takes it in either form, so there this
// shows only that the long form works.

#include "Filskriving.h"
#include "data/Testfil.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lumo::platform {
namespace {

namespace fs = std::filesystem;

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
    EXPECT_EQ(
        SkrivHelFil(fil, [&](const Skriv& skriv) { return skriv(tekst.data(), tekst.size()); }),
        "");
    EXPECT_EQ(fs::file_size(dyp / "Lumo.dat"), 2u);
}

} // namespace
} // namespace lumo::platform
