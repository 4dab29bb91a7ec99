#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A lock that the operating system keeps on a file for as long as the process holding it lives,
// and lets go of however the process ends, a kill or a power cut included: a file that lies there
// but that no process holds is a leftover. On POSIX systems it is flock on the open file; on
// Windows the file is kept open without letting others write to it or delete it, so that another
// holder, who asks for write access, is refused. Others may always read the file.
// Two holders in one process refuse each other as two processes do.
namespace lumo::platform {

enum class Laasutfall {
    Tatt,    // held by this object now
    Opptatt, // another holder has it
    Ulaast,  // the file is open, but the file system there keeps no such locks
    Feil,    // the file could not be opened (or made)
};

class Systemlaas {
public:
    Systemlaas() = default;
    ~Systemlaas();
    Systemlaas(Systemlaas&& annen) noexcept;
    Systemlaas& operator=(Systemlaas&& annen) noexcept;
    Systemlaas(const Systemlaas&) = delete;
    Systemlaas& operator=(const Systemlaas&) = delete;

    // Opens the file, making it when `opprett` and it is missing, and takes the lock without
    // waiting. What this object held before is let go of first. Only Tatt and Ulaast keep the
    // file open.
    Laasutfall Ta(const std::string& sti, bool opprett);

    // True while the file is open (Tatt or Ulaast).
    bool Aapen() const { return handtak_ != -1; }
    // The system's text for why the last Ta gave Feil.
    const std::string& Feiltekst() const { return feiltekst_; }

    // The file's bytes, read through the open file; nothing when it is not open or not read.
    std::optional<std::string> Les() const;
    // Makes the bytes the file's whole content, written through the open file; false when they
    // could not be written.
    bool Erstatt(std::string_view bytes);

    // Lets go of the lock and closes the file, which stays.
    void Frigi();
    // Removes the file and lets go of the lock, in the order each system allows: on POSIX the
    // file goes while still held, so that no other start finds it unheld; on Windows a held file
    // cannot be deleted, so it is closed first.
    void SlettOgFrigi();

private:
    std::intptr_t handtak_ = -1; // a descriptor or a HANDLE; -1 when no file is open
    std::string sti_;
    std::string feiltekst_;
};

} // namespace lumo::platform
