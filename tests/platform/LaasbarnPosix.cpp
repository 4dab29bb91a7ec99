/*
 * Starts the lock holder with its standard output on a pipe and blocks until it writes one byte,
 * 'k' when it took the lock. Drep, also run by the destructor, kills it with SIGKILL and reaps it,
 * and prosess_ at -1 makes later calls do nothing.
 */
#include "Laasbarn.h"

#include "Programfil.h"

#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace lumo::test {

Laasbarn::Laasbarn(const std::string& program, const std::string& sti) {
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(sti.c_str()), nullptr};
    int ror[2];
    EXPECT_EQ(::pipe(ror), 0);
    posix_spawn_file_actions_t handlinger;
    posix_spawn_file_actions_init(&handlinger);
    posix_spawn_file_actions_adddup2(&handlinger, ror[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&handlinger, ror[0]);
    pid_t pid = 0;
    const int startet = posix_spawn(&pid, program.c_str(), &handlinger, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&handlinger);
    ::close(ror[1]);
    EXPECT_EQ(startet, 0) << program;
    char svar = 0;
    if (startet == 0) {
        prosess_ = pid;
        // The parent's write end is already closed, so a child that dies without writing makes
        // read return 0 instead of blocking.
        EXPECT_EQ(::read(ror[0], &svar, 1), 1) << "the child did not start";
    }
    ::close(ror[0]);
    holder_ = svar == 'k';
}

Laasbarn::~Laasbarn() {
    Drep();
}

void Laasbarn::Drep() {
    if (prosess_ == -1)
        return;
    const auto pid = static_cast<pid_t>(prosess_);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    prosess_ = -1;
}

std::string LaasholderVedSiden() {
    return platform::MappeAv(platform::SystemetsProgramfil()) + "lumo_laasholder";
}

} // namespace lumo::test
