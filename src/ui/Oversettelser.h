#pragma once

#include <QString>

#include <string>

namespace lumo {

// Qt's own texts (the edit fields' context menus, the dialogs' buttons) in Norwegian: Nynorsk
// when the data file's language form is exactly "NN", Bokmål for every other, read from the
// folder of translation files shipped beside the program. Replaces what an earlier call put
// in place; true when the file was found and read.
bool BrukQtOversettelse(const QString& mappe, const std::string& malform);

// The folder shipped beside the program.
QString OversettelsesMappe();

} // namespace lumo
