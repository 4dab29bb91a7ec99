#pragma once

#include <string>

class QWidget;

namespace lumo {

// The answer Enter gives in a question: the one the question names, or, with Ingen, the one
// the box picks itself.
enum class Forvalg { Ingen, Ja, Nei };

// Every message box of the program goes through here, so that tests can capture them instead
// of blocking. Texts are Windows-1252 bytes with lines separated by CR LF.
class Meldinger {
public:
    virtual ~Meldinger() = default;
    // The plain box: application title as caption, the text, one OK button, no icon.
    virtual void Melding(const std::string& tekst) = 0;
    // Yes/No box owned by `eier` (or the active window); true for Yes.
    virtual bool Sporsmal(const std::string& tittel, const std::string& tekst,
                          QWidget* eier = nullptr, Forvalg forvalg = Forvalg::Ingen) = 0;
    // The standard error box for errors that no handler caught.
    virtual void Feil(const std::string& tekst) = 0;
};

// The boxes in use: the real ones unless a test has put its own in place.
Meldinger& Meldingsboks();
// Puts `meldinger` in place of the real boxes; nullptr gives the real ones back. The caller
// keeps ownership.
void BrukMeldinger(Meldinger* meldinger);

} // namespace lumo
