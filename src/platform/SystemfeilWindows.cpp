/*
 * Has the system allocate and fill the message text, which LocalFree then releases; a code with no
 * message gets a numbered fallback text.
 */
#include "Systemfeil.h"

#include <windows.h>

namespace lumo::platform {

std::string Systemfeiltekst(unsigned long kode) {
    char* buffer = nullptr;
    const DWORD lengde = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, kode, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string tekst =
        lengde > 0 ? std::string(buffer, lengde) : "Windows error " + std::to_string(kode);
    LocalFree(buffer);
    // Trailing CR, LF and spaces are dropped, so the text can sit inside a longer message.
    while (!tekst.empty() && (tekst.back() == '\r' || tekst.back() == '\n' || tekst.back() == ' '))
        tekst.pop_back();
    return tekst;
}

} // namespace lumo::platform
