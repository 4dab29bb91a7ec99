#include "Systemnavn.h"

#include <windows.h>

namespace lumo::platform {

namespace {
// Long enough for any name the system has; the caller's own buffer size is applied after.
constexpr DWORD kStorBuffer = 1024;
} // namespace

std::optional<std::string> SystemetsBrukernavn() {
    char navn[kStorBuffer] = {};
    DWORD storrelse = kStorBuffer;
    if (!GetUserNameA(navn, &storrelse))
        return std::nullopt;
    return std::string(navn);
}

std::optional<std::string> SystemetsMaskinnavn() {
    char navn[kStorBuffer] = {};
    DWORD storrelse = kStorBuffer;
    if (!GetComputerNameA(navn, &storrelse))
        return std::nullopt;
    return std::string(navn);
}

bool SystemtekstErUtf8() {
    return false;
}

} // namespace lumo::platform
