#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumo::platform {

// True when a file (not a folder) of that name exists.
bool FilFinnes(const std::string& sti);

// Removes the file; a file that is gone already, or that cannot be removed, is no error.
// Never removes a folder.
void SlettFil(const std::string& sti);

// The file's last change, in seconds and nanoseconds since a fixed moment; nothing when there
// is no such file. Only for comparing two files' times.
std::optional<std::int64_t> EndretTid(const std::string& sti);

// Gives the file a new name in the same folder, replacing a file of that name; false when the
// system refused.
bool GiNyttNavn(const std::string& fra, const std::string& til);

// Copies the file's bytes to `til` (replacing it); false when the system refused.
bool KopierFil(const std::string& fra, const std::string& til);

} // namespace lumo::platform
