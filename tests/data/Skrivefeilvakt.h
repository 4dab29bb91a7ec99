#pragma once

#include "Skrivefeil.h"

#include <optional>
#include <ostream>

namespace lumo::test {

// Makes every whole-file write fail at one step for as long as it lives.
class Skrivefeilvakt {
public:
    explicit Skrivefeilvakt(platform::Skrivefeil feil) { platform::SettSkrivefeil(feil); }
    ~Skrivefeilvakt() { platform::SettSkrivefeil(std::nullopt); }
    Skrivefeilvakt(const Skrivefeilvakt&) = delete;
    Skrivefeilvakt& operator=(const Skrivefeilvakt&) = delete;
};

// The failure's step as a test's name gives it.
inline const char* Stegnavn(platform::Skrivesteg steg) {
    switch (steg) {
    case platform::Skrivesteg::Skriving:
        return "Skriving";
    case platform::Skrivesteg::Synk:
        return "Synk";
    case platform::Skrivesteg::Lukking:
        return "Lukking";
    case platform::Skrivesteg::Omdoping:
        return "Omdoping";
    }
    return "?";
}

} // namespace lumo::test

namespace lumo::platform {

inline void PrintTo(const Skrivefeil& feil, std::ostream* os) {
    *os << test::Stegnavn(feil.steg);
    if (feil.steg == Skrivesteg::Skriving)
        *os << feil.etterBytes;
}

} // namespace lumo::platform
