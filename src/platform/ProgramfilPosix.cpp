/*
 * Finds the program file on POSIX by reading the /proc/self/exe link, and cuts a path to its
 * folder at the last '/'.
 */
#include "Programfil.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace lumo::platform {

std::string SystemetsProgramfil() {
    std::error_code feil;
    // The error-code form is used, so a failure reaches the runtime_error below instead of a
    // filesystem exception.
    auto sti = std::filesystem::read_symlink("/proc/self/exe", feil);
    if (feil)
        throw std::runtime_error("Finner ikke programfilens plassering: " + feil.message());
    return sti.string();
}

std::string MappeAv(const std::string& fil) {
    const auto pos = fil.find_last_of('/');
    std::string mappe = pos == std::string::npos ? std::string() : fil.substr(0, pos + 1);
    // A name without '/' gives "/".
    if (mappe.empty() || mappe.back() != '/')
        mappe += '/';
    return mappe;
}

} // namespace lumo::platform
