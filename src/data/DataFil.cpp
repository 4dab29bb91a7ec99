// The data file on disk: every byte stored with its bits inverted, read whole into a line list
// and written whole from one. Writing goes through a temporary file in the same folder that is
// flushed and then renamed over the data file, so a crash, a full disk or a refused rename never
// leaves a half-written Lumo.dat behind.

#include "Rutiner.h"

#include "Feil.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumo {

namespace {

class Opptatt {
public:
    Opptatt() {
        if (OpptattMarkor)
            OpptattMarkor(true);
    }
    ~Opptatt() {
        if (OpptattMarkor)
            OpptattMarkor(false);
    }
    Opptatt(const Opptatt&) = delete;
    Opptatt& operator=(const Opptatt&) = delete;
};

[[noreturn]] void IoFeil(const std::string& hva, const std::string& sti, int feilkode) {
    throw IOFeil("I/O error " + hva + " '" + sti + "': " + std::strerror(feilkode));
}

Linjer LesFil(const std::string& sti) {
    // Opened for reading and writing: a data file that may not be written to would only fail
    // later, at the first save, after the teacher has done the work.
    std::FILE* f = std::fopen(sti.c_str(), "r+b");
    if (!f)
        IoFeil("reading", sti, errno);
    std::string bytes;
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, n);
    const bool feil = std::ferror(f);
    const int kode = errno;
    std::fclose(f);
    if (feil)
        IoFeil("reading", sti, kode);
    return DelLinjer(Komplementer(bytes));
}

#ifdef _WIN32

void SkrivAtomisk(const std::string& sti, const std::string& bytes) {
    const std::string tmp = sti + ".tmp";
    HANDLE h = CreateFileA(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        IoFeil("writing", sti, EACCES);
    DWORD skrevet = 0;
    const bool ok =
        WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &skrevet, nullptr) &&
        skrevet == bytes.size() && FlushFileBuffers(h);
    CloseHandle(h);
    if (!ok || !MoveFileExA(tmp.c_str(), sti.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(tmp.c_str());
        IoFeil("writing", sti, EIO);
    }
}

#else

void SkrivAtomisk(const std::string& sti, const std::string& bytes) {
    const auto skille = sti.find_last_of('/');
    const std::string mappe = skille == std::string::npos ? "." : sti.substr(0, skille + 1);
    std::string mal = sti + ".XXXXXX";
    const int fd = ::mkstemp(mal.data());
    if (fd < 0)
        IoFeil("writing", sti, errno);

    int kode = 0;
    // Keep the data file's permissions; a new file gets the usual ones.
    struct stat gammel {};
    if (::stat(sti.c_str(), &gammel) == 0) {
        ::fchmod(fd, gammel.st_mode & 07777);
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        ::fchmod(fd, 0666 & ~maske);
    }
    size_t skrevet = 0;
    while (kode == 0 && skrevet < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + skrevet, bytes.size() - skrevet);
        if (n < 0 && errno != EINTR)
            kode = errno;
        else if (n > 0)
            skrevet += static_cast<size_t>(n);
    }
    if (kode == 0 && ::fsync(fd) != 0)
        kode = errno;
    if (::close(fd) != 0 && kode == 0)
        kode = errno;
    if (kode == 0 && ::rename(mal.c_str(), sti.c_str()) != 0)
        kode = errno;
    if (kode != 0) {
        ::unlink(mal.c_str());
        IoFeil("writing", sti, kode);
    }
    // The rename itself must reach the disk too.
    const int dir = ::open(mappe.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

#endif

} // namespace

std::string Komplementer(std::string_view bytes) {
    std::string ut(bytes.size(), '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        ut[i] = static_cast<char>(~static_cast<unsigned char>(bytes[i]));
    return ut;
}

Linjer DelLinjer(std::string_view tekst) {
    // A NUL ends the text, as it would end a C string.
    const auto nul = tekst.find('\0');
    if (nul != std::string_view::npos)
        tekst = tekst.substr(0, nul);

    Linjer linjer;
    size_t start = 0;
    const size_t n = tekst.size();
    size_t i = 0;
    while (i < n) {
        const char c = tekst[i];
        if (c == '\r' || c == '\n') {
            linjer.emplace_back(tekst.substr(start, i - start));
            i += (c == '\r' && i + 1 < n && tekst[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        linjer.emplace_back(tekst.substr(start));
    return linjer;
}

std::string SlaaSammenLinjer(const Linjer& linjer) {
    size_t lengde = 0;
    for (const auto& l : linjer)
        lengde += l.size() + 2;
    std::string tekst;
    tekst.reserve(lengde);
    for (const auto& l : linjer) {
        tekst += l;
        tekst += "\r\n";
    }
    return tekst;
}

std::string Koder(const Linjer& linjer) {
    size_t lengde = 0;
    for (const auto& l : linjer)
        lengde += l.size() + 2;
    std::string bytes(lengde, '\0');
    char* ut = bytes.data();
    for (const auto& l : linjer) {
        for (char c : l)
            *ut++ = static_cast<char>(~static_cast<unsigned char>(c));
        *ut++ = static_cast<char>(~'\r');
        *ut++ = static_cast<char>(~'\n');
    }
    return bytes;
}

void OverforDatafil(std::string_view retning, const std::string& sti) {
    Opptatt markor;
    if (retning == "U") {
        SkrivAtomisk(sti, Koder(LagreLinjer));
    } else {
        // Read into a new list first, so that a failed read leaves DataLinjer as it was.
        Linjer lest = LesFil(sti);
        DataLinjer.swap(lest);
    }
}

void SkrivDatafil() {
    OverforDatafil("U", ProgramMappe + DataFilNavn);
}

} // namespace lumo
