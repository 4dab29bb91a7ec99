/*
 * Upper-cases Windows-1252 bytes through a single 256-entry table built at compile time. Each
 * function indexes the table by the unsigned byte value, and bytes without a capital map to
 * themselves.
 */
#include "Tegnsett.h"

#include <array>

namespace lumo::platform {

namespace {

constexpr std::array<unsigned char, 256> LagTabell() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] = static_cast<unsigned char>(c - 0x20);
    // 0xE0-0xFE sit 0x20 above their capitals. 0xF7 has no capital, and 0xFF's capital lies at
    // 0x9F, which is set below.
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7)
            t[c] = static_cast<unsigned char>(c - 0x20);
    t[0x9A] = 0x8A; // š
    t[0x9C] = 0x8C; // œ
    t[0x9E] = 0x8E; // ž
    t[0xFF] = 0x9F; // ÿ
    return t;
}

constexpr std::array<unsigned char, 256> kStor = LagTabell();

} // namespace

unsigned char StorBokstav(unsigned char c) {
    return kStor[c];
}

std::string StoreBokstaver(std::string_view tekst) {
    std::string s(tekst);
    for (char& c : s)
        c = static_cast<char>(kStor[static_cast<unsigned char>(c)]);
    return s;
}

bool LikUtenomStorSma(std::string_view a, std::string_view b) {
    // Mapping is byte for byte, so texts of different lengths never match.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (kStor[static_cast<unsigned char>(a[i])] != kStor[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

} // namespace lumo::platform
