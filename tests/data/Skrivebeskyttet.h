#pragma once

// A read-only data file for the tests that show what the program says about one. Linux only:
// root is stopped by the file system's immutable flag, not by permission bits.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

namespace lumo::test {

// Makes a file read-only for as long as it lives. Permission bits do not stop root, so the file
// is also marked immutable where the process may do that; Virker() tells whether the file now
// refuses to be opened for writing.
class Skrivebeskyttet {
public:
    explicit Skrivebeskyttet(std::string sti) : sti_(std::move(sti)) {
        std::filesystem::permissions(sti_, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
        SettUforanderlig(true);
    }
    ~Skrivebeskyttet() { SettUforanderlig(false); }
    Skrivebeskyttet(const Skrivebeskyttet&) = delete;
    Skrivebeskyttet& operator=(const Skrivebeskyttet&) = delete;

    bool Virker() const {
        const int fd = ::open(sti_.c_str(), O_RDWR);
        if (fd < 0)
            return true;
        ::close(fd);
        return false;
    }

private:
    void SettUforanderlig(bool pa) const {
        const int fd = ::open(sti_.c_str(), O_RDONLY);
        if (fd < 0)
            return;
        int flagg = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flagg) == 0) {
            flagg = pa ? flagg | FS_IMMUTABLE_FL : flagg & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flagg);
        }
        ::close(fd);
    }

    std::string sti_;
};

} // namespace lumo::test
