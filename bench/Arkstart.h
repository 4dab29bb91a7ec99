#pragma once

// What the sheet benchmark and the screenshot program share: a generated school in a folder of
// its own, read as start-up reads it before the sign-on, and the main window built from it by
// the start-up window's own builder.

#include "Eksempelskole.h"
#include "Meldinger.h"

#include <filesystem>
#include <string>

namespace lumo {
class TskjHoved;
}

namespace lumo::bench {

// Message boxes written to standard error instead of shown, so that nothing waits for a click.
class SkrevneMeldinger : public Meldinger {
public:
    SkrevneMeldinger();
    ~SkrevneMeldinger() override;
    void Melding(const std::string& tekst) override;
    bool Sporsmal(const std::string& tittel, const std::string& tekst, QWidget* eier,
                  Forvalg forvalg) override;
    void Feil(const std::string& tekst) override;
    int feil = 0;
};

// A temporary program folder holding the school's data file; removed with the object.
class Skolemappe {
public:
    explicit Skolemappe(const SkoleValg& valg);
    ~Skolemappe();
    Skolemappe(const Skolemappe&) = delete;
    Skolemappe& operator=(const Skolemappe&) = delete;

    const std::filesystem::path& Sti() const { return sti_; }

private:
    std::filesystem::path sti_;
};

// Start-up up to the sign-on with the program in `mappe`: palette, the data file read, the
// header values.
void LesInn(const std::filesystem::path& mappe, int fargeDybde);

// Runs the start-up window's builder of the main window (tables, class box, sheets, first
// class, shown) and lets the event loop lay out and paint it. Null on failure.
TskjHoved* ByggHovedvindu();
// Deletes the main window and what start-up left.
void RivHovedvindu();

// The offscreen platform says at every window it shows that it cannot pass size hints on; the
// benchmarks' tables need not repeat that. Call before the application object is made.
void UtenStorrelsesmeldinger();

} // namespace lumo::bench
