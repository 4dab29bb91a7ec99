#pragma once

namespace lumo {

// Caption of every message box and the name the program goes by.
inline constexpr const char* ApplikasjonsTittel = "Vamo Zadov Lumo";
inline constexpr const char* ProgramVersjon = "4c";
inline constexpr const char* ProgramDato = "13.12.2012";

} // namespace lumo
