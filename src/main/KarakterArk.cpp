// The grade sheet's table and columns.

#include "Hoved.h"

namespace lumo {

void TskjHoved::DefinerKarakterGrid() {}

void TskjHoved::ByggKarakterKolonner() {}

} // namespace lumo
