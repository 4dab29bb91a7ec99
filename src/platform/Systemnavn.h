#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace lumo::platform {

// The name of the signed-on user and of the computer, each as the system gives it into a
// character buffer of the given size (the terminating NUL included). Like the Windows calls,
// a name that does not fit fails as a whole: the result is then empty, as when the system
// cannot tell the name at all.
std::optional<std::string> HentBrukernavn(std::size_t buffer);
std::optional<std::string> HentMaskinnavn(std::size_t buffer);

// The name when it fits in the buffer with its NUL, else nothing.
std::optional<std::string> PassIBuffer(std::optional<std::string> navn, std::size_t buffer);

} // namespace lumo::platform
