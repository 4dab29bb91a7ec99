// Undo and redo of the diploma remark dialog's changes.

#include "Hoved.h"

#include "MerknadDialog.h"
#include "Postplass.h"

#include <QComboBox>

namespace lumo {

void TskjHoved::RegistrerVitnemal(int32_t elevArId, const Vitnemalendring& endring) {
    const Endringssted sted{cbKlasse->currentData().toInt(), tabMerknad, elevArId, "Merknad"};
    RegistrerEndring(
        QStringLiteral("Merknad (vitnem\u00e5l)"), sted, [this, endring](bool tilbake) {
            MemTable& merknader = tabeller.memElevVitnemalMerknad;
            using Type = Vitnemalendring::Type;
            switch (endring.type) {
            case Type::LagtTil:
            case Type::Fjernet:
                // Undoing an addition removes, undoing a removal adds, at the
                // record's own place.
                if (tilbake == (endring.type == Type::LagtTil))
                    SlettVed(merknader, endring.plass);
                else
                    SettInnVed(merknader, endring.plass, endring.post);
                break;
            case Type::Endret:
                merknader.GoTo(endring.plass);
                merknader.Edit();
                merknader.SetAsString("Merknad", tilbake ? endring.foer : endring.etter);
                merknader.Post();
                break;
            }
        });
}

} // namespace lumo
