// The grade remark panel under the grade sheet.

#include "Hoved.h"

namespace lumo {

void TskjHoved::FyllCBMerknad() {}

} // namespace lumo
