#pragma once

class QKeyEvent;

namespace lumo {

class BandGrid;

// Left and Right as the grade sheet and the term remark sheet take them. In an open editor
// they move the caret, and only at the edge of the text (nothing selected) end the edit and
// move to the next column that way. The focus never goes left of the first column after "Nr"
// and "Navn", neither from the editor nor from a closed cell. True when the key is consumed.
bool VenstreTast(BandGrid& grid);
// `blirPaaSiste`: on the last column Right leaves the editor open (the term remark sheet);
// otherwise the edit ends there too (the grade sheet).
bool HoyreTast(BandGrid& grid, bool blirPaaSiste);

} // namespace lumo
