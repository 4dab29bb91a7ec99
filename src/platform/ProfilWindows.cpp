/*
 * Reads and writes profile keys through the Windows profile calls, copying each view into a string
 * so that the calls get the NUL-ended text they need.
 */
#include "Profil.h"

#include <windows.h>

namespace lumo::platform {

std::string LesProfilStreng(const std::string& fil, std::string_view seksjon,
                            std::string_view nokkel, std::string_view standard) {
    std::string s(seksjon), n(nokkel), d(standard);
    // The call fills at most this many characters, cutting a longer value; the count it returns,
    // without the NUL, sets the final size.
    std::string buffer(32767, '\0');
    DWORD lengde = GetPrivateProfileStringA(s.c_str(), n.c_str(), d.c_str(), buffer.data(),
                                            static_cast<DWORD>(buffer.size()), fil.c_str());
    buffer.resize(lengde);
    return buffer;
}

bool SkrivProfilStreng(const std::string& fil, std::string_view seksjon, std::string_view nokkel,
                       std::string_view verdi) {
    std::string s(seksjon), n(nokkel), v(verdi);
    return WritePrivateProfileStringA(s.c_str(), n.c_str(), v.c_str(), fil.c_str()) != 0;
}

} // namespace lumo::platform
