// The load alone, as a program of its own: reads a data file into the tables as the program
// does at start-up, and prints how many grades it holds. Beside `lumo-gulv FILE` (the floor)
// and `lumo-dat rewrite FILE` (the load and the save), whole processes timed in turns show what
// the load and the save cost against the floor.
//
//   lumo-last FILE

#include "Rutiner.h"

#include "Feil.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumo-last FILE\n");
        return 2;
    }
    using namespace lumo;
    try {
        auto t = std::make_unique<Tabeller>();
        InitRutiner(24);
        OverforDatafil("I", argv[1]);
        LesHodeverdier();
        OpprettTabeller(*t);
        LesTabeller(*t);
        std::printf("%d grades\n", t->memElevKarakter.RecordCount());
        return 0;
    } catch (const LumoFeil& f) {
        std::fprintf(stderr, "lumo-last: %s\n", f.MedSted().c_str());
        return 1;
    }
}
