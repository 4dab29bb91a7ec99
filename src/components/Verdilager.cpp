/*
 * Packs each record's values into large byte blocks and hands out a position whose high bits pick
 * a window of kVindu bytes and whose low bits are the offset in it. A record starts with a bitmap
 * of the fields that hold a value, followed by only those values in field order: integers folded
 * then written 7 bits a byte, booleans as one byte, texts as a length and their bytes. SettFelt
 * must come before packing, because the field kinds and the bitmap length come from it. Reads walk
 * from the bitmap past the values before the wanted field; LesVerdi remembers where the last read
 * ended, so fields read in order are not walked again.
 */
#include "Verdilager.h"

#include <algorithm>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace lumo {

namespace {

using Art = Celle::Art;

// Folds the sign into the low bit so that small negatives stay short: 0→0, -1→1, 1→2, -2→3.
uint32_t Foldet(int32_t v) {
    return (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31);
}

// Undoes Foldet: 3 gives 1 ^ 0xFFFFFFFF, which is -2.
int32_t Utfoldet(uint32_t u) {
    return static_cast<int32_t>((u >> 1) ^ (0u - (u & 1)));
}

constexpr size_t kMestTall = 10; // bytes of the longest number: 64 bits, 7 a byte

// Low 7 bits first, with the high bit set while more bytes follow: 300 is written as 0xAC 0x02.
std::byte* SkrivTall(std::byte* p, uint64_t u) {
    while (u >= 0x80) {
        *p++ = static_cast<std::byte>(u | 0x80);
        u >>= 7;
    }
    *p++ = static_cast<std::byte>(u);
    return p;
}

// Collects 7 bits a byte until a byte below 0x80 ends the number.
const std::byte* LesTall(const std::byte* p, uint64_t& u) {
    u = 0;
    for (unsigned skift = 0;; skift += 7) {
        const auto b = static_cast<uint8_t>(*p++);
        u |= uint64_t{b & 0x7Fu} << skift;
        if (b < 0x80)
            return p;
    }
}

// A text's bytes: a school's values are mostly a few bytes, copied in at most two fixed-size
// copies that may overlap, cheaper than a call to memcpy.
void KopierTekst(std::byte* til, std::string_view t) {
    const char* fra = t.data();
    const size_t n = t.size();
    if (n > 16) {
        std::memcpy(til, fra, n);
    } else if (n >= 8) {
        std::memcpy(til, fra, 8);
        // For 8 to 16 bytes, the first 8 and the last 8 overlap to cover all: 12 bytes copies
        // bytes 0–7 and 4–11.
        std::memcpy(til + n - 8, fra + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(til, fra, 4);
        std::memcpy(til + n - 4, fra + n - 4, 4);
    } else if (n > 0) {
        // For 1 to 3 bytes, the first, middle and last cover each: 2 gives 0, 1, 1 and 3 gives 0,
        // 1, 2.
        til[0] = static_cast<std::byte>(fra[0]);
        til[n / 2] = static_cast<std::byte>(fra[n / 2]);
        til[n - 1] = static_cast<std::byte>(fra[n - 1]);
    }
}

// Bit felt % 8 of byte felt / 8.
bool Har(const std::byte* bitmap, size_t felt) {
    return (static_cast<uint8_t>(bitmap[felt >> 3]) >> (felt & 7)) & 1;
}

} // namespace

// Asks the kernel for 2 MiB pages over only the whole aligned 2 MiB pages inside the block: the
// start is rounded up and the end down, so a smaller block gets no advice.
void BeOmStoreSider([[maybe_unused]] std::byte* blokk, [[maybe_unused]] size_t lengde) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kSide = uintptr_t{2} << 20;
    const uintptr_t start = reinterpret_cast<uintptr_t>(blokk);
    const uintptr_t fra = (start + kSide - 1) & ~(kSide - 1);
    const uintptr_t til = (start + lengde) & ~(kSide - 1);
    if (til > fra)
        ::madvise(reinterpret_cast<void*>(fra), til - fra, MADV_HUGEPAGE);
#endif
}

