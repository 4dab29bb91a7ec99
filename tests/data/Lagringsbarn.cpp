// The child of the killed-save test: saves the data file over and over, the one content and
// then the other, through the program's own save path, until it is killed.
//
// Usage: lumo_lagringsbarn FOLDER

#include "Lagringsinnhold.h"
#include "Rutiner.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumo_lagringsbarn FOLDER\n");
        return 2;
    }
    using namespace lumo;
    InitRutiner(24);
    ProgramMappe = std::string(argv[1]) + "/";
    const Linjer innhold[2] = {test::Lagringsinnhold(0), test::Lagringsinnhold(1)};
    for (unsigned i = 1;; ++i) {
        LagreLinjer = innhold[i % 2];
        SkrivDatafil();
    }
}
