#pragma once

namespace lumo {

// After a good sign-on, before the main window is built, with the lock held (so no other copy
// of the program can be writing now): work kept beside the data file is offered back. That is
// the recovery copy, or a temporary file a write killed just before its rename left whole; the
// newest of those that load and are newer than the data file is offered. Ja puts its lines in
// DataLinjer, makes it the recovery copy and gives true: the caller marks the work as not saved
// once the window stands. Nei, a copy that does not load (with a message), and every other
// kept file are put aside under "Lumo-ulagret" with the time they were last written, never
// deleted; only a temporary file that does not load is removed. The start goes on from the
// data file.
bool TilbyUlagretArbeid();

} // namespace lumo
