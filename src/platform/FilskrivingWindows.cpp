#include "Filskriving.h"
#include "Systemfeil.h"

#include <windows.h>

namespace lumo::platform {

namespace {

std::wstring Bred(const std::string& tekst) {
    const int lengde =
        MultiByteToWideChar(CP_ACP, 0, tekst.data(), static_cast<int>(tekst.size()), nullptr, 0);
    std::wstring bred(static_cast<std::size_t>(lengde), L'\0');
    MultiByteToWideChar(CP_ACP, 0, tekst.data(), static_cast<int>(tekst.size()), bred.data(),
                        lengde);
    return bred;
}

// The path in the long form ("\\?\C:\..." or "\\?\UNC\server\..."), which the system takes at
// any length: a school's folder deep on a share passes the 260 characters of the short form.
// Relative paths and "/" are resolved first, since the long form takes them literally.
std::wstring LangSti(const std::string& sti) {
    const std::wstring bred = Bred(sti);
    const DWORD trengs = GetFullPathNameW(bred.c_str(), 0, nullptr, nullptr);
    if (trengs == 0)
        return bred;
    std::wstring full(trengs, L'\0');
    full.resize(GetFullPathNameW(bred.c_str(), trengs, full.data(), nullptr));
    if (full.rfind(L"\\\\?\\", 0) == 0)
        return full;
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// A symbolic link (a reparse point) is followed to the file it leads to; any other path is
// used as it is.
std::wstring Maal(const std::wstring& sti) {
    const DWORD egenskaper = GetFileAttributesW(sti.c_str());
    if (egenskaper == INVALID_FILE_ATTRIBUTES || !(egenskaper & FILE_ATTRIBUTE_REPARSE_POINT))
        return sti;
    HANDLE h = CreateFileW(sti.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return sti;
    const DWORD trengs = GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED);
    std::wstring maal(trengs, L'\0');
    const DWORD lengde =
        trengs == 0 ? 0 : GetFinalPathNameByHandleW(h, maal.data(), trengs, FILE_NAME_NORMALIZED);
    CloseHandle(h);
    if (lengde == 0 || lengde >= trengs)
        return sti;
    maal.resize(lengde);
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

// A new file beside the target, named by the same pattern as on every system: a dot and six
// letters or digits, as mkstemp makes them and ErTempfilNavn knows them.
HANDLE NyTempfil(const std::wstring& maal, std::wstring& tmp, DWORD& kode) {
    static const wchar_t tegn[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static unsigned long long tall = 0;
    tall ^= GetTickCount64() ^ (static_cast<unsigned long long>(GetCurrentProcessId()) << 20);
    for (int forsok = 0; forsok < 100; ++forsok) {
        tmp = maal + L".";
        for (int i = 0; i < 6; ++i) {
            tall = tall * 6364136223846793005ULL + 1442695040888963407ULL;
            tmp += tegn[(tall >> 33) % (sizeof tegn / sizeof tegn[0] - 1)];
        }
        HANDLE h = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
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
std::string SkrivPaaStedet(const std::wstring& maal, const Innhold& innhold, DWORD grunn) {
    HANDLE h = CreateFileW(maal.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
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
    const std::wstring maal = Maal(LangSti(sti));
    std::wstring tmp;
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
        !MoveFileExW(tmp.c_str(), maal.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        kode = GetLastError();
    if (kode != 0) {
        DeleteFileW(tmp.c_str());
        return Systemfeiltekst(kode);
    }
    return {};
}

} // namespace lumo::platform
