#pragma once

#include <string>
#include <string_view>

// The grade sheet's list of a row's remarked grade kinds: ";" and then each grade kind's id
// followed by ";" (";12;47;"), ";" when none is remarked.
namespace lumo {

// Takes the id out of the list wherever it stands; false when it was not there.
bool FjernMerknadId(std::string& liste, std::string_view id);

// Puts the id last in the list unless it is there already; false when it was.
bool LeggTilMerknadId(std::string& liste, std::string_view id);

} // namespace lumo
