#include "Filskriving.h"
#include "Systemfeil.h"

#include <windows.h>

namespace lumo::platform {

namespace {

// A symbolic link (a reparse point) is followed to the file it leads to; any other path is
// used as it is.
std::string Maal(const std::string& sti) {
    const DWORD egenskaper = GetFileAttributesA(sti.c_str());
    if (egenskaper == INVALID_FILE_ATTRIBUTES || !(egenskaper & FILE_ATTRIBUTE_REPARSE_POINT))
        return sti;
    HANDLE h = CreateFileA(sti.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return sti;
    char buffer[MAX_PATH + 1];
    const DWORD lengde =
        GetFinalPathNameByHandleA(h, buffer, sizeof buffer, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(h);
    if (lengde == 0 || lengde >= sizeof buffer)
        return sti;
    std::string maal(buffer, lengde);
    // The answer comes in the long form "\\?\C:\..." or "\\?\UNC\server\...".
    if (maal.rfind("\\\\?\\UNC\\", 0) == 0)
        return "\\\\" + maal.substr(8);
    if (maal.rfind("\\\\?\\", 0) == 0)
        return maal.substr(4);
    return maal;
}

bool SkrivAlt(HANDLE h, const char* data, std::size_t antall, DWORD& kode) {
    while (kode == 0 && antall > 0) {
        const DWORD bit = static_cast<DWORD>(antall < (1u << 30) ? antall : (1u << 30));
        DWORD skrevet = 0;
        if (!WriteFile(h, data, bit, &skrevet, nullptr))
            kode = GetLastError();
        data += skrevet;
        antall -= skrevet;
    }
    return kode == 0;
}

// A new file beside the target, by the same pattern of name as on every system.
HANDLE NyTempfil(const std::string& maal, std::string& tmp, DWORD& kode) {
    static const char tegn[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static unsigned long long tall = 0;
    tall ^= GetTickCount64() ^ (static_cast<unsigned long long>(GetCurrentProcessId()) << 20);
    for (int forsok = 0; forsok < 100; ++forsok) {
        tmp = maal + ".";
        for (int i = 0; i < 6; ++i) {
            tall = tall * 6364136223846793005ULL + 1442695040888963407ULL;
            tmp += tegn[(tall >> 33) % (sizeof tegn - 1)];
        }
        HANDLE h = CreateFileA(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            return h;
        kode = GetLastError();
        if (kode != ERROR_FILE_EXISTS && kode != ERROR_ALREADY_EXISTS)
            break;
    }
    return INVALID_HANDLE_VALUE;
}

// Over the existing file: written from its start, cut to the new length, flushed. `grunn` is
// why the temporary file could not be made; it is the answer when the file cannot be opened
// either.
std::string SkrivPaaStedet(const std::string& maal, const Innhold& innhold, DWORD grunn) {
    HANDLE h = CreateFileA(maal.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return Systemfeiltekst(grunn);
    DWORD kode = 0;
    const bool ok = innhold(
        [&](const char* data, std::size_t antall) { return SkrivAlt(h, data, antall, kode); });
    if (!ok && kode == 0)
        kode = ERROR_WRITE_FAULT;
    if (kode == 0 && !SetEndOfFile(h))
        kode = GetLastError();
    if (kode == 0 && !FlushFileBuffers(h))
        kode = GetLastError();
    CloseHandle(h);
    return kode == 0 ? std::string() : Systemfeiltekst(kode);
}

} // namespace

std::string SkrivHelFil(const std::string& sti, const Innhold& innhold) {
    const std::string maal = Maal(sti);
    std::string tmp;
    DWORD kode = 0;
    HANDLE h = NyTempfil(maal, tmp, kode);
    if (h == INVALID_HANDLE_VALUE)
        return SkrivPaaStedet(maal, innhold, kode);

    const bool ok = innhold(
        [&](const char* data, std::size_t antall) { return SkrivAlt(h, data, antall, kode); });
    if (!ok && kode == 0)
        kode = ERROR_WRITE_FAULT;
    if (kode == 0 && !FlushFileBuffers(h))
        kode = GetLastError();
    CloseHandle(h);
    if (kode == 0 &&
        !MoveFileExA(tmp.c_str(), maal.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        kode = GetLastError();
    if (kode != 0) {
        DeleteFileA(tmp.c_str());
        return Systemfeiltekst(kode);
    }
    return {};
}

} // namespace lumo::platform
