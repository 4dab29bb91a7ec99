// A save killed at any moment leaves the data file as it was or as the save meant it, never a
// mix or a part of the two; the temporary file a killed save leaves is removed by the next
// start and does not disturb the next save.

#include "Filskriving.h"
#include "Lagringsinnhold.h"
#include "Rutiner.h"
#include "Testfil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

// How many saves are killed (fewer in the sanitizer build, see CMakeLists.txt).
#ifndef LUMO_DRAP
#define LUMO_DRAP 1000
#endif

namespace lumo {
namespace {

using test::LesBytes;
using test::TempMappe;

// Starts the child, its first save of content `forste`, and returns once it begins to save.
pid_t StartBarn(const std::string& mappe, int forste) {
    const std::string program = LUMO_LAGRINGSBARN;
    std::string forsteTekst = std::to_string(forste);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(mappe.c_str()),
                    forsteTekst.data(), nullptr};
    int ror[2];
    EXPECT_EQ(::pipe(ror), 0);
    posix_spawn_file_actions_t handlinger;
    posix_spawn_file_actions_init(&handlinger);
    posix_spawn_file_actions_adddup2(&handlinger, ror[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&handlinger, ror[0]);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &handlinger, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&handlinger);
    ::close(ror[1]);
    char klar = 0;
    EXPECT_EQ(::read(ror[0], &klar, 1), 1) << "the child did not start";
    ::close(ror[0]);
    return pid;
}

void Drep(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

TEST(AvbruttLagring, TusenDrapGirGammelEllerNyFilAldriEnDel) {
    TempMappe mappe;
    InitRutiner(24);
    ProgramMappe = mappe.SomProgramMappe();
    const std::string fil = mappe.Fil("Lumo.dat");
    const std::string innhold[2] = {test::Koder(test::Lagringsinnhold(0)),
                                    test::Koder(test::Lagringsinnhold(1))};

    // How long two saves take here: the kills are spread over twice that time from the moment
    // the child begins to save, so that they fall while it writes, flushes and renames.
    LagreLinjer = test::Lagringsinnhold(0);
    const auto start = std::chrono::steady_clock::now();
    SkrivDatafil();
    SkrivDatafil();
    const auto toLagringer = std::chrono::steady_clock::now() - start;
    const auto spenn = std::chrono::duration_cast<std::chrono::microseconds>(toLagringer) * 2 +
                       std::chrono::milliseconds(5);

    std::mt19937 tilfeldig(20261213);
    std::uniform_int_distribution<long long> ventetid(0, spenn.count());
    int iFilen = 0; // which content the file holds
    int uendret = 0, byttet = 0, delvise = 0, medTempfil = 0;
    for (int drap = 0; drap < LUMO_DRAP; ++drap) {
        // The child's first save is of the other content, so that any rename shows.
        const pid_t barn = StartBarn(mappe.Sti().string(), 1 - iFilen);
        std::this_thread::sleep_for(std::chrono::microseconds(ventetid(tilfeldig)));
        Drep(barn);

        const std::string bytes = LesBytes(fil);
        if (bytes == innhold[iFilen]) {
            ++uendret;
        } else if (bytes == innhold[1 - iFilen]) {
            ++byttet;
            iFilen = 1 - iFilen;
        } else {
            ++delvise;
        }
        // What the start-up does once it holds the lock.
        if (mappe.Filnavn().size() > 1)
            ++medTempfil;
        platform::RyddTempfiler(fil);
        ASSERT_EQ(mappe.Filnavn(), std::vector<std::string>{"Lumo.dat"}) << "kill " << drap;
    }
    EXPECT_EQ(delvise, 0);
    // The kills fell both before and after renames, and inside writes.
    EXPECT_GT(uendret, 0);
    EXPECT_GT(byttet, 0);
    EXPECT_GT(medTempfil, 0);
    std::cout << "unchanged " << uendret << ", replaced " << byttet << ", partial " << delvise
              << ", temporary file left " << medTempfil << " (kills spread over "
              << spenn.count() / 1000 << " ms)\n";

    // After all that, a save works as ever.
    LagreLinjer = {"Navn=Etterpaa"};
    SkrivDatafil();
    EXPECT_EQ(LesBytes(fil), test::Koder({"Navn=Etterpaa"}));
    EXPECT_EQ(mappe.Filnavn(), std::vector<std::string>{"Lumo.dat"});
}

} // namespace
} // namespace lumo
