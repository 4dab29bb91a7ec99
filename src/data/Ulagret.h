#pragma once

#include "Rutiner.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The files beside the data file that keep the teacher's work safe: the recovery copy of what
// the next save would write, and the data file as it was when the program started.
namespace lumo {

inline constexpr const char* UlagretFilNavn = "Lumo-ulagret.dat";
inline constexpr const char* ForrigeFilNavn = "Lumo-forrige.dat";

// "Lumo-endret-2026-12-13.dat": where a data file another program changed is kept, by the local
// date of `tid`, before a save writes over it.
std::string EndretFilNavn(std::time_t tid);

// A grade record as the sheets will leave it, for the recovery copy: its Karakter, Merknad,
// MerknadKode and LererMerknad, or nothing where there will be no record.
struct Ventende {
    int32_t karakterId = 0;
    int32_t elevArId = 0;
    std::optional<std::array<std::string, 4>> felter;
};

// A student-year's fields as the term remark sheet will leave them (field, text).
struct VentendeElevAr {
    int32_t id = 0;
    std::vector<std::pair<std::string, std::string>> felter;
};

// The lines the next save would write, into `linjer` (whatever it held): the tables as they
// stand, with the values the sheets hold that are not in the tables yet. New grade records come
// where the save puts records appended since the last one. Reads the tables, changes none of
// them (their cursors aside).
void LagUlagretLinjer(const Linjer& data, Tabeller& t, const std::vector<Ventende>& karakterer,
                      const std::vector<VentendeElevAr>& elevAr, Linjer& linjer);

// The file's bytes as they are, read only; nothing when it cannot be read.
std::optional<std::string> LesBytes(const std::string& sti);

// Copies the file's bytes as they are to `til`, through the same atomic write as the save;
// raises IOFeil naming the file that failed.
void KopierHelFil(const std::string& fra, const std::string& til);

// "Lumo-ulagret.dat" put aside as "Lumo-ulagret 2026-12-13 10.42.17.dat": the file's name with
// the local time of `tid` before its extension.
std::string NavnMedTid(const std::string& filnavn, std::time_t tid);

// `navn` when the folder `mappe` (ending in its separator) holds no file of that name, else the
// first free of "navn (2).dat", "navn (3).dat" and so on, so that a file put aside never
// replaces one put aside before.
std::string LedigNavn(const std::string& mappe, const std::string& navn);

} // namespace lumo
