/*
 * Takes the lock on POSIX with flock on a descriptor opened for reading and writing, kept in
 * handtak_ until Frigi closes it, which also ends the lock. Les and Erstatt use positioned reads
 * and writes counted from offset zero, so they neither depend on nor move the file offset.
 */
#include "Filer.h"
#include "Systemfeil.h"
#include "Systemlaas.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumo::platform {

namespace {

int Fd(std::intptr_t handtak) {
    return static_cast<int>(handtak);
}

} // namespace

Laasutfall Systemlaas::Ta(const std::string& sti, bool opprett) {
    Frigi();
    feiltekst_.clear();
    // Not handed on to child processes, which would hold the lock on after this one.
    const int fd = ::open(sti.c_str(), O_RDWR | O_CLOEXEC | (opprett ? O_CREAT : 0), 0666);
    if (fd < 0) {
        feiltekst_ = Systemfeiltekst(static_cast<unsigned long>(errno));
        return Laasutfall::Feil;
    }
    // flock is retried when a signal interrupts it, so an interruption is not mistaken for a busy
    // lock.
    int svar = 0;
    do
        svar = ::flock(fd, LOCK_EX | LOCK_NB);
    while (svar != 0 && errno == EINTR);
    // Only EWOULDBLOCK means another holder. Any other flock error keeps the file open and gives
    // Ulaast.
    if (svar != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return Laasutfall::Opptatt;
    }
    handtak_ = fd;
    sti_ = sti;
    return svar == 0 ? Laasutfall::Tatt : Laasutfall::Ulaast;
}

std::optional<std::string> Systemlaas::Les() const {
    if (!Aapen())
        return std::nullopt;
    std::string bytes;
    char bit[4096];
    for (;;) {
        const ssize_t lest =
            ::pread(Fd(handtak_), bit, sizeof bit, static_cast<off_t>(bytes.size()));
        if (lest < 0 && errno == EINTR)
            continue;
        if (lest < 0)
            return std::nullopt;
        if (lest == 0)
            return bytes;
        bytes.append(bit, static_cast<std::size_t>(lest));
    }
}

bool Systemlaas::Erstatt(std::string_view bytes) {
    if (!Aapen())
        return false;
    std::size_t skrevet = 0;
    while (skrevet < bytes.size()) {
        const ssize_t n = ::pwrite(Fd(handtak_), bytes.data() + skrevet, bytes.size() - skrevet,
                                   static_cast<off_t>(skrevet));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 is treated as a failure, so the loop cannot spin without
        // progress.
        if (n <= 0)
            return false;
        skrevet += static_cast<std::size_t>(n);
    }
    // Truncating to the new size drops the tail of older content that was longer.
    return ::ftruncate(Fd(handtak_), static_cast<off_t>(bytes.size())) == 0;
}

void Systemlaas::Frigi() {
    if (Aapen())
        ::close(Fd(handtak_));
    handtak_ = -1;
    sti_.clear();
}

void Systemlaas::SlettOgFrigi() {
    if (Aapen())
        SlettFil(sti_);
    Frigi();
}

} // namespace lumo::platform
