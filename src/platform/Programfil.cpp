#include "Programfil.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <filesystem>
#include <system_error>
#endif

namespace lumo::platform {

namespace {
std::string& Overstyrt() {
    static std::string sti;
    return sti;
}
} // namespace

void OverstyrProgramfil(std::string sti) {
    Overstyrt() = std::move(sti);
}

std::string ProgramfilSti() {
    if (!Overstyrt().empty())
        return Overstyrt();
#ifdef _WIN32
    char buffer[MAX_PATH + 1];
    DWORD lengde = GetModuleFileNameA(nullptr, buffer, MAX_PATH + 1);
    if (lengde == 0 || lengde > MAX_PATH)
        throw std::runtime_error("Finner ikke programfilens plassering.");
    return std::string(buffer, lengde);
#else
    std::error_code feil;
    auto sti = std::filesystem::read_symlink("/proc/self/exe", feil);
    if (feil)
        throw std::runtime_error("Finner ikke programfilens plassering: " + feil.message());
    return sti.string();
#endif
}

} // namespace lumo::platform
