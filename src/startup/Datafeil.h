#pragma once

#include <string>

namespace lumo {

// The message of a start that stops on the data file: one line saying that Lumo.dat in the
// program's folder cannot be used, then the error's own text. For a file without a single
// header key the line says that it does not look like a Lumo data file at all, so that the
// teacher looks for the right file rather than for a bad value in it.
std::string Datafeilmelding(const std::string& feiltekst, bool ikkeDatafil);

} // namespace lumo
