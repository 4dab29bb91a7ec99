// lumo-dat: the command-line face of the data layer, for the school's IT staff and for tests.

#include "Feil.h"
#include "Kommandoer.h"
#include "Tegnkoding.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Printed on standard output for help, and on standard error after every std::invalid_argument
// that reaches main.
constexpr const char* kBruk =
    "Usage: lumo-dat COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  decode FILE         print the decoded text of a data file (bytes as they are)\n"
    "  encode TEXT OUT     encode the plain-text file TEXT into the data file OUT\n"
    "  check FILE          load FILE as the program does, make the checks it makes\n"
    "                      before the teacher may work (version, grade sheet, every\n"
    "                      class), and print a summary; print each fault, with its\n"
    "                      section and line where it has one, exit status 1\n"
    "  rewrite FILE [--force]\n"
    "                      load FILE and save it back as the program's save button\n"
    "                      does when nothing was edited; refused while a Lumo.las\n"
    "                      lies beside FILE, unless --force\n"
    "  sample OUT [OPTIONS]\n"
    "                      write a synthetic school (user \"l\xC3\xA6rer\", password "
    "\"Lumo2012\")\n"
    "\n"
    "Options of sample:\n"
    "  --classes N         classes, spread over the levels 8, 9 and 10 (default 3)\n"
    "  --students N        students per class (default 12)\n"
    "  --seed N            seed; the same seed gives the same file (default 1)\n"
    "  --year YYYY-YYYY    school year (default 2012-2013)\n"
    "  --term V|H          spring or autumn term (default V)\n"
    "  --malform BM|NN     written standard of the diploma remarks (default BM)\n"
    "  --fill PERCENT      share of grade kinds that hold a grade (default 95)\n"
    "  --school NAME       name of the school\n"
    "\n"
    "Exit status: 0 success, 1 a fault in the file or on disk, 2 wrong usage.\n";

// Deriving from std::invalid_argument sends every usage fault to main's handler that prints the
// usage and returns 2.
struct BrukFeil : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

template <typename T> T Heltall(const std::string& valg, const std::string& tekst) {
    T verdi{};
    // The whole text must be consumed: "12x" stops at the x, so slutt falls short and it is
    // refused; an empty text or a value too large for T sets ec instead.
    const auto [slutt, ec] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), verdi);
    if (ec != std::errc() || slutt != tekst.data() + tekst.size())
        throw BrukFeil(valg + " needs a whole number, not \"" + tekst + "\"");
    return verdi;
}

// Options are read as pairs from index fra on; a repeated option overwrites the earlier value, and
// "--classes 3 --seed" is refused because "--seed" has no value after it. Year, term and written
// standard are stored as given; the school name is converted to Windows-1252 and throws
// std::invalid_argument for a character outside the code page, which main treats as wrong usage.
lumo::SkoleValg LesSkoleValg(const std::vector<std::string>& a, size_t fra) {
    lumo::SkoleValg v;
    for (size_t i = fra; i < a.size(); i += 2) {
        const std::string& valg = a[i];
        if (i + 1 >= a.size())
            throw BrukFeil(valg + " needs a value");
        const std::string& verdi = a[i + 1];
        if (valg == "--classes")
            v.klasser = Heltall<int>(valg, verdi);
        else if (valg == "--students")
            v.elever = Heltall<int>(valg, verdi);
        else if (valg == "--seed")
            v.fro = Heltall<uint64_t>(valg, verdi);
        else if (valg == "--year")
            v.skolear = verdi;
        else if (valg == "--term")
            v.termin = verdi;
        else if (valg == "--malform")
            v.malform = verdi;
        else if (valg == "--fill")
            v.fyll = Heltall<int>(valg, verdi);
        else if (valg == "--school")
            v.skolenavn = lumo::Utf8TilCp1252(verdi);
        else
            throw BrukFeil("unknown option " + valg);
    }
    return v;
}

void KreverArgumenter(const std::vector<std::string>& a, size_t antall) {
    // a[0] is the command itself, so "decode A B" has size 3 against the 2 needed and is refused
    // with "decode takes 1 argument".
    if (a.size() != antall + 1)
        throw BrukFeil(a[0] + " takes " + std::to_string(antall) +
                       (antall == 1 ? " argument" : " arguments"));
}

// Returns the exit status of the chosen command; every usage fault is thrown, not returned.
int Kjor(const std::vector<std::string>& a) {
    if (a.empty())
        throw BrukFeil("no command given");
    const std::string& kommando = a[0];
    if (kommando == "help" || kommando == "--help" || kommando == "-h") {
        std::cout << kBruk;
        return 0;
    }
    if (kommando == "decode") {
        KreverArgumenter(a, 1);
        return lumo::Dekod(a[1], std::cout);
    }
    if (kommando == "encode") {
        KreverArgumenter(a, 2);
        return lumo::Enkod(a[1], a[2]);
    }
    if (kommando == "check") {
        KreverArgumenter(a, 1);
        return lumo::Sjekk(a[1], std::cout, std::cerr);
    }
    if (kommando == "rewrite") {
        // --force counts only as the third word: "rewrite --force FILE" has a[2] equal to "FILE",
        // so it falls to KreverArgumenter and is refused.
        const bool tving = a.size() == 3 && a[2] == "--force";
        if (!tving)
            KreverArgumenter(a, 1);
        return lumo::SkrivOm(a[1], tving, std::cout);
    }
    if (kommando == "sample") {
        if (a.size() < 2)
            throw BrukFeil("sample needs the file to write");
        return lumo::Eksempel(a[1], LesSkoleValg(a, 2), std::cout);
    }
    throw BrukFeil("unknown command \"" + kommando + "\"");
}

} // namespace

int main(int argc, char** argv) {
    // The program name is left out, so the command sits at index 0.
    const std::vector<std::string> argumenter(argv + 1, argv + argc);
    try {
        // Handlers are tried in order, so a LumoFeil gets status 1 with its place even if it also
        // derives from one of the later types.
        return Kjor(argumenter);
    } catch (const lumo::LumoFeil& f) {
        // The data's texts are Windows-1252; the terminal reads UTF-8.
        std::cerr << "lumo-dat: " << lumo::Cp1252TilUtf8(f.MedSted()) << "\n";
        return 1;
    } catch (const std::invalid_argument& f) {
        std::cerr << "lumo-dat: " << f.what() << "\n\n" << kBruk;
        return 2;
    } catch (const std::exception& f) {
        // Any other standard exception also gives status 1, without the usage text.
        std::cerr << "lumo-dat: " << f.what() << "\n";
        return 1;
    }
}
