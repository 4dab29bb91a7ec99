#include "Filskriving.h"
#include "Skrivefeil.h"
#include "Systemfeil.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumo::platform {

namespace {

// The file a path leads to once symbolic links are followed; the path itself when there is no
// such file yet.
std::string Maal(const std::string& sti) {
    char* ekte = ::realpath(sti.c_str(), nullptr);
    if (!ekte)
        return sti;
    std::string maal(ekte);
    std::free(ekte);
    return maal;
}

std::string Mappe(const std::string& fil) {
    const auto skille = fil.find_last_of('/');
    return skille == std::string::npos ? "." : fil.substr(0, skille + 1);
}

// Writes every byte, or sets `kode` to the reason it could not; `skrevet` counts the bytes
// written so far.
bool SkrivAlt(int fd, const char* data, std::size_t antall, std::uint64_t& skrevet, int& kode) {
    const auto tillatt = static_cast<std::size_t>(TillatteBytes(skrevet, antall));
    std::size_t igjen = tillatt;
    while (kode == 0 && igjen > 0) {
        const ssize_t n = ::write(fd, data, igjen);
        if (n < 0 && errno != EINTR) {
            kode = errno;
        } else if (n > 0) {
            data += n;
            igjen -= static_cast<std::size_t>(n);
            skrevet += static_cast<std::uint64_t>(n);
        }
    }
    if (kode == 0 && tillatt < antall)
        kode = ENOSPC;
    return kode == 0;
}

// The error of a step that returns 0 on success and sets errno otherwise, or the one set for
// tests, in which case the step is not taken.
template <class Steg> int Utfall(Skrivesteg steg, Steg gjor) {
    if (FeilerVed(steg))
        return ENOSPC;
    return gjor() == 0 ? 0 : errno;
}

// Closes the file in any case; its error, or the one set for tests, counts when none came
// before.
void Lukk(int fd, int& kode) {
    const int feil = ::close(fd) == 0 ? 0 : errno;
    if (kode == 0)
        kode = FeilerVed(Skrivesteg::Lukking) ? ENOSPC : feil;
}

// Gives the new file the old one's permissions, or the usual ones of a new file.
void ArvRettigheter(int fd, const std::string& maal) {
    struct stat gammel {};
    if (::stat(maal.c_str(), &gammel) == 0) {
        ::fchmod(fd, gammel.st_mode & 07777);
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        ::fchmod(fd, 0666 & ~maske);
    }
}

// The rename itself must reach the disk too.
void SynkMappe(const std::string& maal) {
    const int mappe = ::open(Mappe(maal).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mappe >= 0) {
        ::fsync(mappe);
        ::close(mappe);
    }
}

// Over the existing file: written from its start, cut to the new length, flushed. `grunn` is
// why the temporary file could not be made; it is the answer when the file cannot be opened
// either.
std::string SkrivPaaStedet(const std::string& maal, const Innhold& innhold, int grunn) {
    const int fd = ::open(maal.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return Systemfeiltekst(grunn);
    int kode = 0;
    std::uint64_t lengde = 0;
    const bool ok = innhold([&](const char* data, std::size_t antall) {
        return SkrivAlt(fd, data, antall, lengde, kode);
    });
    if (!ok && kode == 0)
        kode = EIO;
    if (kode == 0)
        kode = ::ftruncate(fd, static_cast<off_t>(lengde)) == 0 ? 0 : errno;
    if (kode == 0)
        kode = Utfall(Skrivesteg::Synk, [fd] { return ::fsync(fd); });
    Lukk(fd, kode);
    return kode == 0 ? std::string() : Systemfeiltekst(kode);
}

} // namespace

std::string SkrivHelFil(const std::string& sti, const Innhold& innhold) {
    const std::string maal = Maal(sti);
    // mkostemp puts six letters or digits in place of the X's: the pattern ErTempfilNavn knows.
    std::string tmp = maal + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        return SkrivPaaStedet(maal, innhold, errno);

    int kode = 0;
    std::uint64_t skrevet = 0;
    ArvRettigheter(fd, maal);
    const bool ok = innhold([&](const char* data, std::size_t antall) {
        return SkrivAlt(fd, data, antall, skrevet, kode);
    });
    if (!ok && kode == 0)
        kode = EIO;
    if (kode == 0)
        kode = Utfall(Skrivesteg::Synk, [fd] { return ::fsync(fd); });
    Lukk(fd, kode);
    if (kode == 0)
        kode = Utfall(Skrivesteg::Omdoping, [&] { return ::rename(tmp.c_str(), maal.c_str()); });
    if (kode != 0) {
        ::unlink(tmp.c_str());
        return Systemfeiltekst(kode);
    }
    SynkMappe(maal);
    return {};
}

} // namespace lumo::platform
