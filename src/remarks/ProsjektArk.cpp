// The project sheet's columns.

#include "Hoved.h"

namespace lumo {

void TskjHoved::ByggProsjektKolonner() {}

} // namespace lumo
