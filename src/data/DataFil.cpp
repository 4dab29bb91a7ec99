// The data file on disk: every byte stored with its bits inverted, read whole into a line list
// and written whole from one. Writing goes through the platform's whole-file write, so a crash,
// a full disk or a refused rename never leaves a half-written Lumo.dat behind.

#include "Rutiner.h"

#include "Feil.h"
#include "Filskriving.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace lumo {

namespace {

class Opptatt {
public:
    Opptatt() {
        if (OpptattMarkor)
            OpptattMarkor(true);
    }
    ~Opptatt() {
        if (OpptattMarkor)
            OpptattMarkor(false);
    }
    Opptatt(const Opptatt&) = delete;
    Opptatt& operator=(const Opptatt&) = delete;
};

// Lines are short, so the text is searched eight bytes at a time in plain code rather than
// with a library call per line.
constexpr uint64_t kHver = 0x0101010101010101ULL; // a byte value in each byte: kHver * b
constexpr uint64_t kHoy = 0x8080808080808080ULL;
constexpr bool kLitenEnde = std::endian::native == std::endian::little;

uint64_t Ord(const char* p) {
    uint64_t ord;
    std::memcpy(&ord, p, sizeof ord);
    return ord;
}

// How many of the word's bytes are `tegn`.
size_t TellIOrd(uint64_t ord, char tegn) {
    const uint64_t lav = ~kHoy;
    const uint64_t x = ord ^ (kHver * static_cast<unsigned char>(tegn)); // zero where equal
    const uint64_t null = ~(((x & lav) + lav) | x | lav); // 0x80 in exactly those bytes
    return static_cast<size_t>(((null >> 7) * kHver) >> 56);
}

// The number of bytes equal to `tegn`.
size_t Tell(std::string_view tekst, char tegn) {
    size_t antall = 0, i = 0;
    for (; i + 8 <= tekst.size(); i += 8)
        antall += TellIOrd(Ord(tekst.data() + i), tegn);
    for (; i < tekst.size(); ++i)
        antall += tekst[i] == tegn;
    return antall;
}

// The bytes with their bits inverted, in place, eight at a time. Reading, it also returns how
// many of them are then LF: counted on the way, the file's lines need no pass of their own to be
// counted.
template <bool TellLf = false> size_t KomplementerHer(char* bytes, size_t antall) {
    size_t lf = 0, i = 0;
    for (; i + sizeof(uint64_t) <= antall; i += sizeof(uint64_t)) {
        const uint64_t ord = ~Ord(bytes + i);
        std::memcpy(bytes + i, &ord, sizeof ord);
        if constexpr (TellLf)
            lf += TellIOrd(ord, '\n');
    }
    for (; i < antall; ++i) {
        bytes[i] = static_cast<char>(~static_cast<unsigned char>(bytes[i]));
        lf += bytes[i] == '\n';
    }
    return lf;
}

// Where the first CR or LF at or after `fra` is, or `n`.
size_t NesteLinjeslutt(const char* p, size_t fra, size_t n) {
    size_t i = fra;
    for (; i + 8 <= n; i += 8) {
        const uint64_t ord = Ord(p + i);
        // The bytes below 0x0E, CR and LF among them; a byte above one of them may be marked
        // as well, so each is looked at.
        uint64_t kandidater = (ord - kHver * 0x0E) & ~ord & kHoy;
        while (kandidater != 0) {
            const int bit =
                kLitenEnde ? std::countr_zero(kandidater) : 63 - std::countl_zero(kandidater);
            const size_t k =
                kLitenEnde ? static_cast<size_t>(bit) / 8 : 7 - static_cast<size_t>(bit) / 8;
            if (p[i + k] == '\r' || p[i + k] == '\n')
                return i + k;
            kandidater &= ~(uint64_t{1} << bit);
        }
    }
    for (; i < n; ++i)
        if (p[i] == '\r' || p[i] == '\n')
            return i;
    return n;
}

[[noreturn]] void IoFeil(const std::string& hva, const std::string& sti, int feilkode) {
    throw IOFeil("I/O error " + hva + " '" + sti + "': " + std::strerror(feilkode));
}

// DelLinjer, with the number of LFs in the text already counted.
Linjer DelOpp(std::string_view tekst, size_t antallLf) {
    // A NUL ends the text, as it would end a C string.
    const auto nul = tekst.find('\0');
    if (nul != std::string_view::npos) {
        tekst = tekst.substr(0, nul);
        antallLf = Tell(tekst, '\n');
    }

    Linjer linjer;
    if (tekst.empty())
        return linjer;
    // Room for every line at once, counted by the kind of line end the text uses.
    linjer.reserve((antallLf > 0 ? antallLf : Tell(tekst, '\r')) + 1);

    const char* p = tekst.data();
    const size_t n = tekst.size();
    size_t start = 0;
    while (start < n) {
        const size_t slutt = NesteLinjeslutt(p, start, n);
        linjer.emplace_back(p + start, slutt - start);
        if (slutt == n)
            break;
        // CR LF is one line end; CR alone and LF alone are one each.
        start = slutt + (p[slutt] == '\r' && slutt + 1 < n && p[slutt + 1] == '\n' ? 2 : 1);
    }
    return linjer;
}

Linjer LesFil(const std::string& sti) {
    // Opened for reading and writing: a data file that may not be written to would only fail
    // later, at the first save, after the teacher has done the work.
    std::FILE* f = std::fopen(sti.c_str(), "r+b");
    if (!f) {
        const int kode = errno;
        // A file that opens for reading alone is there and readable, but may not be written.
        if (std::FILE* lesbar = std::fopen(sti.c_str(), "rb")) {
            std::fclose(lesbar);
            throw IOFeil("I/O error: '" + sti +
                         "' cannot be opened for writing: " + std::strerror(kode));
        }
        IoFeil("reading", sti, kode);
    }
    // Read straight into a string of the file's size, then on to the end in case it grew.
    std::string bytes;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long storrelse = std::ftell(f);
        if (storrelse > 0)
            bytes.resize(static_cast<size_t>(storrelse));
        std::rewind(f);
    }
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    char buf[1 << 16];
    size_t n;
    while (!std::ferror(f) && (n = std::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, n);
    const bool feil = std::ferror(f);
    const int kode = errno;
    std::fclose(f);
    if (feil)
        IoFeil("reading", sti, kode);
    const size_t lf = KomplementerHer<true>(bytes.data(), bytes.size());
    return DelOpp(bytes, lf);
}

// The file's bytes for the lines, handed to `skriv(data, n)` a piece of at most 64 KiB at a
// time: a large school is not held in memory a second time, and each piece is written while it
// is still in the processor's cache. The piece lives on the stack: a large allocation here
// would make the allocator first sort through every line string that the save has just freed.
// False as soon as `skriv` is.
template <typename F> bool SkrivKodet(const Linjer& linjer, F&& skriv) {
    constexpr size_t kBit = size_t{64} << 10;
    char bit[kBit];
    size_t brukt = 0;
    const auto send = [&] {
        KomplementerHer(bit, brukt);
        const bool ok = brukt == 0 || skriv(bit, brukt);
        brukt = 0;
        return ok;
    };
    const auto legg = [&](const char* data, size_t n) {
        while (n > 0) {
            if (brukt == kBit && !send())
                return false;
            const size_t del = std::min(n, kBit - brukt);
            std::memcpy(bit + brukt, data, del);
            brukt += del;
            data += del;
            n -= del;
        }
        return true;
    };
    for (const auto& l : linjer) {
        if (brukt + l.size() + 2 <= kBit) {
            std::memcpy(bit + brukt, l.data(), l.size());
            brukt += l.size();
            bit[brukt++] = '\r';
            bit[brukt++] = '\n';
        } else if (!legg(l.data(), l.size()) || !legg("\r\n", 2)) {
            return false;
        }
    }
    return send();
}

void SkrivAtomisk(const std::string& sti, const Linjer& linjer) {
    const std::string feil = platform::SkrivHelFil(
        sti, [&](const platform::Skriv& skriv) { return SkrivKodet(linjer, skriv); });
    if (!feil.empty())
        throw IOFeil("I/O error writing '" + sti + "': " + feil);
}

} // namespace

