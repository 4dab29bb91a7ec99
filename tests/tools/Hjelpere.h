#pragma once

// Helpers for the tests of lumo-dat and the sample-school generator: a temporary folder per
// test, file bytes in and out, data files built from plain text lines, and running the built
// tool as a separate process.

#include "Rutiner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace lumo::test {

class TempMappe {
public:
    TempMappe() {
        std::string mal = (std::filesystem::temp_directory_path() / "lumo-tool-XXXXXX").string();
        sti_ = ::mkdtemp(mal.data());
    }
    ~TempMappe() {
        std::error_code ec;
        std::filesystem::remove_all(sti_, ec);
    }
    TempMappe(const TempMappe&) = delete;
    TempMappe& operator=(const TempMappe&) = delete;

    std::string Fil(const std::string& navn) const { return (sti_ / navn).string(); }
    std::vector<std::string> Filnavn() const {
        std::vector<std::string> ut;
        for (const auto& f : std::filesystem::directory_iterator(sti_))
            ut.push_back(f.path().filename().string());
        return ut;
    }

private:
    std::filesystem::path sti_;
};

inline std::string LesBytes(const std::string& sti) {
    std::ifstream f(sti, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void SkrivBytes(const std::string& sti, const std::string& bytes) {
    std::ofstream f(sti, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The lines as the administration system writes them: CR LF after each, bytes complemented.
inline void SkrivDatafilFra(const std::string& sti, const Linjer& linjer) {
    std::string tekst;
    for (const std::string& l : linjer)
        tekst += l + "\r\n";
    for (char& c : tekst)
        c = static_cast<char>(~static_cast<unsigned char>(c));
    SkrivBytes(sti, tekst);
}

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