// Integer and boolean fields keep their own kinds; any other type is stored as text. The bitmap
// takes one byte per eight fields, so 10 fields give 2.
void Verdilager::SettFelt(const std::vector<FeltDef>& felter) {
    arter_.clear();
    for (const FeltDef& f : felter)
        arter_.push_back(static_cast<uint8_t>(f.type == FeltType::Heltall  ? Art::Heltall
                                              : f.type == FeltType::Boolsk ? Art::Boolsk
                                                                           : Art::Tekst));
    bitmap_ = (arter_.size() + 7) / 8;
}

void Verdilager::NyBlokk(size_t minst) {
    // The block is at least the requested size, otherwise the next planned size, which then
    // doubles up to kStorsteBlokk.
    const size_t lengde = std::max(minst, nesteBlokk_);
    const size_t vinduer = (lengde + kVindu - 1) / kVindu;
    // The window count is capped so every position fits in 32 bits; past the cap Fullt is thrown
    // before anything has changed.
    if (vinduer_.size() + vinduer > (size_t{1} << (32 - kVinduBiter)))
        throw Fullt{};
    nesteBlokk_ = std::min(nesteBlokk_ * 2, kStorsteBlokk);
    blokker_.push_back(std::make_unique_for_overwrite<std::byte[]>(lengde));
    std::byte* start = blokker_.back().get();
    BeOmStoreSider(start, lengde);
    // Positions in the new block begin at its first window; whatever was free in the previous
    // block is no longer used.
    ledig_ = vinduer_.size() << kVinduBiter;
    slutt_ = ledig_ + lengde;
    for (size_t i = 0; i < vinduer; ++i)
        vinduer_.push_back(start + i * kVindu);
}

void Verdilager::Reserver(size_t bytes) {
    // Makes one block big enough for `bytes` when the free room is short of it.
    if (slutt_ - ledig_ < bytes) {
        NyBlokk(bytes);
        // What spills over goes into small blocks again.
        nesteBlokk_ = kForsteBlokk * 16;
    }
}

namespace {

// A value to pack as the value it holds: a cell, or a value converted already.
Verdi Som(const Celle& celle) {
    return Verdi::Fra(celle);
}

// A value already converted is passed through by reference.
const Verdi& Som(const Verdi& verdi) {
    return verdi;
}

} // namespace

Verdilager::Sted Verdilager::Pakk(const Celle* celler) {
    return PakkAv(celler);
}

Verdilager::Sted Verdilager::Pakk(const Verdi* verdier) {
    return PakkAv(verdier);
}