std::string Komplementer(std::string_view bytes) {
    std::string ut(bytes);
    KomplementerHer(ut.data(), ut.size());
    return ut;
}

Linjer DelLinjer(std::string_view tekst) {
    return DelOpp(tekst, Tell(tekst, '\n'));
}

std::string SlaaSammenLinjer(const Linjer& linjer) {
    size_t lengde = 0;
    for (const auto& l : linjer)
        lengde += l.size() + 2;
    std::string tekst(lengde, '\0');
    char* ut = tekst.data();
    for (const auto& l : linjer) {
        std::memcpy(ut, l.data(), l.size());
        ut += l.size();
        *ut++ = '\r';
        *ut++ = '\n';
    }
    return tekst;
}

std::string Koder(const Linjer& linjer) {
    std::string bytes = SlaaSammenLinjer(linjer);
    KomplementerHer(bytes.data(), bytes.size());
    return bytes;
}

void OverforDatafil(std::string_view retning, const std::string& sti) {
    Opptatt markor;
    if (retning == "U") {
        SkrivAtomisk(sti, LagreLinjer);
    } else {
        // Read into a new list first, so that a failed read leaves DataLinjer as it was.
        Linjer lest = LesFil(sti);
        DataLinjer.swap(lest);
    }
}

void SkrivDatafil() {
    OverforDatafil("U", ProgramMappe + DataFilNavn);
}

void SkrivLinjer(const std::string& sti, const Linjer& linjer) {
    SkrivAtomisk(sti, linjer);
}

Linjer LesLinjer(const std::string& sti) {
    return LesFil(sti);
}

} // namespace lumo
