#include "MerknadListe.h"

namespace lumo {

namespace {

std::string Merke(std::string_view id) {
    return ";" + std::string(id) + ";";
}

} // namespace

bool FjernMerknadId(std::string& liste, std::string_view id) {
    const std::string merke = Merke(id);
    bool fjernet = false;
    // Again until it is gone: a student with two records of one grade kind lists it twice.
    for (size_t pos = liste.find(merke); pos != std::string::npos; pos = liste.find(merke)) {
        liste.replace(pos, merke.size(), ";");
        fjernet = true;
    }
    return fjernet;
}

bool LeggTilMerknadId(std::string& liste, std::string_view id) {
    if (liste.find(Merke(id)) != std::string::npos)
        return false;
    if (liste.empty())
        liste = ";";
    liste += std::string(id) + ";";
    return true;
}

} // namespace lumo
