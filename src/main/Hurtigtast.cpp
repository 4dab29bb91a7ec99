// Keys that the main window handles wherever the focus is.

#include "Hoved.h"

#include "Tastkoder.h"

namespace lumo {

void TskjHoved::Hurtigtast(uint16_t tast) {
    if (tast == Vk::F1)
        tbtnHjelpClick();
}

} // namespace lumo
