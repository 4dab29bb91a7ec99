#pragma once

namespace lumo {

// After a good sign-on, before the main window is built: a recovery copy that is newer than
// the data file and loads is offered back. Ja puts its lines in DataLinjer and gives true: the
// caller marks the work as not saved once the window stands. Nei, a copy that does not load, and
// a copy older than the data file are put aside under their name with the time they were last
// kept, never deleted; the start goes on from the data file.
bool TilbyUlagretArbeid();

} // namespace lumo
