#pragma once

// Helpers for the tests of lumo-dat and the sample-school generator: the data layer's test
// files (temporary folder, file bytes, data files from plain text lines) and running the built
// tool as a separate process.

#include "data/Testfil.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace lumo::test {

struct Utfall {
    int status = -1;
    std::string ut;   // stdout
    std::string feil; // stderr
};

// Runs the built lumo-dat with the arguments; its output is caught in files of `mappe`.
inline Utfall KjorLumoDat(const TempMappe& mappe, const std::vector<std::string>& argumenter) {
    auto sitat = [](const std::string& s) {
        std::string q = "'";
        for (char c : s)
            q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    std::string kommando = sitat(LUMO_DAT);
    for (const std::string& a : argumenter)
        kommando += " " + sitat(a);
    const std::string ut = mappe.Fil(".stdout"), feil = mappe.Fil(".stderr");
    kommando += " >" + sitat(ut) + " 2>" + sitat(feil);
    const int r = std::system(kommando.c_str());
    Utfall u;
    u.status = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    u.ut = LesBytes(ut);
    u.feil = LesBytes(feil);
    std::filesystem::remove(ut);
    std::filesystem::remove(feil);
    return u;
}

} // namespace lumo::test
