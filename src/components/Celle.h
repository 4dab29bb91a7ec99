#pragma once

// One value of a table record in 16 bytes: empty, an integer, a boolean or a text. Texts of up
// to 15 bytes are kept in the cell itself, longer ones in one heap block of their own. A school's
// grade table holds hundreds of thousands of values, mostly small numbers and short codes, so
// the size of a cell decides how much memory a load has to touch. Internal to the table.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lumo {

class Celle {
public:
    enum class Art : uint8_t { Tom, Heltall, Boolsk, Tekst };
    static constexpr size_t kKortTekst = 15; // the longest text kept in the cell

    Celle() noexcept { b_[kMerke] = kTom; }
    ~Celle() { Frigi(); }
    Celle(const Celle& annen);
    Celle(Celle&& annen) noexcept {
        std::memcpy(b_, annen.b_, sizeof b_);
        annen.b_[kMerke] = kTom;
    }
    Celle& operator=(const Celle& annen);
    Celle& operator=(Celle&& annen) noexcept {
        if (this != &annen) {
            Frigi();
            std::memcpy(b_, annen.b_, sizeof b_);
            annen.b_[kMerke] = kTom;
        }
        return *this;
    }

    Art Slag() const {
        const uint8_t m = b_[kMerke];
        return m >= kLang ? Art::Tekst : static_cast<Art>(m);
    }
    bool ErTom() const { return b_[kMerke] == kTom; }
    bool ErHeltall() const { return b_[kMerke] == kHeltall; }

    // Only for a cell of that kind.
    int32_t Heltall() const {
        int32_t v;
        std::memcpy(&v, b_, sizeof v);
        return v;
    }
    bool Boolsk() const { return b_[0] != 0; }
    std::string_view Tekst() const {
        const uint8_t m = b_[kMerke];
        if (m >= kKort)
            return {reinterpret_cast<const char*>(b_), static_cast<size_t>(m - kKort)};
        const char* blokk = Blokk();
        size_t lengde;
        std::memcpy(&lengde, blokk, sizeof lengde);
        return {blokk + sizeof lengde, lengde};
    }

    void SettTom() {
        Frigi();
        b_[kMerke] = kTom;
    }
    void SettHeltall(int32_t v) {
        Frigi();
        std::memcpy(b_, &v, sizeof v);
        b_[kMerke] = kHeltall;
    }
    void SettBoolsk(bool v) {
        Frigi();
        b_[0] = v ? 1 : 0;
        b_[kMerke] = kBoolsk;
    }
    // `tekst` may be a view of this cell's own text. The bytes go straight into the cell: put
    // together elsewhere and copied in whole, the processor would stall reading them back.
    void SettTekst(std::string_view tekst) {
        if (tekst.size() > kKortTekst) {
            SettLangTekst(tekst);
            return;
        }
        const char* gammel = b_[kMerke] == kLang ? Blokk() : nullptr; // may hold the text
        if (reinterpret_cast<uintptr_t>(tekst.data()) - reinterpret_cast<uintptr_t>(b_) < sizeof b_)
            std::memmove(b_, tekst.data(), tekst.size());
        else
            KopierKort(b_, tekst.data(), tekst.size());
        b_[kMerke] = static_cast<unsigned char>(kKort + tekst.size());
        if (gammel)
            FrigiBlokk(gammel);
    }

private:
    static constexpr size_t kMerke = 15; // the byte that tells the kind (and a short length)
    static constexpr uint8_t kTom = 0, kHeltall = 1, kBoolsk = 2, kLang = 3;
    static constexpr uint8_t kKort = 16; // kKort + n: a text of n bytes in the cell

    // Up to 15 bytes in at most two fixed-size copies that may overlap, cheaper for the
    // short values of a table than a call to memcpy.
    static void KopierKort(unsigned char* til, const char* fra, size_t n) {
        if (n >= 8) {
            std::memcpy(til, fra, 8);
            std::memcpy(til + n - 8, fra + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(til, fra, 4);
            std::memcpy(til + n - 4, fra + n - 4, 4);
        } else if (n >= 2) {
            std::memcpy(til, fra, 2);
            std::memcpy(til + n - 2, fra + n - 2, 2);
        } else if (n == 1) {
            til[0] = static_cast<unsigned char>(fra[0]);
        }
    }
    const char* Blokk() const {
        const char* blokk;
        std::memcpy(&blokk, b_, sizeof blokk);
        return blokk;
    }
    void Frigi() {
        if (b_[kMerke] == kLang)
            FrigiBlokk(Blokk());
    }
    static void FrigiBlokk(const char* blokk);
    void SettLangTekst(std::string_view tekst);

    alignas(8) unsigned char b_[16];
};

static_assert(sizeof(Celle) == 16);

} // namespace lumo
