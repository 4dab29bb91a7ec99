/*
 * Converts between Windows-1252 bytes and Unicode through one table for bytes 0x80-0x9F. Every
 * other byte stands for the code point of the same number. Cp1252Tegn and Cp1252Byte are inverse
 * lookups over that table. Towards UTF-8, each character is encoded by LeggTilUtf8. The other way,
 * NesteTegn decodes one character at a time and moves the index past it. Utf8TilCp1252 throws at
 * the first character it cannot decode or map, while the replacing variant keeps stray bytes and
 * writes "?".
 */
#include "Tegnkoding.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace lumo {

namespace {

// Code points of the bytes 0x80-0x9F; the unassigned ones keep their own number.
constexpr std::array<char32_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes suffice here because every character from Cp1252Tegn lies below 0x10000, the highest
// being 0x2122.
void LeggTilUtf8(std::string& ut, char32_t c) {
    if (c < 0x80) {
        ut += static_cast<char>(c);
    } else if (c < 0x800) {
        ut += static_cast<char>(0xC0 | (c >> 6));
        ut += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ut += static_cast<char>(0xE0 | (c >> 12));
        ut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ut += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character that starts at `i`, with `i` moved past it; nothing, and `i` left anywhere,
// where the bytes are not UTF-8.
std::optional<char32_t> NesteTegn(std::string_view utf8, size_t& i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length. A continuation byte (10xxxxxx) or a byte of 0xF8
    // and above gives 0, which is rejected.
    const int lengde = b < 0x80             ? 1
                       : (b & 0xE0) == 0xC0 ? 2
                       : (b & 0xF0) == 0xE0 ? 3
                       : (b & 0xF8) == 0xF0 ? 4
                                            : 0;
    if (lengde == 0 || i + lengde > utf8.size())
        return std::nullopt;
    // Only the payload bits of the lead byte are kept. Each continuation byte then adds six more
    // bits.
    char32_t c = lengde == 1 ? b : lengde == 2 ? (b & 0x1F) : lengde == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < lengde; ++k) {
        const auto f = static_cast<unsigned char>(utf8[i + k]);
        if ((f & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (f & 0x3F);
    }
    // Overlong forms are refused. For example, C0 80 decodes to 0, which is below the two-byte
    // minimum 0x80.
    const char32_t minste = lengde == 2 ? 0x80 : lengde == 3 ? 0x800 : lengde == 4 ? 0x10000 : 0;
    if (c < minste || c > 0x10FFFF)
        return std::nullopt;
    i += lengde;
    return c;
}

[[noreturn]] void Ugyldig(std::string_view utf8, const char* hva) {
    throw std::invalid_argument(std::string(hva) + ": \"" + std::string(utf8) + "\"");
}

} // namespace

char32_t Cp1252Tegn(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F)
        return kC1[b - 0x80];
    return b;
}

int Cp1252Byte(char32_t c) {
    // Below 0x80 and from 0xA0 to 0xFF, the byte equals the code point.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // Linear search of the table. For example, 0x20AC is found at k=0, giving 0x80. The unassigned
    // codes such as 0x81 map back to themselves.
    for (int k = 0; k < 32; ++k)
        if (kC1[k] == c)
            return 0x80 + k;
    return -1;
}

std::string Cp1252TilUtf8(std::string_view tekst) {
    std::string ut;
    ut.reserve(tekst.size());
    for (char c : tekst)
        LeggTilUtf8(ut, Cp1252Tegn(static_cast<unsigned char>(c)));
    return ut;
}

std::string Utf8TilCp1252(std::string_view utf8) {
    std::string ut;
    ut.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto c = NesteTegn(utf8, i);
        if (!c)
            Ugyldig(utf8, "not valid UTF-8");
        const int byte = Cp1252Byte(*c);
        if (byte < 0)
            Ugyldig(utf8, "a character outside the Windows-1252 code page");
        ut += static_cast<char>(byte);
    }
    return ut;
}

std::string Utf8TilCp1252MedErstatning(std::string_view utf8) {
    std::string ut;
    ut.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        const auto c = NesteTegn(utf8, i);
        if (!c) {
            // The offending byte is copied unchanged, and decoding resumes at the very next byte.
            ut += utf8[start];
            i = start + 1;
            continue;
        }
        const int byte = Cp1252Byte(*c);
        ut += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return ut;
}

} // namespace lumo
