#pragma once

#include <cstddef>

// Live heap bytes of the whole process, counted by replacing the global operator new/delete.
// Peak memory of a step is its high-water mark above the bytes live when the step began.
namespace lumo::bench {

size_t HeapNaa();
size_t HeapTopp();
void NullstillTopp(); // the peak starts again from the bytes live now

} // namespace lumo::bench
