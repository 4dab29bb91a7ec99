#pragma once

#include <QIcon>

namespace lumo {

// The print button's 16 x 16 picture, a printer with a sheet in it: the style's own pictures
// have none.
QIcon Skriverbilde();

} // namespace lumo
