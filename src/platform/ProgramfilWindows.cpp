/*
 * Asks Windows for the running module's path through the ANSI call, and cuts a path to its folder
 * at the last backslash, slash or drive colon.
 */
#include "Programfil.h"
#include "Systemfeil.h"

#include <stdexcept>
#include <windows.h>

namespace lumo::platform {

std::string SystemetsProgramfil() {
    char buffer[MAX_PATH + 1];
    // The buffer is one larger than MAX_PATH. A result that fills it was cut by the call, so a
    // length above MAX_PATH is refused just as 0 is.
    const DWORD lengde = GetModuleFileNameA(nullptr, buffer, MAX_PATH + 1);
    if (lengde == 0 || lengde > MAX_PATH)
        throw std::runtime_error("Finner ikke programfilens plassering: " +
                                 Systemfeiltekst(GetLastError()));
    return std::string(buffer, lengde);
}

// Windows takes "\", "/" and the drive's ":" as the end of a folder and writes "\".
std::string MappeAv(const std::string& fil) {
    const auto pos = fil.find_last_of("\\/:");
    std::string mappe = pos == std::string::npos ? std::string() : fil.substr(0, pos + 1);
    // Example: "C:\x\a.exe" gives "C:\x\", and a bare name gives "\".
    if (mappe.empty() || (mappe.back() != '\\' && mappe.back() != '/'))
        mappe += '\\';
    return mappe;
}

} // namespace lumo::platform
