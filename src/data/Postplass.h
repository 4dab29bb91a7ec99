#pragma once

#include "MemTable.h"

#include <string>
#include <vector>

// Records by their place in table order, for putting a table back as it was before a change:
// the place of a record, what it holds, removing it, and putting one back at its old place with
// the others keeping their order (the data file is written in table order). The table must be
// open and its filter off.
namespace lumo {

// The texts of every field of the record at `plass`.
std::vector<std::string> PostVed(const MemTable& tabell, int plass);

void SlettVed(MemTable& tabell, int plass);

// Puts a record with these field texts at `plass`; at or past the end it is appended.
void SettInnVed(MemTable& tabell, int plass, const std::vector<std::string>& post);

} // namespace lumo
