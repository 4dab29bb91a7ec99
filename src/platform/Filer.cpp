#include "Filer.h"

#include <filesystem>
#include <system_error>

namespace lumo::platform {

bool FilFinnes(const std::string& sti) {
    std::error_code feil;
    auto status = std::filesystem::status(sti, feil);
    return !feil && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void SlettFil(const std::string& sti) {
    if (FilFinnes(sti)) {
        std::error_code ignorert;
        std::filesystem::remove(sti, ignorert);
    }
}

} // namespace lumo::platform
