#include "Filskriving.h"
#include "Skrivefeil.h"
#include "Systemfeil.h"

#include <windows.h>

#include <cstdint>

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

// Writes every byte, or sets `kode` to the reason it could not; `skrevet` counts the bytes
// written so far.
bool SkrivAlt(HANDLE h, const char* data, std::size_t antall, std::uint64_t& skrevet, DWORD& kode) {
    const auto tillatt = static_cast<std::size_t>(TillatteBytes(skrevet, antall));
    std::size_t igjen = tillatt;
    while (kode == 0 && igjen > 0) {
        const DWORD bit = static_cast<DWORD>(igjen < (1u << 30) ? igjen : (1u << 30));
        DWORD skrevetNaa = 0;
        if (!WriteFile(h, data, bit, &skrevetNaa, nullptr))
            kode = GetLastError();
        data += skrevetNaa;
        igjen -= skrevetNaa;
        skrevet += skrevetNaa;
    }
    if (kode == 0 && tillatt < antall)
        kode = ERROR_DISK_FULL;
    return kode == 0;
}

// The error of a step that returns nonzero on success, or the one set for tests, in which case
// the step is not taken.
template <class Steg> DWORD Utfall(Skrivesteg steg, Steg gjor) {
    if (FeilerVed(steg))
        return ERROR_DISK_FULL;
    return gjor() ? 0 : GetLastError();
}

// Closes the file in any case; its error, or the one set for tests, counts when none came
// before.
void Lukk(HANDLE h, DWORD& kode) {
    const DWORD feil = CloseHandle(h) ? 0 : GetLastError();
    if (kode == 0)
        kode = FeilerVed(Skrivesteg::Lukking) ? ERROR_DISK_FULL : feil;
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
        if (h != INVALID_HANDLE_VALUE) {
            // A name taken at an earlier try is no error of this write.
            kode = 0;
            return h;
        }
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
    std::uint64_t skrevet = 0;
    const bool ok = innhold([&](const char* data, std::size_t antall) {
        return SkrivAlt(h, data, antall, skrevet, kode);
    });
    if (!ok && kode == 0)
        kode = ERROR_WRITE_FAULT;
    if (kode == 0 && !SetEndOfFile(h))
        kode = GetLastError();
    if (kode == 0)
        kode = Utfall(Skrivesteg::Synk, [h] { return FlushFileBuffers(h); });
    Lukk(h, kode);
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

    std::uint64_t skrevet = 0;
    const bool ok = innhold([&](const char* data, std::size_t antall) {
        return SkrivAlt(h, data, antall, skrevet, kode);
    });
    if (!ok && kode == 0)
        kode = ERROR_WRITE_FAULT;
    if (kode == 0)
        kode = Utfall(Skrivesteg::Synk, [h] { return FlushFileBuffers(h); });
    Lukk(h, kode);
    if (kode == 0)
        kode = Utfall(Skrivesteg::Omdoping, [&] {
            return MoveFileExW(tmp.c_str(), maal.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        });
    if (kode != 0) {
        DeleteFileW(tmp.c_str());
        return Systemfeiltekst(kode);
    }
    return {};
}

} // namespace lumo::platform
