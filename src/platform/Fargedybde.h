#pragma once

namespace lumo::platform {

// Bits per pixel of the primary screen. Needs the application object of the user interface.
int SkjermFargedybde();

} // namespace lumo::platform
