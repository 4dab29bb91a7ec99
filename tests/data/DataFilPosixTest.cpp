// The data file's reading on systems where a file can be made read-only under the test's feet.

#include "Feil.h"
#include "Rutiner.h"
#include "Skrivebeskyttet.h"
#include "Testfil.h"

#include <gtest/gtest.h>

#include <string>

namespace lumo {
namespace {

using test::TempMappe;

// The file is opened for writing as well as reading; a read-only file must be reported as
// such, not as a file that could not be read.
TEST(OverforDatafil, SkrivebeskyttetFilSierAtDenIkkeKanApnesForSkriving) {
    TempMappe mappe;
    const auto fil = mappe.Fil("Lumo.dat");
    test::SkrivBytes(fil, Komplementer("Navn=X\r\n"));
    test::Skrivebeskyttet beskyttet(fil);
    if (!beskyttet.Virker())
        GTEST_SKIP() << "this process can write to any file";
    DataLinjer = {"beholdes"};
    try {
        OverforDatafil("I", fil);
        FAIL() << "a read-only file was opened for writing";
    } catch (const IOFeil& e) {
        // The system's reason follows: EACCES for a user, EPERM for root on an immutable file.
        const std::string tekst = e.what();
        const std::string start = "I/O error: '" + fil + "' cannot be opened for writing: ";
        EXPECT_EQ(tekst.rfind(start, 0), 0u) << tekst;
        EXPECT_GT(tekst.size(), start.size()) << tekst;
    }
    EXPECT_EQ(DataLinjer, Linjer{"beholdes"});
}

} // namespace
} // namespace lumo
