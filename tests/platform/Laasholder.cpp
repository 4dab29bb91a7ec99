// The child of the lock tests: takes the operating system's lock on a file, says so on its
// standard output ("k", or "x" when it could not), and holds it until it is killed.
//
// Usage: lumo_laasholder FILE

#include "Systemlaas.h"

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumo_laasholder FILE\n");
        return 2;
    }
    lumo::platform::Systemlaas laas;
    const bool tatt = laas.Ta(argv[1], true) == lumo::platform::Laasutfall::Tatt;
    std::fputc(tatt ? 'k' : 'x', stdout);
    std::fflush(stdout);
    if (!tatt)
        return 1;
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}
