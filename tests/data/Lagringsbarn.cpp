// The child of the killed-save test: saves the data file over and over, the one content and
// then the other, through the program's own save path, until it is killed.
//
// Usage: lumo_lagringsbarn FOLDER FIRST   (FIRST: 0 or 1, the content of the first save)

#include "Lagringsinnhold.h"
#include "Rutiner.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumo_lagringsbarn FOLDER FIRST\n");
        return 2;
    }
    using namespace lumo;
    InitRutiner(24);
    ProgramMappe = std::string(argv[1]) + "/";
    const Linjer innhold[2] = {test::Lagringsinnhold(0), test::Lagringsinnhold(1)};
    // The parent starts its clock now, so that its kill falls among the saves whatever the
    // start cost.
    std::fputc('k', stdout);
    std::fflush(stdout);
    for (unsigned i = argv[2][0] == '1' ? 1 : 0;; ++i) {
        LagreLinjer = innhold[i % 2];
        SkrivDatafil();
    }
}
