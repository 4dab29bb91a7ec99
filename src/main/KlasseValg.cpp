// Class choice: the class box and showing a class on the sheets.

#include "Hoved.h"

namespace lumo {

void TskjHoved::FyllKlasseListe() {}

void TskjHoved::cbKlasseChange() {}

} // namespace lumo
