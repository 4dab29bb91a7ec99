#pragma once

// Helpers for the in-process window tests: a program folder of the test's own in which the
// data file is built from plain text lines, message boxes captured instead of shown, and the
// start-up run as the program runs it.

#include "Meldinger.h"
#include "Rutiner.h"
#include "data/Testfil.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace lumo {
class TskjLogon;
class TskjHoved;
} // namespace lumo

namespace lumo::test {

struct Boks {
    enum Slag { Melding, Sporsmal, Feil } slag;
    std::string tittel;
    std::string tekst;
    Forvalg forvalg = Forvalg::Ingen;
};

class FangendeMeldinger : public Meldinger {
public:
    FangendeMeldinger() { BrukMeldinger(this); }
    ~FangendeMeldinger() override { BrukMeldinger(nullptr); }

    void Melding(const std::string& tekst) override {
        bokser.push_back({Boks::Melding, "", tekst});
    }
    bool Sporsmal(const std::string& tittel, const std::string& tekst, QWidget*,
                  Forvalg forvalg) override {
        bokser.push_back({Boks::Sporsmal, tittel, tekst, forvalg});
        return svar;
    }
    void Feil(const std::string& tekst) override { bokser.push_back({Boks::Feil, "", tekst}); }

    std::vector<Boks> bokser;
    bool svar = true;
};

// Runs the event loop until the condition holds or the time is up; true when it holds.
bool VentTil(const std::function<bool()>& betingelse, int millisekunder = 5000);

// The small school of the data tests with its header line for `nokkel` replaced by
// `nokkel=verdi`, or dropped when `verdi` is null.
Linjer SkoleMed(const std::string& nokkel, const char* verdi);

// Base of the window tests. Each test gets an empty program folder; the windows it leaves
// behind and the program's globals are cleared after it.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Fil(const std::string& navn) const { return mappe.Fil(navn); }
    bool Finnes(const std::string& navn) const;
    std::string Les(const std::string& navn) const { return LesBytes(Fil(navn)); }
    void Skriv(const std::string& navn, const std::string& bytes) const {
        SkrivBytes(Fil(navn), bytes);
    }
    void SkrivDatafil(const Linjer& linjer) const { SkrivDatafilFra(Fil("Lumo.dat"), linjer); }

    // Creates the start-up window as the program does and lets its timer run the start-up
    // sequence; returns once the sequence has stopped (on the sign-on page, on the error page
    // or ended).
    TskjLogon& Start();
    // Types the user name and the password and presses Enter in the password field.
    void LoggPaa(const QString& navn, const QString& passord);
    // Writes the data file, runs Start() and signs on with the small school's credentials;
    // the main window that stands then, or null.
    TskjHoved* StartOgLoggPaa(const Linjer& datafil);

    // Closing the main window ends the program by telling the application's event loop to
    // quit; with no loop running, the word stays and would end the next loop that starts (a
    // modal dialog's). This runs one loop that takes it, so that the test can go on.
    static void TaAvslutning();

    // The texts of the captured boxes of one kind.
    std::vector<std::string> Tekster(Boks::Slag slag) const;

    TempMappe mappe;
    FangendeMeldinger meldinger;
};

} // namespace lumo::test
