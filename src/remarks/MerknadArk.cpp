// The term remark and absence sheet's table and columns.

#include "Hoved.h"

namespace lumo {

void TskjHoved::DefinerMerknadGrid() {}

void TskjHoved::ByggMerknadKolonner() {}

} // namespace lumo
