#pragma once

#include <cstdint>
#include <optional>

// A failure of the whole-file write made on purpose, so that tests can show what a save that
// fails at each of its steps leaves behind. While one is set, every SkrivHelFil fails at that
// step with the system's "disk full" error; nothing else in the write changes.
namespace lumo::platform {

enum class Skrivesteg {
    Skriving, // after `etterBytes` bytes have reached the file
    Synk,     // the flush of the file's bytes to the disk
    Lukking,  // the closing of the file, where a late write error shows
    Omdoping, // the rename over the old file (not in the write in place, which has none)
};

struct Skrivefeil {
    Skrivesteg steg = Skrivesteg::Skriving;
    std::uint64_t etterBytes = 0;
};

// Sets the failure, or clears it with std::nullopt.
void SettSkrivefeil(std::optional<Skrivefeil> feil);
const std::optional<Skrivefeil>& ValgtSkrivefeil();

// True when the write is to fail at `steg` (Skriving: at any byte).
inline bool FeilerVed(Skrivesteg steg) {
    const auto& feil = ValgtSkrivefeil();
    return feil && feil->steg == steg;
}

// How many of `antall` bytes, following the `skrevet` already written, may still be written
// before the failure; `antall` when no failure lies within them.
inline std::uint64_t TillatteBytes(std::uint64_t skrevet, std::uint64_t antall) {
    if (!FeilerVed(Skrivesteg::Skriving))
        return antall;
    const std::uint64_t grense = ValgtSkrivefeil()->etterBytes;
    return skrevet >= grense ? 0 : (grense - skrevet < antall ? grense - skrevet : antall);
}

} // namespace lumo::platform
