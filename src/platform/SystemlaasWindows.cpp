#include "Filer.h"
#include "Systemfeil.h"
#include "Systemlaas.h"

#include <windows.h>

namespace lumo::platform {

namespace {

HANDLE Handtak(std::intptr_t handtak) {
    return reinterpret_cast<HANDLE>(handtak);
}

bool TilStart(HANDLE h) {
    LARGE_INTEGER null{};
    return SetFilePointerEx(h, null, nullptr, FILE_BEGIN) != 0;
}

} // namespace

Laasutfall Systemlaas::Ta(const std::string& sti, bool opprett) {
    Frigi();
    feiltekst_.clear();
    // Others may read the file but neither write nor delete it while it is held; a second holder
    // asks for write access, and the system refuses it with a sharing violation. The handle is
    // not inherited, so no child process holds the lock on after this one.
    HANDLE h = CreateFileA(sti.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                           opprett ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD kode = GetLastError();
        if (kode == ERROR_SHARING_VIOLATION || kode == ERROR_LOCK_VIOLATION)
            return Laasutfall::Opptatt;
        feiltekst_ = Systemfeiltekst(kode);
        return Laasutfall::Feil;
    }
    handtak_ = reinterpret_cast<std::intptr_t>(h);
    sti_ = sti;
    return Laasutfall::Tatt;
}

std::optional<std::string> Systemlaas::Les() const {
    if (!Aapen() || !TilStart(Handtak(handtak_)))
        return std::nullopt;
    std::string bytes;
    char bit[4096];
    for (;;) {
        DWORD lest = 0;
        if (!ReadFile(Handtak(handtak_), bit, sizeof bit, &lest, nullptr))
            return std::nullopt;
        if (lest == 0)
            return bytes;
        bytes.append(bit, lest);
    }
}

bool Systemlaas::Erstatt(std::string_view bytes) {
    if (!Aapen() || !TilStart(Handtak(handtak_)))
        return false;
    std::size_t skrevet = 0;
    while (skrevet < bytes.size()) {
        DWORD n = 0;
        if (!WriteFile(Handtak(handtak_), bytes.data() + skrevet,
                       static_cast<DWORD>(bytes.size() - skrevet), &n, nullptr) ||
            n == 0)
            return false;
        skrevet += n;
    }
    return SetEndOfFile(Handtak(handtak_)) != 0;
}

void Systemlaas::Frigi() {
    if (Aapen())
        CloseHandle(Handtak(handtak_));
    handtak_ = -1;
    sti_.clear();
}

void Systemlaas::SlettOgFrigi() {
    const std::string sti = sti_;
    const bool aapen = Aapen();
    Frigi();
    if (aapen)
        SlettFil(sti);
}

} // namespace lumo::platform
