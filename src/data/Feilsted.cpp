// Where in the data file an error comes from, as the messages about a bad file name it.

#include "Rutiner.h"

namespace lumo {

std::string TekstMedSted(const LumoFeil& feil, const Tabeller& t) {
    if (feil.seksjon.empty() && feil.linje == 0) {
        // A missing section leaves its table closed; an error that names such a table comes from
        // that gap in the file, wherever the table was first used.
        const std::string tekst = feil.what();
        for (const auto& [seksjonslinje, tabell] : DataSeksjoner) {
            const MemTable& m = t.*tabell;
            if (!m.Active() && tekst.rfind(m.Navn() + ": ", 0) == 0 &&
                FinnSeksjon(DataLinjer, seksjonslinje) < 0)
                return tekst + " (the data file has no section " + seksjonslinje + ")";
        }
    }
    return feil.MedSted();
}

} // namespace lumo
