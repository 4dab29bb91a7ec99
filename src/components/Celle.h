#pragma once

// One value in 8 bytes: empty, an integer, a boolean or a text. Texts of up to 7 bytes are kept
// in the cell itself, longer ones in one heap block of their own. The table holds the values of
// the record being appended or edited in cells, one per field, until they are packed into its
// value store (Verdilager.h); a load writes every value of the file into a cell first, so the
// common short values cost no allocation. Internal to the table.
//
// The cell is one 64-bit word whose lowest 3 bits tell the kind. A long text's block is aligned
// to at least 8 bytes, so its address leaves those bits free to tell the kind as well. A short
// text's bytes follow the word's lowest byte in memory.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lumo {

class Celle {
public:
    enum class Art : uint8_t { Tom, Heltall, Boolsk, Tekst };
    static constexpr size_t kKortTekst = 7; // the longest text kept in the cell

    Celle() noexcept = default;
    ~Celle() { Frigi(); }
    Celle(const Celle& annen);
    Celle(Celle&& annen) noexcept : v_(annen.v_) { annen.v_ = kTom; }
    Celle& operator=(const Celle& annen);
    Celle& operator=(Celle&& annen) noexcept {
        if (this != &annen) {
            Frigi();
            v_ = annen.v_;
            annen.v_ = kTom;
        }
        return *this;
    }

    Art Slag() const {
        const uint64_t m = v_ & kMerke;
        return m >= kKort ? Art::Tekst : static_cast<Art>(m);
    }
    bool ErTom() const { return v_ == kTom; }
    bool ErHeltall() const { return (v_ & kMerke) == kHeltall; }

    // Only for a cell of that kind.
    int32_t Heltall() const { return static_cast<int32_t>(static_cast<uint32_t>(v_ >> 32)); }
    bool Boolsk() const { return (v_ >> 8) != 0; }
    std::string_view Tekst() const {
        if ((v_ & kMerke) == kKort)
            return {reinterpret_cast<const char*>(&v_) + kTekstFra,
                    static_cast<size_t>((v_ & 0xFF) >> 3)};
        const char* blokk = Blokk();
        size_t lengde;
        std::memcpy(&lengde, blokk, sizeof lengde);
        return {blokk + sizeof lengde, lengde};
    }

    void SettTom() {
        Frigi();
        v_ = kTom;
    }
    void SettHeltall(int32_t v) {
        Frigi();
        v_ = uint64_t{static_cast<uint32_t>(v)} << 32 | kHeltall;
    }
    void SettBoolsk(bool v) {
        Frigi();
        v_ = uint64_t{v} << 8 | kBoolsk;
    }
    // `tekst` may be a view of this cell's own text. The bytes go straight into the cell: put
    // together elsewhere and copied in whole, the processor would stall reading them back.
    void SettTekst(std::string_view tekst) {
        if (tekst.size() > kKortTekst) {
            SettLangTekst(tekst);
            return;
        }
        const char* gammel = (v_ & kMerke) == kLang ? Blokk() : nullptr; // may hold the text
        auto* b = reinterpret_cast<unsigned char*>(&v_);
        if (reinterpret_cast<uintptr_t>(tekst.data()) - reinterpret_cast<uintptr_t>(b) < sizeof v_)
            std::memmove(b + kTekstFra, tekst.data(), tekst.size());
        else
            KopierKort(b + kTekstFra, tekst.data(), tekst.size());
        b[kMerkeFra] = static_cast<unsigned char>(kKort | tekst.size() << 3);
        if (gammel)
            FrigiBlokk(gammel);
    }

private:
    static constexpr uint64_t kMerke = 7; // the bits that tell the kind
    static constexpr uint64_t kTom = 0, kHeltall = 1, kBoolsk = 2;
    static constexpr uint64_t kKort = 3; // the length in bits 3-5, the bytes in the other 7
    static constexpr uint64_t kLang = 4; // the rest is the block's address
    static constexpr bool kLitenEnde = std::endian::native == std::endian::little;
    static constexpr size_t kMerkeFra = kLitenEnde ? 0 : 7; // the word's lowest byte
    static constexpr size_t kTekstFra = kLitenEnde ? 1 : 0;
    static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 8);

    // Up to 7 bytes in at most two fixed-size copies that may overlap, cheaper for the short
    // values of a table than a call to memcpy.
    static void KopierKort(unsigned char* til, const char* fra, size_t n) {
        if (n >= 4) {
            std::memcpy(til, fra, 4);
            std::memcpy(til + n - 4, fra + n - 4, 4);
        } else if (n >= 2) {
            std::memcpy(til, fra, 2);
            std::memcpy(til + n - 2, fra + n - 2, 2);
        } else if (n == 1) {
            til[0] = static_cast<unsigned char>(fra[0]);
        }
    }
    const char* Blokk() const { return reinterpret_cast<const char*>(v_ & ~kMerke); }
    void Frigi() {
        if ((v_ & kMerke) == kLang)
            FrigiBlokk(Blokk());
    }
    static void FrigiBlokk(const char* blokk);
    void SettLangTekst(std::string_view tekst);

    uint64_t v_ = kTom;
};

static_assert(sizeof(Celle) == 8);

} // namespace lumo
