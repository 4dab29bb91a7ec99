// Storing the remark sheet into the student-year table.

#include "Hoved.h"

namespace lumo {

void TskjHoved::LagreMerknaderTilMinnetabell() {}

} // namespace lumo
