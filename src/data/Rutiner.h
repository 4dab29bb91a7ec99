#pragma once

// The routines module: where the data file lives, the two line lists, the header values,
// the table definitions, loading the sections into the tables, and saving.
// Plain C++ on Windows-1252 byte strings; no user interface.

#include "Feil.h"
#include "Tabeller.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

using Linjer = std::vector<std::string>;

struct TFilInfoRec {
    std::string Navn;
    std::string Skolear;
    std::string Termin;
    std::string Malform;
    std::string KreverVersjon;
    int32_t BrukerId = 0;
    std::string BrukerFulltNavn;
    std::string BrukerNavn;
    std::string BrukerPassord;
};

struct Farge {
    int r = 0, g = 0, b = 0;
    bool operator==(const Farge&) const = default;
};

// The program's globals.
extern std::string ProgramMappe; // ends in exactly one separator
extern Linjer DataLinjer;
extern Linjer LagreLinjer;
extern bool DataEndret;
extern TFilInfoRec FilInfo;
extern int32_t ValgtElevArId;
extern Farge FargeKarakter;
extern Farge FargeElev;
extern Farge FargeMerknad;

// Set by the windows to show the busy cursor while the data file is transferred; the core
// itself never touches the screen.
extern std::function<void(bool opptatt)> OpptattMarkor;

inline constexpr const char* DataFilNavn = "Lumo.dat";

// The folder part of an executable's full path with one separator at the end.
std::string MappeAvProgramfil(const std::string& programfil);

// Palette by screen colour depth, line lists emptied, DataEndret cleared. The caller reads the
// colour depth, so this module never touches the screen.
void InitRutiner(int fargeDybde);

// Transfers the whole file between disk and a line list. "U" writes LagreLinjer to the path
// (platform::SkrivHelFil: atomically, or in place where the folder takes no new file); any
// other direction reads the path into DataLinjer. Failures raise IOFeil and leave the old file
// whole (or DataLinjer unchanged on a failed read).
void OverforDatafil(std::string_view retning, const std::string& sti);
void SkrivDatafil();
// Writes the lines to the path as a data file, through the same atomic write as the save.
void SkrivLinjer(const std::string& sti, const Linjer& linjer);
// Reads and decodes a data file into lines; raises IOFeil.
Linjer LesLinjer(const std::string& sti);

// Codec pieces, exposed for the tool, tests and benchmarks.
std::string Komplementer(std::string_view bytes);
Linjer DelLinjer(std::string_view tekst);
std::string SlaaSammenLinjer(const Linjer& linjer); // every line followed by CR LF
std::string Koder(const Linjer& linjer);            // the same, as the file's bytes

// A value as a message quotes it: a line break or a NUL inside it shown as <CR>, <LF> or <NUL>,
// so that the message keeps its lines and its end, and a value of more than SitatLengde
// characters cut to that many and followed by an ellipsis ("\x85" in Windows-1252).
inline constexpr size_t SitatLengde = 60;
std::string Sitat(std::string_view verdi);

// Header values.
std::string HodeVerdi(const Linjer& linjer, std::string_view nokkel);
void LesHodeverdier();
// Whether any line gives one of the nine header keys: a file without one is no data file at
// all (empty, saved without its encoding, or something else), not a data file with a bad value.
bool HarHodenokkel(const Linjer& linjer);

// Table definitions.
void LeggTilFelt(MemTable& tabell, std::string navn, FeltType type, int storrelse);
void OpprettTabeller(Tabeller& t);

// Section helpers.
int TellFelt(std::string_view linje, char skille);
std::string HentFelt(std::string_view linje, int n, char skille);
std::string Trim(std::string_view s);      // drops leading and trailing codes 0..32
bool ErBlankLinje(std::string_view linje); // empty once codes 0..32 are dropped
// Index of the first line equal to the section line (letter case ignored), or -1.
int FinnSeksjon(const Linjer& linjer, std::string_view seksjonslinje);

// The ten sections with their tables, in the order they are loaded.
struct DataSeksjon {
    const char* seksjonslinje;
    MemTable Tabeller::*tabell;
};
extern const std::array<DataSeksjon, 10> DataSeksjoner;

void LesSeksjon(const std::string& seksjonslinje, MemTable& tabell);
void LesTabeller(Tabeller& t);

// The error's text with where the file gave rise to it: its section and line (LumoFeil::MedSted),
// or, for a table that is closed because the file lacks its section, that section.
std::string TekstMedSted(const LumoFeil& feil, const Tabeller& t);

// Composes LagreLinjer from DataLinjer and the three written-back tables, writes the file and
// makes DataLinjer a copy of what was written.
void LagreData(Tabeller& t);
// The same composition without writing, for the tool and tests; the second into `linjer`,
// whatever it held, reusing its room.
Linjer LagLagreLinjer(const Linjer& data, Tabeller& t);
void LagLagreLinjer(const Linjer& data, Tabeller& t, Linjer& linjer);

} // namespace lumo
