#pragma once

// A child process that holds the operating system's lock on a file until it is killed, so that
// tests meet a holder in another process and what its death leaves behind.

#include <cstdint>
#include <string>

namespace lumo::test {

class Laasbarn {
public:
    // Starts the program lumo_laasholder at `program` on the file `sti` and returns once the
    // child has tried to take the lock.
    Laasbarn(const std::string& program, const std::string& sti);
    // Kills the child if it still lives.
    ~Laasbarn();
    Laasbarn(const Laasbarn&) = delete;
    Laasbarn& operator=(const Laasbarn&) = delete;

    // True when the child took the lock.
    bool Holder() const { return holder_; }
    // Kills the child and waits until it has ended.
    void Drep();

private:
    std::intptr_t prosess_ = -1; // a process id or a process HANDLE; -1 once it has ended
    bool holder_ = false;
};

// The file name of lumo_laasholder in the folder of the running test program, where the build
// puts it beside the platform tests.
std::string LaasholderVedSiden();

} // namespace lumo::test
