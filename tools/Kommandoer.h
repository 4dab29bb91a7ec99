#pragma once

#include "Eksempelskole.h"

#include <ostream>
#include <string>

// The commands of lumo-dat. Each returns the process's exit status; failures of the data layer
// are raised as LumoFeil/IOFeil and reported by the caller.
namespace lumo {

// Loads a data file exactly as the program does at start-up: the line list, the header values,
// the table definitions and every section.
void LastDatafil(const std::string& fil, Tabeller& t);

int Dekod(const std::string& fil, std::ostream& ut);
int Enkod(const std::string& tekstfil, const std::string& utfil);
int Sjekk(const std::string& fil, std::ostream& ut, std::ostream& feil);
// Refuses, unless `tving`, while a Lumo.las lies beside the file.
int SkrivOm(const std::string& fil, bool tving, std::ostream& ut);
int Eksempel(const std::string& utfil, const SkoleValg& valg, std::ostream& ut);

} // namespace lumo
