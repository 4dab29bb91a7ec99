#include "Filskriving.h"
#include "Systemfeil.h"

#include <cerrno>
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

// Writes every byte, or sets `kode` to the reason it could not.
bool SkrivAlt(int fd, const char* data, std::size_t antall, int& kode) {
    while (kode == 0 && antall > 0) {
        const ssize_t n = ::write(fd, data, antall);
        if (n < 0 && errno != EINTR) {
            kode = errno;
        } else if (n > 0) {
            data += n;
            antall -= static_cast<std::size_t>(n);
        }
    }
    return kode == 0;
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
    off_t lengde = 0;
    const bool ok = innhold([&](const char* data, std::size_t antall) {
        lengde += static_cast<off_t>(antall);
        return SkrivAlt(fd, data, antall, kode);
    });
    if (!ok && kode == 0)
        kode = EIO;
    if (kode == 0 && ::ftruncate(fd, lengde) != 0)
        kode = errno;
    if (kode == 0 && ::fsync(fd) != 0)
        kode = errno;
    if (::close(fd) != 0 && kode == 0)
        kode = errno;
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
    ArvRettigheter(fd, maal);
    const bool ok = innhold(
        [&](const char* data, std::size_t antall) { return SkrivAlt(fd, data, antall, kode); });
    if (!ok && kode == 0)
        kode = EIO;
    if (kode == 0 && ::fsync(fd) != 0)
        kode = errno;
    if (::close(fd) != 0 && kode == 0)
        kode = errno;
    if (kode == 0 && ::rename(tmp.c_str(), maal.c_str()) != 0)
        kode = errno;
    if (kode != 0) {
        ::unlink(tmp.c_str());
        return Systemfeiltekst(kode);
    }
    SynkMappe(maal);
    return {};
}

} // namespace lumo::platform
