/*
 * Reads the effective user's login name and the host name through POSIX calls, and reports that
 * system text is UTF-8.
 */
#include "Systemnavn.h"

#include <climits>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace lumo::platform {

std::optional<std::string> SystemetsBrukernavn() {
    const long antydet = sysconf(_SC_GETPW_R_SIZE_MAX);
    // When sysconf gives no bound (it returns -1), the buffer falls back to 16384 bytes.
    std::vector<char> plass(antydet > 0 ? static_cast<std::size_t>(antydet) : 16384);
    passwd post{};
    passwd* funnet = nullptr;
    if (getpwuid_r(geteuid(), &post, plass.data(), plass.size(), &funnet) != 0 || !funnet ||
        !funnet->pw_name)
        return std::nullopt;
    return std::string(funnet->pw_name);
}

std::optional<std::string> SystemetsMaskinnavn() {
    char navn[HOST_NAME_MAX + 1] = {};
    // One byte is held back, so the zeroed array still ends in a terminator if a long name is cut
    // short.
    if (gethostname(navn, sizeof navn - 1) != 0)
        return std::nullopt;
    return std::string(navn);
}

bool SystemtekstErUtf8() {
    return true;
}

} // namespace lumo::platform
