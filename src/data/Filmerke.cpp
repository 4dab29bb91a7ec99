#include "Filmerke.h"

#include "Filer.h"

#include <cstdio>
#include <cstring>

namespace lumo {

Filmerke DataFilMerke;

Filmerke LesFilmerke(const std::string& sti) {
    Filmerke merke;
    merke.sti = sti;
    merke.tid = platform::EndretTid(sti);
    if (!merke.tid)
        return merke;
    std::FILE* f = std::fopen(sti.c_str(), "rb");
    if (!f) {
        // Unreadable now: unlike any file that was read, so a save asks first.
        merke.tid.reset();
        return merke;
    }
    // Eight bytes at a time, each word mixed in: enough to tell a changed file from the same
    // one (nobody forges against it here), and cheap beside reading the file.
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL;
    alignas(8) unsigned char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        merke.storrelse += n;
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t ord;
            std::memcpy(&ord, buf + i, 8);
            hash = (hash ^ ord) * 0xFF51AFD7ED558CCDULL;
            hash ^= hash >> 32;
        }
        for (; i < n; ++i)
            hash = (hash ^ buf[i]) * 0x100000001B3ULL;
    }
    std::fclose(f);
    merke.innhold = hash;
    return merke;
}

bool DataFilErEndret() {
    if (DataFilMerke.sti.empty() || !platform::FilFinnes(DataFilMerke.sti))
        return false;
    return LesFilmerke(DataFilMerke.sti) != DataFilMerke;
}

} // namespace lumo
