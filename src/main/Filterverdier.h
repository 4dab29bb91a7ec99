#pragma once

#include <cstdint>

namespace lumo {

// The values that steer the record filters; all 0 at start. After changing one, the table's
// filter is re-applied before the table is read.
extern int32_t FilterKlasseId;   // memElev (and memElevAr): the class
extern int32_t FilterFagId;      // memFagKarakter: the subject, when above 0
extern int32_t FilterKarakterId; // memFagKarakter: one grade kind, when FilterFagId is not
extern int32_t FilterElevArId;   // memElevKarakter: the student-year
extern int32_t FilterListeId;    // memValgListe: the pick list
// memElevVitnemalMerknad is narrowed by ValgtElevArId (Rutiner.h).

} // namespace lumo