// Written straight into the free room in one pass: the room is made sure of for the numbers
// up front, and for each text as it comes; a text that does not fit sends the record to a new
// block, written from the start again.
template <typename V> Verdilager::Sted Verdilager::PakkAv(const V* verdier) {
    // With no fields a record stores nothing, and position 0 stands for it.
    const size_t n = arter_.size();
    if (n == 0)
        return 0;
    // Room for the bitmap and for every field as the longest number; each text is checked for its
    // own length as it comes.
    size_t mest = bitmap_ + n * kMestTall;
    while (true) {
        if (slutt_ - ledig_ < mest)
            NyBlokk(mest);
        const auto sted = static_cast<Sted>(ledig_);
        // Turns the position into an address: the window's start plus the offset inside it.
        std::byte* const start = vinduer_[sted >> kVinduBiter] + (sted & (kVindu - 1));
        const std::byte* const grense = start + (slutt_ - ledig_);
        std::byte* const bitmap = start;
        // Only bytes past the first 8 are cleared here; the first 8 are written from `biter` once
        // every field is done.
        if (bitmap_ > 8)
            std::memset(bitmap + 8, 0, bitmap_ - 8);
        std::byte* p = start + bitmap_;
        bool plass = true;
        uint64_t biter = 0; // the bitmap's first 64 bits, written at the end
        for (size_t i = 0; i < n && plass; ++i) {
            const Verdi& v = Som(verdier[i]);
            switch (v.art) {
            case Art::Tom:
                continue;
            case Art::Heltall:
                p = SkrivTall(p, Foldet(v.tall));
                break;
            case Art::Boolsk:
                *p++ = static_cast<std::byte>(v.tall != 0);
                break;
            case Art::Tekst: {
                const std::string_view t = v.tekst;
                // The text fits only if room remains for it and for this and every later field at
                // the longest number.
                if (static_cast<size_t>(grense - p) < t.size() + (n - i) * kMestTall) {
                    plass = false;
                    continue;
                }
                p = SkrivTall(p, t.size());
                KopierTekst(p, t);
                p += t.size();
                break;
            }
            }
            if (i < 64)
                biter |= uint64_t{1} << i;
            else
                bitmap[i >> 3] |= static_cast<std::byte>(1u << (i & 7));
        }
        for (size_t b = 0; b < bitmap_ && b < 8; ++b)
            bitmap[b] = static_cast<std::byte>(biter >> (8 * b));
        if (!plass) {
            // The rest of this block is too small: the record goes whole into a new one.
            for (size_t i = 0; i < n; ++i) {
                const Verdi& v = Som(verdier[i]);
                if (v.art == Art::Tekst)
                    mest += v.tekst.size();
            }
            slutt_ = ledig_;
            continue;
        }
        // The free room begins after the bytes just written.
        ledig_ += static_cast<size_t>(p - start);
        return sted;
    }
}

// Past the value of field `felt` at p, which is there.
const std::byte* Verdilager::Hopp(const std::byte* p, size_t felt) const {
    uint64_t u;
    switch (static_cast<Art>(arter_[felt])) {
    case Art::Heltall:
        return LesTall(p, u);
    case Art::Boolsk:
        return p + 1;
    // A text is skipped by its length prefix and then that many bytes.
    default:
        p = LesTall(p, u);
        return p + u;
    }
}

// The last read's end is kept as the start of the field after it.
Verdi Verdilager::LesVerdi(Sted sted, const std::byte* bitmap, size_t felt) const {
    size_t i = 0;
    const std::byte* p = bitmap + bitmap_;
    // The remembered end is used only for the same record and a field at or after the one it
    // stopped before; Tom and Bytt set sisteFelt_ to SIZE_MAX so it is never used.
    if (sted == sisteSted_ && felt >= sisteFelt_) {
        i = sisteFelt_;
        p = sisteP_;
    }
    // Fields without a bit in the bitmap have no bytes, so only present ones are skipped.
    for (; i < felt; ++i)
        if (Har(bitmap, i))
            p = Hopp(p, i);
    uint64_t u;
    Verdi v;
    switch (static_cast<Art>(arter_[felt])) {
    case Art::Heltall:
        p = LesTall(p, u);
        v = {Art::Heltall, Utfoldet(static_cast<uint32_t>(u)), {}};
        break;
    case Art::Boolsk:
        v = {Art::Boolsk, static_cast<int32_t>(*p++), {}};
        break;
    default:
        p = LesTall(p, u);
        v = {Art::Tekst, 0, {reinterpret_cast<const char*>(p), static_cast<size_t>(u)}};
        p += u;
        break;
    }
    // The read's end becomes the start of field felt + 1 for the next read of this record.
    sisteSted_ = sted;
    sisteFelt_ = felt + 1;
    sisteP_ = p;
    return v;
}

