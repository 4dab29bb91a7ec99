// The floor for whole-process timings: the least a program can do to turn a data file into its
// lines. It reads the file, complements every byte and splits the text into a list of lines, and
// prints how many there are.
//
//   lumo-gulv FILE
//
// Time it beside `lumo-dat check FILE` with the same tool (/usr/bin/time -v, perf stat), in turns.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumo-gulv FILE\n");
        return 2;
    }
    std::ifstream f(argv[1], std::ios::binary | std::ios::ate);
    if (!f) {
        std::fprintf(stderr, "lumo-gulv: cannot open %s\n", argv[1]);
        return 1;
    }
    std::string bytes(static_cast<size_t>(f.tellg()), '\0');
    f.seekg(0);
    f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (char& c : bytes)
        c = static_cast<char>(~static_cast<unsigned char>(c));
    std::vector<std::string> linjer;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            linjer.emplace_back(bytes, start, i - start);
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < bytes.size())
        linjer.emplace_back(bytes, start);
    std::printf("%zu lines\n", linjer.size());
    return 0;
}
