// libFuzzer target for the loader: the input is a data file's bytes. Loading may only end in
// the program's own errors; and a file that loads and is saved unchanged must load again to
// the same three written-back tables, in reverse order.
//
// One difference is by design: a value is trimmed before it is cut to its field's size, so a
// cut can leave a blank at its end that the next load trims away. The first save is therefore
// compared with values trimmed; from then on a save and load must change nothing at all.

#include "Feil.h"
#include "Rutiner.h"
#include "Tegnsett.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace lumo;

using Innhold = std::vector<std::vector<std::string>>;

struct Omskrevet {
    const char* seksjon;
    MemTable Tabeller::*tabell;
    std::vector<const char*> felter; // the order the save writes them in
};

const Omskrevet kOmskrevne[] = {
    {"[ElevKarakter]",
     &Tabeller::memElevKarakter,
     {"KarakterId", "ElevArId", "Karakter", "Merknad", "MerknadKode", "LererMerknad"}},
    {"[ElevAr]",
     &Tabeller::memElevAr,
     {"Id", "KlasseId", "Merknad", "TermMerknad", "TermFravTimer", "TermFravDager", "Permisjon",
      "ProsjektOverordnet", "ProsjektDeltema"}},
    {"[ElevVitnemalMerknad]",
     &Tabeller::memElevVitnemalMerknad,
     {"Id", "ElevArId", "Kode", "Merknad"}},
};

[[noreturn]] void Feil(const std::string& tekst) {
    std::fprintf(stderr, "fuzz oracle: %s\n", tekst.c_str());
    std::abort();
}

void Last(Tabeller& t) {
    LesHodeverdier();
    OpprettTabeller(t);
    LesTabeller(t);
}

Innhold Dump(MemTable& m, bool trimmet) {
    Innhold ut;
    const int felter = static_cast<int>(m.Felter().size());
    for (m.First(); !m.Eof(); m.Next()) {
        std::vector<std::string> rad;
        for (int i = 0; i < felter; ++i)
            rad.push_back(trimmet ? Trim(m.AsString(i)) : m.AsString(i));
        ut.push_back(std::move(rad));
    }
    return ut;
}

// The save writes its fixed field order under the file's own field-name line; only when that
// line names exactly those fields does the file promise to read its rows back the same way.
bool FeltlinjeSomSkrevet(const Linjer& linjer, const Omskrevet& o) {
    const int s = FinnSeksjon(linjer, o.seksjon);
    if (s < 0 || static_cast<size_t>(s) + 1 >= linjer.size())
        return false;
    const std::string& navn = linjer[static_cast<size_t>(s) + 1];
    const int antall = TellFelt(navn, ';');
    if (antall != static_cast<int>(o.felter.size()))
        return false;
    for (int i = 0; i < antall; ++i)
        if (!platform::LikUtenomStorSma(HentFelt(navn, i + 1, ';'),
                                        o.felter[static_cast<size_t>(i)]))
            return false;
    return true;
}

// Saves the tables into the lines, loads the result into `neste` and compares it with the
// tables, which must come back in reverse order.
void LagreOgLes(Tabeller& t, Tabeller& neste, bool trimmet, const char* runde) {
    DataLinjer = LagLagreLinjer(DataLinjer, t);
    try {
        Last(neste);
    } catch (const LumoFeil& f) {
        Feil(std::string(runde) + ": the saved file does not load again: " + f.MedSted());
    }
    for (const Omskrevet& o : kOmskrevne) {
        Innhold for_ = Dump(t.*o.tabell, trimmet);
        std::reverse(for_.begin(), for_.end());
        if (Dump(neste.*o.tabell, trimmet) != for_)
            Feil(std::string(runde) + ": " + o.seksjon + " reads back differently after a save");
    }
}

void SjekkRundtur(Tabeller& forste) {
    for (const Omskrevet& o : kOmskrevne)
        if (!(forste.*o.tabell).Active() || !FeltlinjeSomSkrevet(DataLinjer, o))
            return;
    Tabeller andre, tredje;
    try {
        LagLagreLinjer(DataLinjer, forste);
    } catch (const LumoFeil&) {
        return; // a value the file cannot carry is refused: the sound outcome
    }
    LagreOgLes(forste, andre, true, "first save");
    LagreOgLes(andre, tredje, false, "second save");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InitRutiner(24);
    DataLinjer =
        DelLinjer(Komplementer(std::string_view(reinterpret_cast<const char*>(data), size)));
    Tabeller t;
    try {
        Last(t);
    } catch (const LumoFeil&) {
        return 0; // the program's own error, with its message: allowed
    }
    SjekkRundtur(t);
    return 0;
}