// Fields asked for in their order are read in one walk over the record; one asked for out of
// order is read on its own.
void Verdilager::LesFlere(Sted sted, std::span<const int> felt, Verdi* ut) const {
    const std::byte* bitmap = Adresse(sted);
    const std::byte* p = bitmap + bitmap_;
    size_t i = 0; // the field that p is at
    for (size_t k = 0; k < felt.size(); ++k) {
        const auto f = static_cast<size_t>(felt[k]);
        if (f < i) {
            ut[k] = Les(sted, f);
            continue;
        }
        for (; i < f; ++i)
            if (Har(bitmap, i))
                p = Hopp(p, i);
        // p now moves past f, so the next field asked for goes on from there.
        i = f + 1;
        // A missing value has no bytes, so p stays and the result is an empty Verdi.
        if (!Har(bitmap, f)) {
            ut[k] = {};
            continue;
        }
        uint64_t u;
        switch (static_cast<Art>(arter_[f])) {
        case Art::Heltall:
            p = LesTall(p, u);
            ut[k] = {Art::Heltall, Utfoldet(static_cast<uint32_t>(u)), {}};
            break;
        case Art::Boolsk:
            ut[k] = {Art::Boolsk, static_cast<int32_t>(*p++), {}};
            break;
        default:
            p = LesTall(p, u);
            ut[k] = {Art::Tekst, 0, {reinterpret_cast<const char*>(p), static_cast<size_t>(u)}};
            p += u;
            break;
        }
    }
}

// Returns `tom` when the field holds no value; the result is 64-bit, so a `tom` outside the 32-bit
// range cannot equal a stored value.
int64_t Verdilager::LesHeltall(Sted sted, size_t felt, int64_t tom) const {
    const std::byte* bitmap = Adresse(sted);
    if (!Har(bitmap, felt))
        return tom;
    const std::byte* p = bitmap + bitmap_;
    for (size_t i = 0; i < felt; ++i)
        if (Har(bitmap, i))
            p = Hopp(p, i);
    uint64_t u;
    LesTall(p, u);
    return Utfoldet(static_cast<uint32_t>(u));
}

// Unpacks every field into its cell in one walk, a missing value leaving the cell empty.
void Verdilager::Pakkut(Sted sted, Celle* celler) const {
    const size_t n = arter_.size();
    if (n == 0)
        return;
    const std::byte* bitmap = Adresse(sted);
    const std::byte* p = bitmap + bitmap_;
    for (size_t i = 0; i < n; ++i) {
        if (!Har(bitmap, i)) {
            celler[i].SettTom();
            continue;
        }
        uint64_t u;
        switch (static_cast<Art>(arter_[i])) {
        case Art::Heltall:
            p = LesTall(p, u);
            celler[i].SettHeltall(Utfoldet(static_cast<uint32_t>(u)));
            break;
        case Art::Boolsk:
            celler[i].SettBoolsk(*p++ != std::byte{0});
            break;
        default:
            p = LesTall(p, u);
            celler[i].SettTekst({reinterpret_cast<const char*>(p), static_cast<size_t>(u)});
            p += u;
            break;
        }
    }
}

// Field kinds are kept; the read cache is voided so no remembered end points into freed blocks.
void Verdilager::Tom() {
    sisteFelt_ = SIZE_MAX;
    blokker_.clear();
    vinduer_.clear();
    ledig_ = slutt_ = 0;
    nesteBlokk_ = kForsteBlokk;
}

void Verdilager::Bytt(Verdilager& annen) noexcept {
    // After the swap each store's remembered read belongs to the other's blocks, so both caches
    // are voided.
    sisteFelt_ = annen.sisteFelt_ = SIZE_MAX;
    std::swap(arter_, annen.arter_);
    std::swap(bitmap_, annen.bitmap_);
    std::swap(blokker_, annen.blokker_);
    std::swap(vinduer_, annen.vinduer_);
    std::swap(ledig_, annen.ledig_);
    std::swap(slutt_, annen.slutt_);
    std::swap(nesteBlokk_, annen.nesteBlokk_);
}

} // namespace lumo
