/*
 * Wraps std::filesystem calls in their error_code forms, so a filesystem failure comes back as
 * false, nothing or a step not taken, not as an exception.
 */
#include "Filer.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace lumo::platform {

bool FilFinnes(const std::string& sti) {
    std::error_code feil;
    auto status = std::filesystem::status(sti, feil);
    // A status error, such as a missing path, counts as no file.
    return !feil && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void SlettFil(const std::string& sti) {
    if (FilFinnes(sti)) {
        std::error_code ignorert;
        std::filesystem::remove(sti, ignorert);
    }
}

std::optional<std::int64_t> EndretTid(const std::string& sti) {
    std::error_code feil;
    const auto tid = std::filesystem::last_write_time(sti, feil);
    // The time is read first; the FilFinnes check then turns away a folder, whose time reads
    // without error.
    if (feil || !FilFinnes(sti))
        return std::nullopt;
    // Nanoseconds since the file clock's epoch, which is why only comparisons mean anything.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(tid.time_since_epoch()).count();
}

bool GiNyttNavn(const std::string& fra, const std::string& til) {
    std::error_code feil;
    std::filesystem::rename(fra, til, feil);
    return !feil;
}

bool KopierFil(const std::string& fra, const std::string& til) {
    std::error_code feil;
    // overwrite_existing replaces a target that exists instead of failing.
    std::filesystem::copy_file(fra, til, std::filesystem::copy_options::overwrite_existing, feil);
    return !feil;
}

} // namespace lumo::platform
