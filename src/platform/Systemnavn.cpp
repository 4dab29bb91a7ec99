#include "Systemnavn.h"

#ifdef _WIN32
#include <vector>
#include <windows.h>
#else
#include <climits>
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace lumo::platform {

std::optional<std::string> PassIBuffer(std::optional<std::string> navn, std::size_t buffer) {
    if (!navn || navn->size() + 1 > buffer)
        return std::nullopt;
    return navn;
}

#ifdef _WIN32

std::optional<std::string> HentBrukernavn(std::size_t buffer) {
    std::vector<char> tegn(buffer + 1, '\0');
    DWORD storrelse = static_cast<DWORD>(buffer);
    if (!GetUserNameA(tegn.data(), &storrelse))
        return std::nullopt;
    return std::string(tegn.data());
}

std::optional<std::string> HentMaskinnavn(std::size_t buffer) {
    std::vector<char> tegn(buffer + 1, '\0');
    DWORD storrelse = static_cast<DWORD>(buffer);
    if (!GetComputerNameA(tegn.data(), &storrelse))
        return std::nullopt;
    return std::string(tegn.data());
}

#else

std::optional<std::string> HentBrukernavn(std::size_t buffer) {
    long antydet = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> plass(antydet > 0 ? static_cast<std::size_t>(antydet) : 16384);
    passwd post{};
    passwd* funnet = nullptr;
    if (getpwuid_r(geteuid(), &post, plass.data(), plass.size(), &funnet) != 0 || !funnet ||
        !funnet->pw_name)
        return std::nullopt;
    return PassIBuffer(std::string(funnet->pw_name), buffer);
}

std::optional<std::string> HentMaskinnavn(std::size_t buffer) {
    char navn[HOST_NAME_MAX + 1] = {};
    if (gethostname(navn, sizeof navn - 1) != 0)
        return std::nullopt;
    return PassIBuffer(std::string(navn), buffer);
}

#endif

} // namespace lumo::platform
