#pragma once

#include "Rutiner.h"

#include <cstdint>
#include <string>

// A synthetic school as the administration system would hand it over: header, the ten sections
// and one section of its own, with Norwegian names, pick lists, grades, remarks with line
// breaks and diploma remarks. The same options and seed always give the same lines.
namespace lumo {

struct SkoleValg {
    int klasser = 3;  // spread evenly over the levels 8, 9 and 10
    int elever = 12;  // per class
    uint64_t fro = 1; // seed
    std::string skolear = "2012-2013";
    std::string termin = "V"; // "V" makes the level-10 classes leaving classes
    std::string malform = "BM";
    int fyll = 95;         // per cent of a student's grade kinds that hold a grade
    std::string skolenavn; // Windows-1252; empty gives the default name
};

// The sign-on of every generated school. The user name holds an "æ" so that the sign-on's
// letter-case folding of Norwegian letters is exercised.
inline constexpr const char* EksempelBrukerNavn = "l\xE6rer"; // "lærer"
inline constexpr const char* EksempelPassord = "Lumo2012";

// Options out of range raise std::invalid_argument with a text naming the option.
Linjer LagEksempelskole(const SkoleValg& valg);

// Generates the school and writes it, encoded, through the program's own file writer.
void SkrivEksempelskole(const std::string& sti, const SkoleValg& valg);

} // namespace lumo
