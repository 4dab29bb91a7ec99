// Storing the grade sheet into the grade table.

#include "Hoved.h"

namespace lumo {

void TskjHoved::LagreKaraktererTilMinnetabell() {}

} // namespace lumo
